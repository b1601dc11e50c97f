// What a document waits for and what happens when it arrives: the counting of
// texts, style sheets, images and sub-documents, their completion (which restarts
// exactly the stage an arrival affects), the re-decoding of a text that declares
// another character set, and the queries about the document's resources.
#include "foundation/uEventThread.h"
#include "foundation/uURI.h"
#include "html/css/uRulePathManager.h"
#include "html/css/uRuleSearchManager.h"
#include "html/document/uDocument.h"
#include "html/document/uDocumentMessages.h"
#include "html/document/uDocumentStatus.h"
#include "html/document/uEngineMessages.h"
#include "html/document/uEngineWorkingThread.h"
#include "html/dom/uHtmlLog.h"
#include "resources/elements/uTextResourceElement.h"

// --- Counting ----------------------------------------------------------------

void TDocument::AddText(qint32 aResourceID) {
  const TCSGuard pending(&PendingResourcesCS);
  const TCSGuard tick(&LastTickCountCS);
  if (pending && tick) FPendingResources.AddText(aResourceID, FLastTickCount);
}

void TDocument::AddStyle(qint32 aResourceID) {
  const TCSGuard pending(&PendingResourcesCS);
  const TCSGuard tick(&LastTickCountCS);
  if (pending && tick) FPendingResources.AddStyle(aResourceID, FLastTickCount);
}

void TDocument::AddImage(qint32 aResourceID) {
  const TCSGuard pending(&PendingResourcesCS);
  const TCSGuard tick(&LastTickCountCS);
  if (pending && tick) FPendingResources.AddImage(aResourceID, FLastTickCount);
}

void TDocument::AddSubDoc(qint32 aID) {
  const TCSGuard pending(&PendingResourcesCS);
  const TCSGuard tick(&LastTickCountCS);
  if (pending && tick) FPendingResources.AddSubDoc(aID, FLastTickCount);
}

bool TDocument::CopyURIStyles(TURIStyleList& aList) {
  const TCSGuard pending(&PendingResourcesCS);
  if (!pending || !FPendingResources.CopyURIStyles(aList)) return false;
  FPendingResources.ClearURIStyles();
  return true;
}

void TDocument::RemoveSubDoc(qint32 aID) {
  const TCSGuard pending(&PendingResourcesCS);
  if (pending) FPendingResources.RemoveSubDoc(aID);
}

void TDocument::ResetPendingAction() {
  const TCSGuard pending(&PendingResourcesCS);
  if (!pending) return;
  FPendingResources.Action = PENDING_ACTION_NONE;
  // What arrived before the first rule selection is used by it: the tick moves on,
  // so that the first evaluation after drawing does not count it again (the pseudo
  // style -1 above all, which would re-run the rules of every page once).
  const TCSGuard tick(&LastTickCountCS);
  if (tick) AdvanceTick();
}

void TDocument::AdvanceTick() {
  if (!FTimerThread) return;
  (void)FTimerThread->IncTickCountIfIdle();
  const quint32 next = FTimerThread->TickCount();
  if (next != FLastTickCount) FLastTickCount = next;
}

// --- Completion --------------------------------------------------------------

void TDocument::SetCompletedText(qint32 aResourceID, bool aError) {
  const TCSGuard status(&DocStatusCS);
  const TCSGuard pending(&PendingResourcesCS);
  const TCSGuard tick(&LastTickCountCS);
  if (!status || !pending || !tick) return;
  // A document given its text as a data string made its text resource itself and
  // waits only for the pseudo text -1.
  if (FDataString.isEmpty() || aResourceID == -1)
    FPendingResources.SetCompletedText(aResourceID, FLastTickCount, aError);
  if (FDocStatus.load() != DOC_STATUS_DESTROYING && !FPendingResources.HasPendingTexts())
    (void)SendEWThreadMessage(EW_TEXT_FINISHED_MSG, static_cast<win::WPARAM>(static_cast<qint64>(aResourceID)),
                              aError ? 1 : 0);
}

void TDocument::SetCompletedStyle(qint32 aID, bool aError) {
  const TCSGuard status(&DocStatusCS);
  const TCSGuard pending(&PendingResourcesCS);
  const TCSGuard tick(&LastTickCountCS);
  if (!status || !pending || !tick) return;
  TPendingResources& book = FPendingResources;
  book.SetCompletedStyle(aID, FLastTickCount, aError);
  // The imports are requested first; their completion comes back here.
  if (book.HasPendingURIStyles()) {
    (void)SendEWThreadMessage(EW_LOAD_URI_STYLES_MSG, 0, 0);
    return;
  }
  switch (EndCompletion()) {
    case TCompletionEnd::Idle:
      book.Action = PENDING_ACTION_NONE;
      AdvanceTick();
      EnterStatus(DOC_STATUS_PREPROCESSING_SELECT_RULES_RERUN, EW_SELECT_RULES_RERUN_MSG);
      break;
    case TCompletionEnd::Running: book.Action = PENDING_ACTION_RULES; break;
    case TCompletionEnd::Handled: break;
  }
}

