#include "web/webview2/uWV2ConfigDlg.h"

#include <initializer_list>

#include "service/manager/uBrowserConfigCalls.h"

TWV2ConfigDlg::TWV2ConfigDlg(TComponent* AOwner, bool aDefaultPage, int aTabIdx)
    : TWebConfigDlg(AOwner, aDefaultPage, aTabIdx, configdlg::kClientHeight) {
  AddPages({&GeneralTp, &NetworkTp, &DataBaseTp, &SecurityTp, &AdBlockerTp, &DownloadsTp, &PDFPrintingTp, &TabsTp,
            &SpeedDialTp});

  DirectorySelector1 = TComponent::CreateOwned<TDirectorySelector>(*this);
  OpenDialog1 = TComponent::CreateOwned<TOpenDialog>(*this);
  SaveDialog1 = TComponent::CreateOwned<TSaveDialog>(*this);

  CreateGeneralPage();
  CreateNetworkPage();
  CreateDataBasePage();
  CreateSecurityPage();
  AdBlocker.Make(*this, AdBlockerTp);
  Downloads.Make(*this, configdlg::PageBody(*this, DownloadsTp), 66, 98);
  CreatePDFPrintingPage();
  Tabs.Make(*this, TabsTp);
  SpeedDial.Make(*this, SpeedDialTp);
  WireHandlers();
}

TWV2ConfigDlg::~TWV2ConfigDlg() = default;

void TWV2ConfigDlg::LoadButtonImages() {
  LoadGlyphs({{31, {ClearBrowsingHistoryBtn, AdBlocker.ClearHostBtn}},
                         {111,
                          {Downloads.SelectDirBtn, Downloads.SelectEDMBtn, AdBlocker.ImportHostFileBtn,
                           SpeedDial.ImageBkgBtn}},
                         {4, {AdBlocker.AddHostBtn, Tabs.AddStartupBtn}},
                         {178, {AdBlocker.RemoveHostBtn, Tabs.RemoveStartupBtn}},
                         {156, {AdBlocker.EditHostBtn, Tabs.EditStartupBtn}},
                         {190, {AdBlocker.SaveHostBtn}}});
}

IBrowserConfigCalls* TWV2ConfigDlg::Calls() {
  if (FCallsOverride != nullptr) return FCallsOverride;
  if (!FCalls) FCalls = CreateBrowserConfigCalls(DownloadManager());
  return FCalls.get();
}

IBrowserSettingsCalls* TWV2ConfigDlg::SettingsCalls() { return Calls(); }

void TWV2ConfigDlg::WireHandlers() {
  const auto Bind = [this](TNotifyEvent& aEvent, void (TWV2ConfigDlg::*aHandler)(TObject*)) {
    aEvent = [this, aHandler](TObject* Sender) { (this->*aHandler)(Sender); };
  };
  for (TNotifyEvent* Event : {&ProxyTypeCb->OnChange, &ProxyTypeCb->OnClick, &ProxyTypeCb->OnExit})
    Bind(*Event, &TWV2ConfigDlg::ProxyTypeCbChange);
  Bind(UserAgentCmb->OnChange, &TWV2ConfigDlg::UserAgentCmbChange);
  Bind(BookmarksCheckBtn->OnClick, &TWV2ConfigDlg::BookmarksCheckBtnClick);
  Bind(PhishtankCheckBtn->OnClick, &TWV2ConfigDlg::PhishtankCheckBtnClick);
  Bind(AllowedDomainsBtn->OnClick, &TWV2ConfigDlg::AllowedDomainsBtnClick);
  Bind(ClearBrowsingHistoryBtn->OnClick, &TWV2ConfigDlg::ClearBrowsingHistoryBtnClick);
  Bind(Downloads.SelectDirBtn->OnClick, &TWV2ConfigDlg::SelectDirBtnClick);
  Bind(Downloads.SelectEDMBtn->OnClick, &TWV2ConfigDlg::SelectEDMBtnClick);
  Bind(AdBlocker.AddHostBtn->OnClick, &TWV2ConfigDlg::AddHostBtnClick);
  Bind(AdBlocker.RemoveHostBtn->OnClick, &TWV2ConfigDlg::RemoveHostBtnClick);
  Bind(AdBlocker.EditHostBtn->OnClick, &TWV2ConfigDlg::EditHostBtnClick);
  Bind(AdBlocker.HostsLb->OnDblClick, &TWV2ConfigDlg::EditHostBtnClick);
  Bind(AdBlocker.ImportHostFileBtn->OnClick, &TWV2ConfigDlg::ImportHostFileBtnClick);
  Bind(AdBlocker.SaveHostBtn->OnClick, &TWV2ConfigDlg::SaveHostBtnClick);
  Bind(AdBlocker.ClearHostBtn->OnClick, &TWV2ConfigDlg::ClearHostBtnClick);
  Bind(Tabs.AddStartupBtn->OnClick, &TWV2ConfigDlg::AddStartupBtnClick);
  Bind(Tabs.RemoveStartupBtn->OnClick, &TWV2ConfigDlg::RemoveStartupBtnClick);
  Bind(Tabs.EditStartupBtn->OnClick, &TWV2ConfigDlg::EditStartupBtnClick);
  Bind(Tabs.StartupPagesLb->OnDblClick, &TWV2ConfigDlg::EditStartupBtnClick);
  FilterEnterEscape({Choices.HomePageEdt, ProxyServerEdt, UserAgentEdt, Downloads.DownloadsDirEdt, Downloads.EDMEdt,
                     Downloads.ParametersEdt, LeftMarginEdt, TopMarginEdt, RightMarginEdt, BottomMarginEdt});
}

