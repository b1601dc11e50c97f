/*
 * Runs the options dialog from launch to hand-over. Execute builds the form, has it copy the tab's
 * lists and the settings, and shows it modally; control handlers then change only the dialog's own
 * fields and lists until OK passes them on. List boxes show rows, which leave out records marked
 * deleted, so a row number has to go through AccountIndexOfRow before it is used on
 * FEmailConfigList. An integrity check disables the controls, and a window message sent back to
 * the dialog enables them again.
 */
#include "mail/ui/uEmailConfigDlg.h"

#include <exception>

#include "i18n/uTranslations.h"
#include "mail/ui/uEmailAccountConfigForm.h"
#include "mail/ui/uEmailAccountConfigFormPages.h"
#include "mail/ui/uEmailConfigWizard.h"
#include "mail/ui/uMailUiLog.h"
#include "mail/ui/uSignatureListPage.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/PaintHelpers.h"
#include "platform/win/DialogService.h"
#include "service/manager/uContactsDatabaseCalls.h"
#include "service/manager/uEmailDatabaseCalls.h"
#include "service/manager/uManagerSettings.h"
#include "service/manager/uSignatureDatabaseCalls.h"
#include "storage/core/uMessageNumbers.h"
#include "ui/dialogs/uOptionsDlgWait.h"
#include "ui/tabs/uGenericTabHeader.h"

namespace {

constexpr int kCaptionSlot = 1018;
constexpr int kPageSlots[] = {780, 822, 823, 799, 782};
// The position in these lists is the value kept in FReplyOptions and FForwardOptions, 0 to 2, so
// reordering the slots would change the meaning of stored settings. The same goes for kLayoutSlots
// and FPanelArrangement.
constexpr int kAttachSlotsReply[] = {1326, 1327, 1328};
constexpr int kAttachSlotsForward[] = {1330, 1331, 1332};
constexpr int kLayoutSlots[] = {827, 828};
constexpr int kCheckPassedSlot = 24;
constexpr int kCheckFailedSlot = 25;
constexpr int kDeleteTitleSlot = 463;
constexpr int kDeleteQuestionSlot = 461;
constexpr int kDeleteWarningSlot = 462;
constexpr int kAccountSlot = 464;

QString T(int aSlot) { return GlobalTranslations().GetItem(aSlot); }

template <std::size_t N>
void FillList(TComboBox& aBox, const int (&aSlots)[N]) {
  // Clearing the box loses its selection, so the index is carried over: after a language change
  // the second entry is still the selected one under its new caption. A box without a selection
  // stays at -1.
  const int Index = aBox.ItemIndex();
  aBox.ClearItems();
  for (const int Slot : aSlots) aBox.AddItem(T(Slot));
  aBox.SetItemIndex(Index);
}

TButton* MakeCheckButton(TCustomForm& aForm, TWinControl& aParent, int aTop) {
  auto* Button = TComponent::CreateOwned<TButton>(aForm);
  Button->SetParent(&aParent);
  Button->SetBounds(16, aTop, 260, 28);
  return Button;
}

TListBox* MakeList(TCustomForm& aForm, TWinControl& aParent) {
  auto* List = TComponent::CreateOwned<TListBox>(aForm);
  List->SetParent(&aParent);
  List->SetBounds(8, 8, 400, 330);
  return List;
}

}  // namespace

TEmailConfigDlg::TEmailConfigDlg(TComponent* AOwner) : TChildFormEx(AOwner) {
  SetCaption(QStringLiteral("EmailConfigDlg"));
  SetBorderStyle(bsDialog);
  SetBorderIcons(biSystemMenu);
  SetColor(clBtnFace);
  SetClientWidth(600);
  SetClientHeight(400);
  BuildPages();
  OnShow = [this](TObject*) {
    TabHeader->Invalidate();
    // The association buttons open Windows' own settings windows.
    DefaultProgramsBtn->SetVisible(false);
    SPADBtn->SetVisible(false);
  };
  OnCloseQuery = [this](TObject*, bool& CanClose) {
    // The viewer's pointer is dropped as soon as closing starts, so ConfigDlg() no longer hands
    // out a dialog on its way out. Execute clears it once more after ShowModal.
    if (FEmailConfigDlgViewer != nullptr) FEmailConfigDlgViewer->SetConfigDlg(nullptr);
    CanClose = true;
  };
  // Has to follow BuildPages, since it writes captions to the controls made there without testing
  // them for null.
  UpdateTranslation();
  ShowPage(0);
}

