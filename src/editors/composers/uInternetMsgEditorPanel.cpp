/*
 * Builds the part of the composer tab that mail and news messages share, and moves a message
 * between its record and the controls. CreateObjects makes the record, the header rows and the
 * body editor, then asks the database for the signatures; the answer comes back through WndProc.
 * ShowArticleInfo fills the controls from FArticleInfo and UpdateArticleInfo collects them again,
 * while attachments are written to the record as soon as they are added or deleted. FCompCreated
 * gates layout, loading and storing until creation has run to its end. FTasks holds one bit per
 * pending request, and the tab is idle again when the last bit goes.
 */
#include "editors/composers/uInternetMsgEditorPanel.h"

#include <QBuffer>
#include <QFileInfo>
#include <exception>

#include "contacts/uVCard.h"
#include "editors/composers/uComposerServices.h"
#include "editors/composers/uComposerTexts.h"
#include "editors/composers/uComposersLog.h"
#include "editors/composers/uMsgEditorHTMLLoader.h"
#include "editors/composers/uMsgEditorMessages.h"
#include "editors/uArticleInfo.h"
#include "editors/ui/uMsgEditorPanel.h"
#include "foundation/uByteSizes.h"
#include "foundation/uDateTime.h"
#include "foundation/uDisplayMetrics.h"
#include "foundation/uFileExtensions.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/EditControls.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/StdCtrls.h"
#include "service/manager/uContactsDatabaseCalls.h"
#include "service/manager/uSignatureDatabaseCalls.h"
#include "storage/messages/uMessageDBMessages.h"
#include "ui/controls/uDragDropListView.h"
#include "ui/controls/uImgLibrary.h"
#include "ui/controls/uMenuItemEx.h"

namespace {

// Positions in the translation table. CreateObjects and UpdateTranslation both look texts up by
// these numbers, so a control keeps the same text source when the language changes.
constexpr int kFromSlot = 92;
constexpr int kSubjectSlot = 98;
constexpr int kAttachmentsSlot = 102;
constexpr int kSendSlot = 192;
constexpr int kSaveDraftSlot = 190;
constexpr int kSaveTemplateSlot = 191;
constexpr int kSaveFileSlot = 189;
constexpr int kAddAttachmentSlot = 193;
constexpr int kAddContactSlot = 194;
constexpr int kAddImageSlot = 195;
constexpr int kDeleteAttachmentSlot = 675;
constexpr int kAllFilesSlot = 580;
constexpr int kTooLargeSlot = 1663;
constexpr int kContinueSlot = 1664;
constexpr int kScannerErrorCaptionSlot = 431;
constexpr int kScannerErrorSlot = 430;

// Header layout at 96 dots per inch.
constexpr int kFieldLeft = 100;
constexpr int kLabelLeft = 6;
constexpr int kGap = 3;
constexpr int kAttachmentListHeight = 72;
constexpr int kButtonPanelHeight = 28;
constexpr int kButtonWidth = 23;
constexpr int kButtonHeight = 22;
constexpr int kFieldHeight = 21;

// Looks the text up on each call instead of keeping it, so a second call after a language change
// returns the new text.
QString Slot(int aSlot) { return GlobalTranslations().GetItem(aSlot); }

}  // namespace

TInternetMsgEditorPanel::TInternetMsgEditorPanel(TComponent* AOwner) : TTabContentsPanel(AOwner) {
  // Done in the constructor, so the loader is in place before CreateObjects makes the body editor.
  // It runs for each composer tab that is built.
  InstallMsgEditorHTMLLoader();
}

// Defined here and not in the header because the unique_ptr member needs the full TArticleInfo
// type to delete it, and the header only declares that class.
TInternetMsgEditorPanel::~TInternetMsgEditorPanel() = default;

// Multiplies before dividing, because 120 / 96 alone would already be cut to 1. At 120 dots per
// inch a width of 23 gives 2760 / 96 = 28, the fraction dropped.
int TInternetMsgEditorPanel::Scaled(int aValue) const { return aValue * GetScreenPixelsPerInch() / 96; }

// --- Creation ------------------------------------------------------------------

