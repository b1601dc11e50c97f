// The two scheduled protections: the daily download of the phishing list and the
// look-up of one address at the safe-browsing service. Both addresses, and the
// look-up's key, are the user's settings; with either empty nothing is asked. The
// key travels only in the request's address and is never logged or described.
#include <exception>

#include "foundation/uURI.h"
#include "resources/elements/uPhishTankResourceElement.h"
#include "resources/elements/uYandexSBResourceElement.h"
#include "service/manager/uDownloadManager.h"
#include "service/manager/uServiceLog.h"
#include "storage/core/uJobRegistry.h"

namespace {

// The list is fetched at most once a day.
constexpr qint64 kPhishingListMinHours = 24;
constexpr double kMillisecondsPerDay = 86400000.0;
constexpr qint64 kMillisecondsPerHour = 3600000;
// Scheduled jobs are fetched after everything a user waits for; a look-up the
// user asked for comes sooner.
constexpr quint8 kPhishingListPriority = 0;
constexpr quint8 kLookUpPriority = 2;
// The manual check's one-shot job: the scheduler runs it 50 ms from now.
constexpr int kManualCheckJobID = static_cast<int>(0x80000000u);
constexpr quint32 kManualCheckInterval = 50;
constexpr int kWesternCodePage = 1252;

}  // namespace

bool TDownloadManager::PhishingListDue(TDateTime aNow, TDateTime aLastUpdate) {
  // A stored time ahead of now means the clock was set back: fetch again.
  if (aLastUpdate > aNow) return true;
  // Whole milliseconds first: a day count's fraction is seldom exact.
  const qint64 Hours = qRound64((aNow - aLastUpdate) * kMillisecondsPerDay) / kMillisecondsPerHour;
  return Hours > kPhishingListMinHours;
}

bool TDownloadManager::LoadPhishTankUpdate(qint32 aJobID) {
  TURI Address;
  Address.SetURI(PhishingListURI().trimmed());
  // Only over https: the list decides which pages the user is warned about.
  if (Address.Scheme() != kSchemeHttps || Address.Host().isEmpty()) return false;
  const TDateTime Current = Now();
  if (!PhishingListDue(Current, LastPhishTankUpdate())) return false;
  const win::DWORD Scheduler = ThreadID(TManagedThread::JobScheduler);
  if (Scheduler == 0) return false;
  const TCSGuard Guard(&DMPhishingTankCS);
  if (!Guard || !FPhishingTankResourceList) return false;
  auto Element = std::make_unique<TPhishTankResourceElement>(GetNextResourceID());
  Element->SetURI(&Address);
  Element->AddThreadID(Scheduler, aJobID, JOB_TYPE_PHISHTANK);
  Element->SetDownloadPriority(kPhishingListPriority);
  Element->SetDownloadManager(this);
  Element->SetPhishingListManager(this);
  TResourceElement* Job = Element.release();
  FPhishingTankResourceList->Add(Job);
  DMWT_AddPendingResource(Job);
  // Whether or not the download works out: one try a day.
  SetLastPhishTankUpdate(Current);
  return true;
}

qint32 TDownloadManager::LoadSafeBrowsing_YandexLookUp(qint32 aJobID) {
  const QString Key = SafeBrowsingLookUpKey();
  if (Key.isEmpty()) return 0;
  const QString Service = ServiceAddress(SafeBrowsingLookUpURI(), QStringLiteral("/lookup"));
  if (Service.isEmpty()) return 0;
  TURI Address;
  Address.SetURI(Service);
  // Only over https: the key is part of the address.
  if (Address.Scheme() != kSchemeHttps || Address.Host().isEmpty()) return 0;
  const win::DWORD Scheduler = ThreadID(TManagedThread::JobScheduler);
  if (Scheduler == 0) return 0;
  const TCSGuard Guard(&DMSafeBrowsingCS);
  if (!Guard || !FSafeBrowsingResourceList || FSuspiciousURL.isEmpty()) return 0;
  Address.AddQuery(QStringLiteral("client"), QStringLiteral("api"), kWesternCodePage);
  Address.AddQuery(QStringLiteral("apikey"), Key, kWesternCodePage);
  Address.AddQuery(QStringLiteral("pver"), QStringLiteral("3.5"), kWesternCodePage);
  Address.AddQuery(QStringLiteral("url"), FSuspiciousURL, kWesternCodePage);
  const qint32 ID = GetNextResourceID();
  auto Element = std::make_unique<TYandexSBResourceElement>(ID);
  Element->SetURI(&Address);
  Element->SuspiciousURL = FSuspiciousURL;
  Element->AddThreadID(Scheduler, aJobID, JOB_TYPE_YANDEX_LOOKUP);
  Element->SetDownloadPriority(kLookUpPriority);
  Element->DownloadMgrObj = this;
  // The address carries the key: it must not land in the disk cache.
  Element->SaveToCache = false;
  TResourceElement* Job = Element.release();
  FSafeBrowsingResourceList->Add(Job);
  DMWT_AddPendingResource(Job);
  return ID;
}

bool TDownloadManager::SafeBrowsing_YandexManualCheck(const QString& aURI) {
  {
    const TCSGuard Guard(&DMSafeBrowsingCS);
    if (!Guard) return false;
    FSuspiciousURL = aURI;
  }
  // Without a key there is no service to ask.
  if (SafeBrowsingLookUpKey().isEmpty()) return false;
  return JobSched_AddJobSchedulerItem(kManualCheckJobID, kManualCheckInterval, JOB_TYPE_YANDEX_LOOKUP);
}

QString TDownloadManager::SuspiciousURL() {
  const TCSGuard Guard(&DMSafeBrowsingCS);
  return Guard ? FSuspiciousURL : QString();
}