TEmailConfigDlg::~TEmailConfigDlg() = default;

void TEmailConfigDlg::BuildPages() {
  const TDialogPages Pages = MakeDialogPages(*this, 5, 40);
  TabHeader = Pages.Header;
  TabBody = Pages.Body;
  ButtonPnl = Pages.ButtonPnl;
  OKBtn = Pages.OkBtn;
  CancelBtn = Pages.CancelBtn;
  OKBtn->OnClick = [this](TObject* Sender) { OKBtnClick(Sender); };
  CancelBtn->OnClick = [this](TObject* Sender) { CancelBtnClick(Sender); };
  for (int I = 0; I < 5; ++I) Pages.Pages[I]->SetTabCaption(T(kPageSlots[I]));

  // The four check boxes take the rows at 12, 40, 68 and 96 and the two combos those at 124 and
  // 152. The buttons below have fixed tops, so more rows here would eventually run into the one at
  // 240.
  TDialogRows General(*this, *Pages.Pages[0]);
  AskOpenLinkChk = General.Check();
  LoadExternalLinksChk = General.Check();
  HQImageViewerChk = General.Check();
  KeepTrayBarIconRunningChk = General.Check();
  // As wide as the page leaves right of the labels, with the page's margin.
  constexpr int kAttachComboWidth = 260;
  ReplyGr = General.Combo(ReplyLbl, kAttachComboWidth);
  ForwardGr = General.Combo(ForwardLbl, kAttachComboWidth);
  DefaultProgramsBtn = MakeCheckButton(*this, *Pages.Pages[0], 240);
  SPADBtn = MakeCheckButton(*this, *Pages.Pages[0], 276);
  // These handlers keep the fields in step with the controls, and OKBtnClick writes the fields.
  // KeepTrayBarIconRunningChk has neither handler nor field; its state is read straight from the
  // box on OK.
  AskOpenLinkChk->OnClick = [this](TObject*) { FAskOpenLink = AskOpenLinkChk->Checked(); };
  LoadExternalLinksChk->OnClick = [this](TObject*) { FLoadExternalLinks = LoadExternalLinksChk->Checked(); };
  HQImageViewerChk->OnClick = [this](TObject*) { FHQImageViewer = HQImageViewerChk->Checked(); };
  ReplyGr->OnChange = [this](TObject*) { FReplyOptions = ReplyGr->ItemIndex(); };
  ForwardGr->OnChange = [this](TObject*) { FForwardOptions = ForwardGr->ItemIndex(); };

  AccountsLb = MakeList(*this, *Pages.Pages[1]);
  // A virtual box stores no strings. It knows only the count set by RefreshAccounts and asks the
  // handlers below for text, drawing and searches, so FEmailConfigList stays the one source of the
  // rows.
  AccountsLb->SetStyle(lbVirtualOwnerDraw);
  AccountsLb->OnDrawItem = [this](TWinControl*, int Index, const TRect& Rect, TOwnerDrawState State) {
    AccountsLbDrawItem(Index, Rect, State);
  };
  AccountsLb->OnData = [this](TWinControl*, int Index, QString& Data) {
    // A row beyond the live accounts gets an empty text instead of an index of -1 into the list.
    const int Position = AccountIndexOfRow(Index);
    Data = Position >= 0 ? FEmailConfigList[Position]->Name : QString();
  };
  AccountsLb->OnDataFind = [this](TWinControl*, const QString& Text) {
    // Walks the rows until AccountIndexOfRow runs out. With two accounts of the same name the
    // upper one is found.
    for (int Row = 0; AccountIndexOfRow(Row) >= 0; ++Row)
      if (FEmailConfigList[AccountIndexOfRow(Row)]->Name == Text) return Row;
    return -1;
  };
  AccountsLb->OnClick = [this](TObject* Sender) { AccountsLbClick(Sender); };
  AccountsLb->OnDblClick = [this](TObject* Sender) {
    // A double click also arrives with no account selected; the button's state, kept by
    // UpdateAccountButtons, tells whether there is one to edit.
    if (EditAccountBtn->Enabled()) EditAccountBtnClick(Sender);
  };
  // The list ends at 408 and the buttons start at 416, each 28 below the last: 24 for the button
  // and a gap of 4.
  AddAccountBtn = MakeSideButton(*this, *Pages.Pages[1], 416, 8);
  RemoveAccountBtn = MakeSideButton(*this, *Pages.Pages[1], 416, 36);
  EditAccountBtn = MakeSideButton(*this, *Pages.Pages[1], 416, 64);
  WizardBtn = MakeSideButton(*this, *Pages.Pages[1], 416, 92);
  AddAccountBtn->OnClick = [this](TObject* Sender) { AddAccountBtnClick(Sender); };
  RemoveAccountBtn->OnClick = [this](TObject* Sender) { RemoveAccountBtnClick(Sender); };
  EditAccountBtn->OnClick = [this](TObject* Sender) { EditAccountBtnClick(Sender); };
  WizardBtn->OnClick = [this](TObject* Sender) { WizardBtnClick(Sender); };

  TDialogRows Interface(*this, *Pages.Pages[2]);
  LayoutRg = Interface.Combo(LayoutLbl);
  DefaultFontCmb = Interface.Combo(DefaultFontLbl);
  LayoutRg->OnChange = [this](TObject*) {
    // With no selection the index is -1, and the arrangement chosen before is kept.
    if (LayoutRg->ItemIndex() == 0 || LayoutRg->ItemIndex() == 1) FPanelArrangement = LayoutRg->ItemIndex();
  };
  DefaultFontCmb->OnExit = [this](TObject* Sender) { DefaultFontCmbExit(Sender); };
  QStringList Faces;
  // Without the dialog service the combo stays empty, and AfterCreation then selects nothing in
  // it.
  if (const auto Service = DialogService()) static_cast<void>(Service->EnumerateFontFaces(Faces));
  for (const QString& Face : Faces) DefaultFontCmb->AddItem(Face);

  SignaturesLb = MakeList(*this, *Pages.Pages[3]);
  SignaturesLb->SetStyle(lbVirtual);
  // The rows are tied to the array before RefreshSignatures runs at the end of this method.
  ConnectSignatureRows(*SignaturesLb, FSignatureInfoArray);
  SignaturesLb->OnClick = [this](TObject* Sender) { SignaturesLbClick(Sender); };
  SignaturesLb->OnDblClick = [this](TObject* Sender) {
    if (EditSignatureBtn->Enabled()) EditSignatureBtnClick(Sender);
  };
  AddSignatureBtn = MakeSideButton(*this, *Pages.Pages[3], 416, 8);
  RemoveSignatureBtn = MakeSideButton(*this, *Pages.Pages[3], 416, 36);
  EditSignatureBtn = MakeSideButton(*this, *Pages.Pages[3], 416, 64);
  AddSignatureBtn->OnClick = [this](TObject* Sender) { AddSignatureBtnClick(Sender); };
  RemoveSignatureBtn->OnClick = [this](TObject* Sender) { RemoveSignatureBtnClick(Sender); };
  EditSignatureBtn->OnClick = [this](TObject* Sender) { EditSignatureBtnClick(Sender); };

  CheckBtn = MakeCheckButton(*this, *Pages.Pages[4], 16);
  ContactsCheckBtn = MakeCheckButton(*this, *Pages.Pages[4], 52);
  SignaturesCheckBtn = MakeCheckButton(*this, *Pages.Pages[4], 88);
  CheckBtn->OnClick = [this](TObject* Sender) { CheckBtnClick(Sender); };
  ContactsCheckBtn->OnClick = [this](TObject* Sender) { ContactsCheckBtnClick(Sender); };
  SignaturesCheckBtn->OnClick = [this](TObject* Sender) { SignaturesCheckBtnClick(Sender); };
  // Both refreshes come last because they enable or disable the list buttons, which must exist by
  // then. The lists are still empty here; SetPanelObj fills them and refreshes again.
  RefreshAccounts();
  RefreshSignatures();
}

