/*
 * Splits a structured name in two steps, at ";" into components and at "," into the names of each,
 * and joins them in the reverse order. The five lists are what HasContents, the HTML and the
 * setters work on, and each setter rebuilds the value through Replace.
 */
#include "contacts/uVCardPropertyN.h"

#include <algorithm>
#include <array>

void TVCardPropertyN::SetValue(const QString& aValue) {
  TVCardProperty::SetValue(aValue);
  // The order is that of the components in the value, family name first, and BuildValue must use
  // the same one. "Doe;John,Jack" gives the family name Doe and the given names John and Jack.
  const std::array<QStringList*, 5> lists = {&FFamilyNames, &FGivenNames, &FAdditionalNames, &FHonorificPrefixes,
                                             &FHonorificSuffixes};
  // All five are cleared up front because a value with fewer components never reaches the later
  // lists, which would otherwise keep the names of the previous value.
  for (QStringList* list : lists) list->clear();
  QStringList components;
  SplitValue(aValue, u';', &components);
  // Components after the fifth have no list, so they are missing from the value once BuildValue
  // runs.
  for (qsizetype i = 0; i < components.size() && i < qsizetype(lists.size()); ++i) {
    SplitValue(components[i], u',', lists[i]);
  }
}

QString TVCardPropertyN::AsHTMLString() const {
  // The longer list sets the number of rows, and the shorter one just drops out: given names John
  // and Jack with the family name Doe show as "John Doe" and then "Jack".
  const qsizetype rows = std::max(FGivenNames.size(), FFamilyNames.size());
  QString html;
  for (qsizetype i = 0; i < rows; ++i) {
    if (i < FGivenNames.size()) html += HTMLEscapeLine(FGivenNames[i]) + u' ';
    if (i < FFamilyNames.size()) html += HTMLEscapeLine(FFamilyNames[i]) + u' ';
    html += QStringLiteral("<br>");
  }
  return html;
}

bool TVCardPropertyN::HasContents() const {
  for (const QStringList* list :
       {&FGivenNames, &FFamilyNames, &FAdditionalNames, &FHonorificPrefixes, &FHonorificSuffixes}) {
    if (VCardListNotBlank(*list)) return true;
  }
  return false;
}

void TVCardPropertyN::BuildValue() {
  QStringList components;
  for (const QStringList* list :
       {&FFamilyNames, &FGivenNames, &FAdditionalNames, &FHonorificPrefixes, &FHonorificSuffixes}) {
    components.append(JoinValues(list, u','));
  }
  FValue = JoinValues(&components, u';');
}

void TVCardPropertyN::Initialize() {
  TVCardProperty::Initialize();
  for (QStringList* list : {&FGivenNames, &FFamilyNames, &FAdditionalNames, &FHonorificPrefixes, &FHonorificSuffixes}) {
    list->clear();
  }
}

bool TVCardPropertyN::CopyToProperty(TVCardProperty* aProperty) const {
  auto* target = dynamic_cast<TVCardPropertyN*>(aProperty);
  if (target == nullptr || !TVCardProperty::CopyToProperty(target)) return false;
  target->FGivenNames = FGivenNames;
  target->FFamilyNames = FFamilyNames;
  target->FAdditionalNames = FAdditionalNames;
  target->FHonorificPrefixes = FHonorificPrefixes;
  target->FHonorificSuffixes = FHonorificSuffixes;
  return true;
}

// aList is one of this object's own lists, passed by reference so that the five setters share the
// step that keeps FValue current.
void TVCardPropertyN::Replace(QStringList& aList, const QStringList& aValue) {
  aList = aValue;
  BuildValue();
}
