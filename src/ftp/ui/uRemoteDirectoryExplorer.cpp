/*
 * Runs the server pane: user operations become stored requests plus events, and listing answers
 * are folded into the tree. Each operation override hands StartRequest two closures, one that
 * writes the request fields under RequestCS and one that raises the matching event once the lock
 * is released. StartRequest turns the status busy, and a ResultAvailable whose ID matches
 * FolderID() turns it idle again. EnableComponents derives the buttons from that status, the
 * connection, FBusyParent and the selection, so it has to run after a change to them. A non-empty
 * FServer is what counts as connected.
 */
#include "ftp/ui/uRemoteDirectoryExplorer.h"

#include <exception>

#include "foundation/uDisplayMetrics.h"
#include "ftp/uFTPLog.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ImgList.h"
#include "platform/vcl/StdCtrls.h"
#include "service/manager/uManagerSettings.h"
#include "ui/controls/uCustomUxTheme.h"
#include "ui/controls/uImgLibrary.h"
#include "ui/controls/uTreeViewEx.h"

namespace {

constexpr int kButtonWidth = 23;
constexpr int kButtonHeight = 22;
constexpr int kButtonGap = 3;
constexpr int kImageSize = 16;

constexpr int kIconRoot = 198;
constexpr int kIconConnect = 42;
constexpr int kIconBookmarks = 28;
constexpr int kIconConfig = 41;

constexpr int kSlotConnect = 1138;
constexpr int kSlotBookmarks = 118;
constexpr int kSlotConfiguration = 1155;
constexpr int kSlotRemoteServer = 125;

}  // namespace

TRemoteDirectoryExplorer::TRemoteDirectoryExplorer(TComponent* AOwner) : TDirectoryExplorer(AOwner) {}

void TRemoteDirectoryExplorer::AfterCreation() {
  TDirectoryExplorer::AfterCreation();
  // EnableComponents enables the connect, bookmarks and settings buttons in the idle status alone,
  // so the pane has to start there.
  SetStatus(EXPLORER_STATUS_IDLE);
}

// --- Controls ---------------------------------------------------------------------------

void TRemoteDirectoryExplorer::CreateButtons() {
  TDirectoryExplorer::CreateButtons();
  // Takes the address of the event member, not its value, so a handler assigned after the buttons
  // were made is still found at click time. The handler receives the explorer as sender, not the
  // button.
  const auto Make = [this](TNotifyEvent* aEvent) {
    auto* Button = TComponent::CreateOwned<TSpeedButton>(*FButtonPnl);
    Button->SetParent(FButtonPnl);
    Button->SetFlat(true);
    Button->SetShowHint(true);
    // All three buttons start on the same spot; ArrangeButtons spreads them out.
    Button->SetBounds(ScaleToScreen(kButtonGap), ScaleToScreen(kButtonGap), ScaleToScreen(kButtonWidth),
                      ScaleToScreen(kButtonHeight));
    Button->OnClick = [this, aEvent](TObject*) {
      if (*aEvent) (*aEvent)(this);
    };
    Button->OnMouseMove = [this](TObject*, TShiftState, int, int) { UpdateCursor(); };
    return Button;
  };
  FConnectBtn = Make(&OnConnectClick);
  FBookmarksBtn = Make(&OnBookmarksClick);
  FConfigBtn = Make(&OnConfigClick);
  // The hints can be set only once the three buttons exist, so this call comes last.
  UpdateTranslation();
}

void TRemoteDirectoryExplorer::ArrangeButtons() {
  const int Top = ScaleToScreen(kButtonGap);
  int Left = ScaleToScreen(kButtonGap);
  for (TSpeedButton* Button : {FConnectBtn, FBookmarksBtn, FConfigBtn, FRefreshBtn}) PlaceButton(Button, Left, Top);
  // Left runs on from group to group; the extra gap sets the tab, folder and file buttons apart.
  Left += ScaleToScreen(kButtonGap);
  for (TSpeedButton* Button : {FAddFolderBtn, FDeleteFolderBtn, FRenameFolderBtn}) PlaceButton(Button, Left, Top);
  Left += ScaleToScreen(kButtonGap);
  for (TSpeedButton* Button : {FDeleteFileBtn, FRenameFileBtn}) PlaceButton(Button, Left, Top);
}

void TRemoteDirectoryExplorer::LoadImages() {
  TDirectoryExplorer::LoadImages();
  if (GlobalImgLibrary == nullptr) return;
  if (ImageList() != nullptr) (void)GlobalImgLibrary->LoadImage(kIconRoot, ImageList(), kImageSize, kImageSize);
  // The themed colour needs a manager whose style is not the default and enabled styles; in every
  // other case the glyphs get the plain button face.
  const TColor Background =
      DownloadManager() != nullptr && !ManagerSettings(DownloadManager())->DefaultStyle() && AreStylesEnabled()
          ? TCustomUxTheme::GetToolBtnBkgColor()
          : clBtnFace;
  const std::pair<TSpeedButton*, int> Glyphs[] = {
      {FConnectBtn, kIconConnect}, {FBookmarksBtn, kIconBookmarks}, {FConfigBtn, kIconConfig}};
  for (const auto& [Button, Icon] : Glyphs)
    if (Button != nullptr) (void)GlobalImgLibrary->LoadImage(Icon, Button, Background, true, kImageSize, kImageSize);
}