void TEmailConfigDlg::UpdateTranslation() {
  SetCaption(T(kCaptionSlot));
  OKBtn->SetCaption(T(187));
  CancelBtn->SetCaption(T(186));
  AskOpenLinkChk->SetCaption(T(825));
  LoadExternalLinksChk->SetCaption(T(826));
  HQImageViewerChk->SetCaption(T(1615));
  KeepTrayBarIconRunningChk->SetCaption(T(2019));
  ReplyLbl->SetCaption(u' ' + T(1325) + u' ');
  ForwardLbl->SetCaption(u' ' + T(1329) + u' ');
  FillList(*ReplyGr, kAttachSlotsReply);
  FillList(*ForwardGr, kAttachSlotsForward);
  DefaultProgramsBtn->SetCaption(T(1255));
  SPADBtn->SetCaption(T(1254));
  AddAccountBtn->SetHint(T(1197));
  RemoveAccountBtn->SetHint(T(1198));
  EditAccountBtn->SetHint(T(1199));
  WizardBtn->SetHint(T(1203));
  LayoutLbl->SetCaption(T(824));
  FillList(*LayoutRg, kLayoutSlots);
  DefaultFontLbl->SetCaption(T(874));
  AddSignatureBtn->SetHint(T(1200));
  RemoveSignatureBtn->SetHint(T(1201));
  EditSignatureBtn->SetHint(T(1202));
  CheckBtn->SetCaption(T(829));
  ContactsCheckBtn->SetCaption(T(830));
  SignaturesCheckBtn->SetCaption(T(831));
}

