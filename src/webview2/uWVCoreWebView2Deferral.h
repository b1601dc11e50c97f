#pragma once
// The binding's wrapper over a deferral taken from event arguments: it lets the owner
// give its answer after the event handler has returned. Main thread only.
#include "platform/runtimes/com/uUnknown.h"
#include "platform/runtimes/webview2/api/uWebView2EventArgs.h"

class TCoreWebView2Deferral {
 public:
  explicit TCoreWebView2Deferral(webview2::ICoreWebView2Deferral* aBaseIntf);
  TCoreWebView2Deferral(const TCoreWebView2Deferral&) = delete;
  TCoreWebView2Deferral& operator=(const TCoreWebView2Deferral&) = delete;
  // Only lets go of the deferral: an answer never completed stays open.
  ~TCoreWebView2Deferral();

  [[nodiscard]] bool Initialized() const { return static_cast<bool>(FBaseIntf); }
  [[nodiscard]] webview2::ICoreWebView2Deferral* BaseIntf() const { return FBaseIntf.Get(); }

  // Tells the runtime the answer is final.
  [[nodiscard]] bool Complete();

 private:
  com::TComPtr<webview2::ICoreWebView2Deferral> FBaseIntf;
};
