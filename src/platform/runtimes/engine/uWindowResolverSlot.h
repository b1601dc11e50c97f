#pragma once
// Where a runtime library keeps the window resolver its host installed, and the
// questions it asks of it.
#include <QString>
#include <mutex>

#include "platform/runtimes/engine/uWindowResolver.h"

namespace engine {

class TWindowResolverSlot {
 public:
  // Keeps a copy of the record; null uninstalls.
  void Install(const quill_window_resolver_t* aResolver);
  // Every member null when none is installed.
  [[nodiscard]] quill_window_resolver_t Get() const;
  // A resolver that can answer for a handle or register a window is in place.
  [[nodiscard]] bool Installed() const;

 private:
  mutable std::mutex FLock;  // guards FResolver
  quill_window_resolver_t FResolver{};
};

// The handle is a live window of the host's: never 0, never without a resolver.
[[nodiscard]] bool IsHostWindow(const quill_window_resolver_t& aResolver, quill_window_handle_t aWindow);
// The host's widget behind a live handle, or nullptr.
[[nodiscard]] void* HostWidgetOf(const quill_window_resolver_t& aResolver, quill_window_handle_t aWindow);
// Registers a runtime window with the host; 0 when it has no resolver or refuses.
[[nodiscard]] quill_window_handle_t RegisterHostWindow(const quill_window_resolver_t& aResolver,
                                                       const char* aClassName, const QString& aTitle,
                                                       quill_window_handle_t aParent);
// The same with a window procedure; 0 also when the host cannot give one.
using TRuntimeWindowProc = intptr_t (*)(void* aContext, quill_window_handle_t aWindow, uint32_t aMessage,
                                        uintptr_t aWParam, intptr_t aLParam);
[[nodiscard]] quill_window_handle_t RegisterHostWindowWithProc(const quill_window_resolver_t& aResolver,
                                                               const char* aClassName, const QString& aTitle,
                                                               quill_window_handle_t aParent, TRuntimeWindowProc aProc,
                                                               void* aContext);

}  // namespace engine
