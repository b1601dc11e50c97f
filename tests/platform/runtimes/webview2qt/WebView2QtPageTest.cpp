// Real pages in the program's copy of the runtime: the events of a navigation, the
// owner's cancel answered before the server is asked, scripts' results as JSON, the
// script setting with the user agent, the controller's zoom and the user-initiated flag.
#include "WebView2QtFixture.h"

#include "platform/runtimes/com/uComStream.h"
#include "platform/runtimes/webview2/WebView2TestObjects.h"
#include "support/EngineTestPages.h"
#include "support/ListeningPorts.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <QTimer>

namespace webview2qt {
namespace {

using webview2test::Wide;

// A loopback port nobody listens on now.
int ClosedPort() {
  QTcpServer server;
  if (!server.listen(QHostAddress::LocalHost)) return 0;
  return server.serverPort();
}

TEST_F(WebView2QtTest, ANavigationRaisesItsEventsInOrderWithOneId) {
  const TQtBrowser browser = Browser();
  ASSERT_TRUE(browser.webView);
  const QString one = Url("/one.html");
  ASSERT_EQ(browser.webView->Navigate(Wide(one)), com::S_OK);
  EXPECT_TRUE(browser.seen->isEmpty()) << "raised inside the call";
  ASSERT_TRUE(AwaitCompleted(browser, 1)) << browser.Events().join(' ').toStdString();

  QStringList order = browser.Events();
  order.removeAll(QStringLiteral("DocumentTitleChanged"));
  EXPECT_EQ(order, QStringList({"NavigationStarting", "ContentLoading", "SourceChanged", "HistoryChanged",
                                "DOMContentLoaded", "NavigationCompleted"}));
  const TSeen started = browser.Of("NavigationStarting").value(0);
  const TSeen completed = browser.Of("NavigationCompleted").value(0);
  EXPECT_EQ(started.uri, one);
  EXPECT_FALSE(started.userInitiated);
  EXPECT_NE(started.navigationId, 0u);
  EXPECT_EQ(completed.navigationId, started.navigationId);
  EXPECT_TRUE(completed.success);
  EXPECT_EQ(completed.httpStatus, 200);
  EXPECT_EQ(browser.Of("SourceChanged").value(0).uri, one);
  EXPECT_EQ(browser.Source(), one);
  EXPECT_EQ(browser.Title(), "one");

  // A second page gets an id of its own; back returns to the first.
  ASSERT_EQ(browser.webView->Navigate(Wide(Url("/two.html"))), com::S_OK);
  ASSERT_TRUE(AwaitCompleted(browser, 2));
  EXPECT_NE(browser.Of("NavigationCompleted").value(1).navigationId, started.navigationId);
  BOOL canGoBack = 0;
  ASSERT_EQ(browser.webView->get_CanGoBack(&canGoBack), com::S_OK);
  EXPECT_TRUE(canGoBack);
  ASSERT_EQ(browser.webView->GoBack(), com::S_OK);
  ASSERT_TRUE(AwaitCompleted(browser, 3));
  EXPECT_EQ(browser.Source(), one);
  EXPECT_EQ(browser.Title(), "one");
}

// How loads end: the page's own status, a port nobody listens on.
TEST_F(WebView2QtTest, FailedLoadsCompleteWithTheirStatus) {
  const TQtBrowser browser = Browser();
  ASSERT_TRUE(browser.webView);
  struct TCase {
    QString uri;
    std::int32_t httpStatus;
    COREWEBVIEW2_WEB_ERROR_STATUS error;
  };
  const QList<TCase> cases = {
      {Url("/missing.html"), 404, COREWEBVIEW2_WEB_ERROR_STATUS_UNKNOWN},
      {QStringLiteral("http://127.0.0.1:%1/none.html").arg(ClosedPort()), 0,
       COREWEBVIEW2_WEB_ERROR_STATUS_CANNOT_CONNECT},
  };
  qsizetype done = 0;
  for (const TCase& each : cases) {
    ASSERT_EQ(browser.webView->Navigate(Wide(each.uri)), com::S_OK);
    ASSERT_TRUE(AwaitCompleted(browser, ++done)) << each.uri.toStdString();
    const TSeen completed = browser.Of("NavigationCompleted").last();
    EXPECT_FALSE(completed.success) << each.uri.toStdString();
    EXPECT_EQ(completed.httpStatus, each.httpStatus) << each.uri.toStdString();
    EXPECT_EQ(completed.error, each.error) << each.uri.toStdString();
  }
}

TEST_F(WebView2QtTest, ACancelledNavigationNeverReachesTheServer) {
  TQtBrowser browser = Browser();
  ASSERT_TRUE(browser.webView);
  *browser.cancelHolding = QStringLiteral("cancelled");
  ASSERT_EQ(browser.webView->Navigate(Wide(Url("/one.html?cancelled"))), com::S_OK);
  ASSERT_TRUE(AwaitCompleted(browser, 1));
  const TSeen completed = browser.Of("NavigationCompleted").value(0);
  EXPECT_FALSE(completed.success);
  EXPECT_EQ(completed.error, COREWEBVIEW2_WEB_ERROR_STATUS_OPERATION_CANCELED);
  EXPECT_EQ(completed.navigationId, browser.Of("NavigationStarting").value(0).navigationId);
  EXPECT_TRUE(browser.Of("SourceChanged").isEmpty());

  // nginx logs in order: once a later request is there, the cancelled one never came.
  ASSERT_EQ(browser.webView->Navigate(Wide(Url("/one.html?later"))), com::S_OK);
  ASSERT_TRUE(AwaitCompleted(browser, 2));
  ASSERT_TRUE(fServer->AwaitAccessLog([](const QStringList& aLines) { return aLines.join('\n').contains("later"); }));
  EXPECT_FALSE(fServer->AccessLogLines().join('\n').contains("cancelled"));
}

TEST_F(WebView2QtTest, ScriptResultsComeBackAsJson) {
  const TQtBrowser browser = Browser();
  ASSERT_TRUE(browser.webView);
  ASSERT_EQ(browser.webView->Navigate(Wide(Url("/one.html"))), com::S_OK);
  ASSERT_TRUE(AwaitCompleted(browser, 1));
  const QList<QPair<QString, QString>> cases = {
      {"1 + 1", "2"},
      {"document.title", "\"one\""},
      {"'say \"hi\"'", "\"say \\\"hi\\\"\""},
      {"({list: [1, true, null], text: 'x'})", "{\"list\":[1,true,null],\"text\":\"x\"}"},
      {"undefined", "null"},
      {"document.body", "{}"},
  };
  for (const auto& [script, expected] : cases) {
    const QString json = Script(browser, script);
    if (expected.startsWith(u'{'))
      EXPECT_EQ(QJsonDocument::fromJson(json.toUtf8()), QJsonDocument::fromJson(expected.toUtf8())) << json.toStdString();
    else
      EXPECT_EQ(json, expected) << script.toStdString();
  }
}

TEST_F(WebView2QtTest, TheSettingsDecideTheNextDocument) {
  const TQtBrowser browser = Browser();
  ASSERT_TRUE(browser.webView);
  com::TComPtr<ICoreWebView2Settings> settings;
  ASSERT_EQ(browser.webView->get_Settings(settings.Put()), com::S_OK);
  ASSERT_EQ(settings->put_IsScriptEnabled(0), com::S_OK);
  ASSERT_EQ(browser.webView->Navigate(Wide(Url("/scripted.html"))), com::S_OK);
  ASSERT_TRUE(AwaitCompleted(browser, 1));
  EXPECT_EQ(browser.Title(), "Before");
  ASSERT_EQ(settings->put_IsScriptEnabled(1), com::S_OK);
  ASSERT_EQ(browser.webView->Reload(), com::S_OK);
  ASSERT_TRUE(AwaitCompleted(browser, 2));
  EXPECT_TRUE(Until([&] { return browser.Title() == "Ran"; })) << browser.Title().toStdString();

  // The browser's agent is the engine's own until the owner sets another; whichever it
  // is goes with its requests and is what its page's scripts see, in a frame too,
  // though the engine keeps one agent per profile.
  const auto second = settings.As<ICoreWebView2Settings2>();
  ASSERT_TRUE(second);
  LPWSTR told = nullptr;
  ASSERT_EQ(second->get_UserAgent(&told), com::S_OK);
  const QString own = QString::fromUtf16(reinterpret_cast<const char16_t*>(told));
  com::CoTaskMemFree(told);
  EXPECT_TRUE(own.contains(" QtWebEngine/") && !own.contains("Edg/")) << own.toStdString();
  ASSERT_TRUE(WriteEngineTestFile(fServer->DocumentRoot() + "/framed.html",
                                  "<!DOCTYPE html><title>framed</title><iframe src=\"one.html\"></iframe>"));
  qsizetype loads = 2;
  for (const QString& agent : {own, QStringLiteral("QuillAgent/1.0 (test)")}) {
    SCOPED_TRACE(agent.toStdString());
    ASSERT_EQ(second->put_UserAgent(Wide(agent)), com::S_OK);
    ASSERT_EQ(browser.webView->Navigate(Wide(Url("/headers"))), com::S_OK);
    ASSERT_TRUE(AwaitCompleted(browser, ++loads));
    EXPECT_TRUE(Script(browser, "document.body.innerText").contains("User-Agent: " + agent));
    const QString quoted = QString::fromUtf8(QJsonDocument(QJsonArray{agent}).toJson(QJsonDocument::Compact));
    EXPECT_EQ(("[" + Script(browser, "navigator.userAgent") + "]").toStdString(), quoted.toStdString());
    ASSERT_EQ(browser.webView->Navigate(Wide(Url("/framed.html"))), com::S_OK);
    ASSERT_TRUE(AwaitCompleted(browser, ++loads));
    const QString inFrame = "frames[0].document.readyState == 'complete' && frames[0].navigator.userAgent";
    EXPECT_TRUE(Until([&] { return "[" + Script(browser, inFrame) + "]" == quoted; }))
        << Script(browser, inFrame).toStdString();
  }
  // Another browser on the same profile keeps the engine's agent meanwhile.
  const TQtBrowser other = Browser();
  ASSERT_TRUE(other.webView);
  ASSERT_EQ(other.webView->Navigate(Wide(Url("/headers"))), com::S_OK);
  ASSERT_TRUE(AwaitCompleted(other, 1));
  EXPECT_TRUE(Script(other, "document.body.innerText").contains("User-Agent: " + own));
  EXPECT_EQ(Script(other, "navigator.userAgent").toStdString(),
            QJsonDocument(QJsonArray{own}).toJson(QJsonDocument::Compact).mid(1).chopped(1).toStdString());
}

TEST_F(WebView2QtTest, ThePageFollowsTheControllersZoom) {
  const TQtBrowser browser = Browser();
  ASSERT_TRUE(browser.webView);
  ASSERT_EQ(browser.webView->Navigate(Wide(Url("/one.html"))), com::S_OK);
  ASSERT_TRUE(AwaitCompleted(browser, 1));
  EXPECT_EQ(Script(browser, "window.innerWidth"), "800");
  ASSERT_EQ(browser.controller->put_ZoomFactor(2.0), com::S_OK);
  EXPECT_TRUE(Until([&] { return Script(browser, "window.innerWidth") == "400"; }));
  // Beyond the engine's 500 % the page stays at 500 %.
  ASSERT_EQ(browser.controller->put_ZoomFactor(10.0), com::S_OK);
  EXPECT_TRUE(Until([&] { return Script(browser, "window.innerWidth") == "160"; }));
}

// A page's timer that sets its location is no user's doing; a click on a link is.
TEST_F(WebView2QtTest, OnlyUserInputMakesANavigationUserInitiated) {
  const TQtBrowser browser = Browser();
  ASSERT_TRUE(browser.webView);
  ASSERT_EQ(browser.webView->Navigate(Wide(Url("/timer.html"))), com::S_OK);
  ASSERT_TRUE(Until([&] { return browser.Source() == Url("/two.html"); }));
  ASSERT_TRUE(AwaitCompleted(browser, 2));
  EXPECT_FALSE(browser.Of("NavigationStarting").value(1).userInitiated);

  ASSERT_EQ(browser.webView->Navigate(Wide(Url("/link.html"))), com::S_OK);
  ASSERT_TRUE(AwaitCompleted(browser, 3));
  ASSERT_TRUE(ClickUntil(100, 100, [&] { return browser.Source() == Url("/two.html"); }));
  const TSeen clicked = browser.Of("NavigationStarting").last();
  EXPECT_EQ(clicked.uri, Url("/two.html"));
  EXPECT_TRUE(clicked.userInitiated);
}

// A certificate that did not verify is refused before any request reaches the server,
// whatever the owner's handler would do.
TEST_F(WebView2QtTest, APageWhoseCertificateFailsIsRefused) {
  const TQtBrowser browser = Browser();
  ASSERT_TRUE(browser.webView);
  using THandler = webview2test::TViewEventHandler<ICoreWebView2ServerCertificateErrorDetectedEventHandler,
                                                   ICoreWebView2ServerCertificateErrorDetectedEventArgs>;
  auto told = com::MakeComObject<THandler>();
  const auto fourteenth = browser.webView.As<ICoreWebView2_14>();
  ASSERT_TRUE(fourteenth);
  EventRegistrationToken token{};
  ASSERT_EQ(fourteenth->add_ServerCertificateErrorDetected(told.Get(), &token), com::S_OK);
  ASSERT_EQ(browser.webView->Navigate(Wide(WrongHostUrl("/one.html?refused"))), com::S_OK);
  ASSERT_TRUE(AwaitCompleted(browser, 1));
  const TSeen completed = browser.Of("NavigationCompleted").value(0);
  EXPECT_FALSE(completed.success);
  EXPECT_EQ(completed.error, COREWEBVIEW2_WEB_ERROR_STATUS_CERTIFICATE_IS_INVALID);
  EXPECT_GE(told->Calls(), 1);
  ASSERT_EQ(browser.webView->Navigate(Wide(Url("/one.html?after-refused"))), com::S_OK);
  ASSERT_TRUE(AwaitCompleted(browser, 2));
  ASSERT_TRUE(
      fServer->AwaitAccessLog([](const QStringList& aLines) { return aLines.join('\n').contains("after-refused"); }));
  EXPECT_FALSE(fServer->AccessLogLines().join('\n').contains("?refused"));
}

// A private browser keeps its cookies to itself and writes nothing into its profile's folder.
TEST_F(WebView2QtTest, APrivateBrowsersCookiesStayInIt) {
  const TQtBrowser hidden = Browser(QStringLiteral("Hidden"), true);
  ASSERT_TRUE(hidden.webView);
  ASSERT_EQ(hidden.webView->Navigate(Wide(Url("/set-cookie"))), com::S_OK);
  ASSERT_TRUE(AwaitCompleted(hidden, 1));
  ASSERT_EQ(hidden.webView->Navigate(Wide(Url("/cookie"))), com::S_OK);
  ASSERT_TRUE(AwaitCompleted(hidden, 2));
  EXPECT_EQ(Script(hidden, "document.body.innerText.trim()"), "\"cookie=fetched=1\"");

  const TQtBrowser open = Browser(QStringLiteral("Hidden"), false);
  ASSERT_TRUE(open.webView);
  ASSERT_EQ(open.webView->Navigate(Wide(Url("/cookie"))), com::S_OK);
  ASSERT_TRUE(AwaitCompleted(open, 1));
  EXPECT_EQ(Script(open, "document.body.innerText.trim()"), "\"cookie=\"");
  // Each manager is its own profile's store: the private one shows the cookie.
  EXPECT_TRUE(Until([&] { return Cookies(hidden).contains("fetched=1"); })) << Cookies(hidden).join(' ').toStdString();
  EXPECT_FALSE(Cookies(open).contains("fetched=1"));
  // The private browser's profile has no folder of its own: the one that exists is
  // the normal browser's, and no cookie of the private one went into it.
  const QString folder = UserDataFolder() + QStringLiteral("/EBWebView/Hidden");
  QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories);
  while (files.hasNext()) {
    QFile file(files.next());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("fetched")) << file.fileName().toStdString();
  }
}

