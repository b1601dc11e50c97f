#include "resources/elements/uResourceListItem.h"

#include <exception>

#include "foundation/uBrowserRecords.h"
#include "resources/elements/uMultipartFormData.h"
#include "resources/elements/uResourceElement.h"
#include "resources/elements/uResourceManagerLink.h"
#include "resources/elements/uResourcesLog.h"
#include "resources/elements/uTextResourceElement.h"

namespace {

QString RequestedAddress(const TResourceElement* aElement) {
  const TURI* Requested = aElement != nullptr ? aElement->URI() : nullptr;
  return Requested != nullptr ? Requested->URI() : QString();
}

}  // namespace

template <typename Work>
bool TResourceListItem::WithElement(Work&& aWork) {
  TCSGuard Guard(&StoppingCS);
  if (!Guard || FStopping || FRemovalMark.load() || FResourceObject == nullptr) return false;
  // Where a child thread runs an element's code: an element that fails on what it
  // was given (a page, a picture, an answer) counts as refused, and its entry is
  // finished like any other, so that the queue goes on.
  try {
    aWork(*FResourceObject);
    return true;
  } catch (const std::exception& E) {
    qCWarning(lcResources).noquote() << "resource" << FResourceID << "failed:" << E.what();
    return false;
  }
}

template <typename Kind, typename Work>
bool TResourceListItem::WithKind(Work&& aWork) {
  bool IsKind = false;
  const bool Ran = WithElement([&](TResourceElement& E) {
    if (auto* K = dynamic_cast<Kind*>(&E)) {
      IsKind = true;
      aWork(E, *K);
    }
  });
  return Ran && IsKind;
}

TResourceListItem::TResourceListItem(TResourceElement* aResourceObject, quint32 aID)
    : TMyHashedString(RequestedAddress(aResourceObject)),
      FResourceObject(aResourceObject),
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

bool TResourceListItem::LinkedTo(const IResourceFetchThread* aThread) {
  bool Linked = false;
  WithElement([&](TResourceElement& E) { Linked = E.DownloaderThread() == aThread; });
  return Linked;
}

void TResourceListItem::ProcessResource(TPictureToList& aPicture) {
  WithElement([&](TResourceElement& E) {
    if (auto* Text = dynamic_cast<TTextResourceElement*>(&E))
      Text->ProcessElementLeavingPicture(aPicture);
    else
      E.ProcessElement();
  });
  SetStatus(LIST_STATUS_FINISHED);
}

void TResourceListItem::FinishPicture(TPictureToList& aPicture) {
  WithKind<TTextResourceElement>([&](TResourceElement&, TTextResourceElement& Text) { Text.FinishPicture(aPicture); });
  // A text removed meanwhile: its picture stays listed, and is decoded all the same.
  aPicture.Finish(nullptr);
}

bool TResourceListItem::IncResourceRedirectCount(const QString& aDest) {
  bool Result = false;
  WithElement([&](TResourceElement& E) {
    Result = E.RedirectCount() < kMaxRedirects && !E.RecursiveURI(aDest) && E.SetRedirectedURI(aDest);
  });
  return Result;
}

// ---- result hand-over -----------------------------------------------------------

void TResourceListItem::SetResourceInfo(const QString& aResponseText, quint8 aResStatus, quint8 aListStatus) {
  WithElement([&](TResourceElement& E) {
    E.ResponseText = aResponseText;
    E.SetStatus(aResStatus);
    E.OwnerSetCompleted();
  });
  SetStatus(aListStatus);
}

void TResourceListItem::SetResourceInfo(QIODevice* aStream, IResourceManagerLink* aDownloadManagerObj,
                                        quint8 aResStatus, quint8 aListStatus, const QString& aContentType) {
  WithElement([&](TResourceElement& E) {
    E.SetStatus(aResStatus);
    E.LoadFromStream(aStream);
    if (!aContentType.isEmpty()) E.SetContentType(aContentType);
    if (aDownloadManagerObj != nullptr) aDownloadManagerObj->AddResourceTask(&E);
  });
  SetStatus(aListStatus);
}

void TResourceListItem::SetResourceInfo(IResourceManagerLink* aDownloadManagerObj, quint8 aResStatus,
                                        quint8 aListStatus) {
  WithElement([&](TResourceElement& E) {
    E.SetStatus(aResStatus);
    if (aResStatus == RES_STATUS_IDLE) {
      // Taken after the status, the order the stop path uses too.
      E.SetDownloaderThread(nullptr);
      if (aDownloadManagerObj != nullptr) aDownloadManagerObj->DMWT_SendPendingResources();
    } else if (aResStatus == RES_STATUS_PROCESSING && aDownloadManagerObj != nullptr) {
      aDownloadManagerObj->AddResourceTask(&E);
    }
  });
  SetStatus(aListStatus);
}

