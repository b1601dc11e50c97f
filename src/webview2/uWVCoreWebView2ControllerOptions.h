#pragma once
// The binding's wrapper over the options a controller is made with: the profile's name
// and whether the browser runs in private mode. Unlike the other wrappers its runtime
// object can be swapped. Main thread only.
#include "platform/runtimes/com/uUnknown.h"
#include "platform/runtimes/webview2/api/uWebView2Settings.h"
#include "webview2/uWVTypes.h"

class TCoreWebView2ControllerOptions {
 public:
  explicit TCoreWebView2ControllerOptions(webview2::ICoreWebView2ControllerOptions* aBaseIntf);
  TCoreWebView2ControllerOptions(const TCoreWebView2ControllerOptions&) = delete;
  TCoreWebView2ControllerOptions& operator=(const TCoreWebView2ControllerOptions&) = delete;
  ~TCoreWebView2ControllerOptions();

  [[nodiscard]] bool Initialized() const { return static_cast<bool>(FBaseIntf); }
  [[nodiscard]] webview2::ICoreWebView2ControllerOptions* BaseIntf() const { return FBaseIntf.Get(); }
  // Holds aBaseIntf (a reference of its own) in place of the one before.
  void SetBaseIntf(webview2::ICoreWebView2ControllerOptions* aBaseIntf);

  [[nodiscard]] wvstring ProfileName() const;
  void SetProfileName(const wvstring& aValue);
  [[nodiscard]] bool IsInPrivateModeEnabled() const;
  void SetIsInPrivateModeEnabled(bool aValue);

 private:
  com::TComPtr<webview2::ICoreWebView2ControllerOptions> FBaseIntf;
};
