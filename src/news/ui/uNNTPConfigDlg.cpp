/*
 * Runs the news options as a modal window that works on copies. Execute in the launcher fills a
 * new dialog with its values; FormShow puts them into the controls; handlers keep some fields
 * current, and SaveConfig reads the remaining controls after OK. SaveConfig then writes the fields
 * back to the launcher and to the shared manager settings, and the launcher's result flag tells
 * the caller whether to take them. The two database actions run apart from this path: they disable
 * the dialog, pass its window handle along and are finished by a message that arrives in WndProc.
 */
#include "news/ui/uNNTPConfigDlg.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "foundation/uDisplayMetrics.h"
#include "i18n/uTranslations.h"
#include "mail/ui/uEmailAccountConfigFormPages.h"
#include "mail/ui/uLabelEditor.h"
#include "mail/ui/uSignatureListPage.h"
#include "news/uNewsLog.h"
#include "news/ui/uFeedLabelsGrid.h"
#include "platform/vcl/Application.h"
#include "platform/win/DialogService.h"
#include "service/manager/uManagerSettings.h"
#include "service/manager/uNewsDatabaseCalls.h"
#include "storage/core/uMessageNumbers.h"
#include "storage/messages/uMessageDBMessages.h"
#include "ui/controls/uCustomUxTheme.h"
#include "ui/controls/uImgLibrary.h"
#include "ui/dialogs/uOptionsDlgWait.h"
#include "ui/tabs/uGenericTabHeader.h"

namespace {

// Numbers starting with kSlot, and the entries of the kSlot-like arrays below, are positions in
// the translation table that T reads; the kIcon numbers are image positions for the toolbar
// buttons.
constexpr int kSlotCaption = 1028;
// The signature list and the label grid end 8 pixels inside their 461-pixel page.
constexpr int kListWidth = 445;
// One caption for each page in page order. UpdateTranslation indexes this array up to kPageCount,
// so a new page needs an entry here too.
constexpr int kPageSlots[] = {780, 823, 799, 797, 782};
constexpr int kSlotAskOpenLink = 825, kSlotLoadExternal = 826, kSlotHQImageViewer = 1615;
constexpr int kSlotDeleteUnsubscribed = 958, kSlotDeleteOld = 959;
// The position in this list is the value kept in DelOldArticles: picking the entry with slot 962
// stores 3. Reordering the entries would change the meaning of stored settings.
constexpr int kAgeSlots[] = {111, 960, 961, 962, 963, 964, 965, 966, 967, 968};
constexpr int kSlotReply = 1333;
// The position, 0 to 2, is the stored reply option, and ShowConfig checks against that same range.
constexpr int kReplySlots[] = {1334, 1335, 357};
constexpr int kSlotKeepTray = 2019, kSlotDefaultPrograms = 1255, kSlotSPAD = 1254;
constexpr int kSlotLayout = 824;
// The position, 0 or 1, is the stored panel arrangement.
constexpr int kLayoutSlots[] = {827, 828};
constexpr int kSlotDefaultFont = 874;
constexpr int kSlotAddSignature = 1200, kSlotRemoveSignature = 1201, kSlotEditSignature = 1202;
constexpr int kSlotEditLabel = 1194, kSlotDeleteLabel = 1336;
constexpr int kSlotIntegrityCheck = 790, kSlotDeleteNow = 1069;
constexpr int kSlotCheckPassed = 24, kSlotCheckFailed = 25;
constexpr int kSlotDeletedArticles = 1068, kSlotDeleteFailed = 1067;
constexpr int kSlotFrom = 92, kSlotTo = 95, kSlotSubject = 98, kSlotNone = 111;
constexpr int kSlotOk = 187, kSlotCancel = 186;
constexpr int kIconDeleteArticles = 74, kIconAdd = 4, kIconRemove = 178, kIconEdit = 156;
// Has to equal the number of entries in kAgeSlots, since ShowConfig accepts the indexes 0 to kAges
// - 1.
constexpr int kAges = 10;

QString T(int aSlot) { return GlobalTranslations().GetItem(aSlot); }

// Rebuilds a combo box from translation slots. The old index is read before the items go, so a
// language change can put the same choice back; without aKeepSelection the first entry is
// selected.
template <std::size_t N>
void FillList(TComboBox& aBox, const int (&aSlots)[N], bool aKeepSelection) {
  const int Index = aBox.ItemIndex();
  aBox.ClearItems();
  for (const int Slot : aSlots) aBox.AddItem(T(Slot));
  aBox.SetItemIndex(aKeepSelection ? Index : 0);
}

// The label editor's list index is the rule's Field.
QString FieldText(int aField) {
  // The numbers must match the order of the Fields list in EditFlagBtnClick, where none is 0. A
  // rule with Field 2 is shown as the recipient here and preselects the same entry there; any
  // value outside 1 to 3 reads as none.
  switch (aField) {
    case 1: return T(kSlotFrom);
    case 2: return T(kSlotTo);
    case 3: return T(kSlotSubject);
    default: return T(kSlotNone);
  }
}

// The form owns the button while the page is its parent, so the page decides where it appears and
// the form when it is freed. The caption is left to UpdateTranslation.
template <class TButtonClass = TButton>
TButtonClass* MakeButton(TCustomForm& aForm, TWinControl& aParent, int aTop, int aWidth) {
  auto* Button = TComponent::CreateOwned<TButtonClass>(aForm);
  Button->SetParent(&aParent);
  Button->SetBounds(16, aTop, aWidth, 25);
  return Button;
}

}  // namespace

