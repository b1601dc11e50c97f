// The FTP tab's requests to its connection thread, the thread's calls back into
// the tab, connecting (dialog, bookmark, ftp:// address) and the replies.
#include <exception>

#include "bookmarks/uFTPBookmark.h"
#include "foundation/uDisplayMetrics.h"
#include "foundation/uFastList.h"
#include "foundation/uMessageBoxes.h"
#include "ftp/uFTPLog.h"
#include "ftp/uFTPMessages.h"
#include "ftp/uFTPThread.h"
#include "ftp/uFileInfoNode.h"
#include "ftp/ui/uFTPConfigDlg.h"
#include "ftp/ui/uFTPPanel.h"
#include "ftp/ui/uFTPPanelAddress.h"
#include "ftp/ui/uFTPPanelDialogs.h"
#include "ftp/ui/uLocalDirectoryExplorer.h"
#include "ftp/ui/uRemoteDirectoryExplorer.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Forms.h"
#include "platform/win/Messages.h"
#include "service/manager/uCertificateVerdicts.h"
#include "service/manager/uManagerSettings.h"
#include "ui/controls/uCustomUxTheme.h"
#include "ui/dialogs/uMainDataModuleLink.h"

namespace {

constexpr int kSlotNetworkError = 1044;
constexpr int kSlotListError = 263;
constexpr int kSlotConnectError = 264;
constexpr int kSlotDeleteFilesError = 266;
constexpr int kSlotRemoveDirError = 267;
constexpr int kSlotMakeDirError = 268;
constexpr int kSlotRenameDirError = 269;
constexpr int kSlotRenameFileError = 270;
constexpr int kPendingOpenURI = 2;

}  // namespace

// --- The thread's calls -------------------------------------------------------------------

bool TFTPPanel::CopyToBookmark(TFTPBookmark& aBookmark) {
  // FConnectionInfo is reached under this lock, and callers work on a copy of it, so no dialog has
  // to hold the lock. False, with the bookmark unchanged, when there is no lock or no profile.
  TCSGuard Guard(&ConnectionInfoCS);
  if (!Guard || !FConnectionInfo) return false;
  aBookmark.CopyBookmark(FConnectionInfo.get());
  return true;
}

// Overwrites the tab's profile but doesn't connect; callers follow it with ConnectToSite.
bool TFTPPanel::CopyFromBookmark(const TFTPBookmark& aBookmark) {
  TCSGuard Guard(&ConnectionInfoCS);
  if (!Guard || !FConnectionInfo) return false;
  FConnectionInfo->CopyBookmark(&aBookmark);
  return true;
}

// Path and ID are read under one lock, so they belong to the same request. An empty path returns
// false although both outputs have been written by then.
bool TFTPPanel::CopyRemoteFolderPath(QString& aPath, quint32& aFolderID) {
  TCSGuard Guard(&RequestCS);
  if (!Guard) return false;
  aPath = FFolderPath;
  aFolderID = FFolderID;
  return !aPath.isEmpty();
}

// Hands the paths out once: the stored list is cleared, so a second call returns false until
// RemoteDeleteFiles stores a new one.
bool TFTPPanel::CopyRemoteFilePath(quint32& aFileID, QStringList& aList) {
  TCSGuard Guard(&RequestCS);
  if (!Guard || FFilePaths.isEmpty()) return false;
  aList = FFilePaths;
  FFilePaths.clear();
  aFileID = FFileID;
  return true;
}

// Both paths have to be present. As in CopyRemoteFolderPath, the outputs are already overwritten
// when false comes back for an empty one.
bool TFTPPanel::CopyRenameFolder(QString& aOldPath, QString& aNewPath, quint32& aFolderID) {
  TCSGuard Guard(&RequestCS);
  if (!Guard) return false;
  aOldPath = FOldFolderPath;
  aNewPath = FNewFolderPath;
  aFolderID = FFolderID;
  return !aOldPath.isEmpty() && !aNewPath.isEmpty();
}

