#pragma once
// A fetch the runtime performs outside any page, reporting to a client of the
// browser component's.
#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "chromium/wrappers/uCEFRequestInterfaces.h"
#include "platform/runtimes/chromium/capi/cef_urlrequest.h"

class ICefUrlrequestClient;

class TCefUrlRequestRef : public TCefBaseRefCountedRef, public virtual ICefUrlRequest {
 public:
  explicit TCefUrlRequestRef(void* aData) : TCefBaseRefCountedRef(aData) {}
  TRefPtr<ICefRequest> GetRequest() override;
  TCefUrlRequestStatus GetRequestStatus() override;
  TCefErrorCode GetRequestError() override;
  TRefPtr<ICefResponse> GetResponse() override;
  bool GetResponseWasCached() override;
  void Cancel() override;

  [[nodiscard]] static TRefPtr<ICefUrlRequest> UnWrap(void* aData);
  // Starts aRequest with aClient in aContext (null: the global context); null when
  // the runtime refuses it or is not loaded.
  [[nodiscard]] static TRefPtr<ICefUrlRequest> New(const TRefPtr<ICefRequest>& aRequest,
                                                   const TRefPtr<ICefUrlrequestClient>& aClient,
                                                   const TRefPtr<ICefRequestContext>& aContext);

 private:
  [[nodiscard]] cef_urlrequest_t* S() const { return Data<cef_urlrequest_t>(); }
};
