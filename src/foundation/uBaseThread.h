#pragma once
// Base of every worker thread. It adds one hook to the platform thread:
// BeforeTerminate runs right after termination was requested (on the requesting
// thread) and again when the thread's body has ended (on the worker), so that a
// descendant drops the windows and threads it posts to before they close.
//
// Conventions of the descendants: created suspended; Execute first forces its
// message queue (PeekMessage of WM_USER without removing), reports ready, then
// loops on GetMessage until WM_QUIT or termination; commands are posted thread
// messages from WM_APP up; the owner stops it with Terminate, a posted WM_QUIT and
// WaitFor, then frees it.
#include "platform/win/Thread.h"

// Status codes shared by all workers.
constexpr int THREAD_STATUS_IDLE = 0;
constexpr int THREAD_STATUS_INITIALIZING = 1;
constexpr int THREAD_STATUS_BUSY = 2;
constexpr int THREAD_STATUS_ERROR = 3;

class TBaseThread : public win::TThread {
 public:
  explicit TBaseThread(bool createSuspended = true) : win::TThread(createSuspended) {}

 protected:
  void DoTerminate() override;
  void TerminatedSet() override;
  virtual void BeforeTerminate() {}
};
