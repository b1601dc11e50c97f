#pragma once
// The service object's settings push (script switch, password autosave, general
// autofill, user agent) onto a WebView2 browser component of a tab or a popup.
#include "service/manager/uBrowserEngineLinks.h"

class TWVBrowser;

class TWV2BrowserConfig final : public IWebView2BrowserConfig {
 public:
  explicit TWV2BrowserConfig(TWVBrowser& aBrowser) : FBrowser(aBrowser) {}
  void SetScriptEnabled(bool aValue) override;
  void SetIsPasswordAutosaveEnabled(bool aValue) override;
  void SetIsGeneralAutofillEnabled(bool aValue) override;
  void SetUserAgent(const QString& aValue) override;

 private:
  TWVBrowser& FBrowser;
};
