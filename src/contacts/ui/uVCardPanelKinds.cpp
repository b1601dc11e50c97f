#include "contacts/ui/uVCardPanelKinds.h"

#include "contacts/uVCardPropertyList.h"

// Code, property, cardinality, P, L, T, caption slot, shown by the editor.
const std::array<TVCardPanelKind, 42> kVCardPanelKinds = {{
    {VCARD_PROP_ADR, "ADR", 3, true, true, true, 538, true},
    {VCARD_PROP_ANNIVERSARY, "ANNIVERSARY", 1, false, false, false, 539, true},
    {VCARD_PROP_BDAY, "BDAY", 1, false, true, false, 540, true},
    {VCARD_PROP_BIRTHPLACE, "BIRTHPLACE", 1, false, true, false, 541, false},
    {VCARD_PROP_CALADRURI, "CALADRURI", 3, true, false, true, 0, false},
    {VCARD_PROP_CALURI, "CALURI", 3, true, false, true, 0, false},
    {VCARD_PROP_CATEGORIES, "CATEGORIES", 3, true, false, true, 542, true},
    {VCARD_PROP_CLIENTPIDMAP, "CLIENTPIDMAP", 3, false, false, false, 0, false},
    {VCARD_PROP_DEATHDATE, "DEATHDATE", 1, false, true, false, 544, false},
    {VCARD_PROP_DEATHPLACE, "DEATHPLACE", 1, false, true, false, 545, false},
    {VCARD_PROP_EMAIL, "EMAIL", 3, true, false, true, 546, true},
    {VCARD_PROP_EXPERTISE, "EXPERTISE", 3, true, true, true, 547, false},
    {VCARD_PROP_FBURL, "FBURL", 3, true, false, true, 0, false},
    {VCARD_PROP_FN, "FN", 2, true, true, true, 548, true},
    {VCARD_PROP_GENDER, "GENDER", 1, false, false, false, 549, true},
    {VCARD_PROP_GEO, "GEO", 3, true, false, true, 550, true},
    {VCARD_PROP_HOBBY, "HOBBY", 3, true, true, true, 551, false},
    {VCARD_PROP_IMPP, "IMPP", 3, true, false, true, 552, true},
    {VCARD_PROP_INTEREST, "INTEREST", 3, true, true, true, 553, false},
    {VCARD_PROP_KEY, "KEY", 3, true, false, true, 554, true},
    {VCARD_PROP_KIND, "KIND", 1, false, false, false, 555, true},
    {VCARD_PROP_LANG, "LANG", 3, true, false, true, 557, true},
    {VCARD_PROP_LOGO, "LOGO", 3, true, true, true, 558, true},
    {VCARD_PROP_MEMBER, "MEMBER", 3, true, false, false, 560, true},
    {VCARD_PROP_N, "N", 1, false, true, false, 561, true},
    {VCARD_PROP_NICKNAME, "NICKNAME", 3, true, true, true, 563, true},
    {VCARD_PROP_NOTE, "NOTE", 3, true, true, true, 564, true},
    {VCARD_PROP_ORG, "ORG", 3, true, true, true, 565, true},
    {VCARD_PROP_ORG_DIRECTORY, "ORG-DIRECTORY", 3, true, true, true, 0, false},
    {VCARD_PROP_PHOTO, "PHOTO", 3, true, false, true, 566, true},
    {VCARD_PROP_PRODID, "PRODID", 1, false, false, false, 0, false},
    {VCARD_PROP_RELATED, "RELATED", 3, true, false, false, 567, true},
    {VCARD_PROP_REV, "REV", 1, false, false, false, 568, false},
    {VCARD_PROP_ROLE, "ROLE", 3, true, true, true, 569, true},
    {VCARD_PROP_SOUND, "SOUND", 3, true, true, true, 570, false},
    {VCARD_PROP_SOURCE, "SOURCE", 3, true, false, false, 571, false},
    {VCARD_PROP_TEL, "TEL", 3, true, false, false, 572, true},
    {VCARD_PROP_TITLE, "TITLE", 3, true, true, true, 573, true},
    {VCARD_PROP_TZ, "TZ", 3, true, false, true, 574, true},
    {VCARD_PROP_UID, "UID", 1, false, false, false, 0, false},
    {VCARD_PROP_URL, "URL", 3, true, false, true, 575, true},
    {VCARD_PROP_XML, "XML", 3, false, false, false, 0, false},
}};

const TVCardPanelKind* FindVCardPanelKind(qint32 aCode) {
  for (const TVCardPanelKind& Kind : kVCardPanelKinds)
    if (Kind.Code == aCode) return &Kind;
  return nullptr;
}
