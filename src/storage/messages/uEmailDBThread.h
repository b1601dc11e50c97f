#pragma once
// The thread of email.db: the e-mail accounts with their filters and label rules,
// the folder tree of every account (with the mirror of an IMAP server's
// mailboxes), and every stored message as one zlib stream of its MIME text.
//
// The synchronous operations run on the caller's thread under the file's named
// mutex; the thread itself serves the integrity checks, the check jobs, the three
// account notices and the long .eml export and import, which take the mutex per
// message so that callers run between the messages of a job.
//
// An operation refuses (false, or the value its line gives) while the thread
// terminates or once the database failed (status 3: a failed open or integrity
// check, final until the program restarts).
//
// Lock order: DB_Mutex first, then PathCS or JobCS (never both).
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "foundation/uCriticalSectionWrapper.h"
#include "foundation/uEmailConfig.h"
#include "storage/core/uDatabaseThread.h"
#include "storage/core/uJobRegistry.h"
#include "storage/messages/uArticleAccess.h"
#include "storage/messages/uEmailDBOperations.h"
#include "storage/messages/uEmailFolderTypes.h"

constexpr unsigned DM_STATUS_EMAILDB_READY = 0x200;

// AddFolder's parent for "the account's root folder".
constexpr int EMAIL_ROOT_FOLDER_PARENT = -2147483648;

// What the last export or import left behind for the e-mail tab to tell.
struct TEmlJobReport {
  int Done = 0;     // messages written or stored
  int Failed = 0;   // messages that could not be written or stored
  QStringList Skipped;  // .eml files that could not be read
};

class TEmailDBThread : public TDatabaseThread, public IEmailDBOperations {
 public:
  using TClock = std::function<TDateTime()>;

  // ":memory:" for a portable copy on a read-only folder. aJobs takes the check
  // jobs, aArticles gives the message model for each job; either may be null.
  TEmailDBThread(IDatabaseOwner* aDownloadManagerObj, IJobRegistry* aJobs, IArticleAccessSource* aArticles);
  ~TEmailDBThread() override;

  void AfterConstruction() override;
  QString GetThreadsInfo() const override;
  bool CheckTables() override;
  QString GetMutexName() const override;
  // The UTC clock of the last-check dates (NowUTC unless set).
  void SetClock(TClock aClock) { FClock = std::move(aClock); }

  // --- Accounts.
  bool GetAccount(int aID, TEmailConfig& aConfig) override;
  bool AccountExists(int aID) override;
  [[nodiscard]] int GetAccountKeepAlive(int aID);
  bool GetDefaultAccount(TEmailConfig& aConfig) override;
  // Every account row alone (no rules, no filters); false with none.
  [[nodiscard]] bool GetAccountList(TFastList<TEmailConfig>& aConfigList);
  bool GetAccounts(TFastList<TEmailConfig>& aConfigList) override;
  // All or nothing: a step that fails rolls the whole save back.
  bool SetAccounts(TFastList<TEmailConfig>& aConfigList) override;
  [[nodiscard]] bool GetFilters(TFilterItemArray& aItemArray, int aAccountID);
  [[nodiscard]] bool SetFilters(TFilterItemArray& aItemArray);

  // --- Folders.
  bool GetFolders(TEmailFolderArray& aFolderArray, int aAccountID) override;
  bool GetSubFolderIDs(int aFolderID, TIntegerDynArray& aIDArray) override;
  bool AddFolder(int aParentFolderID, int aAccountID, const QString& aFolderName) override;
  bool RenameFolder(int aFolderID, const QString& aName) override;
  // Refuses a parent that is the folder itself or lies below it.
  bool MoveFolder(int aFolderID, int aParentFolderID) override;
  bool DeleteFolder(int aFolderID, int aAccountID) override;
  bool TrashFolder(int aFolderID, int aAccountID) override;
  bool EmptyFolder(int aFolderID) override;
  bool UpdateFolderExtraFlags(int aFolderID, int aExtraFlags) override;
  bool GetFolderName(int aFolderID, QString& aName) override;
  int GetFolderType(int aFolderID) override;
  int GetFolderAccountID(int aFolderID) override;
  int GetFolderID(int aAccountID, int aFlag) override;
  int GetFolderID(int aMessageID) override;
  bool GetFolderPath(int aFolderID, const QString& aSeparator, QString& aPath) override;
  bool FolderIsRemote(int aFolderID) override;
  bool FolderHasFlagParent(int aAccountID, int aFolderID, int aParentFlag) override;
  bool MessageHasFlagParent(int aAccountID, int aMessageID, int aParentFlag) override;
  bool UnReadCount(int aFolderID, int& aRsltCount) override;

