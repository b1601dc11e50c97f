#include "chromium/wrappers/uCEFResourceRequestHandler.h"

#include "chromium/wrappers/uCEFBrowser.h"
#include "chromium/wrappers/uCEFCallback.h"
#include "chromium/wrappers/uCEFCookieAccessFilter.h"
#include "chromium/wrappers/uCEFExceptions.h"
#include "chromium/wrappers/uCEFFrame.h"
#include "chromium/wrappers/uCEFRequest.h"
#include "chromium/wrappers/uCEFResourceHandler.h"
#include "chromium/wrappers/uCEFResponse.h"
#include "chromium/wrappers/uCEFResponseFilter.h"
#include "chromium/wrappers/uCEFStrings.h"

// Every static function wraps its arguments before it looks for its object, so
// the references that came with them go back even for a structure that is not ours.
namespace {

// The arguments every member gets, wrapped.
struct TRequestArguments {
  TRefPtr<ICefBrowser> Browser;
  TRefPtr<ICefFrame> Frame;
  TRefPtr<ICefRequest> Request;
  TRefPtr<ICefResponse> Response;

  TRequestArguments(cef_browser_t* aBrowser, cef_frame_t* aFrame, cef_request_t* aRequest,
                    cef_response_t* aResponse = nullptr)
      : Browser(TCefBrowserRef::UnWrap(aBrowser)),
        Frame(TCefFrameRef::UnWrap(aFrame)),
        Request(TCefRequestRef::UnWrap(aRequest)),
        Response(TCefResponseRef::UnWrap(aResponse)) {}
};

[[nodiscard]] TCefResourceRequestHandlerOwn* HandlerOf(cef_resource_request_handler_t* aSelf) {
  return TCefBaseRefCountedOwn::ObjectAs<TCefResourceRequestHandlerOwn>(aSelf);
}

cef_cookie_access_filter_t* CEF_CALLBACK cef_resource_request_handler_get_cookie_access_filter(
    cef_resource_request_handler_t* aSelf, cef_browser_t* aBrowser, cef_frame_t* aFrame, cef_request_t* aRequest) {
  return CefCallbackBoundary("cef_resource_request_handler_get_cookie_access_filter",
                             static_cast<cef_cookie_access_filter_t*>(nullptr), [&] {
                               const TRequestArguments a(aBrowser, aFrame, aRequest);
                               TRefPtr<ICefCookieAccessFilter> filter;
                               if (TCefResourceRequestHandlerOwn* handler = HandlerOf(aSelf))
                                 handler->GetCookieAccessFilter(a.Browser, a.Frame, a.Request, filter);
                               return CefGetData<cef_cookie_access_filter_t>(filter);
                             });
}

cef_return_value_t CEF_CALLBACK cef_resource_request_handler_on_before_resource_load(
    cef_resource_request_handler_t* aSelf, cef_browser_t* aBrowser, cef_frame_t* aFrame, cef_request_t* aRequest,
    cef_callback_t* aCallback) {
  return CefCallbackBoundary("cef_resource_request_handler_on_before_resource_load", RV_CONTINUE, [&] {
    const TRequestArguments a(aBrowser, aFrame, aRequest);
    const TRefPtr<ICefCallback> callback = TCefCallbackRef::UnWrap(aCallback);
    TCefResourceRequestHandlerOwn* handler = HandlerOf(aSelf);
    if (handler == nullptr) return RV_CONTINUE;
    return handler->OnBeforeResourceLoad(a.Browser, a.Frame, a.Request, callback);
  });
}

cef_resource_handler_t* CEF_CALLBACK cef_resource_request_handler_get_resource_handler(
    cef_resource_request_handler_t* aSelf, cef_browser_t* aBrowser, cef_frame_t* aFrame, cef_request_t* aRequest) {
  return CefCallbackBoundary("cef_resource_request_handler_get_resource_handler",
                             static_cast<cef_resource_handler_t*>(nullptr), [&] {
                               const TRequestArguments a(aBrowser, aFrame, aRequest);
                               TRefPtr<ICefResourceHandler> resourceHandler;
                               if (TCefResourceRequestHandlerOwn* handler = HandlerOf(aSelf))
                                 handler->GetResourceHandler(a.Browser, a.Frame, a.Request, resourceHandler);
                               return CefGetData<cef_resource_handler_t>(resourceHandler);
                             });
}

void CEF_CALLBACK cef_resource_request_handler_on_resource_redirect(cef_resource_request_handler_t* aSelf,
                                                                    cef_browser_t* aBrowser, cef_frame_t* aFrame,
                                                                    cef_request_t* aRequest,
                                                                    cef_response_t* aResponse,
                                                                    cef_string_t* aNewUrl) {
  CefCallbackBoundary("cef_resource_request_handler_on_resource_redirect", [&] {
    const TRequestArguments a(aBrowser, aFrame, aRequest, aResponse);
    TCefResourceRequestHandlerOwn* handler = HandlerOf(aSelf);
    if (handler == nullptr) return;
    QString newUrl = CefStringToTextAndClear(aNewUrl);
    // The record is written back even when the handler throws: it was cleared.
    struct TWriteBack {
      cef_string_t* Record;
      const QString& Text;
      ~TWriteBack() { CefStringSet(Record, Text); }
    } writeBack{aNewUrl, newUrl};
    handler->OnResourceRedirect(a.Browser, a.Frame, a.Request, a.Response, newUrl);
  });
}

int CEF_CALLBACK cef_resource_request_handler_on_resource_response(cef_resource_request_handler_t* aSelf,
                                                                   cef_browser_t* aBrowser, cef_frame_t* aFrame,
                                                                   cef_request_t* aRequest,
                                                                   cef_response_t* aResponse) {
  return CefCallbackBoundary("cef_resource_request_handler_on_resource_response", 0, [&] {
    const TRequestArguments a(aBrowser, aFrame, aRequest, aResponse);
    TCefResourceRequestHandlerOwn* handler = HandlerOf(aSelf);
    if (handler == nullptr) return 0;
    return handler->OnResourceResponse(a.Browser, a.Frame, a.Request, a.Response) ? 1 : 0;
  });
}

cef_response_filter_t* CEF_CALLBACK cef_resource_request_handler_get_resource_response_filter(
    cef_resource_request_handler_t* aSelf, cef_browser_t* aBrowser, cef_frame_t* aFrame, cef_request_t* aRequest,
    cef_response_t* aResponse) {
  return CefCallbackBoundary("cef_resource_request_handler_get_resource_response_filter",
                             static_cast<cef_response_filter_t*>(nullptr), [&] {
                               const TRequestArguments a(aBrowser, aFrame, aRequest, aResponse);
                               TRefPtr<ICefResponseFilter> filter;
                               if (TCefResourceRequestHandlerOwn* handler = HandlerOf(aSelf))
                                 handler->GetResourceResponseFilter(a.Browser, a.Frame, a.Request, a.Response,
                                                                    filter);
                               return CefGetData<cef_response_filter_t>(filter);
                             });
}

void CEF_CALLBACK cef_resource_request_handler_on_resource_load_complete(
    cef_resource_request_handler_t* aSelf, cef_browser_t* aBrowser, cef_frame_t* aFrame, cef_request_t* aRequest,
    cef_response_t* aResponse, cef_urlrequest_status_t aStatus, int64_t aReceivedContentLength) {
  CefCallbackBoundary("cef_resource_request_handler_on_resource_load_complete", [&] {
    const TRequestArguments a(aBrowser, aFrame, aRequest, aResponse);
    if (TCefResourceRequestHandlerOwn* handler = HandlerOf(aSelf))
      handler->OnResourceLoadComplete(a.Browser, a.Frame, a.Request, a.Response, aStatus, aReceivedContentLength);
  });
}

void CEF_CALLBACK cef_resource_request_handler_on_protocol_execution(cef_resource_request_handler_t* aSelf,
                                                                     cef_browser_t* aBrowser, cef_frame_t* aFrame,
                                                                     cef_request_t* aRequest,
                                                                     int* aAllowOsExecution) {
  // The flag goes back as 1 or 0 whatever happens.
  bool allow = aAllowOsExecution != nullptr && *aAllowOsExecution != 0;
  CefCallbackBoundary("cef_resource_request_handler_on_protocol_execution", [&] {
    const TRequestArguments a(aBrowser, aFrame, aRequest);
    if (TCefResourceRequestHandlerOwn* handler = HandlerOf(aSelf))
      handler->OnProtocolExecution(a.Browser, a.Frame, a.Request, allow);
  });
  if (aAllowOsExecution != nullptr) *aAllowOsExecution = allow ? 1 : 0;
}

}  // namespace

