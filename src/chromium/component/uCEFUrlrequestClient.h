#pragma once
// The client object a URL request reports to: the Own form turns the runtime's
// calls into its virtual operations, the Custom form hands them to the URL-request
// component's events through the component's cell, so a component that went away
// leaves later calls with nothing to reach.
#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>

#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "chromium/wrappers/uCEFComponentInterfaces.h"
#include "chromium/wrappers/uCEFEventsCell.h"

class ICefAuthCallback;

// What the URL-request component does with its client's calls and its tasks.
class ICEFUrlRequestClientEvents {
 public:
  virtual void DoOnRequestComplete(const TRefPtr<ICefUrlRequest>& aRequest) = 0;
  virtual void DoOnUploadProgress(const TRefPtr<ICefUrlRequest>& aRequest, std::int64_t aCurrent,
                                  std::int64_t aTotal) = 0;
  virtual void DoOnDownloadProgress(const TRefPtr<ICefUrlRequest>& aRequest, std::int64_t aCurrent,
                                    std::int64_t aTotal) = 0;
  virtual void DoOnDownloadData(const TRefPtr<ICefUrlRequest>& aRequest, const void* aData,
                                std::size_t aDataLength) = 0;
  [[nodiscard]] virtual bool DoOnGetAuthCredentials(bool aIsProxy, const QString& aHost, int aPort,
                                                    const QString& aRealm, const QString& aScheme,
                                                    const std::shared_ptr<ICefAuthCallback>& aCallback) = 0;
  virtual void DoOnCreateURLRequest() = 0;

 protected:
  ~ICEFUrlRequestClientEvents() = default;
};

using TCefUrlRequestEventsCellRef = TCefEventsCellRefOf<ICEFUrlRequestClientEvents>;

class TCefUrlrequestClientOwn : public TCefBaseRefCountedOwn, public virtual ICefUrlrequestClient {
 public:
  TCefUrlrequestClientOwn();
  void OnRequestComplete(const TRefPtr<ICefUrlRequest>&) override {}
  void OnUploadProgress(const TRefPtr<ICefUrlRequest>&, std::int64_t, std::int64_t) override {}
  void OnDownloadProgress(const TRefPtr<ICefUrlRequest>&, std::int64_t, std::int64_t) override {}
  void OnDownloadData(const TRefPtr<ICefUrlRequest>&, const void*, std::size_t) override {}
  bool OnGetAuthCredentials(bool, const QString&, int, const QString&, const QString&,
                            const std::shared_ptr<ICefAuthCallback>&) override {
    return false;
  }
  virtual void RemoveReferences() {}
};

class TCustomCefUrlrequestClient final : public TCefUrlrequestClientOwn {
 public:
  explicit TCustomCefUrlrequestClient(TCefUrlRequestEventsCellRef aEvents);
  ~TCustomCefUrlrequestClient() override;

  // Each reaches the component while it is there; a failure there is reported
  // under the operation's name (and the credentials answer false).
  void OnRequestComplete(const TRefPtr<ICefUrlRequest>& aRequest) override;
  void OnUploadProgress(const TRefPtr<ICefUrlRequest>& aRequest, std::int64_t aCurrent,
                        std::int64_t aTotal) override;
  void OnDownloadProgress(const TRefPtr<ICefUrlRequest>& aRequest, std::int64_t aCurrent,
                          std::int64_t aTotal) override;
  void OnDownloadData(const TRefPtr<ICefUrlRequest>& aRequest, const void* aData, std::size_t aDataLength) override;
  bool OnGetAuthCredentials(bool aIsProxy, const QString& aHost, int aPort, const QString& aRealm,
                            const QString& aScheme, const std::shared_ptr<ICefAuthCallback>& aCallback) override;
  // After this no call reaches the component.
  void RemoveReferences() override;

 private:
  TCefEventsLinkOf<ICEFUrlRequestClientEvents> FEvents;
};
