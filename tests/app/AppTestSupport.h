#pragma once
// What the tests of the program's top share: the offscreen application with a
// recording dialog service and a main form that records what reaches it, a
// private data folder, a main module started with the service object's rows on
// test threads, doubles of the collaborators the module reaches through
// interfaces, and pages and panels of each class a tabbed window routes to.
#include <gtest/gtest.h>

#include <QImage>
#include <QObject>
#include <QTimer>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "ManagerTestDoubles.h"
#include "app/uBrowserEngineLinks.h"
#include "app/uBrowserTabBody.h"
#include "app/uBrowserTabHeader.h"
#include "app/uMainDataModule.h"
#include "app/uModuleCollaborators.h"
#include "app/uPopupFormLinks.h"
#include "ui/pages/uTabPageLinks.h"
#include "app/uTabbedForm.h"
#include "foundation/TestDialogService.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/VclTestSupport.h"
#include "ui/dialogs/uMainDataModuleLink.h"
#include "ui/tabs/uTabPage.h"

// --- Doubles of the module's collaborators

// The hidden Chromium browser: records the calls; each answer can be set.
class TBkgBrowserDouble final : public ICEFBkgBrowser {
 public:
  explicit TBkgBrowserDouble(QString aName) : FName(std::move(aName)) {}
  QString Name() const override { return FName; }
  void DestroyContainer() override { ++ContainersDestroyed; }
  bool Initialized() const override { return IsInitialized; }
  // With events (set by the engines for their module), a browser made raises
  // the runtime's after-created at once, and the cookie jobs and the close end
  // with the runtime's events from the loop, as the runtime's browser would
  // with no cookies.
  bool CreateBrowser() override {
    ++CreateAttempts;
    if (Creates && Events.AfterCreated) {
      IsInitialized = true;
      Events.AfterCreated();
    }
    return Creates;
  }
  bool NetworkClosed() const override { return IsNetworkClosed; }
  void CloseBrowser(bool aForceClose) override {
    Calls << QStringLiteral("close %1").arg(aForceClose);
    Later(Events.BeforeClose);
  }
  void StartDownload(const QString& aURL) override { Calls << QStringLiteral("download ") + aURL; }
  bool VisitAllCookies(int aID) override {
    Calls << QStringLiteral("visit %1").arg(aID);
    if (Visits) Later(Events.CookieVisitorDestroyed);
    return Visits;
  }
  bool DeleteCookies(const QString& aURL, const QString& aName) override {
    Calls << QStringLiteral("delete [%1] [%2]").arg(aURL, aName);
    if (Deletes) Later(Events.CookiesDeleted);
    return Deletes;
  }
  bool FlushCookieStore(bool aFlushImmediately) override {
    Calls << QStringLiteral("flush %1").arg(aFlushImmediately);
    if (!aFlushImmediately) Later(Events.CookiesFlushed);
    return true;
  }
  struct TEvents {
    std::function<void()> AfterCreated, BeforeClose, CookieVisitorDestroyed, CookiesDeleted, CookiesFlushed;
  } Events;
  bool IsNetworkClosed = false;
  int ContainersDestroyed = 0;
  int CreateAttempts = 0;
  bool IsInitialized = true;
  bool Creates = true;
  bool Visits = true;
  bool Deletes = true;
  QStringList Calls;

 private:
  // From the loop, never after the browser went.
  void Later(const std::function<void()>& aEvent) {
    if (aEvent) QTimer::singleShot(0, &FContext, aEvent);
  }
  QString FName;
  QObject FContext;
};

// A hidden WebView2 browser, recording as above.
class TWV2BrowserDouble final : public IWV2BkgBrowser {
 public:
  TWV2BrowserDouble(QString aName, bool aPrivateMode) : FName(std::move(aName)), FPrivate(aPrivateMode) {}
  QString Name() const override { return FName; }
  void DestroyContainer() override {}
  bool Initialized() const override { return IsInitialized; }
  bool CreateBrowser() override {
    ++CreateAttempts;
    return Creates;
  }
  QString UserAgent() const override { return QStringLiteral("WebView2 agent"); }
  bool ClearCache() override {
    Calls << QStringLiteral("clear cache");
    return true;
  }
  bool GetCookies(const QString& aURI) override {
    Calls << QStringLiteral("get cookies [%1]").arg(aURI);
    return GetsCookies;
  }
  void DeleteCookie(const TWV2Cookie& aCookie) override { Calls << QStringLiteral("delete ") + aCookie.Domain; }
  void DeleteAllCookies() override { Calls << QStringLiteral("delete all"); }
  bool IsInPrivateModeEnabled() const override { return FPrivate; }
  bool ClearDataForOrigin(const QString& aOrigin) override {
    Calls << QStringLiteral("clear data ") + aOrigin;
    return true;
  }
  int CreateAttempts = 0;
  bool IsInitialized = true;
  bool Creates = true;
  bool GetsCookies = true;
  QStringList Calls;

