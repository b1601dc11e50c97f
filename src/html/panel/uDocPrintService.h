#pragma once
// How documents print: the print dialog, which proposes the page range and the
// copies and chooses the printer, and a printer for each job on the chosen one.
// The program uses the desktop's dialog and printers; tests install a service of
// their own (a scripted dialog, PDF files). The boxes that tell the user how a
// print job went go through the dialog service. Main thread only.
#include <QString>
#include <memory>

#include "html/document/uDocumentPrinter.h"
#include "platform/win/WinTypes.h"

class IDocPrintService {
 public:
  virtual ~IDocPrintService() = default;
  // Shows the dialog owned by aOwner with the range and copies proposed; on Ok
  // they hold the user's choice and aPages whether the user chose a page range.
  // False when the user cancelled (nothing changed then).
  virtual bool ExecutePrintDialog(win::HWND aOwner, int& aFromPage, int& aToPage, int& aCopies, bool& aPages) = 0;
  // A printer for one job on the chosen printer; nullptr when there is none.
  virtual std::unique_ptr<IDocumentPrinter> NewPrinter() = 0;
};

// The installed service; nullptr puts the desktop's back.
void SetDocPrintService(IDocPrintService* aService);
IDocPrintService& DocPrintService();

// The box for a print job's end (aError false: "Print job information", "Print
// job ended.") or error ("Print error", "Unable to start print job."), the
// address and the status text each on a line of their own after the message.
QString PrintStatusBoxTitle(bool aError);
QString PrintStatusBoxText(bool aError, const QString& aURI, const QString& aStatus);
// Shows that box through the dialog service, owned by aOwner.
void ShowPrintStatusBox(win::HWND aOwner, bool aError, const QString& aURI, const QString& aStatus);