// Builds the controls of all pages and connects their handlers. No launcher value is known yet at
// this point, so the fields only get defaults here and the controls are filled later by FormShow.
TNNTPConfigDlg::TNNTPConfigDlg(TComponent* AOwner) : TChildFormEx(AOwner) {
  InitNNTPConfig(FConfig);
  ClearArticlesFlagsCfgArray(FArtFlags);
  SetBorderStyle(bsSingle);
  SetBorderIcons(biSystemMenu);
  SetPosition(poScreenCenter);
  SetColor(clBtnFace);
  SetClientWidth(611);
  SetClientHeight(447);
  const TDialogPages Pages = MakeDialogPages(*this, kPageCount, 34);
  // The page pointers are kept because UpdateTranslation needs them after the local Pages record
  // is gone.
  std::copy(Pages.Pages.begin(), Pages.Pages.end(), FPages);
  GenericTabHeader1 = Pages.Header;
  GenericTabBody1 = Pages.Body;
  ButtonPnl = Pages.ButtonPnl;
  OKBtn = Pages.OkBtn;
  CancelBtn = Pages.CancelBtn;
  OKBtn->OnClick = [this](TObject* Sender) { OKBtnClick(Sender); };
  // Cancelling never calls SaveConfig, so the launcher's result flag stays false and Execute
  // reports that nothing is to be taken.
  CancelBtn->OnClick = [this](TObject*) {
    SetModalResult(mrCancel);
    Close();
  };

  TDialogRows General(*this, *Pages.Pages[0]);
  AskOpenLinkChk = General.Check();
  LoadExternalLinksChk = General.Check();
  HQImageViewerChk = General.Check();
  DeleteArtChk = General.Check();
  DeleteArticlesBtn = MakeButton<TSpeedButton>(*this, *Pages.Pages[0], 124, 200);
  // The button above is placed by fixed coordinates and not by the row helper, so the helper has
  // to pass over a row before it places the age box.
  General.Skip();
  DeleteOldArticlesCb = General.Combo(DeleteOldArticlesLbl, 200);
  ReplyGr = General.Combo(ReplyLbl, 280);
  KeepTrayBarIconRunningChk = General.Check();
  DefaultProgramsBtn = MakeButton(*this, *Pages.Pages[0], 300, 300);
  SPADBtn = MakeButton(*this, *Pages.Pages[0], 332, 300);
  // One handler reads the link question for both check boxes; the deletion's
  // state is read by OK.
  AskOpenLinkChk->OnClick = [this](TObject*) { FAskOpenLink = AskOpenLinkChk->Checked(); };
  DeleteArtChk->OnClick = AskOpenLinkChk->OnClick;
  LoadExternalLinksChk->OnClick = [this](TObject*) { FLoadExternalLinks = LoadExternalLinksChk->Checked(); };
  HQImageViewerChk->OnClick = [this](TObject*) { FHQImageViewer = HQImageViewerChk->Checked(); };
  DeleteOldArticlesCb->OnChange = [this](TObject*) {
    // A box without a selection reports -1; the stored rule is then left as it was.
    if (DeleteOldArticlesCb->ItemIndex() >= 0) FConfig.DelOldArticles = DeleteOldArticlesCb->ItemIndex();
  };
  DeleteArticlesBtn->OnClick = [this](TObject* Sender) { DeleteArticlesBtnClick(Sender); };

  TDialogRows Interface(*this, *Pages.Pages[1]);
  LayoutRg = Interface.Combo(LayoutLbl, 200);
  DefaultFontCmb = Interface.Combo(DefaultFontLbl, 240);
  DefaultFontCmb->OnExit = [this](TObject* Sender) { DefaultFontCmbExit(Sender); };

  AddSignatureBtn = MakeSideButton(*this, *Pages.Pages[2], 8, 6);
  RemoveSignatureBtn = MakeSideButton(*this, *Pages.Pages[2], 36, 6);
  EditSignatureBtn = MakeSideButton(*this, *Pages.Pages[2], 64, 6);
  AddSignatureBtn->OnClick = [this](TObject* Sender) { AddSignatureBtnClick(Sender); };
  RemoveSignatureBtn->OnClick = [this](TObject* Sender) { RemoveSignatureBtnClick(Sender); };
  EditSignatureBtn->OnClick = [this](TObject* Sender) { EditSignatureBtnClick(Sender); };
  SignaturesLb = TComponent::CreateOwned<TListBox>(*this);
  SignaturesLb->SetParent(Pages.Pages[2]);
  SignaturesLb->SetBounds(8, 36, kListWidth, 360);
  // A virtual list holds no texts of its own. Its rows come from FSignatureInfoArray, so the list
  // has to be refreshed after each change to that array.
  SignaturesLb->SetStyle(lbVirtual);
  SignaturesLb->SetItemHeight(19);
  ConnectSignatureRows(*SignaturesLb, FSignatureInfoArray);
  SignaturesLb->OnClick = [this](TObject*) { UpdateSignatureButtons(); };
  SignaturesLb->OnDblClick = [this](TObject* Sender) {
    // A double click does not pass through the button, so its enabled state is checked here to
    // keep both ways under the same condition.
    if (EditSignatureBtn->Enabled()) EditSignatureBtnClick(Sender);
  };

  DeleteFlagBtn = MakeSideButton(*this, *Pages.Pages[3], 8, 6);
  EditFlagBtn = MakeSideButton(*this, *Pages.Pages[3], 36, 6);
  DeleteFlagBtn->OnClick = [this](TObject* Sender) { DeleteFlagBtnClick(Sender); };
  EditFlagBtn->OnClick = [this](TObject* Sender) { EditFlagBtnClick(Sender); };
  FlagsGrd = MakeLabelsGrid(*this, *Pages.Pages[3], FArtFlags);
  FlagsGrd->SetBounds(8, 36, kListWidth, 360);
  FlagsGrd->SetDefaultRowHeight(20);
  FlagsGrd->OnClick = [this](TObject* Sender) { FlagsGrdClick(Sender); };
  // No check is needed here, as EditFlagBtnClick returns when no rule is selected.
  FlagsGrd->OnDblClick = [this](TObject* Sender) { EditFlagBtnClick(Sender); };

  CheckBtn = MakeButton(*this, *Pages.Pages[4], 16, 160);
  CheckBtn->OnClick = [this](TObject* Sender) { CheckBtnClick(Sender); };

  OnShow = [this](TObject* Sender) { FormShow(Sender); };
  // Both OK and Cancel end in Close. The launcher's pointer to the dialog is cleared here, before
  // the object is destroyed at the end of Execute.
  OnCloseQuery = [this](TObject*, bool& CanClose) {
    if (FViewer != nullptr) FViewer->SetConfigDlg(nullptr);
    CanClose = true;
  };
  // Has to follow the creation of all controls, because it sets texts on each page without null
  // checks and also fills the label grid.
  UpdateTranslation();
  GenericTabHeader1->ShowPageIndex(0);
}

