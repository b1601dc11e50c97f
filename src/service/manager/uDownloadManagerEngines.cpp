// The user's Chromium and WebView2 settings handed to a browser component: when
// it is made and again whenever the settings change. Main thread.
#include <exception>

#include "foundation/uCharSetList.h"
#include "foundation/uDisplayMetrics.h"
#include "foundation/uEngineProxy.h"
#include "foundation/uGlobalVarInitialization.h"
#include "service/manager/uBrowserEngineLinks.h"
#include "service/manager/uDownloadManager.h"
#include "service/manager/uServiceLog.h"

namespace {

// The Edge entry of the user-agent table: the engine's own user agent.
constexpr int kEngineUserAgentIdx = 5;
// Alpha and all three colour bytes are at their maximum, so the value is opaque white whatever the
// byte order.
constexpr quint32 kOpaqueWhite = 0xFFFFFFFF;
// Turns the paper size from millimetres into the micrometres that the PDF print settings expect.
constexpr int kMicrometresPerMillimetre = 1000;

// Maps a stored three-way setting: 1 is on, 2 is off, and anything else, 0 and negative numbers
// included, leaves the choice to the runtime.
TCefState StateOf(int aValue) {
  switch (aValue) {
    case 1: return TCefState::STATE_ENABLED;
    case 2: return TCefState::STATE_DISABLED;
    default: return TCefState::STATE_DEFAULT;
  }
}

// 1 to aLast as they are, anything else 0: the runtime's default.
template <typename TEnum>
TEnum KnownOrDefault(int aValue, int aLast) {
  // The range is checked before the cast, so an unknown stored number never becomes an enum value.
  // With aLast = 3, a 3 stays 3, while 4 and -1 both become 0.
  return static_cast<TEnum>(aValue >= 1 && aValue <= aLast ? aValue : 0);
}

}  // namespace

