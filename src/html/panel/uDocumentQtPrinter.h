#pragma once
// The printer documents print through in the program: a QPrinter (a desktop
// printer or a PDF file) and the painter of its pages.
#include <QPainter>
#include <memory>

#include "html/document/uDocumentPrinter.h"

class QPrinter;

class TQtDocumentPrinter final : public IDocumentPrinter {
 public:
  // aPrinter comes set up for its printer or file and its resolution.
  explicit TQtDocumentPrinter(std::unique_ptr<QPrinter> aPrinter);
  ~TQtDocumentPrinter() override;
  TQtDocumentPrinter(const TQtDocumentPrinter&) = delete;
  TQtDocumentPrinter& operator=(const TQtDocumentPrinter&) = delete;

  bool BeginDoc(const QString& aTitle, int aCopies, QString& aError) override;
  bool NewPage() override;
  void EndDoc() override;
  bool Printing() const override { return FPainter.isActive(); }
  bool Aborted() const override;
  QPainter* Canvas() override { return FPainter.isActive() ? &FPainter : nullptr; }
  TSize PageSize() const override;
  int Resolution() const override;

 private:
  std::unique_ptr<QPrinter> FPrinter;
  QPainter FPainter;
};
