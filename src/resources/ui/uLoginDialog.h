#pragma once
// The login dialog that the login queue shows for an HTTP authentication
// request: a user name (typed, or one remembered for the server) and a password.
// When a browser engine asked, it also offers to remember the login in web.db,
// ticked and enabled as the user's setting and the server's own choice say,
// and fills the remembered user names of that server.
#include <QString>
#include <memory>

#include "foundation/uBrowserRecords.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/EditControls.h"
#include "platform/vcl/StdCtrls.h"
#include "resources/logins/uLoginManagerLinks.h"
#include "ui/dialogs/uChildForm.h"

class TDownloadManager;
class TLoginDialogViewer;

class TLoginDialog : public TChildFormEx {
 public:
  explicit TLoginDialog(TComponent* AOwner);

  TLoginDialogViewer* LoginDialogViewer() const { return FLoginDialogViewer; }
  void SetLoginDialogViewer(TLoginDialogViewer* aValue) { FLoginDialogViewer = aValue; }
  bool ShowAutoFillCheck() const { return FShowAutoFillCheck; }
  // Shows or hides the remember check box; the buttons take its place when it is
  // hidden, so the dialog is shorter by one row.
  void SetShowAutoFillCheck(bool aValue);
  // What the web database answered for the server (its rows, its choice).
  const THostAutoFillResultItem& HostAutofill() const { return FHostAutofill; }
  const TCEFFormInfo& FormInfo() const { return FFormInfo; }

  // The form's controls, as its description names them.
  TPanel* Panel1 = nullptr;
  TButton* OkBtn = nullptr;
  TButton* CancelBtn = nullptr;
  TPanel* Panel2 = nullptr;
  TLabel* TitleLbl = nullptr;
  TLabel* UsernameLbl = nullptr;
  TComboBox* UsernameCb = nullptr;
  TLabel* PasswordLbl = nullptr;
  TEdit* PasswordEdt = nullptr;
  TCheckBox* SaveLoginInfoChk = nullptr;

  void OkBtnClick(TObject* Sender);
  void UsernameCbChange(TObject* Sender);

 protected:
  void WndProc(TMessage& aMessage) override;

 private:
  void FormShow(TObject* Sender);
  void FormCloseQuery(TObject* Sender, bool& CanClose);
  void CheckAutofillDone(bool aSuccess, int aReqID);
  // Enables and ticks the remember box after an autofill choice (0 never, 1
  // always, 2 ask).
  void ApplyAutofillChoice(int aAutofill);
  bool SaveNeeded();
  void SaveLoginInfo();
  TDownloadManager* Manager() const;

  TLoginDialogViewer* FLoginDialogViewer = nullptr;
  THostAutoFillResultItem FHostAutofill;
  TCEFFormInfo FFormInfo;
  bool FShowAutoFillCheck = true;
};

class TLoginDialogViewer final : public ILoginDialogViewer {
 public:
  // aManager gives the setting and the web database; null: none (the remember
  // box then follows "ask" and nothing is looked up or saved).
  explicit TLoginDialogViewer(TDownloadManager* aManager = nullptr) : FManager(aManager) {}

  void SetShowAutoFillCheck(bool aValue) override { FShowAutoFillCheck = aValue; }
  bool ShowAutoFillCheck() const { return FShowAutoFillCheck; }
  void SetHost(const QString& aValue) override { FHost = aValue; }
  const QString& Host() const { return FHost; }
  void SetRealm(const QString& aValue) override { FRealm = aValue; }
  const QString& Realm() const { return FRealm; }
  void SetPort(int aValue) override { FPort = aValue; }
  int Port() const { return FPort; }
  void SetCaption(const QString& aValue) override { FCaption = aValue; }
  const QString& Caption() const { return FCaption; }
  void SetTitle(const QString& aValue) override { FTitle = aValue; }
  const QString& Title() const { return FTitle; }
  QString Username() const override { return FUsername; }
  void SetUsername(const QString& aValue) { FUsername = aValue; }
  QString Password() const override { return FPassword; }
  void SetPassword(const QString& aValue) { FPassword = aValue; }
  bool FormIsShowing() const { return FFormIsShowing; }
  void SetFormIsShowing(bool aValue) { FFormIsShowing = aValue; }
  // The user's remember-login setting: 0 never, 1 always, 2 ask (2 without a
  // service object).
  int Autofill() const;
  TDownloadManager* DownloadManager() const { return FManager; }

  bool Execute(win::HWND aParentForm) override;

 private:
  TDownloadManager* const FManager;
  QString FCaption;
  QString FTitle;
  QString FUsername;
  QString FPassword;
  QString FHost;
  QString FRealm;
  int FPort = 0;
  bool FFormIsShowing = false;
  bool FShowAutoFillCheck = false;
};
