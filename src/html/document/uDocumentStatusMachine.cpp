// The document's status machine: NextDocStatus after every stage that succeeded,
// the WAIT_FOR_REFRESH evaluation that takes pending requests up one at a time,
// and the transitions that errors, aborts, resizing, redraws and printing make.
#include <utility>

#include "foundation/uEventThread.h"
#include "foundation/uURI.h"
#include "html/document/uDocument.h"
#include "html/document/uDocumentMessages.h"
#include "html/document/uDocumentStatus.h"
#include "html/document/uEngineMessages.h"
#include "html/dom/uHtmlLog.h"
#include "resources/elements/uDocumentCentral.h"
#include "resources/elements/uTextResourceElement.h"

namespace {
// The text resource's thread status when its body was not read: the text is
// handed on as a download once the document is idle.
constexpr quint32 kTextHandedOn = 11;
}  // namespace

qint32 TDocument::DocStatus() const { return FDocStatus.load(); }

// IDLE is 0 and lies outside the range test, so it is asked for by itself. 6 to 14 pass; reading
// and parsing (1 to 5), ERROR (15) and DESTROYING (16) do not.
bool TDocument::TreeBuilt() const {
  const qint32 status = FDocStatus.load();
  return status == DOC_STATUS_IDLE ||
         (status >= DOC_STATUS_PREPROCESSING_SELECT_RULES && status <= DOC_STATUS_WAIT_FOR_REFRESH);
}

// Stores the status without sending any message. If the lock is not obtained, the old status stays
// and the caller is not told.
void TDocument::SetDocStatus(qint32 aValue) {
  const TCSGuard guard(&DocStatusCS);
  if (guard) FDocStatus.store(aValue);
}

// Read without a lock, so stages can poll it between steps. The comparison covers both ERROR and
// DESTROYING, the two highest values.
bool TDocument::StopProcessing() const {
  return FDocStatus.load() >= DOC_STATUS_ERROR || !ContinueParsing() || IsStopping.load() ||
         FEngineTerminating.load();
}

// The status is stored before the message goes out, so the engine thread finds the new status when
// it handles the message. The callers hold DocStatusCS.
void TDocument::EnterStatus(qint32 aStatus, win::UINT aEWMsg) {
  FDocStatus.store(aStatus);
  (void)SendEWThreadMessage(aEWMsg, 0, 0);
}

bool TDocument::NothingPending() const {
  const TPendingResources& book = FPendingResources;
  return !book.HasPendingImages() && !book.HasPendingStyles() && !book.HasPendingSubDocs() &&
         !book.HasPendingURIStyles();
}

// Stricter than NothingPending: texts, subdocuments still to be drawn and an action not yet
// started also count. Printing relies on this one, the end of loading on the other.
bool TDocument::NothingAtAllPending() const {
  return NothingPending() && !FPendingResources.HasPendingTexts() && !FPendingResources.HasDrawPendingSubDocs() &&
         FPendingResources.Action == PENDING_ACTION_NONE;
}

void TDocument::StopResourceTimer() {
  if (FTimerThread) (void)FTimerThread->StopTimer();
}

// Folds what completed since aOldTick into the one pending action. Styles and object subdocuments
// ask for new rules; images ask for less, and an image-only arrival replaces a waiting action only
// where the tests below let it.
void TDocument::RaiseActionSince(quint32 aOldTick) {
  TPendingResources& book = FPendingResources;
  if (book.HasCompletedStyles(aOldTick) || (book.Completed_Rsrcs_Obj && book.HasCompletedSubDocs(aOldTick))) {
    book.Action = PENDING_ACTION_RULES;
  } else if (book.HasCompletedImages(aOldTick)) {
    if (book.Completed_Rsrcs_Obj)
      book.Action = PENDING_ACTION_RULES;
    else if (book.Completed_Images_Bkg) {
      // A background image needs only new positions, so it must not displace an action that is
      // already waiting.
      if (book.Action == PENDING_ACTION_NONE) book.Action = PENDING_ACTION_BKG_POS;
    } else if (book.Action < PENDING_ACTION_MINWIDTH) {
      book.Action = PENDING_ACTION_MINWIDTH;
    }
  }
  // Back to the values an interval starts with, the same ones the SELECT_RULES step sets, so that
  // the next arrivals are judged by themselves.
  book.Completed_Images_Bkg = true;
  book.Completed_Rsrcs_Obj = false;
  book.SetCompletedAnswered();
}

