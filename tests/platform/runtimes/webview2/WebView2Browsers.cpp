/*
 * Sets up the runtime for each test and makes environments and browsers in it. SetUp installs the
 * window resolver and message loops that creation relies on, and TearDown takes them out again
 * once queued work has run. Browser asks Environment for the shared environment, then pumps the
 * loop until the controller arrives and reads the view from it. Pages reach the runtime through a
 * scenario file written to disk.
 */
#include "platform/runtimes/webview2/WebView2Browsers.h"

#include "platform/vcl/VclTestSupport.h"
#include "support/windows/TestWindowResolver.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace webview2test {

void WebView2Browsers::SetUp() {
  ASSERT_TRUE(Runtime().Bound()) << Runtime().error.toStdString();
  ASSERT_TRUE(fFolder.isValid());
  (void)EnsureApplication();
  fParent = std::make_unique<TPanel>(nullptr);
  Runtime().setWindowResolver(&TestWindowResolver());
  Runtime().setMessageLoops(&fLoops);
  Runtime().clearCallLog();
}

void WebView2Browsers::TearDown() {
  // GoogleTest runs TearDown even after a fatal failure in SetUp, so an unbound runtime has to be
  // ruled out here again.
  if (!Runtime().Bound()) return;
  fEnvironment.Reset();
  // Tasks still queued for this thread go with the loops.
  (void)win::ProcessMessages();
  // The loops are a member of the fixture, so the runtime must let go of them before the fixture
  // is destroyed, but only after the pump above has used them.
  Runtime().setMessageLoops(nullptr);
  Runtime().setWindowResolver(nullptr);
  ForgetRegisteredWindows();
  fParent.reset();
  Runtime().resetVersions();
  (void)Runtime().servePages(nullptr);
}

bool ServePagesFrom(const QString& aPath, const QJsonArray& aPages) {
  QFile file(aPath);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  const QJsonObject browser{{QStringLiteral("name"), QStringLiteral("browser")}};
  file.write(QJsonDocument(QJsonObject{{QStringLiteral("browsers"), QJsonArray{browser}},
                                       {QStringLiteral("steps"), QJsonArray()},
                                       {QStringLiteral("pages"), aPages}})
                 .toJson());
  // Closing flushes QFile's buffer, so the runtime finds the whole scenario when it opens the
  // path.
  file.close();
  return Runtime().servePages(Wide(aPath)) == com::S_OK;
}

void WebView2Browsers::ServePages(const QJsonArray& aPages) {
  ASSERT_TRUE(ServePagesFrom(fFolder.filePath(QStringLiteral("scenario.json")), aPages));
}

com::TComPtr<ICoreWebView2Environment> WebView2Browsers::Environment() {
  // One environment serves the whole test. A failed creation leaves the member empty, so the next
  // call tries again.
  if (fEnvironment) return fEnvironment;
  auto handler = com::MakeComObject<TEnvironmentCompleted>([&](HRESULT, ICoreWebView2Environment* aMade) {
    fEnvironment = com::TComPtr<ICoreWebView2Environment>::Retain(aMade);
    return com::S_OK;
  });
  const QString data = fFolder.filePath(QStringLiteral("data"));
  EXPECT_EQ(Runtime().createWithOptions(nullptr, Wide(data), nullptr, handler.Get()), com::S_OK);
  EXPECT_TRUE(win::RunUntil([&] { return handler->Calls() > 0; }, kPumpMs));
  return fEnvironment;
}

TBrowser WebView2Browsers::Browser() {
  // On failure the pointers stay empty, so tests check webView or controller before use.
  TBrowser browser;
  auto environment = Environment();
  if (!environment) return browser;
  auto handler = com::MakeComObject<TControllerCompleted>([&](HRESULT aResult, ICoreWebView2Controller* aMade) {
    EXPECT_EQ(aResult, com::S_OK);
    browser.controller = com::TComPtr<ICoreWebView2Controller>::Retain(aMade);
    return com::S_OK;
  });
  EXPECT_EQ(environment->CreateCoreWebView2Controller(Parent(), handler.Get()), com::S_OK);
  EXPECT_EQ(handler->Calls(), 0) << "delivered inside the call";
  EXPECT_TRUE(win::RunUntil([&] { return handler->Calls() > 0; }, kPumpMs));
  if (auto second = As<ICoreWebView2Controller2>(browser.controller)) {
    EXPECT_EQ(second->get_CoreWebView2(browser.webView.Put()), com::S_OK);
  }
  return browser;
}

QJsonArray WebView2Browsers::CallLog() const {
  LPWSTR json = nullptr;
  EXPECT_EQ(Runtime().callLog(&json), com::S_OK);
  // A snapshot: calls made later are not in it, and text that does not parse gives an empty array.
  return QJsonDocument::fromJson(com::TakeTaskMemText(json).toUtf8()).array();
}

}  // namespace webview2test
