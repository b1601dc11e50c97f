#include "mail/ui/uIMAPCustomMsgDownloadFrm.h"

#include <exception>

#include "foundation/uDateTime.h"
#include "foundation/uDisplayMetrics.h"
#include "i18n/uTranslations.h"
#include "mail/uMailLog.h"
#include "platform/vcl/Application.h"

namespace {

// Translation slots.
constexpr int kCaptionSlot = 1818;
constexpr int kAllSlot = 1820;
constexpr int kSinceSlot = 1821;
constexpr int kOnSlot = 1822;
constexpr int kBeforeSlot = 1823;
constexpr int kFromSlot = 1824;
constexpr int kToSlot = 1825;
constexpr int kSubjectSlot = 1826;
constexpr int kTextSlot = 1827;
constexpr int kRecSinceSlot = 1828;
constexpr int kRecBeforeSlot = 1829;
constexpr int kRecentSlot = 1830;
constexpr int kNewSlot = 1831;
constexpr int kHeadersOnlySlot = 1847;
constexpr int kCompleteSlot = 1848;
constexpr int kTypeSlot = 1849;
constexpr int kOkSlot = 187;
constexpr int kCancelSlot = 186;

// The spin edit's range and first value.
constexpr int kRecentMin = 1;
constexpr int kRecentMax = 1000;
constexpr int kRecentFirst = 5;

// The layout at 96 dots per inch: one row per criterion.
constexpr int kMargin = 12;
constexpr int kRowHeight = 26;
constexpr int kCheckWidth = 250;
constexpr int kFieldLeft = kMargin + kCheckWidth + 8;
constexpr int kFieldWidth = 200;
constexpr int kClientWidth = kFieldLeft + kFieldWidth + kMargin;
constexpr int kButtonWidth = 100;
constexpr int kButtonHeight = 25;

TFont FormFont() {
  TFont Font;
  Font.SetName(QStringLiteral("Tahoma"));
  Font.SetHeight(-11);
  Font.SetColor(clWindowText);
  return Font;
}

}  // namespace

