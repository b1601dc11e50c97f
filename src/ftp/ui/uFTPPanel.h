#pragma once
// The contents of an FTP tab: the server's explorer with the connection log
// under it, the local explorer beside it (their order follows the FTPLayout
// setting), an upload and a download button between them, and the transfer
// list across the bottom. The panel owns one FTP connection thread and never
// touches the network itself: each request stores its arguments under a lock,
// marks a task as running and posts a bare command; the thread pulls the
// arguments and answers with a reply message.
//
// Main thread, except the IFTPThreadPanel calls, which the connection thread
// makes. Locks: RequestCS guards the request fields; ConnectionInfoCS guards the
// profile, the pending address and the start-up state; the transfer batch has
// its own lock, taken last. RequestCS may be held while the base's status lock
// is taken, never the other way round.
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>

#include "ui/pages/uPagePanelLinks.h"
#include "ui/pages/uTabContentsPanel.h"
#include "foundation/uCriticalSectionWrapper.h"
#include "ftp/uFTPThreadPanel.h"
#include "ftp/uLocalDrives.h"
#include "ftp/ui/uFTPTransferList.h"

class TBrowserTabPage;
class TEditMemo;
class TEventThread;
class TFTPBookmark;
class TFTPThread;
class TGripSplitter;
class THeaderControlEx;
class TListBoxEx;
class TLocalDirectoryExplorer;
class TMenuItemEx;
class TPanel;
class TPopupMenuEx;
class TRemoteDirectoryExplorer;
class TSpeedButton;

// Task numbers of the tab (bits of its task set).
enum : int {
  FTP_TASK_DOWNLOAD = 0,
  FTP_TASK_UPLOAD = 1,
  FTP_TASK_MAKE_DIR = 2,
  FTP_TASK_REMOVE_DIR = 3,
  FTP_TASK_DELETE_FILES = 4,
  FTP_TASK_RENAME_DIR = 5,
  FTP_TASK_RENAME_FILE = 6,
  FTP_TASK_CONNECT = 8,
  FTP_TASK_CHANGE_DIR = 10,
  FTP_TASK_REMOTE_LIST = 11,
  // The local explorer's listing keeps a busy state of its own.
  FTP_TASK_LOCAL_LIST = 12,
};

// The tab's own message: open the pending address.
constexpr win::UINT FTP_OPEN_PENDING_URI_MSG = 0x823B;

class TFTPPanel final : public TTabContentsPanel, public IFTPThreadPanel, public IAddressPanel {
 public:
  explicit TFTPPanel(TComponent* AOwner);
  ~TFTPPanel() override;

  // --- What the tab page calls
  QString URI() override;
  QString GetTabCaption(int aPageID) override;
  bool OpenURI(const QString& aURI, bool aLoadInitByUser) override;
  void SetFocusedComponent() override;
  void UpdateCfg() override;
  void UpdateTranslation() override;
  void CheckParameters() override;
  void ResetStatus() override;
  void SetDownloadManager(TDownloadManager* aValue) override;

  // --- IFTPThreadPanel (the connection thread's calls)
  win::HWND Handle() override { return TWinControl::Handle(); }
  bool CopyToBookmark(TFTPBookmark& aBookmark) override;
  bool CopyRemoteFolderPath(QString& aPath, quint32& aFolderID) override;
  bool CopyRemoteFilePath(quint32& aFileID, QStringList& aList) override;
  bool CopyRenameFolder(QString& aOldPath, QString& aNewPath, quint32& aFolderID) override;
  bool CopyRenameFile(QString& aOldPath, QString& aNewPath, quint32& aFileID) override;
  bool GetSelectionInfo(quint32& aSelectionID, int& aCount) override { return FBatch.GetSelectionInfo(aSelectionID, aCount); }
  bool GetSelectionItem(int aIndex, TSelectedFileInfo& aItem) override { return FBatch.GetSelectionItem(aIndex, aItem); }
  bool UpdateFileStatus(quint32 aItemID, int aStatus) override { return FBatch.UpdateFileStatus(aItemID, aStatus); }
  bool UpdateFileWorkCount(quint32 aItemID, qint64 aCount) override {
    return FBatch.UpdateFileWorkCount(aItemID, aCount);
  }
  bool CheckCancelledFileStatus(quint32 aItemID) override { return FBatch.CheckCancelledFileStatus(aItemID); }
  bool AskOverwriteRemoteFile(const QString& aRemotePath) override;
  bool Cert_CheckVerified(const X509* aCert, const QString& aHost, qint32 aPort) override;
  bool Cert_SetVerified(const X509* aCert, const QString& aHost, qint32 aPort) override;
  bool AskCertificateQuestion(const QString& aText) override;

