// The program's Chromium, WebView2 and legacy runtimes in one process share one
// engine: the Chromium runtime starts first with its proxy (tinyproxy on loopback);
// the WebView2 environments and the legacy URL layer name a proxy of their own. The
// engine applies one set of switches, once, with the Chromium proxy in it; each other
// proxy is logged once as not applied, and a page of a host name goes through the
// Chromium proxy, whichever runtime shows it.
#include "WebView2QtFixture.h"

#include "chromium/wrappers/uCEFLibFunctions.h"
#include "chromium/wrappers/uCEFLibraryLoader.h"
#include "platform/runtimes/chromium/capi/cef_capi.h"
#include "platform/runtimes/qtwebengine/shared/uQtEngineShared.h"
#include "platform/runtimes/webbrowser/WebBrowserFixture.h"
#include "platform/runtimes/webbrowser/api/uUrlLayer.h"
#include "platform/runtimes/webview2/WebView2TestObjects.h"
#include "support/EngineTestPages.h"
#include "support/LogCapture.h"
#include "support/LoginDialogAnswers.h"
#include "support/windows/TestWindowResolver.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>

namespace webview2qt {
namespace {

using webview2test::TEnvironmentCompleted;
using webview2test::Wide;

constexpr char kNotApplied[] = "the WebView2 proxy switches are not applied";
constexpr char kLegacyNotApplied[] = "the legacy proxy is not applied";

std::unique_ptr<TLogCapture> GLog;
std::unique_ptr<TTinyproxyServer> GChromiumProxy;

// The program's side of the Chromium runtime's start: its proxy on the command line.
struct TChromiumStart {
  cef_app_t App{};

  TChromiumStart() {
    App.base.size = sizeof App;
    App.base.add_ref = [](cef_base_ref_counted_t*) {};
    App.base.release = [](cef_base_ref_counted_t*) { return 1; };
    App.base.has_one_ref = [](cef_base_ref_counted_t*) { return 1; };
    App.base.has_at_least_one_ref = [](cef_base_ref_counted_t*) { return 1; };
    App.on_before_command_line_processing = [](cef_app_t*, const cef_string_t*, cef_command_line_t* aLine) {
      Append(aLine, u"disable-gpu", {});
      Append(aLine, u"proxy-server", u"127.0.0.1:" + QString::number(GChromiumProxy->Port()).toStdU16String());
      aLine->base.release(&aLine->base);
    };
  }

  static void Append(cef_command_line_t* aLine, std::u16string aName, std::u16string aValue) {
    cef_string_t name{aName.data(), aName.size(), nullptr};
    cef_string_t value{aValue.data(), aValue.size(), nullptr};
    if (aValue.empty())
      aLine->append_switch(aLine, &name);
    else
      aLine->append_switch_with_value(aLine, &name, &value);
  }
};

TChromiumStart GStart;

class TChromiumFirst final : public testing::Environment {
 public:
  void SetUp() override {
    GLog = std::make_unique<TLogCapture>();
    // The Chromium proxy hands on to an nginx of its own.
    ASSERT_TRUE(fFolder.isValid());
    fUpstream = std::make_unique<TNginxServer>(fFolder.filePath(QStringLiteral("site")));
    ASSERT_TRUE(fUpstream->Start()) << fUpstream->Error().toStdString();
    ASSERT_TRUE(WriteEngineTestPages(fUpstream->DocumentRoot(), {"one"}));
    ASSERT_TRUE(QDir().mkpath(fFolder.filePath(QStringLiteral("proxy"))));
    GChromiumProxy = std::make_unique<TTinyproxyServer>(fFolder.filePath(QStringLiteral("proxy")));
    ASSERT_TRUE(GChromiumProxy->Start("proxyuser", "proxypass", fUpstream->HttpPort()))
        << GChromiumProxy->Error().toStdString();
    // As the program starts: the Chromium runtime before the application object.
    const TCefLibraryLoad load = LoadCefRuntimeLibrary(QStringLiteral(QUILL_CEF_LIBRARY));
    ASSERT_EQ(load.Status, TCefAplicationStatus::asLoaded) << "group " << load.FailedGroup;
    cef_settings_t settings{};
    settings.size = sizeof settings;
    settings.no_sandbox = 1;
    settings.multi_threaded_message_loop = 1;
    const cef_main_args_t args{0, nullptr};
    ASSERT_EQ(GCefExports.cef_initialize(&args, &settings, &GStart.App, nullptr), 1);
  }
  void TearDown() override {
    GCefExports.cef_shutdown();
    for (TLoopbackServer* server :
         {static_cast<TLoopbackServer*>(GChromiumProxy.get()), static_cast<TLoopbackServer*>(fUpstream.get())})
      if (server != nullptr) {
        EXPECT_TRUE(server->Stop());
      }
  }

