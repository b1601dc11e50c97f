/*
 * Turns timer messages into work and finished work into announcements, all from one message loop.
 * A job's timer thread reports ready and is told to start; each later tick or pulse is traced back
 * to its job by thread ID, and RunJob asks the service object to load the matching element. When
 * that element finishes, a message with its type, resource ID and job ID comes back, and the
 * result is read, announced and dropped in that order. The job list is shared with callers on
 * other threads, so the loop copies what it needs under JobItemListCS and calls the service object
 * after letting go. Shutdown ends the loop first and the timers second.
 */
#include "resources/jobs/uJobSchedulerThread.h"

#include <QDeadlineTimer>
#include <algorithm>
#include <vector>

#include "foundation/uDateTime.h"
#include "foundation/uURI.h"
#include "foundation/uUserAgents.h"
#include "i18n/uTranslations.h"
#include "platform/win/Messages.h"
#include "platform/win/PlatformLog.h"
#include "platform/win/Waitable.h"
#include "resources/elements/uResourcesLog.h"

namespace {
// Timer threads are awaited in groups of this size, each group at most this long.
constexpr std::size_t kWaitGroupSize = 64;
// With 130 timers the groups are 64, 64 and 2, so the group waits alone can add up to about 9
// seconds.
constexpr win::DWORD kWaitGroupTimeoutMs = 3000;

// Resource statuses of a finished element.
constexpr int kResourceFetchFailed = 4;
constexpr int kResourceLoginRefused = 5;
constexpr int kResourceProcessingFailed = 6;
// HandleYandexFinished tests the whole range from kResourceFetchFailed to this value, so the
// failure statuses must stay contiguous.
constexpr int kResourceStopped = 7;

// Notification types of the announcements.
constexpr int kNotifyProgramUpdate = 0;
constexpr int kNotifyEmail = 2;
constexpr int kNotifyFeed = 3;
constexpr int kNotifyNewsgroup = 4;
constexpr int kNotifySafeBrowsing = 7;

constexpr int kNewVersionSlot = 1262;
// A system notification rather than the program's own pop-up.
constexpr int kSystemNotification = 1;
constexpr int kColorNone = 0x1FFFFFFF;
constexpr int kColorWhite = 0x00FFFFFF;
// The low byte is red, as in a Windows COLORREF, so 0x000000FF is full red and not blue.
constexpr int kColorRed = 0x000000FF;
constexpr int kColorGreen = 0x00008000;

}  // namespace

// Both owners are kept as plain pointers and not freed here. Execute returns at once if either is
// null.
TJobSchedulerThread::TJobSchedulerThread(IDatabaseOwner* aStartup, IJobSchedulerOwner* aDownloadManagerObj)
    : TBaseThread(true),
      JobItemListCS(std::make_unique<TCriticalSectionWrapper>()),
      FJobItemList(std::make_unique<TFastObjectList<TJobSchedulerItem>>()),
      StatusCS(std::make_unique<TCriticalSectionWrapper>()),
      FStartup(aStartup),
      FDownloadManagerObj(aDownloadManagerObj) {}

// Terminate only sets the flag, while the loop may be asleep in GetMessage; WM_QUIT wakes it so
// that WaitFor can return. A thread that was not started has no loop to stop and is not waited
// for.
TJobSchedulerThread::~TJobSchedulerThread() {
  if (Started() && !Finished()) {
    Terminate();
    win::PostThreadMessage(ThreadID(), win::WM_QUIT, 0, 0);
    WaitFor();
  }
  FreeAllItems();
  // The locks are marked last because FreeAllItems still takes JobItemListCS.
  JobItemListCS->MarkDestroyed();
  StatusCS->MarkDestroyed();
}

