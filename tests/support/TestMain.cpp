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

namespace {

// A suite whose SetUpTestSuite failed (its server did not start, say), or a program
// whose global set-up failed, has its tests marked skipped by gtest; ctest reads
// "[  SKIPPED ]" in the output as a skip whatever the exit code, so a missing peer
// would pass as green. Each such test fails instead, pointing at the set-up's
// message printed above it.
class TSetUpFailureListener final : public testing::EmptyTestEventListener {
 public:
  void OnTestStart(const testing::TestInfo& aTest) override {
    const testing::UnitTest& Program = *testing::UnitTest::GetInstance();
    const testing::TestSuite* Suite = Program.current_test_suite();
    if (Program.ad_hoc_test_result().Failed())
      ADD_FAILURE() << aTest.name() << " does not run: the program's global set-up failed (see above)";
    else if (Suite != nullptr && Suite->ad_hoc_test_result().Failed())
      ADD_FAILURE() << aTest.name() << " does not run: SetUpTestSuite of " << Suite->name() << " failed (see above)";
  }
};

}  // namespace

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
  testing::UnitTest::GetInstance()->listeners().Append(new TSetUpFailureListener);  // gtest owns it
  const int Result = RUN_ALL_TESTS();
  if (!OwnRuntimeDir.isEmpty()) QDir(OwnRuntimeDir).removeRecursively();
  return Result;
}
