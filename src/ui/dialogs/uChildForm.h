#pragma once
// The base of the dialogs laid out from a form description (built in code
// here, from the descriptions' tables): centred on the screen, with its own
// taskbar button, message boxes owned by it and always on top, the style's
// scroll-bar size, saving and restoring of its window state and normal
// bounds, hiding and showing that keep the maximised state, and an optional
// notice to the main form when it is destroyed. The extended base adds the
// main module and the central service object, and on Windows 11 the user's
// rounded-corner preference with square corners while maximised.
#include <QString>

#include "platform/win/DialogService.h"
#include "platform/vcl/Forms.h"
#include "ui/dialogs/uChildFormCommon.h"

class IMainDataModule;
class TDownloadManager;

class TChildForm : public TCustomForm {
 public:
  explicit TChildForm(TComponent* AOwner);
  // Posts the destruction notice when asked to.
  ~TChildForm() override;
  void AfterConstruction() override;

  bool UseThemes() const { return FUseThemes; }
  void SetUseThemes(bool aValue) { FUseThemes = aValue; }
  bool NotifyChildDestruction() const { return FNotifyChildDestruction; }
  void SetNotifyChildDestruction(bool aValue) { FNotifyChildDestruction = aValue; }
  const TSize& ScrollBarSize() const { return FScrollBarSize; }
  TDWMRoundedCorners RoundedCorners() const { return childform::ReadRoundedCorners(*this); }
  void SetRoundedCorners(TDWMRoundedCorners aValue) { childform::WriteRoundedCorners(*this, aValue); }
  // The extended window style the form was made with (WS_EX_APPWINDOW: its
  // own taskbar button).
  win::DWORD WindowExStyle() const { return FParams.ExStyle; }

  // Nothing is shown, and the question answers false, while the form has no
  // window.
  void ShowErrorMsg(const QString& aTitle, const QString& aMessage);
  void ShowInfoMsg(const QString& aTitle, const QString& aMessage);
  void ShowWarningMsg(const QString& aTitle, const QString& aMessage);
  bool ShowQuestionMsg(const QString& aTitle, const QString& aMessage);

  // Remembers the state (1 minimised, 2 maximised, else 0) and the normal
  // bounds, then takes state aNewWindowState.
  void SaveFormSettings(quint8 aNewWindowState);
  // The remembered bounds and state; nothing when nothing was saved.
  void RestoreFormSettings();
  void HideForm();
  void ShowForm();
  bool WasMaximized() const { return FWasMaximized; }

  virtual bool CanCloseForm() { return true; }
  virtual void UpdateTranslation() {}

 protected:
  virtual void CreateParams(TCreateParams& aParams);
  // Gives the form its taskbar button; a descendant may withhold it.
  virtual void AddAppWindowStyle(TCreateParams& aParams);
  void WndProc(TMessage& aMessage) override;

 private:
  TSize FScrollBarSize;
  bool FUseThemes = false;
  bool FWasMaximized = false;
  bool FNotifyChildDestruction = false;
  childform::TSavedState FSaved;
  TCreateParams FParams;
};

class TChildFormEx : public TChildForm {
 public:
  explicit TChildFormEx(TComponent* AOwner) : TChildForm(AOwner) {}

  // Handle-dependent set-up once the form exists, before it is shown.
  virtual void AfterCreation();

  TCustomForm* MainDataModuleForm() const { return childform::MainDataModuleForm(); }
  IMainDataModule* MainDataModule() const { return childform::MainDataModule(); }
  TDownloadManager* DownloadManager() const { return childform::DownloadManager(); }
  TWindowState CustomWindowState() const { return FCustomWindowState; }

 protected:
  void WndProc(TMessage& aMessage) override;

 private:
  TWindowState FCustomWindowState = wsNormal;
  bool FIsWindows11OrGreater = false;
};