bool TDocument::StartPendingAction() {
  TPendingResources& book = FPendingResources;
  // The action is cleared as it is taken, so it starts one pass; resources that arrive during that
  // pass can raise a new one.
  const quint8 action = std::exchange(book.Action, PENDING_ACTION_NONE);
  switch (action) {
    case PENDING_ACTION_BKG_POS: EnterStatus(DOC_STATUS_CALCULATING_BKG_POS, EW_CALCULATING_BKG_POS_MSG); return true;
    case PENDING_ACTION_MINWIDTH:
      EnterStatus(DOC_STATUS_PREPROCESSING_ESTIMATED_MINWIDTH_RERUN, EW_ESTIMATED_MINWIDTH_RERUN_MSG);
      return true;
    case PENDING_ACTION_RULES:
      EnterStatus(DOC_STATUS_PREPROCESSING_SELECT_RULES_RERUN, EW_SELECT_RULES_RERUN_MSG);
      return true;
    default: return false;
  }
}

// Called when a stage has succeeded: the current status selects the next one and the message that
// starts it. Nothing moves once StopProcessing is true, so ERROR is final here.
void TDocument::NextDocStatus() {
  if (StopProcessing()) return;
  // Filled in under the locks by WaitForRefreshNextDocStatus and acted on after they are released.
  bool firstIdleEnd = false;
  bool handOn = false;
  {
    // Lock order is DocStatusCS, PendingResourcesCS, then LastTickCountCS, as in OnTimer; another
    // order could deadlock the two. Calls below enter the first two again on this thread, so both
    // must be re-entrant.
    const TCSGuard status(&DocStatusCS);
    if (!status) return;
    const TCSGuard pending(&PendingResourcesCS);
    if (!pending) return;
    switch (FDocStatus.load()) {
      // No stage runs in IDLE, so a stage reported as finished there is an error.
      case DOC_STATUS_IDLE: SetDocStatus_ERROR(DOC_ERROR_NEXT_IN_IDLE); break;
      case DOC_STATUS_INITIALIZING: EnterStatus(DOC_STATUS_PREPROCESSING_READ_HTML, EW_READ_HTML_MSG); break;
      // No message is sent here: the document stays in the wait until NextDocStatus is called
      // again.
      case DOC_STATUS_PREPROCESSING_READ_HTML: FDocStatus.store(DOC_STATUS_PREPROCESSING_READ_HTML_WAIT); break;
      case DOC_STATUS_PREPROCESSING_READ_HTML_WAIT:
        FDocStatus.store(DOC_STATUS_PREPROCESSING_PARSE_HTML);
        (void)SendCompMessage(DOC_TEXT_LOADED_MSG, 0);
        (void)SendEWThreadMessage(EW_PARSE_HTML_MSG, 0, 0);
        break;
      case DOC_STATUS_PREPROCESSING_PARSE_HTML: ParseNextDocStatus(); break;
      case DOC_STATUS_PREPROCESSING_PARSE_HTML_WAIT: ParseWaitNextDocStatus(); break;
      case DOC_STATUS_PREPROCESSING_SELECT_RULES: {
        TPendingResources& book = FPendingResources;
        book.Completed_Images_Bkg = true;
        book.Completed_Rsrcs_Obj = false;
        const bool waiting = book.HasPendingImages() || book.HasPendingStyles() || book.HasPendingSubDocs() ||
                             book.HasPendingURIStyles();
        // What is still loading is looked at once a tick from now on.
        if (waiting && FTimerThread) {
          // The timer may still carry the short-lived pulse setup from the parse wait, so it is
          // stopped and given its regular interval first.
          StopResourceTimer();
          FTimerThread->SetInterval(FTimerInterval);
          (void)FTimerThread->StartTicking();
        }
        EnterStatus(DOC_STATUS_PREPROCESSING_ESTIMATED_MINWIDTH, EW_ESTIMATED_MINWIDTH_MSG);
        break;
      }
      // Joins the first run's path at the minimum widths, without restarting the timer.
      case DOC_STATUS_PREPROCESSING_SELECT_RULES_RERUN:
        EnterStatus(DOC_STATUS_PREPROCESSING_ESTIMATED_MINWIDTH, EW_ESTIMATED_MINWIDTH_MSG);
        break;
      case DOC_STATUS_PREPROCESSING_ESTIMATED_MINWIDTH: EnterStatus(DOC_STATUS_PROCESSING, EW_PROCESSING_MSG); break;
      // The minimum-width rerun goes on to drawing from here without entering the PROCESSING
      // status.
      case DOC_STATUS_PREPROCESSING_ESTIMATED_MINWIDTH_RERUN:
      case DOC_STATUS_RESIZING:
      case DOC_STATUS_PROCESSING:
      case DOC_STATUS_CALCULATING_BKG_POS:
        if (FIsPrinting.load() && (!NothingAtAllPending() || FPendingProcessing.load() || FPendingRedraw.load())) {
          // A printed page waits until everything has arrived.
          FDocStatus.store(DOC_STATUS_WAIT_FOR_REFRESH);
          (void)SendEWThreadMessage(EW_REFRESHED_MSG, static_cast<win::WPARAM>(static_cast<qint64>(FDocID)), 0);
        } else {
          if (Stages != nullptr) Stages->CopyClipRect_buffer();
          const TPendingResources& book = FPendingResources;
          FDocStatus.store(DOC_STATUS_DRAWING);
          // FProcessed limits this message to one per document, at the first drawing with no
          // resource or action outstanding. Subdocuments waiting to be drawn do not hold it back.
          if (!FProcessed && NothingPending() && !book.HasPendingTexts() && book.Action == PENDING_ACTION_NONE) {
            FProcessed = true;
            (void)SendCompMessage(DOC_PROCESSED_MSG, 0);
          }
          (void)SendCompMessage(DOC_DRAW_MSG, 0);
        }
        break;
      case DOC_STATUS_DRAWING:
        if (Stages != nullptr) Stages->InitializeClipRect();
        FDocStatus.store(DOC_STATUS_WAIT_FOR_REFRESH);
        (void)SendCompMessage(DOC_DRAWN_MSG, 0);
        break;
      case DOC_STATUS_WAIT_FOR_REFRESH: WaitForRefreshNextDocStatus(firstIdleEnd, handOn); break;
      default: break;
    }
  }
  // Outside the locks: the interaction side may ask the document again.
  if (firstIdleEnd && Interaction != nullptr && ResourceElement != nullptr && ResourceElement->URI() != nullptr &&
      !ResourceElement->URI()->Fragment().isEmpty())
    Interaction->ScrollToURIFragment(ResourceElement->URI()->Fragment());
  if (handOn && Interaction != nullptr)
    Interaction->SetLinkAction(2, FDocID, GetParentDocumentDocID(), 1, FURI, ResourceOrigContentType());
}

