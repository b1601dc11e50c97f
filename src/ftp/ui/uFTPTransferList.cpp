/*
 * Keeps the files of one transfer run under a lock and turns copied items into the percentage,
 * speed and last-column texts of the list. The main thread fills the batch with Start and reads it
 * through copies; the connection thread takes an item while it still waits and then reports status
 * and byte count by the item's ID. The status is the signal between the two: a cancel only changes
 * it, and the worker learns of that by asking CheckCancelledFileStatus. The text functions take no
 * lock and work on the item and the time they are given.
 */
#include "ftp/ui/uFTPTransferList.h"

#include <QLocale>
#include <QTime>
#include <cmath>

#include "foundation/uByteSizes.h"
#include "foundation/uUserLocale.h"
#include "i18n/uTranslations.h"

namespace {

constexpr int kSlotWaiting = 132;
constexpr int kSlotError = 133;
constexpr int kSlotFinished = 134;
constexpr int kSlotCanceled = 135;
constexpr double kSecondsPerDay = 86400.0;

// Both times are day counts, so a difference of 0.5 gives 43200 seconds.
double ElapsedSeconds(const TSelectedFileInfo& aItem, double aNow) { return (aNow - aItem.StartDT) * kSecondsPerDay; }

}  // namespace

int TransferPercent(const TSelectedFileInfo& aItem) {
  // A size of 0 or less leaves here, so the division below has a positive divisor.
  if (aItem.WorkCount < 0 || aItem.Size <= 0) return 0;
  const double Percent = static_cast<double>(aItem.WorkCount) / static_cast<double>(aItem.Size) * 100.0;
  // Cuts the fraction off: 999 of 1000 bytes give 99.9 and show 99. The step through float absorbs
  // tiny errors of the double: 29 of 100 bytes come out just below 29 and would otherwise show 28.
  return static_cast<int>(std::trunc(static_cast<float>(Percent)));
}

QString TransferSpeedText(const TSelectedFileInfo& aItem, double aNow) {
  if (aItem.Status != TRANSFER_RUNNING) return {};
  const double Elapsed = ElapsedSeconds(aItem, aNow);
  // The clock may not have moved since the item started, and a zero time must not reach the
  // division.
  if (aItem.WorkCount < 0 || Elapsed == 0) return QStringLiteral("0 B/s");
  const double Speed = static_cast<double>(aItem.WorkCount) / Elapsed;
  const quint8 Unit = GetByteUnitIndex(static_cast<qint64>(std::trunc(static_cast<float>(Speed))));
  // Each unit step divides by 1024, so 1536 bytes per second at unit 1 become 1.50.
  const double Value = Speed / std::ldexp(1.0, 10 * Unit);
  return QLocale(UserLocaleName()).toString(Value, 'f', 2) + u' ' + ByteUnitToStr(Unit) + QStringLiteral("/s");
}

QString TransferLastColumnText(const TSelectedFileInfo& aItem, double aNow) {
  switch (aItem.Status) {
    case TRANSFER_WAITING: return Tr(kSlotWaiting);
    case TRANSFER_RUNNING: {
      double Remaining = 0;
      // Assumes that the rest runs at the average speed so far: 25 of 100 bytes in 30 seconds
      // leave 30 * 75 / 25 = 90 seconds, shown as 00:01:30.
      if (aItem.WorkCount > 0 && aItem.Size > 0)
        Remaining = ElapsedSeconds(aItem, aNow) * static_cast<double>(aItem.Size - aItem.WorkCount) /
                    static_cast<double>(aItem.WorkCount);
      // The negated test catches NaN as well as the negative result of a count above the size.
      if (!(Remaining > 0)) Remaining = 0;
      // Shown as a time of day, as the list always has: a day and more wraps.
      // Whole milliseconds first, so that a day-count difference of exactly one
      // second does not show as the second before.
      const double Milliseconds = std::round(Remaining * 1000.0);
      // 90000 seconds, or 25 hours, leave 3600 and show as 01:00:00.
      const qint64 Seconds = static_cast<qint64>(std::fmod(std::floor(Milliseconds / 1000.0), kSecondsPerDay));
      return QTime(0, 0).addSecs(static_cast<int>(Seconds)).toString(QStringLiteral("hh:mm:ss"));
    }
    case TRANSFER_FINISHED: return Tr(kSlotFinished);
    case TRANSFER_ERROR: return Tr(kSlotError);
    case TRANSFER_CANCELLED: return Tr(kSlotCanceled);
    default: return {};
  }
}

// --- The batch --------------------------------------------------------------------------

TFTPTransferBatch::TFTPTransferBatch(TUtcClock aClock) : FClock(std::move(aClock)) {}

void TFTPTransferBatch::Start(const TSelectedFileInfoArray& aItems, quint32 aBatchID) {
  TCSGuard Guard(&RequestCS);
  if (!Guard) return;
  // Items and ID change under one lock, so GetSelectionInfo cannot pair the ID of one batch with
  // the count of another.
  FSelectedFiles = aItems;
  FFileID = aBatchID;
}

