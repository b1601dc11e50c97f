/*
 * Lets tests of the database functions run against scripted threads and then inspect what those
 * threads were asked. Control enters a double in two ways: a direct call through one of its
 * interfaces, which runs on the caller's thread, and a queued message, which its own thread picks
 * up. Both paths lead to one TFacadeLog, held by shared pointer, which carries the recorded calls
 * and messages out to the test and the chosen answers in to the doubles. The control and bookmark
 * tree doubles supply the remaining collaborators, a reply window and a tree of nodes. A test sets
 * the answers first, waits for the queue to be ready before it posts messages, and reads the log
 * afterwards.
 */
#pragma once
// A stand-in for the threads the database functions reach through interfaces of
// their own: the e-mail, signature, contact, feed and newsgroup database threads,
// the four bookmark database threads and the ping thread. One class serves every
// such row: it records each call it gets (with its arguments, prefixed by its
// row's label), answers with the values the test sets, records each message its
// queue receives, and answers a command's reply window as the real thread does.
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "foundation/uBaseThread.h"
#include "foundation/uEmailConfig.h"
#include "foundation/uNewsgroupList.h"
#include "foundation/uURI.h"
#include "platform/win/WinControlTarget.h"
#include "service/manager/uBookmarkDBThreadLinks.h"
#include "service/manager/uManagerThreads.h"
#include "service/manager/uPingThreadLink.h"
#include "service/manager/uSpeedDialItem.h"
#include "service/manager/uThreadFactories.h"
#include "storage/messages/uContactsDBOperations.h"
#include "storage/messages/uEmailDBOperations.h"
#include "storage/messages/uFeedsDBOperations.h"
#include "storage/messages/uNNTPDBOperations.h"
#include "storage/messages/uSignatureDBOperations.h"

// One queued message as the double's thread saw it. WParam and LParam are stored as plain numbers,
// so when a message carries a pointer the record does not keep the pointed-to object alive.
// Compare such a value rather than dereference it later.
struct TReceivedCommand {
  QString Thread;  // the row's label
  win::UINT Msg;
  win::WPARAM WParam;
  win::LPARAM LParam;
};

// What the doubles did, from whichever thread did it, and what they answer.
struct TFacadeLog {
  // Not recursive: code that already holds it must not call anything that takes it again. It also
  // makes the struct impossible to copy, so the log is shared by pointer.
  std::mutex Lock;  // guards Calls and Received
  // One list for every double that shares this log, so the order of calls across different rows
  // can be checked. Messages go to a separate list, so the two lists together do not tell whether
  // a call came before or after a message.
  QStringList Calls;
  std::vector<TReceivedCommand> Received;

  // The answers are atomics, so a test can change one without taking Lock while a double's thread
  // is running. Each changes on its own: a thread may see a new BoolAnswer together with an old
  // IntAnswer. OnSetAccounts is a plain function object without that protection, so assign it
  // before another thread can reach SetAccounts.
  std::atomic<bool> BoolAnswer{true};
  // There is one value per answer type, not one per method or row. A test that needs two different
  // numbers from this log has to change the value between the calls.
  std::atomic<int> IntAnswer{7};
  std::atomic<double> DateAnswer{45000.5};
  std::atomic<quint64> HashAnswer{99};
  // The element the bookmarks double last copied a favicon from.
  std::atomic<const TResourceElement*> FavIconSource{nullptr};
  // A newsgroup's server: "news.test" port 119, or with a port set, that port on loopback.
  std::atomic<int> NewsPort{0};
  // Runs inside the e-mail double's SetAccounts, before it answers.
  std::function<void()> OnSetAccounts;

  void Note(const QString& aCall);
  // Returned by value, so the caller can examine the list without holding Lock while the doubles
  // go on logging.
  QStringList TakeCalls();
  // Also by value: messages that arrive after the call do not appear in the vector the test
  // already has. Call it again to see them.
  std::vector<TReceivedCommand> ReceivedCommands();
  void Clear();
};

