#include "resources/elements/uResourceListItem.h"

#include "foundation/uBrowserRecords.h"
#include "resources/elements/uResourceElement.h"
#include "resources/elements/uTextResourceElement.h"
#include "resources/elements/uResourceManagerLink.h"

TResourceListItem::TResourceListItem(TResourceElement* aResourceObject, quint32 aID)
    : FResourceObject(aResourceObject),
      FResourceID(aResourceObject ? aResourceObject->ID() : 0),
      FID(static_cast<qint32>(aID)),
      FResourceType(aResourceObject ? aResourceObject->ResourceType() : 0),
      FDownloadPriority(aResourceObject ? aResourceObject->DownloadPriority() : 0) {}

TResourceListItem::~TResourceListItem() {
  StatusCS.MarkDestroyed();
  StoppingCS.MarkDestroyed();
}

quint8 TResourceListItem::Status() {
  TCSGuard Guard(&StatusCS);
  return Guard ? FStatus : LIST_STATUS_QUEUED;
}

void TResourceListItem::SetStatus(quint8 aValue) {
  TCSGuard Guard(&StatusCS);
  if (Guard) FStatus = aValue;
}

bool TResourceListItem::Stopping() {
  TCSGuard Guard(&StoppingCS);
  return Guard && FStopping;
}

void TResourceListItem::SetStopping(bool aValue) {
  TCSGuard Guard(&StoppingCS);
  if (Guard) FStopping = aValue;
}

bool TResourceListItem::EnterGuard() {
  if (!StoppingCS.Enter()) return false;
  if (!FStopping && !FRemovalMark.load() && FResourceObject != nullptr) return true;
  StoppingCS.Leave();
  return false;
}

bool TResourceListItem::CheckStatus() {
  TCSGuard Guard(&StatusCS);
  if (!Guard) return false;
  switch (FStatus) {
    case LIST_STATUS_RETRY_COMPR: FRetryCompr = true; break;
    case LIST_STATUS_RETRY_TIMEOUT: FRetryTimeout = true; break;
    case LIST_STATUS_QUEUED:
    case LIST_STATUS_WAITING_LOGIN: break;
    default: return false;
  }
  FStatus = LIST_STATUS_CLAIMED;
  return true;
}

void TResourceListItem::ProcessResource() {
  if (EnterGuard()) {
    FResourceObject->ProcessElement();
    StoppingCS.Leave();
  }
  SetStatus(LIST_STATUS_FINISHED);
}

bool TResourceListItem::IncResourceRedirectCount(const QString& aDest) {
  if (!EnterGuard()) return false;
  const bool Result = FResourceObject->RedirectCount() < kMaxRedirects && !FResourceObject->RecursiveURI(aDest) &&
                      FResourceObject->SetRedirectedURI(aDest);
  StoppingCS.Leave();
  return Result;
}

void TResourceListItem::SetResourceInfo(const QString& aResponseText, quint8 aResStatus, quint8 aListStatus) {
  if (EnterGuard()) {
    FResourceObject->ResponseText = aResponseText;
    FResourceObject->SetStatus(aResStatus);
    FResourceObject->OwnerSetCompleted();
    StoppingCS.Leave();
  }
  SetStatus(aListStatus);
}

void TResourceListItem::SetResourceInfo(IResourceManagerLink* aDownloadManagerObj, quint8 aResStatus,
                                        quint8 aListStatus) {
  if (EnterGuard()) {
    FResourceObject->SetStatus(aResStatus);
    if (aResStatus == RES_STATUS_IDLE) {
      // Taken after the status, the order the stop path uses too.
      FResourceObject->SetDownloaderThread(nullptr);
      if (aDownloadManagerObj != nullptr) aDownloadManagerObj->DMWT_SendPendingResources();
    } else if (aResStatus == RES_STATUS_PROCESSING && aDownloadManagerObj != nullptr) {
      aDownloadManagerObj->AddResourceTask(FResourceObject);
    }
    StoppingCS.Leave();
  }
  SetStatus(aListStatus);
}

bool TResourceListItem::GetCurrentResourceType(qint32& aResourceType) {
  if (!EnterGuard()) return false;
  aResourceType = FResourceObject->ResourceType();
  StoppingCS.Leave();
  return true;
}

bool TResourceListItem::GetResourceURI(QString& aURI) {
  if (!EnterGuard()) return false;
  const TURI* Requested = FResourceObject->URI();
  aURI = Requested ? Requested->URI() : QString();
  StoppingCS.Leave();
  return true;
}

bool TResourceListItem::GetResourceBaseURI(QString& aBaseURI) {
  if (!EnterGuard()) return false;
  aBaseURI = FResourceObject->BaseURIStr();
  StoppingCS.Leave();
  return true;
}

bool TResourceListItem::GetResourceHost(QString& aHost) {
  if (!EnterGuard()) return false;
  aHost = FResourceObject->Host();
  StoppingCS.Leave();
  return true;
}

