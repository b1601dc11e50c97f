// The program's copy of the Chromium runtime library, loaded through the binding's
// loader as the program loads it and started before the application object exists:
// its browsers are pages of the web engine inside a window of the program, showing
// pages of loopback nginx, every callback on the runtime's UI thread.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>
#include <atomic>
#include <memory>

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

// The program's side of the start: switches added to the command line, and the
// browser-process handler that counts on_context_initialized.
struct TTestApp {
  cef_app_t App{};
  cef_browser_process_handler_t Handler{};
  std::atomic<int> ContextInitialized{0};
  std::atomic<bool> ContextOnUi{false};

  TTestApp() {
    App.base.size = sizeof App;
    App.base.add_ref = &Static;
    App.base.release = &Released;
    App.base.has_one_ref = &Released;
    App.base.has_at_least_one_ref = &Released;
    App.on_before_command_line_processing = &CommandLine;
    App.get_browser_process_handler = &BrowserHandler;
    Handler.base.size = sizeof Handler;
    Handler.base.add_ref = &Static;
    Handler.base.release = &Released;
    Handler.base.has_one_ref = &Released;
    Handler.base.has_at_least_one_ref = &Released;
    Handler.on_context_initialized = &ContextInitializedCall;
  }

  // Lives as long as the test program: counting is not needed.
  static void CEF_CALLBACK Static(cef_base_ref_counted_t*) {}
  static int CEF_CALLBACK Released(cef_base_ref_counted_t*) { return 1; }
  static void CEF_CALLBACK CommandLine(cef_app_t*, const cef_string_t*, cef_command_line_t* aLine) {
    for (const char16_t* name : {u"disable-gpu", u"use-fake-device-for-media-stream"}) {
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

TEST(QtCefRuntime, ABrowserInAProgramWindowShowsALoopbackPageAndCloses) {
  QTemporaryDir folder;
  TNginxServer server(folder.path());
  ASSERT_TRUE(server.Start()) << server.Error().toStdString();
  ASSERT_TRUE(WriteFile(server.DocumentRoot() + "/quill.html", "<!DOCTYPE html><title>Quill Page</title><p>quill"));
  ASSERT_TRUE(ServeUntil([] { return GApp.ContextInitialized == 1; }));

  TPanel parent(nullptr);
  parent.SetBounds(0, 0, 640, 480);
  parent.SetVisible(true);
  parent.Widget()->show();
  const TClient client(quill_test_client_new(0), &quill_test_client_free);
  const QString url = server.Url("/quill.html");
  const std::u16string url16 = url.toStdU16String();
  const cef_string_t urlView = View(url16.c_str());
  cef_window_info_t window{};
  window.parent_window = parent.Handle();
  window.bounds = {0, 0, 640, 480};
  cef_browser_settings_t settings{};
  settings.size = sizeof settings;
  ASSERT_EQ(GCefExports.cef_browser_host_create_browser(&window, quill_test_client_give(client.get()), &urlView,
                                                        &settings, nullptr, nullptr),
            1);
  ASSERT_TRUE(Called(client, "on_load_end 200")) << Calls(client).join(" | ").toStdString();
  ASSERT_TRUE(Called(client, "on_title_change Quill Page")) << Calls(client).join(" | ").toStdString();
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
  EXPECT_EQ(view->property("title").toString(), "Quill Page");

  cef_browser_t* browser = quill_test_client_browser(client.get());
  ASSERT_NE(browser, nullptr);
  cef_browser_host_t* host = browser->get_host(browser);
  host->close_browser(host, 1);
  host->base.release(&host->base);
  ASSERT_TRUE(Called(client, "on_before_close"));
  quill_test_client_let_browser_go(client.get());
  EXPECT_TRUE(ServeUntil([&] { return EngineView(parent.Widget()) == nullptr; }));
}