TCefResourceRequestHandlerOwn::TCefResourceRequestHandlerOwn()
    : TCefBaseRefCountedOwn(sizeof(cef_resource_request_handler_t)) {
  auto* handler = Data<cef_resource_request_handler_t>();
  handler->get_cookie_access_filter = cef_resource_request_handler_get_cookie_access_filter;
  handler->on_before_resource_load = cef_resource_request_handler_on_before_resource_load;
  handler->get_resource_handler = cef_resource_request_handler_get_resource_handler;
  handler->on_resource_redirect = cef_resource_request_handler_on_resource_redirect;
  handler->on_resource_response = cef_resource_request_handler_on_resource_response;
  handler->get_resource_response_filter = cef_resource_request_handler_get_resource_response_filter;
  handler->on_resource_load_complete = cef_resource_request_handler_on_resource_load_complete;
  handler->on_protocol_execution = cef_resource_request_handler_on_protocol_execution;
}

void TCefResourceRequestHandlerOwn::GetCookieAccessFilter(const TRefPtr<ICefBrowser>&, const TRefPtr<ICefFrame>&,
                                                          const TRefPtr<ICefRequest>&,
                                                          TRefPtr<ICefCookieAccessFilter>& aFilter) {
  aFilter.reset();
}

TCefReturnValue TCefResourceRequestHandlerOwn::OnBeforeResourceLoad(const TRefPtr<ICefBrowser>&,
                                                                    const TRefPtr<ICefFrame>&,
                                                                    const TRefPtr<ICefRequest>&,
                                                                    const TRefPtr<ICefCallback>&) {
  return RV_CONTINUE;
}

