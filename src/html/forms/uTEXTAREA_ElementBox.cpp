// The TEXTAREA as a box: its display, the wrap after placement, the scroll bars and
// the caret kept in view, the painting of lines, selection and caret, and the mouse.
#include <algorithm>
#include <cmath>

#include "html/document/uDocument.h"
#include "html/elements/uReplacedElementRules.h"
#include "html/forms/uTEXTAREA_Element.h"
#include "html/forms/uThemedControlFaces.h"
#include "html/layout/uFinalRects.h"
#include "html/layout/uScrollBarInfo.h"
#include "html/layout/uTextInfo.h"
#include "platform/gfx/GdiTypes.h"
#include "ui/uDrawBorders.h"

namespace {
// The caret's band style and colour: inverted pixels.
constexpr int kCaretBandStyle = 4;
constexpr TColor kCaretColor = 0x21000000;

// Nearest whole pixel, halves away from zero: 1.5 gives 2 and -1.5 gives -2.
qint32 Rounded(float aValue) { return static_cast<qint32>(std::lround(aValue)); }

}  // namespace

void TTEXTAREA_Element::SetSpecifiedDisplayProperties(quint8 aDisplay) { SetReplacedSpecifiedDisplay(*this, aDisplay); }

void TTEXTAREA_Element::SetComputedDisplayProperties(quint8 aDisplay) {
  SetReplacedComputedDisplay(*this, aDisplay);
}

void TTEXTAREA_Element::SetNodeCoords() {
  TControlElement::SetNodeCoords();
  // Has to follow the base call: wrapping first would work from the box as it stood before this
  // placement.
  LayoutPassWrap();
}

// Walks the lines until GetTextLine finds no more and keeps the widest in device pixels. Only the
// final result is divided by the pixel ratio: a widest line of 300 pixels at ratio 1.5 gives 200
// units. The negated test also turns away a NaN ratio, so the division never sees zero or NaN.
float TTEXTAREA_Element::GetMaxLineWidth(TTextBitmap aBitmap) {
  const TDocument* const document = OwnerDoc();
  if (document == nullptr || !(document->FPPIRatio > 0.0f)) return 0.0f;
  qint32 widest = 0;
  QString line;
  qint32 start = 0;
  for (qint32 n = 0; GetTextLine(n, line, start); ++n) {
    bool ok = false;
    widest = std::max(widest, MeasureTextOrig(line, aBitmap, ok));
  }
  return static_cast<float>(widest) / document->FPPIRatio;
}

// Content and view are compared in reference units, so no pixel ratio enters here. GetMaxLineWidth
// has already divided it out of the widths.
void TTEXTAREA_Element::UpdateTextScrollBars(TTextBitmap aBitmap, bool aKeepBars) {
  if (!CreateScrollBarInfo()) return;
  float contentWidth = GetMaxLineWidth(aBitmap);
  float contentHeight = static_cast<float>(GetTextRowCount()) * GetTextLineHeight();
  const float viewWidth = Style->Used.width.Value;
  const float viewHeight = Style->Used.height.Value;
  // A width that would flip the bar off and on again keeps the bar it has.
  if (aKeepBars && FScrollBarInfo->HasScrollBarVert()) contentHeight = std::max(contentHeight, viewHeight + 1.0f);
  // One unit over the view is enough: with a view 200 wide and content of 180, the content counts
  // as 201 and still exceeds the view.
  if (aKeepBars && FScrollBarInfo->HasScrollBarHorz()) contentWidth = std::max(contentWidth, viewWidth + 1.0f);
  FScrollBarInfo->UpdateScrollBars(contentWidth, contentHeight, viewWidth, viewHeight);
}