// The DevTools methods a binding calls are answered from the page the engine shows.
TEST_F(WebView2QtTest, DevToolsAnswersComeFromThePageShown) {
  const TQtBrowser browser = Browser();
  ASSERT_TRUE(browser.webView);
  for (const char* page : {"/one.html", "/two.html"}) {
    ASSERT_EQ(browser.webView->Navigate(Wide(Url(page))), com::S_OK);
    ASSERT_TRUE(AwaitCompleted(browser, page[1] == 'o' ? 1 : 2));
  }
  const auto object = [](const QString& aJson) { return QJsonDocument::fromJson(aJson.toUtf8()).object(); };
  const auto [htmlCode, html] = DevTools(browser, "DOM.getOuterHTML", "{\"nodeId\":1}");
  EXPECT_EQ(htmlCode, com::S_OK);
  EXPECT_TRUE(object(html).value("outerHTML").toString().contains("<p>two</p>")) << html.toStdString();
  const auto [documentCode, document] = DevTools(browser, "DOM.getDocument");
  EXPECT_EQ(documentCode, com::S_OK);
  EXPECT_GT(object(document).value("root").toObject().value("nodeId").toInt(), 0) << document.toStdString();
  const auto [historyCode, history] = DevTools(browser, "Page.getNavigationHistory");
  EXPECT_EQ(historyCode, com::S_OK);
  const QJsonArray entries = object(history).value("entries").toArray();
  ASSERT_EQ(entries.size(), 2) << history.toStdString();
  EXPECT_EQ(entries.at(0).toObject().value("url").toString(), Url("/one.html"));
  EXPECT_EQ(entries.at(1).toObject().value("title").toString(), "two");
  EXPECT_EQ(object(history).value("currentIndex").toInt(), 1);
  EXPECT_NE(DevTools(browser, "Page.noSuchMethod").first, com::S_OK);
}

