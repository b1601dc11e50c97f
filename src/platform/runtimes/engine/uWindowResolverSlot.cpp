/*
 * Stores the host's function record by value behind a mutex and puts null checks in front of the
 * calls into it. A caller takes a copy with Get and hands it to the free functions, so the host's
 * code runs without FLock held and may itself reach the slot. A missing member gives 0, false or
 * nullptr instead of a call.
 */
#include "platform/runtimes/engine/uWindowResolverSlot.h"

namespace engine {

void TWindowResolverSlot::Install(const quill_window_resolver_t* aResolver) {
  const std::lock_guard lock(FLock);
  FResolver = aResolver != nullptr ? *aResolver : quill_window_resolver_t{};
}

quill_window_resolver_t TWindowResolverSlot::Get() const {
  const std::lock_guard lock(FLock);
  return FResolver;
}

// widget_of and register_window_with_proc do not count: a record with just those two reads as not
// installed.
bool TWindowResolverSlot::Installed() const {
  const std::lock_guard lock(FLock);
  return FResolver.is_window != nullptr || FResolver.register_window != nullptr;
}

bool IsHostWindow(const quill_window_resolver_t& aResolver, quill_window_handle_t aWindow) {
  return aWindow != 0 && aResolver.is_window != nullptr && aResolver.is_window(aWindow) != 0;
}

void* HostWidgetOf(const quill_window_resolver_t& aResolver, quill_window_handle_t aWindow) {
  // is_window is asked first, so a stale handle gives nullptr and never gets as far as widget_of.
  if (!IsHostWindow(aResolver, aWindow) || aResolver.widget_of == nullptr) return nullptr;
  return aResolver.widget_of(aWindow);
}

quill_window_handle_t RegisterHostWindow(const quill_window_resolver_t& aResolver, const char* aClassName,
                                         const QString& aTitle, quill_window_handle_t aParent) {
  if (aResolver.register_window == nullptr || aClassName == nullptr) return 0;
  // utf16() is zero-terminated and lives as long as aTitle.
  return aResolver.register_window(aClassName, reinterpret_cast<const char16_t*>(aTitle.utf16()), aParent);
}

quill_window_handle_t RegisterHostWindowWithProc(const quill_window_resolver_t& aResolver, const char* aClassName,
                                                 const QString& aTitle, quill_window_handle_t aParent,
                                                 TRuntimeWindowProc aProc, void* aContext) {
  // A null aProc gives 0 without asking the host; RegisterHostWindow is the call for a window
  // without a procedure.
  if (aResolver.register_window_with_proc == nullptr || aClassName == nullptr || aProc == nullptr) return 0;
  return aResolver.register_window_with_proc(aClassName, reinterpret_cast<const char16_t*>(aTitle.utf16()), aParent,
                                             aProc, aContext);
}

}  // namespace engine
