#pragma once
// The resource-request handler: what the runtime asks about each request of a
// browser, on its IO thread. The Own object answers the runtime's defaults; the
// Custom one forwards each question to the browser component and may hand out a
// cookie-access filter; the Ref one calls a handler the runtime handed the program.
#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "chromium/wrappers/uCEFEventsCell.h"
#include "chromium/wrappers/uCEFResourceRequestHandlerInterfaces.h"

class TCefResourceRequestHandlerOwn : public TCefBaseRefCountedOwn, public virtual ICefResourceRequestHandler {
 public:
  TCefResourceRequestHandlerOwn();
  void GetCookieAccessFilter(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                             const TRefPtr<ICefRequest>& aRequest, TRefPtr<ICefCookieAccessFilter>& aFilter) override;
  TCefReturnValue OnBeforeResourceLoad(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                                       const TRefPtr<ICefRequest>& aRequest,
                                       const TRefPtr<ICefCallback>& aCallback) override;
  void GetResourceHandler(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                          const TRefPtr<ICefRequest>& aRequest, TRefPtr<ICefResourceHandler>& aHandler) override;
  void OnResourceRedirect(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                          const TRefPtr<ICefRequest>& aRequest, const TRefPtr<ICefResponse>& aResponse,
                          QString& aNewUrl) override;
  bool OnResourceResponse(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                          const TRefPtr<ICefRequest>& aRequest, const TRefPtr<ICefResponse>& aResponse) override;
  void GetResourceResponseFilter(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                                 const TRefPtr<ICefRequest>& aRequest, const TRefPtr<ICefResponse>& aResponse,
                                 TRefPtr<ICefResponseFilter>& aFilter) override;
  void OnResourceLoadComplete(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                              const TRefPtr<ICefRequest>& aRequest, const TRefPtr<ICefResponse>& aResponse,
                              TCefUrlRequestStatus aStatus, std::int64_t aReceivedContentLength) override;
  void OnProtocolExecution(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                           const TRefPtr<ICefRequest>& aRequest, bool& aAllowOsExecution) override;
  void RemoveReferences() override {}
};

// The Own answers once the component is gone or RemoveReferences ran. A failure in
// the component is reported under the operation's name and answered as the Own
// object would.
class TCustomResourceRequestHandler : public TCefResourceRequestHandlerOwn {
 public:
  // Makes the cookie-access filter when the component asks for one.
  explicit TCustomResourceRequestHandler(TCefEventsCellRef aEvents);
  ~TCustomResourceRequestHandler() override;
  // The same filter every time, or null.
  void GetCookieAccessFilter(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                             const TRefPtr<ICefRequest>& aRequest, TRefPtr<ICefCookieAccessFilter>& aFilter) override;
  TCefReturnValue OnBeforeResourceLoad(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                                       const TRefPtr<ICefRequest>& aRequest,
                                       const TRefPtr<ICefCallback>& aCallback) override;
  void GetResourceHandler(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                          const TRefPtr<ICefRequest>& aRequest, TRefPtr<ICefResourceHandler>& aHandler) override;
  void OnResourceRedirect(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                          const TRefPtr<ICefRequest>& aRequest, const TRefPtr<ICefResponse>& aResponse,
                          QString& aNewUrl) override;
  bool OnResourceResponse(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                          const TRefPtr<ICefRequest>& aRequest, const TRefPtr<ICefResponse>& aResponse) override;
  void GetResourceResponseFilter(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                                 const TRefPtr<ICefRequest>& aRequest, const TRefPtr<ICefResponse>& aResponse,
                                 TRefPtr<ICefResponseFilter>& aFilter) override;
  void OnResourceLoadComplete(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                              const TRefPtr<ICefRequest>& aRequest, const TRefPtr<ICefResponse>& aResponse,
                              TCefUrlRequestStatus aStatus, std::int64_t aReceivedContentLength) override;
  void OnProtocolExecution(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                           const TRefPtr<ICefRequest>& aRequest, bool& aAllowOsExecution) override;
  void RemoveReferences() override;

 private:
  TCefEventsLink FEvents;
  TRefPtr<ICefCookieAccessFilter> FCookieAccessFilter;
};

class TCefResourceRequestHandlerRef : public TCefBaseRefCountedRef, public virtual ICefResourceRequestHandler {
 public:
  explicit TCefResourceRequestHandlerRef(void* aData) : TCefBaseRefCountedRef(aData) {}
  void GetCookieAccessFilter(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                             const TRefPtr<ICefRequest>& aRequest, TRefPtr<ICefCookieAccessFilter>& aFilter) override;
  TCefReturnValue OnBeforeResourceLoad(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                                       const TRefPtr<ICefRequest>& aRequest,
                                       const TRefPtr<ICefCallback>& aCallback) override;
  void GetResourceHandler(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                          const TRefPtr<ICefRequest>& aRequest, TRefPtr<ICefResourceHandler>& aHandler) override;
  void OnResourceRedirect(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                          const TRefPtr<ICefRequest>& aRequest, const TRefPtr<ICefResponse>& aResponse,
                          QString& aNewUrl) override;
  bool OnResourceResponse(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                          const TRefPtr<ICefRequest>& aRequest, const TRefPtr<ICefResponse>& aResponse) override;
  void GetResourceResponseFilter(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                                 const TRefPtr<ICefRequest>& aRequest, const TRefPtr<ICefResponse>& aResponse,
                                 TRefPtr<ICefResponseFilter>& aFilter) override;
  void OnResourceLoadComplete(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                              const TRefPtr<ICefRequest>& aRequest, const TRefPtr<ICefResponse>& aResponse,
                              TCefUrlRequestStatus aStatus, std::int64_t aReceivedContentLength) override;
  void OnProtocolExecution(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                           const TRefPtr<ICefRequest>& aRequest, bool& aAllowOsExecution) override;
  void RemoveReferences() override {}

  [[nodiscard]] static TRefPtr<ICefResourceRequestHandler> UnWrap(void* aData);

 private:
  [[nodiscard]] cef_resource_request_handler_t* S() const { return Data<cef_resource_request_handler_t>(); }
};