void TWV2ConfigDlg::ProxyTypeCbChange(TObject*) { UpdateProxyControls(); }

void TWV2ConfigDlg::UpdateProxyControls() {
  const bool Manual = ProxyTypeCb->ItemIndex() == 3;
  for (TWinControl* Control : std::initializer_list<TWinControl*>{ProxySchemeCb, ProxyServerLbl, ProxyServerEdt,
                                                                  ProxyPortLbl, ProxyPortSpn})
    Control->SetEnabled(Manual);
}

void TWV2ConfigDlg::UserAgentCmbChange(TObject*) { configdlg::FollowUserAgentChoice(*UserAgentCmb, *UserAgentEdt); }

void TWV2ConfigDlg::SelectDirBtnClick(TObject*) {
  configdlg::ChooseFolder(*DirectorySelector1, Downloads.SelectDirBtn->Hint(), *Downloads.DownloadsDirEdt);
}

void TWV2ConfigDlg::SelectEDMBtnClick(TObject*) {
  configdlg::ChooseDownloadManager(*OpenDialog1, Handle(), *Downloads.EDMEdt, *Downloads.ParametersEdt);
}

configdlg::TListEditor TWV2ConfigDlg::HostsEditor() {
  return configdlg::HostsEditor(*this, *AdBlocker.HostsLb, FModifiedHosts);
}

configdlg::TListEditor TWV2ConfigDlg::StartupPagesEditor() {
  return configdlg::StartupPagesEditor(*this, *Tabs.StartupPagesLb, FModifiedStartupPages);
}

void TWV2ConfigDlg::AddHostBtnClick(TObject*) { HostsEditor().Add(); }
void TWV2ConfigDlg::EditHostBtnClick(TObject*) { HostsEditor().Edit(); }
void TWV2ConfigDlg::RemoveHostBtnClick(TObject*) { HostsEditor().Remove(); }
void TWV2ConfigDlg::ClearHostBtnClick(TObject*) { HostsEditor().Clear(); }
void TWV2ConfigDlg::AddStartupBtnClick(TObject*) { StartupPagesEditor().Add(); }
void TWV2ConfigDlg::EditStartupBtnClick(TObject*) { StartupPagesEditor().Edit(); }
void TWV2ConfigDlg::RemoveStartupBtnClick(TObject*) { StartupPagesEditor().Remove(); }

void TWV2ConfigDlg::ImportHostFileBtnClick(TObject*) {
  configdlg::ImportHostsFile(*OpenDialog1, Handle(), *AdBlocker.HostsLb, FModifiedHosts);
}

void TWV2ConfigDlg::SaveHostBtnClick(TObject*) {
  configdlg::ExportHostsToDownloads(*this, *SaveDialog1, AdBlocker.HostsLb->Items());
}

void TWV2ConfigDlg::AllowedDomainsBtnClick(TObject*) { configdlg::ShowAllowedDomains(Calls(), Handle()); }
