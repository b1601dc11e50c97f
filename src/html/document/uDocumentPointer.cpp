// What the engine thread's pointer handlers ask of the document: whether a point
// lies in the content (not on the view port's bars), the box under it, focus, the
// selection dragged between two points, the link shown for the pointer, and the
// timer that repeats a held button.
#include <QLoggingCategory>

#include "foundation/uEventThread.h"
#include "html/document/uDocument.h"
#include "html/elements/uA_Element.h"
#include "html/forms/uControlElement.h"
#include "html/layout/uElement.h"
#include "html/layout/uScrollBarInfo.h"

namespace {

bool Inside(const TRect& aRect, const TPoint& aPt) {
  return aPt.X >= aRect.Left && aPt.X <= aRect.Right && aPt.Y >= aRect.Top && aPt.Y <= aRect.Bottom;
}

// A line of text when the page has no root to measure: the default font's height.
constexpr float kDefaultLineHeight = 16.0f;

}  // namespace

bool TDocument::InsideContentRect(const TPoint& aViewportPt) {
  if (!Inside(FViewPortRect, aViewportPt)) return false;
  const TRect vert = GetFinalScrollBarVertRect();
  const TRect horz = GetFinalScrollBarHorzRect();
  const TRect grip = GetFinalScrollBarSizeGripRect();
  const bool hasVert = FScrollBarInfo && FScrollBarInfo->HasScrollBarVert();
  const bool hasHorz = FScrollBarInfo && FScrollBarInfo->HasScrollBarHorz();
  return !(hasVert && Inside(vert, aViewportPt)) && !(hasHorz && Inside(horz, aViewportPt)) &&
         !(hasVert && hasHorz && Inside(grip, aViewportPt));
}

TNodeExt* TDocument::SearchNode(const TPoint& aViewportPt) {
  TElement* const html = HTMLNode();
  if (html == nullptr || !html->StackingContextList || !InsideContentRect(aViewportPt)) return nullptr;
  return SearchNodeInViewPort(aViewportPt);
}

void TDocument::ResetSubDocTextSelection() {
  if (TElement* const html = HTMLNode()) html->ResetSubDocSelection();
}

void TDocument::SetTextSelection(const QPointF& aStartPt, const QPointF& aEndPt, qint32 aRootID) {
  TElement* const html = HTMLNode();
  if (html == nullptr) return;
  FHasSelectedNodes = false;
  TPoint down = DocToViewportPt(aStartPt);
  TPoint up = DocToViewportPt(aEndPt);
  // The upper point comes first; on one line the release point does.
  if (down.Y >= up.Y) std::swap(down, up);
  TSetSelectionParams params;
  params.StartPt = down;
  params.EndPt = up;
  params.RootID = aRootID == InternalID ? -1 : aRootID;
  html->SetSelection(params);
  SetDocStatus_DRAWING(static_cast<TNodeExt*>(nullptr));
}

QString TDocument::SendSelectedText() {
  QString text;
  (void)SendSelectedTextToPanel(text);
  return text;
}

void TDocument::UpdateLinkInfo(TNode* aLink) {
  const auto* const anchor = dynamic_cast<const TA_Element*>(aLink);
  SetLinkInfo(anchor != nullptr ? GetFullURI(anchor->FHREF) : QString());
}

float TDocument::ScrollLineHeight() {
  const TElement* const html = HTMLNode();
  const float line = html != nullptr && html->LineBoxHeight > 0.0f ? html->LineBoxHeight : kDefaultLineHeight;
  return line * FPPIRatio;
}

void TDocument::StartHeldBtnTimer() {
  if (!FHeldBtnTimerThread || FHeldBtnTimerActive.exchange(true)) return;
  (void)FHeldBtnTimerThread->StartHeldBtnTicking();
}

void TDocument::StopHeldBtnTimer() {
  if (!FHeldBtnTimerThread || !FHeldBtnTimerActive.exchange(false)) return;
  (void)FHeldBtnTimerThread->StopTimer();
}
