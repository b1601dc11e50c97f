#pragma once
// A stand-in for the global loader: it keeps the error log and installs itself
// while it lives.
#include "webview2/uWVMiscFunctions.h"

#include <QStringList>

namespace webview2test {

class TFakeGlobalLoader final : public IWVGlobalLoader {
 public:
  TFakeGlobalLoader() { SetGlobalWebView2Loader(this); }
  TFakeGlobalLoader(const TFakeGlobalLoader&) = delete;
  TFakeGlobalLoader& operator=(const TFakeGlobalLoader&) = delete;
  ~TFakeGlobalLoader() { SetGlobalWebView2Loader(nullptr); }

  void AppendErrorLog(const wvstring& aText) override { errorLog << aText; }
  [[nodiscard]] bool ReRaiseExceptions() const override { return reRaise; }
  [[nodiscard]] bool Initialized() const override { return false; }
  [[nodiscard]] webview2::ICoreWebView2Environment* Environment() const override { return nullptr; }

  QStringList errorLog;
  bool reRaise = false;
};

}  // namespace webview2test