 private:
  QTemporaryDir fFolder;
  std::unique_ptr<TNginxServer> fUpstream;
};

[[maybe_unused]] testing::Environment* const GEnvironment = testing::AddGlobalTestEnvironment(new TChromiumFirst);

}  // namespace

TEST_F(WebView2QtTest, BothRuntimesShareOneEngineWithTheChromiumProxy) {
  // A second environment names a WebView2 proxy again.
  auto options = com::MakeComObject<webview2test::TTestEnvironmentOptions>();
  options->arguments = QStringLiteral("--proxy-server=127.0.0.1:%1").arg(fWebView2Proxy->Port());
  com::TComPtr<ICoreWebView2Environment> second;
  auto made = com::MakeComObject<TEnvironmentCompleted>([&](HRESULT, ICoreWebView2Environment* aMade) {
    second = com::TComPtr<ICoreWebView2Environment>::Retain(aMade);
    return com::S_OK;
  });
  ASSERT_EQ(CreateEnvironment(fFolder->filePath(QStringLiteral("second")), options.Get(), made.Get()), com::S_OK);
  ASSERT_TRUE(Until([&] { return static_cast<bool>(second); }));

  // The Chromium proxy asks for its login, which the runtime asks the user for: the
  // user cancels it (the request has reached the proxy by then).
  QTimer cancelLogin;
  QObject::connect(&cancelLogin, &QTimer::timeout, [] {
    if (auto* asking = qobject_cast<QDialog*>(QApplication::activeModalWidget())) asking->reject();
  });
  cancelLogin.start(50);
  // A page shows, so the engine was prepared: once, with the Chromium runtime's switches.
  const TQtBrowser browser = Browser();
  ASSERT_TRUE(browser.webView);
  ASSERT_EQ(browser.webView->Navigate(Wide(ProxiedUrl("/one.html"))), com::S_OK);
  ASSERT_TRUE(AwaitCompleted(browser, 1));
  EXPECT_EQ(qtengine::OfferingRuntimes().first(), "chromium");
  EXPECT_FALSE(qtengine::PrepareEngine(::geteuid(), false)) << "prepared once";
  const QStringList applied = QString::fromLocal8Bit(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS")).split(u' ');
  const QStringList proxies = applied.filter(QStringLiteral("--proxy-server="));
  EXPECT_EQ(proxies, QStringList{QStringLiteral("--proxy-server=127.0.0.1:%1").arg(GChromiumProxy->Port())})
      << applied.join(' ').toStdString();
  EXPECT_EQ(GLog->WarningsOf("quill.webview2.runtime", QString::fromLatin1(kNotApplied)).size(), 1)
      << GLog->Warnings().join('\n').toStdString();
  // The page's request went to the Chromium proxy, none to the WebView2 one.
  EXPECT_TRUE(GChromiumProxy->Log().contains("GET " + ProxiedUrl("/one.html")))
      << GChromiumProxy->Log().toStdString();
  EXPECT_FALSE(fWebView2Proxy->Log().contains("GET ")) << fWebView2Proxy->Log().toStdString();
}

// A legacy control's page in the same process: the legacy proxy it was given is
// logged once as not applied, and its request goes through the Chromium proxy, whose
// login the control asks of the user.
TEST_F(WebView2QtTest, TheLegacyControlSharesTheEngineAndItsProxy) {
  void* library = dlopen(QUILL_WEBBROWSER_LIBRARY, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(library, nullptr) << dlerror();
  namespace wb = webbrowser;
  const auto getClassObject = reinterpret_cast<wb::TDllGetClassObject>(dlsym(library, wb::kDllGetClassObjectName));
  const auto setLoops =
      reinterpret_cast<wb::TQuillWebBrowserSetMessageLoops>(dlsym(library, wb::kQuillWebBrowserSetMessageLoopsName));
  const auto setResolver = reinterpret_cast<wb::TQuillWebBrowserSetWindowResolver>(
      dlsym(library, wb::kQuillWebBrowserSetWindowResolverName));
  const auto setOption = reinterpret_cast<wb::TUrlMkSetSessionOption>(dlsym(library, wb::kUrlMkSetSessionOptionName));
  ASSERT_TRUE(getClassObject && setLoops && setResolver && setOption);
  setResolver(&TestWindowResolver());
  setLoops(fLoops.get());
  // The host sets its proxy twice in a run; the log says once that it is not applied.
  QByteArray server = "127.0.0.1:" + QByteArray::number(fWebView2Proxy->Port());
  wb::INTERNET_PROXY_INFO proxy{wb::INTERNET_OPEN_TYPE_PROXY, server.constData(), nullptr};
  for (int i = 0; i < 2; ++i) ASSERT_EQ(setOption(wb::INTERNET_OPTION_PROXY, &proxy, sizeof proxy, 0), com::S_OK);
  EXPECT_EQ(GLog->WarningsOf("quill.webbrowser.runtime", QString::fromLatin1(kLegacyNotApplied)).size(), 1)
      << GLog->Warnings().join('\n').toStdString();

  com::TComPtr<wb::IClassFactory> factory;
  ASSERT_EQ(getClassObject(&wb::kWebBrowserClsid, &wb::IClassFactory::kIid, reinterpret_cast<void**>(factory.Put())),
            com::S_OK);
  com::TComPtr<wb::IWebBrowser2> control;
  ASSERT_EQ(factory->CreateInstance(nullptr, wb::IWebBrowser2::kIid, reinterpret_cast<void**>(control.Put())),
            com::S_OK);
  const auto embedding = control.As<wb::IWebBrowserEmbedding>();
  auto site = com::MakeComObject<webbrowsertest::THostSite>();
  ASSERT_EQ(embedding->SetClientSite(static_cast<wb::IDocHostUIHandler*>(site.Get())), com::S_OK);
  ASSERT_EQ(embedding->InPlaceActivate(fParent->Handle()), com::S_OK);
  auto sink = com::MakeComObject<webbrowsertest::TEventSink>(static_cast<wb::IDispatch*>(control.Get()));
  std::uint32_t cookie = 0;
  ASSERT_EQ(embedding->Advise(sink.Get(), &cookie), com::S_OK);
  // The Chromium proxy asks for its login over the control's window: the user cancels
  // it, and the load ends with the proxy's refusal; asked again, the right login loads
  // the page through the proxy.
  const TLoginDialogAnswers answers(QStringLiteral("proxyuser"), {std::nullopt, QStringLiteral("proxypass")});
  const auto errors = [&] {
    QList<webbrowsertest::TSeenEvent> found;
    for (const webbrowsertest::TSeenEvent& event : sink->seen)
      if (event.Name == "NavigateError") found.append(event);
    return found;
  };
  const QString url = ProxiedUrl("/one.html?legacy");
  const wb::TVariant none = wb::TVariant::NotGiven();
  ASSERT_EQ(control->Navigate(webbrowsertest::Wide(url), &none, nullptr, nullptr, nullptr), com::S_OK);
  ASSERT_TRUE(Until([&] { return errors().size() == 1; }));
  EXPECT_EQ(answers.Answered(), 1);
  EXPECT_EQ(errors().value(0).Numbers.value(0), 407);
  ASSERT_EQ(control->Navigate(webbrowsertest::Wide(url), &none, nullptr, nullptr, nullptr), com::S_OK);
  EXPECT_TRUE(Until([&] { return webbrowsertest::PropertyOf(*control, wb::DISPID_LOCATIONNAME) == "one"; }));
  EXPECT_EQ(answers.Answered(), 2);
  EXPECT_EQ(errors().size(), 1);
  ASSERT_FALSE(answers.Questions().isEmpty());
  EXPECT_TRUE(answers.Questions().first().contains(QStringLiteral("proxy"))) << answers.Questions().first().toStdString();
  EXPECT_TRUE(Until([&] { return GChromiumProxy->Log().contains("GET " + url); }))
      << GChromiumProxy->Log().toStdString();
  EXPECT_FALSE(fWebView2Proxy->Log().contains("legacy")) << fWebView2Proxy->Log().toStdString();
  EXPECT_FALSE(qtengine::PrepareEngine(::geteuid(), false)) << "prepared once";
  EXPECT_EQ(embedding->Close(), com::S_OK);
  setLoops(nullptr);
  setResolver(nullptr);
}

}  // namespace webview2qt
