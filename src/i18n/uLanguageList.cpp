/*
 * Fills the list of user-interface languages, with each entry a fresh copy that the list owns.
 */
#include "i18n/uLanguageList.h"

#include <memory>

bool TLanguageList::AddLanguage(const QString& aName, int aID, int aCode, int aSubCode) {
  auto item = std::make_unique<TLanguageItem>(TLanguageItem{aName, aID, aCode, aSubCode});
  // The unique_ptr keeps hold of the item until Add has taken the pointer, so an exception in Add
  // frees it. Releasing it earlier would leak it.
  Add(item.get());
  item.release();
  return true;
}

bool TLanguageList::AddLanguage(const TLanguageItem* aItem) {
  if (aItem == nullptr) return false;
  return AddLanguage(aItem->Name, aItem->ID, aItem->Code, aItem->SubCode);
}

bool TLanguageList::CopyFromList(const TLanguageList* aSrcList) {
  if (aSrcList == nullptr) return false;
  // Emptying this list first would leave nothing to copy from.
  if (aSrcList == this) return Count() > 0;
  ClearAndFree();
  for (int i = 0; i < aSrcList->Count(); ++i) {
    const TLanguageItem* item = (*aSrcList)[i];
    if (item != nullptr && !AddLanguage(item)) return false;
  }
  return Count() > 0;
}
