// The program's windows need the application object; the engine's lookup tables
// and its registered readers are made once for every test, as at start-up.
#include <gtest/gtest.h>

#include "DocumentFixture.h"
#include "platform/vcl/VclTestSupport.h"

namespace {
class TDocPanelTestEnvironment : public testing::Environment {
 public:
  void SetUp() override {
    EnsureApplication();
    MakeLookupTables();
  }
};

// The test framework owns the environment.
[[maybe_unused]] testing::Environment* const gDocPanelTests =
    testing::AddGlobalTestEnvironment(new TDocPanelTestEnvironment);
}  // namespace
