/*
 * Lets the user edit the texts of all stored languages in a working copy and writes the whole set
 * back at once. When shown, it requests the languages from the settings service; the reply message
 * fills the working list, from which two virtual list boxes fetch their rows on demand. The tool
 * buttons and the in-place editor change only that list and mark it modified. OK sends a modified
 * list to the store and the reply closes the dialog, while Cancel drops the changes.
 * TranslationListCS guards the list and StatusCS the busy status; both are created in
 * AfterConstruction, so that must run before the dialog is used.
 */
#include "i18n/ui/uLanguageManager.h"

#include <QFileInfo>
#include <algorithm>
#include <exception>

#include "foundation/uDisplayMetrics.h"
#include "foundation/uFileNames.h"
#include "foundation/uMessageBoxes.h"
#include "foundation/uNumberConversions.h"
#include "i18n/ui/uAddLanguageFrm.h"
#include "platform/gfx/FrameControls.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/StyleServices.h"
#include "service/manager/uLanguageListCalls.h"
#include "service/manager/uManagerSettings.h"
#include "service/manager/uManagerWindows.h"
#include "storage/core/uMessageNumbers.h"
#include "ui/controls/uCustomUxTheme.h"
#include "ui/controls/uImgLibrary.h"
#include "ui/controls/uUiLog.h"
#include "ui/uDrawFaces.h"

namespace {

// Translation slots of the dialog's texts.
constexpr int kCaptionSlot = 584;
constexpr int kIndexSlot = 1038;
constexpr int kTextSlot = 846;
constexpr int kOkSlot = 187;
constexpr int kCancelSlot = 186;
constexpr int kAddSlot = 1185;
constexpr int kRemoveSlot = 1180;
constexpr int kExportSlot = 1213;
constexpr int kImportSlot = 1214;
constexpr int kFilterSlot = 1037;
constexpr int kDatabaseErrorSlot = 1045;
constexpr int kLoadErrorSlot = 1035;
constexpr int kErrorSlot = 133;
constexpr int kSaveErrorSlot = 1036;
// Icons of the tool buttons.
constexpr int kAddIcon = 4;
constexpr int kRemoveIcon = 178;
constexpr int kExportIcon = 80;
constexpr int kImportIcon = 128;
constexpr int kIconSize = 16;
// The draw action of the plain draw event: draw the whole row, marked.
constexpr unsigned kPlainDrawMarker = 0x80000000u;
constexpr int kIndexColumnWidth = 50;
// The editor over a 20-pixel row, 3 pixels below its top.
constexpr int kEditorHeight = 15;

TSpeedButton* MakeToolButton(TCustomForm& aForm, TWinControl& aParent, int aLeft) {
  auto* Button = TComponent::CreateOwned<TSpeedButton>(aForm);
  Button->SetParent(&aParent);
  Button->SetBounds(aLeft, 4, 23, 22);
  Button->SetFlat(true);
  Button->SetShowHint(true);
  return Button;
}

// Places a button of the bottom panel; anchoring it right and top keeps its distance from the
// right edge when the panel's width changes.
TButton* MakeButton(TCustomForm& aForm, TWinControl& aParent, int aLeft) {
  auto* Button = TComponent::CreateOwned<TButton>(aForm);
  Button->SetParent(&aParent);
  Button->SetBounds(aLeft, 4, 75, 25);
  Button->SetAnchors(akRight | akTop);
  return Button;
}

}  // namespace