void TResourceListItem::SetResourceInfo(QIODevice* aStream, IResourceManagerLink* aDownloadManagerObj,
                                        quint8 aListStatus, bool aReplace) {
  WithElement([&](TResourceElement& E) {
    if (aReplace) {
      ReplaceByKeptCopy(aStream, aDownloadManagerObj, nullptr);
      return;
    }
    E.SetStatus(RES_STATUS_PROCESSING);
    E.LoadFromStream(aStream);
    if (aDownloadManagerObj != nullptr) aDownloadManagerObj->AddResourceTask(&E);
  });
  SetStatus(aListStatus);
}

void TResourceListItem::SetResourceInfo(QIODevice* aStream, IResourceManagerLink* aDownloadManagerObj,
                                        quint8 aListStatus, bool aReplace, bool aAlreadyDecoded,
                                        const THTTPResourceInfo& aHTTPResourceInfo) {
  WithElement([&](TResourceElement& E) {
    if (aReplace) {
      ReplaceByKeptCopy(aStream, aDownloadManagerObj, &aHTTPResourceInfo);
      return;
    }
    CopyServerInfo(aHTTPResourceInfo);
    if (E.IsText() || E.IsYandexSB()) E.AlreadyDecoded = aAlreadyDecoded;
    ApplyHTTPMetadata(aHTTPResourceInfo);
    E.LoadFromStream(aStream);
    if (aDownloadManagerObj != nullptr) {
      // Stored first: once the task pool has it, the element may be done with and
      // freed by its owner at any moment.
      if (aDownloadManagerObj->MaxDatabaseSize() > 0 && (E.IsCacheableOnDisk() || E.AlwaysStore()))
        aDownloadManagerObj->StoreResourceElement(&E);
      aDownloadManagerObj->AddResourceTask(&E);
    }
  });
  SetStatus(aListStatus);
}

void TResourceListItem::ReplaceByKeptCopy(QIODevice* aStream, IResourceManagerLink* aDownloadManagerObj,
                                          const THTTPResourceInfo* aHTTPResourceInfo) {
  TResourceElement* E = FResourceObject;
  if (!E->CopyResource(E->OldResElement())) {
    E->SetStatus(RES_STATUS_PROCESSING_ERROR);
    E->OwnerSetCompleted();
  } else if (aHTTPResourceInfo != nullptr && E->IsCacheCopy) {
    // A copy read back from the cache database is processed again with the new metadata.
    CopyServerInfo(*aHTTPResourceInfo);
    ApplyHTTPMetadata(*aHTTPResourceInfo);
    if (aStream != nullptr && aStream->size() > 0) E->LoadFromStream(aStream);
    if (aDownloadManagerObj != nullptr) aDownloadManagerObj->AddResourceTask(E);
  } else if (E->IsStyle()) {
    E->SetStatus(RES_STATUS_PROCESSING);
    if (aDownloadManagerObj != nullptr) aDownloadManagerObj->AddResourceTask(E);
  } else {
    E->SetStatus(RES_STATUS_OK);
    E->OwnerSetCompleted();
    if (auto* Image = dynamic_cast<IImageResourceKind*>(E)) Image->StartAnimation();
  }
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
  E->Age = aInfo.Age;
  E->Date = aInfo.Date;
  E->SetStatus(RES_STATUS_PROCESSING);
  E->SetResponseCaching(aInfo.CacheControl, aInfo.ThreadStatus);
}

// ---- request getters ------------------------------------------------------------

bool TResourceListItem::GetCurrentResourceType(qint32& aResourceType) {
  return WithElement([&](TResourceElement& E) { aResourceType = E.ResourceType(); });
}

bool TResourceListItem::GetResourceURI(QString& aURI) {
  return WithElement([&](TResourceElement& E) { aURI = RequestedAddress(&E); });
}

bool TResourceListItem::GetResourceBaseURI(QString& aBaseURI) {
  return WithElement([&](TResourceElement& E) { aBaseURI = E.BaseURIStr(); });
}

bool TResourceListItem::GetResourceHost(QString& aHost) {
  return WithElement([&](TResourceElement& E) { aHost = E.Host(); });
}

