#pragma once
// The dialog that edits every setting of one FTP site profile on three pages
// (General, Proxy, Advanced). The FTP tab opens it to connect (without the name),
// the FTP bookmark explorer and manager to edit a saved site. The launcher owns
// the profile: the caller copies a profile in, runs the dialog and, after a true
// result, copies the edited profile out.
#include <memory>

#include "bookmarks/uFTPBookmark.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/EditControls.h"
#include "platform/vcl/SpinEdit.h"
#include "platform/vcl/StdCtrls.h"
#include "ui/dialogs/uChildForm.h"

class TDownloadManager;
class TFTPConnectFrmViewer;
class TGenericTabBody;
class TGenericTabHeader;
class TGenericTabPage;

// Whether the dialog's tab strip draws with the style: a non-default style is
// active, as for every other themed caller.
bool FTPConnectDialogThemed(TDownloadManager* aManager);

class TFTPConnectFrm : public TChildFormEx {
 public:
  explicit TFTPConnectFrm(TComponent* AOwner);

  TFTPConnectFrmViewer* Viewer() const { return FViewer; }
  void SetViewer(TFTPConnectFrmViewer* aViewer) { FViewer = aViewer; }
  void SetCanUseThemes(bool aValue);
  // Shows or hides the name row and sets the caption for it.
  void ShowNameRow(bool aShow);
  void UpdateTranslation() override;
  void UpdateFromConfig();
  void UpdateFromProfile(const TFTPBookmark& aSite);
  void UpdateControls();
  void UpdateOkButton();
  void ShowPage(int aIndex);
  int ShownPage() const;
  void OkBtnClick(TObject* Sender);
  void CancelBtnClick(TObject* Sender);

  TGenericTabHeader* TabHeader = nullptr;
  TGenericTabBody* TabBody = nullptr;
  TGenericTabPage* GeneralTp = nullptr;
  TGenericTabPage* ProxyTp = nullptr;
  TGenericTabPage* AdvancedTp = nullptr;
  // General
  TLabel *NameLbl = nullptr, *HostLbl = nullptr, *PortLbl = nullptr, *UsernameLbl = nullptr, *PasswordLbl = nullptr;
  TEdit *NameEdt = nullptr, *HostEdt = nullptr, *UsernameEdt = nullptr, *PasswordEdt = nullptr;
  TSpinEdit* PortSpn = nullptr;
  // Proxy
  TLabel *ProxyHostLbl = nullptr, *ProxyPortLbl = nullptr, *ProxyUsernameLbl = nullptr,
         *ProxyPasswordLbl = nullptr, *ProxyTypeLbl = nullptr;
  TEdit *ProxyHostEdt = nullptr, *ProxyUsernameEdt = nullptr, *ProxyPasswordEdt = nullptr;
  TSpinEdit* ProxyPortSpn = nullptr;
  TComboBox* ProxyTypeCmb = nullptr;
  // Advanced
  TLabel *IPVersionLbl = nullptr, *AccountLbl = nullptr, *UseTLSLbl = nullptr, *AUTHCmdLbl = nullptr,
         *ExternalIPLbl = nullptr;
  TComboBox *IPVersionCb = nullptr, *UseTLSCb = nullptr, *AUTHCmdCb = nullptr;
  TEdit *AccountEdt = nullptr, *ExternalIPEdt = nullptr;
  TLabel *DataConnectionLbl = nullptr, *DataPortProtectionLbl = nullptr, *DataPortLbl = nullptr,
         *DataPortDashLbl = nullptr;
  TComboBox *DataPortProtectionCb = nullptr, *DataPortCb = nullptr;
  TSpinEdit *DataPortMinSpn = nullptr, *DataPortMaxSpn = nullptr;
  TCheckBox *PassiveChk = nullptr, *TryNATFastTrackChk = nullptr, *UseCCCChk = nullptr, *UseHOSTChk = nullptr,
            *UseExtensionDataPortChk = nullptr, *UseMLISChk = nullptr, *PassiveUseControlHostChk = nullptr;
  TLabel *KeepAliveLbl = nullptr, *IdleTimeLbl = nullptr, *IntervalLbl = nullptr;
  TCheckBox* UseKeepAliveChk = nullptr;
  TSpinEdit *IdleTimeSpn = nullptr, *IntervalSpn = nullptr;
  TLabel *TimeoutsLbl = nullptr, *TransferLbl = nullptr, *ListenLbl = nullptr, *ReadLbl = nullptr,
         *ConnectLbl = nullptr;
  TSpinEdit *TransferSpn = nullptr, *ListenSpn = nullptr, *ReadSpn = nullptr, *ConnectSpn = nullptr;
  TButton* OkBtn = nullptr;
  TButton* CancelBtn = nullptr;

 private:
  void BuildGeneralPage();
  void BuildProxyPage();
  void BuildAdvancedPage();
  void FormShow(TObject* Sender);
  void FormCloseQuery(TObject* Sender, bool& CanClose);
  void FormClose(TObject* Sender, TCloseAction& Action);
  // The data port spin edits for the chosen kind.
  void ShowDataPortEdits();

  TFTPConnectFrmViewer* FViewer = nullptr;
  bool FUpdating = false;
};

class TFTPConnectFrmViewer {
 public:
  TFTPConnectFrmViewer();
  ~TFTPConnectFrmViewer();
  TFTPConnectFrmViewer(const TFTPConnectFrmViewer&) = delete;
  TFTPConnectFrmViewer& operator=(const TFTPConnectFrmViewer&) = delete;

  // aCanUseThemes: the tab strip draws with the style. aEditing: the controls start
  // from ConnectionInfo. aShowName: a saved site with its name. True when the user
  // confirmed.
  bool Execute(TCustomForm* aParentForm, bool aCanUseThemes, bool aEditing, bool aShowName);

  TFTPConnectFrm* Dialog() const { return FDialog; }
  void SetDialog(TFTPConnectFrm* aValue) { FDialog = aValue; }
  bool FormResult() const { return FFormResult; }
  void SetFormResult(bool aValue) { FFormResult = aValue; }
  TFTPBookmark& ConnectionInfo() { return *FConnectionInfo; }

 private:
  TFTPConnectFrm* FDialog = nullptr;
  bool FFormResult = false;
  std::unique_ptr<TFTPBookmark> FConnectionInfo;
};
