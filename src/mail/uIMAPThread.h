#pragma once
// The connection of one IMAP account. The e-mail tab's coordinator makes one per
// IMAP account, forwards the account's commands to it as thread messages and
// stops it when the account goes or the tab closes. The thread logs in with the
// account's security (TLS 1.2 at least; STARTTLS always required when asked for;
// LOGINDISABLED honoured), asks the user about a doubtful certificate (the answer
// is kept for that host and port only), and reports to the tab's window.
//
// Stopping: TerminateAndDisconnect (any thread) marks the thread terminated and
// shuts its socket down, so that a network wait ends at once; a pending
// certificate question answers No; the owner then posts WM_QUIT, waits for the
// thread and frees it.
#include <QHash>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "foundation/uBaseThread.h"
#include "foundation/uEmailConfig.h"
#include "foundation/uEnums.h"
#include "foundation/uMessageRecords.h"
#include "mail/uIMAPFetch.h"
#include "mail/uIMAPSearch.h"
#include "foundation/uSpreadWork.h"
#include "platform/win/WinTypes.h"
#include "storage/messages/uEmailDBOperations.h"

namespace net {
class TImapClient;
class TImapCommand;
struct TImapReply;
struct TPeerCertificate;
}  // namespace net

class IEmailPanel;
class TArticle;
struct TIMAPDownloadWalk;
class TIMAPStoreThread;
class ICertificateVerdicts;
class IEmailDatabaseCalls;

class TIMAPThread final : public TBaseThread {
 public:
  // Created suspended; takes its own copy of the account and the tab's window.
  TIMAPThread(const TEmailConfig& aEmailConfig, IEmailPanel* aControl);
  ~TIMAPThread() override;

  // The account copy never changes after creation: any thread may read it.
  qint32 ConfigID() const { return FEmailConfig.ID; }
  const TEmailConfig& Config() const { return FEmailConfig; }
  bool Connected() const { return FConnected.load(); }
  bool SupportsGmailExtensions() const { return FSupportsGmailExtensions.load(); }
  // Reading it resets it: one cancel request stops one download loop.
  bool TakeCancelTask() { return FCancelTask.exchange(false); }
  void SetCancelTask(bool aValue) { FCancelTask.store(aValue); }
  // The queue exists: commands may be posted.
  bool Ready() const { return FReady.load(); }

  // Any thread: terminated, and the connection shut down under the running call.
  void TerminateAndDisconnect();

 protected:
  void Execute() override;
  // Drops the tab: nothing is posted once termination has begun.
  void BeforeTerminate() override;

 private:
  struct TStoredRow {
    int ID = 0;
    int Flags = 0;
  };

