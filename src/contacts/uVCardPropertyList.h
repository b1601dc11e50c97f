#pragma once
// The 51 property names the vCard model knows, each with its code; any other name
// (X- and unknown properties) is code 51 and kept as a plain property.
#include <QString>
#include <QStringView>

#include "contacts/uVCardParameter.h"

enum TVCardPropertyCode : qint32 {
  VCARD_PROP_ADR = 0,
  VCARD_PROP_BEGIN = 4,
  VCARD_PROP_EMAIL = 13,
  VCARD_PROP_END = 14,
  VCARD_PROP_FN = 17,
  VCARD_PROP_NOTE = 33,
  VCARD_PROP_PHOTO = 36,
  VCARD_PROP_RELATED = 39,
  VCARD_PROP_REV = 40,
  VCARD_PROP_TEL = 44,
  VCARD_PROP_VERSION = 49,
  VCARD_PROP_XML = 50,
  VCARD_PROP_UNKNOWN = 51,
};
constexpr int kVCardPropertyCount = 51;

// A to Z only: the names are looked up upper-cased, and a Unicode mapping would let
// look-alikes (the Kelvin sign) pass for letters.
QString VCardNameUpperCase(const QString& aName);

class TVCardPropertyList {
 public:
  // Exact and case-sensitive: callers upper-case the name (ASCII letters). 51 when
  // absent.
  qint32 GetValueByName(QStringView aName) const;
  // Empty outside 0 to 50.
  QString GetNameByValue(qint32 aValue) const;
  static const TVCardSearchItem* ItemList();

  static constexpr qint32 FUnknown = VCARD_PROP_UNKNOWN;
};
