#include "web/common/uContentTypeEditor.h"

#include <memory>

#include "foundation/uDisplayMetrics.h"
#include "foundation/uMessageBoxes.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/Application.h"
#include "service/manager/uContentTypeActionCalls.h"
#include "ui/dialogs/uChildFormCommon.h"
#include "ui/dialogs/uDialogControls.h"
#include "web/common/uWebDialogLook.h"

namespace {

constexpr int kTitleSlot = 1016;
constexpr int kNameSlot = 104;
constexpr int kActionSlot = 794;
constexpr int kOkSlot = 187;
constexpr int kCancelSlot = 186;
constexpr int kErrorSlot = 133;
constexpr int kBadNameSlot = 20;
constexpr int kDuplicateSlot = 21;
// The action texts in action order.
constexpr int kActionSlots[] = {588, 585, 586, 587};

QString Slot(int aSlot) { return GlobalTranslations().GetItem(aSlot); }

}  // namespace

bool IsValidContentTypeName(const QString& aName) {
  const qsizetype Slash = aName.indexOf(QLatin1Char('/'));
  return aName.size() >= 3 && Slash > 0 && Slash < aName.size() - 1;
}

TContentTypeEditorForm::TContentTypeEditorForm(TComponent* AOwner) : TChildFormEx(AOwner) {
  SetCaption(QStringLiteral("ContentTypeEditorForm"));
  // The handlers decide when the form closes.
  const TOkCancelBar Bar = SetUpWebEditorForm(*this, 400, 125);
  OkBtn = Bar.OKBtn;
  CancelBtn = Bar.CancelBtn;
  auto* Body = MakeDialogPanel(*this, *this, alClient, 0, TPadding{12, 10, 12, 4});
  NameLbl = MakeDialogLabel(*this, *Body, 12, 15);
  NameEdt = MakeDialogEdit(*this, *Body, 0);
  NameEdt->SetAlign(alNone);
  NameEdt->SetBounds(90, 12, 298, 21);
  ActionLbl = MakeDialogLabel(*this, *Body, 12, 49);
  ActionCb = MakeWebDropDownList(*this, *Body, 90, 46, 298);
  if (const int Ppi = GetScreenPixelsPerInch(); Ppi > 0 && Ppi != 96) ChangeScale(Ppi, 96, true);

  NameEdt->OnKeyPress = [this](TObject* Sender, QChar& Key) { NameEdtKeyPress(Sender, Key); };
  OkBtn->OnClick = [this](TObject* Sender) { OkBtnClick(Sender); };
  CancelBtn->OnClick = [this](TObject* Sender) { CancelBtnClick(Sender); };
}

bool TContentTypeEditorForm::NameChanged() const { return NameEdt->Text() != FOldName; }

void TContentTypeEditorForm::SetInfo(const QString& aName, int aAction) {
  FOldName = aName;
  NameEdt->SetText(aName);
  ActionCb->SetItemIndex(aAction);
}

void TContentTypeEditorForm::UpdateTranslation() {
  SetCaption(Slot(kTitleSlot));
  NameLbl->SetCaption(Slot(kNameSlot));
  ActionLbl->SetCaption(Slot(kActionSlot));
  OkBtn->SetCaption(Slot(kOkSlot));
  CancelBtn->SetCaption(Slot(kCancelSlot));
  ActionCb->BeginItemsUpdate();
  ActionCb->ClearItems();
  for (const int ActionSlot : kActionSlots) ActionCb->AddItem(Slot(ActionSlot));
  ActionCb->EndItemsUpdate();
  ActionCb->SetItemIndex(kContentTypeActionDefault);
}

void TContentTypeEditorForm::OkBtnClick(TObject*) {
  const QString Name = NameEdt->Text();
  if (!IsValidContentTypeName(Name)) {
    ShowErrorMessage(Handle(), Slot(kErrorSlot), Slot(kBadNameSlot));
    return;
  }
  if (FFormLauncher == nullptr || !FFormLauncher->SaveContentType(Name, ActionCb->ItemIndex())) {
    ShowErrorMessage(Handle(), Slot(kErrorSlot), Slot(kDuplicateSlot));
    return;
  }
  FSaveChanges = true;
  Close();
}

void TContentTypeEditorForm::CancelBtnClick(TObject*) { Close(); }

void TContentTypeEditorForm::NameEdtKeyPress(TObject*, QChar& Key) {
  // Enter and Escape belong to the buttons.
  if (Key == QChar(13) || Key == QChar(27)) Key = QChar(0);
}

TDownloadManager* TContentTypeEditorFormLauncher::DownloadManager() const { return childform::DownloadManager(); }

bool TContentTypeEditorFormLauncher::EditContentType(int idx, TCustomForm* aParentForm) {
  IContentTypeActionCalls* Manager = ContentTypeActionCalls(DownloadManager());
  QString Name;
  int Action = kContentTypeActionDefault;
  if (Manager == nullptr || !Manager->GetContentTypeActionInfo(Name, Action, idx)) return false;
  Fidx = idx;
  FIsEditting = true;
  return Run(Name, Action, aParentForm);
}

bool TContentTypeEditorFormLauncher::CreateContentType(TCustomForm* aParentForm) {
  return Run(QString(), kContentTypeActionDefault, aParentForm);
}

bool TContentTypeEditorFormLauncher::Run(const QString& aName, int aAction, TCustomForm* aParentForm) {
  auto Form = std::make_unique<TContentTypeEditorForm>(Application() ? Application()->MainForm() : nullptr);
  Form->AfterConstruction();
  FForm = Form.get();
  Form->SetFormLauncher(this);
  Form->SetPopupParent(aParentForm);
  Form->UpdateTranslation();
  Form->SetInfo(aName, aAction);
  Form->AfterCreation();
  Form->ShowModal();
  FNameChanged = Form->NameChanged();
  FForm = nullptr;
  return Form->SaveChanges();
}

bool TContentTypeEditorFormLauncher::SaveContentType(const QString& aName, int aAction) {
  IContentTypeActionCalls* Manager = ContentTypeActionCalls(DownloadManager());
  if (Manager == nullptr) return false;
  return FIsEditting ? Manager->EditContentTypeAction(aName, aAction, Fidx)
                     : Manager->CreateContentTypeAction(aName, aAction);
}
