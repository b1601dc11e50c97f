#pragma once
// The task dispatcher: keeps a fixed pool of task child threads and gives each
// fetched element to the least loaded one for its processing.
#include "service/manager/uManagerWorkingThread.h"

class TTaskManagerWorkingThread final : public TManagerWorkingThread {
 public:
  explicit TTaskManagerWorkingThread(IWorkingThreadOwner* aOwner);
  ~TTaskManagerWorkingThread() override;

  // Queues the element on a task child, making one while the pool is smaller than
  // MaxResourceTasks. False when the list lock is refused or children are ending.
  // Any thread.
  [[nodiscard]] bool AddResource(TResourceElement* aResourceObject);

 protected:
  QString GetInfo() override;
  unsigned ReadyBit() const override;
  int PoolSize() override;
  std::unique_ptr<TChildThread> NewChildThread(quint32 aThreadCount) override;
  bool LinkElement(TChildThread& aChild, TResourceElement* aElement) override;
};
