/*
 * Puts a WebView2 tab page with its panel into a shown form on top of the scripted runtime, and
 * lets tests drive the page and read back what the runtime was asked. SetUp hooks the runtime to
 * this fixture's window resolver and message loops, starts the loader on a temporary folder and
 * registers the panel factory; MakePanel relies on all of that. The runtime object outlives a
 * test, so TearDown takes the hooks out again. Pages and scenario steps reach the runtime as JSON
 * files in the temporary folder, and its call log and records come back as JSON text.
 */
#include "web/chromium/panel/RecordingCEFTabBody.h"
#include "web/webview2/HTTPWV2PanelFixture.h"

#include <QApplication>

#include "platform/runtimes/com/uTaskAllocator.h"
#include "platform/runtimes/webview2/WebView2Browsers.h"
#include "platform/runtimes/webview2/WebView2TestExports.h"
#include "platform/runtimes/webview2/api/uWebView2Test.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/VclTestSupport.h"
#include "platform/win/Messages.h"
#include "service/manager/uThreadFactories.h"
#include "support/CallLogFilter.h"
#include "support/web/RecordingSpeedDial.h"
#include "support/windows/TestWindowResolver.h"
#include "webview2/WVStartedLoader.h"
#include "web/webview2/uHTTPWV2PanelFactory.h"

#include <QFile>
#include <QJsonDocument>

#include "webview2/uWVBrowser.h"
#include "webview2/uWVCoreWebView2.h"

namespace {
// PumpUntil hands this to each wait, so WaitReady and the tests' own waits share one limit.
constexpr win::DWORD kPatience = 20000;
}  // namespace

void HTTPWV2PanelFixture::SetUp() {
  ButtonBarFixture::SetUp();
  ASSERT_TRUE(webview2test::Runtime().Bound()) << webview2test::Runtime().error.toStdString();
  ASSERT_TRUE(Data.isValid());
  (void)EnsureApplication();
  webview2test::Runtime().setWindowResolver(&TestWindowResolver());
  webview2test::Runtime().setMessageLoops(&Loops);
  // Cleared before the loader starts, so the log a test reads also holds the calls made while
  // starting up.
  ClearCallLog();
  Loader = std::make_unique<webview2test::TStartedLoader>(Data.path());
  ASSERT_TRUE(Loader->Start(true)) << Loader->ErrorMessage().toStdString();
  // The callback reads the two database flags here, which is why a test must set them before SetUp
  // runs.
  StartManager(true, [this](TManagerFixture& aService) {
    // The protocol rules and the phishing list go through the settings and phishing
    // databases' threads.
    if (PolicyDatabases)
      for (const TManagedThread Thread : {TManagedThread::SettingsDB, TManagedThread::PhishTankDB})
        aService.SetThreadFactory(Thread, {});
    if (PrivacyDatabases)
      for (const TManagedThread Thread : {TManagedThread::CookiesDB, TManagedThread::WebDB})
        aService.SetThreadFactory(Thread, {});
  });
  TRecordingSpeedDial::Install();
  // Normal and private pages share one factory; MakePanel tells them apart by setting private mode
  // on the page.
  for (const int Type : {kPageTypeWebView2Web, kPageTypeWebView2WebPrivate})
    RegisterTabPanelFactory(Type, &CreateHTTPWV2Panel);
  ModuleForm = TComponent::Create<TPageModuleForm>();
  ModuleForm->Manager = Manager();
  Application()->SetMainForm(ModuleForm.get());
}

// GoogleTest runs this even when an ASSERT ended SetUp early, so the members released here may
// still be null.
void HTTPWV2PanelFixture::TearDown() {
  FreePage();
  Form.reset();
  Pump();
  // The application holds a plain pointer to the main form, so it is cleared before the form is
  // destroyed.
  Application()->SetMainForm(nullptr);
  ModuleForm.reset();
  TRecordingSpeedDial::Uninstall();
  for (const int Type : {kPageTypeWebView2Web, kPageTypeWebView2WebPrivate}) RegisterTabPanelFactory(Type, {});
  Loader.reset();
  (void)win::ProcessMessages();
  // Loops is a member of this fixture, so the runtime must let go of its address before the
  // fixture dies. The messages left by the loader are run first, while the loops and the resolver
  // are still in place.
  webview2test::Runtime().setMessageLoops(nullptr);
  webview2test::Runtime().setWindowResolver(nullptr);
  ForgetRegisteredWindows();
  webview2test::Runtime().resetVersions();
  (void)webview2test::Runtime().servePages(nullptr);
  if (const auto Use = webview2test::RuntimeExport<webview2::TQuillWebView2TestUseScenario>(
          webview2::kQuillWebView2TestUseScenarioName))
    (void)Use(nullptr);
  ButtonBarFixture::TearDown();
}

THTTPWV2Panel& HTTPWV2PanelFixture::MakePanel(int aPixelsPerInch,
                                              const std::function<void(THTTPWV2TabPage&)>& aBeforeCreation,
                                              int aPageType) {
  Dialogs->PixelsPerInch = aPixelsPerInch;
  // Replaces the form left by an earlier call. FreePage keeps the form, so a test that wants
  // several pages in turn calls FreePage before each further MakePanel.
  Form = TComponent::Create<TCustomForm>();
  Form->SetBounds(0, 0, 800, 500);
  // Whatever ends up in Holder both owns and parents the page; FreePage picks the owner by the
  // same test on Body.
  TWinControl* Holder = Form.get();
  if (UseBody) {
    Body = TComponent::CreateOwned<TRecordingCEFTabBody>(*Form);
    Body->SetParent(Form.get());
    Body->SetBounds(0, 0, 800, 500);
    Holder = Body;
  }
  TabPage = TComponent::CreateOwned<THTTPWV2TabPage>(*Holder);
  if (aPageType == kPageTypeWebView2WebPrivate) TabPage->SetPrivateMode(true);
  TabPage->SetParent(Holder);
  TabPage->SetBounds(0, 0, 800, 500);
  TabPage->SetDownloadManager(Manager());
  TabPage->SetDefaultTask(1);
  // Runs after the defaults above, so a test can override the private mode, the download manager
  // or the start task of 1, and still before AfterCreation.
  if (aBeforeCreation) aBeforeCreation(*TabPage);
  TabPage->AfterCreation();
  Form->Show();
  Panel = dynamic_cast<THTTPWV2Panel*>(TabPage->Panel());
  EXPECT_NE(Panel, nullptr);
  return *Panel;
}

