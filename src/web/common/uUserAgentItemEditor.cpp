#include "web/common/uUserAgentItemEditor.h"

#include <exception>
#include <memory>

#include "foundation/uDisplayMetrics.h"
#include "foundation/uUserAgents.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/Application.h"
#include "storage/settings/uUserAgentList.h"
#include "ui/controls/uUiLog.h"
#include "ui/dialogs/uDialogControls.h"
#include "web/common/uWebDialogLook.h"

namespace {

constexpr int kTitleSlot = 1931;
constexpr int kDomainSlot = 89;
constexpr int kUserAgentSlot = 892;
constexpr int kCustomSlot = 1046;
constexpr int kOkSlot = 187;
constexpr int kCancelSlot = 186;

QString Slot(int aSlot) { return GlobalTranslations().GetItem(aSlot); }

bool IsKnownKind(int aUAType) { return aUAType >= kUserAgentOwn && aUAType <= kUserAgentInternetExplorer; }

}  // namespace

QString UserAgentKindName(int aUAType) {
  switch (aUAType) {
    case kUserAgentOwn: return QStringLiteral("Quillmere");
    case kUserAgentChromium: return QStringLiteral("Chromium");
    case kUserAgentFirefox: return QStringLiteral("FireFox");
    case kUserAgentSafari: return QStringLiteral("Safari");
    case kUserAgentEdge: return QStringLiteral("Edge");
    case kUserAgentInternetExplorer: return QStringLiteral("Internet Explorer");
    default: return Slot(kCustomSlot);
  }
}

QString UserAgentKindText(int aUAType) {
  if (aUAType == kUserAgentCustom || !IsKnownKind(aUAType)) return {};
  return GetUserAgent(UserAgentKindOfChoice(aUAType));
}

TUserAgentItemEditorFrm::TUserAgentItemEditorFrm(TComponent* AOwner) : TChildFormEx(AOwner) {
  SetCaption(QStringLiteral("UserAgentItemEditorFrm"));
  // The handlers decide when the form closes.
  const TOkCancelBar Bar = SetUpWebEditorForm(*this, 474, 170);
  OkBtn = Bar.OKBtn;
  CancelBtn = Bar.CancelBtn;
  auto* Body = MakeDialogPanel(*this, *this, alClient, 0, TPadding{12, 10, 12, 4});
  DomainLbl = MakeDialogLabel(*this, *Body, 12, 12);
  DomainEdt = MakeDialogEdit(*this, *Body, 0);
  DomainEdt->SetAlign(alNone);
  DomainEdt->SetBounds(120, 9, 342, 21);
  UserAgentLbl = MakeDialogLabel(*this, *Body, 12, 46);
  UserAgentCmb = MakeWebDropDownList(*this, *Body, 120, 43, 342);
  UserAgentEdt = MakeDialogEdit(*this, *Body, 0);
  UserAgentEdt->SetAlign(alNone);
  UserAgentEdt->SetBounds(120, 77, 342, 21);
  if (const int Ppi = GetScreenPixelsPerInch(); Ppi > 0 && Ppi != 96) ChangeScale(Ppi, 96, true);

  DomainEdt->OnChange = [this](TObject* Sender) { DomainEdtChange(Sender); };
  UserAgentEdt->OnChange = [this](TObject* Sender) { DomainEdtChange(Sender); };
  // Enter and Escape belong to the buttons.
  const auto DropEnterEscape = [](TObject*, QChar& Key) {
    if (Key == QChar(13) || Key == QChar(27)) Key = QChar(0);
  };
  DomainEdt->OnKeyPress = DropEnterEscape;
  UserAgentEdt->OnKeyPress = DropEnterEscape;
  UserAgentCmb->OnChange = [this](TObject* Sender) { UserAgentCmbChange(Sender); };
  OkBtn->OnClick = [this](TObject* Sender) { OkBtnClick(Sender); };
  CancelBtn->OnClick = [this](TObject* Sender) { CancelBtnClick(Sender); };
}

