#pragma once
// A printer that keeps the printed pages as pictures and notes its calls, and the
// creator's side of printing that hands it out with the test's settings.
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <memory>
#include <vector>

#include "html/document/uDocumentPrinter.h"

// What every printer of a host recorded: its calls ("BeginDoc <title> <copies>",
// "NewPage", "EndDoc"), whether each came on the main thread, and the pages.
struct TPrintRecord {
  QStringList Calls;
  bool AllOnMainThread = true;
  std::vector<std::unique_ptr<QImage>> Pages;
};

class TRecordingPrinter final : public IDocumentPrinter {
 public:
  TRecordingPrinter(TPrintRecord& aRecord, TSize aPageSize, int aResolution, QString aBeginError)
      : FRecord(aRecord), FPageSize(aPageSize), FResolution(aResolution), FBeginError(std::move(aBeginError)) {}
  ~TRecordingPrinter() override {
    if (FPainter.isActive()) FPainter.end();
  }
  bool BeginDoc(const QString& aTitle, int aCopies, QString& aError) override;
  bool NewPage() override;
  void EndDoc() override;
  bool Printing() const override { return FPainter.isActive(); }
  bool Aborted() const override { return false; }
  QPainter* Canvas() override { return FPainter.isActive() ? &FPainter : nullptr; }
  TSize PageSize() const override { return FPageSize; }
  int Resolution() const override { return FResolution; }

 private:
  void Note(const QString& aCall);
  void StartPage();
  TPrintRecord& FRecord;
  TSize FPageSize;
  int FResolution;
  QString FBeginError;
  QPainter FPainter;
};

class TRecordingPrintHost final : public IDocumentPrintHost {
 public:
  TDocumentPrintSettings PrintSettings() override { return Settings; }
  std::unique_ptr<IDocumentPrinter> NewPrinter() override {
    return std::make_unique<TRecordingPrinter>(Record, PageSize, Resolution, BeginError);
  }
  TDocumentPrintSettings Settings;
  TSize PageSize{600, 800};
  int Resolution = 96;
  // Not empty: BeginDoc fails with this reason.
  QString BeginError;
  TPrintRecord Record;
};