bool TFTPPanel::CopyRenameFile(QString& aOldPath, QString& aNewPath, quint32& aFileID) {
  TCSGuard Guard(&RequestCS);
  if (!Guard) return false;
  aOldPath = FOldFilePath;
  aNewPath = FNewFilePath;
  aFileID = FFileID;
  return !aOldPath.isEmpty() && !aNewPath.isEmpty();
}

// Puts a question to the user on the main thread and returns the answer to the calling thread. The
// lambda writes into a local variable by reference, so this relies on RunOnMainThread not
// returning while the lambda can still run. Whatever prevents the question counts as no: the call
// didn't run, the tab is closing, or a risky question has no parent window.
bool TFTPPanel::AskOnMainThread(const QString& aCaption, const QString& aText, bool aRisky) {
  bool Answer = false;
  const bool Ran = win::RunOnMainThread([&] {
    // Checked inside the lambda, since the tab may have begun to close while the call was waiting
    // for the main thread.
    if (FClosing.load()) return;
    if (!aRisky) {
      Answer = ShowQuestionMsg(aCaption, aText);
    } else if (const win::HWND Owner = ParentFormHandle()) {
      Answer = AskYesNoDefaultNo(Owner, aCaption, aText);
    }
  });
  return Ran && Answer;
}

bool TFTPPanel::AskOverwriteRemoteFile(const QString& aRemotePath) {
  constexpr int kSlotUploading = 1189;
  constexpr int kSlotFileExists = 399;
  constexpr int kSlotReplace = 400;
  return AskOnMainThread(Tr(kSlotUploading),
                         aRemotePath + QStringLiteral("\r\n\r\n") + Tr(kSlotFileExists) + QStringLiteral("\r\n\r\n") +
                             Tr(kSlotReplace),
                         false);
}

// Asked as a risky question: the box defaults to No, and without a parent window the answer is no.
bool TFTPPanel::AskCertificateQuestion(const QString& aText) {
  constexpr int kSlotCertificate = 1044;
  return AskOnMainThread(Tr(kSlotCertificate), aText, true);
}

// Without a download manager there are no stored verdicts, so the certificate counts as not
// verified; Cert_SetVerified likewise reports false.
bool TFTPPanel::Cert_CheckVerified(const X509* aCert, const QString& aHost, qint32 aPort) {
  TDownloadManager* Manager = DownloadManager();
  return Manager != nullptr && CertificateVerdicts(Manager)->Cert_CheckVerified(aCert, aHost, aPort);
}

bool TFTPPanel::Cert_SetVerified(const X509* aCert, const QString& aHost, qint32 aPort) {
  TDownloadManager* Manager = DownloadManager();
  return Manager != nullptr && CertificateVerdicts(Manager)->Cert_SetVerified(aCert, aHost, aPort);
}

// --- Remote requests ----------------------------------------------------------------------

bool TFTPPanel::RemoteRequest(quint32 aID, const QString& aPath, bool aUpdated) {
  // Here and in the other requests the bookmark explorer is hidden before the request lock is
  // taken, so that its code doesn't run under the lock.
  HideBookmarksExplorer();
  TCSGuard Guard(&RequestCS);
  if (!Guard) return false;
  // Changing to the folder already requested is dropped. A listing of that same folder, with
  // aUpdated false, goes through, so a folder can be listed again.
  if (aID == FFolderID && aUpdated) return false;
  // ID and path are stored before the command is posted, because CopyRemoteFolderPath hands them
  // to the thread and the reply is compared with this ID.
  FFolderID = aID;
  FFolderPath = aPath;
  return aUpdated ? PostCommand(FTP_TASK_CHANGE_DIR, FTP_CHANGE_DIR_MSG, 0)
                  : PostCommand(FTP_TASK_REMOTE_LIST, FTP_LIST_DIR_MSG, 0);
}

