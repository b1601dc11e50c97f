/*
 * Builds a three-step modal dialog in code and turns its boxes into a TEmailConfig. FPanelIdx
 * picks the step, and LayoutStep derives from it which panel and buttons are shown and enabled.
 * The boxes themselves hold the data: provider defaults are written into them, and FillIncoming
 * and FillOutgoing read them back for both a test and a save. A test hands a task to the database
 * calls, and its result returns as a window message through WndProc to TestDone. Execute must set
 * the viewer before ShowModal, because saving does nothing without one.
 */
#include "mail/ui/uEmailConfigWizard.h"

#include <exception>

#include "i18n/uTranslations.h"
#include "mail/uEmailDefaultSettings.h"
#include "mail/uEmailPostResourceElement.h"
#include "mail/ui/uEmailAccountConfigFormPages.h"
#include "mail/ui/uEmailAccountConfigFormRules.h"
#include "mail/ui/uMailUiLog.h"
#include "platform/vcl/Application.h"
#include "resources/elements/uEmailResourceElement.h"
#include "resources/elements/uOwnerInfo.h"
#include "service/manager/uEmailDatabaseCalls.h"
#include "service/manager/uResourceTasks.h"
#include "storage/core/uMessageNumbers.h"
#include "ui/dialogs/uDialogControls.h"

using namespace emailcfg;

namespace {

constexpr int kCaptionSlot = 1108;
// Indexed like FPanelIdx: entry 0 titles the name step, 1 the incoming server, 2 the outgoing
// server.
constexpr int kStepSlots[] = {1109, 1110, 1111};
constexpr int kResultTitleSlot = 1116;
constexpr int kInWorkingSlot = 1117;
constexpr int kInFailedSlot = 1118;
constexpr int kOutWorkingSlot = 1119;
constexpr int kOutFailedSlot = 1120;
constexpr int kDefaultPortSlot = 804;
// Zero-based index of the outgoing step, so three panels give 2.
constexpr int kLastStep = 2;
constexpr int kButtonWidth = 80;

QString T(int aSlot) { return GlobalTranslations().GetItem(aSlot); }

// The array length is deduced, so slot lists of different sizes share this code. Refilling
// replaces the former selection with aIndex, and the list order matters because the item index is
// later read as a setting.
template <std::size_t N>
void FillList(TComboBox& aBox, const int (&aSlots)[N], int aIndex) {
  aBox.ClearItems();
  for (const int Slot : aSlots) aBox.AddItem(T(Slot));
  aBox.SetItemIndex(aIndex);
}

// Setting the key to null drops it, so Enter (13) and Escape (27) do not reach the edit box as
// characters.
void SwallowEnterEscape(QChar& aKey) {
  if (aKey == QChar(13) || aKey == QChar(27)) aKey = QChar();
}

void DigitsOnly(QChar& aKey) {
  SwallowEnterEscape(aKey);
  // Codes below 32 pass, which keeps control keys such as Backspace (8) working. A key already
  // cleared by the call above stays cleared.
  if (!aKey.isNull() && aKey.unicode() >= 32 && !aKey.isDigit()) aKey = QChar();
}

// The user name a provider expects: the local part for some, the whole address
// for the others.
bool UsesLocalPart(TEmailProvider aProvider) {
  return aProvider == TEmailProvider::Yahoo || aProvider == TEmailProvider::Yandex ||
         aProvider == TEmailProvider::AOL;
}

// The form owns the button and frees it, which is why the wizard keeps plain pointers; the panel
// is just its visual parent.
TButton* MakeStepButton(TCustomForm& aForm, TPanel& aParent, int aLeft) {
  auto* Button = TComponent::CreateOwned<TButton>(aForm);
  Button->SetParent(&aParent);
  Button->SetBounds(aLeft, 8, kButtonWidth, 25);
  return Button;
}

}  // namespace

