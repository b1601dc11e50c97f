/*
 * Builds the settings dialog of the WebView2 tab. The constructor registers the pages, fills each
 * with controls, and connects the handlers last. Some pages are built by the dialog's own methods,
 * others by member objects such as AdBlocker and Downloads that keep their own controls. The image
 * and event code reaches into both kinds, so it needs every page built first.
 */
#include "web/webview2/uWV2ConfigDlg.h"

#include <initializer_list>

TWV2ConfigDlg::TWV2ConfigDlg(TComponent* AOwner, bool aDefaultPage, int aTabIdx)
    : TBrowserConfigDlg(AOwner, aDefaultPage, aTabIdx) {
  AddPages({&GeneralTp, &NetworkTp, &DataBaseTp, &SecurityTp, &AdBlockerTp, &DownloadsTp, &PDFPrintingTp, &TabsTp,
            &SpeedDialTp});

  CreateGeneralPage();
  CreateNetworkPage();
  CreateDataBasePage();
  CreateSecurityPage();
  AdBlocker.Make(*this, AdBlockerTp);
  Downloads.Make(*this, configdlg::PageBody(*this, DownloadsTp), 66, 98);
  CreatePDFPrintingPage();
  Tabs.Make(*this, TabsTp);
  SpeedDial.Make(*this, SpeedDialTp);
  // Must stay last: it dereferences controls that the calls above create.
  WireHandlers();
}

void TWV2ConfigDlg::LoadButtonImages() {
  // Buttons with the same role on different pages share one image number: 4 goes to the add
  // buttons of both the host list and the startup list.
  LoadGlyphs({{31, {ClearBrowsingHistoryBtn, AdBlocker.ClearHostBtn}},
                         {111,
                          {Downloads.SelectDirBtn, Downloads.SelectEDMBtn, AdBlocker.ImportHostFileBtn,
                           SpeedDial.ImageBkgBtn}},
                         {4, {AdBlocker.AddHostBtn, Tabs.AddStartupBtn}},
                         {178, {AdBlocker.RemoveHostBtn, Tabs.RemoveStartupBtn}},
                         {156, {AdBlocker.EditHostBtn, Tabs.EditStartupBtn}},
                         {190, {AdBlocker.SaveHostBtn}}});
}

void TWV2ConfigDlg::WireHandlers() {
  // Wraps a member function as an event. The lambda keeps this, so the events must not fire after
  // the dialog is gone.
  const auto Bind = [this](TNotifyEvent& aEvent, void (TWV2ConfigDlg::*aHandler)(TObject*)) {
    aEvent = [this, aHandler](TObject* Sender) { (this->*aHandler)(Sender); };
  };
  // The three events share one handler, which is harmless because it sets the same state however
  // often it runs.
  for (TNotifyEvent* Event : {&ProxyTypeCb->OnChange, &ProxyTypeCb->OnClick, &ProxyTypeCb->OnExit})
    Bind(*Event, &TWV2ConfigDlg::ProxyTypeCbChange);
  Bind(UserAgentCmb->OnChange, &TWV2ConfigDlg::UserAgentCmbChange);
  Bind(BookmarksCheckBtn->OnClick, &TWV2ConfigDlg::BookmarksCheckBtnClick);
  Bind(PhishtankCheckBtn->OnClick, &TWV2ConfigDlg::PhishtankCheckBtnClick);
  Bind(AllowedDomainsBtn->OnClick, &TWV2ConfigDlg::AllowedDomainsBtnClick);
  Bind(ClearBrowsingHistoryBtn->OnClick, &TWV2ConfigDlg::ClearBrowsingHistoryBtnClick);
  WireSharedHandlers();
  FilterEnterEscape({Choices.HomePageEdt, ProxyServerEdt, UserAgentEdt, Downloads.DownloadsDirEdt, Downloads.EDMEdt,
                     Downloads.ParametersEdt, LeftMarginEdt, TopMarginEdt, RightMarginEdt, BottomMarginEdt});
}

void TWV2ConfigDlg::ProxyTypeCbChange(TObject*) { UpdateProxyControls(); }

void TWV2ConfigDlg::UpdateProxyControls() {
  // The tab goes through the Chromium tabs' proxy (the label says so): none of its own
  // fields has an effect.
  for (TWinControl* Control : std::initializer_list<TWinControl*>{ProxyTypeLbl, ProxyTypeCb, ProxySchemeCb,
                                                                  ProxyServerLbl, ProxyServerEdt, ProxyPortLbl,
                                                                  ProxyPortSpn})
    Control->SetEnabled(false);
}

void TWV2ConfigDlg::UserAgentCmbChange(TObject*) { configdlg::FollowUserAgentChoice(*UserAgentCmb, *UserAgentEdt); }
