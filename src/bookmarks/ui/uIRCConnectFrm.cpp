/*
 * Builds and runs the modal dialog for one IRC profile. The viewer owns the profile and a result
 * flag; its Execute creates the form, sets the captions, loads the profile when editing, sizes the
 * name row and waits in ShowModal. Ok writes the controls back to the profile and sets the flag,
 * Cancel clears it, and Execute returns it. Callers fill the profile before Execute and take it
 * back only after a true result.
 */
#include "bookmarks/ui/uIRCConnectFrm.h"

#include <exception>

#include "foundation/uChatHelpers.h"
#include "foundation/uDisplayMetrics.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/Application.h"
#include "ui/controls/uUiLog.h"

namespace {

// Positions in the translation table; another number would show another text.
constexpr int kNameSlot = 104;
constexpr int kServerSlot = 90;
constexpr int kPortSlot = 793;
constexpr int kUseTLSSlot = 950;
constexpr int kUsernameSlot = 802;
constexpr int kPasswordSlot = 803;
constexpr int kNicknameSlot = 161;
constexpr int kAltNicknameSlot = 949;
constexpr int kRealnameSlot = 951;
constexpr int kEncodingSlot = 952;
constexpr int kSystemDefaultSlot = 953;
constexpr int kOkSlot = 187;
constexpr int kCancelSlot = 186;
constexpr int kConnectCaptionSlot = 201;
constexpr int kBookmarkCaptionSlot = 202;

constexpr int kWidth = 360;
// The two heights differ by exactly kNameRowHeight (290 - 263 = 27), so change the three together.
constexpr int kHeightWithName = 290;
constexpr int kHeightWithoutName = 263;
constexpr int kNameRowHeight = 27;
constexpr int kRowHeight = 25;
constexpr int kLabelWidth = 110;
constexpr int kEditLeft = 130;
constexpr int kEditWidth = 214;

// Converts a 96-per-inch length to the screen's density, rounding down: at 120 per inch, 27
// becomes 3240 / 96 = 33. An unknown density leaves the length unchanged.
int Scaled(int aPixels) {
  const int Ppi = GetScreenPixelsPerInch();
  return Ppi > 0 ? aPixels * Ppi / 96 : aPixels;
}

// The form owns each control, while aParent only decides where it shows and what its bounds are
// relative to.
template <class T>
T* Make(TCustomForm& aForm, TWinControl* aParent, int aLeft, int aTop, int aWidth, int aHeight) {
  auto* Control = TComponent::CreateOwned<T>(aForm);
  Control->SetParent(aParent);
  Control->SetBounds(aLeft, aTop, aWidth, aHeight);
  return Control;
}

}  // namespace

