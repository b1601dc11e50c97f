// Every control's value from the central object's settings when the dialog
// shows, and back through the object's setters on OK, page by page.
#include <QtGlobal>
#include <algorithm>

#include "foundation/uCriticalSectionWrapper.h"
#include "foundation/uEnums.h"
#include "foundation/uLocaleFormats.h"
#include "foundation/uLocaleInfo.h"
#include "foundation/uNumberConversions.h"
#include "foundation/uUnitConversions.h"
#include "service/manager/uBrowserConfigCalls.h"
#include "service/manager/uManagerSettings.h"
#include "storage/settings/uProtocolList.h"
#include "web/chromium/uCEFConfigDlg.h"
#include "web/chromium/uCEFConfigLog.h"
#include "web/chromium/uCEFConfigValues.h"

namespace {

// The one proxy choice whose stored number differs from its list position: the fifth entry,
// position 4, is written as 100, while the other positions are stored as they are.
constexpr int kTorProxyType = 100;
constexpr int kTorProxyItem = 4;
constexpr int kFontSizeOffset = 6;


// Sizes start at 7 in position 1, so the position is the size less 6: a stored 12 selects position
// 6. A stored 0, meaning default, gives -6, and it is left to SetComboIndex what to select for it.
void LoadFontSize(TComboBox& aCombo, int aValue) { SetComboIndex(aCombo, aValue - kFontSizeOffset); }
// The way back: position 6 gives 12 and position 14 gives 20. The default entry and an empty
// selection, -1, both give 0, not the 6 that the sum would make of position 0.
int SavedFontSize(const TComboBox& aCombo) {
  return aCombo.ItemIndex() <= 0 ? 0 : aCombo.ItemIndex() + kFontSizeOffset;
}
// The default entry's text is a translated word and must not be stored as a font name, so it
// becomes an empty string, as does no selection.
QString SavedFontFamily(const TComboBox& aCombo) { return aCombo.ItemIndex() <= 0 ? QString() : aCombo.Text(); }

}  // namespace

// Expects the controls built and their lists filled. The page methods fetch the settings
// themselves and return when there are none, which leaves the controls as they were. The Links
// page is the exception, as it works from a copy of the rules got through Calls(). The data base
// page has nothing to load.
void TCEFConfigDlg::LoadValues() {
  LoadGeneralPage();
  LoadNetworkPage();
  LoadSecurityPage();
  LoadFontsPage();
  LoadPDFPrintingPage();
  LoadDownloadsPage();
  LoadLanguagesPage();
  (void)AdBlocker.Load(Calls());
  // These two parts take the settings by reference, so the null check that the page methods make
  // for themselves is made here.
  if (TDMSettings* S = ManagerSettings(DownloadManager())) {
    (void)Tabs.Load(*S, Calls());
    SpeedDial.Controls().Load(*S);
  }
  LoadWebRTCPage();
  LoadGesturesPage();
  LoadLinksPage();
}

// The counterpart of LoadValues, in the same order. Plain values go straight into the settings
// object through its setters. Lists that are edited in the dialog have a flag as well:
// FModifiedHosts and FModifiedStartupPages go to their parts, and FModifiedProtList is read in
// SaveLinksPage.
void TCEFConfigDlg::SaveValues() {
  SaveGeneralPage();
  SaveNetworkPage();
  SaveSecurityPage();
  SaveFontsPage();
  SavePDFPrintingPage();
  SaveDownloadsPage();
  SaveLanguagesPage();
  (void)AdBlocker.Save(Calls(), FModifiedHosts);
  if (TDMSettings* S = ManagerSettings(DownloadManager())) {
    (void)Tabs.Save(*S, Calls(), FModifiedStartupPages);
    SpeedDial.Controls().Save(*S);
  }
  SaveWebRTCPage();
  SaveGesturesPage();
  SaveLinksPage();
}

