/*
 * Queues downloads, starts them through CEF and gathers their bytes until they complete. An item
 * goes from Pending to Working and then to Completed, Failed or Cancelled. CEF's callbacks are
 * matched to items by a unique request header, and the manager takes FRequestItemsCS around each
 * access to its list. Finished bytes go to a consumer or into a caller's buffer, and the item
 * stays listed until RemoveItem, except that the consumer path drops an empty one itself.
 */
#include "web/chromium/uPendingURLRequestManager.h"

#include <limits>

#include "chromium/wrappers/uCEFRequest.h"
#include "chromium/wrappers/uCEFRequestInterfaces.h"
#include "chromium/wrappers/uCEFUrlRequest.h"
#include "foundation/uEncodings.h"

namespace {

const QString CXRequestIDHeader = QStringLiteral("X-Request-ID");

// Icons are looked for only where a page can legitimately keep them.
bool IsIconScheme(const QString& aURI) {
  const qsizetype colon = aURI.indexOf(u':');
  // Also refuses an address that has no scheme: "/favicon.ico" gives -1 and ":x" gives 0.
  if (colon <= 0) return false;
  const QString scheme = aURI.left(colon).trimmed().toLower();
  return scheme == u"http" || scheme == u"https" || scheme == u"data";
}

}  // namespace

// Dropping an item that is still Working cancels its request; in other states CancelRequest does
// nothing.
TPendingURLRequestItem::~TPendingURLRequestItem() { CancelRequest(); }

bool TPendingURLRequestItem::CreateURLRequest(qint32 aRequestID, const TRefPtr<ICefUrlrequestClient>& aClient,
                                              const TRefPtr<ICefRequestContext>& aContext) {
  if (!aClient || FStatus != Pending) return false;
  FStream.clear();
  FResponseURI.clear();
  // A fresh id for each attempt, so callbacks of an earlier attempt no longer match in SameAs.
  FXRequestID = NewGUIDText();
  const TRefPtr<ICefRequest> request = TCefRequestRef::New();
  if (!request) return false;
  request->SetUrl(FRequestURI);
  request->SetMethod(QStringLiteral("GET"));
  request->SetFlags(UR_FLAG_ALLOW_STORED_CREDENTIALS);
  request->SetHeaderByName(CXRequestIDHeader, FXRequestID, true);
  if (!FUserAgent.isEmpty()) request->SetHeaderByName(QStringLiteral("User-Agent"), FUserAgent, true);
  FRequestID = aRequestID;
  FURLRequest = TCefUrlRequestRef::New(request, aClient, aContext);
  if (!FURLRequest) return false;
  // Set only after the request exists, so a failure above leaves the item Pending.
  // CreateAllPendingRequests holds the manager's lock meanwhile, which makes AddData on another
  // thread wait until the item is Working.
  FStatus = Working;
  return true;
}

// Compares the header sent with the request rather than object pointers, so a different wrapper of
// the same request still matches.
bool TPendingURLRequestItem::SameAs(const TRefPtr<ICefUrlRequest>& aRequest) const {
  if (!aRequest) return false;
  const TRefPtr<ICefRequest> request = aRequest->GetRequest();
  return request && request->GetHeaderByName(CXRequestIDHeader) == FXRequestID;
}

bool TPendingURLRequestItem::AddData(const TRefPtr<ICefUrlRequest>& aRequest, const void* aData,
                                     std::uint64_t aLength) {
  if (aData == nullptr || aLength == 0 || FStatus != Working || !SameAs(aRequest)) return false;
  // A QByteArray holds at most what a qsizetype counts.
  if (aLength > std::uint64_t(std::numeric_limits<qsizetype>::max() - FStream.size())) return false;
  FStream.append(static_cast<const char*>(aData), qsizetype(aLength));
  return true;
}

bool TPendingURLRequestItem::RequestComplete(const TRefPtr<ICefUrlRequest>& aRequest) {
  if (FStatus != Working || !SameAs(aRequest)) return false;
  // Leaving Working makes a second completion of the same request fail the check above, and later
  // data is refused.
  FStatus = aRequest->GetRequestStatus() == UR_SUCCESS ? Completed : Failed;
  if (const TRefPtr<ICefResponse> response = aRequest->GetResponse()) FResponseURI = response->GetUrl();
  return true;
}

bool TPendingURLRequestItem::CancelRequest() {
  if (!FURLRequest || FStatus != Working) return false;
  FURLRequest->Cancel();
  FStatus = Cancelled;
  return true;
}

TPendingURLRequestManager::~TPendingURLRequestManager() {
  // Needs the lock, so it has to run before the lock is marked destroyed.
  CancelAllRequests();
  FRequestItemsCS.MarkDestroyed();
  FRequestItems.clear();
}

// Only queues: nothing is sent before CreateAllPendingRequests. The scheme is checked for the two
// icon types alone, and the same address may be queued twice.
bool TPendingURLRequestManager::AddItem(const QString& aURI, const QString& aCurrentDocURI,
                                        const QString& aInitialDocURI, const QString& aUserAgent, qint32 aDocID,
                                        qint32 aRequestType) {
  if ((aRequestType == PENDING_REQUEST_FAVICON || aRequestType == PENDING_REQUEST_BIG_FAVICON) &&
      !IsIconScheme(aURI))
    return false;
  const TCSGuard guard(&FRequestItemsCS);
  if (!guard) return false;
  auto item = std::make_unique<TPendingURLRequestItem>();
  item->FRequestURI = aURI;
  item->FCurrentDocURI = aCurrentDocURI;
  item->FInitialDocURI = aInitialDocURI;
  item->FUserAgent = aUserAgent;
  item->FDocID = aDocID;
  item->FRequestType = aRequestType;
  FRequestItems.push_back(std::move(item));
  return true;
}