void TInternetMsgEditorPanel::CreateObjects() {
  TTabContentsPanel::CreateObjects();
  // The record exists before the first control does, so handlers set up below find it.
  FArticleInfo = std::make_unique<TArticleInfo>();
  FSaveDialog = TComponent::CreateOwned<TSaveDialog>(*this);
  FOpenDialog = TComponent::CreateOwned<TOpenDialog>(*this);
  {
    CreateProgressPanel();

    FHeaderInfoPanel = TComponent::CreateOwned<TPanel>(*this);
    FHeaderInfoPanel->SetParent(this);
    FHeaderInfoPanel->SetAlign(alTop);
    FHeaderInfoPanel->SetShowCaption(false);
    FHeaderInfoPanel->SetParentColor(true);
    FHeaderInfoPanel->SetTabStop(false);
    FButtonPanel = TComponent::CreateOwned<TPanel>(*FHeaderInfoPanel);
    FButtonPanel->SetParent(FHeaderInfoPanel);
    FButtonPanel->SetAlign(alTop);
    FButtonPanel->SetHeight(Scaled(kButtonPanelHeight));
    FButtonPanel->SetShowCaption(false);
    FButtonPanel->SetParentColor(true);
    // Captured by reference and moved on by each MakeCommand call, so the order of the calls is
    // the order on screen. At 96 dots per inch the four buttons start at 6, 32, 58 and 84.
    int Left = Scaled(6);
    auto MakeCommand = [&](int aHintSlot, std::function<void()> aClick) {
      auto* Button = TComponent::CreateOwned<TSpeedButton>(*FButtonPanel);
      Button->SetParent(FButtonPanel);
      Button->SetBounds(Left, Scaled(2), Scaled(kButtonWidth), Scaled(kButtonHeight));
      Button->SetFlat(true);
      Button->SetShowHint(true);
      Button->SetHint(Slot(aHintSlot));
      // The click handler takes its own copy of the action. It outlives this method, so it must
      // not refer to the locals that MakeCommand captures.
      Button->OnClick = [Click = std::move(aClick)](TObject*) { Click(); };
      Left += Scaled(kButtonWidth) + Scaled(kGap);
      return Button;
    };
    FSendBtn = MakeCommand(kSendSlot, [this] { SubmitMessage(); });
    FSaveDraftBtn = MakeCommand(kSaveDraftSlot, [this] { SaveAsDraft(); });
    FSaveTemplateBtn = MakeCommand(kSaveTemplateSlot, [this] { SaveAsTemplate(); });
    FSaveFileBtn = MakeCommand(kSaveFileSlot, [this] { SaveMessageToFile(); });

    FInfoPanel = TComponent::CreateOwned<TPanel>(*FHeaderInfoPanel);
    FInfoPanel->SetParent(FHeaderInfoPanel);
    FInfoPanel->SetAlign(alClient);
    FInfoPanel->SetShowCaption(false);
    FInfoPanel->SetParentColor(true);
    FInfoPanel->SetDoubleBuffered(true);
    // Resizes during creation reach ArrangeControls too, which returns at once until FCompCreated
    // is set; the fields it would place may not exist yet.
    FInfoPanel->OnResize = [this](TObject*) { ArrangeControls(); };
    // A derived composer that returns false stops creation here: there is no body editor, and
    // FCompCreated stays false, so the methods that test it do nothing.
    if (!CreateEditorControls()) return;

    FMsgEditorPnl = TComponent::CreateOwned<TMsgEditorPanel>(*this);
    FMsgEditorPnl->SetParent(this);
    FMsgEditorPnl->SetAlign(alClient);
    FMsgEditorPnl->SetShowSigSelector(true);
    FMsgEditorPnl->SetTabStop(false);
    FMsgEditorPnl->AfterCreation();
    FMsgEditorPnl->CreateLanguagesSubMenu();
  }
  // Without a manager the controls exist but FCompCreated stays false: the rows are not arranged,
  // no record is shown or stored, and CanSend returns false.
  if (DownloadManager() == nullptr) return;
  FCompCreated = true;
  // The bit is set before the request goes out, so SignaturesLoaded finds it to clear however soon
  // the answer comes.
  AddTask(kTaskSignatures);
  SignatureDatabaseCalls(DownloadManager())->Signatures_GetSignatureInfoArray(Handle());
  // The first layout that takes effect, since earlier calls ran before FCompCreated was set.
  ArrangeControls();
}

// Makes the header rows inside FInfoPanel with provisional positions; ArrangeControls sets the
// real ones and keeps only the heights, and for labels and buttons the widths. An override that
// adds rows must report success through the result, because CreateObjects stops on false.
bool TInternetMsgEditorPanel::CreateEditorControls() {
  FAttachmentMenu = TComponent::CreateOwned<TPopupMenu>(*this);
  auto Delete = std::make_unique<TMenuItemEx>(FAttachmentMenu);
  Delete->SetCaption(Slot(kDeleteAttachmentSlot));
  Delete->OnClick = [this](TObject*) { DeleteSelectedAttachments(); };
  // The plain pointer is taken before ownership moves to the menu two steps later.
  // UpdateTranslation needs it to change the caption.
  FDelAttachmentMI = Delete.get();
  FAttachmentMenu->Items().Add(std::move(Delete));

  auto MakeLabel = [this](int aSlot) {
    auto* Label = TComponent::CreateOwned<TLabel>(*FInfoPanel);
    Label->SetParent(FInfoPanel);
    Label->SetAutoSize(true);
    Label->SetCaption(Slot(aSlot));
    return Label;
  };
  FFromLbl = MakeLabel(kFromSlot);
  FFromCb = TComponent::CreateOwned<TComboBox>(*FInfoPanel);
  FFromCb->SetParent(FInfoPanel);
  FFromCb->SetStyle(csDropDown);
  FFromCb->SetTabStop(false);
  FFromCb->SetBounds(0, 0, Scaled(200), Scaled(kFieldHeight));
  FSubjectLbl = MakeLabel(kSubjectSlot);
  FSubjectEdt = TComponent::CreateOwned<TEdit>(*FInfoPanel);
  FSubjectEdt->SetParent(FInfoPanel);
  FSubjectEdt->SetTabStop(false);
  FSubjectEdt->SetBounds(0, 0, Scaled(200), Scaled(kFieldHeight));
  // Enter and Escape neither beep nor act in the subject line.
  FSubjectEdt->OnKeyPress = [](TObject*, QChar& aKey) {
    if (aKey == QChar(13) || aKey == QChar(27)) aKey = QChar(0);
  };
  FAttachmentsLbl = MakeLabel(kAttachmentsSlot);
  FAttachmentsLV = TComponent::CreateOwned<TDragDropListView>(*FInfoPanel);
  FAttachmentsLV->SetParent(FInfoPanel);
  FAttachmentsLV->SetViewStyle(vsSmallIcon);
  FAttachmentsLV->SetReadOnly(true);
  FAttachmentsLV->SetTabStop(false);
  FAttachmentsLV->SetAcceptFileDrop(true);
  FAttachmentsLV->SetPopupMenu(FAttachmentMenu);
  // Dropped files arrive one at a time and go straight to AddAttachmentFile, so the question about
  // the total size belongs to chosen files only. A file that cannot be read is skipped without a
  // message.
  FAttachmentsLV->OnFileDrop = [this](TObject*, const QString& aFilePath) { (void)AddAttachmentFile(aFilePath); };
  FAttachmentsLV->OnKeyDown = [this](TObject*, int& aKey, TShiftState) {
    // 46 is the virtual key code of Delete, which does the same as the popup menu's item.
    if (aKey == 46) DeleteSelectedAttachments();
  };
  auto MakeAdd = [this](int aHintSlot, std::function<void()> aClick) {
    auto* Button = TComponent::CreateOwned<TSpeedButton>(*FInfoPanel);
    Button->SetParent(FInfoPanel);
    Button->SetBounds(0, 0, Scaled(kButtonWidth), Scaled(kButtonHeight));
    Button->SetFlat(true);
    Button->SetShowHint(true);
    Button->SetHint(Slot(aHintSlot));
    Button->OnClick = [Click = std::move(aClick)](TObject*) { Click(); };
    return Button;
  };
  FAddAttchmentBtn = MakeAdd(kAddAttachmentSlot, [this] {
    // A filter is a description and a pattern parted by a bar. It is set on each click, so it
    // follows the current language without a place in UpdateTranslation.
    FOpenDialog->SetFilter(Slot(kAllFilesSlot) + QStringLiteral("|*.*"));
    if (FOpenDialog->Execute(ParentFormHandle())) AddAttachmentFiles({FOpenDialog->FileName()});
  });
  FAddVCardBtn = MakeAdd(kAddContactSlot, [this] { AddVCardClick(); });
  FAddImageBtn = MakeAdd(kAddImageSlot, [this] { AddScannedImageClick(); });
  // Without a scanner service there is nothing the button could do.
  FAddImageBtn->SetVisible(ImageAcquisitionService() != nullptr);
  return true;
}

