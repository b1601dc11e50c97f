// The servers' side of the news tab: the host box's built-in list and the
// commands on a subscribed server or newsgroup of the tree.
#include "foundation/uDisplayMetrics.h"
#include "news/uNNTPMessages.h"
#include "news/ui/uNNTPBuiltInServers.h"
#include "news/ui/uNNTPPanel.h"
#include "news/ui/uNNTPPanelControls.h"
#include "news/ui/uNNTPPanelStatus.h"
#include "ui/pages/uPageTabBody.h"
#include "news/ui/uNewsgroupEditorFrm.h"
#include "news/ui/uServerEditorFrm.h"
#include "news/uNewsLog.h"
#include "platform/win/Messages.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/EditControls.h"
#include "ui/controls/uMenuItemEx.h"
#include "ui/controls/uPopupMenuEx.h"
#include "ui/controls/uTreeViewEx.h"

void TNNTPPanel::LoadBuiltInServers() {
  if (FHostCb == nullptr) return;
  FHostCb->BeginItemsUpdate();
  FHostCb->ClearItems();
  for (const QStringView Host : NNTPBuiltInServers()) FHostCb->AddItem(Host.toString());
  FHostCb->EndItemsUpdate();
}

TMenuItemEx* TNNTPPanel::SubscriptionsMenuItem(int aIndex) const {
  TMenuItemEx* const Items[6] = {FEmptyTrashMI,        FUnsubscribeMI,    FShowAllNewsgroupsMI,
                                 FRefreshNewsgroupsMI, FEditNewsgroupsMI, FEditServerMI};
  return aIndex >= 0 && aIndex < 6 ? Items[aIndex] : nullptr;
}

bool TNNTPPanel::PrepareSubscriptionsMenu() {
  if (FSubscriptionsMenu == nullptr || FEmptyTrashMI == nullptr || FUnsubscribeMI == nullptr ||
      FShowAllNewsgroupsMI == nullptr || FRefreshNewsgroupsMI == nullptr || FEditNewsgroupsMI == nullptr)
    return false;
  const bool Trash = GetTrashSelected();
  const bool Newsgroup = !Trash && GetSubscriptionsShown() && GetNewsgroupSelected();
  const bool Server = !Trash && !Newsgroup && GetSubscriptionsShown() && GetServerSelected();
  FEmptyTrashMI->SetVisible(Trash);
  FUnsubscribeMI->SetVisible(Newsgroup);
  FRefreshNewsgroupsMI->SetVisible(Newsgroup);
  FEditNewsgroupsMI->SetVisible(Newsgroup);
  FShowAllNewsgroupsMI->SetVisible(Server);
  if (FEditServerMI != nullptr) FEditServerMI->SetVisible(Server);
  return Trash || Newsgroup || Server;
}

void TNNTPPanel::SubscriptionsTVMouseDown(TMouseButton aButton) {
  TPoint At;
  if (aButton == mbRight && PrepareSubscriptionsMenu() && GetMouseCursorPos(At)) FSubscriptionsMenu->PopupEx(At.X, At.Y);
}

void TNNTPPanel::Unsubscribe() {
  if (GetSubscriptionsShown() && GetNewsgroupSelected()) {
    const auto GroupID = static_cast<win::WPARAM>(FSubscriptionsTV->Selected()->Data());
    FModel.ClearHeaderArray(true, true);
    ClearMessageViewer();
    PostCommand(NNTP_TASK_SUBSCRIPTIONS, NNTP_SUBSCRIBE_MSG, GroupID, 0);
  }
  RefreshSequence();
}

void TNNTPPanel::RefreshNewsgroup() {
  if (!GetSubscriptionsShown() || !GetNewsgroupSelected()) return;
  const TTreeNode* const Node = FSubscriptionsTV->Selected();
  if (Node->Parent() == nullptr) return;
  FSubsCheckClick = false;
  SelectNewsgroup(Node->Text(), static_cast<int>(Node->Data()), static_cast<int>(Node->Parent()->Data()), true);
}

void TNNTPPanel::ShowAllNewsgroupsMIClick() {
  if (FHostCb == nullptr || FGoBtn == nullptr || FSubscriptionsTV == nullptr || FAllNewsgroupsPanel == nullptr ||
      !IsServerNode(FSubscriptionsTV->Selected()))
    return;
  TNNTPServerLogin Login;
  if (!FModel.GetServerInfo(static_cast<int>(FSubscriptionsTV->Selected()->Data()), Login)) return;
  FHostCb->SetText(Login.Host);
  FUsernameEdt->SetText(Login.Username);
  FPasswordEdt->SetText(Login.Password);
  FPortEdt->SetText(QString::number(Login.Port));
  FGoBtn->Click();
  if (FAllNewsgroupsPanel->Collapsed()) {
    FAllNewsgroupsPanel->Expand();
    AllNewsgroupsPanelExpand();
  }
}

void TNNTPPanel::EditNewsgroup() {
  if (FNewsgroupID <= 0) return;
  TNewsgroupEditorViewer Viewer;
  static_cast<void>(Viewer.Execute(GetParentForm(this), FNewsgroupID));
}

void TNNTPPanel::EditServer() {
  if (!GetServerSelected()) return;
  const int ServerID = static_cast<int>(FSubscriptionsTV->Selected()->Data());
  TNNTPServerLogin Login;
  if (!FModel.GetServerInfo(ServerID, Login)) return;
  TServerEditorViewer Viewer(this);
  Viewer.SetServerID(ServerID);
  Viewer.SetPort(Login.Port);
  Viewer.SetHost(Login.Host);
  Viewer.SetUsername(Login.Username);
  Viewer.SetPassword(Login.Password);
  if (Viewer.Execute(GetParentForm(this))) RequestServersRefresh();
}

void TNNTPPanel::UpdateServer(int aServerID, int aPort, const QString& aHost, const QString& aUsername,
                              const QString& aPassword, win::HWND aHandle) {
  {
    const TCSGuard Guard(ThreadInfoCS.get());
    if (!Guard) return;
    FUpdateServerInfo = TUpdateServerInfo{aServerID, aPort, aHost, aUsername, aPassword, aHandle};
  }
  // The thread's answer goes to the editor, not to the tab: no task bit.
  if (!FThread || FThreadID == 0 ||
      !win::PostThreadMessage(FThreadID, NNTP_UPDATE_SERVER_MSG, static_cast<win::WPARAM>(aServerID), 0))
    qCWarning(lcNews) << "the news tab could not hand a server update to its thread";
}

void TNNTPPanel::RequestServersRefresh() { RequestRefreshNNTPServers(EnclosingBody(), *this); }
