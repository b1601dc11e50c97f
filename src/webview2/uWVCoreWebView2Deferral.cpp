#include "webview2/uWVCoreWebView2Deferral.h"

#include "webview2/uWVWrapperCalls.h"

TCoreWebView2Deferral::TCoreWebView2Deferral(webview2::ICoreWebView2Deferral* aBaseIntf)
    : FBaseIntf(com::TComPtr<webview2::ICoreWebView2Deferral>::Retain(aBaseIntf)) {}

TCoreWebView2Deferral::~TCoreWebView2Deferral() = default;

bool TCoreWebView2Deferral::Complete() {
  return wvcall::Call("TCoreWebView2Deferral.Complete", FBaseIntf, &webview2::ICoreWebView2Deferral::Complete);
}
