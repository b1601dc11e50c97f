// What the user does in a directory explorer: clicks and keys on the tree and
// the file list, the menus, and the commands with their name dialogs and
// questions. The file-system work itself is the subclasses'.
#include "foundation/uMessageBoxes.h"
#include "ftp/ui/uDirectoryExplorer.h"
#include "ftp/ui/uFileEnumerator.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/ListControls.h"
#include "ui/controls/uMenuItemEx.h"
#include "ui/controls/uPopupMenuEx.h"
#include "ui/controls/uTreeViewEx.h"
#include "ui/dialogs/uDoubleInputBox.h"

namespace {

constexpr int kSlotAddFolderCaption = 483, kSlotAddFolderLabel = 484;
constexpr int kSlotEditFolderCaption = 485, kSlotEditFolderLabel = 486;
constexpr int kSlotEditFileCaption = 487, kSlotEditFileLabel = 488;
constexpr int kSlotDeletingFolder = 172, kSlotDeleteFolderQuestion = 173;
constexpr int kSlotDeletingFile = 174, kSlotDeleteFileQuestion = 175;
constexpr int kSlotExistingName = 176, kSlotExistingNameText = 177;

// The keys after which a folder counts as clicked: Enter, Page Up, Page Down,
// End, Home, Up and Down (Left and Right only fold and unfold).
bool IsNavigationKey(int aKey) {
  switch (aKey) {
    case win::VK_RETURN:
    case win::VK_PRIOR:
    case win::VK_NEXT:
    case win::VK_END:
    case win::VK_HOME:
    case win::VK_UP:
    case win::VK_DOWN: return true;
    default: return false;
  }
}

// Names compare without regard to the case of ASCII letters only.
bool SameNameIgnoringAsciiCase(const QString& aLeft, const QString& aRight) {
  if (aLeft.size() != aRight.size()) return false;
  for (qsizetype I = 0; I < aLeft.size(); ++I) {
    char16_t L = aLeft[I].unicode();
    char16_t R = aRight[I].unicode();
    if (L >= u'A' && L <= u'Z') L = static_cast<char16_t>(L + 32);
    if (R >= u'A' && R <= u'Z') R = static_cast<char16_t>(R + 32);
    if (L != R) return false;
  }
  return true;
}

}  // namespace

// --- The tree -----------------------------------------------------------------------

TDirectoryExplorer::TSelectedNodeInfo TDirectoryExplorer::GetSelectedNodeInfo() {
  TSelectedNodeInfo Info;
  TCSGuard Guard(RootNodeCS.get());
  if (!Guard) return Info;
  Info.ID = SelectedID();
  if (TFileInfoNode* Node = ModelFolder(Info.ID)) {
    Info.Found = true;
    Info.Path = GetNodePath(Node);
    Info.Updated = Node->Updated;
  }
  return Info;
}

void TDirectoryExplorer::RequestSelected(const TSelectedNodeInfo& aInfo) {
  if (!RequestFolderContents(aInfo.ID, aInfo.Path, aInfo.Updated)) ShowFolderFiles(aInfo.ID);
}

void TDirectoryExplorer::FoldersTvClick() {
  if (Status() != EXPLORER_STATUS_IDLE) return;
  const TSelectedNodeInfo Info = GetSelectedNodeInfo();
  if (Info.Found && Info.ID != LastID()) {
    RequestSelected(Info);
  } else {
    EnableComponents();
    UpdateCursor();
  }
  if (OnNodeClicked) OnNodeClicked(this);
}

void TDirectoryExplorer::ClickFolders() {
  {
    TCSGuard Guard(RequestCS.get());
    if (Guard) FLastID = NO_NODE_ID;
  }
  FoldersTvClick();
}

void TDirectoryExplorer::FoldersTvDblClick() {
  if (Status() == EXPLORER_STATUS_IDLE && OnNodeDblClicked) OnNodeDblClicked(this);
}

void TDirectoryExplorer::FoldersTvKeyUp(int aKey) {
  if (IsNavigationKey(aKey)) FoldersTvClick();
}

void TDirectoryExplorer::FoldersTvMouseUp(TMouseButton aButton, int X, int Y) {
  if (aButton != mbRight || FFoldersMenu == nullptr || FFoldersTv == nullptr || FFoldersTv->Selected() == nullptr)
    return;
  if (!UpdateFoldersMenu()) return;
  const TPoint At = FFoldersTv->ClientToScreen(TPoint{X, Y});
  FFoldersMenu->Popup(At.X, At.Y);
}