void TCEFConfigDlg::LoadGeneralPage() {
  TDMSettings* S = ManagerSettings(DownloadManager());
  if (S == nullptr) return;
  Choices.Load(*S);
  SetComboIndex(*WebGLCb, S->CEFWBWebgl());
  SetComboIndex(*JavascriptCb, S->CEFWBJavascript());
  SetComboIndex(*LoadImagesCb, S->CEFWBImageLoading());
  SetComboIndex(*DefaultEncodingCb, S->CEFWBdefault_encoding());
  SetPlainIndex(*PopupBlockerCb, S->PopUpBlocker());
  SetPlainIndex(*SmoothScrollCb, S->CEFWBSmoothScrolling());
  SetPlainIndex(*AutoplayPolicyCb, S->CEFWBAutoplayPolicy());
  EnableSearchSuggestionServiceChk->SetChecked(S->UseSearchSuggestionService());
  EnableHardwareAccelerationChk->SetChecked(S->CEFWBEnableGPU());
  // Called directly so that whatever depends on the box is brought in line with the loaded value,
  // before the rasterizer box gets its own value.
  EnableHardwareAccelerationChkClick(EnableHardwareAccelerationChk);
  GPURasterizerChk->SetChecked(S->CEFWBGPURasterizer());
  DarkModeChk->SetChecked(S->CEFWBDarkMode());
  LazyImageLoadingChk->SetChecked(S->CEFWBLazyImageLoading());
  OverlayScrollBarsChk->SetChecked(S->CEFWBOverlayScrollBars());
  KeepTrayBarIconRunningChk->SetChecked(S->KeepTrayBarIconRunning());
  EnhancedCompatChk->SetChecked(S->CEFWBChromeRuntime());
  SetPlainIndex(*JavaScriptErrorsCb, static_cast<int>(S->CEFWBJSUncaughtExceptionAction()));
  SetPlainIndex(*ProcessErrorsCb, static_cast<int>(S->CEFWBRenderProcErrorAction()));
}

void TCEFConfigDlg::SaveGeneralPage() {
  TDMSettings* S = ManagerSettings(DownloadManager());
  if (S == nullptr) return;
  Choices.Save(*S);
  S->SetCEFWBWebgl(WebGLCb->ItemIndex());
  S->SetCEFWBJavascript(JavascriptCb->ItemIndex());
  S->SetCEFWBImageLoading(LoadImagesCb->ItemIndex());
  S->SetCEFWBdefault_encoding(DefaultEncodingCb->ItemIndex());
  // The setting as it stands is passed as the fallback, for a list whose index cannot be used. The
  // same pattern follows for the other lists of this page that were loaded with SetPlainIndex.
  S->SetPopUpBlocker(static_cast<quint8>(PlainIndexOr(*PopupBlockerCb, S->PopUpBlocker())));
  S->SetCEFWBSmoothScrolling(PlainIndexOr(*SmoothScrollCb, S->CEFWBSmoothScrolling()));
  S->SetCEFWBAutoplayPolicy(PlainIndexOr(*AutoplayPolicyCb, S->CEFWBAutoplayPolicy()));
  S->SetUseSearchSuggestionService(EnableSearchSuggestionServiceChk->Checked());
  S->SetCEFWBEnableGPU(EnableHardwareAccelerationChk->Checked());
  S->SetCEFWBGPURasterizer(GPURasterizerChk->Checked());
  S->SetCEFWBDarkMode(DarkModeChk->Checked());
  S->SetCEFWBLazyImageLoading(LazyImageLoadingChk->Checked());
  S->SetCEFWBOverlayScrollBars(OverlayScrollBarsChk->Checked());
  S->SetKeepTrayBarIconRunning(KeepTrayBarIconRunningChk->Checked());
  S->SetCEFWBChromeRuntime(EnhancedCompatChk->Checked());
  S->SetCEFWBJSUncaughtExceptionAction(static_cast<TBrowserErrorAction>(
      PlainIndexOr(*JavaScriptErrorsCb, static_cast<int>(S->CEFWBJSUncaughtExceptionAction()))));
  S->SetCEFWBRenderProcErrorAction(static_cast<TBrowserErrorAction>(
      PlainIndexOr(*ProcessErrorsCb, static_cast<int>(S->CEFWBRenderProcErrorAction()))));
}

