/*
 * Runs BeforeTerminate ahead of the platform thread's own termination steps.
 */
#include "foundation/uBaseThread.h"

void TBaseThread::DoTerminate() {
  BeforeTerminate();
  win::TThread::DoTerminate();
}

void TBaseThread::TerminatedSet() {
  BeforeTerminate();
  win::TThread::TerminatedSet();
}
