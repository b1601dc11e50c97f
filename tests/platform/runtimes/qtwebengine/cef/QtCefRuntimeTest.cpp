// The program's copy of the Chromium runtime library, loaded through the binding's
// loader as the program loads it and started before the application object exists:
// its browsers are pages of the web engine inside a window of the program, showing
// pages of loopback nginx, every callback on the runtime's UI thread. The settings
// name a user agent, which every context's pages send and show their scripts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <cmath>
#include <mutex>
#include <memory>

#include "CefTestObjects.h"
#include "chromium/wrappers/uCEFLibFunctions.h"
#include "chromium/wrappers/uCEFLibraryLoader.h"
#include "platform/runtimes/chromium/c/CefBrowserClient.h"
#include "platform/runtimes/chromium/capi/cef_capi.h"
#include "platform/runtimes/chromium/capi/cef_test.h"
#include "platform/runtimes/qtwebengine/shared/uQtEngineShared.h"
#include "platform/vcl/StdCtrls.h"
#include "support/NginxServer.h"
#include "support/windows/TestWindowResolver.h"

namespace {

cef_string_t View(const char16_t* aText) {
  return {const_cast<char16_t*>(aText), std::char_traits<char16_t>::length(aText), nullptr};
}

constexpr char16_t kAgent[] = u"QuillAgent/3.0 (the runtime's settings)";

// The program's side of the start: switches added to the command line, and the
// browser-process handler that counts on_context_initialized.
struct TTestApp {
  cef_app_t App{};
  cef_browser_process_handler_t Handler{};
  std::atomic<int> ContextInitialized{0};
  std::atomic<bool> ContextOnUi{false};

  TTestApp() {
    Uncounted(App.base, sizeof App);
    App.on_before_command_line_processing = &CommandLine;
    App.get_browser_process_handler = &BrowserHandler;
    Uncounted(Handler.base, sizeof Handler);
    Handler.on_context_initialized = &ContextInitializedCall;
  }

  // A structure that lives as long as the test program: counting is not needed.
  static void Uncounted(cef_base_ref_counted_t& aBase, size_t aSize) {
    aBase.size = aSize;
    aBase.add_ref = &Static;
    aBase.release = &Released;
    aBase.has_one_ref = &Released;
    aBase.has_at_least_one_ref = &Released;
  }
  static void CEF_CALLBACK Static(cef_base_ref_counted_t*) {}
  static int CEF_CALLBACK Released(cef_base_ref_counted_t*) { return 1; }
  static void CEF_CALLBACK CommandLine(cef_app_t*, const cef_string_t*, cef_command_line_t* aLine) {
    // QUIC on, as the program's start-up hands it over by default.
    for (const char16_t* name : {u"disable-gpu", u"use-fake-device-for-media-stream", u"enable-quic"}) {
      const cef_string_t view = View(name);
      aLine->append_switch(aLine, &view);
    }
    const cef_string_t port = View(u"remote-debugging-port");
    const cef_string_t value = View(u"9222");
    aLine->append_switch_with_value(aLine, &port, &value);
    aLine->base.release(&aLine->base);
  }
  static cef_browser_process_handler_t* CEF_CALLBACK BrowserHandler(cef_app_t*);
  static void CEF_CALLBACK ContextInitializedCall(cef_browser_process_handler_t*);
};

TTestApp GApp;

cef_browser_process_handler_t* TTestApp::BrowserHandler(cef_app_t*) { return &GApp.Handler; }

void TTestApp::ContextInitializedCall(cef_browser_process_handler_t*) {
  GApp.ContextOnUi = cef_currently_on(TID_UI) != 0;
  ++GApp.ContextInitialized;
}

int GContextBeforeApplication = -1;

class TRuntimeEnvironment final : public testing::Environment {
 public:
  void SetUp() override {
    const TCefLibraryLoad load = LoadCefRuntimeLibrary(QStringLiteral(QUILL_CEF_LIBRARY));
    ASSERT_EQ(load.Status, TCefAplicationStatus::asLoaded) << "group " << load.FailedGroup;
    quill_cef_set_window_resolver(&TestWindowResolver());
    cef_settings_t settings{};
    settings.size = sizeof settings;
    settings.no_sandbox = 1;
    settings.multi_threaded_message_loop = 1;
    settings.uncaught_exception_stack_size = 1;  // as the program's start sets it
    settings.user_agent = View(kAgent);
    const cef_main_args_t args{0, nullptr};
    ASSERT_EQ(GCefExports.cef_initialize(&args, &settings, &GApp.App, nullptr), 1);
    // The program's entry makes its application object only after the runtime started.
    QDeadlineTimer settle(300);
    while (!settle.hasExpired()) QThread::msleep(20);
    GContextBeforeApplication = GApp.ContextInitialized;
    static int argc = 1;
    static char name[] = "test_runtime_qtwebengine_cef";
    static char* argv[] = {name, nullptr};
    FApplication = std::make_unique<QApplication>(argc, argv);
  }
  void TearDown() override {
    GCefExports.cef_shutdown();
    quill_cef_set_window_resolver(nullptr);
    ForgetRegisteredWindows();
    FApplication.reset();
  }