TLanguageManagerFrm::TLanguageManagerFrm(TComponent* AOwner) : TChildFormEx(AOwner) {
  SetCaption(QStringLiteral("Language manager"));
  SetBorderStyle(bsSingle);
  SetBorderIcons(biSystemMenu | biMinimize);
  SetBounds(0, 0, 894, 572);

  Panel1 = TComponent::CreateOwned<TPanel>(*this);
  Panel1->SetParent(this);
  Panel1->SetShowCaption(false);
  Panel1->SetParentColor(true);
  Panel1->SetHeight(34);
  Panel1->SetAlign(alBottom);
  // Two 75-pixel buttons, each followed by an 8-pixel gap: OK starts at 728 and ends at 803,
  // Cancel runs from 811 to 886 of the 894 pixels.
  OkBtn = MakeButton(*this, *Panel1, 894 - 2 * (75 + 8));
  CancelBtn = MakeButton(*this, *Panel1, 894 - 75 - 8);

  LeftPnl = TComponent::CreateOwned<TPanelEx>(*this);
  LeftPnl->SetParent(this);
  LeftPnl->SetWidth(200);
  LeftPnl->SetAlign(alLeft);
  ButtonPnl = TComponent::CreateOwned<TPanel>(*this);
  ButtonPnl->SetParent(LeftPnl);
  ButtonPnl->SetShowCaption(false);
  ButtonPnl->SetParentColor(true);
  ButtonPnl->SetHeight(30);
  ButtonPnl->SetAlign(alTop);
  AddBtn = MakeToolButton(*this, *ButtonPnl, 3);
  RemoveBtn = MakeToolButton(*this, *ButtonPnl, 32);
  ExportBtn = MakeToolButton(*this, *ButtonPnl, 61);
  ImportBtn = MakeToolButton(*this, *ButtonPnl, 90);
  LanguagesLbx = TComponent::CreateOwned<TListBoxEx>(*this);
  LanguagesLbx->SetParent(LeftPnl);
  LanguagesLbx->SetAlign(alClient);
  // A virtual list box holds no strings: SetCount gives it its rows, OnData supplies a row's text
  // and OnDataFind looks a text up. After a change to the working list, the count must therefore
  // be set again.
  LanguagesLbx->SetStyle(lbVirtual);
  LanguagesLbx->SetItemHeight(20);

  RightPnl = TComponent::CreateOwned<TPanelEx>(*this);
  RightPnl->SetParent(this);
  RightPnl->SetColor(clWhite);
  RightPnl->SetAlign(alClient);
  TranslationsHC = TComponent::CreateOwned<THeaderControl>(*this);
  TranslationsHC->SetParent(RightPnl);
  TranslationsHC->SetHeight(30);
  TranslationsHC->SetStyle(hsFlat);
  TranslationsHC->SetNoSizing(true);
  TranslationsHC->SetAlign(alTop);
  THeaderSection* IndexSection = TranslationsHC->AddSection(QString(), kIndexColumnWidth);
  IndexSection->SetAlignment(taRightJustify);
  // Equal minimum and maximum widths pin the number column, on which the OnResize handler relies
  // when it gives the rest to the text column.
  IndexSection->SetMinWidth(kIndexColumnWidth);
  IndexSection->SetMaxWidth(kIndexColumnWidth);
  IndexSection->SetAllowClick(false);
  TranslationsHC->AddSection(QString(), 644)->SetAllowClick(false);
  TranslationsLbx = TComponent::CreateOwned<TListBoxEx>(*this);
  TranslationsLbx->SetParent(RightPnl);
  TranslationsLbx->SetAlign(alClient);
  TranslationsLbx->SetStyle(lbVirtual);
  TranslationsLbx->SetItemHeight(20);
  TranslationsLbx->SetCustomDrawItem(true);
  // With the selection hidden, DrawTranslationRow paints no row highlighted; the editor shows
  // which row is being worked on.
  TranslationsLbx->SetHideSelection(true);
  TranslationsLbx->SetShowFocusRect(false);
  TranslationsLbx->SetAutoComplete(false);
  TranslationsEdt = TComponent::CreateOwned<TEdit>(*this);
  TranslationsEdt->SetParent(RightPnl);
  TranslationsEdt->SetBorderStyle(bsNone);
  TranslationsEdt->SetHeight(kEditorHeight);
  TranslationsEdt->SetVisible(false);
  OpenDialog1 = TComponent::CreateOwned<TOpenDialog>(*this);
  SaveDialog1 = TComponent::CreateOwned<TSaveDialog>(*this);
  // Scaling must follow the creation of all controls, as the sizes above are for 96 pixels per
  // inch; at 144 a 30-pixel header becomes 45 high.
  if (const int Ppi = GetScreenPixelsPerInch(); Ppi > 0 && Ppi != 96) ChangeScale(Ppi, 96, true);

  OnShow = [this](TObject* Sender) { FormShow(Sender); };
  OnCloseQuery = [this](TObject* Sender, bool& CanClose) { FormCloseQuery(Sender, CanClose); };
  OnClose = [this](TObject* Sender, TCloseAction& Action) { FormClose(Sender, Action); };
  // The cursor is derived again from the status as the mouse moves over these controls, so it
  // shows the busy form just while a request is outstanding.
  const auto Moved = [this](TObject*, TShiftState, int, int) { UpdateCursor(); };
  OnMouseMove = Moved;
  for (TWinControl* Control : std::initializer_list<TWinControl*>{ButtonPnl, AddBtn, RemoveBtn, ExportBtn, ImportBtn,
                                                                  LanguagesLbx, Panel1, OkBtn, CancelBtn})
    Control->OnMouseMove = Moved;
  AddBtn->OnClick = [this](TObject* Sender) { AddBtnClick(Sender); };
  RemoveBtn->OnClick = [this](TObject* Sender) { RemoveBtnClick(Sender); };
  ExportBtn->OnClick = [this](TObject* Sender) { ExportBtnClick(Sender); };
  ImportBtn->OnClick = [this](TObject* Sender) { ImportBtnClick(Sender); };
  OkBtn->OnClick = [this](TObject* Sender) { OkBtnClick(Sender); };
  CancelBtn->OnClick = [this](TObject* Sender) { CancelBtnClick(Sender); };
  LanguagesLbx->OnClick = [this](TObject*) { RefreshTranslationsList(); };
  LanguagesLbx->OnChange = [this](TObject*) { RefreshTranslationsList(); };
  LanguagesLbx->OnData = [this](TWinControl*, int Index, QString& Data) {
    // The index is checked under the same lock as the read, because the list may have shrunk since
    // the row count was set; such a row shows as empty.
    const TCSGuard Guard(TranslationListCS.get());
    Data = Guard && FTranslationList && Index >= 0 && Index < FTranslationList->Count() && (*FTranslationList)[Index]
               ? (*FTranslationList)[Index]->LangName()
               : QString();
  };
  LanguagesLbx->OnDataFind = [this](TWinControl*, const QString& Text) {
    const TCSGuard Guard(TranslationListCS.get());
    return Guard && FTranslationList ? FTranslationList->SearchTranslation(Text) : -1;
  };
  TranslationsLbx->OnData = [this](TWinControl*, int Index, QString& Data) {
    if (!GetTranslationText(LanguagesLbx->ItemIndex(), Index, Data)) Data.clear();
  };
  TranslationsLbx->OnDataFind = [this](TWinControl*, const QString& Text) {
    const TCSGuard Guard(TranslationListCS.get());
    const int Language = LanguagesLbx->ItemIndex();
    if (!Guard || !FTranslationList || Language < 0 || Language >= FTranslationList->Count() ||
        !(*FTranslationList)[Language])
      return -1;
    // Rows and slots share their numbers, so the slot found is also the row. SearchItem takes no
    // lock itself and relies on the guard held here.
    return (*FTranslationList)[Language]->SearchItem(Text);
  };
  TranslationsLbx->OnCustomDrawItem = [this](TWinControl*, int I, const TRect& R, TOwnerDrawState S, unsigned A) {
    DrawTranslationItem(I, R, S, A);
  };
  TranslationsLbx->OnDrawItem = [this](TWinControl*, int I, const TRect& R, TOwnerDrawState S) {
    // The plain event brings no draw action, so a full redraw is passed; the marker bit keeps
    // DrawTranslationItem from adding a focus rectangle.
    DrawTranslationItem(I, R, S, win::ODA_DRAWENTIRE | kPlainDrawMarker);
  };
  TranslationsLbx->OnKeyPress = [this](TObject*, QChar& Key) { TranslationsLbxKeyPress(Key); };
  TranslationsLbx->OnMouseUp = [this](TObject*, TMouseButton B, TShiftState, int X, int Y) {
    TranslationsLbxMouseUp(B, X, Y);
  };
  // The editor sits at fixed coordinates over its row, so it would cover a different row after
  // scrolling. Hiding it discards the text typed so far.
  TranslationsLbx->OnScroll = [this](TObject*) { HideEditor(); };
  TranslationsEdt->OnKeyPress = [this](TObject*, QChar& Key) { TranslationsEdtKeyPress(Key); };
  // Leaving the editor by any route that moves the focus stores the text, unless HideEditor has
  // barred it through FAllowSave.
  TranslationsEdt->OnExit = [this](TObject*) { SaveEditor(); };
  TranslationsHC->OnResize = [this](TObject*) {
    // The text column takes what the 50-pixel number column leaves: a 694-pixel header gives 644,
    // and a header narrower than 50 gives 0.
    if (THeaderSection* Text = TranslationsHC->Section(1))
      Text->SetWidth(std::max(TranslationsHC->Width() - kIndexColumnWidth, 0));
  };
}

