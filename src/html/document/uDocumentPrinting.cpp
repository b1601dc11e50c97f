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
