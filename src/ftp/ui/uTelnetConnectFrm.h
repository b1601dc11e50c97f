#pragma once
// The Telnet tab's connect dialog: a host and a port, opened through its viewer,
// which hands the target back only when the user confirmed a non-blank host.
// OK is enabled while the trimmed host is not empty; Enter in the host field
// runs OK even then (the close is refused, the result stays marked confirmed)
// and Escape cancels. A port that is not a whole number 1 to 65535 keeps the
// dialog open with nothing handed back.
#include <QString>

#include "foundation/uTransferRecords.h"
#include "platform/vcl/EditControls.h"
#include "platform/vcl/StdCtrls.h"
#include "ui/dialogs/uChildForm.h"

class TConnectFrmViewer;

class TConnectFrm : public TChildForm {
 public:
  explicit TConnectFrm(TComponent* AOwner);

  void SetViewer(TConnectFrmViewer* aViewer) { FViewer = aViewer; }

  // The form's controls, as its description names them.
  TPanel* Panel1 = nullptr;
  TButton* OkBtn = nullptr;
  TButton* CancelBtn = nullptr;
  TPanel* Panel2 = nullptr;
  TLabel* AddressLbl = nullptr;
  TEdit* AddressEdt = nullptr;
  TPanel* Panel3 = nullptr;
  TLabel* PortLbl = nullptr;
  // A whole number from 1 to 65535 (the platform has no spin edit).
  TEdit* PortEdt = nullptr;

  void AddressEdtChange(TObject* Sender);
  void AddressEdtKeyPress(TObject* Sender, QChar& Key);
  void OkBtnClick(TObject* Sender);
  void CancelBtnClick(TObject* Sender);

 private:
  void FormShow(TObject* Sender);
  void FormCloseQuery(TObject* Sender, bool& CanClose);
  void FormClose(TObject* Sender, TCloseAction& Action);

  TConnectFrmViewer* FViewer = nullptr;
};

class TConnectFrmViewer {
 public:
  TConnectFrmViewer() = default;
  TConnectFrmViewer(const TConnectFrmViewer&) = delete;
  TConnectFrmViewer& operator=(const TConnectFrmViewer&) = delete;

  // Shows the dialog modally in front of aForm; true when the user confirmed,
  // with ConnectionInfo set. The form lives only while Execute runs.
  bool Execute(TCustomForm* aForm);

  TConnectFrm* Dialog() const { return FDialog; }
  void SetDialog(TConnectFrm* aValue) { FDialog = aValue; }
  const TTelnetServerInfo& ConnectionInfo() const { return FConnectionInfo; }
  void SetConnectionInfo(const TTelnetServerInfo& aValue) { FConnectionInfo = aValue; }
  bool FormResult() const { return FFormResult; }
  void SetFormResult(bool aValue) { FFormResult = aValue; }

 private:
  TConnectFrm* FDialog = nullptr;
  TTelnetServerInfo FConnectionInfo{QString(), 23};
  bool FFormResult = false;
};