void TFTPTransferBatch::Clear() {
  TCSGuard Guard(&RequestCS);
  // FFileID keeps its old value; GetSelectionInfo tests for an empty batch first and so does not
  // hand it out.
  if (Guard) FSelectedFiles.clear();
}

int TFTPTransferBatch::Count() const {
  TCSGuard Guard(&RequestCS);
  return Guard ? static_cast<int>(FSelectedFiles.size()) : 0;
}

bool TFTPTransferBatch::Item(int aIndex, TSelectedFileInfo& aItem) const {
  TCSGuard Guard(&RequestCS);
  if (!Guard || aIndex < 0 || aIndex >= FSelectedFiles.size()) return false;
  // Copied under the lock, because a reference into the array could dangle after the next Start or
  // Clear.
  aItem = FSelectedFiles[aIndex];
  return true;
}

QString TFTPTransferBatch::Name(int aIndex) const {
  TSelectedFileInfo Item;
  return this->Item(aIndex, Item) ? Item.Name : QString();
}

int TFTPTransferBatch::FindName(const QString& aName) const {
  TCSGuard Guard(&RequestCS);
  if (!Guard) return -1;
  for (qsizetype I = FSelectedFiles.size() - 1; I >= 0; --I)
    if (FSelectedFiles[I].Name == aName) return static_cast<int>(I);
  return -1;
}

bool TFTPTransferBatch::CancelSelectedFile(int aIndex) {
  TCSGuard Guard(&RequestCS);
  if (!Guard || aIndex < 0 || aIndex >= FSelectedFiles.size()) return false;
  TSelectedFileInfo& Item = FSelectedFiles[aIndex];
  // A finished, failed or already cancelled item keeps its status, so a late cancel does not
  // rewrite the outcome.
  if (Item.Status != TRANSFER_WAITING && Item.Status != TRANSFER_RUNNING) return false;
  Item.Status = TRANSFER_CANCELLED;
  return true;
}

quint32 TFTPTransferBatch::SelectedFileID(int aIndex) const {
  TSelectedFileInfo Item;
  return this->Item(aIndex, Item) ? Item.ID : 0xFFFFFFFF;
}

bool TFTPTransferBatch::GetSelectionInfo(quint32& aFileID, int& aCount) {
  // The outputs are set before the lock is tried, so a caller that gets false still has defined
  // values.
  aFileID = 0xFFFFFFFF;
  aCount = 0;
  TCSGuard Guard(&RequestCS);
  if (!Guard || FSelectedFiles.isEmpty()) return false;
  aFileID = FFileID;
  aCount = static_cast<int>(FSelectedFiles.size());
  return true;
}

bool TFTPTransferBatch::GetSelectionItem(int aIdx, TSelectedFileInfo& aItem) {
  aItem = TSelectedFileInfo{};
  TCSGuard Guard(&RequestCS);
  if (!Guard || aIdx < 0 || aIdx >= FSelectedFiles.size()) return false;
  // A file cancelled before its turn is no longer waiting and is therefore not handed to the
  // worker.
  if (FSelectedFiles[aIdx].Status != TRANSFER_WAITING) return false;
  aItem = FSelectedFiles[aIdx];
  return true;
}

// The pointer leads into the array itself and holds only as long as the caller keeps RequestCS.
TSelectedFileInfo* TFTPTransferBatch::FindID(quint32 aFileID) {
  for (qsizetype I = FSelectedFiles.size() - 1; I >= 0; --I)
    if (FSelectedFiles[I].ID == aFileID) return &FSelectedFiles[I];
  return nullptr;
}

bool TFTPTransferBatch::UpdateFileStatus(quint32 aFileID, int aStatus) {
  TCSGuard Guard(&RequestCS);
  TSelectedFileInfo* Item = Guard ? FindID(aFileID) : nullptr;
  if (Item == nullptr) return false;
  Item->Status = static_cast<quint8>(aStatus);
  // Speed and remaining time are measured from this moment, not from when the batch was started.
  if (aStatus == TRANSFER_RUNNING) Item->StartDT = FClock();
  // Fills up the count, so a finished item with a size reads 100 percent even if the last reported
  // count was lower.
  if (aStatus == TRANSFER_FINISHED) Item->WorkCount = Item->Size;
  return true;
}

bool TFTPTransferBatch::UpdateFileWorkCount(quint32 aFileID, qint64 aWorkCount) {
  TCSGuard Guard(&RequestCS);
  TSelectedFileInfo* Item = Guard ? FindID(aFileID) : nullptr;
  if (Item == nullptr) return false;
  Item->WorkCount = aWorkCount;
  return true;
}

bool TFTPTransferBatch::CheckCancelledFileStatus(quint32 aFileID) {
  TCSGuard Guard(&RequestCS);
  const TSelectedFileInfo* Item = Guard ? FindID(aFileID) : nullptr;
  // An unknown ID or a refused lock also answers false, the same as an item that was not
  // cancelled.
  return Item != nullptr && Item->Status == TRANSFER_CANCELLED;
}
