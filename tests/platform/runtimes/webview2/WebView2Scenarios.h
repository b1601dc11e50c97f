#pragma once
// A fixture whose browsers play a scenario: the test writes the scenario's browsers,
// pages and steps, starts a browser's steps and reads back what each step gave.
#include "platform/runtimes/webview2/WebView2Browsers.h"
#include "platform/runtimes/webview2/WebView2TestExports.h"

#include <QJsonObject>
#include <functional>

namespace webview2test {

class WebView2Scenarios : public WebView2Browsers {
 protected:
  void TearDown() override;

  // Plays this scenario from now on; aSteps and aPages as the file holds them, the
  // browsers named "first", "second", ... up to aBrowsers.
  void UseScenario(const QJsonArray& aSteps, const QJsonArray& aPages = {}, int aBrowsers = 1);
  void Play(const com::TComPtr<ICoreWebView2>& aWebView);
  // The records of the steps delivered so far.
  [[nodiscard]] QJsonArray Record() const;
  // Pumps until aCount steps are recorded and, when aLater, the last of them has a
  // later note; the records then.
  [[nodiscard]] QJsonArray WaitForRecords(qsizetype aCount, bool aLater = false) const;
  [[nodiscard]] std::int32_t ScenarioBrowser(const com::TComPtr<ICoreWebView2>& aWebView) const;
  // The calls of the log whose member is aMember.
  [[nodiscard]] QJsonArray CallsTo(const QString& aMember) const;
};

// A text a getter gives, taken from the task allocator.
[[nodiscard]] inline QString Text(const std::function<HRESULT(LPWSTR*)>& aGetter) {
  LPWSTR text = nullptr;
  EXPECT_EQ(aGetter(&text), com::S_OK);
  return com::TakeTaskMemText(text);
}

// One step of the first browser (or aBrowser).
[[nodiscard]] QJsonObject Step(const char* aFamily, const char* aMember, const QJsonObject& aArguments = {},
                               const char* aBrowser = "first");

}  // namespace webview2test
