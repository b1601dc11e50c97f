#pragma once
// The child thread of the task dispatcher: once a fetch child thread has
// downloaded an element, the dispatcher queues it here, where its processing
// (decoding, parsing, saving) runs away from the fetch threads. The drawing
// library stays started for the thread's whole life, so elements may draw on it.
#include "platform/win/GdiPlus.h"
#include "resources/elements/uChildThread.h"
#include "resources/elements/uResourceOwners.h"

// The element it processes links back to it, so that a removal reaches the queue.
class TTaskManagerChildThread : public TChildThread, public IResourceTaskThread {
 public:
  // Created by the task dispatcher with the service object and its thread number.
  TTaskManagerChildThread(IResourceManagerLink* aDownloadManager, quint32 aThreadCount);
  ~TTaskManagerChildThread() override;

  bool IsTask() const override { return true; }
  void RemoveResource(qint32 aResourceID) override { TChildThread::RemoveResource(aResourceID); }
  // "Task " and the child thread's description.
  QString ThreadInfo() override;
  // 0 when the drawing library did not start.
  win::ULONG_PTR Token() const { return FToken; }

 protected:
  void Execute() override;
  // Runs the current entry at a thread priority that follows its download
  // priority, then asks for the next one.
  void ProcessCurrentResource() override;

 private:
  win::ULONG_PTR FToken = 0;
};
