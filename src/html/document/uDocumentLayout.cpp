// The document as the outermost box of its page: the view port and its size, the
// view port's own bars, the layout driver of the PROCESSING and RESIZING stages,
// the size of the laid-out page, and the redraw rectangles merged between passes.
#include <QLoggingCategory>
#include <algorithm>
#include <exception>
#include <utility>

#include "html/css/uLayoutNumbers.h"
#include "html/css/uStyle.h"
#include "html/css/uStyleKeywords.h"
#include "html/document/uDocument.h"
#include "html/document/uDocumentMessages.h"
#include "html/document/uDocumentStatus.h"
#include "html/dom/uHtmlLog.h"
#include "html/elements/uHTML_Element.h"
#include "html/layout/uScrollBarInfo.h"

namespace {

// A page whose bars would come and go with every pass (heights that depend on the
// width) is laid out this many times at most.
constexpr int kMaxLayoutPasses = 3;

// The smallest rectangle holding both (inclusive rectangles).
TRect UnionOf(const TRect& a, const TRect& b) {
  // Each edge is chosen on its own: {0, 0, 10, 10} and {5, 5, 20, 8} give {0, 0, 20, 10}.
  return TRect{std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
               std::max(a.Bottom, b.Bottom)};
}

// Widens aSize to the painted boxes of aFirst and its following siblings, device
// pixels from the final coordinates. Content at negative coordinates and inside a
// clipping box's children does not count; a table's cells only when something
// inside it floats or is positioned out of the table.
void WidenToPaintedArea(const TNode* aFirst, float aRatio, TLayoutRectF& aSize) {
  // Siblings are walked in this loop and children by recursion, so the call depth follows the
  // depth of the tree and not the number of nodes.
  for (const TNode* node = aFirst; node != nullptr; node = node->nextSibling()) {
    const auto* const ext = NodeAs<const TNodeExt>(node);
    // Skipping a node here skips its whole subtree as well.
    if (ext == nullptr || !ext->IsHandledNode() || ext->Style->FSp_Ignore) continue;
    const auto* const element = NodeAs<const TElement>(ext);
    const TStyle& style = *ext->Style;
    // An inline modifier is not measured itself, but its children are still visited below. Void
    // inline elements are measured like other boxes.
    if (element == nullptr || !style.FCo_IsInLineModifier || style.Has(TStyle::VOIDINLINE)) {
      const float top = ext->FinalCoords.top_double;
      // The first measured box sets the edge whatever its sign, because the edge is still unset;
      // SetSize later raises a negative value to 0.
      if ((top >= 0.0f && top < aSize.Top) || aSize.Top == kUnsetLength) aSize.Top = top;
      // The coordinate is already in device pixels while the height is in layout units. The edge
      // is inclusive, hence the -1: top 10, height 20 and ratio 1.5 give 39.
      const float bottom = top + ext->height * aRatio - 1.0f;
      if (bottom >= 0.0f && bottom > aSize.Bottom) aSize.Bottom = bottom;
      const float leftEdge = ext->FinalCoords.left_double;
      if (leftEdge >= 0.0f) {
        // The parent's left width is added outside the box, but the test for negative coordinates
        // looks at the box alone.
        const float left = leftEdge - ext->ParentLeftWidth * aRatio;
        if (left < aSize.Left || aSize.Left == kUnsetLength) aSize.Left = left;
      }
      const float right = leftEdge + ext->width * aRatio - 1.0f + ext->ParentRightWidth * aRatio;
      if (right >= 0.0f && right > aSize.Right) aSize.Right = right;
    }
    const bool table = element != nullptr && style.Has(TStyle::IsTableElement) &&
                       !ext->HasStatus(TNodeExt::HASABSOLUTEDESCENDANTS | TNodeExt::HASFLOATINGDESCENDANTS);
    if (ext->HandledChildren() && !style.Has(TStyle::IsClippingNode) && !table)
      WidenToPaintedArea(node->firstChild(), aRatio, aSize);
  }
}

}  // namespace

