// The page's developer tools in a window of their own: the engine's inspector page
// attached to the page the view shows now.
#include "platform/runtimes/webview2/backends/uQtPageEngine.h"

#include <QWebEnginePage>
#include <QWebEngineView>

namespace webview2::runtime {

void TQtPageEngine::OpenDevTools() {
  QWebEngineView* view = View();
  if (view == nullptr) return;
  if (!fDevTools) {
    fDevTools = std::make_unique<QWebEngineView>();
    fDevTools->setObjectName(QStringLiteral("QuillDevTools"));
    fDevTools->setWindowTitle(QStringLiteral("DevTools"));
    fDevTools->resize(900, 600);
  }
  // The view may show another page since the last time (one it adopted).
  if (view->page()->devToolsPage() != fDevTools->page()) view->page()->setDevToolsPage(fDevTools->page());
  fDevTools->show();
  fDevTools->raise();
}

}  // namespace webview2::runtime
