#pragma once
// The binding's wrapper over one request of a page, as a resource-requested handler
// reads and rewrites it. Main thread only.
#include "platform/runtimes/com/uUnknown.h"
#include "platform/runtimes/webview2/api/uWebView2CoreWebViewEvents.h"
#include "webview2/uWVTypes.h"

class TCoreWebView2WebResourceRequestRef {
 public:
  explicit TCoreWebView2WebResourceRequestRef(webview2::ICoreWebView2WebResourceRequest* aBaseIntf);
  TCoreWebView2WebResourceRequestRef(const TCoreWebView2WebResourceRequestRef&) = delete;
  TCoreWebView2WebResourceRequestRef& operator=(const TCoreWebView2WebResourceRequestRef&) = delete;
  ~TCoreWebView2WebResourceRequestRef();

  [[nodiscard]] bool Initialized() const { return static_cast<bool>(FBaseIntf); }
  [[nodiscard]] webview2::ICoreWebView2WebResourceRequest* BaseIntf() const { return FBaseIntf.Get(); }

  [[nodiscard]] wvstring URI() const;
  void SetURI(const wvstring& aValue);
  [[nodiscard]] wvstring Method() const;
  void SetMethod(const wvstring& aValue);
  // The body; empty when there is none.
  [[nodiscard]] com::TComPtr<com::IStream> Content() const;
  void SetContent(com::IStream* aValue);
  [[nodiscard]] com::TComPtr<webview2::ICoreWebView2HttpRequestHeaders> Headers() const;

 private:
  com::TComPtr<webview2::ICoreWebView2WebResourceRequest> FBaseIntf;
};
