#include "chromium/wrappers/uCEFRenderProcessHandler.h"

#include "chromium/wrappers/uCEFApplicationCore.h"
#include "chromium/wrappers/uCEFBrowser.h"
#include "chromium/wrappers/uCEFDictionaryValue.h"
#include "chromium/wrappers/uCEFDomNode.h"
#include "chromium/wrappers/uCEFExceptions.h"
#include "chromium/wrappers/uCEFFrame.h"
#include "chromium/wrappers/uCEFProcessMessage.h"
#include "chromium/wrappers/uCEFRenderLoadHandler.h"
#include "chromium/wrappers/uCEFv8Context.h"
#include "chromium/wrappers/uCEFv8Exception.h"
#include "chromium/wrappers/uCEFv8StackTrace.h"

namespace {

TCefRenderProcessHandlerOwn* HandlerOf(cef_render_process_handler_t* aSelf) {
  return TCefBaseRefCountedOwn::ObjectAs<TCefRenderProcessHandlerOwn>(aSelf);
}

void CEF_CALLBACK cef_render_process_handler_on_web_kit_initialized(cef_render_process_handler_t* aSelf) {
  CefCallbackBoundary("cef_render_process_handler_on_web_kit_initialized", [&] {
    if (auto* object = HandlerOf(aSelf)) object->OnWebKitInitialized();
  });
}

void CEF_CALLBACK cef_render_process_handler_on_browser_created(cef_render_process_handler_t* aSelf,
                                                                cef_browser_t* aBrowser,
                                                                cef_dictionary_value_t* aExtraInfo) {
  CefCallbackBoundary("cef_render_process_handler_on_browser_created", [&] {
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    const TRefPtr<ICefDictionaryValue> extra = TCefDictionaryValueRef::UnWrap(aExtraInfo);
    if (auto* object = HandlerOf(aSelf)) object->OnBrowserCreated(browser, extra);
  });
}

void CEF_CALLBACK cef_render_process_handler_on_browser_destroyed(cef_render_process_handler_t* aSelf,
                                                                  cef_browser_t* aBrowser) {
  CefCallbackBoundary("cef_render_process_handler_on_browser_destroyed", [&] {
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    if (auto* object = HandlerOf(aSelf)) object->OnBrowserDestroyed(browser);
  });
}

cef_load_handler_t* CEF_CALLBACK cef_render_process_handler_get_load_handler(cef_render_process_handler_t* aSelf) {
  return CefCallbackBoundary("cef_render_process_handler_get_load_handler", static_cast<cef_load_handler_t*>(nullptr),
                             [&]() -> cef_load_handler_t* {
                               auto* object = HandlerOf(aSelf);
                               if (object == nullptr) return nullptr;
                               TRefPtr<ICefLoadHandler> handler;
                               object->GetLoadHandler(handler);
                               return CefGetData<cef_load_handler_t>(handler);
                             });
}

void CEF_CALLBACK cef_render_process_handler_on_context_created(cef_render_process_handler_t* aSelf,
                                                                cef_browser_t* aBrowser, cef_frame_t* aFrame,
                                                                cef_v8context_t* aContext) {
  CefCallbackBoundary("cef_render_process_handler_on_context_created", [&] {
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    const TRefPtr<ICefFrame> frame = TCefFrameRef::UnWrap(aFrame);
    const TRefPtr<ICefv8Context> context = TCefv8ContextRef::UnWrap(aContext);
    if (auto* object = HandlerOf(aSelf)) object->OnContextCreated(browser, frame, context);
  });
}

void CEF_CALLBACK cef_render_process_handler_on_context_released(cef_render_process_handler_t* aSelf,
                                                                 cef_browser_t* aBrowser, cef_frame_t* aFrame,
                                                                 cef_v8context_t* aContext) {
  CefCallbackBoundary("cef_render_process_handler_on_context_released", [&] {
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    const TRefPtr<ICefFrame> frame = TCefFrameRef::UnWrap(aFrame);
    const TRefPtr<ICefv8Context> context = TCefv8ContextRef::UnWrap(aContext);
    if (auto* object = HandlerOf(aSelf)) object->OnContextReleased(browser, frame, context);
  });
}

void CEF_CALLBACK cef_render_process_handler_on_uncaught_exception(cef_render_process_handler_t* aSelf,
                                                                   cef_browser_t* aBrowser, cef_frame_t* aFrame,
                                                                   cef_v8context_t* aContext,
                                                                   cef_v8exception_t* aException,
                                                                   cef_v8stack_trace_t* aStackTrace) {
  CefCallbackBoundary("cef_render_process_handler_on_uncaught_exception", [&] {
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    const TRefPtr<ICefFrame> frame = TCefFrameRef::UnWrap(aFrame);
    const TRefPtr<ICefv8Context> context = TCefv8ContextRef::UnWrap(aContext);
    const TRefPtr<ICefV8Exception> exception = TCefV8ExceptionRef::UnWrap(aException);
    const TRefPtr<ICefV8StackTrace> trace = TCefV8StackTraceRef::UnWrap(aStackTrace);
    if (auto* object = HandlerOf(aSelf)) object->OnUncaughtException(browser, frame, context, exception, trace);
  });
}

void CEF_CALLBACK cef_render_process_handler_on_focused_node_changed(cef_render_process_handler_t* aSelf,
                                                                     cef_browser_t* aBrowser, cef_frame_t* aFrame,
                                                                     cef_domnode_t* aNode) {
  CefCallbackBoundary("cef_render_process_handler_on_focused_node_changed", [&] {
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    const TRefPtr<ICefFrame> frame = TCefFrameRef::UnWrap(aFrame);
    const TRefPtr<ICefDomNode> node = TCefDomNodeRef::UnWrap(aNode);
    if (auto* object = HandlerOf(aSelf)) object->OnFocusedNodeChanged(browser, frame, node);
  });
}

int CEF_CALLBACK cef_render_process_handler_on_process_message_received(cef_render_process_handler_t* aSelf,
                                                                        cef_browser_t* aBrowser, cef_frame_t* aFrame,
                                                                        cef_process_id_t aSourceProcess,
                                                                        cef_process_message_t* aMessage) {
  return CefCallbackBoundary("cef_render_process_handler_on_process_message_received", 0, [&] {
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    const TRefPtr<ICefFrame> frame = TCefFrameRef::UnWrap(aFrame);
    const TRefPtr<ICefProcessMessage> message = TCefProcessMessageRef::UnWrap(aMessage);
    auto* object = HandlerOf(aSelf);
    return object != nullptr && object->OnProcessMessageReceived(browser, frame, aSourceProcess, message) ? 1 : 0;
  });
}

}  // namespace