TNNTPConfigDlg::~TNNTPConfigDlg() = default;

// Execute calls this after handing over the values and before ShowModal. The font list must be
// complete by then, since ShowConfig looks the stored font up in it.
void TNNTPConfigDlg::AfterCreation() {
  TChildFormEx::AfterCreation();
  // The screen's fonts, as the font list offers them.
  QStringList Faces;
  // Without a dialog service the list stays empty and ShowConfig selects no font.
  if (const auto Service = DialogService()) static_cast<void>(Service->EnumerateFontFaces(Faces));
  DefaultFontCmb->ClearItems();
  for (const QString& Face : Faces) DefaultFontCmb->AddItem(Face);
  TDownloadManager* const Manager = DownloadManager();
  FlagsGrd->SetDownloadManager(Manager);
  if (GlobalImgLibrary != nullptr) {
    // The theme's button colour is used only when a manager exists, a style other than the default
    // is set and styles are enabled; otherwise the images get the plain button face as background.
    const bool Themed = Manager != nullptr && !ManagerSettings(Manager)->DefaultStyle() && AreStylesEnabled();
    const TColor Background = Themed ? TCustomUxTheme::GetToolBtnBkgColor() : clBtnFace;
    (void)GlobalImgLibrary->LoadImage(kIconDeleteArticles, DeleteArticlesBtn, Background, false, 16, 16);
  }
  LoadSideButtonImages({{AddSignatureBtn, kIconAdd},
                        {RemoveSignatureBtn, kIconRemove},
                        {EditSignatureBtn, kIconEdit},
                        {EditFlagBtn, kIconEdit},
                        {DeleteFlagBtn, kIconRemove}});
}

