#include "chromium/wrappers/uCEFWindowResolver.h"

#include <dlfcn.h>

#include "chromium/wrappers/uCEFExceptions.h"
#include "chromium/wrappers/uCEFHostServices.h"
#include "platform/runtimes/chromium/capi/cef_test.h"

namespace {

int CEF_CALLBACK IsWindow(cef_window_handle_t aWindow) {
  return CefCallbackBoundary("quill_window_resolver_t.is_window", 0, [&] {
    const ICefHostServices* host = CefHostServices();
    return host != nullptr && host->IsWindow(aWindow) ? 1 : 0;
  });
}

cef_window_handle_t CEF_CALLBACK RegisterWindow(const char* aClassName, const char16_t* aTitle,
                                                cef_window_handle_t aParent) {
  return CefCallbackBoundary("quill_window_resolver_t.register_window", cef_window_handle_t{0}, [&] {
    ICefHostServices* host = CefHostServices();
    if (host == nullptr) return cef_window_handle_t{0};
    const QString title = aTitle != nullptr ? QString::fromUtf16(aTitle) : QString();
    return host->RegisterWindow(QString::fromUtf8(aClassName), title, aParent);
  });
}

void* CEF_CALLBACK WidgetOf(cef_window_handle_t aWindow) {
  return CefCallbackBoundary("quill_window_resolver_t.widget_of", static_cast<void*>(nullptr), [&] {
    const ICefHostServices* host = CefHostServices();
    return host != nullptr ? host->WidgetOf(aWindow) : nullptr;
  });
}

using TSetResolver = decltype(&quill_cef_set_window_resolver);

TSetResolver SetResolverOf(void* aLibrary) {
  return aLibrary != nullptr ? reinterpret_cast<TSetResolver>(dlsym(aLibrary, "quill_cef_set_window_resolver"))
                             : nullptr;
}

}  // namespace

bool InstallCefWindowResolver(void* aLibrary) {
  const TSetResolver set = SetResolverOf(aLibrary);
  if (set == nullptr) return false;
  const quill_window_resolver_t resolver{&IsWindow, &RegisterWindow, &WidgetOf, nullptr};
  set(&resolver);
  return true;
}

void UninstallCefWindowResolver(void* aLibrary) {
  if (const TSetResolver set = SetResolverOf(aLibrary)) set(nullptr);
}
