#pragma once
// The engine's own pages that Qt WebEngine does not serve, built by the runtime: the
// version page ("chrome://version") names the runtime, the engine's Chromium and the
// switches the engine was started with. The page keeps its address: it is shown
// under "chrome://version/" as a loaded page of the browser.
#include <QString>
#include <QStringList>

class QUrl;
class QWebEnginePage;

namespace qtengine {

// A page of one list: aTitle, a heading and one item a row, all HTML-escaped; "(none)"
// stands for no rows.
[[nodiscard]] QString ListPageHtml(const QString& aTitle, const QString& aHeading, const QStringList& aRows);

[[nodiscard]] bool IsVersionPage(const QUrl& aUrl);
// aSwitches as "--name" or "--name=value".
[[nodiscard]] QString VersionPageHtml(const QString& aEngineVersion, const QString& aChromiumVersion,
                                      const QStringList& aSwitches);

// Shows the version page of this process's engine in aPage (from the event loop, so
// a navigation question may call it) and lets its own load pass the page's next
// navigation question.
void ShowVersionPage(QWebEnginePage& aPage);
// Whether the navigation to aUrl is the load ShowVersionPage started; the mark goes
// with the page's first navigation question, whatever it asks.
[[nodiscard]] bool TakeVersionPageLoad(QWebEnginePage& aPage, const QUrl& aUrl);

}  // namespace qtengine
