#pragma once
// The worker that runs everything the program does on a timer: periodic feed,
// e-mail, newsgroup and phishing-list jobs and one-shot jobs (public suffix list,
// version check, time query, safe-browsing look-up, the delayed registration of the
// periodic jobs). Each job has a timer thread of its own; when a job is due the
// scheduler has the central service object create and queue its element, and when
// the element has finished it announces the result and has the element dropped.
//
// The four public job operations are called from any thread. JobItemListCS guards
// the list and every job's fields; the manager is called only outside it.
#include <QtGlobal>
#include <functional>
#include <memory>

#include "foundation/uBaseThread.h"
#include "foundation/uCriticalSectionWrapper.h"
#include "foundation/uFastList.h"
#include "platform/win/WinTypes.h"
#include "resources/jobs/uJobSchedulerItem.h"
#include "resources/jobs/uJobSchedulerOwner.h"
#include "storage/core/uDatabaseOwner.h"
#include "storage/core/uMessageNumbers.h"

// RESOURCE_FINISHED_JOB_MSG: WPARAM job type << 24 | resource ID & 0xFFFFFF;
// LPARAM the job ID.

// Asks AddJobSchedulerItem for the next free ID of the type.
constexpr int JOB_ID_NEXT_FREE = static_cast<int>(0x80000000u);

// An e-mail check is skipped while the account's last check is younger than this.
constexpr int EMAIL_CHECK_MIN_SECONDS = 300;

class TJobSchedulerThread : public TBaseThread {
 public:
  // The current UTC time as a day count; NowUTC unless a test sets another.
  using TClock = std::function<double()>;

  // Suspended, status 1. Both owners are the central service object.
  TJobSchedulerThread(IDatabaseOwner* aStartup, IJobSchedulerOwner* aDownloadManagerObj);
  ~TJobSchedulerThread() override;

  // Adds, re-times (a non-zero interval for a known job) or removes (interval 0) a
  // job. JOB_ID_NEXT_FREE takes 1 + the largest ID of the type. Only IDs of 1 and
  // above are found again.
  bool AddJobSchedulerItem(int aID, quint32 aInterval, quint8 aItemType);
  bool RemoveJobSchedulerItem(int aID, quint8 aItemType);
  bool UpdateJobSchedulerItem(int aID, quint32 aInterval, quint8 aItemType);
  bool JobSchedulerItemTypeExists(quint8 aItemType);

  int Status() const;
  void SetStatus(int aValue);
  void SetClock(TClock aClock) { FClock = std::move(aClock); }

 protected:
  void Execute() override;

 private:
  // Under JobItemListCS.
  int SearchItem(int aID, quint8 aItemType) const;
  int NextFreeID(quint8 aItemType) const;
  bool FindByThreadID(win::DWORD aThreadID, int& aID, quint8& aItemType) const;

  void HandleTimerReady(win::DWORD aThreadID);
  void HandleTimer(win::UINT aMsg, win::DWORD aThreadID);
  void RunJob(int aID, quint8 aItemType);
  void HandleJobFinished(win::WPARAM aWParam, win::LPARAM aLParam);
  // The text of a finished element that failed (the server's answer where it
  // gave one, else the kind's error text); empty when it did not fail.
  static QString FailureText(int aStatus, const QString& aResponse, int aErrorSlot);
  void AnnounceCountResult(bool aFound, int aStatus, int aNewItems, const QString& aName, int aColor, int aAnnType,
                           const QString& aResponse, int aErrorSlot, int aCountSlot, int aNotificationType);
  void HandleYandexFinished(int aResourceID);
  void Purge();
  void FreeAllItems();
  double NowUTCValue() const;

  std::unique_ptr<TCriticalSectionWrapper> JobItemListCS;
  std::unique_ptr<TFastObjectList<TJobSchedulerItem>> FJobItemList;
  std::unique_ptr<TCriticalSectionWrapper> StatusCS;
  int FStatus = THREAD_STATUS_INITIALIZING;
  IDatabaseOwner* const FStartup;
  IJobSchedulerOwner* const FDownloadManagerObj;
  TClock FClock;
};