 private:
  std::unique_ptr<QApplication> FApplication;
};

[[maybe_unused]] testing::Environment* const GEnvironment = testing::AddGlobalTestEnvironment(new TRuntimeEnvironment);

bool ServeUntil(const std::function<bool()>& aDone, int aMs = 20000) {
  const QDeadlineTimer deadline(aMs);
  while (!aDone()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

using TClient = std::unique_ptr<quill_test_client_t, decltype(&quill_test_client_free)>;

QStringList Calls(const TClient& aClient) {
  char text[4096];
  quill_test_client_calls(aClient.get(), text, sizeof text);
  return QString::fromUtf8(text).split(u'\n', Qt::SkipEmptyParts);
}

bool Called(const TClient& aClient, const QString& aCall) {
  return ServeUntil([&] { return Calls(aClient).contains(aCall); });
}

bool WriteFile(const QString& aPath, const QByteArray& aBytes) {
  QFile file(aPath);
  return file.open(QIODevice::WriteOnly) && file.write(aBytes) == aBytes.size();
}

// The engine's view inside aParent, found as the program's hooks would: by its class.
QWidget* EngineView(QWidget* aParent) {
  for (QWidget* widget : aParent->findChildren<QWidget*>())
    if (widget->inherits("QWebEngineView")) return widget;
  return nullptr;
}

QObject* EnginePage(QWidget* aView) {
  for (QObject* child : aView->findChildren<QObject*>())
    if (child->inherits("QWebEnginePage")) return child;
  return nullptr;
}

QList<QString> ClassesUnder(quill_window_handle_t aParent) {
  QList<QString> classes;
  for (const TRegisteredWindow& window : RegisteredWindows())
    if (window.Parent == aParent) classes.append(window.ClassName);
  return classes;
}

}  // namespace

TEST(QtCefRuntime, ContextInitializedComesOnceTheProgramsEventLoopRunsOnTheUiThread) {
  EXPECT_EQ(GContextBeforeApplication, 0);
  ASSERT_TRUE(ServeUntil([] { return GApp.ContextInitialized == 1; }));
  EXPECT_TRUE(GApp.ContextOnUi);
}

TEST(QtCefRuntime, TheEngineStartsWithTheRewrittenSwitchesItKnowsAndNeverTheDebuggingPort) {
  const QStringList flags = qtengine::CollectedFlags();
  EXPECT_TRUE(flags.contains("--disable-gpu")) << flags.join(' ').toStdString();
  EXPECT_TRUE(flags.contains("--use-fake-device-for-media-stream"));
  for (const QString& flag : flags) EXPECT_FALSE(flag.startsWith("--remote-debugging")) << flag.toStdString();
}

// This runtime gives references back through the program's event loop.
struct TEventLoopServed {
  static bool Until(const std::function<bool()>& aDone) { return ServeUntil(aDone); }
};

template <class TStruct>
using TServedStruct = THandedStruct<TStruct, TEventLoopServed>;

// A string visitor that keeps the text it is given.
struct TTextVisitor : TServedStruct<cef_string_visitor_t> {
  std::mutex Lock;  // guards Text and Visited
  QString Text;
  bool Visited = false;

  TTextVisitor() {
    Struct.visit = [](cef_string_visitor_t* aSelf, const cef_string_t* aText) {
      auto* self = ObjectOf<TTextVisitor>(aSelf);
      const std::lock_guard lock(self->Lock);
      self->Text = QString::fromUtf16(aText->str, qsizetype(aText->length));
      self->Visited = true;
    };
  }
  [[nodiscard]] QString Wait() {
    (void)ServeUntil([&] {
      const std::lock_guard lock(Lock);
      return Visited;
    });
    const std::lock_guard lock(Lock);
    return Text;
  }
};

class QtCefBrowser : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    FFolder = std::make_unique<QTemporaryDir>();
    FServer = std::make_unique<TNginxServer>(FFolder->path());
    ASSERT_TRUE(FServer->Start()) << FServer->Error().toStdString();
    for (const char* name : {"quill", "second"})
      ASSERT_TRUE(WriteFile(FServer->DocumentRoot() + "/" + name + ".html",
                            QByteArray("<!DOCTYPE html><title>Quill ") + name + "</title><p>" + name + " text"));
    ASSERT_TRUE(WriteFile(FServer->DocumentRoot() + "/agent.html",
                          "<!DOCTYPE html><title>agent</title><script>document.title=navigator.userAgent;</script>"));
    ASSERT_TRUE(WriteFile(FServer->DocumentRoot() + "/alert.html",
                          "<!DOCTYPE html><title>Quill waiting</title><script>onload=function(){"
                          "alert('Hello');document.title='Quill answered';};</script>"));
  }
  static void TearDownTestSuite() {
    if (FServer) {
      EXPECT_TRUE(FServer->Stop());
    }
    FServer.reset();
    FFolder.reset();
  }
  void SetUp() override {
    ASSERT_TRUE(ServeUntil([] { return GApp.ContextInitialized == 1; }));
    FParent.SetBounds(0, 0, 640, 480);
    FParent.SetVisible(true);
    FParent.Widget()->show();
  }
  void TearDown() override {
    if (cef_browser_t* browser = quill_test_client_browser(FClient.get())) {
      cef_browser_host_t* host = browser->get_host(browser);
      host->close_browser(host, 1);
      host->base.release(&host->base);
      EXPECT_TRUE(Called(FClient, "on_before_close"));
      quill_test_client_let_browser_go(FClient.get());
    }
  }