void TInternetMsgEditorPanel::DestroyObjects() {
  // Both locks are marked before what they guard is freed. The record accessors test the guard and
  // the record pointer, so a call that comes after this gets a default value instead of freed
  // memory.
  ArticleInfoCS.MarkDestroyed();
  EmailConfigListCS.MarkDestroyed();
  FArticleInfo.reset();
  FEmailConfigList.ClearAndFree();
  TTabContentsPanel::DestroyObjects();
}

void TInternetMsgEditorPanel::LoadStatusImages() {
  TTabContentsPanel::LoadStatusImages();
  if (GlobalImgLibrary == nullptr) return;
  // Pairs each button with its picture number in the image library. FSendBtn is not in the table
  // and gets no picture here.
  const std::pair<TSpeedButton*, int> Glyphs[] = {{FAddVCardBtn, 7},       {FAddImageBtn, 13},
                                                  {FAddAttchmentBtn, 111}, {FSaveFileBtn, 190},
                                                  {FSaveDraftBtn, 191},    {FSaveTemplateBtn, 193}};
  for (const auto& [Button, Icon] : Glyphs)
    if (Button != nullptr) (void)GlobalImgLibrary->LoadImage(Icon, Button, clBtnFace, true, 16, 16);
}

// --- Layout ----------------------------------------------------------------------

int TInternetMsgEditorPanel::GetHeaderTop() { return Scaled(kGap); }

// Stacks the rows from the top, each placed from the bottom edge of the one above. With a width of
// 500 at 96 dots per inch and fields 21 high, the add buttons start at 474 and the fields are 474
// - 3 - 100 = 371 wide. The rows start at 3, 27 and 51, and the header becomes 28 + 51 + 72 + 6 =
// 157 high.
void TInternetMsgEditorPanel::ArrangeControls() {
  if (!FCompCreated || FInfoPanel == nullptr) return;
  const int X = FInfoPanel->Width();
  const int AddLeft = X - Scaled(26);
  const int FieldLeft = Scaled(kFieldLeft);
  // Below a width of 129 at 96 dots per inch the difference turns negative, so the fields shrink
  // to 0 instead.
  const int FieldWidth = std::max(0, AddLeft - Scaled(kGap) - FieldLeft);
  const int LabelLeft = Scaled(kLabelLeft);
  const int Gap = Scaled(kGap);
  // GetHeaderTop is virtual: a composer with rows of its own above returns a larger value, and
  // everything below moves down with it because it is placed relative to this field.
  FFromCb->SetBounds(FieldLeft, GetHeaderTop(), FieldWidth, FFromCb->Height());
  FFromLbl->SetBounds(LabelLeft, FFromCb->Top() + Gap, FFromLbl->Width(), FFromLbl->Height());
  FSubjectEdt->SetBounds(FieldLeft, FFromCb->Top() + FFromCb->Height() + Gap, FieldWidth, FSubjectEdt->Height());
  FSubjectLbl->SetBounds(LabelLeft, FSubjectEdt->Top() + Gap, FSubjectLbl->Width(), FSubjectLbl->Height());
  FAttachmentsLV->SetBounds(FieldLeft, FSubjectEdt->Top() + FSubjectEdt->Height() + Gap, FieldWidth,
                            Scaled(kAttachmentListHeight));
  // The three add buttons run down beside the list. With the default sizes they start at 51, 76
  // and 101 and end at 123, level with the bottom of the list.
  FAddAttchmentBtn->SetBounds(AddLeft, FAttachmentsLV->Top(), FAddAttchmentBtn->Width(), FAddAttchmentBtn->Height());
  FAddVCardBtn->SetBounds(AddLeft, FAddAttchmentBtn->Top() + FAddAttchmentBtn->Height() + Gap, FAddVCardBtn->Width(),
                          FAddVCardBtn->Height());
  FAddImageBtn->SetBounds(AddLeft, FAddVCardBtn->Top() + FAddVCardBtn->Height() + Gap, FAddImageBtn->Width(),
                          FAddImageBtn->Height());
  FAttachmentsLbl->SetBounds(LabelLeft, FAttachmentsLV->Top() + Gap, FAttachmentsLbl->Width(),
                             FAttachmentsLbl->Height());
  // Row positions count from the top of FInfoPanel, which lies below the buttons, hence the added
  // button height. The new height may resize FInfoPanel and bring control back here; the sum does
  // not depend on the panel's height, so a second pass arrives at the same value.
  FHeaderInfoPanel->SetHeight(FButtonPanel->Height() + FAttachmentsLV->Top() + FAttachmentsLV->Height() +
                              Scaled(6));
}

