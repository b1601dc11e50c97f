// Every control's value from the central object's settings when the dialog
// shows, and back through the object's setters on OK, page by page. A page's
// steps end at its first failed call; the other pages go on.
#include "service/manager/uBrowserConfigCalls.h"
#include "service/manager/uManagerSettings.h"
#include "web/chromium/uCEFConfigValues.h"
#include "web/common/uSpeedDialSettingsControls.h"
#include "web/webview2/uWV2ConfigDlg.h"

// Without a settings object nothing is loaded and the controls keep the values they were built
// with, such as port 80 and scale factor 100. The results of the ad blocker and tabs parts are
// dropped, so a failure there does not keep the later pages from loading.
void TWV2ConfigDlg::LoadValues() {
  TDMSettings* S = ManagerSettings(DownloadManager());
  if (S == nullptr) return;
  LoadGeneralPage(*S);
  LoadNetworkPage(*S);
  (void)AdBlocker.Load(Calls());
  LoadSecurityPage(*S);
  Downloads.Load(*S);
  LoadPDFPrintingPage(*S);
  (void)Tabs.Load(*S, Calls());
  SpeedDial.Controls().Load(*S);
}

// The pages are stored in the order they are loaded, and nothing is rolled back if a later one
// fails. FModifiedHosts and FModifiedStartupPages go to the two parts whose lists they concern.
void TWV2ConfigDlg::SaveValues() {
  TDMSettings* S = ManagerSettings(DownloadManager());
  if (S == nullptr) return;
  SaveGeneralPage(*S);
  SaveNetworkPage(*S);
  (void)AdBlocker.Save(Calls(), FModifiedHosts);
  SaveSecurityPage(*S);
  Downloads.Save(*S);
  SavePDFPrintingPage(*S);
  (void)Tabs.Save(*S, Calls(), FModifiedStartupPages);
  SpeedDial.Controls().Save(*S);
}

void TWV2ConfigDlg::LoadGeneralPage(TDMSettings& S) {
  Choices.Load(S);
  // The settings without WV2WB in their name, here the popup blocker, the tray icon and the search
  // suggestions, do not belong to this engine, so a change made on this page reaches beyond its
  // tabs.
  SetPlainIndex(*PopupBlockerCb, S.PopUpBlocker());
  SetComboIndex(*JavascriptCb, S.WV2WBJavascript());
  SetPlainIndex(*AutoplayPolicyCb, S.WV2WBAutoplayPolicy());
  SetPlainIndex(*ProcessErrorsCb, static_cast<int>(S.WV2WBProcessFailedAction()));
  OverlayScrollBarsChk->SetChecked(S.WV2WBOverlayScrollBars());
  LazyImageLoadingChk->SetChecked(S.WV2WBLazyImageLoading());
  DarkModeChk->SetChecked(S.WV2WBDarkMode());
  GPURasterizerChk->SetChecked(S.WV2WBGPURasterizer());
  EnableHardwareAccelerationChk->SetChecked(S.WV2WBEnableGPU());
  KeepTrayBarIconRunningChk->SetChecked(S.KeepTrayBarIconRunning());
  EnableSearchSuggestionServiceChk->SetChecked(S.UseSearchSuggestionService());
}

void TWV2ConfigDlg::SaveGeneralPage(TDMSettings& S) {
  Choices.Save(S);
  // PlainIndexOr is given the current setting as its fallback, so a list that yields no position
  // writes back what was already stored. The cast narrows the result to the setting's own type.
  S.SetPopUpBlocker(static_cast<quint8>(PlainIndexOr(*PopupBlockerCb, S.PopUpBlocker())));
  S.SetWV2WBJavascript(JavascriptCb->ItemIndex());
  S.SetWV2WBAutoplayPolicy(PlainIndexOr(*AutoplayPolicyCb, S.WV2WBAutoplayPolicy()));
  // The enumerator's number is the list position, hence the cast in both directions.
  S.SetWV2WBProcessFailedAction(static_cast<TBrowserErrorAction>(
      PlainIndexOr(*ProcessErrorsCb, static_cast<int>(S.WV2WBProcessFailedAction()))));
  S.SetWV2WBOverlayScrollBars(OverlayScrollBarsChk->Checked());
  S.SetWV2WBLazyImageLoading(LazyImageLoadingChk->Checked());
  S.SetWV2WBDarkMode(DarkModeChk->Checked());
  S.SetWV2WBGPURasterizer(GPURasterizerChk->Checked());
  S.SetWV2WBEnableGPU(EnableHardwareAccelerationChk->Checked());
  S.SetKeepTrayBarIconRunning(KeepTrayBarIconRunningChk->Checked());
  S.SetUseSearchSuggestionService(EnableSearchSuggestionServiceChk->Checked());
}

void TWV2ConfigDlg::LoadNetworkPage(TDMSettings& S) {
  SetPlainIndex(*ProxyTypeCb, S.WV2WBProxyType());
  SetPlainIndex(*ProxySchemeCb, S.WV2WBProxyScheme());
  ProxyServerEdt->SetText(S.WV2WBProxyServer());
  ProxyPortSpn->SetValue(S.WV2WBProxyPort());
  SetPlainIndex(*UserAgentCmb, S.WV2WBUserAgentIdx());
  UserAgentEdt->SetText(S.WV2WBUserAgent());
  // Must follow the selection of the list above, which it reads. Entry 1 opens the text for
  // editing; any other, such as Safari at 4, locks it. Setting it both ways also locks a field
  // that an earlier load had opened.
  UserAgentEdt->SetReadOnly(UserAgentCmb->ItemIndex() != 1);
  // Comes last because the controls it updates follow the values loaded above.
  UpdateProxyControls();
}

