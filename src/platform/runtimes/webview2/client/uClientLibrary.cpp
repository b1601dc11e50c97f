// The runtime's client library, which a locator that does without the loader library
// finds at "EBWebView/x64/" inside a runtime folder and starts directly. It makes
// nothing itself: it hands each creation to the runtime library of its runtime
// folder, so both ways in share one runtime (its message loops, window resolver and
// objects) and every completion still arrives later from the caller's loop.
#include <dlfcn.h>

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>

#include "platform/runtimes/com/uComGuard.h"
#include "platform/runtimes/com/uUnknown.h"
#include "platform/runtimes/com/uVersionNote.h"
#include "platform/runtimes/webview2/api/uWebView2Exports.h"

// The runtime's product version, which a locator reads from its client library.
QUILL_MODULE_VERSION_NOTE(103, 0, 1264, 42);

using namespace webview2;

namespace {

Q_LOGGING_CATEGORY(lcClient, "quill.webview2.client")

HRESULT CreateThroughRuntime(LPCWSTR aUserDataFolder, IUnknown* aOptions,
                             ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler* aHandler);

// The runtime folder: two levels above this library's own folder.
QString RuntimeFolder() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&CreateThroughRuntime), &info) == 0 || info.dli_fname == nullptr) return {};
  const QString own = QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
  return QDir::cleanPath(own + QStringLiteral("/../.."));
}

struct TRuntime {
  QString folder;
  TCreateCoreWebView2EnvironmentWithOptions create = nullptr;
};

// Opened once by absolute path and never closed: the environments it makes and the
// completions it has still to deliver live in it, whatever becomes of this library.
const TRuntime& Runtime() {
  static const TRuntime runtime = [] {
    TRuntime opened;
    opened.folder = RuntimeFolder();
    if (opened.folder.isEmpty()) return opened;
    const QString path = QDir(opened.folder).filePath(QLatin1String(kRuntimeLibraryFileName));
    void* library = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
      qCWarning(lcClient, "the runtime library does not open: %s", dlerror());
      return opened;
    }
    opened.create = reinterpret_cast<TCreateCoreWebView2EnvironmentWithOptions>(
        dlsym(library, kCreateCoreWebView2EnvironmentWithOptionsName));
    return opened;
  }();
  return runtime;
}

HRESULT CreateThroughRuntime(LPCWSTR aUserDataFolder, IUnknown* aOptions,
                             ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler* aHandler) {
  if (aHandler == nullptr) return com::E_POINTER;
  com::TComPtr<ICoreWebView2EnvironmentOptions> options;
  if (aOptions != nullptr) {
    void* raw = nullptr;
    const HRESULT asked = aOptions->QueryInterface(ICoreWebView2EnvironmentOptions::kIid, &raw);
    if (com::Failed(asked) || raw == nullptr) return com::Failed(asked) ? asked : com::E_NOINTERFACE;
    options = com::TComPtr<ICoreWebView2EnvironmentOptions>::Attach(static_cast<ICoreWebView2EnvironmentOptions*>(raw));
  }
  const TRuntime& runtime = Runtime();
  if (runtime.create == nullptr) return com::kFileNotFound;
  return runtime.create(reinterpret_cast<LPCWSTR>(runtime.folder.utf16()), aUserDataFolder, options.Get(), aHandler);
}

}  // namespace

#define QUILL_WEBVIEW2_EXPORT extern "C" __attribute__((visibility("default")))

// The locator passes 1 and whether the browser folder was named explicitly; this
// runtime's browser folder is always the client's own runtime folder, so neither
// changes what happens.
QUILL_WEBVIEW2_EXPORT HRESULT CreateWebViewEnvironmentWithOptionsInternal(
    std::int32_t aFirst, std::int32_t aExplicitFolder, LPCWSTR aUserDataFolder, IUnknown* aOptions,
    ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler* aHandler) {
  (void)aFirst;
  (void)aExplicitFolder;
  return com::Guarded(lcClient, "CreateWebViewEnvironmentWithOptionsInternal",
                      [&] { return CreateThroughRuntime(aUserDataFolder, aOptions, aHandler); });
}

// Always S_OK: every object and pending completion belongs to the runtime library,
// which stays loaded, so unloading this library leaves nothing behind.
QUILL_WEBVIEW2_EXPORT HRESULT DllCanUnloadNow() { return com::S_OK; }
