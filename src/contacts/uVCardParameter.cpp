/*
 * Holds the text side that the parameter classes share, along with the name table, the factory and
 * the quote helpers. GetValueByName turns an upper-case name into a code, CreateVCardParameter
 * makes the object for it, and SetValue fills its items. Typed setters in the descendants come
 * back through SetFirstItem or TakeStandardName, which keep the written text and name in step with
 * the typed field. The table row, the code and the factory cases must agree, so a new known name
 * touches all three.
 */
#include "contacts/uVCardParameter.h"

#include <array>

#include "contacts/uVCardParameterType.h"
#include "contacts/uVCardParameters.h"
#include "foundation/uTableSearch.h"

namespace {
// Sorted by name in ordinal order; the row is the code.
constexpr std::array<TVCardSearchItem, kVCardParameterCount> kParameterNames = {{
    {VCARD_PARAM_ALTID, u"ALTID"},
    {VCARD_PARAM_CALSCALE, u"CALSCALE"},
    {VCARD_PARAM_CHARSET, u"CHARSET"},
    {VCARD_PARAM_ENCODING, u"ENCODING"},
    {VCARD_PARAM_GEO, u"GEO"},
    {VCARD_PARAM_INDEX, u"INDEX"},
    {VCARD_PARAM_LABEL, u"LABEL"},
    {VCARD_PARAM_LANGUAGE, u"LANGUAGE"},
    {VCARD_PARAM_LEVEL, u"LEVEL"},
    {VCARD_PARAM_MEDIATYPE, u"MEDIATYPE"},
    {VCARD_PARAM_PID, u"PID"},
    {VCARD_PARAM_PREF, u"PREF"},
    {VCARD_PARAM_SORTAS, u"SORT-AS"},
    {VCARD_PARAM_TYPE, u"TYPE"},
    {VCARD_PARAM_TZ, u"TZ"},
    {VCARD_PARAM_VALUE, u"VALUE"},
}};
}  // namespace

TVCardParameter::TVCardParameter(TVCardProperty* aOwner) : FOwner(aOwner) {}

// The name is looked up with the argument and not with FNameCode, which is declared after FName
// and therefore not yet initialized at that point.
TVCardParameter::TVCardParameter(TVCardProperty* aOwner, qint32 aCode)
    : FOwner(aOwner), FName(TVCardParameterList().GetNameByValue(aCode)), FNameCode(aCode) {}

// The code does not follow the name: a TYPE parameter named HOME keeps its TYPE code, and
// TakeStandardName relies on that.
void TVCardParameter::SetName(const QString& aName) {
  if (!aName.isEmpty()) FName = aName;
}

// Example: work,"a,b", gives three items: work, "a,b" with its quotes, and an empty one. A quote
// that is never closed makes the rest of the text a single item.
void TVCardParameter::SetValue(const QString& aValue) {
  FValueList.clear();
  qsizetype start = 0;
  bool quoted = false;
  for (qsizetype i = 0; i < aValue.size(); ++i) {
    const QChar c = aValue[i];
    if (c == u'"') {
      quoted = !quoted;
    } else if (c == u',' && !quoted) {
      FValueList.append(aValue.mid(start, i - start));
      start = i + 1;
    }
  }
  // Added even when nothing follows the last comma, so after any SetValue there is at least one
  // item for SetFirstItem to replace.
  FValueList.append(aValue.mid(start));
}

QString TVCardParameter::ValueItem(int aIndex) const {
  return aIndex >= 0 && aIndex < FValueList.size() ? FValueList[aIndex] : QString();
}

QString TVCardParameter::AsString() const {
  const QString value = Value();
  if (FBare && value.isEmpty()) return FName;
  return FName + u'=' + value;
}

// Copies the items directly instead of calling the target's SetValue, so the target's typed fields
// are not read anew; the overrides copy those themselves. The target keeps its own owner and code.
bool TVCardParameter::CopyToParameter(TVCardParameter* aTarget) const {
  if (aTarget == nullptr) return false;
  aTarget->SetName(FName);
  aTarget->FValueList = FValueList;
  aTarget->FBare = FBare;
  return true;
}

// Later items stay: "1,2" with a new first item 5 becomes "5,2". With no items, neither the text
// nor the name changes.
void TVCardParameter::SetFirstItem(const QString& aText) {
  if (FValueList.isEmpty()) return;
  FValueList[0] = aText;
  TakeStandardName();
}

