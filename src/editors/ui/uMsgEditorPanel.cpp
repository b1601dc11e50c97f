/*
 * Builds a spell-checked message editor on top of the plain editor panel. Text goes in as HTML
 * turned into RTF by an installed converter, and comes out as RTF parsed back into HTML with the
 * chosen signature added. A spelling pass starts in CheckSpelling, which cuts the words into
 * FWordList, numbers the task and hands it over. The answer returns as a window message, and
 * WndProc passes it to the handler that draws marks or the one that drives the correction dialog.
 * FWordListID ties an answer to its task, FChecking holds back further passes meanwhile, and
 * WordListCS guards the list they share.
 */
#include "editors/ui/uMsgEditorPanel.h"

#include <QApplication>
#include <QClipboard>
#include <QLoggingCategory>
#include <QMimeData>
#include <QTextEdit>
#include <exception>
#include <utility>

#include "editors/rtf/uRTFDocument.h"
#include "editors/ui/uSyntaxRichEdit.h"
#include "foundation/uMessageBoxes.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Menus.h"
#include "service/manager/uLanguageTable.h"
#include "service/manager/uManagerSettings.h"
#include "service/manager/uSpellingCalls.h"
#include "service/manager/uSpellingTaskLink.h"
#include "ui/controls/uColorComboBox.h"
#include "ui/controls/uMenuItemEx.h"

Q_LOGGING_CATEGORY(lcMsgEditorPanel, "quill.editors.msgeditor")

namespace {

constexpr int kNoSignatureSlot = 578;
constexpr int kLanguagesSlot = 583;
constexpr int kCopySlot = 659;
constexpr int kCutSlot = 660;
constexpr int kPasteSlot = 661;
constexpr int kUndoSlot = 662;
constexpr int kSelectAllSlot = 664;
constexpr int kSpellCheckSlot = 1032;
constexpr int kCorrectionEndedSlot = 46;
// A spelling task that has not come back after this long is given up, so that
// a lost answer cannot stop live checking for good.
constexpr qint64 kSpellingTaskTimeoutMs = 10000;

// One converter serves all the panels. As a function-local static it is built on first use, so it
// can be installed even while other static objects are still being set up.
TMsgEditorHTMLToRTF& HTMLToRTF() {
  static TMsgEditorHTMLToRTF Converter;
  return Converter;
}

QString Slot(int aSlot) { return GlobalTranslations().GetItem(aSlot); }

}  // namespace

// Installing an empty function takes the converter away again; LoadFromHTML then only logs a
// warning.
void SetMsgEditorHTMLToRTF(TMsgEditorHTMLToRTF aConverter) { HTMLToRTF() = std::move(aConverter); }

// The result is trimmed in both cases: "  <HTML><body>a" comes back without its blanks, while " Hi
// " becomes "<html><head></head><body>Hi</body></html>". An empty text gives a page with an empty
// body, so the converter is not called with an empty string.
QString MsgEditorHTMLPage(const QString& aHTMLString) {
  const QString Text = aHTMLString.trimmed();
  if (Text.left(5).toLower() == QLatin1String("<html")) return Text;
  return QStringLiteral("<html><head></head><body>") + Text + QStringLiteral("</body></html>");
}

TMsgEditorPanel::TMsgEditorPanel(TComponent* AOwner) : TEditorPanel(AOwner) {}

TMsgEditorPanel::~TMsgEditorPanel() {
  FSignatureInfoArray.clear();
  // The correction form works on this panel through ISpellCheckEditor, so it is taken down while
  // the panel's members still exist. The viewer is null when CreateEditor has not run.
  if (FSpellCheckFrmViewer) FSpellCheckFrmViewer->DestroyForm();
  FSpellCheckFrmViewer.reset();
}

void TMsgEditorPanel::AfterCreation() {
  TEditorPanel::AfterCreation();
  UpdateCfg();
}

