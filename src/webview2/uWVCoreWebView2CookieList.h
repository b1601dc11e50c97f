#pragma once
// The binding's wrapper over the cookie list a cookie read completes with. Main
// thread only.
#include "platform/runtimes/com/uUnknown.h"
#include "platform/runtimes/webview2/api/uWebView2Cookies.h"

#include <cstdint>

class TCoreWebView2CookieList {
 public:
  explicit TCoreWebView2CookieList(webview2::ICoreWebView2CookieList* aBaseIntf);
  TCoreWebView2CookieList(const TCoreWebView2CookieList&) = delete;
  TCoreWebView2CookieList& operator=(const TCoreWebView2CookieList&) = delete;
  ~TCoreWebView2CookieList();

  [[nodiscard]] bool Initialized() const { return static_cast<bool>(FBaseIntf); }
  [[nodiscard]] webview2::ICoreWebView2CookieList* BaseIntf() const { return FBaseIntf.Get(); }

  // 0 for a list that cannot be read, so that a walk over it does nothing.
  [[nodiscard]] std::uint32_t Count() const;
  [[nodiscard]] com::TComPtr<webview2::ICoreWebView2Cookie> GetValueAtIndex(std::uint32_t aIndex) const;

 private:
  com::TComPtr<webview2::ICoreWebView2CookieList> FBaseIntf;
};