  // --- Messages.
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
  // Moves each dated message into the archive's folder of its year (made when
  // missing); the selection is left holding the ids that actually moved, so that a
  // caller acts on the server for those alone.
  bool ArchiveMessages(int aAccountID, int aMessageID, TIntegerDynArray& aSelection) override;
  bool SetMessageFlags(int aMessageID, int aFlags) override;
  bool ToggleMessageFlags(int aFlags, TIntegerDynArray& aSelection) override;

  // --- The mirror of server mailboxes and the servers' message UIDs.
  bool StoreIMAPFolders(int aAccountID, const QString& aSeparator, QStringList& aMailBoxes) override;
  int CreateIMAPSubFolder(int aAccountID, const QString& aMailBoxName, const QString& aMailBoxSeparator,
                          const net::TImapMailbox& aMailBox, TIMAP4SearchType& aSearchType) override;
  // The same without a mailbox status: the folders are made, nothing is stored.
  [[nodiscard]] int CreateIMAPSubFolder(int aAccountID, const QString& aMailBoxName,
                                        const QString& aMailBoxSeparator, TIMAP4SearchType& aSearchType);
  int GetIMAPSubFolderID(int aAccountID, const QString& aMailBox, const QString& aMailBoxSeparator) override;
  bool GetUIDValidatyNext(int aFolderID, QString& aUIDValidaty, QString& aUIDNext) override;
  bool StoreUIDNext(int aFolderID, qint64 aUIDNext) override;
  bool GetLastInternalDate(int aFolderID, TDateTime& aDate) override;
  int MessagesExists(int aAccountID, const QString& aUID) override;
  bool MessagesExists(int aAccountID, int aFolderID, const QString& aUID) override;
  bool GetMessageUID(int aMessageID, QString& aRsltUID, int& aFolderID, int& aFlags, bool& aHasMessage) override;
  bool GetMessageID(int aParentFolderID, const QString& aUID, int& aRsltID) override;
  int GetMessageFlags(int aFolderID, const QString& aMessageUID) override;
  bool SetMessageFlags(int aFolderID, const QString& aMessageUID, int aFlags) override;
  bool MoveMessage(int aDstFolderID, int aSrcFolderID, const QStringList& aSelectionUIDs) override;
  bool DeleteMessage(const QStringList& aMsgsUIDs, int aFolderID) override;
  // Moves the folder's messages whose UID is not listed into the archive.
  bool ArchiveMessages(int aAccountID, int aFolderID, QStringList& aUIDs) override;

  // --- The export and import jobs.
  void SetPath(const QString& aPath) override;
  QString GetPath() const;
  void SetStopProcessing(bool aValue) override { TDatabaseThread::SetStopProcessing(aValue); }
  // What the last finished job did, copied under its lock.
  [[nodiscard]] TEmlJobReport LastJobReport() const;

 protected:
  void Execute() override;

 private:
  void HandleMessage(const win::MSG& aMsg);
  std::shared_ptr<IArticleAccess> Articles() const;

  // --- Schema (uEmailDBSchema.cpp).
  bool CreateAccountsTable();
  bool CreateFoldersTable();
  bool CreateMessagesTable();
  bool CreateMessagesIndex();
  bool CreateArtFlagsTable();
  bool CreateFiltersTable();
  bool CreateTriggers();
  // Each upgrade runs in one transaction: a failed step leaves the file as it
  // was, so the next open chooses the upgrade again.
  bool UpgradeAccounts();
  bool UpgradeFolders();
  bool UpgradeMessagesTo();
  bool UpgradeMessagesInternalDate();
  bool BackFillRecipients();


