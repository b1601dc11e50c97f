#include "bookmarks/ui/uFTPConnectFrm.h"

#include <exception>

#include "foundation/uDisplayMetrics.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/Application.h"
#include "service/manager/uManagerSettings.h"
#include "ui/controls/uUiLog.h"
#include "ui/tabs/uGenericTabHeader.h"

namespace {

constexpr int kWidth = 470;
constexpr int kHeight = 520;
constexpr int kTabHeight = 28;
constexpr int kLabelLeft = 14;
constexpr int kEditLeft = 150;
constexpr int kEditWidth = 290;
constexpr int kRow = 26;

constexpr int kPageGeneral = 0;
constexpr int kPageProxy = 1;
constexpr int kPageAdvanced = 2;

constexpr int kDataPortDefault = 0;
constexpr int kDataPortFixed = 1;
constexpr int kDataPortRange = 2;

// A box caption carries one blank on either side.
QString BoxCaption(int aSlot) { return QLatin1Char(' ') + Tr(aSlot) + QLatin1Char(' '); }

template <class T>
T* Make(TCustomForm& aForm, TWinControl* aParent, int aLeft, int aTop, int aWidth, int aHeight) {
  auto* Control = TComponent::CreateOwned<T>(aForm);
  Control->SetParent(aParent);
  Control->SetBounds(aLeft, aTop, aWidth, aHeight);
  return Control;
}

TSpinEdit* MakeSpin(TCustomForm& aForm, TWinControl* aParent, int aLeft, int aTop, int aWidth, int aMin, int aMax) {
  auto* Spin = Make<TSpinEdit>(aForm, aParent, aLeft, aTop, aWidth, 23);
  Spin->SetMaxValue(aMax);
  Spin->SetMinValue(aMin);
  return Spin;
}

void Fill(TComboBox& aBox, const QStringList& aItems, bool aSelectFirst) {
  const int Chosen = aBox.ItemIndex();
  aBox.ClearItems();
  for (const QString& Item : aItems) aBox.AddItem(Item);
  aBox.SetItemIndex(aSelectFirst ? 0 : Chosen);
}

void ShowHintOf(TWinControl& aControl, const QString& aHint) {
  aControl.SetHint(aHint);
  aControl.SetShowHint(true);
}

// The item index when the list has it, else no selection.
void Select(TComboBox& aBox, int aIndex) {
  aBox.SetItemIndex(aIndex >= 0 && aIndex < static_cast<int>(aBox.Items().size()) ? aIndex : -1);
}

}  // namespace

bool FTPConnectDialogThemed(TDownloadManager* aManager) {
  return aManager != nullptr && AreStylesEnabled() && !ManagerSettings(aManager)->DefaultStyle();
}