void TCefResourceRequestHandlerOwn::GetResourceHandler(const TRefPtr<ICefBrowser>&, const TRefPtr<ICefFrame>&,
                                                       const TRefPtr<ICefRequest>&,
                                                       TRefPtr<ICefResourceHandler>& aHandler) {
  aHandler.reset();
}

void TCefResourceRequestHandlerOwn::OnResourceRedirect(const TRefPtr<ICefBrowser>&, const TRefPtr<ICefFrame>&,
                                                       const TRefPtr<ICefRequest>&, const TRefPtr<ICefResponse>&,
                                                       QString&) {}

bool TCefResourceRequestHandlerOwn::OnResourceResponse(const TRefPtr<ICefBrowser>&, const TRefPtr<ICefFrame>&,
                                                       const TRefPtr<ICefRequest>&, const TRefPtr<ICefResponse>&) {
  return false;
}

void TCefResourceRequestHandlerOwn::GetResourceResponseFilter(const TRefPtr<ICefBrowser>&,
                                                              const TRefPtr<ICefFrame>&,
                                                              const TRefPtr<ICefRequest>&,
                                                              const TRefPtr<ICefResponse>&,
                                                              TRefPtr<ICefResponseFilter>& aFilter) {
  aFilter.reset();
}

void TCefResourceRequestHandlerOwn::OnResourceLoadComplete(const TRefPtr<ICefBrowser>&, const TRefPtr<ICefFrame>&,
                                                           const TRefPtr<ICefRequest>&,
                                                           const TRefPtr<ICefResponse>&, TCefUrlRequestStatus,
                                                           std::int64_t) {}

