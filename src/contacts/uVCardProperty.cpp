/*
 * Holds one property of a card: group, name, value as written, and the ordered list of parameters
 * it owns. Parameter text is split by SetParameters and turned into typed parameters by
 * AddParameterOfCode, while Parameters and AsString put the pieces together again. The value is
 * stored undecoded, so UnEscapedValue, HTMLEscapeString and CheckIntegrity consult ENCODING and
 * CHARSET before reading it, and those two parameters must stay until the value has been decoded.
 * The typed getters at the end read the list afresh on each call, and their setters replace every
 * parameter of the same code. IDs and language lookups come from the owner, which may be null.
 */
#include "contacts/uVCardProperty.h"

#include "contacts/uVCardCharSets.h"
#include "contacts/uVCardFunctions.h"
#include "contacts/uVCardParameterType.h"
#include "contacts/uVCardParameters.h"
#include "contacts/uVCardPropertyOwner.h"
#include "foundation/uAsciiCase.h"
#include "foundation/uEntitiesList.h"
#include "foundation/uGlobalVarInitialization.h"

namespace {
// Spaces and control characters, as the value's ends are trimmed.
QString TrimControls(const QString& aText) {
  qsizetype start = 0;
  qsizetype end = aText.size();
  while (start < end && aText[start].unicode() <= 0x20) ++start;
  while (end > start && aText[end - 1].unicode() <= 0x20) --end;
  // For a text of blanks only, start has reached end and the result is empty.
  return aText.mid(start, end - start);
}

// The one-letter forms B and Q are not accepted here; they are read as an encoding only when the
// parameter is known to be ENCODING.
bool IsEncodingWord(const QString& aWord) {
  return SameTextAscii(aWord, u"BASE64") || SameTextAscii(aWord, u"QUOTED-PRINTABLE");
}

// The order matters: level n is the word at n - 1, so "medium" is level 2.
constexpr QStringView kLevelWords[] = {u"low", u"medium", u"high"};
}  // namespace

// Uses the same limit as TrimControls: anything up to U+0020 is blank, while a no-break space
// (U+00A0) counts as text.
bool VCardTextNotBlank(QStringView aText) {
  for (const QChar c : aText) {
    if (c.unicode() > 0x20) return true;
  }
  return false;
}

// An empty list is blank, as is one whose items are all blank.
bool VCardListNotBlank(const QStringList& aList) {
  for (const QString& item : aList) {
    if (VCardTextNotBlank(item)) return true;
  }
  return false;
}

// Only an owner hands out IDs; without one FID is left as the class initialises it.
TVCardProperty::TVCardProperty(TVCardPropertyOwner* aOwner) : FOwner(aOwner) {
  if (FOwner != nullptr) FID = FOwner->GenerateID();
}

TVCardProperty::TVCardProperty(TVCardPropertyOwner* aOwner, qint32 aCode)
    : FOwner(aOwner), FName(TVCardPropertyList().GetNameByValue(aCode)), FNameCode(aCode) {
  if (FOwner != nullptr) FID = FOwner->GenerateID();
}

TVCardProperty::~TVCardProperty() = default;

// An empty name is ignored and the old one stays. FNameCode is not touched, so a new spelling does
// not change which property this is.
void TVCardProperty::SetName(const QString& aValue) {
  if (!aValue.isEmpty()) FName = aValue;
}

// Each parameter brings its own leading semicolon, so AsString can put the result straight after
// the name. SetParameters expects text without that first semicolon, since it would read an empty
// piece in front of it.
QString TVCardProperty::Parameters() const {
  QString text;
  for (const auto& parameter : FParameterList) {
    text += u';';
    text += parameter->AsString();
  }
  return text;
}

