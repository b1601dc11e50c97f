#pragma once
// The thread of newsgroups.db: the news servers the user has opened, their
// newsgroups with subscription and notification settings, the cached headers and
// bodies of articles with the reader's 16 label rules, and the user's local news
// folders with the articles kept in them.
//
// The synchronous operations run on the caller's thread under the file's named
// mutex (re-entrant for its owner). Unlike email.db, a failed integrity check is
// not final here: the next restoring call is refused and sets the thread idle
// again, so later calls work on the file as it is.
//
// Lock order: DB_Mutex first, then FReplyLock.
#include <QString>
#include <functional>
#include <mutex>

#include "foundation/uMessageRecords.h"
#include "storage/core/uDatabaseThread.h"
#include "storage/core/uJobRegistry.h"
#include "storage/messages/uArticleAccess.h"
#include "storage/messages/uNNTPDBOperations.h"

class TNewsgroupInfo;

constexpr unsigned DM_STATUS_NNTPDB_READY = 0x100;

// Local news folder kinds (column fld_flag).
constexpr int NNTP_FOLDER_USER = 0;
constexpr int NNTP_FOLDER_INBOX = 1;  // never made here
constexpr int NNTP_FOLDER_SENT = 2;
constexpr int NNTP_FOLDER_DRAFT = 3;
constexpr int NNTP_FOLDER_TEMPLATE = 4;
constexpr int NNTP_FOLDER_TRASH = 5;

// The read bit of art_flags and lart_flags.
constexpr int NNTP_FLAG_READ = 0x20;

// The ORDER BY clause of a packed header order (two bits each: subject at 6,
// sender at 4, recipients at 2, date at 0; 1 ascending, 2 descending): the first
// field set among subject, sender and date, on the cached (articles) or the local
// (localarticles) columns; empty when none is set.
QString NewsHeaderOrderClause(int aOrder, bool aLocal);

class TNNTPDBThread : public TDatabaseThread, public INNTPDBOperations {
 public:
  using TClock = std::function<TDateTime()>;

  // ":memory:" for a portable copy on a read-only folder. aJobs takes the
  // newsgroup check jobs, aArticles gives the message model; either may be null.
  TNNTPDBThread(IDatabaseOwner* aDownloadManagerObj, IJobRegistry* aJobs, IArticleAccessSource* aArticles);
  ~TNNTPDBThread() override;

  QString GetThreadsInfo() const override;
  bool CheckTables() override;
  QString GetMutexName() const override;
  // The UTC clock of the server list dates (NowUTC unless set).
  void SetClock(TClock aClock) { FClock = std::move(aClock); }
  void SetWinControl(IWinControlTarget* aControl) override;

  // --- Servers and newsgroups (uNNTPDBServers.cpp).
  int StoreServer(const TURI& aURI) override;
  [[nodiscard]] bool GetServers(TNNTPServerInfoArray& aServerArray) override;
  bool UpdateServer(int aServerID, int aPort, const QString& aHost, const QString& aUsername,
                    const QString& aPassword) override;
  bool GetServerDate(const QString& aHost, TDateTime& aRsltDate) override;
  bool UpdateServerDate(const QString& aHost, TDateTime aPrevDateTime, TNewsgroupList& aNewsGroupsList) override;
  int GetNewsgroupID(int aServerID, const QString& aNewsgroup) override;
  bool SetNewsgroupSubscribed(const QString& aHost, const QString& aNewsgroup, bool aSubscribed,
                              bool aDeleteMsg) override;
  bool SetNewsgroupSubscribed(int aNewsgroupID, bool aSubscribed, bool aDeleteMsg) override;
  bool SetNewsgroupDate(const QString& aHost, const QString& aNewsgroup, TDateTime aDate) override;
  bool SetNewsgroupDate(int aNewsgroupID, TDateTime aDate) override;
  TDateTime GetNewsgroupDate(const QString& aHost, const QString& aNewsgroup) override;
  TDateTime GetNewsgroupDate(int aNewsgroupID) override;
  bool GetNewsgroupSubscription(TNNTPSubscriptionInfoArray& aSubscriptionArray) override;
  // Appends every subscribed newsgroup (the list is made when null); true when
  // it holds at least one entry afterwards.
  [[nodiscard]] bool GetSubscriptionList(TNewsgroupList& aNewsgroupsList);
  bool GetNewsgroupInfo(int aID, QString& aHost, QString& aUsername, QString& aPassword, QString& aName, int& aPort,
                        TColor& aColor, quint8& aType) override;

