/*
 * Shows the local drives with their folders and hands listing, deleting, creating and renaming to
 * a worker thread. A request stores its paths under RequestCS, makes the explorer busy and posts a
 * message; the reply arrives in WndProc, which puts a listing into model and tree or reloads the
 * folder that an operation touched. RootNodeCS guards the model, and FDrivePaths holds the path of
 * each drive, from which GetNodePath builds the paths below it. The model is built before the tree
 * and the thread is started after both; on destruction the thread stops first.
 */
#include "ftp/ui/uLocalDirectoryExplorer.h"

#include <QDir>
#include <QFileInfo>
#include <QSysInfo>

#include "foundation/uDisplayMetrics.h"
#include "foundation/uMessageBoxes.h"
#include "foundation/uShell.h"
#include "ftp/uLocalDirectoryExplorerThread.h"
#include "ftp/uLocalDirectoryMessages.h"
#include "ftp/ui/uFileEnumerator.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ImgList.h"
#include "platform/vcl/ListControls.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/win/Messages.h"
#include "service/manager/uManagerSettings.h"
#include "ui/controls/uCustomUxTheme.h"
#include "ui/controls/uImgLibrary.h"
#include "ui/controls/uMenuItemEx.h"
#include "ui/controls/uPopupMenuEx.h"
#include "ui/controls/uTreeViewEx.h"

namespace {

constexpr int kButtonWidth = 23;
constexpr int kButtonHeight = 22;
constexpr int kButtonGap = 3;
constexpr int kImageSize = 16;
constexpr int kIconRoot = 154;
constexpr int kIconOpenFile = 78;

constexpr int kSlotOpenFile = 471;
constexpr int kSlotPC = 124;
constexpr int kSlotDiskError = 1043;
constexpr int kSlotListError = 178;
constexpr int kSlotDeleteFileError = 179;
constexpr int kSlotDeleteFolderError = 180;
constexpr int kSlotRenameFileError = 181;
constexpr int kSlotRenameFolderError = 182;
constexpr int kSlotCreateFolderError = 183;

// The folder a path names its entry in: the text before its last "/".
QString ParentOf(const QString& aPath) {
  // "/home/a" gives "/home", while "/a" gives an empty text, the form in which StaysInFolder
  // compares the root folder.
  const qsizetype At = aPath.lastIndexOf(u'/');
  return At < 0 ? QString() : aPath.left(At);
}

// A new name must stay one entry of the folder it is made in: a name holding
// "/" would reach into another folder.
bool StaysInFolder(const QString& aFolder, const QString& aPath) {
  // Cutting the final "/" makes a drive path comparable with ParentOf: "/" becomes empty, just as
  // the parent of "/new" is.
  const QString Folder = aFolder.endsWith(u'/') ? aFolder.chopped(1) : aFolder;
  // For the folder "/home/u", "/home/u/a" passes and "/home/u/a/b" is refused because its parent
  // is "/home/u/a". "/home/u/" has the right parent but an empty name, hence the separate test for
  // a final "/".
  return !aPath.endsWith(u'/') && ParentOf(aPath) == Folder;
}

}  // namespace

TLocalDirectoryExplorer::TLocalDirectoryExplorer(TComponent* AOwner)
    : TDirectoryExplorer(AOwner), FDriveSource(&ReadLocalDrives) {}

TLocalDirectoryExplorer::~TLocalDirectoryExplorer() {
  // The worker reads the request store: it stops before the base frees it.
  StopListingThread();
}

// --- Controls -------------------------------------------------------------------------

void TLocalDirectoryExplorer::CreateControls() {
  TDirectoryExplorer::CreateControls();
  if (FFilesMenu != nullptr) {
    auto Item = std::make_unique<TMenuItemEx>(nullptr);
    // make_unique runs only the constructor, so this second step of creation is called by hand.
    Item->AfterConstruction();
    Item->OnClick = [this](TObject*) { OpenSelectedFile(); };
    // The plain pointer is taken before the move; afterwards the menu owns the item.
    FExecuteMI = Item.get();
    FFilesMenu->Items().Add(std::move(Item));
  }
  {
    // The guard covers only the building of the model and ends before the tree is built, as
    // FillTree takes RootNodeCS itself.
    TCSGuard Guard(RootNodeCS.get());
    if (Guard) InitializeRootNode();
  }
  RebuildTree();
  // Runs before the selection below, because PostToThread drops a message while there is no thread
  // ID.
  StartListingThread();
  // The ID was set by InitializeRootNode, and only if the downloads folder was found below one of
  // the drives.
  if (FDownloadsDirID != NO_NODE_ID) SelectFolder(FDownloadsDirID);
  UpdateTranslation();
}

