#pragma once
// What the main module asks of the browser engines' bindings (Chromium and
// WebView2) for its hidden browsers. The bindings come in a later wave and
// implement this; until then the module has none and runs in its no-runtime
// mode (see TMainDataModule).
#include <QString>
#include <memory>

class TDownloadManager;
class TWinControl;

// One hidden browser: an engine's browser component with its zero-size window
// parent, made by the module and owned by it.
class IBkgBrowser {
 public:
  virtual ~IBkgBrowser() = default;
  // "WebBrowser" followed by the browser id.
  virtual QString Name() const = 0;
  // Frees the window parent; the component stays.
  virtual void DestroyContainer() = 0;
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
  virtual std::unique_ptr<IBkgBrowser> CreateChromiumBrowser(const QString& aName, TWinControl& aParent) = 0;
  // A hidden WebView2 browser with its container; aPrivateMode gives the
  // private one (profile "PrivateMode", in-private mode on).
  virtual std::unique_ptr<IBkgBrowser> CreateWebView2Browser(const QString& aName, bool aPrivateMode,
                                                             TWinControl& aParent) = 0;
  // nullptr when no WebView2 loader exists.
  virtual const IWebView2Loader* WebView2Loader() const = 0;
  // The service object's engine settings applied to a hidden browser.
  virtual void CopyChromiumConfig(TDownloadManager& aManager, IBkgBrowser& aBrowser, bool aUpdate) = 0;
  virtual void CopyWebView2Config(TDownloadManager& aManager, IBkgBrowser& aBrowser) = 0;
  // The Chromium runtime's running sub-processes; 0 without the runtime.
  virtual int ChromiumChildProcessCount() const = 0;
};
