/*
 * Stands in for the Chromium engine without running one: each scripted browser answers a call by
 * raising the matching event on the main data module. Creation reports back inside the call, while
 * the other events are queued on the Qt event loop, so a test must let that loop run to see them.
 * WebView2 requests pass to the engines given by the caller, when there are any.
 */
#include "support/app/ScriptedChromiumEngines.h"

#include <QObject>
#include <QTimer>
#include <functional>

#include "app/uBrowserEngineLinks.h"
#include "app/uMainDataModule.h"

namespace {

class TScriptedBrowser final : public ICEFBkgBrowser {
 public:
  TScriptedBrowser(QString aName, TMainDataModule& aModule) : FName(std::move(aName)), FModule(aModule) {}
  QString Name() const override { return FName; }
  void DestroyContainer() override {}
  bool Initialized() const override { return FMade; }
  bool CreateBrowser() override {
    // Set before the event, so the module already finds Initialized() true while it handles
    // CEFAfterCreated.
    FMade = true;
    FModule.CEFAfterCreated();
    return true;
  }
  // FMade stays true, so Initialized() does not change after a close.
  void CloseBrowser(bool) override { Later([this] { FModule.CEFBeforeClose(); }); }
  void StartDownload(const QString&) override {}
  bool VisitAllCookies(int) override {
    Later([this] { FModule.CEFCookieVisitorDestroyed(); });
    return true;
  }
  bool DeleteCookies(const QString&, const QString&) override {
    Later([this] { FModule.CEFCookiesDeleted(); });
    return true;
  }
  bool FlushCookieStore(bool aFlushImmediately) override {
    // Only a flush that is not immediate is answered with an event; an immediate one just returns
    // true.
    if (!aFlushImmediately) Later([this] { FModule.CEFCookiesFlushed(); });
    return true;
  }
  void SettingsWritten() {
    // Settings written before CreateBrowser raise no load end.
    if (FMade) Later([this] { FModule.CEFLoadEnd(); });
  }

 private:
  // From the loop, as the runtime's events come after the call; never after
  // the browser went.
  void Later(std::function<void()> aEvent) { QTimer::singleShot(0, &FContext, std::move(aEvent)); }

  QString FName;
  TMainDataModule& FModule;
  bool FMade = false;
  // Context of the timers in Later: Qt drops a pending single shot when this object is destroyed,
  // so no queued event uses a browser that is gone.
  QObject FContext;
};

class TScriptedEngines final : public IBrowserEngines {
 public:
  explicit TScriptedEngines(std::shared_ptr<IBrowserEngines> aWebView2) : FWebView2(std::move(aWebView2)) {}
  bool ChromiumAvailable() const override { return true; }
  std::unique_ptr<ICEFBkgBrowser> CreateChromiumBrowser(const QString& aName, TWinControl& aParent) override {
    // The events need a module to go to, so any other kind of parent gets no browser.
    auto* const Module = dynamic_cast<TMainDataModule*>(&aParent);
    if (Module == nullptr) return nullptr;
    return std::make_unique<TScriptedBrowser>(aName, *Module);
  }
  void CopyChromiumConfig(TDownloadManager&, IBkgBrowser& aBrowser, bool aUpdate) override {
    // Only an update of a browser made here leads to a load end; a first copy of the settings does
    // nothing.
    if (auto* const Browser = dynamic_cast<TScriptedBrowser*>(&aBrowser); Browser != nullptr && aUpdate)
      Browser->SettingsWritten();
  }
  int ChromiumChildProcessCount() const override { return 0; }

  std::unique_ptr<IWV2BkgBrowser> CreateWebView2Browser(const QString& aName, bool aPrivateMode,
                                                        TWinControl& aParent) override {
    return FWebView2 ? FWebView2->CreateWebView2Browser(aName, aPrivateMode, aParent) : nullptr;
  }
  const IWebView2Loader* WebView2Loader() const override { return FWebView2 ? FWebView2->WebView2Loader() : nullptr; }
  void CopyWebView2Config(TDownloadManager& aManager, IBkgBrowser& aBrowser) override {
    if (FWebView2) FWebView2->CopyWebView2Config(aManager, aBrowser);
  }

 private:
  // May be null: then no WebView2 browser or loader is given and copying its settings does
  // nothing.
  std::shared_ptr<IBrowserEngines> FWebView2;
};

}  // namespace

std::shared_ptr<IBrowserEngines> MakeScriptedChromiumEngines(std::shared_ptr<IBrowserEngines> aWebView2) {
  return std::make_shared<TScriptedEngines>(std::move(aWebView2));
}
