#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/win/Messages.h"
#include "platform/win/Waitable.h"
#include "resources/elements/uChildThread.h"
#include "resources/elements/uResourceElement.h"
#include "resources/elements/uResourceListItem.h"
#include "resources/elements/uResourceManagerLink.h"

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

// An element whose processing only records that it ran.
class RecordingElement : public TResourceElement {
 public:
  RecordingElement(quint32 aID, quint8 aPriority, std::vector<qint32>* aOrder) : TResourceElement(aID), order(aOrder) {
    SetDownloadPriority(aPriority);
  }
  void ProcessElement() override {
    std::lock_guard<std::mutex> lock(gOrderLock);
    order->push_back(ID());
    SetStatus(RES_STATUS_OK);
  }
  void OwnerSetCompleted() override { ++completed; }
  void OwnerSendStatus(qint32 aStatus) override { lastStatus = aStatus; }
  std::vector<qint32>* order;
  int completed = 0;
  qint32 lastStatus = -1;
};

// Runs its queue as the task child thread does: claim, process, ask for the next.
class TaskLikeChildThread : public TChildThread {
 public:
  TaskLikeChildThread() : TChildThread(1) {}
  ~TaskLikeChildThread() override {
    Terminate();
    win::PostThreadMessage(ThreadID(), win::WM_QUIT, 0, 0);
    WaitFor();
  }
  using TChildThread::CheckStopProcessing;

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
    {
      TCSGuard guard(&ResourceListCS);
      if (ClaimCurrentResource(priority)) {
        ApplyDownloadPriority(priority);
        if (TResourceListItem* item = GetCurrentResourceListItem()) item->ProcessResource();
      }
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

// ---- queue entry ---------------------------------------------------------------

TEST(ResourceListItem, ClaimRules) {
  struct Row {
    quint8 status;
    bool claimed;
    bool retryCompr, retryTimeout;
  };
  for (const Row& r : {Row{0, true, false, false}, Row{1, true, true, false}, Row{2, true, false, true},
                       Row{3, false, false, false}, Row{4, true, false, false}, Row{5, false, false, false}}) {
    TResourceElement e(1);
    TResourceListItem item(&e, 1);
    item.SetStatus(r.status);
    EXPECT_EQ(item.CheckStatus(), r.claimed) << int(r.status);
    EXPECT_EQ(item.Status(), r.claimed ? LIST_STATUS_CLAIMED : r.status) << int(r.status);
    EXPECT_EQ(item.RetryCompr(), r.retryCompr);
    EXPECT_EQ(item.RetryTimeout(), r.retryTimeout);
  }
}

class CountingManager : public IResourceManagerLink {
 public:
  void AddResourceTask(TResourceElement*) override { ++tasks; }
  void DMWT_SendPendingResources() override { ++pending; }
  qint64 MaxDatabaseSize() const override { return databaseSize; }
  void StoreResourceElement(TResourceElement*) override { ++stored; }
  std::atomic<int> tasks{0}, pending{0}, stored{0};
  qint64 databaseSize = 0;
};

TEST(ResourceListItem, HandOversReachTheElementOnlyWhileNotStopping) {
  std::vector<qint32> order;
  CountingManager manager;
  RecordingElement e(7, 2, &order);
  TResourceListItem item(&e, 1);
  item.SetResourceInfo(QStringLiteral("404 Not Found"), RES_STATUS_DOWNLOAD_ERROR, LIST_STATUS_FINISHED);
  EXPECT_EQ(e.ResponseText, QStringLiteral("404 Not Found"));
  EXPECT_EQ(e.Status(), RES_STATUS_DOWNLOAD_ERROR);
  EXPECT_EQ(e.completed, 1);
  item.SetResourceInfo(&manager, RES_STATUS_PROCESSING, LIST_STATUS_FINISHED);
  EXPECT_EQ(manager.tasks.load(), 1);
  item.SendResourceStatus(42);
  EXPECT_EQ(e.lastStatus, 42);
  qint32 type = -1;
  EXPECT_TRUE(item.GetCurrentResourceType(type));
  EXPECT_EQ(type, 0);

  item.SetStopping(true);
  item.SetStatus(LIST_STATUS_CLAIMED);
  item.SetResourceInfo(QStringLiteral("late"), RES_STATUS_DOWNLOAD_ERROR, LIST_STATUS_FINISHED);
  EXPECT_EQ(e.ResponseText, QStringLiteral("404 Not Found"));
  EXPECT_EQ(e.completed, 1);
  EXPECT_EQ(item.Status(), LIST_STATUS_FINISHED);
  item.SetStatus(LIST_STATUS_CLAIMED);
  item.ProcessResource();
  EXPECT_TRUE(order.empty());
  EXPECT_EQ(item.Status(), LIST_STATUS_FINISHED);
  qint32 untouched = -1;
  EXPECT_FALSE(item.GetCurrentResourceType(untouched));
  EXPECT_EQ(untouched, -1);
}

// The fetch thread's two paths that meet: the stop of an element (link lock first
// on the element's side, then the queue lock) and the hand-over that sends the
// element back to the dispatcher (queue lock, entry, then the link lock).
class QueueFetchThread : public IResourceFetchThread {
 public:
  win::DWORD ThreadID() const override { return 1; }
  void StopResourceDownload(TResourceElement* aElement, bool aSoftStop) override {
    TCSGuard guard(&queueLock);
    entry->SetStopping(true);
    aElement->StopDownload(aSoftStop);
  }
  void StopDownload(qint32, bool) override {}
  void RemoveResource(qint32) override {}
  void RedirectHandOver(IResourceManagerLink* aManager) {
    TCSGuard guard(&queueLock);
    entry->SetResourceInfo(aManager, RES_STATUS_IDLE, LIST_STATUS_FINISHED);
  }
  TCriticalSectionWrapper queueLock;
  TResourceListItem* entry = nullptr;
};

TEST(ResourceListItem, StopAgainstRedirectHandOverStress) {
  CountingManager manager;
  const auto start = std::chrono::steady_clock::now();
  int rounds = 0;
  while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(1000)) {
    TResourceElement e(1);
    QueueFetchThread fetch;
    TResourceListItem item(&e, 1);
    fetch.entry = &item;
    e.SetStatus(RES_STATUS_LOADING);
    e.SetDownloaderThread(&fetch);
    std::thread stopper([&] { e.StopThreadUsage(false); });
    std::thread redirect([&] { fetch.RedirectHandOver(&manager); });
    stopper.join();
    redirect.join();
    EXPECT_EQ(e.DownloaderThread(), nullptr);
    // Whichever came first, the element ends stopped and the entry purgeable.
    EXPECT_EQ(e.Status(), RES_STATUS_ABORTED);
    EXPECT_EQ(item.Status(), LIST_STATUS_FINISHED);
    ++rounds;
  }
  EXPECT_GT(rounds, 10);
}

}  // namespace