void TCefResourceRequestHandlerOwn::OnProtocolExecution(const TRefPtr<ICefBrowser>&, const TRefPtr<ICefFrame>&,
                                                        const TRefPtr<ICefRequest>&, bool&) {}

TCustomResourceRequestHandler::TCustomResourceRequestHandler(TCefEventsCellRef aEvents) : FEvents(aEvents) {
  FEvents.Forward([&](IChromiumEvents& aComponent) {
    if (aComponent.MustCreateCookieAccessFilter())
      FCookieAccessFilter = MakeCounted<TCustomCookieAccessFilter>(aEvents);
  });
}

TCustomResourceRequestHandler::~TCustomResourceRequestHandler() {
  FCookieAccessFilter.reset();
  FEvents.RemoveReferences();
}

void TCustomResourceRequestHandler::RemoveReferences() {
  FEvents.RemoveReferences();
  if (FCookieAccessFilter) FCookieAccessFilter->RemoveReferences();
}

void TCustomResourceRequestHandler::GetCookieAccessFilter(const TRefPtr<ICefBrowser>&, const TRefPtr<ICefFrame>&,
                                                          const TRefPtr<ICefRequest>&,
                                                          TRefPtr<ICefCookieAccessFilter>& aFilter) {
  aFilter = FCookieAccessFilter;
}

TCefReturnValue TCustomResourceRequestHandler::OnBeforeResourceLoad(const TRefPtr<ICefBrowser>& aBrowser,
                                                                    const TRefPtr<ICefFrame>& aFrame,
                                                                    const TRefPtr<ICefRequest>& aRequest,
                                                                    const TRefPtr<ICefCallback>& aCallback) {
  return CefGuarded("TCustomResourceRequestHandler.OnBeforeResourceLoad", RV_CONTINUE, [&] {
    return FEvents.Forward(RV_CONTINUE, [&](IChromiumEvents& aEvents) {
      return aEvents.DoBeforeResourceLoad(aBrowser, aFrame, aRequest, aCallback);
    });
  });
}

void TCustomResourceRequestHandler::GetResourceHandler(const TRefPtr<ICefBrowser>& aBrowser,
                                                       const TRefPtr<ICefFrame>& aFrame,
                                                       const TRefPtr<ICefRequest>& aRequest,
                                                       TRefPtr<ICefResourceHandler>& aHandler) {
  aHandler.reset();
  CefGuarded("TCustomResourceRequestHandler.GetResourceHandler", [&] {
    FEvents.Forward([&](IChromiumEvents& aEvents) { aEvents.DoGetResourceHandler(aBrowser, aFrame, aRequest, aHandler); });
  });
}

void TCustomResourceRequestHandler::OnResourceRedirect(const TRefPtr<ICefBrowser>& aBrowser,
                                                       const TRefPtr<ICefFrame>& aFrame,
                                                       const TRefPtr<ICefRequest>& aRequest,
                                                       const TRefPtr<ICefResponse>& aResponse, QString& aNewUrl) {
  CefGuarded("TCustomResourceRequestHandler.OnResourceRedirect", [&] {
    FEvents.Forward(
        [&](IChromiumEvents& aEvents) { aEvents.DoResourceRedirect(aBrowser, aFrame, aRequest, aResponse, aNewUrl); });
  });
}

bool TCustomResourceRequestHandler::OnResourceResponse(const TRefPtr<ICefBrowser>& aBrowser,
                                                       const TRefPtr<ICefFrame>& aFrame,
                                                       const TRefPtr<ICefRequest>& aRequest,
                                                       const TRefPtr<ICefResponse>& aResponse) {
  return CefGuarded("TCustomResourceRequestHandler.OnResourceResponse", false, [&] {
    return FEvents.Forward(false, [&](IChromiumEvents& aEvents) {
      return aEvents.DoResourceResponse(aBrowser, aFrame, aRequest, aResponse);
    });
  });
}

