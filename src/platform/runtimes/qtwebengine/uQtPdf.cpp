/*
 * Has the engine render the page to PDF in memory, then writes it through QSaveFile, which
 * replaces aPath only on commit; an empty PDF or a short write leaves an earlier file as it was.
 */
#include "platform/runtimes/qtwebengine/uQtPdf.h"

#include <QSaveFile>
#include <QWebEnginePage>

namespace qtengine {

void WritePagePdf(QWebEnginePage& aPage, const QString& aPath, const QPageLayout& aLayout,
                  std::function<void(bool)> aDone) {
  aPage.printToPdf(
      [done = std::move(aDone), aPath](const QByteArray& aPdf) {
        QSaveFile file(aPath);
        done(!aPdf.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(aPdf) == aPdf.size() && file.commit());
      },
      aLayout);
}

}  // namespace qtengine