  // --- The profile and the start-up state
  bool CopyFromBookmark(const TFTPBookmark& aBookmark);
  QString PendingURI();
  bool Initializing();
  void SetInitializing(bool aValue);
  int PanelLayout() const { return FPanelLayout; }
  void SetPanelLayout(int aValue);
  bool CanTransferFiles();
  // The local explorer's drives; the system's by default. Set before AfterCreation.
  void SetLocalDriveSource(std::function<QList<TLocalDrive>()> aSource) { FLocalDriveSource = std::move(aSource); }
  // A site chosen in the bookmark explorer: the listing goes and the tab connects.
  bool ConnectToBookmark(const TFTPBookmark& aSite);
  // The connection caption: "name (host)", or the host alone.
  QString GetConnectionCaption();
  unsigned Tasks();

  // --- The transfer list
  void RequestDownload();
  void RequestUpload();
  // The popup's Cancel: every selected row.
  void CancelSelectedFiles();
  const TFTPTransferBatch& Batch() const { return FBatch; }
  TFTPTransferBatch& Batch() { return FBatch; }
  // The list's texts of row aIndex, column by column (for the tests and hints).
  QStringList RowTexts(int aIndex);

  // --- The controls, for the tests that play the user
  TRemoteDirectoryExplorer* RemoteExplorer() const { return FRemoteDirectoryExplorer; }
  TLocalDirectoryExplorer* LocalExplorer() const { return FLocalDirectoryExplorer; }
  TSpeedButton* UploadBtn() const { return FUploadBtn; }
  TSpeedButton* DownloadBtn() const { return FDownloadBtn; }
  TPanel* LeftPnl() const { return FLeftPnl; }
  TPanel* UpperPnl() const { return FUpperPnl; }
  TPanel* RemotePnl() const { return FRemotePnl; }
  TListBoxEx* QueueLb() const { return FQueueLb; }
  THeaderControlEx* QueueHC() const { return FQueueHC; }
  TPopupMenuEx* PopupMenu() const { return FPopupMenu; }
  TEditMemo* LogMem() const { return FLogMem; }
  QStringList LogLines() const;
  const TFTPThread* Thread() const { return FThread.get(); }
  void UploadBtnClick();
  void DownloadBtnClick();
  // The list's right button released at (X, Y); true when the menu opened.
  bool QueueMouseUp(int X, int Y);

 protected:
  void CreateObjects() override;
  void DestroyObjects() override;
  void LoadStatusImages() override;
  void WndProc(TMessage& aMessage) override;

