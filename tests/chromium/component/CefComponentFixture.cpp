/*
 * Starts the scripted runtime and the global application object around every component test, and
 * gives the tests ways to wait for work done on the runtime's threads. Most waits go through
 * PumpUntil, which serves window messages and Qt events before every check, so what reaches the
 * test thread's message queue is handled while the test waits. The helpers that create, close or
 * fire a step first start the action, then wait for a state or a count that shows it has happened.
 */
#include "chromium/component/CefComponentFixture.h"

#include <QCoreApplication>
#include <QEventLoop>

#include "chromium/wrappers/CefScriptedBrowser.h"
#include "chromium/wrappers/CefTestLibrary.h"
#include "chromium/wrappers/uCEFApplication.h"
#include "chromium/wrappers/uCEFComponentInterfaces.h"
#include "chromium/wrappers/uCEFLibFunctions.h"
#include "platform/runtimes/chromium/capi/cef_test.h"
#include "platform/win/Messages.h"
#include "support/chromium/TestCefTask.h"

void TCefComponentFixture::SetUp() {
  TCefScriptedBindingFixture::SetUp();
  ASSERT_TRUE(StartBuiltCefRuntime());
  TCefApplication* app = CreateGlobalCEFApp();
  ASSERT_NE(app, nullptr);
  // The runtime started above; the object only has to know its context is ready.
  app->Internal_OnContextInitialized();
}

void TCefComponentFixture::TearDown() {
  // The reverse of SetUp: the application object goes first, then the runtime, then what the base
  // fixture set up.
  DestroyGlobalCEFApp();
  GCefExports.cef_shutdown();
  TCefScriptedBindingFixture::TearDown();
}

bool TCefComponentFixture::LoadComponentScenario(const char* aName) {
  return LoadScenario((QStringLiteral(QUILL_COMPONENT_SCENARIO_DIR "/") + QString::fromUtf8(aName))
                          .toUtf8()
                          .constData());
}

std::thread::id TCefComponentFixture::UiThread() {
  // Keeps its default value, which equals no running thread's id, when the task could not run.
  std::thread::id thread;
  (void)RunOnCefUi([&] { thread = std::this_thread::get_id(); });
  return thread;
}

std::thread::id TCefComponentFixture::IoThread() {
  const auto io = MakeCounted<TTestCefTask>();
  if (!CefPostTask(TID_IO, io) || !io->WaitForRun()) return {};
  return io->Thread();
}

THeldUiThread::THeldUiThread() {
  // The task takes its own copy of the shared state and not this, because its loop may read
  // Released after the holder is destroyed.
  auto hold = MakeCounted<TTestCefTask>([state = FState] {
    state->Holding.store(true);
    while (!state->Released.load()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  });
  // Returns once the task is running, so later UI work queues behind it; Holding() tells whether
  // that was reached.
  if (CefPostTask(TID_UI, hold)) (void)WaitUntil([this] { return Holding(); });
}

namespace {

// The component's message window, and the runtime's widgets when a Qt application runs.
void Pump() {
  (void)win::ProcessMessages();
  if (QCoreApplication::instance() != nullptr) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

}  // namespace

bool PumpUntil(const std::function<bool()>& aDone) {
  return WaitUntil([&] {
    Pump();
    return aDone();
  });
}

void PumpFor(std::chrono::milliseconds aTime) {
  (void)WaitUntil(
      [] {
        Pump();
        // Never done, so the wait lasts the whole of aTime.
        return false;
      },
      aTime);
}

bool CreateAndWait(TChromiumCore& aCore) {
  return aCore.CreateBrowser() && PumpUntil([&] { return aCore.Initialized(); });
}

bool CloseAndWait(TChromiumCore& aCore) {
  aCore.CloseAllBrowsers();
  // The list empties inside the last before-close; the UI thread's next task runs
  // once that callback, OnBeforeClose included, has returned.
  return PumpUntil([&] { return aCore.BrowserCount() == 0; }) && RunOnCefUi([] {});
}

bool FireStep(const TRefPtr<ICefBrowser>& aBrowser, const char* aStep) {
  auto* fire = reinterpret_cast<decltype(&quill_cef_fire_late)>(ScriptedCefExport("quill_cef_fire_late"));
  auto* done = reinterpret_cast<decltype(&quill_cef_late_calls_done)>(ScriptedCefExport("quill_cef_late_calls_done"));
  if (fire == nullptr || done == nullptr) return false;
  // Read before firing: a step that finishes at once takes the count from, say, 4 to 5, and a
  // later reading would wait for 6.
  const int before = done();
  return fire(aBrowser->GetIdentifier(), aStep, 0) == 1 && PumpUntil([&] { return done() > before; });
}

void SetScriptedWindowResolver(const quill_window_resolver_t* aResolver) {
  auto* set = reinterpret_cast<decltype(&quill_cef_set_window_resolver)>(
      ScriptedCefExport("quill_cef_set_window_resolver"));
  ASSERT_NE(set, nullptr);
  set(aResolver);
}
