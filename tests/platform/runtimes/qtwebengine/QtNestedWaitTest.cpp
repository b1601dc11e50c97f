// The main thread's wait for a runtime thread's answer: answered, timed out, cancelled
// by a close, or answered before the wait began.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <thread>

#include "platform/runtimes/qtwebengine/uQtNestedWait.h"

namespace {

using qtengine::TNestedAnswer;

TEST(QtNestedWait, EndsWithTheAnswerFromAnotherThread) {
  TNestedAnswer answer;
  std::thread other([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    answer.Answer(true);
    answer.Answer(false);  // too late: the first answer counts
  });
  EXPECT_EQ(answer.Wait(5000), TNestedAnswer::TEnd::Answered);
  other.join();
  EXPECT_TRUE(answer.Value().toBool());
}

TEST(QtNestedWait, EndsAtTheTimeOutOrTheCloseWithoutAnAnswer) {
  TNestedAnswer silent;
  QElapsedTimer clock;
  clock.start();
  EXPECT_EQ(silent.Wait(100), TNestedAnswer::TEnd::TimedOut);
  EXPECT_GE(clock.elapsed(), 90);
  silent.Answer(true);  // after the time-out nothing changes
  EXPECT_FALSE(silent.Value().isValid());

  TNestedAnswer closed;
  std::thread other([&] { closed.Cancel(); });
  EXPECT_EQ(closed.Wait(5000), TNestedAnswer::TEnd::Cancelled);
  other.join();

  TNestedAnswer early;
  early.Answer(QStringLiteral("done"));
  EXPECT_EQ(early.Wait(5000), TNestedAnswer::TEnd::Answered);
  EXPECT_EQ(early.Value().toString(), QStringLiteral("done"));
}

}  // namespace