// Where several bases declare a method with the same signature, the single override here serves
// them all, and only the row's label in the log tells the callers apart. Where the signatures
// differ, the methods become overloads on this class, although through an interface pointer only
// that interface's own are visible. The bases lie at different addresses inside the object, so a
// pointer that travels as a void pointer or a message parameter must be cast back to exactly the
// type it was cast from.
class TDatabaseThreadDouble : public TBaseThread,
                              public INNTPDBOperations,
                              public IEmailDBOperations,
                              public ISignatureDBOperations,
                              public IContactsDBOperations,
                              public IFeedsDBOperations,
                              public IWebBookmarksDBThread,
                              public IFTPBookmarksDBThread,
                              public IIRCBookmarksDBThread,
                              public IMPBookmarksDBThread,
                              public IPingThread {
 public:
  // The log is shared, not borrowed: it stays alive as long as the test or a double still holds
  // it, so it can be read after the thread object is gone.
  TDatabaseThreadDouble(QString aLabel, std::shared_ptr<TFacadeLog> aLog);
  // Execute must have returned by the time the body of this destructor ends. The fields it uses,
  // FLog among them, are destroyed before the TBaseThread part of the object.
  ~TDatabaseThreadDouble() override;
  // False until the thread has reported its queue. Windows refuses a message posted to a thread
  // that has no message queue yet, so a test polls this before it posts the first command, or the
  // command would be lost.
  bool QueueReady() const { return FQueueReady.load(); }

  // newsgroups.db
  int StoreServer(const TURI& aURI) override;
  bool GetServers(TNNTPServerInfoArray& aServerArray) override;
  bool UpdateServer(int aServerID, int aPort, const QString& aHost, const QString& aUsername,
                    const QString& aPassword) override;
  bool GetServerDate(const QString& aHost, TDateTime& aRsltDate) override;
  bool UpdateServerDate(const QString& aHost, TDateTime aPrevDateTime, TNewsgroupList& aNewsGroupsList) override;
  bool StoreHeaders(const QString& aHost, const QString& aNewsgroup, TNNTPHeaderInfoArray& aHeaderArray, int aMin,
                    int aMax, int aMaxArt) override;
  // Many newsgroup methods come in pairs: one finds the group by host and name, the other by its
  // numeric id. They are separate overrides, so a change to what one records or answers does not
  // carry over to the other.
  bool StoreHeaders(int aNewsgroupID, TNNTPHeaderInfoArray& aHeaderArray, int aMin, int aMax, int aMaxArt) override;
  bool GetHeaders(const QString& aHost, const QString& aNewsgroup, TNNTPHeaderInfoArray& aHeaderArray,
                  int aOrder) override;
  bool GetHeaders(int aNewsgroupID, TNNTPHeaderInfoArray& aHeaderArray, int aOrder) override;
  bool GetHeader(const QString& aHost, const QString& aNewsgroup, const QString& aMessageID,
                 TNNTPHeaderInfo& aHeaderInfo) override;
  bool StoreArticle(const QString& aHost, const QString& aNewsgroup, const QString& aMessageID,
                    const TArticle& aArticle, int aFlags) override;
  bool StoreArticle(int aNewsgroupID, const QString& aMessageID, const TArticle& aArticle, int aFlags) override;
  bool GetArticle(const QString& aHost, const QString& aNewsgroup, const QString& aMessageID,
                  TArticle& aArticle) override;
  bool GetArticle(int aNewsgroupID, const QString& aMessageID, TArticle& aArticle) override;
  bool SetArticleRead(const QString& aHost, const QString& aNewsgroup, const QString& aMessageID,
                      bool aRead) override;
  bool SetArticleRead(int aNewsgroupID, const QString& aMessageID, bool aRead) override;
  bool DeleteArticles(int aNewsgroupID, int aArtNumber) override;
  bool DeleteArticles(int aNewsgroupID) override;
  bool DeleteArticlesByDate(int aNewsgroupID, TDateTime aDateTime) override;
  int MaxArticleNumber(const QString& aHost, const QString& aNewsgroup) override;
  int MaxArticleNumber(int aNewsgroupID) override;
  bool ToggleMessageFlags(int aFlags, TIntegerDynArray& aSelection, bool aIsLocalFolder) override;
  bool GetArtFlags(TArticlesFlagsCfgArray& aItemArray) override;
  bool SetArtFlags(TArticlesFlagsCfgArray& aItemArray) override;
  int GetNewsgroupID(int aServerID, const QString& aNewsgroup) override;
  bool GetNewsgroupSubscription(TNNTPSubscriptionInfoArray& aSubscriptionArray) override;
  bool SetNewsgroupSubscribed(const QString& aHost, const QString& aNewsgroup, bool aSubscribed,
                              bool aDeleteMsg) override;
  bool SetNewsgroupSubscribed(int aNewsgroupID, bool aSubscribed, bool aDeleteMsg) override;
  // The date is the return value itself, so there is no separate sign of failure here.
  // GetServerDate differs: it returns a bool and delivers its date through a reference.
  TDateTime GetNewsgroupDate(const QString& aHost, const QString& aNewsgroup) override;
  TDateTime GetNewsgroupDate(int aNewsgroupID) override;
  bool SetNewsgroupDate(const QString& aHost, const QString& aNewsgroup, TDateTime aDate) override;
  bool SetNewsgroupDate(int aNewsgroupID, TDateTime aDate) override;
  // Only aID is an input. The other arguments are references for the caller's variables, so what
  // they hold after a false result depends on whether they were set beforehand.
  bool GetNewsgroupInfo(int aID, QString& aHost, QString& aUsername, QString& aPassword, QString& aName, int& aPort,
                        TColor& aColor, quint8& aType) override;
  bool GetLocalFolders(TNNTPLocalFolderInfoArray& aLocalFoldersArray) override;
  bool AddLocalFolder(int aParentFolderID, const QString& aName) override;
  bool DeleteLocalFolder(int aFolderID) override;
  bool TrashLocalFolder(int aFolderID) override;
  bool RenameFolder(int aFolderID, const QString& aName) override;
  bool MoveFolder(int aFolderID, int aDestFolderID) override;
  int GetFolderID(int aFolderFlag) override;
  bool FolderHasFlagParent(int aFolderID, int aParentFlag) override;
  bool MessageHasFlagParent(int aMessageID, int aParentFlag) override;
  bool GetLocalArtHeaders(int aFolderID, int aOrder, TNNTPHeaderInfoArray& aHeaderArray) override;
  bool GetLocalArticle(int aID, TArticle& aArticle, int& aSignatureID, int& aFlags, QString& aURI) override;
  bool InsertLocalArticle(const TArticle& aArticle, int aFolderID, int aSignatureID, int aFlags,
                          const QString& aURI) override;
  bool UpdateLocalArticle(const TArticle& aArticle, int aArticleID, int aFolderID, int aSignatureID, int aFlags,
                          const QString& aURI) override;
  bool SetLocalArticleRead(int aArticleID, bool aRead) override;
  bool DelLocalArticle(int aID, TIntegerDynArray& aSelArticles) override;
  bool TrashLocalArticle(int aArticleID, TIntegerDynArray& aSelArticles) override;
  bool MoveLocalArticle(int aArticleID, int aFolderID, TIntegerDynArray& aSelArticles) override;
  bool EmptyTrash() override;
  void SetWinControl(IWinControlTarget* aControl) override;

  // email.db
  bool GetAccount(int aID, TEmailConfig& aConfig) override;
  bool AccountExists(int aID) override;
  bool GetDefaultAccount(TEmailConfig& aConfig) override;
  bool GetAccounts(TFastList<TEmailConfig>& aConfigList) override;
  // The log's OnSetAccounts hook runs within this call, on the calling thread. Whatever the hook
  // does is finished before the caller sees the result, which lets a test act in the middle of an
  // account update.
  bool SetAccounts(TFastList<TEmailConfig>& aConfigList) override;
  bool GetFolders(TEmailFolderArray& aFolderArray, int aAccountID) override;
  bool GetSubFolderIDs(int aFolderID, TIntegerDynArray& aIDArray) override;
  bool AddFolder(int aParentFolderID, int aAccountID, const QString& aFolderName) override;
  bool DeleteFolder(int aFolderID, int aAccountID) override;
  bool TrashFolder(int aFolderID, int aAccountID) override;
  bool EmptyFolder(int aFolderID) override;
  bool UpdateFolderExtraFlags(int aFolderID, int aExtraFlags) override;
  bool GetFolderName(int aFolderID, QString& aName) override;
  int GetFolderType(int aFolderID) override;
  int GetFolderAccountID(int aFolderID) override;
  // The e-mail form takes an account and a flag, the newsgroup form above a flag alone. On the
  // concrete class the number of arguments decides which interface's method runs, so a dropped
  // argument still compiles and reaches the other one.
  int GetFolderID(int aAccountID, int aFlag) override;
  bool GetFolderPath(int aFolderID, const QString& aSeparator, QString& aPath) override;
  bool FolderIsRemote(int aFolderID) override;
  // Differs from the newsgroup method of the same name only by the leading account id. As the
  // arguments are all plain ints, the compiler cannot notice when they are in the wrong order.
  bool FolderHasFlagParent(int aAccountID, int aFolderID, int aParentFlag) override;
  bool MessageHasFlagParent(int aAccountID, int aMessageID, int aParentFlag) override;
  bool UnReadCount(int aFolderID, int& aRsltCount) override;
  bool GetHeaders(int aFolderID, int aOrder, const TFilterParameters& aFilterParameters,
                  TEmailHeaderInfoArray& aHeaderArray) override;
  bool GetMsgIDs(int aFolderID, TIntegerDynArray& aIDArray) override;
  bool GetMessage(int aMessageID, TArticle& aMessage, bool aSetRead, int& aSignatureID) override;
  bool GetSignatureID(int aMessageID, int& aSignatureID) override;
  bool StoreHeader(int aAccountID, const TArticle& aMessage, int aFolderID, int aFlags) override;
  bool StoreHeaders(int aAccountID, int aFolderID, const TEmailHeaderBatch& aBatch) override;
  bool InsertMessage(const TArticle& aMessage, int aFolderID, int aMsgFlags, int aSignatureID, bool aSetStatus,
                     bool& aMsgExists) override;
  bool UpdateMessage(const TArticle& aMessage, int aMessageID, int aFolderID, int aMsgFlags,
                     int aSignatureID) override;
  bool MoveMessage(int aMessageID, int aDstFolderID, TIntegerDynArray& aSelection) override;
  bool TrashMessage(int aMessageID, TIntegerDynArray& aSelection) override;
  bool DeleteMessage(int aMessageID) override;
  bool DeleteMessage(TIntegerDynArray& aSelection) override;
  bool ArchiveMessages(int aAccountID, int aMessageID, TIntegerDynArray& aSelection) override;
  bool SetMessageFlags(int aMessageID, int aFlags) override;
  // The newsgroup method of this name takes a third argument, aIsLocalFolder. Calling through the
  // interface pointer instead of the concrete class avoids picking the wrong one.
  bool ToggleMessageFlags(int aFlags, TIntegerDynArray& aSelection) override;
  bool StoreIMAPFolders(int aAccountID, const QString& aSeparator, QStringList& aMailBoxes) override;
  int CreateIMAPSubFolder(int aAccountID, const QString& aMailBoxName, const QString& aMailBoxSeparator,
                          const net::TImapMailbox& aMailBox, TIMAP4SearchType& aSearchType) override;
  int GetIMAPSubFolderID(int aAccountID, const QString& aMailBox, const QString& aMailBoxSeparator) override;
  bool GetUIDValidatyNext(int aFolderID, QString& aUIDValidaty, QString& aUIDNext) override;
  bool StoreUIDNext(int aFolderID, qint64 aUIDNext) override;
  bool GetLastInternalDate(int aFolderID, TDateTime& aDate) override;
  int MessagesExists(int aAccountID, const QString& aUID) override;
  // With a folder id the answer is a bool; the form without it answers an int. The two convert
  // into each other silently, so a nonzero number such as 7 stored in a bool just becomes true.
  bool MessagesExists(int aAccountID, int aFolderID, const QString& aUID) override;
  bool GetMessageUID(int aMessageID, QString& aRsltUID, int& aFolderID, int& aFlags, bool& aHasMessage) override;
  bool GetMessageID(int aParentFolderID, const QString& aUID, int& aRsltID) override;
  int GetMessageFlags(int aFolderID, const QString& aMessageUID) override;
  bool SetMessageFlags(int aFolderID, const QString& aMessageUID, int aFlags) override;
  // This form names messages by their UID strings, and its destination folder comes before the
  // source. The form above takes a message id first and the destination second.
  bool MoveMessage(int aDstFolderID, int aSrcFolderID, const QStringList& aSelectionUIDs) override;
  bool DeleteMessage(const QStringList& aMsgsUIDs, int aFolderID) override;
  bool ArchiveMessages(int aAccountID, int aFolderID, QStringList& aUIDs) override;
  // Returns nothing, so the recorded call is what a test has to go by. The same holds for the
  // other void setters of this class.
  void SetPath(const QString& aPath) override;
  void SetStopProcessing(bool aValue) override;

  // signatures.db
  bool GetSignatureInfoArray(TSignatureInfoArray& aSignatureInfoArray) override;
  bool SetSignatureInfoArray(TSignatureInfoArray& aSignatureInfoArray) override;
  bool CopyToSignatureInfoArray(TSignatureInfoArray& aRsltArray) override;

  // contacts.db
  bool CopyContact(const TVCard& aVCard) override;
  bool CopyFromContacts(TContactFolder& aSrcFolder) override;
  bool CopyFromAddressArray(const TEmailHeaderLbxItemArray& aArray) override;
  bool CopySearchStr(const QString& aSearchStr) override;
  void SetFolderDate(TDateTime aValue) override;
  void SetWorkDir(const QString& aValue) override;
  bool CopyToContacts(TContactFolder& aDestFolder) override;
  bool CopyVCard(int aVCardID, QString& aRsltVCard) override;
  bool CopyFullName(int aVCardID, QString& aRsltFullName) override;
  bool CopyToAddressArray(TEmailHeaderLbxItemArray& aArray) override;
  bool CopyToACData(TContactACData& aACData) override;
  bool SearchContactPhoto(const QString& aAddress, QByteArray& aPhoto) override;
  int SearchEmail(const QString& aAddress) override;

  // feeds.db
  bool GetAllFolders(TFeedFolder& aRootFolder, bool aGetSubscriptions) override;
  bool SetAllFolders(TFeedFolder& aRootFolder) override;
  bool AddFolder(const QString& aName, int aParentID) override;
  bool EditFolder(const QString& aName, int aID) override;
  bool DeleteFolder(int aID) override;
  bool SubscriptionExists(int aID) override;
  bool InsertSubsciption(TFeedSubscription& aSubscription) override;
  bool DeleteFeedSubscription(int aID) override;
  bool MoveFeed(int aID, int aDestFolderID) override;
  // The id sits in the middle of the list: aURI and aName before it are outputs, as are aColor and
  // aType after it. GetNewsgroupInfo, by contrast, puts its id first.
  bool GetSubscriptionInfo(QString& aURI, QString& aName, int aID, TColor& aColor, quint8& aType) override;
  void SetFeedSubscription(const TFeedSubscription& aValue) override;
  bool GetFeedItems(TFastList<TFeedItem>& aItemList, int aID, int aOrder) override;
  bool InsertFeedItemList(TFastList<TFeedItem>& aItemList, TDateTime aDate, quint32& aNewItems) override;
  bool AutoDeleteItems(int aAutoDelete) override;
  bool GetFeedItemContent(QString& aFeedItemContent, int aID) override;
  bool DeleteItems(TIntegerDynArray& aSelection) override;

  // The bookmark threads.
  int RootBookmarkID() override;
  bool CopyAllResults(TBookmarkList& aRsltList) override;
  bool CopySingleResult(TCommonBookmark& aBookmark, int aID) override;
  bool CopyResultsParentID(int aParentID, TCommonBookmark& aParentBookmark) override;
  bool SaveAllResults(win::HWND aHandle, TBookmarkList& aList) override;
  bool GetFullBookmarkPath(int aBookmarkID, QString& aPath) override;
  bool SyncBookmarkDeletion(int aID) override;
  // One overload for each of the four bookmark types, chosen by the static type of the argument.
  // Each belongs to a different bookmark interface, so a new bookmark type needs its own overload
  // here as well as in its interface.
  bool AsyncBookmarkUpdate(const TBookmark& aBookmark, win::HWND aHandle) override;
  bool AsyncBookmarkUpdate(const TFTPBookmark& aBookmark, win::HWND aHandle) override;
  bool AsyncBookmarkUpdate(const TIRCBookmark& aBookmark, win::HWND aHandle) override;
  bool AsyncBookmarkUpdate(const TMPBookmark& aBookmark, win::HWND aHandle) override;
  bool SelectParentBookmark(int aParentID, TBookmark& aBookmark, bool& aReplaced) override;
  bool SelectParentBookmark(int aParentID, TFTPBookmark& aBookmark, bool& aReplaced) override;
  bool SelectParentBookmark(int aParentID, TIRCBookmark& aBookmark, bool& aReplaced) override;
  bool SelectParentBookmark(int aParentID, TMPBookmark& aBookmark, bool& aReplaced) override;
  // The web form takes its bookmark field by field, while the FTP, IRC and MP forms below take a
  // whole record. A field added to TBookmark therefore does not reach this method unless the
  // signature changes too.
  void StoreBookmark(const QString& aURI, const QString& aName, int aType, int aParentID, int aPosition, quint64 aHash,
                     TDateTime aLastModified) override;
  void StoreBookmark(const TFTPBookmark& aBookmark) override;
  void StoreBookmark(const TIRCBookmark& aBookmark) override;
  void StoreBookmark(const TMPBookmark& aBookmark) override;
  bool InsertBookmark(TBookmark& aBookmark) override;
  bool UpdateBookmarkName(TBookmark& aBookmark) override;
  bool SyncBookmarkUpdateName(TMPBookmark& aBookmark) override;
  bool SelectAllFolders(TBookmarkList& aBookmarkList) override;
  bool CheckURI(const QString& aURI) override;
  bool CopyFromACData(TBookmarkACData& aSrcACData) override;
  bool CopyToACData(TBookmarkACData& aDstACData) override;
  void UpdateFavIconHash(const QString& aURI, quint64 aHash) override;
  quint64 BookmarkIconHash(const TBookmark& aBookmark) override;
  // The address of aSrcResource is what the log's FavIconSource reports. It is a bare pointer that
  // keeps nothing alive, so use it to check which element was passed, not to read from it.
  bool CopyFromFavIcon(TBookmark& aBookmark, TResourceElement* aSrcResource, bool aUseGDIPlus) override;
  // Keeps copies of the tiles, which CopyToSpeedDial hands back.
  bool CopyFromSpeedDial(const std::vector<const TSpeedDialItem*>& aItems) override;
  // What lands in aItems belongs to the caller through the unique pointers. CopyFromSpeedDial only
  // borrows its tiles, and because the double keeps copies, the originals may be destroyed between
  // the two calls.
  bool CopyToSpeedDial(std::vector<std::unique_ptr<TSpeedDialItem>>& aItems) override;
  // Notes the addresses and the picture's bytes.
  bool UpdateFavIcon(const QString& aCurrentURI, const QString& aInitialURI, const ISpeedDialImage& aFavIcon) override;
  // Kept in the double itself, not in the shared log, so clearing the log leaves the tiles in
  // place. The field is public: a test that reads it directly must hold the lock too.
  std::vector<std::unique_ptr<TSpeedDialItem>> SpeedDialTiles;  // under SpeedDialLock
  // Separate from the log's Lock. Code that ever needs both at once must take them in the same
  // order everywhere, or two threads can block each other.
  std::mutex SpeedDialLock;

  // The ping thread.
  void SetDomain(const QString& aValue) override;

 protected:
  // Runs on the double's own thread, while the interface methods run on whichever thread calls
  // them. That is why the state both sides touch is atomic or sits behind a mutex.
  void Execute() override;

 private:
  // The three templates have no body here. A method that uses them must be compiled where their
  // definitions are visible, otherwise the link fails.
  template <class... TArgs>
  void Note(const char* aName, const TArgs&... aArgs);
  template <class... TArgs>
  bool Answer(const char* aName, const TArgs&... aArgs);
  template <class... TArgs>
  int IntAnswer(const char* aName, const TArgs&... aArgs);
  void Reply(const win::MSG& aMsg);

  // Constant after construction, so every thread can read it without a lock.
  const QString FLabel;
  std::shared_ptr<TFacadeLog> FLog;
  // Written on one thread and read on another through QueueReady, hence atomic.
  std::atomic<bool> FQueueReady{false};
  // Not owned, and null until a target is set. The control must outlive any reply sent to it. Load
  // the pointer once into a local before testing and using it, since another thread may replace it
  // between two loads.
  std::atomic<IWinControlTarget*> FWinControl{nullptr};
};

