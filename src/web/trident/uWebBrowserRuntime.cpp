#include "web/trident/uWebBrowserRuntime.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <dlfcn.h>

#include "foundation/uProfileFolders.h"
#include "platform/runtimes/host/uHostLoops.h"
#include "platform/vcl/Controls.h"
#include "web/trident/uTridentLog.h"

namespace trident {

namespace {

host::TMainThreadLoops& Loops() {
  // Lives to the end of the process, as the library it is handed to does.
  static host::TMainThreadLoops loops;
  return loops;
}

// The window resolver over the window layer; a control's handle stands for its widget.
void* WidgetOf(quill_window_handle_t aWindow) {
  TWinControl* control = TWinControl::FindControl(aWindow);
  return control != nullptr ? static_cast<void*>(control->Widget()) : nullptr;
}

QString& Folder() {
  static QString folder;
  return folder;
}

template <typename T>
T Bound(void* aLibrary, const char* aName) {
  return reinterpret_cast<T>(dlsym(aLibrary, aName));
}

// The library once opened; kept open to the end.
void*& Library() {
  static void* library = nullptr;
  return library;
}

webbrowser::TDllGetClassObject Open() {
  const QString path = QDir(WebBrowserRuntimeFolder()).absoluteFilePath(QLatin1String(webbrowser::kWebBrowserLibraryFileName));
  // Kept open to the end: the control's state lives as long as the process.
  void* library = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    qCWarning(lcTrident, "the browser control's library cannot be opened: %s", dlerror());
    return nullptr;
  }
  const auto getClassObject = Bound<webbrowser::TDllGetClassObject>(library, webbrowser::kDllGetClassObjectName);
  const auto setLoops =
      Bound<webbrowser::TQuillWebBrowserSetMessageLoops>(library, webbrowser::kQuillWebBrowserSetMessageLoopsName);
  const auto setResolver =
      Bound<webbrowser::TQuillWebBrowserSetWindowResolver>(library, webbrowser::kQuillWebBrowserSetWindowResolverName);
  const auto setStorage =
      Bound<webbrowser::TQuillWebBrowserSetStorageFolder>(library, webbrowser::kQuillWebBrowserSetStorageFolderName);
  if (!getClassObject || !setLoops || !setResolver || !setStorage) {
    qCWarning(lcTrident, "the browser control's library %s lacks an export", qUtf8Printable(path));
    return nullptr;
  }
  static const quill_window_resolver_t resolver{&host::IsWindow, &host::RegisterWindow, &WidgetOf,
                                                &host::RegisterWindowWithProc};
  setResolver(&resolver);
  setLoops(&Loops());
  // The legacy pages' cookies, cache and visited links live beside the other engines'
  // data; without a folder (portable mode on a read-only medium) they stay in memory.
  setStorage(GetLegacyEngineFolder().toUtf8().constData());
  Library() = library;
  return getClassObject;
}

}  // namespace

QString WebBrowserRuntimeFolder() {
  return Folder().isEmpty() ? QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("runtimes/webbrowser"))
                            : Folder();
}

void SetWebBrowserRuntimeFolder(const QString& aFolder) { Folder() = aFolder; }

webbrowser::TDllGetClassObject WebBrowserClassObjects() {
  static const webbrowser::TDllGetClassObject getClassObject = Open();
  return getClassObject;
}

void* WebBrowserExport(const char* aName) {
  if (!WebBrowserClassObjects()) return nullptr;
  return dlsym(Library(), aName);
}

bool WebBrowserPagesDrawScrollBars() {
  static const auto query = reinterpret_cast<webbrowser::TQuillWebBrowserPagesDrawScrollBars>(
      WebBrowserExport(webbrowser::kQuillWebBrowserPagesDrawScrollBarsName));
  return query != nullptr && query() != com::kFalse;
}

int PendingWebBrowserTasks() { return Loops().Pending(); }

}  // namespace trident
