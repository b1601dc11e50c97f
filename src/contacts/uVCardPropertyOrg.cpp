/*
 * Keeps the organization and its units as a list beside the value text, filled by SetValue and
 * joined again by SetOrgNames.
 */
#include "contacts/uVCardPropertyOrg.h"

void TVCardPropertyOrg::SetValue(const QString& aValue) {
  TVCardProperty::SetValue(aValue);
  FOrgNames.clear();
  // A comma does not separate here: "A,B;C" gives the two items "A,B" and "C".
  SplitValue(aValue, u';', &FOrgNames);
}

QString TVCardPropertyOrg::AsHTMLString() const {
  QString html;
  for (const QString& item : FOrgNames) html += HTMLEscapeLine(item) + QStringLiteral("<br>");
  return html;
}

void TVCardPropertyOrg::Initialize() {
  TVCardProperty::Initialize();
  FOrgNames.clear();
}

bool TVCardPropertyOrg::CopyToProperty(TVCardProperty* aProperty) const {
  auto* target = dynamic_cast<TVCardPropertyOrg*>(aProperty);
  if (target == nullptr || !TVCardProperty::CopyToProperty(target)) return false;
  target->FOrgNames = FOrgNames;
  return true;
}

void TVCardPropertyOrg::SetOrgNames(const QStringList& aValue) {
  FOrgNames = aValue;
  BuildValue();
}
