#pragma once
// The engine's page of one browser, answering the engine's synchronous questions
// through the hooks the backend sets: whether a navigation goes on, and what the
// page's console said.
#include <QWebEnginePage>
#include <functional>

namespace qtengine {

class TQtBrowserPage final : public QWebEnginePage {
 public:
  using TNavigationHook = std::function<bool(const QUrl& aUrl, NavigationType aType, bool aMainFrame)>;
  using TConsoleHook =
      std::function<void(JavaScriptConsoleMessageLevel aLevel, const QString& aMessage, int aLine, const QString& aSource)>;

  explicit TQtBrowserPage(QObject* aParent) : QWebEnginePage(aParent) {}

  TNavigationHook OnNavigation;
  TConsoleHook OnConsole;

 protected:
  bool acceptNavigationRequest(const QUrl& aUrl, NavigationType aType, bool aMainFrame) override {
    return OnNavigation ? OnNavigation(aUrl, aType, aMainFrame) : true;
  }
  void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel aLevel, const QString& aMessage, int aLine,
                                const QString& aSource) override {
    if (OnConsole) OnConsole(aLevel, aMessage, aLine, aSource);
  }
};

}  // namespace qtengine