  // Opens the page in a browser inside the parent (none: a hidden page of its own) and
  // waits for its load end.
  void Open(const QString& aPath, bool aInParent = true, cef_request_context_t* aContext = nullptr) {
    Create(aPath, aInParent, aContext);
    ASSERT_TRUE(Called(FClient, "on_load_end 200")) << Calls(FClient).join(" | ").toStdString();
  }
  // aContext (null: the global one) is handed over with its reference.
  void Create(const QString& aPath, bool aInParent = true, cef_request_context_t* aContext = nullptr) {
    const std::u16string url = Url(aPath).toStdU16String();
    const cef_string_t urlView = View(url.c_str());
    cef_window_info_t window{};
    window.parent_window = aInParent ? FParent.Handle() : 0;
    window.bounds = {0, 0, 640, 480};
    cef_browser_settings_t settings{};
    settings.size = sizeof settings;
    ASSERT_EQ(GCefExports.cef_browser_host_create_browser(&window, quill_test_client_give(FClient.get()), &urlView,
                                                          &settings, nullptr, aContext),
              1);
  }
  // The main frame of the client's browser (one reference for the caller), or null.
  [[nodiscard]] cef_frame_t* MainFrame() const {
    cef_browser_t* browser = quill_test_client_browser(FClient.get());
    return browser != nullptr ? browser->get_main_frame(browser) : nullptr;
  }
  [[nodiscard]] static QString Url(const QString& aPath) { return FServer->Url(aPath); }
  // Waits for the title's change to aTitle, counted from the test's calls so far.
  [[nodiscard]] bool TitleBecomes(const QString& aTitle, qsizetype aAfter) {
    return ServeUntil([&] { return Calls(FClient).mid(aAfter).contains("on_title_change " + aTitle); });
  }
  // Runs aNavigation and waits for the load end 200 it brings.
  [[nodiscard]] bool Loads(const std::function<void()>& aNavigation) {
    const qsizetype before = Calls(FClient).count("on_load_end 200");
    aNavigation();
    return ServeUntil([&] { return Calls(FClient).count("on_load_end 200") > before; });
  }