void TMsgEditorPanel::UpdateCfg() {
  TDownloadManager* Manager = DownloadManager();
  if (Manager == nullptr) return;
  // Assigned directly because SetMustCheckSpelling would write the value just read back to the
  // settings. It also has to precede SetLanguage, whose CheckSpelling call looks at this switch.
  FMustCheckSpelling = ManagerSettings(Manager)->MustCheckSpelling();
  SetLanguage(ManagerSettings(Manager)->SpellCheckLang());
  CreateLanguagesSubMenu();
}

void TMsgEditorPanel::SetLanguage(const QString& aValue) {
  // Reading the configuration again with the same language must not start another pass.
  if (aValue == FLanguage) return;
  FLanguage = aValue;
  CheckSpelling(false, 0);
}

void TMsgEditorPanel::CreateLanguagesSubMenu() {
  if (FLanguagesMI == nullptr) return;
  FLanguagesMI->Clear();
  TDownloadManager* Manager = DownloadManager();
  if (Manager == nullptr) return;
  QStringList Names;
  if (!SpellingCalls(Manager)->GetAvlblDics(&Names)) return;
  const QString Current = ManagerSettings(Manager)->SpellCheckLang();
  for (int I = 0; I < Names.size(); ++I) {
    auto Item = std::make_unique<TMenuItemEx>(FPopupMenu);
    const int Language = LanguageTable(Manager)->SearchLanguage(Names[I]);
    const QString Description = Language >= 0 ? LanguageTable(Manager)->GetLanguageDescription(Language) : QString();
    Item->SetCaption(Description.isEmpty() ? Names[I] : Description);
    Item->SetRadioItem(true);
    // The tag is the dictionary's position in the list from GetAvlblDics. LanguageClick hands it
    // to GetDicName, so the items must keep that numbering; the caption cannot serve instead,
    // since it may be a description rather than the name.
    Item->SetTag(I);
    Item->SetChecked(Names[I] == Current);
    // The handler needs the item's address, taken before Item is moved into the menu. The move
    // passes on ownership but leaves the object where it is.
    TMenuItemEx* Raw = Item.get();
    Item->OnClick = [this, Raw](TObject*) { LanguageClick(Raw); };
    FLanguagesMI->Add(std::move(Item));
  }
}

void TMsgEditorPanel::LanguageClick(TMenuItemEx* aItem) {
  TDownloadManager* Manager = DownloadManager();
  if (Manager == nullptr || FLanguagesMI == nullptr) return;
  // A radio item checks itself and unchecks its neighbours.
  for (int I = 0; I < FLanguagesMI->Count(); ++I) FLanguagesMI->Items(I)->SetChecked(FLanguagesMI->Items(I) == aItem);
  // The name is looked up afresh from the tag; when none comes back, neither the panel's language
  // nor the stored one changes.
  const QString Name = SpellingCalls(Manager)->GetDicName(static_cast<int>(aItem->Tag()));
  if (Name.isEmpty()) return;
  SetLanguage(Name);
  ManagerSettings(Manager)->SetSpellCheckLang(Name);
}