TLanguageManagerFrm::~TLanguageManagerFrm() {
  // A dialog that goes while a request is outstanding leaves no busy cursor.
  if (Status() == 2) SetScreenCursor(crDefault);
  // The controls go first: their painting and their data requests read the
  // working list under its lock.
  DestroyComponents();
  // The list is freed under its lock, so both locks are released only afterwards.
  DestroyTranslationList();
  StatusCS.reset();
  TranslationListCS.reset();
}

void TLanguageManagerFrm::AfterConstruction() {
  TChildFormEx::AfterConstruction();
  // The locks come before the list, since CreateTranslationList creates nothing unless it can
  // enter TranslationListCS.
  StatusCS = std::make_unique<TCriticalSectionWrapper>();
  TranslationListCS = std::make_unique<TCriticalSectionWrapper>();
  CreateTranslationList();
}

void TLanguageManagerFrm::AfterCreation() {
  TChildFormEx::AfterCreation();
  // The images depend on the manager's style settings, which is why the launcher sets the manager
  // before it calls AfterCreation.
  LoadButtonImages();
}

// The manager given by the launcher wins; without one, the result of DownloadManager() is used,
// which callers still check for null.
TDownloadManager* TLanguageManagerFrm::Manager() const { return FManager ? FManager : DownloadManager(); }

// A status of 2 means that a load or store request is outstanding, 0 that none is. A lock that
// cannot be entered also reads as 0, so the cursor falls back to the default.
int TLanguageManagerFrm::Status() {
  const TCSGuard Guard(StatusCS.get());
  return Guard ? FStatus : 0;
}

void TLanguageManagerFrm::SetStatus(int aValue) {
  const TCSGuard Guard(StatusCS.get());
  if (Guard) FStatus = aValue;
}

void TLanguageManagerFrm::UpdateCursor() { SetScreenCursor(Status() == 2 ? crAppStart : crDefault); }

