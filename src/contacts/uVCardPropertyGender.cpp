/*
 * Splits a gender value at ";" into a sex code and a text, and puts the two together again after
 * an edit. SetValue keeps the text it read and leaves the edited mark alone, while both setters go
 * through BuildValue, which replaces the value and sets the mark. From then on HasContents judges
 * the two fields instead of the value as read.
 */
#include "contacts/uVCardPropertyGender.h"

#include "foundation/uAsciiCase.h"

namespace {
constexpr QStringView kSexLetters[] = {u"", u"M", u"F", u"O", u"N", u"U"};

// A backslash and the character after it are copied as a pair, so a text that is already escaped
// gains no second backslash: a;b becomes a\;b, and a\;b stays as it is.
QString EscapeBareSemicolons(const QString& aText) {
  QString escaped;
  escaped.reserve(aText.size());
  for (qsizetype i = 0; i < aText.size(); ++i) {
    if (aText[i] == u'\\' && i + 1 < aText.size()) {
      escaped += aText[i];
      escaped += aText[++i];
      continue;
    }
    if (aText[i] == u';') escaped += u'\\';
    escaped += aText[i];
  }
  return escaped;
}
}  // namespace

void TVCardPropertyGender::SetValue(const QString& aValue) {
  TVCardProperty::SetValue(aValue);
  QStringList components;
  SplitValue(aValue, u';', &components);
  FGender = VCARD_GENDER_NONE;
  for (qint32 code = VCARD_GENDER_MALE; code <= VCARD_GENDER_UNKNOWN; ++code) {
    // The code is the index into kSexLetters, so the enum and the table must keep the same order.
    if (SameTextAscii(components.value(0), kSexLetters[code])) FGender = code;
  }
  FText = components.value(1);
}

QString TVCardPropertyGender::AsHTMLString() const {
  if (FGender == VCARD_GENDER_NONE) return HTMLEscapeLine(FText);
  return HTMLEscapeLine(kSexLetters[FGender].toString() + QStringLiteral(", ") + FText);
}

bool TVCardPropertyGender::HasContents() const {
  if (!FEdited) return TVCardProperty::HasContents();
  return FGender != VCARD_GENDER_NONE || VCardTextNotBlank(FText);
}

void TVCardPropertyGender::BuildValue() {
  FValue = kSexLetters[FGender].toString() + u';' + FText;
  FEdited = true;
}

void TVCardPropertyGender::Initialize() {
  TVCardProperty::Initialize();
  FGender = VCARD_GENDER_NONE;
  FText.clear();
  FEdited = false;
}

bool TVCardPropertyGender::CopyToProperty(TVCardProperty* aProperty) const {
  auto* target = dynamic_cast<TVCardPropertyGender*>(aProperty);
  if (target == nullptr || !TVCardProperty::CopyToProperty(target)) return false;
  target->FGender = FGender;
  target->FText = FText;
  target->FEdited = FEdited;
  return true;
}

void TVCardPropertyGender::SetGender(qint32 aValue) {
  // This check keeps FGender a valid index, since BuildValue and AsHTMLString read kSexLetters
  // without checking.
  if (aValue < VCARD_GENDER_NONE || aValue > VCARD_GENDER_UNKNOWN) return;
  FGender = aValue;
  BuildValue();
}

void TVCardPropertyGender::SetText(const QString& aValue) {
  FText = EscapeBareSemicolons(aValue);
  BuildValue();
}
