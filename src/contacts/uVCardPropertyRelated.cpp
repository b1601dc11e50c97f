/*
 * Translates between relation type words and their bits; both directions share the mask kKnown.
 */
#include "contacts/uVCardPropertyRelated.h"

#include "contacts/uVCardParameterType.h"

namespace {
constexpr quint32 kKnown = VCARD_TYPE_HOME | VCARD_TYPE_WORK | kVCardRelationTypes;
}  // namespace

qint32 TVCardPropertyRelated::StrToType(const QString& aString) const {
  return static_cast<qint32>(VCardTypeBitOfWord(aString, kKnown));
}

QString TVCardPropertyRelated::TypeToStr(qint32 aValue) const {
  const auto bit = static_cast<quint32>(aValue);
  // A value with even one bit outside kKnown gives an empty string.
  return (bit & kKnown) == bit ? VCardTypeWord(bit) : QString();
}
