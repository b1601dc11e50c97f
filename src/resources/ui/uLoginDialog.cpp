#include "resources/ui/uLoginDialog.h"

#include <exception>

#include "foundation/uDisplayMetrics.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/Application.h"
#include "resources/ui/uResourcesUiLog.h"
#include "service/manager/uManagerSettings.h"
#include "service/manager/uWebLoginCalls.h"
#include "storage/core/uWebDBThread.h"
#include "ui/dialogs/uDialogControls.h"

namespace {

// Translation slots of the form's texts.
constexpr int kUsernameSlot = 802;
constexpr int kPasswordSlot = 803;
constexpr int kRememberSlot = 1683;
constexpr int kOkSlot = 187;
constexpr int kCancelSlot = 186;

// Remember-login choices.
constexpr int kAutofillNever = 0;
constexpr int kAutofillAsk = 2;

// The layout, at 96 dots per inch: the client area with the check box shown, the
// rows' places and the gap the buttons keep below the check box.
constexpr int kClientWidth = 407;
constexpr int kClientHeight = 179;
constexpr int kMargin = 15;
constexpr int kFieldLeft = 120;
constexpr int kFieldWidth = kClientWidth - kMargin - kFieldLeft;
constexpr int kButtonWidth = 120;
constexpr int kButtonHeight = 25;
constexpr int kButtonPanelHeight = 35;
constexpr int kCheckTop = 121;
constexpr int kCheckHeight = 17;
constexpr int kCheckGap = 6;

TFont TitleFont() {
  TFont Font = DialogFont();
  Font.SetStyle(fsBold);
  return Font;
}

}  // namespace

TLoginDialog::TLoginDialog(TComponent* AOwner) : TChildFormEx(AOwner) {
  SetCaption(QStringLiteral("LoginDialog"));
  SetBorderStyle(bsSingle);
  SetBorderIcons(biSystemMenu);
  SetStayOnTop(true);
  SetPosition(poScreenCenter);
  SetColor(clBtnFace);
  SetBounds(0, 0, kClientWidth, kClientHeight);

  Panel1 = MakeDialogPanel(*this, *this, alBottom, kButtonPanelHeight, TPadding{kMargin, 0, kMargin, 10});
  OkBtn = MakeDialogButton(*this, *Panel1, alLeft, kButtonWidth);
  OkBtn->SetModalResult(mrOk);
  OkBtn->SetDefault(true);
  OkBtn->SetCaption(QStringLiteral("Ok"));
  CancelBtn = MakeDialogButton(*this, *Panel1, alRight, kButtonWidth);
  CancelBtn->SetModalResult(mrCancel);
  CancelBtn->SetCancel(true);
  CancelBtn->SetCaption(QStringLiteral("Cancel"));

  Panel2 = MakeDialogPanel(*this, *this, alClient, 0, TPadding{kMargin, kMargin, kMargin, kMargin});
  TitleLbl = MakeDialogLabel(*this, *Panel2, kMargin, kMargin);
  TitleLbl->Font().Assign(TitleFont());
  TitleLbl->SetAutoSize(false);
  TitleLbl->SetWordWrap(true);
  TitleLbl->SetHeight(38);
  TitleLbl->SetAlign(alTop);
  UsernameLbl = MakeDialogLabel(*this, *Panel2, kMargin, 68);
  UsernameLbl->SetCaption(QStringLiteral("Username"));
  UsernameCb = TComponent::CreateOwned<TComboBox>(*this);
  UsernameCb->Font().Assign(DialogFont());
  UsernameCb->SetParent(Panel2);
  UsernameCb->SetStyle(csDropDown);
  UsernameCb->SetBounds(kFieldLeft, 65, kFieldWidth, 21);
  PasswordLbl = MakeDialogLabel(*this, *Panel2, kMargin, 97);
  PasswordLbl->SetCaption(QStringLiteral("Password"));
  PasswordEdt = TComponent::CreateOwned<TEdit>(*this);
  PasswordEdt->SetFont(DialogFont());
  PasswordEdt->SetParent(Panel2);
  PasswordEdt->SetBounds(kFieldLeft, 94, kFieldWidth, 21);
  PasswordEdt->SetPasswordChar(u'*');
  SaveLoginInfoChk = TComponent::CreateOwned<TCheckBox>(*this);
  SaveLoginInfoChk->Font().Assign(DialogFont());
  SaveLoginInfoChk->SetParent(Panel2);
  SaveLoginInfoChk->SetBounds(kFieldLeft, kCheckTop, kFieldWidth, kCheckHeight);
  SaveLoginInfoChk->SetCaption(QStringLiteral("Remember login information"));
  UsernameCb->SetTabOrder(0);
  PasswordEdt->SetTabOrder(1);
  SaveLoginInfoChk->SetTabOrder(2);
  // Laid out for 96 dots per inch; the screen may have more.
  if (const int Ppi = GetScreenPixelsPerInch(); Ppi > 0 && Ppi != 96) ChangeScale(Ppi, 96, true);

  FHostAutofill.Autofill = kAutofillAsk;
  FFormInfo.FieldType = WEBAF_TYPE_HTTP_LOGIN;

  OnShow = [this](TObject* Sender) { FormShow(Sender); };
  OnCloseQuery = [this](TObject* Sender, bool& CanClose) { FormCloseQuery(Sender, CanClose); };
  OkBtn->OnClick = [this](TObject* Sender) { OkBtnClick(Sender); };
  UsernameCb->OnChange = [this](TObject* Sender) { UsernameCbChange(Sender); };
}

