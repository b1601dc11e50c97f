#pragma once
// The server editor: port, user name and password of a news server that has
// subscriptions; the host is shown but stays as it is. OK hands the values to
// the news tab, whose thread stores them and answers this window; only that
// answer (or Cancel) closes it afterwards. An empty port means the standard 119.
#include <QString>

#include "foundation/uCriticalSectionWrapper.h"
#include "platform/vcl/EditControls.h"
#include "platform/vcl/StdCtrls.h"
#include "ui/dialogs/uChildForm.h"

class TNNTPPanel;
class TServerEditorViewer;

class TServerEditorFrm : public TChildFormEx {
 public:
  explicit TServerEditorFrm(TComponent* AOwner);

  TServerEditorViewer* Viewer() const { return FViewer; }
  void SetViewer(TServerEditorViewer* aViewer) { FViewer = aViewer; }
  void UpdateTranslation() override;
  // 2 while the store is out, else 0.
  int Status();

  TLabel* HostLbl = nullptr;
  TEdit* HostEdt = nullptr;
  TLabel* PortLbl = nullptr;
  TEdit* PortEdt = nullptr;
  TLabel* UsernameLbl = nullptr;
  TEdit* UsernameEdt = nullptr;
  TLabel* PasswordLbl = nullptr;
  TEdit* PasswordEdt = nullptr;
  TButton* OkBtn = nullptr;
  TButton* CancelBtn = nullptr;

  void FormShow(TObject* Sender);
  void OkBtnClick(TObject* Sender);
  void CancelBtnClick(TObject* Sender);

 protected:
  void WndProc(TMessage& aMessage) override;

 private:
  void SetStatus(int aValue);
  void UpdateCursor();
  void ServerUpdated(bool aStored);

  TServerEditorViewer* FViewer = nullptr;
  // Guards FStatus: the answer arrives as a posted message.
  TCriticalSectionWrapper StatusCS;
  int FStatus = 0;
  bool FButtonClicked = false;
  bool FClosing = false;
  bool FSaving = false;
};

class TServerEditorViewer {
 public:
  explicit TServerEditorViewer(TNNTPPanel* aPanel) : FNNTPPanelObj(aPanel) {}
  TServerEditorViewer(const TServerEditorViewer&) = delete;
  TServerEditorViewer& operator=(const TServerEditorViewer&) = delete;

  // Shows the editor modally over aParentForm; true when the server was stored.
  [[nodiscard]] bool Execute(TCustomForm* aParentForm);
  // Hands the values to the news tab, which posts the store to its thread.
  void UpdateServer();

  TServerEditorFrm* EditorFrm() const { return FEditorFrm; }
  void SetOkClicked(bool aValue) { FOkClicked = aValue; }
  int ServerID() const { return FServerID; }
  void SetServerID(int aValue) { FServerID = aValue; }
  int Port() const { return FPort; }
  void SetPort(int aValue) { FPort = aValue; }
  const QString& Host() const { return FHost; }
  void SetHost(const QString& aValue) { FHost = aValue; }
  const QString& Username() const { return FUsername; }
  void SetUsername(const QString& aValue) { FUsername = aValue; }
  const QString& Password() const { return FPassword; }
  void SetPassword(const QString& aValue) { FPassword = aValue; }

 private:
  TNNTPPanel* FNNTPPanelObj = nullptr;
  TServerEditorFrm* FEditorFrm = nullptr;
  int FServerID = 0;
  int FPort = 0;
  QString FHost;
  QString FUsername;
  QString FPassword;
  bool FOkClicked = false;
};
