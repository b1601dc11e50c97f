#pragma once
// The runtime of quill_cefview and of the tests that drive its window, started as the
// program starts its own: the runtime object and the library before the application
// object, the window layer's application after it.
#include <QString>

class TCefApplication;

// The folder of the program's copy of the runtime library.
[[nodiscard]] QString CefViewRuntimeFolder();
// Installs the window layer's host services and the component's widget hooks, makes the
// process's runtime object over the program's copy and starts it; null
// (aError saying why) when it could not. In a runtime sub-process it runs that to its
// end and answers null with an empty aError.
[[nodiscard]] TCefApplication* StartCefViewRuntime(QString& aError);
// Serves the main thread's messages until the runtime's context is ready; false when
// it was not within aTimeoutMs.
[[nodiscard]] bool WaitForCefViewContext(const TCefApplication& aRuntime, int aTimeoutMs);
