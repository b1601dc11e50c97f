/*
 * Decides which scroll bars a scrolling node needs, keeps at most one bar object per direction and
 * passes position, step, thumb and wheel requests on to it. UpdateScrollBars settles the in-use
 * bits first and then creates or destroys the bars to match. The getters, setters and drawing code
 * consult both the bit and the object, so they have an effect only once both are in place.
 * ResetCalculated drops the bars that the next layout must decide afresh.
 */
#include "html/layout/uScrollBarInfo.h"

#include <algorithm>

#include "html/css/uStyle.h"
#include "html/css/uStyleKeywords.h"
#include "html/document/uDocument.h"
#include "html/layout/uElement.h"
#include "ui/uScrollBarThemePainter.h"

namespace {

// The wheel setting of one screen per notch.
constexpr qint32 kWheelPageSetting = -1;

float PixelRatio(const TNodeExt& aOwner) {
  // A document has no ownerDocument in the DOM, so when it is the owner itself it is used
  // directly. A node outside a document gets a ratio of 1.
  const auto* const document = NodeAs<const TDocument>(
      aOwner.GetnodeType() == DOCUMENT_NODE ? &aOwner : aOwner.ownerDocument());
  return document != nullptr ? document->FPPIRatio : 1.0f;
}

}  // namespace

void TScrollBarInfo::DestroyScrollBarVert() {
  FScrollBarVert.reset();
  FStatus &= ~kVertInUse;
}

void TScrollBarInfo::DestroyScrollBarHorz() {
  FScrollBarHorz.reset();
  FStatus &= ~kHorzInUse;
}

void TScrollBarInfo::CreateScrollBarVert(float AvlblHeight, float ContentHeight, float ControlHeight,
                                         bool aEnabled) {
  // A bar that already exists is set up again in place, so a pointer from ScrollBarVert stays
  // valid across repeated calls.
  if (!FScrollBarVert) FScrollBarVert = std::make_unique<THTMLScrollBar>(FOwnerNode);
  THTMLScrollBar& bar = *FScrollBarVert;
  bar.SetKind(sbVertical);
  bar.SetButtonSize(FOwnerNode->GetScrollBarSize());
  bar.SetSmallChange(FOwnerNode->GetTextLineHeight());
  bar.SetLargeChange(AvlblHeight);
  bar.SetHeight(ControlHeight);
  // The range is the part that does not fit: content of 500 in 300 gives 200. Content shorter than
  // the room gives 0 instead of a negative range.
  bar.SetMaxPos(std::max(0.0f, ContentHeight - AvlblHeight));
  bar.SetEnabled(aEnabled);
  bar.Recalculate();
}

void TScrollBarInfo::CreateScrollBarHorz(float AvlblWidth, float ContentWidth, float ControlWidth, bool aEnabled) {
  if (!FScrollBarHorz) FScrollBarHorz = std::make_unique<THTMLScrollBar>(FOwnerNode);
  THTMLScrollBar& bar = *FScrollBarHorz;
  bar.SetKind(sbHorizontal);
  bar.SetButtonSize(FOwnerNode->GetScrollBarSize());
  bar.SetSmallChange(FOwnerNode->GetTextAvgCharWidth());
  bar.SetLargeChange(AvlblWidth);
  bar.SetWidth(ControlWidth);
  bar.SetMaxPos(std::max(0.0f, ContentWidth - AvlblWidth));
  bar.SetEnabled(aEnabled);
  bar.Recalculate();
}

void TScrollBarInfo::UpdateScrollBars(float ContentWidth, float ContentHeight, float AvlblWidth,
                                      float AvlblHeight) {
  const QSizeF bars = FOwnerNode->GetScrollBarSize();
  const auto cx = static_cast<float>(bars.width());
  const auto cy = static_cast<float>(bars.height());
  FStatus &= ~(kVertInUse | kHorzInUse);
  // The test is strict: content that fits exactly gets no bar. With 17-unit bars and content of 95
  // by 200 in 100 by 100, the vertical bar leaves a width of 83, so 95 no longer fits and the
  // horizontal bar follows, leaving a height of 83.
  if (ContentHeight > AvlblHeight) {
    FStatus |= kVertInUse;
    AvlblWidth = std::max(0.0f, AvlblWidth - cx);
  }
  if (ContentWidth > AvlblWidth) {
    AvlblHeight = std::max(0.0f, AvlblHeight - cy);
    if ((FStatus & kVertInUse) != 0) {
      FStatus |= kVertInUse | kHorzInUse;
    } else if (ContentHeight > AvlblHeight) {
      // Only the horizontal bar's thickness made the height too small: content of 200 by 95 in 100
      // by 100 keeps 83 of height, so the vertical bar is added and the width drops to 83 too. No
      // third check is needed, as the content was already too wide.
      FStatus |= kVertInUse | kHorzInUse;
      AvlblWidth = std::max(0.0f, AvlblWidth - cx);
    } else {
      FStatus |= kHorzInUse;
    }
  }
  const TActualStyleInfoRecord& a = FOwnerNode->Style->Actual;
  const bool enabled = !FOwnerNode->GetDisabled();
  // The page and range use the room left after both bars, while the bar's length adds the padding
  // back, because it runs along the padding box.
  if ((FStatus & kVertInUse) != 0)
    CreateScrollBarVert(AvlblHeight, ContentHeight,
                        AvlblHeight + static_cast<float>(a.padding_top + a.padding_bottom), enabled);
  else
    DestroyScrollBarVert();
  if ((FStatus & kHorzInUse) != 0)
    CreateScrollBarHorz(AvlblWidth, ContentWidth, AvlblWidth + static_cast<float>(a.padding_left + a.padding_right),
                        enabled);
  else
    DestroyScrollBarHorz();
}

