/*
 * Paints one print job onto a QPrinter it owns: BeginDoc opens the painter, NewPage moves to the
 * next sheet, and EndDoc or the destructor closes it. The active painter is what marks a running
 * job, so NewPage fails before BeginDoc and after EndDoc.
 */
#include "html/panel/uDocumentQtPrinter.h"

#include <QPrinter>
#include <algorithm>

TQtDocumentPrinter::TQtDocumentPrinter(std::unique_ptr<QPrinter> aPrinter) : FPrinter(std::move(aPrinter)) {}

TQtDocumentPrinter::~TQtDocumentPrinter() {
  if (FPainter.isActive()) FPainter.end();
}

bool TQtDocumentPrinter::BeginDoc(const QString& aTitle, int aCopies, QString& aError) {
  if (!FPrinter || !FPrinter->isValid()) {
    aError = QStringLiteral("The printer is not available.");
    return false;
  }
  FPrinter->setDocName(aTitle);
  FPrinter->setCopyCount(std::max(1, aCopies));
  FPrinter->setPageOrientation(QPageLayout::Portrait);
  if (!FPainter.begin(FPrinter.get())) {
    aError = QStringLiteral("The printer could not start the job.");
    return false;
  }
  return true;
}

bool TQtDocumentPrinter::NewPage() { return FPainter.isActive() && FPrinter->newPage(); }

void TQtDocumentPrinter::EndDoc() {
  if (FPainter.isActive()) FPainter.end();
}

bool TQtDocumentPrinter::Aborted() const { return FPrinter && FPrinter->printerState() == QPrinter::Aborted; }

TSize TQtDocumentPrinter::PageSize() const {
  if (!FPrinter) return TSize{};
  // The printable area inside the margins, in pixels at the printer's resolution: a width of 8
  // inches at 300 dots per inch gives 2400.
  const QRect area = FPrinter->pageLayout().paintRectPixels(FPrinter->resolution());
  return TSize{area.width(), area.height()};
}

int TQtDocumentPrinter::Resolution() const { return FPrinter ? FPrinter->resolution() : 0; }