#include "foundation/uGlobalVarInitialization.h"

namespace {

class ParentDocument : public IResourceDocument {
 public:
  qint32 DocID() const override { return 1; }
  qint32 PageID() const override { return 1; }
  win::DWORD EngineThreadID() const override { return 0; }
  bool IsReloading() const override { return false; }
  quint32 LastTickCount() const override { return 0; }
  void AddText(qint32) override {}
  void SetCompletedText(qint32, bool) override {}
  bool RecursiveParentURI(const QString& aURI) const override { return aURI == QStringLiteral("http://h.example/top"); }
};

TEST(ResourceListItem, RedirectLimitLoopsAndSchemes) {
  CreateMimeTypeLists();
  CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/"));
  TResourceElement e(1);
  e.SetURI(QStringLiteral("http://h.example/start"));
  TResourceListItem item(&e, 1);
  for (int i = 1; i <= kMaxRedirects; ++i) EXPECT_TRUE(item.IncResourceRedirectCount(QStringLiteral("/r%1").arg(i)));
  EXPECT_FALSE(item.IncResourceRedirectCount(QStringLiteral("/r11")));
  EXPECT_EQ(e.RedirectCount(), kMaxRedirects);

  TResourceElement f(2);
  ParentDocument doc;
  f.SetURI(QStringLiteral("http://h.example/frame"));
  f.AddDocument(&doc);
  TResourceListItem frameItem(&f, 1);
  EXPECT_FALSE(frameItem.IncResourceRedirectCount(QStringLiteral("/top")));
  EXPECT_FALSE(frameItem.IncResourceRedirectCount(QStringLiteral("file:///etc/passwd")));
  EXPECT_TRUE(frameItem.IncResourceRedirectCount(QStringLiteral("https://h.example/other")));
  EXPECT_EQ(f.RedirectCount(), 1);
}

}  // namespace

#include <QBuffer>

#include "foundation/uBrowserRecords.h"
#include "resources/elements/uTextResourceElement.h"

