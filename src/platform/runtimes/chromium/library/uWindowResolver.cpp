// The resolver the binding installs before cef_initialize: the library asks it about
// window handles and registers the windows it makes through it.
#include "platform/runtimes/chromium/library/uWindowResolver.h"

#include <mutex>

#include "platform/runtimes/chromium/process/uCefRuntime.h"

namespace {

std::mutex GResolverLock;  // guards GResolver
quill_cef_window_resolver_t GResolver{};

}  // namespace

CEF_EXPORT void quill_cef_set_window_resolver(const quill_cef_window_resolver_t* resolver) {
  const std::lock_guard lock(GResolverLock);
  GResolver = resolver != nullptr ? *resolver : quill_cef_window_resolver_t{};
}

bool cef::WindowResolverInstalled() {
  const std::lock_guard lock(GResolverLock);
  return GResolver.is_window != nullptr || GResolver.register_window != nullptr;
}

quill_cef_window_resolver_t cef::WindowResolver() {
  const std::lock_guard lock(GResolverLock);
  return GResolver;
}
