// The speed-dial grid every web tab shares: one list of tiles in memory, each
// change saved whole to the bookmarks database's speed-dial table through its
// thread. A cleared cell keeps its slot in the list as a null entry.
#include <exception>

#include "foundation/uURIChecks.h"
#include "service/manager/uBookmarkDBThreadLinks.h"
#include "service/manager/uDownloadManager.h"
#include "service/manager/uServiceLog.h"
#include "service/manager/uSpeedDialItem.h"

// The caller must hold SpeedDialCS and keep it for as long as it uses the result, which points
// into the shared list. Tiles are found by their own position, not by their index in the list, and
// the first match wins.
TSpeedDialItem* TDownloadManager::FindSpeedDialCell(qint32 aPosition) const {
  if (!FSpeedDialList || aPosition < 0) return nullptr;
  for (const std::unique_ptr<TSpeedDialItem>& Item : *FSpeedDialList)
    if (Item && Item->Position() == aPosition) return Item.get();
  return nullptr;
}

// Copies the tile's values out under the lock, so the caller keeps no pointer into the list. On
// false the output arguments are left as they were.
bool TDownloadManager::GetSpeedDialInfo(qint32 aPosition, QString& aURI, QString& aTitle, QByteArray& aSnapshot,
                                        QByteArray& aFavIcon, QByteArray& aCustomImg, qint32& aUsedImg) {
  const TCSGuard Guard(&SpeedDialCS);
  const TSpeedDialItem* Item = Guard ? FindSpeedDialCell(aPosition) : nullptr;
  if (Item == nullptr) return false;
  aURI = Item->URI();
  aTitle = Item->Title();
  aUsedImg = Item->UsedImg();
  aSnapshot = Item->Snapshot();
  aFavIcon = Item->FavIcon();
  aCustomImg = Item->CustomImg();
  return true;
}

// For callers that need only the address and title: the pictures are not fetched.
bool TDownloadManager::GetSpeedDialInfo(qint32 aPosition, QString& aURI, QString& aTitle) {
  const TCSGuard Guard(&SpeedDialCS);
  const TSpeedDialItem* Item = Guard ? FindSpeedDialCell(aPosition) : nullptr;
  if (Item == nullptr) return false;
  aURI = Item->URI();
  aTitle = Item->Title();
  return true;
}

bool TDownloadManager::GetSpeedDialInfo(qint32 aPosition, qint32& aUsedImg) {
  const TCSGuard Guard(&SpeedDialCS);
  const TSpeedDialItem* Item = Guard ? FindSpeedDialCell(aPosition) : nullptr;
  if (Item == nullptr) return false;
  aUsedImg = Item->UsedImg();
  return true;
}

bool TDownloadManager::SetSpeedDialList(const std::vector<const TSpeedDialItem*>& aList) {
  // The grid's size is read before SpeedDialCS is taken, so these two calls do not run under that
  // lock.
  const qint32 Cells = SpeedDialCols() * SpeedDialRows();
  const TCSGuard Guard(&SpeedDialCS);
  if (!Guard) return false;
  // The new list is built apart and swapped in at the end. The pointers in aList may belong to the
  // current tiles, which must live until they have been copied.
  auto List = std::make_unique<std::vector<std::unique_ptr<TSpeedDialItem>>>();
  for (qint32 I = 0; I < Cells; ++I) {
    auto Item = std::make_unique<TSpeedDialItem>();
    if (static_cast<std::size_t>(I) < aList.size() && aList[I] != nullptr) (void)Item->CopyFromItem(aList[I]);
    // The index decides the cell, whatever position the copied tile had. If index 1 of three has
    // no full address, the list gets two entries with positions 0 and 2, so list index and
    // position differ.
    Item->SetPosition(I);
    if (IsFullURI(Item->URI())) List->push_back(std::move(Item));
  }
  FSpeedDialList = std::move(List);
  // False here can also mean that the save could not be requested; the new list is in memory all
  // the same.
  return SaveSpeedDialInfo(false);
}