void TRemoteDirectoryExplorer::UpdateTranslation() {
  TDirectoryExplorer::UpdateTranslation();
  if (FConnectBtn != nullptr) FConnectBtn->SetHint(Tr(kSlotConnect));
  if (FBookmarksBtn != nullptr) FBookmarksBtn->SetHint(Tr(kSlotBookmarks));
  if (FConfigBtn != nullptr) FConfigBtn->SetHint(Tr(kSlotConfiguration));
}

void TRemoteDirectoryExplorer::EnableComponents() {
  TDirectoryExplorer::EnableComponents();
  const bool Idle = Status() == EXPLORER_STATUS_IDLE;
  // FBusyParent blocks the file and folder buttons but not the tab's own three, which depend on
  // the idle status alone.
  const bool Free = Connected() && Idle && !FBusyParent;
  for (TSpeedButton* Button : {FConnectBtn, FBookmarksBtn, FConfigBtn})
    if (Button != nullptr) Button->SetEnabled(Idle);
  if (FRefreshBtn != nullptr) FRefreshBtn->SetEnabled(Free);
  const bool Folder = Free && SelectedIsFolder();
  if (FDeleteFolderBtn != nullptr) FDeleteFolderBtn->SetEnabled(Folder);
  if (FRenameFolderBtn != nullptr) FRenameFolderBtn->SetEnabled(Folder);
  // The root accepts a new folder although it can be neither deleted nor renamed, hence the wider
  // test here.
  if (FAddFolderBtn != nullptr) FAddFolderBtn->SetEnabled(Free && (SelectedIsFolder() || SelectedIsRoot()));
  const bool File = Free && SelectedIsFile();
  if (FDeleteFileBtn != nullptr) FDeleteFileBtn->SetEnabled(File);
  if (FRenameFileBtn != nullptr) FRenameFileBtn->SetEnabled(File);
}

// A button at left 29 and top 3 with height 22 gives (29, 25); without a button the result is the
// origin.
QPoint TRemoteDirectoryExplorer::BookmarksPt() const {
  if (FBookmarksBtn == nullptr) return {};
  return {FBookmarksBtn->Left(), FBookmarksBtn->Top() + FBookmarksBtn->Height()};
}

void TRemoteDirectoryExplorer::SetBusyParent(bool aValue) {
  if (aValue == FBusyParent) return;
  FBusyParent = aValue;
  EnableComponents();
}

// --- The model --------------------------------------------------------------------------

QString TRemoteDirectoryExplorer::GetNodePath(const TFileInfoNode* aNode) {
  // Climbs from the node to the root, putting each name in front: for c in b in a the path grows
  // as "c", "b/c", "a/b/c" and ends as "/a/b/c". The root itself gives "/", and its name, the
  // server's, stays out of the path.
  QString Path;
  for (const TFileInfoNode* Node = aNode; Node != nullptr; Node = Node->ParentNode()) {
    if (Node->IsRoot()) return QLatin1Char('/') + Path;
    Path = Path.isEmpty() ? Node->Name : Node->Name + QLatin1Char('/') + Path;
  }
  // Reached when the chain ends without a root: the path then has no leading slash, and a null
  // node gives an empty string.
  return Path;
}

QString TRemoteDirectoryExplorer::GetRootInfoNodeName() const {
  return FServer.isEmpty() ? Tr(kSlotRemoteServer) : FServer;
}

void TRemoteDirectoryExplorer::FillTree() {
  TCSGuard Guard(RootNodeCS.get());
  if (!Guard || RootNode() == nullptr) return;
  // Folders below appear only as their listings arrive.
  AddTreeNode(nullptr, RootNode()->Name, 0, TREE_IMAGE_ROOT);
}

void TRemoteDirectoryExplorer::InitializeRootNode() {
  TCSGuard Guard(RootNodeCS.get());
  // The root is touched only after its creation succeeded and while the lock is still held.
  // Updated is cleared because nothing has been listed for the new root yet.
  if (Guard && CreateRootInfoNode(RootInfoNodeName())) RootNode()->Updated = false;
}

// SetServer has to come first: the root takes its name from FServer, and with an empty server even
// true takes the disconnect path below.
void TRemoteDirectoryExplorer::SetConnected(bool aValue) {
  if (aValue && !FServer.isEmpty()) {
    InitializeRootNode();
    RebuildTree();
    return;
  }
  Clear();
  FServer.clear();
  // Cleared so that the next connection does not start with its file buttons blocked.
  FBusyParent = false;
}