// Takes up one request per call, in the order resize, redraw, print, resource action; the rest
// keep their flags for the next evaluation. Only when none can start does the document become
// IDLE. The caller holds DocStatusCS and PendingResourcesCS.
void TDocument::WaitForRefreshNextDocStatus(bool& aFirstIdleEnd, bool& aHandOn) {
  if (FPendingProcessing.exchange(false)) {
    FDocStatus.store(DOC_STATUS_RESIZING);
    if (Stages != nullptr) Stages->UpdateViewPortSize(false);
    (void)SendEWThreadMessage(EW_RESIZING_MSG, 0, 0);
    return;
  }
  // While printing, a redraw waits until nothing at all is pending.
  if (FPendingRedraw.load() && (!FIsPrinting.load() || NothingAtAllPending())) {
    FPendingRedraw.store(false);
    FDocStatus.store(DOC_STATUS_DRAWING);
    if (Stages != nullptr) Stages->CopyClipRect_buffer();
    (void)SendCompMessage(DOC_DRAW_MSG, 0);
    return;
  }
  if (FPendingPrinting.load() && !FIsPrinting.load() && NothingAtAllPending()) {
    FPendingPrinting.store(false);
    // Set before the message is sent, because the rerun chooses between the printer's page and the
    // screen by the print mode.
    FIsPrinting.store(true);
    EnterStatus(DOC_STATUS_PREPROCESSING_SELECT_RULES_RERUN, EW_SELECT_RULES_RERUN_MSG);
    return;
  }
  if (FTimerThread) {
    const TCSGuard tick(&LastTickCountCS);
    if (tick) {
      // Completions since the last look are taken up now instead of at the next timer tick. If the
      // last count was 41 and the timer now gives 42, arrivals are compared with 41.
      const quint32 oldTick = FLastTickCount;
      (void)FTimerThread->IncTickCountIfIdle();
      FLastTickCount = FTimerThread->TickCount();
      RaiseActionSince(oldTick);
    }
  }
  if (StartPendingAction()) return;

  FDocStatus.store(DOC_STATUS_IDLE);
  SetRecalculateFlag = false;
  FIsResizing.store(false);
  // Idle but not finished: the resource timer keeps ticking for what still loads.
  if (!NothingPending()) return;
  StopResourceTimer();
  // Both results depend on FFirstFinishedIdle, so they are read before it is cleared; later
  // returns to IDLE leave them false.
  aHandOn = FFirstFinishedIdle && ResourceThreadStatus() == kTextHandedOn;
  aFirstIdleEnd = FFirstFinishedIdle;
  FFirstFinishedIdle = false;
  (void)SendCompMessage(DOC_FINISHED_MSG, 0);
  if (FavIcon != nullptr && FCentral != nullptr && !FFavIconUpdatedInfo && !aHandOn) {
    FFavIconUpdatedInfo = true;
    const quint64 hash = FavIconURIHash();
    FCentral->Bookmark_UpdateFavIconHash(FURI, hash);
    const TURI* base = GetBaseURI();
    // The page may be bookmarked under its base address too, so a differing one gets the same
    // hash.
    if (base != nullptr && base->URI() != FURI) FCentral->Bookmark_UpdateFavIconHash(base->URI(), hash);
  }
  if (FMustCheckMetaRefresh && Stages != nullptr) Stages->CheckMetaRefresh();
  // Comes last because it can leave IDLE again: in print mode FinishPrinting starts a rules rerun.
  NotifyDocFinished();
}

