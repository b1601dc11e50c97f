#include "ftp/ui/uDirectoryExplorer.h"

#include <algorithm>

#include "foundation/uDisplayMetrics.h"
#include "ftp/ui/uFileEnumerator.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/ImgList.h"
#include "platform/vcl/StdCtrls.h"
#include "service/manager/uManagerSettings.h"
#include "ui/controls/uCustomUxTheme.h"
#include "ui/controls/uGripSplitter.h"
#include "ui/controls/uImgLibrary.h"
#include "ui/controls/uMenuItemEx.h"
#include "ui/controls/uPopupMenuEx.h"
#include "ui/controls/uTreeViewEx.h"

namespace {

// Sizes at 96 dots per inch.
constexpr int kButtonPanelHeight = 28;
constexpr int kButtonWidth = 23;
constexpr int kButtonHeight = 22;
constexpr int kButtonGap = 3;
constexpr int kTreeItemHeight = 20;
constexpr int kInitialTreeHeight = 150;
constexpr int kSplitterHeight = 5;
constexpr int kImageSize = 16;

// The six base buttons: hint slot, glyph icon, and the menu slot of the same
// command (the menus' order differs, see CreateControls).
constexpr int kSlotRefreshHint = 1186, kSlotAddFolderHint = 1156, kSlotRemoveFolderHint = 1157,
              kSlotEditFolderHint = 1162, kSlotDeleteFileHint = 1187, kSlotRenameFileHint = 1188;
constexpr int kIconRefresh = 177, kIconAddFolder = 10, kIconRemoveFolder = 184, kIconEditFolder = 73,
              kIconDeleteFile = 183, kIconRenameFile = 57;
constexpr int kIconFolder = 111, kIconDrive = 59;
constexpr int kSlotRefreshMI = 465, kSlotAddFolderMI = 466, kSlotDeleteFolderMI = 467, kSlotRenameFolderMI = 468,
              kSlotDeleteFileMI = 469, kSlotRenameFileMI = 470;

}  // namespace

TDirectoryExplorer::TDirectoryExplorer(TComponent* AOwner) : TWinControlEx(AOwner) {}

TDirectoryExplorer::~TDirectoryExplorer() {
  DestroyObjects();
  // The controls go while the explorer's members they call back into still exist.
  DestroyComponents();
}

void TDirectoryExplorer::AfterCreation() {
  CreateControls();
  LoadImages();
  ArrangeButtons();
}

void TDirectoryExplorer::DestroyObjects() {
  if (RootNodeCS) {
    TCSGuard Guard(RootNodeCS.get());
    FRootNode.reset();
  }
  {
    TCSGuard Guard(RequestCS.get());
    FFilePaths.clear();
  }
  if (RootNodeCS) RootNodeCS->MarkDestroyed();
  if (RequestCS) RequestCS->MarkDestroyed();
}

void TDirectoryExplorer::SetDownloadManager(TDownloadManager* aValue) {
  FDownloadManager = aValue;
  if (FFilesEn != nullptr) FFilesEn->SetDownloadManager(aValue);
}

// --- Controls ---------------------------------------------------------------------------

