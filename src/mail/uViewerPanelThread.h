#pragma once
// The common worker of the viewer panels (the message viewer, the image viewer):
// a thread with its own queue that reports once it is ready, runs one processing
// step per command and posts the outcome to its panel's window. The slow work of
// a viewer (parsing a message, decoding an image) never runs on the main thread.
//
// Life: the owner creates it (suspended), starts it and waits for
// VIEWER_THREAD_READY_MSG before posting commands; it stops it with Terminate
// (after which nothing is posted), a posted WM_QUIT and WaitFor, then frees it.
#include <atomic>

#include "foundation/uBaseThread.h"
#include "foundation/uCriticalSectionWrapper.h"
#include "platform/win/WinTypes.h"

class IWinControlTarget;

class TViewerPanelThread : public TBaseThread {
 public:
  // Suspended; aControl's window takes the reports (its handle, made here when
  // missing, stays the fallback target). Without a control nothing is posted.
  explicit TViewerPanelThread(IWinControlTarget* aControl);
  // A descendant calls FreeResources in its own destructor, once the thread has
  // ended; this one only joins.
  ~TViewerPanelThread() override;

  // Runs CreateResources; the owner calls it once, before Start.
  void AfterConstruction();

  // The shared worker status: 1 until the loop starts, then 0.
  int Status();
  void SetStatus(int aValue);

  // False once termination was asked; otherwise whether posting to the control's
  // window (or the kept handle) worked.
  [[nodiscard]] bool SendCompMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam);

 protected:
  void Execute() override;
  void BeforeTerminate() override;

  virtual void CreateResources() {}
  virtual void FreeResources() {}
  // One processing step for VIEWER_PROCESS_RESOURCE_MSG.
  virtual bool ProcessResource() { return false; }
  // Commands of a descendant (any other message taken from the queue).
  virtual void HandleThreadMessage(const win::MSG&) {}

  // Guards the resource objects of the descendant. The owner's own lock, when it
  // holds one, is always taken before this one.
  TCriticalSectionWrapper ResourceCS;

 private:
  // Guards FStatus alone.
  TCriticalSectionWrapper StatusCS;
  int FStatus = THREAD_STATUS_INITIALIZING;
  std::atomic<IWinControlTarget*> FWinControl;
  const win::HWND FCompHandle;
};
