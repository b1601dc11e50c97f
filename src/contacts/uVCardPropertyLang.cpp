/*
 * Holds a spoken language as a table index next to the value text, with look-ups in both
 * directions left to the base class. Reading sets the index from the text; the setters change the
 * index first and then call BuildValue, which derives the text from it.
 */
#include "contacts/uVCardPropertyLang.h"

void TVCardPropertyLang::SetValue(const QString& aValue) {
  TVCardProperty::SetValue(aValue);
  FLangIndex = SearchLanguage(aValue);
}

bool TVCardPropertyLang::HasContents() const { return FEdited ? FLangIndex >= 0 : TVCardProperty::HasContents(); }

void TVCardPropertyLang::BuildValue() {
  FValue = LanguageCode();
  FEdited = true;
}

void TVCardPropertyLang::Initialize() {
  TVCardProperty::Initialize();
  FLangIndex = -1;
  FEdited = false;
}

bool TVCardPropertyLang::CopyToProperty(TVCardProperty* aProperty) const {
  auto* target = dynamic_cast<TVCardPropertyLang*>(aProperty);
  if (target == nullptr || !TVCardProperty::CopyToProperty(target)) return false;
  target->FLangIndex = FLangIndex;
  target->FEdited = FEdited;
  return true;
}

QString TVCardPropertyLang::LanguageCode() const { return FLangIndex < 0 ? FValue : GetLanguageCode(FLangIndex); }

void TVCardPropertyLang::SetLanguageCode(const QString& aValue) {
  // A tag that is not found gives a negative index, for which LanguageCode returns the present
  // FValue: the old text stays, but HasContents turns false because the property now counts as
  // edited.
  FLangIndex = SearchLanguage(aValue);
  BuildValue();
}

QString TVCardPropertyLang::LanguageDesc() const { return FLangIndex < 0 ? QString() : GetLanguageDesc(FLangIndex); }

void TVCardPropertyLang::SetLanguageIdx(qint32 aValue) {
  FLangIndex = aValue;
  BuildValue();
}