 private:
  QString FName;
  bool FPrivate;
};

// The runtime's URL-request client: records each call in the shared log.
class TURLRequestDouble final : public IURLRequest {
 public:
  explicit TURLRequestDouble(std::shared_ptr<QStringList> aLog) : FLog(std::move(aLog)) {}
  void Cancel() override { *FLog << QStringLiteral("cancel"); }

 private:
  std::shared_ptr<QStringList> FLog;
};

class TURLRequestClientDouble final : public IURLRequestClient {
 public:
  explicit TURLRequestClientDouble(std::shared_ptr<QStringList> aLog) : FLog(std::move(aLog)) {}
  void AddURLRequest() override { *FLog << QStringLiteral("add"); }
  std::unique_ptr<IURLRequest> CreateRequest(const QString& aURL, const QString& aMethod, int aFlags) override {
    *FLog << QStringLiteral("%1 %2 flags %3").arg(aMethod, aURL).arg(aFlags);
    return std::make_unique<TURLRequestDouble>(FLog);
  }

 private:
  std::shared_ptr<QStringList> FLog;
};

// A runtime request: its address and its headers.
class TRequestHeadersDouble final : public IRequestHeaders {
 public:
  QString URL() const override { return Address; }
  THeaderMap GetHeaderMap() const override { return Map; }
  void SetHeaderMap(const THeaderMap& aMap) override { Map = aMap; }
  QString Address;
  THeaderMap Map;
};

class TWebView2LoaderDouble final : public IWebView2Loader {
 public:
  bool Initialized() const override { return !Fails; }
  bool Failed() const override { return Fails; }
  QString ErrorMessage() const override { return Fails ? QStringLiteral("no runtime") : QString(); }
  bool SupportsControllerOptions() const override { return true; }
  bool Fails = false;
};

class TEnginesDouble final : public IBrowserEngines {
 public:
  bool ChromiumAvailable() const override { return Chromium; }
  // The browser reports its creation to the module that asks (and, once its
  // settings are written, its first load), as the runtime's would.
  std::unique_ptr<ICEFBkgBrowser> CreateChromiumBrowser(const QString& aName, TWinControl& aParent) override;
  std::unique_ptr<IWV2BkgBrowser> CreateWebView2Browser(const QString& aName, bool aPrivateMode, TWinControl&) override;
  const IWebView2Loader* WebView2Loader() const override { return HasWebView2 ? &Loader : nullptr; }
  void CopyChromiumConfig(TDownloadManager&, IBkgBrowser& aBrowser, bool aUpdate) override;
  void CopyWebView2Config(TDownloadManager&, IBkgBrowser& aBrowser) override;
  int ChromiumChildProcessCount() const override { return ChildProcesses; }
  std::unique_ptr<IURLRequestClient> CreateURLRequestClient(TWinControl&) override {
    return Chromium ? std::make_unique<TURLRequestClientDouble>(URLRequests) : nullptr;
  }
  std::shared_ptr<QStringList> URLRequests = std::make_shared<QStringList>();
  IPopupFormFactory* PopupForms() override { return PopupFactory.get(); }
  void ChromiumAppSettings(TCefRequestContextSettingsLink& aSettings) const override {
    aSettings.AcceptLanguageList = QStringLiteral("en-GB,en");
    aSettings.PersistSessionCookies = true;
  }
  std::shared_ptr<ICefRequestContextLink> NewRequestContext(
      const TCefRequestContextSettingsLink& aSettings, std::shared_ptr<ICefRequestContextHandlerLink>) override {
    NewContexts.push_back(aSettings);
    return std::make_shared<ICefRequestContextLink>();
  }
  // Set by a test that makes popups.
  std::shared_ptr<IPopupFormFactory> PopupFactory;
  std::vector<TCefRequestContextSettingsLink> NewContexts;

