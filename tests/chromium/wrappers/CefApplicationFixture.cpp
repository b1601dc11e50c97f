/*
 * Opens the scripted copy of the runtime and moves the ledger and the binding's table between it
 * and the built library. TCefApplicationFixture leaves the binding to the object under test and
 * begins with the library marked as not loaded, while TCefScriptedBindingFixture binds the
 * scripted exports itself. Both tear-downs run the base tear-down while the ledger still uses the
 * scripted copy, and hand ledger and table back to the built library after it.
 */
#include "chromium/wrappers/CefApplicationFixture.h"

#include <dlfcn.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <thread>

#include "chromium/wrappers/CefTestLibrary.h"
#include "chromium/wrappers/uCEFLibFunctions.h"
#include "platform/runtimes/chromium/capi/cef_test.h"

namespace {

void* ScriptedHandle() {
  static void* const handle = dlopen(QUILL_CEF_LIBRARY_SCRIPTED, RTLD_NOW | RTLD_LOCAL);
  return handle;
}

void* BuiltHandle() {
  // RTLD_NOLOAD gives a handle only if the library is already in the process, so this does not
  // bring in a second one. The static keeps the first answer, even a null one.
  static void* const handle = dlopen(kBuiltCefLibrary, RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
  return handle;
}

}  // namespace

QString ScriptedCefFolder() { return QFileInfo(QStringLiteral(QUILL_CEF_LIBRARY_SCRIPTED)).absolutePath(); }

void* ScriptedCefExport(const char* aName) {
  void* handle = ScriptedHandle();
  return handle != nullptr ? dlsym(handle, aName) : nullptr;
}

int ScriptedRecordedState(const char* aName) {
  auto* state = reinterpret_cast<decltype(&quill_cef_recorded_state)>(ScriptedCefExport("quill_cef_recorded_state"));
  return state != nullptr ? state(aName) : -2;
}

bool WaitUntil(const std::function<bool()>& aDone, std::chrono::milliseconds aTimeout) {
  const auto end = std::chrono::steady_clock::now() + aTimeout;
  while (!aDone()) {
    // The clock is read after a failed poll, so aDone runs at least once even with a timeout of
    // zero.
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

void PrepareForTest(TCefApplicationCore& aApp) {
  aApp.CheckCEFFiles = false;
  aApp.ShowMessageDlg = false;
  aApp.SetFrameworkDirPath(ScriptedCefFolder());
}

void TCefApplicationFixture::SetUp() {
  TCefBindingFixture::SetUp();
  ASSERT_NE(ScriptedHandle(), nullptr) << dlerror();
  // TearDown leaves this flag true for other tests, so it has to be cleared before a runtime
  // object can load.
  SetCefLibLoaded(false);
  TCefLedgerFixture::UseLibrary(ScriptedHandle());
}

void TCefApplicationFixture::TearDown() {
  EXPECT_EQ(GlobalCEFApp(), nullptr) << "a runtime object outlived its test";
  EXPECT_FALSE(CefLibLoaded()) << "the runtime object left the library marked loaded";
  TCefBindingFixture::TearDown();
  TCefLedgerFixture::UseLibrary(BuiltHandle());
  EXPECT_EQ(BindCefExports(GCefExports, BuiltHandle()), 0);
  SetCefLibLoaded(true);
}

void TCefScriptedBindingFixture::SetUp() {
  TCefBindingFixture::SetUp();
  ASSERT_NE(ScriptedHandle(), nullptr) << dlerror();
  ASSERT_EQ(BindCefExports(GCefExports, ScriptedHandle()), 0);
  TCefLedgerFixture::UseLibrary(ScriptedHandle());
}

void TCefScriptedBindingFixture::TearDown() {
  // The scenario outlives the test in the scripted copy: the tests that follow get
  // one that scripts nothing (a scenario names at least one browser).
  QTemporaryDir folder;
  QFile empty(folder.filePath(QStringLiteral("empty.json")));
  EXPECT_TRUE(empty.open(QIODevice::WriteOnly) && empty.write(R"({"browsers": [{"name": "page"}], "steps": []})") > 0);
  empty.close();
  EXPECT_TRUE(LoadScenario(empty.fileName().toUtf8().constData()));
  TCefBindingFixture::TearDown();
  TCefLedgerFixture::UseLibrary(BuiltHandle());
  EXPECT_EQ(BindCefExports(GCefExports, BuiltHandle()), 0);
}

bool TCefScriptedBindingFixture::LoadScenario(const char* aPath) {
  auto* load = reinterpret_cast<decltype(&quill_cef_scenario_load)>(ScriptedCefExport("quill_cef_scenario_load"));
  return load != nullptr && load(aPath) == 1;
}