void TDocument::ParseNextDocStatus() {
  if (NothingPending()) {
    EnterStatus(DOC_STATUS_PREPROCESSING_SELECT_RULES, EW_SELECT_RULES_MSG);
    return;
  }
  FDocStatus.store(DOC_STATUS_PREPROCESSING_PARSE_HTML_WAIT);
  // The wait lasts at most TimerInitialDelay: the pulse ends it, or the last
  // pending resource does.
  if (FTimerThread) {
    FTimerThread->SetInterval(FTimerInitialDelay);
    (void)FTimerThread->StartPulse();
  }
}

void TDocument::ParseWaitNextDocStatus() { EnterStatus(DOC_STATUS_PREPROCESSING_SELECT_RULES, EW_SELECT_RULES_MSG); }

void TDocument::OnPulse(quint32 aTickCount) {
  Q_UNUSED(aTickCount);
  const TCSGuard status(&DocStatusCS);
  // A pulse that comes late, after the last resource ended the wait, finds another status and is
  // ignored, so rule selection is not started twice.
  if (status && FDocStatus.load() == DOC_STATUS_PREPROCESSING_PARSE_HTML_WAIT) ParseWaitNextDocStatus();
}

void TDocument::OnTimer(quint32 aTickCount) {
  const TCSGuard status(&DocStatusCS);
  if (!status) return;
  const TCSGuard pending(&PendingResourcesCS);
  if (!pending) return;
  const TCSGuard tick(&LastTickCountCS);
  if (!tick) return;
  // The tick moves on only with all three locks held; after an early return the next tick still
  // covers the same completions.
  const quint32 oldTick = FLastTickCount;
  FLastTickCount = aTickCount;
  RaiseActionSince(oldTick);
  // In IDLE the pipeline restarts at once; a running pass takes the action up at
  // its end.
  if (FDocStatus.load() == DOC_STATUS_IDLE) (void)StartPendingAction();
}

