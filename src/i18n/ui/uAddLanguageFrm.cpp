/*
 * Lets the user pair a new interface language with a listed one whose texts it starts from. The
 * launcher's Execute builds the dialog, hands it the names and runs it modally; the combo box is
 * filled from the language-code table, the list box from those names. OkBtnClick writes the choice
 * into the launcher before closing, because the dialog no longer exists when the caller reads it.
 * The other ways out leave the launcher's result as it was.
 */
#include "i18n/ui/uAddLanguageFrm.h"

#include <exception>

#include "foundation/uAsciiCase.h"
#include "foundation/uDisplayMetrics.h"
#include "foundation/uMessageBoxes.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/Application.h"
#include "ui/controls/uUiLog.h"
#include "ui/dialogs/uDialogControls.h"

namespace {

constexpr int kCaptionSlot = 1041;
constexpr int kCopyFromSlot = 1042;
constexpr int kLanguageSlot = 692;
constexpr int kOkSlot = 187;
constexpr int kCancelSlot = 186;
constexpr int kErrorTitleSlot = 1039;
constexpr int kErrorTextSlot = 1040;

}  // namespace

TAddLanguageFrm::TAddLanguageFrm(TComponent* AOwner) : TChildFormEx(AOwner) {
  SetCaption(QStringLiteral("Add new language"));
  SetBorderStyle(bsSingle);
  SetBorderIcons(biSystemMenu);
  SetBounds(0, 0, 417, 247);
  ButtonPnl = MakeDialogPanel(*this, *this, alBottom, 36, TPadding{0, 5, 15, 6});
  CancelBtn = TComponent::CreateOwned<TButton>(*this);
  CancelBtn->SetParent(ButtonPnl);
  CancelBtn->SetAlign(alRight);
  CancelBtn->SetCancel(true);
  OkBtn = TComponent::CreateOwned<TButton>(*this);
  OkBtn->SetParent(ButtonPnl);
  OkBtn->SetAlign(alRight);
  OkBtn->SetAlignWithMargins(true);
  OkBtn->SetMargins(TMargins{0, 0, 8, 0});
  OkBtn->SetDefault(true);
  Panel1 = MakeDialogPanel(*this, *this, alClient, 0, TPadding{15, 15, 15, 4});
  Panel2 = MakeDialogPanel(*this, *Panel1, alTop, 31, TPadding{0, 0, 0, 10});
  LanguageLbl = TComponent::CreateOwned<TLabel>(*this);
  LanguageLbl->SetParent(Panel2);
  LanguageLbl->SetBounds(0, 3, 120, 17);
  LanguageCbx = TComponent::CreateOwned<TComboBox>(*this);
  LanguageCbx->SetParent(Panel2);
  LanguageCbx->SetWidth(241);
  LanguageCbx->SetAlign(alRight);
  LanguageCbx->SetDropDownCount(16);
  CopyTranslationsLbx = TComponent::CreateOwned<TListBoxEx>(*this);
  CopyTranslationsLbx->SetParent(Panel1);
  CopyTranslationsLbx->SetWidth(241);
  CopyTranslationsLbx->SetAlign(alRight);
  CopyTranslationsLbx->SetItemHeight(19);
  CopyTranslationsLbl = TComponent::CreateOwned<TLabel>(*this);
  CopyTranslationsLbl->SetParent(Panel1);
  CopyTranslationsLbl->SetBounds(15, 49, 120, 17);
  // The bounds above are meant for 96 pixels per inch, so scaling waits until the last control
  // exists; at 144 the 36-pixel button panel becomes 54 high.
  if (const int Ppi = GetScreenPixelsPerInch(); Ppi > 0 && Ppi != 96) ChangeScale(Ppi, 96, true);

  OnShow = [this](TObject* Sender) { FormShow(Sender); };
  OnClose = [this](TObject* Sender, TCloseAction& Action) { FormClose(Sender, Action); };
  OkBtn->OnClick = [this](TObject* Sender) { OkBtnClick(Sender); };
  CancelBtn->OnClick = [this](TObject* Sender) { CancelBtnClick(Sender); };
}

