#pragma once
// A fixture that makes browsers the way a binding does: an environment, then a
// controller for a parent window (a control of the window layer, found through the
// installed window resolver), its core web view read through the controller's second
// version; with the scripted pages served from a scenario file.
#include "platform/runtimes/webview2/WebView2TestObjects.h"

#include "platform/vcl/StdCtrls.h"
#include "platform/win/Messages.h"
#include "support/comhost/ComTestLoops.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace webview2test {

inline constexpr win::DWORD kPumpMs = 5000;

struct TBrowser {
  com::TComPtr<ICoreWebView2Controller> controller;
  com::TComPtr<ICoreWebView2> webView;
};

class WebView2Browsers : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Serves these pages ({"url", "title", "status", "redirect"}) from now on.
  void ServePages(const QJsonArray& aPages);
  [[nodiscard]] com::TComPtr<ICoreWebView2Environment> Environment();
  // The control browsers are made in.
  [[nodiscard]] HWND Parent() { return fParent->Handle(); }
  // A browser in the parent control, its creation completed from the loop.
  [[nodiscard]] TBrowser Browser();
  // The calls logged since the fixture began.
  [[nodiscard]] QJsonArray CallLog() const;

  TComTestLoops fLoops;
  QTemporaryDir fFolder;
  com::TComPtr<ICoreWebView2Environment> fEnvironment;
  std::unique_ptr<TPanel> fParent;
};

// Writes a scenario of one browser serving these pages ({"url", "title", "status",
// "redirect"}) to aPath and serves it from now on; false when either failed.
[[nodiscard]] bool ServePagesFrom(const QString& aPath, const QJsonArray& aPages);

// The object as interface I, or empty when it does not answer it.
template <typename I, typename T>
[[nodiscard]] com::TComPtr<I> As(const com::TComPtr<T>& aObject) {
  return aObject.template As<I>();
}

}  // namespace webview2test