bool TFTPPanel::RemoteDeleteFiles(quint32 aID, const QStringList& aPaths) {
  HideBookmarksExplorer();
  TCSGuard Guard(&RequestCS);
  if (!Guard) return false;
  // CopyRemoteFilePath later takes this list away. FFileID is shared with file renames and
  // transfer batches, so it holds the value of whichever request came last.
  FFilePaths = aPaths;
  FFileID = aID;
  return PostCommand(FTP_TASK_DELETE_FILES, FTP_DELETE_FILES_MSG, 0);
}

// Shared by folder commands that need one path; the caller has to pass a task and a message that
// match. It also replaces FFolderID, so a listing still under way for another folder no longer
// counts as the requested one.
bool TFTPPanel::RemoteFolderCommand(int aTask, win::UINT aMsg, quint32 aID, const QString& aPath) {
  HideBookmarksExplorer();
  TCSGuard Guard(&RequestCS);
  if (!Guard) return false;
  FFolderID = aID;
  FFolderPath = aPath;
  return PostCommand(aTask, aMsg, 0);
}

// Folder and file renames keep separate pairs of paths. A folder's ID also travels with the
// message, and OperationDone uses the one in the reply to refresh the siblings; a file's ID is
// only stored.
bool TFTPPanel::RemoteRename(bool aFolder, quint32 aID, const QString& aOldPath, const QString& aNewPath) {
  HideBookmarksExplorer();
  TCSGuard Guard(&RequestCS);
  if (!Guard) return false;
  if (aFolder) {
    FFolderID = aID;
    FOldFolderPath = aOldPath;
    FNewFolderPath = aNewPath;
    return PostCommand(FTP_TASK_RENAME_DIR, FTP_RENAME_DIR_MSG, aID);
  }
  FFileID = aID;
  FOldFilePath = aOldPath;
  FNewFilePath = aNewPath;
  return PostCommand(FTP_TASK_RENAME_FILE, FTP_RENAME_FILE_MSG, 0);
}

// Tells a current reply from an overtaken one. If folder 5 is requested and then folder 8, the
// reply for 5 gives false and the one for 8 true. Without the lock the answer is false.
bool TFTPPanel::IsRequestedFolder(quint32 aFolderID) {
  TCSGuard Guard(&RequestCS);
  return Guard && aFolderID == FFolderID;
}

// --- The explorer's buttons -------------------------------------------------------------

void TFTPPanel::ConnectClick() {
  HideBookmarksExplorer();
  IFTPPanelDialogs* Dialogs = FTPPanelDialogs();
  if (Dialogs == nullptr) return;
  // The dialog edits this copy, so cancelling it leaves the tab's profile as it was.
  TFTPBookmark Site;
  if (!CopyToBookmark(Site)) return;
  const bool CanUseThemes =
      DownloadManager() != nullptr && AreStylesEnabled() && !ManagerSettings(DownloadManager())->DefaultStyle();
  if (!Dialogs->ShowConnectDialog(GetParentForm(this), Site, CanUseThemes, true, false)) return;
  if (CopyFromBookmark(Site)) ConnectToSite();
}

void TFTPPanel::BookmarksClick() {
  IFTPPanelDialogs* Dialogs = FTPPanelDialogs();
  if (Dialogs == nullptr || FRemoteDirectoryExplorer == nullptr || FRemotePnl == nullptr || FUpperPnl == nullptr)
    return;
  // BookmarksPt is relative to the remote explorer; adding the offsets of the explorer and the two
  // panels gives the tab's coordinates. A point at 4, 30 with offsets of 0, 0 and 400, 0 and 0, 2
  // ends at 404, 32.
  QPoint At = FRemoteDirectoryExplorer->BookmarksPt();
  At += QPoint(FRemoteDirectoryExplorer->Left() + FRemotePnl->Left() + FUpperPnl->Left(),
               FRemoteDirectoryExplorer->Top() + FRemotePnl->Top() + FUpperPnl->Top());
  Dialogs->ShowBookmarkExplorer(*this, At);
}