TEmailConfigWizard::TEmailConfigWizard(TComponent* AOwner) : TChildFormEx(AOwner) {
  SetCaption(QStringLiteral("EmailConfigWizard"));
  SetBorderStyle(bsDialog);
  SetBorderIcons(biSystemMenu);
  SetColor(clBtnFace);
  SetClientWidth(500);
  SetClientHeight(300);
  ButtonPnl = TComponent::CreateOwned<TPanel>(*this);
  ButtonPnl->SetParent(this);
  ButtonPnl->SetShowCaption(false);
  ButtonPnl->SetParentColor(true);
  ButtonPnl->SetHeight(41);
  ButtonPnl->SetAlign(alBottom);
  TestBtn = MakeStepButton(*this, *ButtonPnl, 8);
  // With 80-pixel buttons and 8-pixel gaps the lefts are 236 for Prev, 324 for Next and Save, and
  // 412 for Cancel, which ends 8 pixels short of the 500-pixel edge.
  PrevBtn = MakeStepButton(*this, *ButtonPnl, 500 - 3 * (kButtonWidth + 8));
  NextBtn = MakeStepButton(*this, *ButtonPnl, 500 - 2 * (kButtonWidth + 8));
  // Same place as Next on purpose: LayoutStep shows Next on the first two steps and Save on the
  // last, not both at once.
  SaveBtn = MakeStepButton(*this, *ButtonPnl, 500 - 2 * (kButtonWidth + 8));
  CancelBtn = MakeStepButton(*this, *ButtonPnl, 500 - (kButtonWidth + 8));
  // Addresses of the member pointers, so one loop can create and assign all three steps. The order
  // has to match the one in LayoutStep, since FPanelIdx selects by position.
  TPanel** const Steps[] = {&NamePnl, &IncomingPnl, &OutgoingPnl};
  TLabel** const Titles[] = {&NameTitleLbl, &IncomingTitleLbl, &OutgoingTitleLbl};
  for (int I = 0; I < 3; ++I) {
    TPanel* Step = TComponent::CreateOwned<TPanel>(*this);
    Step->SetParent(this);
    Step->SetShowCaption(false);
    Step->SetParentColor(true);
    Step->SetAlign(alClient);
    *Steps[I] = Step;
    auto* Title = TComponent::CreateOwned<TLabel>(*this);
    Title->SetParent(Step);
    Title->SetBounds(12, 12, 400, 18);
    Title->Font().SetStyle(TFontStyles() << fsBold);
    *Titles[I] = Title;
  }
  TDialogRows Name(*this, *NamePnl, 44);
  GenNameEdt = Name.Edit(GenNameLbl);
  GenAddressEdt = Name.Edit(GenAddressLbl);
  GenPasswordEdt = Name.Edit(GenPasswordLbl);
  GenPasswordEdt->SetPasswordChar(u'*');
  TDialogRows In(*this, *IncomingPnl, 44);
  InAccountTypeCb = In.Combo(InAccountTypeLbl);
  // The two entries must stand in the order of kTypePOP3 and kTypeIMAP, because ItemIndex is
  // compared with those constants directly.
  InAccountTypeCb->AddItem(QStringLiteral("POP3"));
  InAccountTypeCb->AddItem(QStringLiteral("IMAP"));
  InAccountTypeCb->SetItemIndex(kTypePOP3);
  InHostEdt = In.Edit(InHostLbl);
  InUsernameEdt = In.Edit(InUsernameLbl);
  InPortEdt = In.Edit(InPortLbl, 80);
  // Five characters hold the largest port, 65535, but would also admit 99999, so length is no
  // range check; UpdateSaveButton asks PortTextValid separately.
  InPortEdt->SetMaxLength(5);
  InTLSSSLCb = In.Combo(InTLSSSLLbl);
  InPOPAuthenticationCb = In.Combo(InAuthenticationLbl);
  // The IMAP list lies where the POP3 one is.
  InIMAPAuthenticationCb = TComponent::CreateOwned<TComboBox>(*this);
  // Both lists share one spot and one label; ShowAuthenticationBox makes exactly one of them
  // visible.
  InIMAPAuthenticationCb->SetParent(IncomingPnl);
  InIMAPAuthenticationCb->SetStyle(csDropDownList);
  InIMAPAuthenticationCb->SetBounds(InPOPAuthenticationCb->Left(), InPOPAuthenticationCb->Top(),
                                    InPOPAuthenticationCb->Width(), InPOPAuthenticationCb->Height());
  TDialogRows Out(*this, *OutgoingPnl, 44);
  OutHostEdt = Out.Edit(OutHostLbl);
  OutUsernameEdt = Out.Edit(OutUsernameLbl);
  OutPortEdt = Out.Edit(OutPortLbl, 80);
  OutPortEdt->SetMaxLength(5);
  OutTLSSSLCb = Out.Combo(OutTLSSSLLbl);
  OutAuthenticationCb = Out.Combo(OutAuthenticationLbl);

  for (TEdit* Edit : {GenNameEdt, GenAddressEdt, GenPasswordEdt, InHostEdt, InUsernameEdt, OutHostEdt, OutUsernameEdt})
    Edit->OnKeyPress = [](TObject*, QChar& Key) { SwallowEnterEscape(Key); };
  InPortEdt->OnKeyPress = [](TObject*, QChar& Key) { DigitsOnly(Key); };
  OutPortEdt->OnKeyPress = [](TObject*, QChar& Key) { DigitsOnly(Key); };
  GenAddressEdt->OnExit = [this](TObject* Sender) { GenAddressEdtExit(Sender); };
  // The password box shares the address handler because the provider lookup needs both values,
  // whichever box is left last.
  GenPasswordEdt->OnExit = [this](TObject* Sender) { GenAddressEdtExit(Sender); };
  InAccountTypeCb->OnChange = [this](TObject* Sender) { InAccountTypeCbChange(Sender); };
  InPortEdt->OnChange = [this](TObject* Sender) { InPortEdtChange(Sender); };
  InTLSSSLCb->OnChange = [this](TObject* Sender) { InPortEdtChange(Sender); };
  OutPortEdt->OnChange = [this](TObject* Sender) { OutPortEdtChange(Sender); };
  OutTLSSSLCb->OnChange = [this](TObject* Sender) { OutPortEdtChange(Sender); };
  OutHostEdt->OnChange = [this](TObject* Sender) { OutHostEdtChange(Sender); };
  OutUsernameEdt->OnChange = [this](TObject* Sender) { OutHostEdtChange(Sender); };
  // The log-in choice decides whether a user name is required, so changing it has to re-evaluate
  // Save.
  OutAuthenticationCb->OnChange = [this](TObject* Sender) { OutHostEdtChange(Sender); };
  NextBtn->OnClick = [this](TObject* Sender) { NextBtnClick(Sender); };
  PrevBtn->OnClick = [this](TObject* Sender) { PrevBtnClick(Sender); };
  SaveBtn->OnClick = [this](TObject* Sender) { SaveBtnClick(Sender); };
  CancelBtn->OnClick = [this](TObject* Sender) { CancelBtnClick(Sender); };
  TestBtn->OnClick = [this](TObject* Sender) { TestBtnClick(Sender); };
  // The busy cursor follows the mouse over every part of the wizard.
  for (TWinControl* Control : std::initializer_list<TWinControl*>{
           NamePnl, IncomingPnl, OutgoingPnl, ButtonPnl, PrevBtn, NextBtn, SaveBtn, CancelBtn, TestBtn, NameTitleLbl,
           IncomingTitleLbl, OutgoingTitleLbl, GenNameLbl, GenNameEdt, GenAddressLbl, GenAddressEdt, GenPasswordLbl,
           GenPasswordEdt, InAccountTypeLbl, InHostLbl, InHostEdt, InUsernameLbl, InUsernameEdt, InPortLbl,
           InPortEdt, InTLSSSLLbl, InAuthenticationLbl, OutHostLbl, OutHostEdt, OutUsernameLbl, OutUsernameEdt,
           OutPortLbl, OutPortEdt, OutTLSSSLLbl, OutAuthenticationLbl})
    Control->OnMouseMove = [this](TObject*, TShiftState, int, int) { UpdateCursor(); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
  // Closing is allowed even during a test. The viewer's pointer is cleared here so WizardForm()
  // stops returning a form that is going away.
  OnCloseQuery = [this](TObject*, bool& CanClose) {
    if (FViewer != nullptr) FViewer->SetWizardForm(nullptr);
    CanClose = true;
  };
  // Has to come last: it dereferences the labels, buttons and lists created above.
  UpdateTranslation();
}

TEmailConfigWizard::~TEmailConfigWizard() {
  // The tasks were given the address of FTestOwner, which is declared after them and so would be
  // destroyed before them. Discarding both here, while all members still exist, keeps that order
  // from mattering.
  DiscardTask(FEmailResourceElement);
  DiscardTask(FEmailPostResourceElement);
}

void TEmailConfigWizard::UpdateTranslation() {
  SetCaption(T(kCaptionSlot));
  NameTitleLbl->SetCaption(T(kStepSlots[0]));
  IncomingTitleLbl->SetCaption(T(kStepSlots[1]));
  OutgoingTitleLbl->SetCaption(T(kStepSlots[2]));
  GenNameLbl->SetCaption(T(104));
  GenAddressLbl->SetCaption(T(774));
  GenPasswordLbl->SetCaption(T(803));
  InAccountTypeLbl->SetCaption(T(801));
  InHostLbl->SetCaption(T(90));
  InUsernameLbl->SetCaption(T(802));
  InPortLbl->SetCaption(T(793));
  InTLSSSLLbl->SetCaption(T(811));
  InAuthenticationLbl->SetCaption(T(805));
  OutHostLbl->SetCaption(T(820));
  OutUsernameLbl->SetCaption(T(802));
  OutPortLbl->SetCaption(T(793));
  OutTLSSSLLbl->SetCaption(T(811));
  OutAuthenticationLbl->SetCaption(T(805));
  PrevBtn->SetCaption(T(1114));
  NextBtn->SetCaption(T(1115));
  SaveBtn->SetCaption(T(1112));
  CancelBtn->SetCaption(T(186));
  TestBtn->SetCaption(T(1113));
  // Refilling also resets the choices: index 0 for the TLS and incoming log-in lists, 1 for the
  // outgoing log-in list. The account type list keeps its choice, as its entries are not
  // translated.
  FillList(*InTLSSSLCb, kTlsSlots, 0);
  FillList(*OutTLSSSLCb, kTlsSlots, 0);
  FillList(*InPOPAuthenticationCb, kPopAuthSlots, 0);
  FillList(*InIMAPAuthenticationCb, kImapAuthSlots, 0);
  FillList(*OutAuthenticationCb, kOutAuthSlots, 1);
}

void TEmailConfigWizard::AfterCreation() { TChildFormEx::AfterCreation(); }

// The cursor is refreshed after the store because UpdateCursor reads the new status.
void TEmailConfigWizard::SetStatus(int aValue) {
  FStatus.store(aValue);
  UpdateCursor();
}

void TEmailConfigWizard::UpdateCursor() {
  // This sets the cursor of the whole screen object, not of one control, so a finished test must
  // put the default back; SetStatus does that when the status leaves kWizardTesting.
  SetScreenCursor(FStatus.load() == kWizardTesting ? crAppStart : crDefault);
}

// Runs after UpdateTranslation has selected the list entries, from which the default ports are
// computed.
void TEmailConfigWizard::FormShow(TObject*) {
  LayoutStep();
  // Setting the text raises OnChange; the flag makes both port handlers return while the boxes are
  // being filled.
  FUpdatingUI = true;
  InPortEdt->SetText(QString::number(DefaultIncomingPort()));
  OutPortEdt->SetText(QString::number(DefaultOutgoingPort()));
  FUpdatingUI = false;
  ShowAuthenticationBox();
}

// Recomputes all step-dependent state from FPanelIdx, so it can be called again at any time, as
// SetTesting does after a test. At index 2, for example, Prev and Test are enabled, Next is hidden
// at width 0, and Save takes Cancel's width.
void TEmailConfigWizard::LayoutStep() {
  TPanel* const Steps[] = {NamePnl, IncomingPnl, OutgoingPnl};
  for (int I = 0; I < 3; ++I) {
    Steps[I]->SetEnabled(I == FPanelIdx);
    Steps[I]->SetVisible(I == FPanelIdx);
  }
  PrevBtn->SetEnabled(FPanelIdx > 0);
  TestBtn->SetEnabled(FPanelIdx > 0);
  const auto Show = [this](TButton& aButton, bool aShown) {
    aButton.SetVisible(aShown);
    aButton.SetWidth(aShown ? CancelBtn->Width() : 0);
    // Show does nothing to enable a button it reveals; the caller decides, since Next is enabled
    // at once while Save depends on the boxes.
    if (!aShown) aButton.SetEnabled(false);
  };
  Show(*NextBtn, FPanelIdx < kLastStep);
  if (FPanelIdx < kLastStep) NextBtn->SetEnabled(true);
  Show(*SaveBtn, FPanelIdx == kLastStep);
  if (FPanelIdx == kLastStep) UpdateSaveButton();
}

void TEmailConfigWizard::NextBtnClick(TObject*) {
  // Moving on checks no input, so the last step can be reached with empty boxes. That is why
  // UpdateSaveButton looks at the boxes of all three steps. The clamp keeps the index at 2 or
  // below.
  FPanelIdx = std::min(FPanelIdx + 1, kLastStep);
  LayoutStep();
}

void TEmailConfigWizard::PrevBtnClick(TObject*) {
  FPanelIdx = std::max(FPanelIdx - 1, 0);
  LayoutStep();
}

int TEmailConfigWizard::DefaultIncomingPort() const {
  return IncomingDefaultPort(InAccountTypeCb->ItemIndex(), InTLSSSLCb->ItemIndex());
}

int TEmailConfigWizard::DefaultOutgoingPort() const { return OutgoingDefaultPort(OutTLSSSLCb->ItemIndex()); }

// Follows the account type list, so callers that change its selection must do so first.
void TEmailConfigWizard::ShowAuthenticationBox() {
  const bool Imap = InAccountTypeCb->ItemIndex() == kTypeIMAP;
  InIMAPAuthenticationCb->SetEnabled(Imap);
  InIMAPAuthenticationCb->SetVisible(Imap);
  InPOPAuthenticationCb->SetEnabled(!Imap);
  InPOPAuthenticationCb->SetVisible(!Imap);
}

void TEmailConfigWizard::GenAddressEdtExit(TObject*) {
  // Reset before any early return, so an incomplete address or missing password leaves the wizard
  // without a provider and InAccountTypeCbChange falls back to the general default ports.
  FEmailProvider = TEmailProvider::Unknown;
  const QString Address = GenAddressEdt->Text().trimmed();
  const QString Password = GenPasswordEdt->Text().trimmed();
  // Most servers take the whole address as the user name; a known provider's
  // own rule below may replace it.
  const int At = Address.indexOf(u'@');
  // Leaves for "ann" (-1), "@example.org" (0) and "ann@" (nothing after the sign); the user name
  // boxes then stay as they are.
  if (At <= 0 || At == Address.size() - 1) return;
  for (TEdit* User : {InUsernameEdt, OutUsernameEdt})
    if (User->Text().isEmpty() || User->Text() == FFilledUser) User->SetText(Address);
  FFilledUser = Address;
  // Without a password just the user names are filled; the provider defaults wait until both boxes
  // have content.
  if (Password.isEmpty()) return;
  const QString Domain = Address.mid(At + 1).trimmed().toLower();
  const QString Local = Address.left(At).trimmed();
  if (Domain.isEmpty() || Local.isEmpty()) return;
  FEmailProvider = TEmailDefaultSettings::EmailProvider(Domain);
  // Compares by position in the enum: Unknown and anything after it count as no provider, so known
  // providers must be declared before Unknown.
  if (static_cast<int>(FEmailProvider) >= static_cast<int>(TEmailProvider::Unknown)) return;
  const QString User = UsesLocalPart(FEmailProvider) ? Local : Address;
  // Held across both fills so the port handlers stay quiet until host, port and TLS agree with
  // each other.
  FUpdatingUI = true;
  // A known provider starts out with its POP3 settings; its IMAP settings are fetched when the
  // account type is switched.
  TEmailServerConfig In = TEmailDefaultSettings::POP3Settings(FEmailProvider);
  In.user = User;
  In.password = GenPasswordEdt->Text();
  ApplyIncoming(In);
  TEmailServerConfig Out = TEmailDefaultSettings::SMTPSettings(FEmailProvider);
  Out.user = User;
  Out.password = GenPasswordEdt->Text();
  ApplyOutgoing(Out);
  FUpdatingUI = false;
}

// Callers set FUpdatingUI around this. The account type is selected before ShowAuthenticationBox,
// which reads it; a type other than POP3 or IMAP leaves the selection unchanged.
void TEmailConfigWizard::ApplyIncoming(const TEmailServerConfig& aServer) {
  if (aServer.acctype == EMAIL_ACCTYPE_POP3 || aServer.acctype == EMAIL_ACCTYPE_IMAP)
    InAccountTypeCb->SetItemIndex(aServer.acctype == EMAIL_ACCTYPE_IMAP ? kTypeIMAP : kTypePOP3);
  ShowAuthenticationBox();
  InUsernameEdt->SetText(aServer.user);
  InHostEdt->SetText(aServer.host);
  InPortEdt->SetText(QString::number(aServer.port));
  InTLSSSLCb->SetItemIndex(aServer.usetls);
  // The POP3 list's index is the secauth value itself, while the IMAP list needs a mapping.
  // FillIncoming applies the reverse of both, so the two must change together.
  if (aServer.acctype != EMAIL_ACCTYPE_POP3)
    InIMAPAuthenticationCb->SetItemIndex(ImapIndexOfSecAuth(aServer.secauth));
  else
    InPOPAuthenticationCb->SetItemIndex(aServer.secauth);
}

void TEmailConfigWizard::ApplyOutgoing(const TEmailServerConfig& aServer) {
  OutHostEdt->SetText(aServer.host);
  OutUsernameEdt->SetText(aServer.user);
  OutTLSSSLCb->SetItemIndex(aServer.usetls);
  OutPortEdt->SetText(QString::number(aServer.port));
  // A negative index means the list has no entry for this method; the current selection is then
  // kept.
  if (const int Index = OutgoingIndexOfSecAuth(aServer.secauth); Index >= 0) OutAuthenticationCb->SetItemIndex(Index);
}

void TEmailConfigWizard::InAccountTypeCbChange(TObject*) {
  if (FUpdatingUI) return;
  if (FEmailProvider == TEmailProvider::Unknown) {
    ShowAuthenticationBox();
    // FUpdatingUI is false here, so the new text also runs InPortEdtChange and refreshes the hints
    // against the new default.
    InPortEdt->SetText(QString::number(DefaultIncomingPort()));
    return;
  }
  const bool Imap = InAccountTypeCb->ItemIndex() == kTypeIMAP;
  TEmailServerConfig Server = Imap ? TEmailDefaultSettings::IMAPSettings(FEmailProvider)
                                   : TEmailDefaultSettings::POP3Settings(FEmailProvider);
  // The user name is carried over from the box because the provider defaults replace the rest of
  // the step: host, port, TLS and log-in method.
  Server.user = InUsernameEdt->Text();
  FUpdatingUI = true;
  ApplyIncoming(Server);
  FUpdatingUI = false;
}

// The hint goes on both the port and the TLS box, since either can cause the mismatch. With a
// default of 995 and 110 typed, it shows the translated text followed by 995; with 995 typed it is
// empty and switched off.
void TEmailConfigWizard::UpdatePortHints(TEdit& aPort, TComboBox& aTls, int aDefault) {
  const bool Differs = PortTextValue(aPort.Text()) != aDefault;
  const QString Hint = Differs ? T(kDefaultPortSlot) + u' ' + QString::number(aDefault) : QString();
  for (TWinControl* Control : {static_cast<TWinControl*>(&aPort), static_cast<TWinControl*>(&aTls)}) {
    Control->SetHint(Hint);
    Control->SetShowHint(Differs);
  }
}

void TEmailConfigWizard::InPortEdtChange(TObject*) {
  if (FUpdatingUI) return;
  UpdatePortHints(*InPortEdt, *InTLSSSLCb, DefaultIncomingPort());
}

void TEmailConfigWizard::OutPortEdtChange(TObject*) {
  if (FUpdatingUI) return;
  UpdatePortHints(*OutPortEdt, *OutTLSSSLCb, DefaultOutgoingPort());
  UpdateSaveButton();
}

void TEmailConfigWizard::OutHostEdtChange(TObject*) { UpdateSaveButton(); }

void TEmailConfigWizard::UpdateSaveButton() {
  // On earlier steps Save is hidden, and during a test SetTesting has disabled it; returning keeps
  // typing or list changes from enabling it in either case.
  if (FPanelIdx != kLastStep || FStatus.load() == kWizardTesting) return;
  bool Filled = true;
  for (const TEdit* Edit : {GenNameEdt, GenAddressEdt, GenPasswordEdt, InUsernameEdt, InHostEdt, OutHostEdt})
    Filled = Filled && !Edit->Text().isEmpty();
  // A server without log-in needs no user name.
  if (SecAuthOfOutgoingIndex(OutAuthenticationCb->ItemIndex(), EMAIL_SECAUTH_USER_PASSWORD) != EMAIL_SECAUTH_NONE)
    Filled = Filled && !OutUsernameEdt->Text().isEmpty();
  SaveBtn->SetEnabled(Filled && PortTextValid(InPortEdt->Text()) && PortTextValid(OutPortEdt->Text()));
}

// Shared by the test and the save, so a test uses the same values a save would store. The password
// comes from the first step, as the server steps have no box of their own.
void TEmailConfigWizard::FillIncoming(TEmailConfig& aConfig) const {
  TEmailServerConfig& In = aConfig.Incoming;
  In.user = InUsernameEdt->Text();
  In.password = GenPasswordEdt->Text();
  In.host = InHostEdt->Text();
  In.usetls = InTLSSSLCb->ItemIndex();
  In.port = PortToStore(InPortEdt->Text(), DefaultIncomingPort());
  const bool Imap = InAccountTypeCb->ItemIndex() == kTypeIMAP;
  In.acctype = Imap ? EMAIL_ACCTYPE_IMAP : EMAIL_ACCTYPE_POP3;
  // The hidden list keeps its own selection, so the account type decides which of the two is read.
  In.secauth = Imap ? SecAuthOfImapIndex(InIMAPAuthenticationCb->ItemIndex()) : InPOPAuthenticationCb->ItemIndex();
}

void TEmailConfigWizard::FillOutgoing(TEmailConfig& aConfig) const {
  TEmailServerConfig& Out = aConfig.Outgoing;
  Out.host = OutHostEdt->Text();
  Out.user = OutUsernameEdt->Text();
  Out.password = GenPasswordEdt->Text();
  Out.usetls = OutTLSSSLCb->ItemIndex();
  Out.port = PortToStore(OutPortEdt->Text(), DefaultOutgoingPort());
  Out.secauth = SecAuthOfOutgoingIndex(OutAuthenticationCb->ItemIndex(), Out.secauth);
}

void TEmailConfigWizard::SaveBtnClick(TObject*) {
  // Rechecked because this method is public and can be called without a click on the enabled
  // button.
  if (!SaveBtn->Enabled() || FViewer == nullptr) return;
  TEmailConfig Result;
  Result.Name = GenNameEdt->Text();
  Result.Address = GenAddressEdt->Text();
  FillIncoming(Result);
  FillOutgoing(Result);
  Result.Used = true;
  Result.Modified = true;
  // The viewer copies the record, so the local Result may end with this method. This happens
  // before Close, as Execute returns once the modal loop ends.
  FViewer->SetConfig(Result);
  FViewer->SetResultOk(true);
  SetModalResult(mrOk);
  Close();
}

void TEmailConfigWizard::CancelBtnClick(TObject*) {
  SetModalResult(mrCancel);
  Close();
}

// The first step has no server to test, and LayoutStep disables the button there; a direct call on
// that step does nothing.
void TEmailConfigWizard::TestBtnClick(TObject*) {
  if (FPanelIdx == 1) StartTest(true);
  if (FPanelIdx == kLastStep) StartTest(false);
}

// The order matters: the task was queued by plain pointer, so its id leaves the pending list and
// its thread use is stopped before reset frees it. An empty pointer is accepted, and without a
// manager just the queue removal is skipped.
void TEmailConfigWizard::DiscardTask(std::unique_ptr<TResourceElement>& aTask) {
  if (!aTask) return;
  if (TDownloadManager* Manager = DownloadManager(); Manager != nullptr)
    ResourceTasks(Manager)->RemoveResourceFromPending(aTask->ID());
  aTask->StopThreadUsage(false);
  aTask.reset();
}

void TEmailConfigWizard::StartTest(bool aIncoming) {
  TDownloadManager* Manager = DownloadManager();
  if (Manager == nullptr) return;
  // One id serves both as the task's identity and as the key by which TestDone recognises the
  // answer.
  const auto ID = ResourceTasks(Manager)->GetNextResourceID();
  TEmailConfig Config;
  std::unique_ptr<TEmailResourceElement> Task;
  if (aIncoming) {
    FIncCfgID = static_cast<int>(ID);
    // Clearing the other direction's id makes a late answer from an earlier test there match
    // nothing. If incoming test 7 is followed by outgoing test 8, an answer for 7 shows no
    // message.
    FOutCfgID = 0;
    FillIncoming(Config);
    // The former task of this direction is stopped before its replacement is built, so at most one
    // task per direction is held.
    DiscardTask(FEmailResourceElement);
    Task = std::make_unique<TEmailResourceElement>(ID, ResourceQueue(Manager));
  } else {
    FOutCfgID = static_cast<int>(ID);
    FIncCfgID = 0;
    FillOutgoing(Config);
    DiscardTask(FEmailPostResourceElement);
    Task = std::make_unique<TEmailPostResourceElement>(ID, Manager);
  }
  Task->SetConfig(Config);
  Task->SetConfigCheck(true);
  // On refusal the local pointer frees the new task and the wizard stays usable, since testing
  // mode has not begun.
  if (!Task->AddForm(&FTestOwner, OWNER_TYPE_EMAILPANEL)) return;
  // Taken before the move, which leaves Task empty; the member now owns the object and the queue
  // works with this pointer.
  TEmailResourceElement* Queued = Task.get();
  (aIncoming ? FEmailResourceElement : FEmailPostResourceElement) = std::move(Task);
  // Testing mode starts just when the task was accepted. Otherwise the task stays in its member
  // until the next test of that direction or the destructor discards it.
  if (aIncoming ? EmailDatabaseCalls(Manager)->EMAIL_CheckAccount(Queued)
                : EmailDatabaseCalls(Manager)->EMAIL_SendMessage(Queued))
    SetTesting(true);
}

void TEmailConfigWizard::SetTesting(bool aTesting) {
  // Cancel is left out so that the user can leave while a test is still running; the destructor
  // then discards the task.
  for (TWinControl* Control : std::initializer_list<TWinControl*>{NamePnl, IncomingPnl, OutgoingPnl, PrevBtn, NextBtn,
                                                                   TestBtn, SaveBtn})
    Control->SetEnabled(!aTesting);
  // The status has to change before LayoutStep runs: UpdateSaveButton returns early while it is
  // kWizardTesting, which would leave Save disabled on the last step.
  SetStatus(aTesting ? kWizardTesting : kWizardIdle);
  if (!aTesting) {
    // Back to what the step allows.
    LayoutStep();
  }
}

void TEmailConfigWizard::WndProc(TMessage& aMessage) {
  // WParam carries the resource id and LParam the outcome, where exactly 1 means success. The
  // message is fully handled here and not passed to the base class.
  if (aMessage.Msg == EMAIL_CONFIG_CHECKED_MSG) {
    TestDone(aMessage.WParam, aMessage.LParam == 1);
    return;
  }
  TChildFormEx::WndProc(aMessage);
}

void TEmailConfigWizard::TestDone(win::WPARAM aResourceID, bool aWorking) {
  const int ID = static_cast<int>(aResourceID);
  // A failure shows the server's own answer too ("authentication failed", …).
  const auto Failed = [this](int aSlot, const std::unique_ptr<TResourceElement>& aTask) {
    const QString Answer = aTask ? aTask->ResponseText.trimmed() : QString();
    // The server's answer follows the translated text after a blank line; if it is blank or there
    // is no task, the translated text stands alone.
    ShowErrorMsg(T(kResultTitleSlot), Answer.isEmpty() ? T(aSlot) : T(aSlot) + QStringLiteral("\n\n") + Answer);
  };
  // Zero stands for no test, so an id of 0 must not match the cleared field of the other
  // direction.
  if (ID != 0 && ID == FIncCfgID) {
    if (aWorking)
      ShowInfoMsg(T(kResultTitleSlot), T(kInWorkingSlot));
    else
      Failed(kInFailedSlot, FEmailResourceElement);
  } else if (ID != 0 && ID == FOutCfgID) {
    if (aWorking)
      ShowInfoMsg(T(kResultTitleSlot), T(kOutWorkingSlot));
    else
      Failed(kOutFailedSlot, FEmailPostResourceElement);
  }
  SetTesting(false);
}

// Allocated up front because Config() dereferences the pointer unchecked, even before anything has
// been saved.
TEmailConfigWizardViewer::TEmailConfigWizardViewer() : FConfig(std::make_unique<TEmailConfig>()) {}

TEmailConfigWizardViewer::~TEmailConfigWizardViewer() = default;

bool TEmailConfigWizardViewer::Execute(TCustomForm* aOwner) {
  // Declared outside the block so the wizard outlives it: FWizardForm is cleared first, and the
  // form is destroyed when the function returns.
  std::unique_ptr<TEmailConfigWizard> Wizard;
  {
    // Without an owner form the application's main form is used, and with neither the owner is
    // null. The popup parent below gets aOwner itself, without this fallback.
    TComponent* Owner = aOwner != nullptr ? static_cast<TComponent*>(aOwner)
                                          : (Application() ? Application()->MainForm() : nullptr);
    Wizard = std::make_unique<TEmailConfigWizard>(Owner);
    Wizard->AfterConstruction();
    Wizard->SetViewer(this);
    FWizardForm = Wizard.get();
    Wizard->SetPopupParent(aOwner);
    Wizard->UpdateTranslation();
    Wizard->AfterCreation();
    Wizard->ShowModal();
  }
  FWizardForm = nullptr;
  // Becomes true through SaveBtnClick; Cancel and the window's close button leave it untouched.
  return FResultOk;
}
