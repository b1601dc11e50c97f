// The scroll bars of an element on the screen, the pointer, wheel and keys that
// drive them, and the element's hot state under the pointer.
#include <QtMath>
#include <algorithm>

#include "html/css/uStyleKeywords.h"
#include "html/document/uDocument.h"
#include "html/document/uDocumentStatus.h"
#include "html/document/uEngineMessages.h"
#include "html/document/uEngineWorkingThread.h"
#include "html/layout/uElement.h"
#include "html/layout/uScrollBarInfo.h"

namespace {

// Virtual-key codes of the keys a scrolling box answers.
constexpr quint16 kKeySpace = 32;
constexpr quint16 kKeyPageUp = 33;
constexpr quint16 kKeyPageDown = 34;
constexpr quint16 kKeyEnd = 35;
constexpr quint16 kKeyHome = 36;
constexpr quint16 kKeyLeft = 37;
constexpr quint16 kKeyUp = 38;
constexpr quint16 kKeyRight = 39;
constexpr quint16 kKeyDown = 40;
constexpr quint16 kKeyC = 67;
// Positions far beyond any range: the bar clamps them to its ends.
constexpr float kFarEnd = 2147483648.0f;

// The bar sizes in device pixels: cx the width of a vertical bar, cy the height of a
// horizontal one.
TSize DeviceBarSize(const TElement& aElement) {
  // Without a document the size is zero, so the rectangles below lose nothing to a bar.
  const TDocument* const document = aElement.OwnerDoc();
  if (document == nullptr) return {};
  const QSizeF size = document->ScrollBarControlData_modf.Size;
  return {qRound(size.width()), qRound(size.height())};
}

// Used as a divisor, so a missing document or a ratio that is not positive gives 1.
float PixelRatio(const TElement& aElement) {
  const TDocument* const document = aElement.OwnerDoc();
  return document != nullptr && document->FPPIRatio > 0.0f ? document->FPPIRatio : 1.0f;
}

// All four edges belong to the rectangle. The bar rectangles below are built for this, which is
// why they carry a + 1.
bool Contains(const TRect& aRect, const TPoint& aPoint) {
  return aRect.Left <= aPoint.X && aPoint.X <= aRect.Right && aRect.Top <= aPoint.Y && aPoint.Y <= aRect.Bottom;
}

void Redraw(const TElement& aElement) {
  if (TDocument* const document = aElement.OwnerDoc()) document->SetDocStatus_DRAWING();
}

}  // namespace

// Puts the thread's mouse state back to idle, but only if this very element is being scrolled or
// controlled. A drag in progress on another element goes on.
void TElement::EndScrollBarDrag() const {
  const TDocument* const document = OwnerDoc();
  TEngineWorkingThread* const thread = document != nullptr ? document->EngineThread() : nullptr;
  if (thread == nullptr) return;
  const void* const self = this;
  if (thread->ScrollingNode == self || static_cast<const void*>(thread->ControlElement) == self)
    thread->SetMouseStatus(MOUSE_STATUS_IDLE);
}

// Changes the hot state once per real change, so the hover handlers do not run again while the
// pointer moves within the element.
void TElement::SetHot(bool aValue) {
  if (GetHot() == aValue) return;
  Style->Set(TStyle::Hot, aValue);
  TDocument* const document = OwnerDoc();
  if (aValue) {
    // The element's own id is passed so that UnHotNodesSubtree spares it while it switches off the
    // others.
    if (document != nullptr) document->UnHotNodes(InternalID);
    OnHover();
  } else {
    OnUnHover();
  }
  // No redraw is requested while the document is printing.
  if (document != nullptr && !document->IsPrinting()) Redraw(*this);
}

// Each element other than the one with aID goes through SetHot(false), so its OnUnHover runs if it
// was hot.
void TElement::UnHotNodesSubtree(qint32 aID) {
  if (InternalID != aID) SetHot(false);
  TNodeExt::UnHotNodesSubtree(aID);
}

// FScrollBarInfo is null until bars are created, so each of these queries treats a missing record
// as no bars. Code that has seen true may use the record without a further test.
bool TElement::GetCanScrollVert() const { return FScrollBarInfo && FScrollBarInfo->HasScrollBarVert(); }
bool TElement::GetCanScrollHorz() const { return FScrollBarInfo && FScrollBarInfo->HasScrollBarHorz(); }
bool TElement::GetCanScroll() const { return FScrollBarInfo && FScrollBarInfo->HasScrollBars(); }
bool TElement::GetCanScrollBoth() const { return FScrollBarInfo && FScrollBarInfo->HasScrollBarBoth(); }