void TAddLanguageFrm::AfterConstruction() {
  TChildFormEx::AfterConstruction();
  FLanguageCodes = std::make_unique<TLanguageCodeList>();
  FLanguagesList = std::make_unique<QStringList>();
  LanguageCbx->ClearItems();
  // Entry 0 stands for every language and is never offered.
  for (int Index = 1; Index < kLanguageCodeCount; ++Index) LanguageCbx->AddItem(FLanguageCodes->GetDescription(Index));
  LanguageCbx->SetItemIndex(0);
}

void TAddLanguageFrm::AddAvailableLanguages(const QStringList* aLanguagesList) {
  // FLanguagesList exists only after AfterConstruction; names handed over earlier would be dropped
  // here.
  if (FLanguagesList && aLanguagesList) FLanguagesList->append(*aLanguagesList);
}

void TAddLanguageFrm::FormShow(TObject*) {
  SetCaption(GlobalTranslations().GetItem(kCaptionSlot));
  CopyTranslationsLbl->SetCaption(GlobalTranslations().GetItem(kCopyFromSlot));
  LanguageLbl->SetCaption(GlobalTranslations().GetItem(kLanguageSlot));
  OkBtn->SetCaption(GlobalTranslations().GetItem(kOkSlot));
  CancelBtn->SetCaption(GlobalTranslations().GetItem(kCancelSlot));
  // The names become rows only now, so they must have been added before the dialog is shown.
  if (FLanguagesList) {
    for (const QString& Name : *FLanguagesList) CopyTranslationsLbx->AddItem(Name);
  }
  CopyTranslationsLbx->SetItemIndex(0);
}

void TAddLanguageFrm::OkBtnClick(TObject*) {
  // Without a launcher there is nowhere to put the choice, so OK does nothing.
  if (!FLanguageCodes || FViewer == nullptr) return;
  const int Chosen = LanguageCbx->ItemIndex();
  const int Source = CopyTranslationsLbx->ItemIndex();
  if (Chosen < 0 || Source < 0) return;
  // Entry 0 was left out of the combo box, so rows are one behind the table: row 0 is entry 1, row
  // 4 is entry 5.
  const TLanguageInfo Entry = FLanguageCodes->GetItem(Chosen + 1);
  // A language cannot start from the listed one of the same name; the error leaves the dialog open
  // for another choice.
  if (SameTextAscii(Entry.Description, CopyTranslationsLbx->Items().value(Source))) {
    ShowErrorMessage(Handle(), GlobalTranslations().GetItem(kErrorTitleSlot), GlobalTranslations().GetItem(kErrorTextSlot));
    return;
  }
  FViewer->SetLangCode(Entry.WinLangCode);
  FViewer->SetLangSubCode(Entry.WinLangSubCode);
  FViewer->SetLangName(Entry.Description);
  // The source is handed back as its row among the given names, counted from 0.
  FViewer->SetLangIdx(Source);
  FViewer->SetFormResult(true);
  Close();
}

void TAddLanguageFrm::CancelBtnClick(TObject*) { Close(); }

void TAddLanguageFrm::FormClose(TObject*, TCloseAction& Action) {
  if (FViewer) FViewer->SetDialog(nullptr);
  Action = caFree;
}

bool TAddLanguageFrmViewer::Execute(TCustomForm* aParentForm, const QStringList* aLanguagesList) {
  if (aLanguagesList == nullptr) return false;
  std::unique_ptr<TAddLanguageFrm> Form;
  Form = std::make_unique<TAddLanguageFrm>(Application() ? Application()->MainForm() : nullptr);
  // The order matters: AfterConstruction creates the list that AddAvailableLanguages appends to,
  // and both the launcher and the names must be in place before ShowModal, whose FormShow and
  // OkBtnClick use them.
  Form->AfterConstruction();
  FDialog = Form.get();
  Form->SetViewer(this);
  Form->SetPopupParent(aParentForm);
  Form->AddAvailableLanguages(aLanguagesList);
  Form->AfterCreation();
  Form->ShowModal();
  FDialog = nullptr;
  return FFormResult;
}
