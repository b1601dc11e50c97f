#pragma once
// The cookie-access filter of one request: whether a cookie may go out with it or
// be saved from its response. The Own object allows both; the Custom one asks the
// browser component; the Ref one calls a filter the runtime handed the program.
#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "chromium/wrappers/uCEFEventsCell.h"
#include "chromium/wrappers/uCEFResourceRequestHandlerInterfaces.h"

class TCefCookieAccessFilterOwn : public TCefBaseRefCountedOwn, public virtual ICefCookieAccessFilter {
 public:
  TCefCookieAccessFilterOwn();
  bool CanSendCookie(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                     const TRefPtr<ICefRequest>& aRequest, const cef_cookie_t* aCookie) override;
  bool CanSaveCookie(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                     const TRefPtr<ICefRequest>& aRequest, const TRefPtr<ICefResponse>& aResponse,
                     const cef_cookie_t* aCookie) override;
  void RemoveReferences() override {}
};

// Allows both once the component is gone or RemoveReferences ran. Nothing is
// caught here: the static functions report at the runtime's edge.
class TCustomCookieAccessFilter : public TCefCookieAccessFilterOwn {
 public:
  explicit TCustomCookieAccessFilter(TCefEventsCellRef aEvents);
  bool CanSendCookie(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                     const TRefPtr<ICefRequest>& aRequest, const cef_cookie_t* aCookie) override;
  bool CanSaveCookie(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                     const TRefPtr<ICefRequest>& aRequest, const TRefPtr<ICefResponse>& aResponse,
                     const cef_cookie_t* aCookie) override;
  void RemoveReferences() override { FEvents.RemoveReferences(); }

 private:
  TCefEventsLink FEvents;
};

class TCefCookieAccessFilterRef : public TCefBaseRefCountedRef, public virtual ICefCookieAccessFilter {
 public:
  explicit TCefCookieAccessFilterRef(void* aData) : TCefBaseRefCountedRef(aData) {}
  bool CanSendCookie(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                     const TRefPtr<ICefRequest>& aRequest, const cef_cookie_t* aCookie) override;
  bool CanSaveCookie(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                     const TRefPtr<ICefRequest>& aRequest, const TRefPtr<ICefResponse>& aResponse,
                     const cef_cookie_t* aCookie) override;
  void RemoveReferences() override {}

  [[nodiscard]] static TRefPtr<ICefCookieAccessFilter> UnWrap(void* aData);

 private:
  [[nodiscard]] cef_cookie_access_filter_t* S() const { return Data<cef_cookie_access_filter_t>(); }
};