  bool Chromium = true;
  // The module the hidden browser was made for.
  TMainDataModule* Module = nullptr;
  // True: the browser raises the runtime's events (TestServices' engines).
  bool RaisesEvents = false;
  // False: the hidden browser's runtime never makes it.
  bool BrowsersCreate = true;
  bool HasWebView2 = false;
  // False: the bindings make no hidden WebView2 browser (the browser component is not there).
  bool MakesWebView2Browsers = true;
  TWebView2LoaderDouble Loader;
  int ChildProcesses = 0;
  // What was made and configured, in order ("cef WebBrowser7", "wv2 private ...").
  QStringList Log;
};

class TTorDouble final : public ITorControl {
 public:
  void CreateTorrcFile() override { Log << QStringLiteral("torrc"); }
  void CreateTorController() override { Log << QStringLiteral("controller"); }
  void UpdateTorConfig() override { Log << QStringLiteral("config"); }
  bool HasTorConnectionWarnings() override { return false; }
  QStringList Log;
};

// --- A main form that records what reaches it and closes nothing

class TRecordingMainForm final : public TCustomForm, public IMainDataModuleForm {
 public:
  using TCustomForm::TCustomForm;
  int Closes() const;
  std::vector<win::UINT> Received;
  // The module the dialogs reach through the main form, when a test sets it.
  IMainDataModule* MainDataModule() const override { return Module; }
  IMainDataModule* Module = nullptr;

 protected:
  void WndProc(TMessage& aMessage) override;
};

// --- The fixture

class TAppTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Every library loads, the rows run on test threads, nothing else.
  TMainModuleServices TestServices();
  // The same with the real download list: the hidden browser's downloads are its rows.
  TMainModuleServices TestServicesWithDownloadList();
  // A module owned and parented by the main form, not started.
  TMainDataModule& MakeModule(TMainModuleServices aServices);
  // Runs the start-up and pumps until the first tabbed window exists.
  bool StartModule(TMainDataModule& aModule);
  // The listed tabbed windows, first listed first.
  std::vector<TTabbedForm*> TabbedForms(TMainDataModule& aModule);
  // Stores a number (or a Boolean as 0 / 1) in the settings of the instance in
  // use, as the settings store keeps it; the next service object reads it.
  static void StoreSetting(const QString& aName, int aValue);
  static void StoreSetting(const QString& aName, const QString& aValue);
  // Pumps the main thread's messages for a moment.
  static void Pump(int aMs = 50);
  static bool PumpUntil(const std::function<bool()>& aDone, int aTimeoutMs = 5000);

  std::shared_ptr<TTestDialogService> Screen;
  std::unique_ptr<TPrivateDataFolders> Folders;
  std::unique_ptr<TRecordingMainForm> MainForm;
  std::shared_ptr<TThreadLog> ThreadLog = std::make_shared<TThreadLog>();

 private:
  std::shared_ptr<IDialogService> FPreviousScreen;
};

// A strip and a body of the main window's kinds (the body of class TBody) in a
// shown 800 by 500 form, over the service object, without a main module.
template <class TBody>
std::unique_ptr<TCustomForm> MakeTabWindow(TDownloadManager* aManager, TBrowserTabHeader*& aStrip, TBody*& aBody) {
  auto Form = std::unique_ptr<TCustomForm>(TComponent::Create<TCustomForm>());
  Form->SetBounds(40, 40, 800, 500);
  aStrip = TComponent::CreateOwned<TBrowserTabHeader>(*Form);
  aBody = TComponent::CreateOwned<TBody>(*Form);
  aStrip->SetParent(Form.get());
  aStrip->SetHeight(28);
  aBody->SetParent(Form.get());
  aBody->SetAlign(alClient);
  aStrip->SetTabBody(aBody);
  aBody->SetTabHeader(aStrip);
  aStrip->SetDownloadManager(aManager);
  aBody->SetDownloadManager(aManager);
  aStrip->AfterCreation();
  aBody->AfterCreation();
  Form->Show();
  return Form;
}

// --- Pages and panels of each class (their calls go to one shared log)

struct TRouteLog {
  QStringList Calls;
};

