/*
 * Gives the known parameters their typed reading. The classes follow one pattern: SetValue lets
 * the base split the text and then reads the first item, usually without its quotes, while an
 * empty first item mostly leaves the typed field alone. The typed setter stores the field and
 * writes its text form through SetFirstItem, and CopyToParameter checks the class, lets the base
 * copy the text and then copies the field. PID differs by reading every item, ENCODING by also
 * reading a bare name, and SORT-AS by copying text alone. Languages, levels and their texts come
 * from the owning property, so those classes depend on having an owner.
 */
#include "contacts/uVCardParameters.h"

#include <typeinfo>

#include "contacts/uVCardProperty.h"
#include "foundation/uAsciiCase.h"
#include "foundation/uNumberConversions.h"
#include "i18n/uLanguageCodes.h"

namespace {
// The target must be of exactly this parameter's class.
bool SameClass(const TVCardParameter& aSource, const TVCardParameter* aTarget) {
  // Compares the dynamic classes, so even classes sharing the TVCardTextParameter code do not copy
  // into each other. The null test must come first, as typeid of a dereferenced null pointer
  // throws.
  return aTarget != nullptr && typeid(*aTarget) == typeid(aSource);
}

// T is the class whose code runs and may be a base of the real class; the check is on the real
// class, which makes the downcast valid.
template <class T>
T* Target(const T& aSource, TVCardParameter* aTarget) {
  return SameClass(aSource, aTarget) ? static_cast<T*>(aTarget) : nullptr;
}

// The row is the value code, used as an index both ways, so the order must follow the codes. Row 0
// stands for no value type and is never searched.
constexpr QStringView kValueWords[] = {u"",          u"text",      u"uri",     u"date",    u"time",
                                       u"date-time", u"date-and-or-time",      u"timestamp", u"boolean",
                                       u"integer",   u"float",     u"utc-offset", u"language-tag"};
}  // namespace

// ALTID

void TVCardParameterAltID::SetValue(const QString& aValue) {
  TVCardParameter::SetValue(aValue);
  // ALTID="7" reads as 7 while the item keeps its quotes. An empty item leaves the former number.
  if (!ValueItem(0).isEmpty()) FAltID = SafeStrToInt(VCardUnquote(ValueItem(0)));
}

bool TVCardParameterAltID::CopyToParameter(TVCardParameter* aTarget) const {
  // Checked before the base writes anything, so a target of another class stays wholly unchanged;
  // the other copies here follow the same order.
  auto* target = Target(*this, aTarget);
  if (target == nullptr || !TVCardParameter::CopyToParameter(target)) return false;
  target->FAltID = FAltID;
  return true;
}

void TVCardParameterAltID::SetAltID(qint32 aValue) {
  FAltID = aValue;
  SetFirstItem(QString::number(aValue));
}

// CALSCALE, CHARSET, LABEL

void TVCardTextParameter::SetValue(const QString& aValue) {
  TVCardParameter::SetValue(aValue);
  // FText is the plain text and the item the written one: "a;b" in quotes is kept so in the list
  // but read as a;b.
  if (!ValueItem(0).isEmpty()) FText = VCardUnquote(ValueItem(0));
}

bool TVCardTextParameter::CopyToParameter(TVCardParameter* aTarget) const {
  auto* target = Target(*this, aTarget);
  if (target == nullptr || !TVCardParameter::CopyToParameter(target)) return false;
  target->FText = FText;
  return true;
}

void TVCardTextParameter::SetText(const QString& aValue) {
  FText = aValue;
  // An inner quote would end the quoted text early and let a comma split it. Main "St", 5 becomes
  // Main St, 5 and is written in quotes because of the comma.
  FText.remove(u'"');
  SetFirstItem(VCardQuoteWhenNeeded(FText));
}

// ENCODING

