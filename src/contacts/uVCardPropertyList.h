#pragma once
// The 51 property names the vCard model knows, each with its code; any other name
// (X- and unknown properties) is code 51 and kept as a plain property.
#include <QString>
#include <QStringView>

#include "contacts/uVCardParameter.h"

enum TVCardPropertyCode : qint32 {
  VCARD_PROP_ADR = 0,
  VCARD_PROP_AGENT = 1,
  VCARD_PROP_ANNIVERSARY = 2,
  VCARD_PROP_BDAY = 3,
  VCARD_PROP_BEGIN = 4,
  VCARD_PROP_BIRTHPLACE = 5,
  VCARD_PROP_CALADRURI = 6,
  VCARD_PROP_CALURI = 7,
  VCARD_PROP_CATEGORIES = 8,
  VCARD_PROP_CLASS = 9,
  VCARD_PROP_CLIENTPIDMAP = 10,
  VCARD_PROP_DEATHDATE = 11,
  VCARD_PROP_DEATHPLACE = 12,
  VCARD_PROP_EMAIL = 13,
  VCARD_PROP_END = 14,
  VCARD_PROP_EXPERTISE = 15,
  VCARD_PROP_FBURL = 16,
  VCARD_PROP_FN = 17,
  VCARD_PROP_GENDER = 18,
  VCARD_PROP_GEO = 19,
  VCARD_PROP_HOBBY = 20,
  VCARD_PROP_IMPP = 21,
  VCARD_PROP_INTEREST = 22,
  VCARD_PROP_KEY = 23,
  VCARD_PROP_KIND = 24,
  VCARD_PROP_LABEL = 25,
  VCARD_PROP_LANG = 26,
  VCARD_PROP_LOGO = 27,
  VCARD_PROP_MAILER = 28,
  VCARD_PROP_MEMBER = 29,
  VCARD_PROP_N = 30,
  VCARD_PROP_NAME = 31,
  VCARD_PROP_NICKNAME = 32,
  VCARD_PROP_NOTE = 33,
  VCARD_PROP_ORG = 34,
  VCARD_PROP_ORG_DIRECTORY = 35,
  VCARD_PROP_PHOTO = 36,
  VCARD_PROP_PRODID = 37,
  VCARD_PROP_PROFILE = 38,
  VCARD_PROP_RELATED = 39,
  VCARD_PROP_REV = 40,
  VCARD_PROP_ROLE = 41,
  VCARD_PROP_SOUND = 42,
  VCARD_PROP_SOURCE = 43,
  VCARD_PROP_TEL = 44,
  VCARD_PROP_TITLE = 45,
  VCARD_PROP_TZ = 46,
  VCARD_PROP_UID = 47,
  VCARD_PROP_URL = 48,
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
