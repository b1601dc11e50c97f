// The start of printing: the document prints only what has arrived whole, so a
// page still loading or laying out waits for the status machine to start it.
#include "html/document/uDocument.h"
#include "html/document/uDocumentStatus.h"
#include "html/document/uEngineMessages.h"

void TDocument::StartPrinting() {
  const TCSGuard status(&DocStatusCS);
  const TCSGuard pending(&PendingResourcesCS);
  if (!status || !pending) return;
  if (!NothingAtAllPending() || FDocStatus.load() != DOC_STATUS_IDLE) {
    FPendingPrinting.store(true);
    return;
  }
  FIsPrinting.store(true);
  EnterStatus(DOC_STATUS_PREPROCESSING_SELECT_RULES_RERUN, EW_SELECT_RULES_RERUN_MSG);
}

void TDocument::SetPrinterStatusMsg(qint32 aMsgType, qint32 aDocID, const QString& aURI, const QString& aStatusMsg) {
  const TCSGuard guard(&PrinterStatusMsgCS);
  if (!guard) return;
  FPrinterStatusMsg.MsgType = aMsgType;
  FPrinterStatusMsg.DocID = aDocID;
  FPrinterStatusMsg.URI = aURI;
  FPrinterStatusMsg.StatusMsg = aStatusMsg;
}

bool TDocument::CopyPrinterStatusMsg(TPrinterStatusMsg& aPrinterStatusMsg, qint32 aDocID) const {
  const TCSGuard guard(&PrinterStatusMsgCS);
  if (!guard || FPrinterStatusMsg.DocID != aDocID) return false;
  aPrinterStatusMsg = FPrinterStatusMsg;
  return true;
}

void TDocument::SetPrintJob(std::unique_ptr<IDocumentPrinting> aPrintJob) {
  FPrintJob = std::move(aPrintJob);
  Printing = FPrintJob.get();
}