// Empty text clears the list; other text appends its parameters to those already there, in written
// order.
void TVCardProperty::SetParameters(const QString& aValue) {
  if (aValue.isEmpty()) {
    FParameterList.clear();
    return;
  }
  const TVCardParameterList names;
  qsizetype start = 0;
  bool quoted = false;
  // Runs one step past the last character so that the end of the text closes the last piece, even
  // inside an open quote. "TYPE=home;PREF=1" has 16 characters: i = 9 closes "TYPE=home" and i =
  // 16 closes "PREF=1".
  for (qsizetype i = 0; i <= aValue.size(); ++i) {
    if (i < aValue.size()) {
      // Quotes are tracked before the semicolon test, so LABEL="a;b" stays one piece. The quotes
      // themselves remain in the value.
      if (aValue[i] == u'"') quoted = !quoted;
      if (aValue[i] != u';' || quoted) continue;
    }
    const QString piece = aValue.mid(start, i - start);
    start = i + 1;
    // Only the first equals sign divides the piece; later ones belong to the value.
    const qsizetype equals = piece.indexOf(u'=');
    const bool bare = equals < 0;
    const QString name = bare ? piece : piece.left(equals);
    const QString value = bare ? QString() : piece.mid(equals + 1);
    // Upper case serves the lookup only; the parameter keeps its name as written.
    qint32 code = names.GetValueByName(VCardNameUpperCase(name));
    // Guessing is limited to a word without an equals sign that the table does not know. A word
    // that neither test below recognises is still added, under the unknown code.
    if (bare && code == VCARD_PARAM_UNKNOWN) {
      // Older cards leave the parameter name out: TEL;HOME;VOICE: and NOTE;QUOTED-PRINTABLE:.
      if (IsEncodingWord(name)) {
        code = VCARD_PARAM_ENCODING;
      } else if (StrToType(name) != 0) {
        code = VCARD_PARAM_TYPE;
      }
    }
    if (AddParameterOfCode(code, name, value, bare) < 0) return;
  }
}

QString TVCardProperty::Value() const { return FValue; }

void TVCardProperty::SetValue(const QString& aValue) { FValue = aValue; }

// ENCODING and CHARSET describe how the old value was written. If they stayed, the new plain value
// would be decoded as if it were encoded too.
void TVCardProperty::ReplaceValue(const QString& aValue) {
  RemoveParameter(VCARD_PARAM_ENCODING);
  RemoveParameter(VCARD_PARAM_CHARSET);
  SetValue(aValue);
}

int TVCardProperty::QPCodePage() const { return VCardCharsetCodePage(Charset()); }

// Only quoted-printable is decoded on the way; a base64 value is passed on as its base64 text.
// Every line gets a CR LF, and the trim removes the last one along with blanks at both ends: the
// lines "a" and "b" give "a", CR LF, "b".
QString TVCardProperty::UnEscapedValue() const {
  QStringList lines;
  VCardUnescapeLines(FValue, &lines, EncodingParam() == kVCardEncodingQuotedPrintable, QPCodePage());
  QString text;
  for (const QString& line : lines) {
    text += line;
    text += QStringLiteral("\r\n");
  }
  return TrimControls(text);
}

// Builds the unfolded content line, for example item1.TEL;TYPE=home:123. The value goes in as
// Value() gives it, with no escaping added here.
QString TVCardProperty::AsString() const {
  QString text;
  if (!FGroup.isEmpty()) text = FGroup + u'.';
  text += FName;
  text += Parameters();
  text += u':';
  text += Value();
  return text;
}

// The property keeps ownership; the pointer is valid until that parameter is removed or replaced.
// An index out of range gives null.
TVCardParameter* TVCardProperty::ParameterItem(int aIndex) const {
  if (aIndex < 0 || aIndex >= ParameterCount()) return nullptr;
  return FParameterList[aIndex].get();
}

// Every line is followed by a break, the last one included. An empty value gives no lines and so
// an empty text.
QString TVCardProperty::AsHTMLString() const {
  QStringList lines;
  HTMLEscapeString(FValue, &lines);
  QString html;
  for (const QString& line : lines) {
    html += line;
    html += QStringLiteral("<br>");
  }
  return html;
}

// A parameter alone is enough, even when the value is blank.
bool TVCardProperty::HasContents() const { return VCardTextNotBlank(Value()) || !FParameterList.empty(); }

// Name, group and ID survive; only parameters and value are reset.
void TVCardProperty::Initialize() {
  FParameterList.clear();
  FValue.clear();
}

