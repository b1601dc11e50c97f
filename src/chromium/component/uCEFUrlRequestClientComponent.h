#pragma once
// The URL-request component: fetches addresses through the runtime outside any
// browser. The owner calls AddURLRequest from any thread; on the runtime thread
// ThreadID the component raises OnCreateURLRequest, where the owner starts its
// request with Client() as the client; progress, data, credential questions and
// completion then come back as events on the runtime threads that call the client.
// No event is raised on the program's main thread: owners move work there
// themselves. Several requests may share one component; the request argument tells
// them apart. Assign the events before the first AddURLRequest.
#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

#include "chromium/component/uCEFUrlrequestClient.h"
#include "chromium/wrappers/uCEFTypes.h"

class TCEFUrlRequestClientComponent final : public ICEFUrlRequestClientEvents {
 public:
  template <class... TArgs>
  using TEvent = std::function<void(TCEFUrlRequestClientComponent& Sender, TArgs...)>;
  using TRequestArg = const TRefPtr<ICefUrlRequest>&;
  using TOnRequestComplete = TEvent<TRequestArg>;
  using TOnUploadProgress = TEvent<TRequestArg, std::int64_t /*current*/, std::int64_t /*total*/>;
  using TOnDownloadProgress = TOnUploadProgress;
  // The bytes are valid only during the call.
  using TOnDownloadData = TEvent<TRequestArg, const void* /*data*/, std::uint64_t /*dataLength*/>;
  // What the handler leaves in aResult (false at first) is the runtime's answer.
  using TOnGetAuthCredentials =
      TEvent<bool /*isProxy*/, const QString& /*host*/, int /*port*/, const QString& /*realm*/,
             const QString& /*scheme*/, const std::shared_ptr<ICefAuthCallback>& /*callback*/, bool& /*aResult*/>;
  using TOnCreateURLRequest = TEvent<>;

  TCEFUrlRequestClientComponent();
  TCEFUrlRequestClientComponent(const TCEFUrlRequestClientComponent&) = delete;
  TCEFUrlRequestClientComponent& operator=(const TCEFUrlRequestClientComponent&) = delete;
  // Later runtime calls of the client and later tasks reach nothing; a call running
  // on a runtime thread now is waited for.
  ~TCEFUrlRequestClientComponent();

  // Posts the task that raises OnCreateURLRequest on ThreadID; nothing while the
  // runtime library is not loaded.
  void AddURLRequest();

  // The client to start requests with; null once the component is going.
  [[nodiscard]] TRefPtr<ICefUrlrequestClient> Client() const { return FClient; }
  [[nodiscard]] TCefThreadId ThreadID() const { return FThreadID.load(); }
  void SetThreadID(TCefThreadId aThreadID) { FThreadID.store(aThreadID); }

  TOnRequestComplete OnRequestComplete;
  TOnUploadProgress OnUploadProgress;
  TOnDownloadProgress OnDownloadProgress;
  TOnDownloadData OnDownloadData;
  TOnGetAuthCredentials OnGetAuthCredentials;
  TOnCreateURLRequest OnCreateURLRequest;

 private:
  void DoOnRequestComplete(const TRefPtr<ICefUrlRequest>& aRequest) override;
  void DoOnUploadProgress(const TRefPtr<ICefUrlRequest>& aRequest, std::int64_t aCurrent,
                          std::int64_t aTotal) override;
  void DoOnDownloadProgress(const TRefPtr<ICefUrlRequest>& aRequest, std::int64_t aCurrent,
                            std::int64_t aTotal) override;
  void DoOnDownloadData(const TRefPtr<ICefUrlRequest>& aRequest, const void* aData,
                        std::size_t aDataLength) override;
  bool DoOnGetAuthCredentials(bool aIsProxy, const QString& aHost, int aPort, const QString& aRealm,
                              const QString& aScheme, const std::shared_ptr<ICefAuthCallback>& aCallback) override;
  void DoOnCreateURLRequest() override;
  void DestroyRequestClient();

  // The client and every task reach the component only through this cell.
  const TCefUrlRequestEventsCellRef FCell;
  TRefPtr<TCustomCefUrlrequestClient> FClient;
  std::atomic<TCefThreadId> FThreadID{TID_UI};
};
