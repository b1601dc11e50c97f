#pragma once
// A page written as PDF: the file is whole or not there at all.
#include <QPageLayout>
#include <QString>
#include <functional>

class QWebEnginePage;

namespace qtengine {

// aDone hears on the main thread whether the file at aPath now holds the page.
void WritePagePdf(QWebEnginePage& aPage, const QString& aPath, const QPageLayout& aLayout,
                  std::function<void(bool aWritten)> aDone);

}  // namespace qtengine
