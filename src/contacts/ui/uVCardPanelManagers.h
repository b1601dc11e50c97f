#pragma once
// The 42 kinds of groups of the contact editor, one per editable property, each
// making the rows of its property.
#include "contacts/ui/uVCardAddressRows.h"
#include "contacts/ui/uVCardCodedRows.h"
#include "contacts/ui/uVCardDateRows.h"
#include "contacts/ui/uVCardPanelManager.h"
#include "contacts/ui/uVCardTextRows.h"
#include "contacts/ui/uVCardTypedRows.h"
#include "contacts/ui/uVCardURIRows.h"

using TVCardPanelManager_ADR = TVCardPanelManagerOf<VCARD_PROP_ADR, TVCardChildPanel_ADR>;
using TVCardPanelManager_ANNIVERSARY = TVCardPanelManagerOf<VCARD_PROP_ANNIVERSARY, TVCardChildPanel_ANNIVERSARY>;
using TVCardPanelManager_BDAY = TVCardPanelManagerOf<VCARD_PROP_BDAY, TVCardChildPanel_BDAY>;
using TVCardPanelManager_BIRTHPLACE = TVCardPanelManagerOf<VCARD_PROP_BIRTHPLACE, TVCardChildPanel_BIRTHPLACE>;
using TVCardPanelManager_CALADRURI = TVCardPanelManagerOf<VCARD_PROP_CALADRURI, TVCardChildPanel_CALADRURI>;
using TVCardPanelManager_CALURI = TVCardPanelManagerOf<VCARD_PROP_CALURI, TVCardChildPanel_CALURI>;
using TVCardPanelManager_CATEGORIES = TVCardPanelManagerOf<VCARD_PROP_CATEGORIES, TVCardChildPanel_CATEGORIES>;
using TVCardPanelManager_CLIENTPIDMAP = TVCardPanelManagerOf<VCARD_PROP_CLIENTPIDMAP, TVCardChildPanel_CLIENTPIDMAP>;
using TVCardPanelManager_DEATHDATE = TVCardPanelManagerOf<VCARD_PROP_DEATHDATE, TVCardChildPanel_DEATHDATE>;
using TVCardPanelManager_DEATHPLACE = TVCardPanelManagerOf<VCARD_PROP_DEATHPLACE, TVCardChildPanel_DEATHPLACE>;
using TVCardPanelManager_EMAIL = TVCardPanelManagerOf<VCARD_PROP_EMAIL, TVCardChildPanel_EMAIL>;
using TVCardPanelManager_EXPERTISE = TVCardPanelManagerOf<VCARD_PROP_EXPERTISE, TVCardChildPanel_EXPERTISE>;
using TVCardPanelManager_FBURL = TVCardPanelManagerOf<VCARD_PROP_FBURL, TVCardChildPanel_FBURL>;
using TVCardPanelManager_FN = TVCardPanelManagerOf<VCARD_PROP_FN, TVCardChildPanel_FN>;
using TVCardPanelManager_GENDER = TVCardPanelManagerOf<VCARD_PROP_GENDER, TVCardChildPanel_GENDER>;
using TVCardPanelManager_GEO = TVCardPanelManagerOf<VCARD_PROP_GEO, TVCardChildPanel_GEO>;
using TVCardPanelManager_HOBBY = TVCardPanelManagerOf<VCARD_PROP_HOBBY, TVCardChildPanel_HOBBY>;
using TVCardPanelManager_IMPP = TVCardPanelManagerOf<VCARD_PROP_IMPP, TVCardChildPanel_IMPP>;
using TVCardPanelManager_INTEREST = TVCardPanelManagerOf<VCARD_PROP_INTEREST, TVCardChildPanel_INTEREST>;
using TVCardPanelManager_KEY = TVCardPanelManagerOf<VCARD_PROP_KEY, TVCardChildPanel_KEY>;
using TVCardPanelManager_KIND = TVCardPanelManagerOf<VCARD_PROP_KIND, TVCardChildPanel_KIND>;
using TVCardPanelManager_LANG = TVCardPanelManagerOf<VCARD_PROP_LANG, TVCardChildPanel_LANG>;
using TVCardPanelManager_LOGO = TVCardPanelManagerOf<VCARD_PROP_LOGO, TVCardChildPanel_LOGO>;
using TVCardPanelManager_MEMBER = TVCardPanelManagerOf<VCARD_PROP_MEMBER, TVCardChildPanel_MEMBER>;
using TVCardPanelManager_N = TVCardPanelManagerOf<VCARD_PROP_N, TVCardChildPanel_N>;
using TVCardPanelManager_NICKNAME = TVCardPanelManagerOf<VCARD_PROP_NICKNAME, TVCardChildPanel_NICKNAME>;
using TVCardPanelManager_NOTE = TVCardPanelManagerOf<VCARD_PROP_NOTE, TVCardChildPanel_NOTE>;
using TVCardPanelManager_ORG = TVCardPanelManagerOf<VCARD_PROP_ORG, TVCardChildPanel_ORG>;
using TVCardPanelManager_ORG_DIRECTORY = TVCardPanelManagerOf<VCARD_PROP_ORG_DIRECTORY, TVCardChildPanel_ORG_DIRECTORY>;
using TVCardPanelManager_PHOTO = TVCardPanelManagerOf<VCARD_PROP_PHOTO, TVCardChildPanel_PHOTO>;
using TVCardPanelManager_PRODID = TVCardPanelManagerOf<VCARD_PROP_PRODID, TVCardChildPanel_PRODID>;
using TVCardPanelManager_RELATED = TVCardPanelManagerOf<VCARD_PROP_RELATED, TVCardChildPanel_RELATED>;
using TVCardPanelManager_REV = TVCardPanelManagerOf<VCARD_PROP_REV, TVCardChildPanel_REV>;
using TVCardPanelManager_ROLE = TVCardPanelManagerOf<VCARD_PROP_ROLE, TVCardChildPanel_ROLE>;
using TVCardPanelManager_SOUND = TVCardPanelManagerOf<VCARD_PROP_SOUND, TVCardChildPanel_SOUND>;
using TVCardPanelManager_SOURCE = TVCardPanelManagerOf<VCARD_PROP_SOURCE, TVCardChildPanel_SOURCE>;
using TVCardPanelManager_TEL = TVCardPanelManagerOf<VCARD_PROP_TEL, TVCardChildPanel_TEL>;
using TVCardPanelManager_TITLE = TVCardPanelManagerOf<VCARD_PROP_TITLE, TVCardChildPanel_TITLE>;
using TVCardPanelManager_TZ = TVCardPanelManagerOf<VCARD_PROP_TZ, TVCardChildPanel_TZ>;
using TVCardPanelManager_UID = TVCardPanelManagerOf<VCARD_PROP_UID, TVCardChildPanel_UID>;
using TVCardPanelManager_URL = TVCardPanelManagerOf<VCARD_PROP_URL, TVCardChildPanel_URL>;
using TVCardPanelManager_XML = TVCardPanelManagerOf<VCARD_PROP_XML, TVCardChildPanel_XML>;