TDownloadManager* TLoginDialog::Manager() const {
  if (FLoginDialogViewer != nullptr && FLoginDialogViewer->DownloadManager() != nullptr)
    return FLoginDialogViewer->DownloadManager();
  return DownloadManager();
}

void TLoginDialog::SetShowAutoFillCheck(bool aValue) {
  FShowAutoFillCheck = aValue;
  SaveLoginInfoChk->SetVisible(aValue);
  // The buttons stand as far below the box as the box stands below the password,
  // or take the box's place.
  const int Row = ScaleToScreen(kCheckHeight + kCheckGap);
  SetClientHeight(ScaleToScreen(kClientHeight) - (aValue ? 0 : Row));
}

void TLoginDialog::ApplyAutofillChoice(int aAutofill) {
  SaveLoginInfoChk->SetEnabled(aAutofill == kAutofillAsk);
  SaveLoginInfoChk->SetChecked(aAutofill != kAutofillNever);
}

void TLoginDialog::FormShow(TObject*) {
  UsernameLbl->SetCaption(Tr(kUsernameSlot));
  PasswordLbl->SetCaption(Tr(kPasswordSlot));
  SaveLoginInfoChk->SetCaption(Tr(kRememberSlot));
  OkBtn->SetCaption(Tr(kOkSlot));
  CancelBtn->SetCaption(Tr(kCancelSlot));
  UsernameCb->SetFocus();
  if (!FShowAutoFillCheck || FLoginDialogViewer == nullptr) return;
  ApplyAutofillChoice(FLoginDialogViewer->Autofill());
  FHostAutofill.Host = FLoginDialogViewer->Host();
  FHostAutofill.Port = FLoginDialogViewer->Port();
  FHostAutofill.Realm = FLoginDialogViewer->Realm();
  // The logins remembered for the server: HTTP logins have no field names.
  if (TDownloadManager* DM = Manager())
    WebLoginCalls(DM)->Web_CheckAutofill(FHostAutofill.Host, QString(), QString(), FHostAutofill.Realm,
                                         FHostAutofill.Port, Handle());
}

void TLoginDialog::WndProc(TMessage& aMessage) {
  if (aMessage.Msg == WEBDB_CHECK_AUTOFILL_DONE_MSG) {
    try {
      CheckAutofillDone(aMessage.WParam == 1, static_cast<int>(aMessage.LParam));
    } catch (const std::exception& E) {
      qCWarning(lcResourcesUi) << "the remembered logins could not be read:" << E.what();
    }
    return;
  }
  TChildFormEx::WndProc(aMessage);
}

void TLoginDialog::CheckAutofillDone(bool aSuccess, int aReqID) {
  TDownloadManager* DM = Manager();
  if (!aSuccess || DM == nullptr || !WebLoginCalls(DM)->Web_CopyCheckAutofillResults(aReqID, FHostAutofill)) return;
  // The server's own choice replaces the setting's.
  if (FShowAutoFillCheck) ApplyAutofillChoice(FHostAutofill.Autofill);
  if (FHostAutofill.ResArray.isEmpty()) return;
  UsernameCb->BeginItemsUpdate();
  UsernameCb->ClearItems();
  for (const TAutoFillResults& Row : FHostAutofill.ResArray) {
    if (Row.FieldType == WEBAF_TYPE_HTTP_LOGIN) UsernameCb->AddItem(Row.Value1);
  }
  UsernameCb->EndItemsUpdate();
}