void TLocalDirectoryExplorer::CreateButtons() {
  TDirectoryExplorer::CreateButtons();
  FExecuteBtn = TComponent::CreateOwned<TSpeedButton>(*FButtonPnl);
  FExecuteBtn->SetParent(FButtonPnl);
  FExecuteBtn->SetFlat(true);
  FExecuteBtn->SetShowHint(true);
  FExecuteBtn->SetBounds(ScaleToScreen(kButtonGap), ScaleToScreen(kButtonGap), ScaleToScreen(kButtonWidth),
                         ScaleToScreen(kButtonHeight));
  FExecuteBtn->OnClick = [this](TObject*) { OpenSelectedFile(); };
  FExecuteBtn->OnMouseMove = [this](TObject*, TShiftState, int, int) { UpdateCursor(); };
}

void TLocalDirectoryExplorer::ArrangeButtons() {
  const int Top = ScaleToScreen(kButtonGap);
  int Left = ScaleToScreen(kButtonGap);
  PlaceButton(FRefreshBtn, Left, Top);
  // The extra gap sets the folder buttons apart from the refresh button; the next one does the
  // same for the file buttons.
  Left += ScaleToScreen(kButtonGap);
  for (TSpeedButton* Button : {FAddFolderBtn, FDeleteFolderBtn, FRenameFolderBtn}) PlaceButton(Button, Left, Top);
  Left += ScaleToScreen(kButtonGap);
  for (TSpeedButton* Button : {FDeleteFileBtn, FRenameFileBtn, FExecuteBtn}) PlaceButton(Button, Left, Top);
}

void TLocalDirectoryExplorer::LoadImages() {
  TDirectoryExplorer::LoadImages();
  if (GlobalImgLibrary == nullptr) return;
  if (ImageList() != nullptr) (void)GlobalImgLibrary->LoadImage(kIconRoot, ImageList(), kImageSize, kImageSize);
  // The image is prepared for the colour it will stand on: the themed button colour needs a
  // manager, a style other than the default and enabled styles; otherwise it is clBtnFace.
  const TColor Background =
      DownloadManager() != nullptr && !ManagerSettings(DownloadManager())->DefaultStyle() && AreStylesEnabled()
          ? TCustomUxTheme::GetToolBtnBkgColor()
          : clBtnFace;
  if (FExecuteBtn != nullptr)
    (void)GlobalImgLibrary->LoadImage(kIconOpenFile, FExecuteBtn, Background, true, kImageSize, kImageSize);
}

void TLocalDirectoryExplorer::UpdateTranslation() {
  TDirectoryExplorer::UpdateTranslation();
  if (FExecuteMI != nullptr) FExecuteMI->SetCaption(Tr(kSlotOpenFile));
  if (FExecuteBtn != nullptr) FExecuteBtn->SetHint(Tr(kSlotOpenFile));
}

void TLocalDirectoryExplorer::EnableComponents() {
  TDirectoryExplorer::EnableComponents();
  // While a request runs these buttons are off, so they cannot start a second one over the paths
  // stored for the first.
  const bool Idle = Status() == EXPLORER_STATUS_IDLE;
  const bool Folder = Idle && SelectedIsFolder();
  const bool File = Idle && SelectedIsFile();
  if (FRefreshBtn != nullptr) FRefreshBtn->SetEnabled(Idle);
  if (FDeleteFolderBtn != nullptr) FDeleteFolderBtn->SetEnabled(Folder);
  if (FRenameFolderBtn != nullptr) FRenameFolderBtn->SetEnabled(Folder);
  // A drive can take a new folder, but the buttons to delete or rename a folder stay off for it.
  if (FAddFolderBtn != nullptr) FAddFolderBtn->SetEnabled(Idle && (SelectedIsFolder() || SelectedIsDrive()));
  for (TSpeedButton* Button : {FDeleteFileBtn, FRenameFileBtn, FExecuteBtn})
    if (Button != nullptr) Button->SetEnabled(File);
}

