/*
 * Stands in for the database, bookmark and other service threads, so that a test can see which
 * calls and messages reach them. Direct method calls run on the caller's thread: they write one
 * line of text to the shared TFacadeLog and return the answer the test has set there. Posted
 * commands take another path, through Execute, which records them in the log and lets Reply post
 * the matching completion message. Fixed values are put into some output parameters, so a test can
 * check that they come back through the caller unchanged. The bookmark tree double uses the same
 * log.
 */
#include "FacadeTestDoubles.h"

#include <type_traits>

#include "platform/win/Messages.h"
#include "service/manager/uManagerMessages.h"
#include "service/manager/uSpeedDialImageLink.h"
#include "storage/core/uCacheDBThread.h"
#include "storage/messages/uMessageDBMessages.h"

namespace {

// An argument as the log writes it: numbers and truth values as they are, texts
// quoted, lists in brackets, and a record or object handed by reference as "&".
template <class T>
QString Arg(const T& aValue) {
  // The order of the branches matters. bool is also an arithmetic type and would be logged as 1 or
  // 0 if the integer branch came first, and a floating value would lose its fraction there.
  if constexpr (std::is_same_v<T, bool>) {
    return aValue ? QStringLiteral("true") : QStringLiteral("false");
  } else if constexpr (std::is_floating_point_v<T>) {
    // Up to 12 significant digits are kept without trailing zeros, so 45000.5 is logged as 45000.5
    // and 2.0 as 2.
    return QString::number(aValue, 'g', 12);
  } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
    // Enums are logged by their number. An unsigned 64-bit value above the signed range shows as
    // negative: 18446744073709551615 becomes -1.
    return QString::number(static_cast<qint64>(aValue));
  } else if constexpr (std::is_same_v<T, QString>) {
    return u'\'' + aValue + u'\'';
  } else if constexpr (std::is_same_v<T, QStringList>) {
    // Items are not quoted inside the brackets, so the texts a and b give [a,b], and an empty list
    // gives [].
    return u'[' + aValue.join(u',') + u']';
  } else if constexpr (std::is_same_v<T, TIntegerDynArray>) {
    QStringList Items;
    for (int Item : aValue) Items << QString::number(Item);
    return u'[' + Items.join(u',') + u']';
  } else if constexpr (std::is_same_v<T, TURI>) {
    return aValue.URI();
  } else {
    // Pointers end here as well, including null ones, so the log shows that something was passed
    // but not what or whether it was null.
    return QStringLiteral("&");
  }
}

// What the real threads answer to each command, and where: 0 for no answer.
win::UINT ReplyTo(win::UINT aCommand) {
  switch (aCommand) {
    case NNTPDB_GET_NEWSGROUP_MSG: return NNTPDB_NEWSGROUP_DONE_MSG;
    case NNTPDB_SET_NEWSGROUP_MSG: return NNTPDB_NEWSGROUP_SAVED_MSG;
    case NNTPDB_DELETE_UNSUBSCRIBED_MSG: return NNTPDB_UNSUBSCRIBED_DELETED_MSG;
    case EMAILDB_EXPORT_MSG: return EMAILDB_EXPORT_DONE_MSG;
    case EMAILDB_IMPORT_MSG: return EMAILDB_IMPORT_DONE_MSG;
    case SIGNATURES_LOAD_MSG: return SIGNATURES_LOADED_MSG;
    case CONTACTSDB_SELECT_ALL_MSG: return CONTACTSDB_SELECT_ALL_DONE_MSG;
    // These commands share one rule: the answer has the number right after the command.
    // Renumbering the constants, or putting another between a command and its answer, breaks these
    // replies without a compile error.
    case CONTACTSDB_SAVE_ALL_MSG:
    case CONTACTSDB_EXPORT_MSG:
    case CONTACTSDB_IMPORT_MSG:
    case CONTACTSDB_SAVE_CONTACT_MSG:
    case CONTACTSDB_CHECK_ROOT_DATE_MSG:
    case CONTACTSDB_GET_FULLNAME_MSG:
    case CONTACTSDB_GET_VCARD_MSG:
    case CONTACTSDB_SEARCH_AC_MSG:
    case CONTACTSDB_UPDATE_ADDRESSES_MSG: return aCommand + 1;
    case FEEDSDB_SAVE_SUBSCRIPTION_MSG: return FEEDSDB_SUBSCRIPTION_SAVED_MSG;
    // Full and quick checks report back with the same message, so the receiver can't tell them
    // apart by its number.
    case DB_FULL_CHECK_MSG:
    case DB_QUICK_CHECK_MSG: return DB_CHECK_DONE_MSG;
    case DB_CLEAR_CACHE_MSG: return DB_CACHE_CLEARED_MSG;
    case BOOKMARKS_SELECT_ALL_MSG: return BOOKMARKS_SELECTED_MSG;
    case BOOKMARKS_DELETE_MSG: return BOOKMARKS_DELETED_MSG;
    case BOOKMARKS_SEARCH_AC_MSG: return BOOKMARKS_AC_DONE_MSG;
    default: return 0;
  }
}

}  // namespace

// Takes the lock itself, so a caller must not already hold Lock; std::mutex can't be locked twice
// by the same thread.
void TFacadeLog::Note(const QString& aCall) {
  const std::lock_guard Guard(Lock);
  Calls << aCall;
}

// Reading and emptying happen under one lock, so a call noted by another thread lands either in
// this result or in the next one. Received is left alone.
QStringList TFacadeLog::TakeCalls() {
  const std::lock_guard Guard(Lock);
  return std::exchange(Calls, {});
}

// Gives a copy and leaves the list in place, unlike TakeCalls, so it can be polled while commands
// are still coming in.
std::vector<TReceivedCommand> TFacadeLog::ReceivedCommands() {
  const std::lock_guard Guard(Lock);
  return Received;
}

// Empties both lists in one step. The prepared answers, such as BoolAnswer, keep their values.
void TFacadeLog::Clear() {
  const std::lock_guard Guard(Lock);
  Calls.clear();
  Received.clear();
}

// Scheduler and ping have fixed labels and are settled before the row table is asked. Another row
// with a database file gets its name without the last three characters, so email.db becomes email;
// a row without a file uses its Field text.
QString DoubleLabel(TManagedThread aRow) {
  if (aRow == TManagedThread::JobScheduler) return QStringLiteral("scheduler");
  if (aRow == TManagedThread::Ping) return QStringLiteral("ping");
  const char* File = ManagedThreadRow(aRow).DatabaseFile;
  return File != nullptr ? QString::fromLatin1(File).chopped(3) : QString::fromLatin1(ManagedThreadRow(aRow).Field);
}

// The label is worked out when the factory runs, not when it is made. The factory and the doubles
// it creates share ownership of the log, so it stays alive while one of them can still write to
// it.
TManagedThreadFactory DatabaseThreadDoubleFactory(TManagedThread aRow, std::shared_ptr<TFacadeLog> aLog) {
  return [aRow, aLog](TDownloadManager&) -> std::unique_ptr<win::TThread> {
    return std::make_unique<TDatabaseThreadDouble>(DoubleLabel(aRow), aLog);
  };
}

