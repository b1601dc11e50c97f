/*
 * Shows a modal list of languages and hands the chosen one to the spelling service for download.
 * FStatus ties the parts together: it decides whether the buttons are enabled, which cursor is
 * shown and whether a close query passes. OkBtnClick raises it, and the finished message arriving
 * in WndProc lowers it again and closes the form. The viewer creates the form, must attach itself
 * before the form is shown, and returns the result that OkBtnClick left in it.
 */
#include "editors/ui/uAddDictionaryFrm.h"

#include <QLoggingCategory>
#include <exception>

#include "foundation/uStartUpFlags.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/StdCtrls.h"
#include "service/manager/uSpellingCalls.h"
#include "storage/core/uMessageNumbers.h"
#include "ui/controls/uListBoxEx.h"
#include "ui/dialogs/uChildFormCommon.h"
#include "ui/dialogs/uDialogControls.h"

Q_LOGGING_CATEGORY(lcAddDictionary, "quill.editors.dictionaries")

namespace {

constexpr int kCaptionSlot = 1264;
constexpr int kOkSlot = 187;
constexpr int kCancelSlot = 186;
constexpr int kStatusDownloading = 2;

// In milliseconds, so two minutes, and shared by all dialogs of the process.
qint64 gStalledDownloadMs = 120000;

QString Slot(int aSlot) { return GlobalTranslations().GetItem(aSlot); }

}  // namespace

const QStringList& AddDictionaryLanguages() {
  // The selected text goes to LoadDictionary unchanged, so an entry must not be translated or
  // reworded for display alone.
  static const QStringList kLanguages = {
      "Afrikaans (South Africa)", "Albanian", "Arabic", "Armenian (Armenia)", "Basque", "Belarusian", "Bulgarian",
      "Catalan", "Croatian (Croatia)", "Czech", "Danish", "Dutch", "English (Australia)", "English (Canada)",
      "English (New Zealand)", "English (United Kingdom)", "English (United States)", "Estonian (Estonia)",
      "Faroese (Faroe Islands)", "French (France)", "Galician (Galician)", "German (Austria)", "German (Germany)",
      "German (Switzerland)", "Greek (Greece)", "Gujarati (India)", "Hebrew", "Hindi (India)", "Hungarian",
      "Icelandic", "Indonesian", "Italian (Italy)", "Kannada", "Korean (Korea)", "Latvian (Latvia)", "Lithuanian",
      "Marathi (India)", "Mongolian (Cyrillic, Mongolia)", "Persian", "Polish", "Portuguese (Brazil)",
      "Portuguese (Portugal)", "Punjabi (India)", "Romanian", "Russian (Russia)", "Sanskrit (India)",
      "Slovak (Slovakia)", "Spanish (Argentina)", "Spanish (Mexico)", "Spanish (Spain; traditional sort)",
      "Spanish (Venezuela)", "Swedish (Finland)", "Tamil (India)", "Telugu (India)", "Tswana (South Africa)",
      "Turkish", "Ukrainian (Ukraine)", "Uzbek", "Welsh (United Kingdom)", "Xhosa (South Africa)",
      "Zulu (South Africa)"};
  return kLanguages;
}

void TAddDictionaryFrm::SetStalledDownloadMs(qint64 aValue) { gStalledDownloadMs = aValue; }

TAddDictionaryFrm::TAddDictionaryFrm(TComponent* AOwner) : TChildFormEx(AOwner) {
  SetBorderStyle(bsSingle);
  SetBorderIcons(biSystemMenu | biMinimize);
  SetPosition(poScreenCenter);
  SetClientWidth(320);
  SetClientHeight(400);
  const TOkCancelBar Bar = MakeOkCancelBar(*this, 41, TPadding{8, 8, 8, 8}, 100);
  ButtonPnl = Bar.Panel;
  OkBtn = Bar.OKBtn;
  CancelBtn = Bar.CancelBtn;
  // The handlers decide when the form closes.
  OkBtn->SetModalResult(mrNone);
  CancelBtn->SetModalResult(mrNone);
  // Nothing is selected yet; UpdateButtons enables the button once a language is clicked.
  OkBtn->SetEnabled(false);
  LanguagesLb = TComponent::CreateOwned<TListBoxEx>(*this);
  LanguagesLb->SetParent(this);
  LanguagesLb->SetAlign(alClient);
  LanguagesLb->SetItems(AddDictionaryLanguages());
  LanguagesLb->OnClick = [this](TObject*) { UpdateButtons(); };
  OkBtn->OnClick = [this](TObject*) { OkBtnClick(); };
  CancelBtn->OnClick = [this](TObject*) { CancelBtnClick(); };
  OnShow = [this](TObject*) { FormShow(); };
  OnCloseQuery = [this](TObject*, bool& aCanClose) { aCanClose = CanCloseNow(); };
  OnMouseMove = [this](TObject*, TShiftState, int, int) { UpdateCursor(); };
}

