#pragma once
// The main module's hidden WebView2 browsers over the binding's browser component:
// a TWVBrowser in a hidden 0 × 0 window parent, seen by the module as IWV2BkgBrowser
// and by the service object's settings push as IWebView2BrowserConfig. This header
// names none of the binding's types, so the engines' registration (which holds the
// loader) can make one.
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "app/uBrowserEngineLinks.h"

class IWebView2BrowserConfig;

// What the hidden browser tells its maker.
struct TWV2BkgBrowserEvents {
  std::function<void()> AfterCreated;
  std::function<void()> InitializationError;
  // The list GetCookies asked for; each item's Handle is its index for DeleteCookie,
  // valid while the call runs.
  std::function<void(bool aResult, const std::vector<TWV2Cookie>& aCookies)> GetCookiesCompleted;
  std::function<void()> ClearDataForOriginCompleted;
};

// The private one has profile "PrivateMode" and in-private mode on. The window
// parent's window is made at once under aParent.
[[nodiscard]] std::unique_ptr<IWV2BkgBrowser> MakeWebView2BkgBrowser(const QString& aName, bool aPrivateMode,
                                                                     TWinControl& aParent,
                                                                     TWV2BkgBrowserEvents aEvents);
// The browser's settings side; nullptr for a browser of another engine.
[[nodiscard]] IWebView2BrowserConfig* WebView2BrowserConfig(IBkgBrowser& aBrowser);
