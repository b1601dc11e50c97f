#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "foundation/uGlobalVarInitialization.h"
#include "platform/win/Messages.h"
#include "platform/win/Waitable.h"
#include "resources/elements/uChildThread.h"
#include "resources/elements/uResourceElement.h"
#include "resources/elements/uResourceListItem.h"
#include "resources/elements/uResourceManagerLink.h"
#include "resources/elements/uTextResourceElement.h"

namespace {

bool WaitUntil(const std::function<bool()>& aDone, int aTimeoutMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(aTimeoutMs);
  while (!aDone()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    win::Sleep(5);
  }
  return true;
}

std::mutex gOrderLock;

std::vector<qint32> OrderSoFar(const std::vector<qint32>& aOrder) {
  std::lock_guard<std::mutex> lock(gOrderLock);
  return aOrder;
}

// An element whose processing only records that it ran; with a hold it stays in
// its processing until the hold is released.
class RecordingElement : public TResourceElement {
 public:
  RecordingElement(quint32 aID, quint8 aPriority, std::vector<qint32>* aOrder) : TResourceElement(aID), order(aOrder) {
    SetDownloadPriority(aPriority);
  }
  void ProcessElement() override {
    entered.store(true);
    while (hold != nullptr && hold->load()) win::Sleep(1);
    std::lock_guard<std::mutex> lock(gOrderLock);
    order->push_back(ID());
    SetStatus(RES_STATUS_OK);
  }
  std::vector<qint32>* order;
  std::atomic<bool>* hold = nullptr;
  std::atomic<bool> entered{false};
};

// Runs its queue as the task child thread does: claim, process, ask for the next.
class TaskLikeChildThread : public TChildThread {
 public:
  TaskLikeChildThread() : TChildThread(nullptr, 1) {}
  ~TaskLikeChildThread() override {
    Terminate();
    win::PostThreadMessage(ThreadID(), win::WM_QUIT, 0, 0);
    WaitFor();
  }
  using TChildThread::CheckStopProcessing;
  using TChildThread::ClaimCurrentResource;
  // The entry of this resource ID is parked as waiting for a login, as the fetch
  // thread does, instead of being run.
  std::atomic<qint32> parkID{0};

