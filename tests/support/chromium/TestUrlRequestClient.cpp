/*
 * Records the callbacks of a URL request as lines of text. The runtime enters through the C
 * functions placed in the client structure; each finds the C++ object, wraps the raw request and
 * calls the matching method, which formats a line and hands it to Note. Lines, first request and
 * completion flag share one lock, so a test may read them from a different thread than the one
 * calling back.
 */
#include "support/chromium/TestUrlRequestClient.h"

#include <chrono>

#include "chromium/wrappers/uCEFUrlRequest.h"
#include "platform/runtimes/chromium/capi/cef_urlrequest.h"

namespace {

// The result is dereferenced unchecked, so aSelf must be the structure of a TTestUrlRequestClient.
TTestUrlRequestClient& Of(cef_urlrequest_client_t* aSelf) {
  return *TCefBaseRefCountedOwn::ObjectAs<TTestUrlRequestClient>(aSelf);
}

void CEF_CALLBACK TestClientComplete(cef_urlrequest_client_t* aSelf, cef_urlrequest_t* aRequest) {
  Of(aSelf).OnRequestComplete(TCefUrlRequestRef::UnWrap(aRequest));
}

void CEF_CALLBACK TestClientUpload(cef_urlrequest_client_t* aSelf, cef_urlrequest_t* aRequest, int64_t aCurrent,
                                   int64_t aTotal) {
  Of(aSelf).OnUploadProgress(TCefUrlRequestRef::UnWrap(aRequest), aCurrent, aTotal);
}

void CEF_CALLBACK TestClientDownload(cef_urlrequest_client_t* aSelf, cef_urlrequest_t* aRequest, int64_t aCurrent,
                                     int64_t aTotal) {
  Of(aSelf).OnDownloadProgress(TCefUrlRequestRef::UnWrap(aRequest), aCurrent, aTotal);
}

void CEF_CALLBACK TestClientData(cef_urlrequest_client_t* aSelf, cef_urlrequest_t* aRequest, const void* aData,
                                 size_t aLength) {
  Of(aSelf).OnDownloadData(TCefUrlRequestRef::UnWrap(aRequest), aData, aLength);
}

}  // namespace

// The base is given the size of the C structure, and the entries are then written into that
// structure through Data.
TTestUrlRequestClient::TTestUrlRequestClient() : TCefBaseRefCountedOwn(sizeof(cef_urlrequest_client_t)) {
  auto* client = Data<cef_urlrequest_client_t>();
  client->on_request_complete = TestClientComplete;
  client->on_upload_progress = TestClientUpload;
  client->on_download_progress = TestClientDownload;
  client->on_download_data = TestClientData;
  // No get_auth_credentials: a challenge goes unanswered.
}

// The line is noted before the flag is set, so a test that WaitForComplete released finds the
// completion in Lines. Note takes FLock itself and the mutex is not recursive, so the call has to
// stay outside the locked block.
void TTestUrlRequestClient::OnRequestComplete(const TRefPtr<ICefUrlRequest>& request) {
  Note(request, QStringLiteral("complete %1 %2").arg(request->GetRequestStatus()).arg(request->GetRequestError()));
  {
    const std::lock_guard lock(FLock);
    FCompleted = true;
  }
  FDone.notify_all();
}

void TTestUrlRequestClient::OnUploadProgress(const TRefPtr<ICefUrlRequest>& request, std::int64_t current,
                                             std::int64_t total) {
  Note(request, QStringLiteral("upload %1/%2").arg(current).arg(total));
}

void TTestUrlRequestClient::OnDownloadProgress(const TRefPtr<ICefUrlRequest>& request, std::int64_t current,
                                               std::int64_t total) {
  Note(request, QStringLiteral("download %1/%2").arg(current).arg(total));
}

// The bytes are copied into the line during the callback, so nothing here refers to the runtime's
// buffer afterwards. Each call gives its own line: a body delivered in two pieces shows up as two
// data lines.
void TTestUrlRequestClient::OnDownloadData(const TRefPtr<ICefUrlRequest>& request, const void* data,
                                           std::size_t dataLength) {
  const QByteArray bytes(static_cast<const char*>(data), static_cast<qsizetype>(dataLength));
  Note(request, QStringLiteral("data ") + QString::fromUtf8(bytes));
}

// Implements the interface's method only; the constructor puts no entry for it into the structure.
bool TTestUrlRequestClient::OnGetAuthCredentials(bool, const QString&, int, const QString&, const QString&,
                                                 const std::shared_ptr<ICefAuthCallback>&) {
  return false;
}

QStringList TTestUrlRequestClient::Lines() const {
  const std::lock_guard lock(FLock);
  return FLines;
}

// Testing the flag makes a completion that came before the call return true at once; after five
// seconds without one the result is false.
bool TTestUrlRequestClient::WaitForComplete() const {
  std::unique_lock lock(FLock);
  return FDone.wait_for(lock, std::chrono::seconds(5), [this] { return FCompleted; });
}

// Leaves the slot empty, and Note fills an empty slot, so a callback arriving after this call
// stores its request again. Null comes back when no callback has stored one.
TRefPtr<ICefUrlRequest> TTestUrlRequestClient::TakeFirstRequest() {
  const std::lock_guard lock(FLock);
  return std::exchange(FFirst, nullptr);
}

void TTestUrlRequestClient::Note(const TRefPtr<ICefUrlRequest>& aRequest, const QString& aLine) {
  const std::lock_guard lock(FLock);
  FLines.append(aLine);
  if (!FFirst) FFirst = aRequest;
}
