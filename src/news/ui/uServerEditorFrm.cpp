#include "news/ui/uServerEditorFrm.h"

#include <exception>
#include <memory>

#include "foundation/uMessageBoxes.h"
#include "i18n/uTranslations.h"
#include "news/uNNTPMessages.h"
#include "news/uNewsLog.h"
#include "news/ui/uNNTPPanel.h"
#include "platform/vcl/Application.h"

namespace {

constexpr int kSlotCaption = 1585;
constexpr int kSlotHost = 1582;
constexpr int kSlotPort = 793;
constexpr int kSlotUser = 1583;
constexpr int kSlotPassword = 803;
constexpr int kSlotOk = 187;
constexpr int kSlotCancel = 186;
constexpr int kSlotUpdateFailed = 1586;
constexpr int kStatusBusy = 2;
constexpr int kStandardPort = 119;

QString T(int aSlot) { return GlobalTranslations().GetItem(aSlot); }

}  // namespace

TServerEditorFrm::TServerEditorFrm(TComponent* AOwner) : TChildFormEx(AOwner) {
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetColor(clBtnFace);
  SetClientWidth(360);
  SetClientHeight(170);
  // Enter and Escape in the four edits neither confirm nor cancel.
  const auto Swallow = [](TObject*, QChar& aKey) {
    if (aKey == QChar(13) || aKey == QChar(27)) aKey = QChar();
  };
  int Top = 16;
  const auto MakeRow = [&](TLabel*& aLabel) {
    aLabel = TComponent::CreateOwned<TLabel>(*this);
    aLabel->SetParent(this);
    aLabel->SetLeft(16);
    aLabel->SetTop(Top + 3);
    auto* Edit = TComponent::CreateOwned<TEdit>(*this);
    Edit->SetParent(this);
    Edit->SetBounds(120, Top, 224, 22);
    Edit->OnKeyPress = Swallow;
    Top += 30;
    return Edit;
  };
  HostEdt = MakeRow(HostLbl);
  HostEdt->SetReadOnly(true);
  HostEdt->SetEnabled(false);
  // Showing the host is what enables OK.
  HostEdt->OnChange = [this](TObject*) { OkBtn->SetEnabled(!HostEdt->Text().trimmed().isEmpty()); };
  PortEdt = MakeRow(PortLbl);
  PortEdt->SetMaxLength(5);
  PortEdt->OnKeyPress = [](TObject*, QChar& aKey) {
    if (aKey == QChar(13) || aKey == QChar(27) || (aKey >= QChar(32) && !aKey.isDigit())) aKey = QChar();
  };
  UsernameEdt = MakeRow(UsernameLbl);
  PasswordEdt = MakeRow(PasswordLbl);
  PasswordEdt->SetPasswordChar(u'*');
  OkBtn = TComponent::CreateOwned<TButton>(*this);
  OkBtn->SetParent(this);
  OkBtn->SetBounds(188, 136, 75, 25);
  OkBtn->SetEnabled(false);
  OkBtn->OnClick = [this](TObject* Sender) { OkBtnClick(Sender); };
  CancelBtn = TComponent::CreateOwned<TButton>(*this);
  CancelBtn->SetParent(this);
  CancelBtn->SetBounds(269, 136, 75, 25);
  CancelBtn->OnClick = [this](TObject* Sender) { CancelBtnClick(Sender); };
  UpdateTranslation();
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
  OnCloseQuery = [this](TObject*, bool& CanClose) { CanClose = FClosing || (!FButtonClicked && !FSaving); };
}

void TServerEditorFrm::UpdateTranslation() {
  SetCaption(T(kSlotCaption));
  HostLbl->SetCaption(T(kSlotHost));
  PortLbl->SetCaption(T(kSlotPort));
  UsernameLbl->SetCaption(T(kSlotUser));
  PasswordLbl->SetCaption(T(kSlotPassword));
  OkBtn->SetCaption(T(kSlotOk));
  CancelBtn->SetCaption(T(kSlotCancel));
}

int TServerEditorFrm::Status() {
  const TCSGuard Guard(&StatusCS);
  return Guard ? FStatus : 0;
}

void TServerEditorFrm::SetStatus(int aValue) {
  const TCSGuard Guard(&StatusCS);
  if (Guard) FStatus = aValue;
}

void TServerEditorFrm::UpdateCursor() { SetScreenCursor(Status() == kStatusBusy ? crHourGlass : crDefault); }

void TServerEditorFrm::FormShow(TObject*) {
  UpdateTranslation();
  if (FViewer == nullptr) return;
  HostEdt->SetText(FViewer->Host());
  UsernameEdt->SetText(FViewer->Username());
  PasswordEdt->SetText(FViewer->Password());
  PortEdt->SetText(QString::number(FViewer->Port() > 0 ? FViewer->Port() : kStandardPort));
}

void TServerEditorFrm::OkBtnClick(TObject*) {
  if (!FSaving && FViewer != nullptr && !HostEdt->Text().trimmed().isEmpty()) {
    FSaving = true;
    SetStatus(kStatusBusy);
    // An empty port is the standard one rather than a store that never starts.
    bool Number = false;
    const int Port = PortEdt->Text().trimmed().toInt(&Number);
    FViewer->SetHost(HostEdt->Text());
    FViewer->SetPort(Number && Port > 0 ? Port : kStandardPort);
    FViewer->SetUsername(UsernameEdt->Text());
    FViewer->SetPassword(PasswordEdt->Text());
    FViewer->UpdateServer();
  }
  UpdateCursor();
}

void TServerEditorFrm::CancelBtnClick(TObject*) {
  FButtonClicked = true;
  FClosing = true;
  Close();
}

void TServerEditorFrm::ServerUpdated(bool aStored) {
  if (aStored) {
    if (FViewer != nullptr) FViewer->SetOkClicked(true);
  } else {
    ShowErrorMessage(Handle(), Caption(), T(kSlotUpdateFailed));
  }
  SetStatus(0);
  FClosing = true;
  FSaving = false;
  UpdateCursor();
  Close();
}

void TServerEditorFrm::WndProc(TMessage& aMessage) {
  if (aMessage.Msg == NNTP_SERVER_UPDATED_MSG) {
    ServerUpdated(aMessage.WParam == 1);
    return;
  }
  TChildFormEx::WndProc(aMessage);
}

void TServerEditorViewer::UpdateServer() {
  if (FNNTPPanelObj == nullptr || FEditorFrm == nullptr) return;
  FNNTPPanelObj->UpdateServer(FServerID, FPort, FHost, FUsername, FPassword, FEditorFrm->Handle());
}

bool TServerEditorViewer::Execute(TCustomForm* aParentForm) {
  FOkClicked = false;
  {
    auto Editor = std::make_unique<TServerEditorFrm>(Application() ? Application()->MainForm() : nullptr);
    Editor->AfterConstruction();
    FEditorFrm = Editor.get();
    Editor->SetViewer(this);
    Editor->SetPopupParent(aParentForm);
    Editor->AfterCreation();
    Editor->ShowModal();
  }
  FEditorFrm = nullptr;
  return FOkClicked;
}
