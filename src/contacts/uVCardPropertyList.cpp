/*
 * Translates between property names and their codes with one sorted table, in which the row number
 * is the code. A second table of code and name pairs is built from it at compile time for callers
 * that need search items. Names are expected in upper case, which VCardNameUpperCase provides.
 */
#include "contacts/uVCardPropertyList.h"

#include <array>

#include "foundation/uTableSearch.h"

namespace {
// Sorted by name in ordinal order; the row is the code.
constexpr std::array<QStringView, kVCardPropertyCount> kPropertyNames = {
    u"ADR",      u"AGENT",    u"ANNIVERSARY", u"BDAY",          u"BEGIN",   u"BIRTHPLACE", u"CALADRURI",
    u"CALURI",   u"CATEGORIES", u"CLASS",     u"CLIENTPIDMAP",  u"DEATHDATE", u"DEATHPLACE", u"EMAIL",
    u"END",      u"EXPERTISE", u"FBURL",      u"FN",            u"GENDER",  u"GEO",        u"HOBBY",
    u"IMPP",     u"INTEREST", u"KEY",         u"KIND",          u"LABEL",   u"LANG",       u"LOGO",
    u"MAILER",   u"MEMBER",   u"N",           u"NAME",          u"NICKNAME", u"NOTE",      u"ORG",
    u"ORG-DIRECTORY", u"PHOTO", u"PRODID",    u"PROFILE",       u"RELATED", u"REV",        u"ROLE",
    u"SOUND",    u"SOURCE",   u"TEL",         u"TITLE",         u"TZ",      u"UID",        u"URL",
    u"VERSION",  u"XML"};

// Deriving the items from kPropertyNames keeps both tables in step, so a new name is entered once,
// at the row that matches its enum value.
constexpr std::array<TVCardSearchItem, kVCardPropertyCount> MakeItems() {
  std::array<TVCardSearchItem, kVCardPropertyCount> items{};
  for (int i = 0; i < kVCardPropertyCount; ++i) items[i] = {i, kPropertyNames[i]};
  return items;
}
constexpr std::array<TVCardSearchItem, kVCardPropertyCount> kItems = MakeItems();
}  // namespace

QString VCardNameUpperCase(const QString& aName) {
  QString upper = aName;
  for (QChar& c : upper) {
    // Subtracts 32 from a to z alone, so k (107) becomes K (75), while digits, "-" and letters
    // outside ASCII pass unchanged.
    if (c >= u'a' && c <= u'z') c = QChar(static_cast<char16_t>(c.unicode() - (u'a' - u'A')));
  }
  return upper;
}

qint32 TVCardPropertyList::GetValueByName(QStringView aName) const {
  // The search relies on the order of the table. BDAY is found at row 3, which is VCARD_PROP_BDAY;
  // a name such as X-FOO gives a negative row and so code 51.
  const int row = SearchSortedNames(aName, kVCardPropertyCount, [](int i) { return kPropertyNames[i]; });
  return row < 0 ? FUnknown : row;
}

QString TVCardPropertyList::GetNameByValue(qint32 aValue) const {
  if (aValue < 0 || aValue >= kVCardPropertyCount) return {};
  return kPropertyNames[aValue].toString();
}

// The array is static and has no end marker, so callers must stop after kVCardPropertyCount items.
const TVCardSearchItem* TVCardPropertyList::ItemList() { return kItems.data(); }