void TEmailConfigDlg::AfterCreation() {
  TChildFormEx::AfterCreation();
  // Without a download manager the initial values from the class declaration stay in force, and
  // the controls below show those.
  if (TDownloadManager* Manager = DownloadManager(); Manager != nullptr) {
    FPanelArrangement = ManagerSettings(Manager)->EmailPanelArrangement();
    FDefaultFont = ManagerSettings(Manager)->DefaultViewerFont();
    FReplyOptions = ManagerSettings(Manager)->EmailReplyOptions();
    FForwardOptions = ManagerSettings(Manager)->EmailForwardOptions();
    FAskOpenLink = ManagerSettings(Manager)->AskOpenLink();
    FLoadExternalLinks = ManagerSettings(Manager)->LoadExternalLinks();
    FHQImageViewer = ManagerSettings(Manager)->HQImageViewer();
    KeepTrayBarIconRunningChk->SetChecked(ManagerSettings(Manager)->KeepTrayBarIconRunning());
  }
  AskOpenLinkChk->SetChecked(FAskOpenLink);
  LoadExternalLinksChk->SetChecked(FLoadExternalLinks);
  HQImageViewerChk->SetChecked(FHQImageViewer);
  LayoutRg->SetItemIndex(FPanelArrangement == 1 ? 1 : 0);
  // A stored value outside 0 to 2 shows as no selection, while the field keeps it: with 7 the box
  // is set to -1 and FReplyOptions is still 7.
  ReplyGr->SetItemIndex(FReplyOptions >= 0 && FReplyOptions <= 2 ? FReplyOptions : -1);
  ForwardGr->SetItemIndex(FForwardOptions >= 0 && FForwardOptions <= 2 ? FForwardOptions : -1);
  const int Font = DefaultFontCmb->Items().indexOf(FDefaultFont);
  // If the stored face is not installed the first one is shown, or none when the list is empty.
  // FDefaultFont is not changed here, only when the combo is left.
  DefaultFontCmb->SetItemIndex(Font >= 0 ? Font : (DefaultFontCmb->ItemCount() > 0 ? 0 : -1));
  LoadSideButtonImages({{AddAccountBtn, 4}, {RemoveAccountBtn, 178}, {EditAccountBtn, 156}, {WizardBtn, 143},
                        {AddSignatureBtn, 4}, {RemoveSignatureBtn, 178}, {EditSignatureBtn, 156}});
}

