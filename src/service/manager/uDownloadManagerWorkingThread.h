#pragma once
// The fetch dispatcher: keeps a pool of fetch child threads (twice the
// connections per host from its start) and gives every element waiting on the
// service object's pending list to one of them: mail jobs to a child of the same
// protocol and account, everything else to the least loaded child that serves the
// same scheme and, when busy, the same connection. It makes more children when a
// host finds too few, ends surplus idle ones on the timer's ticks, wakes children
// that waited for a login and frees the in-memory caches on request.
#include <atomic>

#include "resources/elements/uFetchChildThread.h"
#include "service/manager/uManagerWorkingThread.h"

class TDownloadManagerWorkingThread final : public TManagerWorkingThread {
 public:
  // Without a factory no child is ever made and the pending elements stay pending.
  TDownloadManagerWorkingThread(IWorkingThreadOwner* aOwner, TFetchChildFactory aFactory);
  ~TDownloadManagerWorkingThread() override;

  // Has the dispatcher take the pending list again: posts one dispatch message
  // unless one waits already. Any thread.
  void SendPendingResources();
  bool HasPendingResources() const { return FHasPendingResources.load(); }
  // The list status of the child with that thread ID; nothing when none has it.
  void SetItemStatus(win::DWORD aThreadID, qint32 aStatus);
  // The list status of that child; -1 when none has its thread ID.
  qint32 ItemStatus(win::DWORD aThreadID);

 protected:
  QString GetInfo() override;
  unsigned ReadyBit() const override;
  int PoolSize() override;
  std::unique_ptr<TChildThread> NewChildThread(quint32 aThreadCount) override;
  // An element stopped between its claim and its link (its status no longer
  // "loading") is not queued: it may be asked for again and claimed anew, and two
  // threads must never fetch one element.
  bool LinkElement(TChildThread& aChild, TResourceElement* aElement) override;
  qint32 InitialItemStatus() const override { return 1; }
  void HandleMessage(const win::MSG& aMsg) override;
  void ChildEnded(TChildThread& aChild) override;

 private:
  void DispatchPendingResources();
  // The caller holds the pending lock. False when the list lock is refused.
  bool AssignChildThread(TResourceElement* aElement);
  bool AssignMailChildThread(TResourceElement* aElement, qint32 aScheme);
  void RemoveExpiredChildThreads();
  void ResumeAuthChildThreads();
  void FreeCachedResources();
  // Every listed child is a fetch child: only NewChildThread makes them.
  static TFetchChildThread& Fetch(const TThreadListItem& aItem);

  const TFetchChildFactory FFactory;
  // Set from the moment a dispatch message is posted until that dispatch starts,
  // so at most one waits in the queue.
  std::atomic<bool> FHasPendingResources{false};
};