TIMAPCustomMsgDownloadFrm::TIMAPCustomMsgDownloadFrm(TComponent* AOwner) : TChildFormEx(AOwner) {
  SetCaption(QStringLiteral("Custom message download"));
  SetBorderStyle(bsSingle);
  SetBorderIcons(biSystemMenu);
  SetStayOnTop(true);
  SetPosition(poScreenCenter);
  SetColor(clBtnFace);

  int Top = kMargin;
  const auto NextRow = [&Top] {
    const int Row = Top;
    Top += kRowHeight;
    return Row;
  };
  const auto MakeCheck = [this](const QString& aCaption, int aTop) {
    auto* Box = TComponent::CreateOwned<TCheckBox>(*this);
    Box->Font().Assign(FormFont());
    Box->SetParent(this);
    Box->SetBounds(kMargin, aTop, kCheckWidth, 17);
    Box->SetCaption(aCaption);
    return Box;
  };
  const auto MakeEdit = [this](int aTop) {
    auto* Edit = TComponent::CreateOwned<TEdit>(*this);
    Edit->SetFont(FormFont());
    Edit->SetParent(this);
    Edit->SetBounds(kFieldLeft, aTop - 2, kFieldWidth, 21);
    return Edit;
  };
  const auto MakeDate = [this](int aTop) {
    auto* Picker = TComponent::CreateOwned<TDateTimePicker>(*this);
    Picker->SetParent(this);
    Picker->SetBounds(kFieldLeft, aTop - 2, kFieldWidth, 21);
    return Picker;
  };

  SelectParametersLbl = TComponent::CreateOwned<TLabel>(*this);
  SelectParametersLbl->Font().Assign(FormFont());
  SelectParametersLbl->SetParent(this);
  SelectParametersLbl->SetLeft(kMargin);
  SelectParametersLbl->SetTop(NextRow());
  SelectParametersLbl->SetCaption(QStringLiteral("Select the download parameters :"));

  int Row = NextRow();
  DownloadTextChk = MakeCheck(QStringLiteral("Download messages with this text"), Row);
  DownloadTextEdt = MakeEdit(Row);
  Row = NextRow();
  DownloadSubjectChk = MakeCheck(QStringLiteral("Download messages with this subject"), Row);
  DownloadSubjectEdt = MakeEdit(Row);
  Row = NextRow();
  DownloadToChk = MakeCheck(QStringLiteral("Download messages sent to"), Row);
  DownloadToEdt = MakeEdit(Row);
  Row = NextRow();
  DownloadFromChk = MakeCheck(QStringLiteral("Download messages sent from"), Row);
  DownloadFromEdt = MakeEdit(Row);
  Row = NextRow();
  DownloadOnChk = MakeCheck(QStringLiteral("Download messages sent on"), Row);
  DownloadOnDt = MakeDate(Row);
  Row = NextRow();
  DownloadBeforeChk = MakeCheck(QStringLiteral("Download messages sent before"), Row);
  DownloadBeforeDt = MakeDate(Row);
  Row = NextRow();
  DownloadSinceChk = MakeCheck(QStringLiteral("Download messages sent since"), Row);
  DownloadSinceDt = MakeDate(Row);
  DownloadAllChk = MakeCheck(QStringLiteral("Download all messages"), NextRow());
  Row = NextRow();
  DownloadRecSinceChk = MakeCheck(QStringLiteral("Download messages received since"), Row);
  DownloadRecSinceDt = MakeDate(Row);
  Row = NextRow();
  DownloadRecBeforeChk = MakeCheck(QStringLiteral("Download messages received before"), Row);
  DownloadRecBeforeDt = MakeDate(Row);
  Row = NextRow();
  DownloadRecentChk = MakeCheck(QStringLiteral("Download the most recent messages"), Row);
  DownloadRecentEdt = MakeEdit(Row);
  DownloadRecentEdt->SetText(QString::number(kRecentFirst));
  DownloadNewMessagesChk = MakeCheck(QStringLiteral("Download new messages"), NextRow());
  Row = NextRow();
  DownloadTypeLbl = TComponent::CreateOwned<TLabel>(*this);
  DownloadTypeLbl->Font().Assign(FormFont());
  DownloadTypeLbl->SetParent(this);
  DownloadTypeLbl->SetLeft(kMargin);
  DownloadTypeLbl->SetTop(Row);
  DownloadTypeLbl->SetCaption(QStringLiteral("Download type"));
  DownloadTypeCb = TComponent::CreateOwned<TComboBox>(*this);
  DownloadTypeCb->Font().Assign(FormFont());
  DownloadTypeCb->SetParent(this);
  DownloadTypeCb->SetStyle(csDropDownList);
  DownloadTypeCb->SetBounds(kFieldLeft, Row - 2, kFieldWidth, 21);
  DownloadTypeCb->AddItem(QStringLiteral("Only headers"));
  DownloadTypeCb->AddItem(QStringLiteral("Complete messages"));
  DownloadTypeCb->SetItemIndex(0);

  const int ButtonTop = NextRow() + 6;
  OkBtn = TComponent::CreateOwned<TButton>(*this);
  OkBtn->Font().Assign(FormFont());
  OkBtn->SetParent(this);
  OkBtn->SetBounds(kClientWidth - kMargin - 2 * kButtonWidth - 8, ButtonTop, kButtonWidth, kButtonHeight);
  OkBtn->SetCaption(QStringLiteral("Ok"));
  OkBtn->SetModalResult(mrOk);
  OkBtn->SetDefault(true);
  OkBtn->SetEnabled(false);
  CancelBtn = TComponent::CreateOwned<TButton>(*this);
  CancelBtn->Font().Assign(FormFont());
  CancelBtn->SetParent(this);
  CancelBtn->SetBounds(kClientWidth - kMargin - kButtonWidth, ButtonTop, kButtonWidth, kButtonHeight);
  CancelBtn->SetCaption(QStringLiteral("Cancel"));
  CancelBtn->SetModalResult(mrCancel);
  CancelBtn->SetCancel(true);
  SetClientWidth(kClientWidth);
  SetClientHeight(ButtonTop + kButtonHeight + kMargin);
  // Laid out for 96 dots per inch; the screen may have more.
  if (const int Ppi = GetScreenPixelsPerInch(); Ppi > 0 && Ppi != 96) ChangeScale(Ppi, 96, true);

  OnShow = [this](TObject* Sender) { FormShow(Sender); };
  OnCloseQuery = [this](TObject* Sender, bool& CanClose) { FormCloseQuery(Sender, CanClose); };
  OkBtn->OnClick = [this](TObject* Sender) { OkBtnClick(Sender); };
  DownloadAllChk->OnClick = [this](TObject* Sender) { DownloadAllChkClick(Sender); };
  DownloadNewMessagesChk->OnClick = [this](TObject* Sender) { DownloadNewMessagesChkClick(Sender); };
  DownloadRecentChk->OnClick = [this](TObject* Sender) { DownloadRecentChkClick(Sender); };
  for (TCheckBox* Box : {DownloadTextChk, DownloadSubjectChk, DownloadToChk, DownloadFromChk, DownloadOnChk,
                         DownloadBeforeChk, DownloadSinceChk, DownloadRecSinceChk, DownloadRecBeforeChk})
    Box->OnClick = [this](TObject* Sender) { DownloadSinceChkClick(Sender); };
  for (TEdit* Edit : {DownloadTextEdt, DownloadSubjectEdt, DownloadToEdt, DownloadFromEdt})
    Edit->OnChange = [this](TObject* Sender) { DownloadFromEdtChange(Sender); };
}

