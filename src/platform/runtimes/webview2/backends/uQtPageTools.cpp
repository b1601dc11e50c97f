// The page's tools over the web engine: the owner's document scripts, printing
// through the print dialog, the find bar, offline, and the page saved as MHTML (the
// engine saves it as a download of its own, into a temporary folder of ours).
#include "platform/runtimes/qtwebengine/uQtBrowserPage.h"
#include "platform/runtimes/qtwebengine/uQtBrowserWindow.h"
#include "platform/runtimes/qtwebengine/uQtPrinting.h"
#include "platform/runtimes/webview2/backends/uQtFindBar.h"
#include "platform/runtimes/webview2/backends/uQtPageEngine.h"
#include "platform/runtimes/webview2/library/uRuntimeLog.h"

#include <QFile>
#include <QWebEngineDownloadRequest>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineView>

namespace webview2::runtime {

namespace {

[[nodiscard]] QString ScriptName(const QString& aId) { return QStringLiteral("quill-document-script-") + aId; }

[[nodiscard]] QWebEngineScript DocumentScript(const QString& aId, const QString& aSource) {
  QWebEngineScript script;
  script.setName(ScriptName(aId));
  script.setSourceCode(aSource);
  script.setInjectionPoint(QWebEngineScript::DocumentCreation);
  script.setWorldId(QWebEngineScript::MainWorld);
  script.setRunsOnSubFrames(true);
  return script;
}

}  // namespace

void TQtPageEngine::InstallDocumentScripts(qtengine::TQtBrowserPage& aPage) const {
  for (const auto& [id, source] : fDocumentScripts) aPage.scripts().insert(DocumentScript(id, source));
}

void TQtPageEngine::AddDocumentScript(const QString& aId, const QString& aScript) {
  fDocumentScripts[aId] = aScript;
  if (QWebEngineView* view = View()) view->page()->scripts().insert(DocumentScript(aId, aScript));
}

void TQtPageEngine::RemoveDocumentScript(const QString& aId) {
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
  if (view == nullptr) return;
  if (fFindBar == nullptr) fFindBar = std::make_unique<TQtFindBar>(*view).release();  // the view owns it
  fFindBar->Open();
}

void TQtPageEngine::SetOffline(bool aOffline) { fOffline = aOffline; }

void TQtPageEngine::SaveMhtml(std::function<void(const QByteArray&)> aDone) {
  QWebEngineView* view = View();
  auto folder = std::make_shared<QTemporaryDir>();
  if (view == nullptr || !folder->isValid()) {
    aDone(QByteArray());
    return;
  }
  const QString path = folder->filePath(QStringLiteral("page.mhtml"));
  fSaves.push_back({std::move(folder), std::move(aDone)});
  view->page()->save(path, QWebEngineDownloadRequest::MimeHtmlSaveFormat);
}

void TQtPageEngine::TakeSave(QWebEngineDownloadRequest& aRequest) {
  if (fSaves.empty()) return;
  TSave save = std::move(fSaves.front());
  fSaves.pop_front();
  const QString path = save.folder->filePath(QStringLiteral("page.mhtml"));
  QObject::connect(&aRequest, &QWebEngineDownloadRequest::isFinishedChanged, &fWindow->View(),
                   [request = &aRequest, save = std::move(save), path, alive = std::weak_ptr<int>(fAlive)] {
                     if (!request->isFinished() || alive.expired()) return;
                     QFile file(path);
                     const bool saved =
                         request->state() == QWebEngineDownloadRequest::DownloadCompleted && file.open(QIODevice::ReadOnly);
                     if (!saved) qCWarning(lcRuntime, "the page could not be saved as MHTML");
                     save.done(saved ? file.readAll() : QByteArray());
                   });
}

}  // namespace webview2::runtime