bool TVCardProperty::CopyToProperty(TVCardProperty* aProperty) const {
  // Copying onto itself has to be refused before the next step, which would clear the very list
  // being copied.
  if (aProperty == nullptr || aProperty == this) return false;
  aProperty->FParameterList.clear();
  // The copy carries the same ID as the source, replacing the one its own owner gave it.
  aProperty->FID = FID;
  aProperty->FGroup = FGroup;
  aProperty->SetName(FName);
  aProperty->FValue = FValue;
  for (const auto& parameter : FParameterList) {
    // The clone is created with the target as its property, so its later lookups of words and
    // languages go through the target and not through this one.
    std::unique_ptr<TVCardParameter> clone = CreateVCardParameter(parameter->NameCode(), aProperty);
    // A parameter that refuses the copy ends it: the target then has the new value but only the
    // parameters before this one.
    if (!parameter->CopyToParameter(clone.get())) return false;
    aProperty->FParameterList.push_back(std::move(clone));
  }
  return true;
}

// Only the home and work bits are let through; any other word reads 0.
qint32 TVCardProperty::StrToType(const QString& aString) const {
  return static_cast<qint32>(VCardTypeBitOfWord(aString, VCARD_TYPE_HOME | VCARD_TYPE_WORK));
}

// Only a single type has a word: a combination such as 3 gives an empty text.
QString TVCardProperty::TypeToStr(qint32 aValue) const {
  if (aValue == 1) return QStringLiteral("home");
  if (aValue == 2) return QStringLiteral("work");
  return {};
}

// Returns 1 to 3, or 0 for a word that is no level.
qint32 TVCardProperty::StrToLevel(const QString& aString) const {
  for (qint32 level = 1; level <= 3; ++level) {
    if (SameTextAscii(aString, kLevelWords[level - 1])) return level;
  }
  return 0;
}

QString TVCardProperty::LevelToStr(qint32 aValue) const {
  return aValue >= 1 && aValue <= 3 ? kLevelWords[aValue - 1].toString() : QString();
}

// Takes ownership and appends. The returned index holds only until a parameter before it is
// removed; null gives -1.
int TVCardProperty::AddParameter(std::unique_ptr<TVCardParameter> aParameter) {
  if (aParameter == nullptr) return -1;
  FParameterList.push_back(std::move(aParameter));
  return ParameterCount() - 1;
}

// The code, not the name, decides which class is created. The parameter gets this property as its
// owner first, because reading a value may need the property's level words or its language table.
int TVCardProperty::AddParameterOfCode(qint32 aCode, const QString& aName, const QString& aValue, bool aBare) {
  std::unique_ptr<TVCardParameter> parameter = CreateVCardParameter(aCode, this);
  parameter->SetName(aName);
  // Bare before the value: a bare word may be what the typed reading reads.
  parameter->SetBare(aBare);
  parameter->SetValue(aValue);
  return AddParameter(std::move(parameter));
}

// The name is not looked up: even "TYPE" given here is created under the unknown code. The methods
// below each fix the code themselves.
int TVCardProperty::AddParameter(const QString& aName, const QString& aValue) {
  return AddParameterOfCode(VCARD_PARAM_UNKNOWN, aName, aValue, false);
}

