#include <gtest/gtest.h>

#include <QMap>
#include <QStringList>
#include <utility>

#include "mail/uIMAPDownloadWalk.h"

namespace {

// Records the posts of one walk; a step's outcome and the posts' answers are scripted.
struct TWalkScript {
  QMap<qint64, bool> Changed;  // entries whose step changed the list
  qint64 FailAt = -1;          // the step of this entry fails
  qint64 CancelAfter = -1;     // the cancel arrives once this entry is done
  bool PostsFail = false;
  QStringList Posts;
  QList<qint64> Stepped;
  bool Cancel = false;

  TIMAPDownloadHooks Hooks() {
    TIMAPDownloadHooks Hooks;
    Hooks.Terminated = [] { return false; };
    Hooks.TakeCancel = [this] { return std::exchange(Cancel, false); };
    Hooks.Step = [this](qint64 aSequence, bool& aChanged) {
      Stepped << aSequence;
      aChanged = Changed.value(aSequence, false);
      if (aSequence == CancelAfter) Cancel = true;
      return aSequence != FailAt;
    };
    Hooks.StepFailed = [this] { Posts << QStringLiteral("failed"); };
    const auto Post = [this](const char* aName) {
      return [this, aName](qint64 aValue) {
        Posts << QStringLiteral("%1 %2").arg(QLatin1String(aName)).arg(aValue);
        return !PostsFail;
      };
    };
    Hooks.PostTotal = Post("total");
    Hooks.PostNewMessages = Post("new");
    Hooks.PostProgress = Post("progress");
    return Hooks;
  }
};

TEST(IMAPDownloadWalk, FirstAndChangedMessagesRefreshTheRestMoveTheBar) {
  TWalkScript Script;
  Script.Changed = {{3, true}};
  EXPECT_TRUE(RunDownloadWalk(RangeWalk(2, 5, 9), Script.Hooks()));
  EXPECT_EQ(Script.Posts, QStringList({"total 9", "new 2", "new 3", "progress 4", "progress 5", "new 5"}));

  // A walk whose last message refreshed owes nothing more.
  TWalkScript Last;
  Last.Changed = {{5, true}};
  EXPECT_TRUE(RunDownloadWalk(RangeWalk(4, 5, 5), Last.Hooks()));
  EXPECT_EQ(Last.Posts, QStringList({"total 5", "new 4", "new 5"}));
}

TEST(IMAPDownloadWalk, TheFinalRefreshCarriesWhatTheModeSays) {
  const QList<qint64> Found = {4, 8, 15};
  const struct {
    TIMAPDownloadWalk::TFinal Final;
    const char* Expected;
  } Cases[] = {{TIMAPDownloadWalk::fvLength, "new 3"},
               {TIMAPDownloadWalk::fvHandled, "new 3"},
               {TIMAPDownloadWalk::fvLastSequence, "new 15"}};
  for (const auto& Case : Cases) {
    TWalkScript Script;
    EXPECT_TRUE(RunDownloadWalk(SearchWalk(Found, Case.Final), Script.Hooks()));
    EXPECT_EQ(Script.Posts, QStringList({"total 3", "new 4", "progress 8", "progress 15", Case.Expected}));
  }
  // Cancelled after the second of three: the handled count, not the length.
  TWalkScript Cancelled;
  Cancelled.CancelAfter = 8;
  EXPECT_TRUE(RunDownloadWalk(SearchWalk(Found, TIMAPDownloadWalk::fvHandled), Cancelled.Hooks()));
  EXPECT_EQ(Cancelled.Posts, QStringList({"total 3", "new 4", "progress 8", "new 2"}));
}

TEST(IMAPDownloadWalk, CancelStopsAfterTheCurrentMessageAndStillSucceeds) {
  TWalkScript Script;
  Script.CancelAfter = 2;
  EXPECT_TRUE(RunDownloadWalk(RangeWalk(1, 10, 10), Script.Hooks()));
  EXPECT_EQ(Script.Stepped, (QList<qint64>{1, 2}));
  EXPECT_EQ(Script.Posts, QStringList({"total 10", "new 1", "progress 2", "new 2"}));
}

TEST(IMAPDownloadWalk, AFailedStepStopsTheWalkKeepsTheRefreshAndFails) {
  TWalkScript Script;
  Script.FailAt = 3;
  EXPECT_FALSE(RunDownloadWalk(RangeWalk(1, 6, 6), Script.Hooks()));
  EXPECT_EQ(Script.Stepped, (QList<qint64>{1, 2, 3}));
  EXPECT_EQ(Script.Posts, QStringList({"total 6", "new 1", "progress 2", "failed", "new 3"}));

  // A failing first step owes nothing: nothing was stored.
  TWalkScript First;
  First.FailAt = 1;
  EXPECT_FALSE(RunDownloadWalk(RangeWalk(1, 2, 2), First.Hooks()));
  EXPECT_EQ(First.Posts, QStringList({"total 2", "failed"}));
}

TEST(IMAPDownloadWalk, PostsThatFailDecideWhatIsOwed) {
  // A refresh that could not be posted is owed; a progress that could not be
  // posted owes nothing.
  TWalkScript Script;
  Script.PostsFail = true;
  Script.Changed = {{2, true}};
  EXPECT_TRUE(RunDownloadWalk(RangeWalk(1, 2, 2), Script.Hooks()));
  EXPECT_EQ(Script.Posts, QStringList({"total 2", "new 1", "new 2", "new 2"}));

  TWalkScript Progress;
  Progress.PostsFail = true;
  EXPECT_TRUE(RunDownloadWalk(RangeWalk(1, 2, 2), Progress.Hooks()));
  EXPECT_EQ(Progress.Posts, QStringList({"total 2", "new 1", "progress 2"}));
}

TEST(IMAPDownloadWalk, BatchedStepsPostInTheirOrderOnceTheirBatchIsStored) {
  // Batches of three after the first message; a commit that fails drops its batch.
  const auto Batched = [](TWalkScript& aScript, int& aPending, qint64 aFailingCommitAt) {
    TIMAPDownloadHooks Hooks = aScript.Hooks();
    const auto Step = Hooks.Step;
    Hooks.Step = [&aPending, Step](qint64 aSequence, bool& aChanged) {
      ++aPending;
      return Step(aSequence, aChanged);
    };
    Hooks.BatchFull = [&aPending](qint64) { return aPending >= 3; };
    Hooks.Commit = [&aScript, &aPending, aFailingCommitAt] {
      aPending = 0;
      const bool Stored = aScript.Stepped.last() != aFailingCommitAt;
      aScript.Posts << (Stored ? QStringLiteral("stored") : QStringLiteral("not stored"));
      return Stored;
    };
    return Hooks;
  };
  TWalkScript Script;
  Script.Changed = {{3, true}};
  int Pending = 0;
  EXPECT_TRUE(RunDownloadWalk(RangeWalk(1, 6, 6), Batched(Script, Pending, -1)));
  EXPECT_EQ(Script.Posts, QStringList({"total 6", "stored", "new 1", "stored", "progress 2", "new 3", "progress 4",
                                       "stored", "progress 5", "progress 6", "new 6"}));

  // A failed step: the batch before it is stored and posted, then the walk fails.
  TWalkScript Failing;
  Failing.FailAt = 3;
  Pending = 0;
  EXPECT_FALSE(RunDownloadWalk(RangeWalk(1, 6, 6), Batched(Failing, Pending, -1)));
  EXPECT_EQ(Failing.Posts, QStringList({"total 6", "stored", "new 1", "failed", "stored", "progress 2", "new 3"}));

  // A batch not stored posts nothing of its own and fails the walk.
  TWalkScript Lost;
  Pending = 0;
  EXPECT_FALSE(RunDownloadWalk(RangeWalk(1, 6, 6), Batched(Lost, Pending, 4)));
  EXPECT_EQ(Lost.Stepped, (QList<qint64>{1, 2, 3, 4}));
  EXPECT_EQ(Lost.Posts, QStringList({"total 6", "stored", "new 1", "not stored"}));
}

TEST(IMAPDownloadWalk, EmptyWalksAndTermination) {
  TWalkScript Empty;
  EXPECT_TRUE(RunDownloadWalk(RangeWalk(5, 4, 4), Empty.Hooks()));
  EXPECT_EQ(Empty.Posts, QStringList({"total 4"}));
  EXPECT_TRUE(RangeWalk(0, 2, 2).Entries == (QList<qint64>{1, 2})) << "a range starts at 1 at the earliest";

  TWalkScript Stopped;
  auto Hooks = Stopped.Hooks();
  Hooks.Terminated = [] { return true; };
  EXPECT_FALSE(RunDownloadWalk(RangeWalk(1, 3, 3), Hooks));
  EXPECT_TRUE(Stopped.Stepped.isEmpty());
}

}  // namespace
