/*
 * Carries a browser's life events, from popup request to closing, between the runtime's C
 * structure and the browser component. The constructor puts the four free functions into the
 * structure; each wraps the raw pointers, finds the C++ object and calls its virtual method.
 * TCustomLifeSpanHandler overrides these and forwards them through FEvents to IChromiumEvents. The
 * popup request is the only one with values to return besides its answer: they are copied into
 * locals, offered to the handler and written back.
 */
#include "chromium/wrappers/uCEFLifeSpanHandler.h"

#include "chromium/wrappers/uCEFBrowser.h"
#include "chromium/wrappers/uCEFClient.h"
#include "chromium/wrappers/uCEFDictionaryValue.h"
#include "chromium/wrappers/uCEFExceptions.h"
#include "chromium/wrappers/uCEFFrame.h"
#include "chromium/wrappers/uCEFSlots.h"
#include "chromium/wrappers/uCEFStrings.h"

namespace {

// Callers test the result for null before using it, and then answer 0 or drop the event.
TCefLifeSpanHandlerOwn* HandlerOf(cef_life_span_handler_t* aSelf) {
  return TCefBaseRefCountedOwn::ObjectAs<TCefLifeSpanHandlerOwn>(aSelf);
}

int CEF_CALLBACK cef_life_span_handler_on_before_popup(
    cef_life_span_handler_t* aSelf, cef_browser_t* aBrowser, cef_frame_t* aFrame, const cef_string_t* aTargetUrl,
    const cef_string_t* aTargetFrameName, cef_window_open_disposition_t aTargetDisposition, int aUserGesture,
    const cef_popup_features_t* aPopupFeatures, cef_window_info_t* aWindowInfo, cef_client_t** aClient,
    cef_browser_settings_t* aSettings, cef_dictionary_value_t** aExtraInfo, int* aNoJavascriptAccess) {
  return CefCallbackBoundary("cef_life_span_handler_on_before_popup", 0, [&] {
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    const TRefPtr<ICefFrame> frame = TCefFrameRef::UnWrap(aFrame);
    auto* object = HandlerOf(aSelf);
    // Without the records the runtime must pass there is nothing to hand on:
    // the popup goes ahead as the runtime planned it.
    if (object == nullptr || aPopupFeatures == nullptr || aWindowInfo == nullptr || aSettings == nullptr) return 0;
    // A null pointer counts as false, and any nonzero value as true: a 2 coming in goes back as 1
    // if the handler leaves the flag alone.
    bool noJavascriptAccess = aNoJavascriptAccess != nullptr && *aNoJavascriptAccess != 0;
    // The client and the extra info arrive as pointers to pointers. They become local references
    // that the handler may replace, and the runtime sees a replacement only through WriteSlotBack
    // below.
    TRefPtr<ICefClient> client = SlotValue<cef_client_t, TCefClientRef, ICefClient>(aClient);
    TRefPtr<ICefDictionaryValue> extraInfo =
        SlotValue<cef_dictionary_value_t, TCefDictionaryValueRef, ICefDictionaryValue>(aExtraInfo);
    // The window info and the settings are the runtime's own records, passed by reference: edits
    // land in them directly and need no write back, unlike the flag, the client and the extra
    // info.
    const bool cancel = object->OnBeforePopup(
        browser, frame, CefStringToText(aTargetUrl), CefStringToText(aTargetFrameName), aTargetDisposition,
        aUserGesture != 0, *aPopupFeatures, *aWindowInfo, client, *aSettings, extraInfo, noJavascriptAccess);
    // The three values are written back whatever the answer is, also when the popup is cancelled.
    if (aNoJavascriptAccess != nullptr) *aNoJavascriptAccess = noJavascriptAccess ? 1 : 0;
    WriteSlotBack(aClient, client);
    WriteSlotBack(aExtraInfo, extraInfo);
    // 1 stops the popup, 0 lets it open with the records as the handler left them.
    return cancel ? 1 : 0;
  });
}

void CEF_CALLBACK cef_life_span_handler_on_after_created(cef_life_span_handler_t* aSelf, cef_browser_t* aBrowser) {
  CefCallbackBoundary("cef_life_span_handler_on_after_created", [&] {
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    if (auto* object = HandlerOf(aSelf)) object->OnAfterCreated(browser);
  });
}

int CEF_CALLBACK cef_life_span_handler_do_close(cef_life_span_handler_t* aSelf, cef_browser_t* aBrowser) {
  return CefCallbackBoundary("cef_life_span_handler_do_close", 0, [&] {
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    auto* object = HandlerOf(aSelf);
    // 0 lets the runtime go on closing the browser, which is also the answer when there is no
    // object; 1 tells it that the program takes care of the close.
    return object != nullptr && object->DoClose(browser) ? 1 : 0;
  });
}

void CEF_CALLBACK cef_life_span_handler_on_before_close(cef_life_span_handler_t* aSelf, cef_browser_t* aBrowser) {
  CefCallbackBoundary("cef_life_span_handler_on_before_close", [&] {
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    // The reference held here ends with the lambda, so only references kept elsewhere can outlast
    // this event.
    if (auto* object = HandlerOf(aSelf)) object->OnBeforeClose(browser);
  });
}

}  // namespace

TCefLifeSpanHandlerOwn::TCefLifeSpanHandlerOwn() : TCefBaseRefCountedOwn(sizeof(cef_life_span_handler_t)) {
  auto* s = Data<cef_life_span_handler_t>();
  s->on_before_popup = cef_life_span_handler_on_before_popup;
  s->on_after_created = cef_life_span_handler_on_after_created;
  s->do_close = cef_life_span_handler_do_close;
  s->on_before_close = cef_life_span_handler_on_before_close;
}

// Every reference parameter is passed on unchanged, so the component works on the C callback's own
// locals and the runtime's records, not on copies.
bool TCustomLifeSpanHandler::OnBeforePopup(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                                           const QString& aTargetUrl, const QString& aTargetFrameName,
                                           TCefWindowOpenDisposition aTargetDisposition, bool aUserGesture,
                                           const TCefPopupFeatures& aPopupFeatures, TCefWindowInfo& aWindowInfo,
                                           TRefPtr<ICefClient>& aClient, TCefBrowserSettings& aSettings,
                                           TRefPtr<ICefDictionaryValue>& aExtraInfo, bool& aNoJavascriptAccess) {
  return FEvents.Forward(false, [&](IChromiumEvents& aEvents) {
    return aEvents.DoBeforePopup(aBrowser, aFrame, aTargetUrl, aTargetFrameName, aTargetDisposition, aUserGesture,
                                 aPopupFeatures, aWindowInfo, aClient, aSettings, aExtraInfo, aNoJavascriptAccess);
  });
}

void TCustomLifeSpanHandler::OnAfterCreated(const TRefPtr<ICefBrowser>& aBrowser) {
  FEvents.Forward([&](IChromiumEvents& aEvents) { aEvents.DoAfterCreated(aBrowser); });
}

bool TCustomLifeSpanHandler::DoClose(const TRefPtr<ICefBrowser>& aBrowser) {
  return FEvents.Forward(false, [&](IChromiumEvents& aEvents) { return aEvents.DoClose(aBrowser); });
}

void TCustomLifeSpanHandler::OnBeforeClose(const TRefPtr<ICefBrowser>& aBrowser) {
  FEvents.Forward([&](IChromiumEvents& aEvents) { aEvents.DoBeforeClose(aBrowser); });
}
