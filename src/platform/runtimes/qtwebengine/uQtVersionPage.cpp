/*
 * Builds small HTML list pages and puts one of them, the version page, into a web page under an
 * address the engine does not serve. ShowVersionPage marks the page and loads the HTML on a later
 * turn of the event loop; TakeVersionPageLoad then recognises that load by the mark and clears it.
 */
#include "platform/runtimes/qtwebengine/uQtVersionPage.h"

#include <QTimer>
#include <QUrl>
#include <QWebEnginePage>
#include <QtWebEngineCore/qtwebenginecoreglobal.h>

#include "platform/runtimes/qtwebengine/shared/uQtEngineShared.h"

namespace qtengine {
namespace {

// The page's mark between ShowVersionPage and its load's navigation question.
constexpr char kLoading[] = "quillVersionPageLoading";

const QUrl& VersionAddress() {
  static const QUrl address(QStringLiteral("chrome://version/"));
  return address;
}

}  // namespace

QString ListPageHtml(const QString& aTitle, const QString& aHeading, const QStringList& aRows) {
  QString items;
  for (const QString& each : aRows) items += QStringLiteral("<li>") + each.toHtmlEscaped() + QStringLiteral("</li>");
  if (items.isEmpty()) items = QStringLiteral("<li>(none)</li>");
  // The three values go in by a single arg call, so a "%3" inside the title stays text and is not
  // replaced by the list.
  return QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>%1</title></head>"
                        "<body><h1>%2</h1><ul>%3</ul></body></html>")
      .arg(aTitle.toHtmlEscaped(), aHeading.toHtmlEscaped(), items);
}

bool IsVersionPage(const QUrl& aUrl) {
  return aUrl.scheme().compare(QLatin1String("chrome"), Qt::CaseInsensitive) == 0 &&
         aUrl.host().compare(QLatin1String("version"), Qt::CaseInsensitive) == 0;
}

QString VersionPageHtml(const QString& aEngineVersion, const QString& aChromiumVersion,
                        const QStringList& aSwitches) {
  QStringList rows{QStringLiteral("Runtime: Qt WebEngine ") + aEngineVersion,
                   QStringLiteral("Chromium: ") + aChromiumVersion,
                   QStringLiteral("Command line: ") + (aSwitches.isEmpty() ? QStringLiteral("(none)")
                                                                           : aSwitches.join(u' '))};
  // The title carries the version too: a window caption shows what the page says.
  return ListPageHtml(QStringLiteral("About Version - Chromium ") + aChromiumVersion, QStringLiteral("About Version"),
                      rows);
}

void ShowVersionPage(QWebEnginePage& aPage) {
  const QString html = VersionPageHtml(QString::fromLatin1(qWebEngineVersion()),
                                       QString::fromLatin1(qWebEngineChromiumVersion()), CollectedFlags());
  // With the page as context the call is dropped if the page is destroyed before the loop gets to
  // it.
  QTimer::singleShot(0, &aPage, [&aPage, html] {
    // The mark has to be there before setHtml, whose load is what asks the question.
    aPage.setProperty(kLoading, true);
    aPage.setHtml(html, VersionAddress());
  });
}

bool TakeVersionPageLoad(QWebEnginePage& aPage, const QUrl& aUrl) {
  if (!aPage.property(kLoading).toBool()) return false;
  aPage.setProperty(kLoading, false);
  // setHtml loads its content as a data: address, so that form counts as well as the version
  // address.
  return aUrl.scheme() == QLatin1String("data") || IsVersionPage(aUrl);
}

}  // namespace qtengine
