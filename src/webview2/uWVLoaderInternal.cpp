/*
 * Finds a WebView2 runtime, loads its client library and has it create an environment, or reports
 * that runtime's version. Creation and the version query both turn the caller's texts into
 * parameters, let the overrides replace them, then either resolve the given folder or search the
 * registered runtimes. A creation failure reported through the completion handler starts the
 * search and load again, with the parameters held in the retry handler; a failure to start goes
 * straight back as the return value. Comparing versions needs no runtime at all.
 */
#include "webview2/uWVLoaderInternal.h"

#include <dlfcn.h>

#include <QFile>

#include "platform/runtimes/com/uTaskAllocator.h"
#include "platform/runtimes/webview2/api/uWebView2Exports.h"
#include "webview2/uWVMiscFunctions.h"

using namespace webview2;

namespace {

// The Windows codes a failed library load and a missing export leave.
constexpr std::int32_t kErrorModNotFound = 126;
constexpr std::int32_t kErrorProcNotFound = 127;

// A null text becomes an empty one, which further on means "not given": no folder selects the
// installed runtime.
QString TextOf(LPCWSTR aText) { return aText != nullptr ? QString::fromUtf16(aText) : QString(); }

// Loads the client library by its absolute path and hands it the creation; the
// library goes again when it says it may.
HRESULT LoadClientAndCreate(const QString& aClientPath, bool aExplicit, const QString& aUserDataFolder,
                            const com::TComPtr<ICoreWebView2EnvironmentOptions>& aOptions,
                            ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler* aHandler) {
  // RTLD_NOW makes an unresolved symbol fail here instead of in a later call; RTLD_LOCAL keeps the
  // library's symbols out of other libraries' lookups.
  void* library = dlopen(QFile::encodeName(aClientPath).constData(), RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    // dlerror describes the latest failure only, so it is read before any other dl call.
    DebugTrace(QStringLiteral("LoadClientAndCreate: ") + QString::fromLocal8Bit(dlerror()));
    return com::HResultFromSystemError(kErrorModNotFound);
  }
  const auto create = reinterpret_cast<TCreateWebViewEnvironmentWithOptionsInternal>(
      dlsym(library, kCreateWebViewEnvironmentWithOptionsInternalName));
  // Optional, unlike the creation entry: without it the library is simply never closed.
  const auto canUnloadNow = reinterpret_cast<TDllCanUnloadNow>(dlsym(library, kDllCanUnloadNowName));
  if (create == nullptr) return com::HResultFromSystemError(kErrorProcNotFound);  // it stays loaded
  const auto options = aOptions.As<com::IUnknown>();
  // An empty user data folder goes over as null, not as a pointer to an empty text.
  const HRESULT result = create(
      1, aExplicit ? 1 : 0, aUserDataFolder.isEmpty() ? nullptr : reinterpret_cast<LPCWSTR>(aUserDataFolder.utf16()),
      options.Get(), aHandler);
  // Asked whether or not the creation succeeded. Any answer but S_OK keeps the library mapped,
  // since the handler may still be called from its code.
  if (canUnloadNow != nullptr && canUnloadNow() == com::S_OK) dlclose(library);
  return result;
}

// A failed search returns before any library is loaded and without calling aHandler. The version
// and channel are filled only because the search delivers them; creation doesn't use them.
HRESULT FindAndCreateEnvironment(const TWebView2EnvironmentParams& aParams,
                                 ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler* aHandler) {
  const bool isExplicit = !aParams.embeddedEdgeSubFolder.isEmpty();
  QString clientPath;
  QString version;
  QString channel;
  const HRESULT found =
      isExplicit ? wvlocator::ResolveBrowserFolder(aParams.embeddedEdgeSubFolder, clientPath)
                 : wvlocator::FindInstalledRuntime(aParams.releaseChannelPreference, clientPath, version, channel);
  if (com::Failed(found)) return found;
  return LoadClientAndCreate(clientPath, isExplicit, aParams.userDataDir, aParams.environmentOptions, aHandler);
}

}  // namespace

TEnvironmentCreatedRetryHandler::TEnvironmentCreatedRetryHandler(
    TWebView2EnvironmentParams aEnvironmentParams,
    com::TComPtr<ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler> aOriginalHandler, std::int32_t aRetries)
    : mEnvironmentParams(std::move(aEnvironmentParams)),
      mOriginalHandler(std::move(aOriginalHandler)),
      mRetries(aRetries) {}

