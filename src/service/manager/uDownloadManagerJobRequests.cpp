// The scheduled checks the job scheduler asks for: the new-mail check, the
// newsgroup check, the version check and the time query, each with the scheduler
// as its thread owner, and the readers of their results.
#include <exception>

#include "foundation/uURI.h"
#include "resources/elements/uEmailCheckerResourceElement.h"
#include "resources/elements/uNewsgroupCheckerResourceElement.h"
#include "resources/elements/uResourceKindFactories.h"
#include "resources/elements/uSNTPResourceElement.h"
#include "resources/elements/uVersionCheckResourceElement.h"
#include "service/manager/uDownloadManager.h"
#include "service/manager/uResourceHashSearch.h"
#include "service/manager/uServiceLog.h"
#include "storage/core/uJobRegistry.h"

namespace {

// Scheduled jobs are fetched after everything a user waits for.
constexpr quint8 kJobPriority = 0;

}  // namespace

bool TDownloadManager::LoadEmail(const TEmailConfig& aConfig) {
  const win::DWORD Scheduler = ThreadID(TManagedThread::JobScheduler);
  if (Scheduler == 0) return false;
  const TCSGuard Guard(&DMEmailAccountsCS);
  if (!Guard || !FEmailResourceList) return false;
  auto Element = std::make_unique<TEmailCheckerResourceElement>(GetNextResourceID(), this);
  Element->SetConfig(aConfig);
  Element->SetDownloadPriority(kJobPriority);
  Element->AddThreadID(Scheduler, aConfig.ID, JOB_TYPE_EMAIL);
  TResourceElement* Job = Element.release();
  FEmailResourceList->Add(Job);
  DMWT_AddPendingResource(Job);
  return true;
}

bool TDownloadManager::LoadNewsgroup(const TURI& aURI, qint32 aJobID, TColor aColor, qint32 aAnnType) {
  const win::DWORD Scheduler = ThreadID(TManagedThread::JobScheduler);
  if (Scheduler == 0 || aURI.Scheme() != kSchemeNntp || aURI.Host().isEmpty()) return false;
  const TCSGuard Guard(&DMNewsgroupSubsCS);
  if (!Guard || !FNewsgroupResourceList) return false;
  auto Element = std::make_unique<TNewsgroupCheckerResourceElement>(GetNextResourceID(), this);
  // As every news task: the log-in of the server's record, the address without one.
  TURI Address;
  Address.SetURI(NewsAddressWithoutUserInfo(aURI.URI()));
  Element->SetURI(&Address);
  NNTP_TakeServerLogin(Address, Element.get());
  Element->SetNewsgroupID(aJobID);
  Element->SetColor(aColor);
  Element->SetAnnType(static_cast<quint8>(aAnnType));
  Element->SetDownloadPriority(kJobPriority);
  Element->AddThreadID(Scheduler, aJobID, JOB_TYPE_NNTP);
  TResourceElement* Job = Element.release();
  FNewsgroupResourceList->Add(Job);
  DMWT_AddPendingResource(Job);
  return true;
}

bool TDownloadManager::LoadVersion(qint32 aJobID) {
  TURI Address;
  Address.SetURI(VersionCheckURI());
  if (Address.Scheme() != kSchemeHttp && Address.Scheme() != kSchemeHttps) return false;
  const TCSGuard Guard(&DMVersionCS);
  if (!Guard || !FVersionResourceList) return false;
  auto Element = std::make_unique<TVersionCheckResourceElement>(GetNextResourceID());
  Element->SetURI(&Address);
  Element->AddThreadID(ThreadID(TManagedThread::JobScheduler), aJobID, JOB_TYPE_VERSION);
  Element->SetDownloadPriority(kJobPriority);
  Element->HTTPMethod = kHTTPMethodPost;
  TResourceElement* Job = Element.release();
  FVersionResourceList->Add(Job);
  DMWT_AddPendingResource(Job);
  return true;
}

bool TDownloadManager::LoadSNTP(qint32 aJobID) {
  TURI Address;
  Address.SetURI(TimeServerURI());
  if (Address.Scheme() != kSchemeSntp || Address.Host().isEmpty()) return false;
  const TCSGuard Guard(&DMSNTPCS);
  if (!Guard || !FSNTPResourceList) return false;
  auto Element = std::make_unique<TSNTPResourceElement>(GetNextResourceID());
  Element->SetURI(&Address);
  Element->AddThreadID(ThreadID(TManagedThread::JobScheduler), aJobID, JOB_TYPE_SNTP);
  Element->SetDownloadPriority(kJobPriority);
  TResourceElement* Job = Element.release();
  FSNTPResourceList->Add(Job);
  DMWT_AddPendingResource(Job);
  return true;
}

