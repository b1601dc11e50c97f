// Opening the runtime's loader library by absolute path, binding its entry points
// and handing it the host's loop and window resolver; and freeing it again.
#include "webview2/uWVLoader.h"

#include <QFile>
#include <QFileInfo>
#include <dlfcn.h>

#include "platform/runtimes/webview2/api/uWebView2Exports.h"
#include "platform/win/LastError.h"
#include "webview2/uWVLibFunctions.h"
#include "webview2/uWVLoaderHost.h"
#include "webview2/uWVLoaderInternal.h"

namespace {
// The codes the other platform's loader reports: no such module, or one it cannot run.
constexpr std::uint32_t kErrorModNotFound = 126;
constexpr std::uint32_t kErrorBadExeFormat = 193;

template <typename T>
T Bound(void* aLibrary, const char* aName) {
  return reinterpret_cast<T>(dlsym(aLibrary, aName));
}
}  // namespace

bool TWVLoader::LoadWebView2Library() {
  if (UseInternalLoader || FLibHandle != nullptr) return true;
  return Guard(QStringLiteral("TWVLoader.LoadWebView2Library"), false, [&] {
    const QString path = LoaderLibraryPath();
    FStatus = TWV2LoaderStatus::wvlsLoading;
    // By absolute path only: no search of the current or any other folder.
    FLibHandle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (FLibHandle != nullptr) {
      FStatus = TWV2LoaderStatus::wvlsLoaded;
      return true;
    }
    const char* reason = dlerror();
    const std::uint32_t code = QFileInfo::exists(path) ? kErrorBadExeFormat : kErrorModNotFound;
    FError = code;
    FStatus = TWV2LoaderStatus::wvlsError;
    AppendErrorLog(QStringLiteral("Error loading ") + path);
    AppendErrorCode(code);
    AppendErrorLog(reason != nullptr ? QString::fromLocal8Bit(reason) : win::SysErrorMessage(code));
    ShowErrorMessageDlg(ErrorMessage());
    return false;
  });
}

bool TWVLoader::LoadLibProcedures() {
  const bool bound = Guard(QStringLiteral("TWVLoader.LoadLibProcedures"), false, [&] {
    if (UseInternalLoader) {
      // The binding's own runtime locator stands in for the four entry points (the
      // program never chooses it).
      CreateCoreWebView2EnvironmentWithOptions = InternalCreateEnvironmentWithOptions;
      CreateCoreWebView2Environment = InternalCreateEnvironment;
      GetAvailableCoreWebView2BrowserVersionString = InternalGetAvailableBrowserVersionString;
      CompareBrowserVersions = InternalCompareBrowserVersions;
      FStatus = TWV2LoaderStatus::wvlsImported;
      return true;
    }
    if (FLibHandle == nullptr) return false;
    CreateCoreWebView2EnvironmentWithOptions = Bound<webview2::TCreateCoreWebView2EnvironmentWithOptions>(
        FLibHandle, webview2::kCreateCoreWebView2EnvironmentWithOptionsName);
    CreateCoreWebView2Environment =
        Bound<webview2::TCreateCoreWebView2Environment>(FLibHandle, webview2::kCreateCoreWebView2EnvironmentName);
    GetAvailableCoreWebView2BrowserVersionString = Bound<webview2::TGetAvailableCoreWebView2BrowserVersionString>(
        FLibHandle, webview2::kGetAvailableCoreWebView2BrowserVersionStringName);
    CompareBrowserVersions =
        Bound<webview2::TCompareBrowserVersions>(FLibHandle, webview2::kCompareBrowserVersionsName);
    const auto setLoops =
        Bound<webview2::TQuillWebView2SetMessageLoops>(FLibHandle, webview2::kQuillWebView2SetMessageLoopsName);
    const auto setResolver =
        Bound<webview2::TQuillWebView2SetWindowResolver>(FLibHandle, webview2::kQuillWebView2SetWindowResolverName);
    if (!CreateCoreWebView2EnvironmentWithOptions || !CreateCoreWebView2Environment ||
        !GetAvailableCoreWebView2BrowserVersionString || !CompareBrowserVersions || !setLoops || !setResolver) {
      ClearLibProcedures();
      Fail({QStringLiteral("There was a problem loading the library procedures")});
      return false;
    }
    // Before the first environment: the runtime answers from this loop and parents
    // its windows through this resolver.
    setResolver(&WVWindowResolver());
    setLoops(&WVMainThreadLoops());
    FStatus = TWV2LoaderStatus::wvlsImported;
    return true;
  });
  if (bound) CheckWebView2RuntimeVersion();
  return bound;
}

void TWVLoader::ClearLibProcedures() {
  CreateCoreWebView2EnvironmentWithOptions = nullptr;
  CreateCoreWebView2Environment = nullptr;
  GetAvailableCoreWebView2BrowserVersionString = nullptr;
  CompareBrowserVersions = nullptr;
}

void TWVLoader::UnLoadWebView2Library() {
  if (UseInternalLoader || FLibHandle == nullptr) return;
  // What the library made goes before its code does: a later release would call into
  // pages no longer mapped.
  FOutstanding.DetachAll();
  FCoreWebView2Environment.reset();
  Guard(QStringLiteral("TWVLoader.UnLoadWebView2Library"), 0, [&] {
    // The library forgets our loop and resolver before it may go.
    if (const auto setLoops =
            Bound<webview2::TQuillWebView2SetMessageLoops>(FLibHandle, webview2::kQuillWebView2SetMessageLoopsName))
      setLoops(nullptr);
    if (const auto setResolver = Bound<webview2::TQuillWebView2SetWindowResolver>(
            FLibHandle, webview2::kQuillWebView2SetWindowResolverName))
      setResolver(nullptr);
    ClearLibProcedures();
    dlclose(FLibHandle);
    FLibHandle = nullptr;
    FStatus = TWV2LoaderStatus::wvlsUnloaded;
    return 0;
  });
}