  static std::unique_ptr<QTemporaryDir> FFolder;
  static std::unique_ptr<TNginxServer> FServer;
  TPanel FParent{nullptr};
  const TClient FClient{quill_test_client_new(0), &quill_test_client_free};
};

std::unique_ptr<QTemporaryDir> QtCefBrowser::FFolder;
std::unique_ptr<TNginxServer> QtCefBrowser::FServer;

TEST_F(QtCefBrowser, ABrowserInAProgramWindowShowsALoopbackPageAndCloses) {
  Open("/quill.html");
  ASSERT_TRUE(Called(FClient, "on_title_change Quill quill")) << Calls(FClient).join(" | ").toStdString();
  const TClient& client = FClient;
  TPanel& parent = FParent;
  const QString url = Url("/quill.html");
  const QStringList calls = Calls(client);
  EXPECT_EQ(calls.first(), "on_after_created");
  EXPECT_LT(calls.indexOf("on_load_start main"), calls.indexOf("on_load_end 200"));
  EXPECT_TRUE(calls.contains("on_address_change " + url));
  EXPECT_TRUE(quill_test_client_all_on_ui(client.get()));

  // The page is inside the program's window: the runtime's browser window, the
  // engine's view in it, its render widget in that.
  const QList<QString> top = ClassesUnder(parent.Handle());
  ASSERT_EQ(top, QList<QString>{"CefBrowserWindow"});
  quill_window_handle_t browserWindow = 0;
  for (const TRegisteredWindow& each : RegisteredWindows())
    if (each.ClassName == "CefBrowserWindow") browserWindow = each.Handle;
  EXPECT_EQ(ClassesUnder(browserWindow), QList<QString>{"Chrome_WidgetWin_0"});
  QWidget* view = EngineView(parent.Widget());
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->property("title").toString(), "Quill quill");

  // The page's own close request closes the browser as the owner's close does.
  cef_browser_t* browser = quill_test_client_browser(client.get());
  ASSERT_NE(browser, nullptr);
  cef_browser_host_t* host = browser->get_host(browser);
  host->close_browser(host, 0);
  host->base.release(&host->base);
  ASSERT_TRUE(Called(client, "on_before_close"));
  quill_test_client_let_browser_go(client.get());
  EXPECT_TRUE(ServeUntil([&] { return EngineView(parent.Widget()) == nullptr; }));
}

// A task for the runtime's UI thread that runs aWork once.
struct TUiTask : TServedStruct<cef_task_t> {
  std::function<void()> Work;
  std::atomic<bool> Ran{false};

  explicit TUiTask(std::function<void()> aWork) : Work(std::move(aWork)) {
    Struct.execute = [](cef_task_t* aSelf) {
      auto* self = ObjectOf<TUiTask>(aSelf);
      self->Work();
      self->Ran = true;
    };
  }
};