void TDocument::SetCompletedImage(qint32 aID, bool aIsBackground, bool aError, bool aLoadedFromObject) {
  CompleteImage(aID, aIsBackground, aError, aLoadedFromObject);
  // Outside the locks: the speed dial's store is another thread's.
  UpdateSpeedDialFavIcon(aID);
}

void TDocument::CompleteImage(qint32 aID, bool aIsBackground, bool aError, bool aLoadedFromObject) {
  const TCSGuard status(&DocStatusCS);
  const TCSGuard pending(&PendingResourcesCS);
  const TCSGuard tick(&LastTickCountCS);
  if (!status || !pending || !tick) return;
  TPendingResources& book = FPendingResources;
  book.SetCompletedImage(aID, FLastTickCount, aError);
  if (!aIsBackground) book.Completed_Images_Bkg = false;
  if (aLoadedFromObject) book.Completed_Rsrcs_Obj = true;
  switch (EndCompletion()) {
    case TCompletionEnd::Idle:
      AdvanceTick();
      if (StartObjectRulesRerun()) break;
      if (book.Action == PENDING_ACTION_MINWIDTH || book.Action == PENDING_ACTION_RULES) {
        (void)StartPendingAction();
      } else {
        book.Action = PENDING_ACTION_NONE;
        if (book.Completed_Images_Bkg)
          EnterStatus(DOC_STATUS_CALCULATING_BKG_POS, EW_CALCULATING_BKG_POS_MSG);
        else
          EnterStatus(DOC_STATUS_PREPROCESSING_ESTIMATED_MINWIDTH_RERUN, EW_ESTIMATED_MINWIDTH_RERUN_MSG);
      }
      break;
    case TCompletionEnd::Running:
      if (!RaiseObjectRulesAction()) {
        const quint8 wanted = book.Completed_Images_Bkg ? PENDING_ACTION_BKG_POS : PENDING_ACTION_MINWIDTH;
        if (book.Action < wanted) book.Action = wanted;
      }
      break;
    case TCompletionEnd::Handled: break;
  }
}

void TDocument::SetCompletedSubDoc(qint32 aID, bool aError, bool aLoadedFromObject) {
  const TCSGuard status(&DocStatusCS);
  const TCSGuard pending(&PendingResourcesCS);
  const TCSGuard tick(&LastTickCountCS);
  if (!status || !pending || !tick) return;
  TPendingResources& book = FPendingResources;
  book.SetCompletedSubDoc(aID, FLastTickCount, aError);
  if (aLoadedFromObject) book.Completed_Rsrcs_Obj = true;
  switch (EndCompletion()) {
    case TCompletionEnd::Idle:
      AdvanceTick();
      // Action 0 leaves the document idle.
      if (!StartObjectRulesRerun()) (void)StartPendingAction();
      break;
    case TCompletionEnd::Running: (void)RaiseObjectRulesAction(); break;
    case TCompletionEnd::Handled: break;
  }
}

TDocument::TCompletionEnd TDocument::EndCompletion() {
  // Nothing happens until the last outstanding resource has arrived.
  if (!NothingPending()) return TCompletionEnd::Handled;
  // Whatever the status, the last arrival is answered now (a pass started or
  // raised, the parse going on): a tick still on its way must not answer it again.
  FPendingResources.SetCompletedAnswered();
  StopResourceTimer();
  switch (FDocStatus.load()) {
    case DOC_STATUS_IDLE: return TCompletionEnd::Idle;
    // The parse itself ends the wait for what it requested.
    case DOC_STATUS_PREPROCESSING_PARSE_HTML:
    case DOC_STATUS_DESTROYING: return TCompletionEnd::Handled;
    case DOC_STATUS_PREPROCESSING_PARSE_HTML_WAIT: ParseWaitNextDocStatus(); return TCompletionEnd::Handled;
    default: return TCompletionEnd::Running;
  }
}

bool TDocument::StartObjectRulesRerun() {
  TPendingResources& book = FPendingResources;
  // What an OBJECT loaded may change which rules apply: rule selection runs again.
  if (!book.Completed_Rsrcs_Obj) return false;
  book.Completed_Rsrcs_Obj = false;
  book.Action = PENDING_ACTION_NONE;
  EnterStatus(DOC_STATUS_PREPROCESSING_SELECT_RULES_RERUN, EW_SELECT_RULES_RERUN_MSG);
  return true;
}

bool TDocument::RaiseObjectRulesAction() {
  TPendingResources& book = FPendingResources;
  if (!book.Completed_Rsrcs_Obj) return false;
  book.Completed_Rsrcs_Obj = false;
  book.Action = PENDING_ACTION_RULES;
  return true;
}

