/*
 * Finds the render host functions in the runtime library and collects the first matching answer a
 * host sends. A test opens a host with the client, sends a message and calls Wait. The reply
 * reaches the client's callback, which stores a copy of the arguments under FLock and wakes the
 * waiting thread.
 */
#include "chromium/wrappers/CefRenderHostClient.h"

#include <chrono>

#include <dlfcn.h>

#include "chromium/wrappers/CefTestLibrary.h"
#include "chromium/wrappers/uCEFListValue.h"
#include "chromium/wrappers/uCEFProcessMessage.h"

void ReleaseCefStructure(void* aStructure) {
  if (auto* base = static_cast<cef_base_ref_counted_t*>(aStructure)) base->release(base);
}

TRenderHostExports BuiltRenderHostExports() {
  TRenderHostExports exports;
  // RTLD_NOLOAD only finds a library that is already loaded, so a call made too early gets null
  // pointers and not a second runtime.
  void* library = dlopen(kBuiltCefLibrary, RTLD_NOW | RTLD_NOLOAD);
  if (library == nullptr) return exports;
  exports.Open = reinterpret_cast<decltype(exports.Open)>(dlsym(library, "quill_cef_render_host_open"));
  exports.Send = reinterpret_cast<decltype(exports.Send)>(dlsym(library, "quill_cef_render_host_send"));
  exports.SendSnapshot =
      reinterpret_cast<decltype(exports.SendSnapshot)>(dlsym(library, "quill_cef_render_host_send_snapshot"));
  exports.Pid = reinterpret_cast<decltype(exports.Pid)>(dlsym(library, "quill_cef_render_host_pid"));
  // The binding holds the library open; this handle only found the exports.
  dlclose(library);
  return exports;
}

TRenderHostReplyClient::TRenderHostReplyClient(QString aReplyName)
    : TCefBaseRefCountedOwn(sizeof(cef_client_t)), FReplyName(std::move(aReplyName)) {
  Data<cef_client_t>()->on_process_message_received = [](cef_client_t* aSelf, cef_browser_t* aBrowser,
                                                         cef_frame_t* aFrame, cef_process_id_t,
                                                         cef_process_message_t* aMessage) {
    // Released first, so the early return below cannot leak them.
    ReleaseCefStructure(aBrowser);
    ReleaseCefStructure(aFrame);
    const TRefPtr<ICefProcessMessage> message = TCefProcessMessageRef::UnWrap(aMessage);
    auto* self = TCefBaseRefCountedOwn::ObjectAs<TRenderHostReplyClient>(aSelf);
    if (!message || message->GetName() != self->FReplyName) return 0;
    const TRefPtr<ICefListValue> arguments = message->GetArgumentList()->Copy();
    const std::lock_guard lock(self->FLock);
    // The first matching answer stays; later ones are still reported as handled.
    if (!self->FArguments) self->FArguments = arguments;
    self->FDone.notify_all();
    return 1;
  };
}

TRefPtr<ICefListValue> TRenderHostReplyClient::Wait() {
  std::unique_lock lock(FLock);
  (void)FDone.wait_for(lock, std::chrono::seconds(10), [this] { return static_cast<bool>(FArguments); });
  return FArguments;
}