// --- Properties ----------------------------------------------------------------

QString TInternetMsgEditorPanel::URI() {
  // The accessors down to MessageID share this pattern: take the lock, test guard and record, then
  // return a default or change nothing when either fails. The string is returned by value, so it
  // stays valid after the lock is released.
  const TCSGuard Guard(&ArticleInfoCS);
  return Guard && FArticleInfo ? FArticleInfo->URI() : QString();
}

void TInternetMsgEditorPanel::SetURI(const QString& aURI) {
  const TCSGuard Guard(&ArticleInfoCS);
  if (Guard && FArticleInfo) FArticleInfo->SetURI(aURI);
}

bool TInternetMsgEditorPanel::ArticleInfoModifiedAttch() {
  const TCSGuard Guard(&ArticleInfoCS);
  return Guard && FArticleInfo && FArticleInfo->ModifiedAttch;
}

void TInternetMsgEditorPanel::SetArticleInfoModifiedAttch(bool aValue) {
  const TCSGuard Guard(&ArticleInfoCS);
  if (Guard && FArticleInfo) FArticleInfo->ModifiedAttch = aValue;
}

qint32 TInternetMsgEditorPanel::SignatureID() {
  const TCSGuard Guard(&ArticleInfoCS);
  return Guard && FArticleInfo ? FArticleInfo->SignatureID : 0;
}

void TInternetMsgEditorPanel::SetSignatureID(qint32 aValue) {
  const TCSGuard Guard(&ArticleInfoCS);
  if (Guard && FArticleInfo) FArticleInfo->SignatureID = aValue;
}

qint32 TInternetMsgEditorPanel::EditorAction() {
  const TCSGuard Guard(&ArticleInfoCS);
  // A missing record reads as a new message, so callers need no separate test for it.
  return Guard && FArticleInfo ? FArticleInfo->EditorAction : kEditorActionNew;
}

void TInternetMsgEditorPanel::SetEditorAction(qint32 aValue) {
  const TCSGuard Guard(&ArticleInfoCS);
  if (Guard && FArticleInfo) FArticleInfo->EditorAction = aValue;
}

qint32 TInternetMsgEditorPanel::MessageID() {
  const TCSGuard Guard(&ArticleInfoCS);
  return Guard && FArticleInfo ? FArticleInfo->ID : 0;
}

void TInternetMsgEditorPanel::SetEmailConfigList(const TFastList<TEmailConfig>* aList) {
  const TCSGuard Guard(&EmailConfigListCS);
  if (!Guard) return;
  // The old accounts go first, so aList must not be this panel's own list. The caller keeps its
  // list, since the entries are copied.
  FEmailConfigList.ClearAndFree();
  for (int I = 0; aList != nullptr && I < aList->Count(); ++I) {
    const TEmailConfig* Source = (*aList)[I];
    // Null entries are left out here, which lets FillFromCombo use each stored account without a
    // test.
    if (Source == nullptr) continue;
    auto Copy = std::make_unique<TEmailConfig>();
    Copy->CopyFromEmailConfig(Source);
    // Ownership passes to the list, which deletes the account in ClearAndFree.
    FEmailConfigList.Add(Copy.release());
  }
}

// --- The record and the controls ---------------------------------------------------

