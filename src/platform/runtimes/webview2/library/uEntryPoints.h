#pragma once
// The work behind the library's exports, callable without the C linkage.
#include "platform/runtimes/com/uComGuard.h"
#include "platform/runtimes/webview2/api/uWebView2Environment.h"
#include "platform/runtimes/webview2/library/uRuntimeLog.h"
#include "platform/runtimes/webview2/library/uValues.h"

#include <QString>
#include <utility>

namespace webview2::runtime {

[[nodiscard]] HRESULT CreateEnvironment(LPCWSTR aBrowserExecutableFolder, LPCWSTR aUserDataFolder,
                                        ICoreWebView2EnvironmentOptions* aOptions,
                                        ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler* aHandler);
[[nodiscard]] HRESULT AvailableBrowserVersion(LPCWSTR aBrowserExecutableFolder, LPWSTR* aVersionInfo);
[[nodiscard]] HRESULT CompareVersions(LPCWSTR aVersion1, LPCWSTR aVersion2, std::int32_t* aResult);

// Runs an export's body at the library's edge.
template <typename Body>
[[nodiscard]] HRESULT Guarded(const char* aExport, Body aBody) {
  return com::Guarded(lcRuntime, aExport, std::move(aBody));
}

}  // namespace webview2::runtime