TEST_F(WebView2QtTest, APreviewPicturesTheViewAtItsSize) {
  const TQtBrowser browser = Browser();
  ASSERT_TRUE(browser.webView);
  ASSERT_EQ(browser.webView->Navigate(Wide(Url("/block.html"))), com::S_OK);
  ASSERT_TRUE(AwaitCompleted(browser, 1));
  auto stream = com::CreateStreamOnBytes({});
  HRESULT result = com::E_FAIL;
  using TCaptureDone = webview2test::TTestHandler<ICoreWebView2CapturePreviewCompletedHandler, HRESULT>;
  auto done = com::MakeComObject<TCaptureDone>([&](HRESULT aResult) {
    result = aResult;
    return com::S_OK;
  });
  ASSERT_EQ(browser.webView->CapturePreview(0, stream.Get(), done.Get()), com::S_OK);
  EXPECT_EQ(done->Calls(), 0) << "completed inside the call";
  ASSERT_TRUE(Until([&] { return done->Calls() > 0; }));
  ASSERT_EQ(result, com::S_OK);
  QByteArray bytes;
  ASSERT_EQ(stream->Seek(0, 0, nullptr), com::S_OK);
  ASSERT_TRUE(com::ReadAllFromStream(*stream, bytes));
  EXPECT_EQ(QImage::fromData(bytes, "PNG").size(), QSize(800, 600));
}