void TDocument::UpdateViewPortSize(bool aUpdateScrollBars) {
  Q_UNUSED(aUpdateScrollBars);
  // While printing, the printer's page is the view port.
  const TSize size = IsPrinting() ? TSize{FDCWidth, FDCHeight}
                     : FComponentObject != nullptr ? FComponentObject->ControlSize()
                                                   : TSize{};
  FViewPortWidth_orig = size.cx;
  FViewPortHeight_orig = size.cy;
  FViewPortWidth_refr = static_cast<float>(size.cx) / FPPIRatio;
  FViewPortHeight_refr = static_cast<float>(size.cy) / FPPIRatio;
  // Must come last, since the rectangle is computed from the layout sizes just set.
  UpdateViewPortRect();
}

// Turns the layout size without its margins into an inclusive device rectangle. With 800 units,
// margins of 10 and ratio 1.5, Left is 15 and Right is 15 + 1170 - 1 = 1184.
void TDocument::UpdateViewPortRect() {
  const float marginLeft = static_cast<float>(GetDCMarginLeft());
  const float marginTop = static_cast<float>(GetDCMarginTop());
  const float marginRight = static_cast<float>(GetDCMarginRight());
  const float marginBottom = static_cast<float>(GetDCMarginBottom());
  FViewPortRect.Left = RoundToInteger(marginLeft * FPPIRatio);
  FViewPortRect.Top = RoundToInteger(marginTop * FPPIRatio);
  FViewPortRect.Right =
      FViewPortRect.Left + RoundToInteger((FViewPortWidth_refr - marginLeft - marginRight) * FPPIRatio) - 1;
  FViewPortRect.Bottom =
      FViewPortRect.Top + RoundToInteger((FViewPortHeight_refr - marginTop - marginBottom) * FPPIRatio) - 1;
}

// Makes the bars that overflow "scroll" demands whatever the page's size. Bars that depend on the
// content are decided after each layout pass in HandleHTMLNode.
void TDocument::CreateFixedScrollBars() {
  const TUsedStyleRecord& used = Style->Used;
  bool created = false;
  // CreateScrollBarInfo must have succeeded before the bar object is used, which is why it stands
  // in the condition on both axes.
  if (used.overflow_x == kOverflowScroll && CreateScrollBarInfo()) {
    FScrollBarInfo->CreateScrollBarHorz(FViewPortWidth_refr, FViewPortWidth_refr, FViewPortWidth_refr, false);
    FScrollBarInfo->FStatus |= TScrollBarInfo::kHorzInUse;
    created = true;
  }
  if (used.overflow_y == kOverflowScroll && CreateScrollBarInfo()) {
    FScrollBarInfo->CreateScrollBarVert(FViewPortHeight_refr, FViewPortHeight_refr, FViewPortHeight_refr, false);
    FScrollBarInfo->FStatus |= TScrollBarInfo::kVertInUse;
    created = true;
  }
  // When the scrolling check finds this document, the mouse state goes back to idle, because the
  // set of bars it referred to has changed.
  if (created && CheckScrollingNode(this)) SetMouseStatus(MOUSE_STATUS_IDLE);
}

void TDocument::ResetScrollBars() {
  if (!FScrollBarInfo) return;
  // The mouse state is settled before the bars are reset.
  if (CheckScrollingNode(this)) SetMouseStatus(MOUSE_STATUS_IDLE);
  FScrollBarInfo->ResetCalculated();
}

// The area inside the margins, in layout units: 800 wide with margins of 10 gives left 10 and
// width 780. Margins larger than the view port give 0, not a negative size.
void TDocument::CalculateDocumentEnclosure() {
  Enclosure.left = static_cast<float>(GetDCMarginLeft());
  Enclosure.top = static_cast<float>(GetDCMarginTop());
  Enclosure.width = std::max(0.0f, FViewPortWidth_refr - Enclosure.left - static_cast<float>(GetDCMarginRight()));
  Enclosure.height = std::max(0.0f, FViewPortHeight_refr - Enclosure.top - static_cast<float>(GetDCMarginBottom()));
}

