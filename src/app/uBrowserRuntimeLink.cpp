/*
 * Keeps the registered runtimes in function-local statics, made empty at first use, so a getter
 * answers nullptr until its setter has run. Getters return shared ownership: a copy already taken
 * outlives a later replacement.
 */
#include "app/uBrowserRuntimeLink.h"

namespace {
// Set once, before the entry runs; read on the main thread only.
std::shared_ptr<IBrowserRuntime>& Registered() {
  static std::shared_ptr<IBrowserRuntime> Runtime;
  return Runtime;
}

std::shared_ptr<IWebView2Runtime>& RegisteredWebView2() {
  static std::shared_ptr<IWebView2Runtime> Runtime;
  return Runtime;
}
}  // namespace

void SetBrowserRuntime(std::shared_ptr<IBrowserRuntime> aRuntime) { Registered() = std::move(aRuntime); }

std::shared_ptr<IBrowserRuntime> BrowserRuntime() { return Registered(); }

void SetWebView2Runtime(std::shared_ptr<IWebView2Runtime> aRuntime) { RegisteredWebView2() = std::move(aRuntime); }

std::shared_ptr<IWebView2Runtime> WebView2Runtime() { return RegisteredWebView2(); }