// Works in three steps: ask every timer to end under the lock, wait for them with the lock
// released, then free the list under the lock again.
void TJobSchedulerThread::FreeAllItems() {
  std::vector<win::TWaitable*> handles;
  {
    TCSGuard guard(JobItemListCS.get());
    if (!guard || !FJobItemList) return;
    for (int i = 0; i < FJobItemList->Count(); ++i) {
      TJobSchedulerItem* item = (*FJobItemList)[i];
      if (item == nullptr) continue;
      if (win::TWaitable* handle = item->ThreadHandle()) handles.push_back(handle);
      item->TerminateThread();
    }
  }
  // Every timer ends on its own; waiting for them together keeps shutdown short.
  for (std::size_t from = 0; from < handles.size(); from += kWaitGroupSize) {
    const std::size_t count = std::min(kWaitGroupSize, handles.size() - from);
    const std::span<win::TWaitable* const> group(handles.data() + from, count);
    const QDeadlineTimer deadline(kWaitGroupTimeoutMs);
    // Waits for the whole group in slices of 20 ms, about 150 of them before the deadline. After
    // each slice the stop is repeated for every job in the list, since a timer just starting its
    // run may have dropped the first one. A result other than a timeout ends the group's wait.
    while (win::WaitForMultipleObjects(group, true, kJobStopRetryMs) == win::WAIT_TIMEOUT && !deadline.hasExpired()) {
      TCSGuard guard(JobItemListCS.get());
      if (!guard || !FJobItemList) break;
      for (int i = 0; i < FJobItemList->Count(); ++i)
        if ((*FJobItemList)[i] != nullptr) (*FJobItemList)[i]->StopTimer();
    }
  }
  TCSGuard guard(JobItemListCS.get());
  if (!guard || !FJobItemList) return;
  // From here on the null list makes the public job operations return false instead of touching
  // freed jobs.
  FJobItemList.reset();
}

// Returns 0 when the lock cannot be taken.
int TJobSchedulerThread::Status() const {
  TCSGuard guard(StatusCS.get());
  return guard ? FStatus : 0;
}

void TJobSchedulerThread::SetStatus(int aValue) {
  TCSGuard guard(StatusCS.get());
  if (guard) FStatus = aValue;
}

double TJobSchedulerThread::NowUTCValue() const { return FClock ? FClock() : NowUTC(); }

// --- The job list -------------------------------------------------------------

int TJobSchedulerThread::SearchItem(int aID, quint8 aItemType) const {
  // JOB_ID_NEXT_FREE is negative and stops here too, so a request for a new ID does not match an
  // existing job.
  if (aID < 1) return -1;
  for (int i = 0; i < FJobItemList->Count(); ++i) {
    // A search cut short by termination also gives -1, so the result does not prove that the job
    // is absent.
    if (Terminated()) return -1;
    const TJobSchedulerItem* item = (*FJobItemList)[i];
    // IDs are unique only within a type: feed 5 and mail account 5 can both be in the list.
    if (item != nullptr && item->ID() == aID && item->ItemType() == aItemType) return i;
  }
  return -1;
}

// Gaps are not filled: IDs 1, 2 and 7 give 8, and a type without jobs gives 1. The caller holds
// the list lock until the new job is added, so two callers cannot be given the same ID.
int TJobSchedulerThread::NextFreeID(quint8 aItemType) const {
  int largest = 0;
  for (int i = 0; i < FJobItemList->Count(); ++i) {
    const TJobSchedulerItem* item = (*FJobItemList)[i];
    if (item != nullptr && item->ItemType() == aItemType) largest = std::max(largest, item->ID());
  }
  return largest + 1;
}