TDatabaseThreadDouble::TDatabaseThreadDouble(QString aLabel, std::shared_ptr<TFacadeLog> aLog)
    : FLabel(std::move(aLabel)), FLog(std::move(aLog)) {}

// Waits so that Execute can't go on using members that are being destroyed. It does not ask the
// thread to end: Terminate and a message that wakes GetMessage must have come before, or this
// blocks.
TDatabaseThreadDouble::~TDatabaseThreadDouble() { WaitFor(); }

void TDatabaseThreadDouble::Execute() {
  win::MSG Msg{};
  // Peeking creates the thread's message queue. FQueueReady is set after it, so a sender that
  // waits for the flag does not post into nothing.
  win::PeekMessage(Msg, 0, win::WM_USER, win::WM_USER, win::PM_NOREMOVE);
  FQueueReady.store(true);
  // GetMessage returns false on WM_QUIT, which ends the loop; a Terminate on its own is noticed
  // after the next message has been handled.
  while (!Terminated() && win::GetMessage(Msg, 0, 0, 0)) {
    {
      // The command is recorded before it is answered, so a test that has received the answer
      // finds the command in the log. The lock is dropped before Reply posts.
      const std::lock_guard Guard(FLog->Lock);
      FLog->Received.push_back({FLabel, Msg.message, Msg.wParam, Msg.lParam});
    }
    Reply(Msg);
  }
}

// For most commands wParam holds the window that wants the answer. The reply carries 1 in its
// wParam and the command's own lParam, which lets the sender match it to its request. With no
// known answer or a zero target, nothing is posted.
void TDatabaseThreadDouble::Reply(const win::MSG& aMsg) {
  const win::UINT Answer = ReplyTo(aMsg.message);
  if (Answer == 0) return;
  win::HWND Target = static_cast<win::HWND>(aMsg.wParam);
  // The newsgroup settings answer the control staged for them.
  if (aMsg.message == NNTPDB_GET_NEWSGROUP_MSG || aMsg.message == NNTPDB_SET_NEWSGROUP_MSG) {
    // The control is read once into a local, so a change by SetWinControl between the test and the
    // use can't mix two controls. Without a control or an allocated handle the command goes
    // unanswered.
    IWinControlTarget* Control = FWinControl.load();
    Target = Control != nullptr && Control->HandleAllocated() ? Control->Handle() : 0;
  }
  if (Target != 0) win::PostMessage(Target, Answer, 1, aMsg.lParam);
}

// Builds one line from the label, the method name and the arguments in call order; the comma fold
// keeps that order. With the label email, GetFolderID called with 2 and 8 gives: email
// GetFolderID(2, 8).
template <class... TArgs>
void TDatabaseThreadDouble::Note(const char* aName, const TArgs&... aArgs) {
  QStringList Args;
  (Args.append(Arg(aArgs)), ...);
  FLog->Note(FLabel + u' ' + QLatin1String(aName) + u'(' + Args.join(QStringLiteral(", ")) + u')');
}

// Used by the methods that return bool. One BoolAnswer serves them all, so a test that sets it to
// false makes the whole double fail until it is set back. The call is logged whichever answer is
// set.
template <class... TArgs>
bool TDatabaseThreadDouble::Answer(const char* aName, const TArgs&... aArgs) {
  Note(aName, aArgs...);
  return FLog->BoolAnswer.load();
}

// The counterpart of Answer for methods that return a number, with a single IntAnswer shared
// between them.
template <class... TArgs>
int TDatabaseThreadDouble::IntAnswer(const char* aName, const TArgs&... aArgs) {
  Note(aName, aArgs...);
  return FLog->IntAnswer.load();
}

// --- newsgroups.db -----------------------------------------------------------------