// Counts whole lines only, in device pixels. The rectangle is inclusive, hence the + 1: Top 10 and
// Bottom 109 are 100 pixels, and with lines of 16 the quotient 6.25 is cut to 6.
qint32 TTEXTAREA_Element::GetRowsPerPage() const {
  const TDocument* const document = OwnerDoc();
  const float h = GetTextLineHeight() * (document != nullptr ? document->FPPIRatio : 1.0f);
  if (h == 0.0f) return 1;
  const TRect contents = GetFinalContentsRect();
  const auto n = static_cast<qint32>(static_cast<float>(contents.Bottom - contents.Top + 1) / h);
  return n > 1 ? n : 1;
}

// Moves a scroll position only when the caret lies outside the view, and then just far enough to
// bring it to the nearer edge. All positions are in reference units, so the measured pixel width
// is divided by the ratio first. The two directions are handled independently.
void TTEXTAREA_Element::ScrollCaretIntoView() {
  if (FScrollBarInfo == nullptr) return;
  const TLayoutRectF contents = GetUsedContentsRect();
  const float viewWidth = contents.Right - contents.Left + 1.0f;
  const float viewHeight = contents.Bottom - contents.Top + 1.0f;
  const TDocument* const document = OwnerDoc();
  if (GetCanScrollHorz() && document != nullptr && document->FPPIRatio > 0.0f) {
    QString line;
    qint32 column = 0;
    GetCaretLineText(line, column);
    bool ok = true;
    // At column 0 nothing is measured and ok stays true, so the view can still return to the left
    // edge. A failed measurement leaves the horizontal position alone.
    const qint32 width = column > 0 ? MeasureTextOrig(line.left(column), TTextBitmap::Editing, ok) : 0;
    if (ok) {
      const float x = static_cast<float>(width) / document->FPPIRatio;
      const float pos = FScrollBarInfo->ScrollBarHorzPos();
      // The branch below puts the caret on the last visible unit. For contents 0 to 199, position
      // 0 and a caret at 250, the new position is 250 - 200 + 1 = 51, which shows the caret at
      // 199.
      if (x < pos) FScrollBarInfo->SetScrollBarHorzPos(x);
      else if (x - pos > contents.Right - contents.Left) FScrollBarInfo->SetScrollBarHorzPos(x - viewWidth + 1.0f);
    }
  }
  if (GetCanScrollVert()) {
    const float line = GetTextLineHeight();
    const float y = static_cast<float>(GetCurrentTextLineIdx()) * line;
    const float pos = FScrollBarInfo->ScrollBarVertPos();
    if (y < pos) FScrollBarInfo->SetScrollBarVertPos(y);
    else if (y + line - 1.0f - pos > contents.Bottom - contents.Top)
      FScrollBarInfo->SetScrollBarVertPos(y + line - viewHeight);
  }
}

