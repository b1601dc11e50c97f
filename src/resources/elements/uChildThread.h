#pragma once
// Base of the fetch and task child threads: a queue of entries, one per element,
// run one per wake-up message, highest download priority first, while other
// threads stop or remove entries.
//
// Lock order, outermost first: an element's link lock (TResourceElement's
// DownloaderThreadCS or TaskThreadCS, held around its calls into this thread), then
// the queue lock ResourceListCS, then an entry's locks, then the locks of the
// entry's element. The thread's status, score, busy and pending flags, the stop
// request and the current index are atomics, read and written without a lock.
#include <QString>
#include <QtGlobal>
#include <atomic>
#include <memory>
#include <vector>

#include "foundation/uBaseThread.h"
#include "foundation/uCriticalSectionWrapper.h"
#include "platform/win/WinTypes.h"
#include "resources/elements/uResourceListItem.h"
#include "storage/core/uMessageNumbers.h"

class TResourceElement;
class IResourceManagerLink;

constexpr quint32 CHILD_STATUS_INITIALIZING = 0;
constexpr quint32 CHILD_STATUS_IDLE = 1;
constexpr quint32 CHILD_STATUS_PROCESSING = 3;
// The statuses a fetch child thread goes through while it fetches over HTTP.
constexpr quint32 CHILD_STATUS_WAITING = 4;
constexpr quint32 CHILD_STATUS_CANCELLED = 5;
constexpr quint32 CHILD_STATUS_REDIRECTED = 6;
constexpr quint32 CHILD_STATUS_USE_DOWNLOADER = 7;
constexpr quint32 CHILD_STATUS_AUTO_EXECUTE = 8;
// No names: a decompression failure and a read time-out, each retried once.
constexpr quint32 CHILD_STATUS_RETRY_COMPR = 9;
constexpr quint32 CHILD_STATUS_RETRY_TIMEOUT = 10;

QString ChildThreadStatusText(quint32 aStatus);

class TChildThread : public TBaseThread {
 public:
  // aDownloadManager is the central service object, which outlives its threads.
  TChildThread(IResourceManagerLink* aDownloadManager, quint32 aThreadCount);
  ~TChildThread() override;

  void AddResource(TResourceElement* aResourceObject);
  void RemoveResource(qint32 aResourceID);
  // The caller holds the queue lock (the fetch thread's stop path).
  void StopResourceListItem(qint32 aResourceID);
  // The server asked the current entry for credentials and they were supplied.
  bool SetCurrentResourceAuthRequired();
  // The base address text and host of the current entry's element.
  bool GetCurrentResourceURI(QString& aURI);
  bool GetCurrentResourceHost(QString& aHost);

  quint32 ThreadCount() const { return FThreadCount; }
  quint32 Status();
  void SetStatus(quint32 aValue);
  bool StopProcessing();
  void SetStopProcessing(bool aValue);
  quint32 Score();
  qint32 ResourceCount() const { return FResourceCount; }
  qint32 PendingResourceCount();
  qint32 CurrentIndex();
  bool PendingNextRsc();
  bool IsBusy();
  virtual bool IsDownloader() const { return false; }
  virtual bool IsTask() const { return false; }
  virtual QString ThreadInfo();
  virtual void Disconnect() { Terminate(); }
  // The queue lock, which the fetch child thread holds around StopResourceListItem.
  TCriticalSectionWrapper& ResourceListCSForTest() { return ResourceListCS; }

 protected:
  virtual void ProcessCurrentResource() {}

  void ProcessQueue();
  bool SelectNextResource();
  // Under the queue lock; the entry stays valid while it is held.
  TResourceListItem* GetCurrentResourceListItem();
  // The current entry accepts the claim and gives its base address and priority.
  bool ClaimCurrentResource(QString& aBaseURI, quint8& aPriority);
  void ApplyDownloadPriority(quint8 aPriority);
  void RequestNextResource();
  void NotifyResourceAdded();
  bool CheckStopProcessing();
  void SetCurrentResourceStatus(quint8 aStatus);
  void DeleteResourceListItem(qint32 aResourceID);
  void PurgeFinishedResources();
  // The message loop of a subclass calls these.
  bool HandleChildMessage(const win::MSG& aMsg);
  void SetCanReceiveMsgs() { FCanReceiveMsgs.store(true); }
  IResourceManagerLink* DownloadManager() const { return FDownloadManager; }

  // The queue lock: guards FResourceList and the entries in it (an entry stays
  // valid while it is held), FIDGenerator, and the writes of FCurrentIndex.
  TCriticalSectionWrapper ResourceListCS;
  // The error text of the current entry; the protocol steps append to it. This
  // thread's own.
  QString FLastErrorMessage;

 private:
  void UpdateScore();
  int IndexOfResourceID(qint32 aResourceID) const;

  std::vector<std::unique_ptr<TResourceListItem>> FResourceList;
  const quint32 FThreadCount;
  std::atomic<bool> FIsBusy{false};
  // A wake-up was asked for while an entry ran: the thread asks for the next one itself.
  std::atomic<bool> FPendingNextRsc{false};
  std::atomic<quint32> FStatus{CHILD_STATUS_INITIALIZING};
  std::atomic<quint32> FScore{0};
  std::atomic<qint32> FResourceCount{0};
  qint32 FIDGenerator = 0;
  std::atomic<qint32> FCurrentIndex{0};
  IResourceManagerLink* const FDownloadManager;
  std::atomic<bool> FStopProcessing{false};
  std::atomic<bool> FCanReceiveMsgs{false};
};
