#include "chromium/wrappers/uCEFDisplayHandler.h"

#include "chromium/wrappers/uCEFBrowser.h"
#include "chromium/wrappers/uCEFExceptions.h"
#include "chromium/wrappers/uCEFFrame.h"
#include "chromium/wrappers/uCEFStringList.h"
#include "chromium/wrappers/uCEFStrings.h"

namespace {

TCefDisplayHandlerOwn* HandlerOf(cef_display_handler_t* aSelf) {
  return TCefBaseRefCountedOwn::ObjectAs<TCefDisplayHandlerOwn>(aSelf);
}

void CEF_CALLBACK cef_display_handler_on_address_change(cef_display_handler_t* aSelf, cef_browser_t* aBrowser,
                                                        cef_frame_t* aFrame, const cef_string_t* aUrl) {
  CefCallbackBoundary("cef_display_handler_on_address_change", [&] {
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    const TRefPtr<ICefFrame> frame = TCefFrameRef::UnWrap(aFrame);
    if (auto* object = HandlerOf(aSelf)) object->OnAddressChange(browser, frame, CefStringToText(aUrl));
  });
}

void CEF_CALLBACK cef_display_handler_on_title_change(cef_display_handler_t* aSelf, cef_browser_t* aBrowser,
                                                      const cef_string_t* aTitle) {
  CefCallbackBoundary("cef_display_handler_on_title_change", [&] {
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    if (auto* object = HandlerOf(aSelf)) object->OnTitleChange(browser, CefStringToText(aTitle));
  });
}

void CEF_CALLBACK cef_display_handler_on_favicon_urlchange(cef_display_handler_t* aSelf, cef_browser_t* aBrowser,
                                                           cef_string_list_t aIconUrls) {
  CefCallbackBoundary("cef_display_handler_on_favicon_urlchange", [&] {
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    CefGuarded("cef_display_handler_on_favicon_urlchange", [&] {
      // Our own copy, so the component may keep the addresses after the runtime
      // freed its list.
      QStringList iconUrls;
      if (aIconUrls != nullptr) TCefStringListRef(aIconUrls).CopyToStrings(&iconUrls);
      if (auto* object = HandlerOf(aSelf)) object->OnFaviconUrlChange(browser, iconUrls);
    });
  });
}

void CEF_CALLBACK cef_display_handler_on_fullscreen_mode_change(cef_display_handler_t* aSelf, cef_browser_t* aBrowser,
                                                                int aFullscreen) {
  CefCallbackBoundary("cef_display_handler_on_fullscreen_mode_change", [&] {
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    if (auto* object = HandlerOf(aSelf)) object->OnFullScreenModeChange(browser, aFullscreen != 0);
  });
}

int CEF_CALLBACK cef_display_handler_on_tooltip(cef_display_handler_t* aSelf, cef_browser_t* aBrowser,
                                                cef_string_t* aText) {
  return CefCallbackBoundary("cef_display_handler_on_tooltip", 0, [&] {
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    auto* object = HandlerOf(aSelf);
    if (object == nullptr) return 0;
    QString text = CefStringToTextAndClear(aText);
    const bool handled = object->OnTooltip(browser, text);
    // The record was cleared above, so it gets the text back whatever the
    // answer.
    if (aText != nullptr) TextToNewCefString(*aText, text);
    return handled ? 1 : 0;
  });
}

void CEF_CALLBACK cef_display_handler_on_status_message(cef_display_handler_t* aSelf, cef_browser_t* aBrowser,
                                                        const cef_string_t* aValue) {
  CefCallbackBoundary("cef_display_handler_on_status_message", [&] {
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    if (auto* object = HandlerOf(aSelf)) object->OnStatusMessage(browser, CefStringToText(aValue));
  });
}

int CEF_CALLBACK cef_display_handler_on_console_message(cef_display_handler_t* aSelf, cef_browser_t* aBrowser,
                                                        uint32_t aLevel, const cef_string_t* aMessage,
                                                        const cef_string_t* aSource, int aLine) {
  return CefCallbackBoundary("cef_display_handler_on_console_message", 0, [&] {
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    auto* object = HandlerOf(aSelf);
    return object != nullptr &&
                   object->OnConsoleMessage(browser, aLevel, CefStringToText(aMessage), CefStringToText(aSource), aLine)
               ? 1
               : 0;
  });
}

int CEF_CALLBACK cef_display_handler_on_auto_resize(cef_display_handler_t* aSelf, cef_browser_t* aBrowser,
                                                    const cef_size_t* aNewSize) {
  return CefCallbackBoundary("cef_display_handler_on_auto_resize", 0, [&] {
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    auto* object = HandlerOf(aSelf);
    return object != nullptr && object->OnAutoResize(browser, aNewSize) ? 1 : 0;
  });
}

void CEF_CALLBACK cef_display_handler_on_loading_progress_change(cef_display_handler_t* aSelf, cef_browser_t* aBrowser,
                                                                 double aProgress) {
  CefCallbackBoundary("cef_display_handler_on_loading_progress_change", [&] {
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    if (auto* object = HandlerOf(aSelf)) object->OnLoadingProgressChange(browser, aProgress);
  });
}

int CEF_CALLBACK cef_display_handler_on_cursor_change(cef_display_handler_t* aSelf, cef_browser_t* aBrowser,
                                                      cef_cursor_handle_t aCursor, cef_cursor_type_t aType,
                                                      const cef_cursor_info_t* aCustomCursorInfo) {
  return CefCallbackBoundary("cef_display_handler_on_cursor_change", 0, [&] {
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    bool result = false;
    if (auto* object = HandlerOf(aSelf)) object->OnCursorChange(browser, aCursor, aType, aCustomCursorInfo, result);
    return result ? 1 : 0;
  });
}

}  // namespace