void TIMAPCustomMsgDownloadFrm::FormShow(TObject*) {
  SetCaption(Tr(kCaptionSlot));
  const std::pair<TCheckBox*, int> Boxes[] = {
      {DownloadAllChk, kAllSlot},         {DownloadSinceChk, kSinceSlot},       {DownloadOnChk, kOnSlot},
      {DownloadBeforeChk, kBeforeSlot},   {DownloadFromChk, kFromSlot},         {DownloadToChk, kToSlot},
      {DownloadSubjectChk, kSubjectSlot}, {DownloadTextChk, kTextSlot},         {DownloadRecSinceChk, kRecSinceSlot},
      {DownloadRecBeforeChk, kRecBeforeSlot}, {DownloadRecentChk, kRecentSlot}, {DownloadNewMessagesChk, kNewSlot}};
  for (const auto& [Box, Slot] : Boxes) Box->SetCaption(Tr(Slot));
  DownloadTypeLbl->SetCaption(Tr(kTypeSlot));
  OkBtn->SetCaption(Tr(kOkSlot));
  CancelBtn->SetCaption(Tr(kCancelSlot));
  const int Type = DownloadTypeCb->ItemIndex();
  DownloadTypeCb->ClearItems();
  DownloadTypeCb->AddItem(Tr(kHeadersOnlySlot));
  DownloadTypeCb->AddItem(Tr(kCompleteSlot));
  DownloadTypeCb->SetItemIndex(Type);
  const TDateTime Now = NowLocal();
  for (TDateTimePicker* Picker : {DownloadOnDt, DownloadBeforeDt, DownloadSinceDt, DownloadRecSinceDt, DownloadRecBeforeDt})
    Picker->SetDateTime(Now);
  UpdateOkBtn();
}

void TIMAPCustomMsgDownloadFrm::FormCloseQuery(TObject*, bool& CanClose) {
  if (FViewer != nullptr) FViewer->FDialog = nullptr;
  CanClose = true;
}

int TIMAPCustomMsgDownloadFrm::RecentAmount() const {
  bool Ok = false;
  const int Value = DownloadRecentEdt->Text().trimmed().toInt(&Ok);
  return Ok ? qBound(kRecentMin, Value, kRecentMax) : kRecentMin;
}

TIMAPCustomDownloadChoice TIMAPCustomMsgDownloadFrm::Choice() const {
  TIMAPCustomDownloadChoice Choice;
  Choice.Text = DownloadTextChk->Checked();
  Choice.Subject = DownloadSubjectChk->Checked();
  Choice.To = DownloadToChk->Checked();
  Choice.From = DownloadFromChk->Checked();
  Choice.SentOn = DownloadOnChk->Checked();
  Choice.SentBefore = DownloadBeforeChk->Checked();
  Choice.SentSince = DownloadSinceChk->Checked();
  Choice.ReceivedSince = DownloadRecSinceChk->Checked();
  Choice.ReceivedBefore = DownloadRecBeforeChk->Checked();
  Choice.All = DownloadAllChk->Checked();
  Choice.Recent = DownloadRecentChk->Checked();
  Choice.NewMessages = DownloadNewMessagesChk->Checked();
  Choice.TextValue = DownloadTextEdt->Text();
  Choice.SubjectValue = DownloadSubjectEdt->Text();
  Choice.ToValue = DownloadToEdt->Text();
  Choice.FromValue = DownloadFromEdt->Text();
  Choice.SentOnDate = DownloadOnDt->DateTime();
  Choice.SentBeforeDate = DownloadBeforeDt->DateTime();
  Choice.SentSinceDate = DownloadSinceDt->DateTime();
  Choice.ReceivedSinceDate = DownloadRecSinceDt->DateTime();
  Choice.ReceivedBeforeDate = DownloadRecBeforeDt->DateTime();
  Choice.RecentAmount = RecentAmount();
  Choice.DownloadType = qMax(0, DownloadTypeCb->ItemIndex());
  return Choice;
}