bool TResourceListItem::GetResourceHTTPInfo(QString& aBaseURIPath, QString& aReferer, QString& aETag,
                                            TDateTime& aLastModified, qint32& aResourceType, bool& aDocIsReloading,
                                            bool& aHasOldResElement,
                                            std::unique_ptr<TMultiPartFormDataStream>& aSource) {
  return WithElement([&](TResourceElement& E) {
    const TURI* Base = E.BaseURI();
    aBaseURIPath = Base != nullptr ? Base->Path() : QString();
    aReferer = E.Referer;
    aResourceType = E.ResourceType();
    aHasOldResElement = E.OldResElement() != nullptr;
    aLastModified = aHasOldResElement ? E.OldResLastModified() : 0;
    aETag = aHasOldResElement ? E.OldResETag() : QString();
    aDocIsReloading = aHasOldResElement && E.GetDocIsReloading();
    aSource.reset();
    if (E.HTTPMethod == kHTTPMethodPost) E.CreateMultipartFormData(aSource);
  });
}

bool TResourceListItem::GetResourceHTTPOnGetCookiesInfo(QStringList& aDocHosts) {
  return WithElement([&](TResourceElement& E) { E.GetDocHosts(aDocHosts); });
}

bool TResourceListItem::GetResourceHTTPOnHeadersAvailableInfo(QString& aContentType, bool& aIsText) {
  return WithElement([&](TResourceElement& E) {
    E.SetContentType(aContentType);
    aContentType = E.ContentType();
    aIsText = E.IsText();
  });
}

bool TResourceListItem::GetResourceIgnoresContentType(bool& aIgnores) {
  return WithElement([&](TResourceElement& E) {
    const auto* Text = dynamic_cast<const TTextResourceElement*>(&E);
    aIgnores = Text != nullptr && Text->IgnoreContentType;
  });
}

bool TResourceListItem::GetResourceSSLIOHandlerCertVerifyInfo(bool& aIsText) {
  return WithElement([&](TResourceElement& E) { aIsText = E.IsText(); });
}

bool TResourceListItem::GetResourceFILEInfo(QString& aFilePath) {
  return WithElement([&](TResourceElement& E) {
    const TURI* Requested = E.URI();
    aFilePath = Requested != nullptr ? Requested->FilePath() : QString();
  });
}

bool TResourceListItem::GetResourceFTPInfo(bool& aHasOldResElement, TDateTime& aOldResLastModified) {
  return WithElement([&](TResourceElement& E) {
    aHasOldResElement = E.OldResElement() != nullptr;
    aOldResLastModified = aHasOldResElement ? E.OldResLastModified() : 0;
  });
}

bool TResourceListItem::GetResourceContentLimit(qint64& aLimit) {
  return WithElement([&](TResourceElement& E) { aLimit = E.ContentLimit; });
}

bool TResourceListItem::GetResourceCIDInfo(QByteArray& aStream, QString& aContentType) {
  bool Found = false;
  WithElement([&](TResourceElement& E) { Found = E.CopyCIDToStream(aStream, aContentType); });
  return Found;
}

bool TResourceListItem::GetResourceNNTPInfo(qint32& aResourceType) {
  return WithElement([&](TResourceElement& E) { aResourceType = E.ResourceType(); });
}

bool TResourceListItem::GetResourceNNTPNewsgroupsListInfo(TDateTime& aListDate) {
  return WithKind<INNTPListResourceKind>([&](TResourceElement&, INNTPListResourceKind& K) { aListDate = K.ListDate(); });
}

bool TResourceListItem::GetResourceNNTPHeadersInfo(QString& aHost, QString& aNewsgroup, qint32& aNewsgroupID,
                                                   bool& aMustRefresh) {
  return WithKind<INNTPResourceKind>([&](TResourceElement& E, INNTPResourceKind& K) {
    aHost = E.Host();
    aNewsgroup = K.GetNewsGroup();
    aNewsgroupID = K.NewsgroupID();
    const auto* Headers = dynamic_cast<const INNTPHeadersResourceKind*>(&K);
    aMustRefresh = Headers != nullptr && Headers->MustRefresh();
  });
}

bool TResourceListItem::GetResourceNNTPArticleInfo(QString& aHost, QString& aNewsgroup, QString& aMessageID,
                                                   qint64& aMessageNumber) {
  return WithKind<INNTPArticleResourceKind>([&](TResourceElement& E, INNTPArticleResourceKind& K) {
    aHost = E.Host();
    aNewsgroup = K.GetNewsGroup();
    aMessageID = K.GetMessageID();
    aMessageNumber = K.GetMessageNumber();
  });
}

bool TResourceListItem::GetResourceNNTPPostArticleInfo(QString& aHost, QString& aNewsgroup) {
  return WithKind<INNTPPostResourceKind>([&](TResourceElement& E, INNTPPostResourceKind& K) {
    aHost = E.Host();
    aNewsgroup = K.GetNewsGroup();
  });
}

bool TResourceListItem::GetResourceNNTPLogin(QString& aUsername, QString& aPassword) {
  bool Given = false;
  const bool Read = WithKind<INNTPResourceKind>(
      [&](TResourceElement&, INNTPResourceKind& K) { Given = K.GetLogin(aUsername, aPassword); });
  return Read && Given;
}