int TDatabaseThreadDouble::StoreServer(const TURI& aURI) { return IntAnswer("StoreServer", aURI); }
// The caller's array is emptied, so even a true answer comes with no servers.
bool TDatabaseThreadDouble::GetServers(TNNTPServerInfoArray& aServerArray) {
  aServerArray.clear();
  return Answer("GetServers");
}
bool TDatabaseThreadDouble::UpdateServer(int aServerID, int aPort, const QString& aHost, const QString& aUsername,
                                         const QString& aPassword) {
  return Answer("UpdateServer", aServerID, aPort, aHost, aUsername, aPassword);
}
bool TDatabaseThreadDouble::GetServerDate(const QString& aHost, TDateTime& aRsltDate) {
  // The date is filled in even when BoolAnswer is false, and it is not part of the logged line.
  aRsltDate = FLog->DateAnswer.load();
  return Answer("GetServerDate", aHost);
}
bool TDatabaseThreadDouble::UpdateServerDate(const QString& aHost, TDateTime aPrevDateTime,
                                             TNewsgroupList& aNewsGroupsList) {
  // The list is logged by its number of entries, as are most collections of records below, so a
  // test can check that the caller's list arrived without comparing its contents.
  return Answer("UpdateServerDate", aHost, aPrevDateTime, aNewsGroupsList.Count());
}
// Overloads log the same method name and are told apart by their arguments. This one writes host
// and group first and has six arguments; the one by newsgroup ID has five, and the one for e-mail
// has three.
bool TDatabaseThreadDouble::StoreHeaders(const QString& aHost, const QString& aNewsgroup,
                                         TNNTPHeaderInfoArray& aHeaderArray, int aMin, int aMax, int aMaxArt) {
  return Answer("StoreHeaders", aHost, aNewsgroup, aHeaderArray.size(), aMin, aMax, aMaxArt);
}
bool TDatabaseThreadDouble::StoreHeaders(int aNewsgroupID, TNNTPHeaderInfoArray& aHeaderArray, int aMin, int aMax,
                                         int aMaxArt) {
  return Answer("StoreHeaders", aNewsgroupID, aHeaderArray.size(), aMin, aMax, aMaxArt);
}
bool TDatabaseThreadDouble::GetHeaders(const QString& aHost, const QString& aNewsgroup,
                                       TNNTPHeaderInfoArray& aHeaderArray, int aOrder) {
  // The size is that of the array as the caller handed it in, since nothing is added to it here.
  return Answer("GetHeaders", aHost, aNewsgroup, aHeaderArray.size(), aOrder);
}
bool TDatabaseThreadDouble::GetHeaders(int aNewsgroupID, TNNTPHeaderInfoArray& aHeaderArray, int aOrder) {
  return Answer("GetHeaders", aNewsgroupID, aHeaderArray.size(), aOrder);
}
bool TDatabaseThreadDouble::GetHeader(const QString& aHost, const QString& aNewsgroup, const QString& aMessageID,
                                      TNNTPHeaderInfo& aHeaderInfo) {
  // Number is read from the caller's record, which is otherwise left as it was. A test can preset
  // it and look for it in the log to see that its own record was passed on.
  return Answer("GetHeader", aHost, aNewsgroup, aMessageID, aHeaderInfo.Number);
}
bool TDatabaseThreadDouble::StoreArticle(const QString& aHost, const QString& aNewsgroup, const QString& aMessageID,
                                         const TArticle& aArticle, int aFlags) {
  // The article's address is passed on purpose as a pointer, which Arg writes as "&"; its contents
  // do not reach the log.
  return Answer("StoreArticle", aHost, aNewsgroup, aMessageID, &aArticle, aFlags);
}
bool TDatabaseThreadDouble::StoreArticle(int aNewsgroupID, const QString& aMessageID, const TArticle& aArticle,
                                         int aFlags) {
  return Answer("StoreArticle", aNewsgroupID, aMessageID, &aArticle, aFlags);
}
bool TDatabaseThreadDouble::GetArticle(const QString& aHost, const QString& aNewsgroup, const QString& aMessageID,
                                       TArticle& aArticle) {
  return Answer("GetArticle", aHost, aNewsgroup, aMessageID, &aArticle);
}
bool TDatabaseThreadDouble::GetArticle(int aNewsgroupID, const QString& aMessageID, TArticle& aArticle) {
  return Answer("GetArticle", aNewsgroupID, aMessageID, &aArticle);
}
bool TDatabaseThreadDouble::SetArticleRead(const QString& aHost, const QString& aNewsgroup,
                                           const QString& aMessageID, bool aRead) {
  return Answer("SetArticleRead", aHost, aNewsgroup, aMessageID, aRead);
}
bool TDatabaseThreadDouble::SetArticleRead(int aNewsgroupID, const QString& aMessageID, bool aRead) {
  return Answer("SetArticleRead", aNewsgroupID, aMessageID, aRead);
}
// Logs two arguments where the overload below, which has no article number, logs one:
// DeleteArticles(5, 100) against DeleteArticles(5).
bool TDatabaseThreadDouble::DeleteArticles(int aNewsgroupID, int aArtNumber) {
  return Answer("DeleteArticles", aNewsgroupID, aArtNumber);
}
bool TDatabaseThreadDouble::DeleteArticles(int aNewsgroupID) { return Answer("DeleteArticles", aNewsgroupID); }
bool TDatabaseThreadDouble::DeleteArticlesByDate(int aNewsgroupID, TDateTime aDateTime) {
  return Answer("DeleteArticlesByDate", aNewsgroupID, aDateTime);
}
// The newsgroup form has a third argument for local folders; the e-mail form further down logs
// just the flags and the selection.
bool TDatabaseThreadDouble::ToggleMessageFlags(int aFlags, TIntegerDynArray& aSelection, bool aIsLocalFolder) {
  return Answer("ToggleMessageFlags", aFlags, aSelection, aIsLocalFolder);
}
bool TDatabaseThreadDouble::GetArtFlags(TArticlesFlagsCfgArray& aItemArray) {
  // The first entry's search text stands for the whole array, so element 0 must exist.
  return Answer("GetArtFlags", aItemArray[0].SearchStr);
}
bool TDatabaseThreadDouble::SetArtFlags(TArticlesFlagsCfgArray& aItemArray) {
  return Answer("SetArtFlags", aItemArray[0].SearchStr);
}
int TDatabaseThreadDouble::MaxArticleNumber(const QString& aHost, const QString& aNewsgroup) {
  return IntAnswer("MaxArticleNumber", aHost, aNewsgroup);
}
int TDatabaseThreadDouble::MaxArticleNumber(int aNewsgroupID) { return IntAnswer("MaxArticleNumber", aNewsgroupID); }
int TDatabaseThreadDouble::GetNewsgroupID(int aServerID, const QString& aNewsgroup) {
  return IntAnswer("GetNewsgroupID", aServerID, aNewsgroup);
}
bool TDatabaseThreadDouble::GetNewsgroupSubscription(TNNTPSubscriptionInfoArray& aSubscriptionArray) {
  return Answer("GetNewsgroupSubscription", aSubscriptionArray.size());
}
bool TDatabaseThreadDouble::SetNewsgroupSubscribed(const QString& aHost, const QString& aNewsgroup,
                                                   bool aSubscribed, bool aDeleteMsg) {
  return Answer("SetNewsgroupSubscribed", aHost, aNewsgroup, aSubscribed, aDeleteMsg);
}
bool TDatabaseThreadDouble::SetNewsgroupSubscribed(int aNewsgroupID, bool aSubscribed, bool aDeleteMsg) {
  return Answer("SetNewsgroupSubscribed", aNewsgroupID, aSubscribed, aDeleteMsg);
}
// A date fits neither Answer nor IntAnswer, so the call is noted directly and the shared
// DateAnswer is returned.
TDateTime TDatabaseThreadDouble::GetNewsgroupDate(const QString& aHost, const QString& aNewsgroup) {
  Note("GetNewsgroupDate", aHost, aNewsgroup);
  return FLog->DateAnswer.load();
}
TDateTime TDatabaseThreadDouble::GetNewsgroupDate(int aNewsgroupID) {
  Note("GetNewsgroupDate", aNewsgroupID);
  return FLog->DateAnswer.load();
}
bool TDatabaseThreadDouble::SetNewsgroupDate(const QString& aHost, const QString& aNewsgroup, TDateTime aDate) {
  return Answer("SetNewsgroupDate", aHost, aNewsgroup, aDate);
}
bool TDatabaseThreadDouble::SetNewsgroupDate(int aNewsgroupID, TDateTime aDate) {
  return Answer("SetNewsgroupDate", aNewsgroupID, aDate);
}
bool TDatabaseThreadDouble::GetNewsgroupInfo(int aID, QString& aHost, QString&, QString&, QString&, int& aPort,
                                             TColor& aColor, quint8& aType) {
  const int Port = FLog->NewsPort.load();
  aHost = Port == 0 ? QStringLiteral("news.test") : QStringLiteral("127.0.0.1");
  aPort = Port == 0 ? 119 : Port;
  aColor = 0x123456;
  aType = 2;
  return Answer("GetNewsgroupInfo", aID);
}
bool TDatabaseThreadDouble::GetLocalFolders(TNNTPLocalFolderInfoArray& aLocalFoldersArray) {
  return Answer("GetLocalFolders", aLocalFoldersArray.size());
}
bool TDatabaseThreadDouble::AddLocalFolder(int aParentFolderID, const QString& aName) {
  return Answer("AddLocalFolder", aParentFolderID, aName);
}
bool TDatabaseThreadDouble::DeleteLocalFolder(int aFolderID) { return Answer("DeleteLocalFolder", aFolderID); }
bool TDatabaseThreadDouble::TrashLocalFolder(int aFolderID) { return Answer("TrashLocalFolder", aFolderID); }
bool TDatabaseThreadDouble::RenameFolder(int aFolderID, const QString& aName) {
  return Answer("RenameFolder", aFolderID, aName);
}
bool TDatabaseThreadDouble::MoveFolder(int aFolderID, int aDestFolderID) {
  return Answer("MoveFolder", aFolderID, aDestFolderID);
}
// One argument, the folder flag, marks this as the newsgroup form; the e-mail form has the account
// ID in front of it.
int TDatabaseThreadDouble::GetFolderID(int aFolderFlag) { return IntAnswer("GetFolderID", aFolderFlag); }
bool TDatabaseThreadDouble::FolderHasFlagParent(int aFolderID, int aParentFlag) {
  return Answer("FolderHasFlagParent", aFolderID, aParentFlag);
}
bool TDatabaseThreadDouble::MessageHasFlagParent(int aMessageID, int aParentFlag) {
  return Answer("MessageHasFlagParent", aMessageID, aParentFlag);
}
bool TDatabaseThreadDouble::GetLocalArtHeaders(int aFolderID, int aOrder, TNNTPHeaderInfoArray& aHeaderArray) {
  return Answer("GetLocalArtHeaders", aFolderID, aOrder, aHeaderArray.size());
}
// The signature ID, flags and address are fixed and do not appear in the log line, which has the
// ID and "&" for the article. A test checks them in what the caller gets back.
bool TDatabaseThreadDouble::GetLocalArticle(int aID, TArticle& aArticle, int& aSignatureID, int& aFlags,
                                            QString& aURI) {
  aSignatureID = 3;
  aFlags = 32;
  aURI = QStringLiteral("news://news.test/alt.test");
  return Answer("GetLocalArticle", aID, &aArticle);
}
bool TDatabaseThreadDouble::InsertLocalArticle(const TArticle& aArticle, int aFolderID, int aSignatureID, int aFlags,
                                               const QString& aURI) {
  return Answer("InsertLocalArticle", &aArticle, aFolderID, aSignatureID, aFlags, aURI);
}
bool TDatabaseThreadDouble::UpdateLocalArticle(const TArticle& aArticle, int aArticleID, int aFolderID,
                                               int aSignatureID, int aFlags, const QString& aURI) {
  return Answer("UpdateLocalArticle", &aArticle, aArticleID, aFolderID, aSignatureID, aFlags, aURI);
}
bool TDatabaseThreadDouble::SetLocalArticleRead(int aArticleID, bool aRead) {
  return Answer("SetLocalArticleRead", aArticleID, aRead);
}
// The selection is written out in full, so article 7 with a selection of 7 and 8 gives
// DelLocalArticle(7, [7,8]).
bool TDatabaseThreadDouble::DelLocalArticle(int aID, TIntegerDynArray& aSelArticles) {
  return Answer("DelLocalArticle", aID, aSelArticles);
}
bool TDatabaseThreadDouble::TrashLocalArticle(int aArticleID, TIntegerDynArray& aSelArticles) {
  return Answer("TrashLocalArticle", aArticleID, aSelArticles);
}
bool TDatabaseThreadDouble::MoveLocalArticle(int aArticleID, int aFolderID, TIntegerDynArray& aSelArticles) {
  return Answer("MoveLocalArticle", aArticleID, aFolderID, aSelArticles);
}
bool TDatabaseThreadDouble::EmptyTrash() { return Answer("EmptyTrash"); }
// The control is stored before the call is noted, so once the line is in the log, Reply already
// uses the new control. It is not owned: it must stay valid until it is replaced or no more
// newsgroup commands come. Null is accepted and turns those replies off, though the log shows "&"
// for it too.
void TDatabaseThreadDouble::SetWinControl(IWinControlTarget* aControl) {
  FWinControl.store(aControl);
  Note("SetWinControl", static_cast<const void*>(aControl));
}

