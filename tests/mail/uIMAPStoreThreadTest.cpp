// The header walk's store thread: batches stored in their order, those that wait
// during a commit stored together, each batch's work after its commit, nothing
// stored or posted after a failed store.
#include <gtest/gtest.h>

#include <QStringList>
#include <latch>
#include <mutex>

#include "mail/uIMAPStoreThread.h"

namespace {

TEmailHeaderBatch Rows(int aFirst, int aCount) {
  TEmailHeaderBatch Batch;
  for (int UID = aFirst; UID < aFirst + aCount; ++UID) {
    TEmailHeaderBatch::TNewHeader Row;
    Row.Fields.UID = QString::number(UID);
    Batch.Headers.append(Row);
  }
  return Batch;
}

// What the store and the batches' work did, in the order they did it.
struct TLog {
  std::mutex Lock;  // guards Lines
  QStringList Lines;
  void Add(const QString& aLine) {
    const std::lock_guard Hold(Lock);
    Lines << aLine;
  }
};

QString Stored(const TEmailHeaderBatch& aBatch) {
  return QStringLiteral("stored %1..%2 (%3)")
      .arg(aBatch.Headers.front().Fields.UID, aBatch.Headers.back().Fields.UID)
      .arg(aBatch.Headers.size());
}

}  // namespace

TEST(IMAPStoreThread, BatchesAreStoredInOrderThoseWaitingTogetherEachPostedAfterItsCommit) {
  TLog Log;
  std::latch Begun(1);
  std::latch Waited(1);
  int Calls = 0;
  TIMAPStoreThread Store([&](const TEmailHeaderBatch& aBatch) {
    // The first commit lasts till the next three batches wait.
    if (Calls++ == 0) {
      Begun.count_down();
      Waited.wait();
    }
    Log.Add(Stored(aBatch));
    return true;
  });
  ASSERT_TRUE(Store.Hand(Rows(1, 1), [&] { Log.Add(QStringLiteral("posted 1")); }));
  Begun.wait();
  ASSERT_TRUE(Store.Hand(Rows(2, 500), [&] { Log.Add(QStringLiteral("posted 2")); }));
  ASSERT_TRUE(Store.Hand({}, [&] { Log.Add(QStringLiteral("posted flags")); }));
  ASSERT_TRUE(Store.Hand(Rows(502, 400), [&] { Log.Add(QStringLiteral("posted 502")); }));
  Waited.count_down();
  // Past the bound the next one waits for its own commit.
  ASSERT_TRUE(Store.Hand(Rows(902, 300), [&] { Log.Add(QStringLiteral("posted 902")); }));
  EXPECT_TRUE(Store.Finish());
  EXPECT_EQ(Log.Lines.join(QLatin1Char('\n')).toStdString(),
            "stored 1..1 (1)\nposted 1\nstored 2..901 (900)\nposted 2\nposted flags\nposted 502\n"
            "stored 902..1201 (300)\nposted 902");
}

TEST(IMAPStoreThread, AFailedStoreEndsTheStoresAndTheirPosts) {
  TLog Log;
  int Calls = 0;
  TIMAPStoreThread Store([&](const TEmailHeaderBatch& aBatch) {
    Log.Add(Stored(aBatch));
    return ++Calls < 2;
  });
  ASSERT_TRUE(Store.Hand(Rows(1, 10), [&] { Log.Add(QStringLiteral("posted 1")); }));
  EXPECT_TRUE(Store.Finish());
  ASSERT_TRUE(Store.Hand(Rows(11, 10), [&] { Log.Add(QStringLiteral("posted 11")); }));
  EXPECT_FALSE(Store.Finish());
  EXPECT_FALSE(Store.Hand(Rows(21, 10), [&] { Log.Add(QStringLiteral("posted 21")); }));
  EXPECT_FALSE(Store.Finish());
  EXPECT_EQ(Log.Lines.join(QLatin1Char('\n')).toStdString(), "stored 1..10 (10)\nposted 1\nstored 11..20 (10)");
}
