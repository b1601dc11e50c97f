#pragma once
// The document print service of the tests: A4 pages at 96 pixels per inch into one
// PDF file per job, and a print dialog that answers as the test scripts it and notes
// what it was proposed. The file's pages turn back into pictures through pdftoppm.
#include <QDir>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QStringList>
#include <memory>

#include "html/panel/uDocPrintService.h"
#include "html/panel/uDocumentQtPrinter.h"
#include "support/TestChild.h"

class TDocPdfPrintService final : public IDocPrintService {
 public:
  static constexpr int kResolution = 96;

  bool ExecutePrintDialog(win::HWND, int& aFromPage, int& aToPage, int& aCopies, bool& aPages) override {
    Proposed << QStringLiteral("%1 %2 %3").arg(aFromPage).arg(aToPage).arg(aCopies);
    if (!Answer) return false;
    aPages = Pages;
    if (Pages) {
      aFromPage = From;
      aToPage = To;
    }
    aCopies = 1;
    return true;
  }
  std::unique_ptr<IDocumentPrinter> NewPrinter() override {
    if (NoPrinter) return nullptr;
    auto printer = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(FileName);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setResolution(kResolution);
    PaintRect = printer->pageLayout().paintRectPixels(kResolution);
    return std::make_unique<TQtDocumentPrinter>(std::move(printer));
  }
  // The pages of the job's file at the printer's resolution, rendered into aFolder.
  [[nodiscard]] QList<QImage> PdfPages(const QString& aFolder) const {
    const QString prefix = QDir(aFolder).filePath(QStringLiteral("page"));
    QByteArray output;
    if (!RunChildToEnd(QStringLiteral("/usr/bin/pdftoppm"),
                       {QStringLiteral("-r"), QString::number(kResolution), QStringLiteral("-png"), FileName, prefix},
                       output, 30000))
      return {};
    QList<QImage> pages;
    const QStringList names = QDir(aFolder).entryList({QStringLiteral("page-*.png")}, QDir::Files, QDir::Name);
    for (const QString& name : names) pages << QImage(QDir(aFolder).filePath(name));
    return pages;
  }

  QString FileName;
  bool NoPrinter = false;
  bool Answer = true;
  bool Pages = false;
  int From = 1;
  int To = 999;
  QStringList Proposed;
  QRect PaintRect;
};