// --- email.db ----------------------------------------------------------------------

bool TDatabaseThreadDouble::GetAccount(int aID, TEmailConfig& aConfig) {
  // Just the ID is set, which is enough to show that the caller's own record was filled; its other
  // fields keep their values.
  aConfig.ID = aID;
  return Answer("GetAccount", aID);
}
bool TDatabaseThreadDouble::AccountExists(int aID) { return Answer("AccountExists", aID); }
bool TDatabaseThreadDouble::GetDefaultAccount(TEmailConfig& aConfig) { return Answer("GetDefaultAccount", &aConfig); }
bool TDatabaseThreadDouble::GetAccounts(TFastList<TEmailConfig>& aConfigList) {
  return Answer("GetAccounts", aConfigList.Count());
}
bool TDatabaseThreadDouble::SetAccounts(TFastList<TEmailConfig>& aConfigList) {
  // The hook runs on the calling thread before the call is logged and with no log lock held, so it
  // may use the log itself. What it notes comes ahead of the SetAccounts line.
  if (FLog->OnSetAccounts) FLog->OnSetAccounts();
  return Answer("SetAccounts", aConfigList.Count());
}
bool TDatabaseThreadDouble::GetFolders(TEmailFolderArray& aFolderArray, int aAccountID) {
  return Answer("GetFolders", aFolderArray.size(), aAccountID);
}
bool TDatabaseThreadDouble::GetSubFolderIDs(int aFolderID, TIntegerDynArray& aIDArray) {
  return Answer("GetSubFolderIDs", aFolderID, aIDArray);
}
// The e-mail form takes parent, account and name; the feeds form below takes the name first and
// then the parent.
bool TDatabaseThreadDouble::AddFolder(int aParentFolderID, int aAccountID, const QString& aFolderName) {
  return Answer("AddFolder", aParentFolderID, aAccountID, aFolderName);
}
bool TDatabaseThreadDouble::DeleteFolder(int aFolderID, int aAccountID) {
  return Answer("DeleteFolder", aFolderID, aAccountID);
}
bool TDatabaseThreadDouble::TrashFolder(int aFolderID, int aAccountID) {
  return Answer("TrashFolder", aFolderID, aAccountID);
}
bool TDatabaseThreadDouble::EmptyFolder(int aFolderID) { return Answer("EmptyFolder", aFolderID); }
bool TDatabaseThreadDouble::UpdateFolderExtraFlags(int aFolderID, int aExtraFlags) {
  return Answer("UpdateFolderExtraFlags", aFolderID, aExtraFlags);
}
bool TDatabaseThreadDouble::GetFolderName(int aFolderID, QString& aName) {
  // The same name is given for any folder ID, and also when BoolAnswer is false.
  aName = QStringLiteral("Inbox");
  return Answer("GetFolderName", aFolderID);
}
int TDatabaseThreadDouble::GetFolderType(int aFolderID) { return IntAnswer("GetFolderType", aFolderID); }
int TDatabaseThreadDouble::GetFolderAccountID(int aFolderID) { return IntAnswer("GetFolderAccountID", aFolderID); }
int TDatabaseThreadDouble::GetFolderID(int aAccountID, int aFlag) {
  return IntAnswer("GetFolderID", aAccountID, aFlag);
}
// The separator is worked into the path, so a caller that passes "/" gets INBOX/Work and one that
// passes "." gets INBOX.Work. This shows that the separator reached the double.
bool TDatabaseThreadDouble::GetFolderPath(int aFolderID, const QString& aSeparator, QString& aPath) {
  aPath = QStringLiteral("INBOX") + aSeparator + QStringLiteral("Work");
  return Answer("GetFolderPath", aFolderID, aSeparator);
}
bool TDatabaseThreadDouble::FolderIsRemote(int aFolderID) { return Answer("FolderIsRemote", aFolderID); }
bool TDatabaseThreadDouble::FolderHasFlagParent(int aAccountID, int aFolderID, int aParentFlag) {
  return Answer("FolderHasFlagParent", aAccountID, aFolderID, aParentFlag);
}
bool TDatabaseThreadDouble::MessageHasFlagParent(int aAccountID, int aMessageID, int aParentFlag) {
  return Answer("MessageHasFlagParent", aAccountID, aMessageID, aParentFlag);
}
bool TDatabaseThreadDouble::UnReadCount(int aFolderID, int& aRsltCount) {
  // The count is logged as it came in and is not changed, so a caller sees its own starting value
  // again.
  return Answer("UnReadCount", aFolderID, aRsltCount);
}
bool TDatabaseThreadDouble::GetHeaders(int aFolderID, int aOrder, const TFilterParameters& aFilterParameters,
                                       TEmailHeaderInfoArray& aHeaderArray) {
  // Of the filter, the subject alone is logged; a difference in its other fields does not show.
  return Answer("GetHeaders", aFolderID, aOrder, aFilterParameters.MsgSubject, aHeaderArray.size());
}
bool TDatabaseThreadDouble::GetMsgIDs(int aFolderID, TIntegerDynArray& aIDArray) {
  return Answer("GetMsgIDs", aFolderID, aIDArray);
}
bool TDatabaseThreadDouble::GetMessage(int aMessageID, TArticle& aMessage, bool aSetRead, int& aSignatureID) {
  // Differs from the 3 that GetLocalArticle gives, so a mix-up of the newsgroup and e-mail paths
  // shows in the result.
  aSignatureID = 5;
  return Answer("GetMessage", aMessageID, &aMessage, aSetRead);
}
bool TDatabaseThreadDouble::GetSignatureID(int aMessageID, int& aSignatureID) {
  aSignatureID = 5;
  return Answer("GetSignatureID", aMessageID);
}
bool TDatabaseThreadDouble::StoreHeader(int aAccountID, const TArticle& aMessage, int aFolderID, int aFlags) {
  return Answer("StoreHeader", aAccountID, &aMessage, aFolderID, aFlags);
}
bool TDatabaseThreadDouble::InsertMessage(const TArticle& aMessage, int aFolderID, int aMsgFlags, int aSignatureID,
                                          bool aSetStatus, bool& aMsgExists) {
  // Reports the message as already present on each call, whatever BoolAnswer says about success.
  aMsgExists = true;
  return Answer("InsertMessage", &aMessage, aFolderID, aMsgFlags, aSignatureID, aSetStatus);
}
bool TDatabaseThreadDouble::UpdateMessage(const TArticle& aMessage, int aMessageID, int aFolderID, int aMsgFlags,
                                          int aSignatureID) {
  return Answer("UpdateMessage", &aMessage, aMessageID, aFolderID, aMsgFlags, aSignatureID);
}
// This form works with message IDs: message, target folder, then the numbers, as in MoveMessage(9,
// 4, [9,10]). The form with UIDs further down starts with the target folder, followed by the
// source folder.
bool TDatabaseThreadDouble::MoveMessage(int aMessageID, int aDstFolderID, TIntegerDynArray& aSelection) {
  return Answer("MoveMessage", aMessageID, aDstFolderID, aSelection);
}
bool TDatabaseThreadDouble::TrashMessage(int aMessageID, TIntegerDynArray& aSelection) {
  return Answer("TrashMessage", aMessageID, aSelection);
}
bool TDatabaseThreadDouble::DeleteMessage(int aMessageID) { return Answer("DeleteMessage", aMessageID); }
// Three overloads share this name. A single ID logs DeleteMessage(9), a selection logs
// DeleteMessage([9,10]), and the UID form adds the folder after its list.
bool TDatabaseThreadDouble::DeleteMessage(TIntegerDynArray& aSelection) {
  return Answer("DeleteMessage", aSelection);
}
bool TDatabaseThreadDouble::ArchiveMessages(int aAccountID, int aMessageID, TIntegerDynArray& aSelection) {
  return Answer("ArchiveMessages", aAccountID, aMessageID, aSelection);
}
bool TDatabaseThreadDouble::StoreHeaders(int aAccountID, int aFolderID, const TEmailHeaderBatch& aBatch) {
  return Answer("StoreHeaders", aAccountID, aFolderID, aBatch.Size());
}
bool TDatabaseThreadDouble::SetMessageFlags(int aMessageID, int aFlags) {
  return Answer("SetMessageFlags", aMessageID, aFlags);
}
bool TDatabaseThreadDouble::ToggleMessageFlags(int aFlags, TIntegerDynArray& aSelection) {
  return Answer("ToggleMessageFlags", aFlags, aSelection);
}
// The mailbox names are written out without quotes in the order they were given, while the
// separator, being a single text, is quoted.
bool TDatabaseThreadDouble::StoreIMAPFolders(int aAccountID, const QString& aSeparator, QStringList& aMailBoxes) {
  return Answer("StoreIMAPFolders", aAccountID, aSeparator, aMailBoxes);
}
int TDatabaseThreadDouble::CreateIMAPSubFolder(int aAccountID, const QString& aMailBoxName,
                                               const QString& aMailBoxSeparator, const net::TImapMailbox& aMailBox,
                                               TIMAP4SearchType& aSearchType) {
  // The search type is set to a fixed value whatever IntAnswer holds, so a test can check that it
  // travels back beside the returned folder ID.
  aSearchType = TIMAP4SearchType::imap4DownloadRecent;
  return IntAnswer("CreateIMAPSubFolder", aAccountID, aMailBoxName, aMailBoxSeparator,
                   static_cast<const void*>(&aMailBox));
}
int TDatabaseThreadDouble::GetIMAPSubFolderID(int aAccountID, const QString& aMailBox,
                                              const QString& aMailBoxSeparator) {
  return IntAnswer("GetIMAPSubFolderID", aAccountID, aMailBox, aMailBoxSeparator);
}
bool TDatabaseThreadDouble::StoreUIDNext(int aFolderID, qint64 aUIDNext) {
  return Answer("StoreUIDNext", aFolderID, aUIDNext);
}
bool TDatabaseThreadDouble::GetUIDValidatyNext(int aFolderID, QString& aUIDValidaty, QString& aUIDNext) {
  // Both texts are logged as the caller passed them and are not filled in.
  return Answer("GetUIDValidatyNext", aFolderID, aUIDValidaty, aUIDNext);
}
bool TDatabaseThreadDouble::GetLastInternalDate(int aFolderID, TDateTime& aDate) {
  return Answer("GetLastInternalDate", aFolderID, aDate);
}
// The form without a folder returns a number from IntAnswer, and the one with a folder returns a
// truth value from BoolAnswer, so a test has to set the answer that fits the overload it expects.
int TDatabaseThreadDouble::MessagesExists(int aAccountID, const QString& aUID) {
  return IntAnswer("MessagesExists", aAccountID, aUID);
}
bool TDatabaseThreadDouble::MessagesExists(int aAccountID, int aFolderID, const QString& aUID) {
  return Answer("MessagesExists", aAccountID, aFolderID, aUID);
}
bool TDatabaseThreadDouble::GetMessageUID(int aMessageID, QString& aRsltUID, int& aFolderID, int& aFlags,
                                          bool& aHasMessage) {
  // Four different outputs with four different values, so that two of them swapped on the way back
  // would be noticed.
  aRsltUID = QStringLiteral("u9");
  aFolderID = 4;
  aFlags = 2;
  aHasMessage = true;
  return Answer("GetMessageUID", aMessageID);
}
bool TDatabaseThreadDouble::GetMessageID(int aParentFolderID, const QString& aUID, int& aRsltID) {
  // The ID is handed over even with a false answer; a caller that ignores the result would go on
  // with 11.
  aRsltID = 11;
  return Answer("GetMessageID", aParentFolderID, aUID);
}
int TDatabaseThreadDouble::GetMessageFlags(int aFolderID, const QString& aMessageUID) {
  return IntAnswer("GetMessageFlags", aFolderID, aMessageUID);
}
bool TDatabaseThreadDouble::SetMessageFlags(int aFolderID, const QString& aMessageUID, int aFlags) {
  return Answer("SetMessageFlags", aFolderID, aMessageUID, aFlags);
}
bool TDatabaseThreadDouble::MoveMessage(int aDstFolderID, int aSrcFolderID, const QStringList& aSelectionUIDs) {
  return Answer("MoveMessage", aDstFolderID, aSrcFolderID, aSelectionUIDs);
}
bool TDatabaseThreadDouble::DeleteMessage(const QStringList& aMsgsUIDs, int aFolderID) {
  return Answer("DeleteMessage", aMsgsUIDs, aFolderID);
}
bool TDatabaseThreadDouble::ArchiveMessages(int aAccountID, int aFolderID, QStringList& aUIDs) {
  return Answer("ArchiveMessages", aAccountID, aFolderID, aUIDs);
}
// Methods without a result just leave their line in the log, and the value is not kept.
void TDatabaseThreadDouble::SetPath(const QString& aPath) { Note("SetPath", aPath); }
void TDatabaseThreadDouble::SetStopProcessing(bool aValue) { Note("SetStopProcessing", aValue); }