int TAddDictionaryFrm::Status() const {
  const std::lock_guard Guard(StatusCS);
  return FStatus;
}

void TAddDictionaryFrm::SetStatus(int aValue) {
  const std::lock_guard Guard(StatusCS);
  FStatus = aValue;
}

QString TAddDictionaryFrm::SelectedDescription() const {
  const int Index = LanguagesLb->ItemIndex();
  // Without a selection the index is -1 and the result is empty, which OkBtnClick takes as no
  // choice.
  return Index >= 0 && Index < LanguagesLb->Count() ? LanguagesLb->Items().value(Index) : QString();
}

void TAddDictionaryFrm::FormShow() {
  SetCaption(Slot(kCaptionSlot));
  OkBtn->SetCaption(Slot(kOkSlot));
  CancelBtn->SetCaption(Slot(kCancelSlot));
}

void TAddDictionaryFrm::UpdateButtons() {
  // Cancel is disabled during a download as well, which leaves the close query as the way out of a
  // stalled one.
  const bool Idle = Status() != kStatusDownloading;
  OkBtn->SetEnabled(Idle && LanguagesLb->ItemIndex() >= 0);
  CancelBtn->SetEnabled(Idle);
}

void TAddDictionaryFrm::UpdateCursor() {
  SetScreenCursor(Status() == kStatusDownloading ? crAppStart : crDefault);
}

void TAddDictionaryFrm::OkBtnClick() {
  {
    TDownloadManager* Manager = childform::DownloadManager();
    if (FViewer != nullptr && Manager != nullptr && Status() != kStatusDownloading &&
        !SelectedDescription().isEmpty()) {
      // Status and clock are set before the call, so a close query arriving while the service
      // works already sees a running download.
      SetStatus(kStatusDownloading);
      FSaving = true;
      FDownloadAge.start();
      if (!SpellingCalls(Manager)->LoadDictionary(this, SelectedDescription())) {
        // Nothing was queued, so no end will be told either.
        SetStatus(0);
        FSaving = false;
      } else {
        // Set at the start of the download; a failure later on does not take it back.
        FViewer->SetFormResult(true);
      }
    }
  }
  UpdateButtons();
  UpdateCursor();
}

void TAddDictionaryFrm::CancelBtnClick() {
  FButtonClicked = true;
  // Must precede Close, whose query asks CanCloseNow; with FButtonClicked set and FClosing not, an
  // idle form would refuse to close.
  FClosing = true;
  Close();
}

// A close the form itself decided on passes at once. During a download the age counts: with the
// limit at 120000, a query at 119999 ms is refused and one at 120000 ms passes. An invalid clock
// refuses too.
bool TAddDictionaryFrm::CanCloseNow() const {
  if (FClosing) return true;
  if (Status() != kStatusDownloading) return !FButtonClicked || FClosing;
  return FDownloadAge.isValid() && FDownloadAge.elapsed() >= gStalledDownloadMs;
}

void TAddDictionaryFrm::WndProc(TMessage& aMessage) {
  if (aMessage.Msg == RESOURCE_FINISHED_JOB_MSG) {
    // FClosing lets the Close below through, and the status is reset before UpdateCursor so that
    // the default cursor comes back. Success and failure take the same path.
    FClosing = true;
    SetStatus(0);
    UpdateCursor();
    Close();
    return;
  }
  TChildFormEx::WndProc(aMessage);
}

TAddDictionaryFrmViewer::~TAddDictionaryFrmViewer() = default;

bool TAddDictionaryFrmViewer::Execute(TCustomForm* aParentForm) {
  // Clears the result of an earlier run, which the early return below would otherwise leave
  // readable in FormResult.
  FFormResult = false;
  if (PortableMode() && !DataFolderWritable()) return false;
  TComponent* Owner = Application() ? Application()->MainForm() : nullptr;
  // The form outlives this call: Dialog returns it until the next Execute replaces it or the
  // viewer is destroyed.
  FDialog = std::make_unique<TAddDictionaryFrm>(Owner);
  FDialog->AfterConstruction();
  // Needed before ShowModal, as OkBtnClick does nothing without a viewer.
  FDialog->SetViewer(this);
  FDialog->SetPopupParent(aParentForm);
  FDialog->AfterCreation();
  FDialog->ShowModal();
  // A form closed over a stalled download still has the downloading status and may leave the busy
  // cursor behind.
  SetScreenCursor(crDefault);
  return FFormResult;
}
