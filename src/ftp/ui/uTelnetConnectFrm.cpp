#include "ftp/ui/uTelnetConnectFrm.h"

#include <exception>
#include <memory>

#include "foundation/uDisplayMetrics.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/Application.h"
#include "ui/controls/uUiLog.h"
#include "ui/dialogs/uDialogControls.h"

namespace {

constexpr int kCaptionSlot = 1015;
constexpr int kAddressSlot = 388;
constexpr int kPortSlot = 793;
constexpr int kOkSlot = 187;
constexpr int kCancelSlot = 186;
constexpr int kDefaultPort = 23;
// The layout, at 96 dots per inch.
constexpr int kLabelLeft = 15;
constexpr int kEditWidth = 227;
constexpr int kButtonWidth = 102;
constexpr int kButtonHeight = 25;

}  // namespace

TConnectFrm::TConnectFrm(TComponent* AOwner) : TChildForm(AOwner) {
  SetCaption(QStringLiteral("Connect to telnet server"));
  SetBorderStyle(bsSingle);
  SetBorderIcons(biSystemMenu);
  SetColor(clBtnFace);
  SetStayOnTop(true);
  SetPosition(poScreenCenter);
  SetClientWidth(363);
  SetClientHeight(121);
  Panel2 = MakeDialogPanel(*this, *this, alTop, 41, TPadding{15, 15, 15, 5});
  AddressLbl = MakeDialogLabel(*this, *Panel2, kLabelLeft, 18);
  AddressLbl->SetCaption(QStringLiteral("Address"));
  AddressEdt = MakeDialogEdit(*this, *Panel2, kEditWidth);
  Panel1 = MakeDialogPanel(*this, *this, alBottom, 45, TPadding{40, 10, 40, 10});
  OkBtn = MakeDialogButton(*this, *Panel1, alLeft, kButtonWidth, kButtonHeight);
  OkBtn->SetCaption(QStringLiteral("Ok"));
  OkBtn->SetEnabled(false);
  CancelBtn = MakeDialogButton(*this, *Panel1, alRight, kButtonWidth, kButtonHeight);
  CancelBtn->SetCaption(QStringLiteral("Cancel"));
  Panel3 = MakeDialogPanel(*this, *this, alClient, 35, TPadding{0, 10, 15, 4});
  PortLbl = MakeDialogLabel(*this, *Panel3, kLabelLeft, 13);
  PortLbl->SetCaption(QStringLiteral("Port"));
  PortEdt = MakeDialogEdit(*this, *Panel3, kEditWidth);
  PortEdt->SetMaxLength(5);
  PortEdt->SetText(QString::number(kDefaultPort));
  // Laid out for 96 dots per inch; the screen may have more.
  if (const int Ppi = GetScreenPixelsPerInch(); Ppi > 0 && Ppi != 96) ChangeScale(Ppi, 96, true);

  AddressEdt->OnChange = [this](TObject* Sender) { AddressEdtChange(Sender); };
  AddressEdt->OnKeyPress = [this](TObject* Sender, QChar& Key) { AddressEdtKeyPress(Sender, Key); };
  OkBtn->OnClick = [this](TObject* Sender) { OkBtnClick(Sender); };
  CancelBtn->OnClick = [this](TObject* Sender) { CancelBtnClick(Sender); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
  OnCloseQuery = [this](TObject* Sender, bool& CanClose) { FormCloseQuery(Sender, CanClose); };
  OnClose = [this](TObject* Sender, TCloseAction& Action) { FormClose(Sender, Action); };
}

void TConnectFrm::FormShow(TObject*) {
  const TTranslations& Texts = GlobalTranslations();
  SetCaption(Texts.GetItem(kCaptionSlot));
  AddressLbl->SetCaption(Texts.GetItem(kAddressSlot));
  PortLbl->SetCaption(Texts.GetItem(kPortSlot));
  OkBtn->SetCaption(Texts.GetItem(kOkSlot));
  CancelBtn->SetCaption(Texts.GetItem(kCancelSlot));
}

void TConnectFrm::AddressEdtChange(TObject*) { OkBtn->SetEnabled(!AddressEdt->Text().trimmed().isEmpty()); }

void TConnectFrm::AddressEdtKeyPress(TObject*, QChar& Key) {
  // Enter runs OK as its click would, also while the button is disabled.
  HandleEnterEscape(Key, [this] { OkBtnClick(OkBtn); }, [this] { CancelBtnClick(CancelBtn); });
}

void TConnectFrm::OkBtnClick(TObject*) {
  bool IsNumber = false;
  const int Port = PortEdt->Text().trimmed().toInt(&IsNumber);
  // Nothing is handed back for a port that is no port.
  if (!IsNumber || Port < 1 || Port > 65535) return;
  if (FViewer != nullptr) {
    FViewer->SetFormResult(true);
    FViewer->SetConnectionInfo({AddressEdt->Text().trimmed(), Port});
  }
  Close();
}

void TConnectFrm::CancelBtnClick(TObject*) {
  if (FViewer != nullptr) FViewer->SetFormResult(false);
  Close();
}

void TConnectFrm::FormCloseQuery(TObject*, bool& CanClose) {
  CanClose = FViewer == nullptr || !FViewer->FormResult() || !AddressEdt->Text().trimmed().isEmpty();
}

void TConnectFrm::FormClose(TObject*, TCloseAction& Action) {
  if (FViewer != nullptr) FViewer->SetDialog(nullptr);
  Action = caFree;
}

bool TConnectFrmViewer::Execute(TCustomForm* aForm) {
  std::unique_ptr<TConnectFrm> Form;
  FFormResult = false;
  TComponent* Owner = Application() ? Application()->MainForm() : nullptr;
  Form = std::make_unique<TConnectFrm>(Owner);
  Form->AfterConstruction();
  FDialog = Form.get();
  Form->SetViewer(this);
  Form->SetPopupParent(aForm);
  Form->ShowModal();
  FDialog = nullptr;
  return FFormResult;
}