bool TMsgEditorPanel::CreateEditor() {
  // The base must succeed first: the menu commands below act on the text edit inside the FEditor
  // it creates.
  if (!TEditorPanel::CreateEditor()) return false;
  FSpellCheckFrmViewer = std::make_unique<TSpellCheckFrmViewer>();
  FPopupMenu = TComponent::CreateOwned<TPopupMenu>(*this);
  // Hands each new item to the popup menu and leaves only a plain pointer in the field, so the
  // menu fields must not be deleted through this class.
  auto Add = [this](TMenuItemEx*& aField, const QString& aCaption, TNotifyEvent aClick) {
    auto Item = std::make_unique<TMenuItemEx>(FPopupMenu);
    Item->SetCaption(aCaption);
    Item->OnClick = std::move(aClick);
    TMenuItemEx* Raw = Item.get();
    FPopupMenu->Items().Add(std::move(Item));
    aField = Raw;
  };
  // Takes the pointers of the dividers, which nothing needs later. A caption of "-" makes an item
  // a dividing line.
  TMenuItemEx* Separator = nullptr;
  QTextEdit* Edit = FEditor->TextEdit();
  Add(FCutMI, Slot(kCutSlot), [Edit](TObject*) { Edit->cut(); });
  Add(FCopyMI, Slot(kCopySlot), [Edit](TObject*) { Edit->copy(); });
  Add(FPasteMI, Slot(kPasteSlot), [Edit](TObject*) { Edit->paste(); });
  Add(Separator, QStringLiteral("-"), {});
  Add(FUndoMI, Slot(kUndoSlot), [this](TObject*) { FEditor->Undo(); });
  Add(Separator, QStringLiteral("-"), {});
  Add(FSelectAllMI, Slot(kSelectAllSlot), [Edit](TObject*) { Edit->selectAll(); });
  Add(Separator, QStringLiteral("-"), {});
  Add(FLanguagesMI, Slot(kLanguagesSlot), {});
  Add(FSpellCheckMI, Slot(kSpellCheckSlot), [this](TObject*) {
    // The item flips its own check mark first, then the new state becomes the switch. MenuPopup
    // sets the mark again from FMustCheckSpelling at each opening, so changes made elsewhere show
    // up too.
    FSpellCheckMI->SetChecked(!FSpellCheckMI->Checked());
    SetMustCheckSpelling(FSpellCheckMI->Checked());
  });
  FPopupMenu->OnPopup = [this](TObject*) { MenuPopup(); };
  // With this policy Qt emits the signal connected below instead of showing the text edit's own
  // menu.
  Edit->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(Edit, &QWidget::customContextMenuRequested, Edit, [this, Edit](const QPoint& aPoint) {
    // For a scroll area such as QTextEdit the signal's point is in viewport coordinates, so it is
    // the viewport that must map it to the screen.
    const QPoint Global = Edit->viewport()->mapToGlobal(aPoint);
    FPopupMenu->Popup(Global.x(), Global.y());
  });
  return true;
}

TMenuItemEx* TMsgEditorPanel::MenuItem(TMenuEntry aEntry) const {
  switch (aEntry) {
    case meCut: return FCutMI;
    case meCopy: return FCopyMI;
    case mePaste: return FPasteMI;
    case meUndo: return FUndoMI;
    case meSelectAll: return FSelectAllMI;
    case meLanguages: return FLanguagesMI;
    case meSpellCheck: return FSpellCheckMI;
  }
  return nullptr;
}

void TMsgEditorPanel::MenuPopup() {
  // CreateEditor adds all the items together, so a missing cut item stands for a menu not built
  // yet.
  if (FEditor == nullptr || FCutMI == nullptr) return;
  FSpellCheckMI->SetChecked(FMustCheckSpelling);
  const bool Selected = FEditor->SelLength() > 0;
  FCutMI->SetEnabled(Selected);
  FCopyMI->SetEnabled(Selected);
  const QMimeData* Clip = QApplication::clipboard()->mimeData();
  FPasteMI->SetEnabled(Clip != nullptr && Clip->hasText());
  FUndoMI->SetEnabled(FEditor->CanUndo());
}

bool TMsgEditorPanel::CreateToolbar() {
  if (!TEditorPanel::CreateToolbar()) return false;
  FSignaturesCb = TComponent::CreateOwned<TComboBox>(*FButtonPnl);
  FSignaturesCb->SetParent(FButtonPnl);
  FSignaturesCb->SetStyle(csDropDownList);
  FSignaturesCb->SetTabStop(false);
  // The selector sits one padding to the right of the spelling button and takes its size from the
  // font box, so both must have been placed by the base call above.
  FSignaturesCb->SetBounds(FSpellCheckBtn->Left() + FSpellCheckBtn->Width() + FButtonPadding,
                           FButtonPnl->Padding().Top, FFontNamesCb->Width(), FFontNamesCb->Height());
  // The flag and the signature array may have been set before the toolbar existed; both are
  // applied here.
  FSignaturesCb->SetVisible(FShowSigSelector);
  FillSignatures();
  return true;
}

