// The library's exports with C linkage: the four entry points and our own.
#include "platform/runtimes/com/uVersionNote.h"
#include "platform/runtimes/webview2/api/uWebView2Exports.h"
#include "platform/runtimes/webview2/library/uEntryPoints.h"
#include "platform/runtimes/webview2/library/uHostWindows.h"
#include "platform/runtimes/webview2/library/uRuntimeHost.h"

// The loader library's file version, read before the library is loaded.
QUILL_MODULE_VERSION_NOTE(1, 0, 1264, 42);

using namespace webview2;

// C linkage keeps each name unmangled, so a host can look it up by its plain spelling, and default
// visibility keeps it exported even when the library is built with hidden symbols.
#define QUILL_WEBVIEW2_EXPORT extern "C" __attribute__((visibility("default")))

// The lambda captures the parameters by reference, so it is valid only while this call is running.
QUILL_WEBVIEW2_EXPORT HRESULT CreateCoreWebView2EnvironmentWithOptions(
    LPCWSTR aBrowserExecutableFolder, LPCWSTR aUserDataFolder, ICoreWebView2EnvironmentOptions* aOptions,
    ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler* aHandler) {
  return runtime::Guarded("CreateCoreWebView2EnvironmentWithOptions", [&] {
    return runtime::CreateEnvironment(aBrowserExecutableFolder, aUserDataFolder, aOptions, aHandler);
  });
}

// The short form of the creation above: the three nulls stand for no browser folder, no user data
// folder and no options.
QUILL_WEBVIEW2_EXPORT HRESULT
CreateCoreWebView2Environment(ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler* aHandler) {
  return runtime::Guarded("CreateCoreWebView2Environment",
                          [&] { return runtime::CreateEnvironment(nullptr, nullptr, nullptr, aHandler); });
}

QUILL_WEBVIEW2_EXPORT HRESULT GetAvailableCoreWebView2BrowserVersionString(LPCWSTR aBrowserExecutableFolder,
                                                                            LPWSTR* aVersionInfo) {
  return runtime::Guarded("GetAvailableCoreWebView2BrowserVersionString", [&] {
    return runtime::AvailableBrowserVersion(aBrowserExecutableFolder, aVersionInfo);
  });
}

// The order of the two versions comes back through aResult; the HRESULT only says whether the
// comparison could be made.
QUILL_WEBVIEW2_EXPORT HRESULT CompareBrowserVersions(LPCWSTR aVersion1, LPCWSTR aVersion2, std::int32_t* aResult) {
  return runtime::Guarded("CompareBrowserVersions",
                          [&] { return runtime::CompareVersions(aVersion1, aVersion2, aResult); });
}

// Returns nothing and runs outside Guarded, so the host gets no code back from it.
QUILL_WEBVIEW2_EXPORT void quill_webview2_set_message_loops(com::IMessageLoops* aLoops) {
  runtime::SetMessageLoops(aLoops);
}

// Has to come before any call that needs a window: until a resolver is installed,
// ResolveParentWindow and RegisterRuntimeWindow answer E_FAIL.
QUILL_WEBVIEW2_EXPORT void quill_webview2_set_window_resolver(const quill_window_resolver_t* aResolver) {
  runtime::SetWindowResolver(aResolver);
}
