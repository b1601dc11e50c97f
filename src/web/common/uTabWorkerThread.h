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
#include <atomic>
#include <memory>
#include <utility>

#include "bookmarks/uCommonBookmarkThread.h"
#include "foundation/uBaseThread.h"
#include "foundation/uCallGate.h"
#include "foundation/uCriticalSectionWrapper.h"
#include "platform/vcl/Controls.h"
#include "platform/win/Messages.h"
#include "platform/win/WinTypes.h"

// Everything but the panel side.
class TTabWorkerThreadBase : public TBaseThread {
 public:
  // 1 until the loop runs, then 0; 0 when the lock is refused.
  [[nodiscard]] int Status() const;
  void SetStatus(int aValue);
  // Nothing once terminated; to the panel's window; true when posted.
  [[nodiscard]] bool SendCompMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam);

 protected:
  // Suspended, status 1; aCompHandle is the panel's window (0: nothing is posted).
  explicit TTabWorkerThreadBase(win::HWND aCompHandle);
  ~TTabWorkerThreadBase() override;
  // Stops and waits for the thread when the owner has not. A descendant whose
  // jobs use its own members calls it first in its destructor.
  void StopAndWait();

  // One command posted to the thread (WM_QUIT never comes here).
  virtual void HandleMessage(const win::MSG& aMsg) = 0;
  void Execute() final;
  // Waits until a post or call towards the panel that the worker has begun has
  // returned (a wait on the main thread serves marshalled calls). So once
  // Terminate returns, nothing reaches the panel any more. Never call Terminate
  // while holding one of the panel's locks: such a call may wait for it.
  void BeforeTerminate() override;

  // aCall unless the thread is terminated, counted for BeforeTerminate.
  template <typename TCall>
  void RunGuarded(TCall&& aCall) {
    FGuardedCalls.Run(*this, std::forward<TCall>(aCall));
  }
  // A message to aWindow, guarded the same way; true when posted.
  [[nodiscard]] bool PostGuarded(win::HWND aWindow, win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam);

  // Made first, torn down first in the destructor so that racing accessors fall
  // back to their defaults.
  std::unique_ptr<TCriticalSectionWrapper> StatusCS;

 private:
  int FStatus = THREAD_STATUS_INITIALIZING;  // under StatusCS
  const win::HWND FCompHandle;
  // Posts and calls towards the panel begun and not yet returned.
  TCallGate FGuardedCalls;
};

template <typename TPanelSide>
class TTabWorkerThread : public TTabWorkerThreadBase {
 protected:
  // Made on the main thread once the panel's window exists: its handle and its
  // panel side are taken here and the control is not touched again.
  explicit TTabWorkerThread(TWinControl* aControl)
      : TTabWorkerThreadBase(aControl != nullptr ? aControl->Handle() : 0),
        FWinControl(dynamic_cast<TPanelSide*>(aControl)) {}

  // Drops the panel first, then waits for the call in flight.
  void BeforeTerminate() override {
    FWinControl.store(nullptr);
    TTabWorkerThreadBase::BeforeTerminate();
  }
  // aCall on the panel side while there is one and the thread is not terminated.
  template <typename TCall>
  void CallPanel(TCall&& aCall) {
    RunGuarded([&] {
      if (TPanelSide* const Panel = FWinControl.load()) aCall(*Panel);
    });
  }

 private:
  // The panel side; cleared by termination (a lone pointer, so atomic).
  std::atomic<TPanelSide*> FWinControl;
};
