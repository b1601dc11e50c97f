// What the user does in the subscription tree: opening a newsgroup or folder,
// renaming and moving folders, dropping headers onto a folder, emptying the
// trash.
#include "foundation/uDisplayMetrics.h"
#include "news/uNNTPMessages.h"
#include "news/uNNTPThread.h"
#include "news/ui/uNNTPPanel.h"
#include "news/ui/uNNTPPanelControls.h"
#include "news/ui/uNNTPPanelStatus.h"
#include "platform/win/Messages.h"
#include "service/manager/uManagerSettings.h"
#include "ui/controls/uListBoxEx.h"
#include "ui/controls/uTreeViewEx.h"

void TNNTPPanel::SubscriptionsTVKeyUp(int aKey) {
  switch (aKey) {
    case win::VK_RETURN:
    case win::VK_PRIOR:
    case win::VK_NEXT:
    case win::VK_END:
    case win::VK_HOME:
    case win::VK_UP:
    case win::VK_DOWN: SubscriptionsTVClick(); break;
    default: break;
  }
}

void TNNTPPanel::SubscriptionsTVClick() {
  if (!GetSubscriptionsShown() || FSubscriptionsTV == nullptr) return;
  TTreeNode* const Node = FSubscriptionsTV->Selected();
  if (!IsNewsgroupNode(Node)) {
    if (IsLocalFolderNode(Node))
      LoadFolderHeaders(static_cast<int>(Node->Data()), false);
    else
      ResetPanel();
    return;
  }
  // The shown newsgroup is not read again by clicking it.
  if (Node->Data() == FNewsgroupID || Node->Parent() == nullptr) return;
  FSubsCheckClick = false;
  FNewsgroupID = static_cast<int>(Node->Data());
  SelectNewsgroup(Node->Text(), FNewsgroupID, static_cast<int>(Node->Parent()->Data()), false);
}

void TNNTPPanel::ResetPanel() {
  // The address of the tab stays: only what was shown and downloaded goes.
  SetProgressPct(0);
  FModel.SetShownTarget(TNNTPShownTarget{});
  FModel.SetServerLogin(TNNTPServerLogin{});
  FModel.ClearTasks();
  FNewsgroupID = -1;
  SetStatus(kPanelStatusIdle);
  FreeNewsgroupList();
  ClearNewsgroupsList();
  FModel.ClearHeaderArray(true, true);
  ClearMessageViewer();
  if (FThread && FThreadID != 0) static_cast<void>(win::PostThreadMessage(FThreadID, NNTP_STOP_TASKS_MSG, 0, 0));
  RefreshSequence();
}

void TNNTPPanel::EmptyTrashMIClick() {
  if (FThread) PostCommand(NNTP_TASK_EMPTY_TRASH, NNTP_EMPTY_TRASH_MSG);
}

bool TNNTPPanel::CanDropOnNode(const TObject* aSource, const TTreeNode* aNode) const {
  if (aNode == nullptr || FSubscriptionsTV == nullptr) return false;
  const TTreeNode* const Selected = FSubscriptionsTV->Selected();
  if (dynamic_cast<const TListBoxEx*>(aSource) != nullptr)
    return GetLocalFolderSelected() && FModel.ArticleID() > 0 && IsLocalFolderNode(aNode) &&
           aNode->Data() != Selected->Data();
  if (dynamic_cast<const TTreeViewEx*>(aSource) != nullptr)
    return GetUserFolderSelected() && (IsLocalFolderNode(aNode) || IsLocalFoldersRoot(aNode)) &&
           !HasAncestorID(aNode, Selected->Data()) && aNode->Data() != Selected->Data();
  return false;
}

bool TNNTPPanel::SubscriptionsTVDragOver(const TObject* aSource, const TTreeNode* aNode) {
  FDraggingFolders = CanDropOnNode(aSource, aNode);
  return FDraggingFolders;
}

void TNNTPPanel::SubscriptionsTVDragDrop(const TObject* aSource, const TTreeNode* aNode) {
  if (CanDropOnNode(aSource, aNode)) {
    if (dynamic_cast<const TListBoxEx*>(aSource) != nullptr)
      PostCommand(NNTP_TASK_MOVE_ARTICLES, NNTP_MOVE_LOCAL_ARTICLES_MSG, static_cast<win::WPARAM>(FModel.ArticleID()),
                  static_cast<win::LPARAM>(aNode->Data()));
    else
      // The Local folders root moves the folder to the top level.
      PostCommand(NNTP_TASK_MOVE_FOLDER, NNTP_MOVE_FOLDER_MSG,
                  static_cast<win::WPARAM>(FSubscriptionsTV->Selected()->Data()),
                  static_cast<win::LPARAM>(aNode->Data() > 0 ? aNode->Data() : 0));
  }
  FDraggingFolders = false;
}

bool TNNTPPanel::SubscriptionsTVEditing(const TTreeNode* aNode) const {
  return GetUserFolderSelected() && IsUnderLocalFolders(aNode);
}

void TNNTPPanel::SubscriptionsTVEdited(const TTreeNode* aNode, QString& aText) {
  // Roots, servers, newsgroups and the special folders keep their texts.
  if (!SubscriptionsTVEditing(aNode) || !IsUserFolderNode(aNode)) {
    if (aNode != nullptr) aText = aNode->Text();
    return;
  }
  if (aText == aNode->Text() ||
      !FModel.SetRenameFolderInfo(static_cast<int>(aNode->Data()), aNode->Text(), aText))
    return;
  PostCommand(NNTP_TASK_RENAME_FOLDER, NNTP_RENAME_FOLDER_MSG, static_cast<win::WPARAM>(aNode->Data()));
}

void TNNTPPanel::MessageViewerDeleteClick() {
  const int ArticleID = FModel.ArticleID();
  if (FThread && FSubscriptionsTV != nullptr && ArticleID > 0 && GetSubscriptionsShown() &&
      IsUnderLocalFolders(FSubscriptionsTV->Selected())) {
    const TTreeNode* const Node = FSubscriptionsTV->Selected();
    const bool ForGood = IsTrashNode(Node) || IsInTrash(Node);
    PostCommand(NNTP_TASK_REMOVE_ARTICLES, ForGood ? NNTP_DELETE_LOCAL_ARTICLES_MSG : NNTP_TRASH_LOCAL_ARTICLES_MSG,
                static_cast<win::WPARAM>(ArticleID), 0);
  }
  RefreshSequence();
}

bool TNNTPPanel::SubscriptionsTVCustomDrawItem(TTreeView& aTree, const TTreeNode* aNode) {
  // Under a custom visual style the selection shows in bold as well; the row
  // itself stays the tree's own drawing.
  TDownloadManager* const Manager = DownloadManager();
  if (!UseThemes() || Manager == nullptr || ManagerSettings(Manager)->DefaultStyle() || !AreStylesEnabled())
    return false;
  const TFontStyles Style = aTree.Font().Style();
  aTree.Font().SetStyle(aNode == aTree.Selected() ? Style | fsBold : Style & ~TFontStyles(fsBold));
  return true;
}
