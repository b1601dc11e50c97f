#pragma once
// The FTP settings dialog ("File transfer configuration"): the tray-icon choice
// (General), the integrity check of the FTP bookmarks database (Data base) and
// the order of the FTP tab's two explorers (Interface). The settings are read
// at show and written on OK; Cancel leaves them. While the integrity check runs
// the dialog can neither be closed nor switched between pages. The desktop has
// no default-programs windows, so the two buttons for them stay hidden.
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/StdCtrls.h"
#include "ui/dialogs/uChildForm.h"

class TDownloadManager;
class TGenericTabBody;
class TGenericTabHeader;
class TGenericTabPage;
class TFTPConfigDlgViewer;

class TFTPConfigDlg : public TChildFormEx {
 public:
  explicit TFTPConfigDlg(TComponent* AOwner);

  void SetViewer(TFTPConfigDlgViewer* aViewer) { FViewer = aViewer; }
  // The central service object; nullptr: the settings are neither read nor written.
  void SetDownloadManager(TDownloadManager* aValue) { FDownloadManager = aValue; }
  void UpdateTranslation();

  TGenericTabHeader* GenericTabHeader1 = nullptr;
  TGenericTabBody* GenericTabBody1 = nullptr;
  TGenericTabPage* GeneralTp = nullptr;
  TGenericTabPage* DataBaseTp = nullptr;
  TGenericTabPage* InterfaceTp = nullptr;
  TPanel* ButtonPnl = nullptr;
  TButton* OKBtn = nullptr;
  TButton* CancelBtn = nullptr;
  TButton* DefaultProgramsBtn = nullptr;
  TButton* SPADBtn = nullptr;
  TCheckBox* KeepTrayBarIconRunningChk = nullptr;
  TButton* CheckBtn = nullptr;
  TLabel* LayoutLbl = nullptr;
  // The layout's two choices, 0 and 1.
  TComboBox* LayoutRg = nullptr;

  void FormShow(TObject* Sender);
  void OKBtnClick(TObject* Sender);
  void CheckBtnClick(TObject* Sender);
  int SelectedPageIndex() const;
  bool Checking() const { return FChecking; }

 protected:
  void WndProc(TMessage& aMessage) override;

 private:
  void EnableControls(bool aValue);
  void CheckDone(bool aPassed);

  TFTPConfigDlgViewer* FViewer = nullptr;
  TDownloadManager* FDownloadManager = nullptr;
  bool FChecking = false;
};

class TFTPConfigDlgViewer {
 public:
  TFTPConfigDlgViewer() = default;
  TFTPConfigDlgViewer(const TFTPConfigDlgViewer&) = delete;
  TFTPConfigDlgViewer& operator=(const TFTPConfigDlgViewer&) = delete;

  // Shows the dialog modally, owned by aOwner (the application's main form when
  // none); true after OK.
  bool Execute(TCustomForm* aOwner, TDownloadManager* aManager);
  // The form while it is shown.
  TFTPConfigDlg* ConfigDlg() const { return FConfigDlg; }

 private:
  TFTPConfigDlg* FConfigDlg = nullptr;
};