  // --- Cached articles and label rules (uNNTPDBArticles.cpp).
  bool StoreHeaders(const QString& aHost, const QString& aNewsgroup, TNNTPHeaderInfoArray& aHeaderArray, int aMin,
                    int aMax, int aMaxArt) override;
  bool StoreHeaders(int aNewsgroupID, TNNTPHeaderInfoArray& aHeaderArray, int aMin, int aMax, int aMaxArt) override;
  bool GetHeaders(const QString& aHost, const QString& aNewsgroup, TNNTPHeaderInfoArray& aHeaderArray,
                  int aOrder) override;
  bool GetHeaders(int aNewsgroupID, TNNTPHeaderInfoArray& aHeaderArray, int aOrder) override;
  // Merges the rows stored since aHeaders was read when every change since was
  // InsertHeaders' appends (of this connection), else reads every row afresh.
  bool UpdateHeaders(int aNewsgroupID, int aOrder, TNNTPStoredHeaders& aHeaders) override;
  bool GetHeader(const QString& aHost, const QString& aNewsgroup, const QString& aMessageID,
                 TNNTPHeaderInfo& aHeaderInfo) override;
  [[nodiscard]] bool GetHeader(int aNewsgroupID, const QString& aMessageID, TNNTPHeaderInfo& aHeaderInfo);
  bool SetArticleRead(const QString& aHost, const QString& aNewsgroup, const QString& aMessageID,
                      bool aRead) override;
  bool SetArticleRead(int aNewsgroupID, const QString& aMessageID, bool aRead) override;
  bool ToggleMessageFlags(int aFlags, TIntegerDynArray& aSelection, bool aIsLocalFolder) override;
  bool StoreArticle(const QString& aHost, const QString& aNewsgroup, const QString& aMessageID,
                    const TArticle& aArticle, int aFlags) override;
  bool StoreArticle(int aNewsgroupID, const QString& aMessageID, const TArticle& aArticle, int aFlags) override;
  bool GetArticle(const QString& aHost, const QString& aNewsgroup, const QString& aMessageID,
                  TArticle& aArticle) override;
  bool GetArticle(int aNewsgroupID, const QString& aMessageID, TArticle& aArticle) override;
  int MaxArticleNumber(const QString& aHost, const QString& aNewsgroup) override;
  int MaxArticleNumber(int aNewsgroupID) override;
  bool DeleteArticles(int aNewsgroupID, int aArtNumber) override;
  bool DeleteArticles(int aNewsgroupID) override;
  // The same delete as DeleteArticles(id), refused once the database failed.
  [[nodiscard]] bool DeleteHeaders(int aNewsgroupID);
  bool DeleteArticlesByDate(int aNewsgroupID, TDateTime aDateTime) override;
  // Deletes the articles of every newsgroup that is not subscribed and posts
  // NNTPDB_UNSUBSCRIBED_DELETED_MSG to a non-zero aHandle.
  bool DeleteUnsubsArticles(win::HWND aHandle);
  bool GetArtFlags(TArticlesFlagsCfgArray& aItemArray) override;
  bool SetArtFlags(TArticlesFlagsCfgArray& aItemArray) override;

  // --- Local folders and local articles (uNNTPDBLocal.cpp).
  bool GetLocalFolders(TNNTPLocalFolderInfoArray& aLocalFoldersArray) override;
  bool AddLocalFolder(int aParentFolderID, const QString& aName) override;
  bool DeleteLocalFolder(int aFolderID) override;
  bool RenameFolder(int aFolderID, const QString& aName) override;
  // Refuses a parent that is the folder itself or lies below it.
  bool MoveFolder(int aFolderID, int aDestFolderID) override;
  // The same refusal as MoveFolder for the new parent.
  [[nodiscard]] bool UpdateFolder(int aFolderID, int aParentFolderID, const QString& aFolder);
  bool TrashLocalFolder(int aFolderID) override;
  bool EmptyTrash() override;
  int GetFolderID(int aFolderFlag) override;
  bool FolderHasFlagParent(int aFolderID, int aParentFlag) override;
  bool MessageHasFlagParent(int aMessageID, int aParentFlag) override;
  bool InsertLocalArticle(const TArticle& aArticle, int aFolderID, int aSignatureID, int aFlags,
                          const QString& aURI) override;
  bool UpdateLocalArticle(const TArticle& aArticle, int aArticleID, int aFolderID, int aSignatureID, int aFlags,
                          const QString& aURI) override;
  bool GetLocalArticle(int aID, TArticle& aArticle, int& aSignatureID, int& aFlags, QString& aURI) override;
  bool MoveLocalArticle(int aArticleID, int aFolderID, TIntegerDynArray& aSelArticles) override;
  bool TrashLocalArticle(int aArticleID, TIntegerDynArray& aSelArticles) override;
  bool DelLocalArticle(int aID, TIntegerDynArray& aSelArticles) override;
  bool SetLocalArticleRead(int aArticleID, bool aRead) override;
  bool GetLocalArtHeaders(int aFolderID, int aOrder, TNNTPHeaderInfoArray& aHeaderArray) override;

 protected:
  void Execute() override;

 private:
  // How an operation treats the thread status (see TCallScope).
  enum class TStatusRule {
    Restoring,    // refused when terminated or failed; busy, then idle, also after a refusal
    Busy,         // refused when terminated or failed; busy, then idle; a refusal changes nothing
    Quiet,        // refused when terminated or failed; the status is left alone
    Loose,        // refused only when terminated; the status is left alone
    Maintenance,  // refused only when terminated; busy, then idle
  };
  // Holds DB_Mutex for an operation and applies its status rule on the way out.
  class TCallScope {
   public:
    TCallScope(TNNTPDBThread& aThread, TStatusRule aRule);
    TCallScope(const TCallScope&) = delete;
    TCallScope& operator=(const TCallScope&) = delete;
    ~TCallScope();
    bool Allowed() const { return FAllowed; }

