/*
 * Holds an address both as raw text and as seven lists and keeps the two in step. Reading stores
 * the text and splits it into the lists; an edit goes the other way, through Replace, which stores
 * one list and composes the text from all seven. Display and the contents check look only at the
 * lists.
 */
#include "contacts/uVCardPropertyAdr.h"

#include <algorithm>
#include <array>

void TVCardPropertyAdr::SetValue(const QString& aValue) {
  TVCardProperty::SetValue(aValue);
  const std::array<QStringList*, 7> lists = {&FPOBox,  &FExtAddress, &FStreetAddress, &FLocality,
                                             &FRegion, &FPostalCode, &FCountryName};
  // SplitValue appends, so without this the items of an earlier value would remain.
  for (QStringList* list : lists) list->clear();
  QStringList components;
  SplitValue(aValue, u';', &components);
  for (qsizetype i = 0; i < components.size() && i < qsizetype(lists.size()); ++i) {
    // An empty component still gives one empty item: ;;A,B;Oslo puts one in FPOBox and
    // FExtAddress, A and B in FStreetAddress, Oslo in FLocality, and leaves the last three lists
    // empty.
    SplitValue(components[i], u',', lists[i]);
  }
}

QString TVCardPropertyAdr::AsHTMLString() const {
  const std::array<const QStringList*, 7> shown = {&FStreetAddress, &FExtAddress, &FLocality,   &FRegion,
                                                   &FPostalCode,    &FPOBox,      &FCountryName};
  qsizetype rows = 0;
  for (const QStringList* list : shown) rows = std::max(rows, list->size());
  QString html;
  // Streets A and B with locality Oslo make row 0 of A and Oslo, and row 1 of B alone.
  for (qsizetype i = 0; i < rows; ++i) {
    for (const QStringList* list : shown) {
      if (i >= list->size() || list->at(i).isEmpty()) continue;
      html += HTMLEscapeLine(list->at(i));
      html += QStringLiteral("<br>");
    }
    html += QStringLiteral("<br>");
  }
  return html;
}

bool TVCardPropertyAdr::HasContents() const {
  for (const QStringList* list :
       {&FStreetAddress, &FExtAddress, &FPOBox, &FPostalCode, &FLocality, &FRegion, &FCountryName}) {
    if (VCardListNotBlank(*list)) return true;
  }
  return false;
}

void TVCardPropertyAdr::BuildValue() {
  QStringList components;
  for (const QStringList* list :
       {&FPOBox, &FExtAddress, &FStreetAddress, &FLocality, &FRegion, &FPostalCode, &FCountryName}) {
    components.append(JoinValues(list, u','));
  }
  FValue = JoinValues(&components, u';');
}

void TVCardPropertyAdr::Initialize() {
  TVCardProperty::Initialize();
  for (QStringList* list :
       {&FStreetAddress, &FExtAddress, &FPOBox, &FPostalCode, &FLocality, &FRegion, &FCountryName}) {
    list->clear();
  }
}

bool TVCardPropertyAdr::CopyToProperty(TVCardProperty* aProperty) const {
  auto* target = dynamic_cast<TVCardPropertyAdr*>(aProperty);
  if (target == nullptr || !TVCardProperty::CopyToProperty(target)) return false;
  // A later edit of one list in the target rebuilds its value from all seven.
  target->FStreetAddress = FStreetAddress;
  target->FExtAddress = FExtAddress;
  target->FPOBox = FPOBox;
  target->FPostalCode = FPostalCode;
  target->FLocality = FLocality;
  target->FRegion = FRegion;
  target->FCountryName = FCountryName;
  return true;
}

void TVCardPropertyAdr::Replace(QStringList& aList, const QStringList& aValue) {
  aList = aValue;
  BuildValue();
}
