#pragma once
// The FTP tab's transfer batch: the files of one upload or download, which the
// connection thread works through one after another, pulling each waiting item
// and writing its status and byte count back; and the texts of the list that
// shows them (percentage, speed, remaining time or final status).
//
// The batch is read and written from the tab's main thread and its connection
// thread. RequestCS guards the items and the batch ID; it is the innermost lock
// of the tab (nothing else is taken while it is held).
#include <QString>
#include <functional>

#include "foundation/uCriticalSectionWrapper.h"
#include "foundation/uTransferRecords.h"

// Item statuses.
constexpr quint8 TRANSFER_WAITING = 0;
constexpr quint8 TRANSFER_RUNNING = 1;
constexpr quint8 TRANSFER_FINISHED = 2;
constexpr quint8 TRANSFER_ERROR = 3;
constexpr quint8 TRANSFER_CANCELLED = 4;

// Days since 1899-12-30 in UTC, as the items' start times are kept.
using TUtcClock = std::function<double()>;

// The text "P%" of the progress column: 0 without a size.
int TransferPercent(const TSelectedFileInfo& aItem);
// The average speed of a running item at aNow ("1.50 KiB/s"); empty otherwise.
QString TransferSpeedText(const TSelectedFileInfo& aItem, double aNow);
// The remaining time ("hh:mm:ss", a time of day) of a running item, else its
// status text.
QString TransferLastColumnText(const TSelectedFileInfo& aItem, double aNow);

class TFTPTransferBatch {
 public:
  explicit TFTPTransferBatch(TUtcClock aClock);
  // The clock's time; the list's texts are computed at it.
  double Now() const { return FClock(); }
  // Before the first batch only (the thread reads the clock).
  void SetClock(TUtcClock aClock) { FClock = std::move(aClock); }

  // Main thread: a new batch replaces the old one; Clear empties it.
  void Start(const TSelectedFileInfoArray& aItems, quint32 aBatchID);
  void Clear();
  int Count() const;
  // A copy of item aIndex; false out of range.
  bool Item(int aIndex, TSelectedFileInfo& aItem) const;
  QString Name(int aIndex) const;
  // The last item of exactly that name, -1 when none.
  int FindName(const QString& aName) const;
  // A waiting or running item becomes cancelled.
  bool CancelSelectedFile(int aIndex);
  quint32 SelectedFileID(int aIndex) const;
  // Tear-down: every later call answers false.
  void MarkDestroyed() { RequestCS.MarkDestroyed(); }

  // The connection thread's calls.
  bool GetSelectionInfo(quint32& aFileID, int& aCount);
  bool GetSelectionItem(int aIdx, TSelectedFileInfo& aItem);
  bool UpdateFileStatus(quint32 aFileID, int aStatus);
  bool UpdateFileWorkCount(quint32 aFileID, qint64 aWorkCount);
  bool CheckCancelledFileStatus(quint32 aFileID);

 private:
  // RequestCS held; the last item of that ID (later items win), else nullptr.
  TSelectedFileInfo* FindID(quint32 aFileID);

  TUtcClock FClock;
  mutable TCriticalSectionWrapper RequestCS;
  TSelectedFileInfoArray FSelectedFiles;  // under RequestCS
  quint32 FFileID = 0xFFFFFFFF;            // under RequestCS
};