void TUserAgentItemEditorFrm::UpdateTranslation() {
  SetCaption(Slot(kTitleSlot));
  DomainLbl->SetCaption(Slot(kDomainSlot));
  UserAgentLbl->SetCaption(Slot(kUserAgentSlot));
  OkBtn->SetCaption(Slot(kOkSlot));
  CancelBtn->SetCaption(Slot(kCancelSlot));
  const int Selected = UserAgentCmb->ItemIndex();
  UserAgentCmb->BeginItemsUpdate();
  UserAgentCmb->ClearItems();
  for (int Kind = kUserAgentOwn; Kind <= kUserAgentInternetExplorer; ++Kind)
    UserAgentCmb->AddItem(UserAgentKindName(Kind));
  UserAgentCmb->EndItemsUpdate();
  UserAgentCmb->SetItemIndex(Selected);
}

void TUserAgentItemEditorFrm::CopyFromItem() {
  TUserAgentItem* Item = FViewer != nullptr ? FViewer->Item() : nullptr;
  if (Item == nullptr) return;
  FUpdating = true;
  DomainEdt->SetText(Item->domain);
  UserAgentCmb->SetItemIndex(IsKnownKind(Item->uatype) ? Item->uatype : kUserAgentCustom);
  UserAgentEdt->SetText(Item->text);
  ShowUserAgentText();
  UserAgentEdt->SetReadOnly(UserAgentCmb->ItemIndex() != kUserAgentCustom);
  FUpdating = false;
}

void TUserAgentItemEditorFrm::ShowUserAgentText() {
  const int Kind = UserAgentCmb->ItemIndex();
  // Switching to "Custom" starts from the previous kind's text.
  if (Kind != kUserAgentCustom && IsKnownKind(Kind)) UserAgentEdt->SetText(UserAgentKindText(Kind));
}

void TUserAgentItemEditorFrm::UserAgentCmbChange(TObject*) {
  UpdateOkButton();
  ShowUserAgentText();
  UserAgentEdt->SetReadOnly(UserAgentCmb->ItemIndex() != kUserAgentCustom);
}

void TUserAgentItemEditorFrm::DomainEdtChange(TObject*) { UpdateOkButton(); }

void TUserAgentItemEditorFrm::UpdateOkButton() {
  if (FUpdating) return;
  QString Domain = DomainEdt->Text();
  const bool Valid = TUserAgentList::NormalizeDomain(Domain) &&
                     (UserAgentCmb->ItemIndex() != kUserAgentCustom || !UserAgentEdt->Text().trimmed().isEmpty());
  OkBtn->SetEnabled(Valid);
}

void TUserAgentItemEditorFrm::CopyToItem() {
  TUserAgentItem* Item = FViewer != nullptr ? FViewer->Item() : nullptr;
  if (Item == nullptr) return;
  QString Domain = DomainEdt->Text();
  if (!TUserAgentList::NormalizeDomain(Domain)) return;
  const int Kind = UserAgentCmb->ItemIndex();
  // A custom rule without text would send an empty user agent.
  if (Kind == kUserAgentCustom && UserAgentEdt->Text().trimmed().isEmpty()) return;
  Item->domain = Domain;
  Item->uatype = Kind;
  Item->text = Kind == kUserAgentCustom ? UserAgentEdt->Text().trimmed() : QString();
  FViewer->SetResultOk(true);
}

void TUserAgentItemEditorFrm::OkBtnClick(TObject*) {
  if (!OkBtn->Enabled()) return;
  CopyToItem();
  Close();
}

void TUserAgentItemEditorFrm::CancelBtnClick(TObject*) { Close(); }

bool TUserAgentItemEditorViewer::Execute(TUserAgentItem* aItem, TCustomForm* aParentForm) {
  FResultOk = false;
  if (aItem == nullptr) return false;
  FItem = aItem;
  auto Form = std::make_unique<TUserAgentItemEditorFrm>(Application() ? Application()->MainForm() : nullptr);
  Form->AfterConstruction();
  FDialog = Form.get();
  Form->SetViewer(this);
  Form->SetPopupParent(aParentForm);
  Form->AfterCreation();
  Form->UpdateTranslation();
  Form->CopyFromItem();
  Form->UpdateOkButton();
  Form->ShowModal();
  FDialog = nullptr;
  FItem = nullptr;
  return FResultOk;
}
