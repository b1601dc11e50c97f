#pragma once
// What the main module asks of the browser engines' bindings (Chromium and
// WebView2) for its hidden browsers. The program's bindings implement it
// (uChromiumEngines.h, uWebView2Link.h); tests give doubles.
#include <QString>
#include <memory>
#include <utility>
#include <vector>

#include "foundation/uChromiumTypes.h"
#include "web/common/uPopupFormMakers.h"

class ICefRequestContextHandlerLink;
class ICefRequestContextLink;
class TDownloadManager;
class TWinControl;

// What a new Chromium request context is made with.
struct TCefRequestContextSettingsLink {
  // Empty: in memory.
  QString CachePath;
  QString AcceptLanguageList;
  QString CookieableSchemesList;
  bool CookieableSchemesExcludeDefaults = false;
  bool PersistSessionCookies = false;
  bool PersistUserPreferences = false;
};

// One hidden browser: an engine's browser component with its zero-size window
// parent, made by the module and owned by it.
class IBkgBrowser {
 public:
  virtual ~IBkgBrowser() = default;
  // "WebBrowser" followed by the browser id.
  virtual QString Name() const = 0;
  // Frees the window parent; the component stays.
  virtual void DestroyContainer() = 0;
  // The runtime browser exists.
  virtual bool Initialized() const { return false; }
  // Asks the runtime for the browser; false when it was not made at this try.
  virtual bool CreateBrowser() { return false; }
};

// The hidden Chromium browser.
class ICEFBkgBrowser : public IBkgBrowser {
 public:
  virtual void CloseBrowser(bool aForceClose) = 0;
  virtual void StartDownload(const QString& aURL) = 0;
  // Each cookie comes back as the module's CEFCookiesVisited, the end as
  // CEFCookieVisitorDestroyed; false when the visit did not start.
  virtual bool VisitAllCookies(int aID) = 0;
  // Both empty: every cookie; the end comes as CEFCookiesDeleted.
  virtual bool DeleteCookies(const QString& aURL, const QString& aName) = 0;
  // Immediately: no completion; otherwise CEFCookiesFlushed follows.
  virtual bool FlushCookieStore(bool aFlushImmediately) = 0;
  // The runtime refused the proxy the user configured: nothing may go to the
  // network through the runtime (URL requests, downloads) until it takes one.
  virtual bool NetworkClosed() const { return false; }
};

// A cookie of a WebView2 browser's list, by its domain.
struct TWV2Cookie {
  QString Domain;
  int Handle = 0;
};

// A hidden WebView2 browser.
class IWV2BkgBrowser : public IBkgBrowser {
 public:
  virtual QString UserAgent() const = 0;
  virtual bool ClearCache() = 0;
  // All cookies for an empty URI; the list comes as WV2GetCookiesCompleted.
  virtual bool GetCookies(const QString& aURI) = 0;
  virtual void DeleteCookie(const TWV2Cookie& aCookie) = 0;
  virtual void DeleteAllCookies() = 0;
  virtual bool IsInPrivateModeEnabled() const = 0;
  // Every kind of stored data of the origin ("*": all); the end comes as
  // WV2PMClearDataForOriginCompleted.
  virtual bool ClearDataForOrigin(const QString& aOrigin) = 0;
};

// The runtime's answer to a download that is about to start: it goes on into
// a path, or (never called) it does not start.
class ICefBeforeDownloadCallbackLink {
 public:
  virtual ~ICefBeforeDownloadCallbackLink() = default;
  virtual void Cont(const QString& aDownloadPath, bool aShowDialog) = 0;
};

// A runtime request's headers, in order (a name may come more than once).
using THeaderMap = std::vector<std::pair<QString, QString>>;
class IRequestHeaders {
 public:
  virtual ~IRequestHeaders() = default;
  virtual QString URL() const = 0;
  virtual THeaderMap GetHeaderMap() const = 0;
  virtual void SetHeaderMap(const THeaderMap& aMap) = 0;
};

// A running background URL request of the runtime.
class IURLRequest {
 public:
  virtual ~IURLRequest() = default;
  virtual void Cancel() = 0;
};

// The runtime's URL-request client: one request at a time for the module.
class IURLRequestClient {
 public:
  virtual ~IURLRequestClient() = default;
  // Posts to the runtime's thread, where the module's URLRequestCreate runs.
  virtual void AddURLRequest() = 0;
  // A GET (or other method) of aURL with the runtime's request flags (4 no
  // cache, 8 stored credentials); its data and end come back as the module's
  // URLRequestData, URLRequestProgress and URLRequestComplete.
  virtual std::unique_ptr<IURLRequest> CreateRequest(const QString& aURL, const QString& aMethod, int aFlags) = 0;
};

// The state of the WebView2 runtime's loader.
class IWebView2Loader {
 public:
  virtual ~IWebView2Loader() = default;
  virtual bool Initialized() const = 0;
  // The runtime failed to load or to initialise.
  virtual bool Failed() const = 0;
  virtual QString ErrorMessage() const = 0;
  virtual bool SupportsControllerOptions() const = 0;
};

class IBrowserEngines {
 public:
  virtual ~IBrowserEngines() = default;

  // The Chromium runtime runs in this process.
  virtual bool ChromiumAvailable() const = 0;
  // The hidden Chromium browser with its container, parented to aParent, the
  // container's window made at once; its runtime browser is created later.
  virtual std::unique_ptr<ICEFBkgBrowser> CreateChromiumBrowser(const QString& aName, TWinControl& aParent) = 0;
  // A hidden WebView2 browser with its container; aPrivateMode gives the
  // private one (profile "PrivateMode", in-private mode on).
  virtual std::unique_ptr<IWV2BkgBrowser> CreateWebView2Browser(const QString& aName, bool aPrivateMode,
                                                                TWinControl& aParent) = 0;
  // nullptr when no WebView2 loader exists.
  virtual const IWebView2Loader* WebView2Loader() const = 0;
  // The service object's engine settings applied to a hidden browser.
  virtual void CopyChromiumConfig(TDownloadManager& aManager, IBkgBrowser& aBrowser, bool aUpdate) = 0;
  virtual void CopyWebView2Config(TDownloadManager& aManager, IBkgBrowser& aBrowser) = 0;
  // The Chromium runtime's running sub-processes; 0 without the runtime.
  virtual int ChromiumChildProcessCount() const = 0;
  // The URL-request client of aOwner (the module, whose events it raises);
  // nullptr without the runtime.
  virtual std::unique_ptr<IURLRequestClient> CreateURLRequestClient(TWinControl& aOwner) {
    (void)aOwner;
    return nullptr;
  }
  // The maker of the engines' popup windows: by default the ones each engine's
  // module registered.
  virtual IPopupFormFactory* PopupForms() { return &RegisteredPopupForms(); }
  // The global Chromium application's accept-language list and persistence
  // switches, copied into aSettings.
  virtual void ChromiumAppSettings(TCefRequestContextSettingsLink& aSettings) const { (void)aSettings; }
  // A new independent request context of the runtime; nullptr without it.
  virtual std::shared_ptr<ICefRequestContextLink> NewRequestContext(
      const TCefRequestContextSettingsLink& aSettings, std::shared_ptr<ICefRequestContextHandlerLink> aHandler) {
    (void)aSettings;
    (void)aHandler;
    return nullptr;
  }
};
