/*
 * Runs a view's asynchronous calls to their end and returns what they reported. Script and
 * DevTools each wrap one view call in a lambda and pass it to Await, which supplies the completion
 * handler, checks that nothing is answered inside the call and pumps the loop until the answer
 * comes. Load waits in the same way for a navigation, through its completed event.
 */
#include "platform/runtimes/webview2/WebView2Answers.h"


namespace webview2test {

namespace {

using TScriptCompleted = TTestHandler<ICoreWebView2ExecuteScriptCompletedHandler, HRESULT, LPCWSTR>;
using TDevToolsCompleted = TTestHandler<ICoreWebView2CallDevToolsProtocolMethodCompletedHandler, HRESULT, LPCWSTR>;
using TCompletedHandler =
    TViewEventHandler<ICoreWebView2NavigationCompletedEventHandler, ICoreWebView2NavigationCompletedEventArgs>;

// Handler cannot be deduced from a lambda, so each caller names it. When the wait runs out the
// test is marked failed, but an answer still comes back with error at S_OK, so came tells whether
// error means anything.
template <typename Handler>
TTextAnswer Await(const std::function<HRESULT(Handler*)>& aCall) {
  TTextAnswer answer;
  auto handler = com::MakeComObject<Handler>([&](HRESULT aError, LPCWSTR aJson) {
    answer.came = true;
    answer.error = aError;
    answer.json = TextOf(aJson);
    return com::S_OK;
  });
  EXPECT_EQ(aCall(handler.Get()), com::S_OK);
  EXPECT_FALSE(answer.came) << "answered inside the call";
  EXPECT_TRUE(win::RunUntil([&] { return answer.came; }, kPumpMs));
  return answer;
}

}  // namespace

QJsonObject AnswerStep(const char* aBrowser, const char* aFamily, const char* aMember, const QJsonObject& aArguments,
                       const QJsonValue& aAnswer) {
  QJsonObject step{{QStringLiteral("browser"), QLatin1String(aBrowser)},
                   {QStringLiteral("family"), QLatin1String(aFamily)},
                   {QStringLiteral("member"), QLatin1String(aMember)},
                   {QStringLiteral("arguments"), aArguments}};
  // Only an undefined answer leaves the key out; a JSON null is written as an answer.
  if (!aAnswer.isUndefined()) step.insert(QStringLiteral("answer"), aAnswer);
  return step;
}

void WebView2Answers::Load(ICoreWebView2& aView, const std::function<HRESULT()>& aNavigate) {
  int completed = 0;
  auto handler = com::MakeComObject<TCompletedHandler>([&](ICoreWebView2*, ICoreWebView2NavigationCompletedEventArgs*) {
    ++completed;
    return com::S_OK;
  });
  EventRegistrationToken token;
  // Registered before navigating, so that no completion is missed. A failed ASSERT leaves only
  // Load; the calling test runs on.
  ASSERT_EQ(aView.add_NavigationCompleted(handler.Get(), &token), com::S_OK);
  EXPECT_EQ(aNavigate(), com::S_OK);
  EXPECT_TRUE(win::RunUntil([&] { return completed > 0; }, kPumpMs));
  EXPECT_EQ(aView.remove_NavigationCompleted(token), com::S_OK);
}

TTextAnswer WebView2Answers::Script(ICoreWebView2& aView, const QString& aScript) {
  return Await<TScriptCompleted>(
      [&](TScriptCompleted* aHandler) { return aView.ExecuteScript(Wide(aScript), aHandler); });
}

TTextAnswer WebView2Answers::DevTools(ICoreWebView2& aView, const QString& aMethod, const QString& aParameters) {
  return Await<TDevToolsCompleted>([&](TDevToolsCompleted* aHandler) {
    return aView.CallDevToolsProtocolMethod(Wide(aMethod), Wide(aParameters), aHandler);
  });
}

}  // namespace webview2test
