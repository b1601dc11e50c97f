#pragma once
// The first load of a page a view adopted for a window. The engine may drop it, ending
// it without any error, while the window's own load the page refused is still being
// torn down: the address is loaded once more then, as the same navigation.
#include <QUrl>

class QWebEngineLoadingInfo;
class QWebEngineView;

namespace qtengine {

class TQtAdoptedLoad {
 public:
  // aView, showing the adopted page now, loads aUrl.
  void Start(QWebEngineView& aView, const QUrl& aUrl);
  // Whether aInfo, a load of aView's, ended the first load dropped: then it has been
  // loaded again, and the end is no one's. Any other end closes the adopted load.
  [[nodiscard]] bool Retried(QWebEngineView& aView, const QWebEngineLoadingInfo& aInfo);
  // Whether a navigation to aUrl is the load started again.
  [[nodiscard]] bool IsRetry(const QUrl& aUrl) const { return fRetried && !fUrl.isEmpty() && aUrl == fUrl; }

 private:
  QUrl fUrl;  // empty once its first load ended
  bool fRetried = false;
};

}  // namespace qtengine