// Overwrites the tile at the position or creates one there, unlike AddSpeedDialInfo, which refuses
// an occupied cell, and EditSpeedDialInfo, which needs one.
bool TDownloadManager::SetSpeedDialInfo(qint32 aPosition, const QString& aURI, const QString& aTitle,
                                        const QByteArray& aSnapshot, const QByteArray& aFavIcon,
                                        const QByteArray& aCustomImg, qint32 aUsedImg) {
  if (aPosition < 0 || !IsFullURI(aURI)) return false;
  const TCSGuard Guard(&SpeedDialCS);
  if (!Guard) return false;
  TSpeedDialItem* Item = FindSpeedDialCell(aPosition);
  if (Item == nullptr) {
    if (!FSpeedDialList) FSpeedDialList = std::make_unique<std::vector<std::unique_ptr<TSpeedDialItem>>>();
    FSpeedDialList->push_back(std::make_unique<TSpeedDialItem>());
    Item = FSpeedDialList->back().get();
    // Without its position the new tile could not be found by FindSpeedDialCell, and the next call
    // for this cell would add a second one.
    Item->SetPosition(aPosition);
  }
  Item->SetURI(aURI);
  Item->SetTitle(aTitle);
  Item->SetUsedImg(aUsedImg);
  Item->LoadSnapshot(aSnapshot);
  Item->LoadFavIcon(aFavIcon);
  Item->LoadCustomImg(aCustomImg);
  // Stored in memory is done: a failed save is tried again with the next change.
  (void)SaveSpeedDialInfo(false);
  return true;
}

namespace {

QByteArray BitmapStream(const ISpeedDialImage* aImage) {
  QByteArray Stream;
  // A failed conversion may leave part of a picture behind. It is cleared, so a missing image and
  // a failed one both give empty bytes.
  if (aImage != nullptr && !aImage->SaveToBitmapStream(Stream)) Stream.clear();
  return Stream;
}

}  // namespace

bool TDownloadManager::UpdateSpeedDialInfo(qint32 aPosition, const QString& aURI, const QString& aTitle,
                                           const ISpeedDialImage* aSnapshot, const ISpeedDialImage* aFavIcon,
                                           const ISpeedDialImage* aCustomImg, qint32 aUsedImg) {
  // The three pictures are converted before SetSpeedDialInfo takes the lock, so other users of the
  // grid do not wait for the conversion.
  return SetSpeedDialInfo(aPosition, aURI, aTitle, BitmapStream(aSnapshot), BitmapStream(aFavIcon),
                          BitmapStream(aCustomImg), aUsedImg);
}

void TDownloadManager::SpeedDial_UpdateCustomImg(qint32 aPosition, const ISpeedDialImage& aImage) {
  const TCSGuard Guard(&SpeedDialCS);
  TSpeedDialItem* Item = Guard ? FindSpeedDialCell(aPosition) : nullptr;
  if (Item == nullptr) return;
  Item->LoadCustomImg(BitmapStream(&aImage));
  // The choice of picture changes together with the picture, under one lock, so no reader sees one
  // without the other.
  Item->SetUsedImg(TSpeedDialItem::USED_IMG_CUSTOM);
  (void)SaveSpeedDialInfo(false);
}

void TDownloadManager::SpeedDial_UpdateFavIcon(const QString& aCurrentURI, const QString& aInitialURI,
                                               const ISpeedDialImage* aFavIcon) {
  // This goes straight to the bookmarks thread and leaves the list in memory unchanged.
  auto Thread = BookmarksDBThread();
  // Whether the table took it shows with the next reload.
  if (Thread && aFavIcon != nullptr) (void)Thread->UpdateFavIcon(aCurrentURI, aInitialURI, *aFavIcon);
}