void TFTPPanel::HideBookmarksExplorer() {
  if (IFTPPanelDialogs* Dialogs = FTPPanelDialogs()) Dialogs->HideBookmarkExplorer(*this);
}

void TFTPPanel::ConfigClick() {
  HideBookmarksExplorer();
  TDownloadManager* Manager = DownloadManager();
  if (Manager == nullptr) return;
  TFTPConfigDlgViewer Viewer;
  if (!Viewer.Execute(GetParentForm(this), Manager)) return;
  // Every tab takes the new settings, this one included.
  auto* Module = dynamic_cast<IMainDataModuleForm*>(Application() ? Application()->MainForm() : nullptr);
  // A missing main form comes through the cast as null, and the tab then updates only itself.
  if (Module != nullptr && Module->MainDataModule() != nullptr)
    Module->MainDataModule()->UpdateAllCfg();
  else
    UpdateCfg();
}

// --- Connecting -----------------------------------------------------------------------------

void TFTPPanel::ConnectToSite() {
  // The thread is told to abort its current work before the connect command is posted. The profile
  // has to be stored before this call, as nothing is passed along with the command.
  if (FThread) FThread->SetMustAbort(true);
  static_cast<void>(PostCommand(FTP_TASK_CONNECT, FTP_CONNECT_MSG, 0));
}

// The remote tree is emptied only once the new profile is stored, so a refused copy leaves the
// present listing alone.
bool TFTPPanel::ConnectToBookmark(const TFTPBookmark& aSite) {
  if (!CopyFromBookmark(aSite)) return false;
  if (FRemoteDirectoryExplorer != nullptr) FRemoteDirectoryExplorer->Clear();
  ConnectToSite();
  return true;
}

// A site named Work on the host files reads "Work (files)"; without a name it is just the host,
// and without a profile it is empty.
QString TFTPPanel::GetConnectionCaption() {
  TCSGuard Guard(&ConnectionInfoCS);
  if (!Guard || !FConnectionInfo) return {};
  const QString& Name = FConnectionInfo->Name();
  return Name.isEmpty() ? FConnectionInfo->Host() : Name + QStringLiteral(" (") + FConnectionInfo->Host() + u')';
}

QString TFTPPanel::GetTabCaption(int) {
  return FRemoteDirectoryExplorer != nullptr && FRemoteDirectoryExplorer->Connected() ? GetConnectionCaption()
                                                                                       : QString();
}

QString TFTPPanel::URI() { return FThread ? FThread->URI() : QString(); }

bool TFTPPanel::OpenFTPURI(const QString& aURI) {
  if (WaitingDestruction() || aURI.isEmpty()) return false;
  TFTPBookmark Site;
  // The address is parsed in full before the profile is touched, so a bad one leaves the current
  // connection running.
  if (!ParseFTPAddress(aURI, Site) || !CopyFromBookmark(Site)) return false;
  ConnectToSite();
  return true;
}

QString TFTPPanel::PendingURI() {
  TCSGuard Guard(&ConnectionInfoCS);
  return Guard ? FPendingURI : QString();
}

bool TFTPPanel::Initializing() {
  TCSGuard Guard(&ConnectionInfoCS);
  return Guard && FInitializing;
}

void TFTPPanel::SetInitializing(bool aValue) {
  TCSGuard Guard(&ConnectionInfoCS);
  if (Guard) FInitializing = aValue;
}

// Stores the address and sends the message that opens it, or, while the tab is initializing, notes
// the action for RunPendingAction. In that case true means only that the address was kept. Both
// methods test and change FInitializing under the same lock, so a request can't slip between the
// end of the start phase and the check for a pending action.
bool TFTPPanel::OpenURI(const QString& aURI, bool) {
  TCSGuard Guard(&ConnectionInfoCS);
  if (!Guard) return false;
  FPendingURI = aURI;
  if (!FInitializing) return SendCompMessage(FTP_OPEN_PENDING_URI_MSG, 0, 0);
  FPendingAction = kPendingOpenURI;
  return true;
}

