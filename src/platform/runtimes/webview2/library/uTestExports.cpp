// The scripted copy's test-only exports.
#include "platform/runtimes/webview2/api/uWebView2Test.h"
#include "platform/runtimes/com/uTaskAllocator.h"
#include "platform/runtimes/webview2/library/uBrowserArguments.h"
#include "platform/runtimes/webview2/library/uEntryPoints.h"
#include "platform/runtimes/webview2/library/uHostWindows.h"
#include "platform/runtimes/webview2/library/uRuntimeHost.h"
#include "platform/runtimes/webview2/library/uVersionOffer.h"

using namespace webview2;

#define QUILL_WEBVIEW2_EXPORT extern "C" __attribute__((visibility("default")))

QUILL_WEBVIEW2_EXPORT HRESULT quill_webview2_test_offer_versions(std::int32_t aKind, std::int32_t aHighest,
                                                                  std::int32_t aMissing) {
  return runtime::SetOffer(aKind, aHighest, aMissing) ? com::S_OK : com::E_INVALIDARG;
}

QUILL_WEBVIEW2_EXPORT void quill_webview2_test_reset_versions() { runtime::ResetOffers(); }

QUILL_WEBVIEW2_EXPORT std::int32_t quill_webview2_test_live_objects() { return runtime::LiveObjects(); }

QUILL_WEBVIEW2_EXPORT HRESULT quill_webview2_test_register_window(const char* aClassName, LPCWSTR aTitle, HWND aParent,
                                                                   HWND* aWindow) {
  return runtime::Guarded("quill_webview2_test_register_window", [&] {
    return runtime::RegisterRuntimeWindow(aClassName, runtime::TextOf(aTitle), aParent, aWindow);
  });
}

QUILL_WEBVIEW2_EXPORT HRESULT quill_webview2_test_resolve_window(HWND aParent, void** aWidget) {
  return runtime::Guarded("quill_webview2_test_resolve_window",
                          [&] { return runtime::ResolveParentWindow(aParent, aWidget); });
}

QUILL_WEBVIEW2_EXPORT HRESULT quill_webview2_test_backend_arguments(LPWSTR* aArguments) {
  return runtime::Guarded("quill_webview2_test_backend_arguments", [&] {
    if (!aArguments) return com::E_POINTER;
    *aArguments = com::TaskMemText(runtime::LastBackendArguments());
    return *aArguments ? com::S_OK : com::E_OUTOFMEMORY;
  });
}
