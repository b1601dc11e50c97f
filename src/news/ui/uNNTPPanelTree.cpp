// What kind of node of the subscription tree the user points at: the kinds are
// told by level and picture, the node's data holds the server, newsgroup or
// folder ID.
#include "i18n/uTranslations.h"
#include "news/ui/uNNTPPanel.h"
#include "news/ui/uNNTPPanelControls.h"
#include "ui/controls/uListBoxEx.h"
#include "ui/controls/uTreeViewEx.h"

namespace {

constexpr int kSlotSubscriptionsRoot = 477;
constexpr int kSlotLocalFoldersRoot = 478;

bool Is(const TTreeNode* aNode, bool (*aTest)(int aLevel, int aImage)) {
  return aNode != nullptr && !aNode->Deleting() && aTest(aNode->Level(), aNode->ImageIndex());
}

template <class Test>
bool AnyAncestor(const TTreeNode* aNode, Test aTest) {
  if (aNode == nullptr) return false;
  for (const TTreeNode* Up = aNode->Parent(); Up != nullptr; Up = Up->Parent())
    if (aTest(Up)) return true;
  return false;
}

}  // namespace

bool TNNTPPanel::IsServerNode(const TTreeNode* aNode) {
  return Is(aNode, [](int aLevel, int aImage) { return aLevel == 1 && (aImage == 0 || aImage == 1); });
}

bool TNNTPPanel::IsNewsgroupNode(const TTreeNode* aNode) {
  return Is(aNode, [](int aLevel, int aImage) { return aLevel == 2 && (aImage == 0 || aImage == 1); });
}

bool TNNTPPanel::IsLocalFolderNode(const TTreeNode* aNode) {
  return Is(aNode, [](int aLevel, int aImage) { return aLevel > 0 && aImage >= 2 && aImage <= 9; });
}

bool TNNTPPanel::IsLocalFoldersRoot(const TTreeNode* aNode) {
  return Is(aNode, [](int aLevel, int aImage) { return aLevel == 0 && aImage == NNTP_IMAGE_LOCAL_FOLDERS_ROOT; });
}

bool TNNTPPanel::IsUserFolderNode(const TTreeNode* aNode) {
  return Is(aNode, [](int aLevel, int aImage) { return aLevel > 0 && aImage == NNTP_IMAGE_USER_FOLDER; });
}

bool TNNTPPanel::IsTrashNode(const TTreeNode* aNode) {
  return Is(aNode, [](int aLevel, int aImage) { return aLevel > 0 && aImage == NNTP_IMAGE_TRASH; });
}

bool TNNTPPanel::IsInTrash(const TTreeNode* aNode) { return AnyAncestor(aNode, &IsTrashNode); }

bool TNNTPPanel::IsUnderLocalFolders(const TTreeNode* aNode) { return AnyAncestor(aNode, &IsLocalFoldersRoot); }

bool TNNTPPanel::HasAncestorID(const TTreeNode* aNode, std::intptr_t aID) {
  return AnyAncestor(aNode, [aID](const TTreeNode* aUp) { return aUp->Data() == aID; });
}

bool TNNTPPanel::GetSubscriptionsShown() const {
  return FSubscriptionsPanel != nullptr && !FSubscriptionsPanel->Collapsed();
}

int TNNTPPanel::GetSelectedNodeID() const {
  if (!GetSubscriptionsShown() || FSubscriptionsTV == nullptr || FSubscriptionsTV->Selected() == nullptr) return 0;
  return static_cast<int>(FSubscriptionsTV->Selected()->Data());
}

bool TNNTPPanel::GetServerSelected() const {
  return FAllNewsgroupsPanel != nullptr && FAllNewsgroupsPanel->Collapsed() && FSubscriptionsTV != nullptr &&
         IsServerNode(FSubscriptionsTV->Selected());
}

bool TNNTPPanel::GetNewsgroupSelected() const {
  return FSubscriptionsTV != nullptr && IsNewsgroupNode(FSubscriptionsTV->Selected());
}

bool TNNTPPanel::GetLocalFolderSelected() const {
  return FAllNewsgroupsPanel != nullptr && FAllNewsgroupsPanel->Collapsed() && FSubscriptionsTV != nullptr &&
         IsLocalFolderNode(FSubscriptionsTV->Selected());
}

bool TNNTPPanel::GetUserFolderSelected() const {
  return FAllNewsgroupsPanel != nullptr && FAllNewsgroupsPanel->Collapsed() && FSubscriptionsTV != nullptr &&
         IsUserFolderNode(FSubscriptionsTV->Selected());
}

bool TNNTPPanel::GetTrashSelected() const {
  return FAllNewsgroupsPanel != nullptr && FAllNewsgroupsPanel->Collapsed() && FSubscriptionsTV != nullptr &&
         IsTrashNode(FSubscriptionsTV->Selected());
}

bool TNNTPPanel::GetLocalFoldersRootSelected() const {
  return FAllNewsgroupsPanel != nullptr && FAllNewsgroupsPanel->Collapsed() && FSubscriptionsTV != nullptr &&
         IsLocalFoldersRoot(FSubscriptionsTV->Selected());
}

bool TNNTPPanel::GetListedNewsgroupShown() {
  const TCSGuard Guard(NewsGroupsCS.get());
  if (!Guard || FNewsGroupsLb == nullptr || !FNewsGroupsList || FNewsGroupsLb->ItemIndex() < 0) return false;
  const QString Shown = FModel.ShownTarget().Newsgroup;
  const int Index = VisibleNewsgroupIndex(FNewsGroupsLb->ItemIndex());
  return !Shown.isEmpty() && Index >= 0 && (*FNewsGroupsList)[Index]->Newsgroup() == Shown;
}

void TNNTPPanel::AddTreeRoots() {
  if (FSubscriptionsPanel == nullptr || !BeginTreeUpdate(true)) return;
  FSubscriptionsTN = FSubscriptionsTV->Items().AddChild(nullptr, GlobalTranslations().GetItem(kSlotSubscriptionsRoot));
  FSubscriptionsTN->SetImageIndex(NNTP_IMAGE_SUBSCRIPTIONS_ROOT);
  FLocalFoldersTN = FSubscriptionsTV->Items().AddChild(nullptr, GlobalTranslations().GetItem(kSlotLocalFoldersRoot));
  FLocalFoldersTN->SetImageIndex(NNTP_IMAGE_LOCAL_FOLDERS_ROOT);
  FLocalFoldersTN->SetData(kLocalFoldersRootID);
  EndTreeUpdate(true);
}

void TNNTPPanel::FreeNewsgroupList() {
  const TCSGuard Guard(NewsGroupsCS.get());
  if (!Guard) return;
  FNewsGroupsList.reset();
  FVisibleNewsgroups.clear();
}