void TCEFConfigDlg::LoadNetworkPage() {
  TDMSettings* S = ManagerSettings(DownloadManager());
  if (S == nullptr) return;
  SendRefererChk->SetChecked(S->CEFWBSendReferrer());
  SendDoNotTrackChk->SetChecked(S->CEFWBDoNotTrack());
  SetPlainIndex(*UserAgentCmb, S->CEFWBUserAgentIdx());
  UserAgentEdt->SetText(S->CEFWBUserAgent());
  // Read after the list has been set: the text is open to typing at position 1 and read-only for
  // the other entries.
  UserAgentEdt->SetReadOnly(UserAgentCmb->ItemIndex() != 1);
  DynamicUAChk->SetChecked(S->UseDynamicUA());
  const int ProxyType = S->CEFWBProxyType();
  // Everything above 99 counts as the Tor entry here, so a stored 105 is shown as position 4 and
  // becomes 100 with the next save.
  if (ProxyType > 99)
    ProxyTypeCb->SetItemIndex(kTorProxyItem);
  else
    SetPlainIndex(*ProxyTypeCb, ProxyType);
  SetPlainIndex(*ProxySchemeCb, S->CEFWBProxyScheme());
  ProxyServerEdt->SetText(S->CEFWBProxyServer());
  ProxyPortSpn->SetValue(S->CEFWBProxyPort());
  ProxyUsernameEdt->SetText(S->CEFWBProxyUsername());
  ProxyPasswordEdt->SetText(S->CEFWBProxyPassword());
  SetPlainIndex(*TorProxySchemeCb, S->TORProxyScheme());
  TorProxyServerEdt->SetText(S->TORProxyServer());
  TorProxyPortSpn->SetValue(S->TORProxyPort());
  TorProxyUsernameEdt->SetText(S->TORProxyUsername());
  TorProxyPasswordEdt->SetText(S->TORProxyPassword());
  BridgesMem->SetText(S->TORBridges());
  AllowedPortsEdt->SetText(S->TORAllowedPorts());
  QuicAllowedChk->SetChecked(S->CEFWBQuicAllowed());
  UpdateQuicNote();
  BlockProtocolsChk->SetChecked(S->CEFWBBlockUnknownProtocols());
  UpdateProxyControls();
}

void TCEFConfigDlg::SaveNetworkPage() {
  TDMSettings* S = ManagerSettings(DownloadManager());
  if (S == nullptr) return;
  S->SetCEFWBSendReferrer(SendRefererChk->Checked());
  S->SetCEFWBDoNotTrack(SendDoNotTrackChk->Checked());
  S->SetCEFWBUserAgentIdx(PlainIndexOr(*UserAgentCmb, S->CEFWBUserAgentIdx()));
  S->SetCEFWBUserAgent(UserAgentEdt->Text());
  S->SetUseDynamicUA(DynamicUAChk->Checked());
  S->SetCEFWBProxyType(ProxyTypeCb->ItemIndex() > 3 ? kTorProxyType
                                                    : PlainIndexOr(*ProxyTypeCb, S->CEFWBProxyType()));
  S->SetCEFWBProxyScheme(PlainIndexOr(*ProxySchemeCb, S->CEFWBProxyScheme()));
  S->SetCEFWBProxyServer(ProxyServerEdt->Text());
  S->SetCEFWBProxyPort(ProxyPortSpn->Value());
  S->SetCEFWBProxyUsername(ProxyUsernameEdt->Text());
  S->SetCEFWBProxyPassword(ProxyPasswordEdt->Text());
  S->SetTORProxyScheme(PlainIndexOr(*TorProxySchemeCb, S->TORProxyScheme()));
  S->SetTORProxyServer(TorProxyServerEdt->Text());
  S->SetTORProxyPort(TorProxyPortSpn->Value());
  S->SetTORProxyUsername(TorProxyUsernameEdt->Text());
  S->SetTORProxyPassword(TorProxyPasswordEdt->Text());
  S->SetTORBridges(BridgesMem->Text());
  S->SetTORAllowedPorts(AllowedPortsEdt->Text());
  S->SetCEFWBQuicAllowed(QuicAllowedChk->Checked());
  S->SetCEFWBBlockUnknownProtocols(BlockProtocolsChk->Checked());
}

void TCEFConfigDlg::LoadSecurityPage() {
  TDMSettings* S = ManagerSettings(DownloadManager());
  if (S == nullptr) return;
  PhishTankChk->SetChecked(S->UsePhishTank());
  SetPlainIndex(*RememberLoginCb, S->CEFWBAutoFill());
  IgnoreAutocompleteChk->SetChecked(S->CEFWBIgnoreAutocompleteOFF());
  SetComboIndex(*DeleteCookiesCb, S->CEFWBFilterCookies());
  // The setting says block and the box says allow, so the value is turned round here and again in
  // SaveSecurityPage.
  Allow3rdPartyCookiesChk->SetChecked(!S->Block3rdPartyCookies());
  SetComboIndex(*DeleteCacheCb, S->CEFWBDeleteCacheFreq());
  SetComboIndex(*MaxHistoryLongevityCb, S->MaxHistoryLongevity());
  NetworkPredictionChk->SetChecked(S->CEFWBNetworkPrediction());
  ReadingFromHTML5CanvasChk->SetChecked(S->CEFWBReadingFromHTML5Canvas());
}