TEST_F(QtCefBrowser, AnAddressAndAZoomSetAtOnceAfterTheCreationHoldForTheFirstPage) {
  const std::u16string first = Url("/quill.html").toStdU16String();
  const std::u16string second = Url("/second.html").toStdU16String();
  const quill_window_handle_t parent = FParent.Handle();  // made on the main thread
  TUiTask task([&] {
    const cef_string_t firstView = View(first.c_str());
    cef_window_info_t window{};
    window.parent_window = parent;
    cef_browser_settings_t settings{};
    settings.size = sizeof settings;
    cef_browser_t* browser = GCefExports.cef_browser_host_create_browser_sync(
        &window, quill_test_client_give(FClient.get()), &firstView, &settings, nullptr, nullptr);
    ASSERT_NE(browser, nullptr);
    cef_frame_t* frame = browser->get_main_frame(browser);
    const cef_string_t secondView = View(second.c_str());
    frame->load_url(frame, &secondView);
    frame->base.release(&frame->base);
    cef_browser_host_t* host = browser->get_host(browser);
    host->set_zoom_level(host, std::log(1.5) / std::log(1.2));
    host->set_audio_muted(host, 1);
    host->base.release(&host->base);
    browser->base.release(&browser->base);
  });
  ASSERT_EQ(GCefExports.cef_post_task(TID_UI, task.Give()), 1);
  ASSERT_TRUE(ServeUntil([&] { return task.Ran.load(); }));
  ASSERT_TRUE(Called(FClient, "on_load_end 200")) << Calls(FClient).join(" | ").toStdString();
  ASSERT_TRUE(Called(FClient, "on_title_change Quill second")) << Calls(FClient).join(" | ").toStdString();
  // Only the page loaded last is loaded, once.
  (void)ServeUntil([] { return false; }, 300);
  const QStringList calls = Calls(FClient);
  EXPECT_EQ(calls.count("on_load_end 200"), 1) << calls.join(" | ").toStdString();
  EXPECT_FALSE(calls.contains("on_title_change Quill quill"));
  // So are a zoom and a mute set then.
  QWidget* view = EngineView(FParent.Widget());
  ASSERT_NE(view, nullptr);
  EXPECT_NEAR(view->property("zoomFactor").toDouble(), 1.5, 1e-6);
  const QObject* page = EnginePage(view);
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->property("audioMuted").toBool());
}

// The program always names a parent; without one the page still loads, hidden, and its
// close right before the runtime and the application object end leaves nothing behind
// that would outlive them.
TEST_F(QtCefBrowser, ABrowserWithoutAParentBrowsesInAHiddenPage) {
  Open("/quill.html", false);
  ASSERT_TRUE(Called(FClient, "on_title_change Quill quill"));
  const QList<QString> top = ClassesUnder(0);
  EXPECT_TRUE(top.contains("Chrome_WidgetWin_0")) << QStringList(top).join(' ').toStdString();
  EXPECT_FALSE(top.contains("CefBrowserWindow"));
  EXPECT_EQ(EngineView(FParent.Widget()), nullptr);
  // Closed without the main thread serving its events again before the runtime ends.
  cef_browser_t* browser = quill_test_client_browser(FClient.get());
  ASSERT_NE(browser, nullptr);
  cef_browser_host_t* host = browser->get_host(browser);
  host->close_browser(host, 1);
  host->base.release(&host->base);
  ASSERT_EQ(quill_test_client_wait(FClient.get(), "on_before_close", 5000), 1);
  quill_test_client_let_browser_go(FClient.get());
}

TEST_F(QtCefBrowser, ARequestLoadedInTheFrameIsPostedWithItsBody) {
  Open("/quill.html");
  cef_frame_t* frame = MainFrame();
  ASSERT_NE(frame, nullptr);
  const std::u16string url = Url("/post").toStdU16String();
  const cef_string_t urlView = View(url.c_str());
  const cef_string_t method = View(u"POST");
  const cef_string_t typeName = View(u"Content-Type");
  const cef_string_t typeValue = View(u"application/x-www-form-urlencoded");
  cef_request_t* request = cef_request_create();
  request->set_url(request, &urlView);
  request->set_method(request, &method);
  request->set_header_by_name(request, &typeName, &typeValue, 1);
  cef_post_data_t* post = cef_post_data_create();
  cef_post_data_element_t* element = cef_post_data_element_create();
  const QByteArray body = "quill=posted&via=engine";
  element->set_to_bytes(element, size_t(body.size()), body.constData());
  post->add_element(post, element);  // each argument hands over its reference
  request->set_post_data(request, post);
  ASSERT_TRUE(Loads([&] { frame->load_request(frame, request); })) << Calls(FClient).join(" | ").toStdString();
  // The loopback server's page echoes the body it read.
  TTextVisitor text;
  frame->get_text(frame, text.Give());
  EXPECT_EQ(text.Wait(), QString::fromLatin1(body));
  frame->base.release(&frame->base);
}

