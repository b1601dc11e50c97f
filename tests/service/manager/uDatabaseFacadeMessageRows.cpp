// The facade table's rows of newsgroups.db and email.db.
#include <QStringList>
#include <vector>

#include "DatabaseFacadeRows.h"
#include "foundation/uDateTime.h"
#include "resources/elements/uResourceElement.h"
#include "service/manager/uDownloadManager.h"
#include "storage/messages/uMessageDBMessages.h"

namespace facade {

// Builds the part of the facade table that covers the newsgroup and email stores, one row per call
// on the download manager. Nothing is called while the table is built: a row pairs a deferred
// lambda with the answer, the log lines, the posted message and the reply expected of it. Direct
// rows ('D') expect no post, posted rows ('P') expect a post and no log line, and staged rows
// ('S') mostly combine the two. Lambdas turn their result and output arguments into one string
// through R, so a plain text comparison covers them. The rows lean on objects held by F, which
// must outlive the returned vector.
std::vector<TFacadeRow> MessageDatabaseRows(TFacadeCase& F) {
  // The lambdas capture by reference and run later, so M has to be a reference to the manager
  // inside F. A local copy would be gone by the time a row is run.
  TDownloadManager& M = F.M;
  // A reference to the case's own value: the calls run after this function returned.
  const win::HWND& W = F.W;
  // Unlike W, this is a local value, read once while the table is built. It may appear in the
  // TReply fields, which are filled in at once, but not inside a lambda, where it would dangle
  // after the return.
  const win::HWND WC = F.ControlWindow.Handle();
  // N and E are the store prefixes of the expected log lines. They are locals too, used while the
  // strings are put together here; a lambda that captured one would read a destroyed string.
  const QString N = u"newsgroups "_s;
  const QString E = u"email "_s;
  // A reference to an article obtained through F, shared by the rows that pass one. Expected log
  // lines print it as '&', so its content plays no part in the comparison.
  TArticle& Art = F.Opaque<TArticle>();

  // Field order: row name, kind letter, call, expected answer, expected log lines, expected post,
  // expected reply, and last the answer when the thread object is missing. A post holds the thread
  // name, the message and its two parameters; a reply holds the message and the window that gets
  // it. Empty braces mean that nothing is expected there, and calls without a result leave both
  // answers empty.
  return {
      // --- newsgroups.db
      {u"NNTP_StoreServer"_s, 'D', [&] { return R(M.NNTP_StoreServer(F.NewsServer)); }, u"7"_s,
       {N + u"StoreServer("_s + F.NewsServer.URI() + u")"_s}, {}, {}, u"0"_s},
      {u"NNTP_UpdateServer"_s, 'D', [&] { return R(M.NNTP_UpdateServer(1, 563, u"h"_s, u"u"_s, u"p"_s)); }, u"true"_s,
       {N + u"UpdateServer(1, 563, 'h', 'u', 'p')"_s}, {}, {}, u"false"_s},
      {u"NNTP_GetServerDate"_s, 'D',
       [&] {
         // Starting from 0 gives the refused case a defined text, "false 0", even if the call
         // leaves the date untouched. With the store present the same variable must come back as
         // 45000.5.
         TDateTime Date = 0;
         const bool OK = M.NNTP_GetServerDate(u"news.test"_s, Date);
         // The success flag and the output value are joined by a space, so one string checks both.
         // Other rows with output arguments follow the same pattern.
         return R(OK) + u' ' + R(Date);
       },
       u"true 45000.5"_s, {N + u"GetServerDate('news.test')"_s}, {}, {}, u"false 0"_s},
      {u"NNTP_UpdateServerDate"_s, 'D',
       [&] {
         // Two groups are added because the log line records the list by its size: the closing 2
         // in "UpdateServerDate('news.test', 45000, 2)" is this count. Adding or removing an entry
         // changes the expected text.
         TNewsgroupList List;
         List.AddInfoItem(u"alt.test"_s, 9, 1);
         List.AddInfoItem(u"comp.test"_s, 9, 1);
         // The date 45000.0 is logged as 45000, without a fraction, whereas 45000.5 elsewhere
         // keeps its decimals.
         return R(M.NNTP_UpdateServerDate(u"news.test"_s, 45000.0, List));
       },
       u"true"_s, {N + u"UpdateServerDate('news.test', 45000, 2)"_s}, {}, {}, u"false"_s},
      {u"NNTP_StoreHeaders by name"_s, 'D',
       [&] {
         // One default element, logged as its count. In "'alt.test', 1, 1, 10, 500" the first 1 is
         // the array size and the other three numbers are the arguments that follow it.
         TNNTPHeaderInfoArray Headers(1);
         return R(M.NNTP_StoreHeaders(u"news.test"_s, u"alt.test"_s, Headers, 1, 10, 500));
       },
       u"true"_s, {N + u"StoreHeaders('news.test', 'alt.test', 1, 1, 10, 500)"_s}, {}, {}, u"false"_s},
      {u"NNTP_StoreHeaders by id"_s, 'D',
       [&] {
         TNNTPHeaderInfoArray Headers(1);
         // The overload taking a group id. Its log line starts with 4 in place of the two names,
         // which tells the two overloads apart; the rest matches the row by name.
         return R(M.NNTP_StoreHeaders(4, Headers, 1, 10, 500));
       },
       u"true"_s, {N + u"StoreHeaders(4, 1, 1, 10, 500)"_s}, {}, {}, u"false"_s},
      {u"NNTP_GetHeaders by name"_s, 'D',
       [&] {
         // Left empty, so the log shows a count of 0 ahead of the 2 passed as the last argument.
         // The array is an output, but the answer holds just the flag.
         TNNTPHeaderInfoArray Headers;
         return R(M.NNTP_GetHeaders(u"news.test"_s, u"alt.test"_s, Headers, 2));
       },
       u"true"_s, {N + u"GetHeaders('news.test', 'alt.test', 0, 2)"_s}, {}, {}, u"false"_s},
      {u"NNTP_GetHeaders by id"_s, 'D',
       [&] {
         TNNTPHeaderInfoArray Headers;
         // The same request through the id overload: 4 replaces host and group in the log,
         // followed again by the empty array's 0 and the 2.
         return R(M.NNTP_GetHeaders(4, Headers, 2));
       },
       u"true"_s, {N + u"GetHeaders(4, 0, 2)"_s}, {}, {}, u"false"_s},
      {u"NNTP_GetHeader"_s, 'D',
       [&] {
         // A fresh header object for the call to fill. The log line shows 0 in its position, and
         // none of its members are rendered in the answer.
         TNNTPHeaderInfo Header;
         return R(M.NNTP_GetHeader(u"news.test"_s, u"alt.test"_s, u"<m@x>"_s, Header));
       },
       u"true"_s, {N + u"GetHeader('news.test', 'alt.test', '<m@x>', 0)"_s}, {}, {}, u"false"_s},
      {u"NNTP_StoreArticle by name"_s, 'D',
       [&] { return R(M.NNTP_StoreArticle(u"news.test"_s, u"alt.test"_s, u"<m@x>"_s, Art, 32)); }, u"true"_s,
       {N + u"StoreArticle('news.test', 'alt.test', '<m@x>', &, 32)"_s}, {}, {}, u"false"_s},
      {u"NNTP_StoreArticle by id"_s, 'D', [&] { return R(M.NNTP_StoreArticle(4, u"<m@x>"_s, Art, 32)); }, u"true"_s,
       {N + u"StoreArticle(4, '<m@x>', &, 32)"_s}, {}, {}, u"false"_s},
      {u"NNTP_GetArticle by name"_s, 'D',
       [&] { return R(M.NNTP_GetArticle(u"news.test"_s, u"alt.test"_s, u"<m@x>"_s, Art)); }, u"true"_s,
       {N + u"GetArticle('news.test', 'alt.test', '<m@x>', &)"_s}, {}, {}, u"false"_s},
      {u"NNTP_GetArticle by id"_s, 'D', [&] { return R(M.NNTP_GetArticle(4, u"<m@x>"_s, Art)); }, u"true"_s,
       {N + u"GetArticle(4, '<m@x>', &)"_s}, {}, {}, u"false"_s},
      {u"NNTP_SetArticleRead by name"_s, 'D',
       [&] { return R(M.NNTP_SetArticleRead(u"news.test"_s, u"alt.test"_s, u"<m@x>"_s, true)); }, u"true"_s,
       {N + u"SetArticleRead('news.test', 'alt.test', '<m@x>', true)"_s}, {}, {}, u"false"_s},
      {u"NNTP_SetArticleRead by id"_s, 'D', [&] { return R(M.NNTP_SetArticleRead(4, u"<m@x>"_s, false)); }, u"true"_s,
       {N + u"SetArticleRead(4, '<m@x>', false)"_s}, {}, {}, u"false"_s},
      {u"NNTP_DeleteArticles below a number"_s, 'D', [&] { return R(M.NNTP_DeleteArticles(4, 100)); }, u"true"_s,
       {N + u"DeleteArticles(4, 100)"_s}, {}, {}, u"false"_s},
      {u"NNTP_DeleteArticles all"_s, 'D', [&] { return R(M.NNTP_DeleteArticles(4)); }, u"true"_s,
       {N + u"DeleteArticles(4)"_s}, {}, {}, u"false"_s},
      {u"NNTP_DeleteArticlesByDate"_s, 'D', [&] { return R(M.NNTP_DeleteArticlesByDate(4, 45000.25)); }, u"true"_s,
       {N + u"DeleteArticlesByDate(4, 45000.25)"_s}, {}, {}, u"false"_s},
      {u"NNTP_DeleteUnsubsArticles"_s, 'P', [&] { M.NNTP_DeleteUnsubsArticles(W); return QString(); }, {}, {},
       TPost{u"newsgroups"_s, NNTPDB_DELETE_UNSUBSCRIBED_MSG, W, 0}, TReply{NNTPDB_UNSUBSCRIBED_DELETED_MSG, W}, {}},
      {u"NNTP_ToggleMessageFlags label 3"_s, 'D',
       [&] {
         // Two ids, so that the log proves the whole selection is handed on: it must read [1,2].
         TIntegerDynArray Selection{1, 2};
         // The caller passes a label index, the store receives a bit mask. Index 3 becomes 4096 <<
         // 3 = 32768, the first number in the expected log line; label 0 in the email rows gives
         // 4096 by the same rule.
         return R(M.NNTP_ToggleMessageFlags(3, Selection, true));
       },
       u"true"_s, {N + u"ToggleMessageFlags(32768, [1,2], true)"_s}, {}, {}, u"false"_s},
      {u"NNTP_ToggleMessageFlags the seen index"_s, 'D',
       [&] {
         TIntegerDynArray Selection{1};
         // The largest 32-bit int is a reserved index outside the label range. It must be mapped
         // to flag 32 before any shift is made, since shifting by that amount is undefined in C++.
         return R(M.NNTP_ToggleMessageFlags(2147483647, Selection, false));
       },
       u"true"_s, {N + u"ToggleMessageFlags(32, [1], false)"_s}, {}, {}, u"false"_s},
      {u"NNTP_ToggleMessageFlags label 16"_s, 'D',
       [&] {
         TIntegerDynArray Selection{1};
         // Index 16 lies beyond the accepted labels. The row expects false and an empty log, so
         // the refusal has to come before the store is reached. The limit is one of index and not
         // of overflow: 4096 << 16 is 268435456, which still fits an int.
         return R(M.NNTP_ToggleMessageFlags(16, Selection, false));
       },
       u"false"_s, {}, {}, {}, u"false"_s},
      {u"NNTP_GetArtFlags"_s, 'D',
       [&] {
         TArticlesFlagsCfgArray Rules;
         // The log line quotes the search text of the first rule, so setting this one field is
         // enough to show that the caller's array arrived. Element 0 is written without resizing,
         // which relies on the array type having elements from construction.
         Rules[0].SearchStr = u"boss"_s;
         return R(M.NNTP_GetArtFlags(Rules));
       },
       u"true"_s, {N + u"GetArtFlags('boss')"_s}, {}, {}, u"false"_s},
      {u"NNTP_SetArtFlags"_s, 'D',
       [&] {
         TArticlesFlagsCfgArray Rules;
         // A different text from the row that gets the rules, so the two log lines differ in their
         // argument as well as in the method name.
         Rules[0].SearchStr = u"list"_s;
         return R(M.NNTP_SetArtFlags(Rules));
       },
       u"true"_s, {N + u"SetArtFlags('list')"_s}, {}, {}, u"false"_s},
      {u"NNTP_MaxArticleNumber by name"_s, 'D', [&] { return R(M.NNTP_MaxArticleNumber(u"h"_s, u"alt.test"_s)); },
       u"7"_s, {N + u"MaxArticleNumber('h', 'alt.test')"_s}, {}, {}, u"0"_s},
      {u"NNTP_MaxArticleNumber"_s, 'D', [&] { return R(M.NNTP_MaxArticleNumber(4)); }, u"7"_s,
       {N + u"MaxArticleNumber(4)"_s}, {}, {}, u"0"_s},
      {u"NNTP_GetNewsgroupID"_s, 'D', [&] { return R(M.NNTP_GetNewsgroupID(2, u"alt.test"_s)); }, u"7"_s,
       {N + u"GetNewsgroupID(2, 'alt.test')"_s}, {}, {}, u"0"_s},
      {u"NNTP_GetNewsgroupSubscription"_s, 'D',
       [&] {
         // Passed in empty, which gives the 0 in the log line. The array is there to be filled;
         // the row compares the returned flag alone.
         TNNTPSubscriptionInfoArray Subscriptions;
         return R(M.NNTP_GetNewsgroupSubscription(Subscriptions));
       },
       u"true"_s, {N + u"GetNewsgroupSubscription(0)"_s}, {}, {}, u"false"_s},
      {u"NNTP_SetNewsgroupSubscribed by address"_s, 'D',
       [&] { return R(M.NNTP_SetNewsgroupSubscribed(u"news://news.test/alt.t%65st/12"_s, false)); }, u"true"_s,
       {N + u"SetNewsgroupSubscribed('news.test', 'alt.test', false, true)"_s}, {}, {}, u"false"_s},
      {u"NNTP_SetNewsgroupSubscribed by id"_s, 'D', [&] { return R(M.NNTP_SetNewsgroupSubscribed(4, true)); },
       u"true"_s, {N + u"SetNewsgroupSubscribed(4, true, true)"_s}, {}, {}, u"false"_s},
      {u"NNTP_GetNewsgroupDate by name"_s, 'D',
       [&] { return R(M.NNTP_GetNewsgroupDate(u"news.test"_s, u"alt.test"_s)); }, u"45000.5"_s,
       {N + u"GetNewsgroupDate('news.test', 'alt.test')"_s}, {}, {}, u"0"_s},
      {u"NNTP_GetNewsgroupDate by id"_s, 'D', [&] { return R(M.NNTP_GetNewsgroupDate(4)); }, u"45000.5"_s,
       {N + u"GetNewsgroupDate(4)"_s}, {}, {}, u"0"_s},
      {u"NNTP_SetNewsgroupDate by name"_s, 'D',
       [&] { return R(M.NNTP_SetNewsgroupDate(u"news.test"_s, u"alt.test"_s, 45000.75)); }, u"true"_s,
       {N + u"SetNewsgroupDate('news.test', 'alt.test', 45000.75)"_s}, {}, {}, u"false"_s},
      {u"NNTP_SetNewsgroupDate by id"_s, 'D', [&] { return R(M.NNTP_SetNewsgroupDate(4, 45000.75)); }, u"true"_s,
       {N + u"SetNewsgroupDate(4, 45000.75)"_s}, {}, {}, u"false"_s},
      {u"NNTP_GetNewsgroupInfo staged"_s, 'S', [&] { return R(M.NNTP_GetNewsgroupInfo(&F.Control, 4)); }, u"true"_s,
       {N + u"SetWinControl(&)"_s}, TPost{u"newsgroups"_s, NNTPDB_GET_NEWSGROUP_MSG, 0, 4},
       TReply{NNTPDB_NEWSGROUP_DONE_MSG, WC}, u"false"_s},
      // Colour 0x12345678 keeps its low 24 bits, interval 64 travels as 0, type 2 in the top bits.
      {u"NNTP_SetNewsgroupInfo staged"_s, 'S',
       [&] { return R(M.NNTP_SetNewsgroupInfo(&F.Control, 4, 64, 0x12345678, 2)); }, u"true"_s,
       {N + u"SetWinControl(&)"_s}, TPost{u"newsgroups"_s, NNTPDB_SET_NEWSGROUP_MSG, 0x80345678, 4},
       TReply{NNTPDB_NEWSGROUP_SAVED_MSG, WC}, u"false"_s},
      {u"NNTP_GetNewsgroupInfo direct"_s, 'D',
       [&] {
         // Host is the one string of these four that is rendered. User, Password and Name are
         // needed for the argument list, and a change in them does not alter the answer.
         QString Host, User, Password, Name;
         // Port, Color and Type have no value of their own until set. The zeros here are what the
         // refused answer "false :0 0 0" prints if the call does not write to them.
         int Port = 0;
         TColor Color = 0;
         quint8 Type = 0;
         const bool OK = M.NNTP_GetNewsgroupInfo(4, Host, User, Password, Name, Port, Color, Type);
         // The colon stands between host and port, so an empty host still leaves a readable ":0".
         // The expected colour 1193046 is 0x123456 in decimal. The cast makes R format the colour
         // as an int.
         return R(OK) + u' ' + Host + u':' + R(Port) + u' ' + R(static_cast<int>(Color)) + u' ' + R(Type);
       },
       u"true news.test:119 1193046 2"_s, {N + u"GetNewsgroupInfo(4)"_s}, {}, {}, u"false :0 0 0"_s},
      {u"NNTP_GetLocalFolders"_s, 'D',
       [&] {
         // An empty array again, logged as 0. It stands for a caller that wants the folders filled
         // in and has nothing to pass.
         TNNTPLocalFolderInfoArray Folders;
         return R(M.NNTP_GetLocalFolders(Folders));
       },
       u"true"_s, {N + u"GetLocalFolders(0)"_s}, {}, {}, u"false"_s},
      {u"NNTP_AddLocalFolder"_s, 'D', [&] { return R(M.NNTP_AddLocalFolder(0, u"Saved"_s)); }, u"true"_s,
       {N + u"AddLocalFolder(0, 'Saved')"_s}, {}, {}, u"false"_s},
      {u"NNTP_DeleteLocalFolder"_s, 'D', [&] { return R(M.NNTP_DeleteLocalFolder(3)); }, u"true"_s,
       {N + u"DeleteLocalFolder(3)"_s}, {}, {}, u"false"_s},
      {u"NNTP_TrashLocalFolder"_s, 'D', [&] { return R(M.NNTP_TrashLocalFolder(3)); }, u"true"_s,
       {N + u"TrashLocalFolder(3)"_s}, {}, {}, u"false"_s},
      {u"NNTP_RenameFolder"_s, 'D', [&] { return R(M.NNTP_RenameFolder(3, u"New"_s)); }, u"true"_s,
       {N + u"RenameFolder(3, 'New')"_s}, {}, {}, u"false"_s},
      {u"NNTP_MoveFolder"_s, 'D', [&] { return R(M.NNTP_MoveFolder(3, 1)); }, u"true"_s, {N + u"MoveFolder(3, 1)"_s}, {},
       {}, u"false"_s},
      {u"NNTP_GetFolderID"_s, 'D', [&] { return R(M.NNTP_GetFolderID(2)); }, u"7"_s, {N + u"GetFolderID(2)"_s}, {}, {},
       u"-1"_s},
      {u"NNTP_FolderHasFlagParent"_s, 'D', [&] { return R(M.NNTP_FolderHasFlagParent(3, 2)); }, u"true"_s,
       {N + u"FolderHasFlagParent(3, 2)"_s}, {}, {}, u"false"_s},
      {u"NNTP_MessageHasFlagParent"_s, 'D', [&] { return R(M.NNTP_MessageHasFlagParent(8, 2)); }, u"true"_s,
       {N + u"MessageHasFlagParent(8, 2)"_s}, {}, {}, u"false"_s},
      {u"NNTP_GetLocalArtHeaders"_s, 'D',
       [&] {
         // The log prints the size of this array last, as in the call: "GetLocalArtHeaders(3, 1,
         // 0)" is the two numbers followed by the empty array.
         TNNTPHeaderInfoArray Headers;
         return R(M.NNTP_GetLocalArtHeaders(3, 1, Headers));
       },
       u"true"_s, {N + u"GetLocalArtHeaders(3, 1, 0)"_s}, {}, {}, u"false"_s},
      {u"NNTP_GetLocalArticle"_s, 'D',
       [&] {
         // Both start at 0 for the refused answer, where they are printed behind the false flag.
         int Signature = 0, Flags = 0;
         QString URI;
         const bool OK = M.NNTP_GetLocalArticle(8, Art, Signature, Flags, URI);
         // The separator before URI is added whether or not there is a URI. The refused answer is
         // therefore "false 0 0 " with a space at the end, and trimming that space in the table
         // would break the match.
         return R(OK) + u' ' + R(Signature) + u' ' + R(Flags) + u' ' + URI;
       },
       u"true 3 32 news://news.test/alt.test"_s, {N + u"GetLocalArticle(8, &)"_s}, {}, {}, u"false 0 0 "_s},
      {u"NNTP_InsertLocalArticle"_s, 'D',
       [&] { return R(M.NNTP_InsertLocalArticle(Art, 3, 1, 32, u"news://news.test/alt.test"_s)); }, u"true"_s,
       {N + u"InsertLocalArticle(&, 3, 1, 32, 'news://news.test/alt.test')"_s}, {}, {}, u"false"_s},
      {u"NNTP_UpdateLocalArticle"_s, 'D',
       [&] { return R(M.NNTP_UpdateLocalArticle(Art, 8, 3, 1, 32, u"news://news.test/alt.test"_s)); }, u"true"_s,
       {N + u"UpdateLocalArticle(&, 8, 3, 1, 32, 'news://news.test/alt.test')"_s}, {}, {}, u"false"_s},
      {u"NNTP_SetLocalArticleRead"_s, 'D', [&] { return R(M.NNTP_SetLocalArticleRead(8, true)); }, u"true"_s,
       {N + u"SetLocalArticleRead(8, true)"_s}, {}, {}, u"false"_s},
      {u"NNTP_DelLocalArticle"_s, 'D',
       [&] {
         // The first id is repeated inside the selection. Both must show up in the log, as 8 and
         // as [8,9], because the single id and the list are separate arguments.
         TIntegerDynArray Selection{8, 9};
         return R(M.NNTP_DelLocalArticle(8, Selection));
       },
       u"true"_s, {N + u"DelLocalArticle(8, [8,9])"_s}, {}, {}, u"false"_s},
      {u"NNTP_TrashLocalArticle"_s, 'D',
       [&] {
         // A selection of one, holding the same id as the first argument. The log is expected to
         // keep the brackets, [8], and not to merge the two.
         TIntegerDynArray Selection{8};
         return R(M.NNTP_TrashLocalArticle(8, Selection));
       },
       u"true"_s, {N + u"TrashLocalArticle(8, [8])"_s}, {}, {}, u"false"_s},
      {u"NNTP_MoveLocalArticle"_s, 'D',
       [&] {
         // With nothing selected the call must still go through, on message 8 alone: the log line
         // ends in [] and the answer is true. An early exit on an empty selection would break this
         // row.
         TIntegerDynArray Selection;
         return R(M.NNTP_MoveLocalArticle(8, 3, Selection));
       },
       u"true"_s, {N + u"MoveLocalArticle(8, 3, [])"_s}, {}, {}, u"false"_s},
      {u"NNTP_EmptyTrash"_s, 'D', [&] { return R(M.NNTP_EmptyTrash()); }, u"true"_s, {N + u"EmptyTrash()"_s}, {}, {},
       u"false"_s},
      {u"NNTP_FullCheck"_s, 'P', [&] { M.NNTP_FullCheck(W); return QString(); }, {}, {},
       TPost{u"newsgroups"_s, DB_FULL_CHECK_MSG, W, 0}, TReply{DB_CHECK_DONE_MSG, W}, {}},

      // --- email.db
      {u"EMAIL_GetAccount"_s, 'D',
       [&] {
         TEmailConfig Account;
         const bool OK = M.EMAIL_GetAccount(3, Account);
         // Printing the ID shows that the account object was really filled, since a flag alone
         // would not. Found gives "true 3", and refused gives "false 0".
         return R(OK) + u' ' + R(Account.ID);
       },
       u"true 3"_s, {E + u"GetAccount(3)"_s}, {}, {}, u"false 0"_s},
      {u"EMAIL_AccountExists"_s, 'D', [&] { return R(M.EMAIL_AccountExists(3)); }, u"true"_s, {E + u"AccountExists(3)"_s},
       {}, {}, u"false"_s},
      {u"EMAIL_GetDefaultAccount"_s, 'D',
       [&] {
         // The log prints the account as '&', so this row checks that the request is passed on and
         // that the flag comes back, and nothing about the account itself.
         TEmailConfig Account;
         return R(M.EMAIL_GetDefaultAccount(Account));
       },
       u"true"_s, {E + u"GetDefaultAccount(&)"_s}, {}, {}, u"false"_s},
      {u"EMAIL_GetAccounts"_s, 'D',
       [&] {
         // The list starts empty and is logged by its count, 0. The row that stores accounts has
         // one entry and logs 1.
         TFastObjectList<TEmailConfig> Accounts;
         return R(M.EMAIL_GetAccounts(Accounts));
       },
       u"true"_s, {E + u"GetAccounts(0)"_s}, {}, {}, u"false"_s},
      // The scheduler row here is a double, not the job scheduler: registering
      // fails quietly, the store and the clean-up command go ahead.
      {u"EMAIL_SetAccounts"_s, 'S',
       [&] {
         TFastObjectList<TEmailConfig> Accounts;
         // Created on the heap because the list holds pointers. The lambda never deletes it after
         // Add, so its lifetime is left to the list.
         auto* Account = new TEmailConfig;
         Accounts.Add(Account);
         Account->ID = 3;
         // The account is marked as changed before the list is handed over. The row then expects
         // two effects in one call: the store's log line, and the clean-up message posted to the
         // scheduler with both parameters 0.
         Account->Modified = true;
         // The argument is a pointer and may be null: the next row passes nullptr and expects
         // false, no log line and no post, even with the thread objects in place.
         return R(M.EMAIL_SetAccounts(&Accounts));
       },
       u"true"_s, {E + u"SetAccounts(1)"_s}, TPost{u"scheduler"_s, JOB_SCHEDULER_PURGE_MSG, 0, 0}, {}, u"false"_s},
      {u"EMAIL_SetAccounts without a list"_s, 'S', [&] { return R(M.EMAIL_SetAccounts(nullptr)); }, u"false"_s, {},
       {}, {}, u"false"_s},
      {u"EMAIL_GetFolders"_s, 'D',
       [&] {
         // Only the array is passed here. The -1 in "GetFolders(0, -1)" is not an argument of this
         // lambda, so the row also pins the value supplied on the way to the store.
         TEmailFolderArray Folders;
         return R(M.EMAIL_GetFolders(Folders));
       },
       u"true"_s, {E + u"GetFolders(0, -1)"_s}, {}, {}, u"false"_s},
      {u"EMAIL_GetSubFolderIDs"_s, 'D',
       [&] {
         // Integer arrays are logged element by element in brackets, so an empty one appears as []
         // and not as a count of 0.
         TIntegerDynArray IDs;
         return R(M.EMAIL_GetSubFolderIDs(2, IDs));
       },
       u"true"_s, {E + u"GetSubFolderIDs(2, [])"_s}, {}, {}, u"false"_s},
      {u"EMAIL_AddFolder"_s, 'D', [&] { return R(M.EMAIL_AddFolder(1, 3, u"Work"_s)); }, u"true"_s,
       {E + u"AddFolder(1, 3, 'Work')"_s}, {}, {}, u"false"_s},
      {u"EMAIL_RenameFolder"_s, 'D', [&] { return R(M.EMAIL_RenameFolder(5, u"Old"_s)); }, u"true"_s,
       {E + u"RenameFolder(5, 'Old')"_s}, {}, {}, u"false"_s},
      {u"EMAIL_MoveFolder"_s, 'D', [&] { return R(M.EMAIL_MoveFolder(5, 1)); }, u"true"_s, {E + u"MoveFolder(5, 1)"_s},
       {}, {}, u"false"_s},
      {u"EMAIL_DeleteFolder"_s, 'D', [&] { return R(M.EMAIL_DeleteFolder(5, 3)); }, u"true"_s,
       {E + u"DeleteFolder(5, 3)"_s}, {}, {}, u"false"_s},
      {u"EMAIL_TrashFolder"_s, 'D', [&] { return R(M.EMAIL_TrashFolder(5, 3)); }, u"true"_s,
       {E + u"TrashFolder(5, 3)"_s}, {}, {}, u"false"_s},
      {u"EMAIL_EmptyFolder"_s, 'D', [&] { return R(M.EMAIL_EmptyFolder(5)); }, u"true"_s, {E + u"EmptyFolder(5)"_s}, {},
       {}, u"false"_s},
      {u"EMAIL_UpdateFolderExtraFlags"_s, 'D', [&] { return R(M.EMAIL_UpdateFolderExtraFlags(5, 4)); }, u"true"_s,
       {E + u"UpdateFolderExtraFlags(5, 4)"_s}, {}, {}, u"false"_s},
      {u"EMAIL_GetFolderName"_s, 'D',
       [&] {
         // Stays empty when the call is refused, which leaves "false " with its separator as the
         // last character.
         QString Name;
         const bool OK = M.EMAIL_GetFolderName(5, Name);
         return R(OK) + u' ' + Name;
       },
       u"true Inbox"_s, {E + u"GetFolderName(5)"_s}, {}, {}, u"false "_s},
      {u"EMAIL_GetFolderType"_s, 'D', [&] { return R(M.EMAIL_GetFolderType(5)); }, u"7"_s, {E + u"GetFolderType(5)"_s},
       {}, {}, u"6"_s},
      {u"EMAIL_GetFolderAccountID"_s, 'D', [&] { return R(M.EMAIL_GetFolderAccountID(5)); }, u"7"_s,
       {E + u"GetFolderAccountID(5)"_s}, {}, {}, u"-1"_s},
      {u"EMAIL_GetFolderID of a kind"_s, 'D', [&] { return R(M.EMAIL_GetFolderID(3, 2)); }, u"7"_s,
       {E + u"GetFolderID(3, 2)"_s}, {}, {}, u"0"_s},
      {u"EMAIL_GetFolderID of a message"_s, 'D', [&] { return R(M.EMAIL_GetFolderID(12)); }, u"7"_s,
       {E + u"GetFolderID(12)"_s}, {}, {}, u"0"_s},
      {u"EMAIL_GetFolderPath"_s, 'D',
       [&] {
         // The path separator is an input and shows up quoted in the log, while Path is an output
         // and shows up just in the answer, as INBOX/Work.
         QString Path;
         const bool OK = M.EMAIL_GetFolderPath(5, u"/"_s, Path);
         return R(OK) + u' ' + Path;
       },
       u"true INBOX/Work"_s, {E + u"GetFolderPath(5, '/')"_s}, {}, {}, u"false "_s},
      {u"EMAIL_FolderIsRemote"_s, 'D', [&] { return R(M.EMAIL_FolderIsRemote(5)); }, u"true"_s,
       {E + u"FolderIsRemote(5)"_s}, {}, {}, u"false"_s},
      {u"EMAIL_FolderHasFlagParent"_s, 'D', [&] { return R(M.EMAIL_FolderHasFlagParent(3, 5, 4)); }, u"true"_s,
       {E + u"FolderHasFlagParent(3, 5, 4)"_s}, {}, {}, u"false"_s},
      {u"EMAIL_MessageHasFlagParent"_s, 'D', [&] { return R(M.EMAIL_MessageHasFlagParent(3, 12, 4)); }, u"true"_s,
       {E + u"MessageHasFlagParent(3, 12, 4)"_s}, {}, {}, u"false"_s},
      {u"EMAIL_UnReadCount"_s, 'D',
       [&] {
         // A value that must not survive. The log line and both answers show 0, so the count is
         // reset even when there is no thread object. Without that reset the refused answer would
         // be "false 99".
         int Count = 99;
         const bool OK = M.EMAIL_UnReadCount(5, Count);
         return R(OK) + u' ' + R(Count);
       },
       u"true 0"_s, {E + u"UnReadCount(5, 0)"_s}, {}, {}, u"false 0"_s},
      {u"EMAIL_GetHeaders"_s, 'D',
       [&] {
         TEmailHeaderInfoArray Headers;
         TFilterParameters Filter;
         // The one filter field the log line prints. There the subject comes before the header
         // count, "5, 3, 'hi', 0", although the call passes the headers first.
         Filter.MsgSubject = u"hi"_s;
         return R(M.EMAIL_GetHeaders(5, 3, Headers, Filter));
       },
       u"true"_s, {E + u"GetHeaders(5, 3, 'hi', 0)"_s}, {}, {}, u"false"_s},
      {u"EMAIL_GetMsgIDs"_s, 'D',
       [&] {
         // An output array, logged as [] because it is still empty when the store gets it.
         TIntegerDynArray IDs;
         return R(M.EMAIL_GetMsgIDs(5, IDs));
       },
       u"true"_s, {E + u"GetMsgIDs(5, [])"_s}, {}, {}, u"false"_s},
      {u"EMAIL_GetMessage"_s, 'D',
       [&] {
         // The refused answer needs this 0. With the store present the signature comes back as 5,
         // next to the true flag.
         int Signature = 0;
         const bool OK = M.EMAIL_GetMessage(12, Art, Signature, true);
         return R(OK) + u' ' + R(Signature);
       },
       u"true 5"_s, {E + u"GetMessage(12, &, true)"_s}, {}, {}, u"false 0"_s},
      {u"EMAIL_GetSignatureID"_s, 'D',
       [&] {
         // The same 5 and 0 as for the full message, but the log line carries just the id, since
         // no article object is involved.
         int Signature = 0;
         const bool OK = M.EMAIL_GetSignatureID(12, Signature);
         return R(OK) + u' ' + R(Signature);
       },
       u"true 5"_s, {E + u"GetSignatureID(12)"_s}, {}, {}, u"false 0"_s},
      {u"EMAIL_StoreHeader"_s, 'D', [&] { return R(M.EMAIL_StoreHeader(3, Art, 5, 16)); }, u"true"_s,
       {E + u"StoreHeader(3, &, 5, 16)"_s}, {}, {}, u"false"_s},
      {u"EMAIL_InsertMessage"_s, 'D',
       [&] {
         // Goes in as false, yet the log line and the answer both show true, so it is switched on
         // during the call. The refused answer "false false" shows the other outcome.
         bool Exists = false;
         const bool OK = M.EMAIL_InsertMessage(Art, 5, 32, 1, Exists);
         return R(OK) + u' ' + R(Exists);
       },
       u"true true"_s, {E + u"InsertMessage(&, 5, 32, 1, true)"_s}, {}, {}, u"false false"_s},
      {u"EMAIL_UpdateMessage"_s, 'D', [&] { return R(M.EMAIL_UpdateMessage(Art, 12, 5, 32, 1)); }, u"true"_s,
       {E + u"UpdateMessage(&, 12, 5, 32, 1)"_s}, {}, {}, u"false"_s},
      {u"EMAIL_MoveMessage by id"_s, 'D',
       [&] {
         // Message 12 is named twice, alone and in the list, and 6 is the argument between them.
         // The expected text "12, 6, [12,13]" fixes that order, so swapped arguments would show.
         TIntegerDynArray Selection{12, 13};
         return R(M.EMAIL_MoveMessage(12, 6, Selection));
       },
       u"true"_s, {E + u"MoveMessage(12, 6, [12,13])"_s}, {}, {}, u"false"_s},
      {u"EMAIL_MoveMessage by UID"_s, 'D',
       [&] { return R(M.EMAIL_MoveMessage(6, 5, QStringList{u"u1"_s, u"u2"_s})); }, u"true"_s,
       {E + u"MoveMessage(6, 5, [u1,u2])"_s}, {}, {}, u"false"_s},
      {u"EMAIL_TrashMessage"_s, 'D',
       [&] {
         // As with the local articles, an empty selection must not stop the call. Message 12 on
         // its own is enough to get a log line and a true answer.
         TIntegerDynArray Selection;
         return R(M.EMAIL_TrashMessage(12, Selection));
       },
       u"true"_s, {E + u"TrashMessage(12, [])"_s}, {}, {}, u"false"_s},
      {u"EMAIL_DeleteMessage by id"_s, 'D', [&] { return R(M.EMAIL_DeleteMessage(12)); }, u"true"_s,
       {E + u"DeleteMessage(12)"_s}, {}, {}, u"false"_s},
      {u"EMAIL_DeleteMessage selected"_s, 'D',
       [&] {
         // The argument type picks the overload. A TIntegerDynArray goes to the version for ids, a
         // plain int to the single-message one, and a QStringList followed by a number to the
         // version for UIDs.
         TIntegerDynArray Selection{12, 13};
         return R(M.EMAIL_DeleteMessage(Selection));
       },
       u"true"_s, {E + u"DeleteMessage([12,13])"_s}, {}, {}, u"false"_s},
      {u"EMAIL_DeleteMessage by UID"_s, 'D', [&] { return R(M.EMAIL_DeleteMessage(QStringList{u"u1"_s}, 5)); },
       u"true"_s, {E + u"DeleteMessage([u1], 5)"_s}, {}, {}, u"false"_s},
      {u"EMAIL_ArchiveMessages by UID"_s, 'D',
       [&] {
         // Text UIDs are logged without quotes, [u1], whereas a single UID passed as a string is
         // logged with them, 'u1'. The table has to follow that difference.
         QStringList UIDs{u"u1"_s};
         return R(M.EMAIL_ArchiveMessages(3, 5, UIDs));
       },
       u"true"_s, {E + u"ArchiveMessages(3, 5, [u1])"_s}, {}, {}, u"false"_s},
      {u"EMAIL_ArchiveMessages selected"_s, 'D',
       [&] {
         // The id overload of the same call. Its middle argument is 12, the id also found in the
         // selection, where the UID version has 5.
         TIntegerDynArray Selection{12};
         return R(M.EMAIL_ArchiveMessages(3, 12, Selection));
       },
       u"true"_s, {E + u"ArchiveMessages(3, 12, [12])"_s}, {}, {}, u"false"_s},
      {u"EMAIL_SetMessageFlags by id"_s, 'D', [&] { return R(M.EMAIL_SetMessageFlags(12, 34)); }, u"true"_s,
       {E + u"SetMessageFlags(12, 34)"_s}, {}, {}, u"false"_s},
      {u"EMAIL_SetMessageFlags by UID"_s, 'D', [&] { return R(M.EMAIL_SetMessageFlags(5, u"u1"_s, 34)); }, u"true"_s,
       {E + u"SetMessageFlags(5, 'u1', 34)"_s}, {}, {}, u"false"_s},
      {u"EMAIL_GetMessageFlags"_s, 'D', [&] { return R(M.EMAIL_GetMessageFlags(5, u"u1"_s)); }, u"7"_s,
       {E + u"GetMessageFlags(5, 'u1')"_s}, {}, {}, u"0"_s},
      {u"EMAIL_ToggleMessageFlags label 0"_s, 'D',
       [&] {
         // The lowest accepted index: 4096 << 0 leaves 4096. This email call takes no on/off
         // argument, so the log line ends after the selection.
         TIntegerDynArray Selection{12};
         return R(M.EMAIL_ToggleMessageFlags(0, Selection));
       },
       u"true"_s, {E + u"ToggleMessageFlags(4096, [12])"_s}, {}, {}, u"false"_s},
      {u"EMAIL_ToggleMessageFlags label -1"_s, 'D',
       [&] {
         TIntegerDynArray Selection{12};
         // One step below the valid range. It must be turned away before the mask is computed, as
         // a shift by a negative count is undefined in C++; hence false in both answers and no log
         // line.
         return R(M.EMAIL_ToggleMessageFlags(-1, Selection));
       },
       u"false"_s, {}, {}, {}, u"false"_s},
      {u"EMAIL_StoreIMAPFolders"_s, 'D',
       [&] {
         // Two names, one nested in the other by the separator. The log joins them with a comma
         // and no space, which the expected string has to match exactly.
         QStringList Boxes{u"INBOX"_s, u"INBOX/Work"_s};
         return R(M.EMAIL_StoreIMAPFolders(3, u"/"_s, Boxes));
       },
       u"true"_s, {E + u"StoreIMAPFolders(3, '/', [INBOX,INBOX/Work])"_s}, {}, {}, u"false"_s},
      {u"EMAIL_CreateIMAPSubFolder"_s, 'D',
       [&] {
         // Passed as a variable because the call may change it. Both runs start from this value
         // but end differently, 2 with the store and 0 without, so the final value is part of what
         // the row checks.
         auto SearchType = TIMAP4SearchType::imap4DownloadNew;
         // The mailbox argument is fetched from F inside the lambda, when the row runs, and
         // appears as '&' in the log line.
         const int ID =
             M.EMAIL_CreateIMAPSubFolder(3, u"INBOX/Work"_s, u"/"_s, F.Opaque<net::TImapMailbox>(), SearchType);
         return R(ID) + u' ' + R(static_cast<int>(SearchType));
       },
       u"7 2"_s, {E + u"CreateIMAPSubFolder(3, 'INBOX/Work', '/', &)"_s}, {}, {}, u"0 0"_s},
      {u"EMAIL_GetIMAPSubFolderID"_s, 'D', [&] { return R(M.EMAIL_GetIMAPSubFolderID(3, u"INBOX"_s, u"/"_s)); },
       u"7"_s, {E + u"GetIMAPSubFolderID(3, 'INBOX', '/')"_s}, {}, {}, u"0"_s},
      {u"EMAIL_GetUIDValidatyNext"_s, 'D',
       [&] {
         // Stale text on purpose. The log shows two empty strings and both answers are empty
         // behind the flag, so the old values have to be cleared even if the call is refused.
         QString Validity = u"old"_s, Next = u"old"_s;
         const bool OK = M.EMAIL_GetUIDValidatyNext(5, Validity, Next);
         // Bars in place of spaces make empty fields visible: two cleared strings give "true||",
         // and a leftover value would stand out between the bars.
         return R(OK) + u'|' + Validity + u'|' + Next;
       },
       u"true||"_s, {E + u"GetUIDValidatyNext(5, '', '')"_s}, {}, {}, u"false||"_s},
      {u"EMAIL_GetLastInternalDate"_s, 'D',
       [&] {
         // Another leftover value that has to vanish. The date is expected as 0 in the log line,
         // in the normal answer and in the refused one; a 9 anywhere means it was not reset.
         TDateTime Date = 9;
         const bool OK = M.EMAIL_GetLastInternalDate(5, Date);
         return R(OK) + u' ' + R(Date);
       },
       u"true 0"_s, {E + u"GetLastInternalDate(5, 0)"_s}, {}, {}, u"false 0"_s},
      {u"EMAIL_MessagesExists in the account"_s, 'D', [&] { return R(M.EMAIL_MessagesExists(3, u"u1"_s)); }, u"7"_s,
       {E + u"MessagesExists(3, 'u1')"_s}, {}, {}, u"-1"_s},
      {u"EMAIL_MessagesExists in a folder"_s, 'D', [&] { return R(M.EMAIL_MessagesExists(3, 5, u"u1"_s)); },
       u"true"_s, {E + u"MessagesExists(3, 5, 'u1')"_s}, {}, {}, u"false"_s},
      {u"EMAIL_GetMessageUID"_s, 'D',
       [&] {
         QString UID;
         int Folder = 0, Flags = 0;
         bool HasMessage = false;
         const bool OK = M.EMAIL_GetMessageUID(12, UID, Folder, Flags, HasMessage);
         // Five values in a fixed order. When refused, the empty UID sits between two separators,
         // so "false  0 0 false" needs its double space.
         return R(OK) + u' ' + UID + u' ' + R(Folder) + u' ' + R(Flags) + u' ' + R(HasMessage);
       },
       u"true u9 4 2 true"_s, {E + u"GetMessageUID(12)"_s}, {}, {}, u"false  0 0 false"_s},
      {u"EMAIL_GetMessageID"_s, 'D',
       [&] {
         // The id found for the UID comes back here, 11 in the normal answer. The initial 0 is
         // what the refused answer prints if nothing is written.
         int ID = 0;
         const bool OK = M.EMAIL_GetMessageID(5, u"u1"_s, ID);
         return R(OK) + u' ' + R(ID);
       },
       u"true 11"_s, {E + u"GetMessageID(5, 'u1')"_s}, {}, {}, u"false 0"_s},
      {u"EMAIL_CheckAccount without a job"_s, 'M', [&] { return R(M.EMAIL_CheckAccount(nullptr)); }, u"false"_s, {},
       {}, {}, u"false"_s},
      {u"EMAIL_DeleteAccountSignature"_s, 'P', [&] { M.EMAIL_DeleteAccountSignature(2); return QString(); }, {}, {},
       TPost{u"email"_s, EMAILDB_DELETE_SIGNATURE_MSG, 2, 0}, {}, {}},
      {u"EMAIL_UpdateLastCheck"_s, 'P', [&] { M.EMAIL_UpdateLastCheck(3); return QString(); }, {}, {},
       TPost{u"email"_s, EMAILDB_LAST_CHECK_MSG, 3, 0}, {}, {}},
      // Posted, yet refused without the thread object.
      {u"EMAIL_UpdateVCardID"_s, 'S', [&] { return R(M.EMAIL_UpdateVCardID(4, 9)); }, u"true"_s, {},
       TPost{u"email"_s, EMAILDB_UPDATE_VCARD_MSG, 4, 9}, {}, u"false"_s},
      {u"EMAIL_ExportMessages"_s, 'S', [&] { return R(M.EMAIL_ExportMessages(u"/tmp/out"_s, W, 5)); }, u"true"_s,
       {E + u"SetPath('/tmp/out')"_s}, TPost{u"email"_s, EMAILDB_EXPORT_MSG, W, 5}, TReply{EMAILDB_EXPORT_DONE_MSG, W},
       u"false"_s},
      {u"EMAIL_ImportMessages"_s, 'S', [&] { return R(M.EMAIL_ImportMessages(u"/tmp/in"_s, W, 5)); }, u"true"_s,
       {E + u"SetPath('/tmp/in')"_s}, TPost{u"email"_s, EMAILDB_IMPORT_MSG, W, 5}, TReply{EMAILDB_IMPORT_DONE_MSG, W},
       u"false"_s},
      {u"EMAIL_StopProcessing"_s, 'D', [&] { M.EMAIL_StopProcessing(); return QString(); }, {},
       {E + u"SetStopProcessing(true)"_s}, {}, {}, {}},
      {u"EMAIL_FullCheck"_s, 'P', [&] { M.EMAIL_FullCheck(W); return QString(); }, {}, {},
       TPost{u"email"_s, DB_FULL_CHECK_MSG, W, 0}, TReply{DB_CHECK_DONE_MSG, W}, {}},
  };
}

}  // namespace facade
