#pragma once
// The frame of the worker threads that the tabs of the other engines (the legacy
// one, WebView2) own: status, the message loop, and the posts and calls towards
// the panel, which stop for good once Terminate has returned.
//
// TPanelSide is what the worker calls on its panel; it is found on the owner
// control with a dynamic_cast, and an owner without it gets no calls. The loop
// forces the thread's queue, reports idle, posts THREAD_READY_MSG once to the
// panel's window and hands every message to HandleMessage until WM_QUIT or
// termination; a message whose job fails is logged and dropped.
//
// Lock: StatusCS guards FStatus and whatever the descendant says; it is taken
// last, inside any lock of the panel, and the worker holds it never while it
// calls into the panel.
#include <QLoggingCategory>
#include <atomic>
#include <exception>
#include <memory>

#include "bookmarks/uCommonBookmarkThread.h"
#include "foundation/uBaseThread.h"
#include "foundation/uCallGate.h"
#include "foundation/uCriticalSectionWrapper.h"
#include "platform/vcl/Controls.h"
#include "platform/win/Messages.h"
#include "platform/win/WinTypes.h"
#include "web/common/uWebCommonLog.h"

template <typename TPanelSide>
class TTabWorkerThread : public TBaseThread {
 public:
  // 1 until the loop runs, then 0; 0 when the lock is refused.
  [[nodiscard]] int Status() const {
    const TCSGuard Guard(StatusCS.get());
    return Guard ? FStatus : 0;
  }
  void SetStatus(int aValue) {
    const TCSGuard Guard(StatusCS.get());
    if (Guard) FStatus = aValue;
  }
  // Nothing once terminated; to the panel's window; true when posted.
  [[nodiscard]] bool SendCompMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) {
    return PostGuarded(FCompHandle, aMsg, aWParam, aLParam);
  }

 protected:
  // Suspended, status 1. Made on the main thread once the panel's window exists:
  // its handle and its panel side are taken here and the control is not touched
  // again.
  explicit TTabWorkerThread(TWinControl* aControl)
      : TBaseThread(true),
        StatusCS(std::make_unique<TCriticalSectionWrapper>()),
        FWinControl(dynamic_cast<TPanelSide*>(aControl)),
        FCompHandle(aControl != nullptr ? aControl->Handle() : 0) {}
  ~TTabWorkerThread() override {
    StopAndWait();
    StatusCS->MarkDestroyed();
  }
  // Stops and waits for the thread when the owner has not. A descendant whose
  // jobs use its own members calls it first in its destructor.
  void StopAndWait() {
    Terminate();
    if (Started()) {
      win::PostThreadMessage(ThreadID(), win::WM_QUIT, 0, 0);
      WaitFor();
    }
  }

  // One command posted to the thread (WM_QUIT never comes here).
  virtual void HandleMessage(const win::MSG& aMsg) = 0;

  void Execute() final {
    win::MSG Msg;
    win::PeekMessage(Msg, 0, win::WM_USER, win::WM_USER, win::PM_NOREMOVE);
    SetStatus(THREAD_STATUS_IDLE);
    (void)SendCompMessage(THREAD_READY_MSG, 0, 0);
    while (!Terminated() && win::GetMessage(Msg, 0, 0, 0)) {
      // A job that fails is dropped; the thread takes the next message.
      try {
        HandleMessage(Msg);
        win::DispatchMessage(Msg);
      } catch (const std::exception& E) {
        qCWarning(lcWebCommon, "a job of a tab's worker thread failed: %s", E.what());
      } catch (...) {
        qCWarning(lcWebCommon, "a job of a tab's worker thread failed");
      }
    }
  }
  // Drops the panel, then waits until a call towards it that the worker has
  // begun has returned (a wait on the main thread serves marshalled calls). So
  // once Terminate returns, nothing reaches the panel any more. Never call
  // Terminate while holding one of the panel's locks: such a call may wait for it.
  void BeforeTerminate() override {
    FWinControl.store(nullptr);
    // On the worker (its body ending) nothing is in flight, so this waits only on
    // the thread that asked for termination.
    FGuardedCalls.WaitForCalls();
    TBaseThread::BeforeTerminate();
  }

  // aCall on the panel side while there is one and the thread is not terminated.
  template <typename TCall>
  void CallPanel(TCall&& aCall) {
    FGuardedCalls.Run(*this, [&] {
      if (TPanelSide* const Panel = FWinControl.load()) aCall(*Panel);
    });
  }
  // A message to aWindow, guarded the same way; true when posted.
  [[nodiscard]] bool PostGuarded(win::HWND aWindow, win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) {
    bool Posted = false;
    FGuardedCalls.Run(*this, [&] { Posted = aWindow != 0 && win::PostMessage(aWindow, aMsg, aWParam, aLParam); });
    return Posted;
  }

  // Made first, torn down first in the destructor so that racing accessors fall
  // back to their defaults.
  std::unique_ptr<TCriticalSectionWrapper> StatusCS;

 private:
  int FStatus = THREAD_STATUS_INITIALIZING;  // under StatusCS
  // The panel side; cleared by termination (a lone pointer, so atomic).
  std::atomic<TPanelSide*> FWinControl;
  const win::HWND FCompHandle;
  // Posts and calls towards the panel begun and not yet returned.
  TCallGate FGuardedCalls;
};