// Frees from the inside out: the page through its owner, then the body through the form. Each
// member is set to null before its component is freed, so a second call finds nothing to do.
void HTTPWV2PanelFixture::FreePage() {
  Panel = nullptr;
  if (TabPage != nullptr && Form) {
    TComponent* Owner = Body != nullptr ? static_cast<TComponent*>(Body) : Form.get();
    (void)Owner->FreeComponent(std::exchange(TabPage, nullptr));
  }
  TabPage = nullptr;
  if (Body != nullptr && Form) (void)Form->FreeComponent(std::exchange(Body, nullptr));
}

bool HTTPWV2PanelFixture::PumpUntil(const std::function<bool()>& aDone) { return win::RunUntil(aDone, kPatience); }

// Handling one event can post another, and Qt events and window messages can trigger each other,
// hence several rounds on both sides of the message pass.
void HTTPWV2PanelFixture::Pump() {
  for (int I = 0; I < 3; ++I) QApplication::processEvents();
  (void)win::ProcessMessages();
  for (int I = 0; I < 3; ++I) QApplication::processEvents();
}

// Any status other than initialising counts as ready. The answer is false without a panel or when
// the wait gives up.
bool HTTPWV2PanelFixture::WaitReady() {
  return Panel != nullptr && PumpUntil([this] { return Panel->Status() != kPanelStatusInitialising; });
}

// A failed log request marks the test as failed but does not stop it. Text that is not a JSON
// array is treated as an empty log.
QList<QJsonObject> HTTPWV2PanelFixture::Calls(const QString& aObject, const QString& aMember) {
  com::LPWSTR Json = nullptr;
  EXPECT_EQ(webview2test::Runtime().callLog(&Json), com::S_OK);
  const QJsonArray Log = QJsonDocument::fromJson(com::TakeTaskMemText(Json).toUtf8()).array();
  return CallArguments(Log, aObject, aMember);
}

bool HTTPWV2PanelFixture::ServePages(const QJsonArray& aPages) {
  return webview2test::ServePagesFrom(Data.filePath(QStringLiteral("scenario.json")), aPages);
}

void HTTPWV2PanelFixture::ClearCallLog() { webview2test::Runtime().clearCallLog(); }

// A step without a browser is given "first", so {"member": "M"} is written as {"browser": "first",
// "member": "M"}. Any aBrowsers above 1 lists exactly two browsers, 1 or less lists one.
bool HTTPWV2PanelFixture::UseScenario(const QJsonArray& aSteps, const QJsonArray& aPages, int aBrowsers) {
  QJsonArray Steps;
  for (const QJsonValue& Step : aSteps) {
    QJsonObject Named = Step.toObject();
    if (!Named.contains(QStringLiteral("browser"))) Named.insert(QStringLiteral("browser"), QStringLiteral("first"));
    Steps.append(Named);
  }
  QJsonArray Browsers{QJsonObject{{"name", "first"}}};
  if (aBrowsers > 1) Browsers.append(QJsonObject{{"name", "second"}});
  const QString Path = Data.filePath(QStringLiteral("steps.json"));
  QFile File(Path);
  if (!File.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  File.write(QJsonDocument(QJsonObject{{QStringLiteral("browsers"), Browsers},
                                       {QStringLiteral("steps"), Steps},
                                       {QStringLiteral("pages"), aPages}})
                 .toJson());
  // Closing flushes the text to disk before the runtime is given the path.
  File.close();
  const auto Use = webview2test::RuntimeExport<webview2::TQuillWebView2TestUseScenario>(
      webview2::kQuillWebView2TestUseScenarioName);
  return Use != nullptr && Use(webview2test::Wide(Path)) == com::S_OK;
}

bool HTTPWV2PanelFixture::PlaySteps(THTTPWV2Panel& aPanel) { return PlaySteps(aPanel.WebBrowser()); }

// Answers false for a null browser and for one whose CoreWebView2 does not exist yet, so steps can
// be played only after the browser was created.
bool HTTPWV2PanelFixture::PlaySteps(TWVBrowser* aBrowser) {
  const auto Play = webview2test::RuntimeExport<webview2::TQuillWebView2TestPlaySteps>(
      webview2::kQuillWebView2TestPlayStepsName);
  TCoreWebView2* View = aBrowser != nullptr ? aBrowser->CoreWebView2() : nullptr;
  return Play != nullptr && View != nullptr && Play(View->BaseIntf()) == com::S_OK;
}

// An empty array can mean no records yet, a missing export or a failed call; the three look alike
// to the caller.
QJsonArray HTTPWV2PanelFixture::ScenarioRecord() {
  const auto Record = webview2test::RuntimeExport<webview2::TQuillWebView2TestScenarioRecord>(
      webview2::kQuillWebView2TestScenarioRecordName);
  com::LPWSTR Json = nullptr;
  if (Record == nullptr || Record(&Json) != com::S_OK) return {};
  return QJsonDocument::fromJson(com::TakeTaskMemText(Json).toUtf8()).array();
}
