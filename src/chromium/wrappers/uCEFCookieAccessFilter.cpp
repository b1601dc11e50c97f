#include "chromium/wrappers/uCEFCookieAccessFilter.h"

#include "chromium/wrappers/uCEFBrowser.h"
#include "chromium/wrappers/uCEFExceptions.h"
#include "chromium/wrappers/uCEFFrame.h"
#include "chromium/wrappers/uCEFRequest.h"
#include "chromium/wrappers/uCEFResponse.h"

// Every static function wraps its arguments before it looks for its object, so
// the references that came with them go back even for a structure that is not ours.
namespace {

[[nodiscard]] TCefCookieAccessFilterOwn* FilterOf(cef_cookie_access_filter_t* aSelf) {
  return TCefBaseRefCountedOwn::ObjectAs<TCefCookieAccessFilterOwn>(aSelf);
}

int CEF_CALLBACK cef_cookie_access_filter_can_send_cookie(cef_cookie_access_filter_t* aSelf, cef_browser_t* aBrowser,
                                                          cef_frame_t* aFrame, cef_request_t* aRequest,
                                                          const cef_cookie_t* aCookie) {
  return CefCallbackBoundary("cef_cookie_access_filter_can_send_cookie", 1, [&] {
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    const TRefPtr<ICefFrame> frame = TCefFrameRef::UnWrap(aFrame);
    const TRefPtr<ICefRequest> request = TCefRequestRef::UnWrap(aRequest);
    TCefCookieAccessFilterOwn* filter = FilterOf(aSelf);
    if (filter == nullptr) return 1;
    return filter->CanSendCookie(browser, frame, request, aCookie) ? 1 : 0;
  });
}

int CEF_CALLBACK cef_cookie_access_filter_can_save_cookie(cef_cookie_access_filter_t* aSelf, cef_browser_t* aBrowser,
                                                          cef_frame_t* aFrame, cef_request_t* aRequest,
                                                          cef_response_t* aResponse, const cef_cookie_t* aCookie) {
  return CefCallbackBoundary("cef_cookie_access_filter_can_save_cookie", 1, [&] {
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    const TRefPtr<ICefFrame> frame = TCefFrameRef::UnWrap(aFrame);
    const TRefPtr<ICefRequest> request = TCefRequestRef::UnWrap(aRequest);
    const TRefPtr<ICefResponse> response = TCefResponseRef::UnWrap(aResponse);
    TCefCookieAccessFilterOwn* filter = FilterOf(aSelf);
    if (filter == nullptr) return 1;
    return filter->CanSaveCookie(browser, frame, request, response, aCookie) ? 1 : 0;
  });
}

}  // namespace

TCefCookieAccessFilterOwn::TCefCookieAccessFilterOwn() : TCefBaseRefCountedOwn(sizeof(cef_cookie_access_filter_t)) {
  auto* filter = Data<cef_cookie_access_filter_t>();
  filter->can_send_cookie = cef_cookie_access_filter_can_send_cookie;
  filter->can_save_cookie = cef_cookie_access_filter_can_save_cookie;
}

bool TCefCookieAccessFilterOwn::CanSendCookie(const TRefPtr<ICefBrowser>&, const TRefPtr<ICefFrame>&,
                                              const TRefPtr<ICefRequest>&, const cef_cookie_t*) {
  return true;
}

bool TCefCookieAccessFilterOwn::CanSaveCookie(const TRefPtr<ICefBrowser>&, const TRefPtr<ICefFrame>&,
                                              const TRefPtr<ICefRequest>&, const TRefPtr<ICefResponse>&,
                                              const cef_cookie_t*) {
  return true;
}

TCustomCookieAccessFilter::TCustomCookieAccessFilter(TCefEventsCellRef aEvents) : FEvents(std::move(aEvents)) {}

bool TCustomCookieAccessFilter::CanSendCookie(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                                              const TRefPtr<ICefRequest>& aRequest, const cef_cookie_t* aCookie) {
  return FEvents.Forward(true, [&](IChromiumEvents& aEvents) {
    return aEvents.DoCanSendCookie(aBrowser, aFrame, aRequest, aCookie);
  });
}

bool TCustomCookieAccessFilter::CanSaveCookie(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                                              const TRefPtr<ICefRequest>& aRequest,
                                              const TRefPtr<ICefResponse>& aResponse, const cef_cookie_t* aCookie) {
  return FEvents.Forward(true, [&](IChromiumEvents& aEvents) {
    return aEvents.DoCanSaveCookie(aBrowser, aFrame, aRequest, aResponse, aCookie);
  });
}

bool TCefCookieAccessFilterRef::CanSendCookie(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                                              const TRefPtr<ICefRequest>& aRequest, const cef_cookie_t* aCookie) {
  return S()->can_send_cookie(S(), CefGetData<cef_browser_t>(aBrowser), CefGetData<cef_frame_t>(aFrame),
                              CefGetData<cef_request_t>(aRequest), aCookie) != 0;
}

bool TCefCookieAccessFilterRef::CanSaveCookie(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                                              const TRefPtr<ICefRequest>& aRequest,
                                              const TRefPtr<ICefResponse>& aResponse, const cef_cookie_t* aCookie) {
  return S()->can_save_cookie(S(), CefGetData<cef_browser_t>(aBrowser), CefGetData<cef_frame_t>(aFrame),
                              CefGetData<cef_request_t>(aRequest), CefGetData<cef_response_t>(aResponse),
                              aCookie) != 0;
}

TRefPtr<ICefCookieAccessFilter> TCefCookieAccessFilterRef::UnWrap(void* aData) {
  return TCefBaseRefCountedRef::UnWrap<TCefCookieAccessFilterRef, ICefCookieAccessFilter>(aData);
}
