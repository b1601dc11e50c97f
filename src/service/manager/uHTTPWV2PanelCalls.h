#pragma once
// What the WebView2 web tab's panel asks of the central service object beyond the
// web panel base's calls (main thread): the settings push onto its browser.
#include <memory>

class IWebView2BrowserConfig;
class TDownloadManager;

class IHTTPWV2PanelCalls {
 public:
  virtual ~IHTTPWV2PanelCalls() = default;
  // The script switch, password autosave, general autofill and user agent.
  virtual void CopyWV2WebBrowserConfig(IWebView2BrowserConfig* aBrowser) = 0;
};

// The service object's calls; nullptr for a null manager.
std::unique_ptr<IHTTPWV2PanelCalls> CreateHTTPWV2PanelCalls(TDownloadManager* aManager);