bool TDownloadManager::GetFeedResourceInfo(qint32 aResourceID, int& aNewItems, int& aStatus, QString& aName,
                                           int& aColor, int& aAnnType, QString& aResponse) {
  aNewItems = 0;
  aStatus = 0;
  aName.clear();
  aColor = 0;
  aAnnType = 1;
  aResponse.clear();
  const TCSGuard Guard(&DMFeedsCS);
  if (!Guard || !FFeedResourceList) return false;
  const int Index = LastIndexOfID(*FFeedResourceList, aResourceID);
  TResourceElement* Element = Index >= 0 ? (*FFeedResourceList)[Index] : nullptr;
  const auto* Feed = dynamic_cast<const IFeedResourceKind*>(Element);
  if (Feed == nullptr) return false;
  qint32 NewItems = 0, AnnType = 1;
  TColor Color = 0;
  Feed->GetFeedResult(NewItems, aName, Color, AnnType);
  aNewItems = NewItems;
  aColor = static_cast<int>(Color);
  aAnnType = AnnType;
  aStatus = Element->Status();
  aResponse = Element->ResponseText;
  return true;
}

bool TDownloadManager::GetEmailResourceInfo(qint32 aResourceID, int& aNewItems, int& aStatus, QString& aName,
                                            int& aColor, int& aAnnType, QString& aResponse) {
  aNewItems = 0;
  aStatus = 0;
  aName.clear();
  aColor = 0;
  aAnnType = 1;
  aResponse.clear();
  const TCSGuard Guard(&DMEmailAccountsCS);
  if (!Guard || !FEmailResourceList) return false;
  const int Index = LastIndexOfID(*FEmailResourceList, aResourceID);
  auto* Element = Index >= 0 ? dynamic_cast<TEmailCheckerResourceElement*>((*FEmailResourceList)[Index]) : nullptr;
  if (Element == nullptr) return false;
  aNewItems = static_cast<int>(Element->NewItems());
  aStatus = Element->Status();
  aName = Element->Config().Name;
  aColor = static_cast<int>(Element->Config().Color);
  aAnnType = Element->Config().AnnType;
  aResponse = Element->ResponseText;
  return true;
}

bool TDownloadManager::GetNewsgroupResourceInfo(qint32 aResourceID, int& aNewItems, int& aStatus, QString& aName,
                                                int& aColor, int& aAnnType, QString& aResponse) {
  aNewItems = 0;
  aStatus = 0;
  aName.clear();
  aColor = 0;
  aAnnType = 1;
  aResponse.clear();
  if (aResourceID < 1) return false;
  const TCSGuard Guard(&DMNewsgroupSubsCS);
  if (!Guard || !FNewsgroupResourceList) return false;
  const int Index = LastIndexOfID(*FNewsgroupResourceList, aResourceID);
  auto* Element =
      Index >= 0 ? dynamic_cast<TNewsgroupCheckerResourceElement*>((*FNewsgroupResourceList)[Index]) : nullptr;
  if (Element == nullptr) return false;
  aNewItems = static_cast<int>(Element->NewItems());
  aStatus = Element->Status();
  aName = Element->GetNewsGroup();
  aColor = static_cast<int>(Element->Color());
  aAnnType = Element->AnnType();
  aResponse = Element->ResponseText;
  return true;
}

bool TDownloadManager::GetVersionResourceInfo(qint32 aResourceID, bool& aHasContents, bool& aNewVerAvlbl) {
  aHasContents = false;
  aNewVerAvlbl = false;
  const TCSGuard Guard(&DMVersionCS);
  if (!Guard || !FVersionResourceList) return false;
  const int Index = LastIndexOfID(*FVersionResourceList, aResourceID);
  auto* Element =
      Index >= 0 ? dynamic_cast<TVersionCheckResourceElement*>((*FVersionResourceList)[Index]) : nullptr;
  if (Element == nullptr) return false;
  aHasContents = Element->HasContents;
  aNewVerAvlbl = Element->NewVerAvlbl();
  return true;
}
