/*
 * Edits one mail account in a modal dialog of six pages and hands the result back as a new record.
 * The viewer's Execute fills the form with signatures, folders and filter rules; FormShow then
 * loads the viewer's record or, for an unused one, the default ports. While the dialog is open,
 * changes stay in the controls, FArtFlags and FFilters. OkBtnClick builds the record from these
 * and gives it to the viewer, whereas Cancel leaves the viewer's record alone. A contact's name
 * arrives later, as a window message.
 */
#include "mail/ui/uEmailAccountConfigForm.h"

#include <algorithm>
#include <exception>
#include <functional>

#include "contacts/ui/uSelectContactDlg.h"
#include "foundation/uDisplayMetrics.h"
#include "i18n/uTranslations.h"
#include "mail/ui/uEmailAccountConfigFormPages.h"
#include "mail/ui/uEmailAccountConfigFormRules.h"
#include "mail/ui/uFilterEditorViewer.h"
#include "mail/ui/uLabelEditor.h"
#include "mail/ui/uMailUiLog.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/PaintHelpers.h"
#include "service/manager/uContactsDatabaseCalls.h"
#include "service/ui/uFlagBitmaps.h"
#include "storage/messages/uMessageDBMessages.h"
#include "ui/controls/uColorComboBox.h"
#include "ui/tabs/uGenericTabHeader.h"

using namespace emailcfg;

namespace {

constexpr int kCaptionSlot = 1017;
constexpr int kOkSlot = 187;
constexpr int kCancelSlot = 186;
// Same order as the pages in the constructor and in PageList of UpdateTranslation, which pairs
// them by index.
constexpr int kPageSlots[] = {780, 795, 796, 797, 798, 1846};
constexpr int kNoSignatureSlot = 578;
constexpr int kNoneSlot = 386;
constexpr int kFieldNameSlots[] = {111, 92, 95, 98};  // None, From, To, Subject
// The position in this list is what the record stores as SyncPeriod, so moving an entry changes
// the meaning of saved accounts.
constexpr int kSyncPeriodSlots[] = {1687, 1833, 1834, 1835, 1836, 1837, 1838,
                                    1839, 1840, 1841, 1842, 1843, 1844, 1845};
// The position is stored as AnnType, and entry 0 is the one that enables the colour box.
constexpr int kAnnouncerSlots[] = {1100, 1101};
constexpr int kDefaultSyncPeriodIndex = 6;  // "1 month"
constexpr int kDefaultMinutes = 30;
constexpr int kMsPerMinute = 60000;
constexpr int kLabelColumnWidth = 70;
constexpr int kColorMask = 0x00FFFFFF;

QString T(int aSlot) { return GlobalTranslations().GetItem(aSlot); }

template <std::size_t N>
void FillList(TComboBox& aBox, const int (&aSlots)[N], int aIndex) {
  aBox.ClearItems();
  for (const int Slot : aSlots) aBox.AddItem(T(Slot));
  // Clearing the box dropped its selection, so it is set again here; an index outside the list
  // leaves nothing selected.
  aBox.SetItemIndex(aIndex >= 0 && aIndex < static_cast<int>(N) ? aIndex : -1);
}

void SwallowEnterEscape(QChar& aKey) {
  if (aKey == QChar(13) || aKey == QChar(27)) aKey = QChar();
}

// Codes below 32 pass, so Backspace and the clipboard keys work. Pasted text can therefore hold
// other characters, and UpdateOkButton still checks the port.
void DigitsOnly(QChar& aKey) {
  SwallowEnterEscape(aKey);
  if (!aKey.isNull() && aKey.unicode() >= 32 && !aKey.isDigit()) aKey = QChar();
}

// The separator line of a filter row: each channel lightened towards white.
TColor LightenedSeparator(TColor aBase) {
  // Works in whole numbers and stops at 255: 0 becomes 178, 128 becomes 128 - 84 + 178 = 222, and
  // 255 would give 258 and becomes 255.
  const auto Channel = [](int c) { return std::min(255, c - 7 * (c / 10) + 178); };
  const int R = aBase & 0xFF, G = (aBase >> 8) & 0xFF, B = (aBase >> 16) & 0xFF;
  return static_cast<TColor>(Channel(R) | (Channel(G) << 8) | (Channel(B) << 16));
}

// The label grid hands its cells to the form, which draws the label pictures.
class TLabelRulesGrid final : public TStringGrid {
 public:
  using TStringGrid::TStringGrid;
  // While this is set it draws the cells in place of the grid's own drawing, headings included.
  std::function<void(gfx::HDC, int, int, const TRect&, TGridDrawState)> OnPaintCell;

 protected:
  void DrawCell(gfx::HDC aDC, int ACol, int ARow, const TRect& ARect, TGridDrawState AState) override {
    if (OnPaintCell)
      OnPaintCell(aDC, ACol, ARow, ARect, AState);
    else
      TStringGrid::DrawCell(aDC, ACol, ARow, ARect, AState);
  }
};

}  // namespace