// Starts from the contents rectangle, shifts and widens it to the whole scrolled content, cuts out
// the band of row n and last narrows it to the measured text by the alignment. The result is not
// clipped, so it may lie outside the view.
bool TTEXTAREA_Element::GetTextLineRect(qint32 n, TRect& aRect, QString& aText, qint32& aStart) {
  aRect = {};
  if (!GetTextLine(n, aText, aStart)) return false;
  const TDocument* const document = OwnerDoc();
  const float ratio = document != nullptr ? document->FPPIRatio : 1.0f;
  TRect r = GetFinalContentsRect();
  if (GetCanScrollVert() && FScrollBarInfo) {
    const qint32 height = r.Bottom - r.Top;
    r.Top -= static_cast<qint32>(FScrollBarInfo->ScrollBarVertPos() * ratio);
    r.Bottom = r.Top + static_cast<qint32>(FScrollBarInfo->ScrollBarVertMaxPos() * ratio) + height;
  }
  if (GetCanScrollHorz() && FScrollBarInfo) {
    // The width is saved before Left moves. Left 10, Right 209, position 30 and maximum 100 at
    // ratio 1 give -20 to 279: the 200 visible pixels plus the 100 that can be scrolled. Centred
    // and right-aligned lines need this full width, not that of the view.
    const qint32 width = r.Right - r.Left;
    r.Left -= static_cast<qint32>(FScrollBarInfo->ScrollBarHorzPos() * ratio);
    r.Right = r.Left + static_cast<qint32>(FScrollBarInfo->ScrollBarHorzMaxPos() * ratio) + width;
  }
  const auto h = static_cast<qint32>(GetTextLineHeight() * ratio);
  // Rows have a whole pixel height: with Top 10 and h 16, row 3 covers 58 to 73.
  r.Top += n * h;
  r.Bottom = r.Top + h - 1;
  bool ok = false;
  const qint32 w = MeasureTextOrig(aText, TTextBitmap::Editing, ok);
  switch (Style->Computed.text_align) {
    case kTextAlignCenter:
    case kTextAlignInternalCenter:
      // A line of 50 pixels in 0 to 199 starts at (200 - 50) / 2 = 75 and ends at 124. The lower
      // limit of 0 keeps a line wider than the content at its left edge instead of pushing its
      // start out of reach.
      r.Left += std::max(0, (r.Right - r.Left + 1 - w) / 2);
      r.Right = r.Left + w - 1;
      break;
    case kTextAlignRight:
    case kTextAlignInternalRight: r.Left = r.Right - w + 1; break;
    case kTextAlignInternalStart:
      // This alignment follows the direction: right-to-left text ends at the right edge, other
      // text falls through to the left-aligned case.
      if (Style->Computed.direction == kDirectionRtl) {
        r.Left = r.Right - w + 1;
        break;
      }
      [[fallthrough]];
    // An empty line gets Right one less than Left, so PositionInRow takes a point on or right of
    // Left as past its end and answers the line's start.
    default: r.Right = r.Left + w - 1; break;
  }
  aRect = r;
  return true;
}

// Undoes the scrolling before dividing: aY 50, Top 10, a scroll of 32 and rows of 16 at ratio 1
// give 72 / 16 = 4.5, so row 4. The answer has no limits: it can be negative for a point above the
// content or lie past the last line, and the callers deal with both.
qint32 TTEXTAREA_Element::RowAt(qint32 aY) const {
  const TDocument* const document = OwnerDoc();
  const float ratio = document != nullptr ? document->FPPIRatio : 1.0f;
  const auto h = static_cast<qint32>(GetTextLineHeight() * ratio);
  if (h == 0) return 0;
  const TRect contents = GetFinalContentsRect();
  const float offset = static_cast<float>(aY - contents.Top) + GetScrollVertPos() * ratio;
  return static_cast<qint32>(offset / static_cast<float>(h));
}

// A point beside a line snaps to that line's nearer end, and a row without a line answers the end
// of the whole text. aFound tells that last case from a real hit.
qint32 TTEXTAREA_Element::PositionInRow(qint32 aRow, qint32 aX, bool& aFound) {
  TRect line;
  QString text;
  qint32 start = 0;
  aFound = GetTextLineRect(aRow, line, text, start);
  if (!aFound) return static_cast<qint32>(FValue.size());
  if (aX > line.Right) return start + static_cast<qint32>(text.size());
  if (aX < line.Left) return start;
  qint32 index = -1;
  // The offset counts from the line's left edge, while the index found counts from the line's
  // first character, so start turns it into a position in the whole text. Without an index the
  // line's start is the answer.
  return GetCharIndexAtOffset(text, aX - line.Left, index) && index >= 0 ? start + index : start;
}

// A press outside the contents, such as on the border, changes neither selection nor caret.
void TTEXTAREA_Element::SetTextSelectionStart(const TPoint& aMouseDownPt) {
  const TRect contents = GetFinalContentsRect();
  if (aMouseDownPt.X < contents.Left || aMouseDownPt.X > contents.Right || aMouseDownPt.Y < contents.Top ||
      aMouseDownPt.Y > contents.Bottom)
    return;
  bool found = false;
  SetSelStart(PositionInRow(RowAt(aMouseDownPt.Y), aMouseDownPt.X, found));
  SetHasSelectedNodes(false);
  // The old end is dropped, so the new start is not paired with it. SetTextSelectionEnd supplies
  // the next one.
  FSelEnd = -1;
  SetCaretPos(GetSelStart());
}