void TCEFConfigDlg::SaveSecurityPage() {
  TDMSettings* S = ManagerSettings(DownloadManager());
  if (S == nullptr) return;
  // Compared before the setter on the next line overwrites the old value; afterwards the two would
  // be equal and the jobs at the end would never be added.
  const bool PhishTankChanged = PhishTankChk->Checked() != S->UsePhishTank();
  S->SetUsePhishTank(PhishTankChk->Checked());
  S->SetCEFWBAutoFill(PlainIndexOr(*RememberLoginCb, S->CEFWBAutoFill()));
  S->SetCEFWBIgnoreAutocompleteOFF(IgnoreAutocompleteChk->Checked());
  S->SetCEFWBFilterCookies(DeleteCookiesCb->ItemIndex());
  S->SetBlock3rdPartyCookies(!Allow3rdPartyCookiesChk->Checked());
  S->SetCEFWBDeleteCacheFreq(DeleteCacheCb->ItemIndex());
  S->SetMaxHistoryLongevity(MaxHistoryLongevityCb->ItemIndex());
  S->SetCEFWBNetworkPrediction(NetworkPredictionChk->Checked());
  S->SetCEFWBReadingFromHTML5Canvas(ReadingFromHTML5CanvasChk->Checked());
  // Switching the check on and switching it off both count as a change. The jobs are asked for
  // last, when the new setting is already stored, and are skipped when there is no manager.
  if (PhishTankChanged)
    if (IBrowserConfigCalls* Manager = Calls()) Manager->AddSafeBrowsingJobs();
}

void TCEFConfigDlg::LoadFontsPage() {
  TDMSettings* S = ManagerSettings(DownloadManager());
  if (S == nullptr) return;
  SelectComboText(*DefaultFontCmb, S->CEFWBstandard_font_family());
  SelectComboText(*SerifFamilyCmb, S->CEFWBserif_font_family());
  SelectComboText(*SansserifFamilyCmb, S->CEFWBsans_serif_font_family());
  SelectComboText(*CursiveFamilyCmb, S->CEFWBcursive_font_family());
  SelectComboText(*FantasyFamilyCmb, S->CEFWBfantasy_font_family());
  SelectComboText(*MonospaceFamilyCmb, S->CEFWBfixed_font_family());
  LoadFontSize(*MinimumFontSizeCmb, S->CEFWBminimum_font_size());
  LoadFontSize(*MinimumLogicalFontSizeCmb, S->CEFWBminimum_logical_font_size());
  LoadFontSize(*DefaultFontSizeCmb, S->CEFWBdefault_font_size());
  LoadFontSize(*DefaultFixedFontSizeCmb, S->CEFWBdefault_fixed_font_size());
  SetComboIndex(*RemoteFontsCb, S->CEFWBremote_fonts());
}

void TCEFConfigDlg::SaveFontsPage() {
  TDMSettings* S = ManagerSettings(DownloadManager());
  if (S == nullptr) return;
  S->SetCEFWBstandard_font_family(SavedFontFamily(*DefaultFontCmb));
  S->SetCEFWBserif_font_family(SavedFontFamily(*SerifFamilyCmb));
  S->SetCEFWBsans_serif_font_family(SavedFontFamily(*SansserifFamilyCmb));
  S->SetCEFWBcursive_font_family(SavedFontFamily(*CursiveFamilyCmb));
  S->SetCEFWBfantasy_font_family(SavedFontFamily(*FantasyFamilyCmb));
  S->SetCEFWBfixed_font_family(SavedFontFamily(*MonospaceFamilyCmb));
  S->SetCEFWBminimum_font_size(SavedFontSize(*MinimumFontSizeCmb));
  S->SetCEFWBminimum_logical_font_size(SavedFontSize(*MinimumLogicalFontSizeCmb));
  S->SetCEFWBdefault_font_size(SavedFontSize(*DefaultFontSizeCmb));
  S->SetCEFWBdefault_fixed_font_size(SavedFontSize(*DefaultFixedFontSizeCmb));
  S->SetCEFWBremote_fonts(RemoteFontsCb->ItemIndex());
}