void TCustomResourceRequestHandler::GetResourceResponseFilter(const TRefPtr<ICefBrowser>& aBrowser,
                                                              const TRefPtr<ICefFrame>& aFrame,
                                                              const TRefPtr<ICefRequest>& aRequest,
                                                              const TRefPtr<ICefResponse>& aResponse,
                                                              TRefPtr<ICefResponseFilter>& aFilter) {
  aFilter.reset();
  aFilter = CefGuarded("TCustomResourceRequestHandler.GetResourceResponseFilter", TRefPtr<ICefResponseFilter>(), [&] {
    return FEvents.Forward(TRefPtr<ICefResponseFilter>(), [&](IChromiumEvents& aEvents) {
      return aEvents.DoGetResourceResponseFilter(aBrowser, aFrame, aRequest, aResponse);
    });
  });
}

void TCustomResourceRequestHandler::OnResourceLoadComplete(const TRefPtr<ICefBrowser>& aBrowser,
                                                           const TRefPtr<ICefFrame>& aFrame,
                                                           const TRefPtr<ICefRequest>& aRequest,
                                                           const TRefPtr<ICefResponse>& aResponse,
                                                           TCefUrlRequestStatus aStatus,
                                                           std::int64_t aReceivedContentLength) {
  CefGuarded("TCustomResourceRequestHandler.OnResourceLoadComplete", [&] {
    FEvents.Forward([&](IChromiumEvents& aEvents) {
      aEvents.DoResourceLoadComplete(aBrowser, aFrame, aRequest, aResponse, aStatus, aReceivedContentLength);
    });
  });
}

void TCustomResourceRequestHandler::OnProtocolExecution(const TRefPtr<ICefBrowser>& aBrowser,
                                                        const TRefPtr<ICefFrame>& aFrame,
                                                        const TRefPtr<ICefRequest>& aRequest,
                                                        bool& aAllowOsExecution) {
  CefGuarded("TCustomResourceRequestHandler.OnProtocolExecution", [&] {
    FEvents.Forward(
        [&](IChromiumEvents& aEvents) { aEvents.DoProtocolExecution(aBrowser, aFrame, aRequest, aAllowOsExecution); });
  });
}

void TCefResourceRequestHandlerRef::GetCookieAccessFilter(const TRefPtr<ICefBrowser>& aBrowser,
                                                          const TRefPtr<ICefFrame>& aFrame,
                                                          const TRefPtr<ICefRequest>& aRequest,
                                                          TRefPtr<ICefCookieAccessFilter>& aFilter) {
  aFilter = TCefCookieAccessFilterRef::UnWrap(S()->get_cookie_access_filter(
      S(), CefGetData<cef_browser_t>(aBrowser), CefGetData<cef_frame_t>(aFrame), CefGetData<cef_request_t>(aRequest)));
}

TCefReturnValue TCefResourceRequestHandlerRef::OnBeforeResourceLoad(const TRefPtr<ICefBrowser>& aBrowser,
                                                                    const TRefPtr<ICefFrame>& aFrame,
                                                                    const TRefPtr<ICefRequest>& aRequest,
                                                                    const TRefPtr<ICefCallback>& aCallback) {
  return S()->on_before_resource_load(S(), CefGetData<cef_browser_t>(aBrowser), CefGetData<cef_frame_t>(aFrame),
                                      CefGetData<cef_request_t>(aRequest), CefGetData<cef_callback_t>(aCallback));
}

void TCefResourceRequestHandlerRef::GetResourceHandler(const TRefPtr<ICefBrowser>& aBrowser,
                                                       const TRefPtr<ICefFrame>& aFrame,
                                                       const TRefPtr<ICefRequest>& aRequest,
                                                       TRefPtr<ICefResourceHandler>& aHandler) {
  aHandler = TCefResourceHandlerRef::UnWrap(S()->get_resource_handler(
      S(), CefGetData<cef_browser_t>(aBrowser), CefGetData<cef_frame_t>(aFrame), CefGetData<cef_request_t>(aRequest)));
}

