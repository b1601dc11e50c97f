/*
 * Drives a main module in tests without real browser engines and compares rendered windows with
 * stored pictures. The fixture replaces process-wide state before a test and puts it back
 * afterwards. The main form owns the modules made on it, so they die with it. Engine doubles call
 * back into the module they were made for, partly at once and partly through the event loop, so a
 * test must pump before it looks for results. Page and panel doubles write to one shared call log,
 * which shows where a command was routed and in what order.
 */
#include "AppTestSupport.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstdlib>

#include "platform/vcl/Application.h"
#include "platform/vcl/Desktop.h"
#include "platform/vcl/Screens.h"
#include "platform/win/Messages.h"
#include "platform/win/Registry.h"
#include "resources/downloads/uFileDownloaderManagerThread.h"
#include "service/manager/uDownloadManager.h"
#include "ui/tabs/uTabHeader.h"

// --- Engines

std::unique_ptr<ICEFBkgBrowser> TEnginesDouble::CreateChromiumBrowser(const QString& aName, TWinControl& aParent) {
  Log << QStringLiteral("cef ") + aName;
  auto Browser = std::make_unique<TBkgBrowserDouble>(aName);
  // Null when the parent is not a main module; the browser is then made without event callbacks.
  // The member follows the latest call.
  Module = dynamic_cast<TMainDataModule*>(&aParent);
  Browser->Creates = BrowsersCreate;
  // Its runtime browser exists only once made.
  if (RaisesEvents || !BrowsersCreate) Browser->IsInitialized = false;
  if (Module != nullptr && RaisesEvents) {
    // The callbacks capture this local pointer, not the member, so a later call with another
    // parent does not redirect an earlier browser's events.
    TMainDataModule* const Made = Module;
    // Runs inside the browser's CreateBrowser, before that returns; the four callbacks below are
    // queued on zero timers and need a pumped loop.
    Browser->Events.AfterCreated = [Made] { Made->CEFAfterCreated(); };
    Browser->Events.BeforeClose = [Made] { Made->CEFBeforeClose(); };
    Browser->Events.CookieVisitorDestroyed = [Made] { Made->CEFCookieVisitorDestroyed(); };
    Browser->Events.CookiesDeleted = [Made] { Made->CEFCookiesDeleted(); };
    Browser->Events.CookiesFlushed = [Made] { Made->CEFCookiesFlushed(); };
  }
  return Browser;
}

std::unique_ptr<IWV2BkgBrowser> TEnginesDouble::CreateWebView2Browser(const QString& aName, bool aPrivateMode,
                                                                      TWinControl&) {
  // Logged before the refusal below, so a failed attempt still shows in the log.
  Log << (aPrivateMode ? QStringLiteral("wv2 private ") : QStringLiteral("wv2 ")) + aName;
  if (!MakesWebView2Browsers) return nullptr;
  return std::make_unique<TWV2BrowserDouble>(aName, aPrivateMode);
}

// The load end is raised synchronously, before this call returns. It needs a browser already
// initialized, so with events on, a copy made before CreateBrowser has succeeded is just logged.
void TEnginesDouble::CopyChromiumConfig(TDownloadManager&, IBkgBrowser& aBrowser, bool aUpdate) {
  Log << QStringLiteral("cef config %1 %2").arg(aBrowser.Name()).arg(aUpdate);
  // The settings written into the made browser: its blank page loads.
  if (aUpdate && RaisesEvents && Module != nullptr && aBrowser.Initialized()) Module->CEFLoadEnd();
}

void TEnginesDouble::CopyWebView2Config(TDownloadManager&, IBkgBrowser& aBrowser) {
  Log << QStringLiteral("wv2 config ") + aBrowser.Name();
}

// --- The main form

int TRecordingMainForm::Closes() const {
  return static_cast<int>(std::count(Received.begin(), Received.end(), win::WM_CLOSE));
}

void TRecordingMainForm::WndProc(TMessage& aMessage) {
  // Recorded before dispatch, so messages sent while the base class handles this one come after it
  // in the list.
  Received.push_back(aMessage.Msg);
  // Swallowed once recorded: the base class never sees the close, so the form survives and
  // Closes() can count repeated requests.
  if (aMessage.Msg == win::WM_CLOSE) return;
  TCustomForm::WndProc(aMessage);
}

void TCEFPopupFormDouble::WndProc(TMessage& aMessage) {
  // Keeps ordinary window traffic such as painting out of the log; the application's own messages,
  // from WM_APP up, are noted and still passed on.
  if (aMessage.Msg >= win::WM_APP) Calls << QStringLiteral("message %1").arg(aMessage.Msg);
  TCustomForm::WndProc(aMessage);
}

