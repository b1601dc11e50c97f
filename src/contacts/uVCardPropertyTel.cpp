/*
 * Translates between telephone type words and their bits, limited both ways to kKnown.
 */
#include "contacts/uVCardPropertyTel.h"

#include "contacts/uVCardParameterType.h"

namespace {
constexpr quint32 kKnown = VCARD_TYPE_HOME | VCARD_TYPE_WORK | kVCardTelephoneTypes;
}  // namespace

qint32 TVCardPropertyTel::StrToType(const QString& aString) const {
  return static_cast<qint32>(VCardTypeBitOfWord(aString, kKnown));
}

QString TVCardPropertyTel::TypeToStr(qint32 aValue) const {
  const auto bit = static_cast<quint32>(aValue);
  // A combination passes only if each of its bits is known.
  return (bit & kKnown) == bit ? VCardTypeWord(bit) : QString();
}