// Can run repeatedly: the constructor and Execute both call it. The combo boxes hold translated
// texts and must be rebuilt, as must the grid with its field names. The reply and layout boxes
// keep their index while the age box returns to its first entry; ShowConfig selects the stored
// values when the dialog is shown.
void TNNTPConfigDlg::UpdateTranslation() {
  SetCaption(T(kSlotCaption));
  for (int I = 0; I < kPageCount; ++I) FPages[I]->SetTabCaption(T(kPageSlots[I]));
  AskOpenLinkChk->SetCaption(T(kSlotAskOpenLink));
  LoadExternalLinksChk->SetCaption(T(kSlotLoadExternal));
  HQImageViewerChk->SetCaption(T(kSlotHQImageViewer));
  DeleteArtChk->SetCaption(T(kSlotDeleteUnsubscribed));
  DeleteOldArticlesLbl->SetCaption(T(kSlotDeleteOld));
  FillList(*DeleteOldArticlesCb, kAgeSlots, false);
  ReplyLbl->SetCaption(u' ' + T(kSlotReply) + u' ');
  FillList(*ReplyGr, kReplySlots, true);
  KeepTrayBarIconRunningChk->SetCaption(T(kSlotKeepTray));
  DefaultProgramsBtn->SetCaption(T(kSlotDefaultPrograms));
  SPADBtn->SetCaption(T(kSlotSPAD));
  LayoutLbl->SetCaption(T(kSlotLayout));
  FillList(*LayoutRg, kLayoutSlots, true);
  DefaultFontLbl->SetCaption(T(kSlotDefaultFont));
  AddSignatureBtn->SetHint(T(kSlotAddSignature));
  RemoveSignatureBtn->SetHint(T(kSlotRemoveSignature));
  EditSignatureBtn->SetHint(T(kSlotEditSignature));
  EditFlagBtn->SetHint(T(kSlotEditLabel));
  DeleteFlagBtn->SetHint(T(kSlotDeleteLabel));
  CheckBtn->SetCaption(T(kSlotIntegrityCheck));
  DeleteArticlesBtn->SetCaption(T(kSlotDeleteNow));
  OKBtn->SetCaption(T(kSlotOk));
  CancelBtn->SetCaption(T(kSlotCancel));
  FillFlagsGrid();
}