void TDocument::SetDrawnSubDoc(qint32 aID) {
  const TCSGuard status(&DocStatusCS);
  const TCSGuard pending(&PendingResourcesCS);
  if (!status || !pending) return;
  FPendingResources.SetDrawnSubDoc(aID);
  // Only a printing parent waits for its frames before it prints.
  if (!FIsPrinting.load() || !NothingAtAllPending() || FPendingRedraw.load() || FPendingProcessing.load()) return;
  if (FDocStatus.load() == DOC_STATUS_IDLE) {
    FDocStatus.store(DOC_STATUS_DRAWING);
    if (Stages != nullptr) Stages->CopyClipRect_buffer();
    (void)SendCompMessage(DOC_DRAW_MSG, 0);
  } else {
    FPendingRedraw.store(true);
  }
}

bool TDocument::FinishedDownloading() const {
  const TCSGuard status(&DocStatusCS);
  const TCSGuard pending(&PendingResourcesCS);
  if (!status || !pending) return false;
  switch (FDocStatus.load()) {
    case DOC_STATUS_IDLE:
    case DOC_STATUS_RESIZING:
    case DOC_STATUS_DRAWING:
    case DOC_STATUS_WAIT_FOR_REFRESH:
    case DOC_STATUS_ERROR:
    case DOC_STATUS_DESTROYING: return NothingPending() && !FPendingResources.HasPendingTexts();
    default: return false;
  }
}

void TDocument::SetFinishedDownloading(bool aValue) {
  if (!aValue) return;
  const TCSGuard status(&DocStatusCS);
  const TCSGuard pending(&PendingResourcesCS);
  if (!status || !pending) return;
  FDocStatus.store(DOC_STATUS_IDLE);
  FPendingResources.SetAllCompletedImage();
  FPendingResources.SetAllCompletedText();
  FPendingResources.SetAllCompletedStyle();
  FPendingResources.SetAllCompletedSubDoc();
}

bool TDocument::FinishedDownloadingCSS() const {
  const TCSGuard pending(&PendingResourcesCS);
  return pending && !FPendingResources.HasPendingStyles() && !FPendingResources.HasPendingURIStyles();
}

// --- Queries -----------------------------------------------------------------

bool TDocument::CheckResource(qint32 aResourceID, bool aError) const {
  if (ResourceElement == nullptr || !ResourceElement->HasContents) return false;
  return !(aError && aResourceID == static_cast<qint32>(ResourceElement->ID()));
}

quint8 TDocument::ResourceStatus() const { return ResourceElement != nullptr ? ResourceElement->Status() : 0; }

quint32 TDocument::ResourceThreadStatus() const {
  return ResourceElement != nullptr ? ResourceElement->ThreadStatus : 1;
}

QString TDocument::ResourceOrigContentType() const {
  return ResourceElement != nullptr ? ResourceElement->OrigContentType : QString();
}

bool TDocument::Redirected() const { return ResourceElement != nullptr && ResourceElement->Redirected; }

bool TDocument::ExistsSubDocID(qint32 aDocID) const {
  const TCSGuard pending(&PendingResourcesCS);
  return pending && FPendingResources.ExistsSubDoc(aDocID);
}

bool TDocument::HasSubDocuments() const {
  const TCSGuard pending(&PendingResourcesCS);
  return pending && FPendingResources.SubDocCount() > 0;
}

void TDocument::GetPendingResourcesAsText(QStringList& NamesSL, QStringList& PropertiesSL) const {
  const TCSGuard pending(&PendingResourcesCS);
  if (pending) FPendingResources.GetAllPropertiesAsText(NamesSL, PropertiesSL);
}

// --- Text and tree -----------------------------------------------------------

bool TDocument::ReDecodeText() {
  if (ResourceElement == nullptr) return false;
  // The pointer's nodes belong to the tree that goes.
  if (TEngineWorkingThread* const thread = EngineThread()) thread->ForgetNodes();
  DestroyChildNodes();
  DestroyDocType();
  FRuleSearchManager = std::make_unique<TRuleSearchManager>(this);
  FRulePathManager = std::make_unique<TRulePathManager>();
  InitializeVars();
  if (!ResourceElement->ReDecodeText()) return false;
  // The result of the parse does not decide: a stopped document fails below.
  (void)ParseString(ResourceElement->TextString().trimmed());
  if (StopProcessing()) return false;
  if (GetBaseURI() != nullptr) (void)SendCompMessage(DOC_PAGE_FLAGS_MSG, PageFlags());
  qint32 nodeID = 1;
  SetInternalID(nodeID);
  return true;
}

bool TDocument::ParseAndSelectRules(const QString& aHTMLString) {
  return ParseString(aHTMLString) && Stages != nullptr && Stages->SelectRulesPass() && Stages->EstimateMinWidthsPass();
}
