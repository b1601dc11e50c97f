#pragma once
// What the process entry asks of the browser-engine runtimes: the Chromium
// runtime's global application object and the WebView2 loader. The runtime
// bindings implement the interfaces and the program registers them from its one
// table of engine bindings. The start-up fills the settings records from the
// start-up readers; the runtime applies them as they stand.
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <memory>

#include "foundation/uEngineSettingTypes.h"
#include "foundation/uGlobalCEFAppSettings.h"
#include "foundation/uProcessType.h"

// The WebView2 loader's properties that the start-up sets.
struct TWebView2LoaderSettings {
  bool ShowMessageDlg = false;
  bool SetCurrentDir = true;
  bool HyperlinkAuditing = false;
  bool DisableBackgroundNetworking = true;
  bool SmartScreenProtectionEnabled = true;
  QString Language;
  bool EnableGPU = true;
  QString UserDataFolder;
  TWVAutoplayPolicy AutoplayPolicy = TWVAutoplayPolicy::appDefault;
  // The proxy: none, detected, or a server; the system's otherwise.
  bool NoProxyServer = false;
  bool AutoDetectProxy = false;
  QString ProxyServer;
  QString BlinkSettings;
  QString EnableFeatures;
  QString AdditionalBrowserArguments;
};

class IBrowserRuntime {
 public:
  virtual ~IBrowserRuntime() = default;
  // Creates the global application object for a process of that type and
  // applies the settings; false when it could not be made.
  [[nodiscard]] virtual bool CreateGlobalCEFApp(TCefProcessType aProcessType, const TGlobalCEFAppSettings& aSettings) = 0;
  // In the main process: loads and initialises the runtime; false when it
  // cannot (LastErrorMessage says why). In a sub-process: runs it to its end
  // and answers false.
  [[nodiscard]] virtual bool StartMainProcess() = 0;
  virtual QString LastErrorMessage() const = 0;
  // In the main process this shuts the runtime down.
  virtual void DestroyGlobalCEFApp() = 0;
  // Tells the running runtime that a modal loop of the program starts (true) or
  // ended (false); nothing while there is no running runtime.
  virtual void SetOsmodalLoop(bool aLoop) = 0;
};

// The WebView2 loader's side, registered on its own: it starts whether or not a
// Chromium runtime is built in.
class IWebView2Runtime {
 public:
  virtual ~IWebView2Runtime() = default;
  // Creates, configures and starts the WebView2 loader (main process only); its
  // outcome is read from the loader later (the environment comes asynchronously).
  virtual void CreateGlobalWebView2Loader(const TWebView2LoaderSettings& aSettings) = 0;
  // Frees the loader at the end, after the last browser.
  virtual void DestroyGlobalWebView2Loader() = 0;
};

// The runtime the process entry uses; nullptr until the program registers one.
void SetBrowserRuntime(std::shared_ptr<IBrowserRuntime> aRuntime);
std::shared_ptr<IBrowserRuntime> BrowserRuntime();
// The WebView2 loader's side; nullptr (the default) runs without it.
void SetWebView2Runtime(std::shared_ptr<IWebView2Runtime> aRuntime);
std::shared_ptr<IWebView2Runtime> WebView2Runtime();