// --- signatures.db and contacts.db -------------------------------------------------

bool TDatabaseThreadDouble::GetSignatureInfoArray(TSignatureInfoArray& aSignatureInfoArray) {
  // The signature methods log the size of the caller's array and leave its entries alone, so a
  // copy brings back no signatures.
  return Answer("GetSignatureInfoArray", aSignatureInfoArray.size());
}
bool TDatabaseThreadDouble::SetSignatureInfoArray(TSignatureInfoArray& aSignatureInfoArray) {
  return Answer("SetSignatureInfoArray", aSignatureInfoArray.size());
}
bool TDatabaseThreadDouble::CopyToSignatureInfoArray(TSignatureInfoArray& aRsltArray) {
  return Answer("CopyToSignatureInfoArray", aRsltArray.size());
}
bool TDatabaseThreadDouble::CopyContact(const TVCard& aVCard) { return Answer("CopyContact", &aVCard); }
bool TDatabaseThreadDouble::CopyFromContacts(TContactFolder& aSrcFolder) {
  return Answer("CopyFromContacts", &aSrcFolder);
}
// The entries are counted, not listed; a test can choose an unusual count to recognise its array.
bool TDatabaseThreadDouble::CopyFromAddressArray(const TEmailHeaderLbxItemArray& aArray) {
  return Answer("CopyFromAddressArray", aArray.size());
}
bool TDatabaseThreadDouble::CopySearchStr(const QString& aSearchStr) { return Answer("CopySearchStr", aSearchStr); }
void TDatabaseThreadDouble::SetFolderDate(TDateTime aValue) { Note("SetFolderDate", aValue); }
void TDatabaseThreadDouble::SetWorkDir(const QString& aValue) { Note("SetWorkDir", aValue); }
bool TDatabaseThreadDouble::CopyToContacts(TContactFolder& aDestFolder) {
  return Answer("CopyToContacts", &aDestFolder);
}
bool TDatabaseThreadDouble::CopyVCard(int aVCardID, QString& aRsltVCard) {
  // A short marker text and not a full card, so it suits callers that pass the text on without
  // parsing it.
  aRsltVCard = QStringLiteral("BEGIN:VCARD");
  return Answer("CopyVCard", aVCardID);
}
bool TDatabaseThreadDouble::CopyFullName(int aVCardID, QString& aRsltFullName) {
  aRsltFullName = QStringLiteral("Ada");
  return Answer("CopyFullName", aVCardID);
}
bool TDatabaseThreadDouble::CopyToAddressArray(TEmailHeaderLbxItemArray& aArray) {
  return Answer("CopyToAddressArray", aArray.size());
}
// Logs the search text the caller's record holds on arrival. The bookmark overload of the same
// name logs the search ID instead.
bool TDatabaseThreadDouble::CopyToACData(TContactACData& aACData) {
  return Answer("CopyToACData", aACData.SearchStr);
}
bool TDatabaseThreadDouble::SearchContactPhoto(const QString& aAddress, QByteArray& aPhoto) {
  // The photo is two bytes long, enough to see that data came back but not a picture that could be
  // decoded.
  aPhoto = "BM";
  return Answer("SearchContactPhoto", aAddress);
}
int TDatabaseThreadDouble::SearchEmail(const QString& aAddress) { return IntAnswer("SearchEmail", aAddress); }