void TDirectoryExplorer::CreateControls() {
  RootNodeCS = std::make_unique<TCriticalSectionWrapper>();
  RequestCS = std::make_unique<TCriticalSectionWrapper>();
  FImageList = TComponent::CreateOwned<TImageList>(*this);
  FImageList->SetSize(ScaleToScreen(kImageSize), ScaleToScreen(kImageSize));
  CreateButtons();

  FFoldersTv = TComponent::CreateOwned<TTreeViewEx>(*this);
  FFoldersTv->SetParent(this);
  FFoldersTv->SetBounds(0, ScaleToScreen(kButtonPanelHeight), Width(), ScaleToScreen(kInitialTreeHeight));
  FFoldersTv->SetAlign(alTop);
  FFoldersTv->SetItemHeight(ScaleToScreen(kTreeItemHeight));
  FFoldersTv->SetTabStop(true);
  FFoldersTv->SetTabOrder(0);
  FFoldersTv->SetImages(FImageList);
  FFoldersTv->SetDoubleBuffered(true);
  FFoldersTv->SetShowHint(false);
  FFoldersTv->OnClick = [this](TObject*) { FoldersTvClick(); };
  FFoldersTv->OnDblClick = [this](TObject*) { FoldersTvDblClick(); };
  FFoldersTv->OnMouseUp = [this](TObject*, TMouseButton B, TShiftState, int X, int Y) { FoldersTvMouseUp(B, X, Y); };
  FFoldersTv->OnKeyUp = [this](TObject*, int& Key, TShiftState) { FoldersTvKeyUp(Key); };
  FFoldersTv->OnMouseMove = [this](TObject*, TShiftState, int, int) { UpdateCursor(); };
  FFoldersTv->OnCustomDrawItem = [this](TTreeView* Sender, TTreeNode* Node, TOwnerDrawState, bool&) {
    // Under a custom visual style the selection shows in bold as well.
    if (!UseThemes() || FDownloadManager == nullptr || ManagerSettings(FDownloadManager)->DefaultStyle() ||
        !AreStylesEnabled())
      return;
    Sender->Font().SetStyle(Node == Sender->Selected() ? TFontStyles(fsBold) : TFontStyles(0));
  };

  FGripSplitter = TComponent::CreateOwned<TGripSplitter>(*this);
  FGripSplitter->SetParent(this);
  // The direction docks the bar at the top; its height comes after that.
  FGripSplitter->SetDirection(sdHorizontal);
  FGripSplitter->SetBounds(0, FFoldersTv->Top() + FFoldersTv->Height(), Width(), ScaleToScreen(kSplitterHeight));
  FGripSplitter->SetDots(5);
  FGripSplitter->SetTabStop(false);
  FGripSplitter->SetBkgColor(clBtnFace);
  FGripSplitter->OnMouseMove = [this](TObject*, TShiftState, int, int) { UpdateCursor(); };
  FGripSplitter->ForceRefresh(false);

  FFilesEn = TComponent::CreateOwned<TFileEnumerator>(*this);
  FFilesEn->SetParent(this);
  FFilesEn->SetAlign(alClient);
  FFilesEn->SetTabStop(true);
  FFilesEn->SetTabOrder(1);
  FFilesEn->SetDownloadManager(FDownloadManager);
  FFilesEn->OnListDataGet = [this](int I, QString& N, qint64& S, TDateTime& D) { FilesEnListDataGet(I, N, S, D); };
  FFilesEn->OnListDataFind = [this](TWinControl*, const QString& Text) { return FilesEnListDataFind(Text); };
  FFilesEn->OnHeaderClick = [this](TObject*) { FilesEnHeaderClick(); };
  FFilesEn->OnListMouseUp = [this](TObject*, TMouseButton B, TShiftState, int X, int Y) {
    FilesEnListMouseUp(B, X, Y);
  };
  FFilesEn->OnListClick = [this](TObject*) { FilesEnListClick(); };
  FFilesEn->OnListDblClick = [this](TObject*) { FilesEnListDblClick(); };
  FFilesEn->OnListKeyUp = [this](TObject*, int& Key, TShiftState) { FilesEnListKeyUp(Key); };
  FFilesEn->AfterCreation();
  FFilesEn->SetHeaderOrder1(THeaderOrder::hoUp);
  FFilesEn->SetHeaderOrder2(THeaderOrder::hoNone);
  FFilesEn->SetHeaderOrder3(THeaderOrder::hoNone);

  const auto AddItem = [](TPopupMenuEx* aMenu, TNotifyEvent aClick) {
    auto Item = std::make_unique<TMenuItemEx>(nullptr);
    Item->AfterConstruction();
    Item->OnClick = std::move(aClick);
    auto* Result = Item.get();
    aMenu->Items().Add(std::move(Item));
    return Result;
  };
  FFoldersMenu = TComponent::CreateOwned<TPopupMenuEx>(*this);
  FRefreshFolderMI = AddItem(FFoldersMenu, [this](TObject*) { RefreshBtnClick(); });
  FAddFolderMI = AddItem(FFoldersMenu, [this](TObject*) { AddFolderBtnClick(); });
  FDeleteFolderMI = AddItem(FFoldersMenu, [this](TObject*) { DeleteFolderBtnClick(); });
  FRenameFolderMI = AddItem(FFoldersMenu, [this](TObject*) { RenameFolderBtnClick(); });
  FFilesMenu = TComponent::CreateOwned<TPopupMenuEx>(*this);
  FDeleteFileMI = AddItem(FFilesMenu, [this](TObject*) { DeleteFileBtnClick(); });
  FRenameFileMI = AddItem(FFilesMenu, [this](TObject*) { RenameFileBtnClick(); });
  UpdateTranslation();
}

