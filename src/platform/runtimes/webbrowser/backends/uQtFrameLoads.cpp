/*
 * Injects a script that logs each subframe's address and name as JSON once it loads, then parses
 * those console lines into TPageFrame values for the caller's callback.
 */
#include "platform/runtimes/webbrowser/backends/uQtFrameLoads.h"

#include "platform/runtimes/qtwebengine/uQtBrowserPage.h"
#include "platform/runtimes/webbrowser/library/uPageFacts.h"

#include <QJsonDocument>
#include <QUuid>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

namespace webbrowser::runtime {
namespace {

const QString kScriptName = QStringLiteral("quill-legacy-frame-loads");

// The top document returns at once, so only subframes report. The token holds just hex digits,
// hyphens and a colon, so it needs no escaping inside the quoted literal.
QString ScriptSource(const QString& aToken) {
  return QStringLiteral(
             "(function () {"
             "  if (window.top === window) return;"
             "  window.addEventListener('load', function () {"
             "    console.log('%1' + JSON.stringify({url: location.href, name: window.name}));"
             "  });"
             "})();")
      .arg(aToken);
}

}  // namespace

void WatchFrameLoads(qtengine::TQtBrowserPage& aPage, std::function<void(const TPageFrame&)> aLoaded) {
  const QString token = QUuid::createUuid().toString(QUuid::WithoutBraces) + QLatin1Char(':');
  QWebEngineScript script;
  script.setName(kScriptName);
  script.setSourceCode(ScriptSource(token));
  // The listener has to exist before the document's load event fires, or that load goes
  // unreported.
  script.setInjectionPoint(QWebEngineScript::DocumentCreation);
  script.setWorldId(QWebEngineScript::ApplicationWorld);
  script.setRunsOnSubFrames(true);
  // A second call makes a new token; an older script left in place would keep logging lines the
  // new handler ignores.
  for (const QWebEngineScript& old : aPage.scripts().find(kScriptName)) aPage.scripts().remove(old);
  aPage.scripts().insert(script);
  aPage.OnConsole = [token, loaded = std::move(aLoaded)](QWebEnginePage::JavaScriptConsoleMessageLevel,
                                                               const QString& aMessage, int, const QString&) {
    if (!aMessage.startsWith(token)) return;
    // Malformed JSON gives an empty object, so the callback still runs, with empty url and name.
    const QJsonObject report = QJsonDocument::fromJson(aMessage.mid(token.size()).toUtf8()).object();
    TPageFrame frame;
    // The page names its frames and their addresses: no longer than any text it gives.
    frame.url = report.value(QLatin1String("url")).toString().left(kMaxAttributeText);
    frame.name = report.value(QLatin1String("name")).toString().left(kMaxAttributeText);
    loaded(frame);
  };
}

}  // namespace webbrowser::runtime
