// The main module with the program's own WebView2 engines on the scripted runtime:
// its two hidden browsers are the binding's components, their start-up bits come
// from their own creation, the service object's settings reach them, and the
// cookie job of the close runs on them.
#include "support/app/ScriptedChromiumEngines.h"
#include "ManagerTestDoubles.h"
#include "app/uBrowserEngineLinks.h"
#include "app/uMainDataModule.h"
#include "app/uMainModuleMessages.h"
#include "app/uWebView2Link.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/VclTestSupport.h"
#include "platform/win/Messages.h"
#include "service/manager/uManagerMessages.h"
#include "service/manager/uManagerSettings.h"
#include "service/manager/uThreadFactories.h"
#include "webview2/WVBrowserFixture.h"
#include "webview2/uWVMiscFunctions.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonObject>
#include <atomic>

namespace webview2test {
namespace {

constexpr unsigned kWV2Bits = DM_STATUS_WV2_BROWSER_READY | DM_STATUS_WV2_PRIVATE_BROWSER_READY;

// The module's view of the runtime: whatever the binding's global loader says.
class TGlobalLoaderView final : public IWebView2Loader {
 public:
  bool Initialized() const override {
    const IWVGlobalLoader* loader = GlobalWebView2Loader();
    return loader != nullptr && loader->Initialized();
  }
  bool Failed() const override { return false; }
  QString ErrorMessage() const override { return {}; }
  bool SupportsControllerOptions() const override { return true; }
};

// A runtime whose environment never becomes ready; it counts how often a
// browser asked whether it had.
class TNeverReadyLoader final : public IWVGlobalLoader {
 public:
  void AppendErrorLog(const wvstring&) override {}
  bool ReRaiseExceptions() const override { return false; }
  bool Initialized() const override {
    ++Asked;
    return false;
  }
  webview2::ICoreWebView2Environment* Environment() const override { return nullptr; }
  mutable std::atomic<int> Asked{0};
};

class WVMainModule : public WVBrowserFixture {
 protected:
  void SetUp() override {
    WVBrowserFixture::SetUp();
    EnsureApplication();
    fFolders = std::make_unique<TPrivateDataFolders>();
    fMainForm = TComponent::Create<TCustomForm>();
    (void)fMainForm->Handle();
    Application()->SetMainForm(fMainForm.get());
  }
  void TearDown() override {
    fMainForm.reset();
    Application()->SetMainForm(nullptr);
    (void)win::ProcessMessages();
    fFolders.reset();
    SetGlobalWebView2Loader(nullptr);
    WVBrowserFixture::TearDown();
  }
  // A module over the program's WebView2 engines, its other collaborators as the
  // program's tests give them; not started.
  TMainDataModule& MakeModule() {
    TMainModuleServices services;
    services.LoadHunspellLibrary = [] { return true; };
    services.LoadWebPLibrary = [] { return true; };
    services.LoadSQLiteLibrary = [] { return true; };
    services.PrepareDownloadManager = [log = fThreadLog](TDownloadManager& aManager) { UseTestThreads(aManager, log); };
    // The Chromium runtime's hidden browser is scripted: only WebView2 is here.
    services.Engines = MakeScriptedChromiumEngines(fEngines);
    auto* module = TComponent::CreateOwned<TMainDataModule>(*fMainForm, std::move(services));
    module->SetParent(fMainForm.get());
    return *module;
  }
  // The module's retries are Qt timers: both loops are pumped.
  [[nodiscard]] static bool PumpUntil(const std::function<bool()>& aDone, int aTimeoutMs = kPumpMs) {
    QElapsedTimer timer;
    timer.start();
    while (!aDone()) {
      if (timer.elapsed() > aTimeoutMs) return false;
      (void)win::ProcessMessages();
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
  }
  static void Pump(int aMs) { (void)PumpUntil([] { return false; }, aMs); }
  [[nodiscard]] static unsigned ReadyBits(TMainDataModule& aModule) {
    return InitializedThreads(aModule.DownloadManager());
  }
  // Starts the module and pumps until the start-up has ended (the settings can be
  // written again).
  [[nodiscard]] bool StartModule(TMainDataModule& aModule) {
    aModule.AfterCreation();
    return PumpUntil(
        [&] {
          return ReadyBits(aModule) == DM_STATUS_ALL_READY && ManagerSettings(aModule.DownloadManager())->Status() == 0;
        },
        10000);
  }
  [[nodiscard]] int ErrorBoxes() const { return static_cast<int>(fDialogs->Boxes.size()); }

  std::shared_ptr<IBrowserEngines> fEngines = MakeWebView2Engines(std::make_shared<TGlobalLoaderView>());
  std::shared_ptr<TThreadLog> fThreadLog = std::make_shared<TThreadLog>();
  std::unique_ptr<TPrivateDataFolders> fFolders;
  std::unique_ptr<TCustomForm> fMainForm;
};

TEST_F(WVMainModule, BothHiddenBrowsersAreMadeByTheBindingAndReportTheirBitsWhenCreated) {
  StartLoader();
  TMainDataModule& module = MakeModule();
  module.AfterCreation();
  ASSERT_NE(module.WV2WebBrowser(), nullptr);
  ASSERT_NE(module.WV2WebBrowserPM(), nullptr);
  // Creation has only been asked for: no bit yet.
  EXPECT_EQ(ReadyBits(module) & kWV2Bits, 0u);
  ASSERT_TRUE(PumpUntil([&] { return ReadyBits(module) == DM_STATUS_ALL_READY; }, 10000))
      << std::hex << ReadyBits(module);
  EXPECT_EQ(ErrorBoxes(), 0);
  EXPECT_TRUE(module.WV2WebBrowser()->Initialized());
  EXPECT_TRUE(module.WV2WebBrowserPM()->Initialized());
  EXPECT_FALSE(module.WV2WebBrowser()->IsInPrivateModeEnabled());
  EXPECT_TRUE(module.WV2WebBrowserPM()->IsInPrivateModeEnabled());
  // Each controller's options: the normal one without a profile, the private one with its own.
  QStringList profiles;
  for (const auto& call : ArgumentsOf(QStringLiteral("put_ProfileName"))) profiles << call.value(u"value").toString();
  profiles.sort();
  EXPECT_EQ(profiles, QStringList({QString(), QStringLiteral("PrivateMode")}));
  // Each one's creation pushed the settings to it.
  EXPECT_EQ(ArgumentsOf(QStringLiteral("put_IsPasswordAutosaveEnabled")).size(), 2);
  EXPECT_EQ(ArgumentsOf(QStringLiteral("put_IsGeneralAutofillEnabled")).size(), 2);
  // The engine's own agent cannot be recorded while the start-up runs, so the push
  // brings none: each browser keeps its own rather than an empty one.
  EXPECT_TRUE(ManagerSettings(module.DownloadManager())->WV2WBOrigUserAgent().isEmpty());
  EXPECT_TRUE(ArgumentsOf(QStringLiteral("put_UserAgent")).isEmpty());
  EXPECT_FALSE(module.WV2WebBrowser()->UserAgent().isEmpty());
  EXPECT_FALSE(module.WV2WebBrowserPM()->UserAgent().isEmpty());
}

// The service object's push through the engines, on the module's live browser and
// on one that was never created.
TEST_F(WVMainModule, TheSettingsPushReachesOnlyAnInitialisedBrowser) {
  StartLoader();
  TMainDataModule& module = MakeModule();
  ASSERT_TRUE(StartModule(module));
  TDownloadManager& manager = *module.DownloadManager();
  TDMSettings& settings = *ManagerSettings(&manager);
  // What the module records as the engine's own agent once the start-up is over.
  const QString engineAgent = QStringLiteral("Engine/2.0");
  settings.SetWV2WBOrigUserAgent(engineAgent);
  ASSERT_EQ(settings.WV2WBOrigUserAgent(), engineAgent);
  struct TCase {
    const char* Name;
    int Script;
    int UserAgentIdx;
    QString UserAgent;
    const char* ExpectedScript;  // "" when the setting is left as it is
    QString ExpectedUserAgent;
  };
  const TCase cases[] = {
      {"1 enables", 1, 1, QStringLiteral("Mine/1.0"), "true", QStringLiteral("Mine/1.0")},
      {"2 disables; entry 5 is the engine's agent", 2, 5, QStringLiteral("Mine/1.0"), "false", engineAgent},
      {"0 leaves it; no agent is the engine's", 0, 1, QString(), "", engineAgent},
  };
  for (const TCase& row : cases) {
    settings.SetWV2WBJavascript(row.Script);
    settings.SetWV2WBUserAgentIdx(row.UserAgentIdx);
    settings.SetWV2WBUserAgent(row.UserAgent);
    Runtime().clearCallLog();
    fEngines->CopyWebView2Config(manager, *module.WV2WebBrowser());
    const auto script = ArgumentsOf(QStringLiteral("put_IsScriptEnabled"));
    if (*row.ExpectedScript == '\0') {
      EXPECT_TRUE(script.isEmpty()) << row.Name;
    } else {
      ASSERT_EQ(script.size(), 1) << row.Name;
      EXPECT_EQ(script.front().value(u"value").toBool(), QLatin1String(row.ExpectedScript) == u"true") << row.Name;
    }
    const auto agent = ArgumentsOf(QStringLiteral("put_UserAgent"));
    ASSERT_EQ(agent.size(), 1) << row.Name;
    EXPECT_EQ(agent.front().value(u"value").toString(), row.ExpectedUserAgent) << row.Name;
    EXPECT_EQ(module.WV2WebBrowser()->UserAgent(), row.ExpectedUserAgent) << row.Name;
  }
  // A browser of the same engines that was never created hears nothing.
  auto idle = fEngines->CreateWebView2Browser(QStringLiteral("WebBrowser99"), false, *fMainForm);
  ASSERT_NE(idle, nullptr);
  Runtime().clearCallLog();
  fEngines->CopyWebView2Config(manager, *idle);
  EXPECT_TRUE(CallLog().isEmpty());
}

// A runtime whose environment never arrives: each browser is tried once and then
// 30 times more, 100 ms apart, and its bit is reported failed once.
TEST_F(WVMainModule, ABrowserThatCannotBeCreatedIsRetriedThirtyTimesAndFails) {
  fLoader.reset();
  TNeverReadyLoader never;
  SetGlobalWebView2Loader(&never);
  TMainDataModule& module = MakeModule();
  QElapsedTimer clock;
  clock.start();
  module.AfterCreation();
  ASSERT_TRUE(PumpUntil([&] { return ErrorBoxes() == 2; }, 10000)) << never.Asked;
  // Two browsers, 31 tries each; the retries were queued, never slept.
  EXPECT_GE(clock.elapsed(), 30 * 100);
  Pump(300);
  EXPECT_EQ(never.Asked, 2 * 31);
  EXPECT_EQ(ErrorBoxes(), 2);
  EXPECT_EQ(ReadyBits(module) & kWV2Bits, 0u);
  EXPECT_FALSE(module.WV2WebBrowser()->Initialized());
  SetGlobalWebView2Loader(nullptr);
}

// A controller the runtime refuses is the browser's initialisation error: the
// start-up ends with the engine error after that one attempt.
TEST_F(WVMainModule, AControllerThatFailsReportsTheBitFailedAfterOneAttempt) {
  StartLoader();
  InjectFailure(webview2::TFailureSite::Controller, com::E_FAIL);
  TMainDataModule& module = MakeModule();
  module.AfterCreation();
  ASSERT_TRUE(PumpUntil([&] { return ErrorBoxes() == 1 && module.WV2WebBrowserPM()->Initialized(); }, 10000));
  Pump(300);
  EXPECT_EQ(ErrorBoxes(), 1);
  EXPECT_FALSE(module.WV2WebBrowser()->Initialized());
  EXPECT_EQ(ReadyBits(module) & kWV2Bits, DM_STATUS_WV2_PRIVATE_BROWSER_READY);
  EXPECT_EQ(ArgumentsOf(QStringLiteral("CreateCoreWebView2ControllerWithOptions")).size(), 2);
}

// The close's cookie step with "filter" and a jar the policy refuses: the list is
// walked, every refused cookie goes, and with none left the next pass ends at once.
TEST_F(WVMainModule, TheCookieFilterWalksTheListAndWithNoCookiesEndsAtOnce) {
  CreateBrowser();
  for (const char* domain : {"a.test", "b.test", "c.test"})
    AddCookie(QStringLiteral("id"), QLatin1String(domain), QStringLiteral("/"));
  TMainDataModule& module = MakeModule();
  ASSERT_TRUE(StartModule(module));
  ManagerSettings(module.DownloadManager())->SetWV2WBFilterCookies(2);
  const auto runStep = [&] {
    Runtime().clearCallLog();
    module.SetBrowserStatus(TBkgBrowserStatus::bsClosingTabs);
    module.Perform(MDM_COOKIE_JOBS, 0, 0);
    return PumpUntil([&] { return module.BrowserStatus() > TBkgBrowserStatus::bsWV2PostProcessing; }, kPumpMs);
  };
  ASSERT_TRUE(runStep());
  EXPECT_EQ(ArgumentsOf(QStringLiteral("DeleteCookie")).size(), 3);
  // The jar is empty now: the step asks, hears an empty list and goes on.
  ASSERT_TRUE(runStep());
  EXPECT_EQ(ArgumentsOf(QStringLiteral("GetCookies")).size(), 1);
  EXPECT_TRUE(ArgumentsOf(QStringLiteral("DeleteCookie")).isEmpty());
}

}  // namespace
}  // namespace webview2test
