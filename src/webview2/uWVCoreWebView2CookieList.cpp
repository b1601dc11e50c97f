#include "webview2/uWVCoreWebView2CookieList.h"

#include "webview2/uWVWrapperCalls.h"

using namespace webview2;

TCoreWebView2CookieList::TCoreWebView2CookieList(ICoreWebView2CookieList* aBaseIntf)
    : FBaseIntf(com::TComPtr<ICoreWebView2CookieList>::Retain(aBaseIntf)) {}
TCoreWebView2CookieList::~TCoreWebView2CookieList() = default;

std::uint32_t TCoreWebView2CookieList::Count() const {
  return wvcall::Read("TCoreWebView2CookieList.Count", FBaseIntf, &ICoreWebView2CookieList::get_Count);
}

com::TComPtr<ICoreWebView2Cookie> TCoreWebView2CookieList::GetValueAtIndex(std::uint32_t aIndex) const {
  com::TComPtr<ICoreWebView2Cookie> cookie;
  if (!wvcall::Call("TCoreWebView2CookieList.GetValueAtIndex", FBaseIntf, &ICoreWebView2CookieList::GetValueAtIndex,
                    aIndex, cookie.Put()))
    cookie.Reset();
  return cookie;
}