class TContentsPanelDouble : public TWinControl, public ITabContentsPanel {
 public:
  TContentsPanelDouble(TComponent* AOwner, std::shared_ptr<TRouteLog> aLog, QString aKind)
      : TWinControl(AOwner), FLog(std::move(aLog)), FKind(std::move(aKind)) {}
  bool SendCompMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM) override;
  void SendSwitchToFullScreen(int aAction) override;
  void CustomMouseWheelEvent(const TPoint& aScreenPoint, int aDelta) override;
  void HandleMouseWheelMsg(TMessage& aMessage, bool& aHandled) override;

 protected:
  void Record(const QString& aCall) { FLog->Calls << FKind + QLatin1Char(' ') + aCall; }

 private:
  std::shared_ptr<TRouteLog> FLog;
  QString FKind;
};

// A web panel of the interface TWeb (IWebPanel, or ICEFPanel for Chromium).
template <class TWeb>
class TWebPanelDouble final : public TWinControl, public TWeb {
 public:
  TWebPanelDouble(TComponent* AOwner, std::shared_ptr<TRouteLog> aLog, QString aKind)
      : TWinControl(AOwner), FLog(std::move(aLog)), FKind(std::move(aKind)) {}
  bool SendCompMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM) override {
    Record(QStringLiteral("post %1 %2").arg(aMsg).arg(aWParam));
    return true;
  }
  void SendSwitchToFullScreen(int aAction) override { Record(QStringLiteral("panel full screen %1").arg(aAction)); }
  void CustomMouseWheelEvent(const TPoint&, int aDelta) override { Record(QStringLiteral("wheel %1").arg(aDelta)); }
  void HandleMouseWheelMsg(TMessage&, bool& aHandled) override {
    Record(QStringLiteral("wheel message"));
    aHandled = true;
  }
  void SendAddressBarFocused() override { Record(QStringLiteral("address bar")); }
  void SendSearchBarFocused() override { Record(QStringLiteral("search bar")); }
  void SendBrowserHome() override { Record(QStringLiteral("home")); }
  void SendAddBookMark() override { Record(QStringLiteral("bookmark")); }
  void SendBrowserSwitchToFullScreen(int aAction) override {
    Record(QStringLiteral("browser full screen %1").arg(aAction));
  }
  bool IncZoomStep() override {
    Record(QStringLiteral("zoom in"));
    return true;
  }
  bool DecZoomStep() override {
    Record(QStringLiteral("zoom out"));
    return true;
  }
  bool IncZoomPct() override {
    Record(QStringLiteral("zoom in pct"));
    return true;
  }
  bool DecZoomPct() override {
    Record(QStringLiteral("zoom out pct"));
    return true;
  }

 private:
  void Record(const QString& aCall) { FLog->Calls << FKind + QLatin1Char(' ') + aCall; }
  std::shared_ptr<TRouteLog> FLog;
  QString FKind;
};

// The page kinds the tests route to, by page type: 2 a mail page with a plain
// contents panel, 15 a media player, 22 a web page of another engine, 24 a
// Chromium page; any other type the main window's own page of that type.
class TRoutingTabBody final : public TBrowserTabBody {
 public:
  explicit TRoutingTabBody(TComponent* AOwner) : TBrowserTabBody(AOwner) {}
  TTabPage* AddPage(int aPageType, bool aSwitchToNewPage, int aTask, bool aHidden) override;
  // Its doubles stand in for the legacy control's and Chromium's pages (private
  // ones too).
  bool EngineShowsTabs(const TMainDataModule* aOwner, int aPageType) const override {
    return (aPageType >= 22 && aPageType <= 25) || TBrowserTabBody::EngineShowsTabs(aOwner, aPageType);
  }

  std::shared_ptr<TRouteLog> Log = std::make_shared<TRouteLog>();
  // The media player opens these names (or fails when false).
  bool MediaOpens = true;
  // The context a private Chromium page of this body holds, when set.
  bool SharePrivateContext(std::shared_ptr<ICefRequestContextLink>& aContext,
                           const std::shared_ptr<ICefRequestContextHandlerLink>&) override {
    if (!PrivateContext) return false;
    aContext = PrivateContext;
    return true;
  }
  std::shared_ptr<ICefRequestContextLink> PrivateContext;
};

// Tabbed windows built with TRoutingTabBody.
class TRoutingTabFactory final : public IBrowserTabFactory {
 public:
  TTabHeader* CreateTabHeader(TCustomForm& aOwner) override;
  TTabBody* CreateTabBody(TCustomForm& aOwner) override;
};