// Like the other Add methods here, this appends without looking for an existing parameter of the
// same code. Where duplicates arise, the single-value getters use the first.
int TVCardProperty::AddParameterAltID(const QString& aName, const QString& aValue) {
  return AddParameterOfCode(VCARD_PARAM_ALTID, aName, aValue, false);
}
int TVCardProperty::AddParameterCalScale(const QString& aName, const QString& aValue) {
  return AddParameterOfCode(VCARD_PARAM_CALSCALE, aName, aValue, false);
}
int TVCardProperty::AddParameterCharset(const QString& aName, const QString& aValue) {
  return AddParameterOfCode(VCARD_PARAM_CHARSET, aName, aValue, false);
}
int TVCardProperty::AddParameterEncoding(const QString& aName, const QString& aValue) {
  return AddParameterOfCode(VCARD_PARAM_ENCODING, aName, aValue, false);
}
int TVCardProperty::AddParameterGeo(const QString& aName, const QString& aValue) {
  return AddParameterOfCode(VCARD_PARAM_GEO, aName, aValue, false);
}
int TVCardProperty::AddParameterIndex(const QString& aName, const QString& aValue) {
  return AddParameterOfCode(VCARD_PARAM_INDEX, aName, aValue, false);
}
int TVCardProperty::AddParameterLabel(const QString& aName, const QString& aValue) {
  return AddParameterOfCode(VCARD_PARAM_LABEL, aName, aValue, false);
}
int TVCardProperty::AddParameterLanguage(const QString& aName, const QString& aValue) {
  return AddParameterOfCode(VCARD_PARAM_LANGUAGE, aName, aValue, false);
}
int TVCardProperty::AddParameterLevel(const QString& aName, const QString& aValue) {
  return AddParameterOfCode(VCARD_PARAM_LEVEL, aName, aValue, false);
}
int TVCardProperty::AddParameterMediaType(const QString& aName, const QString& aValue) {
  return AddParameterOfCode(VCARD_PARAM_MEDIATYPE, aName, aValue, false);
}
int TVCardProperty::AddParameterPID(const QString& aName, const QString& aValue) {
  return AddParameterOfCode(VCARD_PARAM_PID, aName, aValue, false);
}
int TVCardProperty::AddParameterPref(const QString& aName, const QString& aValue) {
  return AddParameterOfCode(VCARD_PARAM_PREF, aName, aValue, false);
}
int TVCardProperty::AddParameterSortAs(const QString& aName, const QString& aValue) {
  return AddParameterOfCode(VCARD_PARAM_SORTAS, aName, aValue, false);
}
// Several TYPE parameters may stand side by side, as TypeParam combines them.
int TVCardProperty::AddParameterType(const QString& aName, const QString& aValue) {
  return AddParameterOfCode(VCARD_PARAM_TYPE, aName, aValue, false);
}
int TVCardProperty::AddParameterTZ(const QString& aName, const QString& aValue) {
  return AddParameterOfCode(VCARD_PARAM_TZ, aName, aValue, false);
}
int TVCardProperty::AddParameterValue(const QString& aName, const QString& aValue) {
  return AddParameterOfCode(VCARD_PARAM_VALUE, aName, aValue, false);
}

// Code -1 removes every parameter. The loop runs backwards so that an erase shifts only items
// already checked. Pointers to removed parameters become invalid.
void TVCardProperty::RemoveParameter(qint32 aCode) {
  for (int i = ParameterCount() - 1; i >= 0; --i) {
    if (aCode == -1 || FParameterList[i]->NameCode() == aCode) FParameterList.erase(FParameterList.begin() + i);
  }
}

void TVCardProperty::RemoveParameterAt(int aIndex) {
  if (aIndex >= 0 && aIndex < ParameterCount()) FParameterList.erase(FParameterList.begin() + aIndex);
}