TEST_F(QtCefBrowser, HostAndFrameCallsReachTheEnginesPage) {
  Open("/quill.html");
  cef_frame_t* frame = MainFrame();
  ASSERT_NE(frame, nullptr);
  cef_browser_t* browser = quill_test_client_browser(FClient.get());
  const std::u16string second = Url("/second.html").toStdU16String();
  const cef_string_t secondView = View(second.c_str());
  qsizetype seen = Calls(FClient).size();
  ASSERT_TRUE(Loads([&] { frame->load_url(frame, &secondView); }));
  ASSERT_TRUE(TitleBecomes("Quill second", seen)) << Calls(FClient).join(" | ").toStdString();
  ASSERT_TRUE(ServeUntil([&] { return browser->can_go_back(browser) != 0; }));

  seen = Calls(FClient).size();
  ASSERT_TRUE(Loads([&] { browser->go_back(browser); }));
  ASSERT_TRUE(TitleBecomes("Quill quill", seen)) << Calls(FClient).join(" | ").toStdString();
  ASSERT_TRUE(ServeUntil([&] { return browser->can_go_forward(browser) != 0; }));
  seen = Calls(FClient).size();
  ASSERT_TRUE(Loads([&] { browser->go_forward(browser); }));
  ASSERT_TRUE(TitleBecomes("Quill second", seen));
  ASSERT_TRUE(Loads([&] { browser->reload_ignore_cache(browser); }));

  const std::u16string script = u"document.title = 'Scripted ' + document.body.innerText.length";
  const cef_string_t scriptView = View(script.c_str());
  seen = Calls(FClient).size();
  frame->execute_java_script(frame, &scriptView, nullptr, 0);
  EXPECT_TRUE(TitleBecomes("Scripted 11", seen)) << Calls(FClient).join(" | ").toStdString();
  TTextVisitor text;
  frame->get_text(frame, text.Give());
  EXPECT_EQ(text.Wait(), "second text");
  TTextVisitor source;
  frame->get_source(frame, source.Give());
  EXPECT_TRUE(source.Wait().contains("<p>second text")) << source.Text.toStdString();

  // Zoom level l is 1.2^l: 150 % at log(1.5)/log(1.2); past 500 % it stops there.
  cef_browser_host_t* host = browser->get_host(browser);
  QWidget* view = EngineView(FParent.Widget());
  ASSERT_NE(view, nullptr);
  host->set_zoom_level(host, std::log(1.5) / std::log(1.2));
  EXPECT_TRUE(ServeUntil([&] { return std::abs(view->property("zoomFactor").toDouble() - 1.5) < 1e-6; }));
  host->set_zoom_level(host, 12);
  EXPECT_NEAR(host->get_zoom_level(host), std::log(5.0) / std::log(1.2), 1e-9);
  EXPECT_TRUE(ServeUntil([&] { return std::abs(view->property("zoomFactor").toDouble() - 5.0) < 1e-6; }));
  // The keyboard focus goes to the engine's render widget inside the view.
  host->set_focus(host, 1);
  EXPECT_TRUE(ServeUntil([&] {
    const QWidget* focused = FParent.Widget()->window()->focusWidget();
    return focused != nullptr && view->isAncestorOf(focused);
  }));
  // A page over plain HTTP has an SSL status that says so, without a certificate.
  cef_navigation_entry_t* entry = host->get_visible_navigation_entry(host);
  ASSERT_NE(entry, nullptr);
  cef_sslstatus_t* ssl = entry->get_sslstatus(entry);
  ASSERT_NE(ssl, nullptr);
  EXPECT_EQ(ssl->is_secure_connection(ssl), 0);
  EXPECT_EQ(ssl->get_x509certificate(ssl), nullptr);
  ssl->base.release(&ssl->base);
  entry->base.release(&entry->base);
  host->set_audio_muted(host, 1);
  QObject* page = EnginePage(view);
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(ServeUntil([&] { return page->property("audioMuted").toBool(); }));
  EXPECT_TRUE(quill_test_client_all_on_ui(FClient.get()));
  host->base.release(&host->base);
  frame->base.release(&frame->base);
}