TFTPConnectFrm::TFTPConnectFrm(TComponent* AOwner) : TChildFormEx(AOwner) {
  SetBorderStyle(bsSingle);
  SetBorderIcons(biSystemMenu);
  SetStayOnTop(true);
  SetPosition(poScreenCenter);
  SetBounds(0, 0, kWidth, kHeight);
  auto* ButtonPnl = Make<TPanel>(*this, this, 0, kHeight - 42, kWidth, 42);
  ButtonPnl->SetAlign(alBottom);
  ButtonPnl->SetShowCaption(false);
  ButtonPnl->SetParentColor(true);
  CancelBtn = Make<TButton>(*this, ButtonPnl, kWidth - 104, 9, 90, 25);
  CancelBtn->SetCancel(true);
  OkBtn = Make<TButton>(*this, ButtonPnl, kWidth - 202, 9, 90, 25);
  OkBtn->SetDefault(true);

  TabHeader = Make<TGenericTabHeader>(*this, this, 0, 0, kWidth, kTabHeight);
  TabHeader->SetAlign(alTop);
  TabHeader->SetTabHeight(kTabHeight);
  TabHeader->SetAllowTabClose(false);
  TabHeader->SetAllowTabAdd(false);
  TabHeader->SetAllowTabClosing(false);
  TabHeader->SetHasMenu(false);
  TabBody = Make<TGenericTabBody>(*this, this, 0, kTabHeight, kWidth, kHeight - kTabHeight - 42);
  TabBody->SetAlign(alClient);
  TabBody->SetTabHeader(TabHeader);
  TabHeader->SetTabBody(TabBody);
  TabBody->AfterCreation();
  TabHeader->AfterCreation();
  const auto AddTab = [this]() -> TGenericTabPage* {
    int PageID = -1;
    int PageIndex = -1;
    if (!TabHeader->AddPageType(0, false, PageID, PageIndex, QString(), 0, false)) return nullptr;
    int ListIndex = -1;
    return dynamic_cast<TGenericTabPage*>(TabBody->SearchPageID(PageID, ListIndex));
  };
  GeneralTp = AddTab();
  ProxyTp = AddTab();
  AdvancedTp = AddTab();
  BuildGeneralPage();
  BuildProxyPage();
  BuildAdvancedPage();
  if (const int Ppi = GetScreenPixelsPerInch(); Ppi > 0 && Ppi != 96) ChangeScale(Ppi, 96, true);

  // Enter and Escape reach the default and cancel buttons but never the text.
  const auto Swallow = [](TObject*, QChar& aKey) {
    if (aKey == QChar(13) || aKey == QChar(27)) aKey = QChar();
  };
  for (TEdit* Edit : {NameEdt, HostEdt, UsernameEdt, PasswordEdt, ProxyHostEdt, ProxyUsernameEdt, ProxyPasswordEdt,
                      AccountEdt, ExternalIPEdt})
    Edit->OnKeyPress = Swallow;
  NameEdt->OnChange = [this](TObject*) { UpdateOkButton(); };
  HostEdt->OnChange = [this](TObject*) { UpdateOkButton(); };
  for (TComboBox* Box : {UseTLSCb, IPVersionCb, DataPortCb}) Box->OnChange = [this](TObject*) { UpdateControls(); };
  for (TCheckBox* Box : {UseCCCChk, TryNATFastTrackChk}) Box->OnClick = [this](TObject*) { UpdateControls(); };
  OkBtn->OnClick = [this](TObject* Sender) { OkBtnClick(Sender); };
  CancelBtn->OnClick = [this](TObject* Sender) { CancelBtnClick(Sender); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
  OnCloseQuery = [this](TObject* Sender, bool& CanClose) { FormCloseQuery(Sender, CanClose); };
  OnClose = [this](TObject* Sender, TCloseAction& Action) { FormClose(Sender, Action); };
}

void TFTPConnectFrm::BuildGeneralPage() {
  int Top = 14;
  const auto Row = [&](TLabel*& aLabel, TEdit*& aEdit) {
    aLabel = Make<TLabel>(*this, GeneralTp, kLabelLeft, Top + 4, kEditLeft - kLabelLeft - 6, 17);
    aEdit = Make<TEdit>(*this, GeneralTp, kEditLeft, Top, kEditWidth, 23);
    Top += kRow;
  };
  Row(NameLbl, NameEdt);
  Row(HostLbl, HostEdt);
  PortLbl = Make<TLabel>(*this, GeneralTp, kLabelLeft, Top + 4, kEditLeft - kLabelLeft - 6, 17);
  PortSpn = MakeSpin(*this, GeneralTp, kEditLeft, Top, 90, 1, 65535);
  Top += kRow;
  Row(UsernameLbl, UsernameEdt);
  UsernameEdt->SetText(QStringLiteral("anonymous"));
  Row(PasswordLbl, PasswordEdt);
  PasswordEdt->SetPasswordChar(QLatin1Char('*'));
}

void TFTPConnectFrm::BuildProxyPage() {
  int Top = 14;
  const auto Label = [&](TLabel*& aLabel) {
    aLabel = Make<TLabel>(*this, ProxyTp, kLabelLeft, Top + 4, kEditLeft - kLabelLeft - 6, 17);
  };
  Label(ProxyHostLbl);
  ProxyHostEdt = Make<TEdit>(*this, ProxyTp, kEditLeft, Top, kEditWidth, 23);
  Top += kRow;
  Label(ProxyPortLbl);
  ProxyPortSpn = MakeSpin(*this, ProxyTp, kEditLeft, Top, 90, 1, 65535);
  Top += kRow;
  Label(ProxyUsernameLbl);
  ProxyUsernameEdt = Make<TEdit>(*this, ProxyTp, kEditLeft, Top, kEditWidth, 23);
  Top += kRow;
  Label(ProxyPasswordLbl);
  ProxyPasswordEdt = Make<TEdit>(*this, ProxyTp, kEditLeft, Top, kEditWidth, 23);
  ProxyPasswordEdt->SetPasswordChar(QLatin1Char('*'));
  Top += kRow;
  Label(ProxyTypeLbl);
  ProxyTypeCmb = Make<TComboBox>(*this, ProxyTp, kEditLeft, Top, kEditWidth, 23);
  ProxyTypeCmb->SetStyle(csDropDownList);
}

void TFTPConnectFrm::BuildAdvancedPage() {
  TWinControl* Page = AdvancedTp;
  int Top = 8;
  const auto LabelAt = [&](TLabel*& aLabel, int aLeft, int aWidth) {
    aLabel = Make<TLabel>(*this, Page, aLeft, Top + 4, aWidth, 17);
  };
  const auto List = [&](TLabel*& aLabel, TComboBox*& aBox) {
    LabelAt(aLabel, kLabelLeft, kEditLeft - kLabelLeft - 6);
    aBox = Make<TComboBox>(*this, Page, kEditLeft, Top, kEditWidth, 23);
    aBox->SetStyle(csDropDownList);
    Top += kRow;
  };
  const auto Edit = [&](TLabel*& aLabel, TEdit*& aEdit) {
    LabelAt(aLabel, kLabelLeft, kEditLeft - kLabelLeft - 6);
    aEdit = Make<TEdit>(*this, Page, kEditLeft, Top, kEditWidth, 23);
    Top += kRow;
  };
  List(IPVersionLbl, IPVersionCb);
  Fill(*IPVersionCb, {QStringLiteral("IP v4"), QStringLiteral("IP v6")}, true);
  Edit(AccountLbl, AccountEdt);
  List(UseTLSLbl, UseTLSCb);
  List(AUTHCmdLbl, AUTHCmdCb);
  Fill(*AUTHCmdCb,
       {QStringLiteral("Auto"), QStringLiteral("TLS"), QStringLiteral("SSL"), QStringLiteral("TLS-C"),
        QStringLiteral("TLS-P")},
       true);
  Edit(ExternalIPLbl, ExternalIPEdt);

  LabelAt(DataConnectionLbl, kLabelLeft - 6, 200);
  Top += 20;
  LabelAt(DataPortProtectionLbl, kLabelLeft, 80);
  DataPortProtectionCb = Make<TComboBox>(*this, Page, 96, Top, 90, 23);
  DataPortProtectionCb->SetStyle(csDropDownList);
  LabelAt(DataPortLbl, 196, 40);
  DataPortCb = Make<TComboBox>(*this, Page, 236, Top, 96, 23);
  DataPortCb->SetStyle(csDropDownList);
  DataPortMinSpn = MakeSpin(*this, Page, 336, Top, 54, 0, 65535);
  DataPortDashLbl = Make<TLabel>(*this, Page, 392, Top + 4, 8, 17);
  DataPortDashLbl->SetCaption(QStringLiteral("-"));
  DataPortMaxSpn = MakeSpin(*this, Page, 402, Top, 54, 0, 65535);
  Top += kRow + 6;

  const auto Check = [&](TCheckBox*& aBox, int aColumn) {
    aBox = Make<TCheckBox>(*this, Page, aColumn == 0 ? kLabelLeft : 236, Top, 210, 19);
    if (aColumn == 1) Top += 22;
  };
  Check(PassiveChk, 0);
  Check(TryNATFastTrackChk, 1);
  Check(UseCCCChk, 0);
  Check(UseHOSTChk, 1);
  Check(UseExtensionDataPortChk, 0);
  Check(UseMLISChk, 1);
  Check(PassiveUseControlHostChk, 1);
  Top += 6;

  const auto MsLabel = [&](int aLeft) { Make<TLabel>(*this, Page, aLeft, Top + 4, 20, 17)->SetCaption(QStringLiteral("ms")); };
  LabelAt(KeepAliveLbl, kLabelLeft - 6, 200);
  Top += 20;
  UseKeepAliveChk = Make<TCheckBox>(*this, Page, kLabelLeft, Top + 2, 130, 19);
  LabelAt(IdleTimeLbl, 150, 60);
  IdleTimeSpn = MakeSpin(*this, Page, 210, Top, 60, 0, 65535);
  MsLabel(272);
  LabelAt(IntervalLbl, 300, 60);
  IntervalSpn = MakeSpin(*this, Page, 360, Top, 60, 0, 65535);
  MsLabel(422);
  Top += kRow + 6;

  LabelAt(TimeoutsLbl, kLabelLeft - 6, 200);
  Top += 20;
  const auto Timeout = [&](TLabel*& aLabel, TSpinEdit*& aSpin, int aLeft) {
    LabelAt(aLabel, aLeft, 70);
    aSpin = MakeSpin(*this, Page, aLeft + 74, Top, 70, 0, 65535);
    MsLabel(aLeft + 146);
  };
  Timeout(TransferLbl, TransferSpn, kLabelLeft);
  Timeout(ListenLbl, ListenSpn, 236);
  Top += kRow;
  Timeout(ReadLbl, ReadSpn, kLabelLeft);
  Timeout(ConnectLbl, ConnectSpn, 236);
}

void TFTPConnectFrm::SetCanUseThemes(bool aValue) { TabHeader->SetCanUseThemes(aValue); }

void TFTPConnectFrm::UpdateTranslation() {
  SetCaption(Tr(1023));
  OkBtn->SetCaption(Tr(187));
  CancelBtn->SetCaption(Tr(186));
  GeneralTp->SetTabCaption(Tr(780));
  ProxyTp->SetTabCaption(Tr(855));
  AdvancedTp->SetTabCaption(Tr(1107));
  NameLbl->SetCaption(Tr(104));
  for (TLabel* Label : {HostLbl, ProxyHostLbl}) Label->SetCaption(Tr(90));
  for (TLabel* Label : {PortLbl, ProxyPortLbl, DataPortLbl}) Label->SetCaption(Tr(793));
  for (TLabel* Label : {UsernameLbl, ProxyUsernameLbl}) Label->SetCaption(Tr(802));
  for (TLabel* Label : {PasswordLbl, ProxyPasswordLbl}) Label->SetCaption(Tr(803));
  ProxyTypeLbl->SetCaption(Tr(775));
  Fill(*ProxyTypeCmb, {Tr(856), Tr(857), Tr(858), Tr(859), Tr(860), Tr(861)}, true);
  IPVersionLbl->SetCaption(Tr(1693));
  AccountLbl->SetCaption(Tr(847));
  ShowHintOf(*AccountLbl, Tr(1728));
  ShowHintOf(*AccountEdt, Tr(1728));
  UseTLSLbl->SetCaption(Tr(850));
  Fill(*UseTLSCb, {Tr(851), Tr(852), Tr(853), Tr(854)}, true);
  AUTHCmdLbl->SetCaption(Tr(1695));
  ShowHintOf(*AUTHCmdLbl, Tr(1729));
  ShowHintOf(*AUTHCmdCb, Tr(1729));
  ExternalIPLbl->SetCaption(Tr(1696));
  ShowHintOf(*ExternalIPLbl, Tr(1719));
  ShowHintOf(*ExternalIPEdt, Tr(1719));
  DataConnectionLbl->SetCaption(BoxCaption(1697));
  DataPortProtectionLbl->SetCaption(Tr(1698));
  Fill(*DataPortProtectionCb, {Tr(1699), Tr(1700)}, true);
  Fill(*DataPortCb, {Tr(804), Tr(1701), Tr(1702)}, true);
  const struct {
    TCheckBox* Box;
    int Caption;
    int Hint;
  } Checks[] = {{PassiveUseControlHostChk, 1703, 1694}, {UseCCCChk, 1704, 1720}, {UseExtensionDataPortChk, 1705, 1721},
                {UseMLISChk, 1706, 1722},  {TryNATFastTrackChk, 1707, 1709}, {UseHOSTChk, 1708, 1727},
                {PassiveChk, 849, 1726},   {UseKeepAliveChk, 1711, 1723}};
  for (const auto& Check : Checks) {
    Check.Box->SetCaption(Tr(Check.Caption));
    ShowHintOf(*Check.Box, Tr(Check.Hint));
  }
  KeepAliveLbl->SetCaption(BoxCaption(1710));
  IdleTimeLbl->SetCaption(Tr(1712));
  ShowHintOf(*IdleTimeLbl, Tr(1724));
  ShowHintOf(*IdleTimeSpn, Tr(1724));
  IntervalLbl->SetCaption(Tr(1713));
  ShowHintOf(*IntervalLbl, Tr(1725));
  ShowHintOf(*IntervalSpn, Tr(1725));
  TimeoutsLbl->SetCaption(BoxCaption(1714));
  TransferLbl->SetCaption(Tr(1715));
  ListenLbl->SetCaption(Tr(1716));
  ReadLbl->SetCaption(Tr(1717));
  ConnectLbl->SetCaption(Tr(1718));
  TabHeader->RefreshAll();
}

void TFTPConnectFrm::ShowNameRow(bool aShow) {
  SetCaption(Tr(aShow ? 275 : 274));
  NameLbl->SetVisible(aShow);
  NameEdt->SetVisible(aShow);
}

void TFTPConnectFrm::UpdateFromConfig() {
  if (FViewer != nullptr) UpdateFromProfile(FViewer->ConnectionInfo());
}

void TFTPConnectFrm::UpdateFromProfile(const TFTPBookmark& Site) {
  FUpdating = true;
  NameEdt->SetText(Site.Name());
  HostEdt->SetText(Site.Host());
  PortSpn->SetValue(Site.Port());
  UsernameEdt->SetText(Site.Username());
  PasswordEdt->SetText(Site.Password());
  ProxyHostEdt->SetText(Site.Proxy().Host);
  ProxyPortSpn->SetValue(Site.Proxy().Port);
  ProxyUsernameEdt->SetText(Site.Proxy().Username);
  ProxyPasswordEdt->SetText(Site.Proxy().Password);
  Select(*ProxyTypeCmb, Site.Proxy().ProxyType);
  Select(*IPVersionCb, Site.IPVersion());
  AccountEdt->SetText(Site.Account());
  Select(*UseTLSCb, Site.UseTLS());
  Select(*AUTHCmdCb, Site.AUTHCmd());
  ExternalIPEdt->SetText(Site.ExternalIP());
  Select(*DataPortProtectionCb, Site.DataPortProtection());
  if (Site.DataPortMin() != 0 && Site.DataPortMax() != 0) {
    DataPortCb->SetItemIndex(kDataPortRange);
    DataPortMinSpn->SetValue(Site.DataPortMin());
    DataPortMaxSpn->SetValue(Site.DataPortMax());
  } else if (Site.DataPort() != 0) {
    DataPortCb->SetItemIndex(kDataPortFixed);
    DataPortMinSpn->SetValue(Site.DataPort());
    DataPortMaxSpn->SetValue(0);
  } else {
    DataPortCb->SetItemIndex(kDataPortDefault);
    DataPortMinSpn->SetValue(0);
    DataPortMaxSpn->SetValue(0);
  }
  ShowDataPortEdits();
  PassiveChk->SetChecked(Site.Passive());
  TryNATFastTrackChk->SetChecked(Site.TryNATFastTrack());
  UseCCCChk->SetChecked(Site.UseCCC());
  UseHOSTChk->SetChecked(Site.UseHOST());
  UseExtensionDataPortChk->SetChecked(Site.UseExtensionDataPort());
  UseMLISChk->SetChecked(Site.UseMLIS());
  PassiveUseControlHostChk->SetChecked(Site.PassiveUseControlHost());
  UseKeepAliveChk->SetChecked(Site.UseKeepAlive());
  IdleTimeSpn->SetValue(Site.IdleTimeMS());
  IntervalSpn->SetValue(Site.IntervalMS());
  TransferSpn->SetValue(Site.TransferTimeout());
  ListenSpn->SetValue(Site.ListenTimeout());
  ReadSpn->SetValue(Site.ReadTimeout());
  ConnectSpn->SetValue(Site.ConnectTimeout());
  FUpdating = false;
  UpdateOkButton();
}

void TFTPConnectFrm::ShowDataPortEdits() {
  const int Kind = DataPortCb->ItemIndex();
  DataPortMinSpn->SetVisible(Kind == kDataPortFixed || Kind == kDataPortRange);
  DataPortDashLbl->SetVisible(Kind == kDataPortRange);
  DataPortMaxSpn->SetVisible(Kind == kDataPortRange);
}

void TFTPConnectFrm::UpdateControls() {
  if (FUpdating) return;
  FUpdating = true;
  if (UseTLSCb->ItemIndex() != FTP_TLS_NONE) {
    AUTHCmdCb->SetEnabled(true);
    UseCCCChk->SetEnabled(true);
    DataPortProtectionCb->SetEnabled(!UseCCCChk->Checked());
    DataPortProtectionCb->SetItemIndex(UseCCCChk->Checked() ? 0 : 1);
  } else {
    AUTHCmdCb->SetEnabled(false);
    AUTHCmdCb->SetItemIndex(0);
    UseCCCChk->SetChecked(false);
    UseCCCChk->SetEnabled(false);
    DataPortProtectionCb->SetEnabled(false);
    DataPortProtectionCb->SetItemIndex(0);
  }
  ShowDataPortEdits();
  if (TryNATFastTrackChk->Checked()) {
    PassiveChk->SetChecked(true);
    PassiveChk->SetEnabled(false);
    UseExtensionDataPortChk->SetChecked(true);
    UseExtensionDataPortChk->SetEnabled(false);
  } else {
    PassiveChk->SetEnabled(true);
    const bool IPv6 = IPVersionCb->ItemIndex() == 1;
    if (IPv6) UseExtensionDataPortChk->SetChecked(true);
    UseExtensionDataPortChk->SetEnabled(!IPv6);
  }
  FUpdating = false;
}

void TFTPConnectFrm::UpdateOkButton() {
  OkBtn->SetEnabled(!HostEdt->Text().isEmpty() && (!NameEdt->Visible() || !NameEdt->Text().isEmpty()));
}

void TFTPConnectFrm::ShowPage(int aIndex) {
  if (TabHeader->LastSelectIdx() == aIndex)
    TabHeader->RefreshAll();
  else
    TabHeader->ShowPageIndex(aIndex);
}

int TFTPConnectFrm::ShownPage() const { return TabHeader->LastSelectIdx(); }

void TFTPConnectFrm::FormShow(TObject*) {
  FUpdating = false;
  UpdateOkButton();
  UpdateControls();
  ShowPage(kPageGeneral);
  if (HostEdt->CanFocus()) HostEdt->SetFocus();
}

void TFTPConnectFrm::OkBtnClick(TObject*) {
  try {
    if (FViewer != nullptr) {
      TFTPBookmark& Site = FViewer->ConnectionInfo();
      Site.SetName(NameEdt->Text());
      Site.SetHost(HostEdt->Text());
      Site.SetUsername(UsernameEdt->Text());
      Site.SetPassword(PasswordEdt->Text());
      Site.SetPort(PortSpn->Value());
      Site.Proxy().Host = ProxyHostEdt->Text();
      Site.Proxy().Username = ProxyUsernameEdt->Text();
      Site.Proxy().Password = ProxyPasswordEdt->Text();
      Site.Proxy().Port = ProxyPortSpn->Value();
      Site.Proxy().ProxyType = ProxyTypeCmb->ItemIndex();
      Site.SetAccount(AccountEdt->Text());
      Site.SetUseTLS(UseTLSCb->ItemIndex());
      Site.SetAUTHCmd(AUTHCmdCb->ItemIndex());
      Site.SetExternalIP(ExternalIPEdt->Text());
      Site.SetDataPortProtection(DataPortProtectionCb->ItemIndex());
      Site.SetUseCCC(UseCCCChk->Checked());
      Site.SetPassiveUseControlHost(PassiveUseControlHostChk->Checked());
      Site.SetUseExtensionDataPort(UseExtensionDataPortChk->Checked());
      Site.SetUseMLIS(UseMLISChk->Checked());
      Site.SetTryNATFastTrack(TryNATFastTrackChk->Checked());
      Site.SetUseHOST(UseHOSTChk->Checked());
      Site.SetUseKeepAlive(UseKeepAliveChk->Checked());
      Site.SetIdleTimeMS(IdleTimeSpn->Value());
      Site.SetIntervalMS(IntervalSpn->Value());
      Site.SetTransferTimeout(TransferSpn->Value());
      Site.SetListenTimeout(ListenSpn->Value());
      Site.SetReadTimeout(ReadSpn->Value());
      Site.SetConnectTimeout(ConnectSpn->Value());
      Site.SetIPVersion(IPVersionCb->ItemIndex());
      Site.SetPassive(PassiveChk->Checked());
      const int Kind = DataPortCb->ItemIndex();
      Site.SetDataPort(Kind == kDataPortFixed ? DataPortMinSpn->Value() : 0);
      Site.SetDataPortMin(Kind == kDataPortRange ? DataPortMinSpn->Value() : 0);
      Site.SetDataPortMax(Kind == kDataPortRange ? DataPortMaxSpn->Value() : 0);
      FViewer->SetFormResult(true);
    }
  } catch (const std::exception& E) {
    qCWarning(lcUi) << "the FTP connect dialog could not store its fields:" << E.what();
  }
  Close();
}

void TFTPConnectFrm::CancelBtnClick(TObject*) {
  if (FViewer != nullptr) FViewer->SetFormResult(false);
  Close();
}

void TFTPConnectFrm::FormCloseQuery(TObject*, bool& CanClose) {
  CanClose = FViewer == nullptr || !FViewer->FormResult() || !HostEdt->Text().isEmpty();
}

void TFTPConnectFrm::FormClose(TObject*, TCloseAction& Action) {
  if (FViewer != nullptr) FViewer->SetDialog(nullptr);
  Action = caFree;
}

TFTPConnectFrmViewer::TFTPConnectFrmViewer() : FConnectionInfo(std::make_unique<TFTPBookmark>()) {}

TFTPConnectFrmViewer::~TFTPConnectFrmViewer() = default;

bool TFTPConnectFrmViewer::Execute(TCustomForm* aParentForm, bool aCanUseThemes, bool aEditing, bool aShowName) {
  FFormResult = false;
  std::unique_ptr<TFTPConnectFrm> Form;
  Form = std::make_unique<TFTPConnectFrm>(Application() ? Application()->MainForm() : nullptr);
  Form->AfterConstruction();
  FDialog = Form.get();
  Form->SetViewer(this);
  Form->SetCanUseThemes(aCanUseThemes);
  Form->UpdateTranslation();
  Form->AfterCreation();
  if (aEditing) {
    Form->UpdateFromConfig();
  } else {
    // A new site starts from the profile's defaults, logging in anonymously.
    Form->UpdateFromProfile(TFTPBookmark());
    Form->UsernameEdt->SetText(QStringLiteral("anonymous"));
  }
  Form->ShowNameRow(aShowName);
  Form->SetPopupParent(aParentForm);
  Form->ShowModal();
  FDialog = nullptr;
  return FFormResult;
}