float TElement::GetScrollVertPos() const { return FScrollBarInfo ? FScrollBarInfo->ScrollBarVertPos() : 0.0f; }
float TElement::GetScrollHorzPos() const { return FScrollBarInfo ? FScrollBarInfo->ScrollBarHorzPos() : 0.0f; }

QPointF TElement::ScrollBarPos() const {
  if (!GetCanScroll()) return {};
  return {GetScrollHorzPos(), GetScrollVertPos()};
}

// Converts device pixels to layout units: at a ratio of 1.5 an x of 30 becomes 20. It only scales,
// so callers subtract the bar's corner first.
QPointF TElement::OrigToRefrPt(const TPoint& aRefrPt) const {
  const float ratio = PixelRatio(*this);
  return {static_cast<float>(aRefrPt.X) / ratio, static_cast<float>(aRefrPt.Y) / ratio};
}

// The vertical bar lies inside the right edge of the padding box, in device pixels. No bar gives
// an empty rectangle.
TRect TElement::GetFinalScrollBarVertRect() const {
  if (!GetCanScrollVert()) return {};
  const TRect padding = GetFinalPaddingRect();
  const TSize bars = DeviceBarSize(*this);
  TRect rect = padding;
  // Both edges are inclusive: with a right edge of 99 and a bar width of 10 the bar covers 90 to
  // 99. The maximum keeps it inside a box narrower than the bar.
  rect.Left = std::max(padding.Left, padding.Right - bars.cx + 1);
  // Ends the bar above the horizontal one so that the corner stays free for the size grip.
  if (GetCanScrollHorz()) rect.Bottom = std::max(padding.Top, padding.Bottom - bars.cy);
  return rect;
}

// The counterpart along the bottom edge; it gives up the bar width at its right end when there is
// a vertical bar.
TRect TElement::GetFinalScrollBarHorzRect() const {
  if (!GetCanScrollHorz()) return {};
  const TRect padding = GetFinalPaddingRect();
  const TSize bars = DeviceBarSize(*this);
  TRect rect = padding;
  rect.Top = std::max(padding.Top, padding.Bottom - bars.cy + 1);
  if (GetCanScrollVert()) rect.Right = std::max(padding.Left, padding.Right - bars.cx);
  return rect;
}

// The corner left free by the two bars, present only when both exist. Unlike the bar rectangles,
// its right and bottom lie one pixel beyond the padding box.
TRect TElement::GetFinalScrollBarSizeGripRect() const {
  if (!GetCanScrollBoth()) return {};
  const TRect padding = GetFinalPaddingRect();
  const TSize bars = DeviceBarSize(*this);
  return {std::max(padding.Left, padding.Right - bars.cx + 1), std::max(padding.Top, padding.Bottom - bars.cy + 1),
          padding.Right + 1, padding.Bottom + 1};
}

// The inner rectangle less the room the bars take, in device pixels. GetUsedContentsRect does the
// same with the unrounded bar size. In both, the maximum stops a tiny box from getting a negative
// extent.
TRect TElement::GetFinalContentsRect() const {
  TRect rect = GetFinalInnerRect();
  const TSize bars = DeviceBarSize(*this);
  if (GetCanScrollVert()) rect.Right = std::max(rect.Left, rect.Right - bars.cx);
  if (GetCanScrollHorz()) rect.Bottom = std::max(rect.Top, rect.Bottom - bars.cy);
  return rect;
}

TLayoutRectF TElement::GetUsedContentsRect() const {
  TLayoutRectF rect = GetUsedInnerRect();
  const QSizeF bars = GetScrollBarSize();
  if (GetCanScrollVert()) rect.Right = std::max(rect.Left, rect.Right - static_cast<float>(bars.width()));
  if (GetCanScrollHorz()) rect.Bottom = std::max(rect.Top, rect.Bottom - static_cast<float>(bars.height()));
  return rect;
}

bool TElement::InsideScrollBarSizeGripRect(const TPoint& aViewportPt) const {
  return Contains(GetFinalScrollBarSizeGripRect(), aViewportPt);
}

bool TElement::InsideScrollBarVertRect(const TPoint& aViewportPt) const {
  return Contains(GetFinalScrollBarVertRect(), aViewportPt);
}