// The order matters: the old nodes go first, the model root must exist before the tree is rebuilt,
// since FillTree adds nothing without one, and the root can be selected only once it is in the
// tree.
void TRemoteDirectoryExplorer::ResetDirectories() {
  ResetStatus();
  Clear();
  InitializeRootNode();
  RebuildTree();
  SelectRootNode();
  ClickFolders();
}

// --- Requests ---------------------------------------------------------------------------

bool TRemoteDirectoryExplorer::StartRequest(const std::function<void()>& aStore,
                                            const std::function<void()>& aRaise) {
  bool Stored = false;
  {
    // The inner block ends the lock before the event is raised, so the handler does not run with
    // RequestCS held.
    TCSGuard Guard(RequestCS.get());
    if (Guard) {
      aStore();
      Stored = true;
    }
  }
  if (Stored) {
    // Busy is set before the event, so an answer that arrives while the handler runs can set idle
    // without being overwritten afterwards.
    SetStatus(EXPLORER_STATUS_BUSY);
    aRaise();
  }
  // Runs for a request that could not be stored too, so buttons and cursor match the status either
  // way.
  EnableComponents();
  UpdateCursor();
  return Stored;
}

bool TRemoteDirectoryExplorer::RequestFolderContents(quint32 aFolderID, const QString& aFolderPath, bool aUpdated) {
  // Both closures capture by reference, which holds because StartRequest runs them before it
  // returns; they must not be kept for later.
  return StartRequest(
      [&] {
        FFolderID = aFolderID;
        FFolderPath = aFolderPath;
        // Among the requests here, the listing alone sets FLastID.
        FLastID = aFolderID;
      },
      [&] {
        if (OnRequest) static_cast<void>(OnRequest(this, aFolderID, aFolderPath, aUpdated));
      });
}

// All paths travel in one request under a single file ID.
bool TRemoteDirectoryExplorer::DeleteFiles(quint32 aFileID, const QStringList& aPaths) {
  return StartRequest(
      [&] {
        FFilePaths = aPaths;
        FFileID = aFileID;
      },
      [&] {
        if (OnDeleteFile) static_cast<void>(OnDeleteFile(this, aFileID, aPaths));
      });
}

// Uses the same FFolderID and FFolderPath as a listing and CreateFolder, so a later folder request
// replaces an earlier one in the store.
bool TRemoteDirectoryExplorer::DeleteFolder(quint32 aFolderID, const QString& aPath) {
  return StartRequest(
      [&] {
        FFolderID = aFolderID;
        FFolderPath = aPath;
      },
      [&] {
        if (OnDeleteFolder) static_cast<void>(OnDeleteFolder(this, aFolderID, aPath));
      });
}

bool TRemoteDirectoryExplorer::CreateFolder(quint32 aFolderID, const QString& aPath) {
  return StartRequest(
      [&] {
        FFolderID = aFolderID;
        FFolderPath = aPath;
      },
      [&] {
        if (OnAddFolder) static_cast<void>(OnAddFolder(this, aFolderID, aPath));
      });
}

// Has its own pair of path fields and leaves FFolderPath as it was.
bool TRemoteDirectoryExplorer::RenameFolder(quint32 aFolderID, const QString& aOldPath, const QString& aNewPath) {
  return StartRequest(
      [&] {
        FFolderID = aFolderID;
        FOldFolderPath = aOldPath;
        FNewFolderPath = aNewPath;
      },
      [&] {
        if (OnRenameFolder) static_cast<void>(OnRenameFolder(this, aFolderID, aOldPath, aNewPath));
      });
}

bool TRemoteDirectoryExplorer::RenameFile(quint32 aFileID, const QString& aOldPath, const QString& aNewPath) {
  return StartRequest(
      [&] {
        FFileID = aFileID;
        FOldFilePath = aOldPath;
        FNewFilePath = aNewPath;
      },
      [&] {
        if (OnRenameFile) static_cast<void>(OnRenameFile(this, aFileID, aOldPath, aNewPath));
      });
}

// --- Answers ----------------------------------------------------------------------------

void TRemoteDirectoryExplorer::ResultAvailable(quint32 aID, bool aRequestResult,
                                               const TFastList<TFileInfoNode>& aNodesList) {
  // A stale answer (another folder was asked since) changes nothing.
  if (aID == FolderID()) {
    // Tree nodes are added only if the model took the entries, because they are built from it.
    if (aRequestResult && AddFileInfoNodes(aID, aNodesList)) AddFolderTreeNodes(aID);
    ShowFolderFiles(aID);
    // Reached after a failed listing as well, so the pane does not stay busy. If folder 5 and then
    // 8 were asked, the answer for 5 skips this and the one for 8 ends the wait.
    SetStatus(EXPLORER_STATUS_IDLE);
  }
  EnableComponents();
  UpdateCursor();
}

// The model already holds the entries, so nothing is added and the file list is simply shown.
void TRemoteDirectoryExplorer::ResultAvailable(quint32 aID) {
  if (aID == FolderID()) {
    ShowFolderFiles(aID);
    SetStatus(EXPLORER_STATUS_IDLE);
  }
  EnableComponents();
  UpdateCursor();
}
