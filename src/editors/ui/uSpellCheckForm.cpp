/*
 * Runs the spell-check dialog and the launcher that holds it. Execute creates the form, hands it
 * the word, its position and the editor, and blocks in ShowModal; showing the form sets its texts
 * and calls ShowMisspelledWord, which queues a suggestions request under a new identifier. The
 * reply comes as a window message and is used only while its identifier is the current one.
 * Replace and Ignore pass control to the editor, which can return through SetParameters with
 * another word for the same dialog, or through CloseForm.
 */
#include "editors/ui/uSpellCheckForm.h"

#include <QLoggingCategory>
#include <chrono>
#include <exception>

#include "i18n/uTranslations.h"
#include "platform/vcl/Application.h"
#include "service/manager/uSpellingCalls.h"

Q_LOGGING_CATEGORY(lcSpellCheckForm, "quill.editors.spellcheck")

namespace {

// Positions in the translation table. FormShow reads them at each show, so the English captions
// set in the constructor are only there until then.
constexpr int kCaptionSlot = 1032;
constexpr int kWordNotInDicSlot = 1006;
constexpr int kReplaceWithSlot = 1007;
constexpr int kSuggestionsSlot = 1008;
constexpr int kReplaceSlot = 1009;
constexpr int kIgnoreSlot = 1010;
constexpr int kCloseSlot = 1011;

// Milliseconds cut to 32 bits, which wrap after about 49.7 days. That does not matter here, since
// the identifiers made from them are compared only for equality.
quint32 TickCount() {
  using namespace std::chrono;
  return static_cast<quint32>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// Creates a control under aOwner and places it inside aParent; the bounds are relative to that
// parent. The two differ for controls that sit on a panel: the form is the owner, the panel the
// parent.
template <class T>
T* Make(TComponent& aOwner, TWinControl* aParent, int aLeft, int aTop, int aWidth, int aHeight) {
  T* Control = TComponent::CreateOwned<T>(aOwner);
  Control->SetParent(aParent);
  Control->SetBounds(aLeft, aTop, aWidth, aHeight);
  return Control;
}

}  // namespace

TSpellCheckFrm::TSpellCheckFrm(TComponent* AOwner) : TChildFormEx(AOwner) {
  SetBorderStyle(bsSingle);
  SetBorderIcons(biSystemMenu);
  SetPosition(poScreenCenter);
  SetClientWidth(444);
  SetClientHeight(398);
  // The three panels fill the client height: 128 at the top, 50 at the bottom and 220 between them
  // make 398. The middle one is aligned to the client area and takes what the others leave.
  Panel2 = Make<TPanel>(*this, this, 0, 0, 444, 128);
  Panel2->SetAlign(alTop);
  Panel2->SetShowCaption(false);
  WordNotInDicLbl = Make<TLabel>(*this, Panel2, 20, 14, 200, 13);
  WordNotInDicLbl->SetCaption(QStringLiteral("Word not in dictionary :"));
  WordNotInDicEdt = Make<TEdit>(*this, Panel2, 20, 33, 404, 21);
  WordNotInDicEdt->SetReadOnly(true);
  WordNotInDicEdt->SetTabStop(false);
  ReplacementWordLbl = Make<TLabel>(*this, Panel2, 20, 61, 200, 13);
  ReplacementWordLbl->SetCaption(QStringLiteral("Replace with :"));
  ReplamentWordEdt = Make<TEdit>(*this, Panel2, 20, 80, 293, 21);
  ReplamentWordEdt->SetTabStop(true);
  // The right edge, 323 + 101 = 424, leaves the same margin of 20 as on the left and lines up with
  // the word box above.
  ReplaceBtn = Make<TButton>(*this, Panel2, 323, 78, 101, 25);
  ReplaceBtn->SetCaption(QStringLiteral("Replace"));
  SuggestionsLbl = Make<TLabel>(*this, Panel2, 20, 109, 200, 13);
  SuggestionsLbl->SetCaption(QStringLiteral("Suggestions :"));
  Panel1 = Make<TPanel>(*this, this, 0, 348, 444, 50);
  Panel1->SetAlign(alBottom);
  Panel1->SetShowCaption(false);
  // The padding sizes the aligned buttons: 50 - 5 - 20 leaves their height of 25.
  Panel1->SetPadding(TPadding{20, 5, 20, 20});
  IgnoreBtn = Make<TButton>(*this, Panel1, 20, 5, 101, 25);
  IgnoreBtn->SetAlign(alLeft);
  IgnoreBtn->SetCaption(QStringLiteral("Ignore"));
  CloseBtn = Make<TButton>(*this, Panel1, 323, 5, 101, 25);
  CloseBtn->SetAlign(alRight);
  CloseBtn->SetCaption(QStringLiteral("Close"));
  Panel3 = Make<TPanel>(*this, this, 0, 128, 444, 220);
  Panel3->SetAlign(alClient);
  Panel3->SetShowCaption(false);
  Panel3->SetPadding(TPadding{20, 0, 20, 15});
  SuggestionsLbx = Make<TListBoxEx>(*this, Panel3, 20, 0, 404, 205);
  SuggestionsLbx->SetAlign(alClient);
  SuggestionsLbx->SetItemHeight(13);
  // The replacement box, the Replace button, the list, then Ignore and Close.
  int Order = 0;
  // The sequence of this list is the tab order, counted from 0. The box with the misspelt word is
  // left out, being read-only and no tab stop.
  for (TWinControl* Control : std::initializer_list<TWinControl*>{ReplamentWordEdt, ReplaceBtn, SuggestionsLbx,
                                                                  IgnoreBtn, CloseBtn}) {
    Control->SetTabStop(true);
    Control->SetTabOrder(Order++);
  }

  SuggestionsLbx->OnClick = [this](TObject* Sender) { SuggestionsLbxClick(Sender); };
  ReplaceBtn->OnClick = [this](TObject* Sender) { ReplaceBtnClick(Sender); };
  IgnoreBtn->OnClick = [this](TObject* Sender) { IgnoreBtnClick(Sender); };
  CloseBtn->OnClick = [this](TObject* Sender) { CloseBtnClick(Sender); };
  // Enter and Escape neither replace nor close from the two boxes.
  const auto Swallow = [](TObject*, QChar& aKey) {
    if (aKey == QChar(13) || aKey == QChar(27)) aKey = QChar();
  };
  WordNotInDicEdt->OnKeyPress = Swallow;
  ReplamentWordEdt->OnKeyPress = Swallow;
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
  OnCloseQuery = [this](TObject* Sender, bool& CanClose) { FormCloseQuery(Sender, CanClose); };
  OnClose = [this](TObject* Sender, TCloseAction& Action) { FormClose(Sender, Action); };
}

void TSpellCheckFrm::AfterCreation() {
  TChildFormEx::AfterCreation();
  // The buttons carry their texts; the program's buttons show no glyphs.
}

void TSpellCheckFrm::FormShow(TObject*) {
  // A failure while filling the dialog is logged and stops here, so it does not escape into the
  // code that shows the form.
  try {
    const TTranslationsEx& Texts = GlobalTranslations();
    SetCaption(Texts.GetItem(kCaptionSlot));
    WordNotInDicLbl->SetCaption(Texts.GetItem(kWordNotInDicSlot));
    ReplacementWordLbl->SetCaption(Texts.GetItem(kReplaceWithSlot));
    SuggestionsLbl->SetCaption(Texts.GetItem(kSuggestionsSlot));
    ReplaceBtn->SetCaption(Texts.GetItem(kReplaceSlot));
    IgnoreBtn->SetCaption(Texts.GetItem(kIgnoreSlot));
    CloseBtn->SetCaption(Texts.GetItem(kCloseSlot));
    ShowMisspelledWord();
  } catch (const std::exception& E) {
    qCWarning(lcSpellCheckForm) << "the spell-check dialog could not show its word:" << E.what();
  }
}

void TSpellCheckFrm::ShowMisspelledWord() {
  WordNotInDicEdt->SetText(FMisspelledWord);
  // The replacement starts as the misspelt word itself, ready to be corrected by hand or
  // overwritten by a click on a suggestion.
  ReplamentWordEdt->SetText(FMisspelledWord);
  // The end is exclusive: a word of 5 characters at index 10 selects 10 to 15.
  if (FMsgEditorPanelObj != nullptr)
    FMsgEditorPanelObj->SetEditorSelection(FWordIndex, FWordIndex + static_cast<int>(FMisspelledWord.size()));
  TDownloadManager* Manager = DownloadManager();
  if (Manager == nullptr) return;
  // Each request gets a newer identifier than the last, also within one tick,
  // so that a late reply for an earlier word is always told apart.
  const quint32 Now = TickCount();
  FWordListTicks = Now != FWordListTicks ? Now : Now + 1;
  // Without an editor the request goes out with an empty language.
  const QString Language = FMsgEditorPanelObj != nullptr ? FMsgEditorPanelObj->Language() : QString();
  (void)SpellingCalls(Manager)->SpellChecker_AddSpellingTask(FMisspelledWord, Handle(), FWordListTicks, Language);
  // SuggestionsDone only appends, so the previous word's suggestions have to be removed here.
  SuggestionsLbx->Clear();
}

void TSpellCheckFrm::WndProc(TMessage& aMessage) {
  // WParam carries the identifier given with the request. The message is consumed here and not
  // passed to the base class.
  if (aMessage.Msg == SPELLCHECK_SUGGESTIONS_DONE_MSG) {
    SuggestionsDone(static_cast<quint32>(aMessage.WParam));
    return;
  }
  TChildFormEx::WndProc(aMessage);
}

void TSpellCheckFrm::SuggestionsDone(quint32 aTaskID) {
  TDownloadManager* Manager = DownloadManager();
  // A reply whose identifier is not the latest belongs to a word no longer shown and is dropped.
  if (aTaskID != FWordListTicks || Manager == nullptr) return;
  QStringList Suggestions;
  if (!SpellingCalls(Manager)->SpellChecker_CopySuggestResults(Suggestions, Handle(), aTaskID)) return;
  for (const QString& Suggestion : Suggestions) SuggestionsLbx->AddItem(Suggestion);
}

void TSpellCheckFrm::SuggestionsLbxClick(TObject*) {
  // Searches from the end, so with several rows selected the lowest one in the list would be
  // taken.
  for (int I = SuggestionsLbx->Items().size() - 1; I >= 0; --I) {
    if (SuggestionsLbx->Selected(I)) {
      ReplamentWordEdt->SetText(SuggestionsLbx->Items().at(I));
      return;
    }
  }
}

void TSpellCheckFrm::ReplaceBtnClick(TObject*) {
  const QString Text = ReplamentWordEdt->Text();
  // An empty replacement is refused, so the button cannot be used to delete the word.
  if (Text.isEmpty() || FMsgEditorPanelObj == nullptr) return;
  // The steps depend on their order. Checking is off while the text changes, the request to go on
  // with the walk is in place before the new pass, and switching checking back on starts that
  // pass. The length passed is that of the misspelt word, not of its replacement.
  FMsgEditorPanelObj->SetMustCheckSpelling(false);
  FMsgEditorPanelObj->SetSearchNextWord(true);
  (void)FMsgEditorPanelObj->ReplaceEditorText(FWordIndex, static_cast<int>(FMisspelledWord.size()), Text);
  FMsgEditorPanelObj->SetMustCheckSpelling(true);
}

void TSpellCheckFrm::IgnoreBtnClick(TObject*) {
  // Continues the search right behind the skipped word: for index 10 and 5 characters, from 15.
  if (FMsgEditorPanelObj != nullptr)
    FMsgEditorPanelObj->CheckSpelling(true, FWordIndex + static_cast<int>(FMisspelledWord.size()));
}

void TSpellCheckFrm::CloseBtnClick(TObject*) { Close(); }

void TSpellCheckFrm::FormCloseQuery(TObject*, bool& CanClose) {
  // Lowered as soon as closing is asked for; from then on the launcher's SetParameters and
  // CloseForm do nothing.
  if (FSpellCheckFrmViewer != nullptr) FSpellCheckFrmViewer->SetFormIsShowing(false);
  CanClose = true;
}

void TSpellCheckFrm::FormClose(TObject*, TCloseAction& Action) {
  if (FSpellCheckFrmViewer != nullptr) FSpellCheckFrmViewer->SetFormIsShowing(false);
  // The launcher frees the dialog once its modal run is over.
  Action = caHide;
}

TSpellCheckFrmViewer::~TSpellCheckFrmViewer() { DestroyForm(); }

bool TSpellCheckFrmViewer::Execute(ISpellCheckEditor* aMsgEditorPanel, const QString& aWord, int aIdx,
                                   TCustomForm* aParentForm) {
  // ShowModal keeps processing events, so another call can arrive while the dialog is open; it is
  // turned away without touching the current form.
  if (FFormIsShowing) return false;
  FSpellCheckFrm.reset();
  TComponent* Owner = Application() != nullptr ? Application()->MainForm() : nullptr;
  FSpellCheckFrm = std::make_unique<TSpellCheckFrm>(Owner);
  FSpellCheckFrm->AfterConstruction();
  // The word, its index and the editor must be set before ShowModal, because FormShow uses them at
  // once.
  FSpellCheckFrm->SetSpellCheckFrmViewer(this);
  FSpellCheckFrm->SetWordIndex(aIdx);
  FSpellCheckFrm->SetMisspelledWord(aWord);
  FSpellCheckFrm->SetMsgEditorPanelObj(aMsgEditorPanel);
  FSpellCheckFrm->SetPopupParent(aParentForm);
  FSpellCheckFrm->AfterCreation();
  // Raised before the blocking call, since SetParameters, GetParameters and CloseForm act only
  // while it is set, and they are needed during the modal run.
  FFormIsShowing = true;
  FSpellCheckFrm->ShowModal();
  FFormIsShowing = false;
  FSpellCheckFrm.reset();
  return true;
}

void TSpellCheckFrmViewer::SetParameters(const QString& aWord, int aIdx) {
  if (!FFormIsShowing || !FSpellCheckFrm) return;
  // Both values are stored before the refresh, which computes the editor selection from the two
  // together.
  FSpellCheckFrm->SetWordIndex(aIdx);
  FSpellCheckFrm->SetMisspelledWord(aWord);
  FSpellCheckFrm->ShowMisspelledWord();
}

void TSpellCheckFrmViewer::GetParameters(QString& aWord, int& aIdx) const {
  if (FFormIsShowing && FSpellCheckFrm) {
    aWord = FSpellCheckFrm->MisspelledWord();
    aIdx = FSpellCheckFrm->WordIndex();
    return;
  }
  // With no dialog showing, the caller gets an empty word and index 0.
  aWord.clear();
  aIdx = 0;
}

void TSpellCheckFrmViewer::CloseForm() {
  if (!FFormIsShowing || !FSpellCheckFrm) return;
  // Only closes the form; the object lives on until Execute regains control and releases it.
  FSpellCheckFrm->Close();
  FFormIsShowing = false;
}

// Frees the form itself, unlike CloseForm.
void TSpellCheckFrmViewer::DestroyForm() {
  FFormIsShowing = false;
  FSpellCheckFrm.reset();
}

int TSpellCheckFrmViewer::WordIndex() const {
  return FFormIsShowing && FSpellCheckFrm ? FSpellCheckFrm->WordIndex() : 0;
}