void TMsgEditorPanel::UpdateTranslation() {
  TEditorPanel::UpdateTranslation();
  // The selector's first entry is a translated text, so the whole list is built again.
  FillSignatures();
  if (FColorCb != nullptr) FColorCb->PopulateList();
  const std::pair<TMenuItemEx*, int> Captions[] = {{FCutMI, kCutSlot},          {FCopyMI, kCopySlot},
                                                   {FPasteMI, kPasteSlot},      {FUndoMI, kUndoSlot},
                                                   {FSelectAllMI, kSelectAllSlot}, {FLanguagesMI, kLanguagesSlot},
                                                   {FSpellCheckMI, kSpellCheckSlot}};
  for (const auto& [Item, SlotNumber] : Captions)
    if (Item != nullptr) Item->SetCaption(Slot(SlotNumber));
}

// --- HTML -------------------------------------------------------------------

void TMsgEditorPanel::LoadFromHTML(const QString& aHTMLString, bool IsSignature) {
  const TMsgEditorHTMLToRTF& Converter = HTMLToRTF();
  if (!Converter) {
    qCWarning(lcMsgEditorPanel) << "no HTML converter is installed; the message body stays empty";
    return;
  }
  const QString RTF = Converter(MsgEditorHTMLPage(aHTMLString), IsSignature);
  if (!RTF.isEmpty()) LoadFromRTF(RTF);
}

QString TMsgEditorPanel::SaveToHTML(bool aHeadless) const {
  // The same conditions under which SaveToRTF gives nothing, tested first so that no empty
  // document is parsed and turned into a page.
  if (FUpdating || !FInitialized || FClosing) return {};
  TRTFDocument Document;
  if (!Document.ParseString(SaveToRTF())) return {};
  Document.ProcessDoc();
  // The signature must be in the document before either HTML string is made, because it is written
  // as part of that output.
  Document.SetSignature(SelectedSignatureContents());
  return aHeadless ? Document.AsHeadlessHTMLString() : Document.GetAsHTMLString();
}

// --- Signatures ---------------------------------------------------------------

void TMsgEditorPanel::FillSignatures() {
  if (FSignaturesCb == nullptr) return;
  FSignaturesCb->ClearItems();
  // Entry 0 means no signature, so signature N of the array stands at entry N + 1. Each refill
  // selects entry 0 again; a caller that wants to keep a choice has to set it afterwards with
  // SetSelectedSignatureID.
  FSignaturesCb->AddItem(Slot(kNoSignatureSlot));
  for (const TSignatureInfo& Info : FSignatureInfoArray) FSignaturesCb->AddItem(Info.name);
  FSignaturesCb->SetItemIndex(0);
}

void TMsgEditorPanel::SetShowSigSelector(bool aValue) {
  FShowSigSelector = aValue;
  if (FSignaturesCb != nullptr) FSignaturesCb->SetVisible(aValue);
}

bool TMsgEditorPanel::CopyFromSignatureInfoArray(const TSignatureInfoArray& aSrcArray) {
  // The array is kept even when the result is false; if the toolbar does not exist yet,
  // CreateToolbar fills the selector from it.
  FSignatureInfoArray = aSrcArray;
  if (FSignaturesCb == nullptr || !FShowSigSelector) return false;
  FillSignatures();
  return true;
}

const TSignatureInfo* TMsgEditorPanel::SelectedSignature() const {
  if (FSignaturesCb == nullptr || !FShowSigSelector || FSignatureInfoArray.isEmpty()) return nullptr;
  const int Index = FSignaturesCb->ItemIndex();
  // With three signatures the entries run from 0 to 3: entry 3 gives element 2, while entry 0 and
  // an empty selection of -1 give none. The pointer leads into FSignatureInfoArray and must not be
  // held across a new assignment of the array.
  if (Index <= 0 || Index > FSignatureInfoArray.size()) return nullptr;
  return &FSignatureInfoArray[Index - 1];
}

QString TMsgEditorPanel::SelectedSignatureContents() const {
  const TSignatureInfo* Info = SelectedSignature();
  return Info != nullptr ? Info->contents : QString();
}

qint32 TMsgEditorPanel::SelectedSignatureID() const {
  const TSignatureInfo* Info = SelectedSignature();
  return Info != nullptr ? Info->id : 0;
}

