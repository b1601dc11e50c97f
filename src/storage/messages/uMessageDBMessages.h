#pragma once
// The commands that the e-mail, signature, contact, feed and newsgroup database
// threads take from the central service object, and the replies they post to the
// window the caller named. Unless a line says otherwise a command carries the reply
// window in WPARAM, and a reply carries 1 (done) or 0 (failed) in WPARAM.
#include <QtGlobal>

#include "platform/win/WinTypes.h"

// email.db
constexpr win::UINT EMAILDB_DELETE_SIGNATURE_MSG = 33000;  // WPARAM the signature id; no reply
constexpr win::UINT EMAILDB_EXPORT_MSG = 33011;            // LPARAM the mail folder id
constexpr win::UINT EMAILDB_EXPORT_DONE_MSG = 33012;       // LPARAM the mail folder id
// WPARAM the whole percentage done (0 first, then each change), LPARAM the folder id.
constexpr win::UINT EMAILDB_PROGRESS_MSG = 33013;
constexpr win::UINT EMAILDB_IMPORT_MSG = 33014;       // LPARAM the mail folder id
constexpr win::UINT EMAILDB_IMPORT_DONE_MSG = 33015;  // LPARAM the mail folder id
constexpr win::UINT EMAILDB_LAST_CHECK_MSG = 33016;   // WPARAM the account id; no reply
constexpr win::UINT EMAILDB_UPDATE_VCARD_MSG = 33017;  // WPARAM the old, LPARAM the new vCard id; no reply

// feeds.db
constexpr win::UINT FEEDSDB_SAVE_SUBSCRIPTION_MSG = 33092;  // LPARAM the subscription id
constexpr win::UINT FEEDSDB_SUBSCRIPTION_SAVED_MSG = 33093;

// signatures.db
constexpr win::UINT SIGNATURES_LOAD_MSG = 33424;
constexpr win::UINT SIGNATURES_SAVE_MSG = 33425;
constexpr win::UINT SIGNATURES_LOADED_MSG = 33426;
constexpr win::UINT SIGNATURES_SAVED_MSG = 33427;

// contacts.db: each reply is its command's number plus one, with LPARAM 0.
constexpr win::UINT CONTACTSDB_SELECT_ALL_DONE_MSG = 33440;
constexpr win::UINT CONTACTSDB_SELECT_ALL_MSG = 33441;
constexpr win::UINT CONTACTSDB_SAVE_ALL_MSG = 33442;
constexpr win::UINT CONTACTSDB_SAVE_ALL_DONE_MSG = 33443;
constexpr win::UINT CONTACTSDB_EXPORT_MSG = 33444;  // LPARAM 1 for UTF-8, else 0
constexpr win::UINT CONTACTSDB_EXPORT_DONE_MSG = 33445;
constexpr win::UINT CONTACTSDB_IMPORT_MSG = 33446;
constexpr win::UINT CONTACTSDB_IMPORT_DONE_MSG = 33447;
constexpr win::UINT CONTACTSDB_SAVE_CONTACT_MSG = 33448;  // LPARAM the folder id
constexpr win::UINT CONTACTSDB_SAVE_CONTACT_DONE_MSG = 33449;
constexpr win::UINT CONTACTSDB_CHECK_ROOT_DATE_MSG = 33454;
constexpr win::UINT CONTACTSDB_CHECK_ROOT_DATE_DONE_MSG = 33455;
constexpr win::UINT CONTACTSDB_GET_FULLNAME_MSG = 33456;  // LPARAM the contact id
constexpr win::UINT CONTACTSDB_GET_FULLNAME_DONE_MSG = 33457;
constexpr win::UINT CONTACTSDB_GET_VCARD_MSG = 33458;  // LPARAM the contact id
constexpr win::UINT CONTACTSDB_GET_VCARD_DONE_MSG = 33459;
constexpr win::UINT CONTACTSDB_SEARCH_AC_MSG = 33460;  // LPARAM 1 to search e-mail addresses, else 0
constexpr win::UINT CONTACTSDB_SEARCH_AC_DONE_MSG = 33461;
constexpr win::UINT CONTACTSDB_UPDATE_ADDRESSES_MSG = 33462;
constexpr win::UINT CONTACTSDB_UPDATE_ADDRESSES_DONE_MSG = 33463;

// newsgroups.db. The settings of a newsgroup travel as one word (see below), and
// its two replies go to the control staged with the thread's SetWinControl.
constexpr win::UINT NNTPDB_GET_NEWSGROUP_MSG = 33752;   // WPARAM 0, LPARAM the newsgroup id
constexpr win::UINT NNTPDB_NEWSGROUP_DONE_MSG = 33753;  // WPARAM the settings word (0 on failure), LPARAM 1 or 0
constexpr win::UINT NNTPDB_SET_NEWSGROUP_MSG = 33754;   // WPARAM the settings word, LPARAM the newsgroup id
constexpr win::UINT NNTPDB_NEWSGROUP_SAVED_MSG = 33755;
constexpr win::UINT NNTPDB_DELETE_UNSUBSCRIBED_MSG = 33756;  // LPARAM 0
constexpr win::UINT NNTPDB_UNSUBSCRIBED_DELETED_MSG = 33757;

// The newsgroup settings word: the colour in bits 0-23, the check interval in
// minutes in bits 24-29 (only 0 to 63 travel) and the announcement type in bits
// 30-31.
constexpr quint32 NewsgroupSettingsWord(quint32 aColor, int aInterval, int aAnnType) {
  return (static_cast<quint32>(aAnnType) & 0x3u) << 30 | (static_cast<quint32>(aInterval) & 0x3Fu) << 24 |
         (aColor & 0xFFFFFFu);
}
constexpr quint32 NewsgroupSettingsColor(quint32 aWord) { return aWord & 0xFFFFFFu; }
constexpr int NewsgroupSettingsInterval(quint32 aWord) { return static_cast<int>((aWord >> 24) & 0x3Fu); }
constexpr int NewsgroupSettingsAnnType(quint32 aWord) { return static_cast<int>(aWord >> 30); }
