#pragma once
// The properties of the Chromium and WebView2 browser components that the service
// object writes from the user's settings. The components come with the engine
// bindings, above this library; each implements its interface.
#include <QString>
#include <QtGlobal>
#include <cstdint>

#include "foundation/uChromiumTypes.h"
#include "foundation/uEngineSettingTypes.h"

// A Chromium browser component. Options, font options and the default encoding
// take effect when its browser is made; the preferences once UpdatePreferences
// pushes them to a live browser.
class IChromiumBrowserConfig {
 public:
  virtual void SetDefaultEncoding(const QString& aValue) = 0;
  // Options.
  virtual void SetJavascript(TCefState aValue) = 0;
  virtual void SetImageLoading(TCefState aValue) = 0;
  virtual void SetWebgl(TCefState aValue) = 0;
  virtual void SetOptionsAcceptLanguageList(const QString& aValue) = 0;
  // Alpha in the top byte, then red, green and blue.
  virtual void SetBackgroundColor(quint32 aValue) = 0;
  // Font options.
  virtual void SetStandardFontFamily(const QString& aValue) = 0;
  virtual void SetCursiveFontFamily(const QString& aValue) = 0;
  virtual void SetSansSerifFontFamily(const QString& aValue) = 0;
  virtual void SetMinimumLogicalFontSize(int aValue) = 0;
  virtual void SetFantasyFontFamily(const QString& aValue) = 0;
  virtual void SetSerifFontFamily(const QString& aValue) = 0;
  virtual void SetDefaultFixedFontSize(int aValue) = 0;
  virtual void SetDefaultFontSize(int aValue) = 0;
  virtual void SetRemoteFonts(TCefState aValue) = 0;
  virtual void SetFixedFontFamily(const QString& aValue) = 0;
  virtual void SetMinimumFontSize(int aValue) = 0;
  virtual void SetPDFPrintOptions(const TCefPdfPrintSettings& aValue) = 0;
  // Preferences.
  virtual void SetProxy(const TCefProxySettings& aValue) = 0;
  virtual void SetBlock3rdPartyCookies(bool aValue) = 0;
  virtual void SetSendReferrer(bool aValue) = 0;
  virtual void SetHyperlinkAuditing(bool aValue) = 0;
  // The component's one extra request header; empty name and value: none.
  virtual void SetCustomHeader(const QString& aName, const QString& aValue) = 0;
  virtual void SetDoNotTrack(bool aValue) = 0;
  virtual void SetWebRTCIPHandlingPolicy(TCefWebRTCHandlingPolicy aValue) = 0;
  virtual void SetWebRTCMultipleRoutes(TCefState aValue) = 0;
  virtual void SetWebRTCNonproxiedUDP(TCefState aValue) = 0;
  virtual void SetSpellChecking(bool aValue) = 0;
  virtual void SetSpellCheckerDicts(const QString& aValue) = 0;
  virtual void SetAcceptLanguageList(const QString& aValue) = 0;
  virtual void SetQuicAllowed(bool aValue) = 0;
  virtual void SetNetworkPredictions(TCefNetworkPredictionOptions aValue) = 0;
  virtual void UpdatePreferences() = 0;

 protected:
  ~IChromiumBrowserConfig() = default;
};

// A WebView2 browser component; its settings take effect on an initialized browser.
class IWebView2BrowserConfig {
 public:
  virtual void SetScriptEnabled(bool aValue) = 0;
  virtual void SetIsPasswordAutosaveEnabled(bool aValue) = 0;
  virtual void SetIsGeneralAutofillEnabled(bool aValue) = 0;
  virtual void SetUserAgent(const QString& aValue) = 0;

 protected:
  ~IWebView2BrowserConfig() = default;
};