// A page's new window: the owner holds the request through its deferral, names a
// browser of its own, and that browser shows the page the engine opened (its opener
// known to it). A request the owner handles without a browser opens nothing.
TEST_F(WebView2QtTest, ANewWindowGoesToTheBrowserTheOwnerNames) {
  const TQtBrowser opener = Browser();
  ASSERT_TRUE(opener.webView);
  struct TRequest {
    QString uri;
    bool userInitiated = false;
    com::TComPtr<ICoreWebView2NewWindowRequestedEventArgs> args;
    com::TComPtr<ICoreWebView2Deferral> deferral;
  };
  QList<TRequest> requests;
  using THandler = webview2test::TViewEventHandler<ICoreWebView2NewWindowRequestedEventHandler,
                                                   ICoreWebView2NewWindowRequestedEventArgs>;
  auto handler = com::MakeComObject<THandler>([&](ICoreWebView2*, ICoreWebView2NewWindowRequestedEventArgs* aArgs) {
    TRequest request;
    LPWSTR uri = nullptr;
    BOOL user = 0;
    EXPECT_EQ(aArgs->get_Uri(&uri), com::S_OK);
    EXPECT_EQ(aArgs->get_IsUserInitiated(&user), com::S_OK);
    request.uri = QString::fromUtf16(reinterpret_cast<const char16_t*>(uri));
    com::CoTaskMemFree(uri);
    request.userInitiated = user != 0;
    request.args = com::TComPtr<ICoreWebView2NewWindowRequestedEventArgs>::Retain(aArgs);
    EXPECT_EQ(aArgs->GetDeferral(request.deferral.Put()), com::S_OK);
    requests.append(request);
    return com::S_OK;
  });
  EventRegistrationToken token{};
  ASSERT_EQ(opener.webView->add_NewWindowRequested(handler.Get(), &token), com::S_OK);
  ASSERT_EQ(opener.webView->Navigate(Wide(Url("/opener.html"))), com::S_OK);
  ASSERT_TRUE(AwaitCompleted(opener, 1));
  ASSERT_TRUE(ClickUntil(100, 100, [&] { return !requests.isEmpty(); }));
  ASSERT_EQ(requests.size(), 1);
  EXPECT_EQ(requests.at(0).uri, Url("/two.html"));
  EXPECT_TRUE(requests.at(0).userInitiated);

  // The owner makes its browser while the request waits, then names it.
  const TQtBrowser popup = Browser();
  ASSERT_TRUE(popup.webView);
  ASSERT_EQ(requests.at(0).args->put_NewWindow(popup.webView.Get()), com::S_OK);
  ASSERT_EQ(requests.at(0).deferral->Complete(), com::S_OK);
  ASSERT_TRUE(AwaitCompleted(popup, 1));
  EXPECT_EQ(popup.Of("NavigationStarting").value(0).uri, Url("/two.html"));
  EXPECT_TRUE(popup.Of("NavigationCompleted").value(0).success);
  EXPECT_TRUE(Until([&] { return popup.Source() == Url("/two.html") && popup.Title() == "two"; }))
      << popup.Source().toStdString();
  EXPECT_EQ(Script(popup, "window.opener !== null"), "true");

  // A timer's window.open is no user's; handled without a browser, nothing opens.
  ASSERT_EQ(opener.webView->Navigate(Wide(Url("/opener-timer.html"))), com::S_OK);
  ASSERT_TRUE(Until([&] { return requests.size() == 2; }));
  EXPECT_FALSE(requests.at(1).userInitiated);
  ASSERT_EQ(requests.at(1).args->put_Handled(1), com::S_OK);
  ASSERT_EQ(requests.at(1).deferral->Complete(), com::S_OK);
  ASSERT_EQ(opener.webView->Navigate(Wide(Url("/one.html?after-timer"))), com::S_OK);
  ASSERT_TRUE(AwaitCompleted(opener, 3));
  ASSERT_TRUE(
      fServer->AwaitAccessLog([](const QStringList& aLines) { return aLines.join('\n').contains("after-timer"); }));
  EXPECT_FALSE(fServer->AccessLogLines().join('\n').contains("from-timer"));
}