TCefDisplayHandlerOwn::TCefDisplayHandlerOwn() : TCefBaseRefCountedOwn(sizeof(cef_display_handler_t)) {
  auto* s = Data<cef_display_handler_t>();
  s->on_address_change = cef_display_handler_on_address_change;
  s->on_title_change = cef_display_handler_on_title_change;
  s->on_favicon_urlchange = cef_display_handler_on_favicon_urlchange;
  s->on_fullscreen_mode_change = cef_display_handler_on_fullscreen_mode_change;
  s->on_tooltip = cef_display_handler_on_tooltip;
  s->on_status_message = cef_display_handler_on_status_message;
  s->on_console_message = cef_display_handler_on_console_message;
  s->on_auto_resize = cef_display_handler_on_auto_resize;
  s->on_loading_progress_change = cef_display_handler_on_loading_progress_change;
  s->on_cursor_change = cef_display_handler_on_cursor_change;
}

void TCustomDisplayHandler::OnAddressChange(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                                            const QString& aUrl) {
  FEvents.Forward([&](IChromiumEvents& aEvents) { aEvents.DoAddressChange(aBrowser, aFrame, aUrl); });
}

void TCustomDisplayHandler::OnTitleChange(const TRefPtr<ICefBrowser>& aBrowser, const QString& aTitle) {
  FEvents.Forward([&](IChromiumEvents& aEvents) { aEvents.DoTitleChange(aBrowser, aTitle); });
}

void TCustomDisplayHandler::OnFaviconUrlChange(const TRefPtr<ICefBrowser>& aBrowser, const QStringList& aIconUrls) {
  FEvents.Forward([&](IChromiumEvents& aEvents) { aEvents.DoFavIconUrlChange(aBrowser, aIconUrls); });
}

void TCustomDisplayHandler::OnFullScreenModeChange(const TRefPtr<ICefBrowser>& aBrowser, bool aFullscreen) {
  FEvents.Forward([&](IChromiumEvents& aEvents) { aEvents.DoFullScreenModeChange(aBrowser, aFullscreen); });
}

bool TCustomDisplayHandler::OnTooltip(const TRefPtr<ICefBrowser>& aBrowser, QString& aText) {
  return FEvents.Forward(false, [&](IChromiumEvents& aEvents) { return aEvents.DoTooltip(aBrowser, aText); });
}

void TCustomDisplayHandler::OnStatusMessage(const TRefPtr<ICefBrowser>& aBrowser, const QString& aValue) {
  FEvents.Forward([&](IChromiumEvents& aEvents) { aEvents.DoStatusMessage(aBrowser, aValue); });
}

bool TCustomDisplayHandler::OnConsoleMessage(const TRefPtr<ICefBrowser>& aBrowser, std::uint32_t aLevel,
                                             const QString& aMessage, const QString& aSource, int aLine) {
  return FEvents.Forward(false, [&](IChromiumEvents& aEvents) {
    return aEvents.DoConsoleMessage(aBrowser, aLevel, aMessage, aSource, aLine);
  });
}

bool TCustomDisplayHandler::OnAutoResize(const TRefPtr<ICefBrowser>& aBrowser, const TCefSize* aNewSize) {
  return FEvents.Forward(false, [&](IChromiumEvents& aEvents) { return aEvents.DoAutoResize(aBrowser, aNewSize); });
}

void TCustomDisplayHandler::OnLoadingProgressChange(const TRefPtr<ICefBrowser>& aBrowser, double aProgress) {
  FEvents.Forward([&](IChromiumEvents& aEvents) { aEvents.DoLoadingProgressChange(aBrowser, aProgress); });
}

void TCustomDisplayHandler::OnCursorChange(const TRefPtr<ICefBrowser>& aBrowser, TCefCursorHandle aCursor,
                                           TCefCursorType aCursorType, const TCefCursorInfo* aCustomCursorInfo,
                                           bool& aResult) {
  FEvents.Forward([&](IChromiumEvents& aEvents) {
    aEvents.DoCursorChange(aBrowser, aCursor, aCursorType, aCustomCursorInfo, aResult);
  });
}