void TDirectoryExplorer::CreateButtons() {
  FButtonPnl = TComponent::CreateOwned<TPanel>(*this);
  FButtonPnl->SetParent(this);
  FButtonPnl->SetBounds(0, 0, Width(), ScaleToScreen(kButtonPanelHeight));
  FButtonPnl->SetAlign(alTop);
  FButtonPnl->SetParentColor(true);
  FButtonPnl->SetShowCaption(false);
  FButtonPnl->SetTabStop(true);
  FButtonPnl->OnMouseMove = [this](TObject*, TShiftState, int, int) { UpdateCursor(); };
  FButtonPnl->OnResize = [this](TObject*) { ArrangeButtons(); };
  const auto Make = [this](TNotifyEvent aClick) {
    auto* Button = TComponent::CreateOwned<TSpeedButton>(*FButtonPnl);
    Button->SetParent(FButtonPnl);
    Button->SetFlat(true);
    Button->SetShowHint(true);
    Button->SetBounds(0, ScaleToScreen(kButtonGap), ScaleToScreen(kButtonWidth), ScaleToScreen(kButtonHeight));
    Button->OnClick = std::move(aClick);
    Button->OnMouseMove = [this](TObject*, TShiftState, int, int) { UpdateCursor(); };
    return Button;
  };
  FRefreshBtn = Make([this](TObject*) { RefreshBtnClick(); });
  FAddFolderBtn = Make([this](TObject*) { AddFolderBtnClick(); });
  FDeleteFolderBtn = Make([this](TObject*) { DeleteFolderBtnClick(); });
  FRenameFolderBtn = Make([this](TObject*) { RenameFolderBtnClick(); });
  FDeleteFileBtn = Make([this](TObject*) { DeleteFileBtnClick(); });
  FRenameFileBtn = Make([this](TObject*) { RenameFileBtnClick(); });
  int Left = ScaleToScreen(kButtonGap);
  for (TSpeedButton* Button : {FRefreshBtn, FAddFolderBtn, FDeleteFolderBtn, FRenameFolderBtn, FDeleteFileBtn,
                               FRenameFileBtn})
    PlaceButton(Button, Left, ScaleToScreen(kButtonGap));
}

void TDirectoryExplorer::LoadImages() {
  if (GlobalImgLibrary == nullptr) return;
  const TColor Background =
      FDownloadManager != nullptr && !ManagerSettings(FDownloadManager)->DefaultStyle() && AreStylesEnabled()
          ? TCustomUxTheme::GetToolBtnBkgColor()
          : clBtnFace;
  if (FImageList != nullptr) {
    (void)GlobalImgLibrary->LoadImage(kIconFolder, FImageList, kImageSize, kImageSize);
    (void)GlobalImgLibrary->LoadImage(kIconDrive, FImageList, kImageSize, kImageSize);
  }
  const std::pair<TSpeedButton*, int> Glyphs[] = {{FRefreshBtn, kIconRefresh},       {FAddFolderBtn, kIconAddFolder},
                                                  {FDeleteFolderBtn, kIconRemoveFolder}, {FRenameFolderBtn, kIconEditFolder},
                                                  {FDeleteFileBtn, kIconDeleteFile},   {FRenameFileBtn, kIconRenameFile}};
  for (const auto& [Button, Icon] : Glyphs)
    if (Button != nullptr) (void)GlobalImgLibrary->LoadImage(Icon, Button, Background, true, kImageSize, kImageSize);
}

void TDirectoryExplorer::UpdateTranslation() {
  if (FFilesEn != nullptr) FFilesEn->UpdateTranslation();
  const std::pair<TMenuItemEx*, int> Items[] = {{FRefreshFolderMI, kSlotRefreshMI},   {FAddFolderMI, kSlotAddFolderMI},
                                                {FDeleteFolderMI, kSlotDeleteFolderMI}, {FRenameFolderMI, kSlotRenameFolderMI},
                                                {FDeleteFileMI, kSlotDeleteFileMI},   {FRenameFileMI, kSlotRenameFileMI}};
  for (const auto& [Item, Slot] : Items)
    if (Item != nullptr) Item->SetCaption(Tr(Slot));
  const std::pair<TSpeedButton*, int> Hints[] = {{FRefreshBtn, kSlotRefreshHint},       {FAddFolderBtn, kSlotAddFolderHint},
                                                 {FDeleteFolderBtn, kSlotRemoveFolderHint}, {FRenameFolderBtn, kSlotEditFolderHint},
                                                 {FDeleteFileBtn, kSlotDeleteFileHint},   {FRenameFileBtn, kSlotRenameFileHint}};
  for (const auto& [Button, Slot] : Hints)
    if (Button != nullptr) Button->SetHint(Tr(Slot));
}

