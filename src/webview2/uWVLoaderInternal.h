#pragma once
// The binding's own runtime locator, used in place of the runtime's loader
// library when the loader's internal-loader option is on (the program never
// turns it on): it reads the documented overrides (environment variables,
// policy and override registry values), finds the runtime folder given or
// registered by the runtime's update client, loads that folder's client library
// by absolute path and asks it for the environment, retrying once. There is no
// application model id and no package query on Linux: they count as missing, as
// on a system without them.
//
// The four operations have the signatures of the loader library's entry points
// (uWVLibFunctions.h). They run on the caller's thread, which must run a
// message loop: the client library calls the retry handler back from it.
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

#include "platform/runtimes/com/uComObject.h"
#include "platform/runtimes/webview2/api/uWebView2Environment.h"

[[nodiscard]] webview2::HRESULT InternalCreateEnvironmentWithOptions(
    webview2::LPCWSTR aBrowserExecutableFolder, webview2::LPCWSTR aUserDataFolder,
    webview2::ICoreWebView2EnvironmentOptions* aOptions,
    webview2::ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler* aHandler);
// The same with no folder, no user data folder and no options.
[[nodiscard]] webview2::HRESULT InternalCreateEnvironment(
    webview2::ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler* aHandler);
// The runtime's version text (with its channel's name behind a blank for a
// channel other than stable) as a task-allocator text the caller frees; null on
// failure.
[[nodiscard]] webview2::HRESULT InternalGetAvailableBrowserVersionString(webview2::LPCWSTR aBrowserExecutableFolder,
                                                                         webview2::LPWSTR* aVersionInfo);
// aResult: 1, 0 or -1 as the first version is newer, equal or older;
// E_INVALIDARG for a text that is no four-part version.
[[nodiscard]] webview2::HRESULT InternalCompareBrowserVersions(webview2::LPCWSTR aVersion1, webview2::LPCWSTR aVersion2,
                                                               std::int32_t* aResult);

enum class TWebView2ReleaseChannelPreference : std::int32_t { kStable = 0, kCanary = 1 };

struct TWebView2EnvironmentParams {
  QString embeddedEdgeSubFolder;  // the browser executable folder; empty: the
                                  // installed runtime
  QString userDataDir;
  com::TComPtr<webview2::ICoreWebView2EnvironmentOptions> environmentOptions;
  TWebView2ReleaseChannelPreference releaseChannelPreference = TWebView2ReleaseChannelPreference::kStable;
};

// Stands between the client library and the caller's completion handler: a
// failed creation is started again, the whole search included, while retries
// are left; the caller hears of the environment or of the last failure.
class TEnvironmentCreatedRetryHandler final
    : public com::TComObject<TEnvironmentCreatedRetryHandler,
                             webview2::ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler> {
 public:
  TEnvironmentCreatedRetryHandler(
      TWebView2EnvironmentParams aEnvironmentParams,
      com::TComPtr<webview2::ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler> aOriginalHandler,
      std::int32_t aRetries);
  // Always S_OK.
  webview2::HRESULT Invoke(webview2::HRESULT aRet, webview2::ICoreWebView2Environment* aCreatedEnvironment) override;

 private:
  TWebView2EnvironmentParams mEnvironmentParams;
  com::TComPtr<webview2::ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler> mOriginalHandler;
  std::int32_t mRetries;
};

// The steps the operations share, named for the tests.
namespace wvlocator {

// The four numbers of a version text, each cut at any character that cannot
// continue a number ("103.0.1264.42 beta" reads as 103, 0, 1264, 42); nothing
// for a text that runs out before the fourth or holds a number beyond 32 bits.
[[nodiscard]] std::optional<std::array<std::uint32_t, 4>> ParseVersion(const QString& aText);
// The overrides of the environment and the registry put into aParams.
void ApplyLoaderOverrides(TWebView2EnvironmentParams& aParams);
// The client library of a given runtime folder ("/" starts an absolute one; any
// other is inside the program's folder): S_OK when it exists.
[[nodiscard]] webview2::HRESULT ResolveBrowserFolder(const QString& aFolder, QString& aClientPath);
// The client library, version and channel text of the first usable registered
// runtime.
[[nodiscard]] webview2::HRESULT FindInstalledRuntime(TWebView2ReleaseChannelPreference aPreference,
                                                     QString& aClientPath, QString& aVersion, QString& aChannel);
// The product version of a client library: its version note.
[[nodiscard]] webview2::HRESULT ReadProductVersion(const QString& aFile, QString& aVersion);

}  // namespace wvlocator
