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
#include "platform/runtimes/engine/uWindowResolver.h"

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
// end), so that what the runtime reports there waits.
class THeldUiThread {
 public:
  THeldUiThread();
  ~THeldUiThread() { Release(); }
  THeldUiThread(const THeldUiThread&) = delete;
  THeldUiThread& operator=(const THeldUiThread&) = delete;
  [[nodiscard]] bool Holding() const { return FState->Holding.load(); }
  void Release() { FState->Released.store(true); }

 private:
  // Shared with the holding task, which may look at it once more after we went.
  struct TState {
    std::atomic<bool> Holding{false};
    std::atomic<bool> Released{false};
  };
  const std::shared_ptr<TState> FState = std::make_shared<TState>();
};

// Serves the test thread's messages (the component's message window) until aDone
// holds; false when it did not within fifteen seconds.
[[nodiscard]] bool PumpUntil(const std::function<bool()>& aDone);
// Serves them for aTime.
void PumpFor(std::chrono::milliseconds aTime);
// Installs aResolver as the scripted runtime's window resolver (null: none).
void SetScriptedWindowResolver(const quill_window_resolver_t* aResolver);
// Creates the component's windowless browser and waits until it is initialised.
[[nodiscard]] bool CreateAndWait(TChromiumCore& aCore);
// Closes the component's browsers and waits until the last is gone.
[[nodiscard]] bool CloseAndWait(TChromiumCore& aCore);
// Plays a step into the browser now, on the thread it names, as the runtime would,
// and waits until it has run.
[[nodiscard]] bool FireStep(const TRefPtr<ICefBrowser>& aBrowser, const char* aStep);
