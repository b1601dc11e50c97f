#include "web/webview2/uWV2ConfigDlg.h"

#include <initializer_list>

#include "service/manager/uBrowserConfigCalls.h"
#include "ui/dialogs/uOptionsDlgWait.h"
#include "ui/tabs/uGenericTabHeader.h"
#include "web/common/uSettingsDatabaseActions.h"
#include "web/common/uWebDialogLook.h"

TWV2ConfigDlg::TWV2ConfigDlg(TComponent* AOwner, bool aDefaultPage, int aTabIdx)
    : TChildFormEx(AOwner), FDefaultPage(aDefaultPage), FShowTabIdx(aTabIdx) {
  const configdlg::TDialogFrame Frame = configdlg::MakeDialogFrame(*this);
  ButtonPnl = Frame.Buttons.Panel;
  OKBtn = Frame.Buttons.OKBtn;
  CancelBtn = Frame.Buttons.CancelBtn;
  GenericTabHeader1 = Frame.Strip.Header;
  GenericTabBody1 = Frame.Strip.Body;
  for (TGenericTabPage** Page : {&GeneralTp, &NetworkTp, &DataBaseTp, &SecurityTp, &AdBlockerTp, &DownloadsTp,
                                 &PDFPrintingTp, &TabsTp, &SpeedDialTp})
    *Page = AddSidePage(Frame.Strip);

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

  OnShow = [this](TObject* Sender) { FormShow(Sender); };
  OnCloseQuery = [this](TObject*, bool& CanClose) {
    if (FViewer != nullptr) FViewer->SetConfigDlg(nullptr);
    CanClose = true;
  };
}

TWV2ConfigDlg::~TWV2ConfigDlg() {
  // A database action still running leaves the busy cursor behind otherwise.
  if (FBusy) SetOptionsDlgWaiting({}, false);
}

void TWV2ConfigDlg::AfterConstruction() {
  TChildFormEx::AfterConstruction();
  // The strip ran its header's AfterCreation when it was made.
  configdlg::ShowStartPage(*GenericTabHeader1, FDefaultPage, FShowTabIdx);
}

void TWV2ConfigDlg::AfterCreation() {
  TChildFormEx::AfterCreation();
  if (DownloadManager() == nullptr) return;
  GenericTabHeader1->SetCanUseThemes(WebDialogStyled(DownloadManager()));
  LoadButtonImages();
}

void TWV2ConfigDlg::LoadButtonImages() {
  configdlg::LoadGlyphs({{31, {ClearBrowsingHistoryBtn, AdBlocker.ClearHostBtn}},
                         {111,
                          {Downloads.SelectDirBtn, Downloads.SelectEDMBtn, AdBlocker.ImportHostFileBtn,
                           SpeedDial.ImageBkgBtn}},
                         {4, {AdBlocker.AddHostBtn, Tabs.AddStartupBtn}},
                         {178, {AdBlocker.RemoveHostBtn, Tabs.RemoveStartupBtn}},
                         {156, {AdBlocker.EditHostBtn, Tabs.EditStartupBtn}},
                         {190, {AdBlocker.SaveHostBtn}}},
                        DownloadManager());
}

int TWV2ConfigDlg::SelectedPageIndex() const { return GenericTabHeader1->LastSelectIdx(); }

IBrowserConfigCalls* TWV2ConfigDlg::Calls() {
  if (FCallsOverride != nullptr) return FCallsOverride;
  if (!FCalls) FCalls = CreateBrowserConfigCalls(DownloadManager());
  return FCalls.get();
}

void TWV2ConfigDlg::FormShow(TObject*) {
  // The message boxes and the database answers need the dialog's window.
  (void)Handle();
  GenericTabHeader1->TrimAndDraw();
  LoadValues();
}

void TWV2ConfigDlg::WireHandlers() {
  OKBtn->OnClick = [this](TObject* Sender) { OKBtnClick(Sender); };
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
  const auto KeyFilter = [this](TObject* Sender, QChar& Key) { HomePageEdtKeyPress(Sender, Key); };
  for (TCustomEdit* Edit : std::initializer_list<TCustomEdit*>{
           Choices.HomePageEdt, ProxyServerEdt, UserAgentEdt, Downloads.DownloadsDirEdt, Downloads.EDMEdt,
           Downloads.ParametersEdt, LeftMarginEdt, TopMarginEdt, RightMarginEdt, BottomMarginEdt})
    Edit->OnKeyPress = KeyFilter;
}

void TWV2ConfigDlg::OKBtnClick(TObject*) {
  SaveValues();
  if (FViewer != nullptr) FViewer->SetResultOk(true);
}

void TWV2ConfigDlg::HomePageEdtKeyPress(TObject*, QChar& aKey) { configdlg::SwallowEnterEscape(aKey); }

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

TSettingsDatabaseActions TWV2ConfigDlg::DatabaseActions() {
  return {GenericTabHeader1, GenericTabBody1, ButtonPnl, FBusy};
}

void TWV2ConfigDlg::BookmarksCheckBtnClick(TObject*) { DatabaseActions().CheckBookmarks(Calls(), Handle()); }
void TWV2ConfigDlg::PhishtankCheckBtnClick(TObject*) { DatabaseActions().CheckPhishTank(Calls(), Handle()); }
void TWV2ConfigDlg::ClearBrowsingHistoryBtnClick(TObject*) { DatabaseActions().ClearHistory(Calls(), Handle()); }

void TWV2ConfigDlg::WndProc(TMessage& aMessage) {
  if (DatabaseActions().Answer(aMessage, Handle(), Caption())) return;
  TChildFormEx::WndProc(aMessage);
}
