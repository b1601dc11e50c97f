#pragma once
// The queue between a web tab and the runtime for the tab's own small fetches (its
// favicon, its large icon, a media player's resource). The tab adds items on its
// main thread; the runtime thread that serves the tab's URL-request component turns
// every waiting item into a running request, gathers its bytes and, once complete,
// hands them to the consumer. A running request is known by the "X-Request-ID"
// header it carries, a GUID of its own, since the runtime hands a fresh wrapper of
// the request with every call.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "foundation/uCriticalSectionWrapper.h"

class ICefRequestContext;
class ICefUrlRequest;
class ICefUrlrequestClient;

// What a tab's worker thread takes from the queue: a copy of a finished download,
// named by the pair (document id, request id). False when it keeps nothing (no bytes).
// Called with the queue's lock held: the consumer's own lock comes second.
class IPendingResourceConsumer {
 public:
  [[nodiscard]] virtual bool CopyFromStream(const QByteArray& aStream, const QString& aURL,
                                            const QString& aCurrentDocURI, const QString& aInitialDocURI,
                                            qint32 aRequestID, qint32 aRequestType, qint32 aDocID) = 0;

 protected:
  ~IPendingResourceConsumer() = default;
};

// What the bytes are for; the queue passes it on untouched.
constexpr qint32 PENDING_REQUEST_FAVICON = 1;
constexpr qint32 PENDING_REQUEST_BIG_FAVICON = 2;
constexpr qint32 PENDING_REQUEST_MEDIA = 3;

// One queued fetch. Its operations take no lock: only the manager calls them, under
// its own.
class TPendingURLRequestItem {
 public:
  enum TStatus : qint32 { Pending = 0, Working = 1, Cancelled = 2, Completed = 3, Failed = 4 };

  TPendingURLRequestItem() = default;
  TPendingURLRequestItem(const TPendingURLRequestItem&) = delete;
  TPendingURLRequestItem& operator=(const TPendingURLRequestItem&) = delete;
  // Cancels a running request.
  ~TPendingURLRequestItem();

  // Starts the runtime request (GET, stored credentials allowed, the item's user
  // agent when it has one) with aClient in aContext (null: the global context). Only
  // with a client and while pending; false, still pending, when the runtime makes
  // no request.
  [[nodiscard]] bool CreateURLRequest(qint32 aRequestID, const TRefPtr<ICefUrlrequestClient>& aClient,
                                      const TRefPtr<ICefRequestContext>& aContext);
  // Whether aRequest carries this item's "X-Request-ID" (exact text).
  [[nodiscard]] bool SameAs(const TRefPtr<ICefUrlRequest>& aRequest) const;
  // Appends the bytes of this item's running request.
  [[nodiscard]] bool AddData(const TRefPtr<ICefUrlRequest>& aRequest, const void* aData, std::uint64_t aLength);
  // Completes this item's running request once: Completed on the runtime's success,
  // Failed on anything else. The response's address is kept: after a redirect it is
  // where the bytes came from.
  [[nodiscard]] bool RequestComplete(const TRefPtr<ICefUrlRequest>& aRequest);
  // Cancels a running request.
  bool CancelRequest();

  const QString& RequestURI() const { return FRequestURI; }
  // Where the bytes came from: the response's address once the request completed
  // with one, else the requested address.
  const QString& ResponseURI() const { return FResponseURI.isEmpty() ? FRequestURI : FResponseURI; }
  const QString& CurrentDocURI() const { return FCurrentDocURI; }
  const QString& InitialDocURI() const { return FInitialDocURI; }
  const QString& UserAgent() const { return FUserAgent; }
  qint32 RequestID() const { return FRequestID; }
  qint32 DocID() const { return FDocID; }
  qint32 RequestType() const { return FRequestType; }
  qint32 Status() const { return FStatus; }
  const TRefPtr<ICefUrlRequest>& URLRequest() const { return FURLRequest; }
  // The bytes downloaded so far.
  const QByteArray& Stream() const { return FStream; }
  const QString& XRequestID() const { return FXRequestID; }