// The interval chooses the action for a known job; for an unknown one a non-zero interval creates
// it and 0 returns false, as there is nothing to remove.
bool TJobSchedulerThread::AddJobSchedulerItem(int aID, quint32 aInterval, quint8 aItemType) {
  TCSGuard guard(JobItemListCS.get());
  if (!guard || !FJobItemList) return false;
  const int index = SearchItem(aID, aItemType);
  if (index >= 0) {
    if (aInterval != 0) {
      (*FJobItemList)[index]->SetInterval(aInterval);
    } else {
      // Ownership passes to the local pointer, which relies on Delete dropping only the list's
      // slot and not freeing the object.
      std::unique_ptr<TJobSchedulerItem> item((*FJobItemList)[index]);
      FJobItemList->Delete(index);
    }
    return true;
  }
  if (aInterval == 0) return false;
  const int id = aID == JOB_ID_NEXT_FREE ? NextFreeID(aItemType) : aID;
  auto item = std::make_unique<TJobSchedulerItem>(id, ThreadID(), aInterval, aItemType);
  // The timer thread may report ready before Add below has run. HandleTimerReady needs the lock
  // held here, so it finds the job in the list when it gets to look.
  item->AfterConstruction();
  // If the list refuses the job, the local pointer still owns it, and its destructor stops the
  // timer thread again.
  if (FJobItemList->Add(item.get()) < 0) return false;
  item.release();  // the list owns it now
  return true;
}

bool TJobSchedulerThread::RemoveJobSchedulerItem(int aID, quint8 aItemType) {
  TCSGuard guard(JobItemListCS.get());
  if (!guard || !FJobItemList) return false;
  const int index = SearchItem(aID, aItemType);
  if (index < 0) return false;
  // Declared after the guard, so the job is destroyed while the list is still locked. Its
  // destructor waits for the timer thread, so a timer thread must not take JobItemListCS itself.
  std::unique_ptr<TJobSchedulerItem> item((*FJobItemList)[index]);
  FJobItemList->Delete(index);
  return true;
}

// Unlike AddJobSchedulerItem this neither creates nor removes: an interval of 0 goes to
// SetInterval like any other value.
bool TJobSchedulerThread::UpdateJobSchedulerItem(int aID, quint32 aInterval, quint8 aItemType) {
  TCSGuard guard(JobItemListCS.get());
  if (!guard || !FJobItemList) return false;
  const int index = SearchItem(aID, aItemType);
  if (index < 0) return false;
  (*FJobItemList)[index]->SetInterval(aInterval);
  return true;
}

// Also false when the lock or the list is gone, so false alone does not prove that the type has no
// job.
bool TJobSchedulerThread::JobSchedulerItemTypeExists(quint8 aItemType) {
  TCSGuard guard(JobItemListCS.get());
  if (!guard || !FJobItemList) return false;
  for (int i = 0; i < FJobItemList->Count(); ++i) {
    const TJobSchedulerItem* item = (*FJobItemList)[i];
    if (item != nullptr && item->ItemType() == aItemType) return true;
  }
  return false;
}

// Takes the lock itself and copies the ID and type out, so that the caller can run the job without
// holding it. The outputs are left untouched when nothing matches.
bool TJobSchedulerThread::FindByThreadID(win::DWORD aThreadID, int& aID, quint8& aItemType) const {
  TCSGuard guard(JobItemListCS.get());
  if (!guard || !FJobItemList) return false;
  for (int i = 0; i < FJobItemList->Count(); ++i) {
    if (Terminated()) return false;
    const TJobSchedulerItem* item = (*FJobItemList)[i];
    if (item != nullptr && item->ThreadID() == aThreadID) {
      aID = item->ID();
      aItemType = item->ItemType();
      return true;
    }
  }
  return false;
}

// --- The message loop ---------------------------------------------------------