void TDocument::SetDocStatus_RESIZING() {
  const TCSGuard status(&DocStatusCS);
  if (!status) return;
  if (FDocStatus.load() != DOC_STATUS_IDLE) {
    // Several requests during a pass collapse into this one flag, which
    // WaitForRefreshNextDocStatus takes up.
    FPendingProcessing.store(true);
    return;
  }
  FDocStatus.store(DOC_STATUS_RESIZING);
  if (Stages != nullptr) Stages->UpdateViewPortSize(false);
  (void)SendEWThreadMessage(EW_RESIZING_MSG, 0, 0);
}

void TDocument::SetDocStatus_DRAWING() {
  const TCSGuard status(&DocStatusCS);
  if (!status) return;
  if (FDocStatus.load() != DOC_STATUS_IDLE) {
    FPendingRedraw.store(true);
    return;
  }
  FDocStatus.store(DOC_STATUS_DRAWING);
  (void)SendCompMessage(DOC_DRAW_MSG, 0);
}

void TDocument::EndPrintModeForError() {
  // The exchange lets just one caller reset the print mode. Unlike FinishPrinting, no rerun is
  // queued, since the document is about to enter ERROR.
  if (!FIsPrinting.exchange(false)) return;
  if (Printing != nullptr) Printing->ResetPrinting(true);
}

void TDocument::SetDocStatus_ERROR(qint32 aErrorCode) {
  const TCSGuard status(&DocStatusCS);
  if (!status) return;
  EndPrintModeForError();
  FDocStatus.store(DOC_STATUS_ERROR);
  NotifyDocError();
  (void)SendCompMessage(DOC_ERROR_MSG, aErrorCode);
}

// Ends in the same status as an error, but is announced as finished and carries no error code.
void TDocument::SetDocStatus_ABORTED() {
  const TCSGuard status(&DocStatusCS);
  if (!status) return;
  // Must precede NotifyDocFinished: with print mode still on, FinishPrinting would replace ERROR
  // with a rules rerun.
  EndPrintModeForError();
  FDocStatus.store(DOC_STATUS_ERROR);
  NotifyDocFinished();
  (void)SendCompMessage(DOC_FINISHED_MSG, 0);
}

// Returns from the printer's layout to the screen's by selecting the rules again. Outside print
// mode it does nothing, so calling it twice queues one rerun.
void TDocument::FinishPrinting(bool aSendStatusMsgs) {
  const TCSGuard status(&DocStatusCS);
  if (!status || !FIsPrinting.exchange(false)) return;
  FDocStatus.store(DOC_STATUS_PREPROCESSING_SELECT_RULES_RERUN);
  if (Printing != nullptr) Printing->ResetPrinting(aSendStatusMsgs);
  (void)SendEWThreadMessage(EW_SELECT_RULES_RERUN_MSG, 0, 0);
}

void TDocument::NotifyDocFinished() {
  if (FMustCheckCache && FCentral != nullptr) {
    (void)FCentral->Cache_CheckSize();
    FMustCheckCache = false;
  }
  // The inner block gives up its hold on PendingResourcesCS before FinishPrinting asks for
  // DocStatusCS, which keeps the lock order. Printing goes on while a subdocument still has to be
  // drawn.
  bool drawPending = false;
  {
    const TCSGuard pending(&PendingResourcesCS);
    drawPending = pending && FPendingResources.HasDrawPendingSubDocs();
  }
  if (!drawPending) FinishPrinting(true);
}