// --- The fixture

void TAppTest::SetUp() {
  EnsureApplication();
  // Saved before the replacement below, since TearDown restores this pointer.
  FPreviousScreen = DialogService();
  Screen = std::make_shared<TTestDialogService>();
  SetDialogService(Screen);
  Folders = std::make_unique<TPrivateDataFolders>();
  MainForm = TComponent::Create<TRecordingMainForm>();
  // Called for its effect: as in the VCL, asking for the handle creates the window, so messages
  // have a target from here on.
  MainForm->Handle();
  Application()->SetMainForm(MainForm.get());
  // The program is not in front unless a test says so.
  SetForegroundWindowOverride([] { return win::HWND{0}; });
  // A process-wide flag that TearDown leaves alone, so a value set by an earlier test is cleared
  // here.
  SetMustRestart(false);
}

void TAppTest::TearDown() {
  // Goes first: destroying the form also destroys the modules it owns, while the private folders
  // and the test dialog service still exist. References from MakeModule are dead after this.
  MainForm.reset();
  Application()->SetMainForm(nullptr);
  // Drains what the destruction left queued, so it does not run during the next test.
  win::ProcessMessages();
  SetForegroundWindowOverride({});
  // SetUp does not set the monitors or the tab factory; both are cleared here for tests that did.
  SetMonitorsOverride(std::nullopt);
  SetBrowserTabFactory(nullptr);
  Folders.reset();
  SetDialogService(FPreviousScreen);
}

TMainModuleServices TAppTest::TestServices() {
  TMainModuleServices Services;
  auto Engines = std::make_shared<TEnginesDouble>();
  // Set through the concrete pointer, before it is moved into the services.
  Engines->RaisesEvents = true;
  Services.Engines = std::move(Engines);
  Services.LoadHunspellLibrary = [] { return true; };
  Services.LoadWebPLibrary = [] { return true; };
  Services.LoadSQLiteLibrary = [] { return true; };
  // The lambda shares ownership of the fixture's log, so managers prepared from different service
  // sets write to the same one.
  Services.PrepareDownloadManager = [Log = ThreadLog](TDownloadManager& aManager) { UseTestThreads(aManager, Log); };
  return Services;
}

TMainModuleServices TAppTest::TestServicesWithDownloadList() {
  TMainModuleServices Services = TestServices();
  // The capture copies the old hook before the assignment replaces it, so Prepare calls the base
  // version and not itself.
  Services.PrepareDownloadManager = [Prepare = Services.PrepareDownloadManager](TDownloadManager& aManager) {
    Prepare(aManager);
    // Must follow Prepare, so that the real thread stands for this one kind whatever the base hook
    // installed.
    aManager.SetThreadFactory(TManagedThread::FileDownloaderManager,
                              [](TDownloadManager& aOwner) -> std::unique_ptr<win::TThread> {
                                return std::make_unique<TFileDownloaderManagerThread>(&aOwner);
                              });
  };
  return Services;
}

TMainDataModule& TAppTest::MakeModule(TMainModuleServices aServices) {
  // The form frees the module; callers must not delete it. The services are consumed by the move.
  auto* Module = TComponent::CreateOwned<TMainDataModule>(*MainForm, std::move(aServices));
  Module->SetParent(MainForm.get());
  return *Module;
}

bool TAppTest::StartModule(TMainDataModule& aModule) {
  aModule.AfterCreation();
  // Waits up to ten seconds, twice the usual limit, and returns as soon as a window is open. A
  // timeout gives false, so callers have to check the result.
  return PumpUntil([&] { return aModule.Forms().HasOpenTabbedForms(); }, 10000);
}

std::vector<TTabbedForm*> TAppTest::TabbedForms(TMainDataModule& aModule) {
  std::vector<TTabbedForm*> Result;
  // Inserting at the front reverses the visiting order: forms visited as C, B, A come back as A,
  // B, C.
  aModule.Forms().ForEachTabbedForm([&](TTabbedForm& aForm) { Result.insert(Result.begin(), &aForm); });
  return Result;
}

void TAppTest::StoreSetting(const QString& aName, int aValue) {
  win::TRegistryKey Key;
  // A failed ASSERT leaves this helper but not the calling test, which goes on with the failure
  // recorded.
  ASSERT_TRUE(Key.OpenKey(win::HKEY_CURRENT_USER, QStringLiteral("\\Software\\Quillmere\\instance1\\"), true));
  ASSERT_TRUE(Key.WriteInteger(aName, aValue));
}

