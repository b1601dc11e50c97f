#pragma once
// The job scheduler as a database thread reaches it through the central service
// object: registering a timed job and asking whether one of a type is scheduled.
#include <QtGlobal>

// Job types.
constexpr quint8 JOB_TYPE_FEED = 1;
constexpr quint8 JOB_TYPE_EMAIL = 2;
constexpr quint8 JOB_TYPE_NNTP = 3;
constexpr quint8 JOB_TYPE_TLD = 4;
constexpr quint8 JOB_TYPE_VERSION = 5;
constexpr quint8 JOB_TYPE_DICTIONARY = 6;
constexpr quint8 JOB_TYPE_SNTP = 7;
constexpr quint8 JOB_TYPE_PHISHTANK = 9;
constexpr quint8 JOB_TYPE_YANDEX_LOOKUP = 12;
constexpr quint8 JOB_TYPE_ADD_PHISHTANK_JOBS = 13;
constexpr quint8 JOB_TYPE_ADD_EMAIL_JOBS = 15;
constexpr quint8 JOB_TYPE_ADD_FEEDS_JOBS = 16;
constexpr quint8 JOB_TYPE_ADD_NNTP_JOBS = 17;

class IJobRegistry {
 public:
  // Adds the job (aID, aItemType), re-times it, or removes it with interval 0.
  virtual bool JobSched_AddJobSchedulerItem(int aID, quint32 aInterval, quint8 aItemType) = 0;
  virtual bool JobSched_JobSchedulerItemTypeExists(quint8 aItemType) = 0;

 protected:
  ~IJobRegistry() = default;
};
