#pragma once
// Browsers that answer from a scenario's answer steps, and the waits for the answers
// of their asynchronous calls: each must come later, from the loop, never inside the call.
#include "platform/runtimes/webview2/WebView2Scenarios.h"

#include <QJsonArray>
#include <QJsonObject>

namespace webview2test {

// What a completion with a result text said.
struct TTextAnswer {
  bool came = false;
  HRESULT error = com::S_OK;
  QString json;
};

class WebView2Answers : public WebView2Scenarios {
 protected:
  // Loads the page and waits for its navigation to complete.
  void Load(ICoreWebView2& aView, const std::function<HRESULT()>& aNavigate);

  [[nodiscard]] TTextAnswer Script(ICoreWebView2& aView, const QString& aScript);
  [[nodiscard]] TTextAnswer DevTools(ICoreWebView2& aView, const QString& aMethod,
                                     const QString& aParameters = QStringLiteral("{}"));
};

// One answer step of a browser ("first", "second", ...).
[[nodiscard]] QJsonObject AnswerStep(const char* aBrowser, const char* aFamily, const char* aMember,
                                     const QJsonObject& aArguments, const QJsonValue& aAnswer = QJsonValue::Undefined);

[[nodiscard]] inline QString TextOf(LPCWSTR aText) {
  return aText ? QString::fromUtf16(reinterpret_cast<const char16_t*>(aText)) : QString();
}

}  // namespace webview2test