bool TResourceListItem::GetResourceEmailConfig(TEmailConfig& aConfig) {
  return WithKind<IEmailResourceKind>([&](TResourceElement&, IEmailResourceKind& K) { K.CopyConfig(aConfig); });
}

bool TResourceListItem::GetResourceEmailConfigCheck(bool& aConfigCheck) {
  return WithKind<IEmailResourceKind>([&](TResourceElement&, IEmailResourceKind& K) { aConfigCheck = K.ConfigCheck(); });
}

bool TResourceListItem::GetResourceJSON(QString& aPOSTData, qint32& aType) {
  return WithKind<IJSONResourceKind>([&](TResourceElement&, IJSONResourceKind& K) {
    aPOSTData = K.POSTData();
    aType = K.JSONRequestType();
  });
}

bool TResourceListItem::CopyResourceArticle(QByteArray& aArticle) {
  return WithKind<INNTPPostResourceKind>([&](TResourceElement&, INNTPPostResourceKind& K) {
    aArticle.clear();
    K.CopyToArticle(aArticle);
  });
}

bool TResourceListItem::CopyResourceMessage(TOutgoingMessage& aMessage) {
  return WithKind<IEmailPostResourceKind>([&](TResourceElement&, IEmailPostResourceKind& K) {
    aMessage = TOutgoingMessage();
    K.CopyToMessage(aMessage);
  });
}

// ---- result setters -------------------------------------------------------------

void TResourceListItem::SetResourceTime(TDateTime aRequestTime, TDateTime aResponseTime) {
  WithElement([&](TResourceElement& E) {
    E.RequestTime = aRequestTime;
    E.ResponseTime = aResponseTime;
  });
}

void TResourceListItem::SetResourceLastModified(TDateTime aLastModified) {
  WithElement([&](TResourceElement& E) { E.LastModified = aLastModified; });
}

void TResourceListItem::SetResourceContentType(const QString& aContentType) {
  WithElement([&](TResourceElement& E) { E.SetContentType(aContentType); });
}

void TResourceListItem::SetResourceAuthRequired(bool aAuthRequired) {
  WithElement([&](TResourceElement& E) { E.AuthRequired = aAuthRequired; });
}

void TResourceListItem::SetResourceContentLimitExceeded() {
  WithElement([](TResourceElement& E) { E.ContentLimitExceeded = true; });
}

void TResourceListItem::SetResourceDateTime(TDateTime aDateTime) {
  WithKind<ISNTPResourceKind>([&](TResourceElement&, ISNTPResourceKind& K) { K.SetDateTime(aDateTime); });
}

void TResourceListItem::SetResourceNewItems(quint32 aNewItems) {
  WithKind<INewItemsResourceKind>([&](TResourceElement&, INewItemsResourceKind& K) { K.SetNewItems(aNewItems); });
}

void TResourceListItem::SetResourceArticle(const QByteArray& aArticle) {
  WithKind<INNTPArticleResourceKind>(
      [&](TResourceElement&, INNTPArticleResourceKind& K) { K.CopyFromArticle(aArticle); });
}

void TResourceListItem::SetResourceNewsgroupsList(const TNewsgroupList& aSrcNewsGroupsList) {
  WithKind<INNTPListResourceKind>(
      [&](TResourceElement&, INNTPListResourceKind& K) { K.CopyFromNewsGroupsList(aSrcNewsGroupsList); });
}

// ---- notices to the owners ------------------------------------------------------

void TResourceListItem::SendResourceStatus(qint32 aStatus) {
  WithElement([&](TResourceElement& E) { E.OwnerSendStatus(aStatus); });
}

void TResourceListItem::SendNNTPHeadersAvailable(qint32 aPosition) {
  WithKind<INNTPHeadersResourceKind>(
      [&](TResourceElement&, INNTPHeadersResourceKind& K) { K.SendHeadersAvailable(aPosition); });
}

void TResourceListItem::SendPanelNewMsgAvailable(qint32 aCounter, qint32 aFolderID) {
  WithKind<IEmailResourceKind>(
      [&](TResourceElement&, IEmailResourceKind& K) { K.SendPanelNewMsgAvailable(aCounter, aFolderID); });
}

void TResourceListItem::SendPanelTotalMsg(qint32 aCounter) {
  WithKind<IEmailResourceKind>([&](TResourceElement&, IEmailResourceKind& K) { K.SendPanelTotalMsg(aCounter); });
}

void TResourceListItem::SendPanelCheckedAccount() {
  WithKind<IEmailResourceKind>([](TResourceElement&, IEmailResourceKind& K) { K.SendPanelCheckedAccount(); });
}
