/*
 * Lets the user choose spell-checking dictionaries from a multi-select list and keeps the choice
 * in the manager's settings as comma-separated language codes. Showing the form sets its texts,
 * fills the list and then marks the stored codes. FRows ties each list row to its index in the
 * language table; loading and saving both go through it, so the list must be filled first. The
 * launcher runs the form modally and returns whether OK was pressed.
 */
#include "editors/ui/uSpellCheckerDictSelectorFrm.h"

#include <QLoggingCategory>
#include <exception>

#include "i18n/uTranslations.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/StdCtrls.h"
#include "service/manager/uManagerSettings.h"
#include "ui/controls/uListBoxEx.h"
#include "ui/dialogs/uChildFormCommon.h"
#include "ui/dialogs/uDialogControls.h"

Q_LOGGING_CATEGORY(lcDictSelector, "quill.editors.dictselector")

namespace {

constexpr int kCaptionSlot = 1666;
constexpr int kOkSlot = 187;
constexpr int kCancelSlot = 186;

QString Slot(int aSlot) { return GlobalTranslations().GetItem(aSlot); }

}  // namespace

TSpellCheckerDictSelectorFrm::TSpellCheckerDictSelectorFrm(TComponent* AOwner)
    : TChildFormEx(AOwner), FLanguageCodes(std::make_unique<TLanguageCodeList>()) {
  SetBorderStyle(bsSingle);
  SetBorderIcons(biSystemMenu);
  SetPosition(poScreenCenter);
  SetClientWidth(360);
  SetClientHeight(420);
  const TOkCancelBar Bar = MakeOkCancelBar(*this, 41, TPadding{8, 8, 8, 8}, 100);
  ButtonPnl = Bar.Panel;
  OkBtn = Bar.OKBtn;
  CancelBtn = Bar.CancelBtn;
  // The handlers decide when the form closes.
  OkBtn->SetModalResult(mrNone);
  CancelBtn->SetModalResult(mrNone);
  DictionariesPnl = TComponent::CreateOwned<TPanel>(*this);
  DictionariesPnl->SetParent(this);
  DictionariesPnl->SetAlign(alClient);
  DictionariesPnl->SetShowCaption(false);
  SpellCheckingLbx = TComponent::CreateOwned<TListBoxEx>(*DictionariesPnl);
  SpellCheckingLbx->SetParent(DictionariesPnl);
  SpellCheckingLbx->SetAlign(alClient);
  SpellCheckingLbx->SetMultiSelect(true);
  OkBtn->OnClick = [this](TObject*) { OkBtnClick(); };
  CancelBtn->OnClick = [this](TObject*) { CancelBtnClick(); };
  OnShow = [this](TObject*) { FormShow(); };
}

TSpellCheckerDictSelectorFrm::~TSpellCheckerDictSelectorFrm() = default;

void TSpellCheckerDictSelectorFrm::UpdateTranslation() {
  SetCaption(Slot(kCaptionSlot));
  OkBtn->SetCaption(Slot(kOkSlot));
  CancelBtn->SetCaption(Slot(kCancelSlot));
}

void TSpellCheckerDictSelectorFrm::FormShow() {
  UpdateTranslation();
  FillDictionaryList();
  LoadDictionarySelection();
}

void TSpellCheckerDictSelectorFrm::FillDictionaryList() {
  FRows.clear();
  QStringList Items;
  for (int I = 0; I < kLanguageCodeCount; ++I) {
    const TLanguageInfo Info = FLanguageCodes->GetItem(I);
    // Languages without a dictionary get no row, so rows and table indexes drift apart: if indexes
    // 0, 2 and 5 have one, FRows is {0, 2, 5} and row 1 stands for language 2.
    if (!Info.HasBDIC) continue;
    FRows.append(I);
    Items.append(Info.Description);
  }
  SpellCheckingLbx->SetItems(Items);
}

void TSpellCheckerDictSelectorFrm::LoadDictionarySelection() {
  TDownloadManager* Manager = childform::DownloadManager();
  if (Manager == nullptr) return;
  for (const QString& Piece : ManagerSettings(Manager)->CEFWBSpellCheckerDicts().split(QLatin1Char(','))) {
    const QString Tag = Piece.trimmed();
    // Blanks around codes and empty pieces are tolerated: "en-US, fr," gives en-US and fr.
    if (Tag.isEmpty()) continue;
    const int Index = FLanguageCodes->SearchLanguageCode(Tag, false);
    const qsizetype Row = FRows.indexOf(Index);
    // A code that is unknown or has no row is passed over. As saving writes only selected rows, it
    // is gone from the setting after the next OK.
    if (Index >= 0 && Row >= 0) SpellCheckingLbx->SetSelected(static_cast<int>(Row), true);
  }
}

void TSpellCheckerDictSelectorFrm::SaveDictionarySelection() {
  TDownloadManager* Manager = childform::DownloadManager();
  if (Manager == nullptr) return;
  QStringList Tags;
  // The codes are written in list order, whatever order they were stored in; with nothing selected
  // the setting becomes an empty string.
  for (int Row = 0; Row < FRows.size(); ++Row)
    if (SpellCheckingLbx->Selected(Row)) Tags.append(FLanguageCodes->GetLanguageCode(FRows[Row]));
  ManagerSettings(Manager)->SetCEFWBSpellCheckerDicts(Tags.join(QLatin1Char(',')));
}

void TSpellCheckerDictSelectorFrm::OkBtnClick() {
  // The result is set before Close, because Execute reads it as soon as the modal run ends.
  if (FLauncher != nullptr) FLauncher->SetResultOk(true);
  SaveDictionarySelection();
  Close();
}

void TSpellCheckerDictSelectorFrm::CancelBtnClick() { Close(); }

TSpellCheckerDictSelectorLauncher::~TSpellCheckerDictSelectorLauncher() = default;

bool TSpellCheckerDictSelectorLauncher::Execute(TCustomForm* aParentForm) {
  // Reset for each run, so Cancel or closing the window returns false even after an earlier OK.
  FResultOk = false;
  TComponent* Owner = Application() ? Application()->MainForm() : nullptr;
  FDialog = std::make_unique<TSpellCheckerDictSelectorFrm>(Owner);
  FDialog->AfterConstruction();
  FDialog->SetLauncher(this);
  FDialog->AfterCreation();
  FDialog->SetPopupParent(aParentForm);
  FDialog->ShowModal();
  // The closed dialog stays with the launcher until the next Execute replaces it or the launcher
  // goes.
  return FResultOk;
}
