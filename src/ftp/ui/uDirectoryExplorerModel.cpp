// The node model of the directory explorer and its two views: building the
// root and path chains, showing listings in the tree and the file list,
// lookups and the selection.
#include <algorithm>

#include "ftp/ui/uDirectoryExplorer.h"
#include "ftp/ui/uFileEnumerator.h"
#include "platform/vcl/ListControls.h"
#include "ui/controls/uTreeViewEx.h"

namespace {

quint32 NodeIDOf(const TTreeNode* aNode) {
  return aNode != nullptr ? static_cast<quint32>(aNode->Data()) : NO_NODE_ID;
}

TTreeNode* FindInTree(TTreeNode* aNode, quint32 aID) {
  if (static_cast<quint32>(aNode->Data()) == aID) return aNode;
  for (int I = 0; I < aNode->Count(); ++I)
    if (TTreeNode* Found = FindInTree(aNode->Item(I), aID)) return Found;
  return nullptr;
}

}  // namespace

// --- Lookups -----------------------------------------------------------------------------

bool TDirectoryExplorer::FindFolderNode(TFileInfoNode* aNode, quint32 aID, bool aIsFolder, TFileInfoNode*& aFound) {
  if (aNode == nullptr) return false;
  for (int I = 0; I < aNode->ChildNodes().Count(); ++I) {
    TFileInfoNode* Child = aNode->ChildNodes()[I];
    if (Child->ID() == aID && Child->IsFolder() == aIsFolder) {
      aFound = Child;
      return true;
    }
    if (FindFolderNode(Child, aID, aIsFolder, aFound)) return true;
  }
  return false;
}

bool TDirectoryExplorer::FindNode(TFileInfoNode* aNode, quint32 aID, TFileInfoNode*& aFound) {
  if (aNode == nullptr) return false;
  for (int I = 0; I < aNode->ChildNodes().Count(); ++I) {
    TFileInfoNode* Child = aNode->ChildNodes()[I];
    if (Child->ID() == aID) {
      aFound = Child;
      return true;
    }
    if (FindNode(Child, aID, aFound)) return true;
  }
  return false;
}

TFileInfoNode* TDirectoryExplorer::ModelFolder(quint32 aID) {
  if (!FRootNode || aID == NO_NODE_ID) return nullptr;
  if (aID == 0) return FRootNode.get();
  TFileInfoNode* Found = nullptr;
  return FindFolderNode(FRootNode.get(), aID, true, Found) ? Found : nullptr;
}

TFileInfoNode* TDirectoryExplorer::ModelNode(quint32 aID) {
  if (!FRootNode || aID == NO_NODE_ID) return nullptr;
  if (aID == 0) return FRootNode.get();
  TFileInfoNode* Found = nullptr;
  return FindNode(FRootNode.get(), aID, Found) ? Found : nullptr;
}


TTreeNode* TDirectoryExplorer::FindTreeNode(quint32 aID) const {
  if (FFoldersTv == nullptr) return nullptr;
  if (TTreeNode* Selected = FFoldersTv->Selected(); Selected != nullptr && static_cast<quint32>(Selected->Data()) == aID)
    return Selected;
  TTreeNodes& Nodes = FFoldersTv->Items();
  for (int I = 0; I < Nodes.RootCount(); ++I)
    if (TTreeNode* Found = FindInTree(Nodes.Root(I), aID)) return Found;
  return nullptr;
}

TFileInfoNode* TDirectoryExplorer::FileAt(TFileInfoNode* aFolder, int aIndex) const {
  if (aFolder == nullptr || aIndex < 0) return nullptr;
  int Position = 0;
  for (int I = 0; I < aFolder->ChildNodes().Count(); ++I) {
    TFileInfoNode* Child = aFolder->ChildNodes()[I];
    if (Child->IsFolder()) continue;
    if (Position == aIndex) return Child;
    ++Position;
  }
  return nullptr;
}

// --- The model -------------------------------------------------------------------------

bool TDirectoryExplorer::CreateRootInfoNode(const QString& aName) {
  FRootNode = std::make_unique<TFileInfoNode>(0, nullptr);
  FRootNode->Name = aName;
  FRootNode->SetIsFolder(true);
  return true;
}

quint32 TDirectoryExplorer::AddPathNodes(TFileInfoNode* aParent, const QString& aPath) {
  if (aParent == nullptr || aPath.isEmpty()) return NO_NODE_ID;
  const qsizetype At = aPath.indexOf(Separator());
  const QString Component = At < 0 ? aPath : aPath.left(At);
  if (Component.isEmpty()) return NO_NODE_ID;
  auto Node = std::make_unique<TFileInfoNode>(NextID(), aParent);
  Node->Name = Component;
  Node->SetIsFolder(true);
  TFileInfoNode* Added = Node.get();
  aParent->ChildNodes().Add(Node.release());
  const quint32 Deeper = At < 0 ? NO_NODE_ID : AddPathNodes(Added, aPath.mid(At + 1));
  return Deeper == NO_NODE_ID ? Added->ID() : Deeper;
}

