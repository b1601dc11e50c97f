#pragma once
// The component's tests run against the scripted copy of the runtime, started in
// the test's process, with a runtime object whose global context is ready: the
// component creates real (scripted) browsers, which the runtime reports back on its
// own threads.
#include <QString>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "chromium/component/uCEFChromiumCore.h"
#include "chromium/wrappers/CefApplicationFixture.h"

class TCefComponentFixture : public TCefScriptedBindingFixture {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Loads a scenario of tests/chromium/component/scenarios.
  [[nodiscard]] static bool LoadComponentScenario(const char* aName);
  // The runtime's UI and IO threads.
  [[nodiscard]] static std::thread::id UiThread();
  [[nodiscard]] static std::thread::id IoThread();
};

// Keeps the runtime's UI thread busy from its construction until Release (or its
// end), so that what the runtime reports there waits. The hold may end before the
// UI thread noticed: the task shares the flags, it does not borrow them.
class THeldUiThread {
 public:
  THeldUiThread();
  ~THeldUiThread() { Release(); }
  THeldUiThread(const THeldUiThread&) = delete;
  THeldUiThread& operator=(const THeldUiThread&) = delete;
  [[nodiscard]] bool Holding() const { return FFlags->Holding.load(); }
  void Release() { FFlags->Released.store(true); }

 private:
  struct TFlags {
    std::atomic<bool> Holding{false};
    std::atomic<bool> Released{false};
  };
  const std::shared_ptr<TFlags> FFlags = std::make_shared<TFlags>();
};

// Serves the test thread's messages (the component's message window) until aDone
// holds; false when it did not within fifteen seconds.
[[nodiscard]] bool PumpUntil(const std::function<bool()>& aDone);
// Serves them for aTime.
void PumpFor(std::chrono::milliseconds aTime);
// Creates the component's windowless browser and waits until it is initialised.
[[nodiscard]] bool CreateAndWait(TChromiumCore& aCore);
// Closes the component's browsers and waits until the last is gone.
[[nodiscard]] bool CloseAndWait(TChromiumCore& aCore);