// A Chromium popup window.
class TCEFPopupFormDouble final : public TCustomForm, public ICEFPopupBrowserForm {
 public:
  using TCustomForm::TCustomForm;
  void SetPrivateMode(bool aValue) override { Calls << QStringLiteral("private %1").arg(aValue); }
  void AfterCreation() override { Calls << QStringLiteral("after creation ") + Name(); }
  bool InitializedPopup() const override { return true; }
  bool ClosingBrowser() const override { return false; }
  void UpdateCfg() override { Calls << QStringLiteral("config"); }
  void UpdateTranslation() override { Calls << QStringLiteral("translation"); }
  void BrowserRefresh(bool aIgnoreCache) override { Calls << QStringLiteral("refresh %1").arg(aIgnoreCache); }
  void IncZoomStep() override { Calls << QStringLiteral("zoom in"); }
  void DecZoomStep() override { Calls << QStringLiteral("zoom out"); }
  void IncZoomPct() override { Calls << QStringLiteral("zoom in pct"); }
  void DecZoomPct() override { Calls << QStringLiteral("zoom out pct"); }
  void SendBrowserHome() override { Calls << QStringLiteral("home"); }
  void SendBrowserSwitchToFullScreen(int aAction) override { Calls << QStringLiteral("full screen %1").arg(aAction); }
  void SendAddBookMark() override { Calls << QStringLiteral("bookmark"); }
  bool SendCompMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM) override {
    Calls << QStringLiteral("post %1 %2").arg(aMsg).arg(aWParam);
    return true;
  }
  void HandleMouseWheelMsg(TMessage&, bool& aHandled) override {
    Calls << QStringLiteral("wheel message");
    aHandled = true;
  }
  bool NotifyKeyUp(int aKey) override {
    Calls << QStringLiteral("key up %1").arg(aKey);
    return true;
  }
  bool NotifyKeyDown(int aKey) override {
    Calls << QStringLiteral("key down %1").arg(aKey);
    return true;
  }
  bool HasClientHandler() const override { return HasClient; }
  bool CreateClientHandler(const QString& aTargetUrl, const QString&, int, const TCefPopupFeaturesLink&,
                           ICefWindowInfoLink&, std::shared_ptr<ICefClientLink>& aClient, ICefBrowserSettingsLink&,
                           bool aPrivateMode) override {
    Calls << QStringLiteral("client for %1 private %2").arg(aTargetUrl).arg(aPrivateMode);
    HasClient = true;
    aClient = std::make_shared<ICefClientLink>();
    return true;
  }
  void CopyOwnPopUpInfo(TPopUpInfo& aPopUpInfo) override {
    aPopUpInfo.Left = Left();
    aPopUpInfo.Top = Top();
    aPopUpInfo.Width = Width();
    aPopUpInfo.Height = Height();
  }
  bool OpenURI(const QString& aURI) override {
    Calls << QStringLiteral("open ") + aURI;
    return true;
  }
  bool SharePrivateContext(std::shared_ptr<ICefRequestContextLink>& aContext,
                           const std::shared_ptr<ICefRequestContextHandlerLink>&) override {
    if (!PrivateContext) return false;
    aContext = PrivateContext;
    return true;
  }
  void SetDefaultURL(const QString& aURL) override { Calls << QStringLiteral("default ") + aURL; }
  void SetMustCreateBrowser(bool aValue) override { Calls << QStringLiteral("own browser %1").arg(aValue); }
  void SetCanLoadChromeScheme(bool aValue) override { Calls << QStringLiteral("chrome scheme %1").arg(aValue); }
  bool HasClient = false;
  std::shared_ptr<ICefRequestContextLink> PrivateContext;
  QStringList Calls;

 protected:
  void WndProc(TMessage& aMessage) override;
};

// A popup window of any engine that lets the commands no test looks at pass.
template <class TKind>
class TQuietPopupForm : public TCustomForm, public TKind {
 public:
  using TCustomForm::TCustomForm;
  bool ClosingBrowser() const override { return false; }
  void UpdateCfg() override {}
  void UpdateTranslation() override {}
  void BrowserRefresh(bool) override {}
  void IncZoomStep() override {}
  void DecZoomStep() override {}
  void IncZoomPct() override {}
  void DecZoomPct() override {}
  void SendBrowserHome() override {}
  void SendBrowserSwitchToFullScreen(int) override {}
  void SendAddBookMark() override {}
  bool SendCompMessage(win::UINT, win::WPARAM, win::LPARAM) override { return true; }
  void HandleMouseWheelMsg(TMessage&, bool&) override {}
};