bool TDirectoryExplorer::UpdateFoldersMenu() {
  if (Status() != EXPLORER_STATUS_IDLE || FFoldersMenu == nullptr) return false;
  const int Image = SelectedImgIdx();
  if (Image != TREE_IMAGE_FOLDER && Image != TREE_IMAGE_DRIVE) return false;
  const bool Folder = Image == TREE_IMAGE_FOLDER;
  if (FAddFolderMI != nullptr) FAddFolderMI->SetEnabled(true);
  if (FRefreshFolderMI != nullptr) FRefreshFolderMI->SetEnabled(true);
  if (FDeleteFolderMI != nullptr) FDeleteFolderMI->SetEnabled(Folder);
  if (FRenameFolderMI != nullptr) FRenameFolderMI->SetEnabled(Folder);
  return true;
}

// --- The file list ------------------------------------------------------------------

void TDirectoryExplorer::FilesEnListClick() {
  EnableComponents();
  UpdateCursor();
}

void TDirectoryExplorer::FilesEnListDblClick() {
  if (Status() == EXPLORER_STATUS_IDLE && OnListDblClicked) OnListDblClicked(this);
}

void TDirectoryExplorer::FilesEnListKeyUp(int aKey) {
  if (IsNavigationKey(aKey)) FilesEnListClick();
}

void TDirectoryExplorer::FilesEnListMouseUp(TMouseButton aButton, int X, int Y) {
  if (aButton != mbRight || FFilesMenu == nullptr || FFilesEn == nullptr || SelectedFileID() == NO_NODE_ID) return;
  const TPoint At = FFilesEn->ClientToScreen(TPoint{X, Y});
  FFilesMenu->Popup(At.X, At.Y);
}

// --- Reloading ------------------------------------------------------------------------

void TDirectoryExplorer::RefreshChildren(quint32 aFolderID) {
  quint32 ID = aFolderID;
  QString Path;
  if (aFolderID == NO_NODE_ID) {
    const TSelectedNodeInfo Info = GetSelectedNodeInfo();
    if (!Info.Found) return;
    ID = Info.ID;
    Path = Info.Path;
  } else {
    TCSGuard Guard(RootNodeCS.get());
    const TFileInfoNode* Node = Guard ? ModelNode(aFolderID) : nullptr;
    if (Node == nullptr) return;
    Path = GetNodePath(Node);
  }
  ClearFolder(ID);
  (void)RequestFolderContents(ID, Path, false);
}

void TDirectoryExplorer::RefreshSiblings(quint32 aID) {
  if (aID == NO_NODE_ID) return;
  quint32 ParentID = NO_NODE_ID;
  QString ParentPath;
  {
    TCSGuard Guard(RootNodeCS.get());
    const TFileInfoNode* Node = Guard ? ModelNode(aID) : nullptr;
    if (Node == nullptr || Node->ParentNode() == nullptr) return;
    ParentID = Node->ParentNode()->ID();
    ParentPath = GetNodePath(Node->ParentNode());
  }
  ClearFolder(ParentID);
  (void)RequestFolderContents(ParentID, ParentPath, false);
}

// --- Boxes and dialogs ------------------------------------------------------------------

void TDirectoryExplorer::ShowInformation(const QString& aTitle, const QString& aText) {
  if (const win::HWND Owner = ParentFormHandle()) ShowInfoMessage(Owner, aTitle, aText);
}

bool TDirectoryExplorer::AskConfirmation(const QString& aTitle, const QString& aText) {
  const win::HWND Owner = ParentFormHandle();
  return Owner != 0 && AskYesNo(Owner, aTitle, aText);
}

bool TDirectoryExplorer::AskName(int aCaptionSlot, int aLabelSlot, const QString& aText, QString& aName) {
  TCustomForm* Form = GetParentForm(this);
  if (Form == nullptr) return false;
  TDoubleInputBoxViewer Viewer;
  Viewer.SetFormCaption(Tr(aCaptionSlot));
  Viewer.SetLabel1(Tr(aLabelSlot));
  Viewer.SetText1(aText);
  Viewer.SetShowSecondInput(false);
  if (!Viewer.Execute(Form)) return false;
  aName = Viewer.ResultStr1();
  return true;
}

bool TDirectoryExplorer::ChildNameExists(quint32 aFolderID, const QString& aName) {
  TCSGuard Guard(RootNodeCS.get());
  const TFileInfoNode* Folder = Guard ? ModelNode(aFolderID) : nullptr;
  if (Folder == nullptr) return false;
  for (int I = 0; I < Folder->ChildNodes().Count(); ++I)
    if (SameNameIgnoringAsciiCase(Folder->ChildNodes()[I]->Name, aName)) return true;
  return false;
}

