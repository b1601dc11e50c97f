#include "foundation/uSyncEventThread.h"

TSyncEventThread::TSyncEventThread()
    : TBaseThread(true),
      FCritSect(std::make_unique<TCriticalSectionWrapper>()),
      FEvent(std::make_unique<win::TEventObject>(false, false)) {}

TSyncEventThread::~TSyncEventThread() {
  Terminate();
  WaitFor();
  FCritSect->MarkDestroyed();
}

int TSyncEventThread::Interval() const {
  TCSGuard guard(FCritSect.get());
  return guard ? FInterval : -1;
}

void TSyncEventThread::SetInterval(int aValue) {
  TCSGuard guard(FCritSect.get());
  if (guard) FInterval = aValue;
}

bool TSyncEventThread::Ticking() const {
  TCSGuard guard(FCritSect.get());
  return guard && FTicking;
}

void TSyncEventThread::SetTicking(bool aValue) {
  TCSGuard guard(FCritSect.get());
  if (guard) FTicking = aValue;
}

void TSyncEventThread::Execute() {
  for (;;) {
    int interval = 0;
    {
      TCSGuard guard(FCritSect.get());
      if (!guard || Terminated() || FInterval <= 0) break;
      FTicking = true;
      FEvent->ResetEvent();
      interval = FInterval;
    }
    if (FEvent->WaitFor(static_cast<win::DWORD>(interval)) != win::WAIT_TIMEOUT || Terminated()) continue;
    const bool ran = Synchronize([this] {
      if (!Terminated() && OnTick) OnTick(this);
    });
    // A tick that failed on the main thread ends the thread; Ticking stays set.
    if (!ran) return;
  }
  SetTicking(false);
}