void TEmailConfigDlg::ShowPage(int aIndex) { TabHeader->ShowPageIndex(aIndex); }

// Null just detaches the tab and leaves the copied lists alone. Otherwise the old account records
// are freed before the tab fills the list anew, and each box is refreshed only if its copy
// succeeded.
void TEmailConfigDlg::SetPanelObj(IEmailConfigDlgTab* aValue) {
  FPanelObj = aValue;
  if (FPanelObj == nullptr) return;
  FEmailConfigList.ClearAndFree();
  if (FPanelObj->CopyToEmailConfigList(FEmailConfigList)) RefreshAccounts();
  if (FPanelObj->CopyToSignatureInfoArray(FSignatureInfoArray)) RefreshSignatures();
}

void TEmailConfigDlg::DefaultFontCmbExit(TObject*) {
  // Leaving the combo without a selection keeps the face chosen before.
  if (DefaultFontCmb->ItemIndex() >= 0) FDefaultFont = DefaultFontCmb->ItemText(DefaultFontCmb->ItemIndex());
}

void TEmailConfigDlg::OKBtnClick(TObject*) {
  try {
    if (FPanelObj != nullptr) {
      // Each list is saved only when the tab reports that it took the copy. An exception in any
      // step skips the remaining ones and goes to the log, and the dialog closes all the same.
      if (FPanelObj->CopyFromSignatureInfoArray(FSignatureInfoArray)) FPanelObj->SaveSignatures();
      if (FPanelObj->CopyFromEmailConfigList(FEmailConfigList)) FPanelObj->SaveAccounts();
    }
    if (TDownloadManager* Manager = DownloadManager(); Manager != nullptr) {
      ManagerSettings(Manager)->SetEmailPanelArrangement(FPanelArrangement);
      ManagerSettings(Manager)->SetEmailReplyOptions(FReplyOptions);
      ManagerSettings(Manager)->SetEmailForwardOptions(FForwardOptions);
      ManagerSettings(Manager)->SetDefaultViewerFont(FDefaultFont);
      ManagerSettings(Manager)->SetAskOpenLink(FAskOpenLink);
      ManagerSettings(Manager)->SetLoadExternalLinks(FLoadExternalLinks);
      ManagerSettings(Manager)->SetHQImageViewer(FHQImageViewer);
      ManagerSettings(Manager)->SetKeepTrayBarIconRunning(KeepTrayBarIconRunningChk->Checked());
    }
  } catch (const std::exception& E) {
    qCWarning(lcMailUi, "e-mail options: the settings could not be handed over: %s", E.what());
  }
  SetModalResult(mrOk);
  Close();
}

void TEmailConfigDlg::CancelBtnClick(TObject*) {
  SetModalResult(mrCancel);
  Close();
}

// --- Accounts

int TEmailConfigDlg::AccountIndexOfRow(int aRow) const {
  if (aRow < 0) return -1;
  // aRow is counted down on live records only, as the test for Deleted comes first. With A, a
  // deleted B and C, row 1 drops to 0 at A, passes over B and matches at C, so the result is 2.
  for (int I = 0; I < FEmailConfigList.Count(); ++I)
    if (!FEmailConfigList[I]->Deleted && aRow-- == 0) return I;
  return -1;
}

TEmailConfig* TEmailConfigDlg::FirstAccount() const {
  const int Position = AccountIndexOfRow(0);
  return Position >= 0 ? FEmailConfigList[Position] : nullptr;
}

void TEmailConfigDlg::RefreshAccounts() {
  int Rows = 0;
  while (AccountIndexOfRow(Rows) >= 0) ++Rows;
  // The count must follow every change to the number of live accounts, because it is all the
  // virtual box knows about its rows.
  AccountsLb->SetCount(Rows);
  UpdateAccountButtons();
  if (AccountsLb->Visible()) AccountsLb->Invalidate();
}

