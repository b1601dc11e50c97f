/*
 * Loads an address and repeats it at most once, when the load fails without reporting an error. A
 * non-empty fUrl means the load is still being watched; any other end clears it.
 */
#include "platform/runtimes/qtwebengine/uQtAdoptedLoad.h"

#include <QWebEngineLoadingInfo>
#include <QWebEngineView>

namespace qtengine {

void TQtAdoptedLoad::Start(QWebEngineView& aView, const QUrl& aUrl) {
  fUrl = aUrl;
  fRetried = false;
  aView.load(fUrl);
}

bool TQtAdoptedLoad::Retried(QWebEngineView& aView, const QWebEngineLoadingInfo& aInfo) {
  if (fUrl.isEmpty() || aInfo.status() == QWebEngineLoadingInfo::LoadStartedStatus) return false;
  const bool dropped = !fRetried && aInfo.status() == QWebEngineLoadingInfo::LoadFailedStatus &&
                       aInfo.errorDomain() == QWebEngineLoadingInfo::NoErrorDomain && aInfo.errorCode() == 0 &&
                       aInfo.url() == fUrl;
  if (!dropped) {
    fUrl.clear();
    return false;
  }
  // Set before load(), so that IsRetry already recognises the navigation if it is asked during
  // that call.
  fRetried = true;
  aView.load(fUrl);
  return true;
}

}  // namespace qtengine