void TCEFConfigDlg::LoadPDFPrintingPage() {
  TDMSettings* S = ManagerSettings(DownloadManager());
  if (S == nullptr) return;
  SetComboIndex(*OrientationCb, S->CEFWBlandscape() ? 0 : 1);
  SetComboIndex(*MarginTypeCb, S->CEFWBmargin_type());
  SetComboIndex(*PageSizeCb, S->CEFWBpage_size());
  // Uses the index just selected, not the stored number, so the group follows what the list really
  // shows.
  MarginsGrb->SetEnabled(MarginTypeCb->ItemIndex() == 3);
  // The fields have to be handed to FMargins before Load, which fills them. The index means left,
  // top, right, bottom, here and in the braces below as well as in the four setters of
  // SavePDFPrintingPage; the orders must agree or a margin ends up in another's field.
  FMargins.Edits[0] = LeftMarginEdt;
  FMargins.Edits[1] = TopMarginEdt;
  FMargins.Edits[2] = RightMarginEdt;
  FMargins.Edits[3] = BottomMarginEdt;
  FMargins.Load({S->CEFWBmargin_left(), S->CEFWBmargin_top(), S->CEFWBmargin_right(), S->CEFWBmargin_bottom()});
  PrintBackgroundChk->SetChecked(S->CEFWBbackgrounds_enabled());
  PrintHeadFootChk->SetChecked(S->CEFWBheader_footer_enabled());
  ScaleFactorEdt->SetValue(S->CEFWBScaleFactor());
}

void TCEFConfigDlg::SavePDFPrintingPage() {
  TDMSettings* S = ManagerSettings(DownloadManager());
  if (S == nullptr) return;
  // The list index is turned into yes or no: 0 is landscape, and any other index, no selection
  // included, is not.
  S->SetCEFWBlandscape(OrientationCb->ItemIndex() == 0);
  S->SetCEFWBmargin_type(MarginTypeCb->ItemIndex());
  S->SetCEFWBpage_size(PageSizeCb->ItemIndex());
  int Points[4];
  // Store fills all four numbers, and it works with the fields that LoadPDFPrintingPage handed
  // over, so a save relies on an earlier load.
  FMargins.Store(Points);
  S->SetCEFWBmargin_left(Points[0]);
  S->SetCEFWBmargin_top(Points[1]);
  S->SetCEFWBmargin_right(Points[2]);
  S->SetCEFWBmargin_bottom(Points[3]);
  S->SetCEFWBbackgrounds_enabled(PrintBackgroundChk->Checked());
  S->SetCEFWBheader_footer_enabled(PrintHeadFootChk->Checked());
  S->SetCEFWBScaleFactor(ScaleFactorEdt->Value());
}

void TCEFConfigDlg::LoadDownloadsPage() {
  TDMSettings* S = ManagerSettings(DownloadManager());
  if (S == nullptr) return;
  Downloads.Load(*S);
  ShowDownloadFormChk->SetChecked(S->ShowDownloadForm());
  ParallelDownloadingChk->SetChecked(S->CEFWBParallelDownloading());
}

void TCEFConfigDlg::SaveDownloadsPage() {
  TDMSettings* S = ManagerSettings(DownloadManager());
  if (S == nullptr) return;
  Downloads.Save(*S);
  S->SetShowDownloadForm(ShowDownloadFormChk->Checked());
  S->SetCEFWBParallelDownloading(ParallelDownloadingChk->Checked());
}

void TCEFConfigDlg::LoadLanguagesPage() {
  TDMSettings* S = ManagerSettings(DownloadManager());
  if (S == nullptr) return;
  LoadAcceptLanguages(S->CEFWBAcceptLanguageList());
  LoadSpellCheckerDicts(S->CEFWBSpellCheckerDicts());
  SpellCheckingChk->SetChecked(S->CEFWBSpellChecking());
}

void TCEFConfigDlg::SaveLanguagesPage() {
  TDMSettings* S = ManagerSettings(DownloadManager());
  if (S == nullptr) return;
  S->SetCEFWBAcceptLanguageList(ListToCommaText(LanguageLbx->Items()));
  S->SetCEFWBSpellCheckerDicts(GetSpellCheckerDicts());
  S->SetCEFWBSpellChecking(SpellCheckingChk->Checked());
}