void TEmailConfigDlg::UpdateAccountButtons() {
  // Row is also false when nothing is selected, since an ItemIndex of -1 maps to -1.
  const bool Row = AccountIndexOfRow(AccountsLb->ItemIndex()) >= 0;
  AddAccountBtn->SetEnabled(true);
  RemoveAccountBtn->SetEnabled(Row);
  EditAccountBtn->SetEnabled(Row);
}

void TEmailConfigDlg::AccountsLbClick(TObject*) { UpdateAccountButtons(); }

void TEmailConfigDlg::AccountsLbDrawItem(int aIndex, const TRect& aRect, TOwnerDrawState aState) {
  const int Position = AccountIndexOfRow(aIndex);
  gfx::HDC DC = AccountsLb->Canvas().Handle();
  const bool Selected = (aState & odSelected) != 0;
  // The background is filled before the position is tested, so a row without an account is still
  // painted, as an empty one.
  vclpaint::Fill(DC, aRect, Selected ? clHighlight : AccountsLb->Color());
  if (Position < 0) return;
  const TEmailConfig& Account = *FEmailConfigList[Position];
  // Splits the row into a name and an address column. For a row from 0 to 400 the middle is 200,
  // so the name gets 1 to 200 and the address 201 to 399.
  const int Middle = aRect.Left + (aRect.Right - aRect.Left + 1) / 2;
  // DT_NOPREFIX shows an ampersand in a name as it is instead of underlining the next letter, and
  // text too long for its column ends in an ellipsis.
  const gfx::UINT Format = gfx::DT_SINGLELINE | gfx::DT_VCENTER | gfx::DT_NOPREFIX | gfx::DT_END_ELLIPSIS;
  const TColor Text = Selected ? clHighlightText : AccountsLb->Font().Color();
  vclpaint::Write(DC, Account.Name, TRect{aRect.Left + 1, aRect.Top, Middle, aRect.Bottom}, Format, AccountsLb->Font(),
                  Text);
  vclpaint::Write(DC, Account.Address, TRect{Middle + 1, aRect.Top, aRect.Right - 1, aRect.Bottom}, Format,
                  AccountsLb->Font(), Text);
}

void TEmailConfigDlg::AppendAccount(const TEmailConfig& aConfig) {
  auto Copy = std::make_unique<TEmailConfig>();
  Copy->CopyFromEmailConfig(&aConfig);
  // The first account of all is the default one, whatever its box said.
  if (FEmailConfigList.Count() == 0) Copy->DefaultCfg = true;
  // The list takes over the record here; the unique_ptr covers it only while it is being filled.
  FEmailConfigList.Add(Copy.release());
  RefreshAccounts();
}

void TEmailConfigDlg::AddAccountBtnClick(TObject*) {
  TEmailAccountConfigFormViewer Form;
  // The form works on its own record, so a cancelled form leaves the list as it was.
  if (Form.Execute(this, FSignatureInfoArray, FFolderArray)) AppendAccount(Form.Config());
}

void TEmailConfigDlg::WizardBtnClick(TObject*) {
  TEmailConfigWizardViewer Wizard;
  if (Wizard.Execute(this)) AppendAccount(Wizard.Config());
}