void TJobSchedulerThread::Execute() {
  win::MSG msg;
  // Peeking makes Windows create this thread's message queue. It must happen before NextStatus
  // announces the scheduler, because a message posted to a thread without a queue is lost.
  win::PeekMessage(msg, 0, win::WM_USER, win::WM_USER, win::PM_NOREMOVE);
  SetStatus(THREAD_STATUS_IDLE);
  if (FStartup == nullptr || FDownloadManagerObj == nullptr) return;
  FStartup->NextStatus(DM_STATUS_JOBSCHEDULER_READY, true);
  // GetMessage returns 0 on WM_QUIT, which ends the loop even if the terminate flag was checked
  // just before it was set.
  while (!Terminated() && win::GetMessage(msg, 0, 0, 0)) {
    // The thread body's boundary: a job step that fails is logged and the scheduler
    // goes on with the next message.
    try {
      switch (msg.message) {
        // The timer messages carry the posting thread's ID in LPARAM, which is the key for finding
        // the job.
        case EVENT_THREAD_READY_MSG: HandleTimerReady(static_cast<win::DWORD>(msg.lParam)); break;
        case EVENT_THREAD_TICK_MSG:
        case EVENT_THREAD_PULSE_MSG: HandleTimer(msg.message, static_cast<win::DWORD>(msg.lParam)); break;
        case RESOURCE_FINISHED_JOB_MSG: HandleJobFinished(msg.wParam, msg.lParam); break;
        case JOB_SCHEDULER_PURGE_MSG: Purge(); break;
        default: break;
      }
    } catch (...) {
      qCWarning(lcResources).noquote() << QStringLiteral("the job scheduler's message 0x%1 failed:")
                                              .arg(msg.message, 4, 16, QLatin1Char('0'))
                                       << CurrentExceptionText();
    }
    win::DispatchMessage(msg);
  }
}

// Second half of the start handshake: the timer runs only after the scheduler has seen its thread
// report ready. A report from a job removed in the meantime matches nothing and is dropped.
void TJobSchedulerThread::HandleTimerReady(win::DWORD aThreadID) {
  TCSGuard guard(JobItemListCS.get());
  if (!guard || !FJobItemList) return;
  for (int i = 0; i < FJobItemList->Count(); ++i) {
    if (Terminated()) return;
    TJobSchedulerItem* item = (*FJobItemList)[i];
    if (item != nullptr && item->ThreadID() == aThreadID) {
      item->StartTimer();
      return;
    }
  }
}

void TJobSchedulerThread::HandleTimer(win::UINT aMsg, win::DWORD aThreadID) {
  int id = 0;
  quint8 itemType = 0;
  // A tick can still be queued when its job is removed; it then finds no job and is ignored.
  if (!FindByThreadID(aThreadID, id, itemType)) return;
  const bool oneShot = IsOneShotJobType(itemType);
  // A tick runs only a periodic job of a known kind, a pulse only a one-shot job.
  if (aMsg == EVENT_THREAD_TICK_MSG) {
    // A new periodic type must be added to this list as well as to RunJob, or its ticks are
    // discarded.
    if (itemType == JOB_TYPE_FEED || itemType == JOB_TYPE_EMAIL || itemType == JOB_TYPE_NNTP ||
        itemType == JOB_TYPE_PHISHTANK)
      RunJob(id, itemType);
    return;
  }
  if (!oneShot) return;
  RunJob(id, itemType);
  // Looked up again by ID and type, since the list was unlocked during RunJob and positions may
  // have shifted. The job goes even if RunJob found nothing to load.
  RemoveJobSchedulerItem(id, itemType);
}