void TLanguageManagerFrm::LoadButtonImages() {
  if (GlobalImgLibrary == nullptr) return;
  TDMSettings* Service = ManagerSettings(Manager());
  // The toolbar colour of the theme is used only when a service exists, it is not set to the
  // default style and styles are enabled; otherwise the icons get the system's button face.
  const bool Styled = Service != nullptr && !Service->DefaultStyle() && AreStylesEnabled();
  const TColor Background = Styled ? TCustomUxTheme::GetToolBtnBkgColor() : ColorToRGB(clBtnFace);
  GlobalImgLibrary->LoadImage(kAddIcon, AddBtn, Background, true, kIconSize, kIconSize);
  GlobalImgLibrary->LoadImage(kRemoveIcon, RemoveBtn, Background, true, kIconSize, kIconSize);
  GlobalImgLibrary->LoadImage(kExportIcon, ExportBtn, Background, true, kIconSize, kIconSize);
  GlobalImgLibrary->LoadImage(kImportIcon, ImportBtn, Background, true, kIconSize, kIconSize);
}

// --- Showing, loading and storing

void TLanguageManagerFrm::FormShow(TObject*) {
  const TTranslationsEx& Texts = GlobalTranslations();
  SetCaption(Texts.GetItem(kCaptionSlot));
  if (TranslationsHC->SectionCount() >= 2) {
    TranslationsHC->Section(0)->SetText(Texts.GetItem(kIndexSlot));
    TranslationsHC->Section(1)->SetText(Texts.GetItem(kTextSlot));
  }
  OkBtn->SetCaption(Texts.GetItem(kOkSlot));
  CancelBtn->SetCaption(Texts.GetItem(kCancelSlot));
  AddBtn->SetHint(Texts.GetItem(kAddSlot));
  RemoveBtn->SetHint(Texts.GetItem(kRemoveSlot));
  ExportBtn->SetHint(Texts.GetItem(kExportSlot));
  ImportBtn->SetHint(Texts.GetItem(kImportSlot));
  // The languages arrive later as a message to this window; until then the lists have no rows to
  // show.
  RequestAllLanguages();
}

void TLanguageManagerFrm::RequestAllLanguages() {
  const TCSGuard Guard(StatusCS.get());
  TDownloadManager* Service = Manager();
  // The status changes only once the service has accepted the request; a refusal leaves status and
  // cursor alone, as no reply would come to reset them.
  if (!Guard || Service == nullptr || !LanguageListCalls(Service)->Settings_GetAllLanguages(Handle())) return;
  // Written directly rather than through SetStatus, because the status lock is already held.
  FStatus = 2;
  SetScreenCursor(crAppStart);
}

void TLanguageManagerFrm::WndProc(TMessage& aMessage) {
  try {
    switch (aMessage.Msg) {
      // Both replies end here and do not reach the base class. An exception from their handlers is
      // logged and goes no further, so it does not escape into the message dispatch.
      case SETTINGSDB_TRANSLATIONS_LOADED_MSG: AllLanguagesLoadedMsg(aMessage); return;
      case SETTINGSDB_TRANSLATIONS_SAVED_MSG: AllLanguagesSavedMsg(aMessage); return;
      default: break;
    }
  } catch (const std::exception& E) {
    qCWarning(lcUi) << "the language manager failed on a reply:" << E.what();
    return;
  }
  TChildFormEx::WndProc(aMessage);
}

void TLanguageManagerFrm::AllLanguagesLoadedMsg(TMessage& aMessage) {
  // The request is over whatever its outcome, so the busy state ends before the result is looked
  // at.
  SetStatus(0);
  UpdateCursor();
  // A non-zero WParam reports success. Only then is the service's list copied, and a failed copy
  // gives the same error as a failed load.
  if (IntToBool(static_cast<int>(aMessage.WParam)) && CopyTranslationList()) {
    // The languages come first: the texts are those of the selected language, so row 0 must be
    // selected before the second list is refreshed.
    RefreshLanguagesList();
    if (LanguagesLbx->Count() > 0) LanguagesLbx->SetItemIndex(0);
    RefreshTranslationsList();
    return;
  }
  ShowErrorMessage(Handle(), GlobalTranslations().GetItem(kDatabaseErrorSlot), GlobalTranslations().GetItem(kLoadErrorSlot));
}

void TLanguageManagerFrm::AllLanguagesSavedMsg(TMessage& aMessage) {
  try {
    // FormCloseQuery refuses to close while FSaving is set, so it must be cleared before Close
    // below.
    FSaving = false;
    SetStatus(0);
    UpdateCursor();
    // The store was answered: the caller translates its interface again, also
    // after a reply that reports a failure.
    if (FViewer) FViewer->SetFormResult(true);
    if (!IntToBool(static_cast<int>(aMessage.WParam)))
      ShowErrorMessage(Handle(), GlobalTranslations().GetItem(kDatabaseErrorSlot),
                       GlobalTranslations().GetItem(kSaveErrorSlot));
  } catch (const std::exception& E) {
    qCWarning(lcUi) << "the language manager failed on the store reply:" << E.what();
  }
  // Placed after the try block, so that the dialog closes even when handling the reply has thrown.
  Close();
}

bool TLanguageManagerFrm::CopyTranslationList() {
  const TCSGuard Guard(TranslationListCS.get());
  TDownloadManager* Service = Manager();
  return Guard && Service != nullptr && LanguageListCalls(Service)->Settings_CopyToTranslationsList(FTranslationList);
}

