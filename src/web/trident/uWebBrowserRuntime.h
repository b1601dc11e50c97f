#pragma once
// The legacy browser control's library as the host opens it: by absolute path from
// the program's runtime folder, once, with the host's message loop (the main
// thread's, over the window layer) and window resolver installed before its first
// control is made. Main thread only.
#include <QString>

#include "platform/runtimes/webbrowser/api/uWebBrowserExports.h"

namespace trident {

// The folder the library is opened from: "runtimes/webbrowser" beside the program
// unless set (before the first control is made; a test points it at its copy).
QString WebBrowserRuntimeFolder();
void SetWebBrowserRuntimeFolder(const QString& aFolder);

// The library's class factories; nullptr when it cannot be opened or lacks an
// export (the reason goes to the log once).
[[nodiscard]] webbrowser::TDllGetClassObject WebBrowserClassObjects();

// Another export of the library (its URL layer's calls); nullptr when the library
// cannot be opened or lacks it.
[[nodiscard]] void* WebBrowserExport(const char* aName);

// Whether the library's pages draw their own scroll bars (the web engine's do); false
// when the library cannot be opened or does not say.
[[nodiscard]] bool WebBrowserPagesDrawScrollBars();

// The control's tasks posted to the main thread's loop and not run yet.
[[nodiscard]] int PendingWebBrowserTasks();

}  // namespace trident
