#include "chromium/component/uCEFDevToolsMessageObserver.h"

#include "chromium/wrappers/uCEFBrowser.h"
#include "chromium/wrappers/uCEFExceptions.h"
#include "chromium/wrappers/uCEFStrings.h"
#include "platform/runtimes/chromium/capi/cef_media.h"

namespace {

TCEFDevToolsMessageObserverOwn* ObserverOf(cef_dev_tools_message_observer_t* aSelf) {
  return TCefBaseRefCountedOwn::ObjectAs<TCEFDevToolsMessageObserverOwn>(aSelf);
}

int CEF_CALLBACK cef_dev_tools_message_observer_on_dev_tools_message(cef_dev_tools_message_observer_t* aSelf,
                                                                     cef_browser_t* aBrowser, const void* aMessage,
                                                                     std::size_t aMessageSize) {
  return CefCallbackBoundary("cef_dev_tools_message_observer_on_dev_tools_message", 0, [&] {
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    auto* object = ObserverOf(aSelf);
    if (object == nullptr) return 0;
    bool handled = false;
    object->OnDevToolsMessage(browser, aMessage, aMessageSize, handled);
    return handled ? 1 : 0;
  });
}

void CEF_CALLBACK cef_dev_tools_message_observer_on_dev_tools_method_result(
    cef_dev_tools_message_observer_t* aSelf, cef_browser_t* aBrowser, int aMessageId, int aSuccess,
    const void* aResult, std::size_t aResultSize) {
  CefCallbackBoundary("cef_dev_tools_message_observer_on_dev_tools_method_result", [&] {
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    if (auto* object = ObserverOf(aSelf))
      object->OnDevToolsMethodResult(browser, aMessageId, aSuccess != 0, aResult, aResultSize);
  });
}

void CEF_CALLBACK cef_dev_tools_message_observer_on_dev_tools_event(cef_dev_tools_message_observer_t* aSelf,
                                                                   cef_browser_t* aBrowser,
                                                                   const cef_string_t* aMethod, const void* aParams,
                                                                   std::size_t aParamsSize) {
  CefCallbackBoundary("cef_dev_tools_message_observer_on_dev_tools_event", [&] {
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    if (auto* object = ObserverOf(aSelf))
      object->OnDevToolsEvent(browser, CefStringToText(aMethod), aParams, aParamsSize);
  });
}

void CEF_CALLBACK cef_dev_tools_message_observer_on_dev_tools_agent_attached(cef_dev_tools_message_observer_t* aSelf,
                                                                            cef_browser_t* aBrowser) {
  CefCallbackBoundary("cef_dev_tools_message_observer_on_dev_tools_agent_attached", [&] {
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    if (auto* object = ObserverOf(aSelf)) object->OnDevToolsAgentAttached(browser);
  });
}

void CEF_CALLBACK cef_dev_tools_message_observer_on_dev_tools_agent_detached(cef_dev_tools_message_observer_t* aSelf,
                                                                            cef_browser_t* aBrowser) {
  CefCallbackBoundary("cef_dev_tools_message_observer_on_dev_tools_agent_detached", [&] {
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    if (auto* object = ObserverOf(aSelf)) object->OnDevToolsAgentDetached(browser);
  });
}

}  // namespace

TCEFDevToolsMessageObserverOwn::TCEFDevToolsMessageObserverOwn()
    : TCefBaseRefCountedOwn(sizeof(cef_dev_tools_message_observer_t)) {
  auto* data = Data<cef_dev_tools_message_observer_t>();
  data->on_dev_tools_message = cef_dev_tools_message_observer_on_dev_tools_message;
  data->on_dev_tools_method_result = cef_dev_tools_message_observer_on_dev_tools_method_result;
  data->on_dev_tools_event = cef_dev_tools_message_observer_on_dev_tools_event;
  data->on_dev_tools_agent_attached = cef_dev_tools_message_observer_on_dev_tools_agent_attached;
  data->on_dev_tools_agent_detached = cef_dev_tools_message_observer_on_dev_tools_agent_detached;
}

TCustomDevToolsMessageObserver::TCustomDevToolsMessageObserver(TCefEventsCellRef aEvents)
    : FEvents(std::move(aEvents)) {}

TCustomDevToolsMessageObserver::~TCustomDevToolsMessageObserver() { FEvents.RemoveReferences(); }

void TCustomDevToolsMessageObserver::OnDevToolsMessage(const TRefPtr<ICefBrowser>& aBrowser, const void* aMessage,
                                                       std::size_t aMessageSize, bool& aHandled) {
  CefGuarded("TCustomDevToolsMessageObserver.OnDevToolsMessage", [&] {
    FEvents.Forward(
        [&](IChromiumEvents& aEvents) { aEvents.DoDevToolsMessage(aBrowser, aMessage, aMessageSize, aHandled); });
  });
}

void TCustomDevToolsMessageObserver::OnDevToolsMethodResult(const TRefPtr<ICefBrowser>& aBrowser, int aMessageId,
                                                            bool aSuccess, const void* aResult,
                                                            std::size_t aResultSize) {
  CefGuarded("TCustomDevToolsMessageObserver.OnDevToolsMethodResult", [&] {
    FEvents.Forward([&](IChromiumEvents& aEvents) {
      aEvents.DoDevToolsMethodResult(aBrowser, aMessageId, aSuccess, aResult, aResultSize);
    });
  });
}

void TCustomDevToolsMessageObserver::OnDevToolsEvent(const TRefPtr<ICefBrowser>& aBrowser, const QString& aMethod,
                                                     const void* aParams, std::size_t aParamsSize) {
  CefGuarded("TCustomDevToolsMessageObserver.OnDevToolsEvent", [&] {
    FEvents.Forward(
        [&](IChromiumEvents& aEvents) { aEvents.DoDevToolsEvent(aBrowser, aMethod, aParams, aParamsSize); });
  });
}

void TCustomDevToolsMessageObserver::OnDevToolsAgentAttached(const TRefPtr<ICefBrowser>& aBrowser) {
  CefGuarded("TCustomDevToolsMessageObserver.OnDevToolsAgentAttached", [&] {
    FEvents.Forward([&](IChromiumEvents& aEvents) { aEvents.DoDevToolsAgentAttached(aBrowser); });
  });
}

void TCustomDevToolsMessageObserver::OnDevToolsAgentDetached(const TRefPtr<ICefBrowser>& aBrowser) {
  CefGuarded("TCustomDevToolsMessageObserver.OnDevToolsAgentDetached", [&] {
    FEvents.Forward([&](IChromiumEvents& aEvents) { aEvents.DoDevToolsAgentDetached(aBrowser); });
  });
}
