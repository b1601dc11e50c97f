/*
 * Gives code-built windows their shared behaviour: cached theme and scroll bar values, message
 * boxes, saved settings, and a hide and show pair that keeps the maximized state.
 * AfterConstruction fills the cached values and WndProc renews them when the style changes. The Ex
 * class adds the corner handling, which AfterCreation prepares and its WndProc runs ahead of the
 * base.
 */
#include "ui/dialogs/uResourcelessChildForm.h"

#include "foundation/uDisplayMetrics.h"
#include "foundation/uWindowsVersion.h"

TResourcelessChildForm::TResourcelessChildForm(TComponent* AOwner) : TCustomForm(AOwner) {}

TResourcelessChildForm::~TResourcelessChildForm() {
  // The derived part is already destroyed here, so the receiver may use the form only as this base
  // class.
  if (FNotifyChildDestruction) childform::NotifyChildDestroyed(*this);
}

void TResourcelessChildForm::AfterConstruction() {
  FHasBeenShown = true;
  FUseThemes = AreStylesEnabled();
  FNotifyChildDestruction = false;
  FSaved = childform::TSavedState{};
  SetPosition(poScreenCenter);
  FScrollBarSize = TSize{};
  TCustomForm::AfterConstruction();
  // Fills FParams, the source of WindowExStyle(); the call is virtual, so a derived class can add
  // its own styles.
  CreateParams(FParams);
  GetScrollBarSize(FScrollBarSize);
}

void TResourcelessChildForm::CreateParams(TCreateParams& aParams) { aParams.ExStyle |= win::WS_EX_APPWINDOW; }

void TResourcelessChildForm::WndProc(TMessage& aMessage) {
  switch (aMessage.Msg) {
    case win::CM_STYLECHANGED:
      FUseThemes = AreStylesEnabled();
      GetScrollBarSize(FScrollBarSize);
      return;
    case FORM_RESIZE_CONTROLS:
      ResizeControls();
      aMessage.Result = 0;
      return;
    default: TCustomForm::WndProc(aMessage);
  }
}

void TResourcelessChildForm::ShowErrorMsg(const QString& aTitle, const QString& aMessage) {
  childform::ShowBox(*this, childform::TBox::Error, aTitle, aMessage);
}

void TResourcelessChildForm::ShowInfoMsg(const QString& aTitle, const QString& aMessage) {
  childform::ShowBox(*this, childform::TBox::Info, aTitle, aMessage);
}

void TResourcelessChildForm::ShowWarningMsg(const QString& aTitle, const QString& aMessage) {
  childform::ShowBox(*this, childform::TBox::Warning, aTitle, aMessage);
}

bool TResourcelessChildForm::ShowQuestionMsg(const QString& aTitle, const QString& aMessage) {
  return childform::AskQuestion(*this, aTitle, aMessage);
}

void TResourcelessChildForm::SaveFormSettings(quint8 aNewWindowState) {
  childform::SaveFormSettings(*this, FSaved, aNewWindowState);
}

void TResourcelessChildForm::RestoreFormSettings() { childform::RestoreFormSettings(*this, FSaved); }

void TResourcelessChildForm::HideForm() {
  if (!HandleAllocated() || !FHasBeenShown) return;
  // Read before Hide() so that ShowForm() can bring the window back maximized; without a handle or
  // before the first showing, neither method does anything.
  FWasMaximized = WindowState() == wsMaximized;
  Hide();
}

void TResourcelessChildForm::ShowForm() {
  if (!HandleAllocated() || !FHasBeenShown) return;
  SetWindowState(FWasMaximized ? wsMaximized : wsNormal);
  Show();
}

// --- TResourcelessChildFormEx

void TResourcelessChildFormEx::AfterCreation() {
  TResourcelessChildForm::AfterCreation();
  // Must precede the corner call; WndProc passes the same flag, which is false until this runs.
  FIsWindows11OrGreater = IsWindows11OrNewer();
  childform::ApplyUserCorners(*this, FIsWindows11OrGreater);
}

void TResourcelessChildFormEx::WndProc(TMessage& aMessage) {
  childform::TrackCorners(*this, aMessage, FIsWindows11OrGreater, FCustomWindowState);
  TResourcelessChildForm::WndProc(aMessage);
}