// --- Root, drives, paths ------------------------------------------------------------

QString TLocalDirectoryExplorer::GetRootInfoNodeName() const {
  const QString Name = QSysInfo::machineHostName();
  return Name.isEmpty() ? Tr(kSlotPC) : Name;
}

// Fills the model and expects the caller to hold RootNodeCS, as CreateControls does.
void TLocalDirectoryExplorer::InitializeRootNode() {
  if (!CreateRootInfoNode(RootInfoNodeName())) return;
  // The computer's children come from AddDriveNodes and not from a listing, so it counts as read
  // from the start.
  RootNode()->Updated = true;
  if (AddDriveNodes() && FMustAddDownloadsDir && DownloadManager() != nullptr)
    AddDownloadsFolderNodes(ManagerSettings(DownloadManager())->DownloadsDir());
}

bool TLocalDirectoryExplorer::AddDriveNodes() {
  // Node IDs are given out anew from the base on every call, so the paths of the earlier IDs have
  // to go.
  FDrivePaths.clear();
  const QList<TLocalDrive> Drives = FDriveSource ? FDriveSource() : QList<TLocalDrive>();
  quint32 Number = 1;
  for (const TLocalDrive& Drive : Drives) {
    const quint32 ID = LOCAL_DRIVE_ID_BASE + Number++;
    auto Node = std::make_unique<TFileInfoNode>(ID, RootNode());
    Node->Name = Drive.Name;
    Node->SetIsFolder(true);
    // release() passes the node on as a plain pointer; the child list holds it from here and the
    // unique_ptr no longer frees it.
    RootNode()->ChildNodes().Add(Node.release());
    // The final "/" makes the prefix test in AddDownloadsFolderNodes stop at whole names:
    // "/mnt/data/" does not match "/mnt/data2/x/".
    FDrivePaths.insert(ID, Drive.Path.endsWith(u'/') ? Drive.Path : Drive.Path + QLatin1Char('/'));
  }
  // True even when no drive was found; it tells that the nodes were made anew, not that there are
  // any.
  return true;
}

void TLocalDirectoryExplorer::AddDownloadsFolderNodes(const QString& aPath) {
  // A folder that does not exist on disk gets no nodes, so the tree does not show a chain leading
  // nowhere.
  if (aPath.isEmpty() || RootNode() == nullptr || !QFileInfo(aPath).isDir()) return;
  // The drive whose folder holds the path most closely; the rest becomes a chain.
  const QString Path = QDir::cleanPath(aPath) + QLatin1Char('/');
  // Drives can lie inside one another, so the longest match wins: for "/mnt/data/dl/new/" both "/"
  // and "/mnt/data/" fit, and the second is taken with length 10 against 1.
  quint32 Best = NO_NODE_ID;
  qsizetype BestLength = -1;
  for (auto It = FDrivePaths.cbegin(); It != FDrivePaths.cend(); ++It)
    if (Path.startsWith(It.value()) && It.value().size() > BestLength) {
      Best = It.key();
      BestLength = It.value().size();
    }
  TFileInfoNode* Drive = nullptr;
  if (Best == NO_NODE_ID || !FindFolderNode(RootNode(), Best, true, Drive)) return;
  // In that example the part after the drive is "dl/new/", and without its last character "dl/new"
  // is left for the chain of nodes.
  const QString Rest = Path.mid(BestLength).chopped(1);
  FDownloadsDirID = AddPathNodes(Drive, Rest);
}

// Climbs the parent links up to the drive and joins the names on the way back, so the model must
// not change meanwhile; CreateFolder holds RootNodeCS for this. The root gives an empty path.
QString TLocalDirectoryExplorer::GetNodePath(const TFileInfoNode* aNode) {
  if (aNode == nullptr || aNode->IsRoot()) return QString();
  if (aNode->IsDrive()) return FDrivePaths.value(aNode->ID());
  const QString Parent = GetNodePath(aNode->ParentNode());
  // A drive path already ends in "/" and gets no second one: "/mnt/data/" and "dl" give
  // "/mnt/data/dl", and "new" below it gives "/mnt/data/dl/new".
  return Parent.endsWith(u'/') ? Parent + aNode->Name : Parent + QLatin1Char('/') + aNode->Name;
}