TEmailAccountConfigForm::TEmailAccountConfigForm(TComponent* AOwner) : TChildFormEx(AOwner) {
  // The rules start blank, so an account without a loaded record still has defined rows to show
  // and save.
  ClearArticlesFlagsCfgArray(FArtFlags);
  SetCaption(QStringLiteral("EmailAccountConfigForm"));
  SetBorderStyle(bsDialog);
  SetBorderIcons(biSystemMenu);
  SetColor(clBtnFace);
  SetClientWidth(640);
  SetClientHeight(420);
  const TDialogPages Pages = MakeDialogPages(*this, 6, 40);
  TabHeader = Pages.Header;
  TabBody = Pages.Body;
  ButtonPnl = Pages.ButtonPnl;
  OkBtn = Pages.OkBtn;
  CancelBtn = Pages.CancelBtn;
  // The page order is fixed: SelectedPageIndex and ShowPage count by it, and kPageSlots names the
  // tabs by it.
  GeneralTp = Pages.Pages[0];
  IncomingTp = Pages.Pages[1];
  OutgoingTp = Pages.Pages[2];
  LabelsTp = Pages.Pages[3];
  FiltersTp = Pages.Pages[4];
  SchedulerTp = Pages.Pages[5];
  // The general and incoming pages must come before the outgoing one, which hooks up the edit
  // boxes of all three.
  BuildGeneralPage();
  BuildIncomingPage();
  BuildOutgoingPage();
  BuildLabelsPage();
  BuildFiltersPage();
  BuildSchedulerPage();
  OkBtn->OnClick = [this](TObject* Sender) { OkBtnClick(Sender); };
  CancelBtn->OnClick = [this](TObject* Sender) { CancelBtnClick(Sender); };
  // The busy cursor follows the mouse while a contact's name is looked up.
  for (TWinControl* Control : std::initializer_list<TWinControl*>{
           GeneralTp, IncomingTp, OutgoingTp, LabelsTp, FiltersTp, SchedulerTp, ButtonPnl, OkBtn, CancelBtn,
           GenNameEdt, GenAddressEdt, GenReplyToEdt, SignaturesCb, SelectedVCardLbl, SelectVCardBtn, DeselectVCardBtn})
    if (Control != nullptr) Control->OnMouseMove = [this](TObject*, TShiftState, int, int) { UpdateCursor(); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
  // Runs on each close, by button or by the window frame, and takes the form out of the viewer
  // before it goes. Closing is never refused here.
  OnCloseQuery = [this](TObject*, bool& CanClose) {
    if (FEmailConfigFormViewer != nullptr) FEmailConfigFormViewer->SetEmailConfigForm(nullptr);
    CanClose = true;
  };
  // Needs the six pages built, as it uses most controls without a null check. It also fills the
  // lists whose entries are translated.
  UpdateTranslation();
  ShowPage(0);
}

TEmailAccountConfigForm::~TEmailAccountConfigForm() = default;

void TEmailAccountConfigForm::BuildGeneralPage() {
  TDialogRows Rows(*this, *GeneralTp);
  GenNameEdt = Rows.Edit(GenNameLbl);
  GenAddressEdt = Rows.Edit(GenAddressLbl);
  GenReplyToEdt = Rows.Edit(GenReplyToLbl);
  SignaturesCb = Rows.Combo(SignaturesLbl);
  SelectedVCardLbl = Rows.Text(VCardLbl);
  SelectVCardBtn = Rows.ButtonAfter(*SelectedVCardLbl, 0);
  DeselectVCardBtn = Rows.ButtonAfter(*SelectedVCardLbl, 1);
  DefaultChk = Rows.Check();
  SelectVCardBtn->OnClick = [this](TObject* Sender) { SelectVCardBtnClick(Sender); };
  DeselectVCardBtn->OnClick = [this](TObject* Sender) { DeselectVCardBtnClick(Sender); };
}

void TEmailAccountConfigForm::BuildIncomingPage() {
  TDialogRows Rows(*this, *IncomingTp);
  InAccountTypeCb = Rows.Combo(InAccountTypeLbl);
  // The order of the two entries must match kTypePOP3 and kTypeIMAP, since the list index is
  // compared with them and stored as the account type.
  InAccountTypeCb->AddItem(QStringLiteral("POP3"));
  InAccountTypeCb->AddItem(QStringLiteral("IMAP4"));
  InAccountTypeCb->SetItemIndex(kTypePOP3);
  InHostEdt = Rows.Edit(InHostLbl);
  InUsernameEdt = Rows.Edit(InUsernameLbl);
  InPasswordEdt = Rows.Edit(InPasswordLbl);
  InPasswordEdt->SetPasswordChar(u'*');
  InPortEdt = Rows.Edit(InPortLbl, 80);
  // The highest port, 65535, has five digits.
  InPortEdt->SetMaxLength(5);
  InDefaultPortValueLbl = Rows.Text(InDefaultPortLbl);
  InTLSSSLCb = Rows.Combo(InTLSSSLLbl);
  // The POP3 and IMAP panels lie on top of each other below the common rows.
  InPOPPnl = Rows.Panel(3);
  TDialogRows Pop(*this, *InPOPPnl, 0);
  InPOPAuthenticationCb = Pop.Combo(InPOPAuthenticationLbl);
  InLeaveMsgsChk = Pop.Check();
  InIMAPPnl = Rows.PanelOver(*InPOPPnl);
  TDialogRows Imap(*this, *InIMAPPnl, 0);
  InIMAPAuthenticationCb = Imap.Combo(InIMAPAuthenticationLbl);
  InInitialSyncPeriodCb = Imap.Combo(InInitialSyncPeriodLbl);
  InDownloadHeadersChk = Imap.Check();
  InPortEdt->OnKeyPress = [this](TObject*, QChar& Key) { DigitsOnly(Key); };
  InAccountTypeCb->OnChange = [this](TObject* Sender) { InAccountTypeCbChange(Sender); };
  // Changing the security mode changes only the default shown beside the box, not the port typed
  // in it.
  InTLSSSLCb->OnChange = [this](TObject* Sender) { InTLSSSLCbChange(Sender); };
}

void TEmailAccountConfigForm::BuildOutgoingPage() {
  TDialogRows Rows(*this, *OutgoingTp);
  OutHostEdt = Rows.Edit(OutHostLbl);
  OutUsernameEdt = Rows.Edit(OutUsernameLbl);
  OutPasswordEdt = Rows.Edit(OutPasswordLbl);
  OutPasswordEdt->SetPasswordChar(u'*');
  OutPortEdt = Rows.Edit(OutPortLbl, 80);
  OutPortEdt->SetMaxLength(5);
  OutDefaultPortValueLbl = Rows.Text(OutDefaultPortLbl);
  OutTLSSSLCb = Rows.Combo(OutTLSSSLLbl);
  OutAuthenticationCb = Rows.Combo(OutAuthenticationLbl);
  OutPortEdt->OnKeyPress = [this](TObject*, QChar& Key) { DigitsOnly(Key); };
  OutTLSSSLCb->OnChange = [this](TObject* Sender) { OutTLSSSLCbChange(Sender); };
  // Shares the edit boxes' handler because the choice decides whether a user name and password are
  // needed for OK.
  OutAuthenticationCb->OnChange = [this](TObject* Sender) { GenNameEdtChange(Sender); };
  // The eleven boxes the OK rule reads.
  for (TEdit* Edit : {GenNameEdt, GenAddressEdt, GenReplyToEdt, InHostEdt, InUsernameEdt, InPasswordEdt, InPortEdt,
                      OutHostEdt, OutUsernameEdt, OutPasswordEdt, OutPortEdt}) {
    Edit->OnChange = [this](TObject* Sender) { GenNameEdtChange(Sender); };
    Edit->OnExit = [this](TObject* Sender) { GenNameEdtChange(Sender); };
    // The port boxes already have DigitsOnly, which swallows Enter and Escape as well. Their
    // handlers must be set before this loop, or it would give them the weaker one.
    if (!Edit->OnKeyPress) Edit->OnKeyPress = [](TObject*, QChar& Key) { SwallowEnterEscape(Key); };
  }
}

void TEmailAccountConfigForm::BuildLabelsPage() {
  // The typed pointer is kept because OnPaintCell belongs to the local grid class.
  auto* Grid = TComponent::CreateOwned<TLabelRulesGrid>(*this);
  FlagsGrd = Grid;
  FlagsGrd->SetParent(LabelsTp);
  FlagsGrd->SetBounds(8, 8, 440, 330);
  FlagsGrd->SetColCount(4);
  // Row 0 holds the headings, so grid row R shows rule R - 1 throughout the label code.
  FlagsGrd->SetRowCount(kLabelCount + 1);
  FlagsGrd->SetFixedRows(1);
  FlagsGrd->SetFixedCols(0);
  FlagsGrd->SetOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRowSelect);
  FlagsGrd->SetCurrent(0, 0);
  Grid->OnPaintCell = [this](gfx::HDC DC, int ACol, int ARow, const TRect& Rect, TGridDrawState State) {
    FlagsGrdDrawCell(DC, ACol, ARow, Rect, State);
  };
  FlagsGrd->OnClick = [this](TObject* Sender) { FlagsGrdClick(Sender); };
  FlagsGrd->OnDblClick = [this](TObject* Sender) { EditFlagBtnClick(Sender); };
  EditFlagBtn = MakeSideButton(*this, *LabelsTp, 456, 8);
  DeleteFlagBtn = MakeSideButton(*this, *LabelsTp, 456, 36);
  EditFlagBtn->OnClick = [this](TObject* Sender) { EditFlagBtnClick(Sender); };
  DeleteFlagBtn->OnClick = [this](TObject* Sender) { DeleteFlagBtnClick(Sender); };
  // Sets the buttons for the starting row. That is the heading row, so both start disabled; the
  // buttons must exist by now.
  FlagsGrdClick(FlagsGrd);
}