 protected:
  void Execute() override {
    win::MSG msg;
    win::PeekMessage(msg, 0, win::WM_USER, win::WM_USER, win::PM_NOREMOVE);
    SetCanReceiveMsgs();
    ProcessQueue();
    while (!Terminated() && win::GetMessage(msg, 0, 0, 0)) HandleChildMessage(msg);
  }
  void ProcessCurrentResource() override {
    quint8 priority = 0;
    QString baseURI;
    TResourceListItem* item = nullptr;
    {
      TCSGuard guard(&ResourceListCS);
      if (ClaimCurrentResource(baseURI, priority)) item = GetCurrentResourceListItem();
      if (item != nullptr && item->ResourceID() == parkID.load()) {
        SetCurrentResourceStatus(LIST_STATUS_WAITING_LOGIN);
        item = nullptr;
      }
    }
    // Only this thread frees entries, so the claimed one outlives the queue lock,
    // which other threads need meanwhile to queue and stop entries.
    if (item != nullptr) {
      ApplyDownloadPriority(priority);
      TPictureToList picture;
      item->ProcessResource(picture);
    }
    RequestNextResource();
  }
};

TEST(ChildThread, RunsEntriesByPriorityThenQueueOrder) {
  std::vector<qint32> order;
  RecordingElement low(1, 2, &order), high1(2, 4, &order), high2(3, 4, &order), late(4, 3, &order);
  TaskLikeChildThread thread;
  thread.AddResource(&low);
  thread.AddResource(&high1);
  thread.AddResource(&high2);
  EXPECT_EQ(thread.Score(), 10u);
  EXPECT_EQ(thread.PendingResourceCount(), 3);
  thread.Start();
  ASSERT_TRUE(WaitUntil([&] { return thread.Status() == CHILD_STATUS_IDLE && thread.ResourceCount() == 0; }, 5000));
  {
    std::lock_guard<std::mutex> lock(gOrderLock);
    EXPECT_EQ(order, (std::vector<qint32>{2, 3, 1}));
  }
  // Added while idle: the thread wakes at once.
  thread.AddResource(&late);
  ASSERT_TRUE(WaitUntil([&] { std::lock_guard<std::mutex> lock(gOrderLock); return order.size() == 4; }, 5000));
  EXPECT_EQ(order.back(), 4);
  ASSERT_TRUE(WaitUntil([&] { return thread.ResourceCount() == 0; }, 5000));
  EXPECT_EQ(thread.Score(), 0u);
  EXPECT_TRUE(thread.ThreadInfo().contains(QStringLiteral("- Status: 'IDLE', Resource count: 0, Pending resources: 0")));
}

TEST(ChildThread, RemovedAndStoppingEntriesAreNeverRun) {
  std::vector<qint32> order;
  RecordingElement a(1, 2, &order), b(2, 2, &order), c(3, 2, &order);
  TaskLikeChildThread thread;
  thread.AddResource(&a);
  thread.AddResource(&b);
  thread.AddResource(&c);
  thread.RemoveResource(99);  // not queued: nothing
  thread.RemoveResource(1);
  {
    TCSGuard guard(&thread.ResourceListCSForTest());
    thread.StopResourceListItem(2);
  }
  thread.Start();
  ASSERT_TRUE(WaitUntil([&] { std::lock_guard<std::mutex> lock(gOrderLock); return order.size() == 1; }, 5000));
  ASSERT_TRUE(WaitUntil([&] { return thread.Status() == CHILD_STATUS_IDLE; }, 5000));
  std::lock_guard<std::mutex> lock(gOrderLock);
  EXPECT_EQ(order, std::vector<qint32>{3});
}

TEST(ChildThread, AnElementRemovedAndQueuedAgainBeforeTheRemovalKeepsItsNewEntry) {
  std::vector<qint32> order;
  std::atomic<bool> hold{true};
  RecordingElement busy(1, 4, &order), requeued(2, 2, &order);
  busy.hold = &hold;
  TaskLikeChildThread thread;
  thread.Start();
  thread.AddResource(&busy);
  ASSERT_TRUE(WaitUntil([&] { return busy.entered.load(); }, 5000));
  // While the thread is busy: queued, removed (the removal waits in the thread's
  // queue) and queued again.
  thread.AddResource(&requeued);
  thread.RemoveResource(2);
  thread.AddResource(&requeued);
  hold.store(false);
  ASSERT_TRUE(WaitUntil([&] { std::lock_guard<std::mutex> lock(gOrderLock); return order.size() == 2; }, 5000));
  std::lock_guard<std::mutex> lock(gOrderLock);
  EXPECT_EQ(order, (std::vector<qint32>{1, 2}));
}

TEST(ChildThread, AddOnTerminatedThreadAndOneShotStop) {
  std::vector<qint32> order;
  RecordingElement a(1, 2, &order);
  TaskLikeChildThread thread;
  thread.SetStopProcessing(true);
  EXPECT_TRUE(thread.CheckStopProcessing());
  EXPECT_FALSE(thread.CheckStopProcessing());
  thread.Terminate();
  thread.AddResource(&a);
  EXPECT_EQ(thread.ResourceCount(), 0);
  EXPECT_EQ(ChildThreadStatusText(9), QStringLiteral("UNKNOWN"));
}

TEST(ChildThread, WaitingEntryStaysQueuedAndIsNeverSelected) {
  std::vector<qint32> order;
  RecordingElement waiting(1, 4, &order), other(2, 2, &order), later(3, 1, &order);
  TaskLikeChildThread thread;
  thread.parkID = 1;
  thread.AddResource(&waiting);
  thread.AddResource(&other);
  thread.Start();
  ASSERT_TRUE(WaitUntil([&] { return OrderSoFar(order).size() == 1 && thread.Status() == CHILD_STATUS_IDLE; }, 5000));
  // The parked entry is not finished: it stays, counts as pending and keeps its load.
  EXPECT_EQ(thread.ResourceCount(), 1);
  EXPECT_EQ(thread.PendingResourceCount(), 1);
  EXPECT_EQ(thread.Score(), 4u);
  thread.AddResource(&later);
  ASSERT_TRUE(WaitUntil([&] { return OrderSoFar(order).size() == 2 && thread.ResourceCount() == 1; }, 5000));
  EXPECT_EQ(OrderSoFar(order), (std::vector<qint32>{2, 3}));
}

TEST(ChildThread, EntryAddedWhileBusyRunsWhenTheCurrentOneEnds) {
  std::vector<qint32> order;
  std::atomic<bool> hold{true};
  RecordingElement first(1, 2, &order), second(2, 2, &order);
  first.hold = &hold;
  TaskLikeChildThread thread;
  // Released before the thread is stopped, also when an assertion ends the test early.
  struct Release {
    std::atomic<bool>& hold;
    ~Release() { hold = false; }
  } release{hold};
  thread.AddResource(&first);
  thread.Start();
  ASSERT_TRUE(WaitUntil([&] { return first.entered.load(); }, 5000));
  EXPECT_TRUE(thread.IsBusy());
  thread.AddResource(&second);
  EXPECT_TRUE(thread.PendingNextRsc());
  hold = false;
  ASSERT_TRUE(WaitUntil([&] { return thread.ResourceCount() == 0 && thread.Status() == CHILD_STATUS_IDLE; }, 5000));
  EXPECT_EQ(OrderSoFar(order), (std::vector<qint32>{1, 2}));
  EXPECT_FALSE(thread.PendingNextRsc());
  EXPECT_FALSE(thread.IsBusy());
}

TEST(ChildThread, CurrentEntryAccess) {
  CreateMimeTypeLists();
  CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/"));
  std::vector<qint32> order;
  TaskLikeChildThread thread;
  QString text = QStringLiteral("kept");
  quint8 priority = 9;
  EXPECT_FALSE(thread.SetCurrentResourceAuthRequired());
  EXPECT_FALSE(thread.GetCurrentResourceURI(text));
  EXPECT_FALSE(thread.ClaimCurrentResource(text, priority));
  EXPECT_EQ(text, QStringLiteral("kept"));

  RecordingElement e(5, 3, &order);
  e.SetURI(QStringLiteral("http://h.example/start"));
  ASSERT_TRUE(e.SetRedirectedURI(QStringLiteral("https://other.example/next")));
  thread.AddResource(&e);
  ASSERT_TRUE(thread.GetCurrentResourceURI(text));
  EXPECT_EQ(text, QStringLiteral("https://other.example/next"));
  ASSERT_TRUE(thread.GetCurrentResourceHost(text));
  EXPECT_EQ(text, QStringLiteral("other.example"));
  EXPECT_TRUE(thread.SetCurrentResourceAuthRequired());
  EXPECT_TRUE(e.AuthRequired);

  // The claim hands out the base address once; a claimed entry is not claimed again.
  text.clear();
  ASSERT_TRUE(thread.ClaimCurrentResource(text, priority));
  EXPECT_EQ(text, QStringLiteral("https://other.example/next"));
  EXPECT_EQ(priority, 3);
  EXPECT_FALSE(thread.ClaimCurrentResource(text, priority));

  thread.Terminate();
  text = QStringLiteral("kept");
  EXPECT_FALSE(thread.GetCurrentResourceURI(text));
  EXPECT_FALSE(thread.GetCurrentResourceHost(text));
  EXPECT_EQ(text, QStringLiteral("kept"));
}

// The two paths of a fetch thread that meet on one element, over the real queue:
// a stop (the element's link, then the queue lock, the entry, the element's status
// and the queue again for the removal) and the hand-over after a redirect (the
// queue lock, the entry, the element's status and then its link).
class StopAndRedirectThread : public TChildThread, public IResourceFetchThread {
 public:
  StopAndRedirectThread() : TChildThread(nullptr, 2) {}
  win::DWORD ThreadID() const override { return TChildThread::ThreadID(); }
  void StopResourceDownload(TResourceElement* aElement, bool aSoftStop) override {
    TCSGuard guard(&ResourceListCS);
    StopResourceListItem(aElement->ID());
    aElement->StopDownload(aSoftStop);
  }
  void StopDownload(qint32, bool) override { SetStopProcessing(true); }
  void RemoveResource(qint32 aResourceID) override { TChildThread::RemoveResource(aResourceID); }
  void RedirectHandOver(IResourceManagerLink* aManager) {
    TCSGuard guard(&ResourceListCS);
    if (TResourceListItem* item = GetCurrentResourceListItem())
      item->SetResourceInfo(aManager, RES_STATUS_IDLE, LIST_STATUS_FINISHED);
  }

