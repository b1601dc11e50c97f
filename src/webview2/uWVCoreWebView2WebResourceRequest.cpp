#include "webview2/uWVCoreWebView2WebResourceRequest.h"

#include "webview2/uWVWrapperCalls.h"

using namespace webview2;

using TRequest = TCoreWebView2WebResourceRequestRef;

TRequest::TCoreWebView2WebResourceRequestRef(ICoreWebView2WebResourceRequest* aBaseIntf)
    : FBaseIntf(com::TComPtr<ICoreWebView2WebResourceRequest>::Retain(aBaseIntf)) {}
TRequest::~TCoreWebView2WebResourceRequestRef() = default;

wvstring TRequest::URI() const {
  return wvcall::ReadText("TCoreWebView2WebResourceRequestRef.URI", FBaseIntf,
                          &ICoreWebView2WebResourceRequest::get_Uri);
}
void TRequest::SetURI(const wvstring& aValue) {
  wvcall::WriteText("TCoreWebView2WebResourceRequestRef.URI", FBaseIntf, &ICoreWebView2WebResourceRequest::put_Uri,
                    aValue);
}
wvstring TRequest::Method() const {
  return wvcall::ReadText("TCoreWebView2WebResourceRequestRef.Method", FBaseIntf,
                          &ICoreWebView2WebResourceRequest::get_Method);
}
void TRequest::SetMethod(const wvstring& aValue) {
  wvcall::WriteText("TCoreWebView2WebResourceRequestRef.Method", FBaseIntf,
                    &ICoreWebView2WebResourceRequest::put_Method, aValue);
}
com::TComPtr<com::IStream> TRequest::Content() const {
  return wvcall::ReadIntf("TCoreWebView2WebResourceRequestRef.Content", FBaseIntf,
                          &ICoreWebView2WebResourceRequest::get_Content);
}
void TRequest::SetContent(com::IStream* aValue) {
  wvcall::Write("TCoreWebView2WebResourceRequestRef.Content", FBaseIntf, &ICoreWebView2WebResourceRequest::put_Content,
                aValue);
}
com::TComPtr<ICoreWebView2HttpRequestHeaders> TRequest::Headers() const {
  return wvcall::ReadIntf("TCoreWebView2WebResourceRequestRef.Headers", FBaseIntf,
                          &ICoreWebView2WebResourceRequest::get_Headers);
}
