// The left column's tree: subscribed newsgroups under their servers and the
// local folders, rebuilt whole from what the news thread read, and the folder
// commands whose replies rebuild it.
#include "i18n/uTranslations.h"
#include "news/uNNTPMessages.h"
#include "news/uNNTPThread.h"
#include "news/ui/uNNTPPanel.h"
#include "news/ui/uNNTPPanelControls.h"
#include "news/ui/uNNTPPanelStatus.h"
#include "platform/win/Messages.h"
#include "ui/controls/uTreeViewEx.h"
#include "ui/dialogs/uDoubleInputBox.h"

namespace {

constexpr int kSlotAddFolder = 483;
constexpr int kSlotNewFolderName = 484;

struct TFolderLook {
  int Image;
  int Slot;  // 0: the folder's own name
};

// Special folders show the program's name for them, in the user's language.
TFolderLook FolderLook(int aFlag) {
  switch (aFlag) {
    case 1: return {NNTP_IMAGE_INBOX, 475};
    case 2: return {NNTP_IMAGE_SENT, 473};
    case 3: return {NNTP_IMAGE_DRAFT, 474};
    case 4: return {NNTP_IMAGE_TEMPLATE, 476};
    case 5: return {NNTP_IMAGE_TRASH, 472};
    default: return {NNTP_IMAGE_USER_FOLDER, 0};
  }
}

void ClearChildren(TTreeNodes& aNodes, TTreeNode* aRoot) {
  if (aRoot == nullptr) return;
  while (aRoot->HasChildren()) aNodes.Delete(aRoot->Item(aRoot->Count() - 1));
}

void ExpandAll(TTreeNode* aNode) {
  if (aNode == nullptr) return;
  aNode->SetExpanded(true);
  for (int I = 0; I < aNode->Count(); ++I) ExpandAll(aNode->Item(I));
}

TTreeNode* AddNode(TTreeNodes& aNodes, TTreeNode* aParent, const QString& aText, std::intptr_t aData, int aImage) {
  TTreeNode* const Node = aNodes.AddChild(aParent, aText);
  Node->SetData(aData);
  Node->SetImageIndex(aImage);
  return Node;
}

// Children before the following siblings.
TTreeNode* FindUserFolder(TTreeNode* aNode, int aFolderID) {
  if (aNode == nullptr) return nullptr;
  if (TNNTPPanel::IsUserFolderNode(aNode) && aNode->Data() == aFolderID) return aNode;
  for (int I = 0; I < aNode->Count(); ++I)
    if (TTreeNode* const Found = FindUserFolder(aNode->Item(I), aFolderID)) return Found;
  return nullptr;
}

}  // namespace

bool TNNTPPanel::BeginTreeUpdate(bool aHide) {
  if (FSubscriptionsTV == nullptr) return false;
  if (aHide) FSubscriptionsTV->SetVisible(false);
  return true;
}

void TNNTPPanel::EndTreeUpdate(bool aShow) {
  if (FSubscriptionsTV == nullptr) return;
  if (aShow) FSubscriptionsTV->SetVisible(true);
  FSubscriptionsTV->Invalidate();
}

void TNNTPPanel::ClearSubscriptionNodes() {
  if (FSubscriptionsTV != nullptr) ClearChildren(FSubscriptionsTV->Items(), FSubscriptionsTN);
}

void TNNTPPanel::ClearLocalFolderNodes() {
  if (FSubscriptionsTV != nullptr) ClearChildren(FSubscriptionsTV->Items(), FLocalFoldersTN);
}

void TNNTPPanel::ExpandSubscriptionsNode() { ExpandAll(FSubscriptionsTN); }

void TNNTPPanel::ExpandLocalFoldersNode() { ExpandAll(FLocalFoldersTN); }

void TNNTPPanel::FillSubscriptionsTree() {
  if (FSubscriptionsPanel == nullptr || FSubscriptionsTN == nullptr || !BeginTreeUpdate(true)) return;
  // The batch ends whatever happens inside it, or the tree would stay hidden.
  struct TEnd {
    TNNTPPanel& Panel;
    ~TEnd() { Panel.EndTreeUpdate(true); }
  } const End{*this};
  ClearSubscriptionNodes();
  FLastHost.clear();
  FCurrentServerNode = nullptr;
  for (const TNNTPSubscriptionInfo& Row : FModel.SubscriptionArray())
    AddSubscriptionNodes(Row.ServerID, Row.host, Row.newsgroup, Row.NewsgroupID);
  FCurrentServerNode = nullptr;
  ExpandSubscriptionsNode();
}

void TNNTPPanel::AddSubscriptionNodes(int aServerID, const QString& aHost, const QString& aNewsgroup,
                                      int aNewsgroupID) {
  TTreeNodes& Nodes = FSubscriptionsTV->Items();
  if (aHost != FLastHost) {
    FLastHost = aHost;
    FCurrentServerNode = AddNode(Nodes, FSubscriptionsTN, aHost, aServerID, NNTP_IMAGE_SERVER);
  }
  if (FCurrentServerNode != nullptr)
    AddNode(Nodes, FCurrentServerNode, aNewsgroup, aNewsgroupID, NNTP_IMAGE_NEWSGROUP);
}

