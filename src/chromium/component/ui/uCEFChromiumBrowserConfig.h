/*
 * Lets code that knows only the IChromiumBrowserConfig interface set up a browser component
 * without depending on the component's class. The adapter holds nothing but a reference, so each
 * call acts on the component at once and there is no state to bring into step.
 */
#pragma once
// The browser component as the central service object configures it: the user's
// Chromium settings go into the component's options, font options, PDF print options
// and preference properties, and UpdatePreferences writes the preferences into a
// live browser. The component must outlive the adapter.
#include "chromium/component/uCEFChromiumCore.h"
#include "service/manager/uBrowserEngineLinks.h"

class TChromiumBrowserConfig final : public IChromiumBrowserConfig {
 public:
  // Taking a reference rules out an adapter without a component, so the methods need no null test.
  // Explicit keeps a component from turning into an adapter unnoticed.
  explicit TChromiumBrowserConfig(TChromiumCore& aCore) : FCore(aCore) {}
  // A copy would be a second adapter writing into the same component, so an adapter is handed on
  // by reference or pointer.
  TChromiumBrowserConfig(const TChromiumBrowserConfig&) = delete;
  TChromiumBrowserConfig& operator=(const TChromiumBrowserConfig&) = delete;
  ~TChromiumBrowserConfig() = default;

  void SetDefaultEncoding(const QString& aValue) override;
  void SetJavascript(TCefState aValue) override;
  void SetImageLoading(TCefState aValue) override;
  void SetWebgl(TCefState aValue) override;
  // Goes to the browser options, while SetAcceptLanguageList goes to the component's preference
  // property.
  void SetOptionsAcceptLanguageList(const QString& aValue) override;
  void SetBackgroundColor(quint32 aValue) override;
  void SetStandardFontFamily(const QString& aValue) override;
  void SetCursiveFontFamily(const QString& aValue) override;
  void SetSansSerifFontFamily(const QString& aValue) override;
  void SetMinimumLogicalFontSize(int aValue) override;
  void SetFantasyFontFamily(const QString& aValue) override;
  void SetSerifFontFamily(const QString& aValue) override;
  void SetDefaultFixedFontSize(int aValue) override;
  void SetDefaultFontSize(int aValue) override;
  void SetRemoteFonts(TCefState aValue) override;
  void SetFixedFontFamily(const QString& aValue) override;
  void SetMinimumFontSize(int aValue) override;
  void SetPDFPrintOptions(const TCefPdfPrintSettings& aValue) override;
  void SetProxy(const TCefProxySettings& aValue) override;
  void SetBlock3rdPartyCookies(bool aValue) override;
  void SetSendReferrer(bool aValue) override;
  void SetHyperlinkAuditing(bool aValue) override;
  void SetCustomHeader(const QString& aName, const QString& aValue) override;
  void SetDoNotTrack(bool aValue) override;
  void SetWebRTCIPHandlingPolicy(TCefWebRTCHandlingPolicy aValue) override;
  void SetWebRTCMultipleRoutes(TCefState aValue) override;
  void SetWebRTCNonproxiedUDP(TCefState aValue) override;
  void SetSpellChecking(bool aValue) override;
  void SetSpellCheckerDicts(const QString& aValue) override;
  void SetAcceptLanguageList(const QString& aValue) override;
  void SetQuicAllowed(bool aValue) override;
  void SetNetworkPredictions(TCefNetworkPredictionOptions aValue) override;
  void UpdatePreferences() override;

 private:
  // Not owned, and fixed for the adapter's life: another component needs another adapter.
  TChromiumCore& FCore;
};