   private:
    TNNTPDBThread& FThread;
    const TDBMutexLock FLock;
    const TStatusRule FRule;
    bool FAllowed = false;
  };

  void HandleMessage(const win::MSG& aMsg);
  std::shared_ptr<IArticleAccess> Articles() const;

  // --- Schema (uNNTPDBSchema.cpp).
  bool CreateTable(const QString& aSQL);
  bool UpgradeServers();
  bool InsertDefaultFolders();

  // --- Posted requests (uNNTPDBThread.cpp).
  void AddNewsgroupJobs();
  void ReadNewsgroupSettings(int aNewsgroupID);
  void StoreNewsgroupSettings(quint32 aSettings, int aNewsgroupID);
  void ReplyToControl(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam);

  // --- Look-ups and rows (uNNTPDBServers.cpp); the caller holds the mutex.
  int ServerIDOf(const QString& aHost);
  int NewsgroupIDOf(int aServerID, const QString& aNewsgroup);
  int NewsgroupIDOf(const QString& aHost, const QString& aNewsgroup);
  bool ReadNewsgroup(int aNewsgroupID, TNewsgroupInfo& aInfo);
  bool ReadNewsgroupRows(const QString& aWhere, const std::function<bool(sqlite3_stmt*)>& aBind,
                         TNewsgroupList& aList);
  bool ReadServerDate(const QString& aHost, TDateTime& aDate);
  bool WriteSubscribed(int aNewsgroupID, bool aSubscribed, bool aDeleteMsg);
  bool WriteNewsgroupDate(int aNewsgroupID, TDateTime aDate);
  TDateTime ReadNewsgroupDate(int aNewsgroupID);
  bool UpdateNewsgroupSettings(int aNewsgroupID, TColor aColor, int aInterval, int aType);

  // --- Articles (uNNTPDBArticles.cpp); the caller holds the mutex.
  bool LoadLabelRules(TArticlesFlagsCfgArray& aItemArray, int& aRows);
  bool InsertHeaders(int aNewsgroupID, TNNTPHeaderInfoArray& aHeaderArray, int aMin, int aMax, int aMaxArt);
  bool ReadHeaders(int aNewsgroupID, TNNTPHeaderInfoArray& aHeaderArray, int aOrder);
  // The group's rows above aAfterRowID with their sort keys: all of them in aOrder
  // as GetHeaders reads them for 0, else in no order; false when a row cannot be
  // read.
  bool ReadStoredHeaders(int aNewsgroupID, int aOrder, qint64 aAfterRowID, TNNTPStoredHeaders& aRows);
  // Starts a new mark of the stored headers when anything but InsertHeaders'
  // appends may have changed the file since the last look.
  void NoteOtherChanges();
  // Runs aWork, a change that leaves every stored header row as it was (new rows,
  // or rows of other tables), so that the readers' lists stay good for a merge; a
  // failed one counts as any other change.
  bool KeepingHeaderLists(const std::function<bool()>& aWork);
  bool ReadHeader(int aNewsgroupID, const QString& aMessageID, TNNTPHeaderInfo& aHeaderInfo);
  int ArticleRowID(int aNewsgroupID, const QString& aMessageID);
  bool WriteArticleRead(int aNewsgroupID, const QString& aMessageID, bool aRead);
  bool WriteArticle(int aNewsgroupID, const QString& aMessageID, const TArticle& aArticle, int aFlags);
  bool ReadArticle(int aNewsgroupID, const QString& aMessageID, TArticle& aArticle);
  int ReadMaxArticleNumber(int aNewsgroupID);
  bool DeleteArticleRows(int aNewsgroupID);

  // --- Local folders (uNNTPDBLocal.cpp); the caller holds the mutex.
  int FolderOfFlag(int aFlag);
  int ParentOf(int aFolderID);
  // Walks up from aStart's parent; true when aAncestor is met. A loop in the
  // stored tree ends the walk.
  bool HasAncestor(int aStart, int aAncestor);
  bool SetFolderParent(int aFolderID, int aParentID);
  bool WriteLocalArticle(const TArticle& aArticle, int aArticleID, int aFolderID, int aSignatureID, int aFlags,
                         const QString& aURI);
  bool RunForSelection(const QString& aSQL, int aTargetFolderID, int aSingleID, const TIntegerDynArray& aSelection);

  // What UpdateHeaders trusts, under DB_Mutex: the stored headers' mark (0 unknown,
  // so the next look starts a new one), the connection's change count once every
  // change counted was accounted for, and the file's data version then.
  quint64 FHeadersGeneration = 0;
  qint64 FAccountedChanges = 0;
  qint64 FDataVersion = 0;
  IJobRegistry* const FJobs;
  IArticleAccessSource* const FArticles;
  TClock FClock;
  // Guards FCompHandle: callers stage it, the thread replies to it.
  mutable std::mutex FReplyLock;
  win::HWND FCompHandle = 0;
};