bool TLanguageManagerFrm::SaveTranslationList() {
  const TCSGuard Guard(TranslationListCS.get());
  TDownloadManager* Service = Manager();
  // True means only that the store request was accepted. Its outcome comes as the saved message to
  // this window, which is why OkBtnClick does not close after a success.
  return Guard && Service != nullptr &&
         LanguageListCalls(Service)->Settings_SetAllLanguages(Handle(), FTranslationList.get());
}

void TLanguageManagerFrm::CreateTranslationList() {
  const TCSGuard Guard(TranslationListCS.get());
  if (Guard) FTranslationList = std::make_unique<TTranslationList>();
}

void TLanguageManagerFrm::DestroyTranslationList() {
  const TCSGuard Guard(TranslationListCS.get());
  if (!Guard || !FTranslationList) return;
  FTranslationList->ClearAndFree();
  FTranslationList.reset();
}

// --- The working list

int TLanguageManagerFrm::LanguageCount() {
  const TCSGuard Guard(TranslationListCS.get());
  return Guard && FTranslationList ? FTranslationList->Count() : 0;
}

// Fetches one slot text for painting and editing. It returns false for an unknown language, a null
// item or a slot outside 0 to 2052, and the text is emptied first so that a failure leaves no
// earlier one behind.
bool TLanguageManagerFrm::GetTranslationText(int aLangIdx, int aSlotIdx, QString& aText) {
  aText.clear();
  const TCSGuard Guard(TranslationListCS.get());
  if (!Guard || !FTranslationList || aLangIdx < 0 || aLangIdx >= FTranslationList->Count() || aSlotIdx < 0 ||
      aSlotIdx >= TTranslations::Count() || !(*FTranslationList)[aLangIdx])
    return false;
  aText = (*FTranslationList)[aLangIdx]->GetItem(aSlotIdx);
  return true;
}

// Returns true for any valid language and slot, even when the new text equals the old one; the
// caller then counts it as a change.
bool TLanguageManagerFrm::SetTranslationText(int aLangIdx, int aSlotIdx, const QString& aText) {
  const TCSGuard Guard(TranslationListCS.get());
  if (!Guard || !FTranslationList || aLangIdx < 0 || aLangIdx >= FTranslationList->Count() || aSlotIdx < 0 ||
      aSlotIdx >= TTranslations::Count() || !(*FTranslationList)[aLangIdx])
    return false;
  (*FTranslationList)[aLangIdx]->SetItem(aSlotIdx, aText);
  return true;
}

int TLanguageManagerFrm::CreateLanguage(int aSrcIdx, int aNewCode, int aNewSubCode, const QString& aNewName) {
  int Result = -1;
  {
    // The inner block releases the lock before the refreshes, which enter it again through
    // LanguageCount and HasSelectedLanguage.
    const TCSGuard Guard(TranslationListCS.get());
    if (Guard && FTranslationList) Result = FTranslationList->CreateTranslation(aSrcIdx, aNewCode, aNewSubCode, aNewName);
  }
  RefreshLanguagesList();
  RefreshTranslationsList();
  return Result;
}

bool TLanguageManagerFrm::DeleteLanguage(int aIdx) {
  bool Result = false;
  {
    const TCSGuard Guard(TranslationListCS.get());
    if (Guard && FTranslationList) Result = FTranslationList->DeleteAndFreeTranslation(aIdx);
  }
  // The list boxes are refreshed even after a failed delete, which only repeats the current state.
  RefreshLanguagesList();
  RefreshTranslationsList();
  return Result;
}

bool TLanguageManagerFrm::ExportLanguage(int aIdx, const QString& aFileName) {
  // The lock is held for the whole export, so the texts cannot change under it; nothing in the
  // working list is altered and no refresh is needed.
  const TCSGuard Guard(TranslationListCS.get());
  return Guard && FTranslationList && FTranslationList->ExportTranslation(aIdx, aFileName);
}

bool TLanguageManagerFrm::ImportLanguage(const QString& aFileName) {
  bool Result = false;
  {
    const TCSGuard Guard(TranslationListCS.get());
    if (Guard && FTranslationList) Result = FTranslationList->ImportTranslation(aFileName);
  }
  // An imported language is appended at the end, so the selected row still names the same language
  // after the refresh.
  RefreshLanguagesList();
  RefreshTranslationsList();
  return Result;
}

bool TLanguageManagerFrm::HasSelectedLanguage() {
  const TCSGuard Guard(TranslationListCS.get());
  const int Row = LanguagesLbx->ItemIndex();
  return Guard && FTranslationList && Row >= 0 && Row < FTranslationList->Count();
}

QString TLanguageManagerFrm::SelectedLanguage() {
  const TCSGuard Guard(TranslationListCS.get());
  const int Row = LanguagesLbx->ItemIndex();
  if (!Guard || !FTranslationList || Row < 0 || Row >= FTranslationList->Count() || !(*FTranslationList)[Row])
    return QString();
  return (*FTranslationList)[Row]->LangName();
}

bool TLanguageManagerFrm::GetLanguageNames(QStringList* aList) {
  const TCSGuard Guard(TranslationListCS.get());
  if (aList == nullptr || !Guard || !FTranslationList) return false;
  aList->clear();
  for (int Index = 0; Index < FTranslationList->Count(); ++Index)
    if (const TTranslations* Item = (*FTranslationList)[Index]) aList->append(Item->LangName());
  // An empty result counts as failure, so AddBtnClick opens no dialog when there is no language to
  // copy from.
  return !aList->isEmpty();
}