void TEmailAccountConfigForm::BuildFiltersPage() {
  FiltersHC = TComponent::CreateOwned<THeaderControl>(*this);
  FiltersHC->SetParent(FiltersTp);
  FiltersHC->SetBounds(8, 8, 440, 22);
  // The widths add up to the control's 440. FiltersLbDrawItem reads the first three for its
  // columns.
  for (const int Width : {50, 100, 100, 190}) FiltersHC->AddSection(QString(), Width);
  FiltersLb = TComponent::CreateOwned<TListBox>(*this);
  FiltersLb->SetParent(FiltersTp);
  FiltersLb->SetBounds(8, 30, 440, 308);
  // The list stores no strings, only a count. Text, search and drawing are asked for by row, and a
  // row is a position among the rules not marked deleted.
  FiltersLb->SetStyle(lbVirtualOwnerDraw);
  FiltersLb->OnDrawItem = [this](TWinControl*, int Index, const TRect& Rect, TOwnerDrawState State) {
    FiltersLbDrawItem(Index, Rect, State);
  };
  FiltersLb->OnData = [this](TWinControl*, int Index, QString& Data) {
    const int Position = FilterIndexOfRow(Index);
    Data = Position >= 0 ? FFilters[Position].Description : QString();
  };
  FiltersLb->OnDataFind = [this](TWinControl*, const QString& Text) {
    // Rows below VisibleFilterCount have a rule behind them, so the index is not -1 here.
    for (int Row = 0, Count = VisibleFilterCount(); Row < Count; ++Row)
      if (FFilters[FilterIndexOfRow(Row)].Description == Text) return Row;
    return -1;
  };
  FiltersLb->OnClick = [this](TObject* Sender) { FiltersLbClick(Sender); };
  FiltersLb->OnDblClick = [this](TObject* Sender) { EditFilterBtnClick(Sender); };
  AddFilterBtn = MakeSideButton(*this, *FiltersTp, 456, 8);
  RemoveFilterBtn = MakeSideButton(*this, *FiltersTp, 456, 36);
  EditFilterBtn = MakeSideButton(*this, *FiltersTp, 456, 64);
  AddFilterBtn->OnClick = [this](TObject* Sender) { AddFilterBtnClick(Sender); };
  RemoveFilterBtn->OnClick = [this](TObject* Sender) { RemoveFilterBtnClick(Sender); };
  EditFilterBtn->OnClick = [this](TObject* Sender) { EditFilterBtnClick(Sender); };
  // Comes last because it sets the list's count and the three buttons made above.
  RefreshFilters();
}

void TEmailAccountConfigForm::BuildSchedulerPage() {
  TDialogRows Rows(*this, *SchedulerTp);
  CheckNewMessagesChk = Rows.Check();
  UpdateEdt = TComponent::CreateOwned<TSpinEdit>(*this);
  UpdateEdt->SetParent(SchedulerTp);
  UpdateEdt->SetBounds(kDialogFieldLeft, CheckNewMessagesChk->Top() + 28, 60, 22);
  // Minutes between checks; the record keeps them in milliseconds.
  UpdateEdt->SetMinValue(5);
  UpdateEdt->SetMaxValue(99);
  UpdateEdt->SetMaxLength(2);
  UpdateEdt->SetValue(kDefaultMinutes);
  MinutesLbl = TComponent::CreateOwned<TLabel>(*this);
  MinutesLbl->SetParent(SchedulerTp);
  MinutesLbl->SetBounds(kDialogFieldLeft + 68, UpdateEdt->Top() + 3, 120, 16);
  Rows.Skip();
  AnnouncerTypeCb = Rows.Combo(AnnouncerTypeLbl);
  AnnouncerCbx = Rows.ColorCombo(AnnouncerColorLbl);
  CheckNewMessagesChk->OnClick = [this](TObject* Sender) { CheckNewMessagesChkClick(Sender); };
  CheckNewMessagesChk->OnExit = [this](TObject* Sender) { CheckNewMessagesChkClick(Sender); };
  AnnouncerTypeCb->OnChange = [this](TObject* Sender) { AnnouncerTypeCbChange(Sender); };
}

