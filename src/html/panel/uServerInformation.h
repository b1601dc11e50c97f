#pragma once
// The "Server information" dialog of the document panel: the server software, its
// response line, the scheme with the HTTP version, and the state of the
// certificate. The panel shows it modally with a copy of its server record.
#include <QString>
#include <QStringList>

#include "foundation/uBrowserRecords.h"
#include "platform/vcl/EditControls.h"
#include "platform/vcl/Memo.h"
#include "platform/vcl/StdCtrls.h"
#include "ui/dialogs/uChildForm.h"

// What the fields show for aInfo: the software name ("Unknown" when blank), the
// scheme in upper case with " v1.0" or " v1.1", and the security lines.
QString ServerSoftwareText(const TServerInfo& aInfo);
QString ServerProtocolText(const TServerInfo& aInfo);
// A secure page: its verification verdict (verified only when a checked chain had
// no error), then a line for the program's own check, one for each trust error
// bit and one for the chain information; any other page: that the connection is
// not encrypted.
QStringList ServerSecurityLines(const TServerInfo& aInfo);

class TServerInformationFrm : public TChildFormEx {
 public:
  explicit TServerInformationFrm(TComponent* AOwner);
  ~TServerInformationFrm() override;

  TServerInfo ServerInfo;

  TPanel* Panel1 = nullptr;
  TButton* OkBtn = nullptr;
  TPanel* Panel2 = nullptr;
  TLabel* SoftwareNameLbl = nullptr;
  TLabel* ResponseTextLbl = nullptr;
  TLabel* ProtocolLbl = nullptr;
  TLabel* SecurityLbl = nullptr;
  TEdit* SoftwareNameEdt = nullptr;
  TEdit* ResponseTextEdt = nullptr;
  TEdit* ProtocolEdt = nullptr;
  TMemo* SecurityMem = nullptr;

  void OkBtnClick(TObject* Sender);

 private:
  void FormShow(TObject* Sender);
};

// Shows the dialog for aInfo, owned by aOwner and in front of aPopupParent, and
// frees it once it is closed.
void ShowServerInformation(TComponent& aOwner, TCustomForm* aPopupParent, const TServerInfo& aInfo);
