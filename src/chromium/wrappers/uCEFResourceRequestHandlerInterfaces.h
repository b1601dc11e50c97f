#pragma once
// What the runtime asks about one request's resource loading: the resource-request
// handler, the cookie-access filter it may hand out for the request, and the
// filter of the response body. The request handler needs only the first's
// structure; the families' classes are in their own files.
#include <QString>

#include <cstddef>
#include <cstdint>

#include "chromium/wrappers/uCEFInterfaces.h"
#include "chromium/wrappers/uCEFTypes.h"
#include "platform/runtimes/chromium/capi/cef_resource.h"

class ICefBrowser;
class ICefFrame;
class ICefRequest;
class ICefResponse;
class ICefCallback;
class ICefResourceHandler;

using TCefResponseFilterStatus = cef_response_filter_status_t;

// The runtime's cookie record is passed by address and never copied.
class ICefCookieAccessFilter : public virtual ICefBaseRefCounted {
 public:
  [[nodiscard]] virtual bool CanSendCookie(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                                           const TRefPtr<ICefRequest>& aRequest, const cef_cookie_t* aCookie) = 0;
  [[nodiscard]] virtual bool CanSaveCookie(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                                           const TRefPtr<ICefRequest>& aRequest,
                                           const TRefPtr<ICefResponse>& aResponse, const cef_cookie_t* aCookie) = 0;
  // Forget the browser component: from now on both questions answer true.
  virtual void RemoveReferences() = 0;

 protected:
  ~ICefCookieAccessFilter() = default;
};

class ICefResponseFilter : public virtual ICefBaseRefCounted {
 public:
  [[nodiscard]] virtual bool InitFilter() = 0;
  [[nodiscard]] virtual TCefResponseFilterStatus Filter(void* aDataIn, std::size_t aDataInSize,
                                                        std::size_t* aDataInRead, void* aDataOut,
                                                        std::size_t aDataOutSize, std::size_t* aDataOutWritten) = 0;

 protected:
  ~ICefResponseFilter() = default;
};

class ICefResourceRequestHandler : public virtual ICefBaseRefCounted {
 public:
  // Leaves aFilter null for no filter.
  virtual void GetCookieAccessFilter(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                                     const TRefPtr<ICefRequest>& aRequest,
                                     TRefPtr<ICefCookieAccessFilter>& aFilter) = 0;
  [[nodiscard]] virtual TCefReturnValue OnBeforeResourceLoad(const TRefPtr<ICefBrowser>& aBrowser,
                                                             const TRefPtr<ICefFrame>& aFrame,
                                                             const TRefPtr<ICefRequest>& aRequest,
                                                             const TRefPtr<ICefCallback>& aCallback) = 0;
  // Leaves aHandler null for the runtime's own loading.
  virtual void GetResourceHandler(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                                  const TRefPtr<ICefRequest>& aRequest, TRefPtr<ICefResourceHandler>& aHandler) = 0;
  // aNewUrl holds the redirect's target and may be replaced.
  virtual void OnResourceRedirect(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                                  const TRefPtr<ICefRequest>& aRequest, const TRefPtr<ICefResponse>& aResponse,
                                  QString& aNewUrl) = 0;
  // True restarts the request (the handler changed it).
  [[nodiscard]] virtual bool OnResourceResponse(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                                                const TRefPtr<ICefRequest>& aRequest,
                                                const TRefPtr<ICefResponse>& aResponse) = 0;
  // Leaves aFilter null for the body as it comes.
  virtual void GetResourceResponseFilter(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                                         const TRefPtr<ICefRequest>& aRequest, const TRefPtr<ICefResponse>& aResponse,
                                         TRefPtr<ICefResponseFilter>& aFilter) = 0;
  virtual void OnResourceLoadComplete(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                                      const TRefPtr<ICefRequest>& aRequest, const TRefPtr<ICefResponse>& aResponse,
                                      TCefUrlRequestStatus aStatus, std::int64_t aReceivedContentLength) = 0;
  // aAllowOsExecution starts as the runtime's answer and may be changed.
  virtual void OnProtocolExecution(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                                   const TRefPtr<ICefRequest>& aRequest, bool& aAllowOsExecution) = 0;
  // Forget the browser component: from now on every callback gives its default.
  virtual void RemoveReferences() = 0;

 protected:
  ~ICefResourceRequestHandler() = default;
};
