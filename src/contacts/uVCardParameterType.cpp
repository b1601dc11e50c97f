/*
 * Keeps the TYPE bit set and its words in step. Reading text asks the owning property for the bits
 * of each word, and a property can use VCardTypeBitOfWord for that with the bits it knows. Setting
 * bits goes the other way: every change ends in RebuildItems, which writes the items anew from the
 * bits.
 */
#include "contacts/uVCardParameterType.h"

#include <array>
#include <typeinfo>

#include "contacts/uVCardProperty.h"
#include "foundation/uAsciiCase.h"

namespace {
// In bit order: word i is bit 1 << i.
constexpr std::array<QStringView, kVCardTypeWordCount> kTypeWords = {
    u"home",      u"work",       u"text",         u"voice",     u"fax",     u"cell",       u"video",
    u"pager",     u"textphone",  u"contact",      u"acquaintance", u"friend", u"met",     u"co-worker",
    u"colleague", u"co-resident", u"neighbor",    u"child",     u"parent",  u"sibling",    u"spouse",
    u"kin",       u"muse",       u"crush",        u"date",      u"sweetheart", u"me",     u"agent",
    u"emergency"};
}  // namespace

// Matches a single bit only; a combination such as 3 (home and work) gives an empty word.
QString VCardTypeWord(quint32 aBit) {
  for (int i = 0; i < kVCardTypeWordCount; ++i) {
    if (aBit == (1u << i)) return kTypeWords[i].toString();
  }
  return {};
}

// Example: "FAX" among kVCardTelephoneTypes gives 16, but among kVCardRelationTypes gives 0.
quint32 VCardTypeBitOfWord(QStringView aWord, quint32 aKnownBits) {
  for (int i = 0; i < kVCardTypeWordCount; ++i) {
    const quint32 bit = 1u << i;
    if ((aKnownBits & bit) != 0 && SameTextAscii(aWord, kTypeWords[i])) return bit;
  }
  return 0;
}

void TVCardParameterType::SetValue(const QString& aValue) {
  TVCardParameter::SetValue(aValue);
  // Without an owner no word can be judged, so the text is kept and the bits stay as they were.
  if (Owner() == nullptr) return;
  for (const QString& item : FValueList) FTypeParam |= static_cast<quint32>(Owner()->StrToType(item));
  if (Bare()) FTypeParam |= static_cast<quint32>(Owner()->StrToType(Name()));
}

// The class is compared before the base copies, so a refused target is left unchanged and the cast
// below is valid.
bool TVCardParameterType::CopyToParameter(TVCardParameter* aTarget) const {
  if (aTarget == nullptr || typeid(*aTarget) != typeid(*this) || !TVCardParameter::CopyToParameter(aTarget)) {
    return false;
  }
  static_cast<TVCardParameterType*>(aTarget)->FTypeParam = FTypeParam;
  return true;
}

void TVCardParameterType::SetTypeParam(quint32 aValue) {
  FTypeParam = aValue;
  RebuildItems();
}

// aBit may also be a mask of several bits. The items are rebuilt even when the set does not
// change.
void TVCardParameterType::SetTypeBit(quint32 aBit, bool aValue) {
  SetTypeParam(aValue ? (FTypeParam | aBit) : (FTypeParam & ~aBit));
}

// Example: 0x12 gives "work,fax". Bits above 28 have no word and leave no trace in the text.
void TVCardParameterType::RebuildItems() {
  FValueList.clear();
  for (int i = 0; i < kVCardTypeWordCount; ++i) {
    if ((FTypeParam & (1u << i)) != 0) FValueList.append(kTypeWords[i].toString());
  }
  TakeStandardName();
}