void TDirectoryExplorer::PlaceButton(TSpeedButton* aButton, int& aLeft, int aTop) {
  if (aButton == nullptr) return;
  aButton->SetBounds(aLeft, aTop, aButton->Width(), aButton->Height());
  aLeft += aButton->Width() + ScaleToScreen(kButtonGap);
}

void TDirectoryExplorer::EnableComponents() {
  const bool Idle = Status() == EXPLORER_STATUS_IDLE;
  if (FFoldersTv != nullptr) FFoldersTv->SetEnabled(Idle);
  if (FFilesEn != nullptr) FFilesEn->SetEnabled(Idle);
}

void TDirectoryExplorer::UpdateCursor() {
  SetScreenCursor(Status() == EXPLORER_STATUS_BUSY ? crAppStart : crDefault);
}

win::HWND TDirectoryExplorer::ParentFormHandle() const {
  TCustomForm* Form = GetParentForm(this);
  return Form != nullptr ? Form->Handle() : 0;
}

// --- Request store ---------------------------------------------------------------------

quint32 TDirectoryExplorer::FolderID() const {
  TCSGuard Guard(RequestCS.get());
  return Guard ? FFolderID : 0;
}

void TDirectoryExplorer::SetFolderID(quint32 aValue) {
  TCSGuard Guard(RequestCS.get());
  if (Guard) FFolderID = aValue;
}

quint32 TDirectoryExplorer::FileID() const {
  TCSGuard Guard(RequestCS.get());
  return Guard ? FFileID : 0;
}

void TDirectoryExplorer::SetFileID(quint32 aValue) {
  TCSGuard Guard(RequestCS.get());
  if (Guard) FFileID = aValue;
}

quint32 TDirectoryExplorer::LastID() const {
  TCSGuard Guard(RequestCS.get());
  return Guard ? FLastID : NO_NODE_ID;
}

void TDirectoryExplorer::ResetStatus() {
  {
    TCSGuard Guard(RequestCS.get());
    if (Guard) {
      FFolderPath.clear();
      FOldFolderPath.clear();
      FNewFolderPath.clear();
      FFilePaths.clear();
      FOldFilePath.clear();
      FNewFilePath.clear();
      FFolderID = NO_NODE_ID;
      FFileID = NO_NODE_ID;
      FLastID = NO_NODE_ID;
    }
  }
  SetStatus(EXPLORER_STATUS_IDLE);
  EnableComponents();
  UpdateCursor();
}

bool TDirectoryExplorer::CopyRequestedFolderPath(quint32 aFolderID, QString& aRsltFolderPath) {
  aRsltFolderPath.clear();
  TCSGuard Guard(RequestCS.get());
  if (!Guard || aFolderID != FFolderID) return false;
  aRsltFolderPath = FFolderPath;
  return true;
}

bool TDirectoryExplorer::CopyRequestedFilePath(quint32 aFileID, QStringList& aPathSL) {
  TCSGuard Guard(RequestCS.get());
  if (!Guard || aFileID != FFileID) return false;
  aPathSL.append(FFilePaths);
  FFilePaths.clear();
  return true;
}

bool TDirectoryExplorer::CopyRequestedRenameFolderPath(quint32 aFolderID, QString& aOldPath, QString& aNewPath) {
  aOldPath.clear();
  aNewPath.clear();
  TCSGuard Guard(RequestCS.get());
  if (!Guard || aFolderID != FFolderID) return false;
  aOldPath = FOldFolderPath;
  aNewPath = FNewFolderPath;
  return true;
}

bool TDirectoryExplorer::CopyRequestedRenameFilePath(quint32 aFileID, QString& aOldPath, QString& aNewPath) {
  aOldPath.clear();
  aNewPath.clear();
  TCSGuard Guard(RequestCS.get());
  if (!Guard || aFileID != FFileID) return false;
  aOldPath = FOldFilePath;
  aNewPath = FNewFilePath;
  return true;
}
