#pragma once
// The base of the windows whose controls are built entirely in code (popup
// browser windows, bookmark managers, folder selectors, contact selectors):
// the same behaviour as the dialog base, plus a layout hook that the message
// FORM_RESIZE_CONTROLS runs and a close question with a must-close flag. A
// window shown later than it is made clears HasBeenShown at construction and
// sets it when first shown; hiding and showing wait for it.
#include <QString>

#include "platform/win/DialogService.h"
#include "platform/vcl/Forms.h"
#include "ui/dialogs/uChildFormCommon.h"

class IMainDataModule;
class TDownloadManager;

class TResourcelessChildForm : public TCustomForm {
 public:
  explicit TResourcelessChildForm(TComponent* AOwner);
  ~TResourcelessChildForm() override;
  void AfterConstruction() override;

  bool UseThemes() const { return FUseThemes; }
  void SetUseThemes(bool aValue) { FUseThemes = aValue; }
  bool HasBeenShown() const { return FHasBeenShown; }
  void SetHasBeenShown(bool aValue) { FHasBeenShown = aValue; }
  bool NotifyChildDestruction() const { return FNotifyChildDestruction; }
  void SetNotifyChildDestruction(bool aValue) { FNotifyChildDestruction = aValue; }
  const TSize& ScrollBarSize() const { return FScrollBarSize; }
  TDWMRoundedCorners RoundedCorners() const { return childform::ReadRoundedCorners(*this); }
  void SetRoundedCorners(TDWMRoundedCorners aValue) { childform::WriteRoundedCorners(*this, aValue); }
  win::DWORD WindowExStyle() const { return FParams.ExStyle; }

  // The boxes ask for the window, making it when needed.
  void ShowErrorMsg(const QString& aTitle, const QString& aMessage);
  void ShowInfoMsg(const QString& aTitle, const QString& aMessage);
  void ShowWarningMsg(const QString& aTitle, const QString& aMessage);
  bool ShowQuestionMsg(const QString& aTitle, const QString& aMessage);

  void SaveFormSettings(quint8 aNewWindowState);
  void RestoreFormSettings();
  void HideForm();
  void ShowForm();
  bool WasMaximized() const { return FWasMaximized; }

  virtual void ResizeControls() {}
  virtual bool CanCloseForm(bool /*aMustClose*/) { return true; }
  virtual void AfterCreation() {}
  virtual void UpdateTranslation() {}

 protected:
  virtual void CreateParams(TCreateParams& aParams);
  void WndProc(TMessage& aMessage) override;

 private:
  TSize FScrollBarSize;
  bool FUseThemes = false;
  bool FHasBeenShown = true;
  bool FWasMaximized = false;
  bool FNotifyChildDestruction = false;
  childform::TSavedState FSaved;
  TCreateParams FParams;
};

class TResourcelessChildFormEx : public TResourcelessChildForm {
 public:
  explicit TResourcelessChildFormEx(TComponent* AOwner) : TResourcelessChildForm(AOwner) {}

  void AfterCreation() override;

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