// The settings' agent goes with the requests of a context's page, and the page's
// scripts see the same.
class QtCefAgent : public QtCefBrowser {
 protected:
  void ExpectTheSettingsAgent(cef_request_context_t* aContext) {
    Open("/agent.html", true, aContext);
    const QString agent = QString::fromUtf16(kAgent);
    EXPECT_TRUE(Called(FClient, "on_title_change " + agent)) << Calls(FClient).join(" | ").toStdString();
    cef_frame_t* frame = MainFrame();
    ASSERT_NE(frame, nullptr);
    const std::u16string headers = Url("/headers").toStdU16String();
    const cef_string_t headersView = View(headers.c_str());
    EXPECT_TRUE(Loads([&] { frame->load_url(frame, &headersView); }));
    TTextVisitor text;
    frame->get_text(frame, text.Give());
    EXPECT_TRUE(text.Wait().contains("User-Agent: " + agent)) << text.Text.toStdString();
    frame->base.release(&frame->base);
  }
};

TEST_F(QtCefAgent, AGlobalContextsPageSendsTheSettingsUserAgentAndShowsItToItsScripts) {
  ExpectTheSettingsAgent(nullptr);
}

TEST_F(QtCefAgent, APageOfAnOwnContextInMemoryDoesTheSame) {
  cef_request_context_settings_t inMemory{};
  inMemory.size = sizeof inMemory;
  cef_request_context_t* context = GCefExports.cef_request_context_create_context(&inMemory, nullptr);
  ASSERT_NE(context, nullptr);
  ExpectTheSettingsAgent(context);
}

namespace {

// A cookie visitor that keeps "name domain path http-only has-expires" of each cookie.
struct TCookieVisitor : TServedStruct<cef_cookie_visitor_t> {
  std::mutex Lock;  // guards Seen
  QStringList Seen;

  TCookieVisitor() {
    Struct.visit = [](cef_cookie_visitor_t* aSelf, const cef_cookie_t* aCookie, int, int, int*) {
      auto* self = ObjectOf<TCookieVisitor>(aSelf);
      const auto text = [](const cef_string_t& aText) { return QString::fromUtf16(aText.str, qsizetype(aText.length)); };
      const std::lock_guard lock(self->Lock);
      self->Seen.append(QStringLiteral("%1 %2 %3 %4 %5")
                            .arg(text(aCookie->name), text(aCookie->domain), text(aCookie->path))
                            .arg(aCookie->httponly)
                            .arg(aCookie->has_expires));
      return 1;
    };
  }
  [[nodiscard]] QStringList Cookies() {
    const std::lock_guard lock(Lock);
    QStringList seen = Seen;
    seen.sort();
    return seen;
  }
};

}  // namespace

TEST_F(QtCefBrowser, TheGlobalContextServesTheEnginesCookiesAndItsPreferencesWithDefaults) {
  Open("/cookie-page");
  cef_cookie_manager_t* manager = GCefExports.cef_cookie_manager_get_global_manager(nullptr);
  ASSERT_NE(manager, nullptr);
  // The engine reports the page's cookies a little after the load: visits, one after
  // the other (each ends when the runtime gives its visitor back), until both are there.
  const QStringList expected{"session 127.0.0.1 / 1 1", "visible 127.0.0.1 / 0 1"};
  QStringList seen;
  const QDeadlineTimer deadline(20000);
  while (seen != expected && !deadline.hasExpired()) {
    TCookieVisitor visitor;
    ASSERT_EQ(manager->visit_all_cookies(manager, visitor.Give()), 1);
    ASSERT_TRUE(ServeUntil([&] { return visitor.Refs.load() == 1; })) << "the visit ends";
    seen = visitor.Cookies();
  }
  EXPECT_EQ(seen, expected);
  manager->base.release(&manager->base);

  cef_request_context_t* context = GCefExports.cef_request_context_get_global_context();
  ASSERT_NE(context, nullptr);
  const cef_string_t quic = View(u"net.quic_allowed");
  EXPECT_EQ(context->can_set_preference(context, &quic), 0);
  cef_value_t* off = GCefExports.cef_value_create();
  off->set_bool(off, 0);
  cef_string_t error{};
  EXPECT_EQ(context->set_preference(context, &quic, off, &error), 0);
  EXPECT_TRUE(QString::fromUtf16(error.str, qsizetype(error.length)).contains("net.quic_allowed"));
  GCefExports.cef_string_utf16_clear(&error);
  // Every preference reads back, defaults included: QUIC still allowed, as the engine
  // started with it.
  cef_dictionary_value_t* all = context->get_all_preferences(context, 1);
  ASSERT_NE(all, nullptr);
  const cef_string_t net = View(u"net");
  const cef_string_t allowed = View(u"quic_allowed");
  cef_dictionary_value_t* netPrefs = all->get_dictionary(all, &net);
  ASSERT_NE(netPrefs, nullptr);
  EXPECT_EQ(netPrefs->get_bool(netPrefs, &allowed), 1);
  netPrefs->base.release(&netPrefs->base);
  all->base.release(&all->base);
  context->base.release(&context->base);
}

