// What a page asks of the user over the web engine. The owner hears of each question
// first; the event's arguments carry nothing it could answer, so the runtime then
// asks the user itself: the engine's own script dialogs (or, with those off, each
// answered as dismissed), the runtime's permission question, its login dialog. A
// client certificate is never chosen for the user: none is sent.
#include "platform/runtimes/qtwebengine/uQtBrowserPage.h"
#include "platform/runtimes/qtwebengine/uQtBrowserWindow.h"
#include "platform/runtimes/qtwebengine/uQtLoginDialog.h"
#include "platform/runtimes/qtwebengine/uQtLoginQuestions.h"
#include "platform/runtimes/webview2/backends/uQtPageEngine.h"

#include <QAuthenticator>
#include <QWebEngineClientCertificateSelection>
#include <QWebEngineView>

namespace webview2::runtime {

void TQtPageEngine::ConnectQuestions(qtengine::TQtBrowserPage& aPage) {
  qtengine::TQtBrowserPage& page = aPage;
  QWebEngineView& view = fWindow->View();
  page.OnScriptDialog = [this, calls = fCalls](qtengine::TQtBrowserPage::TScriptDialog, const QUrl&, const QString&,
                                               const QString&, QString*) -> std::optional<bool> {
    if (calls->gone) return false;
    if (fDefaultScriptDialogs) return std::nullopt;
    Inside(calls, [&] { fEvents.PageQuestion(TPageQuestion::ScriptDialog); });
    return false;
  };
  QObject::connect(&page, &QWebEnginePage::featurePermissionRequested, &view,
                   [this, calls = fCalls, asking = &page](const QUrl& aOrigin, QWebEnginePage::Feature aFeature) {
                     Inside(calls, [&] { fEvents.PageQuestion(TPageQuestion::Permission); });
                     if (!calls->gone) fPermissions.Request(*asking, fWindow->Container(), aOrigin, aFeature);
                   });
  // The engine waits for the login inside its signal; the page stays until it returns.
  qtengine::ConnectLoginQuestions(
      page, view, [this, calls = fCalls](const qtengine::TLoginAsked& aAsked, QAuthenticator& aAuthenticator) {
        bool asked = false;
        Inside(calls, [&] {
          fEvents.PageQuestion(TPageQuestion::Login);
          asked = !calls->gone && qtengine::AskLogin(fWindow->Container(), aAsked.Host, aAsked.Proxy, aAuthenticator);
        });
        return asked;
      });
  QObject::connect(&page, &QWebEnginePage::selectClientCertificate, &view,
                   [this, calls = fCalls](QWebEngineClientCertificateSelection aSelection) {
                     Inside(calls, [&] { fEvents.PageQuestion(TPageQuestion::ClientCertificate); });
                     aSelection.selectNone();
                   });
}

}  // namespace webview2::runtime
