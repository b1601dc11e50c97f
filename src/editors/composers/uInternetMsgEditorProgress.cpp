// The composer's progress panel, kept apart from the list controls: the
// progress bar's and the list box's platform headers cannot share a unit.
#include "editors/composers/uInternetMsgEditorPanel.h"
#include "editors/composers/uMsgEditorMessages.h"
#include "ui/controls/uProgressPanel.h"

// The panel is built hidden, with its cancel handler set beforehand. The other methods here accept
// a missing panel, so they may be called before this one.
void TInternetMsgEditorPanel::CreateProgressPanel() {
  FProgressPanel = TComponent::CreateOwned<TProgressPanel>(*this);
  FProgressPanel->SetParent(this);
  FProgressPanel->SetBounds(0, 0, Scaled(309), Scaled(59));
  // Cancel posts a stop to the worker and gives the tab back at once, without waiting for the
  // worker's answer.
  FProgressPanel->OnCancelClick = [this](TObject*) {
    static_cast<void>(SendPanelThreadMessage(MSGEDITOR_STOP_MSG, 0, 0));
    HideProgressPanel();
    RefreshTabs();
    SetScreenCursor();
  };
  FProgressPanel->AfterCreation();
  FProgressPanel->Hide();
}

// Without a panel the position reads 0, the same as a bar that has not moved.
int TInternetMsgEditorPanel::ProgressPnlPosition() const {
  return FProgressPanel != nullptr ? FProgressPanel->Position() : 0;
}

void TInternetMsgEditorPanel::SetProgressPnlPosition(int aValue) {
  if (FProgressPanel != nullptr) FProgressPanel->SetPosition(aValue);
}

void TInternetMsgEditorPanel::SetProgressTitle(const QString& aTitle) {
  if (FProgressPanel != nullptr) FProgressPanel->SetTitle(aTitle);
}

void TInternetMsgEditorPanel::ShowProgressPanel() {
  if (FProgressPanel == nullptr) return;
  // Showing locks the editor's controls and HideProgressPanel unlocks them, so a show needs a
  // later hide.
  SetControlsEnabled(false);
  FProgressPanel->SetPosition(0);
  FProgressPanel->Show(true);
}

void TInternetMsgEditorPanel::HideProgressPanel() {
  if (FProgressPanel == nullptr) return;
  FProgressPanel->Hide();
  FProgressPanel->SetPosition(0);
  SetControlsEnabled(true);
}