// With one retry left, a first failure lowers the count to 0 and starts again; a second failure
// finds 0 and goes to the original handler.
HRESULT TEnvironmentCreatedRetryHandler::Invoke(HRESULT aRet, ICoreWebView2Environment* aCreatedEnvironment) {
  return Guard(QStringLiteral("TEnvironmentCreatedRetryHandler.Invoke"), com::S_OK, [&] {
    if (com::Failed(aRet) && mRetries > 0) {
      // Lowered before the new start, so a callback arriving from inside that call already sees
      // the smaller count.
      --mRetries;
      const HRESULT started = FindAndCreateEnvironment(mEnvironmentParams, this);
      // This call answers S_OK whatever happens, so a start that fails here can reach the caller
      // only through its handler. Retries still left are not spent on it.
      if (com::Failed(started) && mOriginalHandler) (void)mOriginalHandler->Invoke(started, nullptr);
    } else if (com::Failed(aRet)) {
      if (mOriginalHandler) (void)mOriginalHandler->Invoke(aRet, nullptr);
    } else if (aCreatedEnvironment != nullptr && mOriginalHandler) {
      (void)mOriginalHandler->Invoke(com::S_OK, aCreatedEnvironment);
    }
    return com::S_OK;
  });
}

HRESULT InternalCreateEnvironmentWithOptions(LPCWSTR aBrowserExecutableFolder, LPCWSTR aUserDataFolder,
                                             ICoreWebView2EnvironmentOptions* aOptions,
                                             ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler* aHandler) {
  TWebView2EnvironmentParams params;
  params.embeddedEdgeSubFolder = TextOf(aBrowserExecutableFolder);
  params.userDataDir = TextOf(aUserDataFolder);
  params.environmentOptions = com::TComPtr<ICoreWebView2EnvironmentOptions>::Retain(aOptions);
  // Without a handler nobody could receive the environment, so nothing is searched or loaded.
  if (aHandler == nullptr) return com::E_POINTER;
  return Guard(QStringLiteral("InternalCreateEnvironmentWithOptions"), com::E_FAIL, [&] {
    // Must come before the handler copies the parameters: a retry uses that copy and does not read
    // the overrides again.
    wvlocator::ApplyLoaderOverrides(params);
    const auto retry = com::MakeComObject<TEnvironmentCreatedRetryHandler>(
        params, com::TComPtr<ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler>::Retain(aHandler), 1);
    // A failure returned from here is not retried; only one reported to the retry handler is.
    return FindAndCreateEnvironment(params, retry.Get());
  });
}

HRESULT InternalCreateEnvironment(ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler* aHandler) {
  return InternalCreateEnvironmentWithOptions(nullptr, nullptr, nullptr, aHandler);
}

HRESULT
InternalGetAvailableBrowserVersionString(LPCWSTR aBrowserExecutableFolder, LPWSTR* aVersionInfo) {
  if (aVersionInfo == nullptr) return com::E_POINTER;
  *aVersionInfo = nullptr;
  return Guard(QStringLiteral("InternalGetAvailableBrowserVersionString"), com::E_FAIL, [&] {
    TWebView2EnvironmentParams params;
    params.embeddedEdgeSubFolder = TextOf(aBrowserExecutableFolder);
    // The same overrides as for creation, so the version told is that of the runtime a creation
    // would choose.
    wvlocator::ApplyLoaderOverrides(params);
    QString version;
    QString channel;
    HRESULT result = com::S_OK;
    // For a given folder the version comes from the client library file and the channel stays
    // empty; for a registered runtime both come from the search.
    if (!params.embeddedEdgeSubFolder.isEmpty()) {
      QString clientPath;
      result = wvlocator::ResolveBrowserFolder(params.embeddedEdgeSubFolder, clientPath);
      if (com::Succeeded(result)) result = wvlocator::ReadProductVersion(clientPath, version);
    } else {
      QString clientPath;
      result = wvlocator::FindInstalledRuntime(params.releaseChannelPreference, clientPath, version, channel);
    }
    if (com::Failed(result)) return result;
    // Version 112.0.1722.39 with channel "dev" becomes "112.0.1722.39 dev"; stable has an empty
    // channel text and adds nothing.
    if (!channel.isEmpty()) version += u' ' + channel;
    *aVersionInfo = com::TaskMemText(version);
    // A null text after a successful search means the allocation failed.
    return *aVersionInfo != nullptr ? result : com::E_OUTOFMEMORY;
  });
}

HRESULT InternalCompareBrowserVersions(LPCWSTR aVersion1, LPCWSTR aVersion2, std::int32_t* aResult) {
  if (aVersion1 == nullptr || aVersion2 == nullptr) return com::E_INVALIDARG;
  const auto first = wvlocator::ParseVersion(QString::fromUtf16(aVersion1));
  const auto second = wvlocator::ParseVersion(QString::fromUtf16(aVersion2));
  if (!first || !second) return com::E_INVALIDARG;
  if (aResult == nullptr) return com::E_POINTER;
  *aResult = *first < *second ? -1 : (*first > *second ? 1 : 0);
  return com::S_OK;
}