quint32 TDirectoryExplorer::AddPathInfoNode(const QString& aPath) {
  TCSGuard Guard(RootNodeCS.get());
  if (!Guard || aPath.isEmpty()) return NO_NODE_ID;
  if (!CreateRootInfoNode(RootInfoNodeName())) return NO_NODE_ID;
  const QString Rest = aPath.startsWith(Separator()) ? aPath.mid(1) : aPath;
  return AddPathNodes(FRootNode.get(), Rest);
}

void TDirectoryExplorer::Clear() {
  {
    TCSGuard Guard(RootNodeCS.get());
    if (Guard) FRootNode.reset();
  }
  if (FFoldersTv != nullptr) FFoldersTv->Items().Clear();
  ClearFileList();
  EnableComponents();
  UpdateCursor();
}

void TDirectoryExplorer::ClearFileList() {
  if (FFilesEn == nullptr) return;
  FFilesEn->BeginUpdate();
  FFilesEn->SetListCount(0);
  FFilesEn->EndUpdate();
}

bool TDirectoryExplorer::AddFileInfoNodes(quint32 aFolderID, const TFastList<TFileInfoNode>& aList) {
  TCSGuard Guard(RootNodeCS.get());
  if (!Guard) return false;
  TFileInfoNode* Folder = ModelFolder(aFolderID);
  if (Folder == nullptr) return false;
  // A listing replaces what the folder held: a folder of a path chain keeps its
  // one chain child until it is listed, and would otherwise show it twice.
  Folder->DestroyChildren();
  for (int I = 0; I < aList.Count(); ++I) {
    const TFileInfoNode* Entry = aList[I];
    auto Node = std::make_unique<TFileInfoNode>(NextID(), Folder);
    Node->Name = Entry->Name;
    Node->Date = Entry->Date;
    Node->Size = Entry->Size;
    Node->Attr = Entry->Attr;
    Folder->ChildNodes().Add(Node.release());
  }
  Folder->Updated = true;
  return true;
}

// --- The tree ---------------------------------------------------------------------------

TTreeNode* TDirectoryExplorer::AddTreeNode(TTreeNode* aParentNode, const QString& aCaption, quint32 aID,
                                           int aImageIndex) {
  if (FFoldersTv == nullptr) return nullptr;
  TTreeNode* Node = FFoldersTv->Items().AddChild(aParentNode, aCaption);
  Node->SetData(static_cast<std::intptr_t>(aID));
  Node->SetImageIndex(aImageIndex);
  return Node;
}

void TDirectoryExplorer::AddChildTreeNodes(TTreeNode* aTreeNode, const TFileInfoNode* aNode) {
  if (aTreeNode == nullptr || aNode == nullptr) return;
  for (int I = 0; I < aNode->ChildNodes().Count(); ++I) {
    const TFileInfoNode* Child = aNode->ChildNodes()[I];
    AddChildTreeNodes(AddTreeNode(aTreeNode, Child->Name, Child->ID(), TREE_IMAGE_FOLDER), Child);
  }
}

void TDirectoryExplorer::DeleteTreeChildren(TTreeNode* aTreeNode) {
  const bool HadSelection = FFoldersTv->Selected() != nullptr;
  while (aTreeNode->HasChildren()) FFoldersTv->Items().Delete(aTreeNode->Item(0));
  // A selection that went with its node moves up to the folder, as the tree on
  // the desktop does; the file list keeps showing that folder's files.
  if (HadSelection && FFoldersTv->Selected() == nullptr) FFoldersTv->SetSelected(aTreeNode);
}

void TDirectoryExplorer::RebuildTree() {
  if (FFoldersTv == nullptr) return;
  FFoldersTv->Items().Clear();
  FillTree();
  if (TTreeNode* First = FFoldersTv->Items().GetFirstNode()) First->SetExpanded(true);
  FFoldersTv->Invalidate();
}

void TDirectoryExplorer::FillTreeWithFileInfo() {
  if (FFoldersTv == nullptr) return;
  TCSGuard Guard(RootNodeCS.get());
  if (!Guard) return;
  FFoldersTv->Items().Clear();
  if (FRootNode) {
    TTreeNode* Root = AddTreeNode(nullptr, FRootNode->Name, 0, TREE_IMAGE_ROOT);
    AddChildTreeNodes(Root, FRootNode.get());
    Root->SetExpanded(true);
  }
  FFoldersTv->Invalidate();
}