// Runs from the constructor and again from Execute. Both calls come before FormShow loads a
// record, and that order matters because some selections are reset here.
void TEmailAccountConfigForm::UpdateTranslation() {
  SetCaption(T(kCaptionSlot));
  TGenericTabPage* const PageList[] = {GeneralTp, IncomingTp, OutgoingTp, LabelsTp, FiltersTp, SchedulerTp};
  for (int I = 0; I < 6; ++I)
    if (PageList[I] != nullptr) PageList[I]->SetTabCaption(T(kPageSlots[I]));
  OkBtn->SetCaption(T(kOkSlot));
  CancelBtn->SetCaption(T(kCancelSlot));
  GenNameLbl->SetCaption(T(104));
  GenAddressLbl->SetCaption(T(774));
  GenReplyToLbl->SetCaption(T(101));
  SignaturesLbl->SetCaption(T(799));
  VCardLbl->SetCaption(T(800));
  DefaultChk->SetCaption(T(809));
  InAccountTypeLbl->SetCaption(u' ' + T(801) + u' ');
  InHostLbl->SetCaption(T(90));
  InUsernameLbl->SetCaption(T(802));
  InPasswordLbl->SetCaption(T(803));
  InPortLbl->SetCaption(T(793));
  InDefaultPortLbl->SetCaption(T(804));
  InTLSSSLLbl->SetCaption(T(811));
  InPOPAuthenticationLbl->SetCaption(T(805));
  InLeaveMsgsChk->SetCaption(T(810));
  InIMAPAuthenticationLbl->SetCaption(T(805));
  InInitialSyncPeriodLbl->SetCaption(T(1832));
  InDownloadHeadersChk->SetCaption(T(1847));
  OutHostLbl->SetCaption(T(820));
  OutUsernameLbl->SetCaption(T(802));
  OutPasswordLbl->SetCaption(T(803));
  OutPortLbl->SetCaption(T(793));
  OutDefaultPortLbl->SetCaption(T(804));
  OutTLSSSLLbl->SetCaption(T(811));
  OutAuthenticationLbl->SetCaption(T(805));
  CheckNewMessagesChk->SetCaption(T(806));
  MinutesLbl->SetCaption(T(807));
  AnnouncerTypeLbl->SetCaption(T(1099));
  AnnouncerColorLbl->SetCaption(T(808));
  // These five lists go back to their default entry, so a choice made or loaded earlier is lost.
  // LoadConfig must run after this.
  FillList(*InTLSSSLCb, kTlsSlots, 0);
  FillList(*OutTLSSSLCb, kTlsSlots, 0);
  FillList(*InPOPAuthenticationCb, kPopAuthSlots, 0);
  FillList(*InIMAPAuthenticationCb, kImapAuthSlots, 0);
  FillList(*OutAuthenticationCb, kOutAuthSlots, 1);
  // An empty list means the first call, which takes the default. Later calls keep the user's
  // choice while the texts change.
  const int Sync = InInitialSyncPeriodCb->ItemCount() > 0 ? InInitialSyncPeriodCb->ItemIndex() : kDefaultSyncPeriodIndex;
  FillList(*InInitialSyncPeriodCb, kSyncPeriodSlots, Sync);
  const int Announcer = AnnouncerTypeCb->ItemCount() > 0 ? AnnouncerTypeCb->ItemIndex() : 0;
  FillList(*AnnouncerTypeCb, kAnnouncerSlots, Announcer);
  const int Sections[] = {86, 91, 821, 88};
  for (int I = 0; I < 4; ++I) FiltersHC->Section(I)->SetText(T(Sections[I]));
  FlagsGrd->SetCells(0, 0, T(86));
  FlagsGrd->SetCells(1, 0, T(91));
  FlagsGrd->SetCells(2, 0, T(88));
  FlagsGrd->SetCells(3, 0, T(87));
  EditFlagBtn->SetHint(T(1194));
  DeleteFlagBtn->SetHint(T(1336));
  SelectVCardBtn->SetHint(T(1195));
  DeselectVCardBtn->SetHint(T(1196));
  AddFilterBtn->SetHint(T(1191));
  RemoveFilterBtn->SetHint(T(1192));
  EditFilterBtn->SetHint(T(1193));
  // With a contact chosen the caption is that contact's name, which is not a translated text and
  // must stay.
  if (FSelectedVCardID <= 0) SelectedVCardLbl->SetCaption(T(kNoneSlot));
}

void TEmailAccountConfigForm::AfterCreation() {
  TChildFormEx::AfterCreation();
  LoadSideButtonImages({{SelectVCardBtn, 6}, {DeselectVCardBtn, 179}, {DeleteFlagBtn, 178}, {EditFlagBtn, 156},
                        {AddFilterBtn, 4}, {RemoveFilterBtn, 178}, {EditFilterBtn, 156}});
}

int TEmailAccountConfigForm::SelectedPageIndex() const { return TabHeader->LastSelectIdx(); }
void TEmailAccountConfigForm::ShowPage(int aIndex) { TabHeader->ShowPageIndex(aIndex); }

void TEmailAccountConfigForm::SetStatus(int aValue) {
  FStatus.store(aValue);
  UpdateCursor();
}

// Called on a status change and on mouse moves over the listed controls, so the busy cursor holds
// until the contact's name has come.
void TEmailAccountConfigForm::UpdateCursor() {
  SetScreenCursor(FStatus.load() == kAccountFormWaitingForContact ? crAppStart : crDefault);
}

// Built from the boxes as typed, not from the saved record, for the filter editor to show. Name
// "Work" with address "A" gives "Work (A)"; if one is empty the other stands alone.
QString TEmailAccountConfigForm::AccountName() const {
  const QString Name = GenNameEdt->Text();
  const QString Address = GenAddressEdt->Text();
  if (Address.isEmpty()) return Name;
  if (Name.isEmpty()) return Address;
  return Name + QStringLiteral(" (") + Address + u')';
}

// The record's ID, or -1 without a viewer. A value of 0 or less is treated as a new account when
// the port is chosen.
int TEmailAccountConfigForm::AccountID() const {
  return FEmailConfigFormViewer != nullptr ? FEmailConfigFormViewer->Config().ID : -1;
}

int TEmailAccountConfigForm::SelectedSignatureID() const {
  // Entry 0 of the box is "no signature", so box index 3 means array position 2. Index 0 or no
  // selection gives ID 0.
  const int Position = SignaturesCb->ItemIndex() - 1;
  return Position >= 0 && Position < FSignatureInfoArray.size() ? FSignatureInfoArray[Position].id : 0;
}

void TEmailAccountConfigForm::SetSelectedSignatureID(int aValue) {
  // An ID that is no longer in the array falls back to entry 0, "no signature".
  int Index = 0;
  for (int I = 0; I < FSignatureInfoArray.size(); ++I)
    if (FSignatureInfoArray[I].id == aValue) Index = I + 1;
  SignaturesCb->SetItemIndex(Index);
}

void TEmailAccountConfigForm::SetSelectedVCardID(int aValue) {
  // Stored before the request because ContactNameDone reads the name by this ID. Zero or less
  // means no contact and needs no lookup.
  FSelectedVCardID = aValue;
  if (aValue <= 0) {
    SelectedVCardLbl->SetCaption(T(kNoneSlot));
    return;
  }
  TDownloadManager* Manager = DownloadManager();
  if (Manager == nullptr) return;
  // Only starts the lookup: the answer comes to this window as CONTACTSDB_GET_FULLNAME_DONE_MSG,
  // and the caption keeps its old text until then.
  ContactsDatabaseCalls(Manager)->Contacts_GetFullName(Handle(), aValue);
  SetStatus(kAccountFormWaitingForContact);
}