void TEmailConfigDlg::EditAccountBtnClick(TObject*) {
  const int Position = AccountIndexOfRow(AccountsLb->ItemIndex());
  if (Position < 0) return;
  TEmailAccountConfigFormViewer Form;
  Form.SetConfig(*FEmailConfigList[Position]);
  if (!Form.Execute(this, FSignatureInfoArray, FFolderArray)) return;
  // The edited row itself: accounts not stored yet all share id 0.
  TEmailConfig& Record = *FEmailConfigList[Position];
  const TEmailConfig& Edited = Form.Config();
  // The account has just become the default, so the flag is taken from whichever record held it,
  // and that record is marked modified because its content changed without being edited itself.
  if (Edited.DefaultCfg && !Record.DefaultCfg) {
    for (int I = 0; I < FEmailConfigList.Count(); ++I)
      if (FEmailConfigList[I]->DefaultCfg) {
        FEmailConfigList[I]->DefaultCfg = false;
        FEmailConfigList[I]->Modified = true;
      }
    Record.CopyFromEmailConfig(&Edited);
  } else if (!Edited.DefaultCfg && Record.DefaultCfg) {
    // The default flag was taken off this account, so it passes to the first live one. If that is
    // this very account it stays the default: clearing the box on the top account has no effect.
    TEmailConfig* First = FirstAccount();
    if (First != nullptr && First != &Record) {
      // Modified is set only when the flag really changes, so a record that was the default
      // already is not marked for nothing.
      if (!First->DefaultCfg) First->Modified = true;
      First->DefaultCfg = true;
    }
    Record.CopyFromEmailConfig(&Edited);
    // Comes after the copy, which would otherwise put the cleared flag from the form back.
    if (First == &Record) Record.DefaultCfg = true;
  } else {
    Record.CopyFromEmailConfig(&Edited);
  }
  UpdateAccountButtons();
  AccountsLb->Invalidate();
}

void TEmailConfigDlg::RemoveAccountBtnClick(TObject*) {
  const int Position = AccountIndexOfRow(AccountsLb->ItemIndex());
  if (Position < 0) return;
  TEmailConfig& Account = *FEmailConfigList[Position];
  const QString Break = QStringLiteral("\r\n\r\n");
  QString Text = T(kDeleteQuestionSlot) + Break + T(kDeleteWarningSlot) + Break;
  // Names the account as far as it is known: name with the address in brackets, name alone or
  // address alone. With both empty the line is left out.
  if (!Account.Name.isEmpty())
    Text += QStringLiteral("\r\n") + T(kAccountSlot) + QStringLiteral(" : ") + Account.Name +
            (Account.Address.isEmpty() ? QString() : QStringLiteral(" (") + Account.Address + u')');
  else if (!Account.Address.isEmpty())
    Text += QStringLiteral("\r\n") + T(kAccountSlot) + QStringLiteral(" : ") + Account.Address;
  const auto Service = DialogService();
  // Anything but a clear Yes keeps the account, and so does a missing dialog service, as nobody
  // could be asked.
  if (!Service || Service->MessageBox(Handle(), T(kDeleteTitleSlot), Text, TMessageBoxIcon::Warning,
                                      TMessageBoxButtons::YesNo) != TMessageBoxResult::Yes)
    return;
  // Must be set before FirstAccount is called below; otherwise the removed account could be picked
  // as its own successor. The record stays in the list, so positions of the others do not shift.
  Account.Deleted = true;
  if (Account.DefaultCfg) {
    // When the last live account goes there is no successor, and no record takes over the flag.
    if (TEmailConfig* First = FirstAccount(); First != nullptr) {
      if (!First->DefaultCfg) First->Modified = true;
      First->DefaultCfg = true;
    }
  }
  RefreshAccounts();
}

// --- Signatures

void TEmailConfigDlg::RefreshSignatures() { RefreshSignatureRows(SignatureControls(), FSignatureInfoArray); }

void TEmailConfigDlg::UpdateSignatureButtons() { EnableSignatureButtons(SignatureControls(), FSignatureInfoArray); }

TSignatureListControls TEmailConfigDlg::SignatureControls() const {
  // Filled by position, so the order here has to match the fields of TSignatureListControls.
  return {SignaturesLb, AddSignatureBtn, RemoveSignatureBtn, EditSignatureBtn};
}

void TEmailConfigDlg::SignaturesLbClick(TObject*) { UpdateSignatureButtons(); }

void TEmailConfigDlg::AddSignatureBtnClick(TObject*) {
  // The helper reports whether the array changed; the list is rebuilt only then. Editing and
  // removing below work the same way.
  if (AddSignatureRow(*this, FSignatureInfoArray)) RefreshSignatures();
}

