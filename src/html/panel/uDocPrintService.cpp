/*
 * Runs the desktop's print dialog on one QPrinter that lives as long as the service, and builds a
 * fresh printer for each job from what the dialog left in it. DocPrintService hands out the
 * installed service, or a static desktop one when none is installed. The remaining functions build
 * the title and text of the print status box and show it through the dialog service.
 */
#include "html/panel/uDocPrintService.h"

#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>

#include "html/panel/uDocumentQtPrinter.h"
#include "i18n/uTranslations.h"
#include "platform/win/DialogService.h"

namespace {

// Pages printed at this resolution keep text sharp on paper while a page's picture
// stays a few tens of megabytes.
constexpr int kPrintResolution = 300;

constexpr int kPrintEndedSlot = 42;
constexpr int kPrintErrorTitleSlot = 43;
constexpr int kPrintInfoTitleSlot = 44;
constexpr int kPrintStartFailedSlot = 40;

class TDesktopDocPrintService final : public IDocPrintService {
 public:
  bool ExecutePrintDialog(win::HWND, int& aFromPage, int& aToPage, int& aCopies, bool& aPages) override {
    FPrinter.setFromTo(aFromPage, aToPage);
    FPrinter.setCopyCount(std::max(1, aCopies));
    QPrintDialog dialog(&FPrinter);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    // The proposed last page is also the highest the user may enter. A proposal of 0 pages gives
    // the limits 1 to 1, so the maximum never falls below the minimum.
    dialog.setMinMax(1, std::max(aToPage, 1));
    if (dialog.exec() != QDialog::Accepted) return false;
    aPages = FPrinter.printRange() == QPrinter::PageRange;
    // Without a page range aFromPage and aToPage keep the proposed values; the copies are written
    // back on every Ok.
    if (aPages) {
      aFromPage = FPrinter.fromPage();
      aToPage = FPrinter.toPage();
    }
    aCopies = std::max(1, FPrinter.copyCount());
    return true;
  }
  std::unique_ptr<IDocumentPrinter> NewPrinter() override {
    // The job takes over its printer, so it gets a new one and FPrinter stays for the next dialog.
    // The number of copies is not carried over here: it reaches the job through BeginDoc.
    auto job = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
    job->setPrinterName(FPrinter.printerName());
    job->setOutputFileName(FPrinter.outputFileName());
    job->setPageLayout(FPrinter.pageLayout());
    job->setResolution(kPrintResolution);
    return std::make_unique<TQtDocumentPrinter>(std::move(job));
  }

 private:
  // The printer the dialog chose, kept for the next dialog and the jobs.
  QPrinter FPrinter{QPrinter::ScreenResolution};
};

IDocPrintService* Installed = nullptr;

}  // namespace

// Only the pointer is kept and nothing here deletes it, so the service must outlive its use or be
// replaced with nullptr first.
void SetDocPrintService(IDocPrintService* aService) { Installed = aService; }

IDocPrintService& DocPrintService() {
  static TDesktopDocPrintService Desktop;
  return Installed != nullptr ? *Installed : Desktop;
}

QString PrintStatusBoxTitle(bool aError) { return Tr(aError ? kPrintErrorTitleSlot : kPrintInfoTitleSlot); }

QString PrintStatusBoxText(bool aError, const QString& aURI, const QString& aStatus) {
  QString text = Tr(aError ? kPrintStartFailedSlot : kPrintEndedSlot);
  if (!aURI.isEmpty()) text += u'\n' + aURI;
  if (!aStatus.isEmpty()) text += u'\n' + aStatus;
  return text;
}

void ShowPrintStatusBox(win::HWND aOwner, bool aError, const QString& aURI, const QString& aStatus) {
  const std::shared_ptr<IDialogService> service = DialogService();
  if (!service) return;
  (void)service->MessageBox(aOwner, PrintStatusBoxTitle(aError), PrintStatusBoxText(aError, aURI, aStatus),
                            aError ? TMessageBoxIcon::Error : TMessageBoxIcon::Information, TMessageBoxButtons::Ok);
}