// --- Commands ---------------------------------------------------------------------------

void TDirectoryExplorer::AddFolderBtnClick() {
  QString Name;
  if (!AskName(kSlotAddFolderCaption, kSlotAddFolderLabel, QString(), Name) || Name.isEmpty()) return;
  const quint32 Folder = SelectedID();
  if (ChildNameExists(Folder, Name)) {
    ShowInformation(Tr(kSlotExistingName), Tr(kSlotExistingNameText));
    return;
  }
  QString Path;
  {
    TCSGuard Guard(RootNodeCS.get());
    const TFileInfoNode* Node = Guard ? ModelNode(Folder) : nullptr;
    if (Node == nullptr) return;
    Path = GetNodePath(Node);
  }
  if (!Path.endsWith(Separator())) Path += Separator();
  (void)CreateFolder(Folder, Path + Name);
}

void TDirectoryExplorer::RenameFolderBtnClick() {
  const quint32 ID = SelectedID();
  if (ID == NO_NODE_ID || ID == 0) return;
  QString OldPath, OldName;
  {
    TCSGuard Guard(RootNodeCS.get());
    const TFileInfoNode* Node = Guard ? ModelNode(ID) : nullptr;
    if (Node == nullptr) return;
    OldPath = GetNodePath(Node);
    OldName = Node->Name;
  }
  QString Name;
  if (!AskName(kSlotEditFolderCaption, kSlotEditFolderLabel, OldName, Name)) return;
  if (Name.isEmpty() || SameNameIgnoringAsciiCase(Name, OldName)) return;
  if (ChildNameExists(SelectedParentID(), Name)) {
    ShowInformation(Tr(kSlotExistingName), Tr(kSlotExistingNameText));
    return;
  }
  (void)RenameFolder(ID, OldPath, OldPath.left(OldPath.size() - OldName.size()) + Name);
}

void TDirectoryExplorer::RenameFileBtnClick() {
  const quint32 Folder = SelectedID();
  if (Folder == NO_NODE_ID || FFilesEn == nullptr || FFilesEn->ListItemIndex() < 0) return;
  quint32 FileID = NO_NODE_ID;
  QString OldPath, OldName;
  {
    TCSGuard Guard(RootNodeCS.get());
    const TFileInfoNode* File = Guard ? FileAt(ModelFolder(Folder), FFilesEn->ListItemIndex()) : nullptr;
    if (File == nullptr) return;
    FileID = File->ID();
    OldPath = GetNodePath(File);
    OldName = File->Name;
  }
  QString Name;
  if (!AskName(kSlotEditFileCaption, kSlotEditFileLabel, OldName, Name)) return;
  if (Name.isEmpty() || SameNameIgnoringAsciiCase(Name, OldName)) return;
  if (ChildNameExists(Folder, Name)) {
    ShowInformation(Tr(kSlotExistingName), Tr(kSlotExistingNameText));
    return;
  }
  (void)RenameFile(FileID, OldPath, OldPath.left(OldPath.size() - OldName.size()) + Name);
}

void TDirectoryExplorer::DeleteFolderBtnClick() {
  if (!AskConfirmation(Tr(kSlotDeletingFolder), Tr(kSlotDeleteFolderQuestion))) return;
  const quint32 ID = SelectedID();
  QString Path;
  {
    TCSGuard Guard(RootNodeCS.get());
    const TFileInfoNode* Node = Guard ? ModelNode(ID) : nullptr;
    if (Node == nullptr) return;
    Path = GetNodePath(Node);
  }
  (void)DeleteFolder(ID, Path);
}

void TDirectoryExplorer::DeleteFileBtnClick() {
  if (!AskConfirmation(Tr(kSlotDeletingFile), Tr(kSlotDeleteFileQuestion)) || FFilesEn == nullptr) return;
  quint32 FirstID = NO_NODE_ID;
  QStringList Paths;
  {
    TCSGuard Guard(RootNodeCS.get());
    TFileInfoNode* Folder = Guard ? ModelFolder(SelectedID()) : nullptr;
    if (Folder == nullptr) return;
    for (int Index = 0; Index < FFilesEn->ListCount(); ++Index) {
      if (!FFilesEn->GetListSelItem(Index)) continue;
      const TFileInfoNode* File = FileAt(Folder, Index);
      if (File == nullptr) continue;
      if (FirstID == NO_NODE_ID) FirstID = File->ID();
      const QString Path = GetNodePath(File);
      if (!Path.isEmpty()) Paths.append(Path);
    }
  }
  if (!Paths.isEmpty()) (void)DeleteFiles(FirstID, Paths);
}