void TEmailAccountConfigForm::WndProc(TMessage& aMessage) {
  // A nonzero WParam means the contact was found. The message ends here and does not reach the
  // base class.
  if (aMessage.Msg == CONTACTSDB_GET_FULLNAME_DONE_MSG) {
    ContactNameDone(aMessage.WParam != 0);
    return;
  }
  TChildFormEx::WndProc(aMessage);
}

void TEmailAccountConfigForm::ContactNameDone(bool aFound) {
  TDownloadManager* Manager = DownloadManager();
  QString Name;
  if (aFound && Manager != nullptr && ContactsDatabaseCalls(Manager)->Contacts_CopyFullName(FSelectedVCardID, Name))
    SelectedVCardLbl->SetCaption(Name);
  // Also reached when no name was found; otherwise the busy cursor would stay.
  SetStatus(kAccountFormIdle);
}

void TEmailAccountConfigForm::SelectVCardBtnClick(TObject*) {
  TSelectContactLauncher Launcher;
  // Cancelling, or a choice without an ID, keeps the present contact.
  if (Launcher.Execute(this) && Launcher.VCardID() != 0) SetSelectedVCardID(Launcher.VCardID());
}

void TEmailAccountConfigForm::DeselectVCardBtnClick(TObject*) { SetSelectedVCardID(0); }

bool TEmailAccountConfigForm::CopyFromSignatureInfoArray(const TSignatureInfoArray& aArray) {
  FSignatureInfoArray = aArray;
  SignaturesCb->ClearItems();
  SignaturesCb->AddItem(T(kNoSignatureSlot));
  for (const TSignatureInfo& Signature : FSignatureInfoArray) SignaturesCb->AddItem(Signature.name);
  // The refill drops the earlier choice, so the signatures must be in place before LoadConfig
  // selects one by its ID.
  SignaturesCb->SetItemIndex(0);
  return true;
}

void TEmailAccountConfigForm::CopyFromFolderArray(const TEmailFolderArray& aArray) { FFolderArray = aArray; }

bool TEmailAccountConfigForm::CopyFromFiltersArray(const TFilterItemArray& aArray) {
  // Rules marked deleted are kept in the copy; RefreshFilters just leaves them out of the rows.
  FFilters = aArray;
  RefreshFilters();
  return true;
}

bool TEmailAccountConfigForm::CopyToFiltersArray(TFilterItemArray& aArray) const {
  // The caller must bring an array at least as long as FFilters, counting the deleted rules. Three
  // rules written to an array of five replace positions 0 to 2 and leave 3 and 4 as they were.
  if (aArray.size() < FFilters.size()) return false;
  for (int I = 0; I < FFilters.size(); ++I) aArray[I] = FFilters[I];
  return true;
}

void TEmailAccountConfigForm::FormShow(TObject*) {
  TabHeader->Invalidate();
  // Field and label picture columns are fixed; search and description share the rest.
  const int Fixed = kLabelColumnWidth * GetScreenPixelsPerInch() / 96;
  // Never below zero in a narrow grid. An extent of 440 at 96 dots per inch leaves 440 - 140 - 1 =
  // 299, split into 149 and 150, so the odd pixel goes to the description.
  const int Rest = std::max(0, FlagsGrd->HorzGridExtent() - 2 * Fixed - 1);
  FlagsGrd->SetColWidths(0, Fixed);
  FlagsGrd->SetColWidths(3, Fixed);
  FlagsGrd->SetColWidths(1, Rest / 2);
  FlagsGrd->SetColWidths(2, Rest - Rest / 2);
  const TEmailConfig* Config = FEmailConfigFormViewer != nullptr ? &FEmailConfigFormViewer->Config() : nullptr;
  // Used marks a record that holds an account. Otherwise the controls keep their starting values
  // and get the default ports for them.
  if (Config != nullptr && Config->Used) {
    LoadConfig(*Config);
  } else {
    InPortEdt->SetText(QString::number(IncomingDefaultPort(InAccountTypeCb->ItemIndex(), InTLSSSLCb->ItemIndex())));
    OutPortEdt->SetText(QString::number(OutgoingDefaultPort(OutTLSSSLCb->ItemIndex())));
    InAccountTypeCbChange(InAccountTypeCb);
  }
  // Runs after either branch, because setting the boxes from code is not relied on to bring labels
  // and buttons up to date.
  UpdateDefaultPortLabels();
  UpdateOkButton();
  UpdateSchedulerEnabling();
}

void TEmailAccountConfigForm::LoadConfig(const TEmailConfig& aConfig) {
  GenNameEdt->SetText(aConfig.Name);
  GenAddressEdt->SetText(aConfig.Address);
  GenReplyToEdt->SetText(aConfig.Replyto);
  // The box says "leave" and the record says "delete", so the value is turned round here and again
  // in OkBtnClick.
  InLeaveMsgsChk->SetChecked(!aConfig.DelMsgs);
  DefaultChk->SetChecked(aConfig.DefaultCfg);
  SetSelectedSignatureID(aConfig.SignatureID);
  // May start the contact lookup, so the name can appear after the form is already visible.
  SetSelectedVCardID(aConfig.VCardID);
  AnnouncerCbx->SetSelected(static_cast<TColor>(aConfig.Color & kColorMask));
  // A type beyond the list leaves nothing selected, and OkBtnClick then stores 0.
  AnnouncerTypeCb->SetItemIndex(aConfig.AnnType < AnnouncerTypeCb->ItemCount() ? aConfig.AnnType : -1);
  InInitialSyncPeriodCb->SetItemIndex(
      aConfig.SyncPeriod >= 0 && aConfig.SyncPeriod < InInitialSyncPeriodCb->ItemCount() ? aConfig.SyncPeriod : -1);
  InDownloadHeadersChk->SetChecked(aConfig.DownloadHeaders);
  CheckNewMessagesChk->SetChecked(aConfig.KeepAlive != 0);
  // The record counts milliseconds: 900000 shows as 15. Zero means no checking, and the box then
  // offers 30 for when it is switched on.
  UpdateEdt->SetValue(aConfig.KeepAlive != 0 ? aConfig.KeepAlive / kMsPerMinute : kDefaultMinutes);

  const TEmailServerConfig& In = aConfig.Incoming;
  InAccountTypeCb->SetItemIndex(In.acctype == EMAIL_ACCTYPE_IMAP ? kTypeIMAP : kTypePOP3);
  // Shows the panel that fits the type. For an ID of 0 or less it also writes the default port, so
  // the record's own port must be set after it.
  InAccountTypeCbChange(InAccountTypeCb);
  InUsernameEdt->SetText(In.user);
  InPasswordEdt->SetText(In.password);
  InHostEdt->SetText(In.host);
  InPortEdt->SetText(QString::number(In.port));
  InTLSSSLCb->SetItemIndex(In.usetls >= 0 && In.usetls < InTLSSSLCb->ItemCount() ? In.usetls : 0);
  // IMAP log-in methods are translated between stored value and list index. For POP3 the stored
  // value is the index itself, with anything outside the list shown as entry 0.
  if (In.acctype == EMAIL_ACCTYPE_IMAP)
    InIMAPAuthenticationCb->SetItemIndex(ImapIndexOfSecAuth(In.secauth));
  else
    InPOPAuthenticationCb->SetItemIndex(In.secauth >= 0 && In.secauth < InPOPAuthenticationCb->ItemCount() ? In.secauth
                                                                                                            : 0);

  const TEmailServerConfig& Out = aConfig.Outgoing;
  OutHostEdt->SetText(Out.host);
  OutUsernameEdt->SetText(Out.user);
  OutPasswordEdt->SetText(Out.password);
  OutTLSSSLCb->SetItemIndex(Out.usetls >= 0 && Out.usetls < OutTLSSSLCb->ItemCount() ? Out.usetls : 0);
  OutPortEdt->SetText(QString::number(Out.port));
  const int OutIndex = OutgoingIndexOfSecAuth(Out.secauth);
  // A method without an entry shows as entry 1, the same default that UpdateTranslation selects.
  OutAuthenticationCb->SetItemIndex(OutIndex >= 0 ? OutIndex : 1);
  CopyArticlesFlagsCfgArray(aConfig.FlagsCfg, FArtFlags);
  RefreshFlags();
}