// The owner's filters choose which requests it hears of; one it answers with an empty
// "not found" is blocked before it reaches the server, the others load.
TEST_F(WebView2QtTest, AResourceTheOwnerAnswersAsNotFoundIsBlocked) {
  const TQtBrowser browser = Browser();
  ASSERT_TRUE(browser.webView);
  ASSERT_EQ(browser.webView->AddWebResourceRequestedFilter(Wide("*"), 0), com::S_OK);
  QList<QPair<QString, COREWEBVIEW2_WEB_RESOURCE_CONTEXT>> heard;
  using THandler = webview2test::TViewEventHandler<ICoreWebView2WebResourceRequestedEventHandler,
                                                   ICoreWebView2WebResourceRequestedEventArgs>;
  ICoreWebView2Environment* environment = fEnvironment.Get();
  auto handler = com::MakeComObject<THandler>([&](ICoreWebView2*, ICoreWebView2WebResourceRequestedEventArgs* aArgs) {
    com::TComPtr<ICoreWebView2WebResourceRequest> request;
    EXPECT_EQ(aArgs->get_Request(request.Put()), com::S_OK);
    LPWSTR uri = nullptr;
    EXPECT_EQ(request->get_Uri(&uri), com::S_OK);
    const QString address = QString::fromUtf16(reinterpret_cast<const char16_t*>(uri));
    com::CoTaskMemFree(uri);
    COREWEBVIEW2_WEB_RESOURCE_CONTEXT context = 0;
    EXPECT_EQ(aArgs->get_ResourceContext(&context), com::S_OK);
    heard.append({address, context});
    if (!address.contains("?ad")) return com::S_OK;
    com::TComPtr<ICoreWebView2WebResourceResponse> response;
    EXPECT_EQ(environment->CreateWebResourceResponse(nullptr, 404, Wide("Not found"), Wide(""), response.Put()),
              com::S_OK);
    EXPECT_EQ(aArgs->put_Response(response.Get()), com::S_OK);
    return com::S_OK;
  });
  EventRegistrationToken token{};
  ASSERT_EQ(browser.webView->add_WebResourceRequested(handler.Get(), &token), com::S_OK);
  ASSERT_EQ(browser.webView->Navigate(Wide(Url("/adpage.html"))), com::S_OK);
  ASSERT_TRUE(AwaitCompleted(browser, 1));
  EXPECT_TRUE(Until([&] { return browser.Title() == "script ran"; })) << browser.Title().toStdString();
  const auto contextOf = [&](const QString& aPath) {
    for (const auto& [address, context] : heard)
      if (address == Url(aPath)) return context;
    return -1;
  };
  EXPECT_EQ(contextOf("/adpage.html"), 1);  // the document
  EXPECT_EQ(contextOf("/dot.png?ad"), 3);   // an image
  EXPECT_EQ(contextOf("/title.js"), 6);     // a script
  ASSERT_EQ(browser.webView->Navigate(Wide(Url("/one.html?after-ad"))), com::S_OK);
  ASSERT_TRUE(AwaitCompleted(browser, 2));
  ASSERT_TRUE(fServer->AwaitAccessLog([](const QStringList& aLines) { return aLines.join('\n').contains("after-ad"); }));
  const QString log = fServer->AccessLogLines().join('\n');
  EXPECT_TRUE(log.contains("/title.js"));
  EXPECT_FALSE(log.contains("dot.png?ad"));
}

