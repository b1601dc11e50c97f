/*
 * Notes a print job's calls and paints its pages into images kept in the shared record. The
 * painter is active from a successful BeginDoc to EndDoc, and Printing and Canvas go by that.
 */
#include "PrintingDoubles.h"

#include <QCoreApplication>
#include <QThread>

void TRecordingPrinter::Note(const QString& aCall) {
  FRecord.Calls << aCall;
  if (QThread::currentThread() != QCoreApplication::instance()->thread()) FRecord.AllOnMainThread = false;
}

void TRecordingPrinter::StartPage() {
  FRecord.Pages.push_back(std::make_unique<QImage>(FPageSize.cx, FPageSize.cy, QImage::Format_RGB32));
  FRecord.Pages.back()->fill(Qt::white);
  FPainter.begin(FRecord.Pages.back().get());
}

bool TRecordingPrinter::BeginDoc(const QString& aTitle, int aCopies, QString& aError) {
  Note(QStringLiteral("BeginDoc %1 %2").arg(aTitle).arg(aCopies));
  if (!FBeginError.isEmpty()) {
    aError = FBeginError;
    return false;
  }
  StartPage();
  return true;
}

bool TRecordingPrinter::NewPage() {
  Note(QStringLiteral("NewPage"));
  // A painter serves one image at a time, so it must end before StartPage begins it on the next.
  FPainter.end();
  StartPage();
  return true;
}

void TRecordingPrinter::EndDoc() {
  Note(QStringLiteral("EndDoc"));
  FPainter.end();
}