void TVCardParameterEncoding::SetValue(const QString& aValue) {
  TVCardParameter::SetValue(aValue);
  // Older cards write the encoding without a name, as in PHOTO;BASE64: where the parameter name
  // itself is the word.
  const QString source = Bare() && ValueItem(0).isEmpty() ? Name() : ValueItem(0);
  if (source.isEmpty()) return;
  const QString word = VCardUnquote(source);
  if (SameTextAscii(word, u"B") || SameTextAscii(word, u"BASE64")) {
    FEncoding = kVCardEncodingBase64;
  } else if (SameTextAscii(word, u"Q") || SameTextAscii(word, u"QUOTED-PRINTABLE")) {
    FEncoding = kVCardEncodingQuotedPrintable;
  } else {
    // An unknown word resets the encoding, whereas an empty one returned above and kept it.
    FEncoding = 0;
  }
}

bool TVCardParameterEncoding::CopyToParameter(TVCardParameter* aTarget) const {
  auto* target = Target(*this, aTarget);
  if (target == nullptr || !TVCardParameter::CopyToParameter(target)) return false;
  target->FEncoding = FEncoding;
  return true;
}

// Writes the short forms, so a parameter read as BASE64 is written as B after this call. Any other
// code is stored, but its text becomes empty.
void TVCardParameterEncoding::SetEncoding(qint32 aValue) {
  FEncoding = aValue;
  if (aValue == kVCardEncodingBase64) {
    SetFirstItem(QStringLiteral("B"));
  } else if (aValue == kVCardEncodingQuotedPrintable) {
    SetFirstItem(QStringLiteral("Q"));
  } else {
    SetFirstItem(QString());
  }
}

// GEO

void TVCardParameterGeo::SetValue(const QString& aValue) {
  TVCardParameter::SetValue(aValue);
  if (!ValueItem(0).isEmpty()) FURI.SetURI(VCardUnquote(ValueItem(0)));
}

bool TVCardParameterGeo::CopyToParameter(TVCardParameter* aTarget) const {
  auto* target = Target(*this, aTarget);
  if (target == nullptr || !TVCardParameter::CopyToParameter(target)) return false;
  // Passed on as text and parsed again by the target, so the two URI objects stay independent.
  target->FURI.SetURI(FURI.URI());
  return true;
}

void TVCardParameterGeo::SetURI(const QString& aValue) {
  FURI.SetURI(aValue);
  // Quoted without a test, since a geo URI holds a colon and a comma. The text comes from FURI,
  // not from aValue, so that both show the same URI.
  SetFirstItem(u'"' + FURI.URI() + u'"');
}

// INDEX

void TVCardParameterIndex::SetValue(const QString& aValue) {
  TVCardParameter::SetValue(aValue);
  if (!ValueItem(0).isEmpty()) FIndex = SafeStrToInt(ValueItem(0));
}

bool TVCardParameterIndex::CopyToParameter(TVCardParameter* aTarget) const {
  auto* target = Target(*this, aTarget);
  if (target == nullptr || !TVCardParameter::CopyToParameter(target)) return false;
  target->FIndex = FIndex;
  return true;
}

void TVCardParameterIndex::SetIndexValue(qint32 aValue) {
  FIndex = aValue;
  SetFirstItem(QString::number(aValue));
}

// LANGUAGE

void TVCardParameterLanguage::SetValue(const QString& aValue) {
  TVCardParameter::SetValue(aValue);
  if (ValueItem(0).isEmpty()) return;
  // -1 marks a language the owner does not find, or a missing owner. The written text survives in
  // the item, and LanguageCode falls back to it.
  FLangIndex = Owner() != nullptr ? Owner()->SearchLanguage(VCardUnquote(ValueItem(0))) : -1;
}

bool TVCardParameterLanguage::CopyToParameter(TVCardParameter* aTarget) const {
  auto* target = Target(*this, aTarget);
  if (target == nullptr || !TVCardParameter::CopyToParameter(target)) return false;
  target->FLangIndex = FLangIndex;
  return true;
}

// With a known index the owner's code is returned, which may differ in spelling from the text;
// otherwise the first item comes back as written, quotes included.
QString TVCardParameterLanguage::LanguageCode() const {
  if (FLangIndex >= 0) return Owner() != nullptr ? Owner()->GetLanguageCode(FLangIndex) : QString();
  return ValueItem(0);
}

