#pragma once
// A URL-request client of the browser component's kind for the binding's tests: the
// runtime calls it through its structure; it writes down what arrives, one line a
// callback, keeps the first request wrapper it was handed and lets a test wait for
// the completion. It answers no authentication challenge.
#include <QByteArray>
#include <QStringList>
#include <condition_variable>
#include <mutex>

#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "chromium/wrappers/uCEFComponentInterfaces.h"
#include "chromium/wrappers/uCEFRequestInterfaces.h"

class TTestUrlRequestClient : public TCefBaseRefCountedOwn, public virtual ICefUrlrequestClient {
 public:
  TTestUrlRequestClient();
  // "complete <status> <error>"
  void OnRequestComplete(const TRefPtr<ICefUrlRequest>& request) override;
  // "upload <current>/<total>"
  void OnUploadProgress(const TRefPtr<ICefUrlRequest>& request, std::int64_t current, std::int64_t total) override;
  // "download <current>/<total>"
  void OnDownloadProgress(const TRefPtr<ICefUrlRequest>& request, std::int64_t current, std::int64_t total) override;
  // "data <bytes>"
  void OnDownloadData(const TRefPtr<ICefUrlRequest>& request, const void* data, std::size_t dataLength) override;
  bool OnGetAuthCredentials(bool isProxy, const QString& host, int port, const QString& realm, const QString& scheme,
                            const std::shared_ptr<ICefAuthCallback>& callback) override;

  [[nodiscard]] QStringList Lines() const;
  // True once a completion arrived, within five seconds.
  [[nodiscard]] bool WaitForComplete() const;
  // The first request wrapper a callback received; handed over, since the runtime's
  // request holds this client and the two would otherwise keep each other.
  [[nodiscard]] TRefPtr<ICefUrlRequest> TakeFirstRequest();

 private:
  void Note(const TRefPtr<ICefUrlRequest>& aRequest, const QString& aLine);

  mutable std::mutex FLock;  // guards FLines, FFirst and FCompleted
  mutable std::condition_variable FDone;
  QStringList FLines;
  TRefPtr<ICefUrlRequest> FFirst;
  bool FCompleted = false;
};
