// The floating progress panel the IMAP threads show around a long command, and
// its cancel button.
#include "foundation/uDisplayMetrics.h"
#include "mail/uEmailThread.h"
#include "mail/ui/uEmailPanel.h"
#include "ui/controls/uGripSplitter.h"
#include "ui/controls/uPanelEx.h"
#include "ui/controls/uProgressPanel.h"

// Builds and drives a small progress panel over the tab's other controls. ShowProgressPnl disables
// those controls but not the panel, so its cancel button stays within reach, and HideProgressPnl
// enables them again; the two have to come in pairs. Position and maximum arrive separately, from
// the replies that report progress and totals. The panel starts hidden with scaled bounds, and the
// methods that show, hide or move it do nothing until it exists.
void TEmailPanel::CreateProgressPanel() {
  FProgressPanel = TComponent::CreateOwned<TProgressPanel>(*this);
  FProgressPanel->SetParent(this);
  FProgressPanel->SetAlign(alNone);
  FProgressPanel->SetTabStop(false);
  FProgressPanel->OnCancelClick = [this](TObject*) { ProgressPanelCancelClick(); };
  FProgressPanel->AfterCreation();
  FProgressPanel->SetBounds(0, 0, Scaled(309), Scaled(59));
  FProgressPanel->Hide();
}

void TEmailPanel::EnableControls(bool aEnable) {
  for (TWinControl* Control : {static_cast<TWinControl*>(FAccountsPanel), static_cast<TWinControl*>(FMessagesPanel),
                               static_cast<TWinControl*>(FGripSplitter1)})
    if (Control != nullptr) Control->SetEnabled(aEnable);
}

// The IMAP threads call these two through the main thread around a long command.
void TEmailPanel::ShowProgressPnl() {
  if (FProgressPanel == nullptr) return;
  EnableControls(false);
  FProgressPanel->SetPosition(0);
  FProgressPanel->SetTitle(StatusText());
  FProgressPanel->Show(true);
}

void TEmailPanel::HideProgressPnl() {
  if (FProgressPanel == nullptr) return;
  FProgressPanel->Hide();
  FProgressPanel->SetPosition(0);
  EnableControls(true);
}

void TEmailPanel::SetProgressPosition(int aPosition) {
  if (FProgressPanel != nullptr) FProgressPanel->SetPosition(aPosition);
}

void TEmailPanel::SetProgressMax(int aMax) {
  if (FProgressPanel != nullptr) FProgressPanel->SetMaxPosition(aMax);
}

// Cancels the selected account's work, then hides the panel at once instead of waiting for the
// thread.
void TEmailPanel::ProgressPanelCancelClick() {
  if (FThread) FThread->CancelTask(SelectedAccountID());
  HideProgressPnl();
  RefreshTabs();
  SetScreenCursor();
}
