#pragma once
// A page's request as the binding sees and rewrites it, a response the binding made
// to answer one, and the arguments of the event that asks for the answer.
#include "platform/runtimes/com/uComObject.h"
#include "platform/runtimes/webview2/api/uWebView2CoreWebViewEvents.h"
#include "platform/runtimes/webview2/library/uDeferral.h"
#include "platform/runtimes/webview2/library/uNavigationArgs.h"
#include "platform/runtimes/webview2/library/uRuntimeHost.h"

#include <QString>

namespace webview2::runtime {

struct TRequestData {
  QString uri;
  QString method;
  QString headers;  // "Name: value" lines, CR LF between them
  com::TComPtr<com::IStream> content;
};

class TWebResourceRequest final : public com::TComObject<TWebResourceRequest, ICoreWebView2WebResourceRequest> {
 public:
  explicit TWebResourceRequest(TRequestData aData);

  [[nodiscard]] const TRequestData& Data() const { return fData; }

  HRESULT get_Uri(LPWSTR* aUri) override;
  HRESULT put_Uri(LPCWSTR aUri) override;
  HRESULT get_Method(LPWSTR* aMethod) override;
  HRESULT put_Method(LPCWSTR aMethod) override;
  HRESULT get_Content(com::IStream** aContent) override;
  HRESULT put_Content(com::IStream* aContent) override;
  HRESULT get_Headers(ICoreWebView2HttpRequestHeaders** aHeaders) override;

 private:
  TLiveObject fLive;
  TRequestData fData;
  const com::TComPtr<TOpaqueArgs<ICoreWebView2HttpRequestHeaders>> fHeaders;
};

struct TResponseData {
  std::int32_t statusCode = 200;
  QString reasonPhrase;
  QString headers;  // "Name: value" lines, CR LF between them
  com::TComPtr<com::IStream> content;
};

// False for a response a server could not send: a status outside 100..599, or a
// reason phrase that would end the status line early.
[[nodiscard]] bool IsServableResponse(const TResponseData& aData);

class TWebResourceResponse final : public com::TComObject<TWebResourceResponse, ICoreWebView2WebResourceResponse> {
 public:
  explicit TWebResourceResponse(TResponseData aData) : fData(std::move(aData)) {}

  // What the runtime serves in place of the network's answer.
  [[nodiscard]] const TResponseData& Data() const { return fData; }

 private:
  TLiveObject fLive;
  const TResponseData fData;
};

class TWebResourceRequestedArgs final
    : public com::TComObject<TWebResourceRequestedArgs, ICoreWebView2WebResourceRequestedEventArgs>,
      public TDeferringArgs {
 public:
  TWebResourceRequestedArgs(TRequestData aRequest, COREWEBVIEW2_WEB_RESOURCE_CONTEXT aContext);

  // The answer the handlers gave (nullptr: the network's), read once it is final.
  [[nodiscard]] ICoreWebView2WebResourceResponse* Response() const { return fResponse.Get(); }

  HRESULT get_Request(ICoreWebView2WebResourceRequest** aRequest) override;
  HRESULT get_Response(ICoreWebView2WebResourceResponse** aResponse) override;
  HRESULT put_Response(ICoreWebView2WebResourceResponse* aResponse) override;
  HRESULT GetDeferral(ICoreWebView2Deferral** aDeferral) override;
  HRESULT get_ResourceContext(COREWEBVIEW2_WEB_RESOURCE_CONTEXT* aContext) override;

 private:
  TLiveObject fLive;
  const com::TComPtr<TWebResourceRequest> fRequest;
  const COREWEBVIEW2_WEB_RESOURCE_CONTEXT fContext;
  com::TComPtr<ICoreWebView2WebResourceResponse> fResponse;
};

}  // namespace webview2::runtime
