#pragma once
// A print service that prints every job into a PDF file of a folder and
// records the jobs; the dialog answers with the copies the test set.
#include <QPrinter>
#include <QStringList>
#include <memory>

#include "mail/ui/uPrintService.h"

class TPdfPrintService final : public IPrintService {
 public:
  explicit TPdfPrintService(QString aFolder) : FFolder(std::move(aFolder)) {}
  bool Execute(win::HWND, int& aCopies) override {
    aCopies = Copies;
    return true;
  }
  std::unique_ptr<QPrinter> NewJob(const QString& aTitle) override {
    auto Job = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
    Job->setOutputFormat(QPrinter::PdfFormat);
    Job->setDocName(aTitle);
    Job->setOutputFileName(FFolder + QStringLiteral("/job%1.pdf").arg(++Jobs));
    Titles << aTitle;
    return Job;
  }
  int Copies = 1;
  int Jobs = 0;
  QStringList Titles;

 private:
  QString FFolder;
};
