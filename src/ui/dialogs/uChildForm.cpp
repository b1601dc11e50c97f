/*
 * Prepares a dialog form, keeps its style measurements current and passes most other work to the
 * childform functions, giving them the form and the fields they need. AfterConstruction must run
 * before the settings it resets are changed. WndProc then watches for style changes, and the
 * extended class looks at each message first to follow the window state.
 */
#include "ui/dialogs/uChildForm.h"

#include "foundation/uDisplayMetrics.h"
#include "foundation/uWindowsVersion.h"

TChildForm::TChildForm(TComponent* AOwner) : TCustomForm(AOwner) {}

TChildForm::~TChildForm() {
  if (FNotifyChildDestruction) childform::NotifyChildDestroyed(*this);
}

// Separate from the constructor, so the virtual CreateParams below reaches a descendant's
// override. It clears FNotifyChildDestruction and FSaved, so a value set earlier is lost.
void TChildForm::AfterConstruction() {
  FSaved = childform::TSavedState{};
  FWasMaximized = false;
  SetPosition(poScreenCenter);
  FScrollBarSize = TSize{};
  FUseThemes = AreStylesEnabled();
  FNotifyChildDestruction = false;
  TCustomForm::AfterConstruction();
  // FParams is the form's own record, which WindowExStyle reads later.
  CreateParams(FParams);
  GetScrollBarSize(FScrollBarSize);
}

void TChildForm::CreateParams(TCreateParams& aParams) { AddAppWindowStyle(aParams); }

void TChildForm::AddAppWindowStyle(TCreateParams& aParams) { aParams.ExStyle |= win::WS_EX_APPWINDOW; }

void TChildForm::WndProc(TMessage& aMessage) {
  // Both cached style values are refreshed together; the message ends here and does not reach the
  // base.
  if (aMessage.Msg == win::CM_STYLECHANGED) {
    FUseThemes = AreStylesEnabled();
    GetScrollBarSize(FScrollBarSize);
    return;
  }
  TCustomForm::WndProc(aMessage);
}

void TChildForm::ShowErrorMsg(const QString& aTitle, const QString& aMessage) {
  if (HandleAllocated()) childform::ShowBox(*this, childform::TBox::Error, aTitle, aMessage);
}

void TChildForm::ShowInfoMsg(const QString& aTitle, const QString& aMessage) {
  if (HandleAllocated()) childform::ShowBox(*this, childform::TBox::Info, aTitle, aMessage);
}

void TChildForm::ShowWarningMsg(const QString& aTitle, const QString& aMessage) {
  if (HandleAllocated()) childform::ShowBox(*this, childform::TBox::Warning, aTitle, aMessage);
}

bool TChildForm::ShowQuestionMsg(const QString& aTitle, const QString& aMessage) {
  return HandleAllocated() && childform::AskQuestion(*this, aTitle, aMessage);
}

void TChildForm::SaveFormSettings(quint8 aNewWindowState) {
  childform::SaveFormSettings(*this, FSaved, aNewWindowState);
}

void TChildForm::RestoreFormSettings() { childform::RestoreFormSettings(*this, FSaved); }

void TChildForm::HideForm() {
  if (!HandleAllocated()) return;
  // Read before Hide, for ShowForm to use. A minimised form counts as not maximised and so comes
  // back normal.
  FWasMaximized = WindowState() == wsMaximized;
  Hide();
}

void TChildForm::ShowForm() {
  if (!HandleAllocated()) return;
  SetWindowState(FWasMaximized ? wsMaximized : wsNormal);
  Show();
}

// --- TChildFormEx

void TChildFormEx::AfterCreation() {
  // Until this runs the flag is false, and WndProc records state changes without touching the
  // corners.
  FIsWindows11OrGreater = IsWindows11OrNewer();
  childform::ApplyUserCorners(*this, FIsWindows11OrGreater);
}

void TChildFormEx::WndProc(TMessage& aMessage) {
  childform::TrackCorners(*this, aMessage, FIsWindows11OrGreater, FCustomWindowState);
  TChildForm::WndProc(aMessage);
}
