#pragma once
// The dialog that edits one IRC server profile: where to connect and how to
// present oneself, and, when it edits a saved server, its name. It serves the chat
// tab's Connect button and the IRC bookmark explorer and manager. The launcher
// owns the profile: the caller copies a profile in, runs the dialog and, after a
// true result, copies the edited profile out.
#include <memory>

#include "bookmarks/uIRCBookmark.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/EditControls.h"
#include "platform/vcl/SpinEdit.h"
#include "platform/vcl/StdCtrls.h"
#include "ui/dialogs/uChildForm.h"

class TIRCConnectFrmViewer;

class TIRCConnectFrm : public TChildFormEx {
 public:
  explicit TIRCConnectFrm(TComponent* AOwner);

  TIRCConnectFrmViewer* Viewer() const { return FViewer; }
  void SetViewer(TIRCConnectFrmViewer* aViewer) { FViewer = aViewer; }
  bool Result() const { return FResult; }
  void SetResult(bool aValue) { FResult = aValue; }

  // Sets the texts of the labels, the buttons and the encoding list.
  void UpdateTranslation() override;
  // Every field from the viewer's profile.
  void UpdateFromConfig();
  // Shows or hides the name row and sizes the dialog for it.
  void ShowNameRow(bool aShow);
  void UpdateOkButton();
  void OkBtnClick(TObject* Sender);
  void CancelBtnClick(TObject* Sender);

  TPanel* NamePnl = nullptr;
  TLabel* NameLbl = nullptr;
  TEdit* NameEdt = nullptr;
  TLabel* HostLbl = nullptr;
  TEdit* HostEdt = nullptr;
  TLabel* PortLbl = nullptr;
  TSpinEdit* PortSpn = nullptr;
  TCheckBox* UseTLSChk = nullptr;
  TLabel* UsernameLbl = nullptr;
  TEdit* UsernameEdt = nullptr;
  TLabel* PasswordLbl = nullptr;
  TEdit* PasswordEdt = nullptr;
  TLabel* NicknameLbl = nullptr;
  TEdit* NicknameEdt = nullptr;
  TLabel* AltNicknameLbl = nullptr;
  TEdit* AltNicknameEdt = nullptr;
  TLabel* RealnameLbl = nullptr;
  TEdit* RealnameEdt = nullptr;
  TLabel* EncodingLbl = nullptr;
  TComboBox* EncodingCb = nullptr;
  TButton* OkBtn = nullptr;
  TButton* CancelBtn = nullptr;

 private:
  void FormShow(TObject* Sender);
  void FormCloseQuery(TObject* Sender, bool& CanClose);
  void FormClose(TObject* Sender, TCloseAction& Action);
  TIRCConnectFrmViewer* FViewer = nullptr;
  bool FResult = false;
};

class TIRCConnectFrmViewer {
 public:
  TIRCConnectFrmViewer();
  ~TIRCConnectFrmViewer();
  TIRCConnectFrmViewer(const TIRCConnectFrmViewer&) = delete;
  TIRCConnectFrmViewer& operator=(const TIRCConnectFrmViewer&) = delete;

  // aEditing: the fields start from ConnectionInfo (else empty, port 6667, no TLS,
  // the system default encoding). aShowName: the dialog edits a saved server and
  // shows its name. True when the user confirmed.
  bool Execute(TCustomForm* aParentForm, bool aEditing, bool aShowName);

  TIRCConnectFrm* Dialog() const { return FDialog; }
  void SetDialog(TIRCConnectFrm* aValue) { FDialog = aValue; }
  bool FormResult() const { return FFormResult; }
  void SetFormResult(bool aValue) { FFormResult = aValue; }
  TIRCBookmark& ConnectionInfo() { return *FConnectionInfo; }

 private:
  TIRCConnectFrm* FDialog = nullptr;
  bool FFormResult = false;
  std::unique_ptr<TIRCBookmark> FConnectionInfo;
};
