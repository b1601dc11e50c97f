// The lookup tables a document's text resource decodes and escapes with, made once
// for every test of this program as the program makes them at start-up.
#include <gtest/gtest.h>

#include "DocumentFixture.h"

namespace {
class TDocumentTestEnvironment : public testing::Environment {
 public:
  void SetUp() override { MakeLookupTables(); }
};

// The test framework owns the environment.
[[maybe_unused]] testing::Environment* const gDocumentTests =
    testing::AddGlobalTestEnvironment(new TDocumentTestEnvironment);
}  // namespace
