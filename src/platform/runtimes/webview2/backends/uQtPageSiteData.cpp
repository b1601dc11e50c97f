// A site's stores cleared in the page the view shows now, by the engine's script of
// its documents.
#include "platform/runtimes/qtwebengine/uQtSiteData.h"
#include "platform/runtimes/webview2/backends/uQtPageEngine.h"

#include <QWebEngineView>

namespace webview2::runtime {

void TQtPageEngine::ClearSiteStores(const QUrl& aOrigin, const QList<engine::TSiteStore>& aStores,
                                    std::function<void(const QStringList&)> aDone) {
  QWebEngineView* view = View();
  // The answer may come as the page goes, with the engine: then nobody is told.
  auto told = [alive = std::weak_ptr<int>(fAlive), done = std::move(aDone)](const QStringList& aFailures) {
    if (!alive.expired()) done(aFailures);
  };
  qtengine::ClearSiteStores(view != nullptr ? view->page() : nullptr, aOrigin, aStores, std::move(told));
}

}  // namespace webview2::runtime