// The switches an environment's options name reach the engine only through the
// allow-lists: never a debugging port, which nothing opens, nor a proxy of its own.
TEST_F(WebView2QtTest, ADebuggingPortNeverReachesTheEngine) {
  ASSERT_GT(fDebuggingPort, 0);
  EXPECT_TRUE(fEngineFlags.contains("--autoplay-policy=no-user-gesture-required"))
      << fEngineFlags.join(' ').toStdString();
  // Nor a proxy: the process has the Chromium engine's one only.
  for (const QString& flag : fEngineFlags) {
    EXPECT_FALSE(flag.contains("remote-debugging")) << flag.toStdString();
    EXPECT_FALSE(flag.contains("proxy")) << flag.toStdString();
  }
  // The engine runs (a page loaded) and nothing listens on the port.
  const TQtBrowser browser = Browser();
  ASSERT_TRUE(browser.webView);
  ASSERT_EQ(browser.webView->Navigate(Wide(Url("/one.html"))), com::S_OK);
  ASSERT_TRUE(AwaitCompleted(browser, 1));
  EXPECT_TRUE(ListeningSockets(fDebuggingPort).isEmpty());
}

// The proxy the environment's switches named is kept, never applied: with no proxy of
// the Chromium engine's, a page of a host name (mapped to loopback) goes to nginx
// straight, and tinyproxy never hears of it.
TEST_F(WebView2QtTest, APageGoesPastTheWebView2ProxyWhenTheChromiumEngineHasNone) {
  const TQtBrowser browser = Browser();
  ASSERT_TRUE(browser.webView);
  ASSERT_EQ(browser.webView->Navigate(Wide(ProxiedUrl("/one.html"))), com::S_OK);
  ASSERT_TRUE(AwaitCompleted(browser, 1));
  EXPECT_EQ(browser.Title(), "one");
  ASSERT_TRUE(browser.Of("NavigationCompleted").last().success);
  EXPECT_FALSE(fWebView2Proxy->Log().contains("GET ")) << fWebView2Proxy->Log().toStdString();
}