// Called without the list lock. The results of the load calls are ignored, so a periodic job that
// could not be loaded simply gets another chance at its next tick.
void TJobSchedulerThread::RunJob(int aID, quint8 aItemType) {
  IJobSchedulerOwner* manager = FDownloadManagerObj;
  switch (aItemType) {
    case JOB_TYPE_FEED: {
      QString uri, name;
      int color = 0, annType = 0;
      if (manager->Feeds_GetSubscriptionInfo(aID, uri, name, color, annType))
        manager->LoadFeed(uri, name, aID, color, annType);
      break;
    }
    case JOB_TYPE_EMAIL: {
      double lastCheck = 0;
      // Both times are day counts, so 300 seconds become 300 / 86400.0, about 0.0035 day; with an
      // integer divisor the quotient would be 0 and the limit would vanish. A check recorded at
      // 12:00:00 blocks a tick at 12:04:00 but not one at 12:06:00.
      if (manager->EMAIL_GetAccountLastCheck(aID, lastCheck) &&
          NowUTCValue() > lastCheck + EMAIL_CHECK_MIN_SECONDS / 86400.0)
        manager->LoadEmail(aID);
      break;
    }
    case JOB_TYPE_NNTP: {
      QString host, username, password, newsgroup;
      int port = 0, color = 0, annType = 0;
      if (!manager->NNTP_GetNewsgroupInfo(aID, host, username, password, newsgroup, port, color, annType)) break;
      // The log-in stays out of the address: the news task takes it from the
      // server's stored record, and no password travels with the job.
      TURI uri;
      uri.SetURI(QStringLiteral("nntp://") + host);
      uri.AddSegment(newsgroup);
      // Port 0 stands for none given, and the address is then left without one.
      if (port != 0) uri.SetPort(port);
      manager->LoadNewsgroup(uri, aID, color, annType);
      break;
    }
    case JOB_TYPE_TLD: manager->LoadTLD(aID); break;
    case JOB_TYPE_VERSION: manager->LoadVersion(aID); break;
    case JOB_TYPE_SNTP: manager->LoadSNTP(aID); break;
    case JOB_TYPE_PHISHTANK:
      // The setting is read at each run, so the job can stay in the list while it is off and works
      // again once it is on.
      if (manager->UsePhishTank()) manager->LoadPhishTankUpdate(aID);
      break;
    case JOB_TYPE_YANDEX_LOOKUP: manager->LoadSafeBrowsing_YandexLookUp(aID); break;
    // This type and the three below load no element, so HandleJobFinished has no case for them.
    case JOB_TYPE_ADD_PHISHTANK_JOBS:
      if (manager->UsePhishTank()) manager->AddPhishTankUpdateJob();
      break;
    case JOB_TYPE_ADD_EMAIL_JOBS: manager->AddEmailUpdateJob(); break;
    case JOB_TYPE_ADD_FEEDS_JOBS: manager->AddFeedsUpdateJob(); break;
    case JOB_TYPE_ADD_NNTP_JOBS: manager->AddNNTPUpdateJob(); break;
    default: break;
  }
}

// --- Finished elements --------------------------------------------------------

QString TJobSchedulerThread::FailureText(int aStatus, const QString& aResponse, int aErrorSlot) {
  if (aStatus == kResourceFetchFailed || aStatus == kResourceLoginRefused || aStatus == kResourceStopped)
    return aResponse.isEmpty() ? Tr(aErrorSlot) : aResponse;
  // This status ignores the response: status 6 with slot 761 gives Tr(761), where status 4 with a
  // non-empty response gives the response.
  if (aStatus == kResourceProcessingFailed) return Tr(aErrorSlot);
  return QString();
}

// Makes at most one announcement. A failure text takes precedence over the count, and a success
// without new items stays silent; 3 new feed items give "3 " followed by Tr(762).
void TJobSchedulerThread::AnnounceCountResult(bool aFound, int aStatus, int aNewItems, const QString& aName,
                                              int aColor, int aAnnType, const QString& aResponse, int aErrorSlot,
                                              int aCountSlot, int aNotificationType) {
  if (!aFound) return;
  QString text = FailureText(aStatus, aResponse, aErrorSlot);
  if (text.isEmpty() && aNewItems != 0) text = QString::number(aNewItems) + QLatin1Char(' ') + Tr(aCountSlot);
  if (text.isEmpty()) return;
  FDownloadManagerObj->AddAnnoucerItem(aName, text, aColor, aAnnType, aNotificationType, false);
}