// Takes the room of the present bars off the enclosure, so CalculateDocumentEnclosure must have
// run before. A width of 780 with a bar 13.6 wide leaves 766.4; printed pages give up no room.
void TDocument::CalculateChildrenEncl() {
  ChildrenEncl = {0.0f, Enclosure.height, 0.0f, Enclosure.width};
  if (IsPrinting() || !FScrollBarInfo) return;
  const QSizeF bars = ScrollBarControlData_refr.Size;
  if (FScrollBarInfo->HasScrollBarVert())
    ChildrenEncl.width = std::max(0.0f, ChildrenEncl.width - static_cast<float>(bars.width()));
  if (FScrollBarInfo->HasScrollBarHorz())
    ChildrenEncl.height = std::max(0.0f, ChildrenEncl.height - static_cast<float>(bars.height()));
}

// Prepares the tree for another layout. The order matters: the document's enclosure, then the area
// left beside the bars, then the root element's own enclosure. With false the bars already decided
// survive and narrow the next pass.
bool TDocument::ResetLayoutValues(bool aResetCalculatedScrollBars) {
  if (aResetCalculatedScrollBars) ResetScrollBars();
  // Cleared here for the coming pass; HandleHTMLNode saves the flag beforehand for ProcessHTML.
  SetRecalculateFlag = false;
  TElement* const html = HTMLNode();
  if (html != nullptr) html->SetDefaultValuesFormResize(true);
  CalculateDocumentEnclosure();
  CalculateChildrenEncl();
  if (auto* const root = dynamic_cast<THTML_Element*>(html)) root->CalculateEnclosure();
  return true;
}

// The full reset also drops the calculated bars, so the next layout decides them afresh.
bool TDocument::ResetAllValues() { return ResetLayoutValues(true); }

// Only widens aSize, so the caller passes a fresh rectangle whose edges are still unset.
void TDocument::GetBitmapMetrics(TLayoutRectF& aSize) const {
  if (const TElement* const html = HTMLNode()) WidenToPaintedArea(html, FPPIRatio, aSize);
}

// Sets the page size in device pixels from the painted boxes.
void TDocument::SetSize() {
  TLayoutRectF box;
  GetBitmapMetrics(box);
  if (box.Left == kUnsetLength) box.Left = 0.0f;
  if (box.Top == kUnsetLength) box.Top = 0.0f;
  // Right and bottom are inclusive, so one less than the opposite edge means an extent of 0. A
  // page without boxes therefore ends up with the size of the visible area below.
  if (box.Right == kUnsetLength) box.Right = box.Left - 1.0f;
  if (box.Bottom == kUnsetLength) box.Bottom = box.Top - 1.0f;
  box.Left = std::max(box.Left, 0.0f);
  box.Top = std::max(box.Top, 0.0f);
  // The page is at least as large as the visible area: at ratio 1, content 300 high in an area of
  // 500 counts as 500.
  FDocHeight = std::max(box.Bottom - box.Top + 1.0f, ChildrenEncl.height * FPPIRatio);
  FDocWidth = std::max(box.Right - box.Left + 1.0f, ChildrenEncl.width * FPPIRatio);
}