// Inside the contents the end goes to the character under the point. Outside, it goes to the end
// or start of a row, and each call scrolls by the size of a scroll bar in that direction if
// scrolling is possible there. Above and below are tested before the sides, so a point off a
// corner scrolls vertically.
void TTEXTAREA_Element::SetTextSelectionEnd(const TPoint& aMouseUpPt) {
  const TRect contents = GetFinalContentsRect();
  const qint32 row = RowAt(aMouseUpPt.Y);
  const TDocument* const document = OwnerDoc();
  const QSizeF bar = document != nullptr ? document->ScrollBarControlData_refr.Size : QSizeF();
  qint32 position = -1;
  bool found = false;
  TRect line;
  QString text;
  qint32 start = 0;
  // Both helpers answer -1 for a row without a line, which is what the fallback to the last line
  // tests for.
  const auto lineEnd = [&](qint32 aRow) {
    return GetTextLineRect(aRow, line, text, start) ? start + static_cast<qint32>(text.size()) : -1;
  };
  const auto lineStart = [&](qint32 aRow) { return GetTextLineRect(aRow, line, text, start) ? start : -1; };
  if (aMouseUpPt.X >= contents.Left && aMouseUpPt.X <= contents.Right && aMouseUpPt.Y >= contents.Top &&
      aMouseUpPt.Y <= contents.Bottom) {
    position = PositionInRow(row, aMouseUpPt.X, found);
  } else if (aMouseUpPt.Y > contents.Bottom) {
    position = lineEnd(row);
    if (position < 0) position = lineEnd(GetTextRowCount() - 1);
    if (GetCanScrollVert()) FScrollBarInfo->SetScrollBarVertPos(GetScrollVertPos() + static_cast<float>(bar.height()));
  } else if (aMouseUpPt.Y < contents.Top) {
    // RowAt goes negative more than one row above the content, so the row is held at the first
    // line.
    position = lineStart(std::max(row, 0));
    if (GetCanScrollVert()) FScrollBarInfo->SetScrollBarVertPos(GetScrollVertPos() - static_cast<float>(bar.height()));
  } else if (aMouseUpPt.X < contents.Left) {
    position = lineStart(std::max(row, 0));
    if (GetCanScrollHorz()) FScrollBarInfo->SetScrollBarHorzPos(GetScrollHorzPos() - static_cast<float>(bar.width()));
  } else {
    position = lineEnd(row);
    if (GetCanScrollHorz()) FScrollBarInfo->SetScrollBarHorzPos(GetScrollHorzPos() + static_cast<float>(bar.width()));
  }
  SetSelEnd(position);
  // Asked only after the new end is stored, because the answer depends on it.
  SetHasSelectedNodes(TTextAreaEditor::GetHasSelectedText());
  SetCaretPos(GetSelEnd());
}

// Only a press held on the track of a visible bar goes on to the base class. The thumb and the
// text area answer false, as does a control that is disabled or was not pressed.
bool TTEXTAREA_Element::OnHeldBtn(const TPoint& aViewportPt) {
  if (FScrollBarInfo == nullptr || FDisabled || !FClicked) return false;
  if (GetCanScrollVert() && InsideScrollBarVertRect(aViewportPt)) {
    if (InsideScrollBarVertThumbRect(aViewportPt)) return false;
    return TElement::OnHeldBtn(aViewportPt);
  }
  if (GetCanScrollHorz() && InsideScrollBarHorizRect(aViewportPt)) {
    if (InsideScrollBarHorizThumbRect(aViewportPt)) return false;
    return TElement::OnHeldBtn(aViewportPt);
  }
  return false;
}