void TMsgEditorPanel::SetSelectedSignatureID(qint32 aValue) {
  if (FSignaturesCb == nullptr || !FShowSigSelector) return;
  // Searched from the end, so the last of several signatures with the same ID wins. An unknown ID
  // leaves the selection alone.
  for (auto I = FSignatureInfoArray.size() - 1; I >= 0; --I) {
    if (FSignatureInfoArray[I].id != aValue) continue;
    FSignaturesCb->SetItemIndex(static_cast<int>(I) + 1);
    return;
  }
}

// --- Spelling -----------------------------------------------------------------

void TMsgEditorPanel::SetEditorSelection(int aMin, int aMax) {
  if (FEditor != nullptr) FEditor->SetSelection(aMin, aMax);
}

bool TMsgEditorPanel::ReplaceEditorText(int aIndex, int aLength, const QString& aNewWord) {
  return FEditor != nullptr && FEditor->ReplaceText(aIndex, aLength, aNewWord);
}

void TMsgEditorPanel::SetMustCheckSpelling(bool aValue) {
  // Set before the pass is requested, as CheckSpelling returns at once while the switch is off.
  FMustCheckSpelling = aValue;
  if (aValue)
    CheckSpelling(false, 0);
  else
    (void)ClearSpellingMarks();
  if (TDownloadManager* Manager = DownloadManager()) ManagerSettings(Manager)->SetMustCheckSpelling(aValue);
}

void TMsgEditorPanel::CheckSpelling(bool aSingleWord, int aWordIdx) {
  if (!FMustCheckSpelling || FEditor == nullptr || FClosing) return;
  const std::lock_guard Guard(WordListCS);
  // Only one pass may be out at a time, and requests made meanwhile are dropped, not queued. After
  // 9999 ms a request still gives way to the old task; from 10000 ms on the old task is abandoned
  // and this request goes ahead.
  if (FChecking) {
    if (FTaskAge.isValid() && FTaskAge.elapsed() < kSpellingTaskTimeoutMs) return;
    qCInfo(lcMsgEditorPanel) << "a spelling task did not come back; it is given up";
    FChecking = false;
  }
  TDownloadManager* Manager = DownloadManager();
  if (Manager == nullptr) return;
  FWordList.clear();
  if (!ExtractWords(FWordList)) return;
  // The new number makes a late answer to an abandoned task fail the ID test in WordListDone and
  // NextWordDone.
  FWordListID = ManagerSettings(Manager)->NextSpellCheckTaskID();
  // The result decides whether an answer is awaited: if the task is not accepted, FChecking stays
  // false and the next edit or scroll can try again.
  FChecking = SpellingCalls(Manager)->SpellChecker_AddSpellingTask(FWordList, Handle(), FWordListID, aSingleWord,
                                                                   aWordIdx, FEditor->FirstCheckedChar(),
                                                                   FEditor->LastCheckedChar(), FLanguage);
  if (FChecking) FTaskAge.start();
}

void TMsgEditorPanel::WordListDone(quint32 aTaskID) {
  TDownloadManager* Manager = DownloadManager();
  {
    const std::lock_guard Guard(WordListCS);
    // An answer to an earlier task must not be laid over the present word list.
    if (aTaskID != FWordListID || Manager == nullptr) return;
    if (!SpellingCalls(Manager)->SpellChecker_CopyWordListResults(FWordList, Handle(), FWordListID)) return;
    (void)ShowSpellingMarks();
    // Cleared only after the marks are drawn, so that a change notice raised by the drawing does
    // not start another pass. It must be cleared before the CheckSpelling call below, which would
    // otherwise be dropped.
    FChecking = false;
  }
  if (!FSearchNextWord) return;
  // The request counts once; left set, each later full pass would start another search for the
  // next word.
  FSearchNextWord = false;
  if (!FSpellCheckFrmViewer) return;
  QString Word;
  int Index = 0;
  FSpellCheckFrmViewer->GetParameters(Word, Index);
  // The search resumes just behind the word last shown: for "teh" at index 10 it starts from 13.
  CheckSpelling(true, Index + static_cast<int>(Word.size()));
}