void TNNTPPanel::FillLocalFoldersTree() {
  if (FLocalFoldersTN == nullptr || !BeginTreeUpdate(true)) return;
  struct TEnd {
    TNNTPPanel& Panel;
    ~TEnd() { Panel.EndTreeUpdate(true); }
  } const End{*this};
  ClearLocalFolderNodes();
  const TNNTPLocalFolderInfoArray Folders = FModel.LocalFoldersArray();
  AddFolderNodes(FLocalFoldersTN, 0, Folders, static_cast<int>(Folders.size()));
  ExpandLocalFoldersNode();
}

void TNNTPPanel::AddFolderNodes(TTreeNode* aParentNode, int aParentID, const TNNTPLocalFolderInfoArray& aFolders,
                                int aDepthLeft) {
  // Only a damaged database nests deeper than it has folders (a folder ID
  // given twice makes a loop); the walk stops there instead of never ending.
  if (aDepthLeft <= 0) return;
  for (const TNNTPLocalFolderInfo& Folder : aFolders) {
    if (Folder.ParentID != aParentID) continue;
    const TFolderLook Look = FolderLook(Folder.Flag);
    const QString Text = Look.Slot != 0 ? GlobalTranslations().GetItem(Look.Slot) : Folder.Name;
    TTreeNode* const Node = AddNode(FSubscriptionsTV->Items(), aParentNode, Text, Folder.ID, Look.Image);
    AddFolderNodes(Node, Folder.ID, aFolders, aDepthLeft - 1);
  }
}

bool TNNTPPanel::FindFolderNode(int aFolderID, TTreeNode*& aNode) const {
  aNode = nullptr;
  if (FSubscriptionsTV == nullptr) return false;
  TTreeNodes& Nodes = FSubscriptionsTV->Items();
  for (int I = 0; I < Nodes.RootCount() && aNode == nullptr; ++I) aNode = FindUserFolder(Nodes.Root(I), aFolderID);
  return aNode != nullptr;
}

void TNNTPPanel::RestoreFolderName(int aFolderID) {
  TRenameFolderInfo Info;
  if (!FModel.GetRenameFolderInfo(aFolderID, Info) || !BeginTreeUpdate(false)) return;
  TTreeNode* Node = nullptr;
  if (FindFolderNode(aFolderID, Node)) Node->SetText(Info.OldName);
  EndTreeUpdate(false);
}

void TNNTPPanel::LoadLocalFolders() {
  // Only the bit: the tab's status is left as it is for this quiet re-read.
  FModel.AddTask(NNTP_TASK_LOCAL_FOLDERS);
  if (FThread && FThreadID != 0 && win::PostThreadMessage(FThreadID, NNTP_LOAD_LOCAL_FOLDERS_MSG, 0, 0)) return;
  ClearTask(NNTP_TASK_LOCAL_FOLDERS);
}

void TNNTPPanel::LoadSubscriptions() { PostCommand(NNTP_TASK_SUBSCRIPTIONS, NNTP_LOAD_SUBSCRIPTIONS_MSG); }

void TNNTPPanel::AddFolder(const TTreeNode* aParentNode, const QString& aName) {
  if (aParentNode == nullptr || aName.isEmpty()) return;
  const int ParentID = aParentNode->Data() == kLocalFoldersRootID ? 0 : static_cast<int>(aParentNode->Data());
  if (!FModel.SetAddFolderInfo(ParentID, aName)) return;
  PostCommand(NNTP_TASK_ADD_FOLDER, NNTP_ADD_FOLDER_MSG, static_cast<win::WPARAM>(ParentID));
}

void TNNTPPanel::AskNewFolder() {
  if (FSubscriptionsTV == nullptr) return;
  TTreeNode* const Node = FSubscriptionsTV->Selected();
  if (!IsLocalFolderNode(Node) && !IsLocalFoldersRoot(Node)) return;
  TDoubleInputBoxViewer Viewer;
  Viewer.SetFormCaption(GlobalTranslations().GetItem(kSlotAddFolder));
  Viewer.SetLabel1(GlobalTranslations().GetItem(kSlotNewFolderName));
  Viewer.SetShowSecondInput(false);
  if (Viewer.Execute(GetParentForm(this)) && !Viewer.ResultStr1().isEmpty()) AddFolder(Node, Viewer.ResultStr1());
  RefreshSequence();
}

void TNNTPPanel::UpdateLocalFolders(bool aUpdateHeadersOnly) {
  if (!aUpdateHeadersOnly)
    LoadLocalFolders();
  else if (GetLocalFolderSelected())
    LoadFolderHeaders(GetSelectedNodeID(), true);
  RefreshSequence();
}

void TNNTPPanel::RemoveSelectedFolder() {
  if (FSubscriptionsTV != nullptr && IsUserFolderNode(FSubscriptionsTV->Selected()))
    RemoveFolder(FSubscriptionsTV->Selected());
}

void TNNTPPanel::RemoveFolder(const TTreeNode* aNode) {
  if (aNode == nullptr) return;
  // Inside the trash it goes for good, with its sub-folders and articles.
  const auto ID = static_cast<win::WPARAM>(aNode->Data());
  if (IsInTrash(aNode))
    PostCommand(NNTP_TASK_DELETE_FOLDER, NNTP_DELETE_FOLDER_MSG, ID);
  else
    PostCommand(NNTP_TASK_TRASH_FOLDER, NNTP_TRASH_FOLDER_MSG, ID);
}

void TNNTPPanel::HandleLocalFoldersLoaded(bool aOk) {
  if (aOk) FillLocalFoldersTree();
  ClearTask(NNTP_TASK_LOCAL_FOLDERS);
}
