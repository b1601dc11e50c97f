// The engine's tables and its reader of style attributes are registered for every
// test of this program, as the program registers them at start-up; a test that
// records what the parser hands over puts its double in the reader's place for a
// while.
#include <gtest/gtest.h>

#include "html/dom/uHtmlGlobalLists.h"

namespace {
class THtmlEngineEnvironment : public testing::Environment {
 public:
  void SetUp() override { RegisterHtmlGlobalLists(); }
};

// The test framework owns the environment.
[[maybe_unused]] testing::Environment* const gHtmlEngine =
    testing::AddGlobalTestEnvironment(new THtmlEngineEnvironment);
}  // namespace