qint32 TPendingURLRequestManager::NextRequestID() {
  // Wraps to 1 after 2147483647, which avoids signed overflow and negative ids.
  FIDGen = FIDGen == std::numeric_limits<qint32>::max() ? 1 : FIDGen + 1;
  return FIDGen;
}

void TPendingURLRequestManager::CreateAllPendingRequests(const TRefPtr<ICefUrlrequestClient>& aClient,
                                                         const TRefPtr<ICefRequestContext>& aContext) {
  const TCSGuard guard(&FRequestItemsCS);
  if (!guard) return;
  for (const auto& item : FRequestItems) {
    if (item->Status() != TPendingURLRequestItem::Pending) continue;
    // An id is spent even when the runtime then makes no request.
    const qint32 id = NextRequestID();
    (void)item->CreateURLRequest(id, aClient, aContext);  // a refused one stays pending for the next round
  }
}

bool TPendingURLRequestManager::AddData(const TRefPtr<ICefUrlRequest>& aRequest, const void* aData,
                                        std::uint64_t aLength) {
  const TCSGuard guard(&FRequestItemsCS);
  if (!guard) return false;
  // Searches from the newest item. Each item checks for itself whether the request is its own, and
  // the first to accept the bytes ends the search.
  for (auto it = FRequestItems.rbegin(); it != FRequestItems.rend(); ++it)
    if ((*it)->AddData(aRequest, aData, aLength)) return true;
  return false;
}

std::vector<std::unique_ptr<TPendingURLRequestItem>>::iterator TPendingURLRequestManager::Complete(
    const TRefPtr<ICefUrlRequest>& aRequest) {
  for (auto it = FRequestItems.rbegin(); it != FRequestItems.rend(); ++it)
    if ((*it)->RequestComplete(aRequest)) return std::next(it).base();
  return FRequestItems.end();
}

bool TPendingURLRequestManager::RequestComplete(const TRefPtr<ICefUrlRequest>& aRequest,
                                                IPendingResourceConsumer* aConsumer) {
  // Tested before Complete, which would already change the item's status.
  if (aConsumer == nullptr) return false;
  const TCSGuard guard(&FRequestItemsCS);
  if (!guard) return false;
  const auto found = Complete(aRequest);
  if (found == FRequestItems.end()) return false;
  const TPendingURLRequestItem& item = **found;
  // Without bytes there is nothing to hand over and no later removal to wait for, so the item goes
  // now. The reference item is invalid after the erase.
  if (item.Stream().isEmpty()) {
    FRequestItems.erase(found);
    return true;
  }
  (void)aConsumer->CopyFromStream(item.Stream(), item.ResponseURI(), item.CurrentDocURI(), item.InitialDocURI(),
                                  item.RequestID(), item.RequestType(), item.DocID());
  return true;
}

bool TPendingURLRequestManager::RequestComplete(const TRefPtr<ICefUrlRequest>& aRequest, QByteArray* aStream,
                                                qint32& aDocID) {
  if (aStream == nullptr) return false;
  const TCSGuard guard(&FRequestItemsCS);
  if (!guard) return false;
  const auto found = Complete(aRequest);
  // Complete has already changed the status here, so after a false for an empty download the item
  // is still listed as finished.
  if (found == FRequestItems.end() || (*found)->Stream().isEmpty()) return false;
  *aStream = (*found)->Stream();
  aDocID = (*found)->DocID();
  return true;
}

// Removes the newest finished item of the pair. Pending, working and cancelled ones are passed
// over, and the search goes on to older items.
void TPendingURLRequestManager::RemoveItem(qint32 aDocID, qint32 aRequestID) {
  const TCSGuard guard(&FRequestItemsCS);
  if (!guard) return;
  for (auto it = FRequestItems.rbegin(); it != FRequestItems.rend(); ++it) {
    const TPendingURLRequestItem& item = **it;
    if (item.DocID() != aDocID || item.RequestID() != aRequestID) continue;
    if (item.Status() != TPendingURLRequestItem::Completed && item.Status() != TPendingURLRequestItem::Failed)
      continue;
    FRequestItems.erase(std::next(it).base());
    return;
  }
}

bool TPendingURLRequestManager::CancelAllRequests() {
  const TCSGuard guard(&FRequestItemsCS);
  if (!guard) return false;
  bool cancelled = false;
  // CancelRequest stands left of the ||, so it runs for each item; the other way round, the first
  // success would skip the rest.
  for (const auto& item : FRequestItems) cancelled = item->CancelRequest() || cancelled;
  return cancelled;
}

bool TPendingURLRequestManager::HasPendingItems() {
  const TCSGuard guard(&FRequestItemsCS);
  if (!guard) return false;
  for (const auto& item : FRequestItems)
    if (item->Status() == TPendingURLRequestItem::Pending) return true;
  return false;
}

// Cancelled items count as well, so this stays true after CancelAllRequests while they are listed.
// A refused lock gives false.
bool TPendingURLRequestManager::HasWorkingItems() {
  const TCSGuard guard(&FRequestItemsCS);
  if (!guard) return false;
  for (const auto& item : FRequestItems)
    if (item->Status() == TPendingURLRequestItem::Working || item->Status() == TPendingURLRequestItem::Cancelled)
      return true;
  return false;
}

// Counts items in every state, finished ones included. A refused lock gives 0, which a caller
// cannot tell from an empty list.
int TPendingURLRequestManager::Count() {
  const TCSGuard guard(&FRequestItemsCS);
  return guard ? int(FRequestItems.size()) : 0;
}
