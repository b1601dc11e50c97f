// The transfer batch and the texts of its list, on a frozen clock: the columns
// per status, the formulas at their edges, updates by ID and cancelling.
#include "ftp/ui/uFTPTransferList.h"

#include <gtest/gtest.h>

#include "foundation/uByteSizes.h"
#include "foundation/uUserLocale.h"
#include "support/FakeClock.h"

namespace {

struct TRowCase {
  const char* Label;
  quint8 Status;
  qint64 Size;
  qint64 WorkCount;
  double ElapsedSeconds;
  int Percent;
  const char* Speed;
  const char* Last;
};

class TransferList : public testing::Test {
 protected:
  void SetUp() override {
    Saved = UserLocaleName();
    ASSERT_TRUE(SetUserLocaleName(QStringLiteral("en-US")));
  }
  void TearDown() override { static_cast<void>(SetUserLocaleName(Saved)); }
  QString Saved;
};

TEST_F(TransferList, RowTextsFollowTheStatusAndTheFormulas) {
  const TRowCase Cases[] = {
      {"empty file waiting", TRANSFER_WAITING, 0, 0, 0, 0, "", "Waiting"},
      {"finished", TRANSFER_FINISHED, 2048, 2048, 10, 100, "", "Finished"},
      {"failed", TRANSFER_ERROR, 100, 50, 10, 50, "", "Error"},
      {"cancelled", TRANSFER_CANCELLED, 100, 10, 10, 10, "", "Canceled"},
      {"running, no time yet", TRANSFER_RUNNING, 1000, 0, 0, 0, "0 B/s", "00:00:00"},
      {"running, nothing received", TRANSFER_RUNNING, 1000, 0, 5, 0, "0.00 B/s", "00:00:00"},
      {"running, half way", TRANSFER_RUNNING, 3072, 1536, 1, 50, "1.50 KiB/s", "00:00:01"},
      // 1 byte in 3600 s of 26 bytes: 25 hours, shown as a time of day.
      {"running, 25 hours left", TRANSFER_RUNNING, 26, 1, 3600, 3, "0.00 B/s", "01:00:00"},
      {"percent truncates", TRANSFER_RUNNING, 3, 2, 2, 66, "1.00 B/s", "00:00:01"},
      {"unknown status", 9, 10, 5, 1, 50, "", ""},
  };
  const TFakeClock Clock;
  for (const TRowCase& Case : Cases) {
    SCOPED_TRACE(Case.Label);
    TSelectedFileInfo Item;
    Item.Status = Case.Status;
    Item.Size = Case.Size;
    Item.WorkCount = Case.WorkCount;
    Item.StartDT = Clock.Now() - Case.ElapsedSeconds * TFakeClock::kSecond;
    EXPECT_EQ(TransferPercent(Item), Case.Percent);
    EXPECT_EQ(TransferSpeedText(Item, Clock.Now()), QString::fromLatin1(Case.Speed));
    EXPECT_EQ(TransferLastColumnText(Item, Clock.Now()), QString::fromLatin1(Case.Last));
  }
  EXPECT_EQ(BytesToStr(0, true), QStringLiteral("0 B"));
}

TSelectedFileInfoArray Items(std::initializer_list<std::pair<quint32, const char*>> aIdsNames) {
  TSelectedFileInfoArray Result;
  for (const auto& [ID, Name] : aIdsNames) {
    TSelectedFileInfo Item;
    Item.ID = ID;
    Item.Name = QString::fromLatin1(Name);
    Item.Size = 100;
    Result.append(Item);
  }
  return Result;
}

TEST_F(TransferList, TheThreadPullsWaitingItemsAndUpdatesTheLastOfAnID) {
  TFakeClock Clock;
  TFTPTransferBatch Batch(Clock.Function());
  quint32 ID = 0;
  int Count = 5;
  EXPECT_FALSE(Batch.GetSelectionInfo(ID, Count));
  EXPECT_EQ(ID, 0xFFFFFFFFu);
  EXPECT_EQ(Count, 0);

  Batch.Start(Items({{7, "a.txt"}, {8, "b.txt"}, {7, "c.txt"}}), 42);
  ASSERT_TRUE(Batch.GetSelectionInfo(ID, Count));
  EXPECT_EQ(ID, 42u);
  EXPECT_EQ(Count, 3);
  EXPECT_EQ(Batch.FindName(QStringLiteral("b.txt")), 1);
  EXPECT_EQ(Batch.FindName(QStringLiteral("B.txt")), -1);

  // Two items of one ID: every update reaches the later one.
  Clock.AdvanceSeconds(3);
  ASSERT_TRUE(Batch.UpdateFileStatus(7, TRANSFER_RUNNING));
  ASSERT_TRUE(Batch.UpdateFileWorkCount(7, 40));
  TSelectedFileInfo Item;
  ASSERT_TRUE(Batch.Item(2, Item));
  EXPECT_EQ(Item.Status, TRANSFER_RUNNING);
  EXPECT_EQ(Item.WorkCount, 40);
  EXPECT_DOUBLE_EQ(Item.StartDT, Clock.Now());
  ASSERT_TRUE(Batch.Item(0, Item));
  EXPECT_EQ(Item.Status, TRANSFER_WAITING);
  // Only waiting items are handed out.
  EXPECT_TRUE(Batch.GetSelectionItem(0, Item));
  EXPECT_EQ(Item.Name, QStringLiteral("a.txt"));
  EXPECT_FALSE(Batch.GetSelectionItem(2, Item));
  EXPECT_EQ(Item.ID, 0xFFFFFFFFu) << "cleared first";
  EXPECT_FALSE(Batch.GetSelectionItem(3, Item));
  EXPECT_FALSE(Batch.UpdateFileStatus(99, TRANSFER_FINISHED));

  // Finishing sets the received count to the size; a finished item cannot be cancelled.
  ASSERT_TRUE(Batch.UpdateFileStatus(7, TRANSFER_FINISHED));
  ASSERT_TRUE(Batch.Item(2, Item));
  EXPECT_EQ(Item.WorkCount, 100);
  EXPECT_EQ(TransferPercent(Item), 100);
  EXPECT_FALSE(Batch.CancelSelectedFile(2));
  ASSERT_TRUE(Batch.Item(2, Item));
  EXPECT_EQ(Item.Status, TRANSFER_FINISHED);

  // A waiting item cancelled is skipped by the thread; a running one is told at its next report.
  EXPECT_TRUE(Batch.CancelSelectedFile(1));
  EXPECT_FALSE(Batch.GetSelectionItem(1, Item));
  EXPECT_TRUE(Batch.CheckCancelledFileStatus(8));
  ASSERT_TRUE(Batch.Item(1, Item));
  EXPECT_EQ(TransferLastColumnText(Item, Clock.Now()), QStringLiteral("Canceled"));
  ASSERT_TRUE(Batch.UpdateFileStatus(7, TRANSFER_RUNNING));
  EXPECT_TRUE(Batch.CancelSelectedFile(2));
  EXPECT_TRUE(Batch.CheckCancelledFileStatus(7));
  EXPECT_FALSE(Batch.CancelSelectedFile(-1));
  EXPECT_EQ(Batch.SelectedFileID(1), 8u);
  EXPECT_EQ(Batch.SelectedFileID(3), 0xFFFFFFFFu);

  Batch.Clear();
  EXPECT_EQ(Batch.Count(), 0);
  EXPECT_FALSE(Batch.GetSelectionInfo(ID, Count));
  // Once torn down, the thread's calls answer false.
  Batch.Start(Items({{1, "x"}}), 1);
  Batch.MarkDestroyed();
  EXPECT_FALSE(Batch.GetSelectionInfo(ID, Count));
  EXPECT_FALSE(Batch.UpdateFileStatus(1, TRANSFER_RUNNING));
}

}  // namespace