TIRCConnectFrm::TIRCConnectFrm(TComponent* AOwner) : TChildFormEx(AOwner) {
  SetBorderStyle(bsSingle);
  SetBorderIcons(biSystemMenu);
  SetPosition(poScreenCenter);
  SetBounds(0, 0, kWidth, kHeightWithName);
  NamePnl = Make<TPanel>(*this, this, 0, 0, kWidth, kNameRowHeight);
  NamePnl->SetAlign(alTop);
  NamePnl->SetShowCaption(false);
  NamePnl->SetParentColor(true);
  NameLbl = Make<TLabel>(*this, NamePnl, 16, 8, kLabelWidth, 17);
  NameEdt = Make<TEdit>(*this, NamePnl, kEditLeft, 4, kEditWidth, 23);
  auto* Body = Make<TPanel>(*this, this, 0, kNameRowHeight, kWidth, 200);
  Body->SetAlign(alClient);
  Body->SetShowCaption(false);
  Body->SetParentColor(true);
  int Top = 6;
  // Adds a label and edit at Top, then moves Top down one row. From 6, the host row is followed by
  // port at 31, username at 56 and so on to encoding at 181, with the buttons at 214.
  auto Row = [&](TLabel*& aLabel, TEdit*& aEdit) {
    aLabel = Make<TLabel>(*this, Body, 16, Top + 4, kLabelWidth, 17);
    aEdit = Make<TEdit>(*this, Body, kEditLeft, Top, kEditWidth, 23);
    Top += kRowHeight;
  };
  Row(HostLbl, HostEdt);
  PortLbl = Make<TLabel>(*this, Body, 16, Top + 4, kLabelWidth, 17);
  PortSpn = Make<TSpinEdit>(*this, Body, kEditLeft, Top, 80, 23);
  PortSpn->SetMinValue(1);
  PortSpn->SetMaxValue(65535);
  // This default stays when the dialog opens without editing, since UpdateFromConfig is then not
  // called.
  PortSpn->SetValue(IRC_DEFAULT_PORT);
  UseTLSChk = Make<TCheckBox>(*this, Body, kEditLeft + 100, Top + 2, kEditWidth - 100, 19);
  Top += kRowHeight;
  Row(UsernameLbl, UsernameEdt);
  Row(PasswordLbl, PasswordEdt);
  PasswordEdt->SetPasswordChar(QLatin1Char('*'));
  Row(NicknameLbl, NicknameEdt);
  Row(AltNicknameLbl, AltNicknameEdt);
  Row(RealnameLbl, RealnameEdt);
  EncodingLbl = Make<TLabel>(*this, Body, 16, Top + 4, kLabelWidth, 17);
  EncodingCb = Make<TComboBox>(*this, Body, kEditLeft, Top, kEditWidth, 23);
  EncodingCb->SetStyle(csDropDownList);
  Top += kRowHeight + 8;
  CancelBtn = Make<TButton>(*this, Body, kEditLeft + kEditWidth - 90, Top, 90, 25);
  CancelBtn->SetCancel(true);
  OkBtn = Make<TButton>(*this, Body, kEditLeft + kEditWidth - 188, Top, 90, 25);
  OkBtn->SetDefault(true);
  // Runs after all controls exist, so that one call scales them together. Sizes set later, as in
  // ShowNameRow, have to be scaled by hand.
  if (const int Ppi = GetScreenPixelsPerInch(); Ppi > 0 && Ppi != 96) ChangeScale(Ppi, 96, true);

  // Enter and Escape reach the default and cancel buttons but never the text.
  const auto Swallow = [](TObject*, QChar& aKey) {
    if (aKey == QChar(13) || aKey == QChar(27)) aKey = QChar();
  };
  for (TEdit* Edit : {NameEdt, HostEdt, UsernameEdt, PasswordEdt, NicknameEdt, AltNicknameEdt, RealnameEdt}) {
    Edit->OnKeyPress = Swallow;
    Edit->OnExit = [this](TObject*) { UpdateOkButton(); };
    // Ok follows each key: the last box filled need not be left first.
    Edit->OnChange = [this](TObject*) { UpdateOkButton(); };
  }
  OkBtn->OnClick = [this](TObject* Sender) { OkBtnClick(Sender); };
  CancelBtn->OnClick = [this](TObject* Sender) { CancelBtnClick(Sender); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
  OnCloseQuery = [this](TObject* Sender, bool& CanClose) { FormCloseQuery(Sender, CanClose); };
  OnClose = [this](TObject* Sender, TCloseAction& Action) { FormClose(Sender, Action); };
}

void TIRCConnectFrm::UpdateTranslation() {
  const TTranslationsEx& Texts = GlobalTranslations();
  NameLbl->SetCaption(Texts.GetItem(kNameSlot));
  HostLbl->SetCaption(Texts.GetItem(kServerSlot));
  PortLbl->SetCaption(Texts.GetItem(kPortSlot));
  UseTLSChk->SetCaption(Texts.GetItem(kUseTLSSlot));
  UsernameLbl->SetCaption(Texts.GetItem(kUsernameSlot));
  PasswordLbl->SetCaption(Texts.GetItem(kPasswordSlot));
  NicknameLbl->SetCaption(Texts.GetItem(kNicknameSlot));
  AltNicknameLbl->SetCaption(Texts.GetItem(kAltNicknameSlot));
  RealnameLbl->SetCaption(Texts.GetItem(kRealnameSlot));
  EncodingLbl->SetCaption(Texts.GetItem(kEncodingSlot));
  OkBtn->SetCaption(Texts.GetItem(kOkSlot));
  CancelBtn->SetCaption(Texts.GetItem(kCancelSlot));
  // Clearing the list loses the selection, so the index is kept and set again; it stays valid
  // because the same five items return in the same order.
  const int Chosen = EncodingCb->ItemIndex();
  EncodingCb->ClearItems();
  // In the order of the profile's encoding values 0 to 4.
  EncodingCb->AddItem(Texts.GetItem(kSystemDefaultSlot));
  for (const char* Name : {"8 bit", "ASCII", "UTF-7", "UTF-8"}) EncodingCb->AddItem(QLatin1StringView(Name));
  EncodingCb->SetItemIndex(Chosen);
}

void TIRCConnectFrm::ShowNameRow(bool aShow) {
  SetCaption(GlobalTranslations().GetItem(aShow ? kBookmarkCaptionSlot : kConnectCaptionSlot));
  // UpdateOkButton reads this enabled state to decide whether a name is required.
  NamePnl->SetEnabled(aShow);
  NamePnl->SetVisible(aShow);
  NamePnl->SetHeight(aShow ? Scaled(kNameRowHeight) : 0);
  SetHeight(Scaled(aShow ? kHeightWithName : kHeightWithoutName));
}

void TIRCConnectFrm::UpdateFromConfig() {
  if (FViewer == nullptr) return;
  const TIRCBookmark& Info = FViewer->ConnectionInfo();
  NameEdt->SetText(Info.Name());
  HostEdt->SetText(Info.Host());
  UsernameEdt->SetText(Info.Username());
  PasswordEdt->SetText(Info.Password());
  NicknameEdt->SetText(Info.Nickname());
  AltNicknameEdt->SetText(Info.AltNickname());
  RealnameEdt->SetText(Info.Realname());
  PortSpn->SetValue(Info.Port());
  const int Encoding = Info.TextEncoding();
  // The range check needs the list already filled by UpdateTranslation: with no items, even
  // encoding 0 would give -1, no selection.
  EncodingCb->SetItemIndex(Encoding >= 0 && Encoding < static_cast<int>(EncodingCb->Items().size()) ? Encoding : -1);
  UseTLSChk->SetChecked(Info.UseTLS());
  UpdateOkButton();
}

// Host, real name and two valid nicknames are required, and a name only while its row is enabled.
// Username and password may stay empty.
void TIRCConnectFrm::UpdateOkButton() {
  OkBtn->SetEnabled(!HostEdt->Text().isEmpty() && !RealnameEdt->Text().isEmpty() &&
                    (!NameEdt->Text().isEmpty() || !NamePnl->Enabled()) && IsValidNickname(NicknameEdt->Text()) &&
                    IsValidNickname(AltNicknameEdt->Text()));
}

// Needed because Execute changes the name row after loading the profile, which can change the
// answer.
void TIRCConnectFrm::FormShow(TObject*) { UpdateOkButton(); }

void TIRCConnectFrm::OkBtnClick(TObject*) {
  try {
    if (FViewer != nullptr) {
      TIRCBookmark& Info = FViewer->ConnectionInfo();
      Info.SetName(NameEdt->Text());
      Info.SetHost(HostEdt->Text());
      Info.SetUsername(UsernameEdt->Text());
      Info.SetPassword(PasswordEdt->Text());
      Info.SetNickname(NicknameEdt->Text());
      Info.SetAltNickname(AltNicknameEdt->Text());
      Info.SetRealname(RealnameEdt->Text());
      Info.SetPort(PortSpn->Value());
      Info.SetTextEncoding(EncodingCb->ItemIndex());
      Info.SetUseTLS(UseTLSChk->Checked());
      // Set last, so an exception in any setter above leaves the result false. The dialog still
      // closes then, and the caller does not take the partly written profile.
      FViewer->SetFormResult(true);
    }
  } catch (const std::exception& E) {
    qCWarning(lcUi) << "the IRC connect dialog could not store its fields:" << E.what();
  }
  Close();
}

void TIRCConnectFrm::CancelBtnClick(TObject*) {
  if (FViewer != nullptr) FViewer->SetFormResult(false);
  Close();
}

void TIRCConnectFrm::FormCloseQuery(TObject*, bool& CanClose) {
  // Refuses to close only when Ok was accepted with an empty host; cancelling passes whatever the
  // fields hold.
  CanClose = FViewer == nullptr || !FViewer->FormResult() || !HostEdt->Text().isEmpty();
}

void TIRCConnectFrm::FormClose(TObject*, TCloseAction& Action) {
  if (FViewer != nullptr) FViewer->SetDialog(nullptr);
  Action = caFree;
}

TIRCConnectFrmViewer::TIRCConnectFrmViewer() : FConnectionInfo(std::make_unique<TIRCBookmark>()) {}

TIRCConnectFrmViewer::~TIRCConnectFrmViewer() = default;

bool TIRCConnectFrmViewer::Execute(TCustomForm* aParentForm, bool aEditing, bool aShowName) {
  // Closing the window by other means than Ok or Cancel does not touch the flag, so it must start
  // as false to count as cancelled.
  FFormResult = false;
  std::unique_ptr<TIRCConnectFrm> Form;
  Form = std::make_unique<TIRCConnectFrm>(Application() ? Application()->MainForm() : nullptr);
  Form->AfterConstruction();
  FDialog = Form.get();
  Form->SetViewer(this);
  // Must come before the encoding is selected below, because it fills the list.
  Form->UpdateTranslation();
  if (aEditing) Form->UpdateFromConfig();
  else Form->EncodingCb->SetItemIndex(IRC_ENCODING_SYSTEM_DEFAULT);
  Form->ShowNameRow(aShowName);
  Form->SetPopupParent(aParentForm);
  Form->AfterCreation();
  Form->ShowModal();
  FDialog = nullptr;
  return FFormResult;
}