void TScrollBarInfo::ResetCalculated() {
  FStatus &= ~kRelaidOut;
  // The document's bars survive the reset whatever its overflow; for it only the relayout bit is
  // cleared.
  if (FOwnerNode->GetnodeType() == DOCUMENT_NODE) return;
  const TUsedStyleRecord& u = FOwnerNode->Style->Used;
  if (u.overflow_y != kOverflowScroll) DestroyScrollBarVert();
  if (u.overflow_x != kOverflowScroll) DestroyScrollBarHorz();
}

void TScrollBarInfo::DrawScrollBars(gfx::HDC aDC, const TRect& aClipRect, bool IsClipped, bool DrawSizeBox) {
  auto* const element = NodeAs<TElement>(FOwnerNode);
  if (element == nullptr || aDC == nullptr) return;
  const float ratio = PixelRatio(*FOwnerNode);
  const bool focused = element->GetFocused();
  const bool hot = element->GetHot();
  if (THTMLScrollBar* const bar = PresentVert())
    bar->Draw(element->GetFinalScrollBarVertRect(), aClipRect, aDC, IsClipped, focused, hot, ratio);
  if (THTMLScrollBar* const bar = PresentHorz())
    bar->Draw(element->GetFinalScrollBarHorzRect(), aClipRect, aDC, IsClipped, focused, hot, ratio);
  // The corner exists only between two bars. Both objects are then present, which the
  // FScrollBarVert access below relies on; the corner follows the vertical bar's theme choice.
  if (HasScrollBarBoth())
    DrawScrollBarSizeBox(element->GetFinalScrollBarSizeGripRect(), aClipRect, aDC, IsClipped, DrawSizeBox,
                         FScrollBarVert->UseThemes());
}

void TScrollBarInfo::GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL) const {
  if (const THTMLScrollBar* const bar = PresentVert()) bar->GetAllPropertiesAsText(NamesSL, PropertiesSL);
  if (const THTMLScrollBar* const bar = PresentHorz()) bar->GetAllPropertiesAsText(NamesSL, PropertiesSL);
}

// A bar made by CreateScrollBarVert alone still reads as 0 here, until its caller sets kVertInUse.
float TScrollBarInfo::ScrollBarVertPos() const { return HasScrollBarVert() ? FScrollBarVert->Position() : 0.0f; }
float TScrollBarInfo::ScrollBarHorzPos() const { return HasScrollBarHorz() ? FScrollBarHorz->Position() : 0.0f; }

void TScrollBarInfo::SetScrollBarVertPos(float aValue) {
  if (THTMLScrollBar* const bar = PresentVert()) bar->SetPosition(aValue);
}

void TScrollBarInfo::SetScrollBarHorzPos(float aValue) {
  if (THTMLScrollBar* const bar = PresentHorz()) bar->SetPosition(aValue);
}

float TScrollBarInfo::ScrollBarVertSmallChg() const {
  return HasScrollBarVert() ? FScrollBarVert->SmallChange() : 0.0f;
}

float TScrollBarInfo::ScrollBarHorzSmallChg() const {
  return HasScrollBarHorz() ? FScrollBarHorz->SmallChange() : 0.0f;
}

// Lasts until the next CreateScrollBarVert, which sets the step back to the owner's text line
// height.
void TScrollBarInfo::SetScrollBarVertSmallChg(float aValue) {
  if (THTMLScrollBar* const bar = PresentVert()) bar->SetSmallChange(aValue);
}

void TScrollBarInfo::SetScrollBarHorzSmallChg(float aValue) {
  if (THTMLScrollBar* const bar = PresentHorz()) bar->SetSmallChange(aValue);
}