void TEmailAccountConfigForm::InAccountTypeCbChange(TObject*) {
  // The two panels share one place, so exactly one is visible and enabled at a time.
  const bool Imap = InAccountTypeCb->ItemIndex() == kTypeIMAP;
  InPOPPnl->SetEnabled(!Imap);
  InPOPPnl->SetVisible(!Imap);
  InIMAPPnl->SetEnabled(Imap);
  InIMAPPnl->SetVisible(Imap);
  // A saved account keeps its port when the type changes; a new one moves to the default for the
  // chosen type and security.
  if (AccountID() <= 0)
    InPortEdt->SetText(QString::number(IncomingDefaultPort(InAccountTypeCb->ItemIndex(), InTLSSSLCb->ItemIndex())));
  UpdateDefaultPortLabels();
  UpdateOkButton();
}

void TEmailAccountConfigForm::InTLSSSLCbChange(TObject*) { UpdateDefaultPortLabels(); }
void TEmailAccountConfigForm::OutTLSSSLCbChange(TObject*) { UpdateDefaultPortLabels(); }

void TEmailAccountConfigForm::UpdateDefaultPortLabels() {
  InDefaultPortValueLbl->SetCaption(
      QString::number(IncomingDefaultPort(InAccountTypeCb->ItemIndex(), InTLSSSLCb->ItemIndex())));
  OutDefaultPortValueLbl->SetCaption(QString::number(OutgoingDefaultPort(OutTLSSSLCb->ItemIndex())));
}

void TEmailAccountConfigForm::GenNameEdtChange(TObject*) { UpdateOkButton(); }

void TEmailAccountConfigForm::UpdateOkButton() {
  bool Filled = true;
  // These six boxes are always required. The reply-to address is not among them and may stay
  // empty.
  for (const TEdit* Edit : {GenNameEdt, GenAddressEdt, InUsernameEdt, InPasswordEdt, InHostEdt, OutHostEdt})
    Filled = Filled && !Edit->Text().isEmpty();
  // A server without log-in needs neither user name nor password.
  if (SecAuthOfOutgoingIndex(OutAuthenticationCb->ItemIndex(), EMAIL_SECAUTH_USER_PASSWORD) != EMAIL_SECAUTH_NONE)
    Filled = Filled && !OutUsernameEdt->Text().isEmpty() && !OutPasswordEdt->Text().isEmpty();
  OkBtn->SetEnabled(Filled && PortTextValid(InPortEdt->Text()) && PortTextValid(OutPortEdt->Text()));
}

void TEmailAccountConfigForm::CheckNewMessagesChkClick(TObject*) { UpdateSchedulerEnabling(); }

void TEmailAccountConfigForm::UpdateSchedulerEnabling() {
  // Follows the check box. The colour needs more: checking switched on and announcer type 0 as
  // well.
  const bool On = CheckNewMessagesChk->Checked();
  for (TWinControl* Control : std::initializer_list<TWinControl*>{UpdateEdt, MinutesLbl, AnnouncerTypeLbl, AnnouncerTypeCb})
    Control->SetEnabled(On);
  const bool Panel = On && AnnouncerTypeCb->ItemIndex() == 0;
  AnnouncerColorLbl->SetEnabled(Panel);
  AnnouncerCbx->SetEnabled(Panel);
}

void TEmailAccountConfigForm::AnnouncerTypeCbChange(TObject*) {
  // Does not ask whether checking is on, because UpdateSchedulerEnabling disables this list while
  // it is off.
  const bool Panel = AnnouncerTypeCb->ItemIndex() == 0;
  AnnouncerColorLbl->SetEnabled(Panel);
  AnnouncerCbx->SetEnabled(Panel);
}

