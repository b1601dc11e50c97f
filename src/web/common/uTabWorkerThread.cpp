#include "web/common/uTabWorkerThread.h"

#include <exception>

#include "web/common/uWebCommonLog.h"

TTabWorkerThreadBase::TTabWorkerThreadBase(win::HWND aCompHandle)
    : TBaseThread(true), StatusCS(std::make_unique<TCriticalSectionWrapper>()), FCompHandle(aCompHandle) {}

TTabWorkerThreadBase::~TTabWorkerThreadBase() {
  StopAndWait();
  StatusCS->MarkDestroyed();
}

void TTabWorkerThreadBase::StopAndWait() {
  Terminate();
  if (Started()) {
    win::PostThreadMessage(ThreadID(), win::WM_QUIT, 0, 0);
    WaitFor();
  }
}

int TTabWorkerThreadBase::Status() const {
  const TCSGuard Guard(StatusCS.get());
  return Guard ? FStatus : 0;
}

void TTabWorkerThreadBase::SetStatus(int aValue) {
  const TCSGuard Guard(StatusCS.get());
  if (Guard) FStatus = aValue;
}

bool TTabWorkerThreadBase::SendCompMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) {
  return PostGuarded(FCompHandle, aMsg, aWParam, aLParam);
}

bool TTabWorkerThreadBase::PostGuarded(win::HWND aWindow, win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) {
  bool Posted = false;
  RunGuarded([&] { Posted = aWindow != 0 && win::PostMessage(aWindow, aMsg, aWParam, aLParam); });
  return Posted;
}

void TTabWorkerThreadBase::BeforeTerminate() {
  // On the worker (its body ending) nothing is in flight, so this waits only on the
  // thread that asked for termination.
  FGuardedCalls.WaitForCalls();
  TBaseThread::BeforeTerminate();
}

void TTabWorkerThreadBase::Execute() {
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
