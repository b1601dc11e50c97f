#pragma once
// The work behind the library's exports, callable without the C linkage.
#include "platform/runtimes/webview2/api/uWebView2Environment.h"
#include "platform/runtimes/webview2/library/uRuntimeLog.h"
#include "platform/runtimes/webview2/library/uValues.h"

#include <QString>
#include <exception>

namespace webview2::runtime {

[[nodiscard]] HRESULT CreateEnvironment(LPCWSTR aBrowserExecutableFolder, LPCWSTR aUserDataFolder,
                                        ICoreWebView2EnvironmentOptions* aOptions,
                                        ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler* aHandler);
[[nodiscard]] HRESULT AvailableBrowserVersion(LPCWSTR aBrowserExecutableFolder, LPWSTR* aVersionInfo);
[[nodiscard]] HRESULT CompareVersions(LPCWSTR aVersion1, LPCWSTR aVersion2, std::int32_t* aResult);

// Runs an export's body; an exception that escapes it is logged and turns into E_FAIL,
// for nothing may cross back into the caller.
template <typename Body>
[[nodiscard]] HRESULT Guarded(const char* aExport, Body aBody) {
  try {
    return aBody();
  } catch (const std::exception& aError) {
    qCWarning(lcRuntime, "%s: %s", aExport, aError.what());
  } catch (...) {
    qCWarning(lcRuntime, "%s: an unknown exception", aExport);
  }
  return com::E_FAIL;
}

}  // namespace webview2::runtime
