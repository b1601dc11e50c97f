#include "chromium/wrappers/uCEFRequestContextHandler.h"

#include "chromium/wrappers/uCEFBrowser.h"
#include "chromium/wrappers/uCEFExceptions.h"
#include "chromium/wrappers/uCEFFrame.h"
#include "chromium/wrappers/uCEFRequest.h"
#include "chromium/wrappers/uCEFRequestContext.h"
#include "chromium/wrappers/uCEFResourceRequestHandler.h"
#include "chromium/wrappers/uCEFStrings.h"

namespace {

TCefRequestContextHandlerOwn* HandlerOf(cef_request_context_handler_t* aSelf) {
  return TCefBaseRefCountedOwn::ObjectAs<TCefRequestContextHandlerOwn>(aSelf);
}

void CEF_CALLBACK cef_request_context_handler_on_request_context_initialized(
    cef_request_context_handler_t* aSelf, cef_request_context_t* aRequestContext) {
  CefCallbackBoundary("cef_request_context_handler_on_request_context_initialized", [&] {
    const TRefPtr<ICefRequestContext> context = TCefRequestContextRef::UnWrap(aRequestContext);
    if (auto* object = HandlerOf(aSelf)) object->OnRequestContextInitialized(context);
  });
}

cef_resource_request_handler_t* CEF_CALLBACK cef_request_context_handler_get_resource_request_handler(
    cef_request_context_handler_t* aSelf, cef_browser_t* aBrowser, cef_frame_t* aFrame, cef_request_t* aRequest,
    int aIsNavigation, int aIsDownload, const cef_string_t* aRequestInitiator, int* aDisableDefaultHandling) {
  return CefCallbackBoundary(
      "cef_request_context_handler_get_resource_request_handler", static_cast<cef_resource_request_handler_t*>(nullptr),
      [&]() -> cef_resource_request_handler_t* {
        const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
        const TRefPtr<ICefFrame> frame = TCefFrameRef::UnWrap(aFrame);
        const TRefPtr<ICefRequest> request = TCefRequestRef::UnWrap(aRequest);
        auto* object = HandlerOf(aSelf);
        if (object == nullptr) return nullptr;
        bool disable = aDisableDefaultHandling != nullptr && *aDisableDefaultHandling != 0;
        TRefPtr<ICefResourceRequestHandler> handler;
        object->GetResourceRequestHandler(browser, frame, request, aIsNavigation != 0, aIsDownload != 0,
                                          CefStringToText(aRequestInitiator), disable, handler);
        if (aDisableDefaultHandling != nullptr) *aDisableDefaultHandling = disable ? 1 : 0;
        return CefGetData<cef_resource_request_handler_t>(handler);
      });
}

}  // namespace

TCefRequestContextHandlerOwn::TCefRequestContextHandlerOwn()
    : TCefBaseRefCountedOwn(sizeof(cef_request_context_handler_t)) {
  auto* s = Data<cef_request_context_handler_t>();
  s->on_request_context_initialized = cef_request_context_handler_on_request_context_initialized;
  s->get_resource_request_handler = cef_request_context_handler_get_resource_request_handler;
}

void TCefRequestContextHandlerOwn::GetResourceRequestHandler(
    const TRefPtr<ICefBrowser>&, const TRefPtr<ICefFrame>&, const TRefPtr<ICefRequest>&, bool, bool, const QString&,
    bool&, TRefPtr<ICefResourceRequestHandler>& aResourceRequestHandler) {
  aResourceRequestHandler.reset();
}

void TCustomRequestContextHandler::OnRequestContextInitialized(const TRefPtr<ICefRequestContext>& aRequestContext) {
  CefGuarded("TCustomRequestContextHandler.OnRequestContextInitialized", [&] {
    FEvents.Forward([&](IChromiumEvents& aEvents) { aEvents.DoRequestContextInitialized(aRequestContext); });
  });
}

void TCustomRequestContextHandler::GetResourceRequestHandler(
    const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame, const TRefPtr<ICefRequest>& aRequest,
    bool aIsNavigation, bool aIsDownload, const QString& aRequestInitiator, bool& aDisableDefaultHandling,
    TRefPtr<ICefResourceRequestHandler>& aResourceRequestHandler) {
  aResourceRequestHandler.reset();
  CefGuarded("TCustomRequestContextHandler.GetResourceRequestHandler", [&] {
    FEvents.Forward([&](IChromiumEvents& aEvents) {
      aEvents.DoGetResourceRequestHandler_ReqCtxHdlr(aBrowser, aFrame, aRequest, aIsNavigation, aIsDownload,
                                                     aRequestInitiator, aDisableDefaultHandling,
                                                     aResourceRequestHandler);
    });
  });
}

void TCefRequestContextHandlerRef::OnRequestContextInitialized(const TRefPtr<ICefRequestContext>& aRequestContext) {
  S()->on_request_context_initialized(S(), CefGetData<cef_request_context_t>(aRequestContext));
}

void TCefRequestContextHandlerRef::GetResourceRequestHandler(
    const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame, const TRefPtr<ICefRequest>& aRequest,
    bool aIsNavigation, bool aIsDownload, const QString& aRequestInitiator, bool& aDisableDefaultHandling,
    TRefPtr<ICefResourceRequestHandler>& aResourceRequestHandler) {
  const cef_string_t initiator = TextToCefString(aRequestInitiator);
  int disable = aDisableDefaultHandling ? 1 : 0;
  aResourceRequestHandler = TCefResourceRequestHandlerRef::UnWrap(S()->get_resource_request_handler(
      S(), CefGetData<cef_browser_t>(aBrowser), CefGetData<cef_frame_t>(aFrame), CefGetData<cef_request_t>(aRequest),
      aIsNavigation ? 1 : 0, aIsDownload ? 1 : 0, &initiator, &disable));
  aDisableDefaultHandling = disable != 0;
}

TRefPtr<ICefRequestContextHandler> TCefRequestContextHandlerRef::UnWrap(void* aData) {
  return TCefBaseRefCountedRef::UnWrap<TCefRequestContextHandlerRef, ICefRequestContextHandler>(aData);
}
