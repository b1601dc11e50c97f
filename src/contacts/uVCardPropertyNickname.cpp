/*
 * Keeps the nicknames as a list beside the value text. Reading splits the text into the list, and
 * SetNicknames stores a new list and joins it back into the text, so the two change together.
 */
#include "contacts/uVCardPropertyNickname.h"

void TVCardPropertyNickname::SetValue(const QString& aValue) {
  TVCardProperty::SetValue(aValue);
  FNicknames.clear();
  SplitValue(aValue, u',', &FNicknames);
}

QString TVCardPropertyNickname::AsHTMLString() const {
  QString html;
  for (const QString& item : FNicknames) html += HTMLEscapeLine(item) + QStringLiteral("<br>");
  return html;
}

void TVCardPropertyNickname::Initialize() {
  TVCardProperty::Initialize();
  FNicknames.clear();
}

bool TVCardPropertyNickname::CopyToProperty(TVCardProperty* aProperty) const {
  auto* target = dynamic_cast<TVCardPropertyNickname*>(aProperty);
  // A target of another class is refused before anything is copied to it.
  if (target == nullptr || !TVCardProperty::CopyToProperty(target)) return false;
  target->FNicknames = FNicknames;
  return true;
}

void TVCardPropertyNickname::SetNicknames(const QStringList& aValue) {
  FNicknames = aValue;
  BuildValue();
}