void TCefResourceRequestHandlerRef::OnResourceRedirect(const TRefPtr<ICefBrowser>& aBrowser,
                                                       const TRefPtr<ICefFrame>& aFrame,
                                                       const TRefPtr<ICefRequest>& aRequest,
                                                       const TRefPtr<ICefResponse>& aResponse, QString& aNewUrl) {
  // A view of the text; what the handler leaves in the record is read back and
  // freed (clearing our view frees nothing).
  const QString current = aNewUrl;
  cef_string_t newUrl = TextToCefString(current);
  S()->on_resource_redirect(S(), CefGetData<cef_browser_t>(aBrowser), CefGetData<cef_frame_t>(aFrame),
                            CefGetData<cef_request_t>(aRequest), CefGetData<cef_response_t>(aResponse), &newUrl);
  aNewUrl = CefStringToText(&newUrl);
  ClearCefString(&newUrl);
}

bool TCefResourceRequestHandlerRef::OnResourceResponse(const TRefPtr<ICefBrowser>& aBrowser,
                                                       const TRefPtr<ICefFrame>& aFrame,
                                                       const TRefPtr<ICefRequest>& aRequest,
                                                       const TRefPtr<ICefResponse>& aResponse) {
  return S()->on_resource_response(S(), CefGetData<cef_browser_t>(aBrowser), CefGetData<cef_frame_t>(aFrame),
                                   CefGetData<cef_request_t>(aRequest), CefGetData<cef_response_t>(aResponse)) != 0;
}

void TCefResourceRequestHandlerRef::GetResourceResponseFilter(const TRefPtr<ICefBrowser>& aBrowser,
                                                              const TRefPtr<ICefFrame>& aFrame,
                                                              const TRefPtr<ICefRequest>& aRequest,
                                                              const TRefPtr<ICefResponse>& aResponse,
                                                              TRefPtr<ICefResponseFilter>& aFilter) {
  aFilter = TCefResponseFilterRef::UnWrap(
      S()->get_resource_response_filter(S(), CefGetData<cef_browser_t>(aBrowser), CefGetData<cef_frame_t>(aFrame),
                                        CefGetData<cef_request_t>(aRequest), CefGetData<cef_response_t>(aResponse)));
}

void TCefResourceRequestHandlerRef::OnResourceLoadComplete(const TRefPtr<ICefBrowser>& aBrowser,
                                                           const TRefPtr<ICefFrame>& aFrame,
                                                           const TRefPtr<ICefRequest>& aRequest,
                                                           const TRefPtr<ICefResponse>& aResponse,
                                                           TCefUrlRequestStatus aStatus,
                                                           std::int64_t aReceivedContentLength) {
  S()->on_resource_load_complete(S(), CefGetData<cef_browser_t>(aBrowser), CefGetData<cef_frame_t>(aFrame),
                                 CefGetData<cef_request_t>(aRequest), CefGetData<cef_response_t>(aResponse), aStatus,
                                 aReceivedContentLength);
}

void TCefResourceRequestHandlerRef::OnProtocolExecution(const TRefPtr<ICefBrowser>& aBrowser,
                                                        const TRefPtr<ICefFrame>& aFrame,
                                                        const TRefPtr<ICefRequest>& aRequest,
                                                        bool& aAllowOsExecution) {
  int allow = aAllowOsExecution ? 1 : 0;
  S()->on_protocol_execution(S(), CefGetData<cef_browser_t>(aBrowser), CefGetData<cef_frame_t>(aFrame),
                             CefGetData<cef_request_t>(aRequest), &allow);
  aAllowOsExecution = allow != 0;
}

TRefPtr<ICefResourceRequestHandler> TCefResourceRequestHandlerRef::UnWrap(void* aData) {
  return TCefBaseRefCountedRef::UnWrap<TCefResourceRequestHandlerRef, ICefResourceRequestHandler>(aData);
}
