#include "chromium/wrappers/uCEFClient.h"

#include "chromium/wrappers/uCEFBrowser.h"
#include "chromium/wrappers/uCEFExceptions.h"
#include "chromium/wrappers/uCEFFrame.h"
#include "chromium/wrappers/uCEFProcessMessage.h"

namespace {

// A getter member: the handler's structure with one reference for the runtime, or
// null (the runtime then does its own default) for none or for a structure that is
// not a client of ours.
template <class TStruct, class THandler, TRefPtr<THandler> (ICefClient::*Getter)()>
TStruct* CEF_CALLBACK cef_client_get_handler(cef_client_t* aSelf) {
  return CefCallbackBoundary("cef_client_get_handler", static_cast<TStruct*>(nullptr), [&]() -> TStruct* {
    auto* object = TCefBaseRefCountedOwn::ObjectAs<TCefClientOwn>(aSelf);
    if (object == nullptr) return nullptr;
    return CefGetData<TStruct>((object->*Getter)());
  });
}

int CEF_CALLBACK cef_client_on_process_message_received(cef_client_t* aSelf, cef_browser_t* aBrowser,
                                                        cef_frame_t* aFrame, cef_process_id_t aSourceProcess,
                                                        cef_process_message_t* aMessage) {
  return CefCallbackBoundary("cef_client_on_process_message_received", 0, [&] {
    // Wrapped first, so that the references go back whoever receives them.
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    const TRefPtr<ICefFrame> frame = TCefFrameRef::UnWrap(aFrame);
    const TRefPtr<ICefProcessMessage> message = TCefProcessMessageRef::UnWrap(aMessage);
    auto* object = TCefBaseRefCountedOwn::ObjectAs<TCefClientOwn>(aSelf);
    if (object == nullptr) return 0;
    return object->OnProcessMessageReceived(browser, frame, aSourceProcess, message) ? 1 : 0;
  });
}

}  // namespace

TCefClientOwn::TCefClientOwn() : TCefClientDefaults(sizeof(cef_client_t)) {
  auto* client = Data<cef_client_t>();
  client->get_audio_handler =
      cef_client_get_handler<_cef_audio_handler_t, ICefAudioHandler, &ICefClient::GetAudioHandler>;
  client->get_command_handler =
      cef_client_get_handler<_cef_command_handler_t, ICefCommandHandler, &ICefClient::GetCommandHandler>;
  client->get_context_menu_handler =
      cef_client_get_handler<_cef_context_menu_handler_t, ICefContextMenuHandler, &ICefClient::GetContextMenuHandler>;
  client->get_dialog_handler =
      cef_client_get_handler<_cef_dialog_handler_t, ICefDialogHandler, &ICefClient::GetDialogHandler>;
  client->get_display_handler =
      cef_client_get_handler<_cef_display_handler_t, ICefDisplayHandler, &ICefClient::GetDisplayHandler>;
  client->get_download_handler =
      cef_client_get_handler<_cef_download_handler_t, ICefDownloadHandler, &ICefClient::GetDownloadHandler>;
  client->get_drag_handler =
      cef_client_get_handler<_cef_drag_handler_t, ICefDragHandler, &ICefClient::GetDragHandler>;
  client->get_find_handler =
      cef_client_get_handler<_cef_find_handler_t, ICefFindHandler, &ICefClient::GetFindHandler>;
  client->get_focus_handler =
      cef_client_get_handler<_cef_focus_handler_t, ICefFocusHandler, &ICefClient::GetFocusHandler>;
  client->get_frame_handler =
      cef_client_get_handler<_cef_frame_handler_t, ICefFrameHandler, &ICefClient::GetFrameHandler>;
  client->get_jsdialog_handler =
      cef_client_get_handler<_cef_jsdialog_handler_t, ICefJsDialogHandler, &ICefClient::GetJsdialogHandler>;
  client->get_keyboard_handler =
      cef_client_get_handler<_cef_keyboard_handler_t, ICefKeyboardHandler, &ICefClient::GetKeyboardHandler>;
  client->get_life_span_handler =
      cef_client_get_handler<_cef_life_span_handler_t, ICefLifeSpanHandler, &ICefClient::GetLifeSpanHandler>;
  client->get_load_handler =
      cef_client_get_handler<_cef_load_handler_t, ICefLoadHandler, &ICefClient::GetLoadHandler>;
  client->get_print_handler =
      cef_client_get_handler<_cef_print_handler_t, ICefPrintHandler, &ICefClient::GetPrintHandler>;
  client->get_render_handler =
      cef_client_get_handler<_cef_render_handler_t, ICefRenderHandler, &ICefClient::GetRenderHandler>;
  client->get_request_handler =
      cef_client_get_handler<_cef_request_handler_t, ICefRequestHandler, &ICefClient::GetRequestHandler>;
  client->on_process_message_received = cef_client_on_process_message_received;
}

TRefPtr<ICefClient> TCefClientRef::UnWrap(void* aData) {
  return TCefBaseRefCountedRef::UnWrap<TCefClientRef, ICefClient>(aData);
}