// Lays the page out, measures it and decides the bars, and repeats this while a bar decision asks
// for a new layout, up to the pass limit or until processing is stopped. A document without a root
// element counts as done.
bool TDocument::HandleHTMLNode() {
  TElement* const html = HTMLNode();
  if (html == nullptr) return true;
  // ResetLayoutValues clears the flag between passes, but ProcessHTML still needs it afterwards to
  // choose between the stacking lists and the clips; it is put back at the end.
  const bool recalculate = SetRecalculateFlag;
  left = Enclosure.left;
  top = Enclosure.top;
  width = Enclosure.width;
  height = Enclosure.height;
  baseline = Enclosure.top;
  FLayoutPasses = 0;
  while (FLayoutPasses < kMaxLayoutPasses && !StopProcessing()) {
    ++FLayoutPasses;
    // A fresh cursor for each pass, so nothing of the previous pass's sibling chain carries over.
    TPrevNodeSet cursor;
    html->HandleNode(cursor);
    // Positioned boxes are handled after the normal flow and before the final coordinates, which
    // SetSize then measures.
    if (html->HasStatus(HASABSOLUTEDESCENDANTS | HASRELATIVEDESCENDANTS)) html->HandlePositionedNode();
    html->SetFinalCoords();
    if (html->HasStatus(HASFIXEDDESCENDANTS))
      if (auto* const child = NodeAs<TNodeExt>(html->firstChild())) child->SetFinalCoords_Fixed();
    SetSize();
    bool touched = false;
    // The bars are noted before the decision, since only the comparison afterwards shows whether
    // one came or went.
    const bool hadVert = FScrollBarInfo && FScrollBarInfo->HasScrollBarVert();
    const bool hadHorz = FScrollBarInfo && FScrollBarInfo->HasScrollBarHorz();
    // The document's relayout always answers true, so an auto bar that appears
    // lays the whole page out again, narrower.
    const bool redo = DecideScrollBars(width, height, FDocWidth / FPPIRatio, FDocHeight / FPPIRatio, width, height,
                                       width, ScrollBarControlData_refr.Size, touched);
    const bool changed = hadVert != (FScrollBarInfo && FScrollBarInfo->HasScrollBarVert()) ||
                         hadHorz != (FScrollBarInfo && FScrollBarInfo->HasScrollBarHorz());
    if (changed && CheckScrollingNode(this)) SetMouseStatus(MOUSE_STATUS_IDLE);
    if (!redo) break;
    // Passing false keeps the bars just decided; resetting them would start the next pass from the
    // same state as the first and lead to the same decision.
    if (!ResetLayoutValues(false)) return false;
  }
  // The last decision may have changed the bars after the children's area was computed, so it is
  // brought up to date once more.
  CalculateChildrenEncl();
  SetRecalculateFlag = recalculate;
  return true;
}

// Runs the layout and then the steps that need its final coordinates.
bool TDocument::ProcessHTML() {
  // Cleared before the layout, so that afterwards it tells of nodes made in this run only.
  HasCreatedNewNodes = false;
  if (!HandleHTMLNode()) return false;
  TElement* const html = HTMLNode();
  if (html == nullptr) return true;
  // Clips, and the stacking lists when boxes were made or recalculated.
  if (SetRecalculateFlag || HasCreatedNewNodes || !html->StackingContextList)
    SetFinalCoordsAndStacking();
  else
    html->SetAllClippingRect();
  // Sub-documents are told last, when the boxes that hold them have their coordinates.
  if (HasSubDocuments()) html->SendSubDocChangedSize();
  return true;
}

// --- Redraw requests -------------------------------------------------------

void TDocument::SetClipRect_buffer(const TRect& aRect) {
  // The first rectangle after a pass replaces the stale buffer; later ones are merged into it.
  // This method takes no lock itself, and its caller below holds the status lock.
  FClipRect_buffer = FUseClipRect_buffer ? UnionOf(FClipRect_buffer, aRect) : aRect;
  FUseClipRect_buffer = true;
}

void TDocument::SetDocStatus_DRAWING(const TRect& aRect) {
  {
    // The rectangle is stored before the status is requested, so the drawing pass finds it. If the
    // lock fails, no drawing is requested either.
    const TCSGuard status(&DocStatusCS);
    if (!status) return;
    SetClipRect_buffer(aRect);
  }
  SetDocStatus_DRAWING();
}

// A node limits the redraw to its clipping rectangle; null requests a drawing without adding a
// rectangle.
void TDocument::SetDocStatus_DRAWING(TNodeExt* aClipNode) {
  if (aClipNode != nullptr) {
    SetDocStatus_DRAWING(aClipNode->GetClippingRect());
    return;
  }
  SetDocStatus_DRAWING();
}