void TEmailAccountConfigForm::OkBtnClick(TObject*) {
  if (!OkBtn->Enabled() || FEmailConfigFormViewer == nullptr) return;
  try {
    // Starts from a fresh record, so a field not set below gets its default and not the old
    // account's value.
    TEmailConfig Result;
    Result.Name = GenNameEdt->Text();
    Result.Address = GenAddressEdt->Text();
    Result.Replyto = GenReplyToEdt->Text();
    Result.SignatureID = SelectedSignatureID();
    Result.VCardID = FSelectedVCardID;
    Result.Color = AnnouncerCbx->ItemIndex() >= 0 ? (AnnouncerCbx->Selected() & kColorMask) : 0;
    // No selection is -1, which would wrap round to 255 in a quint8, so it is raised to 0.
    Result.AnnType = static_cast<quint8>(std::max(0, AnnouncerTypeCb->ItemIndex()));
    Result.DefaultCfg = DefaultChk->Checked();
    // 15 minutes are stored as 900000; zero stands for no checking.
    Result.KeepAlive = CheckNewMessagesChk->Checked() ? UpdateEdt->Value() * kMsPerMinute : 0;
    Result.DelMsgs = !InLeaveMsgsChk->Checked();
    Result.SyncPeriod = InInitialSyncPeriodCb->ItemIndex();
    Result.DownloadHeaders = InDownloadHeadersChk->Checked();
    const int Type = InAccountTypeCb->ItemIndex();
    TEmailServerConfig& In = Result.Incoming;
    In.user = InUsernameEdt->Text();
    In.password = InPasswordEdt->Text();
    In.host = InHostEdt->Text();
    // Must be read before the port, whose default depends on it.
    In.usetls = InTLSSSLCb->ItemIndex();
    In.port = PortToStore(InPortEdt->Text(), IncomingDefaultPort(Type, In.usetls));
    // The list index goes in as the account type, while LoadConfig tests for EMAIL_ACCTYPE_IMAP.
    // The constants for list and record must therefore agree.
    In.acctype = Type;
    In.secauth = Type == kTypeIMAP ? SecAuthOfImapIndex(InIMAPAuthenticationCb->ItemIndex())
                                   : InPOPAuthenticationCb->ItemIndex();
    TEmailServerConfig& Out = Result.Outgoing;
    Out.host = OutHostEdt->Text();
    Out.user = OutUsernameEdt->Text();
    Out.password = OutPasswordEdt->Text();
    Out.usetls = OutTLSSSLCb->ItemIndex();
    Out.port = PortToStore(OutPortEdt->Text(), OutgoingDefaultPort(Out.usetls));
    Out.secauth = SecAuthOfOutgoingIndex(OutAuthenticationCb->ItemIndex(), Out.secauth);
    CopyArticlesFlagsCfgArray(FArtFlags, Result.FlagsCfg);
    // Deleted rules go along with their mark set, so whoever takes the record can tell which ones
    // were removed.
    Result.Filters = FFilters;
    Result.Modified = true;
    // Makes FormShow load this record the next time it is opened.
    Result.Used = true;
    // The ID is not edited here; carrying it over keeps the result tied to the same account.
    Result.ID = FEmailConfigFormViewer->Config().ID;
    FEmailConfigFormViewer->SetConfig(Result);
    // Set only after the record has been handed over. If building it throws, the form stays open
    // and the result is not marked as confirmed.
    FEmailConfigFormViewer->SetResultOk(true);
  } catch (const std::exception& E) {
    qCWarning(lcMailUi, "account form: the record could not be built: %s", E.what());
    return;
  }
  SetModalResult(mrOk);
  Close();
}

void TEmailAccountConfigForm::CancelBtnClick(TObject*) {
  SetModalResult(mrCancel);
  Close();
}

QString TEmailAccountConfigForm::FieldName(int aField) const {
  // Fields are numbered 1 to 3; a number outside that reads as "None" instead of running past the
  // table.
  return T(aField >= 1 && aField <= 3 ? kFieldNameSlots[aField] : kFieldNameSlots[0]);
}

// --- Label rules

void TEmailAccountConfigForm::RefreshFlags() {
  // Fills three text columns only. The fourth shows a picture, which FlagsGrdDrawCell takes
  // straight from FArtFlags.
  for (int Rule = 0; Rule < kLabelCount; ++Rule) {
    FlagsGrd->SetCells(0, Rule + 1, FieldName(FArtFlags[Rule].Field));
    FlagsGrd->SetCells(1, Rule + 1, FArtFlags[Rule].SearchStr);
    FlagsGrd->SetCells(2, Rule + 1, FArtFlags[Rule].Description);
  }
  FlagsGrd->Invalidate();
}

void TEmailAccountConfigForm::FlagsGrdDrawCell(gfx::HDC DC, int aCol, int aRow, const TRect& aRect,
                                               TGridDrawState aState) {
  // A heading cell is never drawn as selected, even when its row is the current one.
  const bool Selected = (aState & gdSelected) != 0 && (aState & gdFixed) == 0;
  vclpaint::Fill(DC, aRect, (aState & gdFixed) ? FlagsGrd->FixedColor() : Selected ? clHighlight : FlagsGrd->Color());
  if (aCol == 3 && aRow > 0) {
    TDownloadManager* Manager = DownloadManager();
    // A negative ImageIdx means no picture, and the cell keeps just its background.
    if (Manager != nullptr && FArtFlags[aRow - 1].ImageIdx >= 0) DrawFlagBitmap(*Manager, FArtFlags[aRow - 1].ImageIdx, DC, aRect);
    return;
  }
  vclpaint::Write(DC, FlagsGrd->Cells(aCol, aRow), TRect{aRect.Left + 1, aRect.Top, aRect.Right - 1, aRect.Bottom},
                  gfx::DT_SINGLELINE | gfx::DT_VCENTER | gfx::DT_NOPREFIX | (aRow == 0 && aCol == 3 ? gfx::DT_CENTER : 0),
                  FlagsGrd->Font(), Selected ? clHighlightText : FlagsGrd->Font().Color());
}

void TEmailAccountConfigForm::FlagsGrdClick(TObject*) {
  const bool Row = FlagsGrd->Row() > 0;
  EditFlagBtn->SetEnabled(Row);
  DeleteFlagBtn->SetEnabled(Row);
}

void TEmailAccountConfigForm::EditFlagBtnClick(TObject*) {
  const int Row = FlagsGrd->Row();
  const int Rule = Row >= 1 && Row <= kLabelCount ? Row - 1 : 0;
  TArticlesFlagsCfg Start;
  ClearArticlesFlagsCfg(Start);
  if (Row >= 1 && Row <= kLabelCount) Start = FArtFlags[Rule];
  QStringList Names;
  // The names go in field number order, the same numbering FieldName uses for the rows.
  for (const int Slot : kFieldNameSlots) Names << T(Slot);
  TLabelEditorViewer Editor;
  // Start is a copy, so cancelling leaves the rule untouched.
  if (!Editor.Execute(this, Start, Names)) return;
  FArtFlags[Rule].Field = Editor.SearchField();
  FArtFlags[Rule].SearchStr = Editor.SearchText();
  FArtFlags[Rule].ImageIdx = Editor.ImageIdx();
  FArtFlags[Rule].Description = Editor.Description();
  RefreshFlags();
}

void TEmailAccountConfigForm::DeleteFlagBtnClick(TObject*) {
  const int Row = FlagsGrd->Row();
  if (Row < 1 || Row > kLabelCount) return;
  // Blanks the rule in its place and does not move the later ones up; the table keeps kLabelCount
  // rows. Grid row 3 clears rule 2.
  ClearArticlesFlagsCfg(FArtFlags[Row - 1]);
  RefreshFlags();
}

// --- Filter rules

int TEmailAccountConfigForm::VisibleFilterCount() const {
  return static_cast<int>(std::count_if(FFilters.begin(), FFilters.end(), [](const TFilterItem& F) { return !F.deleted; }));
}

