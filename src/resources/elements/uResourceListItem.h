#pragma once
// A child thread's queue entry for one element. It stands between the thread and
// the element and refuses to touch the element once the element is being stopped
// or the entry is to be removed; its stop lock serialises the two.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <atomic>
#include <memory>

#include "foundation/uCriticalSectionWrapper.h"
#include "foundation/uMyHashedString.h"
#include "foundation/uRecordTypes.h"
#include "resources/elements/uResourceKindViews.h"

class TResourceElement;
class QIODevice;
struct THTTPResourceInfo;
class IResourceFetchThread;
class IResourceManagerLink;
class TMultiPartFormDataStream;
struct TPictureToList;

constexpr quint8 LIST_STATUS_QUEUED = 0;
constexpr quint8 LIST_STATUS_RETRY_COMPR = 1;
constexpr quint8 LIST_STATUS_RETRY_TIMEOUT = 2;
constexpr quint8 LIST_STATUS_CLAIMED = 3;
constexpr quint8 LIST_STATUS_WAITING_LOGIN = 4;
constexpr quint8 LIST_STATUS_FINISHED = 5;
constexpr qint32 kMaxRedirects = 10;

// The text is the element's requested address at creation.
class TResourceListItem : public TMyHashedString {
 public:
  TResourceListItem(TResourceElement* aResourceObject, quint32 aID);
  TResourceListItem(const TResourceListItem&) = delete;
  TResourceListItem& operator=(const TResourceListItem&) = delete;
  ~TResourceListItem();

  qint32 ID() const { return FID; }
  qint32 ResourceID() const { return FResourceID; }
  qint32 ResourceType() const { return FResourceType; }
  quint8 DownloadPriority() const { return FDownloadPriority; }
  bool RetryCompr() const { return FRetryCompr; }
  bool RetryTimeout() const { return FRetryTimeout; }
  // Written under the child thread's queue lock.
  bool RemovalMark() const { return FRemovalMark.load(); }
  void SetRemovalMark(bool aValue) { FRemovalMark.store(aValue); }
  quint8 Status();
  void SetStatus(quint8 aValue);
  bool Stopping();
  // Waits for a running hand-over or processing; afterwards the entry leaves the
  // element alone.
  void SetStopping(bool aValue);

  bool CheckStatus();
  // The element is still linked to that fetch thread: not stopped, nor handed to
  // another thread since it was queued here.
  bool LinkedTo(const IResourceFetchThread* aThread);
  // A text that turned into a picture leaves it in aPicture; the task thread lists
  // it outside its queue lock, then calls FinishPicture.
  void ProcessResource(TPictureToList& aPicture);
  void FinishPicture(TPictureToList& aPicture);
  // Follows a redirect: at most kMaxRedirects, never into a parent document, and
  // only to web addresses.
  bool IncResourceRedirectCount(const QString& aDest);

  // Failures and cancellations.
  void SetResourceInfo(const QString& aResponseText, quint8 aResStatus, quint8 aListStatus);
  // Protocols without HTTP headers; an empty aContentType keeps the element's.
  void SetResourceInfo(QIODevice* aStream, IResourceManagerLink* aDownloadManagerObj, quint8 aResStatus,
                       quint8 aListStatus, const QString& aContentType);
  // Status only: 0 sends the element back to the fetch dispatcher, 2 to the tasks.
  void SetResourceInfo(IResourceManagerLink* aDownloadManagerObj, quint8 aResStatus, quint8 aListStatus);
  // An answer without HTTP headers for an element that keeps a copy (FTP); with
  // aReplace the copy is still current.
  void SetResourceInfo(QIODevice* aStream, IResourceManagerLink* aDownloadManagerObj, quint8 aListStatus,
                       bool aReplace);

  // An HTTP answer; with aReplace the server confirmed the kept copy.
  void SetResourceInfo(QIODevice* aStream, IResourceManagerLink* aDownloadManagerObj, quint8 aListStatus,
                       bool aReplace, bool aAlreadyDecoded, const THTTPResourceInfo& aHTTPResourceInfo);

