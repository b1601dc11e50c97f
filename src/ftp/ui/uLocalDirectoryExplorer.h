#pragma once
// The FTP tab's pane of the local file system: a tree whose top node stands for
// the computer, with one node per drive below it (the root folder, the home
// folder and the other mounted file systems), and the file list of the selected
// folder. Listing and the file operations run on a worker thread of its own;
// deletions go to the desktop trash; "Open file" hands the selected file to the
// desktop's opener.
//
// Main thread, except the request store's Copy... methods, which the worker calls.
#include <QHash>
#include <QList>
#include <functional>
#include <memory>

#include "ftp/uLocalDirectoryRequests.h"
#include "ftp/uLocalDrives.h"
#include "ftp/ui/uDirectoryExplorer.h"

class TLocalDirectoryExplorerThread;

// Drive node IDs are this plus the drive's number (1, 2, ...).
constexpr quint32 LOCAL_DRIVE_ID_BASE = 0x10000000;

class TLocalDirectoryExplorer : public TDirectoryExplorer, public ILocalDirectoryRequests {
 public:
  explicit TLocalDirectoryExplorer(TComponent* AOwner);
  ~TLocalDirectoryExplorer() override;

  void EnableComponents() override;
  void UpdateTranslation() override;
  // Open file: the selected file goes to the desktop's opener.
  void OpenSelectedFile();

  bool CopyRequestedFolderPath(quint32 aFolderID, QString& aRsltFolderPath) override {
    return TDirectoryExplorer::CopyRequestedFolderPath(aFolderID, aRsltFolderPath);
  }
  bool CopyRequestedFilePath(quint32 aFileID, QStringList& aPathSL) override {
    return TDirectoryExplorer::CopyRequestedFilePath(aFileID, aPathSL);
  }
  bool CopyRequestedRenameFolderPath(quint32 aFolderID, QString& aOldPath, QString& aNewPath) override {
    return TDirectoryExplorer::CopyRequestedRenameFolderPath(aFolderID, aOldPath, aNewPath);
  }
  bool CopyRequestedRenameFilePath(quint32 aFileID, QString& aOldPath, QString& aNewPath) override {
    return TDirectoryExplorer::CopyRequestedRenameFilePath(aFileID, aOldPath, aNewPath);
  }

  // Off at creation: add the downloads folder to the model and select it.
  bool MustAddDownloadsDir() const { return FMustAddDownloadsDir; }
  void SetMustAddDownloadsDir(bool aValue) { FMustAddDownloadsDir = aValue; }
  quint32 DownloadsDirID() const { return FDownloadsDirID; }
  // The drives shown; the system's by default. Set before AfterCreation.
  void SetDriveSource(std::function<QList<TLocalDrive>()> aSource) { FDriveSource = std::move(aSource); }
  const TLocalDirectoryExplorerThread* Thread() const { return FThread.get(); }

  TSpeedButton* FExecuteBtn = nullptr;
  TMenuItemEx* FExecuteMI = nullptr;

  // Fired when a request starts, and when its reply has been handled.
  TNotifyEvent OnRequest, OnDeleteFile, OnDeleteFolder, OnAddFolder, OnRenameFolder, OnRenameFile;
  TNotifyEvent OnDeletedFile, OnDeletedFolder, OnAddedFolder, OnRenamedFolder, OnRenamedFile;

 protected:
  void CreateControls() override;
  void CreateButtons() override;
  QString GetNodePath(const TFileInfoNode* aNode) override;
  QChar GetSeparator() const override { return QLatin1Char('/'); }
  QString GetRootInfoNodeName() const override;
  void ArrangeButtons() override;
  void FillTree() override;
  void InitializeRootNode() override;
  void LoadImages() override;
  bool RequestFolderContents(quint32 aFolderID, const QString& aFolderPath, bool aUpdated) override;
  bool DeleteFiles(quint32 aFileID, const QStringList& aPaths) override;
  bool DeleteFolder(quint32 aFolderID, const QString& aPath) override;
  bool CreateFolder(quint32 aFolderID, const QString& aPath) override;
  bool RenameFolder(quint32 aFolderID, const QString& aOldPath, const QString& aNewPath) override;
  bool RenameFile(quint32 aFileID, const QString& aOldPath, const QString& aNewPath) override;
  void WndProc(TMessage& aMessage) override;

 private:
  // RootNodeCS held by the caller.
  bool AddDriveNodes();
  void AddDownloadsFolderNodes(const QString& aPath);
  void StartListingThread();
  void StopListingThread();
  bool PostToThread(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam);
  // Stores a request under RequestCS and posts its command; false when the
  // store could not be written.
  bool StartRequest(const std::function<void()>& aStore, const TNotifyEvent& aStarted, win::UINT aMsg,
                    quint32 aID, win::LPARAM aLParam);
  void ListingDone(quint32 aFolderID, bool aKept);
  void OperationDone(win::UINT aMsg, quint32 aID, bool aDone);
  void ShowDiskError(const QString& aCaption, const QString& aText);

  std::unique_ptr<TLocalDirectoryExplorerThread> FThread;
  win::DWORD FThreadID = 0;
  quint32 FDownloadsDirID = NO_NODE_ID;
  bool FMustAddDownloadsDir = false;
  std::function<QList<TLocalDrive>()> FDriveSource;
  // The folder of each drive node, ending in "/"; under RootNodeCS.
  QHash<quint32, QString> FDrivePaths;
};
