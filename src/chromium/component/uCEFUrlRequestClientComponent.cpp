#include "chromium/component/uCEFUrlRequestClientComponent.h"

#include "chromium/component/uCEFTask.h"
#include "chromium/wrappers/uCEFExceptions.h"

TCEFUrlRequestClientComponent::TCEFUrlRequestClientComponent()
    : FCell(MakeCefEventsCellOf<ICEFUrlRequestClientEvents>(this)),
      FClient(MakeCounted<TCustomCefUrlrequestClient>(FCell)) {}

TCEFUrlRequestClientComponent::~TCEFUrlRequestClientComponent() { DestroyRequestClient(); }

void TCEFUrlRequestClientComponent::DestroyRequestClient() {
  CefCallbackBoundary("TCEFUrlRequestClientComponent.DestroyRequestClient", [&] {
    // The runtime may hold the client for a while yet: it is cut off first, and
    // the cell's clearing waits for a call that is on its way in.
    if (FClient) FClient->RemoveReferences();
    FCell->Clear();
    FClient.reset();
  });
}

void TCEFUrlRequestClientComponent::AddURLRequest() {
  // A refused task (no runtime, an unknown thread) is freed unrun.
  (void)PostCefTask<TCefURLRequestTask>(ThreadID(), 0, FCell);
}

void TCEFUrlRequestClientComponent::DoOnRequestComplete(const TRefPtr<ICefUrlRequest>& aRequest) {
  if (OnRequestComplete) OnRequestComplete(*this, aRequest);
}

void TCEFUrlRequestClientComponent::DoOnUploadProgress(const TRefPtr<ICefUrlRequest>& aRequest,
                                                       std::int64_t aCurrent, std::int64_t aTotal) {
  if (OnUploadProgress) OnUploadProgress(*this, aRequest, aCurrent, aTotal);
}

void TCEFUrlRequestClientComponent::DoOnDownloadProgress(const TRefPtr<ICefUrlRequest>& aRequest,
                                                         std::int64_t aCurrent, std::int64_t aTotal) {
  if (OnDownloadProgress) OnDownloadProgress(*this, aRequest, aCurrent, aTotal);
}

void TCEFUrlRequestClientComponent::DoOnDownloadData(const TRefPtr<ICefUrlRequest>& aRequest, const void* aData,
                                                     std::size_t aDataLength) {
  if (OnDownloadData) OnDownloadData(*this, aRequest, aData, std::uint64_t{aDataLength});
}

bool TCEFUrlRequestClientComponent::DoOnGetAuthCredentials(bool aIsProxy, const QString& aHost, int aPort,
                                                           const QString& aRealm, const QString& aScheme,
                                                           const std::shared_ptr<ICefAuthCallback>& aCallback) {
  bool result = false;
  if (OnGetAuthCredentials) OnGetAuthCredentials(*this, aIsProxy, aHost, aPort, aRealm, aScheme, aCallback, result);
  return result;
}

void TCEFUrlRequestClientComponent::DoOnCreateURLRequest() {
  if (OnCreateURLRequest) OnCreateURLRequest(*this);
}