void TInternetMsgEditorPanel::ShowArticleInfo() {
  if (!FCompCreated || !FArticleInfo) return;
  FSubjectEdt->SetText(FArticleInfo->Subject);
  // The text shown now is the baseline that IsMessageModified compares with, here for the subject
  // and below for the sender.
  FOldSubject = FArticleInfo->Subject;
  // A record without a sender leaves both the combo box and its baseline as they were, so an
  // account already filled in is kept.
  if (!FArticleInfo->FromAddress.isEmpty()) {
    FFromCb->SetText(FArticleInfo->FromAddress);
    FOldFrom = FArticleInfo->FromAddress;
  }
  // HTML wins over plain text when the record has both, as it does after UpdateArticleInfo stored
  // a message with content. With neither, the record supplies the starting page through
  // EditorHTML.
  if (!FArticleInfo->HTML.isEmpty())
    FMsgEditorPnl->LoadFromHTML(FArticleInfo->HTML, false);
  else if (!FArticleInfo->Text.isEmpty())
    FMsgEditorPnl->LoadFromText(FArticleInfo->Text);
  else
    FMsgEditorPnl->LoadFromHTML(FArticleInfo->EditorHTML(), false);
  // An id of 0 or less leaves the current choice in the selector alone.
  if (FArticleInfo->SignatureID > 0) FMsgEditorPnl->SetSelectedSignatureID(FArticleInfo->SignatureID);
  // Comes after the body and the signature are set, so that loading a message does not count as an
  // edit. ModifiedAttch is not reset here, so a changed attachment list still counts as a change.
  FMsgEditorPnl->SetModified(false);
  FAttachmentsLV->ClearItems();
  if (const TAttachmentList* List = FArticleInfo->Attachments())
    for (int I = 0; I < List->Count(); ++I) AddAttachmentItem(I);
}

// The way back from ShowArticleInfo. Attachments are not collected, because adding and deleting
// them already changes the record. The baselines for subject and sender stay as they are, so
// storing alone does not make the message count as unchanged.
void TInternetMsgEditorPanel::UpdateArticleInfo(bool aUpdateDate) {
  if (!FCompCreated || !FArticleInfo) return;
  // A date of 0 means none was set, and such a record gets one even when the caller wants the date
  // kept.
  if (aUpdateDate || FArticleInfo->Date == 0) FArticleInfo->Date = NowLocal();
  FArticleInfo->SaveFileName = FSaveDialog->FileName();
  FArticleInfo->FromAddress = FFromCb->Text();
  FArticleInfo->Subject = FSubjectEdt->Text();
  FArticleInfo->HTML = FMsgEditorPnl->SaveToHTML(false);
  FArticleInfo->Text = FMsgEditorPnl->SaveToPlainText();
  FArticleInfo->SignatureID = FMsgEditorPnl->SelectedSignatureID();
}

void TInternetMsgEditorPanel::StoreEditorInArticleInfo(bool aUpdateDate) {
  const TCSGuard Guard(&ArticleInfoCS);
  // Takes the lock that UpdateArticleInfo expects its caller to hold; since that method is
  // virtual, the derived composer's own fields are stored under the same lock.
  if (Guard) UpdateArticleInfo(aUpdateDate);
}

void TInternetMsgEditorPanel::SetTextFromArticleInfo(qint32 aSignatureID) {
  const TCSGuard Guard(&ArticleInfoCS);
  if (!Guard || !FArticleInfo) return;
  // Set before ShowArticleInfo, which reads the id from the record to choose the signature.
  FArticleInfo->SignatureID = aSignatureID;
  ShowArticleInfo();
}

void TInternetMsgEditorPanel::UpdateSelectedSignatureID() {
  const TCSGuard Guard(&ArticleInfoCS);
  if (Guard && FArticleInfo && FMsgEditorPnl != nullptr)
    FMsgEditorPnl->SetSelectedSignatureID(FArticleInfo->SignatureID);
}

bool TInternetMsgEditorPanel::CopyToArticleInfo(TArticleInfo& aDstInfo) {
  const TCSGuard Guard(&ArticleInfoCS);
  // The copy is made under the lock, so the caller gets one consistent state to work on without
  // holding it.
  return Guard && FArticleInfo && FArticleInfo->CopyToArticleInfo(aDstInfo);
}

void TInternetMsgEditorPanel::QuoteAnsweredMessage(const QStringList& aStrings, const QString& aAddress,
                                                   qint32 aSignatureID) {
  // The caller must have checked that the record exists; there is no test here.
  TArticleInfo& Info = *FArticleInfo;
  // Built first, because the quote names the date and author of the answered message, and the
  // steps below overwrite both.
  const QStringList Lines =
      QuotedMessageLines(aStrings, DateTimeToLocalStr(Info.Date), QuotedAuthor(Info.FromName, Info.FromAddress));
  // From here on the record is a new message and no longer carries the id of the answered one.
  Info.ID = -1;
  // The lines are joined with nothing between them, so each entry must bring its own markup. Text
  // is left as it was, but ShowArticleInfo prefers this HTML when it is not empty.
  Info.HTML = Lines.join(QString());
  Info.Date = NowLocal();
  Info.FromAddress = aAddress;
  Info.FromName.clear();
  // Answers to the new message come back to the account, not to whoever the
  // answered message wanted its own replies sent to.
  Info.ReplyTo.clear();
  Info.SignatureID = aSignatureID;
}

void TInternetMsgEditorPanel::SetReplyText(const QStringList& aStrings, const QString& aAddress,
                                           qint32 aSignatureID) {
  const TCSGuard Guard(&ArticleInfoCS);
  if (!Guard || !FCompCreated || !FArticleInfo) return;
  TArticleInfo& Info = *FArticleInfo;
  // Makes sure there is a recipient list before Recipients() is used below.
  Info.CreateRecipients();
  auto Recipient = std::make_unique<TRecipientItem>();
  // The answered message's sender becomes the recipient. This must come before
  // QuoteAnsweredMessage, which puts the user's own address into FromAddress and clears FromName;
  // afterwards the reply would be addressed to the user.
  Recipient->SetAddress(Info.FromAddress);
  Recipient->SetName(ReplyRecipientName(Info.FromName, Info.FromAddress));
  Info.Recipients()->Add(Recipient.release());
  QuoteAnsweredMessage(aStrings, aAddress, aSignatureID);
  Info.Subject = ReplySubject(Info.Subject);
  // Makes the finished reply the baseline, so the quoted text and the new subject do not count as
  // changes by themselves.
  ShowArticleInfo();
}

