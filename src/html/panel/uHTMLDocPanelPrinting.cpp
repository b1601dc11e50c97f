// What the panel's documents print with: the manager's settings and the print
// service's printers.
#include "html/panel/uDocPrintService.h"
#include "html/panel/uHTMLDocPanel.h"

TDocumentPrintSettings THTMLDocPanel::PrintSettings() {
  return FDownloadManager != nullptr ? FDownloadManager->PrintSettings() : TDocumentPrintSettings{};
}

std::unique_ptr<IDocumentPrinter> THTMLDocPanel::NewPrinter() { return DocPrintService().NewPrinter(); }