void TJobSchedulerThread::HandleJobFinished(win::WPARAM aWParam, win::LPARAM aLParam) {
  IJobSchedulerOwner* manager = FDownloadManagerObj;
  // For example, WPARAM 0x0200002A splits into type 2 and resource 42. The resource ID has 24
  // bits, so values above 0xFFFFFF do not survive the packing.
  const auto itemType = static_cast<quint8>((aWParam >> 24) & 0xFF);
  const int resourceID = static_cast<int>(aWParam & 0xFFFFFF);
  const int jobID = static_cast<int>(aLParam);
  int newItems = 0, status = 0, color = 0, annType = 1;
  QString name, response;
  bool found = false;
  switch (itemType) {
    case JOB_TYPE_FEED:
      // The result must be read before the element is removed below, as both go by the same
      // resource ID. If the element is gone, the failure text is cleared and the tab is still
      // updated, with 0 new items.
      found = manager->GetFeedResourceInfo(resourceID, newItems, status, name, color, annType, response);
      if (!found) newItems = 0;
      AnnounceCountResult(found, status, newItems, name, color, annType, response, 761, 762, kNotifyFeed);
      manager->SetFeedFailure(jobID, found ? FailureText(status, response, 761) : QString());
      manager->RemoveResourceFromPending(resourceID);
      manager->RemoveFeedResource(resourceID);
      manager->UpdateFeedTabs(jobID, newItems);
      break;
    case JOB_TYPE_EMAIL:
      // Recorded before the result is read, so a failed check also starts the waiting time that
      // RunJob applies.
      manager->EMAIL_UpdateLastCheck(jobID);
      found = manager->GetEmailResourceInfo(resourceID, newItems, status, name, color, annType, response);
      if (!found) newItems = 0;
      AnnounceCountResult(found, status, newItems, name, color, annType, response, 1591, 764, kNotifyEmail);
      manager->RemoveResourceFromPending(resourceID);
      manager->RemoveEmailResource(resourceID);
      manager->UpdateEmailTabs(jobID, newItems);
      break;
    case JOB_TYPE_NNTP:
      found = manager->GetNewsgroupResourceInfo(resourceID, newItems, status, name, color, annType, response);
      if (!found) newItems = 0;
      AnnounceCountResult(found, status, newItems, name, color, annType, response, 1592, 766, kNotifyNewsgroup);
      manager->RemoveResourceFromPending(resourceID);
      manager->RemoveNewsgroupResource(resourceID);
      manager->UpdateNNTPTabs(jobID, newItems);
      break;
    case JOB_TYPE_TLD:
      manager->RemoveResourceFromPending(resourceID);
      manager->RemoveTLDResource(resourceID);
      break;
    // RunJob does not start this type; a finished element is only dropped.
    case JOB_TYPE_DICTIONARY:
      manager->RemoveResourceFromPending(resourceID);
      manager->RemoveDictResource(resourceID);
      break;
    case JOB_TYPE_SNTP:
      manager->RemoveResourceFromPending(resourceID);
      manager->RemoveSNTPResource(resourceID);
      break;
    case JOB_TYPE_VERSION: {
      bool hasContents = false;
      bool newVersion = false;
      // A failed check or an unchanged version passes without an announcement.
      if (manager->GetVersionResourceInfo(resourceID, hasContents, newVersion) && hasContents && newVersion)
        manager->AddAnnoucerItem(GetAppNameAndVersion(), Tr(kNewVersionSlot), kColorNone, kSystemNotification,
                                 kNotifyProgramUpdate, false);
      manager->RemoveResourceFromPending(resourceID);
      manager->RemoveVersionResource(resourceID);
      break;
    }
    case JOB_TYPE_PHISHTANK:
      manager->RemoveResourceFromPending(resourceID);
      manager->RemovePhishTankUpdateResource(resourceID);
      break;
    case JOB_TYPE_YANDEX_LOOKUP: HandleYandexFinished(resourceID); break;
    default: break;
  }
}

