#include "chromium/wrappers/uCEFBrowserProcessHandler.h"

#include "chromium/wrappers/uCEFApplicationCore.h"
#include "chromium/wrappers/uCEFClientInterfaces.h"
#include "chromium/wrappers/uCEFCommandLine.h"
#include "chromium/wrappers/uCEFExceptions.h"

namespace {

TCefBrowserProcessHandlerOwn* HandlerOf(cef_browser_process_handler_t* aSelf) {
  return TCefBaseRefCountedOwn::ObjectAs<TCefBrowserProcessHandlerOwn>(aSelf);
}

void CEF_CALLBACK cef_browser_process_handler_on_context_initialized(cef_browser_process_handler_t* aSelf) {
  CefCallbackBoundary("cef_browser_process_handler_on_context_initialized", [&] {
    if (auto* object = HandlerOf(aSelf)) object->OnContextInitialized();
  });
}

void CEF_CALLBACK cef_browser_process_handler_on_before_child_process_launch(cef_browser_process_handler_t* aSelf,
                                                                              cef_command_line_t* aCommandLine) {
  CefCallbackBoundary("cef_browser_process_handler_on_before_child_process_launch", [&] {
    const TRefPtr<ICefCommandLine> line = TCefCommandLineRef::UnWrap(aCommandLine);
    if (auto* object = HandlerOf(aSelf)) object->OnBeforeChildProcessLaunch(line);
  });
}

void CEF_CALLBACK cef_browser_process_handler_on_schedule_message_pump_work(cef_browser_process_handler_t* aSelf,
                                                                             int64_t aDelayMs) {
  CefCallbackBoundary("cef_browser_process_handler_on_schedule_message_pump_work", [&] {
    if (auto* object = HandlerOf(aSelf)) object->OnScheduleMessagePumpWork(aDelayMs);
  });
}

cef_client_t* CEF_CALLBACK cef_browser_process_handler_get_default_client(cef_browser_process_handler_t* aSelf) {
  return CefCallbackBoundary("cef_browser_process_handler_get_default_client", static_cast<cef_client_t*>(nullptr),
                             [&]() -> cef_client_t* {
                               auto* object = HandlerOf(aSelf);
                               if (object == nullptr) return nullptr;
                               TRefPtr<ICefClient> client;
                               object->GetDefaultClient(client);
                               return CefGetData<cef_client_t>(client);
                             });
}

}  // namespace

TCefBrowserProcessHandlerOwn::TCefBrowserProcessHandlerOwn()
    : TCefBaseRefCountedOwn(sizeof(cef_browser_process_handler_t)) {
  auto* s = Data<cef_browser_process_handler_t>();
  s->on_context_initialized = cef_browser_process_handler_on_context_initialized;
  s->on_before_child_process_launch = cef_browser_process_handler_on_before_child_process_launch;
  s->on_schedule_message_pump_work = cef_browser_process_handler_on_schedule_message_pump_work;
  s->get_default_client = cef_browser_process_handler_get_default_client;
}

void TCefCustomBrowserProcessHandler::OnContextInitialized() {
  FCefApp.Forward("TCefCustomBrowserProcessHandler.OnContextInitialized", [&](auto& aApp) {
    aApp.Internal_OnContextInitialized();
  });
}

void TCefCustomBrowserProcessHandler::OnBeforeChildProcessLaunch(const TRefPtr<ICefCommandLine>& aCommandLine) {
  FCefApp.Forward("TCefCustomBrowserProcessHandler.OnBeforeChildProcessLaunch", [&](auto& aApp) {
    aApp.Internal_OnBeforeChildProcessLaunch(aCommandLine);
  });
}

void TCefCustomBrowserProcessHandler::OnScheduleMessagePumpWork(std::int64_t aDelayMs) {
  FCefApp.Forward("TCefCustomBrowserProcessHandler.OnScheduleMessagePumpWork", [&](auto& aApp) {
    aApp.Internal_OnScheduleMessagePumpWork(aDelayMs);
  });
}

void TCefCustomBrowserProcessHandler::GetDefaultClient(TRefPtr<ICefClient>& aClient) {
  aClient.reset();
  FCefApp.Forward("TCefCustomBrowserProcessHandler.GetDefaultClient", [&](auto& aApp) {
    aApp.Internal_GetDefaultClient(aClient);
  });
}

TRefPtr<ICefBrowserProcessHandler> NewCustomBrowserProcessHandler(TCefApplicationCore* aCefApp) {
  return MakeCounted<TCefCustomBrowserProcessHandler>(aCefApp);
}