void TDirectoryExplorer::AddFolderTreeNodes(quint32 aFolderID) {
  TCSGuard Guard(RootNodeCS.get());
  if (!Guard) return;
  TFileInfoNode* Folder = ModelFolder(aFolderID);
  TTreeNode* TreeNode = FindTreeNode(aFolderID);
  if (Folder == nullptr || TreeNode == nullptr) return;
  // The tree's sub-folders are the listing's, not what an earlier chain put there.
  DeleteTreeChildren(TreeNode);
  if (!Folder->HasChildren()) return;
  Folder->SortChildren(THeaderOrder::hoUp, THeaderOrder::hoNone, THeaderOrder::hoNone);
  for (int I = 0; I < Folder->ChildNodes().Count(); ++I) {
    const TFileInfoNode* Child = Folder->ChildNodes()[I];
    if (Child->IsFolder()) (void)AddTreeNode(TreeNode, Child->Name, Child->ID(), TREE_IMAGE_FOLDER);
  }
  TreeNode->SetExpanded(true);
  FFoldersTv->Invalidate();
}

void TDirectoryExplorer::ClearFolder(quint32 aFolderID) {
  {
    TCSGuard Guard(RootNodeCS.get());
    if (Guard && FRootNode && FFoldersTv != nullptr && FFilesEn != nullptr) {
      if (TFileInfoNode* Folder = ModelFolder(aFolderID)) {
        Folder->DestroyChildren();
        Folder->Updated = false;
      }
      if (TTreeNode* TreeNode = FindTreeNode(aFolderID)) DeleteTreeChildren(TreeNode);
      ClearFileList();
    }
  }
  EnableComponents();
  UpdateCursor();
}

void TDirectoryExplorer::ShowFolderFiles(quint32 aFolderID) {
  {
    TCSGuard Guard(RootNodeCS.get());
    if (Guard && FRootNode && FFilesEn != nullptr) {
      if (TFileInfoNode* Folder = ModelFolder(aFolderID)) {
        Folder->SortChildren(FFilesEn->HeaderOrder1(), FFilesEn->HeaderOrder2(), FFilesEn->HeaderOrder3());
        FFilesEn->BeginUpdate();
        FFilesEn->SetListCount(Folder->ChildFileCount());
        FFilesEn->EndUpdate();
        FFilesEn->InvalidateList();
      }
    }
  }
  if (OnUpdated) OnUpdated(this);
  EnableComponents();
  UpdateCursor();
}

void TDirectoryExplorer::SelectFolder(quint32 aID) {
  if (FFoldersTv == nullptr) return;
  TTreeNode* Node = FindTreeNode(aID);
  if (Node == nullptr) Node = FFoldersTv->Items().GetFirstNode();
  FFoldersTv->SetSelected(Node);
  FFoldersTv->Invalidate();
}

void TDirectoryExplorer::SelectRootNode() {
  if (FFoldersTv == nullptr) return;
  FFoldersTv->SetSelected(FFoldersTv->Items().GetFirstNode());
  FFoldersTv->Invalidate();
}

void TDirectoryExplorer::SelectParentFolder() {
  if (FFoldersTv == nullptr || FFoldersTv->Selected() == nullptr) return;
  if (TTreeNode* Parent = FFoldersTv->Selected()->Parent()) FFoldersTv->SetSelected(Parent);
  FFoldersTv->Invalidate();
}

// --- The file list's rows -------------------------------------------------------------

void TDirectoryExplorer::FilesEnListDataGet(int aIndex, QString& aName, qint64& aSize, TDateTime& aDate) {
  aName.clear();
  aSize = 0;
  aDate = 0;
  TCSGuard Guard(RootNodeCS.get());
  if (!Guard) return;
  if (const TFileInfoNode* File = FileAt(ModelFolder(SelectedID()), aIndex)) {
    aName = File->Name;
    aSize = File->Size;
    aDate = File->Date;
  }
}

int TDirectoryExplorer::FilesEnListDataFind(const QString& aFindString) {
  TCSGuard Guard(RootNodeCS.get());
  TFileInfoNode* Folder = Guard ? ModelFolder(SelectedID()) : nullptr;
  if (Folder == nullptr) return -1;
  int Position = 0;
  for (int I = 0; I < Folder->ChildNodes().Count(); ++I) {
    const TFileInfoNode* Child = Folder->ChildNodes()[I];
    if (Child->IsFolder()) continue;
    if (Child->Name == aFindString) return Position;
    ++Position;
  }
  return -1;
}

void TDirectoryExplorer::SortSelectedFolder() {
  TCSGuard Guard(RootNodeCS.get());
  if (!Guard || FFilesEn == nullptr) return;
  if (TFileInfoNode* Folder = ModelFolder(SelectedID()))
    Folder->SortChildren(FFilesEn->HeaderOrder1(), FFilesEn->HeaderOrder2(), FFilesEn->HeaderOrder3());
}

