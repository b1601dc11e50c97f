#include "service/manager/uSpeedDialItem.h"

void TSpeedDialItem::Initialize() {
  FURI.clear();
  FTitle.clear();
  FPosition = -1;
  FUsedImg = USED_IMG_FAVICON;
  FSnapshot.clear();
  FFavIcon.clear();
  FCustomImg.clear();
}

bool TSpeedDialItem::CopyFromItem(const TSpeedDialItem* aSrcItem) {
  if (aSrcItem == nullptr) return false;
  FURI = aSrcItem->FURI;
  FTitle = aSrcItem->FTitle;
  FPosition = aSrcItem->FPosition;
  FUsedImg = aSrcItem->FUsedImg;
  FSnapshot = aSrcItem->FSnapshot;
  FFavIcon = aSrcItem->FFavIcon;
  FCustomImg = aSrcItem->FCustomImg;
  return true;
}

void TSpeedDialItem::LoadPicture(QByteArray& aPicture, QIODevice* aStream) {
  aPicture.clear();
  if (aStream == nullptr || !aStream->isOpen() || aStream->isSequential()) return;
  const qint64 Kept = aStream->pos();
  if (!aStream->seek(0)) return;
  aPicture = aStream->readAll();
  (void)aStream->seek(Kept);
}
