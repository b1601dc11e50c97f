#pragma once
// One request of a page, as the binding reads and rewrites it, and the response a
// binding makes to answer one.
#include "platform/runtimes/com/uComStream.h"
#include "platform/runtimes/webview2/api/uWebView2Types.h"

namespace webview2 {

class ICoreWebView2HttpRequestHeaders;

class ICoreWebView2WebResourceRequest : public IUnknown {
 public:
  static constexpr com::IID kIid = InterfaceId(109);
  virtual HRESULT get_Uri(LPWSTR* aUri) = 0;
  virtual HRESULT put_Uri(LPCWSTR aUri) = 0;
  virtual HRESULT get_Method(LPWSTR* aMethod) = 0;
  virtual HRESULT put_Method(LPCWSTR aMethod) = 0;
  // The body (nullptr when there is none).
  virtual HRESULT get_Content(com::IStream** aContent) = 0;
  virtual HRESULT put_Content(com::IStream* aContent) = 0;
  virtual HRESULT get_Headers(ICoreWebView2HttpRequestHeaders** aHeaders) = 0;

 protected:
  ~ICoreWebView2WebResourceRequest() = default;
};

// Read only by the runtime, which serves it in place of the network's answer.
class ICoreWebView2WebResourceResponse : public IUnknown {
 public:
  static constexpr com::IID kIid = InterfaceId(110);

 protected:
  ~ICoreWebView2WebResourceResponse() = default;
};

}  // namespace webview2
