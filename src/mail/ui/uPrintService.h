#pragma once
// How the attachment viewers print: a print dialog that gives the number of
// copies, and a printer for each job. The program uses the desktop's dialog and
// printers; tests install a service of their own that prints to PDF files.
//
// Main thread only.
#include <QString>
#include <memory>

#include "platform/win/WinTypes.h"

class QPrinter;

class IPrintService {
 public:
  virtual ~IPrintService() = default;
  // False when the user cancelled; aCopies then unchanged.
  virtual bool Execute(win::HWND aOwner, int& aCopies) = 0;
  // A printer for one job of the chosen printer, titled aTitle; nullptr when
  // there is none.
  virtual std::unique_ptr<QPrinter> NewJob(const QString& aTitle) = 0;
};

// The installed service; nullptr puts the desktop's back.
void SetPrintService(IPrintService* aService);
IPrintService& PrintService();
