#include "chromium/wrappers/uCEFExtensionHandler.h"

#include "chromium/wrappers/uCEFBrowser.h"
#include "chromium/wrappers/uCEFClient.h"
#include "chromium/wrappers/uCEFExceptions.h"
#include "chromium/wrappers/uCEFExtension.h"
#include "chromium/wrappers/uCEFExtensionResourceCallback.h"
#include "chromium/wrappers/uCEFSlots.h"
#include "chromium/wrappers/uCEFStrings.h"

namespace {

TCefExtensionHandlerOwn* HandlerOf(cef_extension_handler_t* aSelf) {
  return TCefBaseRefCountedOwn::ObjectAs<TCefExtensionHandlerOwn>(aSelf);
}

void CEF_CALLBACK cef_extension_handler_on_extension_load_failed(cef_extension_handler_t* aSelf,
                                                                 cef_errorcode_t aResult) {
  CefCallbackBoundary("cef_extension_handler_on_extension_load_failed", [&] {
    if (auto* object = HandlerOf(aSelf)) object->OnExtensionLoadFailed(aResult);
  });
}

void CEF_CALLBACK cef_extension_handler_on_extension_loaded(cef_extension_handler_t* aSelf,
                                                            cef_extension_t* aExtension) {
  CefCallbackBoundary("cef_extension_handler_on_extension_loaded", [&] {
    const TRefPtr<ICefExtension> extension = TCefExtensionRef::UnWrap(aExtension);
    if (auto* object = HandlerOf(aSelf)) object->OnExtensionLoaded(extension);
  });
}

void CEF_CALLBACK cef_extension_handler_on_extension_unloaded(cef_extension_handler_t* aSelf,
                                                              cef_extension_t* aExtension) {
  CefCallbackBoundary("cef_extension_handler_on_extension_unloaded", [&] {
    const TRefPtr<ICefExtension> extension = TCefExtensionRef::UnWrap(aExtension);
    if (auto* object = HandlerOf(aSelf)) object->OnExtensionUnloaded(extension);
  });
}

int CEF_CALLBACK cef_extension_handler_on_before_background_browser(cef_extension_handler_t* aSelf,
                                                                    cef_extension_t* aExtension,
                                                                    const cef_string_t* aUrl, cef_client_t** aClient,
                                                                    cef_browser_settings_t* aSettings) {
  return CefCallbackBoundary("cef_extension_handler_on_before_background_browser", 1, [&] {
    const TRefPtr<ICefExtension> extension = TCefExtensionRef::UnWrap(aExtension);
    TRefPtr<ICefClient> client = SlotValue<cef_client_t, TCefClientRef, ICefClient>(aClient);
    auto* object = HandlerOf(aSelf);
    // Without the object (or the settings) the runtime's slot stays as it came.
    if (object == nullptr || aSettings == nullptr) return 1;
    const bool cancel = object->OnBeforeBackgroundBrowser(extension, CefStringToText(aUrl), client, *aSettings);
    WriteSlotBack(aClient, client);
    return cancel ? 1 : 0;
  });
}

int CEF_CALLBACK cef_extension_handler_on_before_browser(cef_extension_handler_t* aSelf, cef_extension_t* aExtension,
                                                         cef_browser_t* aBrowser, cef_browser_t* aActiveBrowser,
                                                         int aIndex, const cef_string_t* aUrl, int aActive,
                                                         cef_window_info_t* aWindowInfo, cef_client_t** aClient,
                                                         cef_browser_settings_t* aSettings) {
  return CefCallbackBoundary("cef_extension_handler_on_before_browser", 1, [&] {
    const TRefPtr<ICefExtension> extension = TCefExtensionRef::UnWrap(aExtension);
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    const TRefPtr<ICefBrowser> active = TCefBrowserRef::UnWrap(aActiveBrowser);
    TRefPtr<ICefClient> client = SlotValue<cef_client_t, TCefClientRef, ICefClient>(aClient);
    auto* object = HandlerOf(aSelf);
    if (object == nullptr || aWindowInfo == nullptr || aSettings == nullptr) return 1;
    const bool cancel = object->OnBeforeBrowser(extension, browser, active, aIndex, CefStringToText(aUrl),
                                                aActive != 0, *aWindowInfo, client, *aSettings);
    WriteSlotBack(aClient, client);
    return cancel ? 1 : 0;
  });
}

cef_browser_t* CEF_CALLBACK cef_extension_handler_get_active_browser(cef_extension_handler_t* aSelf,
                                                                     cef_extension_t* aExtension,
                                                                     cef_browser_t* aBrowser, int aIncludeIncognito) {
  return CefCallbackBoundary(
      "cef_extension_handler_get_active_browser", static_cast<cef_browser_t*>(nullptr), [&]() -> cef_browser_t* {
        const TRefPtr<ICefExtension> extension = TCefExtensionRef::UnWrap(aExtension);
        const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
        auto* object = HandlerOf(aSelf);
        if (object == nullptr) return nullptr;
        TRefPtr<ICefBrowser> answer;
        object->GetActiveBrowser(extension, browser, aIncludeIncognito != 0, answer);
        // Only a runtime browser can go back to the runtime.
        if (dynamic_cast<TCefBrowserRef*>(answer.get()) == nullptr) return nullptr;
        return CefGetData<cef_browser_t>(answer);
      });
}

int CEF_CALLBACK cef_extension_handler_can_access_browser(cef_extension_handler_t* aSelf, cef_extension_t* aExtension,
                                                          cef_browser_t* aBrowser, int aIncludeIncognito,
                                                          cef_browser_t* aTargetBrowser) {
  return CefCallbackBoundary("cef_extension_handler_can_access_browser", 1, [&] {
    const TRefPtr<ICefExtension> extension = TCefExtensionRef::UnWrap(aExtension);
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    const TRefPtr<ICefBrowser> target = TCefBrowserRef::UnWrap(aTargetBrowser);
    auto* object = HandlerOf(aSelf);
    if (object == nullptr) return 1;
    return object->CanAccessBrowser(extension, browser, aIncludeIncognito != 0, target) ? 1 : 0;
  });
}

int CEF_CALLBACK cef_extension_handler_get_extension_resource(cef_extension_handler_t* aSelf,
                                                              cef_extension_t* aExtension, cef_browser_t* aBrowser,
                                                              const cef_string_t* aFile,
                                                              cef_get_extension_resource_callback_t* aCallback) {
  return CefCallbackBoundary("cef_extension_handler_get_extension_resource", 0, [&] {
    const TRefPtr<ICefExtension> extension = TCefExtensionRef::UnWrap(aExtension);
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    const TRefPtr<ICefGetExtensionResourceCallback> callback = TCefGetExtensionResourceCallbackRef::UnWrap(aCallback);
    auto* object = HandlerOf(aSelf);
    if (object == nullptr) return 0;
    return object->GetExtensionResource(extension, browser, CefStringToText(aFile), callback) ? 1 : 0;
  });
}

}  // namespace

