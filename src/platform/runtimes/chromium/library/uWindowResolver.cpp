// The resolver the binding installs before cef_initialize: the library asks it about
// window handles and registers the windows it makes through it.
#include "platform/runtimes/chromium/library/uWindowResolver.h"

#include "platform/runtimes/chromium/process/uCefRuntime.h"
#include "platform/runtimes/engine/uWindowResolverSlot.h"

namespace {

engine::TWindowResolverSlot GResolver;

}  // namespace

CEF_EXPORT void quill_cef_set_window_resolver(const quill_window_resolver_t* resolver) { GResolver.Install(resolver); }

bool cef::WindowResolverInstalled() { return GResolver.Installed(); }

quill_window_resolver_t cef::WindowResolver() { return GResolver.Get(); }

const engine::TWindowResolverSlot& cef::WindowResolverSlot() { return GResolver; }
