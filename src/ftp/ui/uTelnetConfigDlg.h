#pragma once
// The Telnet settings dialog: the terminal's cache size (General) and its font
// name, size, style and colours with an example (Appearance), and the program's
// tray-icon choice, which the dialog stores itself. Opened through its viewer,
// which hands the six Telnet values back only after OK. Stored values the
// lists cannot show (a cache size that is not one of the ten entries, a font
// the screen lacks) stay as they were unless the user picks another.
#include <QString>

#include "platform/vcl/ComboBox.h"
#include "platform/vcl/EditControls.h"
#include "platform/vcl/StdCtrls.h"
#include "ui/dialogs/uChildForm.h"

class TColorComboBox;
class TDownloadManager;
class TGenericTabBody;
class TGenericTabHeader;
class TGenericTabPage;
class TTelnetConfigDlgViewer;

// "No colour" of the dialog's fields.
constexpr int kTelnetNoColor = 0x1FFFFFFF;

class TTelnetConfigDlg : public TChildForm {
 public:
  explicit TTelnetConfigDlg(TComponent* AOwner);

  void SetViewer(TTelnetConfigDlgViewer* aViewer) { FViewer = aViewer; }
  // The central service object, for the tray-icon choice; nullptr: none.
  void SetDownloadManager(TDownloadManager* aValue) { FDownloadManager = aValue; }

  QString FFontName;
  int FFontSize = 0;
  int FFontStyle = 0;
  int FFontColor = kTelnetNoColor;
  int FBackgroundColor = kTelnetNoColor;
  int FCacheSize = 120;

  TGenericTabHeader* GenericTabHeader1 = nullptr;
  TGenericTabBody* GenericTabBody1 = nullptr;
  TGenericTabPage* GeneralTp = nullptr;
  TGenericTabPage* AppearanceTp = nullptr;
  TPanel* ButtonPnl = nullptr;
  TButton* OKBtn = nullptr;
  TButton* CancelBtn = nullptr;
  TLabel* CacheSizeLbl = nullptr;
  TComboBox* CacheSizeCb = nullptr;
  TCheckBox* KeepTrayBarIconRunningChk = nullptr;
  TLabel* FontNameLbl = nullptr;
  TComboBox* FontNameCb = nullptr;
  TLabel* FontSizeLbl = nullptr;
  // 7 to 150 (the platform has no spin edit).
  TEdit* FontSizeEdt = nullptr;
  TLabel* FontStyleLbl = nullptr;
  TComboBox* FontStyleCb = nullptr;
  TLabel* ForegroundColorLbl = nullptr;
  TColorComboBox* ForegroundColorCb = nullptr;
  TLabel* BkgColorLbl = nullptr;
  TColorComboBox* BkgColorCb = nullptr;
  TPanel* FontExamplePnl = nullptr;
  TLabel* FontExampleLbl = nullptr;

  void FormShow(TObject* Sender);
  void OKBtnClick(TObject* Sender);
  void FontNameCbSelect(TObject* Sender);
  void FontSizeEdtChange(TObject* Sender);
  void FontStyleCbSelect(TObject* Sender);
  void ForegroundColorCbSelect(TObject* Sender);
  void BkgColorCbSelect(TObject* Sender);
  void CacheSizeCbSelect(TObject* Sender);
  // The selected page of the tab header (0 General, 1 Appearance).
  int SelectedPageIndex() const;

 private:
  void ShowSettings();
  void UpdateFontExample();
  TLabel* AddLabel(TWinControl* aParent, int aLeft, int aTop);

  TTelnetConfigDlgViewer* FViewer = nullptr;
  TDownloadManager* FDownloadManager = nullptr;
  bool FUpdating = false;
};

class TTelnetConfigDlgViewer {
 public:
  TTelnetConfigDlgViewer() = default;
  TTelnetConfigDlgViewer(const TTelnetConfigDlgViewer&) = delete;
  TTelnetConfigDlgViewer& operator=(const TTelnetConfigDlgViewer&) = delete;

  // Shows the dialog modally, owned by aOwner (the application's main form when
  // none); true after OK, with the six values set.
  bool Execute(TCustomForm* aOwner, bool aCanUseThemes, TDownloadManager* aManager);

  TTelnetConfigDlg* ConfigDlg() const { return FConfigDlg; }
  void SetConfigDlg(TTelnetConfigDlg* aValue) { FConfigDlg = aValue; }
  bool ResultOk() const { return FResultOk; }
  void SetResultOk(bool aValue) { FResultOk = aValue; }

  QString FFontName;
  int FFontSize = 0;
  int FFontStyle = 0;
  int FFontColor = kTelnetNoColor;
  int FBackgroundColor = kTelnetNoColor;
  int FCacheSize = 120;

 private:
  TTelnetConfigDlg* FConfigDlg = nullptr;
  bool FResultOk = false;
};