void TJobSchedulerThread::HandleYandexFinished(int aResourceID) {
  IJobSchedulerOwner* manager = FDownloadManagerObj;
  QString uri;
  int status = 0;
  bool threatFound = false;
  if (manager->GetSafeBrowsingResourceInfo(aResourceID, uri, status, threatFound)) {
    QString text;
    int color;
    // Failure is tested first, because threatFound has no meaning for a look-up that did not
    // complete.
    if (status >= kResourceFetchFailed && status <= kResourceStopped) {
      text = Tr(1355);
      color = kColorWhite;
    } else if (threatFound) {
      text = uri + QLatin1Char(' ') + Tr(1356);
      color = kColorRed;
    } else {
      text = uri + QLatin1Char(' ') + Tr(1357);
      color = kColorGreen;
    }
    manager->AddAnnoucerItem(Tr(1358), text, color, 1, kNotifySafeBrowsing, false);
  }
  // Done even when no result could be read, so the element does not stay pending.
  manager->RemoveResourceFromPending(aResourceID);
  manager->RemoveSafeBrowsingResource(aResourceID);
}

// --- Purge --------------------------------------------------------------------

void TJobSchedulerThread::Purge() {
  // A snapshot of one job, taken under the lock. The pointer serves only to recognise the object
  // later and must not be followed outside the lock, where the job may already be freed.
  struct TCandidate {
    const TJobSchedulerItem* item;
    int id;
    quint8 itemType;
    quint32 interval;
  };
  // The existence questions go to the manager, which takes its own locks and may
  // call our job operations while holding them: ask them outside the list lock.
  std::vector<TCandidate> candidates;
  {
    TCSGuard guard(JobItemListCS.get());
    if (!guard || !FJobItemList) return;
    // Runs backwards so that deleting a slot does not shift the ones still to be visited.
    for (int i = FJobItemList->Count() - 1; i >= 0; --i) {
      if (Terminated()) return;
      TJobSchedulerItem* item = (*FJobItemList)[i];
      if (item == nullptr) {
        FJobItemList->Delete(i);
        continue;
      }
      candidates.push_back({item, item->ID(), item->ItemType(), item->Interval()});
    }
  }
  std::vector<TCandidate> dropped;
  for (const TCandidate& candidate : candidates) {
    if (Terminated()) return;
    bool keep;
    switch (candidate.itemType) {
      case JOB_TYPE_FEED:
        // Interval 0 is tested first, so the manager is not asked about a job that goes anyway.
        keep = candidate.interval != 0 && FDownloadManagerObj->Feeds_SubscriptionExists(candidate.id);
        break;
      case JOB_TYPE_EMAIL:
        keep = candidate.interval != 0 && FDownloadManagerObj->EMAIL_AccountExists(candidate.id);
        break;
      case JOB_TYPE_NNTP: {
        // Kept while its newsgroup can still be read, as feeds and accounts are.
        QString host, username, password, newsgroup;
        int port = 0, color = 0, annType = 0;
        keep = candidate.interval != 0 && FDownloadManagerObj->NNTP_GetNewsgroupInfo(
                                              candidate.id, host, username, password, newsgroup, port, color, annType);
        break;
      }
      case JOB_TYPE_PHISHTANK: keep = true; break;
      // One-shot jobs are kept because HandleTimer removes them after their pulse; a type that is
      // neither listed above nor one-shot is dropped.
      default: keep = IsOneShotJobType(candidate.itemType); break;
    }
    if (!keep) dropped.push_back(candidate);
  }
  if (dropped.empty()) return;
  TCSGuard guard(JobItemListCS.get());
  if (!guard || !FJobItemList) return;
  for (int i = FJobItemList->Count() - 1; i >= 0; --i) {
    if (Terminated()) return;
    TJobSchedulerItem* item = (*FJobItemList)[i];
    // The same object with the same job: the list may have changed meanwhile.
    const bool drop = item != nullptr && std::any_of(dropped.begin(), dropped.end(), [item](const TCandidate& c) {
      // The address alone is not enough: a job freed since the snapshot may have left its address
      // to a new one.
      return c.item == item && c.id == item->ID() && c.itemType == item->ItemType();
    });
    if (!drop) continue;
    std::unique_ptr<TJobSchedulerItem> owned(item);
    FJobItemList->Delete(i);
  }
}
