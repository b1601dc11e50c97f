// News addresses given to the tab: by the tab page, or as the last parameter of
// the command line. Each becomes the pending address, whose walk (server, then
// newsgroup, then article) the tab's own messages drive.
#include "foundation/uTextHelpers.h"
#include "news/ui/uNNTPPanel.h"
#include "news/ui/uNNTPPanelControls.h"
#include "platform/win/Messages.h"

bool TNNTPPanel::OpenURI(const QString& aURI, bool) {
  FModel.SetPendingURI(aURI);
  if (FModel.Initializing()) {
    // RunPendingAction starts the walk once the tab is ready.
    FModel.SetPendingAction(NNTP_PENDING_SERVER);
    return true;
  }
  return HandleAllocated() && win::PostMessage(Handle(), NNTP_OPEN_PENDING_URI_MSG, 0, 0);
}

void TNNTPPanel::CheckParameters() {
  FModel.SetInitializing(false);
  const auto ExpandSubscriptions = [this] {
    if (FSubscriptionsPanel == nullptr || !FSubscriptionsPanel->Collapsed()) return;
    FSubscriptionsPanel->Expand();
    SubscriptionsPanelExpand();
  };
  if (UsedParameters()) {
    ExpandSubscriptions();
    return;
  }
  const int Count = ParameterCount();
  const QString Text = Count > 0 ? RemoveQuotes(Parameters(Count - 1)) : QString();
  if (!Text.isEmpty() && OpenURI(Text, false))
    SetUsedParameters(true);
  else
    ExpandSubscriptions();
}