bool TInternetMsgEditorPanel::IsMessageModified() {
  if (!FCompCreated) return false;
  // Subject and sender are compared as text, so typing a letter and deleting it again leaves them
  // unchanged. The body relies on the editor's own flag instead.
  return FMsgEditorPnl->Modified() || FSubjectEdt->Text() != FOldSubject || FFromCb->Text() != FOldFrom ||
         (FArticleInfo && FArticleInfo->ModifiedAttch);
}

// Asks only for a sender. Recipients or newsgroups are for the derived composer's override to
// check.
bool TInternetMsgEditorPanel::CanSend() { return FCompCreated && !FFromCb->Text().isEmpty(); }

bool TInternetMsgEditorPanel::CanClose() {
  // Evaluated from left to right, so the question appears only for a changed message whose closing
  // was not already settled by FCloseOverride.
  return FCloseOverride || !IsMessageModified() || AskTaskQuestion(GetModifiedQuestionCode());
}

void TInternetMsgEditorPanel::FillFromCombo(bool aSelectDefault) {
  const TCSGuard Guard(&EmailConfigListCS);
  if (!Guard || FFromCb == nullptr) return;
  // A repeated answer (the request is made again when the thread comes up)
  // lists the accounts once; the typed From text stays.
  const QString Typed = FFromCb->Text();
  FFromCb->ClearItems();
  FFromCb->SetText(Typed);
  const TEmailConfig* Default = nullptr;
  for (int I = 0; I < FEmailConfigList.Count(); ++I) {
    const TEmailConfig* Account = FEmailConfigList[I];
    FFromCb->AddItem(Account->Address);
    // When several accounts are marked as default, the last one wins.
    if (Account->DefaultCfg) Default = Account;
  }
  if (!aSelectDefault || Default == nullptr) return;
  FFromCb->SetText(Default->Address);
  // Takes ArticleInfoCS while EmailConfigListCS is held, which is the order required of nested
  // locks; the reverse order elsewhere could deadlock.
  SetSignatureID(Default->SignatureID);
  FMsgEditorPnl->SetSelectedSignatureID(Default->SignatureID);
}

// --- Attachments ------------------------------------------------------------------

void TInternetMsgEditorPanel::AddAttachmentItem(int aIndex) {
  const TAttachmentList* List = FArticleInfo ? FArticleInfo->Attachments() : nullptr;
  if (List == nullptr || aIndex < 0 || aIndex >= List->Count() || FAttachmentsLV == nullptr) return;
  const TAttachmentItem* Attachment = (*List)[aIndex];
  TListItem* Item = FAttachmentsLV->AddItem();
  Item->SetCaption(Attachment->FileName() + QStringLiteral(" (") + BytesToStr(Attachment->DataStream().size(), false) +
                   QLatin1Char(')'));
  // The row points to the record's attachment without owning it. DeleteSelectedAttachments finds
  // the attachment by this pointer, so a row must go when its attachment is freed.
  Item->SetData(const_cast<TAttachmentItem*>(Attachment));
}

void TInternetMsgEditorPanel::AddArticleInfoAttachment(const QByteArray& aData, const QString& aFileName,
                                                       const QString& aContentType) {
  const TCSGuard Guard(&ArticleInfoCS);
  if (!Guard || !FArticleInfo) return;
  FArticleInfo->CreateAttachments();
  // QBuffer needs a byte array it may change, which a const reference is not. Qt shares the bytes
  // until one side writes, so the copy costs little.
  QByteArray Copy = aData;
  QBuffer Stream(&Copy);
  if (!Stream.open(QIODevice::ReadOnly)) return;
  FArticleInfo->AddAttachment(&Stream, aFileName, aContentType);
  // Relies on the new attachment being the last in the list.
  AddAttachmentItem(FArticleInfo->Attachments()->Count() - 1);
}

bool TInternetMsgEditorPanel::AddAttachmentFile(const QString& aFileName) {
  const TCSGuard Guard(&ArticleInfoCS);
  // Needs an existing attachment list and returns false without one, where
  // AddArticleInfoAttachment has the record create it.
  if (!Guard || !FArticleInfo || FArticleInfo->Attachments() == nullptr) return false;
  auto Attachment = std::make_unique<TAttachmentItem>();
  // The unique_ptr deletes the item when the file cannot be read. Only after a successful load
  // does the list take it over.
  if (!Attachment->LoadFromFile(aFileName)) return false;
  // An extension with no known type is sent as plain bytes, application/octet-stream.
  Attachment->SetContentType(
      GetMimeTypeFromExtension(Attachment->FileExtension(), QStringLiteral("application/octet-stream")));
  FArticleInfo->Attachments()->Add(Attachment.release());
  FArticleInfo->ModifiedAttch = true;
  AddAttachmentItem(FArticleInfo->Attachments()->Count() - 1);
  return true;
}