void TLocalDirectoryExplorer::FillTree() {
  TCSGuard Guard(RootNodeCS.get());
  if (!Guard || RootNode() == nullptr) return;
  // The computer has the ID 0, which RequestFolderContents treats apart from the folders on disk.
  TTreeNode* Root = AddTreeNode(nullptr, RootNode()->Name, 0, TREE_IMAGE_ROOT);
  for (int I = 0; I < RootNode()->ChildNodes().Count(); ++I) {
    const TFileInfoNode* Drive = RootNode()->ChildNodes()[I];
    // Folders already in the model, such as the chain to the downloads folder, are added below
    // their drive at once.
    AddChildTreeNodes(AddTreeNode(Root, Drive->Name, Drive->ID(), TREE_IMAGE_DRIVE), Drive);
  }
}

// --- The worker -----------------------------------------------------------------------

void TLocalDirectoryExplorer::StartListingThread() {
  FThread = std::make_unique<TLocalDirectoryExplorerThread>(this);
  // The window that receives the replies has to be known before the thread starts to run.
  FThread->SetWinControl(Handle());
  FThread->Start();
  FThreadID = FThread->ThreadID();
}

void TLocalDirectoryExplorer::StopListingThread() {
  // Makes a second call harmless, and one for a thread that was never started.
  if (!FThread) return;
  // Terminate only asks the thread to end; the WM_QUIT wakes it if it is waiting for a message.
  // Without that post, WaitFor below could wait forever.
  FThread->Terminate();
  static_cast<void>(win::PostThreadMessage(FThreadID, win::WM_QUIT, 0, 0));
  // From here PostToThread refuses, so no new request is sent to a thread that is ending.
  FThreadID = 0;
  FThread->WaitFor();
  FThread.reset();
}

bool TLocalDirectoryExplorer::PostToThread(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) {
  return FThreadID != 0 && win::PostThreadMessage(FThreadID, aMsg, aWParam, aLParam);
}

// --- Requests ---------------------------------------------------------------------------

bool TLocalDirectoryExplorer::StartRequest(const std::function<void()>& aStore, const TNotifyEvent& aStarted,
                                           win::UINT aMsg, quint32 aID, win::LPARAM aLParam) {
  // The order matters: the paths are stored before the message is posted, so the worker finds them
  // when it wakes. If the lock refuses, nothing is posted, the status stays as it was and the
  // caller gets false.
  bool Stored = false;
  {
    TCSGuard Guard(RequestCS.get());
    if (Guard) {
      // The callback writes the request fields under RequestCS, since the worker reads them from
      // its own thread.
      aStore();
      Stored = true;
    }
  }
  if (Stored) {
    SetStatus(EXPLORER_STATUS_BUSY);
    if (aStarted) aStarted(this);
    static_cast<void>(PostToThread(aMsg, aID, aLParam));
  }
  // Runs on failure too, so the buttons match the status in either case.
  EnableComponents();
  UpdateCursor();
  return Stored;
}

bool TLocalDirectoryExplorer::RequestFolderContents(quint32 aFolderID, const QString& aFolderPath, bool aUpdated) {
  // The computer is never read: a reload of it (which emptied it) brings the
  // drives back instead of leaving the tree without them.
  if (aFolderID == 0) {
    bool Rebuilt = false;
    {
      TCSGuard Guard(RootNodeCS.get());
      // Only an emptied root gets new drives; one that still has its children keeps them and their
      // IDs.
      if (Guard && RootNode() != nullptr && !RootNode()->HasChildren()) Rebuilt = AddDriveNodes();
      if (Guard && RootNode() != nullptr) RootNode()->Updated = true;
    }
    // Done after the guard has ended, because filling the tree takes RootNodeCS again.
    if (Rebuilt) {
      RebuildTree();
      SelectRootNode();
    }
    // Sent to the worker as 1 in LParam, the same as for a folder whose contents are already
    // known.
    aUpdated = true;
  }
  return StartRequest(
      [&] {
        FFolderID = aFolderID;
        FFolderPath = aFolderPath;
        FLastID = aFolderID;
      },
      OnRequest, LOCAL_LIST_DIR_MSG, aFolderID, aUpdated ? 1 : 0);
}