void TNNTPConfigDlg::FormShow(TObject*) {
  GenericTabHeader1->Invalidate();
  SizeLabelsGridColumns(*FlagsGrd);
  ShowConfig();
  // Both buttons open settings windows of another platform's shell.
  DefaultProgramsBtn->SetVisible(false);
  SPADBtn->SetVisible(false);
  // This setting does not travel through the launcher and has no field in the dialog. It is read
  // from the manager here, and SaveConfig writes the check box straight back.
  if (TDownloadManager* const Manager = DownloadManager(); Manager != nullptr)
    KeepTrayBarIconRunningChk->SetChecked(ManagerSettings(Manager)->KeepTrayBarIconRunning());
}

// Copies the fields into the controls, the opposite direction of SaveConfig. Values outside a
// box's range are never passed on as an index.
void TNNTPConfigDlg::ShowConfig() {
  AskOpenLinkChk->SetChecked(FAskOpenLink);
  LoadExternalLinksChk->SetChecked(FLoadExternalLinks);
  HQImageViewerChk->SetChecked(FHQImageViewer);
  // Any other arrangement leaves the box as it is, and SaveConfig likewise accepts only 0 and 1.
  if (FPanelArrangement == 0 || FPanelArrangement == 1) LayoutRg->SetItemIndex(FPanelArrangement);
  ReplyGr->SetItemIndex(FReplyOptions >= 0 && FReplyOptions <= 2 ? FReplyOptions : -1);
  // With ten entries a stored 9 selects the last one, while 10 or a negative value leaves the box
  // without a selection.
  DeleteOldArticlesCb->SetItemIndex(FConfig.DelOldArticles >= 0 && FConfig.DelOldArticles < kAges ? FConfig.DelOldArticles
                                                                                                  : -1);
  DeleteArtChk->SetChecked(FConfig.DelUnsubsArts);
  // The first face that equals the stored name without regard to case wins: with Arial and Courier
  // New in the list, "courier new" selects index 1. Without a match the first face is shown, or
  // none when the list is empty.
  const QStringList Faces = DefaultFontCmb->Items();
  int Font = -1;
  for (int I = 0; I < Faces.size() && Font < 0; ++I)
    if (Faces[I].compare(FDefaultFont, Qt::CaseInsensitive) == 0) Font = I;
  DefaultFontCmb->SetItemIndex(Font >= 0 ? Font : (Faces.isEmpty() ? -1 : 0));
  RefreshSignatureList();
  FillFlagsGrid();
}

void TNNTPConfigDlg::DefaultFontCmbExit(TObject*) {
  // A stored font the screen lacks is kept until the user picks one.
  if (DefaultFontCmb->ItemIndex() >= 0) FDefaultFont = DefaultFontCmb->ItemText(DefaultFontCmb->ItemIndex());
}

// Only the layout, the reply option and the deletion check box are read here; the other fields
// were kept current by their handlers. The launcher receives everything, but the manager gets only
// the shared viewer settings: signatures, label rules and clean-up rules reach it through the
// launcher's caller.
void TNNTPConfigDlg::SaveConfig() {
  if (LayoutRg->ItemIndex() == 0 || LayoutRg->ItemIndex() == 1) FPanelArrangement = LayoutRg->ItemIndex();
  FReplyOptions = ReplyGr->ItemIndex();
  FConfig.DelUnsubsArts = DeleteArtChk->Checked();
  if (FViewer != nullptr) {
    FViewer->SetSignatureInfoArray(FSignatureInfoArray);
    FViewer->CopyFromArticlesFlagsCfgArray(FArtFlags);
    FViewer->SetPanelArrangement(FPanelArrangement);
    FViewer->SetDefaultFont(FDefaultFont);
    FViewer->SetReplyOptions(FReplyOptions);
    FViewer->SetAskOpenLink(FAskOpenLink);
    FViewer->SetLoadExternalLinks(FLoadExternalLinks);
    FViewer->SetHQImageViewer(FHQImageViewer);
    FViewer->SetConfig(FConfig);
    // Set after all values, so an exception in one of the calls above leaves the flag false and
    // Execute does not report a half-filled launcher as accepted.
    FViewer->SetResultOk(true);
  }
  if (TDownloadManager* const Manager = DownloadManager(); Manager != nullptr) {
    ManagerSettings(Manager)->SetNNTPPanelArrangement(FPanelArrangement);
    ManagerSettings(Manager)->SetNNTPReplyOptions(FReplyOptions);
    ManagerSettings(Manager)->SetDefaultViewerFont(FDefaultFont);
    ManagerSettings(Manager)->SetAskOpenLink(FAskOpenLink);
    ManagerSettings(Manager)->SetLoadExternalLinks(FLoadExternalLinks);
    ManagerSettings(Manager)->SetHQImageViewer(FHQImageViewer);
    ManagerSettings(Manager)->SetKeepTrayBarIconRunning(KeepTrayBarIconRunningChk->Checked());
  }
}