// Takes text; a bool argument promotes to int and picks the other overload.
void TAppTest::StoreSetting(const QString& aName, const QString& aValue) {
  win::TRegistryKey Key;
  ASSERT_TRUE(Key.OpenKey(win::HKEY_CURRENT_USER, QStringLiteral("\\Software\\Quillmere\\instance1\\"), true));
  ASSERT_TRUE(Key.WriteString(aName, aValue));
}

// Serves both the platform layer's messages and Qt's events until the time is up, even when idle.
// With 0 the loop body never runs, so nothing is pumped.
void TAppTest::Pump(int aMs) {
  QElapsedTimer Timer;
  Timer.start();
  while (Timer.elapsed() < aMs) {
    win::ProcessMessages();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
}

bool TAppTest::PumpUntil(const std::function<bool()>& aDone, int aTimeoutMs) {
  QElapsedTimer Timer;
  Timer.start();
  // The condition is tested before the clock, so one already true succeeds without pumping, and
  // one that turns true in the last round still wins over the timeout.
  while (!aDone()) {
    if (Timer.elapsed() > aTimeoutMs) return false;
    win::ProcessMessages();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  return true;
}

// --- Pages and panels

bool TContentsPanelDouble::SendCompMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM) {
  // Record puts the panel's kind in front, so message 1025 with parameter 3 on the mail panel
  // reads "mail post 1025 3".
  Record(QStringLiteral("post %1 %2").arg(aMsg).arg(aWParam));
  return true;
}

void TContentsPanelDouble::SendSwitchToFullScreen(int aAction) {
  Record(QStringLiteral("panel full screen %1").arg(aAction));
}

void TContentsPanelDouble::CustomMouseWheelEvent(const TPoint&, int aDelta) {
  Record(QStringLiteral("wheel %1").arg(aDelta));
}

void TContentsPanelDouble::HandleMouseWheelMsg(TMessage&, bool& aHandled) {
  Record(QStringLiteral("wheel message"));
  // Tells the caller that the wheel message was taken.
  aHandled = true;
}

namespace {

class TMailPageDouble final : public TTabPage, public IBrowserTabPage {
 public:
  using TTabPage::TTabPage;
  void ReadOpenTabInfo(TTabInfoList&) override {}

 protected:
  int GetPageType() override { return 2; }
};

class TMediaPageDouble final : public TTabPage, public IMediaPlayerTabPage {
 public:
  TMediaPageDouble(TComponent* AOwner, std::shared_ptr<TRouteLog> aLog, bool aOpens)
      : TTabPage(AOwner), FLog(std::move(aLog)), FOpens(aOpens) {}
  void ReadOpenTabInfo(TTabInfoList&) override {}
  bool OpenAnyFile(const QString& aFileName) override {
    FLog->Calls << QStringLiteral("media open ") + aFileName;
    // The answer was fixed when the page was made; changing MediaOpens on the body affects later
    // pages.
    return FOpens;
  }

 protected:
  int GetPageType() override { return 15; }

 private:
  std::shared_ptr<TRouteLog> FLog;
  bool FOpens;
};

// A web page of the page interface TPage (IWebTabPage, or ICEFTabPage).
template <class TPage>
class TWebPageDouble final : public TTabPage, public TPage {
 public:
  TWebPageDouble(TComponent* AOwner, std::shared_ptr<TRouteLog> aLog, int aType)
      : TTabPage(AOwner), FLog(std::move(aLog)), FType(aType) {}
  void ReadOpenTabInfo(TTabInfoList&) override {}
  bool CanShowDevTools() override { return FType == 24; }
  bool CanZoom() override { return true; }
  void ShowExternalIPInfo(const QString& aIP) override { FLog->Calls << QStringLiteral("ip ") + aIP; }
  // Written without override, as are the three methods below, so the template also compiles for a
  // page interface that does not declare them. Where TPage has a matching virtual, it is still
  // overridden.
  bool NotifyKeyUp(int aKey) {
    FLog->Calls << QStringLiteral("page key up %1").arg(aKey);
    return true;
  }
  bool NotifyKeyDown(int aKey) {
    FLog->Calls << QStringLiteral("page key down %1").arg(aKey);
    return true;
  }
  void SetNewBrowserParent(win::HWND aNewParent) {
    FLog->Calls << QStringLiteral("browser parent %1").arg(aNewParent);
  }
  void RestoreBrowserParent() { FLog->Calls << QStringLiteral("browser parent restored"); }

 protected:
  int GetPageType() override { return FType; }

 private:
  std::shared_ptr<TRouteLog> FLog;
  int FType;
};

// The page both owns and parents the panel, so the panel is freed with it; the extra arguments
// follow the owner in the panel's constructor.
template <class TPanel, class... TArgs>
void AddPanel(TTabPage& aPage, TArgs&&... aArgs) {
  auto* Panel = TComponent::CreateOwned<TPanel>(aPage, std::forward<TArgs>(aArgs)...);
  Panel->SetParent(&aPage);
}

}  // namespace

TTabPage* TRoutingTabBody::AddPage(int aPageType, bool aSwitchToNewPage, int aTask, bool aHidden) {
  TTabPage* Page = nullptr;
  switch (aPageType) {
    case 2:
      Page = TComponent::CreateOwned<TMailPageDouble>(*this);
      AddPanel<TContentsPanelDouble>(*Page, Log, QStringLiteral("mail"));
      break;
    case 15:
      Page = TComponent::CreateOwned<TMediaPageDouble>(*this, Log, MediaOpens);
      AddPanel<TContentsPanelDouble>(*Page, Log, QStringLiteral("media"));
      break;
    case 22:
      Page = TComponent::CreateOwned<TWebPageDouble<IWebTabPage>>(*this, Log, 22);
      AddPanel<TWebPanelDouble<IWebPanel>>(*Page, Log, QStringLiteral("web"));
      break;
    case 24:
      Page = TComponent::CreateOwned<TWebPageDouble<ICEFTabPage>>(*this, Log, 24);
      AddPanel<TWebPanelDouble<ICEFPanel>>(*Page, Log, QStringLiteral("cef"));
      break;
    default:
      // Returns directly, so the set-up after the switch applies to the doubles alone.
      return TBrowserTabBody::AddPage(aPageType, aSwitchToNewPage, aTask, aHidden);
  }
  Page->SetParent(this);
  Page->SetDefaultTask(aTask);
  Page->SetHidden(aHidden);
  Page->SetSwitchToThisPage(aSwitchToNewPage);
  Page->SetTabBody(this);
  return Page;
}

TTabHeader* TRoutingTabFactory::CreateTabHeader(TCustomForm& aOwner) {
  // The strip is the program's own class; just the body is replaced, so tests exercise real strip
  // code.
  return TComponent::CreateOwned<TBrowserTabHeader>(aOwner);
}

TTabBody* TRoutingTabFactory::CreateTabBody(TCustomForm& aOwner) {
  return TComponent::CreateOwned<TRoutingTabBody>(aOwner);
}

void ExpectLikePicture(const QImage& aRender, const char* aName) {
  const QString Path = QStringLiteral(QUILL_TEST_DATA_DIR "/../docs/") + QLatin1String(aName);
  // Both pictures are brought to one format without alpha, so the comparison covers red, green and
  // blue.
  const QImage Render = aRender.convertToFormat(QImage::Format_RGB32);
  // Tests for presence, not value: even an empty variable or "0" rewrites the picture and skips
  // the comparison.
  if (qEnvironmentVariableIsSet("QUILL_WRITE_PICTURES")) {
    ASSERT_TRUE(Render.save(Path)) << qPrintable(Path);
    return;
  }
  QImage Golden(Path);
  ASSERT_FALSE(Golden.isNull()) << qPrintable(Path);
  Golden = Golden.convertToFormat(QImage::Format_RGB32);
  // Must hold before the loop, which reads both pictures at the same coordinates.
  ASSERT_EQ(Render.size(), Golden.size()) << aName;
  int Differing = 0;
  for (int Y = 0; Y < Render.height(); ++Y)
    for (int X = 0; X < Render.width(); ++X) {
      const QRgb A = Render.pixel(X, Y);
      const QRgb B = Golden.pixel(X, Y);
      // The largest channel difference decides: 100 against 148 passes, 100 against 149 counts as
      // differing.
      if (std::max({std::abs(qRed(A) - qRed(B)), std::abs(qGreen(A) - qGreen(B)), std::abs(qBlue(A) - qBlue(B))}) > 48)
        ++Differing;
    }
  // Allows one pixel in 200: an 800 by 500 render may have 2000 differing pixels. The division
  // rounds down, so below 200 pixels none may differ.
  EXPECT_LE(Differing, Render.width() * Render.height() / 200) << aName;
}