// --- feeds.db ------------------------------------------------------------------------

bool TDatabaseThreadDouble::GetAllFolders(TFeedFolder& aRootFolder, bool aGetSubscriptions) {
  // Casting to a void pointer makes Arg write "&" for the folder, so the log has no address that
  // would change from run to run.
  return Answer("GetAllFolders", static_cast<const void*>(&aRootFolder), aGetSubscriptions);
}
bool TDatabaseThreadDouble::SetAllFolders(TFeedFolder& aRootFolder) {
  return Answer("SetAllFolders", static_cast<const void*>(&aRootFolder));
}
// The quoted name comes first and then the parent ID, which sets this line apart from the e-mail
// form with its three arguments.
bool TDatabaseThreadDouble::AddFolder(const QString& aName, int aParentID) {
  return Answer("AddFolder", aName, aParentID);
}
bool TDatabaseThreadDouble::EditFolder(const QString& aName, int aID) { return Answer("EditFolder", aName, aID); }
bool TDatabaseThreadDouble::DeleteFolder(int aID) { return Answer("DeleteFolder", aID); }
bool TDatabaseThreadDouble::SubscriptionExists(int aID) { return Answer("SubscriptionExists", aID); }
bool TDatabaseThreadDouble::InsertSubsciption(TFeedSubscription& aSubscription) {
  // The link stands for the whole subscription in the log, and the record gets no new ID here.
  return Answer("InsertSubsciption", aSubscription.Link);
}
bool TDatabaseThreadDouble::DeleteFeedSubscription(int aID) { return Answer("DeleteFeedSubscription", aID); }
bool TDatabaseThreadDouble::MoveFeed(int aID, int aDestFolderID) { return Answer("MoveFeed", aID, aDestFolderID); }
// Address, name, colour and type are fixed and independent of the ID asked for. The ID alone is
// logged.
bool TDatabaseThreadDouble::GetSubscriptionInfo(QString& aURI, QString& aName, int aID, TColor& aColor,
                                                quint8& aType) {
  aURI = QStringLiteral("https://feeds.test/rss");
  aName = QStringLiteral("Test feed");
  aColor = 0xABCDEF;
  aType = 0;
  return Answer("GetSubscriptionInfo", aID);
}
void TDatabaseThreadDouble::SetFeedSubscription(const TFeedSubscription& aValue) {
  // The subscription's ID is logged with its link, so a test can tell an update of one entry from
  // that of another with the same address.
  Note("SetFeedSubscription", aValue.id, aValue.Link);
}
bool TDatabaseThreadDouble::GetFeedItems(TFastList<TFeedItem>& aItemList, int aID, int aOrder) {
  return Answer("GetFeedItems", aItemList.Count(), aID, aOrder);
}
bool TDatabaseThreadDouble::InsertFeedItemList(TFastList<TFeedItem>& aItemList, TDateTime aDate,
                                               quint32& aNewItems) {
  // The count of new items is fixed at 3 and does not follow the list, so an empty list also
  // reports 3.
  aNewItems = 3;
  return Answer("InsertFeedItemList", aItemList.Count(), aDate);
}
bool TDatabaseThreadDouble::AutoDeleteItems(int aAutoDelete) { return Answer("AutoDeleteItems", aAutoDelete); }
bool TDatabaseThreadDouble::GetFeedItemContent(QString& aFeedItemContent, int aID) {
  // Contains markup, so a caller that escapes or strips the text would return something different.
  aFeedItemContent = QStringLiteral("<p>item</p>");
  return Answer("GetFeedItemContent", aID);
}
bool TDatabaseThreadDouble::DeleteItems(TIntegerDynArray& aSelection) { return Answer("DeleteItems", aSelection); }

