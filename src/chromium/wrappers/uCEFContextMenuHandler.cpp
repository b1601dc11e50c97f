#include "chromium/wrappers/uCEFContextMenuHandler.h"

#include "chromium/wrappers/uCEFBrowser.h"
#include "chromium/wrappers/uCEFExceptions.h"
#include "chromium/wrappers/uCEFFrame.h"

namespace {

TCefContextMenuHandlerOwn* HandlerOf(cef_context_menu_handler_t* aSelf) {
  return TCefBaseRefCountedOwn::ObjectAs<TCefContextMenuHandlerOwn>(aSelf);
}

void CEF_CALLBACK cef_context_menu_handler_on_before_context_menu(cef_context_menu_handler_t* aSelf,
                                                                  cef_browser_t* aBrowser, cef_frame_t* aFrame,
                                                                  cef_context_menu_params_t* aParams,
                                                                  cef_menu_model_t* aModel) {
  CefCallbackBoundary("cef_context_menu_handler_on_before_context_menu", [&] {
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    const TRefPtr<ICefFrame> frame = TCefFrameRef::UnWrap(aFrame);
    const TRefPtr<ICefContextMenuParams> params = TCefContextMenuParamsRef::UnWrap(aParams);
    const TRefPtr<ICefMenuModel> model = TCefMenuModelRef::UnWrap(aModel);
    if (auto* object = HandlerOf(aSelf)) object->OnBeforeContextMenu(browser, frame, params, model);
  });
}

int CEF_CALLBACK cef_context_menu_handler_run_context_menu(cef_context_menu_handler_t* aSelf, cef_browser_t* aBrowser,
                                                           cef_frame_t* aFrame, cef_context_menu_params_t* aParams,
                                                           cef_menu_model_t* aModel,
                                                           cef_run_context_menu_callback_t* aCallback) {
  return CefCallbackBoundary("cef_context_menu_handler_run_context_menu", 0, [&] {
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    const TRefPtr<ICefFrame> frame = TCefFrameRef::UnWrap(aFrame);
    const TRefPtr<ICefContextMenuParams> params = TCefContextMenuParamsRef::UnWrap(aParams);
    const TRefPtr<ICefMenuModel> model = TCefMenuModelRef::UnWrap(aModel);
    const TRefPtr<ICefRunContextMenuCallback> callback = TCefRunContextMenuCallbackRef::UnWrap(aCallback);
    auto* object = HandlerOf(aSelf);
    return object != nullptr && object->RunContextMenu(browser, frame, params, model, callback) ? 1 : 0;
  });
}

int CEF_CALLBACK cef_context_menu_handler_on_context_menu_command(cef_context_menu_handler_t* aSelf,
                                                                  cef_browser_t* aBrowser, cef_frame_t* aFrame,
                                                                  cef_context_menu_params_t* aParams, int aCommandId,
                                                                  uint32_t aEventFlags) {
  return CefCallbackBoundary("cef_context_menu_handler_on_context_menu_command", 0, [&] {
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    const TRefPtr<ICefFrame> frame = TCefFrameRef::UnWrap(aFrame);
    const TRefPtr<ICefContextMenuParams> params = TCefContextMenuParamsRef::UnWrap(aParams);
    auto* object = HandlerOf(aSelf);
    return object != nullptr && object->OnContextMenuCommand(browser, frame, params, aCommandId, aEventFlags) ? 1 : 0;
  });
}

void CEF_CALLBACK cef_context_menu_handler_on_context_menu_dismissed(cef_context_menu_handler_t* aSelf,
                                                                     cef_browser_t* aBrowser, cef_frame_t* aFrame) {
  CefCallbackBoundary("cef_context_menu_handler_on_context_menu_dismissed", [&] {
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    const TRefPtr<ICefFrame> frame = TCefFrameRef::UnWrap(aFrame);
    if (auto* object = HandlerOf(aSelf)) object->OnContextMenuDismissed(browser, frame);
  });
}

}  // namespace

TCefContextMenuHandlerOwn::TCefContextMenuHandlerOwn() : TCefBaseRefCountedOwn(sizeof(cef_context_menu_handler_t)) {
  auto* s = Data<cef_context_menu_handler_t>();
  s->on_before_context_menu = cef_context_menu_handler_on_before_context_menu;
  s->run_context_menu = cef_context_menu_handler_run_context_menu;
  s->on_context_menu_command = cef_context_menu_handler_on_context_menu_command;
  s->on_context_menu_dismissed = cef_context_menu_handler_on_context_menu_dismissed;
}

void TCustomContextMenuHandler::OnBeforeContextMenu(const TRefPtr<ICefBrowser>& aBrowser,
                                                    const TRefPtr<ICefFrame>& aFrame,
                                                    const TRefPtr<ICefContextMenuParams>& aParams,
                                                    const TRefPtr<ICefMenuModel>& aModel) {
  FEvents.Forward([&](IChromiumEvents& aEvents) { aEvents.DoBeforeContextMenu(aBrowser, aFrame, aParams, aModel); });
}

bool TCustomContextMenuHandler::RunContextMenu(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                                               const TRefPtr<ICefContextMenuParams>& aParams,
                                               const TRefPtr<ICefMenuModel>& aModel,
                                               const TRefPtr<ICefRunContextMenuCallback>& aCallback) {
  return FEvents.Forward(false, [&](IChromiumEvents& aEvents) {
    return aEvents.DoRunContextMenu(aBrowser, aFrame, aParams, aModel, aCallback);
  });
}

bool TCustomContextMenuHandler::OnContextMenuCommand(const TRefPtr<ICefBrowser>& aBrowser,
                                                     const TRefPtr<ICefFrame>& aFrame,
                                                     const TRefPtr<ICefContextMenuParams>& aParams, int aCommandId,
                                                     std::uint32_t aEventFlags) {
  return FEvents.Forward(false, [&](IChromiumEvents& aEvents) {
    return aEvents.DoContextMenuCommand(aBrowser, aFrame, aParams, aCommandId, aEventFlags);
  });
}

void TCustomContextMenuHandler::OnContextMenuDismissed(const TRefPtr<ICefBrowser>& aBrowser,
                                                       const TRefPtr<ICefFrame>& aFrame) {
  FEvents.Forward([&](IChromiumEvents& aEvents) { aEvents.DoContextMenuDismissed(aBrowser, aFrame); });
}