// The legacy control's popup and the WebView2 popup, recording as above.
template <class TKind>
class TEnginePopupFormDouble final : public TQuietPopupForm<TKind> {
 public:
  using TQuietPopupForm<TKind>::TQuietPopupForm;
  void SetPrivateMode(bool aValue) override { Calls << QStringLiteral("private %1").arg(aValue); }
  void AfterCreation() override { Calls << QStringLiteral("after creation ") + this->Name(); }
  bool InitializedPopup() const override { return true; }
  std::shared_ptr<IWebBrowserDispatchLink> ApplicationDispatch() { return Dispatch; }
  int ActiveFileDownloads() { return Downloads; }
  void SetArgs(std::shared_ptr<IWV2NewWindowArgsLink> aArgs) { Args = std::move(aArgs); }
  void ApplyWindowFeatures() { Calls << QStringLiteral("features"); }
  std::shared_ptr<IWebBrowserDispatchLink> Dispatch = std::make_shared<IWebBrowserDispatchLink>();
  std::shared_ptr<IWV2NewWindowArgsLink> Args;
  int Downloads = 0;
  QStringList Calls;
};
using TIEPopupFormDouble = TEnginePopupFormDouble<IIEPopupBrowserForm>;
using TWV2PopupFormDouble = TEnginePopupFormDouble<IWV2PopupBrowserForm>;

// Makes the popup doubles; each made window is kept in Made (the owner frees it).
class TPopupFactoryDouble final : public IPopupFormFactory {
 public:
  TCustomForm* CreateCEFPopup(TComponent& aOwner) override {
    return Keep(TComponent::CreateOwned<TCEFPopupFormDouble>(aOwner));
  }
  TCustomForm* CreateIEPopup(TComponent& aOwner) override {
    return Keep(TComponent::CreateOwned<TIEPopupFormDouble>(aOwner));
  }
  TCustomForm* CreateWV2Popup(TComponent& aOwner) override {
    return Keep(TComponent::CreateOwned<TWV2PopupFormDouble>(aOwner));
  }
  std::vector<TCustomForm*> Made;

 private:
  TCustomForm* Keep(TCustomForm* aForm) {
    Made.push_back(aForm);
    return aForm;
  }
};

// The popup without the Chromium interface.
class TPlainPopupFormDouble final : public TCustomForm, public IPopupBrowserForm {
 public:
  using TCustomForm::TCustomForm;
  void SetPrivateMode(bool aValue) override { Calls << QStringLiteral("private %1").arg(aValue); }
  void AfterCreation() override { Calls << QStringLiteral("after creation ") + Name(); }
  bool InitializedPopup() const override { return true; }
  bool ClosingBrowser() const override { return false; }
  void UpdateCfg() override { Calls << QStringLiteral("config"); }
  void UpdateTranslation() override { Calls << QStringLiteral("translation"); }
  void BrowserRefresh(bool aIgnoreCache) override { Calls << QStringLiteral("refresh %1").arg(aIgnoreCache); }
  void IncZoomStep() override { Calls << QStringLiteral("zoom in"); }
  void DecZoomStep() override { Calls << QStringLiteral("zoom out"); }
  void IncZoomPct() override { Calls << QStringLiteral("zoom in pct"); }
  void DecZoomPct() override { Calls << QStringLiteral("zoom out pct"); }
  void SendBrowserHome() override { Calls << QStringLiteral("home"); }
  void SendBrowserSwitchToFullScreen(int aAction) override { Calls << QStringLiteral("full screen %1").arg(aAction); }
  void SendAddBookMark() override { Calls << QStringLiteral("bookmark"); }
  bool SendCompMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM) override {
    Calls << QStringLiteral("post %1 %2").arg(aMsg).arg(aWParam);
    return true;
  }
  void HandleMouseWheelMsg(TMessage&, bool& aHandled) override {
    Calls << QStringLiteral("wheel message");
    aHandled = true;
  }
  QStringList Calls;
};

// --- Pictures of the program's windows

// Compares a render with the picture aName in docs/, or writes it there when
// QUILL_WRITE_PICTURES is set. Anti-aliased text and edges may differ a little
// between font and Qt builds, so a few pixels may differ, and by a little.
void ExpectLikePicture(const QImage& aRender, const char* aName);
