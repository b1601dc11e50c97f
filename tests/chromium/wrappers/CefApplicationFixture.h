#pragma once
// The fixture of the runtime object's tests. Each test is a fresh process to the
// object: the runtime is not loaded when it begins, the object loads the scripted
// copy from its folder (as the program loads its own), and the scripted copy's ledger
// must balance at the end. Afterwards the binding's table points at the built
// library again for the tests that follow in the same program.
#include <QString>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "chromium/wrappers/CefBindingFixture.h"
#include "chromium/wrappers/uCEFApplication.h"

// The scripted copy's folder, the framework folder of these tests.
[[nodiscard]] QString ScriptedCefFolder();
// An export of the scripted copy (opened if need be), or null.
[[nodiscard]] void* ScriptedCefExport(const char* aName);
// quill_cef_recorded_state of the scripted copy.
[[nodiscard]] int ScriptedRecordedState(const char* aName);
// A runtime object set as the system sets it before start: no file checks, no
// message boxes, the scripted copy as its runtime.
void PrepareForTest(TCefApplicationCore& aApp);

// Polls aDone until it holds; false when the time ran out first.
[[nodiscard]] bool WaitUntil(const std::function<bool()>& aDone,
                             std::chrono::milliseconds aTimeout = std::chrono::seconds(15));

// The entry of this program's sub-processes that run the runtime object: nothing
// when the arguments are not for it.
[[nodiscard]] std::optional<int> RunApplicationSubProcess(int argc, char** argv);
// The same for the renderers that run the global object's render-process events.
[[nodiscard]] std::optional<int> RunProcessHandlersSubProcess(int argc, char** argv);

class TCefApplicationFixture : public TCefBindingFixture {
 protected:
  void SetUp() override;
  void TearDown() override;
};

// The fixture of the binding's tests that drive the scripted copy's runtime without
// a runtime object (its scenario controls are in that copy only): the binding's table
// points at the scripted copy for the test, its ledger must balance at the end, and
// then the table points at the built library again.
class TCefScriptedBindingFixture : public TCefBindingFixture {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Loads a scenario file of tests/support/scenarios into the scripted copy.
  [[nodiscard]] static bool LoadScenario(const char* aPath);
};