// --- the bookmark threads -----------------------------------------------------------

int TDatabaseThreadDouble::RootBookmarkID() { return IntAnswer("RootBookmarkID"); }
// The caller's list is not filled; a true answer here says nothing about its contents.
bool TDatabaseThreadDouble::CopyAllResults(TBookmarkList& aRsltList) {
  return Answer("CopyAllResults", static_cast<const void*>(&aRsltList));
}
bool TDatabaseThreadDouble::CopySingleResult(TCommonBookmark& aBookmark, int aID) {
  return Answer("CopySingleResult", static_cast<const void*>(&aBookmark), aID);
}
bool TDatabaseThreadDouble::CopyResultsParentID(int aParentID, TCommonBookmark& aParentBookmark) {
  return Answer("CopyResultsParentID", aParentID, static_cast<const void*>(&aParentBookmark));
}
// The window handle is logged but nothing is posted to it. Completion messages come from Reply
// alone, which acts on posted commands and not on direct calls like this one.
bool TDatabaseThreadDouble::SaveAllResults(win::HWND aHandle, TBookmarkList& aList) {
  return Answer("SaveAllResults", aHandle, static_cast<const void*>(&aList));
}
bool TDatabaseThreadDouble::GetFullBookmarkPath(int aBookmarkID, QString& aPath) {
  // The text is three characters long: a backslash, x and a backslash.
  aPath = QStringLiteral("\\x\\");
  return Answer("GetFullBookmarkPath", aBookmarkID);
}
bool TDatabaseThreadDouble::SyncBookmarkDeletion(int aID) { return Answer("SyncBookmarkDeletion", aID); }
// The overloads for the four record types write the same kind of line, with "&" and the handle, so
// the log proves that an update was requested but not for which type.
bool TDatabaseThreadDouble::AsyncBookmarkUpdate(const TBookmark& aBookmark, win::HWND aHandle) {
  return Answer("AsyncBookmarkUpdate", static_cast<const void*>(&aBookmark), aHandle);
}
bool TDatabaseThreadDouble::AsyncBookmarkUpdate(const TFTPBookmark& aBookmark, win::HWND aHandle) {
  return Answer("AsyncBookmarkUpdate", static_cast<const void*>(&aBookmark), aHandle);
}
bool TDatabaseThreadDouble::AsyncBookmarkUpdate(const TIRCBookmark& aBookmark, win::HWND aHandle) {
  return Answer("AsyncBookmarkUpdate", static_cast<const void*>(&aBookmark), aHandle);
}
bool TDatabaseThreadDouble::AsyncBookmarkUpdate(const TMPBookmark& aBookmark, win::HWND aHandle) {
  return Answer("AsyncBookmarkUpdate", static_cast<const void*>(&aBookmark), aHandle);
}
// The bookmark has no name because it is neither read nor filled. aReplaced is set to true apart
// from the returned answer, so a caller can be tested with a false result and a true flag
// together.
bool TDatabaseThreadDouble::SelectParentBookmark(int aParentID, TBookmark&, bool& aReplaced) {
  aReplaced = true;
  return Answer("SelectParentBookmark", aParentID);
}
bool TDatabaseThreadDouble::SelectParentBookmark(int aParentID, TFTPBookmark&, bool& aReplaced) {
  aReplaced = true;
  return Answer("SelectParentBookmark", aParentID);
}
bool TDatabaseThreadDouble::SelectParentBookmark(int aParentID, TIRCBookmark&, bool& aReplaced) {
  aReplaced = true;
  return Answer("SelectParentBookmark", aParentID);
}
bool TDatabaseThreadDouble::SelectParentBookmark(int aParentID, TMPBookmark&, bool& aReplaced) {
  aReplaced = true;
  return Answer("SelectParentBookmark", aParentID);
}
// The form for plain bookmarks takes separate values and logs each of them. The record forms below
// show just "&".
void TDatabaseThreadDouble::StoreBookmark(const QString& aURI, const QString& aName, int aType, int aParentID,
                                          int aPosition, quint64 aHash, TDateTime aLastModified) {
  Note("StoreBookmark", aURI, aName, aType, aParentID, aPosition, aHash, aLastModified);
}
void TDatabaseThreadDouble::StoreBookmark(const TFTPBookmark& aBookmark) {
  Note("StoreBookmark", static_cast<const void*>(&aBookmark));
}
void TDatabaseThreadDouble::StoreBookmark(const TIRCBookmark& aBookmark) {
  Note("StoreBookmark", static_cast<const void*>(&aBookmark));
}
void TDatabaseThreadDouble::StoreBookmark(const TMPBookmark& aBookmark) {
  Note("StoreBookmark", static_cast<const void*>(&aBookmark));
}
// The record is passed as changeable, but no ID or other field is written into it.
bool TDatabaseThreadDouble::InsertBookmark(TBookmark& aBookmark) {
  return Answer("InsertBookmark", static_cast<const void*>(&aBookmark));
}
bool TDatabaseThreadDouble::UpdateBookmarkName(TBookmark& aBookmark) {
  return Answer("UpdateBookmarkName", static_cast<const void*>(&aBookmark));
}
bool TDatabaseThreadDouble::SyncBookmarkUpdateName(TMPBookmark& aBookmark) {
  return Answer("SyncBookmarkUpdateName", static_cast<const void*>(&aBookmark));
}
bool TDatabaseThreadDouble::SelectAllFolders(TBookmarkList& aBookmarkList) {
  return Answer("SelectAllFolders", static_cast<const void*>(&aBookmarkList));
}
bool TDatabaseThreadDouble::CheckURI(const QString& aURI) { return Answer("CheckURI", aURI); }
// Logs the search ID and the text on the way in, while the copy back logs the ID alone.
bool TDatabaseThreadDouble::CopyFromACData(TBookmarkACData& aSrcACData) {
  return Answer("CopyFromACData", aSrcACData.SearchID, aSrcACData.SearchStr);
}
bool TDatabaseThreadDouble::CopyToACData(TBookmarkACData& aDstACData) {
  return Answer("CopyToACData", aDstACData.SearchID);
}
void TDatabaseThreadDouble::UpdateFavIconHash(const QString& aURI, quint64 aHash) {
  Note("UpdateFavIconHash", aURI, aHash);
}
// Returns its own HashAnswer, because a 64-bit hash would not fit the shared int answer.
quint64 TDatabaseThreadDouble::BookmarkIconHash(const TBookmark& aBookmark) {
  Note("BookmarkIconHash", static_cast<const void*>(&aBookmark));
  return FLog->HashAnswer.load();
}
bool TDatabaseThreadDouble::CopyFromFavIcon(TBookmark& aBookmark, TResourceElement* aSrcResource, bool aUseGDIPlus) {
  // The log would show just "&" for the source, so its pointer is kept for a test to compare. It
  // is set before the call is noted and is not owned, so the element may be gone when the test
  // looks at it.
  FLog->FavIconSource.store(aSrcResource);
  return Answer("CopyFromFavIcon", static_cast<const void*>(&aBookmark), static_cast<const void*>(aSrcResource),
                aUseGDIPlus);
}

