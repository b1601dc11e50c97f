/*
 * Appends and deep-copies form entries, handing each new item over to the list.
 */
#include "foundation/uFormDataSet.h"

#include <memory>

void TFormDataSetList::AddFormDataSet(const QString& aName, const QString& aValue, quint8 aValueType) {
  Add(std::make_unique<TFormDataSetItem>(TFormDataSetItem{aName, aValue, aValueType}).release());
}

void TFormDataSetList::CopyFrom(const TFormDataSetList* aFormDataSetList) {
  // A list copied onto itself has to stop here, because the clearing below would empty the source
  // before it is read.
  if (aFormDataSetList == nullptr || aFormDataSetList == this) return;
  ClearAndFree();
  for (int i = 0; i < aFormDataSetList->Count(); ++i)
    if (const TFormDataSetItem* const item = (*aFormDataSetList)[i])
      AddFormDataSet(item->Name, item->Value, item->ValueType);
}

std::unique_ptr<TFormDataSetList> CopyFormDataSetList(const TFormDataSetList* aSource) {
  if (aSource == nullptr) return nullptr;
  auto copy = std::make_unique<TFormDataSetList>();
  copy->CopyFrom(aSource);
  // CopyFrom leaves this flag alone, so a whole copy carries it over separately.
  copy->HasSubmit = aSource->HasSubmit;
  return copy;
}
