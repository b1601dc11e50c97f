/*
 * Keeps the category list and the raw value in step: reading splits the text into the list, and an
 * edit stores the list and rebuilds the text.
 */
#include "contacts/uVCardPropertyCategories.h"

void TVCardPropertyCategories::SetValue(const QString& aValue) {
  TVCardProperty::SetValue(aValue);
  // SplitValue appends, so the previous categories must go first.
  FCategories.clear();
  SplitValue(aValue, u',', &FCategories);
}

void TVCardPropertyCategories::Initialize() {
  TVCardProperty::Initialize();
  FCategories.clear();
}

bool TVCardPropertyCategories::CopyToProperty(TVCardProperty* aProperty) const {
  auto* target = dynamic_cast<TVCardPropertyCategories*>(aProperty);
  if (target == nullptr || !TVCardProperty::CopyToProperty(target)) return false;
  target->FCategories = FCategories;
  return true;
}

void TVCardPropertyCategories::SetCategories(const QStringList& aValue) {
  FCategories = aValue;
  BuildValue();
}