  // --- Folders (uEmailDBFolders.cpp); the caller holds the mutex.
  int InsertFolderRow(int aAccountID, int aParentID, int aType, bool aOwnTransaction, const QString& aName,
                      const QString& aUIDValidity = {}, const QString& aUIDNext = {}, int aAttributes = 0,
                      int aChngFlags = 0, int aFlags = 0, int aRecent = 0, int aState = 0, int aTotal = 0,
                      int aUnseen = 0, int aExtraFlags = 0);
  bool CreateAccountFolders(int aAccountID);
  bool ReadFolders(TEmailFolderArray& aFolderArray, int aAccountID);
  int FolderIDOfType(int aAccountID, int aType);
  int ParentOf(int aFolderID, bool& aFound);
  int TypeOf(int aFolderID);
  int FolderOfMessage(int aMessageID);
  int AccountOfFolder(int aFolderID, bool& aFound);
  // Walks up from aStart's parent; true when aAncestor is met.
  bool HasAncestor(int aStart, int aAncestor);
  bool SetFolderParent(int aFolderID, int aParentID);

  // --- Messages (uEmailDBMessages.cpp); the caller holds the mutex.
  bool ReadMessageFlags(int aMessageID, int& aFlags);
  bool StoreMessageFlags(int aMessageID, int aFlags);
  bool SetMessageFlagBits(int aMessageID, int aBits, bool aSet);
  bool MoveMessagesTo(const TIntegerDynArray& aIDs, int aDstFolderID);
  bool LoadStoredMessage(int aMessageID, TArticle& aMessage, int* aSignatureID);
  bool InsertMessageRow(IArticleAccess& aArticles, const TArticle& aMessage, int aFolderID, int aMsgFlags,
                        int aSignatureID, bool& aMsgExists);
  int YearFolder(int aArchiveID, int aYear);

  // --- Mirror (uEmailDBMirror.cpp).
  int ChildFolderByName(int aAccountID, int aParentID, const QString& aName);
  // The folder of a mailbox path below the remote root; missing segments are made
  // when aCreate says so. With a status the last segment gets it and aSearchType
  // says what to download.
  int WalkMailboxPath(int aAccountID, const QString& aPath, const QString& aSeparator, bool aCreate,
                      const net::TImapMailbox* aStatus, TIMAP4SearchType& aSearchType);
  bool StoreMailboxStatus(int aFolderID, const net::TImapMailbox& aMailBox);

  // --- Accounts (uEmailDBAccounts.cpp); the caller holds the mutex.
  bool LoadAccountRow(sqlite3_stmt* aStatement, TEmailConfig& aConfig);
  bool LoadLabelRules(TEmailConfig& aConfig);
  bool LoadFilters(TFilterItemArray& aItemArray, int aAccountID);
  bool StoreFilters(TFilterItemArray& aItemArray);
  bool SaveLabelRules(const TEmailConfig& aConfig);
  bool InsertAccountRow(TEmailConfig& aConfig);
  bool UpdateAccountRow(const TEmailConfig& aConfig);
  bool ReadAccountRows(const QString& aSQL, const std::function<bool(sqlite3_stmt*)>& aBind,
                       TFastList<TEmailConfig>& aConfigList);
  void ClearAccountSignature(int aSignatureID);
  void StoreLastCheck(int aAccountID);
  void ReplaceVCardID(int aOldID, int aNewID);
  void AddAccountJobs();

  // --- Jobs (uEmailDBJobs.cpp).
  void ExportMessages(win::HWND aReplyWnd, int aFolderID);
  void ImportMessages(win::HWND aReplyWnd, int aFolderID);
  bool CollectExportIDs(int aFolderID, TIntegerDynArray& aIDs);
  void SetJobReport(const TEmlJobReport& aReport);

  IJobRegistry* const FJobs;
  IArticleAccessSource* const FArticles;
  TClock FClock;
  std::unique_ptr<TCriticalSectionWrapper> PathCS;
  QString FPath;  // under PathCS
  std::unique_ptr<TCriticalSectionWrapper> JobCS;
  TEmlJobReport FJobReport;  // under JobCS
};