void TVCardParameterLanguage::SetLanguageCode(const QString& aValue) {
  const qint32 index = Owner() != nullptr ? Owner()->SearchLanguage(aValue) : -1;
  // An unknown language changes neither index nor text, so the old pair stays consistent. An
  // accepted one is written as the caller spelled it.
  if (index < 0) return;
  FLangIndex = index;
  SetFirstItem(VCardQuoteWhenNeeded(aValue));
}

QString TVCardParameterLanguage::LanguageDesc() const {
  if (FLangIndex < 0 || Owner() == nullptr) return {};
  return Owner()->GetLanguageDesc(FLangIndex);
}

void TVCardParameterLanguage::SetLanguageIndex(qint32 aValue) {
  // Refused before anything is stored, so the owner is only asked for an index inside the language
  // table.
  if (aValue < 0 || aValue >= kLanguageCodeCount) return;
  FLangIndex = aValue;
  SetFirstItem(VCardQuoteWhenNeeded(Owner() != nullptr ? Owner()->GetLanguageCode(aValue) : QString()));
}

// LEVEL

void TVCardParameterLevel::SetValue(const QString& aValue) {
  TVCardParameter::SetValue(aValue);
  // The owner translates the word, since the meaning of a level is left to the property; without
  // an owner the level is 0.
  if (!ValueItem(0).isEmpty()) FLevel = Owner() != nullptr ? Owner()->StrToLevel(ValueItem(0)) : 0;
}

bool TVCardParameterLevel::CopyToParameter(TVCardParameter* aTarget) const {
  auto* target = Target(*this, aTarget);
  if (target == nullptr || !TVCardParameter::CopyToParameter(target)) return false;
  target->FLevel = FLevel;
  return true;
}

void TVCardParameterLevel::SetLevel(qint32 aValue) {
  FLevel = aValue;
  // Without an owner there is no word for the level, and the first item becomes empty.
  SetFirstItem(Owner() != nullptr ? Owner()->LevelToStr(aValue) : QString());
}

// MEDIATYPE

void TVCardParameterMediaType::Split(const QString& aText) {
  // Cuts at the first semicolon, which stays with the parameters: text/plain;charset=utf-8 gives
  // text/plain and ;charset=utf-8. Without a semicolon the old parameters are cleared.
  const qsizetype semicolon = aText.indexOf(u';');
  FContentType.SetAsString(semicolon < 0 ? aText : aText.left(semicolon));
  FContentTypeParams = semicolon < 0 ? QString() : aText.mid(semicolon);
}

void TVCardParameterMediaType::SetValue(const QString& aValue) {
  TVCardParameter::SetValue(aValue);
  if (!ValueItem(0).isEmpty()) Split(VCardUnquote(ValueItem(0)));
}

bool TVCardParameterMediaType::CopyToParameter(TVCardParameter* aTarget) const {
  auto* target = Target(*this, aTarget);
  if (target == nullptr || !TVCardParameter::CopyToParameter(target)) return false;
  target->FContentType.SetAsString(FContentType.AsString());
  target->FContentTypeParams = FContentTypeParams;
  return true;
}

void TVCardParameterMediaType::SetContentType(const QString& aValue) {
  Split(aValue);
  // Taken from ContentType() after the split and not from aValue. A semicolon in it brings the
  // quotes, without which the rest would read as further parameters of the line.
  SetFirstItem(VCardQuoteWhenNeeded(ContentType()));
}

// PID

void TVCardParameterPID::SetValue(const QString& aValue) {
  TVCardParameter::SetValue(aValue);
  // Rebuilt from nothing on each call, so unlike most fields here no old reading survives a new
  // value.
  FPIDArray.clear();
  FPIDArray.reserve(FValueList.size());
  for (const QString& item : FValueList) {
    float number = 0;
    // A failed or negative number still takes a place as 0, so entry i of the array belongs to
    // item i: 1,x,-2 gives 1, 0, 0.
    if (!TryStrToFloatLocale(item, number) || number < 0) number = 0;
    FPIDArray.push_back(number);
  }
}