  void HandleMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam);
  [[nodiscard]] bool ConnectAndLogin();
  // LOGOUT and the end of the connection; false when there was none.
  bool DisconnectFromServer();
  void ToggleConnection();

  // Mailbox synchronisation (uIMAPThreadSync.cpp).
  void LoadHeaders(qint32 aFolderID, win::LPARAM aPacked);
  void CheckInbox();
  [[nodiscard]] bool SelectFolderMailBox(const QString& aMailBox, TIMAP4SearchType& aMode);
  [[nodiscard]] bool SyncSelectedMailBox(TIMAP4SearchType aMode);
  [[nodiscard]] bool DownloadNewMessages(bool aHeadersOnly);
  [[nodiscard]] bool DownloadSyncPeriod();
  [[nodiscard]] bool DownloadAllMessages();
  [[nodiscard]] bool DownloadCustomSearch();
  [[nodiscard]] bool ReportMailBoxCount();
  // Leaves the header (or the stored row's new flags) to the walk's batch.
  [[nodiscard]] bool StoreMessageHeader(qint64 aSequence, bool& aChanged);
  // Hands the walk's batch to the store, aAfterStore to run once it is stored;
  // false once a store failed.
  [[nodiscard]] bool HandBatch(TIMAPStoreThread& aStore, std::function<void()> aAfterStore);
  [[nodiscard]] bool StoreFullMessage(qint64 aSequence, bool& aChanged);
  // A message stored as it arrived though its text is odd (no header, a header
  // block beyond the bound): noted for the account's log.
  void NoteOddMessage(qint64 aSequence, const QString& aUID, const QStringList& aDefects);
  // The download loop over the walk, with the messages fetched ahead in batches.
  [[nodiscard]] bool WalkMessages(const TIMAPDownloadWalk& aWalk, bool aHeadersOnly);
  // The stored row of that UID in the selected folder; false when there is none.
  bool StoredRow(const QString& aUID, TStoredRow& aRow);
  // The walked message, fetched with the batch it belongs to; null when the server
  // sent nothing for it.
  const TIMAPFetchedMessage* Prefetched(qint64 aSequence, bool aHeadersOnly);
  // The FETCH answers of those numbers (one command per sequence set), taken from
  // the commands sent ahead when they are these numbers'.
  [[nodiscard]] bool FetchNumbers(const QList<qint64>& aNumbers, bool aHeadersOnly, QList<net::TImapReply>& aReplies);
  // Sends the FETCH of the walk's batch of headers from aCursor ahead, so that the
  // server gathers it while the batch before is read and stored.
  void FetchAhead(qsizetype aCursor);
  // While a batch of headers is stored: the next one's answer, its new headers
  // parsed meanwhile.
  void ReadNextBatchAhead();
  [[nodiscard]] bool SearchMailBox(const TIdIMAP4SearchRecArray& aSearch, QList<qint64>& aFound);
  qint64 MessageCount() const;
  // EMAIL_NEWMSGS_MSG for the selected mailbox. An account or folder id that the
  // notice cannot carry is logged where it is refused; then nothing goes out and
  // nothing is owed (true), so that the download goes on.
  bool PostRefreshOfSelection(qint64 aCount);

  // Message operations (uIMAPThreadMessages.cpp).
  void LoadMessage(qint32 aMessageID);
  void MoveSelectedMessages(qint32 aMessageID, qint32 aDstFolderID);
  void DeleteSelectedMessages(qint32 aMessageID);
  void TrashSelectedMessages(qint32 aMessageID);
  void ArchiveSelectedMessages(qint32 aMessageID, qint32 aAccountID);
  void ToggleFlag(qint32 aAccountID, qint32 aLabelIndex);
  [[nodiscard]] bool ReadSelectedUIDs();
  [[nodiscard]] bool ReadSelectedIDs();
  // Selects the mailbox of the folder's messages for the UID commands that follow,
  // and refuses when the server's UIDVALIDITY is not the stored one: the UIDs of
  // the store then name other messages, or none.
  [[nodiscard]] bool SelectMessagesMailBox(qint32 aFolderID);
  // Before the server copies go: every header-only row among them gets its whole
  // message fetched and stored; false (and the server left alone) when one fails.
  [[nodiscard]] bool KeepMessageBodies(qint32 aFolderID, const QStringList& aUIDs);
  [[nodiscard]] bool KeepFolderBodies(qint32 aFolderID);
  // The stored row's UID, folder, flags and whether its whole text is there,
  // leaving its read state as it was (the store's own reading marks it read).
  [[nodiscard]] bool PeekMessageRow(qint32 aMessageID, QString& aUID, int& aFolderID, int& aFlags, bool& aHasMessage);
  [[nodiscard]] bool FetchWholeMessage(const QString& aUID, TArticle& aArticle, TIMAPMessageFlags& aFlags);
  [[nodiscard]] bool FetchFlags(const QString& aUID, TIMAPMessageFlags& aFlags);
  [[nodiscard]] bool StoreFlags(const QByteArray& aUidSet, bool aAdd, TIMAPMessageFlags aFlags);
  [[nodiscard]] bool MoveServerMessages(const QStringList& aUIDs, const QString& aPath);
  [[nodiscard]] bool DeleteServerMessages(const QStringList& aUIDs);
  [[nodiscard]] bool AppendServerMessages(const TIntegerDynArray& aIDs, const QString& aPath);

  // Folder operations (uIMAPThreadFolders.cpp).
  void ListServerFolders();
  void AddFolder(win::WPARAM aParentID, qint32 aAccountID);
  void RenameFolder(qint32 aFolderID, qint32 aAccountID);
  void DeleteFolder(qint32 aFolderID, qint32 aAccountID);
  void TrashFolder(qint32 aFolderID, qint32 aAccountID);
  // The move, posting aSuccess or the failure aCode.
  void MoveFolder(qint32 aFolderID, qint32 aParentID, win::UINT aSuccess, int aCode);
  [[nodiscard]] bool CreateServerMailBox(const QString& aPath);
  [[nodiscard]] bool DeleteServerMailBox(const QString& aPath);
  [[nodiscard]] bool RenameServerMailBox(const QString& aOldPath, const QString& aNewPath);
  [[nodiscard]] bool UploadFolder(qint32 aFolderID, const QString& aParentPath);
  [[nodiscard]] bool UploadFolderContents(qint32 aFolderID, const QString& aPath);

  // Server steps share these: a command run, its failure's text gathered.
  [[nodiscard]] bool RunCommand(const net::TImapCommand& aCommand, net::TImapReply& aReply);
  [[nodiscard]] bool RunCommand(const net::TImapCommand& aCommand);
  bool CanUseServer() const;
  QString SelectedMailBox() const;
  // The server's hierarchy separator, asked for once per connection; empty when
  // the server keeps none or cannot tell.
  QString MailBoxSeparator();
  [[nodiscard]] bool FolderPath(qint32 aFolderID, QString& aPath);
  bool FolderIsRemote(qint32 aFolderID);
  // The handshake's judgement of the server (Cert_CheckVerified, the chain check,
  // then the user's answer).
  bool VerifyPeerCertificate(const net::TPeerCertificate& aPeer);
  bool AskCertificateQuestion(const QString& aText);
  // A connection that broke under a command: the tab hears it is gone.
  void CheckConnectionLost();
  void SetConnected(bool aValue);
  void SendID();
  void AppendError(const QString& aText) { FLastErrorMessage += aText; }

  // Ids travel as 32-bit words, the negative ones too.
  static win::WPARAM AsWParam(qint32 aValue);
  IEmailPanel* Panel() const;
  bool PostToPanel(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam);
  // The success post or the failure, after the progress panel went.
  void PostResult(bool aDone, win::UINT aSuccess, qint32 aAccountID, int aCode);
  // The gathered text to the tab, then EMAIL_STATUS_MSG with the code.
  void PostFailure(int aCode);
  void RunOnMain(void (IEmailPanel::*aCall)());

  TEmailConfig FEmailConfig;  // written by the constructor only
  std::atomic<IEmailPanel*> FWinControl;
  const win::HWND FCompHandle;
  // The central object's e-mail calls and certificate verdicts; null without a tab.
  IEmailDatabaseCalls* const FEmailCalls;
  ICertificateVerdicts* const FCertificates;
  std::atomic<bool> FConnected{false};
  std::atomic<bool> FSupportsGmailExtensions{false};
  std::atomic<bool> FCancelTask{false};
  std::atomic<bool> FReady{false};

  // Guards FIMAP's existence against TerminateAndDisconnect's abort from another
  // thread; the client itself is used by this thread alone.
  std::mutex FClientLock;
  std::unique_ptr<net::TImapClient> FIMAP;
  // This thread only.
  QString FLastErrorMessage;
  QString FHost;
  qint32 FSelectedFolderID = 0;
  QStringList FSelectedUIDs;
  TIntegerDynArray FSelectedIDs;
  TFilterParameters FFilterParameters;
  std::unique_ptr<TArticle> FArticle;
  // The running walk's messages fetched ahead, by sequence number, and the walk's
  // entries not fetched yet.
  QHash<qint64, TIMAPFetchedMessage> FPrefetched;
  QList<qint64> FWalkEntries;
  qsizetype FWalkCursor = 0;
  // The next batch's numbers whose FETCH commands went ahead, and their tags; an
  // answer nobody takes is dropped by the connection's next command.
  QList<qint64> FAheadNumbers;
  QList<QByteArray> FAheadTags;
  // A new header of this batch read ahead: the article with its internal date and
  // UID, its stored fields and the account's flag rules' bits.
  struct TParsedHeader {
    std::unique_ptr<TArticle> Article;
    TArticleFields Fields;
    int RuleFlags = 0;
  };
  // Reads a fetched header into aHeader; false when it cannot be read.
  static bool ReadNewHeader(const TIMAPFetchedMessage& aMessage, const TArticlesFlagsCfgArray& aRules,
                            TParsedHeader& aHeader);
  // A batch's answer: its messages by sequence number and, while the workers parse
  // them, the headers the folder lacks.
  struct TBatchRead {
    QList<qint64> Numbers;
    TArticlesFlagsCfgArray Rules;
    QHash<qint64, TIMAPFetchedMessage> Messages;
    std::vector<std::pair<qint64, const TIMAPFetchedMessage*>> New;
    std::vector<TParsedHeader> Parsed;
    std::unique_ptr<TSpreadWork> Parsing;
  };
  // The messages of those answers; for headers, the new ones' parse started.
  std::unique_ptr<TBatchRead> ReadBatch(const QList<qint64>& aNumbers, const QList<net::TImapReply>& aReplies,
                                        bool aHeadersOnly) const;
  // Makes the batch the walk's current one once its parse is done.
  void TakeBatch(TBatchRead& aRead);
  // The next batch, read while this one was stored.
  std::unique_ptr<TBatchRead> FNextBatch;
  // This batch's new headers read ahead, by sequence number; a message missing here
  // is read at its step.
  std::unordered_map<qint64, TParsedHeader> FParsedHeaders;
  // The folder's stored rows by UID (id and flag word), read once per walk: this
  // thread alone writes the mirrored folder meanwhile, and asking the store per
  // message costs a search of the folder's rows each time.
  QHash<QString, TStoredRow> FStoredRows;
  bool FStoredRowsKnown = false;
  // The running walk's headers and flag changes not stored yet.
  TEmailHeaderBatch FBatch;
  // The selected mailbox's UIDNEXT as the selection found it, stored once its
  // download reached the end; whether the running walk was cancelled before that.
  qint64 FSelectedUidNext = -1;
  bool FWalkCancelled = false;
  // The running walk's notes of odd messages, shown in the tab's response text.
  QStringList FOddMessages;
};

// The IMAP ID fields this program sends (RFC 2971), in their order, as the
// parenthesised list of quoted strings.
QByteArray IMAPIdentification();