// Turns an encoded value into plain text and drops the two parameters that described the encoding.
// The result is true in every case, also when the value could not be decoded.
bool TVCardProperty::CheckIntegrity() {
  const qint32 encoding = EncodingParam();
  if (encoding != 0) {
    QString text;
    bool decoded = false;
    if (encoding == kVCardEncodingQuotedPrintable) {
      decoded = VCardDecodeQPLine(FValue, QPCodePage(), text);
    } else {
      // Strict decoding makes the first character outside the base64 alphabet a failure instead of
      // skipping it, which is how plain text wrongly marked as base64 is noticed.
      const auto bytes = QByteArray::fromBase64Encoding(FValue.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
      decoded = bytes.decodingStatus == QByteArray::Base64DecodingStatus::Ok;
      if (decoded) text = VCardDecodeBytes(bytes.decoded, QPCodePage());
    }
    // A value that does not decode was never encoded: it is kept as written.
    if (decoded) {
      // Line breaks of the decoded text are the escaped ones of a 4.0 value.
      text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
      // By now CR LF and lone CR are both a single line feed, CR LF having been replaced first so
      // that it does not count as two breaks. Each becomes a backslash and an n, which keeps the
      // value on one content line.
      text.replace(QStringLiteral("\n"), QStringLiteral("\\n"));
      SetValue(text);
    }
    // Removed after a failed decoding too, so that later reads take the kept value as plain text.
    RemoveParameter(VCARD_PARAM_ENCODING);
  }
  // Has to come after the decoding, which reads the charset through QPCodePage.
  RemoveParameter(VCARD_PARAM_CHARSET);
  return true;
}

int TVCardProperty::IndexOfParameter(qint32 aCode) const {
  for (int i = 0; i < ParameterCount(); ++i) {
    if (FParameterList[i]->NameCode() == aCode) return i;
  }
  return -1;
}

// Decoding comes before the HTML escaping. In the other order a quoted-printable =3C would pass
// the escaping untouched and then turn into a bare "<".
void TVCardProperty::HTMLEscapeString(const QString& aString, QStringList* aRsltSL) const {
  if (aString.isEmpty() || aRsltSL == nullptr) return;
  VCardUnescapeLines(aString, aRsltSL, EncodingParam() == kVCardEncodingQuotedPrintable, QPCodePage());
  for (QString& line : *aRsltSL) line = HTMLEscapeLine(line);
}

// Without the entities table the line is lost rather than returned unescaped.
QString TVCardProperty::HTMLEscapeLine(const QString& aString) {
  if (GlobalEntitiesList == nullptr) return {};
  return GlobalEntitiesList->EscapeString(aString, false, false);
}

// Appends to the list without clearing it. Backslashes stay in the pieces: with a semicolon as
// separator, a\;b;c gives a\;b and c.
bool TVCardProperty::SplitValue(const QString& aText, QChar aSeparator, QStringList* aList) {
  if (aList == nullptr) return false;
  qsizetype start = 0;
  for (qsizetype i = 0; i < aText.size(); ++i) {
    if (aText[i] == u'\\') {
      ++i;  // the next character is protected
    } else if (aText[i] == aSeparator) {
      aList->append(aText.mid(start, i - start));
      start = i + 1;
    }
  }
  // The rest is added even when empty, so "a;" gives "a" and an empty item, and an empty text
  // gives one empty item.
  aList->append(aText.mid(start));
  return !aList->isEmpty();
}

// Adds no escaping, so the items must already be escaped, as the pieces from SplitValue are;
// joined with the same separator, those give the original text again.
QString TVCardProperty::JoinValues(const QStringList* aList, QChar aSeparator) {
  return aList != nullptr ? aList->join(aSeparator) : QString();
}

bool TVCardProperty::GetAllLanguageDescriptions(QStringList* aDescriptions) const {
  return FOwner != nullptr && FOwner->GetAllLanguageDescriptions(aDescriptions);
}

// A property without an owner has no language table: searches give -1, and the code and
// description lookups below give an empty text.
qint32 TVCardProperty::SearchLanguage(const QString& aLanguage) const {
  return FOwner != nullptr ? FOwner->SearchLanguage(aLanguage) : -1;
}

QString TVCardProperty::GetLanguageCode(qint32 aIndex) const {
  return FOwner != nullptr ? FOwner->GetLanguageCode(aIndex) : QString();
}

QString TVCardProperty::GetLanguageDesc(qint32 aIndex) const {
  return FOwner != nullptr ? FOwner->GetLanguageDesc(aIndex) : QString();
}

// Typed parameters

template <class T>
T* TVCardProperty::FirstParameter(qint32 aCode) const {
  // A parameter of another class than T also gives null, so callers need a single test for both
  // cases.
  const int index = IndexOfParameter(aCode);
  return index < 0 ? nullptr : dynamic_cast<T*>(FParameterList[index].get());
}

// Removes all parameters of the code and appends one new one, which therefore moves to the end of
// the list. T must be the class that belongs to aCode, because the cast at the end is not checked.
template <class T>
T* TVCardProperty::ReplaceParameter(qint32 aCode, const char16_t* aName, const QString& aValue) {
  RemoveParameter(aCode);
  const int index = AddParameterOfCode(aCode, QString::fromUtf16(aName), aValue, false);
  return index < 0 ? nullptr : static_cast<T*>(FParameterList[index].get());
}

qint32 TVCardProperty::AltIDParam() const {
  const auto* parameter = FirstParameter<TVCardParameterAltID>(VCARD_PARAM_ALTID);
  return parameter != nullptr ? parameter->AltID() : 0;
}

// Zero and negative numbers remove the parameter, matching the 0 that the getter gives without
// one. The starting value "1" provides an item for SetAltID to overwrite.
void TVCardProperty::SetAltIDParam(qint32 aValue) {
  if (aValue <= 0) {
    RemoveParameter(VCARD_PARAM_ALTID);
  } else if (auto* parameter = ReplaceParameter<TVCardParameterAltID>(VCARD_PARAM_ALTID, u"ALTID", QStringLiteral("1"))) {
    parameter->SetAltID(aValue);
  }
}

QString TVCardProperty::Charset() const {
  const auto* parameter = FirstParameter<TVCardParameterCharset>(VCARD_PARAM_CHARSET);
  return parameter != nullptr ? parameter->Charset() : QString();
}

void TVCardProperty::SetCharset(const QString& aValue) {
  if (aValue.isEmpty()) {
    RemoveParameter(VCARD_PARAM_CHARSET);
  } else if (auto* parameter = ReplaceParameter<TVCardParameterCharset>(VCARD_PARAM_CHARSET, u"CHARSET", {})) {
    parameter->SetCharset(aValue);
  }
}

// Reduces the result to 1, 2 or 0, so callers may treat any nonzero value that is not
// quoted-printable as base64, as CheckIntegrity does.
qint32 TVCardProperty::EncodingParam() const {
  const auto* parameter = FirstParameter<TVCardParameterEncoding>(VCARD_PARAM_ENCODING);
  if (parameter == nullptr) return 0;
  const qint32 encoding = parameter->Encoding();
  return encoding == kVCardEncodingBase64 || encoding == kVCardEncodingQuotedPrintable ? encoding : 0;
}

// Any value but the two known encodings removes the parameter.
void TVCardProperty::SetEncodingParam(qint32 aValue) {
  if (aValue != kVCardEncodingBase64 && aValue != kVCardEncodingQuotedPrintable) {
    RemoveParameter(VCARD_PARAM_ENCODING);
  } else if (auto* parameter = ReplaceParameter<TVCardParameterEncoding>(VCARD_PARAM_ENCODING, u"ENCODING", {})) {
    parameter->SetEncoding(aValue);
  }
}

QString TVCardProperty::GeoParam() const {
  const auto* parameter = FirstParameter<TVCardParameterGeo>(VCARD_PARAM_GEO);
  return parameter != nullptr ? parameter->URI() : QString();
}

void TVCardProperty::SetGeoParam(const QString& aValue) {
  if (aValue.isEmpty()) {
    RemoveParameter(VCARD_PARAM_GEO);
  } else if (auto* parameter = ReplaceParameter<TVCardParameterGeo>(VCARD_PARAM_GEO, u"GEO", {})) {
    parameter->SetURI(aValue);
  }
}

QString TVCardProperty::LabelParam() const {
  const auto* parameter = FirstParameter<TVCardParameterLabel>(VCARD_PARAM_LABEL);
  return parameter != nullptr ? parameter->LabelValue() : QString();
}

void TVCardProperty::SetLabelParam(const QString& aValue) {
  if (aValue.isEmpty()) {
    RemoveParameter(VCARD_PARAM_LABEL);
  } else if (auto* parameter = ReplaceParameter<TVCardParameterLabel>(VCARD_PARAM_LABEL, u"LABEL", {})) {
    parameter->SetLabelValue(aValue);
  }
}

// A missing parameter gives -1 because 0 is an index of the language table.
qint32 TVCardProperty::LangIndexParam() const {
  const auto* parameter = FirstParameter<TVCardParameterLanguage>(VCARD_PARAM_LANGUAGE);
  return parameter != nullptr ? parameter->LanguageIndex() : -1;
}

void TVCardProperty::SetLangIndexParam(qint32 aValue) {
  if (aValue <= 0) {
    RemoveParameter(VCARD_PARAM_LANGUAGE);
  } else if (auto* parameter = ReplaceParameter<TVCardParameterLanguage>(VCARD_PARAM_LANGUAGE, u"LANGUAGE", {})) {
    parameter->SetLanguageIndex(aValue);
  }
}

QString TVCardProperty::LangDescParam() const {
  const auto* parameter = FirstParameter<TVCardParameterLanguage>(VCARD_PARAM_LANGUAGE);
  return parameter != nullptr ? parameter->LanguageDesc() : QString();
}

// Without PREF the result is 101, one more than a parameter can hold, which keeps it apart from a
// written PREF=100.
qint32 TVCardProperty::PreferredParam() const {
  const auto* parameter = FirstParameter<TVCardParameterPref>(VCARD_PARAM_PREF);
  return parameter != nullptr ? parameter->Pref() : kVCardDefaultPref + 1;
}

// Only 1 to 99 are stored. 100 is the default and removes the parameter, after which the getter
// gives 101.
void TVCardProperty::SetPreferredParam(qint32 aValue) {
  if (aValue < 1 || aValue >= kVCardDefaultPref) {
    RemoveParameter(VCARD_PARAM_PREF);
  } else if (auto* parameter =
                 ReplaceParameter<TVCardParameterPref>(VCARD_PARAM_PREF, u"PREF", QString::number(kVCardDefaultPref))) {
    parameter->SetPref(aValue);
  }
}

// Unlike the other getters this one looks at all parameters: TYPE=home;TYPE=work yields both bits.
quint32 TVCardProperty::TypeParam() const {
  quint32 bits = 0;
  for (const auto& parameter : FParameterList) {
    if (const auto* type = dynamic_cast<const TVCardParameterType*>(parameter.get())) bits |= type->TypeParam();
  }
  return bits;
}

// Any number of TYPE parameters is replaced by a single one holding all the bits.
void TVCardProperty::SetTypeParam(quint32 aValue) {
  if (aValue == 0) {
    RemoveParameter(VCARD_PARAM_TYPE);
  } else if (auto* parameter = ReplaceParameter<TVCardParameterType>(VCARD_PARAM_TYPE, u"TYPE", {})) {
    parameter->SetTypeParam(aValue);
  }
}

// 0 can mean either UTC or no TZ parameter; IndexOfParameter tells them apart.
qint32 TVCardProperty::TZOffsetParam() const {
  const auto* parameter = FirstParameter<TVCardParameterTZ>(VCARD_PARAM_TZ);
  return parameter != nullptr ? parameter->Offset() : 0;
}

// No offset removes the parameter, since 0 is a real one and is written as Z. Removing takes
// RemoveParameter.
void TVCardProperty::SetTZOffsetParam(qint32 aValue) {
  if (auto* parameter = ReplaceParameter<TVCardParameterTZ>(VCARD_PARAM_TZ, u"TZ", QStringLiteral("Z"))) {
    parameter->SetOffset(aValue);
  }
}

qint32 TVCardProperty::ValueParam() const {
  const auto* parameter = FirstParameter<TVCardParameterValue>(VCARD_PARAM_VALUE);
  return parameter != nullptr ? parameter->ValueCode() : 0;
}

// The range test relies on the value codes being consecutive from TEXT to LANGUAGE_TAG.
void TVCardProperty::SetValueParam(qint32 aValue) {
  if (aValue < VCARD_VALUE_TEXT || aValue > VCARD_VALUE_LANGUAGE_TAG) {
    RemoveParameter(VCARD_PARAM_VALUE);
  } else if (auto* parameter = ReplaceParameter<TVCardParameterValue>(VCARD_PARAM_VALUE, u"VALUE", {})) {
    parameter->SetValueCode(aValue);
  }
}

// Home and work are separate bits, so both tests can be true at once.
bool TVCardProperty::TypeHome() const { return (TypeParam() & VCARD_TYPE_HOME) != 0; }

bool TVCardProperty::TypeWork() const { return (TypeParam() & VCARD_TYPE_WORK) != 0; }

qint32 TVCardProperty::LevelParam() const {
  const auto* parameter = FirstParameter<TVCardParameterLevel>(VCARD_PARAM_LEVEL);
  return parameter != nullptr ? parameter->Level() : 0;
}

void TVCardProperty::SetLevelParam(qint32 aValue) {
  RemoveParameter(VCARD_PARAM_LEVEL);
  if (aValue <= 0) return;
  // Starts with this property's own word for level 1, so that an item exists for SetLevel to
  // overwrite.
  if (auto* parameter = ReplaceParameter<TVCardParameterLevel>(VCARD_PARAM_LEVEL, u"LEVEL", LevelToStr(1))) {
    parameter->SetLevel(aValue);
  }
}
