#pragma once
// The scratch table with which the declaration reader inserts the longhands of one
// shorthand declaration into a declaration list: one slot per longhand, filled in
// ascending property number. It never owns a property object: new ones pass to the
// list through AddProperties or are freed by FinalizeAddedProperties; existing ones
// stay with the list. Slot indexes run from 0 to Count() - 1 and are not checked.
#include <vector>

#include "foundation/uFastList.h"

class TCSSStyleProperty;

class TPropertiesArray {
 public:
  // aSize slots, each without property, insert index -1, property index -1, order
  // entry -1 and both flags false.
  explicit TPropertiesArray(int aSize);
  TPropertiesArray(const TPropertiesArray&) = delete;
  TPropertiesArray& operator=(const TPropertiesArray&) = delete;

  int Count() const { return FCount; }

  TCSSStyleProperty* GetProperties(int aIndex) const { return FProperties[aIndex]; }
  void SetProperties(int aIndex, TCSSStyleProperty* aProperty) { FProperties[aIndex] = aProperty; }
  // Where the slot's declaration goes in the target list.
  int GetInsertIdx(int aIndex) const { return FInsertIdx[aIndex]; }
  void SetInsertIdx(int aIndex, int aValue) { FInsertIdx[aIndex] = aValue; }
  // The index of the slot property's declaration already in the list, or -1.
  int GetPropertyIdx(int aIndex) const { return FPropertyIdx[aIndex]; }
  void SetPropertyIdx(int aIndex, int aValue) { FPropertyIdx[aIndex] = aValue; }
  // Order position aIndex holds this slot (after SortProperties).
  int GetPropOrderArray(int aIndex) const { return FPropOrderArray[aIndex]; }
  void SetPropOrderArray(int aIndex, int aValue) { FPropOrderArray[aIndex] = aValue; }
  bool GetAddProperty(int aIndex) const { return FAddProperty[aIndex]; }
  void SetAddProperty(int aIndex, bool aValue) { FAddProperty[aIndex] = aValue; }
  bool GetUsedProp(int aIndex) const { return FUsedProp[aIndex]; }
  void SetUsedProp(int aIndex, bool aValue) { FUsedProp[aIndex] = aValue; }

  // Marks to be added exactly the slots whose property index is negative.
  void SetAllAddProperties();
  // True when every slot holds a declaration marked important.
  [[nodiscard]] bool ImportantProperties() const;
  // Frees the property object of every slot marked to be added and clears the slot.
  void FinalizeAddedProperties();
  // Fills the order: slots in ascending insert index, equal indexes in slot order.
  void SortProperties();
  // Sorts, then inserts the objects of the slots marked to be added into aList at
  // their insert indexes (appending at or past its end), from the highest order
  // position down, so that every index computed against the untouched list holds.
  // aList owns them from then on.
  void AddProperties(TFastList<TCSSStyleProperty>& aList);

 private:
  std::vector<TCSSStyleProperty*> FProperties;
  std::vector<int> FInsertIdx;
  std::vector<int> FPropertyIdx;
  std::vector<int> FPropOrderArray;
  std::vector<bool> FAddProperty;
  std::vector<bool> FUsedProp;
  int FCount = 0;
};