void TInternetMsgEditorPanel::AddAttachmentFiles(const QStringList& aFileNames) {
  qint64 Total = 0;
  // Missing files add 0 here and are skipped in the loop below. Attachments the message already
  // has are not counted. Two files of 5 MiB reach exactly 10485760 and bring up the question; one
  // byte less does not.
  for (const QString& Name : aFileNames) Total += QFileInfo(Name).exists() ? QFileInfo(Name).size() : 0;
  if (Total >= kLargeAttachmentsSize &&
      !ShowQuestionMsg(Slot(kTooLargeSlot), Slot(kTooLargeSlot) + QStringLiteral("\n\n") + Slot(kContinueSlot)))
    return;
  for (const QString& Name : aFileNames)
    if (QFileInfo::exists(Name)) (void)AddAttachmentFile(Name);
}

void TInternetMsgEditorPanel::DeleteSelectedAttachments() {
  if (FAttachmentsLV == nullptr) return;
  const TCSGuard Guard(&ArticleInfoCS);
  if (!Guard || !FArticleInfo || FArticleInfo->Attachments() == nullptr) return;
  TAttachmentList& List = *FArticleInfo->Attachments();
  // Runs from the last row to the first, because deleting a row moves the later ones up. With rows
  // 1 and 2 selected, 2 goes first and 1 is still in its place; going upward, old row 2 would
  // become row 1 and be missed.
  for (int I = FAttachmentsLV->ItemCount() - 1; I >= 0; --I) {
    TListItem* Item = FAttachmentsLV->Item(I);
    if (Item == nullptr || !Item->Selected()) continue;
    // The attachment is looked up by its pointer, so the row's position need not match its place
    // in the record.
    const int Index = List.IndexOf(static_cast<TAttachmentItem*>(Item->Data()));
    if (Index >= 0) {
      List.FreeAndDeleteRange(Index, Index);
      FArticleInfo->ModifiedAttch = true;
    }
    // The row goes even if the record no longer has its attachment; otherwise it would keep a
    // pointer to nothing or to freed memory.
    FAttachmentsLV->DeleteItem(I);
  }
  FAttachmentsLV->Invalidate();
}

void TInternetMsgEditorPanel::AddVCardClick() {
  IComposerContactPicker* Picker = ComposerContactPicker();
  int Chosen = 0;
  if (Picker == nullptr || !Picker->Execute(GetParentForm(this), Chosen) || Chosen <= 0) return;
  // Kept in a member because the answer message only says whether loading worked. VCardLoaded uses
  // this id to fetch the card.
  FVCardID = Chosen;
  RequestVCard();
}

void TInternetMsgEditorPanel::RequestVCard() {
  // An id of 0 means that no contact was chosen.
  if (FVCardID == 0 || DownloadManager() == nullptr) return;
  // Marks the tab busy until CONTACTSDB_GET_VCARD_DONE_MSG reaches WndProc and VCardLoaded clears
  // the bit.
  AddTask(kTaskVCard);
  ContactsDatabaseCalls(DownloadManager())->Contacts_GetVCard(Handle(), FVCardID);
}

void TInternetMsgEditorPanel::VCardLoaded(bool aSuccess) {
  TDownloadManager* Manager = DownloadManager();
  QString Text;
  if (aSuccess && Manager != nullptr && ContactsDatabaseCalls(Manager)->Contacts_CopyVCard(FVCardID, Text) &&
      !Text.isEmpty()) {
    TVCard Card;
    QByteArray Bytes;
    QBuffer Stream(&Bytes);
    // The stored text is parsed and written out again, so only a card that TVCard can read is
    // attached, and its name can serve for the file name.
    if (Card.LoadFromString(Text) && Stream.open(QIODevice::WriteOnly) && Card.SaveToStream(&Stream)) {
      AddArticleInfoAttachment(Bytes, VCardAttachmentName(Card.PreferredFullName()),
                               GetMimeTypeFromExtension(QStringLiteral(".vcf"), QStringLiteral("text/vcard")));
    }
  }
  // Reached whether or not a card was attached, so a failed load does not leave the tab busy.
  RemoveTask(kTaskVCard);
  RefreshTabs();
  SetScreenCursor();
}

void TInternetMsgEditorPanel::AddScannedImageClick() {
  IImageAcquisitionService* Scanner = ImageAcquisitionService();
  if (Scanner == nullptr) return;
  QByteArray JPEG;
  QString Error;
  if (Scanner->AcquireImage(JPEG, Error)) {
    AddArticleInfoAttachment(JPEG, QStringLiteral("image.jpg"),
                             GetMimeTypeFromExtension(QStringLiteral(".jpg"), QStringLiteral("image/jpeg")));
  } else if (!Error.isEmpty()) {
    ShowErrorMsg(Slot(kScannerErrorCaptionSlot), Slot(kScannerErrorSlot) + QStringLiteral("\n\n") + Error);
  }
}

// --- Busy state ------------------------------------------------------------------

void TInternetMsgEditorPanel::AddTask(int aTask) {
  // FTasks has eight bits, so a task is a bit number from 0 to 7 and others are ignored. Task 3
  // sets the value 8.
  if (aTask < 0 || aTask > 7) return;
  FTasks.fetch_or(static_cast<quint8>(1u << aTask));
  SetStatus(kPanelStatusBusy);
}

void TInternetMsgEditorPanel::RemoveTask(int aTask) {
  if (aTask < 0 || aTask > 7) return;
  // fetch_and returns the value from before the change, so the mask is applied once more to get
  // what is left. With tasks 0 and 2 set the value is 5; removing 2 leaves 1 and the tab stays
  // busy, removing 0 then leaves 0 and it turns idle. Reading FTasks again instead could pick up
  // another thread's change.
  const quint8 Left = FTasks.fetch_and(static_cast<quint8>(~(1u << aTask))) & static_cast<quint8>(~(1u << aTask));
  if (Left == 0) SetStatus(kPanelStatusIdle);
}