void TLanguageManagerFrm::RefreshLanguagesList() {
  const int Selected = LanguagesLbx->ItemIndex();
  LanguagesLbx->SetCount(LanguageCount());
  // Keeps the selection within the new count: with row 2 of 3 removed, min(2, 1) selects row 1. An
  // empty list gives max(-1, 0) = 0, which HasSelectedLanguage rejects because 0 is not below the
  // count.
  LanguagesLbx->SetItemIndex(std::max(std::min(Selected, LanguagesLbx->Count() - 1), 0));
  LanguagesLbx->Invalidate();
}

void TLanguageManagerFrm::RefreshTranslationsList() {
  if (HasSelectedLanguage()) {
    const int Selected = TranslationsLbx->ItemIndex();
    TranslationsLbx->SetCount(TTranslations::Count());
    // The selected slot survives a change of language, so the same text can be compared across
    // languages.
    if (Selected >= 0 && Selected < TTranslations::Count()) TranslationsLbx->SetItemIndex(Selected);
  } else {
    // Without a valid language the list shows no rows at all, instead of 2,053 empty ones.
    TranslationsLbx->SetCount(0);
  }
  TranslationsLbx->Invalidate();
}

// --- Painting the texts

void TLanguageManagerFrm::DrawTranslationItem(int aIndex, const TRect& aRect, TOwnerDrawState aState,
                                              unsigned aAction) {
  TCanvas& Canvas = TranslationsLbx->Canvas();
  const TCanvasLock Lock(Canvas);
  // A change of focus alone does not repaint the row; only a full draw or a change of selection
  // does.
  if (aAction & (win::ODA_DRAWENTIRE | win::ODA_SELECT)) DrawTranslationRow(aIndex, aRect, aState, aAction);
  if (TranslationsLbx->ShowFocusRect() && (aAction & win::ODA_FOCUS) && !(aAction & kPlainDrawMarker) &&
      (aState & odFocused) && !(aState & odNoFocusRect))
    gfx::DrawFocusRect(Canvas.Handle(), aRect);
}

void TLanguageManagerFrm::DrawTranslationRow(int aIndex, const TRect& aRect, TOwnerDrawState aState,
                                             unsigned aAction) {
  TCanvas& Canvas = TranslationsLbx->Canvas();
  gfx::HDC DC = Canvas.Handle();
  bool Highlighted = false;
  if (!TranslationsLbx->HideSelection()) {
    // For a selection change the state passed with the event decides; for other draws the list box
    // is asked.
    Highlighted = (aAction & win::ODA_SELECT) ? (aState & odSelected) != 0 : TranslationsLbx->Selected(aIndex);
  }
  // The theme and highlight painters get a rectangle one pixel smaller at the right and bottom: a
  // row of 0, 0, 694, 20 becomes 0, 0, 693, 19. The plain fill below uses the full row.
  const TRect Last{aRect.Left, aRect.Top, aRect.Right - 1, aRect.Bottom - 1};
  TColor Ink = clMenuText;
  if (UseThemes()) {
    Ink = StyleServices()->GetStyleFontColor(Highlighted ? TStyleFont::sfListItemTextSelected
                                                         : TStyleFont::sfListItemTextNormal);
    TCustomUxTheme::DrawListBoxItemBkg(Last, Last, DC, false, Highlighted);
  } else if (Highlighted) {
    FillHighlightRect(Last, Last, DC, false);
    Ink = clHighlightText;
  } else {
    Canvas.Brush().Color = TranslationsLbx->Color();
    Canvas.FillRect(aRect);
  }
  QString Text;
  // The background is already painted at this point, so a row without a text is still erased.
  if (!GetTranslationText(LanguagesLbx->ItemIndex(), aIndex, Text)) return;
  const THeaderSection* Number = TranslationsHC->Section(0);
  const THeaderSection* Value = TranslationsHC->Section(1);
  if (Number == nullptr || Value == nullptr) return;
  DC->SelectObject(TranslationsLbx->Font().Handle());
  DC->SetBkMode(gfx::TRANSPARENT);
  DC->SetTextColor(ColorToRGB(Ink));
  // Without DT_NOPREFIX an ampersand in a text would vanish and underline the next character; here
  // the texts must appear exactly as stored.
  const gfx::UINT Format = gfx::DT_SINGLELINE | gfx::DT_VCENTER | gfx::DT_NOPREFIX;
  TRect NumberRect{Number->Left() + 2, aRect.Top + 2, Number->Right() - 2, aRect.Bottom - 2};
  // Numbers are shown from 1 while slots count from 0: slot 0 appears as 1 and slot 2052 as 2053.
  DC->DrawTextW(QString::number(aIndex + 1), NumberRect, Format | gfx::DT_RIGHT);
  TRect TextRect{Value->Left() + 2, aRect.Top + 2, Value->Right() - 2, aRect.Bottom - 2};
  DC->DrawTextW(Text, TextRect, Format | gfx::DT_LEFT);
}

// --- The in-place editor