void TMsgEditorPanel::NextWordDone(quint32 aTaskID) {
  TDownloadManager* Manager = DownloadManager();
  bool Found = false;
  QString Word;
  int Index = 0;
  {
    const std::lock_guard Guard(WordListCS);
    if (aTaskID != FWordListID || FEditor == nullptr || Manager == nullptr) return;
    if (!SpellingCalls(Manager)->SpellChecker_CopyNextWordResults(FWordList, Handle(), FWordListID)) return;
    // Walks the list from its end and stops at the first rejected word met, so with several
    // rejected words the last one in the list is taken. Text and index are copied out because the
    // list is guarded only inside this block.
    for (auto It = FWordList.rbegin(); It != FWordList.rend(); ++It) {
      if (It->FCorrect) continue;
      Found = true;
      Word = It->FText;
      Index = It->FIdx;
      break;
    }
    // Released together with the lock before any dialog work, so that a correction made there can
    // start a pass of its own.
    FChecking = false;
  }
  if (Found) {
    // A form already on screen is given the next word and the editor's selection is moved here;
    // otherwise Execute opens it with this panel as the editor to correct.
    if (FSpellCheckFrmViewer->FormIsShowing()) {
      FSpellCheckFrmViewer->SetParameters(Word, Index);
      SetEditorSelection(Index, Index + static_cast<int>(Word.size()));
    } else {
      (void)FSpellCheckFrmViewer->Execute(this, Word, Index, GetParentForm(this));
    }
    return;
  }
  if (FSpellCheckFrmViewer) {
    // No rejected word is left: equal bounds collapse the selection to a caret at the last word
    // shown, then the form closes before the closing message appears.
    const int Last = FSpellCheckFrmViewer->WordIndex();
    SetEditorSelection(Last, Last);
    FSpellCheckFrmViewer->CloseForm();
  }
  ShowInfoMessage(Handle(), QString(), Slot(kCorrectionEndedSlot));
}

void TMsgEditorPanel::EditorChanged(TObject*) {
  if (!FInitialized || FUpdating || FChecking || FClosing) return;
  CheckSpelling(true, 0);
}

void TMsgEditorPanel::EditorTextChange(TObject* Sender) {
  TEditorPanel::EditorTextChange(Sender);
  CheckSpelling(false, 0);
}

// Scrolling moves the checked window, so words that come into view need a pass even though the
// text has not changed.
void TMsgEditorPanel::EditorScroll(TObject*) { CheckSpelling(false, 0); }

void TMsgEditorPanel::EditorKeyDown(TObject* Sender, int& aKey, TShiftState aShift) {
  // The base handles the key first, while it still has its value; setting it to zero afterwards
  // swallows it.
  TEditorPanel::EditorKeyDown(Sender, aKey, aShift);
  // The rich edit's own short cuts for line spacing and sub- and superscript:
  // the message could not carry them.
  if (aShift.testFlag(ssCtrl) && (aKey == 0x2B || aKey == 0x32 || aKey == 0x35 || aKey == 0x3D)) aKey = 0;
}

void TMsgEditorPanel::WndProc(TMessage& aMessage) {
  // Answers arrive as messages whose WParam carries the task number. An exception from handling
  // one is logged and the message counts as done, so it does not escape through the window
  // procedure. Other messages reach the base outside the try block, and their exceptions are not
  // caught here.
  try {
    switch (aMessage.Msg) {
      case SPELLCHECK_WORDLIST_DONE_MSG: WordListDone(static_cast<quint32>(aMessage.WParam)); return;
      case SPELLCHECK_NEXTWORD_DONE_MSG: NextWordDone(static_cast<quint32>(aMessage.WParam)); return;
      default: break;
    }
  } catch (const std::exception& E) {
    qCWarning(lcMsgEditorPanel) << "a spelling result could not be handled:" << E.what();
    return;
  }
  TEditorPanel::WndProc(aMessage);
}
