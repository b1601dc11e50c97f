#pragma once
// What the runtime library exports: the four entry points a loader binds, and our
// own exports that hand the runtime its host's message loops and window resolver. A binding opens the
// library by absolute path and binds these by name; it never links the library.
#include "platform/runtimes/com/uMessageLoops.h"
#include "platform/runtimes/engine/uWindowResolver.h"
#include "platform/runtimes/webview2/api/uWebView2Environment.h"

namespace webview2 {

// Makes an environment asynchronously: on success the completion handler is called
// once, later, from the calling thread's message loop. Empty or null folders mean
// the runtime's own browser folder and its default user data folder.
using TCreateCoreWebView2EnvironmentWithOptions =
    HRESULT (*)(LPCWSTR aBrowserExecutableFolder, LPCWSTR aUserDataFolder, ICoreWebView2EnvironmentOptions* aOptions,
                ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler* aHandler);
using TCreateCoreWebView2Environment =
    HRESULT (*)(ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler* aHandler);
// The version of the runtime in the folder (null: the library's own) as a
// task-allocator text the caller frees.
using TGetAvailableCoreWebView2BrowserVersionString = HRESULT (*)(LPCWSTR aBrowserExecutableFolder,
                                                                  LPWSTR* aVersionInfo);
// aResult: negative, 0 or positive as version 1 is older, equal or newer.
using TCompareBrowserVersions = HRESULT (*)(LPCWSTR aVersion1, LPCWSTR aVersion2, std::int32_t* aResult);
// Installs (or, with null, removes) the host's message loops; nothing is made without.
using TQuillWebView2SetMessageLoops = void (*)(com::IMessageLoops* aLoops);
// Installs (a copy of; null removes) the host's window resolver, before the first
// environment is made: no window can be parented or registered without.
using TQuillWebView2SetWindowResolver = void (*)(const quill_window_resolver_t* aResolver);

inline constexpr char kCreateCoreWebView2EnvironmentWithOptionsName[] = "CreateCoreWebView2EnvironmentWithOptions";
inline constexpr char kCreateCoreWebView2EnvironmentName[] = "CreateCoreWebView2Environment";
inline constexpr char kGetAvailableCoreWebView2BrowserVersionStringName[] =
    "GetAvailableCoreWebView2BrowserVersionString";
inline constexpr char kCompareBrowserVersionsName[] = "CompareBrowserVersions";
inline constexpr char kQuillWebView2SetMessageLoopsName[] = "quill_webview2_set_message_loops";
inline constexpr char kQuillWebView2SetWindowResolverName[] = "quill_webview2_set_window_resolver";

// The browser executable a runtime folder holds; its version note is the runtime's.
inline constexpr char kBrowserExecutableName[] = "msedgewebview2.exe";
// The runtime library's file in its runtime folder.
inline constexpr char kRuntimeLibraryFileName[] = "libquillwebview2.so";

// The runtime's client library, inside a runtime folder, which a locator starts
// without the loader library. Its creation hands on to the runtime library of the
// same folder (so the host's loops and resolver, installed there, hold for it too):
// the first two numbers are the locator's (1, and 1 when the browser folder was
// named explicitly), the options are asked for ICoreWebView2EnvironmentOptions.
inline constexpr char kClientLibraryPath[] = "EBWebView/x64/EmbeddedBrowserWebView.so";
using TCreateWebViewEnvironmentWithOptionsInternal =
    HRESULT (*)(std::int32_t aFirst, std::int32_t aExplicitFolder, LPCWSTR aUserDataFolder, IUnknown* aOptions,
                ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler* aHandler);
// S_OK when the client library may be unloaded.
using TDllCanUnloadNow = HRESULT (*)();
inline constexpr char kCreateWebViewEnvironmentWithOptionsInternalName[] =
    "CreateWebViewEnvironmentWithOptionsInternal";
inline constexpr char kDllCanUnloadNowName[] = "DllCanUnloadNow";

}  // namespace webview2
