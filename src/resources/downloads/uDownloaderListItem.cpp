/*
 * Holds one download entry, whose status is the one field behind a lock. CheckStatus moves a
 * pending entry to claimed, and CopyToDownloaderListItem then gives the claimer a copy to work
 * from. The other fields are read and written without a lock.
 */
#include "resources/downloads/uDownloaderListItem.h"

#include "foundation/uURI.h"

TDownloaderListItem::TDownloaderListItem() = default;

TDownloaderListItem::TDownloaderListItem(quint16 aID, const QString& aURI, const QString& aFileName,
                                         const QString& aDirectory, bool aAutoExecute, int aType)
    : FID(aID), FOrigURI(aURI), FFileName(aFileName), FDirectory(aDirectory), FAutoExecute(aAutoExecute),
      FItemType(aType) {
  SetURI(aURI);
}

TDownloaderListItem::~TDownloaderListItem() { StatusCS.MarkDestroyed(); }

QString TDownloaderListItem::URI() const {
  return FURI ? FURI->URI() : QString();
}

void TDownloaderListItem::SetURI(const QString& aValue) {
  if (!FURI) FURI = std::make_unique<TURI>();
  FURI->SetURI(aValue);
}

QString TDownloaderListItem::Path() const {
  return FDirectory.endsWith(u'/') ? FDirectory + FFileName : FDirectory + u'/' + FFileName;
}

int TDownloaderListItem::Status() const {
  TCSGuard Guard(&StatusCS);
  return Guard ? FStatus : 0;
}

void TDownloaderListItem::SetStatus(int aValue) {
  TCSGuard Guard(&StatusCS);
  if (Guard) FStatus = aValue;
}

bool TDownloaderListItem::CheckStatus() {
  TCSGuard Guard(&StatusCS);
  // Test and change happen under the same lock, so of two threads that ask at once one gets true
  // and the other finds the entry claimed.
  if (!Guard || FStatus != DOWNLOAD_ITEM_PENDING) return false;
  FStatus = DOWNLOAD_ITEM_CLAIMED;
  return true;
}

bool TDownloaderListItem::CopyToDownloaderListItem(TDownloaderListItem* aDstItem) const {
  if (aDstItem == nullptr) return false;
  aDstItem->SetID(FID);
  aDstItem->SetURI(URI());
  // Set separately, since SetURI leaves the original text alone.
  aDstItem->SetOrigURI(FOrigURI);
  aDstItem->SetFileName(FFileName);
  aDstItem->SetDirectory(FDirectory);
  aDstItem->SetAutoExecute(FAutoExecute);
  aDstItem->SetItemType(FItemType);
  return true;
}