void TLanguageManagerFrm::TranslationsLbxMouseUp(TMouseButton Button, int X, int Y) {
  if (Button != mbLeft) return;
  const int Row = TranslationsLbx->ItemAtPos(TPoint{X, Y});
  // A click below the last row hits no item and opens no editor.
  if (Row < 0) return;
  TranslationsLbx->SetItemIndex(Row);
  ShowEditor(Row);
}

void TLanguageManagerFrm::TranslationsLbxKeyPress(QChar& Key) {
  if (Key != QChar(13)) return;
  // The key is cleared so that the list box does not process Enter as well.
  Key = QChar();
  ShowEditor(TranslationsLbx->ItemIndex());
}

void TLanguageManagerFrm::ShowEditor(int aIndex) {
  // A negative index, as from Enter with nothing selected, means the last row. In an empty list
  // that is -1 again, which GetTranslationText refuses, so no editor opens.
  const int Row = aIndex < 0 ? TranslationsLbx->Count() - 1 : aIndex;
  QString Text;
  const THeaderSection* Value = TranslationsHC->Section(1);
  if (!GetTranslationText(LanguagesLbx->ItemIndex(), Row, Text) || Value == nullptr) {
    FTranslationIdx = -1;
    return;
  }
  FTranslationIdx = Row;
  // The row must be on screen for its editor to be.
  if (Row < TranslationsLbx->TopIndex() || Row >= TranslationsLbx->TopIndex() + TranslationsLbx->VisibleRows())
    TranslationsLbx->SetTopIndex(Row);
  // Read after the scrolling above, which moves the row. Scrolling also has to precede showing the
  // editor, because OnScroll hides a visible one.
  const TRect Cell = TranslationsLbx->ItemRect(Row);
  const int Left = Value->Left() + 2;
  // Ends the editor inside both the row and the text column. With the column at 50 and 644 wide,
  // Left is 52 and the right limit 693, so a wide enough row gives 693 - 52 - 2 = 639.
  const int Width = std::min(Cell.Right, Value->Left() + Value->Width() - 1) - Left - 2;
  // The editor is a child of the panel, not of the list box, so the list's own top is added to the
  // row's. Unscaled, 3 pixels above and 15 of height leave 2 below in a 20-pixel row.
  TranslationsEdt->SetBounds(Left, TranslationsLbx->Top() + Cell.Top + 3, Width, TranslationsEdt->Height());
  // No row is selected during editing; FTranslationIdx remembers which one to store to and to
  // select again.
  TranslationsLbx->SetItemIndex(-1);
  TranslationsEdt->SetText(Text);
  TranslationsEdt->SetVisible(true);
  TranslationsEdt->SelectAll();
  if (Showing() && TranslationsEdt->CanFocus()) TranslationsEdt->SetFocus();
}

void TLanguageManagerFrm::HideEditor() {
  // With no editor on screen there is no exit to bar, and clearing FAllowSave here would make the
  // next genuine exit lose its text.
  if (!TranslationsEdt->Visible()) return;
  // Hiding the focused editor leaves it: that exit must store nothing.
  FAllowSave = false;
  TranslationsEdt->Clear();
  TranslationsEdt->SetVisible(false);
}

// Stores the editor's text in the slot that ShowEditor noted. HideEditor clears FAllowSave, so the
// exit it may cause enters here again, stores nothing and sets the flag back. FTranslationIdx
// outlives the hiding and lets the row be selected again.
void TLanguageManagerFrm::SaveEditor() {
  if (FAllowSave && SetTranslationText(LanguagesLbx->ItemIndex(), FTranslationIdx, TranslationsEdt->Text())) {
    HideEditor();
    TranslationsLbx->SetItemIndex(FTranslationIdx);
    FocusTranslationsList();
    TranslationsLbx->Invalidate();
    FModified = true;
  }
  // Whether or not something was stored, the next exit may store again.
  FAllowSave = true;
}

void TLanguageManagerFrm::TranslationsEdtKeyPress(QChar& Key) {
  if (Key == QChar(9) || Key == QChar(13)) {
    Key = QChar();
    // Tab and Enter are explicit orders to store, so a flag still cleared from an earlier hiding
    // must not block them.
    FAllowSave = true;
    SaveEditor();
  } else if (Key == QChar(27)) {
    Key = QChar();
    // Escape drops the typed text: hiding the editor bars the store on exit, and the slot keeps
    // its old text.
    HideEditor();
    TranslationsLbx->SetItemIndex(FTranslationIdx);
    FocusTranslationsList();
    TranslationsLbx->Invalidate();
  }
}

void TLanguageManagerFrm::FocusTranslationsList() {
  if (Showing() && TranslationsLbx->CanFocus()) TranslationsLbx->SetFocus();
}

// --- Tool buttons

void TLanguageManagerFrm::AddBtnClick(TObject*) {
  QStringList Names;
  if (!GetLanguageNames(&Names)) return;
  // A new launcher for each click starts with a false result, so closing the dialog without OK
  // adds nothing.
  TAddLanguageFrmViewer Launcher;
  if (!Launcher.Execute(this, &Names)) return;
  if (CreateLanguage(Launcher.LangIdx(), Launcher.LangCode(), Launcher.LangSubCode(), Launcher.LangName()) >= 0)
    FModified = true;
}

