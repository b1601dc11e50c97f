// A suite whose set-up fails (its server is missing, say) must fail in ctest, not
// pass as skipped: the test program runs itself on such a suite and reads what
// ctest would.
#include <gtest/gtest.h>

#include <cstdlib>

#include "support/TestChild.h"

namespace {

constexpr char kFailVariable[] = "QUILL_TEST_FAIL_SUITE_SET_UP";

// Fails its set-up only in the child run below; in the program's own run it is an
// ordinary suite.
class SuiteWithFailingSetUp : public testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_EQ(std::getenv(kFailVariable), nullptr) << "the server did not start"; }
};

TEST_F(SuiteWithFailingSetUp, RunsOnlyWhenItsSetUpHeld) { SUCCEED(); }

TEST(SuiteSetUpFailureTest, TheSuitesTestsFailAndNothingReadsAsSkipped) {
  TChildProcess Child;
  TChildOptions Options;
  Options.CaptureErrors = true;
  Options.Environment = {QString::fromLatin1(kFailVariable) + QStringLiteral("=1")};
  ASSERT_TRUE(Child.Start(TestProgramPath(), {QStringLiteral("--gtest_filter=SuiteWithFailingSetUp.*")}, Options));
  QByteArray Output;
  QByteArray Errors;
  ASSERT_TRUE(Child.ReadToEnd(Output, Errors, 60000));
  EXPECT_NE(Child.Wait(60000), 0);
  // ctest's skip pattern for gtest programs.
  EXPECT_FALSE(Output.contains("[  SKIPPED ]")) << Output.toStdString();
  EXPECT_TRUE(Output.contains("[  FAILED  ] SuiteWithFailingSetUp.RunsOnlyWhenItsSetUpHeld")) << Output.toStdString();
  EXPECT_TRUE(Output.contains("the server did not start")) << Output.toStdString();
}

}  // namespace
