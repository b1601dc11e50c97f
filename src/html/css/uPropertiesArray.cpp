/*
 * Holds one shorthand's longhands in parallel arrays, an entry per slot, and moves them into a
 * declaration list in one batch. The caller fills the slots and marks those to add, then calls
 * either AddProperties or FinalizeAddedProperties. These two exclude each other: AddProperties
 * leaves the slots pointing at objects the list now owns, and finalizing afterwards would free
 * them under the list.
 */
#include "html/css/uPropertiesArray.h"

#include <climits>
#include <memory>

#include "html/css/uCSSStyleProperty.h"

TPropertiesArray::TPropertiesArray(int aSize)
    : FProperties(static_cast<size_t>(qMax(aSize, 0)), nullptr),
      FInsertIdx(FProperties.size(), -1),
      FPropertyIdx(FProperties.size(), -1),
      FPropOrderArray(FProperties.size(), -1),
      FAddProperty(FProperties.size(), false),
      FUsedProp(FProperties.size(), false),
      FCount(static_cast<int>(FProperties.size())) {}

void TPropertiesArray::SetAllAddProperties() {
  for (int i = 0; i < FCount; ++i) FAddProperty[i] = FPropertyIdx[i] < 0;
}

bool TPropertiesArray::ImportantProperties() const {
  // An empty slot makes the answer false, while a table without slots gives true.
  for (const TCSSStyleProperty* property : FProperties) {
    if (property == nullptr || !property->FImportant) return false;
  }
  return true;
}

void TPropertiesArray::FinalizeAddedProperties() {
  for (int i = 0; i < FCount; ++i) {
    if (!FAddProperty[i] || FProperties[i] == nullptr) continue;
    // The pointer frees the object at the end of the pass; with the slot cleared, a second call
    // finds nothing to free.
    std::unique_ptr<TCSSStyleProperty> added(FProperties[i]);
    FProperties[i] = nullptr;
  }
}

void TPropertiesArray::SortProperties() {
  for (int position = 0; position < FCount; ++position) {
    int picked = -1;
    int smallest = INT_MAX;
    for (int slot = 0; slot < FCount; ++slot) {
      // The strict comparison lets the earlier of two equal slots win: insert indexes 5, 3, 5 give
      // the order 1, 0, 2. Used flags are not cleared here, so insert indexes have to be final
      // before the first sort.
      if (FUsedProp[slot] || FInsertIdx[slot] >= smallest) continue;
      smallest = FInsertIdx[slot];
      picked = slot;
    }
    // Only a slot whose insert index is INT_MAX itself is never smaller: take the
    // first unused one, so that every slot gets its position.
    if (picked < 0) {
      for (int slot = 0; slot < FCount && picked < 0; ++slot) {
        if (!FUsedProp[slot]) picked = slot;
      }
    }
    if (picked < 0) return;  // sorted before: every slot is used
    FPropOrderArray[position] = picked;
    FUsedProp[picked] = true;
  }
}

void TPropertiesArray::AddProperties(TFastList<TCSSStyleProperty>& aList) {
  SortProperties();
  for (int position = FCount - 1; position >= 0; --position) {
    const int slot = FPropOrderArray[position];
    if (slot < 0 || !FAddProperty[slot] || FProperties[slot] == nullptr) continue;
    // An insert index left at -1 puts the declaration at the front.
    const int index = qMax(FInsertIdx[slot], 0);
    if (index < aList.Count()) {
      aList.Insert(index, FProperties[slot]);
    } else {
      aList.Add(FProperties[slot]);
    }
  }
}