// Works once per bare parameter, because the mark is cleared first; a bare HOME of code TYPE is
// written as TYPE= from then on. An unknown code keeps its name, as the table would give an empty
// one.
void TVCardParameter::TakeStandardName() {
  if (!FBare) return;
  FBare = false;
  if (FNameCode != VCARD_PARAM_UNKNOWN) FName = TVCardParameterList().GetNameByValue(FNameCode);
}

// The new object has no value items until SetValue is called on it. Code 16 and anything outside
// the table end in the default case.
std::unique_ptr<TVCardParameter> CreateVCardParameter(qint32 aCode, TVCardProperty* aOwner) {
  switch (aCode) {
    case VCARD_PARAM_ALTID:
      return std::make_unique<TVCardParameterAltID>(aOwner);
    case VCARD_PARAM_CALSCALE:
      return std::make_unique<TVCardParameterCalScale>(aOwner);
    case VCARD_PARAM_CHARSET:
      return std::make_unique<TVCardParameterCharset>(aOwner);
    case VCARD_PARAM_ENCODING:
      return std::make_unique<TVCardParameterEncoding>(aOwner);
    case VCARD_PARAM_GEO:
      return std::make_unique<TVCardParameterGeo>(aOwner);
    case VCARD_PARAM_INDEX:
      return std::make_unique<TVCardParameterIndex>(aOwner);
    case VCARD_PARAM_LABEL:
      return std::make_unique<TVCardParameterLabel>(aOwner);
    case VCARD_PARAM_LANGUAGE:
      return std::make_unique<TVCardParameterLanguage>(aOwner);
    case VCARD_PARAM_LEVEL:
      return std::make_unique<TVCardParameterLevel>(aOwner);
    case VCARD_PARAM_MEDIATYPE:
      return std::make_unique<TVCardParameterMediaType>(aOwner);
    case VCARD_PARAM_PID:
      return std::make_unique<TVCardParameterPID>(aOwner);
    case VCARD_PARAM_PREF:
      return std::make_unique<TVCardParameterPref>(aOwner);
    case VCARD_PARAM_SORTAS:
      return std::make_unique<TVCardParameterSortAs>(aOwner);
    case VCARD_PARAM_TYPE:
      return std::make_unique<TVCardParameterType>(aOwner);
    case VCARD_PARAM_TZ:
      return std::make_unique<TVCardParameterTZ>(aOwner);
    case VCARD_PARAM_VALUE:
      return std::make_unique<TVCardParameterValue>(aOwner);
    default:
      return std::make_unique<TVCardParameter>(aOwner);
  }
}

// Only the quoted case loses its outer blanks; blanks inside the quotes stay, and text without
// quotes is returned untrimmed.
QString VCardUnquote(const QString& aItem) {
  const QString trimmed = aItem.trimmed();
  if (!trimmed.isEmpty() && trimmed.startsWith(u'"') && trimmed.endsWith(u'"')) {
    // A single quote character both starts and ends the text, so it needs its own answer: empty.
    return trimmed.size() < 2 ? QString() : trimmed.mid(1, trimmed.size() - 2);
  }
  return aItem;
}

// Quotes already inside aText are not treated here; a caller that may have them must remove them
// first, as TVCardTextParameter::SetText does.
QString VCardQuoteWhenNeeded(const QString& aText) {
  for (const QChar c : aText) {
    if (c == u',' || c == u':' || c == u';') return u'"' + aText + u'"';
  }
  return aText;
}

// The search depends on the ordinal order of kParameterNames; a row out of order could make names
// unfindable.
qint32 TVCardParameterList::GetValueByName(QStringView aName) const {
  const int row = SearchSortedNames(aName, kVCardParameterCount, [](int i) { return kParameterNames[i].name; });
  return row < 0 ? FUnknown : kParameterNames[row].number;
}

// Indexes the table directly, which holds only while each row equals its code: 12 gives SORT-AS,
// 16 gives an empty name.
QString TVCardParameterList::GetNameByValue(qint32 aValue) const {
  if (aValue < 0 || aValue >= kVCardParameterCount) return {};
  return kParameterNames[aValue].name.toString();
}

// Points at static data of kVCardParameterCount rows with no end marker, so callers must count.
const TVCardSearchItem* TVCardParameterList::ItemList() { return kParameterNames.data(); }
