#include "chromium/wrappers/uCEFUrlRequest.h"

#include "chromium/wrappers/uCEFComponentInterfaces.h"
#include "chromium/wrappers/uCEFLibFunctions.h"
#include "chromium/wrappers/uCEFRequest.h"
#include "chromium/wrappers/uCEFResponse.h"

TRefPtr<ICefRequest> TCefUrlRequestRef::GetRequest() { return TCefRequestRef::UnWrap(S()->get_request(S())); }

TCefUrlRequestStatus TCefUrlRequestRef::GetRequestStatus() { return S()->get_request_status(S()); }

TCefErrorCode TCefUrlRequestRef::GetRequestError() { return S()->get_request_error(S()); }

TRefPtr<ICefResponse> TCefUrlRequestRef::GetResponse() { return TCefResponseRef::UnWrap(S()->get_response(S())); }

bool TCefUrlRequestRef::GetResponseWasCached() { return S()->response_was_cached(S()) != 0; }

void TCefUrlRequestRef::Cancel() { S()->cancel(S()); }

TRefPtr<ICefUrlRequest> TCefUrlRequestRef::UnWrap(void* aData) {
  return TCefBaseRefCountedRef::UnWrap<TCefUrlRequestRef, ICefUrlRequest>(aData);
}

TRefPtr<ICefUrlRequest> TCefUrlRequestRef::New(const TRefPtr<ICefRequest>& aRequest,
                                               const TRefPtr<ICefUrlrequestClient>& aClient,
                                               const TRefPtr<ICefRequestContext>& aContext) {
  if (!CefLibLoaded()) return {};
  return UnWrap(GCefExports.cef_urlrequest_create(CefGetData<cef_request_t>(aRequest),
                                                  CefGetData<cef_urlrequest_client_t>(aClient),
                                                  CefGetData<cef_request_context_t>(aContext)));
}
