#pragma once
// What the dispatcher tests drive the two dispatchers with: the service object as
// the dispatchers see it (pool sizes, a pending list, what they report and free),
// fetch children whose connection state the test sets, and elements that record
// where they were processed.
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "foundation/uCriticalSectionWrapper.h"
#include "platform/win/Messages.h"
#include "resources/elements/uFetchChildThread.h"
#include "resources/elements/uResourceElement.h"
#include "resources/elements/uResourceKindViews.h"
#include "resources/elements/uResourceManagerLink.h"
#include "service/manager/uWorkingThreadOwner.h"

// Waits on the test's thread, serving the main queue, until aDone or the time is up.
bool Eventually(const std::function<bool()>& aDone, int aTimeoutMs = 10000);

// An element of any scheme; with an account it is a mail job of that account. Its
// processing records the thread it ran on and may be held there.
class TDispatchedElement : public TResourceElement, public IEmailResourceKind {
 public:
  TDispatchedElement(qint32 aID, const QString& aAddress, quint8 aPriority = 2, quint32 aAccount = 0);

  void ProcessElement() override;
  quint32 AccountID() const override { return FAccount; }
  void CopyConfig(TEmailConfig&) const override {}
  bool ConfigCheck() const override { return false; }
  void SendPanelNewMsgAvailable(qint32, qint32) override {}
  void SendPanelTotalMsg(qint32) override {}
  void SendPanelCheckedAccount() override {}

  std::atomic<win::DWORD> ProcessedOn{0};
  std::atomic<bool> Hold{false};
  std::atomic<bool> Entered{false};

 private:
  const quint32 FAccount;
};

// The queue entries' calls back into the service object; none matter here.
class TResourceManagerLinkDouble final : public IResourceManagerLink {
 public:
  void AddResourceTask(TResourceElement*) override {}
  void DMWT_SendPendingResources() override {}
  qint64 MaxDatabaseSize() const override { return 0; }
  void StoreResourceElement(TResourceElement*) override {}
};

class TWorkingThreadOwnerDouble final : public IWorkingThreadOwner {
 public:
  void NextStatus(unsigned aInitThread, bool aOK) override;
  int ConnectionsPerHost() override { return ConnectionsPerHostValue.load(); }
  int MaxResourceTasks() override { return MaxResourceTasksValue.load(); }
  TCriticalSectionWrapper& PendingResourcesCS() override { return PendingCS; }
  void GetPendingResourcesList(TFastList<TResourceElement>& aList) override;
  void FreeImageResources() override { Record(QStringLiteral("images")); }
  void FreeStyleResources() override { Record(QStringLiteral("styles")); }
  void FreeTextResources() override { Record(QStringLiteral("texts")); }
  void CheckAndRemoveDownloaderThreadFromRsc(const IResourceFetchThread* aThread) override;
  IResourceManagerLink* ResourceManagerLink() override { return &Link; }

  // Queues for the next dispatch, as the service object's pending list does.
  void AddPending(TResourceElement* aElement);
  unsigned ReadyBits();
  bool Reported(unsigned aBit);
  std::vector<QString> Calls();
  std::vector<const IResourceFetchThread*> Detached();

  std::atomic<int> ConnectionsPerHostValue{5};
  std::atomic<int> MaxResourceTasksValue{3};
  std::atomic<int> Dispatches{0};
  // While set, a dispatch waits inside the pending lock once it has claimed.
  std::atomic<bool> HoldDispatch{false};
  std::atomic<bool> DispatchEntered{false};
  TResourceManagerLinkDouble Link;

 private:
  void Record(const QString& aCall);

  TCriticalSectionWrapper PendingCS;
  // Its own lock rather than PendingCS, so that the test can queue while a held
  // dispatch keeps PendingCS.
  std::mutex FPendingLock;
  std::vector<TResourceElement*> FPending;  // under FPendingLock
  std::mutex FLock;                         // guards the records below
  unsigned FReadyBits = 0;
  unsigned FFailedBits = 0;
  std::vector<QString> FCalls;
  std::vector<const IResourceFetchThread*> FDetached;
};

// What the fetch children did, from whichever thread did it.
struct TFetchChildLog {
  std::mutex Lock;
  std::vector<class TTestFetchChild*> Made;
  std::vector<quint32> Ended;  // thread counters, in the order the children went
  // Sampled on the thread that frees a child; may be empty.
  std::function<void()> OnEnded;

  TTestFetchChild* Child(std::size_t aIndex);
  std::size_t MadeCount();
  std::vector<quint32> EndedCounters();
};

// A fetch child whose connection state is set by the test. It takes its queue only
// while Serve is set: then it claims the next entry and keeps it (it stays busy).
class TTestFetchChild final : public TFetchChildThread {
 public:
  TTestFetchChild(IResourceManagerLink* aManager, quint32 aThreadCount, std::shared_ptr<TFetchChildLog> aLog);
  ~TTestFetchChild() override;

  bool Initialized() override { return InitializedValue.load(); }
  qint32 Protocol() override { return ProtocolValue.load(); }
  quint32 Email_ConfigID() override { return AccountValue.load(); }
  bool SameConnectionData(const TURI&) override { return SameConnectionValue.load(); }
  bool Expired() override { return ExpiredValue.load(); }
  void StopResourceDownload(TResourceElement*, bool) override {}
  void StopDownload(qint32, bool) override {}

  // Connected to the scheme, as after a first fetch.
  void Serving(qint32 aScheme, quint32 aAccount = 0);
  int ResumeRequests() const { return FResumeRequests.load(); }
  // Its queue exists: messages posted to it arrive.
  bool Running() const { return FRunning.load(); }

  std::atomic<bool> InitializedValue{false};
  std::atomic<qint32> ProtocolValue{146};
  std::atomic<quint32> AccountValue{0};
  std::atomic<bool> SameConnectionValue{false};
  std::atomic<bool> ExpiredValue{false};
  std::atomic<bool> Serve{false};

 protected:
  void Execute() override;
  void ProcessCurrentResource() override {}

 private:
  std::shared_ptr<TFetchChildLog> FLog;
  std::atomic<int> FResumeRequests{0};
  std::atomic<bool> FRunning{false};
};

TFetchChildFactory TestFetchChildFactory(std::shared_ptr<TFetchChildLog> aLog);