 private:
  friend class TPendingURLRequestManager;

  QString FRequestURI;
  QString FResponseURI;
  QString FCurrentDocURI;
  QString FInitialDocURI;
  QString FUserAgent;
  qint32 FRequestID = 0;
  qint32 FDocID = 0;
  qint32 FRequestType = 0;
  qint32 FStatus = Pending;
  TRefPtr<ICefUrlRequest> FURLRequest;
  QByteArray FStream;
  QString FXRequestID;
};

// Every public operation holds the queue's lock for its whole length and answers
// false (or does nothing) once the queue is being destroyed. AddItem, RemoveItem and
// HasPendingItems run on the owner's main thread; CreateAllPendingRequests, AddData
// and RequestComplete on the runtime thread of the owner's URL-request component.
class TPendingURLRequestManager {
 public:
  TPendingURLRequestManager() = default;
  TPendingURLRequestManager(const TPendingURLRequestManager&) = delete;
  TPendingURLRequestManager& operator=(const TPendingURLRequestManager&) = delete;
  // Cancels every running request first.
  virtual ~TPendingURLRequestManager();

  // Queues a fetch; the owner then asks its component for a request. A favicon or
  // large icon is fetched only from http, https or data addresses: an address of a
  // page can name anything, and the fetch carries the tab's credentials.
  [[nodiscard]] bool AddItem(const QString& aURI, const QString& aCurrentDocURI, const QString& aInitialDocURI,
                             const QString& aUserAgent, qint32 aDocID, qint32 aRequestType);
  // Starts every pending item, oldest first, each with the next request id.
  void CreateAllPendingRequests(const TRefPtr<ICefUrlrequestClient>& aClient,
                                const TRefPtr<ICefRequestContext>& aContext);
  // Offers the bytes to the items, newest first; false when no running item took
  // them (a cancelled request's bytes are dropped).
  [[nodiscard]] bool AddData(const TRefPtr<ICefUrlRequest>& aRequest, const void* aData, std::uint64_t aLength);
  // For the tabs: completes the item of aRequest and hands its bytes to aConsumer
  // with the address they came from (the redirected one after a redirect); true for
  // a completed item whatever the consumer kept. An item that brought no
  // bytes is dropped at once, since no consumer will ever report it for removal.
  [[nodiscard]] bool RequestComplete(const TRefPtr<ICefUrlRequest>& aRequest, IPendingResourceConsumer* aConsumer);
  // For the media player: completes the item of aRequest and puts a copy of its
  // bytes into aStream and its document id into aDocID. False without aStream, and
  // for an item that brought no bytes (completed all the same, aDocID untouched).
  [[nodiscard]] bool RequestComplete(const TRefPtr<ICefUrlRequest>& aRequest, QByteArray* aStream, qint32& aDocID);
  // Drops the newest finished item of this pair; a pending or running one stays.
  void RemoveItem(qint32 aDocID, qint32 aRequestID);
  // Cancels every running request; the items stay. True when one was cancelled.
  bool CancelAllRequests();

  [[nodiscard]] bool HasPendingItems();
  [[nodiscard]] bool HasWorkingItems();
  // The number of queued items.
  [[nodiscard]] int Count();

 protected:
  // The last request id given: ids run 1 to 2147483647, then 1 again, never 0.
  qint32 FIDGen = 0;

 private:
  [[nodiscard]] qint32 NextRequestID();
  // The newest item whose running request completes with aRequest, or the end.
  [[nodiscard]] std::vector<std::unique_ptr<TPendingURLRequestItem>>::iterator Complete(
      const TRefPtr<ICefUrlRequest>& aRequest);

  TCriticalSectionWrapper FRequestItemsCS;  // guards FRequestItems, every item in it, and FIDGen
  std::vector<std::unique_ptr<TPendingURLRequestItem>> FRequestItems;  // in order of arrival
};