bool TElement::InsideScrollBarHorizRect(const TPoint& aViewportPt) const {
  return Contains(GetFinalScrollBarHorzRect(), aViewportPt);
}

// The thumb test works in units relative to the bar, so the point is first moved to the bar's
// corner and then scaled.
bool TElement::InsideScrollBarVertThumbRect(const TPoint& aViewportPt) const {
  if (!GetCanScrollVert()) return false;
  const TRect bar = GetFinalScrollBarVertRect();
  return FScrollBarInfo->InsideVertThumbRect(OrigToRefrPt({aViewportPt.X - bar.Left, aViewportPt.Y - bar.Top}));
}

bool TElement::InsideScrollBarHorizThumbRect(const TPoint& aViewportPt) const {
  if (!GetCanScrollHorz()) return false;
  const TRect bar = GetFinalScrollBarHorzRect();
  return FScrollBarInfo->InsideHorzThumbRect(OrigToRefrPt({aViewportPt.X - bar.Left, aViewportPt.Y - bar.Top}));
}

// Takes a viewport coordinate in device pixels. With the bar's top at 40 and a ratio of 1.5, a y
// of 100 gives a thumb position of 40.
void TElement::SetScrollVertPosition(qint32 y) {
  if (!GetCanScrollVert()) return;
  FScrollBarInfo->SetVertThumbPos(static_cast<float>(y - GetFinalScrollBarVertRect().Top) / PixelRatio(*this));
  Redraw(*this);
}

void TElement::SetScrollHorzPosition(qint32 x) {
  if (!GetCanScrollHorz()) return;
  FScrollBarInfo->SetHorzThumbPos(static_cast<float>(x - GetFinalScrollBarHorzRect().Left) / PixelRatio(*this));
  Redraw(*this);
}

// Converts its value the same way as SetScrollVertPosition, but only stores an offset and asks for
// no redraw.
void TElement::SetScrollVertThumbOffset(qint32 aValue) {
  if (!GetCanScrollVert()) return;
  FScrollBarInfo->SetVertThumbOffset(static_cast<float>(aValue - GetFinalScrollBarVertRect().Top) /
                                     PixelRatio(*this));
}

void TElement::SetScrollHorzThumbOffset(qint32 aValue) {
  if (!GetCanScrollHorz()) return;
  FScrollBarInfo->SetHorzThumbOffset(static_cast<float>(aValue - GetFinalScrollBarHorzRect().Left) /
                                     PixelRatio(*this));
}

// Passes the delta on unconverted and requests no redraw, unlike SetScrollVertPosition.
void TElement::ScrollVert(qint32 aDelta) {
  if (GetCanScrollVert()) FScrollBarInfo->ScrollVert(aDelta);
}

void TElement::ScrollHoriz(qint32 aDelta) {
  if (GetCanScrollHorz()) FScrollBarInfo->ScrollHorz(aDelta);
}

// A release over a bar is passed on as a click at that place along it. The vertical bar is asked
// first, and a point on neither bar does nothing.
void TElement::OnLeftMouseButtonUp(TShiftState ShiftState, const TPoint& aViewportPt) {
  Q_UNUSED(ShiftState);
  if (!FScrollBarInfo) return;
  if (GetCanScrollVert() && InsideScrollBarVertRect(aViewportPt)) {
    const TRect bar = GetFinalScrollBarVertRect();
    FScrollBarInfo->ClickVert(
        static_cast<float>(OrigToRefrPt({aViewportPt.X - bar.Left, aViewportPt.Y - bar.Top}).y()));
  } else if (GetCanScrollHorz() && InsideScrollBarHorizRect(aViewportPt)) {
    const TRect bar = GetFinalScrollBarHorzRect();
    FScrollBarInfo->ClickHorz(
        static_cast<float>(OrigToRefrPt({aViewportPt.X - bar.Left, aViewportPt.Y - bar.Top}).x()));
  }
}

// Handles a button held down on a bar. It returns true only if it has passed on a click.
bool TElement::OnHeldBtn(const TPoint& aViewportPt) {
  if (!FScrollBarInfo) return false;
  if (GetCanScrollVert() && InsideScrollBarVertRect(aViewportPt)) {
    const TRect bar = GetFinalScrollBarVertRect();
    const QPointF point = OrigToRefrPt({aViewportPt.X - bar.Left, aViewportPt.Y - bar.Top});
    // Over the thumb there is nothing to do, so repeated calls stop scrolling once the thumb has
    // come under the pointer.
    if (FScrollBarInfo->InsideVertThumbRect(point)) return false;
    FScrollBarInfo->ClickVert(static_cast<float>(point.y()));
    return true;
  }
  if (GetCanScrollHorz() && InsideScrollBarHorizRect(aViewportPt)) {
    const TRect bar = GetFinalScrollBarHorzRect();
    const QPointF point = OrigToRefrPt({aViewportPt.X - bar.Left, aViewportPt.Y - bar.Top});
    if (FScrollBarInfo->InsideHorzThumbRect(point)) return false;
    FScrollBarInfo->ClickHorz(static_cast<float>(point.x()));
    return true;
  }
  return false;
}

