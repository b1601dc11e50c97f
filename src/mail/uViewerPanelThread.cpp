#include "mail/uViewerPanelThread.h"

#include <exception>

#include "mail/uMailLog.h"
#include "mail/uViewerMessages.h"
#include "platform/win/Messages.h"
#include "platform/win/WinControlTarget.h"

TViewerPanelThread::TViewerPanelThread(IWinControlTarget* aControl)
    : TBaseThread(true), FWinControl(aControl), FCompHandle(aControl != nullptr ? aControl->Handle() : 0) {}

TViewerPanelThread::~TViewerPanelThread() {
  // The queue's owner must not outlive the locks its loop uses.
  if (Started() && !Finished()) {
    Terminate();
    win::PostThreadMessage(ThreadID(), win::WM_QUIT, 0, 0);
    WaitFor();
  }
  StatusCS.MarkDestroyed();
  ResourceCS.MarkDestroyed();
}

void TViewerPanelThread::AfterConstruction() { CreateResources(); }

int TViewerPanelThread::Status() {
  const TCSGuard Guard(&StatusCS);
  return Guard ? FStatus : THREAD_STATUS_IDLE;
}

void TViewerPanelThread::SetStatus(int aValue) {
  const TCSGuard Guard(&StatusCS);
  if (Guard) FStatus = aValue;
}

void TViewerPanelThread::BeforeTerminate() { FWinControl.store(nullptr); }

bool TViewerPanelThread::SendCompMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) {
  if (Terminated()) return false;
  if (IWinControlTarget* Control = FWinControl.load(); Control != nullptr && Control->HandleAllocated())
    return win::PostMessage(Control->Handle(), aMsg, aWParam, aLParam);
  return FCompHandle != 0 && win::PostMessage(FCompHandle, aMsg, aWParam, aLParam);
}

void TViewerPanelThread::Execute() {
  win::MSG Msg;
  win::PeekMessage(Msg, 0, win::WM_USER, win::WM_USER, win::PM_NOREMOVE);
  SetStatus(THREAD_STATUS_IDLE);
  static_cast<void>(SendCompMessage(VIEWER_THREAD_READY_MSG, 0, 0));
  while (!Terminated() && win::GetMessage(Msg, 0, 0, 0)) {
    try {
      if (Msg.message == VIEWER_PROCESS_RESOURCE_MSG)
        static_cast<void>(ProcessResource());
      else
        HandleThreadMessage(Msg);
      win::DispatchMessage(Msg);
    } catch (const std::exception& E) {
      qCWarning(lcMail, "viewer thread: a command failed: %s", E.what());
    }
  }
}