void TLanguageManagerFrm::RemoveBtnClick(TObject*) {
  // An index that names no language makes the delete fail and leaves the modified mark as it was.
  if (DeleteLanguage(LanguagesLbx->ItemIndex())) FModified = true;
}

QString TLanguageManagerFrm::FolderOf(const QString& aFileName) {
  const QString Folder = QFileInfo(aFileName).absolutePath();
  // The folder ends in exactly one added slash: "/data/a.tran" gives "/data/", while a file in the
  // root gives "/", which already has its own.
  return Folder.endsWith(u'/') ? Folder : Folder + u'/';
}

void TLanguageManagerFrm::ExportBtnClick(TObject*) {
  if (!HasSelectedLanguage()) return;
  SaveDialog1->SetFilter(GlobalTranslations().GetItem(kFilterSlot) + QStringLiteral("|*.tran"));
  SaveDialog1->SetDefaultExt(QStringLiteral("tran"));
  // A name from an imported file proposes no folder of its own.
  SaveDialog1->SetFileName(SanitizeFileName(SelectedLanguage() + QStringLiteral(".tran")));
  if (!FInitDir.isEmpty()) SaveDialog1->SetInitialDir(FInitDir);
  if (!SaveDialog1->Execute(Handle())) return;
  // Export and import share this folder, so each dialog opens where the last confirmed one left
  // off.
  FInitDir = FolderOf(SaveDialog1->FileName());
  if (!ExportLanguage(LanguagesLbx->ItemIndex(), SaveDialog1->FileName()))
    qCWarning(lcUi) << "a language could not be exported to" << SaveDialog1->FileName();
}

void TLanguageManagerFrm::ImportBtnClick(TObject*) {
  OpenDialog1->SetFilter(GlobalTranslations().GetItem(kFilterSlot) + QStringLiteral("|*.tran"));
  OpenDialog1->SetDefaultExt(QStringLiteral("tran"));
  // The dialog object is reused, so the name chosen in an earlier import is cleared.
  OpenDialog1->SetFileName(QString());
  if (!FInitDir.isEmpty()) OpenDialog1->SetInitialDir(FInitDir);
  if (!OpenDialog1->Execute(Handle())) return;
  FInitDir = FolderOf(OpenDialog1->FileName());
  if (ImportLanguage(OpenDialog1->FileName())) {
    FModified = true;
    return;
  }
  // The user chose the file: a refused one must not pass in silence.
  ShowErrorMessage(Handle(), GlobalTranslations().GetItem(kErrorSlot), GlobalTranslations().GetItem(kLoadErrorSlot));
}

// --- Closing

void TLanguageManagerFrm::OkBtnClick(TObject*) {
  // With nothing modified there is nothing to store, and the launcher's result stays untouched.
  if (!FModified) {
    FSaving = false;
    Close();
    return;
  }
  // FSaving and the status are set before the request, because the reply handler resets both and
  // must find them already set.
  FSaving = true;
  SetStatus(2);
  UpdateCursor();
  if (SaveTranslationList()) return;  // the store's reply closes the dialog
  SetStatus(0);
  UpdateCursor();
  ShowErrorMessage(Handle(), GlobalTranslations().GetItem(kDatabaseErrorSlot), GlobalTranslations().GetItem(kSaveErrorSlot));
  // No reply will follow a refused request, so the flag is cleared here; otherwise Close would be
  // turned down.
  FSaving = false;
  Close();
}

void TLanguageManagerFrm::CancelBtnClick(TObject*) {
  if (FViewer) FViewer->SetFormResult(false);
  Close();
}

// While a store is outstanding the window must stay, as the reply is sent to its handle and closes
// it.
void TLanguageManagerFrm::FormCloseQuery(TObject*, bool& CanClose) { CanClose = !FSaving; }

void TLanguageManagerFrm::FormClose(TObject*, TCloseAction& Action) {
  // Clears the launcher's pointer, so that Dialog() does not hand out a dialog that has closed.
  if (FViewer) FViewer->SetDialog(nullptr);
  Action = caFree;
}

// --- The launcher

bool TLanguageManagerFrmViewer::Execute(TDownloadManager* aDownloadManager) {
  if (aDownloadManager == nullptr) return false;
  std::unique_ptr<TLanguageManagerFrm> Form;
  Form = std::make_unique<TLanguageManagerFrm>(Application() ? Application()->MainForm() : nullptr);
  // The steps depend on each other: AfterConstruction creates the locks and the list,
  // AfterCreation reads the style through the manager set before it, and ShowModal leads to
  // FormShow, which sends the request to that manager.
  Form->AfterConstruction();
  FDialog = Form.get();
  Form->SetViewer(this);
  Form->SetManager(aDownloadManager);
  // The dialog belongs in front of the manager's active window; if that handle is not one of a
  // form, the cast gives null and no popup parent is set.
  Form->SetPopupParent(dynamic_cast<TCustomForm*>(TWinControl::FindControl(ManagerWindows(aDownloadManager)->ActiveFormHandle())));
  Form->AfterCreation();
  Form->ShowModal();
  FDialog = nullptr;
  return FFormResult;
}
