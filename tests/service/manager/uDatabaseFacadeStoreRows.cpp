// The facade table's rows of signatures.db, contacts.db, feeds.db, the ping thread
// and the rows only the web bookmarks have.
#include <QStringList>
#include <vector>

#include "DatabaseFacadeRows.h"
#include "foundation/uDateTime.h"
#include "resources/elements/uResourceElement.h"
#include "service/manager/uDownloadManager.h"
#include "storage/messages/uFeedItemsCutOff.h"
#include "storage/messages/uMessageDBMessages.h"

namespace facade {

// Builds the rows for the signature, contact and feed stores, the ping thread and a few bookmark
// calls, as deferred lambdas with their expected outcome. Two-step exchanges show up as pairs: one
// row expects a message posted to the worker and a reply to the window, and a copy row ('C')
// expects the data to be fetched by a logged call without a post. Staged rows that hand over data
// before posting log that copy as well. Nothing runs here, and F has to live as long as the rows,
// since the lambdas reach the manager and the window through it.
std::vector<TFacadeRow> StoreDatabaseRows(TFacadeCase& F) {
  // Bound to the manager inside F, so the reference captured by the lambdas remains valid after
  // this function has returned.
  TDownloadManager& M = F.M;
  // A reference to the case's own value: the calls run after this function returned.
  const win::HWND& W = F.W;
  // The four prefixes name the store at the start of each log line. They are locals meant for the
  // strings built right here, and must not be used within a lambda, which runs after they are
  // destroyed.
  const QString S = u"signatures "_s;
  const QString C = u"contacts "_s;
  const QString Fd = u"feeds "_s;
  const QString B = u"bookmarks "_s;

  // A row reads: name, kind, call, answer, log lines, post, reply, answer without the thread
  // object. In posted rows the window usually travels as the first message parameter and returns
  // as the target in TReply, so both fields have to name the same W.
  return {

      // --- signatures.db
      {u"Signatures_GetSignatureInfoArray direct"_s, 'D',
       [&] {
         // Sized to 2 so that the log line shows a number which cannot be mistaken for an empty
         // array. The row below uses 1, and the copy row 0.
         TSignatureInfoArray Signatures(2);
         return R(M.Signatures_GetSignatureInfoArray(Signatures));
       },
       u"true"_s, {S + u"GetSignatureInfoArray(2)"_s}, {}, {}, u"false"_s},
      {u"Signatures_SetSignatureInfoArray"_s, 'D',
       [&] {
         // One default entry; the store's log line records the count and not the content.
         TSignatureInfoArray Signatures(1);
         return R(M.Signatures_SetSignatureInfoArray(Signatures));
       },
       u"true"_s, {S + u"SetSignatureInfoArray(1)"_s}, {}, {}, u"false"_s},
      {u"Signatures_GetSignatureInfoArray posted"_s, 'P',
       [&] { M.Signatures_GetSignatureInfoArray(W); return QString(); }, {}, {},
       TPost{u"signatures"_s, SIGNATURES_LOAD_MSG, W, 0}, TReply{SIGNATURES_LOADED_MSG, W}, {}},
      {u"Signatures_CopySignatureInfoArray"_s, 'C',
       [&] {
         // The receiving array of the copy step, empty beforehand and therefore logged as 0.
         TSignatureInfoArray Signatures;
         return R(M.Signatures_CopySignatureInfoArray(Signatures));
       },
       u"true"_s, {S + u"CopyToSignatureInfoArray(0)"_s}, {}, {}, u"false"_s},
      {u"Signatures_FullCheck"_s, 'P', [&] { M.Signatures_FullCheck(W); return QString(); }, {}, {},
       TPost{u"signatures"_s, DB_FULL_CHECK_MSG, W, 0}, TReply{DB_CHECK_DONE_MSG, W}, {}},

      // --- contacts.db
      {u"Contacts_SelectAll"_s, 'P', [&] { M.Contacts_SelectAll(W); return QString(); }, {}, {},
       TPost{u"contacts"_s, CONTACTSDB_SELECT_ALL_MSG, W, 0}, TReply{CONTACTSDB_SELECT_ALL_DONE_MSG, W}, {}},
      {u"Contacts_CopyContacts"_s, 'C', [&] { return R(M.Contacts_CopyContacts(F.Opaque<TContactFolder>())); },
       u"true"_s, {C + u"CopyToContacts(&)"_s}, {}, {}, u"false"_s},
      {u"Contacts_SaveAll"_s, 'S', [&] { M.Contacts_SaveAll(W, F.Opaque<TContactFolder>()); return QString(); }, {},
       {C + u"CopyFromContacts(&)"_s}, TPost{u"contacts"_s, CONTACTSDB_SAVE_ALL_MSG, W, 0},
       TReply{CONTACTSDB_SAVE_ALL_DONE_MSG, W}, {}},
      {u"Contacts_SaveContact"_s, 'S', [&] { return R(M.Contacts_SaveContact(W, 7, F.Opaque<TVCard>())); }, u"true"_s,
       {C + u"CopyContact(&)"_s}, TPost{u"contacts"_s, CONTACTSDB_SAVE_CONTACT_MSG, W, 7},
       TReply{CONTACTSDB_SAVE_CONTACT_DONE_MSG, W}, u"false"_s},
      {u"Contacts_CheckRootDate"_s, 'S', [&] { M.Contacts_CheckRootDate(W, 45000.25); return QString(); }, {},
       {C + u"SetFolderDate(45000.25)"_s}, TPost{u"contacts"_s, CONTACTSDB_CHECK_ROOT_DATE_MSG, W, 0},
       TReply{CONTACTSDB_CHECK_ROOT_DATE_DONE_MSG, W}, {}},
      {u"Contacts_GetVCard"_s, 'P', [&] { M.Contacts_GetVCard(W, 7); return QString(); }, {}, {},
       TPost{u"contacts"_s, CONTACTSDB_GET_VCARD_MSG, W, 7}, TReply{CONTACTSDB_GET_VCARD_DONE_MSG, W}, {}},
      {u"Contacts_CopyVCard"_s, 'C',
       [&] {
         // Remains empty on refusal, giving "false " with the separator at the end. In the normal
         // case the card text follows the flag.
         QString Text;
         const bool OK = M.Contacts_CopyVCard(7, Text);
         return R(OK) + u' ' + Text;
       },
       u"true BEGIN:VCARD"_s, {C + u"CopyVCard(7)"_s}, {}, {}, u"false "_s},
      {u"Contacts_GetFullName"_s, 'P', [&] { M.Contacts_GetFullName(W, 7); return QString(); }, {}, {},
       TPost{u"contacts"_s, CONTACTSDB_GET_FULLNAME_MSG, W, 7}, TReply{CONTACTSDB_GET_FULLNAME_DONE_MSG, W}, {}},
      {u"Contacts_CopyFullName"_s, 'C',
       [&] {
         // The name arrives by the same route as the card text: 7 identifies the contact in the
         // log line, and the output is appended to the flag.
         QString Name;
         const bool OK = M.Contacts_CopyFullName(7, Name);
         return R(OK) + u' ' + Name;
       },
       u"true Ada"_s, {C + u"CopyFullName(7)"_s}, {}, {}, u"false "_s},
      {u"Contacts_UpdateAddressArray"_s, 'S',
       [&] {
         // The array is a temporary that dies at the end of this statement, so its data has to be
         // taken over before the call returns. The row expects this as a CopyFromAddressArray log
         // line with count 1, next to a message whose second parameter is 0.
         M.Contacts_UpdateAddressArray(W, TEmailHeaderLbxItemArray(1));
         // The facade call returns nothing. An empty string keeps the lambda's type the same as in
         // the other rows and matches the empty answer fields.
         return QString();
       },
       {}, {C + u"CopyFromAddressArray(1)"_s}, TPost{u"contacts"_s, CONTACTSDB_UPDATE_ADDRESSES_MSG, W, 0},
       TReply{CONTACTSDB_UPDATE_ADDRESSES_DONE_MSG, W}, {}},
      {u"Contacts_CopyAddressArray"_s, 'C',
       [&] {
         TEmailHeaderLbxItemArray Addresses;
         // No result and no rendered output, so the log line with the count 0 is the single thing
         // this row can check.
         M.Contacts_CopyAddressArray(Addresses);
         return QString();
       },
       {}, {C + u"CopyToAddressArray(0)"_s}, {}, {}, {}},
      {u"Contacts_SearchACData"_s, 'S', [&] { M.Contacts_SearchACData(W, u"ad"_s, true); return QString(); }, {},
       {C + u"CopySearchStr('ad')"_s}, TPost{u"contacts"_s, CONTACTSDB_SEARCH_AC_MSG, W, 1},
       TReply{CONTACTSDB_SEARCH_AC_DONE_MSG, W}, {}},
      {u"Contacts_CopyACData"_s, 'C',
       [&] {
         TContactACData Data;
         // Set before the copy because the log line quotes it. It is the text used by the search
         // row above, where the trailing true travels as message parameter 1.
         Data.SearchStr = u"ad"_s;
         M.Contacts_CopyACData(Data);
         return QString();
       },
       {}, {C + u"CopyToACData('ad')"_s}, {}, {}, {}},
      {u"Contacts_SearchContactPhoto"_s, 'D',
       [&] {
         QByteArray Photo;
         const bool OK = M.Contacts_SearchContactPhoto(u"a@b.test"_s, Photo);
         // The photo is reduced to whether it holds any bytes. "true true" means found and not
         // empty; the bytes themselves are not compared.
         return R(OK) + u' ' + R(!Photo.isEmpty());
       },
       u"true true"_s, {C + u"SearchContactPhoto('a@b.test')"_s}, {}, {}, u"false false"_s},
      {u"Contacts_SearchEmail"_s, 'D', [&] { return R(M.Contacts_SearchEmail(u"a@b.test"_s)); }, u"7"_s,
       {C + u"SearchEmail('a@b.test')"_s}, {}, {}, u"-1"_s},
      {u"Contacts_Export"_s, 'S', [&] { return R(M.Contacts_Export(W, u"/tmp/v"_s, true)); }, u"true"_s,
       {C + u"SetWorkDir('/tmp/v')"_s}, TPost{u"contacts"_s, CONTACTSDB_EXPORT_MSG, W, 1},
       TReply{CONTACTSDB_EXPORT_DONE_MSG, W}, u"false"_s},
      {u"Contacts_Import"_s, 'S', [&] { return R(M.Contacts_Import(W, u"/tmp/v"_s)); }, u"true"_s,
       {C + u"SetWorkDir('/tmp/v')"_s}, TPost{u"contacts"_s, CONTACTSDB_IMPORT_MSG, W, 0},
       TReply{CONTACTSDB_IMPORT_DONE_MSG, W}, u"false"_s},
      {u"Contacts_FullCheck"_s, 'P', [&] { M.Contacts_FullCheck(W); return QString(); }, {}, {},
       TPost{u"contacts"_s, DB_FULL_CHECK_MSG, W, 0}, TReply{DB_CHECK_DONE_MSG, W}, {}},

      // --- feeds.db
      {u"Feeds_GetAllFolders"_s, 'D', [&] { return R(M.Feeds_GetAllFolders(F.Opaque<TFeedFolder>(), true)); },
       u"true"_s, {Fd + u"GetAllFolders(&, true)"_s}, {}, {}, u"false"_s},
      {u"Feeds_SetAllFolders"_s, 'D', [&] { return R(M.Feeds_SetAllFolders(F.Opaque<TFeedFolder>())); }, u"true"_s,
       {Fd + u"SetAllFolders(&)"_s}, {}, {}, u"false"_s},
      {u"Feeds_AddFolder"_s, 'D', [&] { return R(M.Feeds_AddFolder(u"News"_s, 0)); }, u"true"_s,
       {Fd + u"AddFolder('News', 0)"_s}, {}, {}, u"false"_s},
      {u"Feeds_EditFolder"_s, 'D', [&] { return R(M.Feeds_EditFolder(u"Daily"_s, 3)); }, u"true"_s,
       {Fd + u"EditFolder('Daily', 3)"_s}, {}, {}, u"false"_s},
      {u"Feeds_MoveFolder"_s, 'D', [&] { return R(M.Feeds_MoveFolder(3, 1)); }, u"true"_s, {Fd + u"MoveFolder(3, 1)"_s},
       {}, {}, u"false"_s},
      {u"Feeds_DeleteFolder"_s, 'S', [&] { return R(M.Feeds_DeleteFolder(3)); }, u"true"_s,
       {Fd + u"DeleteFolder(3)"_s}, TPost{u"scheduler"_s, JOB_SCHEDULER_PURGE_MSG, 0, 0}, {}, u"false"_s},
      {u"Feeds_SubscriptionExists"_s, 'D', [&] { return R(M.Feeds_SubscriptionExists(4)); }, u"true"_s,
       {Fd + u"SubscriptionExists(4)"_s}, {}, {}, u"false"_s},
      {u"Feeds_InsertSubsciption"_s, 'D',
       [&] {
         TFeedSubscription Subscription;
         // The log line identifies the subscription by this link, so it has to be the same text as
         // in the expected string.
         Subscription.Link = u"https://feeds.test/rss"_s;
         return R(M.Feeds_InsertSubsciption(Subscription));
       },
       u"true"_s, {Fd + u"InsertSubsciption('https://feeds.test/rss')"_s}, {}, {}, u"false"_s},
      {u"Feeds_DeleteFeedSubscription"_s, 'D', [&] { return R(M.Feeds_DeleteFeedSubscription(4)); }, u"true"_s,
       {Fd + u"DeleteFeedSubscription(4)"_s}, {}, {}, u"false"_s},
      {u"Feeds_MoveFeed"_s, 'D', [&] { return R(M.Feeds_MoveFeed(4, 3)); }, u"true"_s, {Fd + u"MoveFeed(4, 3)"_s}, {},
       {}, u"false"_s},
      {u"Feeds_GetSubscriptionInfo"_s, 'D',
       [&] {
         QString URI, Name;
         TColor Color = 0;
         // The 9 separates "written as 0" from "not touched". The normal answer ends in 0, while
         // the refused one keeps the 9. This call, unlike the unread count in the email rows, does
         // not reset its outputs when refused.
         quint8 Type = 9;
         const bool OK = M.Feeds_GetSubscriptionInfo(URI, Name, 4, Color, Type);
         // URI and Color are passed but not rendered. With an empty name the two separators meet,
         // which explains the double space in "false  9".
         return R(OK) + u' ' + Name + u' ' + R(Type);
       },
       u"true Test feed 0"_s, {Fd + u"GetSubscriptionInfo(4)"_s}, {}, {}, u"false  9"_s},
      {u"Feeds_SaveSubscription"_s, 'S',
       [&] {
         TFeedSubscription Subscription;
         // The id appears twice in the expectation: in the log line in front of the link, and as
         // the second parameter of the posted message. Changing it here means changing both.
         Subscription.id = 4;
         Subscription.Link = u"https://feeds.test/rss"_s;
         // Takes the window for the reply and gives no result, so the log line, the post and the
         // reply carry the whole check.
         M.Feeds_SaveSubscription(W, Subscription);
         return QString();
       },
       {}, {Fd + u"SetFeedSubscription(4, 'https://feeds.test/rss')"_s},
       TPost{u"feeds"_s, FEEDSDB_SAVE_SUBSCRIPTION_MSG, W, 4}, TReply{FEEDSDB_SUBSCRIPTION_SAVED_MSG, W}, {}},
      // The double counts the list it is given: a real one.
      {u"Feeds_GetFeedItems"_s, 'D',
       [&] {
         TFastList<TFeedItem> Items;
         return R(M.Feeds_GetFeedItems(Items, 4, 3));
       },
       u"true"_s, {Fd + u"GetFeedItems(0, 4, 3)"_s}, {}, {}, u"false"_s},
      // The feed reader keeps items for one month by default.
      {u"Feeds_InsertFeedItemList"_s, 'D',
       [&] {
         TFastList<TFeedItem> Items;
         // Receives the number of new items, 3 in the normal answer although the list passed in is
         // empty: the figure is the store's reply and is not counted from Items.
         quint32 NewItems = 0;
         const bool OK = M.Feeds_InsertFeedItemList(Items, NewItems);
         // The cast lets R format the unsigned counter as an int. The date in the log line is not
         // passed by this lambda; the table works it out as one month before kNow, so the facade
         // must use the same current time.
         return R(OK) + u' ' + R(static_cast<int>(NewItems));
       },
       u"true 3"_s, {Fd + u"InsertFeedItemList(0, "_s + R(IncMonth(kNow, -1)) + u")"_s}, {}, {}, u"false 0"_s},
      {u"Feeds_AutoDeleteItems"_s, 'D', [&] { return R(M.Feeds_AutoDeleteItems()); }, u"true"_s,
       {Fd + u"AutoDeleteItems(7)"_s}, {}, {}, u"false"_s},
      {u"Feeds_GetFeedItemContent"_s, 'D',
       [&] {
         // The output comes first and the item id second in the call, while the log line shows
         // just the id. Markup in the content is expected back unchanged.
         QString Content;
         const bool OK = M.Feeds_GetFeedItemContent(Content, 4);
         return R(OK) + u' ' + Content;
       },
       u"true <p>item</p>"_s, {Fd + u"GetFeedItemContent(4)"_s}, {}, {}, u"false "_s},
      {u"Feeds_DeleteItems"_s, 'D',
       [&] {
         // The list is the sole argument, and one entry is enough to show the brackets in the log,
         // [4].
         TIntegerDynArray Selection{4};
         return R(M.Feeds_DeleteItems(Selection));
       },
       u"true"_s, {Fd + u"DeleteItems([4])"_s}, {}, {}, u"false"_s},
      {u"Feeds_ToggleMessageFlags label 1"_s, 'D',
       [&] {
         TIntegerDynArray Selection{4};
         // Label 1 becomes 4096 << 1 = 8192, the same index-to-mask rule as for news and email
         // messages. The call has no on/off argument.
         return R(M.Feeds_ToggleMessageFlags(1, Selection));
       },
       u"true"_s, {Fd + u"ToggleMessageFlags(8192, [4])"_s}, {}, {}, u"false"_s},
      {u"Feeds_GetArtFlags"_s, 'D',
       [&] {
         // No search text is set, so the log line has nothing between its quotes. The row that
         // stores rules sets one.
         TArticlesFlagsCfgArray Rules;
         return R(M.Feeds_GetArtFlags(Rules));
       },
       u"true"_s, {Fd + u"GetArtFlags('')"_s}, {}, {}, u"false"_s},
      {u"Feeds_SetArtFlags"_s, 'D',
       [&] {
         TArticlesFlagsCfgArray Rules;
         // The first rule's text is what the log line prints, so it marks the array as the
         // caller's own.
         Rules[0].SearchStr = u"rss"_s;
         return R(M.Feeds_SetArtFlags(Rules));
       },
       u"true"_s, {Fd + u"SetArtFlags('rss')"_s}, {}, {}, u"false"_s},
      {u"Feeds_FullCheck"_s, 'P', [&] { M.Feeds_FullCheck(W); return QString(); }, {}, {},
       TPost{u"feeds"_s, DB_FULL_CHECK_MSG, W, 0}, TReply{DB_CHECK_DONE_MSG, W}, {}},

      // --- the ping thread
      {u"Ping_PingDomain"_s, 'S', [&] { return R(M.Ping_PingDomain(u"example.org"_s)); }, u"true"_s,
       {u"ping SetDomain('example.org')"_s}, TPost{u"ping"_s, PING_DOMAIN_MSG, 0, 0}, {}, u"false"_s},
      {u"Ping_PingDomain of no domain"_s, 'S', [&] { return R(M.Ping_PingDomain(QString())); }, u"false"_s, {}, {},
       {}, u"false"_s},

      // --- web bookmarks: the rows only that family has
      {u"Bookmark_Insert"_s, 'S',
       [&] {
         // Seven arguments that must arrive in this order and unaltered, including the -1 and the
         // fraction of the date. The row is marked 'S' but expects no post: the logged
         // StoreBookmark call is the full effect.
         M.Bookmark_Insert(u"https://a.test/"_s, u"A"_s, 1, -1, 0, 99, 45000.5);
         return QString();
       },
       {}, {B + u"StoreBookmark('https://a.test/', 'A', 1, -1, 0, 99, 45000.5)"_s}, {}, {}, {}},
      {u"Bookmark_InsertBookmark"_s, 'D', [&] { return R(M.Bookmark_InsertBookmark(F.Opaque<TBookmark>())); },
       u"true"_s, {B + u"InsertBookmark(&)"_s}, {}, {}, u"false"_s},
      {u"Bookmark_UpdateBookmarkName"_s, 'D', [&] { return R(M.Bookmark_UpdateBookmarkName(F.Opaque<TBookmark>())); },
       u"true"_s, {B + u"UpdateBookmarkName(&)"_s}, {}, {}, u"false"_s},
      {u"Bookmark_SelectAllFolders"_s, 'D', [&] { return R(M.Bookmark_SelectAllFolders(F.Opaque<TBookmarkList>())); },
       u"true"_s, {B + u"SelectAllFolders(&)"_s}, {}, {}, u"false"_s},
      {u"Bookmark_GetFullBookmarkPath"_s, 'D',
       [&] {
         QString Path;
         const bool OK = M.Bookmark_GetFullBookmarkPath(3, Path);
         return R(OK) + u' ' + Path;
       },
       u"true \\x\\"_s, {B + u"GetFullBookmarkPath(3)"_s}, {}, {}, u"false "_s},
      {u"Bookmark_CheckURI"_s, 'D', [&] { return R(M.Bookmark_CheckURI(u"https://a.test/"_s)); }, u"true"_s,
       {B + u"CheckURI('https://a.test/')"_s}, {}, {}, u"false"_s},
      {u"Bookmark_SearchAutoComplete"_s, 'S',
       [&] {
         TBookmarkACData Query;
         // The search id travels by two routes, in the copied query, logged as "42, 'mail'", and
         // as the second parameter of the posted message. Both expectations depend on this value.
         Query.SearchID = 42;
         Query.SearchStr = u"mail"_s;
         return R(M.Bookmark_SearchAutoComplete(W, Query));
       },
       u"true"_s, {B + u"CopyFromACData(42, 'mail')"_s}, TPost{u"bookmarks"_s, BOOKMARKS_SEARCH_AC_MSG, W, 42},
       TReply{BOOKMARKS_AC_DONE_MSG, W}, u"false"_s},
      {u"Bookmark_CopyToACData"_s, 'C',
       [&] {
         TBookmarkACData Results;
         // The id is filled in before the copy and is the one field the log line shows. It equals
         // the id of the search row, which makes the two rows a matching request and fetch.
         Results.SearchID = 42;
         return R(M.Bookmark_CopyToACData(Results));
       },
       u"true"_s, {B + u"CopyToACData(42)"_s}, {}, {}, u"false"_s},
      {u"Bookmark_UpdateFavIconHash"_s, 'S',
       [&] {
         // The address and the number must reach the store as given. As with the insert row, no
         // message is expected, and with no result to compare the log line decides.
         M.Bookmark_UpdateFavIconHash(u"https://a.test/"_s, 99);
         return QString();
       },
       {}, {B + u"UpdateFavIconHash('https://a.test/', 99)"_s}, {}, {}, {}},
      {u"Bookmark_SearchFavIcon of no listed image"_s, 'M',
       [&] { return R(M.Bookmark_SearchFavIcon(F.Opaque<TBookmark>())); }, u"false"_s, {B + u"BookmarkIconHash(&)"_s},
       {}, {}, u"false"_s},
      {u"Bookmark_Cache_Delete"_s, 'P', [&] { M.Bookmark_Cache_Delete(W); return QString(); }, {}, {},
       TPost{u"bookmarks"_s, DB_CLEAR_CACHE_MSG, W, 0}, TReply{DB_CACHE_CLEARED_MSG, W}, {}},
  };
}

}  // namespace facade