// One ID goes with the message while the whole list of paths waits in FFilePaths; after success
// OperationDone uses the ID to reload the folder around the files.
bool TLocalDirectoryExplorer::DeleteFiles(quint32 aFileID, const QStringList& aPaths) {
  return StartRequest(
      [&] {
        FFilePaths = aPaths;
        FFileID = aFileID;
      },
      OnDeleteFile, LOCAL_DELETE_FILES_MSG, aFileID, 0);
}

bool TLocalDirectoryExplorer::DeleteFolder(quint32 aFolderID, const QString& aPath) {
  return StartRequest(
      [&] {
        // The ID is that of the folder to delete, not of its parent, so OperationDone reloads its
        // siblings.
        FFolderID = aFolderID;
        FFolderPath = aPath;
      },
      OnDeleteFolder, LOCAL_DELETE_DIR_MSG, aFolderID, 0);
}

// aFolderID is the folder that will hold the new one and aPath is the full path of the new folder.
// The ID decides what is reloaded afterwards, so both have to agree.
bool TLocalDirectoryExplorer::CreateFolder(quint32 aFolderID, const QString& aPath) {
  {
    // The folder's path is built from the model and needs its lock; the block ends before
    // StartRequest takes RequestCS, so the two locks are not nested here.
    TCSGuard Guard(RootNodeCS.get());
    const TFileInfoNode* Folder = Guard ? ModelNode(aFolderID) : nullptr;
    if (Folder == nullptr || !StaysInFolder(GetNodePath(Folder), aPath)) return false;
  }
  return StartRequest(
      [&] {
        FFolderID = aFolderID;
        FFolderPath = aPath;
      },
      OnAddFolder, LOCAL_MAKE_DIR_MSG, aFolderID, 0);
}

bool TLocalDirectoryExplorer::RenameFolder(quint32 aFolderID, const QString& aOldPath, const QString& aNewPath) {
  // The old path itself tells the folder, so the model is not asked. "/a/x" to "/a/y" passes and
  // "/a/x" to "/b/x" is refused: a rename does not move the entry.
  if (!StaysInFolder(ParentOf(aOldPath), aNewPath)) return false;
  return StartRequest(
      [&] {
        FFolderID = aFolderID;
        FOldFolderPath = aOldPath;
        FNewFolderPath = aNewPath;
      },
      OnRenameFolder, LOCAL_RENAME_DIR_MSG, aFolderID, 0);
}

bool TLocalDirectoryExplorer::RenameFile(quint32 aFileID, const QString& aOldPath, const QString& aNewPath) {
  if (!StaysInFolder(ParentOf(aOldPath), aNewPath)) return false;
  return StartRequest(
      [&] {
        FFileID = aFileID;
        FOldFilePath = aOldPath;
        FNewFilePath = aNewPath;
      },
      OnRenameFile, LOCAL_RENAME_FILE_MSG, aFileID, 0);
}

// --- Replies ----------------------------------------------------------------------------

void TLocalDirectoryExplorer::WndProc(TMessage& aMessage) {
  switch (aMessage.Msg) {
    case LOCAL_THREAD_READY_MSG:
      // A reply can still lie in the message queue after StopListingThread, when there is no
      // worker left to take results from. The cases below check for the same reason.
      if (!FThread) return;
      SetStatus(EXPLORER_STATUS_IDLE);
      EnableComponents();
      UpdateCursor();
      return;
    case LOCAL_LIST_DIR_DONE_MSG:
      if (FThread) ListingDone(static_cast<quint32>(aMessage.WParam), aMessage.LParam == 1);
      return;
    case LOCAL_DELETE_FILES_DONE_MSG:
    case LOCAL_DELETE_DIR_DONE_MSG:
    case LOCAL_MAKE_DIR_DONE_MSG:
    case LOCAL_RENAME_DIR_DONE_MSG:
    case LOCAL_RENAME_FILE_DONE_MSG:
      if (FThread) OperationDone(aMessage.Msg, static_cast<quint32>(aMessage.WParam), aMessage.LParam == 1);
      return;
    default: TDirectoryExplorer::WndProc(aMessage);
  }
}