bool TVCardParameterPID::CopyToParameter(TVCardParameter* aTarget) const {
  auto* target = Target(*this, aTarget);
  // The array is empty until SetValue has run; such a parameter is not copied, and the target
  // keeps its text and numbers.
  if (target == nullptr || FPIDArray.empty() || !TVCardParameter::CopyToParameter(target)) return false;
  target->FPIDArray = FPIDArray;
  return true;
}

// PREF

void TVCardParameterPref::SetValue(const QString& aValue) {
  TVCardParameter::SetValue(aValue);
  qint32 pref = 0;
  // Text that is not a number, or is above kVCardDefaultPref, leaves FPref as it was, though the
  // item keeps the text.
  if (TryDigitsToInt(ValueItem(0), pref) && pref <= kVCardDefaultPref) FPref = pref;
}

bool TVCardParameterPref::CopyToParameter(TVCardParameter* aTarget) const {
  auto* target = Target(*this, aTarget);
  if (target == nullptr || !TVCardParameter::CopyToParameter(target)) return false;
  target->FPref = FPref;
  return true;
}

void TVCardParameterPref::SetPref(qint32 aValue) {
  // Out of range changes neither the number nor the text.
  if (aValue < 1 || aValue > kVCardDefaultPref) return;
  FPref = aValue;
  SetFirstItem(QString::number(aValue));
}

// SORT-AS

bool TVCardParameterSortAs::CopyToParameter(TVCardParameter* aTarget) const {
  // The items themselves are the whole content, so the base copy is enough once the class matches.
  return SameClass(*this, aTarget) && TVCardParameter::CopyToParameter(aTarget);
}

// TZ

void TVCardParameterTZ::SetValue(const QString& aValue) {
  TVCardParameter::SetValue(aValue);
  if (ValueItem(0).isEmpty()) return;
  // The answer of ParseOffset is dropped; the written text remains in the item whether or not an
  // offset was read.
  int position = 1;
  (void)FTimeZone.ParseOffset(VCardUnquote(ValueItem(0)), position);
}

bool TVCardParameterTZ::CopyToParameter(TVCardParameter* aTarget) const {
  auto* target = Target(*this, aTarget);
  if (target == nullptr || !TVCardParameter::CopyToParameter(target)) return false;
  FTimeZone.CopyToDetailedDateTime(target->FTimeZone);
  return true;
}

void TVCardParameterTZ::SetOffset(qint32 aValue) {
  FTimeZone.SetOffset(aValue);
  // The text is formed from FTimeZone after the new offset is in, so it must follow SetOffset.
  SetFirstItem(FTimeZone.AsOffsetString());
}

// VALUE

void TVCardParameterValue::SetValue(const QString& aValue) {
  TVCardParameter::SetValue(aValue);
  const QString word = ValueItem(0);
  if (word.isEmpty()) return;
  // Reset before the search, so an unknown word ends as VCARD_VALUE_NONE instead of keeping the
  // code of the former value.
  FValueCode = VCARD_VALUE_NONE;
  // "url" is accepted as another spelling of "uri". The item keeps "url" until SetValueCode writes
  // the table's word.
  if (SameTextAscii(word, u"url")) {
    FValueCode = VCARD_VALUE_URI;
    return;
  }
  for (qint32 code = VCARD_VALUE_TEXT; code <= VCARD_VALUE_LANGUAGE_TAG; ++code) {
    if (SameTextAscii(word, kValueWords[code])) {
      FValueCode = code;
      return;
    }
  }
}

bool TVCardParameterValue::CopyToParameter(TVCardParameter* aTarget) const {
  auto* target = Target(*this, aTarget);
  if (target == nullptr || !TVCardParameter::CopyToParameter(target)) return false;
  target->FValueCode = FValueCode;
  return true;
}

void TVCardParameterValue::SetValueCode(qint32 aValue) {
  // Keeps the index inside kValueWords and shuts out VCARD_VALUE_NONE, so a value type can be
  // replaced here but not removed.
  if (aValue < VCARD_VALUE_TEXT || aValue > VCARD_VALUE_LANGUAGE_TAG) return;
  FValueCode = aValue;
  SetFirstItem(kValueWords[aValue].toString());
}