 protected:
  // Never started: both paths run on threads of the test.
  void Execute() override {}
};

class PendingCounter : public IResourceManagerLink {
 public:
  void AddResourceTask(TResourceElement*) override {}
  void DMWT_SendPendingResources() override { ++sent; }
  qint64 MaxDatabaseSize() const override { return 0; }
  void StoreResourceElement(TResourceElement*) override {}
  std::atomic<int> sent{0};
};

TEST(ChildThread, StopMeetsRedirectHandOverOnTheQueue) {
  PendingCounter manager;
  const auto start = std::chrono::steady_clock::now();
  int rounds = 0;
  while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(1000)) {
    TResourceElement e(1);
    StopAndRedirectThread thread;
    e.SetStatus(RES_STATUS_LOADING);
    e.SetDownloaderThread(&thread);
    thread.AddResource(&e);
    std::thread stopper([&] { e.StopThreadUsage(false); });
    std::thread redirect([&] { thread.RedirectHandOver(&manager); });
    stopper.join();
    redirect.join();
    // Whichever came first, the element ends stopped and unlinked.
    EXPECT_EQ(e.DownloaderThread(), nullptr);
    EXPECT_EQ(e.Status(), RES_STATUS_ABORTED);
    ++rounds;
  }
  EXPECT_GT(rounds, 10);
}

}  // namespace
