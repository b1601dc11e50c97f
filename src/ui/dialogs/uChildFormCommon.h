#pragma once
// What both dialog bases do the same way: their message boxes, the saved
// window state and normal bounds, the window-manager corner preference and
// the corner tracking of the extended bases. Each base keeps its own fields
// and calls these.
#include <QString>

#include "platform/vcl/Forms.h"
#include "service/settings/uDMSettingsTypes.h"

class IMainDataModule;
class TDownloadManager;

// Message numbers the bases post or receive.
constexpr win::UINT FORM_RESIZE_CONTROLS = 0x8310;
constexpr win::UINT MAINFORM_CHILD_FORM_DESTROYED = 0x8311;

namespace childform {

enum class TBox { Error, Info, Warning };
// Topmost, owned by the form's window.
void ShowBox(TCustomForm& aForm, TBox aKind, const QString& aTitle, const QString& aMessage);
bool AskQuestion(TCustomForm& aForm, const QString& aTitle, const QString& aMessage);

// 0 normal, 1 minimised, 2 maximised; the rectangle's Right and Bottom are
// inclusive.
struct TSavedState {
  quint8 WindowState = 0;
  TRect WindowRect;
  // RestoreFormSettings does nothing until something was saved.
  bool Saved = false;
};
void SaveFormSettings(TCustomForm& aForm, TSavedState& aState, quint8 aNewWindowState);
void RestoreFormSettings(TCustomForm& aForm, const TSavedState& aState);

// Through the dialog service; nothing (rcDefault) without a window.
void WriteRoundedCorners(TCustomForm& aForm, TDWMRoundedCorners aValue);
TDWMRoundedCorners ReadRoundedCorners(const TCustomForm& aForm);

// The application's main form; nullptr without an application.
TCustomForm* MainDataModuleForm();
IMainDataModule* MainDataModule();
TDownloadManager* DownloadManager();

// The corner tracking of the extended bases: reacts to WM_SIZE with
// SIZE_RESTORED and to WM_WINDOWPOSCHANGED with the state-change flag.
void TrackCorners(TCustomForm& aForm, const TMessage& aMessage, bool aIsWindows11, TWindowState& aCustomWindowState);
// The user's corner setting on Windows 11 and later, when there is a service
// object.
void ApplyUserCorners(TCustomForm& aForm, bool aIsWindows11);

// Posts MAINFORM_CHILD_FORM_DESTROYED with the form's tag to the main form.
void NotifyChildDestroyed(const TCustomForm& aForm);

}  // namespace childform
