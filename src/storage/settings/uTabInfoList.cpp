/*
 * Fills the tab list with items it owns, built from separate values or copied field by field from
 * another list.
 */
#include "storage/settings/uTabInfoList.h"

#include <memory>

bool TTabInfoItem::CopyFromItem(const TTabInfoItem* aSrcItem) {
  if (aSrcItem == nullptr) return false;
  ID = aSrcItem->ID;
  PageType = aSrcItem->PageType;
  PageIndex = aSrcItem->PageIndex;
  URI = aSrcItem->URI;
  Color = aSrcItem->Color;
  FormID = aSrcItem->FormID;
  return true;
}

bool TTabInfoList::AddItem(int aID, int aPageType, int aPageIndex, const QString& aURI, qint32 aColor, int aFormID) {
  auto item = std::make_unique<TTabInfoItem>();
  item->ID = aID;
  item->PageType = aPageType;
  item->PageIndex = aPageIndex;
  item->URI = aURI;
  item->Color = aColor;
  item->FormID = aFormID;
  // The unique_ptr keeps the item until Add accepts it, so a refused item is freed on return
  // instead of leaking.
  if (Add(item.get()) < 0) return false;
  item.release();
  return true;
}

bool TTabInfoList::CopyFrom(const TTabInfoList* aSrcList) {
  ClearAndFree();
  if (aSrcList == nullptr) return false;
  for (int i = 0; i < aSrcList->Count(); ++i) {
    const TTabInfoItem* source = (*aSrcList)[i];
    // Null slots are skipped, so the copy can be shorter than its source while the result stays
    // true.
    if (source == nullptr) continue;
    auto item = std::make_unique<TTabInfoItem>();
    if (item->CopyFromItem(source) && Add(item.get()) >= 0) item.release();
  }
  return true;
}