void TWV2ConfigDlg::SaveNetworkPage(TDMSettings& S) {
  S.SetWV2WBProxyType(PlainIndexOr(*ProxyTypeCb, S.WV2WBProxyType()));
  S.SetWV2WBProxyScheme(PlainIndexOr(*ProxySchemeCb, S.WV2WBProxyScheme()));
  S.SetWV2WBProxyServer(ProxyServerEdt->Text());
  S.SetWV2WBProxyPort(ProxyPortSpn->Value());
  S.SetWV2WBUserAgentIdx(PlainIndexOr(*UserAgentCmb, S.WV2WBUserAgentIdx()));
  // The text is stored whichever entry is selected, so position and text are saved as a pair.
  S.SetWV2WBUserAgent(UserAgentEdt->Text());
}

void TWV2ConfigDlg::LoadSecurityPage(TDMSettings& S) {
  PhishTankChk->SetChecked(S.UsePhishTank());
  SmartScreenChk->SetChecked(S.WV2WBSmartScreenProtection());
  RememberLoginChk->SetChecked(S.WV2WBLoginInfoAutoFill());
  RememberGenericInfoChk->SetChecked(S.WV2WBGenericInfoAutoFill());
  // The three lists hold the settings as bare positions, so the entry order in
  // TranslateSecurityPage gives these numbers their meaning.
  SetComboIndex(*DeleteCookiesCb, S.WV2WBFilterCookies());
  SetComboIndex(*MaxHistoryLongevityCb, S.MaxHistoryLongevity());
  SetComboIndex(*DeleteCacheCb, S.WV2WBDeleteCacheFreq());
}

void TWV2ConfigDlg::SaveSecurityPage(TDMSettings& S) {
  // Compared before the setter runs, since afterwards the box and the setting would agree. With
  // false stored and the box checked, this is true.
  const bool PhishTankChanged = PhishTankChk->Checked() != S.UsePhishTank();
  S.SetUsePhishTank(PhishTankChk->Checked());
  S.SetWV2WBSmartScreenProtection(SmartScreenChk->Checked());
  S.SetWV2WBLoginInfoAutoFill(RememberLoginChk->Checked());
  S.SetWV2WBGenericInfoAutoFill(RememberGenericInfoChk->Checked());
  S.SetWV2WBFilterCookies(DeleteCookiesCb->ItemIndex());
  S.SetMaxHistoryLongevity(MaxHistoryLongevityCb->ItemIndex());
  S.SetWV2WBDeleteCacheFreq(DeleteCacheCb->ItemIndex());
  // The jobs are requested only after the whole page is stored, and for switching off as well as
  // on. Saving with the box unchanged adds none.
  if (PhishTankChanged)
    if (IBrowserConfigCalls* Manager = Calls()) Manager->AddSafeBrowsingJobs();
}

void TWV2ConfigDlg::LoadPDFPrintingPage(TDMSettings& S) {
  // Turns the yes or no setting into a position: landscape is 0, portrait is 1.
  SetComboIndex(*OrientationCb, S.WV2WBlandscape() ? 0 : 1);
  SetComboIndex(*PageSizeCb, S.WV2WBpage_size());
  // Left, top, right, bottom, the order in which MakeMarginEdits filled the edits.
  FMargins.Load({S.WV2WBmargin_left(), S.WV2WBmargin_top(), S.WV2WBmargin_right(), S.WV2WBmargin_bottom()});
  PrintBackgroundChk->SetChecked(S.WV2WBbackgrounds_enabled());
  PrintHeadFootChk->SetChecked(S.WV2WBheader_footer_enabled());
  PrintSelectionChk->SetChecked(S.WV2WBPrintSelectionOnly());
  ScaleFactorEdt->SetValue(S.WV2WBScaleFactor());
}

void TWV2ConfigDlg::SavePDFPrintingPage(TDMSettings& S) {
  // Only position 0 counts as landscape, so a list with nothing selected is stored as portrait.
  S.SetWV2WBlandscape(OrientationCb->ItemIndex() == 0);
  S.SetWV2WBpage_size(PageSizeCb->ItemIndex());
  int Points[4];
  // Fills all four numbers from the edits before any margin is set, in the same order as Load
  // takes them.
  FMargins.Store(Points);
  S.SetWV2WBmargin_left(Points[0]);
  S.SetWV2WBmargin_top(Points[1]);
  S.SetWV2WBmargin_right(Points[2]);
  S.SetWV2WBmargin_bottom(Points[3]);
  S.SetWV2WBbackgrounds_enabled(PrintBackgroundChk->Checked());
  S.SetWV2WBheader_footer_enabled(PrintHeadFootChk->Checked());
  S.SetWV2WBPrintSelectionOnly(PrintSelectionChk->Checked());
  S.SetWV2WBScaleFactor(ScaleFactorEdt->Value());
}
