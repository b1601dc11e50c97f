#include "platform/runtimes/webview2/library/uWebResource.h"

#include "platform/runtimes/webview2/library/uValues.h"

namespace webview2::runtime {

namespace {
constexpr char kRequestObject[] = "ICoreWebView2WebResourceRequest";
constexpr char kArgsObject[] = "ICoreWebView2WebResourceRequestedEventArgs";
}  // namespace

TWebResourceRequest::TWebResourceRequest(TRequestData aData)
    : fData(std::move(aData)), fHeaders(com::MakeComObject<TOpaqueArgs<ICoreWebView2HttpRequestHeaders>>()) {}

HRESULT TWebResourceRequest::get_Uri(LPWSTR* aUri) { return GiveText(fData.uri, aUri); }

HRESULT TWebResourceRequest::put_Uri(LPCWSTR aUri) {
  fData.uri = TextOf(aUri);
  RecordCall(kRequestObject, "put_Uri", {{QStringLiteral("value"), fData.uri}});
  return com::S_OK;
}

HRESULT TWebResourceRequest::get_Method(LPWSTR* aMethod) { return GiveText(fData.method, aMethod); }

HRESULT TWebResourceRequest::put_Method(LPCWSTR aMethod) {
  fData.method = TextOf(aMethod);
  RecordCall(kRequestObject, "put_Method", {{QStringLiteral("value"), fData.method}});
  return com::S_OK;
}

HRESULT TWebResourceRequest::get_Content(com::IStream** aContent) { return GiveObject(fData.content.Get(), aContent); }

HRESULT TWebResourceRequest::put_Content(com::IStream* aContent) {
  fData.content = com::TComPtr<com::IStream>::Retain(aContent);
  RecordCall(kRequestObject, "put_Content", {{QStringLiteral("given"), aContent != nullptr}});
  return com::S_OK;
}

HRESULT TWebResourceRequest::get_Headers(ICoreWebView2HttpRequestHeaders** aHeaders) {
  return GiveObject(static_cast<ICoreWebView2HttpRequestHeaders*>(fHeaders.Get()), aHeaders);
}

bool IsServableResponse(const TResponseData& aData) {
  return aData.statusCode >= 100 && aData.statusCode <= 599 && !aData.reasonPhrase.contains(QLatin1Char('\r')) &&
         !aData.reasonPhrase.contains(QLatin1Char('\n'));
}

TWebResourceRequestedArgs::TWebResourceRequestedArgs(TRequestData aRequest, COREWEBVIEW2_WEB_RESOURCE_CONTEXT aContext)
    : fRequest(com::MakeComObject<TWebResourceRequest>(std::move(aRequest))), fContext(aContext) {}

HRESULT TWebResourceRequestedArgs::get_Request(ICoreWebView2WebResourceRequest** aRequest) {
  return GiveObject(static_cast<ICoreWebView2WebResourceRequest*>(fRequest.Get()), aRequest);
}

HRESULT TWebResourceRequestedArgs::get_Response(ICoreWebView2WebResourceResponse** aResponse) {
  return GiveObject(fResponse.Get(), aResponse);
}

HRESULT TWebResourceRequestedArgs::put_Response(ICoreWebView2WebResourceResponse* aResponse) {
  fResponse = com::TComPtr<ICoreWebView2WebResourceResponse>::Retain(aResponse);
  QJsonObject arguments{{QStringLiteral("given"), aResponse != nullptr}};
  // The log shows what the page gets in place of the network's answer.
  if (const auto* response = dynamic_cast<const TWebResourceResponse*>(aResponse)) {
    arguments.insert(QStringLiteral("statusCode"), response->Data().statusCode);
    arguments.insert(QStringLiteral("reasonPhrase"), response->Data().reasonPhrase);
  }
  RecordCall(kArgsObject, "put_Response", arguments);
  return com::S_OK;
}

HRESULT TWebResourceRequestedArgs::GetDeferral(ICoreWebView2Deferral** aDeferral) {
  return Deferrals().Take(aDeferral);
}

HRESULT TWebResourceRequestedArgs::get_ResourceContext(COREWEBVIEW2_WEB_RESOURCE_CONTEXT* aContext) {
  return GiveValue(fContext, aContext);
}

}  // namespace webview2::runtime
