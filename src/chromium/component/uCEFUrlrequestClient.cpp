#include "chromium/component/uCEFUrlrequestClient.h"

#include "chromium/wrappers/uCEFAuthCallback.h"
#include "chromium/wrappers/uCEFExceptions.h"
#include "chromium/wrappers/uCEFStrings.h"
#include "chromium/wrappers/uCEFUrlRequest.h"
#include "platform/runtimes/chromium/capi/cef_urlrequest.h"

namespace {

// The request is wrapped first so that its reference goes back even when no
// client object answers.
template <class TBody>
void WithClient(const char* aWhere, cef_urlrequest_client_t* aSelf, cef_urlrequest_t* aRequest, TBody&& aBody) {
  CefCallbackBoundary(aWhere, [&] {
    const TRefPtr<ICefUrlRequest> request = TCefUrlRequestRef::UnWrap(aRequest);
    if (auto* client = TCefBaseRefCountedOwn::ObjectAs<TCefUrlrequestClientOwn>(aSelf)) aBody(*client, request);
  });
}

void CEF_CALLBACK cef_url_request_client_on_request_complete(cef_urlrequest_client_t* aSelf,
                                                             cef_urlrequest_t* aRequest) {
  WithClient("cef_url_request_client_on_request_complete", aSelf, aRequest,
             [](TCefUrlrequestClientOwn& aClient, const TRefPtr<ICefUrlRequest>& aWrapped) {
               aClient.OnRequestComplete(aWrapped);
             });
}

void CEF_CALLBACK cef_url_request_client_on_upload_progress(cef_urlrequest_client_t* aSelf,
                                                            cef_urlrequest_t* aRequest, int64_t aCurrent,
                                                            int64_t aTotal) {
  WithClient("cef_url_request_client_on_upload_progress", aSelf, aRequest,
             [&](TCefUrlrequestClientOwn& aClient, const TRefPtr<ICefUrlRequest>& aWrapped) {
               aClient.OnUploadProgress(aWrapped, aCurrent, aTotal);
             });
}

void CEF_CALLBACK cef_url_request_client_on_download_progress(cef_urlrequest_client_t* aSelf,
                                                              cef_urlrequest_t* aRequest, int64_t aCurrent,
                                                              int64_t aTotal) {
  WithClient("cef_url_request_client_on_download_progress", aSelf, aRequest,
             [&](TCefUrlrequestClientOwn& aClient, const TRefPtr<ICefUrlRequest>& aWrapped) {
               aClient.OnDownloadProgress(aWrapped, aCurrent, aTotal);
             });
}

void CEF_CALLBACK cef_url_request_client_on_download_data(cef_urlrequest_client_t* aSelf, cef_urlrequest_t* aRequest,
                                                          const void* aData, size_t aDataLength) {
  WithClient("cef_url_request_client_on_download_data", aSelf, aRequest,
             [&](TCefUrlrequestClientOwn& aClient, const TRefPtr<ICefUrlRequest>& aWrapped) {
               aClient.OnDownloadData(aWrapped, aData, aDataLength);
             });
}

int CEF_CALLBACK cef_url_request_client_get_auth_credentials(cef_urlrequest_client_t* aSelf, int aIsProxy,
                                                             const cef_string_t* aHost, int aPort,
                                                             const cef_string_t* aRealm, const cef_string_t* aScheme,
                                                             cef_auth_callback_t* aCallback) {
  return CefCallbackBoundary("cef_url_request_client_get_auth_credentials", 0, [&] {
    const std::shared_ptr<ICefAuthCallback> callback =
        CefSharedFromRef<ICefAuthCallback>(TCefAuthCallbackRef::UnWrap(aCallback));
    auto* client = TCefBaseRefCountedOwn::ObjectAs<TCefUrlrequestClientOwn>(aSelf);
    if (client == nullptr) return 0;
    return client->OnGetAuthCredentials(aIsProxy != 0, CefStringToText(aHost), aPort, CefStringToText(aRealm),
                                        CefStringToText(aScheme), callback)
               ? 1
               : 0;
  });
}

}  // namespace

TCefUrlrequestClientOwn::TCefUrlrequestClientOwn() : TCefBaseRefCountedOwn(sizeof(cef_urlrequest_client_t)) {
  auto* client = Data<cef_urlrequest_client_t>();
  client->on_request_complete = cef_url_request_client_on_request_complete;
  client->on_upload_progress = cef_url_request_client_on_upload_progress;
  client->on_download_progress = cef_url_request_client_on_download_progress;
  client->on_download_data = cef_url_request_client_on_download_data;
  client->get_auth_credentials = cef_url_request_client_get_auth_credentials;
}

TCustomCefUrlrequestClient::TCustomCefUrlrequestClient(TCefUrlRequestEventsCellRef aEvents)
    : FEvents(std::move(aEvents)) {}

TCustomCefUrlrequestClient::~TCustomCefUrlrequestClient() { RemoveReferences(); }

void TCustomCefUrlrequestClient::RemoveReferences() { FEvents.RemoveReferences(); }

void TCustomCefUrlrequestClient::OnRequestComplete(const TRefPtr<ICefUrlRequest>& aRequest) {
  CefGuarded("TCustomCefUrlrequestClient.OnRequestComplete", [&] {
    FEvents.Forward([&](ICEFUrlRequestClientEvents& aEvents) { aEvents.DoOnRequestComplete(aRequest); });
  });
}

void TCustomCefUrlrequestClient::OnUploadProgress(const TRefPtr<ICefUrlRequest>& aRequest, std::int64_t aCurrent,
                                                  std::int64_t aTotal) {
  CefGuarded("TCustomCefUrlrequestClient.OnUploadProgress", [&] {
    FEvents.Forward(
        [&](ICEFUrlRequestClientEvents& aEvents) { aEvents.DoOnUploadProgress(aRequest, aCurrent, aTotal); });
  });
}

void TCustomCefUrlrequestClient::OnDownloadProgress(const TRefPtr<ICefUrlRequest>& aRequest, std::int64_t aCurrent,
                                                    std::int64_t aTotal) {
  CefGuarded("TCustomCefUrlrequestClient.OnDownloadProgress", [&] {
    FEvents.Forward(
        [&](ICEFUrlRequestClientEvents& aEvents) { aEvents.DoOnDownloadProgress(aRequest, aCurrent, aTotal); });
  });
}

void TCustomCefUrlrequestClient::OnDownloadData(const TRefPtr<ICefUrlRequest>& aRequest, const void* aData,
                                                std::size_t aDataLength) {
  CefGuarded("TCustomCefUrlrequestClient.OnDownloadData", [&] {
    FEvents.Forward(
        [&](ICEFUrlRequestClientEvents& aEvents) { aEvents.DoOnDownloadData(aRequest, aData, aDataLength); });
  });
}

bool TCustomCefUrlrequestClient::OnGetAuthCredentials(bool aIsProxy, const QString& aHost, int aPort,
                                                      const QString& aRealm, const QString& aScheme,
                                                      const std::shared_ptr<ICefAuthCallback>& aCallback) {
  return CefGuarded("TCustomCefUrlrequestClient.OnGetAuthCredentials", false, [&] {
    return FEvents.Forward(false, [&](ICEFUrlRequestClientEvents& aEvents) {
      return aEvents.DoOnGetAuthCredentials(aIsProxy, aHost, aPort, aRealm, aScheme, aCallback);
    });
  });
}
