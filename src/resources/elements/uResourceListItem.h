#pragma once
// A child thread's queue entry for one element. It stands between the thread and
// the element and refuses to touch the element once the element is being stopped
// or the entry is to be removed; its stop lock serialises the two.
#include <QString>
#include <QtGlobal>
#include <atomic>

#include "foundation/uCriticalSectionWrapper.h"
#include "foundation/uRecordTypes.h"

class TResourceElement;
class QIODevice;
struct THTTPResourceInfo;
class IResourceManagerLink;

constexpr quint8 LIST_STATUS_QUEUED = 0;
constexpr quint8 LIST_STATUS_RETRY_COMPR = 1;
constexpr quint8 LIST_STATUS_RETRY_TIMEOUT = 2;
constexpr quint8 LIST_STATUS_CLAIMED = 3;
constexpr quint8 LIST_STATUS_WAITING_LOGIN = 4;
constexpr quint8 LIST_STATUS_FINISHED = 5;
constexpr qint32 kMaxRedirects = 10;

class TResourceListItem {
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
  void ProcessResource();
  // Follows a redirect: at most kMaxRedirects, never into a parent document, and
  // only to web addresses.
  bool IncResourceRedirectCount(const QString& aDest);

  // Failures and cancellations.
  void SetResourceInfo(const QString& aResponseText, quint8 aResStatus, quint8 aListStatus);
  // Status only: 0 sends the element back to the fetch dispatcher, 2 to the tasks.
  void SetResourceInfo(IResourceManagerLink* aDownloadManagerObj, quint8 aResStatus, quint8 aListStatus);

  // An HTTP answer; with aReplace the server confirmed the kept copy.
  void SetResourceInfo(QIODevice* aStream, IResourceManagerLink* aDownloadManagerObj, quint8 aListStatus,
                       bool aReplace, bool aAlreadyDecoded, const THTTPResourceInfo& aHTTPResourceInfo);

  bool GetCurrentResourceType(qint32& aResourceType);
  bool GetResourceURI(QString& aURI);
  bool GetResourceBaseURI(QString& aBaseURI);
  bool GetResourceHost(QString& aHost);
  // Stores the received header value first, then gives back the normalised type.
  bool GetResourceHTTPOnHeadersAvailableInfo(QString& aContentType, bool& aIsText);
  bool GetResourceFILEInfo(QString& aFilePath);
  bool GetResourceFTPInfo(bool& aHasOldResElement, TDateTime& aOldResLastModified);
  void SetResourceTime(TDateTime aRequestTime, TDateTime aResponseTime);
  void SetResourceLastModified(TDateTime aLastModified);
  void SetResourceContentType(const QString& aContentType);
  void SetResourceAuthRequired(bool aAuthRequired);
  void SendResourceStatus(qint32 aStatus);

 private:
  // Enters the stop lock and answers whether the element may be touched.
  bool EnterGuard();
  void ApplyHTTPMetadata(const THTTPResourceInfo& aInfo);
  void CopyServerInfo(const THTTPResourceInfo& aInfo);

  TCriticalSectionWrapper StatusCS;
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