// A download waits for the owner's answer (here through a deferral), then the engine
// saves the server's bytes where the owner said.
TEST_F(WebView2QtTest, ADownloadIsSavedWhereTheOwnerSays) {
  const TQtBrowser browser = Browser();
  ASSERT_TRUE(browser.webView);
  const QString folder = fFolder->filePath(QStringLiteral("downloads"));
  ASSERT_TRUE(QDir().mkpath(folder));
  const QString target = folder + QStringLiteral("/saved.zip");
  com::TComPtr<ICoreWebView2DownloadStartingEventArgs> starting;
  com::TComPtr<ICoreWebView2Deferral> deferral;
  com::TComPtr<ICoreWebView2DownloadOperation> operation;
  using THandler = webview2test::TViewEventHandler<ICoreWebView2DownloadStartingEventHandler,
                                                   ICoreWebView2DownloadStartingEventArgs>;
  auto handler = com::MakeComObject<THandler>([&](ICoreWebView2*, ICoreWebView2DownloadStartingEventArgs* aArgs) {
    starting = com::TComPtr<ICoreWebView2DownloadStartingEventArgs>::Retain(aArgs);
    EXPECT_EQ(aArgs->GetDeferral(deferral.Put()), com::S_OK);
    EXPECT_EQ(aArgs->get_DownloadOperation(operation.Put()), com::S_OK);
    // The answer comes later, from the loop, as a dialog's would.
    QTimer::singleShot(300, [&] {
      EXPECT_EQ(starting->put_ResultFilePath(Wide(target)), com::S_OK);
      EXPECT_EQ(starting->put_Handled(1), com::S_OK);
      EXPECT_EQ(deferral->Complete(), com::S_OK);
    });
    return com::S_OK;
  });
  const auto fourth = browser.webView.As<ICoreWebView2_4>();
  ASSERT_TRUE(fourth);
  EventRegistrationToken token{};
  ASSERT_EQ(fourth->add_DownloadStarting(handler.Get(), &token), com::S_OK);
  ASSERT_EQ(browser.webView->Navigate(Wide(Url("/archive.zip"))), com::S_OK);
  ASSERT_TRUE(Until([&] { return bool(starting); }));
  COREWEBVIEW2_DOWNLOAD_STATE state = COREWEBVIEW2_DOWNLOAD_STATE_IN_PROGRESS;
  ASSERT_TRUE(Until([&] {
    return operation->get_State(&state) == com::S_OK && state != COREWEBVIEW2_DOWNLOAD_STATE_IN_PROGRESS;
  }));
  EXPECT_EQ(state, COREWEBVIEW2_DOWNLOAD_STATE_COMPLETED);
  QFile saved(target), served(fServer->DocumentRoot() + "/archive.zip");
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  ASSERT_TRUE(served.open(QIODevice::ReadOnly));
  EXPECT_TRUE(saved.readAll() == served.readAll());
  std::int64_t received = 0;
  ASSERT_EQ(operation->get_BytesReceived(&received), com::S_OK);
  EXPECT_EQ(received, 300 * 1024);
}

}  // namespace
}  // namespace webview2qt