// The dialog closes even when saving throws; the failure goes to the log. Execute looks at the
// launcher's flag, not at the modal result set here.
void TNNTPConfigDlg::OKBtnClick(TObject*) {
  try {
    SaveConfig();
  } catch (const std::exception& E) {
    qCWarning(lcNews) << "news options: the settings could not be handed over:" << E.what();
  }
  SetModalResult(mrOk);
  Close();
}

// --- Signatures

int TNNTPConfigDlg::SignatureIndexOfRow(int aRow) const { return SignatureIndexOfListRow(FSignatureInfoArray, aRow); }

void TNNTPConfigDlg::RefreshSignatureList() { RefreshSignatureRows(SignatureControls(), FSignatureInfoArray); }

void TNNTPConfigDlg::UpdateSignatureButtons() { EnableSignatureButtons(SignatureControls(), FSignatureInfoArray); }

// Bundles the list and its three buttons for the shared signature helpers, so refreshing and
// enabling act on the same controls.
TSignatureListControls TNNTPConfigDlg::SignatureControls() const {
  return {SignaturesLb, AddSignatureBtn, RemoveSignatureBtn, EditSignatureBtn};
}

// The helper reports whether the array changed; after a cancelled edit the list needs no refresh.
void TNNTPConfigDlg::AddSignatureBtnClick(TObject*) {
  if (AddSignatureRow(*this, FSignatureInfoArray)) RefreshSignatureList();
}

void TNNTPConfigDlg::EditSignatureBtnClick(TObject*) {
  // The row is passed, not an array position. The two differ as soon as an entry is marked
  // deleted: with array entry 0 deleted, row 0 stands for entry 1.
  if (EditSignatureRow(*this, FSignatureInfoArray, SignaturesLb->ItemIndex())) RefreshSignatureList();
}

void TNNTPConfigDlg::RemoveSignatureBtnClick(TObject*) {
  if (RemoveSignatureRow(FSignatureInfoArray, SignaturesLb->ItemIndex())) RefreshSignatureList();
}

// --- Labels

void TNNTPConfigDlg::FillFlagsGrid() { FillLabelsGrid(*FlagsGrd, FArtFlags, FieldText); }

void TNNTPConfigDlg::FlagsGrdClick(TObject*) { EnableLabelButtons(*FlagsGrd, *EditFlagBtn, *DeleteFlagBtn); }

// Works directly on the selected entry of FArtFlags through a reference. The entry is changed only
// after the editor was confirmed, and the launcher sees it only after OK.
void TNNTPConfigDlg::EditFlagBtnClick(TObject*) {
  const int Selected = SelectedLabelRule(*FlagsGrd);
  if (Selected < 0) return;
  TArticlesFlagsCfg& Rule = FArtFlags[size_t(Selected)];
  TLabelEditorViewer Editor;
  // The order defines the value of the rule's Field and has to agree with FieldText.
  const QStringList Fields{T(kSlotNone), T(kSlotFrom), T(kSlotTo), T(kSlotSubject)};
  if (!Editor.Execute(this, Rule, Fields)) return;
  TakeLabelEditorAnswer(Editor, Rule);
  FillFlagsGrid();
}

void TNNTPConfigDlg::DeleteFlagBtnClick(TObject*) {
  if (ClearSelectedLabelRule(*FlagsGrd, FArtFlags)) FillFlagsGrid();
}

// --- Database actions

void TNNTPConfigDlg::StartWaiting() {
  // Locks the header, the body and the button panel until Answered undoes it. Each caller must
  // therefore make sure that a request follows which sends an answer.
  FWaiting = true;
  SetOptionsDlgWaiting({GenericTabHeader1, GenericTabBody1, ButtonPnl}, true);
}