void TInternetMsgEditorPanel::ClearTasks() {
  // Drops every bit at once, including those of requests whose answers are still on the way. When
  // such an answer comes, RemoveTask clears a bit that is already 0.
  FTasks.store(0);
  SetStatus(kPanelStatusIdle);
}

bool TInternetMsgEditorPanel::HasTask(int aTask) const {
  return aTask >= 0 && aTask <= 7 && (FTasks.load() & (1u << aTask)) != 0;
}

bool TInternetMsgEditorPanel::IncWaitStatus() {
  // While busy, the base class advances the wait state. The first call after the tab turns idle
  // returns true once, so the tab is redrawn without its busy look; later calls return false.
  // Busy, busy, idle, idle gives the base's answer twice, then true, then false.
  if (Status() == kPanelStatusBusy) {
    FMustRefreshTab = true;
    return TTabContentsPanel::IncWaitStatus();
  }
  if (!FMustRefreshTab) return false;
  FMustRefreshTab = false;
  return true;
}

void TInternetMsgEditorPanel::SetControlsEnabled(bool aEnabled) {
  // The body editor is not among these panels, so its state does not change here.
  for (TPanel* Panel : {FHeaderInfoPanel, FInfoPanel, FButtonPanel})
    if (Panel != nullptr) Panel->SetEnabled(aEnabled);
}

// --- Texts and settings ----------------------------------------------------------

void TInternetMsgEditorPanel::UpdateTranslation() {
  TTabContentsPanel::UpdateTranslation();
  // Repeats the slot numbers used at creation. A new button needs an entry here as well, or it
  // keeps its hint in the old language.
  const std::pair<TSpeedButton*, int> Hints[] = {
      {FSendBtn, kSendSlot},           {FSaveDraftBtn, kSaveDraftSlot},       {FSaveTemplateBtn, kSaveTemplateSlot},
      {FSaveFileBtn, kSaveFileSlot},   {FAddAttchmentBtn, kAddAttachmentSlot}, {FAddVCardBtn, kAddContactSlot},
      {FAddImageBtn, kAddImageSlot}};
  for (const auto& [Button, SlotNumber] : Hints)
    if (Button != nullptr) Button->SetHint(Slot(SlotNumber));
  const std::pair<TLabel*, int> Captions[] = {
      {FFromLbl, kFromSlot}, {FSubjectLbl, kSubjectSlot}, {FAttachmentsLbl, kAttachmentsSlot}};
  for (const auto& [Label, SlotNumber] : Captions)
    if (Label != nullptr) Label->SetCaption(Slot(SlotNumber));
  if (FDelAttachmentMI != nullptr) FDelAttachmentMI->SetCaption(Slot(kDeleteAttachmentSlot));
  if (FMsgEditorPnl != nullptr) FMsgEditorPnl->UpdateTranslation();
}

void TInternetMsgEditorPanel::UpdateCfg() {
  TTabContentsPanel::UpdateCfg();
  if (FMsgEditorPnl != nullptr) FMsgEditorPnl->UpdateCfg();
}

void TInternetMsgEditorPanel::UpdateLanguagesSubMenu() {
  if (FMsgEditorPnl != nullptr) FMsgEditorPnl->CreateLanguagesSubMenu();
}

// --- Messages ----------------------------------------------------------------------

void TInternetMsgEditorPanel::SignaturesLoaded(bool aSuccess) {
  TDownloadManager* Manager = DownloadManager();
  TSignatureInfoArray Signatures;
  // The steps run in order and stop at the first that fails. Only when the selector has taken the
  // new signatures is the record's choice applied again.
  if (aSuccess && Manager != nullptr &&
      SignatureDatabaseCalls(Manager)->Signatures_CopySignatureInfoArray(Signatures) && FMsgEditorPnl != nullptr &&
      FMsgEditorPnl->CopyFromSignatureInfoArray(Signatures))
    UpdateSelectedSignatureID();
  // Clears the bit CreateObjects set, on failure too, so the tab does not wait for a list that
  // will not come.
  RemoveTask(kTaskSignatures);
  RefreshTabs();
  SetScreenCursor();
}

// Handled messages return from the switch, and the rest go on to the base class. That call lies
// outside the try block, so only exceptions from the cases above are caught here.
void TInternetMsgEditorPanel::WndProc(TMessage& aMessage) {
  try {
    switch (aMessage.Msg) {
      case SIGNATURES_LOADED_MSG: SignaturesLoaded(aMessage.WParam != 0); return;
      case CONTACTSDB_GET_VCARD_DONE_MSG: VCardLoaded(aMessage.WParam != 0); return;
      // Either composer's thread: how far the send or post task is.
      case MSGEDITOR_PROGRESS_MSG:
        SetProgressPct(static_cast<int>(aMessage.WParam));
        // The position is read back through ProgressStatusPct after the new percentage was set, so
        // the panel shows the value the tab itself reports.
        SetProgressPnlPosition(ProgressStatusPct());
        RefreshTabs();
        return;
      default: break;
    }
  } catch (const std::exception& E) {
    // The exception is logged and ends here, so a failed answer does not break the message loop.
    // The message is not passed on to the base class.
    qCWarning(lcComposers) << "the composer could not handle message" << aMessage.Msg << ":" << E.what();
    return;
  }
  TTabContentsPanel::WndProc(aMessage);
}