// Writes the complete set of settings on each call, defaults included, so a setting that was
// turned back also replaces its earlier value in the component. aUpdate tells whether a browser
// should take the new values over right away; a null component is ignored.
void TDownloadManager::CopyCEFWebBrowserConfig(IChromiumBrowserConfig* aWebBrowserObj, bool aUpdate) {
  if (aWebBrowserObj == nullptr) return;
  IChromiumBrowserConfig& Browser = *aWebBrowserObj;
  // The stored encoding is one higher than the index in the charset list, which keeps 0 free for
  // "none chosen". A stored 1 asks for entry 0; 0, a negative number or a missing list gives an
  // empty name.
  const int Encoding = CEFWBdefault_encoding();
  Browser.SetDefaultEncoding(Encoding > 0 && GlobalCharSetList != nullptr
                                 ? GlobalCharSetList->GetNameByCharSet(Encoding - 1)
                                 : QString());
  Browser.SetJavascript(StateOf(CEFWBJavascript()));
  Browser.SetImageLoading(StateOf(CEFWBImageLoading()));
  Browser.SetWebgl(StateOf(CEFWBWebgl()));
  // The same language list is also set on the browser itself further down; keep the two calls in
  // step.
  Browser.SetOptionsAcceptLanguageList(CEFWBAcceptLanguageList());
  Browser.SetBackgroundColor(kOpaqueWhite);

  Browser.SetStandardFontFamily(CEFWBstandard_font_family());
  Browser.SetCursiveFontFamily(CEFWBcursive_font_family());
  Browser.SetSansSerifFontFamily(CEFWBsans_serif_font_family());
  Browser.SetMinimumLogicalFontSize(CEFWBminimum_logical_font_size());
  Browser.SetFantasyFontFamily(CEFWBfantasy_font_family());
  Browser.SetSerifFontFamily(CEFWBserif_font_family());
  Browser.SetDefaultFixedFontSize(CEFWBdefault_fixed_font_size());
  Browser.SetDefaultFontSize(CEFWBdefault_font_size());
  Browser.SetRemoteFonts(StateOf(CEFWBremote_fonts()));
  Browser.SetFixedFontFamily(CEFWBfixed_font_family());
  Browser.SetMinimumFontSize(CEFWBminimum_font_size());

  TCefPdfPrintSettings Print;
  // Fills width and height in millimetres, so it must run before the two multiplications. An A4
  // sheet of 210 by 297 becomes 210000 by 297000.
  GetPaperSize(CEFWBpage_size(), Print.page_width, Print.page_height);
  Print.page_width *= kMicrometresPerMillimetre;
  Print.page_height *= kMicrometresPerMillimetre;
  Print.margin_top = CEFWBmargin_top();
  Print.margin_right = CEFWBmargin_right();
  Print.margin_bottom = CEFWBmargin_bottom();
  Print.margin_left = CEFWBmargin_left();
  const int MarginType = CEFWBmargin_type();
  // Margin types 1 to 3 pass through; any other stored number becomes 0, the default margins.
  Print.margin_type = KnownOrDefault<TCefPdfPrintMarginType>(MarginType, 3);
  Print.header_footer_enabled = CEFWBheader_footer_enabled();
  Print.landscape = CEFWBlandscape();
  Print.backgrounds_enabled = CEFWBbackgrounds_enabled();
  Print.scale_factor = CEFWBScaleFactor();
  Browser.SetPDFPrintOptions(Print);

  // Filled completely before the single SetProxy call. The Tor branch sets no user name or
  // password, so the credentials stored for another proxy are not handed to the local one.
  TCefProxySettings Proxy;
  // The local Tor proxy, whatever the stored proxy says.
  if (CEFWBProxyType() == PROXY_TYPE_LOCAL_TOR) {
    // The local Tor choice is the program's own proxy type, so it is translated into a fixed
    // SOCKS5 server that Chromium understands.
    Proxy.ProxyType = CEF_PROXYTYPE_FIXED_SERVERS;
    Proxy.ProxyScheme = psSOCKS5;
    Proxy.ProxyServer = QStringLiteral("localhost");
    Proxy.ProxyPort = kTorSocksPort;
  } else {
    Proxy.ProxyType = CEFWBProxyType();
    const int Scheme = CEFWBProxyScheme();
    // psSOCKS5 is the highest scheme accepted; a stored number outside 1 to that value falls back
    // to scheme 0.
    Proxy.ProxyScheme = KnownOrDefault<TCefProxyScheme>(Scheme, psSOCKS5);
    Proxy.ProxyServer = CEFWBProxyServer();
    Proxy.ProxyPort = CEFWBProxyPort();
    Proxy.ProxyUsername = CEFWBProxyUsername();
    Proxy.ProxyPassword = CEFWBProxyPassword();
  }
  Browser.SetProxy(Proxy);

  Browser.SetBlock3rdPartyCookies(Block3rdPartyCookies());
  Browser.SetSendReferrer(CEFWBSendReferrer());
  Browser.SetHyperlinkAuditing(CEFWBHyperlinkAuditing());
  // The custom header is the component's only extra header: turning Do Not
  // Track off removes whatever header was there.
  const bool DoNotTrack = CEFWBDoNotTrack();
  // The header and the component's own Do Not Track switch both follow the one setting, so they
  // can't disagree.
  if (DoNotTrack)
    Browser.SetCustomHeader(QStringLiteral("DNT"), QStringLiteral("1"));
  else
    Browser.SetCustomHeader(QString(), QString());
  Browser.SetDoNotTrack(DoNotTrack);
  const int Policy = CEFWBWebRTCIPHandlingPolicy();
  Browser.SetWebRTCIPHandlingPolicy(KnownOrDefault<TCefWebRTCHandlingPolicy>(Policy, 3));
  Browser.SetWebRTCMultipleRoutes(StateOf(CEFWBWebRTCMultipleRoutes()));
  Browser.SetWebRTCNonproxiedUDP(StateOf(CEFWBWebRTCNonproxiedUDP()));
  Browser.SetSpellChecking(CEFWBSpellChecking());
  Browser.SetSpellCheckerDicts(CEFWBSpellCheckerDicts());
  Browser.SetAcceptLanguageList(CEFWBAcceptLanguageList());
  Browser.SetQuicAllowed(CEFWBQuicAllowed());
  // Even when switched on, prediction is limited to Wi-Fi; the setting has no way to allow it on
  // every connection.
  Browser.SetNetworkPredictions(CEFWBNetworkPrediction()
                                    ? TCefNetworkPredictionOptions::CEF_NETWORK_PREDICTION_WIFI_ONLY
                                    : TCefNetworkPredictionOptions::CEF_NETWORK_PREDICTION_NEVER);
  // Comes last so that the running browser picks up all the values set above in one go.
  if (aUpdate) Browser.UpdatePreferences();
}

// Applies the settings straight to the component, with no separate update step as in the Chromium
// version.
void TDownloadManager::CopyWV2WebBrowserConfig(IWebView2BrowserConfig* aWebBrowserObj) {
  if (aWebBrowserObj == nullptr) return;
  IWebView2BrowserConfig& Browser = *aWebBrowserObj;
  const int Script = WV2WBJavascript();
  // Only 1 and 2 touch the script switch; with any other value the component keeps the state it
  // already has.
  if (Script == 1) Browser.SetScriptEnabled(true);
  if (Script == 2) Browser.SetScriptEnabled(false);
  Browser.SetIsPasswordAutosaveEnabled(WV2WBLoginInfoAutoFill());
  Browser.SetIsGeneralAutofillEnabled(WV2WBGenericInfoAutoFill());
  // The engine's original user agent is used for the Edge entry and also when the stored text is
  // empty. Index 2 with an empty text therefore still sends the original one, not a blank.
  if (WV2WBUserAgentIdx() == kEngineUserAgentIdx || WV2WBUserAgent().isEmpty())
    Browser.SetUserAgent(WV2WBOrigUserAgent());
  else
    Browser.SetUserAgent(WV2WBUserAgent());
}
