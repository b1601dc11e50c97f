#pragma once
// The program's copy of the WebView2-style runtime, opened by absolute path as the
// loader opens it, its browsers showing pages of the web engine served by nginx on
// loopback; what each browser's events told, in order.
#include "platform/runtimes/com/uComObject.h"
#include "platform/runtimes/webview2/api/uWebView2.h"
#include "platform/vcl/StdCtrls.h"
#include "support/NginxServer.h"
#include "support/TinyproxyServer.h"
#include "support/comhost/ComTestLoops.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace webview2qt {

using namespace webview2;

inline constexpr const char* kProxiedHost = "proxied.quill.test";

// One event a browser raised, as its handler read it.
struct TSeen {
  QString event;  // "NavigationStarting", "ContentLoading", ...
  std::uint64_t navigationId = 0;
  QString uri;  // the address starting, or the view's source when the event came
  bool userInitiated = false;
  bool success = false;
  std::int32_t httpStatus = 0;
  COREWEBVIEW2_WEB_ERROR_STATUS error = 0;
};

struct TQtBrowser {
  com::TComPtr<ICoreWebView2Controller> controller;
  com::TComPtr<ICoreWebView2> webView;
  std::shared_ptr<QList<TSeen>> seen = std::make_shared<QList<TSeen>>();
  // Navigations to an address holding this text are cancelled in NavigationStarting.
  std::shared_ptr<QString> cancelHolding = std::make_shared<QString>();

  [[nodiscard]] QStringList Events() const;
  [[nodiscard]] QList<TSeen> Of(const QString& aEvent) const;
  [[nodiscard]] QString Source() const;
  [[nodiscard]] QString Title() const;
};

class WebView2QtTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override;
  void TearDown() override;

  [[nodiscard]] static QString Url(const QString& aPath);
  // The page at a host name that is no loopback address: a proxy the engine takes gets
  // its request, else the engine maps the name to nginx's loopback address.
  [[nodiscard]] static QString ProxiedUrl(const QString& aPath);
  // The same page over HTTPS from a server whose certificate names another host.
  [[nodiscard]] static QString WrongHostUrl(const QString& aPath);
  // A browser in the parent control, 800 by 600, every event recorded; in the named
  // profile (empty: the default one), private when asked.
  [[nodiscard]] TQtBrowser Browser(const QString& aProfile = {}, bool aPrivate = false);
  // Another environment on the same folder, its browser switches aArguments.
  [[nodiscard]] static bool MakeEnvironmentWith(const QString& aArguments);
  // Creates an environment of the program's copy on aFolder, as the fixture's own.
  [[nodiscard]] static HRESULT CreateEnvironment(const QString& aFolder, ICoreWebView2EnvironmentOptions* aOptions,
                                                 ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler* aDone);
  // The folder the environment keeps its profiles' data in.
  [[nodiscard]] static QString UserDataFolder();
  // Runs the loops until aDone holds; false after aMs.
  [[nodiscard]] static bool Until(const std::function<bool()>& aDone, int aMs = 20000);
  // Until the browser's navigations so far have all completed, aCount of them at least.
  [[nodiscard]] static bool AwaitCompleted(const TQtBrowser& aBrowser, qsizetype aCount);
  // The script's result as the runtime hands it, as JSON text.
  [[nodiscard]] static QString Script(const TQtBrowser& aBrowser, const QString& aScript);
  // A DevTools method's answer (its JSON text) and code.
  [[nodiscard]] static std::pair<HRESULT, QString> DevTools(const TQtBrowser& aBrowser, const QString& aMethod,
                                                            const QString& aParameters = QStringLiteral("{}"));
  // "name=value" of each cookie the browser's cookie manager reads for aUri (every
  // cookie for an empty one), sorted.
  [[nodiscard]] static QStringList Cookies(const TQtBrowser& aBrowser, const QString& aUri = {});
  // Clicks the page at (aX, aY) as the user does.
  void Click(int aX, int aY, Qt::MouseButton aButton = Qt::LeftButton);
  // Clicks the page at (aX, aY) until aDone holds, again after each half second
  // without it: the engine takes clicks only once it has laid the page out under the
  // pointer, which a loaded page does not prove. A slow answer to one click can then
  // meet the next, so a page whose action must happen once guards it itself.
  [[nodiscard]] bool ClickUntil(int aX, int aY, const std::function<bool()>& aDone);

  // The debugging port an environment's switches named before the engine started,
  // and the engine's switches read back then.
  static int fDebuggingPort;
  static QStringList fEngineFlags;
  static std::unique_ptr<QTemporaryDir> fFolder;
  static std::unique_ptr<TNginxServer> fServer;
  // The proxy the environments' switches name, which the engine never takes.
  static std::unique_ptr<TTinyproxyServer> fWebView2Proxy;
  static int fWrongHostSite;
  std::unique_ptr<TComTestLoops> fLoops;
  std::unique_ptr<TPanel> fParent;
  com::TComPtr<ICoreWebView2Environment> fEnvironment;
  QList<TQtBrowser> fBrowsers;
};

}  // namespace webview2qt