void TLocalDirectoryExplorer::ListingDone(quint32 aFolderID, bool aKept) {
  // A reply for a folder that is no longer the pending one changes nothing.
  if (FolderID() == aFolderID) {
    // aKept tells that the worker holds a listing to be fetched; without it the listing failed and
    // LastErrorMsg may say why.
    if (aKept) {
      TFastList<TFileInfoNode> Entries;
      // The entries go into the model first, because the tree nodes and the file list below are
      // made from it.
      if (FThread->CopyToNodeList(aFolderID, Entries) && AddFileInfoNodes(aFolderID, Entries)) {
        AddFolderTreeNodes(aFolderID);
        ShowFolderFiles(aFolderID);
      } else {
        ShowFolderFiles(aFolderID);
      }
      // Runs whether or not the entries were accepted, so nodes still in the list are freed.
      Entries.ClearAndFree();
    } else {
      ShowFolderFiles(aFolderID);
      const QString Error = FThread->LastErrorMsg();
      if (!Error.isEmpty()) ShowDiskError(Tr(kSlotDiskError), Tr(kSlotListError) + Error);
    }
    // Only the reply to the pending request ends the busy status; a late one for another folder
    // must not free the explorer while the newer listing is still under way.
    SetStatus(EXPLORER_STATUS_IDLE);
  }
  EnableComponents();
  UpdateCursor();
}

void TLocalDirectoryExplorer::OperationDone(win::UINT aMsg, quint32 aID, bool aDone) {
  if (aDone) {
    // The operation is over; the listing that shows its outcome makes the
    // explorer busy again, and a node gone meanwhile leaves it idle.
    SetStatus(EXPLORER_STATUS_IDLE);
    // For a new folder the ID is that of its parent, whose children are reloaded. For deleting and
    // renaming it is the entry itself, so the folder around it is reloaded.
    if (aMsg == LOCAL_MAKE_DIR_DONE_MSG)
      RefreshChildren(aID);
    else
      RefreshSiblings(aID);
  } else {
    const QString Error = FThread->LastErrorMsg();
    if (!Error.isEmpty()) {
      // Deleting files is the default, and the tests below replace it for the other four messages;
      // the choice of the event further down works the same way.
      int Slot = kSlotDeleteFileError;
      if (aMsg == LOCAL_DELETE_DIR_DONE_MSG) Slot = kSlotDeleteFolderError;
      if (aMsg == LOCAL_MAKE_DIR_DONE_MSG) Slot = kSlotCreateFolderError;
      if (aMsg == LOCAL_RENAME_DIR_DONE_MSG) Slot = kSlotRenameFolderError;
      if (aMsg == LOCAL_RENAME_FILE_DONE_MSG) Slot = kSlotRenameFileError;
      ShowDiskError(Tr(kSlotDiskError), Tr(Slot) + Error);
    }
    ResetStatus();
  }
  const TNotifyEvent* Ended = &OnDeletedFile;
  if (aMsg == LOCAL_DELETE_DIR_DONE_MSG) Ended = &OnDeletedFolder;
  if (aMsg == LOCAL_MAKE_DIR_DONE_MSG) Ended = &OnAddedFolder;
  if (aMsg == LOCAL_RENAME_DIR_DONE_MSG) Ended = &OnRenamedFolder;
  if (aMsg == LOCAL_RENAME_FILE_DONE_MSG) Ended = &OnRenamedFile;
  // Raised after success and failure alike, so a listener that saw the operation begin also sees
  // it end.
  if (*Ended) (*Ended)(this);
}

void TLocalDirectoryExplorer::ShowDiskError(const QString& aCaption, const QString& aText) {
  // The message box needs a parent window; without one the error is not shown.
  if (const win::HWND Owner = ParentFormHandle()) ShowErrorMessage(Owner, aCaption, aText);
}

// Serves both the button and the item in the files menu; an empty path opens nothing.
void TLocalDirectoryExplorer::OpenSelectedFile() {
  const QString Path = SelectedFilePath();
  // The path goes to the opener as its one argument, never through a shell.
  if (!Path.isEmpty()) static_cast<void>(ShellOpen(Handle(), Path, QString()));
}