// Page keys, space, Home, End, Up and Down move the vertical bar, Left and Right the horizontal
// one. Keys that break out of the switch end in a redraw, even if the bar is missing; Ctrl+C and
// unknown keys return without one.
void TElement::OnKeyDown(quint16 CharCode, qint32 RepeatCount, TShiftState ShiftState) {
  const bool vert = GetCanScrollVert();
  const bool horz = GetCanScrollHorz();
  switch (CharCode) {
    case kKeySpace:
    case kKeyPageDown:
      if (vert) FScrollBarInfo->IncPosLargeVert(RepeatCount);
      break;
    case kKeyPageUp:
      if (vert) FScrollBarInfo->DecPosLargeVert(RepeatCount);
      break;
    case kKeyEnd:
      // No range is looked up here: the value is meant to lie beyond it, and the bar settles on
      // its own end.
      if (vert) FScrollBarInfo->SetScrollBarVertPos(kFarEnd);
      break;
    case kKeyHome:
      if (vert) FScrollBarInfo->SetScrollBarVertPos(-kFarEnd);
      break;
    case kKeyLeft:
      if (horz) FScrollBarInfo->DecPosSmallHorz(RepeatCount);
      break;
    case kKeyUp:
      if (vert) FScrollBarInfo->DecPosSmallVert(RepeatCount);
      break;
    case kKeyRight:
      if (horz) FScrollBarInfo->IncPosSmallHorz(RepeatCount);
      break;
    case kKeyDown:
      if (vert) FScrollBarInfo->IncPosSmallVert(RepeatCount);
      break;
    case kKeyC:
      // The engine thread runs commands only for its own document's id.
      if (ShiftState.testFlag(ssCtrl)) {
        // Copying is left to the engine thread; this only posts the command and ignores whether it
        // was accepted.
        if (TDocument* const document = OwnerDoc())
          (void)document->SendEWThreadMessage(EW_POPUP_COMMAND_MSG, POPUP_CMD_COPY,
                                              static_cast<win::LPARAM>(document->DocID()));
      }
      return;
    default: return;
  }
  Redraw(*this);
}

// Creates the bars that overflow: scroll demands even when the content fits. Other overflow values
// are not handled here, and tables and their parts get no bars.
void TElement::CreateFixedScrollBars() {
  const TStyle& style = *Style;
  if (!style.FCo_IsCoordSystemOrigin || style.FCo_IsTable || style.Has(TStyle::IsTableElement)) return;
  const TUsedStyleRecord& u = style.Used;
  bool created = false;
  if (u.overflow_x == kOverflowScroll && CreateScrollBarInfo()) {
    const float w = u.width.Value;
    // The third value is the padding box, the full length along the edge: a width of 200 with
    // paddings of 10 gives 220.
    FScrollBarInfo->CreateScrollBarHorz(w, w, w + u.padding_left.Value + u.padding_right.Value, false);
    FScrollBarInfo->FStatus |= TScrollBarInfo::kHorzInUse;
    created = true;
  }
  // The axes are independent, so both blocks may run and CreateScrollBarInfo may be called twice
  // for one element.
  if (u.overflow_y == kOverflowScroll && CreateScrollBarInfo()) {
    const float h = u.height.Value;
    FScrollBarInfo->CreateScrollBarVert(h, h, h + u.padding_top.Value + u.padding_bottom.Value, false);
    FScrollBarInfo->FStatus |= TScrollBarInfo::kVertInUse;
    created = true;
  }
  // A drag begun on the previous bars would go on with positions that no longer apply, so it is
  // ended.
  if (created) EndScrollBarDrag();
}

void TElement::ResetScrollBars() {
  if (!FScrollBarInfo) return;
  // The drag is ended first, while the bar still has the values the drag was using.
  EndScrollBarDrag();
  FScrollBarInfo->ResetCalculated();
}