float TScrollBarInfo::ScrollBarVertLargeChg() const {
  return HasScrollBarVert() ? FScrollBarVert->LargeChange() : 0.0f;
}

float TScrollBarInfo::ScrollBarHorzLargeChg() const {
  return HasScrollBarHorz() ? FScrollBarHorz->LargeChange() : 0.0f;
}

// Without a bar this equals the fixed minimum of 0, so callers see an empty range.
float TScrollBarInfo::ScrollBarVertMaxPos() const { return HasScrollBarVert() ? FScrollBarVert->MaxPos() : 0.0f; }
float TScrollBarInfo::ScrollBarHorzMaxPos() const { return HasScrollBarHorz() ? FScrollBarHorz->MaxPos() : 0.0f; }

bool TScrollBarInfo::InsideVertThumbRect(const QPointF& aScrollBarPt) const {
  return HasScrollBarVert() && FScrollBarVert->InsideThumbRect(aScrollBarPt);
}

bool TScrollBarInfo::InsideHorzThumbRect(const QPointF& aScrollBarPt) const {
  return HasScrollBarHorz() && FScrollBarHorz->InsideThumbRect(aScrollBarPt);
}

void TScrollBarInfo::SetVertThumbPos(float aValue) {
  if (THTMLScrollBar* const bar = PresentVert()) bar->SetThumbPosition(aValue);
}

void TScrollBarInfo::SetHorzThumbPos(float aValue) {
  if (THTMLScrollBar* const bar = PresentHorz()) bar->SetThumbPosition(aValue);
}

void TScrollBarInfo::SetVertThumbOffset(float aValue) {
  if (THTMLScrollBar* const bar = PresentVert()) bar->SetThumbOffset(aValue);
}

void TScrollBarInfo::SetHorzThumbOffset(float aValue) {
  if (THTMLScrollBar* const bar = PresentHorz()) bar->SetThumbOffset(aValue);
}

void TScrollBarInfo::ClickVert(float aValue) {
  if (THTMLScrollBar* const bar = PresentVert()) bar->Click(aValue);
}

void TScrollBarInfo::ClickHorz(float aValue) {
  if (THTMLScrollBar* const bar = PresentHorz()) bar->Click(aValue);
}

void TScrollBarInfo::IncPosLargeVert(qint32 RepeatCount) {
  if (THTMLScrollBar* const bar = PresentVert()) bar->IncPosLarge(RepeatCount);
}

void TScrollBarInfo::DecPosLargeVert(qint32 RepeatCount) {
  if (THTMLScrollBar* const bar = PresentVert()) bar->DecPosLarge(RepeatCount);
}

void TScrollBarInfo::IncPosSmallVert(qint32 RepeatCount) {
  if (THTMLScrollBar* const bar = PresentVert()) bar->IncPosSmall(RepeatCount);
}

void TScrollBarInfo::DecPosSmallVert(qint32 RepeatCount) {
  if (THTMLScrollBar* const bar = PresentVert()) bar->DecPosSmall(RepeatCount);
}

void TScrollBarInfo::IncPosLargeHorz(qint32 RepeatCount) {
  if (THTMLScrollBar* const bar = PresentHorz()) bar->IncPosLarge(RepeatCount);
}

void TScrollBarInfo::IncPosSmallHorz(qint32 RepeatCount) {
  if (THTMLScrollBar* const bar = PresentHorz()) bar->IncPosSmall(RepeatCount);
}

void TScrollBarInfo::DecPosSmallHorz(qint32 RepeatCount) {
  if (THTMLScrollBar* const bar = PresentHorz()) bar->DecPosSmall(RepeatCount);
}

void TScrollBarInfo::ScrollVert(qint32 aDelta) {
  THTMLScrollBar* const bar = PresentVert();
  if (bar == nullptr) return;
  // The signed cast turns the all-ones value Windows uses for one screen per notch into the -1
  // compared below.
  const auto lines = static_cast<qint32>(FOwnerNode->GetVertWheelLines());
  // Positive notches move towards the start, hence the subtraction: from 500 with a page of 300,
  // one notch asks for 200 and minus one for 800.
  if (lines == kWheelPageSetting)
    bar->SetPosition(bar->Position() - static_cast<float>(aDelta) * bar->LargeChange());
  else
    bar->Scroll(aDelta * lines);
}

void TScrollBarInfo::ScrollHorz(qint32 aDelta) {
  // The setting counts character steps per notch: 2 notches at 3 characters pass 6 to Scroll.
  if (THTMLScrollBar* const bar = PresentHorz())
    bar->Scroll(aDelta * static_cast<qint32>(FOwnerNode->GetHorzWheelChars()));
}