TCefExtensionHandlerOwn::TCefExtensionHandlerOwn() : TCefExtensionHandlerDefaults(sizeof(cef_extension_handler_t)) {
  auto* s = Data<cef_extension_handler_t>();
  s->on_extension_load_failed = cef_extension_handler_on_extension_load_failed;
  s->on_extension_loaded = cef_extension_handler_on_extension_loaded;
  s->on_extension_unloaded = cef_extension_handler_on_extension_unloaded;
  s->on_before_background_browser = cef_extension_handler_on_before_background_browser;
  s->on_before_browser = cef_extension_handler_on_before_browser;
  s->get_active_browser = cef_extension_handler_get_active_browser;
  s->can_access_browser = cef_extension_handler_can_access_browser;
  s->get_extension_resource = cef_extension_handler_get_extension_resource;
}

void TCustomExtensionHandler::OnExtensionLoadFailed(cef_errorcode_t aResult) {
  CefGuarded("TCustomExtensionHandler.OnExtensionLoadFailed",
             [&] { FEvents.Forward([&](IChromiumEvents& aEvents) { aEvents.DoExtensionLoadFailed(aResult); }); });
}

void TCustomExtensionHandler::OnExtensionLoaded(const TRefPtr<ICefExtension>& aExtension) {
  CefGuarded("TCustomExtensionHandler.OnExtensionLoaded",
             [&] { FEvents.Forward([&](IChromiumEvents& aEvents) { aEvents.DoExtensionLoaded(aExtension); }); });
}