bool TDownloadManager::EditSpeedDialInfo(qint32 aPosition, const QString& aURI, const QString& aTitle) {
  if (!IsFullURI(aURI)) return false;
  const TCSGuard Guard(&SpeedDialCS);
  TSpeedDialItem* Item = Guard ? FindSpeedDialCell(aPosition) : nullptr;
  if (Item == nullptr) return false;
  Item->SetTitle(aTitle);
  // Another page: its pictures no longer fit.
  if (Item->URI().compare(aURI, Qt::CaseInsensitive) != 0) {
    Item->SetURI(aURI);
    // The snapshot and the custom picture are removed below, so the tile must not go on selecting
    // either of them.
    Item->SetUsedImg(TSpeedDialItem::USED_IMG_FAVICON);
    Item->DestroySnapshot();
    Item->DestroyFavIcon();
    Item->DestroyCustomImg();
  }
  return SaveSpeedDialInfo(false);
}

bool TDownloadManager::AddSpeedDialInfo(qint32 aPosition, const QString& aURI, const QString& aTitle) {
  if (aPosition < 0 || !IsFullURI(aURI)) return false;
  const TCSGuard Guard(&SpeedDialCS);
  // The check and the insertion happen under the same lock, so two callers cannot both fill one
  // empty cell.
  if (!Guard || FindSpeedDialCell(aPosition) != nullptr) return false;
  if (!FSpeedDialList) FSpeedDialList = std::make_unique<std::vector<std::unique_ptr<TSpeedDialItem>>>();
  auto Item = std::make_unique<TSpeedDialItem>();
  Item->SetURI(aURI);
  Item->SetTitle(aTitle);
  Item->SetPosition(aPosition);
  FSpeedDialList->push_back(std::move(Item));
  return SaveSpeedDialInfo(false);
}

// Moves a tile as in a sorted list. From 1 to 4, the tiles at 2, 3 and 4 go to 1, 2 and 3; from 4
// to 1, those at 1, 2 and 3 go to 2, 3 and 4. An empty old cell shifts the others just the same.
bool TDownloadManager::SetSpeedDialPosition(qint32 aOldPosition, qint32 aNewPosition) {
  const qint32 Cells = SpeedDialCols() * SpeedDialRows();
  const TCSGuard Guard(&SpeedDialCS);
  // Both positions must lie inside the grid. Moving a tile onto itself returns false and saves
  // nothing.
  if (!Guard || !FSpeedDialList || aOldPosition < 0 || aNewPosition < 0 || aOldPosition >= Cells ||
      aNewPosition >= Cells || aOldPosition == aNewPosition)
    return false;
  // The tiles in between shift one cell towards the gap the moved one leaves.
  std::vector<TSpeedDialItem*> Moved;
  for (const std::unique_ptr<TSpeedDialItem>& Item : *FSpeedDialList) {
    if (!Item) continue;
    // The position is read once and each tile changes at most once, so the order of the entries in
    // the list does not matter.
    const qint32 P = Item->Position();
    if (P == aOldPosition)
      Moved.push_back(Item.get());
    else if (aOldPosition < aNewPosition && P > aOldPosition && P <= aNewPosition)
      Item->SetPosition(P - 1);
    else if (aOldPosition > aNewPosition && P >= aNewPosition && P < aOldPosition)
      Item->SetPosition(P + 1);
  }
  for (TSpeedDialItem* Item : Moved) Item->SetPosition(aNewPosition);
  return SaveSpeedDialInfo(false);
}

bool TDownloadManager::ClearSpeedDialInfo(qint32 aPosition) {
  const TCSGuard Guard(&SpeedDialCS);
  if (!Guard || !FSpeedDialList || aPosition < 0) return false;
  for (std::unique_ptr<TSpeedDialItem>& Item : *FSpeedDialList) {
    if (Item && Item->Position() == aPosition) {
      // The entry stays as null and is not erased, which is why each walk over the list tests the
      // pointer before using it.
      Item.reset();
      return SaveSpeedDialInfo(false);
    }
  }
  return false;
}