namespace {

THTTPResourceInfo Answer() {
  THTTPResourceInfo info;
  info.ContentType = QStringLiteral("text/html; charset=utf-8");
  info.ETag = QStringLiteral("\"v2\"");
  info.LastModified = 45000;
  info.CacheControl = QStringLiteral("max-age=60");
  info.Age = 5;
  info.ThreadStatus = 1;
  info.ServerInfo.SoftwareName = QStringLiteral("nginx");
  return info;
}

TEST(ResourceListItem, HTTPHandOverAppliesMetadataAndStores) {
  CreateMimeTypeLists();
  CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/"));
  CountingManager manager;
  manager.databaseSize = 1000;
  TTextResourceElement old(1);
  TTextResourceElement e(2);
  e.SetOldResElement(&old);
  TResourceListItem item(&e, 1);
  QByteArray body("<p>hi</p>");
  QBuffer stream(&body);
  stream.open(QIODevice::ReadOnly);
  item.SetResourceInfo(&stream, &manager, LIST_STATUS_FINISHED, false, true, Answer());
  EXPECT_EQ(e.Status(), RES_STATUS_PROCESSING);
  EXPECT_EQ(e.OldResElement(), nullptr);
  EXPECT_TRUE(e.OldResETag().isEmpty());
  EXPECT_EQ(e.ETag, QStringLiteral("\"v2\""));
  EXPECT_EQ(e.OrigContentType, QStringLiteral("text/html; charset=utf-8"));
  // No separate charset: the name empties, the number found in the Content-Type stays.
  EXPECT_TRUE(e.CharSet().isEmpty());
  EXPECT_NE(e.CharSetValue(), kNoCharSet);
  EXPECT_EQ(e.CacheControl()->cc_Max_Age(), 60);
  EXPECT_EQ(e.ServerInfo.SoftwareName, QStringLiteral("nginx"));
  EXPECT_TRUE(e.AlreadyDecoded);
  EXPECT_EQ(e.RawData(), body);
  EXPECT_EQ(manager.tasks.load(), 1);
  EXPECT_EQ(manager.stored.load(), 1);
  EXPECT_EQ(item.Status(), LIST_STATUS_FINISHED);

  // https without public: processed but not stored.
  TTextResourceElement secure(3);
  secure.SetURI(QStringLiteral("https://h.example/"));
  TResourceListItem secureItem(&secure, 2);
  secureItem.SetResourceInfo(&stream, &manager, LIST_STATUS_FINISHED, false, false, Answer());
  EXPECT_EQ(manager.tasks.load(), 2);
  EXPECT_EQ(manager.stored.load(), 1);
}

TEST(ResourceListItem, KeptCopyHandOver) {
  struct Row {
    const char* name;
    bool oldHasContents;
    bool oldIsCacheCopy;
    quint8 status;
    int tasks;
    int completed;
  };
  for (const Row& r : {Row{"CopyFailed", false, false, RES_STATUS_PROCESSING_ERROR, 0, 1},
                       Row{"ReusedInMemory", true, false, RES_STATUS_OK, 0, 1},
                       Row{"FromCacheDatabaseProcessedAgain", true, true, RES_STATUS_PROCESSING, 1, 0}}) {
    std::vector<qint32> order;
    CountingManager manager;
    RecordingElement old(1, 2, &order), e(2, 2, &order);
    old.HasContents = r.oldHasContents;
    old.IsCacheCopy = r.oldIsCacheCopy;
    old.CopyFromBuffer(QByteArray("kept"));
    e.SetOldResElement(&old);
    TResourceListItem item(&e, 1);
    item.SetResourceInfo(nullptr, &manager, LIST_STATUS_FINISHED, true, false, Answer());
    EXPECT_EQ(e.Status(), r.status) << r.name;
    EXPECT_EQ(manager.tasks.load(), r.tasks) << r.name;
    EXPECT_EQ(e.completed, r.completed) << r.name;
    EXPECT_EQ(item.Status(), LIST_STATUS_FINISHED);
  }
}

}  // namespace

namespace {

TEST(ResourceListItem, RequestGettersCopyOutOfTheElement) {
  CreateMimeTypeLists();
  CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/"));
  TTextResourceElement old(1), e(2);
  old.LastModified = 44000;
  e.SetURI(QStringLiteral("file:///tmp/some%20file.txt"));
  e.SetOldResElement(&old);
  TResourceListItem item(&e, 1);
  QString text;
  ASSERT_TRUE(item.GetResourceURI(text));
  EXPECT_EQ(text, QStringLiteral("file:///tmp/some%20file.txt"));
  ASSERT_TRUE(item.GetResourceFILEInfo(text));
  EXPECT_EQ(text, QStringLiteral("/tmp/some file.txt"));
  bool hasOld = false;
  TDateTime lastModified = 0;
  ASSERT_TRUE(item.GetResourceFTPInfo(hasOld, lastModified));
  EXPECT_TRUE(hasOld);
  EXPECT_EQ(lastModified, 44000);
  QString contentType = QStringLiteral("Text/HTML; charset=iso-8859-1");
  bool isText = false;
  ASSERT_TRUE(item.GetResourceHTTPOnHeadersAvailableInfo(contentType, isText));
  EXPECT_EQ(contentType, QStringLiteral("text/html"));
  EXPECT_TRUE(isText);
  EXPECT_EQ(e.CharSet(), QStringLiteral("iso-8859-1"));

  item.SetRemovalMark(true);
  QString untouched = QStringLiteral("kept");
  EXPECT_FALSE(item.GetResourceHost(untouched));
  EXPECT_EQ(untouched, QStringLiteral("kept"));
}

}  // namespace