// Makes the double of a row, labelled after the row's database file ("ping" and
// "scheduler" for the two rows without one).
TManagedThreadFactory DatabaseThreadDoubleFactory(TManagedThread aRow, std::shared_ptr<TFacadeLog> aLog);
// Gives a row's label without needing the double itself, so a test can build the prefix it expects
// in the log.
QString DoubleLabel(TManagedThread aRow);

// A windowed control as a thread's reply target.
class TControlTargetDouble final : public IWinControlTarget {
 public:
  // Only keeps the handle: the window is neither created nor destroyed here, so the test must keep
  // it open while replies can still arrive.
  explicit TControlTargetDouble(win::HWND aHandle) : FHandle(aHandle) {}
  // True whatever handle was passed, even a null one. A double built with null therefore reports
  // an allocated handle while Handle returns null.
  bool HandleAllocated() const override { return true; }
  win::HWND Handle() const override { return FHandle; }

 private:
  win::HWND FHandle;
};

// A bookmark tree of plain nodes: its items are the addresses handed in, the root
// first. Main thread.
class TBookmarkTreeDouble final : public IBookmarkTree {
 public:
  // The root counts as an item alongside the children. With aRootID 10 and aChildIDs {11, 12}
  // there are three items, the root at index 0 and the children after it.
  TBookmarkTreeDouble(int aRootID, std::vector<int> aChildIDs, std::shared_ptr<TFacadeLog> aLog);
  ~TBookmarkTreeDouble() override;
  TCommonBookmark& Root() override;
  // Answers straight from the field and records nothing, so a missing log entry does not show that
  // the root id was never asked for.
  int RootID() override { return FRootID; }
  TCommonBookmark* SearchChildBookmark(int aID) override;
  bool ReplaceChildBookmark(const TCommonBookmark& aBookmark, bool& aFound, bool& aHasChildren) override;
  // The stand-in object of an item (the root is index 0).
  TCommonBookmark* Item(int aIndex);

 private:
  int FRootID;
  std::vector<int> FChildIDs;
  // The same kind of log the thread doubles write to. Given the same instance, tree calls and
  // thread calls appear in one list in the order they were made.
  std::shared_ptr<TFacadeLog> FLog;
  // Each item has its own block, so its address stays the same even if the vector reallocates, and
  // pointers handed out remain valid until the tree is destroyed. Freeing a byte array runs no
  // destructor for an object placed in it.
  std::vector<std::unique_ptr<std::byte[]>> FItems;
};