// The manager is checked before waiting starts; without one no answer would come and the dialog
// would stay disabled. The result arrives later in WndProc as DB_CHECK_DONE_MSG.
void TNNTPConfigDlg::CheckBtnClick(TObject*) {
  TDownloadManager* const Manager = DownloadManager();
  if (Manager == nullptr) return;
  StartWaiting();
  NewsDatabaseCalls(Manager)->NNTP_FullCheck(Handle());
}

// The deletion is requested at once and does not wait for OK, so a later Cancel does not take it
// back. The answer is NNTPDB_UNSUBSCRIBED_DELETED_MSG.
void TNNTPConfigDlg::DeleteArticlesBtnClick(TObject*) {
  TDownloadManager* const Manager = DownloadManager();
  if (Manager == nullptr) return;
  StartWaiting();
  NewsDatabaseCalls(Manager)->NNTP_DeleteUnsubsArticles(Handle());
}

// Shows the result while the controls are still disabled and only then releases them, so no second
// action can start from them before the answer was shown.
void TNNTPConfigDlg::Answered(bool aDone, int aDoneSlot, int aFailedSlot) {
  ShowOptionsDlgAnswer(Handle(), Caption(), aDone, T(aDoneSlot), T(aFailedSlot));
  FWaiting = false;
  SetOptionsDlgWaiting({GenericTabHeader1, GenericTabBody1, ButtonPnl}, false);
}

// Receives the answers to the two database requests; a WParam other than zero means success. All
// other messages must reach the base class.
void TNNTPConfigDlg::WndProc(TMessage& aMessage) {
  switch (aMessage.Msg) {
    case DB_CHECK_DONE_MSG: Answered(aMessage.WParam != 0, kSlotCheckPassed, kSlotCheckFailed); return;
    case NNTPDB_UNSUBSCRIBED_DELETED_MSG:
      Answered(aMessage.WParam != 0, kSlotDeletedArticles, kSlotDeleteFailed);
      return;
    default: TChildFormEx::WndProc(aMessage);
  }
}

// --- The launcher

TNNTPConfigDlgViewer::TNNTPConfigDlgViewer() {
  InitNNTPConfig(FConfig);
  ClearArticlesFlagsCfgArray(FArtFlags);
}

bool TNNTPConfigDlgViewer::CopyFromSignatureInfoArray(const TSignatureInfoArray& aSrcArray) {
  FSignatureInfoArray = aSrcArray;
  return true;
}

// The order matters: values first, then AfterCreation, then ShowModal, whose FormShow displays
// them. The result flag is cleared at the start so an earlier OK cannot count for this run.
bool TNNTPConfigDlgViewer::Execute(TCustomForm* aOwner) {
  FResultOk = false;
  {
    // The main form steps in when no owner is given; without an application object the owner is
    // null.
    TComponent* const Owner = aOwner != nullptr ? static_cast<TComponent*>(aOwner)
                                                : (Application() ? Application()->MainForm() : nullptr);
    // The dialog lives only within this block, so everything the caller needs must be in the
    // launcher before ShowModal returns.
    auto Dialog = std::make_unique<TNNTPConfigDlg>(Owner);
    Dialog->AfterConstruction();
    FConfigDlg = Dialog.get();
    Dialog->SetViewer(this);
    Dialog->SetPopupParent(aOwner);
    Dialog->UpdateTranslation();
    Dialog->CopyFromSignatureInfoArray(FSignatureInfoArray);
    Dialog->CopyFromArticlesFlagsCfgArray(FArtFlags);
    Dialog->Config() = FConfig;
    Dialog->SetPanelArrangement(FPanelArrangement);
    Dialog->SetDefaultFont(FDefaultFont);
    Dialog->SetReplyOptions(FReplyOptions);
    Dialog->SetAskOpenLink(FAskOpenLink);
    Dialog->SetLoadExternalLinks(FLoadExternalLinks);
    Dialog->SetHQImageViewer(FHQImageViewer);
    Dialog->AfterCreation();
    Dialog->ShowModal();
  }
  // The dialog is destroyed by now, so the pointer must not remain even if the close handler did
  // not clear it.
  FConfigDlg = nullptr;
  return FResultOk;
}
