#pragma once
// The binding's wrapper over one cookie of the runtime's store. Its cookie can be
// swapped, so that one wrapper serves a whole cookie list. Main thread only.
#include "foundation/uRecordTypes.h"
#include "platform/runtimes/com/uUnknown.h"
#include "platform/runtimes/webview2/api/uWebView2Cookies.h"
#include "webview2/uWVTypes.h"

// The runtime's value unchanged.
using TWVCookieSameSiteKind = webview2::COREWEBVIEW2_COOKIE_SAME_SITE_KIND;

class TCoreWebView2Cookie {
 public:
  explicit TCoreWebView2Cookie(webview2::ICoreWebView2Cookie* aBaseIntf);
  TCoreWebView2Cookie(const TCoreWebView2Cookie&) = delete;
  TCoreWebView2Cookie& operator=(const TCoreWebView2Cookie&) = delete;
  ~TCoreWebView2Cookie();

  [[nodiscard]] bool Initialized() const { return static_cast<bool>(FBaseIntf); }
  [[nodiscard]] webview2::ICoreWebView2Cookie* BaseIntf() const { return FBaseIntf.Get(); }
  // Holds aBaseIntf (a reference of its own) and lets go of the cookie before.
  void SetBaseIntf(webview2::ICoreWebView2Cookie* aBaseIntf);

  [[nodiscard]] wvstring Name() const;
  [[nodiscard]] wvstring Value() const;
  void SetValue(const wvstring& aValue);
  [[nodiscard]] wvstring Domain() const;
  [[nodiscard]] wvstring Path() const;
  // Seconds since 1970-01-01 00:00:00 UTC, -1 for a session cookie, as the runtime has them.
  [[nodiscard]] double Expires() const;
  void SetExpires(double aValue);
  // The same instant as a UTC date-time to the whole second; 0 for a session cookie.
  [[nodiscard]] TDateTime ExpiresDate() const;
  void SetExpiresDate(TDateTime aValue);
  [[nodiscard]] bool IsHttpOnly() const;
  void SetIsHttpOnly(bool aValue);
  [[nodiscard]] TWVCookieSameSiteKind SameSite() const;
  void SetSameSite(TWVCookieSameSiteKind aValue);
  [[nodiscard]] bool IsSecure() const;
  void SetIsSecure(bool aValue);
  [[nodiscard]] bool IsSession() const;

 private:
  com::TComPtr<webview2::ICoreWebView2Cookie> FBaseIntf;
};