TCefRenderProcessHandlerOwn::TCefRenderProcessHandlerOwn()
    : TCefBaseRefCountedOwn(sizeof(cef_render_process_handler_t)) {
  auto* s = Data<cef_render_process_handler_t>();
  s->on_web_kit_initialized = cef_render_process_handler_on_web_kit_initialized;
  s->on_browser_created = cef_render_process_handler_on_browser_created;
  s->on_browser_destroyed = cef_render_process_handler_on_browser_destroyed;
  s->get_load_handler = cef_render_process_handler_get_load_handler;
  s->on_context_created = cef_render_process_handler_on_context_created;
  s->on_context_released = cef_render_process_handler_on_context_released;
  s->on_uncaught_exception = cef_render_process_handler_on_uncaught_exception;
  s->on_focused_node_changed = cef_render_process_handler_on_focused_node_changed;
  s->on_process_message_received = cef_render_process_handler_on_process_message_received;
}

TCefCustomRenderProcessHandler::TCefCustomRenderProcessHandler(TCefApplicationCore* aCefApp) : FCefApp(aCefApp) {
  if (aCefApp != nullptr && aCefApp->GetMustCreateLoadHandler())
    FLoadHandler = MakeCounted<TCustomRenderLoadHandler>(aCefApp);
}

void TCefCustomRenderProcessHandler::OnWebKitInitialized() {
  FCefApp.Forward("TCefCustomRenderProcessHandler.OnWebKitInitialized", [&](auto& aApp) {
    aApp.Internal_OnWebKitInitialized();
  });
}

void TCefCustomRenderProcessHandler::OnBrowserCreated(const TRefPtr<ICefBrowser>& aBrowser,
                                                      const TRefPtr<ICefDictionaryValue>& aExtraInfo) {
  FCefApp.Forward("TCefCustomRenderProcessHandler.OnBrowserCreated", [&](auto& aApp) {
    aApp.Internal_OnBrowserCreated(aBrowser, aExtraInfo);
  });
}