// The engine's questions asked through the runtime's C interface and answered later
// through the callback the owner was handed: each callback object is given back once
// (the runtime's ledger of one-shot callbacks returns to where it was). The main
// thread waits inside the engine's question, so the answers come from an event there,
// as a dialog's would.
TEST_F(QtCefBrowser, ALoginAndAnAlertAreAnsweredLaterThroughTheirCallbacks) {
  const int64_t callbacksBefore = quill_cef_ledger_outstanding("cef_callback_t");
  struct TAnswered {
    bool Login = false, Alert = false;
    int64_t CallbacksHeld = 0;  // while the login's callback was held
    QStringList CallsThen;      // the calls when each was answered
  } answered;
  QTimer answer;
  answer.setInterval(20);
  QObject::connect(&answer, &QTimer::timeout, [&] {
    if (cef_auth_callback_t* auth = quill_test_client_take_auth(FClient.get())) {
      answered.CallbacksHeld = quill_cef_ledger_outstanding("cef_callback_t");
      answered.CallsThen.append(Calls(FClient).join(" | "));
      const cef_string_t user = View(u"quill"), password = View(u"secret");
      auth->cont(auth, &user, &password);
      auth->base.release(&auth->base);
      answered.Login = true;
    }
    if (cef_jsdialog_callback_t* dialog = quill_test_client_take_alert(FClient.get())) {
      answered.CallsThen.append(Calls(FClient).join(" | "));
      const cef_string_t none = View(u"");
      dialog->cont(dialog, 1, &none);
      dialog->base.release(&dialog->base);
      answered.Alert = true;
    }
  });
  answer.start();
  Create("/auth/quill.html");
  ASSERT_TRUE(Called(FClient, "on_title_change Quill quill")) << Calls(FClient).join(" | ").toStdString();
  ASSERT_TRUE(answered.Login);
  EXPECT_TRUE(Calls(FClient).contains("get_auth_credentials " + TNginxServer::Realm()));
  EXPECT_EQ(answered.CallbacksHeld, callbacksBefore + 1);
  EXPECT_FALSE(answered.CallsThen.value(0).contains("on_load_end 200")) << "the page waited for the login";
  EXPECT_TRUE(Called(FClient, "on_load_end 200"));

  cef_frame_t* frame = MainFrame();
  ASSERT_NE(frame, nullptr);
  const std::u16string alert = Url("/alert.html").toStdU16String();
  const cef_string_t alertView = View(alert.c_str());
  frame->load_url(frame, &alertView);
  frame->base.release(&frame->base);
  EXPECT_TRUE(Called(FClient, "on_title_change Quill answered")) << Calls(FClient).join(" | ").toStdString();
  ASSERT_TRUE(answered.Alert);
  EXPECT_TRUE(answered.CallsThen.value(1).contains("on_jsdialog Hello"));
  EXPECT_FALSE(answered.CallsThen.value(1).contains("on_title_change Quill answered")) << "the page waited";
  EXPECT_TRUE(ServeUntil([&] { return quill_cef_ledger_outstanding("cef_callback_t") == callbacksBefore; }))
      << quill_cef_ledger_outstanding("cef_callback_t") - callbacksBefore << " callbacks kept";
  EXPECT_TRUE(quill_test_client_all_on_ui(FClient.get()));
}