bool TResourceListItem::GetResourceHTTPOnHeadersAvailableInfo(QString& aContentType, bool& aIsText) {
  if (!EnterGuard()) return false;
  FResourceObject->SetContentType(aContentType);
  aContentType = FResourceObject->ContentType();
  aIsText = FResourceObject->IsText();
  StoppingCS.Leave();
  return true;
}

bool TResourceListItem::GetResourceFILEInfo(QString& aFilePath) {
  if (!EnterGuard()) return false;
  const TURI* Requested = FResourceObject->URI();
  aFilePath = Requested ? Requested->FilePath() : QString();
  StoppingCS.Leave();
  return true;
}

bool TResourceListItem::GetResourceFTPInfo(bool& aHasOldResElement, TDateTime& aOldResLastModified) {
  if (!EnterGuard()) return false;
  aHasOldResElement = FResourceObject->OldResElement() != nullptr;
  aOldResLastModified = aHasOldResElement ? FResourceObject->OldResLastModified() : 0;
  StoppingCS.Leave();
  return true;
}

void TResourceListItem::SetResourceTime(TDateTime aRequestTime, TDateTime aResponseTime) {
  if (!EnterGuard()) return;
  FResourceObject->RequestTime = aRequestTime;
  FResourceObject->ResponseTime = aResponseTime;
  StoppingCS.Leave();
}

void TResourceListItem::SetResourceLastModified(TDateTime aLastModified) {
  if (!EnterGuard()) return;
  FResourceObject->LastModified = aLastModified;
  StoppingCS.Leave();
}

void TResourceListItem::SetResourceContentType(const QString& aContentType) {
  if (!EnterGuard()) return;
  FResourceObject->SetContentType(aContentType);
  StoppingCS.Leave();
}

void TResourceListItem::SetResourceAuthRequired(bool aAuthRequired) {
  if (!EnterGuard()) return;
  FResourceObject->AuthRequired = aAuthRequired;
  StoppingCS.Leave();
}

void TResourceListItem::SendResourceStatus(qint32 aStatus) {
  if (!EnterGuard()) return;
  FResourceObject->OwnerSendStatus(aStatus);
  StoppingCS.Leave();
}

void TResourceListItem::CopyServerInfo(const THTTPResourceInfo& aInfo) {
  // Every kind that answers IsText or IsYandexSB is a text element.
  if (FResourceObject->IsText() || FResourceObject->IsYandexSB())
    static_cast<TTextResourceElement*>(FResourceObject)->ServerInfo = aInfo.ServerInfo;
}

void TResourceListItem::ApplyHTTPMetadata(const THTTPResourceInfo& aInfo) {
  TResourceElement* E = FResourceObject;
  E->SetOldResElement(nullptr);
  E->LastModified = aInfo.LastModified;
  E->ETag = aInfo.ETag;
  E->SetContentType(aInfo.ContentType);
  E->OrigContentType = aInfo.ContentType;
  E->SetCharSet(aInfo.CharSet);
  E->Expires = aInfo.Expires;
  E->CacheControl()->SetRawValue(aInfo.CacheControl);
  E->Age = aInfo.Age;
  E->Date = aInfo.Date;
  E->SetStatus(RES_STATUS_PROCESSING);
  E->ThreadStatus = aInfo.ThreadStatus;
}

void TResourceListItem::SetResourceInfo(QIODevice* aStream, IResourceManagerLink* aDownloadManagerObj,
                                        quint8 aListStatus, bool aReplace, bool aAlreadyDecoded,
                                        const THTTPResourceInfo& aHTTPResourceInfo) {
  if (EnterGuard()) {
    TResourceElement* E = FResourceObject;
    if (aReplace) {
      if (!E->CopyResource(E->OldResElement())) {
        E->SetStatus(RES_STATUS_PROCESSING_ERROR);
        E->OwnerSetCompleted();
      } else if (E->IsCacheCopy) {
        CopyServerInfo(aHTTPResourceInfo);
        ApplyHTTPMetadata(aHTTPResourceInfo);
        if (aStream != nullptr && aStream->size() > 0) E->LoadFromStream(aStream);
        if (aDownloadManagerObj != nullptr) aDownloadManagerObj->AddResourceTask(E);
      } else if (E->IsStyle()) {
        E->SetStatus(RES_STATUS_PROCESSING);
        if (aDownloadManagerObj != nullptr) aDownloadManagerObj->AddResourceTask(E);
      } else {
        E->SetStatus(RES_STATUS_OK);
        E->OwnerSetCompleted();
      }
    } else {
      CopyServerInfo(aHTTPResourceInfo);
      if (E->IsText() || E->IsYandexSB()) E->AlreadyDecoded = aAlreadyDecoded;
      ApplyHTTPMetadata(aHTTPResourceInfo);
      E->LoadFromStream(aStream);
      if (aDownloadManagerObj != nullptr) {
        aDownloadManagerObj->AddResourceTask(E);
        if (aDownloadManagerObj->MaxDatabaseSize() > 0 && (E->IsCacheableOnDisk() || E->AlwaysStore()))
          aDownloadManagerObj->StoreResourceElement(E);
      }
    }
    StoppingCS.Leave();
  }
  SetStatus(aListStatus);
}