bool TDownloadManager::SpeedDialSetUsedImg(qint32 aPosition, qint32 aValue) {
  const TCSGuard Guard(&SpeedDialCS);
  TSpeedDialItem* Item = Guard ? FindSpeedDialCell(aPosition) : nullptr;
  if (Item == nullptr) return false;
  Item->SetUsedImg(aValue);
  return SaveSpeedDialInfo(false);
}

bool TDownloadManager::CheckSpeedDialLength() {
  const qint32 Cells = SpeedDialCols() * SpeedDialRows();
  const TCSGuard Guard(&SpeedDialCS);
  // Compares the number of entries, null ones included, with the number of cells; it does not look
  // at the positions.
  return Guard && FSpeedDialList && static_cast<qint64>(FSpeedDialList->size()) == Cells;
}

// Copies the tiles to the bookmarks thread, then asks it to write them. With aUseLock true no lock
// is taken here, so the caller must already hold SpeedDialCS.
bool TDownloadManager::SaveSpeedDialInfo(bool aUseLock) {
  std::vector<const TSpeedDialItem*> Tiles;
  {
    // Order: SpeedDialCS, then the published thread, then the thread's own
    // speed-dial lock inside its copy. SpeedDialCS is re-entrant: the changing
    // operations call this while they hold it.
    const TCSGuard Guard(aUseLock ? nullptr : &SpeedDialCS);
    if (!aUseLock && !Guard) return false;
    auto Thread = BookmarksDBThread();
    if (!Thread) return false;
    // Without a list the copy is empty, and an empty grid is what gets saved.
    if (FSpeedDialList)
      for (const std::unique_ptr<TSpeedDialItem>& Item : *FSpeedDialList)
        if (Item) Tiles.push_back(Item.get());
    // Tiles holds bare pointers into the list, so the copy must be made before the guard goes.
    if (!Thread->CopyFromSpeedDial(Tiles)) return false;
  }
  // True means that the request was posted, not that the table has been written.
  return PostThreadMsg(ThreadID(TManagedThread::BookmarksDB), SPEED_DIAL_SAVE_MSG, 0, 0);
}

// Returns at once: the tiles are loaded later on the bookmarks thread, which gets the window's
// handle with the request.
void TDownloadManager::RefreshSpeedDialInfo() {
  (void)PostThreadMsg(ThreadID(TManagedThread::BookmarksDB), SPEED_DIAL_LOAD_MSG,
                      static_cast<win::WPARAM>(FWindowHandle.load()), 0);
}

bool TDownloadManager::SpeedDial_URIExists(const QString& aURI) {
  if (aURI.isEmpty()) return false;
  const TCSGuard Guard(&SpeedDialCS);
  if (!Guard || !FSpeedDialList) return false;
  // The comparison is exact, so an address that differs only in letter case does not count as
  // present; EditSpeedDialInfo ignores case.
  for (auto It = FSpeedDialList->rbegin(); It != FSpeedDialList->rend(); ++It)
    if (*It && (*It)->URI() == aURI) return true;
  return false;
}

// NextStatus calls this when the bookmarks thread reports, before it takes the status mutex, so
// the two locks are not nested there.
void TDownloadManager::ReloadSpeedDialList() {
  // SpeedDialCS before the published thread, as the changing operations take them.
  const TCSGuard Guard(&SpeedDialCS);
  if (!Guard) return;
  auto Thread = BookmarksDBThread();
  // The old tiles go first. If the thread is missing or has no tiles to give, the list stays null,
  // which the other methods treat as an empty grid.
  FSpeedDialList.reset();
  std::vector<std::unique_ptr<TSpeedDialItem>> Tiles;
  if (!Thread || !Thread->CopyToSpeedDial(Tiles) || Tiles.empty()) return;
  FSpeedDialList = std::make_unique<std::vector<std::unique_ptr<TSpeedDialItem>>>(std::move(Tiles));
}