void TLoginDialog::UsernameCbChange(TObject*) {
  const int Chosen = UsernameCb->ItemIndex();
  if (!FHostAutofill.ResArray.isEmpty() && Chosen >= 0) {
    int Index = 0;
    for (const TAutoFillResults& Row : FHostAutofill.ResArray) {
      if (Row.FieldType != WEBAF_TYPE_HTTP_LOGIN) continue;
      if (Index++ == Chosen) {
        PasswordEdt->SetText(Row.Value2);
        return;
      }
    }
  }
  // A typed name has no remembered password.
  PasswordEdt->Clear();
}

bool TLoginDialog::SaveNeeded() {
  const QString& User = FFormInfo.Username.value;
  const QString& Password = FFormInfo.Password.value;
  if (User.isEmpty() || Password.isEmpty()) return false;
  FFormInfo.AFID = -1;
  FFormInfo.HostID = FHostAutofill.ID;
  FFormInfo.Host = FHostAutofill.Host;
  FFormInfo.Port = FHostAutofill.Port;
  FFormInfo.Realm = FHostAutofill.Realm;
  FFormInfo.Autofill = FHostAutofill.Autofill;
  for (qsizetype I = FHostAutofill.ResArray.size() - 1; I >= 0; --I) {
    const TAutoFillResults& Row = FHostAutofill.ResArray[I];
    if (Row.FieldType != WEBAF_TYPE_HTTP_LOGIN || Row.Value1 != User) continue;
    FFormInfo.AFID = Row.ID;
    FFormInfo.FieldType = Row.FieldType;
    // The same login again is not saved again.
    return Row.Value2 != Password;
  }
  return true;
}

void TLoginDialog::SaveLoginInfo() {
  TDownloadManager* DM = Manager();
  if (DM == nullptr) return;
  // The answer is not awaited: the dialog closes.
  if (FFormInfo.AFID <= 0) {
    WebLoginCalls(DM)->Web_InsertAutofill(FFormInfo.HostID, FFormInfo.Host, FFormInfo.Port, FFormInfo.Realm,
                                          FFormInfo.Autofill, FFormInfo.FieldType, QString(), FFormInfo.Username.value,
                                          QString(), FFormInfo.Password.value, Handle());
  } else {
    WebLoginCalls(DM)->Web_UpdateAutofill(FFormInfo.AFID, FFormInfo.HostID, FFormInfo.FieldType, QString(),
                                          FFormInfo.Username.value, QString(), FFormInfo.Password.value, Handle());
  }
}

void TLoginDialog::OkBtnClick(TObject*) {
  FFormInfo.Username.value = UsernameCb->Text().trimmed();
  FFormInfo.Password.value = PasswordEdt->Text().trimmed();
  if (FShowAutoFillCheck && SaveLoginInfoChk->Checked() && SaveNeeded()) SaveLoginInfo();
}

void TLoginDialog::FormCloseQuery(TObject*, bool& CanClose) {
  // Handed over as typed, on every close.
  if (FLoginDialogViewer != nullptr) {
    FLoginDialogViewer->SetUsername(UsernameCb->Text());
    FLoginDialogViewer->SetPassword(PasswordEdt->Text());
    FLoginDialogViewer->SetFormIsShowing(false);
  }
  CanClose = true;
}

int TLoginDialogViewer::Autofill() const {
  return FManager != nullptr ? ManagerSettings(FManager)->CEFWBAutoFill() : kAutofillAsk;
}

bool TLoginDialogViewer::Execute(win::HWND aParentForm) {
  // A second dialog while one is open is refused: its login counts as cancelled.
  if (FFormIsShowing) return false;
  bool Result = false;
  {
    TComponent* Owner = Application() ? Application()->MainForm() : nullptr;
    auto Dialog = std::make_unique<TLoginDialog>(Owner);
    Dialog->AfterConstruction();
    Dialog->SetPopupParent(dynamic_cast<TCustomForm*>(TWinControl::FindControl(aParentForm)));
    Dialog->SetCaption(FCaption);
    Dialog->TitleLbl->SetCaption(FTitle);
    Dialog->SetLoginDialogViewer(this);
    Dialog->SetShowAutoFillCheck(FShowAutoFillCheck);
    Dialog->AfterCreation();
    FFormIsShowing = true;
    Result = Dialog->ShowModal() == mrOk;
  }
  FFormIsShowing = false;
  return Result;
}