// Keeps copies of its own, since the caller's tiles may go away after the call. The old tiles are
// dropped first; if a copy fails, false is returned with nothing logged and with the tiles copied
// so far still held. Tiles at positions 0 and 3 log CopyFromSpeedDial([0,3]).
bool TDatabaseThreadDouble::CopyFromSpeedDial(const std::vector<const TSpeedDialItem*>& aItems) {
  QStringList Positions;
  // Stays held until the return, so the log's lock is taken inside this one. Code that takes both
  // must keep this order or risk a deadlock.
  const std::lock_guard Guard(SpeedDialLock);
  SpeedDialTiles.clear();
  for (const TSpeedDialItem* Item : aItems) {
    auto Copy = std::make_unique<TSpeedDialItem>();
    if (!Copy->CopyFromItem(Item)) return false;
    Positions.append(QString::number(Copy->Position()));
    SpeedDialTiles.push_back(std::move(Copy));
  }
  return Answer("CopyFromSpeedDial", Positions);
}
// Hands out fresh copies in stored order that belong to the caller, so changing them does not
// touch the stored tiles. The tiles are given whatever BoolAnswer says.
bool TDatabaseThreadDouble::CopyToSpeedDial(std::vector<std::unique_ptr<TSpeedDialItem>>& aItems) {
  aItems.clear();
  const std::lock_guard Guard(SpeedDialLock);
  for (const auto& Item : SpeedDialTiles) {
    auto Copy = std::make_unique<TSpeedDialItem>();
    (void)Copy->CopyFromItem(Item.get());
    aItems.push_back(std::move(Copy));
  }
  return Answer("CopyToSpeedDial", static_cast<int>(aItems.size()));
}

bool TDatabaseThreadDouble::UpdateFavIcon(const QString& aCurrentURI, const QString& aInitialURI,
                                          const ISpeedDialImage& aFavIcon) {
  // The image is turned into bytes within the call, so the log holds its content and not a
  // reference to an object that may be gone later. If that fails, the method returns false and no
  // line is logged, whatever BoolAnswer is.
  QByteArray Stream;
  if (!aFavIcon.SaveToBitmapStream(Stream)) return false;
  return Answer("UpdateFavIcon", aCurrentURI, aInitialURI, QString::fromLatin1(Stream));
}

void TDatabaseThreadDouble::SetDomain(const QString& aValue) { Note("SetDomain", aValue); }

// --- the bookmark tree ----------------------------------------------------------------

TBookmarkTreeDouble::TBookmarkTreeDouble(int aRootID, std::vector<int> aChildIDs, std::shared_ptr<TFacadeLog> aLog)
    : FRootID(aRootID), FChildIDs(std::move(aChildIDs)), FLog(std::move(aLog)) {
  // Runs one step past the number of children because item 0 is the root: children 7 and 9 make
  // three items. Each is one separately allocated byte, so their addresses differ.
  for (std::size_t I = 0; I <= FChildIDs.size(); ++I) FItems.push_back(std::make_unique<std::byte[]>(1));
}

// Freeing is logged so that a test can see when, and in what order with other calls, the owner let
// go of the tree. The shared log is still alive here, as the tree holds a share in it.
TBookmarkTreeDouble::~TBookmarkTreeDouble() { FLog->Note(QStringLiteral("tree %1 freed").arg(FRootID)); }

TCommonBookmark* TBookmarkTreeDouble::Item(int aIndex) {
  // There is no bookmark behind this pointer, just one byte. It may be compared or passed along,
  // but reading a field through it would go beyond that byte.
  return reinterpret_cast<TCommonBookmark*>(FItems[static_cast<std::size_t>(aIndex)].get());
}

// Refers to the tree's own first item, so the reference is good for as long as the tree lives.
TCommonBookmark& TBookmarkTreeDouble::Root() { return *Item(0); }

// Items are shifted by one against the child IDs because of the root. With children 7 and 9,
// asking for 9 finds index 1 and gives item 2. For a repeated ID the first match counts; the
// root's ID is not searched, and an unknown one gives null.
TCommonBookmark* TBookmarkTreeDouble::SearchChildBookmark(int aID) {
  for (std::size_t I = 0; I < FChildIDs.size(); ++I) {
    if (FChildIDs[I] == aID) return Item(static_cast<int>(I) + 1);
  }
  return nullptr;
}

bool TBookmarkTreeDouble::ReplaceChildBookmark(const TCommonBookmark& aBookmark, bool& aFound, bool& aHasChildren) {
  // Both flags are true even when the answer is false, so a test can tell whether the caller goes
  // by the flags or by the result. The log names the tree by its root ID and leaves out the
  // bookmark.
  aFound = true;
  aHasChildren = true;
  FLog->Note(QStringLiteral("tree %1 ReplaceChildBookmark").arg(FRootID));
  (void)aBookmark;
  return FLog->BoolAnswer.load();
}
