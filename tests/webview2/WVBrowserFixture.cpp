/*
 * Sets up the loader and the browser the tests share and gives them ways to wait, inject failures
 * and read back what the runtime was asked. SetUp makes a loader without starting it;
 * CreateBrowser starts it, takes the browser a test got from NewBrowser or makes one, and pumps
 * messages until creation has ended. Events arrive as text lines in fHeard.events, which
 * WaitForCreation polls too. TearDown goes the other way, with the browser before the loader.
 */
#include "webview2/WVBrowserFixture.h"

#include "platform/runtimes/com/uTaskAllocator.h"
#include "platform/runtimes/webview2/WebView2TestExports.h"
#include "platform/win/Messages.h"
#include "webview2/uWVCoreWebView2Cookie.h"

namespace webview2test {

void WVBrowserFixture::SetUp() {
  WebView2Scenarios::SetUp();
  SetDialogService(fDialogs);
  ASSERT_TRUE(fData.isValid());
  NewLoader();
}

void WVBrowserFixture::NewLoader() {
  // One loader at a time: the old one uninstalls itself as the global loader.
  fLoader.reset();
  // Assignment alone would build the new loader while the old one still existed, which is why the
  // reset comes first.
  fLoader = std::make_unique<TStartedLoader>(fData.path());
}

void WVBrowserFixture::TearDown() {
  // The browser goes first, and the messages it leaves behind are handled while the loader still
  // exists.
  fBrowser.reset();
  (void)win::ProcessMessages();
  fLoader.reset();
  SetDialogService(nullptr);
  WebView2Scenarios::TearDown();
}

void WVBrowserFixture::StartLoader(bool aWait) {
  ASSERT_TRUE(fLoader->Start(aWait)) << fLoader->ErrorMessage().toStdString();
}

TWVBrowser& WVBrowserFixture::NewBrowser() {
  fBrowser = std::make_unique<TWVBrowser>();
  TWVBrowser& browser = *fBrowser;
  // The code is written as eight hex digits, so E_FAIL reads "80004005"; the unsigned cast keeps a
  // minus sign out.
  browser.OnInitializationError = [this](TWVBrowserBase&, webview2::HRESULT aErrorCode, const wvstring& aMessage) {
    fHeard.events << QStringLiteral("OnInitializationError(%1, %2)")
                         .arg(static_cast<std::uint32_t>(aErrorCode), 8, 16, QLatin1Char('0'))
                         .arg(aMessage);
  };
  const auto note = [this](const char* aEvent) {
    return [this, aEvent](TWVBrowserBase&) { fHeard.events << QLatin1String(aEvent); };
  };
  browser.OnEnvironmentCompleted = note("OnEnvironmentCompleted");
  browser.OnControllerCompleted = note("OnControllerCompleted");
  browser.OnCompositionControllerCompleted = note("OnCompositionControllerCompleted");
  browser.OnAfterCreated = note("OnAfterCreated");
  return browser;
}

bool WVBrowserFixture::WaitForCreation() {
  // True means that creation has ended, not that it worked: an error line stops the wait as well,
  // so a failure does not use up the whole timeout. CreateBrowser therefore checks Initialized
  // afterwards.
  return win::RunUntil(
      [&] {
        return fHeard.Has(QStringLiteral("OnAfterCreated")) ||
               std::any_of(fHeard.events.cbegin(), fHeard.events.cend(),
                           [](const QString& aLine) { return aLine.startsWith(u"OnInitializationError"); });
      },
      kPumpMs);
}

void WVBrowserFixture::CreateBrowser() {
  StartLoader();
  TWVBrowser& browser = fBrowser ? *fBrowser : NewBrowser();
  ASSERT_TRUE(browser.CreateBrowser(Parent(), true));
  ASSERT_TRUE(WaitForCreation());
  ASSERT_TRUE(browser.Initialized()) << fHeard.events.join(u'\n').toStdString();
}

void WVBrowserFixture::AddCookie(const QString& aName, const QString& aDomain, const QString& aPath) {
  constexpr double k2100 = 4102444800.0;  // 2100-01-01 in seconds since 1970
  const auto cookie = fBrowser->CreateCookie(aName, QStringLiteral("v"), aDomain, aPath);
  ASSERT_TRUE(cookie);
  // An expiry date makes this a persistent cookie; without one it would be a session cookie.
  TCoreWebView2Cookie(cookie.Get()).SetExpires(k2100);
  ASSERT_TRUE(fBrowser->AddOrUpdateCookie(cookie.Get()));
}

void WVBrowserFixture::InjectFailure(webview2::TFailureSite aSite, webview2::HRESULT aCode) {
  const auto inject =
      RuntimeExport<webview2::TQuillWebView2TestInjectFailure>(webview2::kQuillWebView2TestInjectFailureName);
  ASSERT_NE(inject, nullptr);
  ASSERT_EQ(inject(static_cast<std::int32_t>(aSite), aCode), com::S_OK);
}

QList<QJsonObject> WVBrowserFixture::ArgumentsOf(const QString& aMember) const {
  QList<QJsonObject> found;
  for (const auto& entry : CallLog()) {
    const QJsonObject call = entry.toObject();
    // A call without arguments still adds an empty object, so the size of the list is the number
    // of calls.
    if (call.value(u"member").toString() == aMember) found << call.value(u"arguments").toObject();
  }
  return found;
}

QString WVBrowserFixture::BackendArguments() {
  const auto read =
      RuntimeExport<webview2::TQuillWebView2TestBackendArguments>(webview2::kQuillWebView2TestBackendArgumentsName);
  // An empty text stands for a missing export as well as for a failed read; callers cannot tell
  // the two apart.
  if (read == nullptr) return {};
  webview2::LPWSTR text = nullptr;
  if (com::Failed(read(&text))) return {};
  return com::TakeTaskMemText(text);
}

}  // namespace webview2test
