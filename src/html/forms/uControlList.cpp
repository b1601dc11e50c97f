#include "html/forms/uControlList.h"

#include "html/forms/uControlElement.h"

int TControlList::GetInsertIndex(qint32 aTabIndex) const {
  for (int i = 0; i < Count(); ++i) {
    const qint32 other = (*this)[i]->TabIndex();
    if (other > aTabIndex || other == 0) return i;
  }
  return -1;
}

void TControlList::AddControl(TControlElement* aControl) {
  if (aControl == nullptr) return;
  const qint32 tabIndex = aControl->TabIndex();
  const int index = tabIndex == 0 ? -1 : GetInsertIndex(tabIndex);
  if (index >= 0)
    Insert(index, aControl);
  else
    Add(aControl);
}

void TControlList::NextControl() { FControlIdx = FControlIdx < Count() - 1 ? FControlIdx + 1 : -1; }

void TControlList::PrevControl() { FControlIdx = FControlIdx > 0 ? FControlIdx - 1 : Count() - 1; }

TControlElement* TControlList::GetFocusedControl() const {
  return FControlIdx >= 0 && FControlIdx < Count() ? (*this)[FControlIdx] : nullptr;
}

void TControlList::SetFocusedControl(TControlElement* aValue) {
  FControlIdx = aValue == nullptr ? -1 : IndexOf(aValue);
}