void TIMAPCustomMsgDownloadFrm::ShowChoice(const TIMAPCustomDownloadChoice& aChoice) {
  FUpdating = true;
  const std::pair<TCheckBox*, bool> Boxes[] = {
      {DownloadTextChk, aChoice.Text},         {DownloadSubjectChk, aChoice.Subject},
      {DownloadToChk, aChoice.To},             {DownloadFromChk, aChoice.From},
      {DownloadOnChk, aChoice.SentOn},         {DownloadBeforeChk, aChoice.SentBefore},
      {DownloadSinceChk, aChoice.SentSince},   {DownloadRecSinceChk, aChoice.ReceivedSince},
      {DownloadRecBeforeChk, aChoice.ReceivedBefore}, {DownloadAllChk, aChoice.All},
      {DownloadRecentChk, aChoice.Recent},     {DownloadNewMessagesChk, aChoice.NewMessages}};
  for (const auto& [Box, Value] : Boxes)
    if (Box->Checked() != Value) Box->SetChecked(Value);
  FUpdating = false;
}

void TIMAPCustomMsgDownloadFrm::Checked(TCheckBox* aBox, TIMAPCustomDownloadBox aKind) {
  if (FUpdating) return;
  if (aBox->Checked()) {
    TIMAPCustomDownloadChoice Now = Choice();
    ApplyCheckedBox(Now, aKind);
    ShowChoice(Now);
  }
  UpdateOkBtn();
}

void TIMAPCustomMsgDownloadFrm::DownloadAllChkClick(TObject*) {
  Checked(DownloadAllChk, TIMAPCustomDownloadBox::cbAll);
}

void TIMAPCustomMsgDownloadFrm::DownloadNewMessagesChkClick(TObject*) {
  Checked(DownloadNewMessagesChk, TIMAPCustomDownloadBox::cbNewMessages);
}

void TIMAPCustomMsgDownloadFrm::DownloadRecentChkClick(TObject*) {
  Checked(DownloadRecentChk, TIMAPCustomDownloadBox::cbRecent);
}

void TIMAPCustomMsgDownloadFrm::DownloadSinceChkClick(TObject* Sender) {
  auto* Box = dynamic_cast<TCheckBox*>(Sender);
  if (Box == nullptr) return;
  Checked(Box, TIMAPCustomDownloadBox::cbCriterion);
}

void TIMAPCustomMsgDownloadFrm::DownloadFromEdtChange(TObject*) { UpdateOkBtn(); }

void TIMAPCustomMsgDownloadFrm::UpdateOkBtn() { OkBtn->SetEnabled(CustomDownloadUsable(Choice())); }

void TIMAPCustomMsgDownloadFrm::OkBtnClick(TObject*) {
  if (FViewer == nullptr) return;
  FViewer->FResultOk = true;
  FViewer->FResult = CustomDownloadResult(Choice(), FViewer->FSupportsGmailExtensions);
}

bool TIMAPCustomMsgDownloadViewer::Execute(win::HWND aParentForm) {
  {
    TComponent* Owner = Application() ? Application()->MainForm() : nullptr;
    auto Dialog = std::make_unique<TIMAPCustomMsgDownloadFrm>(Owner);
    Dialog->AfterConstruction();
    Dialog->SetViewer(this);
    Dialog->SetPopupParent(dynamic_cast<TCustomForm*>(TWinControl::FindControl(aParentForm)));
    Dialog->AfterCreation();
    FDialog = Dialog.get();
    static_cast<void>(Dialog->ShowModal());
  }
  FDialog = nullptr;
  return FResultOk;
}
