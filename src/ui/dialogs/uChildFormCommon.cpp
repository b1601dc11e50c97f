/*
 * Carries out the work the dialog forms share, keeping no state of its own: callers pass in the
 * form and the fields to read or update. Saving and restoring both go through the normal window
 * state, because the stored rectangle describes the form in that state. The corner functions find
 * the user's setting by going from the application to its main form, its module and the manager,
 * and any missing link ends the attempt quietly.
 */
#include "ui/dialogs/uChildFormCommon.h"

#include "platform/win/DialogService.h"
#include "foundation/uMessageBoxes.h"
#include "platform/vcl/Application.h"
#include "platform/win/Messages.h"
#include "service/manager/uManagerSettings.h"
#include "ui/dialogs/uMainDataModuleLink.h"

namespace childform {

void ShowBox(TCustomForm& aForm, TBox aKind, const QString& aTitle, const QString& aMessage) {
  switch (aKind) {
    case TBox::Error: ShowErrorMessage(aForm.Handle(), aTitle, aMessage); break;
    case TBox::Info: ShowInfoMessage(aForm.Handle(), aTitle, aMessage); break;
    case TBox::Warning: ShowWarningMessage(aForm.Handle(), aTitle, aMessage); break;
  }
}

bool AskQuestion(TCustomForm& aForm, const QString& aTitle, const QString& aMessage) {
  return AskYesNo(aForm.Handle(), aTitle, aMessage);
}

void SaveFormSettings(TCustomForm& aForm, TSavedState& aState, quint8 aNewWindowState) {
  // Must be read before the next line, which forces the form to normal.
  aState.WindowState = aForm.WindowState() == wsMinimized ? 1 : aForm.WindowState() == wsMaximized ? 2 : 0;
  // A maximised or minimised form would otherwise report bounds that are not its normal ones.
  aForm.SetWindowState(wsNormal);
  const TRect Bounds = aForm.BoundsRect();
  // Stored inclusive: Left 100 and Right 500 are kept as 100 and 499, and RestoreFormSettings gets
  // the width back as 499 - 100 + 1 = 400.
  aState.WindowRect = TRect{Bounds.Left, Bounds.Top, Bounds.Right - 1, Bounds.Bottom - 1};
  aState.Saved = true;
  // With 0, or a number other than 1 and 2, the form stays normal.
  if (aNewWindowState == 1) aForm.SetWindowState(wsMinimized);
  if (aNewWindowState == 2) aForm.SetWindowState(wsMaximized);
}

void RestoreFormSettings(TCustomForm& aForm, const TSavedState& aState) {
  // Nothing saved: the form keeps its place (never a form of 1 x 1 at 0, 0).
  if (!aState.Saved) return;
  // The bounds belong to the normal state, so they are applied there before the saved state is
  // taken again.
  aForm.SetWindowState(wsNormal);
  const TRect& Rect = aState.WindowRect;
  aForm.SetBounds(Rect.Left, Rect.Top, Rect.Right - Rect.Left + 1, Rect.Bottom - Rect.Top + 1);
  if (aState.WindowState == 1) aForm.SetWindowState(wsMinimized);
  if (aState.WindowState == 2) aForm.SetWindowState(wsMaximized);
}

void WriteRoundedCorners(TCustomForm& aForm, TDWMRoundedCorners aValue) {
  if (!aForm.HandleAllocated()) return;
  if (const auto Service = DialogService()) Service->SetWindowCornerPreference(aForm.Handle(), static_cast<int>(aValue));
}

TDWMRoundedCorners ReadRoundedCorners(const TCustomForm& aForm) {
  const auto Service = DialogService();
  int Preference = 0;
  // The order matters: the handle is used only once a window and a service are known to exist. A
  // failed query also gives the default.
  if (!aForm.HandleAllocated() || !Service || !Service->GetWindowCornerPreference(aForm.Handle(), Preference))
    return TDWMRoundedCorners::rcDefault;
  // A number outside the known range is not cast to the enum but answered with the default.
  return Preference >= DWMWCP_DEFAULT && Preference <= DWMWCP_ROUNDSMALL ? static_cast<TDWMRoundedCorners>(Preference)
                                                                         : TDWMRoundedCorners::rcDefault;
}

TCustomForm* MainDataModuleForm() { return Application() ? Application()->MainForm() : nullptr; }

IMainDataModule* MainDataModule() {
  // A dynamic_cast of nullptr gives nullptr, so having no main form and having one without this
  // interface end the same way.
  const auto* Form = dynamic_cast<const IMainDataModuleForm*>(MainDataModuleForm());
  return Form ? Form->MainDataModule() : nullptr;
}

TDownloadManager* DownloadManager() {
  const IMainDataModule* Module = MainDataModule();
  return Module ? Module->DownloadManager() : nullptr;
}

void ApplyUserCorners(TCustomForm& aForm, bool aIsWindows11) {
  if (!aIsWindows11) return;
  if (TDownloadManager* Manager = DownloadManager())
    WriteRoundedCorners(aForm, ManagerSettings(Manager)->RoundedCorners());
}

void TrackCorners(TCustomForm& aForm, const TMessage& aMessage, bool aIsWindows11, TWindowState& aCustomWindowState) {
  const bool Restored = aMessage.Msg == win::WM_SIZE && aMessage.WParam == win::SIZE_RESTORED;
  // LParam holds a WINDOWPOS pointer only for WM_WINDOWPOSCHANGED, so the message number is tested
  // before Place is dereferenced.
  const auto* Place = reinterpret_cast<const win::WINDOWPOS*>(aMessage.LParam);
  const bool StateChanged = aMessage.Msg == win::WM_WINDOWPOSCHANGED && Place != nullptr &&
                            (Place->flags & win::SWP_STATECHANGED) != 0;
  if (!Restored && !StateChanged) return;
  const TWindowState State = aForm.WindowState();
  // One change can arrive through both messages; the second finds the state already recorded and
  // sets no corners again.
  if (State == aCustomWindowState) return;
  if (aIsWindows11) {
    if (TDownloadManager* Manager = DownloadManager())
      WriteRoundedCorners(
          aForm, State == wsMaximized ? TDWMRoundedCorners::rcNotRounded : ManagerSettings(Manager)->RoundedCorners());
  }
  // Recorded even when no corners were set, so CustomWindowState follows the form on older Windows
  // too.
  aCustomWindowState = State;
}

void NotifyChildDestroyed(const TCustomForm& aForm) {
  const TCustomForm* Main = MainDataModuleForm();
  if (Main == nullptr || !Main->HandleAllocated()) return;
  // Posted, not sent, so the destructor does not wait for the main form. The message carries the
  // tag and no pointer, since the form will be gone when it is read.
  win::PostMessage(Main->Handle(), MAINFORM_CHILD_FORM_DESTROYED, 0,
                   static_cast<win::LPARAM>(static_cast<std::int32_t>(aForm.Tag())));
}

}  // namespace childform
