/*
 * Lets a test stop a thread at a chosen point and read what it did: a processed element and a
 * dispatch each raise a flag, then wait until the test releases them. The owner double offers its
 * pending elements to the dispatcher and keeps its records under locks, handing them out as
 * copies. Children from the factory enter a shared log when made and leave it in their destructor.
 */
#include "DispatcherTestDoubles.h"

#include <algorithm>

bool Eventually(const std::function<bool()>& aDone, int aTimeoutMs) {
  return win::RunUntil(aDone, static_cast<win::DWORD>(aTimeoutMs));
}

TDispatchedElement::TDispatchedElement(qint32 aID, const QString& aAddress, quint8 aPriority, quint32 aAccount)
    : TResourceElement(static_cast<quint32>(aID)), FAccount(aAccount) {
  SetURI(aAddress);
  SetDownloadPriority(aPriority);
}

void TDispatchedElement::ProcessElement() {
  Entered.store(true);
  while (Hold.load()) win::Sleep(1);
  // Recorded before the status changes, so a test that sees RES_STATUS_OK can already read the
  // thread.
  ProcessedOn.store(win::GetCurrentThreadId());
  SetStatus(RES_STATUS_OK);
}

void TWorkingThreadOwnerDouble::NextStatus(unsigned aInitThread, bool aOK) {
  const std::lock_guard Guard(FLock);
  (aOK ? FReadyBits : FFailedBits) |= aInitThread;
}

unsigned TWorkingThreadOwnerDouble::ReadyBits() {
  const std::lock_guard Guard(FLock);
  return FReadyBits;
}

// A failure counts too, so a wait on this also ends when start-up went wrong; ReadyBits tells the
// two apart.
bool TWorkingThreadOwnerDouble::Reported(unsigned aBit) {
  const std::lock_guard Guard(FLock);
  return ((FReadyBits | FFailedBits) & aBit) != 0;
}

void TWorkingThreadOwnerDouble::AddPending(TResourceElement* aElement) {
  const std::lock_guard Guard(FPendingLock);
  FPending.push_back(aElement);
}

void TWorkingThreadOwnerDouble::GetPendingResourcesList(TFastList<TResourceElement>& aList) {
  ++Dispatches;
  {
    const std::lock_guard Guard(FPendingLock);
    // Nothing is taken out of FPending. Every dispatch asks each element again, and
    // CheckIdleStatus alone decides whether it is handed over.
    for (TResourceElement* Element : FPending) {
      if (Element->CheckIdleStatus()) aList.Add(Element);
    }
  }
  DispatchEntered.store(true);
  while (HoldDispatch.load()) win::Sleep(1);
}

void TWorkingThreadOwnerDouble::CheckAndRemoveDownloaderThreadFromRsc(const IResourceFetchThread* aThread) {
  const std::lock_guard Guard(FLock);
  FDetached.push_back(aThread);
}

void TWorkingThreadOwnerDouble::Record(const QString& aCall) {
  const std::lock_guard Guard(FLock);
  FCalls.push_back(aCall);
}

std::vector<QString> TWorkingThreadOwnerDouble::Calls() {
  const std::lock_guard Guard(FLock);
  return FCalls;
}

std::vector<const IResourceFetchThread*> TWorkingThreadOwnerDouble::Detached() {
  const std::lock_guard Guard(FLock);
  return FDetached;
}

// Indexes count living children and shift when one goes: after child 0 ends, the former child 1 is
// found at 0. Past the end the result is null.
TTestFetchChild* TFetchChildLog::Child(std::size_t aIndex) {
  const std::lock_guard Guard(Lock);
  return aIndex < Made.size() ? Made[aIndex] : nullptr;
}

std::size_t TFetchChildLog::MadeCount() {
  const std::lock_guard Guard(Lock);
  return Made.size();
}

std::vector<quint32> TFetchChildLog::EndedCounters() {
  const std::lock_guard Guard(Lock);
  return Ended;
}

TTestFetchChild::TTestFetchChild(IResourceManagerLink* aManager, quint32 aThreadCount,
                                 std::shared_ptr<TFetchChildLog> aLog)
    : TFetchChildThread(aManager, aThreadCount), FLog(std::move(aLog)) {}

TTestFetchChild::~TTestFetchChild() {
  // As every child thread: the body ends before anything of the object goes.
  if (Started() && !Finished()) {
    Terminate();
    // Terminate alone would not wake a child blocked in GetMessage, so a message is posted as
    // well.
    win::PostThreadMessage(ThreadID(), win::WM_QUIT, 0, 0);
    WaitFor();
  }
  // Called before the lock is taken, so the callback may use the log's own methods without a
  // deadlock.
  if (FLog->OnEnded) FLog->OnEnded();
  const std::lock_guard Guard(FLog->Lock);
  FLog->Ended.push_back(ThreadCount());
  std::erase(FLog->Made, this);
}

void TTestFetchChild::Serving(qint32 aScheme, quint32 aAccount) {
  ProtocolValue.store(aScheme);
  AccountValue.store(aAccount);
  // Set last, so a thread that sees the child initialized also sees its scheme and account.
  InitializedValue.store(true);
}

void TTestFetchChild::Execute() {
  win::MSG Msg;
  // Peeking makes Windows create the thread's message queue. It has to come before the child is
  // announced as running, or messages posted to it could be lost.
  win::PeekMessage(Msg, 0, win::WM_USER, win::WM_USER, win::PM_NOREMOVE);
  SetCanReceiveMsgs();
  FRunning.store(true);
  // What was queued before the child could hear of it.
  if (Serve.load()) ProcessQueue();
  while (!Terminated() && win::GetMessage(Msg, 0, 0, 0)) {
    if (Msg.message == win::WM_QUIT) break;
    // Resume requests are only counted. A queue message is dropped while Serve is unset.
    if (Msg.message == CHILD_RESUME_AUTH_MSG) {
      ++FResumeRequests;
    } else if (Msg.message != CHILD_PROCESS_QUEUE_MSG || Serve.load()) {
      HandleChildMessage(Msg);
    }
  }
}

TFetchChildFactory TestFetchChildFactory(std::shared_ptr<TFetchChildLog> aLog) {
  return [aLog](IResourceManagerLink* aManager, quint32 aThreadCount) -> std::unique_ptr<TFetchChildThread> {
    auto Child = std::make_unique<TTestFetchChild>(aManager, aThreadCount, aLog);
    const std::lock_guard Guard(aLog->Lock);
    // The log keeps a plain pointer while the caller owns the child; the destructor removes it.
    aLog->Made.push_back(Child.get());
    return Child;
  };
}
