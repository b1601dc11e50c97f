/*
 * Holds one print service for the whole process: the desktop dialog and printers unless another is
 * installed. The dialog writes its choice into a printer object that outlives it, and each job
 * takes its printer name from there.
 */
#include "mail/ui/uPrintService.h"

#include <QPrintDialog>
#include <QPrinter>

namespace {

class TDesktopPrintService final : public IPrintService {
 public:
  bool Execute(win::HWND, int& aCopies) override {
    QPrintDialog Dialog(&FPrinter);
    Dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    if (Dialog.exec() != QDialog::Accepted) return false;
    aCopies = std::max(1, FPrinter.copyCount());
    return true;
  }
  std::unique_ptr<QPrinter> NewJob(const QString& aTitle) override {
    auto Job = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // Of the dialog's settings only the printer's name reaches the job; the page is portrait
    // whatever was chosen.
    Job->setPrinterName(FPrinter.printerName());
    Job->setDocName(aTitle);
    Job->setPageOrientation(QPageLayout::Portrait);
    return Job;
  }

 private:
  QPrinter FPrinter{QPrinter::HighResolution};
};

IPrintService* Installed = nullptr;

}  // namespace

void SetPrintService(IPrintService* aService) { Installed = aService; }

IPrintService& PrintService() {
  // Built on the first call, even while another service is installed.
  static TDesktopPrintService Desktop;
  return Installed != nullptr ? *Installed : Desktop;
}
