#include "web/chromium/uBrowserConfigDlg.h"

#include "service/manager/uBrowserConfigCalls.h"

TBrowserConfigDlg::TBrowserConfigDlg(TComponent* AOwner, bool aDefaultPage, int aTabIdx)
    : TWebConfigDlg(AOwner, aDefaultPage, aTabIdx, TWebConfigDlgFrame{.ClientHeight = configdlg::kClientHeight}) {
  DirectorySelector1 = TComponent::CreateOwned<TDirectorySelector>(*this);
  OpenDialog1 = TComponent::CreateOwned<TOpenDialog>(*this);
  SaveDialog1 = TComponent::CreateOwned<TSaveDialog>(*this);
}

TBrowserConfigDlg::~TBrowserConfigDlg() = default;

IBrowserConfigCalls* TBrowserConfigDlg::Calls() {
  if (FCallsOverride != nullptr) return FCallsOverride;
  if (!FCalls) FCalls = CreateBrowserConfigCalls(DownloadManager());
  return FCalls.get();
}

IBrowserSettingsCalls* TBrowserConfigDlg::SettingsCalls() { return Calls(); }

void TBrowserConfigDlg::WireSharedHandlers() {
  const auto Bind = [this](TNotifyEvent& aEvent, void (TBrowserConfigDlg::*aHandler)(TObject*)) {
    aEvent = [this, aHandler](TObject* Sender) { (this->*aHandler)(Sender); };
  };
  Bind(Downloads.SelectDirBtn->OnClick, &TBrowserConfigDlg::SelectDirBtnClick);
  Bind(Downloads.SelectEDMBtn->OnClick, &TBrowserConfigDlg::SelectEDMBtnClick);
  Bind(AdBlocker.AddHostBtn->OnClick, &TBrowserConfigDlg::AddHostBtnClick);
  Bind(AdBlocker.RemoveHostBtn->OnClick, &TBrowserConfigDlg::RemoveHostBtnClick);
  Bind(AdBlocker.EditHostBtn->OnClick, &TBrowserConfigDlg::EditHostBtnClick);
  Bind(AdBlocker.HostsLb->OnDblClick, &TBrowserConfigDlg::EditHostBtnClick);
  Bind(AdBlocker.ImportHostFileBtn->OnClick, &TBrowserConfigDlg::ImportHostFileBtnClick);
  Bind(AdBlocker.SaveHostBtn->OnClick, &TBrowserConfigDlg::SaveHostBtnClick);
  Bind(AdBlocker.ClearHostBtn->OnClick, &TBrowserConfigDlg::ClearHostBtnClick);
  Bind(Tabs.AddStartupBtn->OnClick, &TBrowserConfigDlg::AddStartupBtnClick);
  Bind(Tabs.RemoveStartupBtn->OnClick, &TBrowserConfigDlg::RemoveStartupBtnClick);
  Bind(Tabs.EditStartupBtn->OnClick, &TBrowserConfigDlg::EditStartupBtnClick);
  Bind(Tabs.StartupPagesLb->OnDblClick, &TBrowserConfigDlg::EditStartupBtnClick);
}

void TBrowserConfigDlg::SelectDirBtnClick(TObject*) {
  configdlg::ChooseFolder(*DirectorySelector1, Downloads.SelectDirBtn->Hint(), *Downloads.DownloadsDirEdt);
}

void TBrowserConfigDlg::SelectEDMBtnClick(TObject*) {
  configdlg::ChooseDownloadManager(*OpenDialog1, Handle(), *Downloads.EDMEdt, *Downloads.ParametersEdt);
}

configdlg::TListEditor TBrowserConfigDlg::HostsEditor() {
  return configdlg::HostsEditor(*this, *AdBlocker.HostsLb, FModifiedHosts);
}

configdlg::TListEditor TBrowserConfigDlg::StartupPagesEditor() {
  return configdlg::StartupPagesEditor(*this, *Tabs.StartupPagesLb, FModifiedStartupPages);
}

void TBrowserConfigDlg::AddHostBtnClick(TObject*) { HostsEditor().Add(); }
void TBrowserConfigDlg::EditHostBtnClick(TObject*) { HostsEditor().Edit(); }
void TBrowserConfigDlg::RemoveHostBtnClick(TObject*) { HostsEditor().Remove(); }
void TBrowserConfigDlg::ClearHostBtnClick(TObject*) { HostsEditor().Clear(); }
void TBrowserConfigDlg::AddStartupBtnClick(TObject*) { StartupPagesEditor().Add(); }
void TBrowserConfigDlg::EditStartupBtnClick(TObject*) { StartupPagesEditor().Edit(); }
void TBrowserConfigDlg::RemoveStartupBtnClick(TObject*) { StartupPagesEditor().Remove(); }

void TBrowserConfigDlg::ImportHostFileBtnClick(TObject*) {
  configdlg::ImportHostsFile(*OpenDialog1, Handle(), *AdBlocker.HostsLb, FModifiedHosts);
}

void TBrowserConfigDlg::SaveHostBtnClick(TObject*) {
  configdlg::ExportHostsToDownloads(*this, *SaveDialog1, AdBlocker.HostsLb->Items());
}

void TBrowserConfigDlg::AllowedDomainsBtnClick(TObject*) { configdlg::ShowAllowedDomains(Calls(), Handle()); }