  bool GetCurrentResourceType(qint32& aResourceType);
  bool GetResourceURI(QString& aURI);
  bool GetResourceBaseURI(QString& aBaseURI);
  bool GetResourceHost(QString& aHost);
  // The request data of an HTTP fetch. The validators of the kept copy are only
  // given when the element revalidates one; aSource is the form body of a POST
  // that a form asked for, nullptr otherwise.
  bool GetResourceHTTPInfo(QString& aBaseURIPath, QString& aReferer, QString& aETag, TDateTime& aLastModified,
                           qint32& aResourceType, bool& aDocIsReloading, bool& aHasOldResElement,
                           std::unique_ptr<TMultiPartFormDataStream>& aSource);
  // Stores the received header value first, then gives back the normalised type.
  bool GetResourceHTTPOnHeadersAvailableInfo(QString& aContentType, bool& aIsText);
  // A text element that takes its answer whatever its type (the media player's
  // playlist): the content-type actions do not send it elsewhere.
  bool GetResourceIgnoresContentType(bool& aIgnores);
  bool GetResourceFILEInfo(QString& aFilePath);
  bool GetResourceHTTPOnGetCookiesInfo(QStringList& aDocHosts);
  bool GetResourceSSLIOHandlerCertVerifyInfo(bool& aIsText);
  bool GetResourceFTPInfo(bool& aHasOldResElement, TDateTime& aOldResLastModified);
  // The most body bytes the element takes, 0 for any size.
  bool GetResourceContentLimit(qint64& aLimit);
  // The body of the message part a cid: address names and the part's content type
  // (empty when its message gives none); false when no owner has it.
  bool GetResourceCIDInfo(QByteArray& aStream, QString& aContentType);

  // The kind getters copy nothing out of an element of another kind.
  bool GetResourceNNTPInfo(qint32& aResourceType);
  bool GetResourceNNTPNewsgroupsListInfo(TDateTime& aListDate);
  bool GetResourceNNTPHeadersInfo(QString& aHost, QString& aNewsgroup, qint32& aNewsgroupID, bool& aMustRefresh);
  bool GetResourceNNTPArticleInfo(QString& aHost, QString& aNewsgroup, QString& aMessageID, qint64& aMessageNumber);
  bool GetResourceNNTPPostArticleInfo(QString& aHost, QString& aNewsgroup);
  // The log-in a news task took from its server's record; false without one.
  bool GetResourceNNTPLogin(QString& aUsername, QString& aPassword);
  bool GetResourceEmailConfig(TEmailConfig& aConfig);
  bool GetResourceEmailConfigCheck(bool& aConfigCheck);
  bool GetResourceJSON(QString& aPOSTData, qint32& aType);
  // The article to post, as its MIME text.
  [[nodiscard]] bool CopyResourceArticle(QByteArray& aArticle);
  // The e-mail to send.
  bool CopyResourceMessage(TOutgoingMessage& aMessage);

  void SetResourceTime(TDateTime aRequestTime, TDateTime aResponseTime);
  void SetResourceLastModified(TDateTime aLastModified);
  void SetResourceContentType(const QString& aContentType);
  void SetResourceAuthRequired(bool aAuthRequired);
  // Before the failure is handed over: the transfer was cut at the element's limit.
  void SetResourceContentLimitExceeded();
  void SetResourceDateTime(TDateTime aDateTime);
  void SetResourceNewItems(quint32 aNewItems);
  // The article as the server sent it.
  void SetResourceArticle(const QByteArray& aArticle);
  void SetResourceNewsgroupsList(const TNewsgroupList& aSrcNewsGroupsList);

  void SendResourceStatus(qint32 aStatus);
  void SendNNTPHeadersAvailable(qint32 aPosition);
  void SendPanelNewMsgAvailable(qint32 aCounter, qint32 aFolderID);
  void SendPanelTotalMsg(qint32 aCounter);
  void SendPanelCheckedAccount();

 private:
  // Runs aWork on the element under the stop lock, unless the element is being
  // stopped, the entry is to be removed or there is no element; an error inside
  // counts as refused (logged). Answers whether aWork ran to its end.
  template <typename Work>
  bool WithElement(Work&& aWork);
  // The same for the element seen as one of its kinds; false for another kind.
  template <typename Kind, typename Work>
  bool WithKind(Work&& aWork);
  // The kept copy is still current: the element becomes a copy of it.
  void ReplaceByKeptCopy(QIODevice* aStream, IResourceManagerLink* aDownloadManagerObj,
                         const THTTPResourceInfo* aHTTPResourceInfo);
  void ApplyHTTPMetadata(const THTTPResourceInfo& aInfo);
  void CopyServerInfo(const THTTPResourceInfo& aInfo);

  // Guards FStatus and the retry flags that CheckStatus sets with it.
  TCriticalSectionWrapper StatusCS;
  // Guards FStopping and is held around every hand-over to the element, so that a
  // stop waits for a running one. Taken after the queue lock, before the element's
  // locks; never together with StatusCS.
  TCriticalSectionWrapper StoppingCS;
  TResourceElement* FResourceObject;
  qint32 FResourceID;
  qint32 FID;
  qint32 FResourceType;
  quint8 FStatus = LIST_STATUS_QUEUED;
  quint8 FDownloadPriority;
  std::atomic<bool> FRemovalMark{false};
  bool FStopping = false;
  bool FRetryCompr = false;
  bool FRetryTimeout = false;
};
