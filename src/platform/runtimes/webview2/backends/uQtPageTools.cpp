// The page's tools over the web engine: the owner's document scripts, printing
// through the print dialog, the find bar, offline, and the page saved as MHTML (as the
// DevTools snapshot takes it).
#include "platform/runtimes/qtwebengine/uQtBrowserPage.h"
#include "platform/runtimes/qtwebengine/uQtBrowserWindow.h"
#include "platform/runtimes/qtwebengine/uQtPageCaptures.h"
#include "platform/runtimes/qtwebengine/uQtPrinting.h"
#include "platform/runtimes/qtwebengine/uQtFindBar.h"
#include "platform/runtimes/webview2/backends/uQtPageEngine.h"
#include "platform/runtimes/webview2/library/uRuntimeLog.h"

#include <QJsonObject>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineView>

namespace webview2::runtime {

namespace {

// The prefix sets the owner's scripts apart from others in the page's collection; id "7" becomes
// "quill-document-script-7", which RemoveDocumentScript looks up again.
[[nodiscard]] QString ScriptName(const QString& aId) { return QStringLiteral("quill-document-script-") + aId; }

[[nodiscard]] QWebEngineScript DocumentScript(const QString& aId, const QString& aSource) {
  QWebEngineScript script;
  script.setName(ScriptName(aId));
  script.setSourceCode(aSource);
  // Runs before the document's own scripts, so they find whatever the owner has set up.
  script.setInjectionPoint(QWebEngineScript::DocumentCreation);
  // The page's own world: the script shares its globals with the page's scripts, which an isolated
  // world would hide from them.
  script.setWorldId(QWebEngineScript::MainWorld);
  script.setRunsOnSubFrames(true);
  return script;
}

}  // namespace

// Goes through the map in the order of its ids as text, so "10" is inserted before "2".
void TQtPageEngine::InstallDocumentScripts(qtengine::TQtBrowserPage& aPage) const {
  for (const auto& [id, source] : fDocumentScripts) aPage.scripts().insert(DocumentScript(id, source));
}

void TQtPageEngine::AddDocumentScript(const QString& aId, const QString& aScript) {
  // Recorded even without a view, for pages shown later. The document already loaded does not run
  // the script; the next one created does.
  fDocumentScripts[aId] = aScript;
  if (QWebEngineView* view = View()) view->page()->scripts().insert(DocumentScript(aId, aScript));
}

void TQtPageEngine::RemoveDocumentScript(const QString& aId) {
  // Forgotten here as well as in the page, or InstallDocumentScripts would bring it back on the
  // next page. What the script has already done in the loaded document stays.
  fDocumentScripts.erase(aId);
  QWebEngineView* view = View();
  if (view == nullptr) return;
  for (const QWebEngineScript& script : view->page()->scripts().find(ScriptName(aId))) view->page()->scripts().remove(script);
}

void TQtPageEngine::Print() {
  if (QWebEngineView* view = View()) qtengine::PrintWithDialog(*view);
}

void TQtPageEngine::OpenFindBar() {
  QWebEngineView* view = View();
  // The bar goes with its view, so this check must come before fFindBar is used: after the view is
  // gone the pointer would dangle.
  if (view == nullptr) return;
  if (fFindBar == nullptr) fFindBar = std::make_unique<qtengine::TQtFindBar>(*view).release();  // the view owns it
  fFindBar->Open();
}

void TQtPageEngine::SetOffline(bool aOffline) { fOffline = aOffline; }

// Empty bytes mean failure, whether the view is gone, which is answered before this returns, or
// the snapshot failed. If the engine goes first, aDone is not called.
void TQtPageEngine::SaveMhtml(std::function<void(const QByteArray&)> aDone) {
  QWebEngineView* view = View();
  if (view == nullptr) {
    aDone(QByteArray());
    return;
  }
  qtengine::CaptureSnapshot(*view->page(), {},
                            [done = std::move(aDone), alive = std::weak_ptr<int>(fAlive)](bool aSaved,
                                                                                         const QJsonObject& aResult) {
                              if (alive.expired()) return;
                              if (!aSaved) qCWarning(lcRuntime, "the page could not be saved as MHTML");
                              done(aSaved ? aResult.value(QLatin1String("data")).toString().toUtf8() : QByteArray());
                            });
}

}  // namespace webview2::runtime
