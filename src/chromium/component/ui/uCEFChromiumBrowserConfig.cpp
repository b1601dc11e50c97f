/*
 * Forwards each setting to the place in the browser component that holds it. Some values are
 * assigned straight to fields of the component's options, font options and PDF print options; the
 * others go through the component's own property setters. No value is checked, converted or kept
 * here, so the component is the single holder of the state. A caller sets what it needs in any
 * order and calls UpdatePreferences last, so that the preferences written include all the changes.
 */
#include "chromium/component/ui/uCEFChromiumBrowserConfig.h"

// The encoding is a field of the component itself, not of its options object as with the setters
// that follow.
void TChromiumBrowserConfig::SetDefaultEncoding(const QString& aValue) { FCore.DefaultEncoding = aValue; }
void TChromiumBrowserConfig::SetJavascript(TCefState aValue) { FCore.Options().Javascript = aValue; }
void TChromiumBrowserConfig::SetImageLoading(TCefState aValue) { FCore.Options().ImageLoading = aValue; }
void TChromiumBrowserConfig::SetWebgl(TCefState aValue) { FCore.Options().Webgl = aValue; }
// Sets the language list in the browser options only. SetAcceptLanguageList further down sets the
// component's property of the same name, and neither call changes the other, so a caller that
// wants both must make both calls.
void TChromiumBrowserConfig::SetOptionsAcceptLanguageList(const QString& aValue) {
  FCore.Options().AcceptLanguageList = aValue;
}
void TChromiumBrowserConfig::SetBackgroundColor(quint32 aValue) { FCore.Options().BackgroundColor = aValue; }

void TChromiumBrowserConfig::SetStandardFontFamily(const QString& aValue) {
  FCore.FontOptions().StandardFontFamily = aValue;
}
void TChromiumBrowserConfig::SetCursiveFontFamily(const QString& aValue) {
  FCore.FontOptions().CursiveFontFamily = aValue;
}
void TChromiumBrowserConfig::SetSansSerifFontFamily(const QString& aValue) {
  FCore.FontOptions().SansSerifFontFamily = aValue;
}
// Separate from SetMinimumFontSize: passing 8 here and 6 there stores both numbers, and neither is
// adjusted to the other.
void TChromiumBrowserConfig::SetMinimumLogicalFontSize(int aValue) {
  FCore.FontOptions().MinimumLogicalFontSize = aValue;
}
void TChromiumBrowserConfig::SetFantasyFontFamily(const QString& aValue) {
  FCore.FontOptions().FantasyFontFamily = aValue;
}
void TChromiumBrowserConfig::SetSerifFontFamily(const QString& aValue) { FCore.FontOptions().SerifFontFamily = aValue; }
void TChromiumBrowserConfig::SetDefaultFixedFontSize(int aValue) { FCore.FontOptions().DefaultFixedFontSize = aValue; }
void TChromiumBrowserConfig::SetDefaultFontSize(int aValue) { FCore.FontOptions().DefaultFontSize = aValue; }
void TChromiumBrowserConfig::SetRemoteFonts(TCefState aValue) { FCore.FontOptions().RemoteFonts = aValue; }
void TChromiumBrowserConfig::SetFixedFontFamily(const QString& aValue) { FCore.FontOptions().FixedFontFamily = aValue; }
void TChromiumBrowserConfig::SetMinimumFontSize(int aValue) { FCore.FontOptions().MinimumFontSize = aValue; }

void TChromiumBrowserConfig::SetPDFPrintOptions(const TCefPdfPrintSettings& aValue) {
  // Must be a reference: with a copy, the assignments below would never reach the component. The
  // two types are different, so the values are carried over one by one, and a field added to the
  // settings needs its own line here.
  TPDFPrintOptions& print = FCore.PDFPrintOptions();
  print.page_width = aValue.page_width;
  print.page_height = aValue.page_height;
  print.scale_factor = aValue.scale_factor;
  print.margin_top = aValue.margin_top;
  print.margin_right = aValue.margin_right;
  print.margin_bottom = aValue.margin_bottom;
  print.margin_left = aValue.margin_left;
  print.margin_type = aValue.margin_type;
  print.header_footer_enabled = aValue.header_footer_enabled;
  print.landscape = aValue.landscape;
  print.backgrounds_enabled = aValue.backgrounds_enabled;
}

void TChromiumBrowserConfig::SetProxy(const TCefProxySettings& aValue) {
  // The proxy is spread over separate properties, so the whole record is passed on each time. A
  // caller that changes only the port must still fill in the other fields, or their old values in
  // the component are replaced by what the record holds.
  FCore.SetProxyType(aValue.ProxyType);
  FCore.SetProxyScheme(aValue.ProxyScheme);
  FCore.SetProxyServer(aValue.ProxyServer);
  FCore.SetProxyPort(aValue.ProxyPort);
  FCore.SetProxyUsername(aValue.ProxyUsername);
  FCore.SetProxyPassword(aValue.ProxyPassword);
}

void TChromiumBrowserConfig::SetBlock3rdPartyCookies(bool aValue) { FCore.SetBlock3rdPartyCookies(aValue); }
void TChromiumBrowserConfig::SetSendReferrer(bool aValue) { FCore.SetSendReferrer(aValue); }
void TChromiumBrowserConfig::SetHyperlinkAuditing(bool aValue) { FCore.SetHyperlinkAuditing(aValue); }
void TChromiumBrowserConfig::SetCustomHeader(const QString& aName, const QString& aValue) {
  // Name and value are two properties of the component and are set together, so a new name is
  // never left with the previous header's value.
  FCore.SetCustomHeaderName(aName);
  FCore.SetCustomHeaderValue(aValue);
}
void TChromiumBrowserConfig::SetDoNotTrack(bool aValue) { FCore.SetDoNotTrack(aValue); }
void TChromiumBrowserConfig::SetWebRTCIPHandlingPolicy(TCefWebRTCHandlingPolicy aValue) {
  FCore.SetWebRTCIPHandlingPolicy(aValue);
}
void TChromiumBrowserConfig::SetWebRTCMultipleRoutes(TCefState aValue) { FCore.SetWebRTCMultipleRoutes(aValue); }
void TChromiumBrowserConfig::SetWebRTCNonproxiedUDP(TCefState aValue) { FCore.SetWebRTCNonproxiedUDP(aValue); }
void TChromiumBrowserConfig::SetSpellChecking(bool aValue) { FCore.SetSpellChecking(aValue); }
void TChromiumBrowserConfig::SetSpellCheckerDicts(const QString& aValue) { FCore.SetSpellCheckerDicts(aValue); }
void TChromiumBrowserConfig::SetAcceptLanguageList(const QString& aValue) { FCore.SetAcceptLanguageList(aValue); }
void TChromiumBrowserConfig::SetQuicAllowed(bool aValue) { FCore.SetQuicAllowed(aValue); }
void TChromiumBrowserConfig::SetNetworkPredictions(TCefNetworkPredictionOptions aValue) {
  FCore.SetNetworkPredictions(aValue);
}
// Needed after the property setters above for a browser that is already running; one call after a
// group of changes is enough.
void TChromiumBrowserConfig::UpdatePreferences() { FCore.UpdatePreferences(); }
