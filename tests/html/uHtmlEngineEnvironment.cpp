// The engine's tables and its reader of style attributes are registered for every
// test of this program, as the program registers them at start-up; a test that
// records what the parser hands over puts its double in the reader's place for a
// while. The stages rethrow what they catch, so a fault fails its test instead of
// hiding behind a neutral result.
#include <gtest/gtest.h>

#include "html/dom/uHtmlGlobalLists.h"
#include "html/dom/uStageGuard.h"

namespace {
class THtmlEngineEnvironment : public testing::Environment {
 public:
  void SetUp() override {
    RegisterHtmlGlobalLists();
    SetStageRethrow(true);
  }
};

// The test framework owns the environment.
[[maybe_unused]] testing::Environment* const gHtmlEngine =
    testing::AddGlobalTestEnvironment(new THtmlEngineEnvironment);
}  // namespace