// Ends the start phase and sends the message that OpenURI held back. The action is cleared in
// either case, so it runs at most once, and a tab being destroyed drops it.
void TFTPPanel::RunPendingAction() {
  TCSGuard Guard(&ConnectionInfoCS);
  if (!Guard) return;
  FInitializing = false;
  if (!WaitingDestruction() && FPendingAction == kPendingOpenURI) SendCompMessage(FTP_OPEN_PENDING_URI_MSG, 0, 0);
  FPendingAction = 0;
}

// Opens the last start parameter as an address. Initializing ends first, so OpenURI sends its
// message at once instead of waiting, and the parameters are marked as used only when it accepted
// the address.
void TFTPPanel::CheckParameters() {
  if (WaitingDestruction()) return;
  SetInitializing(false);
  if (UsedParameters() || ParameterCount() == 0) return;
  QString Text = Parameters(ParameterCount() - 1);
  // Removes one pair of matching quotes; mixed quotes stay. The size check keeps a single quote
  // character from being taken for both ends.
  if (Text.size() >= 2 && ((Text.startsWith(u'"') && Text.endsWith(u'"')) ||
                           (Text.startsWith(u'\'') && Text.endsWith(u'\''))))
    Text = Text.mid(1, Text.size() - 2);
  if (OpenURI(Text, false)) SetUsedParameters(true);
}

// --- Replies ----------------------------------------------------------------------------------

QString TFTPPanel::GetThreadErrorText() const {
  // Text made only of white space counts as no error text. Otherwise a blank line is put in front,
  // so callers can append the result directly to their own message.
  const QString Text = FThread ? FThread->LastErrorMsg().trimmed() : QString();
  return Text.isEmpty() ? Text : QStringLiteral("\r\n\r\n") + Text;
}

void TFTPPanel::ShowNetworkError(int aSlot) {
  ShowErrorMsg(Tr(kSlotNetworkError), Tr(aSlot) + GetThreadErrorText());
  if (FRemoteDirectoryExplorer != nullptr) FRemoteDirectoryExplorer->ResetStatus();
}

// Handles the reply to a connect command. Every path ends the task once: success does so before
// the folder listing and returns, while failure and a missing profile or explorer reach the call
// at the bottom.
void TFTPPanel::ConnectDone(bool aSuccess) {
  // The profile is read under its lock; boxes and listings come after it.
  QString InitDir;
  bool HaveProfile = false;
  {
    TCSGuard Guard(&ConnectionInfoCS);
    if (Guard && FConnectionInfo) {
      InitDir = FConnectionInfo->InitDir();
      HaveProfile = true;
    }
  }
  TRemoteDirectoryExplorer* Remote = FRemoteDirectoryExplorer;
  if (HaveProfile && Remote != nullptr) {
    if (aSuccess) {
      Remote->SetServer(GetConnectionCaption());
      Remote->SetConnected(true);
      if (InitDir.isEmpty()) {
        Remote->SelectRootNode();
      } else {
        // Lets ListDirDone know that the listing to come is for the start folder, where a failure
        // leads back to the root instead of to an error box.
        FListInitDir = true;
        const quint32 ID = Remote->AddPathInfoNode(InitDir);
        if (ID == NO_NODE_ID) {
          Remote->SelectRootNode();
        } else {
          Remote->FillTreeWithFileInfo();
          Remote->SelectFolder(ID);
        }
      }
      // The task ends first, so that the listing's own busy state follows.
      EndTask(FTP_TASK_CONNECT);
      Remote->ClickFolders();
      Remote->EnableComponents();
      return;
    }
    ShowNetworkError(kSlotConnectError);
    Remote->SetConnected(false);
    Remote->EnableComponents();
  }
  EndTask(FTP_TASK_CONNECT);
}