 private:
  // Building
  void CreateTransferList();
  void CreateUpperArea();
  void CreateRemotePanel();
  void CreateLocalExplorer();
  void WireRemoteExplorer();
  void WireLocalExplorer();
  void PlaceTransferButtons();
  void UpdateTransferButtonHints();
  void StartThreads();
  void StopThreads();
  // Tasks and status
  void StartTask(int aTask);
  void EndTask(int aTask);
  void AfterStatusChange();
  void UpdateTransferButtons();
  // Marks the task, posts the command; a failed post ends the task again and
  // reports it, so the tab never stays busy for a command that was never sent.
  bool PostCommand(int aTask, win::UINT aMsg, win::WPARAM aWParam);
  // Remote explorer events
  bool RemoteRequest(quint32 aID, const QString& aPath, bool aUpdated);
  bool RemoteDeleteFiles(quint32 aID, const QStringList& aPaths);
  bool RemoteFolderCommand(int aTask, win::UINT aMsg, quint32 aID, const QString& aPath);
  bool RemoteRename(bool aFolder, quint32 aID, const QString& aOldPath, const QString& aNewPath);
  void ConnectClick();
  void BookmarksClick();
  void ConfigClick();
  void HideBookmarksExplorer();
  // Connecting
  void ConnectToSite();
  bool OpenFTPURI(const QString& aURI);
  void RunPendingAction();
  // Replies
  void ConnectDone(bool aSuccess);
  void OperationDone(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam);
  void ListDirDone(quint32 aFolderID, bool aSuccess);
  void ChangeDirDone(quint32 aFolderID, bool aSuccess);
  // aFailures: the files the thread could not transfer.
  void TransferDone(bool aUpload, bool aSuccess, int aFailures);
  void ShowNetworkError(int aSlot);
  QString GetThreadErrorText() const;
  bool IsRequestedFolder(quint32 aFolderID);
  // Log
  void AppendLogLine(const QString& aLine);
  void AppendLogLines(const QStringList& aLines);
  // Transfer list
  bool BuildBatch(bool aUpload);
  void ClearTransferList();
  void UpdateQueueTitles();
  void DrawQueueItem(int aIndex, const TRect& aRect, TOwnerDrawState aState, unsigned aAction);
  // aRisky: Yes takes a risk, so No is the default button and Enter refuses.
  bool AskOnMainThread(const QString& aCaption, const QString& aText, bool aRisky);

  // Under ConnectionInfoCS.
  TCriticalSectionWrapper ConnectionInfoCS;
  std::unique_ptr<TFTPBookmark> FConnectionInfo;
  QString FPendingURI;
  int FPendingAction = 0;
  bool FInitializing = true;

  // Under RequestCS.
  TCriticalSectionWrapper RequestCS;
  quint32 FFolderID = 0xFFFFFFFF;
  quint32 FFileID = 0xFFFFFFFF;
  QString FFolderPath;
  QString FOldFolderPath, FNewFolderPath;
  QString FOldFilePath, FNewFilePath;
  QStringList FFilePaths;

  TFTPTransferBatch FBatch;

  // Main thread only.
  unsigned FTasks = 0;
  bool FListInitDir = false;
  int FPanelLayout = 0;
  // Set once the tab begins to close: questions the thread asks are answered No.
  std::atomic<bool> FClosing{false};
  std::function<QList<TLocalDrive>()> FLocalDriveSource;
  TPanel* FUpperPnl = nullptr;
  TPanel* FLeftPnl = nullptr;
  TPanel* FCentralPnl = nullptr;
  TPanel* FLowerPnl = nullptr;
  TPanel* FRemotePnl = nullptr;
  TLocalDirectoryExplorer* FLocalDirectoryExplorer = nullptr;
  TSpeedButton* FUploadBtn = nullptr;
  TSpeedButton* FDownloadBtn = nullptr;
  TGripSplitter* FGripSplitter1 = nullptr;
  TGripSplitter* FGripSplitter2 = nullptr;
  TGripSplitter* FGripSplitter3 = nullptr;
  TRemoteDirectoryExplorer* FRemoteDirectoryExplorer = nullptr;
  TEditMemo* FLogMem = nullptr;
  TListBoxEx* FQueueLb = nullptr;
  THeaderControlEx* FQueueHC = nullptr;
  TPopupMenuEx* FPopupMenu = nullptr;
  TMenuItemEx* FCancelMI = nullptr;
  std::unique_ptr<TEventThread> FTimer;
  std::unique_ptr<TFTPThread> FThread;
};

// Makes the FTP tab's panel (page type 16) for aPage (owner and parent); the program's
// panel table names it.
TTabContentsPanel* CreateFTPPanel(TBrowserTabPage& aPage);
