/*
 * Gives the process a new runtime folder where none is named, before the message layer starts.
 */
#include "BenchMainThread.h"

#include <cstdlib>

#include "platform/win/Messages.h"

bool StartBenchMainThread() {
  if (!std::getenv("XDG_RUNTIME_DIR")) {
    static char RuntimeDir[] = "/tmp/quill-bench-runtime-XXXXXX";
    if (mkdtemp(RuntimeDir) != nullptr) setenv("XDG_RUNTIME_DIR", RuntimeDir, 1);
  }
  win::InitMainThread();
  return true;
}