// Hands the merged rectangle to the coming paint and empties the buffer, so requests that arrive
// during the paint collect for the next one.
void TDocument::CopyClipRect_buffer() {
  const TCSGuard status(&DocStatusCS);
  if (!status) return;
  // Without a buffered rectangle the last one is painted again.
  if (FUseClipRect_buffer) FClipRect = FClipRect_buffer;
  // Once set, this stays true until InitializeClipRect clears it.
  FUseClipRect = FUseClipRect_buffer || FUseClipRect;
  FUseClipRect_buffer = false;
}

// Ends the limit on painting only; a rectangle that waits in the buffer is kept for the next
// CopyClipRect_buffer.
void TDocument::InitializeClipRect() {
  const TCSGuard status(&DocStatusCS);
  if (!status) return;
  FUseClipRect = false;
}

// Advances the wait indicator of a busy document and tells whether the tab needs a refresh. After
// the document comes to rest the answer is true once more, so the indicator can be removed, and
// then false.
bool TDocument::IncWaitStatus() {
  const TCSGuard status(&DocStatusCS);
  if (!status) return false;
  const qint32 docStatus = FDocStatus.load();
  if (docStatus == DOC_STATUS_IDLE || docStatus == DOC_STATUS_ERROR || docStatus == DOC_STATUS_DESTROYING)
    return std::exchange(FMustRefreshTab, false);
  FMustRefreshTab = true;
  // The step runs from 0 to 7 and then starts again at 0.
  FWaitStatus = static_cast<quint8>((FWaitStatus + 1) % 8);
  return true;
}

// --- The view port's bars --------------------------------------------------

TRect TDocument::GetFinalScrollBarVertRect() const {
  // Without the bar the rectangle is the default one.
  if (!FScrollBarInfo || !FScrollBarInfo->HasScrollBarVert()) return TRect{};
  const qint32 w = RoundToInteger(static_cast<float>(ScrollBarControlData_modf.Size.width()));
  const qint32 h = RoundToInteger(static_cast<float>(ScrollBarControlData_modf.Size.height()));
  TRect rect = FViewPortRect;
  // The edges are inclusive: Right 799 and a bar 17 wide give Left 783. A view port narrower than
  // the bar limits it to its own left edge.
  rect.Left = std::max(rect.Left, rect.Right - w + 1);
  // With both bars the vertical one ends above the corner: Bottom 599 less 17 gives 582, and the
  // horizontal bar begins at 583.
  if (FScrollBarInfo->HasScrollBarHorz()) rect.Bottom = std::max(rect.Top, rect.Bottom - h);
  return rect;
}

TRect TDocument::GetFinalScrollBarHorzRect() const {
  if (!FScrollBarInfo || !FScrollBarInfo->HasScrollBarHorz()) return TRect{};
  const qint32 w = RoundToInteger(static_cast<float>(ScrollBarControlData_modf.Size.width()));
  const qint32 h = RoundToInteger(static_cast<float>(ScrollBarControlData_modf.Size.height()));
  TRect rect = FViewPortRect;
  rect.Top = std::max(rect.Top, rect.Bottom - h + 1);
  // The corner is left free here as well, so neither bar covers the other.
  if (FScrollBarInfo->HasScrollBarVert()) rect.Right = std::max(rect.Left, rect.Right - w);
  return rect;
}

// The corner that both bars leave free; it exists only when both are present.
TRect TDocument::GetFinalScrollBarSizeGripRect() const {
  if (!FScrollBarInfo || !FScrollBarInfo->HasScrollBarBoth()) return TRect{};
  const qint32 w = RoundToInteger(static_cast<float>(ScrollBarControlData_modf.Size.width()));
  const qint32 h = RoundToInteger(static_cast<float>(ScrollBarControlData_modf.Size.height()));
  TRect rect = FViewPortRect;
  rect.Top = std::max(rect.Top, rect.Bottom - h + 1);
  rect.Left = std::max(rect.Left, rect.Right - w + 1);
  // Unlike the two bar rectangles, this one ends one past its last pixel: Left 783 and Right 800
  // for a grip 17 wide.
  ++rect.Bottom;
  ++rect.Right;
  return rect;
}