void TCEFConfigDlg::LoadWebRTCPage() {
  TDMSettings* S = ManagerSettings(DownloadManager());
  if (S == nullptr) return;
  SetPlainIndex(*IPHandlingPolicyCb, S->CEFWBWebRTCIPHandlingPolicy());
  SetPlainIndex(*MultipleRoutesCb, S->CEFWBWebRTCMultipleRoutes());
  SetPlainIndex(*NonProxiedUDPCb, S->CEFWBWebRTCNonproxiedUDP());
  EnableMediaStreamingChk->SetChecked(true);
  GrantPermissionsChk->SetChecked(S->CEFWBUseFakeUIForMediaStream());
  UpdateWebRTCQuickSettings();
  UpdateWebRTCControls();
}

void TCEFConfigDlg::SaveWebRTCPage() {
  TDMSettings* S = ManagerSettings(DownloadManager());
  if (S == nullptr) return;
  S->SetCEFWBWebRTCIPHandlingPolicy(PlainIndexOr(*IPHandlingPolicyCb, S->CEFWBWebRTCIPHandlingPolicy()));
  S->SetCEFWBWebRTCMultipleRoutes(PlainIndexOr(*MultipleRoutesCb, S->CEFWBWebRTCMultipleRoutes()));
  S->SetCEFWBWebRTCNonproxiedUDP(PlainIndexOr(*NonProxiedUDPCb, S->CEFWBWebRTCNonproxiedUDP()));
  S->SetCEFWBUseFakeUIForMediaStream(GrantPermissionsChk->Checked());
}

void TCEFConfigDlg::LoadGesturesPage() {
  TDMSettings* S = ManagerSettings(DownloadManager());
  if (S == nullptr) return;
  AllowGesturesChk->SetChecked(S->UseGestures());
  // The list has two entries, so a stored number outside 0 and 1 is pulled to the nearer one: 7
  // selects 1 and -3 selects 0. One of the two is selected whatever was stored.
  ActivationKeyCb->SetItemIndex(std::clamp(S->GestureKey(), 0, 1));
  SensitivityTrk->SetPosition(S->GestureSensitivity());
  // Run directly, because a stored sensitivity equal to the 80 set at creation moves nothing and
  // need not raise a change.
  SensitivityTrkChange(SensitivityTrk);
  for (int I = 0; I < ComponentCount(); ++I) {
    auto* Combo = dynamic_cast<TComboBox*>(Components(I));
    // Passes over components of other types, for which the cast gives null, and combo boxes with
    // other names. The Tag then says which gesture the row belongs to, so neither the order of the
    // components nor the rest of the name matters.
    if (Combo == nullptr || !Combo->Name().startsWith(QLatin1String("ActionTaskCb"))) continue;
    const int Gesture = static_cast<int>(Combo->Tag());
    SetPlainIndex(*Combo, S->GetGestureActions(Gesture));
  }
}

void TCEFConfigDlg::SaveGesturesPage() {
  TDMSettings* S = ManagerSettings(DownloadManager());
  if (S == nullptr) return;
  S->SetUseGestures(AllowGesturesChk->Checked());
  S->SetGestureKey(ActivationKeyCb->ItemIndex());
  S->SetGestureSensitivity(SensitivityTrk->Position());
  for (int I = 0; I < ComponentCount(); ++I) {
    auto* Combo = dynamic_cast<TComboBox*>(Components(I));
    if (Combo == nullptr || !Combo->Name().startsWith(QLatin1String("ActionTaskCb"))) continue;
    const int Gesture = static_cast<int>(Combo->Tag());
    // The fallback is read for the same gesture, so a row without a usable choice keeps its own
    // action.
    S->SetGestureActions(Gesture, PlainIndexOr(*Combo, S->GetGestureActions(Gesture)));
  }
}

void TCEFConfigDlg::LoadLinksPage() {
  // The dialog edits a copy of the rules, fetched here afresh. If the copying fails, the list box
  // is left as it is.
  if (CopyProtocolList()) RefreshProtocolsLb();
}

void TCEFConfigDlg::SaveLinksPage() {
  IBrowserConfigCalls* Manager = Calls();
  if (Manager == nullptr || !ProtocolListCS) return;
  // Without the lock nothing is read or saved. The changed flag and the list are looked at after
  // entering, and the manager saves while the lock is held, so code that takes the same lock
  // cannot change the rules halfway.
  if (!ProtocolListCS->Enter()) return;
  // The list is lent as a plain pointer and stays the dialog's. There is no early return between
  // Enter and Leave; one added here would have to leave the lock first.
  if (FModifiedProtList && FProtocolList) (void)Manager->SaveProtocolList(FProtocolList.get());
  ProtocolListCS->Leave();
}