void TEmailConfigDlg::EditSignatureBtnClick(TObject*) {
  if (EditSignatureRow(*this, FSignatureInfoArray, SignaturesLb->ItemIndex())) RefreshSignatures();
}

void TEmailConfigDlg::RemoveSignatureBtnClick(TObject*) {
  if (RemoveSignatureRow(FSignatureInfoArray, SignaturesLb->ItemIndex())) RefreshSignatures();
}

// --- Integrity checks

void TEmailConfigDlg::StartCheck() {
  FChecking = true;
  // Locks tabs, pages and button bar together, so neither a second check nor OK can be clicked
  // while one is running. CheckDone must release the same three controls.
  SetOptionsDlgWaiting({TabHeader, TabBody, ButtonPnl}, true);
}

void TEmailConfigDlg::CheckBtnClick(TObject*) {
  TDownloadManager* Manager = DownloadManager();
  // Tested before StartCheck: with no manager no request goes out, no answer would come, and the
  // dialog would stay disabled. The other two checks keep this order as well.
  if (Manager == nullptr) return;
  StartCheck();
  // The window handle tells the service where to send DB_CHECK_DONE_MSG, which WndProc picks up.
  EmailDatabaseCalls(Manager)->EMAIL_FullCheck(Handle());
}

void TEmailConfigDlg::ContactsCheckBtnClick(TObject*) {
  TDownloadManager* Manager = DownloadManager();
  if (Manager == nullptr) return;
  StartCheck();
  ContactsDatabaseCalls(Manager)->Contacts_FullCheck(Handle());
}

void TEmailConfigDlg::SignaturesCheckBtnClick(TObject*) {
  TDownloadManager* Manager = DownloadManager();
  if (Manager == nullptr) return;
  StartCheck();
  SignatureDatabaseCalls(Manager)->Signatures_FullCheck(Handle());
}

void TEmailConfigDlg::WndProc(TMessage& aMessage) {
  // One message serves all three checks and does not say which one ran; WParam carries only passed
  // (non-zero) or failed. It is fully handled here and not passed on to the base class.
  if (aMessage.Msg == DB_CHECK_DONE_MSG) {
    CheckDone(aMessage.WParam != 0);
    return;
  }
  TChildFormEx::WndProc(aMessage);
}

void TEmailConfigDlg::CheckDone(bool aPassed) {
  if (aPassed)
    ShowInfoMsg(Caption(), T(kCheckPassedSlot));
  else
    ShowErrorMsg(Caption(), T(kCheckFailedSlot));
  // The controls are released only after the call that shows the result has returned.
  SetOptionsDlgWaiting({TabHeader, TabBody, ButtonPnl}, false);
  FChecking = false;
}

// --- Launcher

TEmailConfigDlgViewer::~TEmailConfigDlgViewer() = default;

bool TEmailConfigDlgViewer::Execute(TCustomForm* aOwner, IEmailConfigDlgTab* aPanelObj,
                                    const TEmailFolderArray& aFolderArray) {
  std::unique_ptr<TEmailConfigDlg> Dialog;
  {
    // Without an owner from the caller the main form is used, and with no application object the
    // dialog has no owner at all. The unique_ptr is what ends its life in each case.
    TComponent* Owner = aOwner != nullptr ? static_cast<TComponent*>(aOwner)
                                          : (Application() ? Application()->MainForm() : nullptr);
    Dialog = std::make_unique<TEmailConfigDlg>(Owner);
    Dialog->AfterConstruction();
    Dialog->SetPanelObj(aPanelObj);
    Dialog->SetEmailConfigDlgViewer(this);
    FConfigDlg = Dialog.get();
    Dialog->SetPopupParent(aOwner);
    Dialog->UpdateTranslation();
    Dialog->CopyFromFolderArray(aFolderArray);
    // Runs after the combos have been filled, because it selects entries in them by index, and
    // before ShowModal, so the dialog opens with the stored settings.
    Dialog->AfterCreation();
    Dialog->ShowModal();
  }
  // Cleared before the dialog is destroyed on return, so the viewer does not keep a pointer to a
  // dead form.
  FConfigDlg = nullptr;
  return true;
}