void TCefCustomRenderProcessHandler::OnBrowserDestroyed(const TRefPtr<ICefBrowser>& aBrowser) {
  FCefApp.Forward("TCefCustomRenderProcessHandler.OnBrowserDestroyed", [&](auto& aApp) {
    aApp.Internal_OnBrowserDestroyed(aBrowser);
  });
}

void TCefCustomRenderProcessHandler::GetLoadHandler(TRefPtr<ICefLoadHandler>& aLoadHandler) {
  const std::lock_guard lock(FLoadHandlerLock);
  aLoadHandler = FLoadHandler;
}

void TCefCustomRenderProcessHandler::OnContextCreated(const TRefPtr<ICefBrowser>& aBrowser,
                                                      const TRefPtr<ICefFrame>& aFrame,
                                                      const TRefPtr<ICefv8Context>& aContext) {
  FCefApp.Forward("TCefCustomRenderProcessHandler.OnContextCreated", [&](auto& aApp) {
    aApp.Internal_OnContextCreated(aBrowser, aFrame, aContext);
  });
}

void TCefCustomRenderProcessHandler::OnContextReleased(const TRefPtr<ICefBrowser>& aBrowser,
                                                       const TRefPtr<ICefFrame>& aFrame,
                                                       const TRefPtr<ICefv8Context>& aContext) {
  FCefApp.Forward("TCefCustomRenderProcessHandler.OnContextReleased", [&](auto& aApp) {
    aApp.Internal_OnContextReleased(aBrowser, aFrame, aContext);
  });
}

void TCefCustomRenderProcessHandler::OnUncaughtException(const TRefPtr<ICefBrowser>& aBrowser,
                                                         const TRefPtr<ICefFrame>& aFrame,
                                                         const TRefPtr<ICefv8Context>& aContext,
                                                         const TRefPtr<ICefV8Exception>& aException,
                                                         const TRefPtr<ICefV8StackTrace>& aStackTrace) {
  FCefApp.Forward("TCefCustomRenderProcessHandler.OnUncaughtException", [&](auto& aApp) {
    aApp.Internal_OnUncaughtException(aBrowser, aFrame, aContext, aException, aStackTrace);
  });
}

void TCefCustomRenderProcessHandler::OnFocusedNodeChanged(const TRefPtr<ICefBrowser>& aBrowser,
                                                          const TRefPtr<ICefFrame>& aFrame,
                                                          const TRefPtr<ICefDomNode>& aNode) {
  FCefApp.Forward("TCefCustomRenderProcessHandler.OnFocusedNodeChanged", [&](auto& aApp) {
    aApp.Internal_OnFocusedNodeChanged(aBrowser, aFrame, aNode);
  });
}

bool TCefCustomRenderProcessHandler::OnProcessMessageReceived(const TRefPtr<ICefBrowser>& aBrowser,
                                                              const TRefPtr<ICefFrame>& aFrame,
                                                              TCefProcessId aSourceProcess,
                                                              const TRefPtr<ICefProcessMessage>& aMessage) {
  bool handled = TCefRenderProcessHandlerOwn::OnProcessMessageReceived(aBrowser, aFrame, aSourceProcess, aMessage);
  // An exception leaves the answer the event had reached.
  FCefApp.Forward("TCefCustomRenderProcessHandler.OnProcessMessageReceived", [&](auto& aApp) {
    aApp.Internal_OnProcessMessageReceived(aBrowser, aFrame, aSourceProcess, aMessage, handled);
  });
  return handled;
}

void TCefCustomRenderProcessHandler::RemoveReferences() {
  TRefPtr<ICefLoadHandler> loadHandler;
  {
    const std::lock_guard lock(FLoadHandlerLock);
    loadHandler = std::move(FLoadHandler);
  }
  if (loadHandler) loadHandler->RemoveReferences();
  FCefApp.RemoveReferences();
}

TRefPtr<ICefRenderProcessHandler> NewCustomRenderProcessHandler(TCefApplicationCore* aCefApp) {
  return MakeCounted<TCefCustomRenderProcessHandler>(aCefApp);
}
