#include "foundation/uFormDataSet.h"

#include <memory>

void TFormDataSetList::AddFormDataSet(const QString& aName, const QString& aValue, quint8 aValueType) {
  Add(std::make_unique<TFormDataSetItem>(TFormDataSetItem{aName, aValue, aValueType}).release());
}

void TFormDataSetList::CopyFrom(const TFormDataSetList* aFormDataSetList) {
  if (aFormDataSetList == nullptr || aFormDataSetList == this) return;
  ClearAndFree();
  for (int i = 0; i < aFormDataSetList->Count(); ++i)
    if (const TFormDataSetItem* const item = (*aFormDataSetList)[i])
      AddFormDataSet(item->Name, item->Value, item->ValueType);
}