int TEmailAccountConfigForm::FilterIndexOfRow(int aRow) const {
  if (aRow < 0) return -1;
  // Deleted rules are passed over without counting. With rules kept, deleted, kept, row 1 counts
  // down to 0 at the first, skips the second and returns index 2. A row past the end gives -1.
  for (int I = 0; I < FFilters.size(); ++I)
    if (!FFilters[I].deleted && aRow-- == 0) return I;
  return -1;
}

void TEmailAccountConfigForm::RefreshFilters() {
  // The count must be set before the buttons are, because they compare the selected row with it.
  FiltersLb->SetCount(VisibleFilterCount());
  UpdateFilterButtons();
  if (FiltersLb->Visible()) FiltersLb->Invalidate();
}

void TEmailAccountConfigForm::UpdateFilterButtons() {
  const bool Row = FiltersLb->ItemIndex() >= 0 && FiltersLb->ItemIndex() < FiltersLb->Count();
  AddFilterBtn->SetEnabled(true);
  RemoveFilterBtn->SetEnabled(Row);
  EditFilterBtn->SetEnabled(Row);
}

void TEmailAccountConfigForm::FiltersLbClick(TObject*) { UpdateFilterButtons(); }

void TEmailAccountConfigForm::FiltersLbDrawItem(int aIndex, const TRect& aRect, TOwnerDrawState aState) {
  const int Position = FilterIndexOfRow(aIndex);
  gfx::HDC DC = FiltersLb->Canvas().Handle();
  const bool Selected = (aState & odSelected) != 0;
  vclpaint::Fill(DC, aRect, Selected ? clHighlight : FiltersLb->Color());
  // The background is painted first, so a row without a rule shows as blank instead of keeping old
  // pixels.
  if (Position < 0) return;
  const TFilterItem& Rule = FFilters[Position];
  const TColor Text = Selected ? clHighlightText : clMenuText;
  const QString Texts[] = {FieldName(Rule.Field), Rule.SearchStr, Rule.FolderStr, Rule.Description};
  int Left = aRect.Left;
  for (int I = 0; I < 4; ++I) {
    // The first three columns end where the heading sections do, at 50, 150 and 250 with the
    // starting widths. The last runs to the row's edge.
    const int Right = I == 3 ? aRect.Right - 1 : Left + FiltersHC->Section(I)->Width();
    vclpaint::Write(DC, Texts[I], TRect{Left + 1, aRect.Top, Right - 1, aRect.Bottom},
                    gfx::DT_SINGLELINE | gfx::DT_VCENTER | gfx::DT_NOPREFIX | gfx::DT_END_ELLIPSIS, FiltersLb->Font(),
                    Text);
    Left = Right;
  }
  // A line one pixel high along the bottom of the row separates it from the next.
  vclpaint::Fill(DC, TRect{aRect.Left, aRect.Bottom - 1, aRect.Right, aRect.Bottom},
                 LightenedSeparator(Selected ? clHighlightText : clGrayText));
}

bool TEmailAccountConfigForm::EditFilter(TFilterItem& aRule) {
  TFilterEditorViewer Editor;
  // Gets the account's name as typed so far. The fields are copied back only on confirmation, so a
  // caller that gets false must not store or mark the rule.
  if (!Editor.Execute(aRule, FFolderArray, AccountName(), AccountID(), this)) return false;
  aRule.Field = Editor.SearchField();
  aRule.SearchStr = Editor.SearchText();
  aRule.FolderID = Editor.FolderID();
  aRule.FolderStr = Editor.FolderStr();
  aRule.Description = Editor.Description();
  return true;
}

void TEmailAccountConfigForm::AddFilterBtnClick(TObject*) {
  TFilterItem Rule;
  // For an account not yet saved this is whatever ID the viewer's record holds.
  Rule.AccountID = AccountID();
  if (!EditFilter(Rule)) return;
  FFilters.append(Rule);
  RefreshFilters();
}

void TEmailAccountConfigForm::EditFilterBtnClick(TObject*) {
  // A double-click on the list comes here too, without going through the button, so the button's
  // state is checked again.
  if (!EditFilterBtn->Enabled()) return;
  const int Position = FilterIndexOfRow(FiltersLb->ItemIndex());
  if (Position < 0 || !EditFilter(FFilters[Position])) return;
  // Marks the rule as changed for whoever takes the finished record.
  FFilters[Position].modified = true;
  RefreshFilters();
}

void TEmailAccountConfigForm::RemoveFilterBtnClick(TObject*) {
  const int Position = FilterIndexOfRow(FiltersLb->ItemIndex());
  if (Position < 0) return;
  // The rule is only marked. It leaves the rows at once but stays in FFilters, so the record still
  // carries it and the other positions do not shift.
  FFilters[Position].deleted = true;
  RefreshFilters();
}

// --- Launcher

TEmailAccountConfigFormViewer::TEmailAccountConfigFormViewer() : FConfig(std::make_unique<TEmailConfig>()) {}

TEmailAccountConfigFormViewer::~TEmailAccountConfigFormViewer() = default;

bool TEmailAccountConfigFormViewer::Execute(TCustomForm* aOwner, const TSignatureInfoArray& aSignatureInfoArray,
                                            const TEmailFolderArray& aFolderArray) {
  std::unique_ptr<TEmailAccountConfigForm> Form;
  {
    // Without an owner the main form is used, and before there is an application there is none.
    TComponent* Owner = aOwner != nullptr ? static_cast<TComponent*>(aOwner)
                                          : (Application() ? Application()->MainForm() : nullptr);
    Form = std::make_unique<TEmailAccountConfigForm>(Owner);
    Form->AfterConstruction();
    // Must come before ShowModal: FormShow reads the record through the viewer, and OkBtnClick
    // does nothing without one.
    Form->SetEmailConfigFormViewer(this);
    FEmailConfigForm = Form.get();
    Form->SetPopupParent(aOwner);
    Form->UpdateTranslation();
    static_cast<void>(Form->CopyFromSignatureInfoArray(aSignatureInfoArray));
    Form->CopyFromFolderArray(aFolderArray);
    // LoadConfig does not load the filter rules, so they have to be handed over here.
    if (!FConfig->Filters.isEmpty()) static_cast<void>(Form->CopyFromFiltersArray(FConfig->Filters));
    Form->AfterCreation();
    // Returns when the dialog closes; by then OkBtnClick has already put the new record in the
    // viewer.
    Form->ShowModal();
  }
  // The form itself lives until this method returns, so the pointer is cleared before it could
  // dangle.
  FEmailConfigForm = nullptr;
  return FResultOk;
}