void TDirectoryExplorer::FilesEnHeaderClick() {
  SortSelectedFolder();
  if (FFilesEn != nullptr) FFilesEn->InvalidateList();
}

// --- The selection ---------------------------------------------------------------------

quint32 TDirectoryExplorer::SelectedID() const {
  return FFoldersTv != nullptr ? NodeIDOf(FFoldersTv->Selected()) : NO_NODE_ID;
}

quint32 TDirectoryExplorer::SelectedParentID() const {
  return FFoldersTv != nullptr && FFoldersTv->Selected() != nullptr ? NodeIDOf(FFoldersTv->Selected()->Parent())
                                                                    : NO_NODE_ID;
}

int TDirectoryExplorer::SelectedLevel() const {
  return FFoldersTv != nullptr && FFoldersTv->Selected() != nullptr ? FFoldersTv->Selected()->Level() : -1;
}

int TDirectoryExplorer::SelectedImgIdx() const {
  return FFoldersTv != nullptr && FFoldersTv->Selected() != nullptr ? FFoldersTv->Selected()->ImageIndex() : -1;
}

bool TDirectoryExplorer::SelectedIsFile() const { return FFilesEn != nullptr && FFilesEn->ListItemIndex() >= 0; }

QString TDirectoryExplorer::SelectedFolderPath() {
  TCSGuard Guard(RootNodeCS.get());
  const TFileInfoNode* Folder = Guard ? ModelFolder(SelectedID()) : nullptr;
  return Folder != nullptr ? GetNodePath(Folder) : QString();
}

QString TDirectoryExplorer::SelectedFolderName() {
  TCSGuard Guard(RootNodeCS.get());
  const TFileInfoNode* Folder = Guard ? ModelFolder(SelectedID()) : nullptr;
  return Folder != nullptr ? Folder->Name : QString();
}

quint32 TDirectoryExplorer::SelectedFileID() {
  if (FFilesEn == nullptr) return NO_NODE_ID;
  TCSGuard Guard(RootNodeCS.get());
  const TFileInfoNode* File = Guard ? FileAt(ModelFolder(SelectedID()), FFilesEn->ListItemIndex()) : nullptr;
  return File != nullptr ? File->ID() : NO_NODE_ID;
}

QString TDirectoryExplorer::SelectedFilePath() {
  if (FFilesEn == nullptr) return QString();
  TCSGuard Guard(RootNodeCS.get());
  const TFileInfoNode* File = Guard ? FileAt(ModelFolder(SelectedID()), FFilesEn->ListItemIndex()) : nullptr;
  return File != nullptr ? GetNodePath(File) : QString();
}

QString TDirectoryExplorer::SelectedFileName() {
  if (FFilesEn == nullptr) return QString();
  TCSGuard Guard(RootNodeCS.get());
  const TFileInfoNode* File = Guard ? FileAt(ModelFolder(SelectedID()), FFilesEn->ListItemIndex()) : nullptr;
  return File != nullptr ? File->Name : QString();
}

quint32 TDirectoryExplorer::SelectedFileSize() {
  if (FFilesEn == nullptr) return 0;
  TCSGuard Guard(RootNodeCS.get());
  const TFileInfoNode* File = Guard ? FileAt(ModelFolder(SelectedID()), FFilesEn->ListItemIndex()) : nullptr;
  return File != nullptr ? static_cast<quint32>(File->Size) : 0;
}

bool TDirectoryExplorer::GetSelectedFileInfoArray(TSelectedFileInfoArray& aArray) {
  aArray.clear();
  if (FFilesEn == nullptr) return false;
  const int Count = FFilesEn->ListSelCount();
  const quint32 FolderID = SelectedID();
  if (FolderID == NO_NODE_ID || Count <= 0) return false;
  TCSGuard Guard(RootNodeCS.get());
  TFileInfoNode* Folder = Guard ? ModelNode(FolderID) : nullptr;
  if (Folder == nullptr) return false;
  QString FolderPath = GetNodePath(Folder);
  if (!FolderPath.isEmpty() && !FolderPath.endsWith(Separator())) FolderPath += Separator();
  aArray.reserve(Count);
  for (int Index = 0; Index < FFilesEn->ListCount(); ++Index) {
    if (!FFilesEn->GetListSelItem(Index)) continue;
    const TFileInfoNode* File = FileAt(Folder, Index);
    if (File == nullptr) continue;
    TSelectedFileInfo Info;
    ClearSelectedFileInfo(Info);
    Info.ID = File->ID();
    Info.Name = File->Name;
    Info.Size = File->Size;
    Info.SrcPath = FolderPath;
    aArray.append(Info);
  }
  return !aArray.isEmpty();
}