// The common end of deleting, making and renaming. The message picks the task to end and the error
// text; one that isn't in the switch is treated as the deletion of files.
void TFTPPanel::OperationDone(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) {
  TRemoteDirectoryExplorer* Remote = FRemoteDirectoryExplorer;
  // A folder rename carries the folder's ID and puts its outcome in LPARAM.
  const bool Success = (aMsg == FTP_RENAME_DIR_DONE_MSG ? aLParam : static_cast<win::LPARAM>(aWParam)) == 1;
  int Task = FTP_TASK_DELETE_FILES;
  int Slot = kSlotDeleteFilesError;
  switch (aMsg) {
    case FTP_REMOVE_DIR_DONE_MSG:
      Task = FTP_TASK_REMOVE_DIR;
      Slot = kSlotRemoveDirError;
      break;
    case FTP_MAKE_DIR_DONE_MSG:
      Task = FTP_TASK_MAKE_DIR;
      Slot = kSlotMakeDirError;
      break;
    case FTP_RENAME_DIR_DONE_MSG:
      Task = FTP_TASK_RENAME_DIR;
      Slot = kSlotRenameDirError;
      break;
    case FTP_RENAME_FILE_DONE_MSG:
      Task = FTP_TASK_RENAME_FILE;
      Slot = kSlotRenameFileError;
      break;
    default: break;
  }
  // The task ends before the refresh, whose listing is a task of its own.
  EndTask(Task);
  if (Remote == nullptr) return;
  if (!Success) {
    ShowNetworkError(Slot);
    return;
  }
  Remote->ResetStatus();
  // The selected folder no longer exists on the server, so the selection moves to its parent
  // before the refresh below.
  if (aMsg == FTP_REMOVE_DIR_DONE_MSG) Remote->SelectParentFolder();
  Remote->EnableComponents();
  if (aMsg == FTP_RENAME_DIR_DONE_MSG)
    Remote->RefreshSiblings(static_cast<quint32>(aWParam));
  else
    Remote->RefreshChildren(NO_NODE_ID);
}

void TFTPPanel::ListDirDone(quint32 aFolderID, bool aSuccess) {
  TRemoteDirectoryExplorer* Remote = FRemoteDirectoryExplorer;
  // Read and cleared together, before any return, so the flag covers a single listing.
  const bool InitDir = FListInitDir;
  FListInitDir = false;
  EndTask(FTP_TASK_REMOTE_LIST);
  if (Remote == nullptr || !FThread) return;
  const bool Requested = IsRequestedFolder(aFolderID);
  if (aSuccess && Requested) {
    TFastList<TFileInfoNode> Entries;
    // The entries are copied out of the thread into a local list. If that fails, the explorer is
    // told of a failure even though the server's reply was a success.
    if (FThread->CopyToResultList(Entries))
      Remote->ResultAvailable(aFolderID, true, Entries);
    else
      Remote->ResultAvailable(aFolderID, false, Entries);
    Entries.ClearAndFree();
  } else if (InitDir) {
    // A start folder the server refuses: its root instead, without a box.
    Remote->ResetDirectories();
  } else if (!Requested) {
    // An answer overtaken by a later folder request: that request's answer follows.
    Remote->EnableComponents();
  } else {
    ShowNetworkError(kSlotListError);
  }
}

// Follows ListDirDone, but there are no entries to copy and no start folder case. The order
// matters: an overtaken reply only enables the buttons again, even if it failed, and the error box
// is left for the folder still wanted.
void TFTPPanel::ChangeDirDone(quint32 aFolderID, bool aSuccess) {
  TRemoteDirectoryExplorer* Remote = FRemoteDirectoryExplorer;
  EndTask(FTP_TASK_CHANGE_DIR);
  if (Remote == nullptr) return;
  const bool Requested = IsRequestedFolder(aFolderID);
  if (aSuccess && Requested)
    Remote->ResultAvailable(aFolderID);
  else if (!Requested)
    Remote->EnableComponents();
  else
    ShowNetworkError(kSlotListError);
}