void TCustomExtensionHandler::OnExtensionUnloaded(const TRefPtr<ICefExtension>& aExtension) {
  CefGuarded("TCustomExtensionHandler.OnExtensionUnloaded",
             [&] { FEvents.Forward([&](IChromiumEvents& aEvents) { aEvents.DoExtensionUnloaded(aExtension); }); });
}

bool TCustomExtensionHandler::OnBeforeBackgroundBrowser(const TRefPtr<ICefExtension>& aExtension, const QString& aUrl,
                                                        TRefPtr<ICefClient>& aClient,
                                                        TCefBrowserSettings& aSettings) {
  return CefGuarded("TCustomExtensionHandler.OnBeforeBackgroundBrowser", false, [&] {
    return FEvents.Forward(false, [&](IChromiumEvents& aEvents) {
      return aEvents.DoExtensionBeforeBackgroundBrowser(aExtension, aUrl, aClient, aSettings);
    });
  });
}

bool TCustomExtensionHandler::OnBeforeBrowser(const TRefPtr<ICefExtension>& aExtension,
                                              const TRefPtr<ICefBrowser>& aBrowser,
                                              const TRefPtr<ICefBrowser>& aActiveBrowser, int aIndex,
                                              const QString& aUrl, bool aActive, TCefWindowInfo& aWindowInfo,
                                              TRefPtr<ICefClient>& aClient, TCefBrowserSettings& aSettings) {
  return CefGuarded("TCustomExtensionHandler.OnBeforeBrowser", false, [&] {
    return FEvents.Forward(false, [&](IChromiumEvents& aEvents) {
      return aEvents.DoExtensionBeforeBrowser(aExtension, aBrowser, aActiveBrowser, aIndex, aUrl, aActive,
                                              aWindowInfo, aClient, aSettings);
    });
  });
}

void TCustomExtensionHandler::GetActiveBrowser(const TRefPtr<ICefExtension>& aExtension,
                                               const TRefPtr<ICefBrowser>& aBrowser, bool aIncludeIncognito,
                                               TRefPtr<ICefBrowser>& aRsltBrowser) {
  CefGuarded("TCustomExtensionHandler.GetActiveBrowser", [&] {
    FEvents.Forward([&](IChromiumEvents& aEvents) {
      aEvents.DoExtensionGetActiveBrowser(aExtension, aBrowser, aIncludeIncognito, aRsltBrowser);
    });
  });
}

bool TCustomExtensionHandler::CanAccessBrowser(const TRefPtr<ICefExtension>& aExtension,
                                               const TRefPtr<ICefBrowser>& aBrowser, bool aIncludeIncognito,
                                               const TRefPtr<ICefBrowser>& aTargetBrowser) {
  return CefGuarded("TCustomExtensionHandler.CanAccessBrowser", true, [&] {
    return FEvents.Forward(true, [&](IChromiumEvents& aEvents) {
      return aEvents.DoExtensionCanAccessBrowser(aExtension, aBrowser, aIncludeIncognito, aTargetBrowser);
    });
  });
}

bool TCustomExtensionHandler::GetExtensionResource(const TRefPtr<ICefExtension>& aExtension,
                                                   const TRefPtr<ICefBrowser>& aBrowser, const QString& aFile,
                                                   const TRefPtr<ICefGetExtensionResourceCallback>& aCallback) {
  return CefGuarded("TCustomExtensionHandler.GetExtensionResource", false, [&] {
    return FEvents.Forward(false, [&](IChromiumEvents& aEvents) {
      return aEvents.DoExtensionGetExtensionResource(aExtension, aBrowser, aFile, aCallback);
    });
  });
}

TRefPtr<ICefExtensionHandler> TCefExtensionHandlerRef::UnWrap(void* aData) {
  return TCefBaseRefCountedRef::UnWrap<TCefExtensionHandlerRef, ICefExtensionHandler>(aData);
}