// A release reaches the base class only over a visible bar, thumb included, unlike OnHeldBtn.
void TTEXTAREA_Element::OnLeftMouseButtonUp(TShiftState ShiftState, const TPoint& aViewportPt) {
  if (FScrollBarInfo == nullptr || FDisabled || !FClicked) return;
  if ((GetCanScrollVert() && InsideScrollBarVertRect(aViewportPt)) ||
      (GetCanScrollHorz() && InsideScrollBarHorizRect(aViewportPt)))
    TElement::OnLeftMouseButtonUp(ShiftState, aViewportPt);
}

void TTEXTAREA_Element::Draw() {
  if (!ReplacedElementShows(*this)) return;
  DrawTextArea();
}

// Paints from back to front: face or border, scroll bars, then per line the text, the inverted
// selection and the caret. The inversion works on pixels already drawn, so it must come after the
// text.
void TTEXTAREA_Element::DrawTextArea() {
  TDocument* const document = OwnerDoc();
  gfx::TDeviceContext* const dc = document != nullptr ? document->GetMemDC() : nullptr;
  if (dc == nullptr) return;
  const TRect border = GetFinalBorderRect();
  bool clipped = false;
  TRect clip;
  GetClippingSettings(clipped, clip);
  if (clipped && !InclusiveRectsOverlap(border, clip)) return;
  const TComputedStyleRecord& c = Style->Computed;
  // The themed face needs all four sides in the input style. One side styled otherwise is enough
  // to fall back to DrawBorderBox.
  const bool native = c.border_style_top == kBorderStyleInput && c.border_style_right == kBorderStyleInput &&
                      c.border_style_bottom == kBorderStyleInput && c.border_style_left == kBorderStyleInput;
  const std::shared_ptr<IThemedControlFaces> faces = document->FUseThemes && native ? ThemedControlFaces() : nullptr;
  if (faces) {
    if (Style->Actual.outline_width > 0) DrawOutline(border, clip, clipped);
    // A printed page gets no bars, and the face is then told that none are shown.
    const bool bars = !document->IsPrinting() && GetCanScroll() && FScrollBarInfo;
    faces->DrawEditBkg(border, clip, dc, clipped, FFocused, GetHot(), FDisabled,
                       bars ? static_cast<int>(FScrollBarInfo->HasScrollBarVert() ? 1 : 0) |
                                  (FScrollBarInfo->HasScrollBarHorz() ? 2 : 0)
                            : 0);
    if (bars) FScrollBarInfo->DrawScrollBars(dc, clip, clipped, false);
  } else {
    DrawBorderBox();
  }
  const float ratio = document->FPPIRatio;
  TRect contents = GetFinalContentsRect();
  // Taken before contents is cut to the clip below: lines are aligned and stacked in the full
  // scrolled content, while contents shrinks to the part that may be painted.
  qint32 left0 = contents.Left;
  qint32 right0 = contents.Right;
  qint32 top0 = contents.Top;
  if (GetCanScrollHorz() && FScrollBarInfo) {
    left0 = contents.Left - Rounded(FScrollBarInfo->ScrollBarHorzPos() * ratio);
    right0 = left0 + Rounded(FScrollBarInfo->ScrollBarHorzMaxPos() * ratio) + contents.Right - contents.Left;
  }
  if (GetCanScrollVert() && FScrollBarInfo) top0 = contents.Top - Rounded(FScrollBarInfo->ScrollBarVertPos() * ratio);
  if (clipped) contents = IntersectInclusive(contents, clip);
  // A failure here leaves the face or border painted, but no text, selection or caret.
  if (!ChangeCanvasFont(*document->DrawingBitmap)) return;
  const qint32 h = Rounded(GetTextLineHeight() * ratio);
  // The caret grows with the ratio: 1.25 gives 1 pixel, 1.5 and 2 both give 2.
  const qint32 caretWidth = ratio == 1.0f ? 1 : Rounded(ratio);
  const bool showCaret = FFocused && document->FShowCaret;
  const TRect band{caretWidth, caretWidth, caretWidth, caretWidth};
  // An empty value has no characters to measure, so at most a caret one line high is drawn at the
  // start of the content.
  if (FValue.isEmpty()) {
    if (showCaret)
      DrawBorderLeft(kCaretColor, 0, 0, kCaretBandStyle, {left0, top0, left0 + caretWidth, top0 + h - 1}, contents, band,
                     true, dc);
    return;
  }
  const bool rtl = c.direction == kDirectionRtl;
  const qint32 selLeft = GetSelLeft();
  const qint32 selRight = GetSelRight();
  const bool selection = TTextAreaEditor::GetHasSelectedText();
  const qint32 caret = GetCaretPos();
  QString text;
  qint32 start = 0;
  for (qint32 n = 0; GetTextLine(n, text, start); ++n) {
    const qint32 top = top0 + n * h;
    const TRect lineBand{contents.Left, top, contents.Right, top + h - 1};
    // Skips lines out of sight but keeps counting, since a line's top comes from its index.
    if (!InclusiveRectsOverlap(lineBand, contents)) continue;
    gfx::SIZE size;
    const qint32 w = text.isEmpty() || !dc->GetTextExtentPoint32W(text, size) ? 0 : size.cx;
    qint32 x = left0;
    // The same alignment rules as in GetTextLineRect. Change both together, or clicks will miss
    // the painted characters.
    switch (c.text_align) {
      case kTextAlignCenter:
      case kTextAlignInternalCenter: x = left0 + std::max(0, (right0 - left0 + 1 - w) / 2); break;
      case kTextAlignRight:
      case kTextAlignInternalRight: x = right0 - w + 1; break;
      case kTextAlignInternalStart:
        if (rtl) x = right0 - w + 1;
        break;
      default: break;
    }
    const TRect textRect{x, top, x + w, top + h - 1};
    if (!text.isEmpty()) (void)DrawTextString(text, textRect, true, contents);
    const qint32 length = static_cast<qint32>(text.size());
    // Pixel width of the line's first aCount characters, which turns a text position into an x
    // offset. Zero for no characters or a failed measurement.
    const auto prefix = [&](qint32 aCount) {
      gfx::SIZE part;
      return aCount > 0 && dc->GetTextExtentPoint32W(text.left(aCount), part) ? static_cast<qint32>(part.cx) : 0;
    };
    if (selection && selRight >= start && start + length >= selLeft && length > 0) {
      // Begins as the whole line and is trimmed only on a side where the selection ends within it.
      // For a line of 5 characters starting at 10 and a selection from 12 to 14, it runs from the
      // width of 2 characters to that of 4.
      TRect inverted = textRect;
      if (selLeft > start) inverted.Left = x + prefix(selLeft - start);
      if (selRight < start + length) inverted.Right = x + prefix(selRight - start);
      inverted = IntersectInclusive(inverted, contents);
      // Inverting with a white pattern is inverting the pixels; edges inclusive.
      if (inverted.Right > inverted.Left && inverted.Bottom >= inverted.Top)
        (void)dc->PatBlt(inverted.Left, inverted.Top, inverted.Right - inverted.Left + 1,
                         inverted.Bottom - inverted.Top + 1, gfx::DSTINVERT);
    }
    // The position just after the last character counts too, so the caret can stand at the end of
    // a line.
    if (showCaret && caret >= start && caret <= start + length) {
      const qint32 o = prefix(caret - start);
      // Past the first character the caret is the right edge of a box around the text before it.
      // At the line's start that box would have no width, so the left edge of the text is drawn
      // instead.
      if (o > 0)
        DrawBorderRight(kCaretColor, 0, 0, kCaretBandStyle, {x, top, x + o, top + h - 1}, contents, band, true, dc);
      else
        DrawBorderLeft(kCaretColor, 0, 0, kCaretBandStyle, textRect, contents, band, true, dc);
    }
  }
}
