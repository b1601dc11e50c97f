// Shared main of the test programs: no display, a private runtime folder, the
// project's own fonts, the message layer's main thread, and child modes for tests that
// need a second process.
#include <gtest/gtest.h>

#include <QDir>
#include <cstdlib>
#include <cstring>
#include <string>

#include <unistd.h>

#include "platform/win/Messages.h"
#include "support/TestChild.h"

int main(int argc, char** argv) {
  if (argc >= 3 && std::strcmp(argv[1], "--quill-child") == 0) return RunTestChild(argc, argv);
  if (const auto subProcess = RunSubProcessEntry(argc, argv)) return *subProcess;
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // Pictures must not depend on the fonts a machine happens to have (tests/fonts): set
  // before anything starts fontconfig, and inherited by every program a test starts.
  setenv("FONTCONFIG_FILE", QUILL_SOURCE_DIR "/tests/fonts/fonts.conf", 1);
  // A folder made here goes again at the end: thousands of test processes run.
  QString OwnRuntimeDir;
  if (!std::getenv("XDG_RUNTIME_DIR")) {
    static char runtimeDir[] = "/tmp/quill-test-runtime-XXXXXX";
    if (mkdtemp(runtimeDir)) {
      setenv("XDG_RUNTIME_DIR", runtimeDir, 1);
      OwnRuntimeDir = QString::fromLocal8Bit(runtimeDir);
    }
  }
  // Test programs running side by side keep their named mutexes apart; a child
  // process inherits the scope and so shares its parent's.
  setenv("QUILLMERE_OBJECT_SCOPE", ("t" + std::to_string(getpid())).c_str(), 0);
  win::InitMainThread();
  testing::InitGoogleTest(&argc, argv);
  const int Result = RUN_ALL_TESTS();
  if (!OwnRuntimeDir.isEmpty()) QDir(OwnRuntimeDir).removeRecursively();
  return Result;
}
