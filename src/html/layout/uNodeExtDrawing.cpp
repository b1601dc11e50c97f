// What every kind of node paints alike: a run of text in its font, the outline, the
// DOM inspector's highlight, and the request to be painted again.
#include "html/document/uDocument.h"
#include "html/layout/uFinalRects.h"
#include "html/layout/uInvertedArea.h"
#include "html/layout/uNodeExt.h"
#include "html/layout/uTempBitmap.h"
#include "ui/uDrawBorders.h"

namespace {
// The painting methods go through this to reach the memory device context, and each tests for null
// before using it.
TDocument* OwnerDocumentOf(const TNodeExt& aNode) { return NodeAs<TDocument>(aNode.ownerDocument()); }

// The four sides of a frame of one colour and style, bottom, left, top, right;
// aShortenCorners keeps an inverting frame from flipping a corner pixel twice.
void DrawFrameSides(TColor aColor, int aStyle, const TRect& aOuter, const TRect& aClipRect, const TRect& aWidths,
                    bool aClipped, bool aShortenCorners, gfx::HDC aDC) {
  // Each side needs its own copy because shortening moves a different edge of each.
  TRect bottom = aOuter;
  TRect leftSide = aOuter;
  TRect topSide = aOuter;
  TRect rightSide = aOuter;
  // Each side gives up one end. For a frame one pixel wide around 0 to 9 both ways, the bottom
  // covers x 0 to 8, the left y 0 to 8, the top x 1 to 9 and the right y 1 to 9, so every corner
  // pixel has one owner.
  if (aShortenCorners) {
    bottom.Right -= 1;
    leftSide.Bottom -= 1;
    topSide.Left += 1;
    rightSide.Top += 1;
  }
  DrawBorderBottom(aColor, 0, 0, aStyle, bottom, aClipRect, aWidths, aClipped, aDC);
  DrawBorderLeft(aColor, 0, 0, aStyle, leftSide, aClipRect, aWidths, aClipped, aDC);
  DrawBorderTop(aColor, 0, 0, aStyle, topSide, aClipRect, aWidths, aClipped, kNoBorderGap, kNoBorderGap, aDC);
  DrawBorderRight(aColor, 0, 0, aStyle, rightSide, aClipRect, aWidths, aClipped, aDC);
}
}  // namespace

// False means that nothing was written: there was no bitmap or device context, the text lay
// outside the clip, or the output call itself failed.
bool TNodeExt::DrawTextString(const QString& aText, const TRect& aRect, bool aClipped, const TRect& aClipRect) {
  TDocument* const document = OwnerDocumentOf(*this);
  // The bitmap is dereferenced for the font selection below, so it has to be checked here.
  if (document == nullptr || !document->DrawingBitmap) return false;
  gfx::TDeviceContext* const dc = document->GetMemDC();
  if (dc == nullptr) return false;
  if (aClipped && !InclusiveRectsOverlap(aRect, aClipRect)) return false;
  // Keeps the background already painted behind the glyphs.
  dc->SetBkMode(gfx::TRANSPARENT);
  // A failed selection leaves the previous font; the text is still written.
  (void)ChangeCanvasFont(*document->DrawingBitmap);
  // GDI leaves out the right and bottom edges of a rectangle, while the layout rectangles include
  // them: a clip from 0 to 99 has to be passed as 0 to 100 or its last column and row are lost.
  const TRect clip = InclusiveRectToExclusive(aClipRect);
  return dc->ExtTextOutW(aRect.Left, aRect.Top, aClipped ? gfx::ETO_CLIPPED : 0u, aClipped ? &clip : nullptr, aText,
                         nullptr);
}

// The outline lies outside the border box and takes no layout space. With width 2, a box spanning
// 10 to 109 gets a frame whose outer edge spans 8 to 111.
void TNodeExt::DrawOutline(const TRect& aBorderRect, const TRect& aClipRect, bool aClipped) {
  TDocument* const document = OwnerDocumentOf(*this);
  gfx::TDeviceContext* const dc = document != nullptr ? document->GetMemDC() : nullptr;
  const int w = Style->Actual.outline_width;
  if (dc == nullptr || w <= 0) return;
  const TColor color = Style->Computed.outline_color.Value;
  // Corners are shortened only for the inverting colour, where painting a pixel twice would
  // restore it; a plain colour can overlap without harm.
  DrawFrameSides(color, Style->Computed.outline_style, GrowInclusive(aBorderRect, w), aClipRect, TRect{w, w, w, w},
                 aClipped, color == kInvertBorderColor, dc);
}

void TNodeExt::DrawHighlightFrame(const TRect& aRect, const TRect& aClipRect, bool aClipped) {
  TDocument* const document = OwnerDocumentOf(*this);
  gfx::TDeviceContext* const dc = document != nullptr ? document->GetMemDC() : nullptr;
  if (dc == nullptr) return;
  // GetClippingRect grows the border rectangle by the same 3 pixels, so a change here has to be
  // matched there to keep the frame inside that rectangle.
  constexpr int kFrame = 3;
  constexpr TColor kRed = 255;
  constexpr int kDotted = 2;
  DrawFrameSides(kRed, kDotted, GrowInclusive(aRect, kFrame), aClipRect, TRect{kFrame, kFrame, kFrame, kFrame},
                 aClipped, false, dc);
}

// Draws the frame around the border box, then inverts the box itself, both limited by the clip
// from GetClippingSettings.
void TNodeExt::DrawNodeHighlight() {
  TDocument* const document = OwnerDocumentOf(*this);
  gfx::TDeviceContext* const dc = document != nullptr ? document->GetMemDC() : nullptr;
  if (dc == nullptr) return;
  const TRect border = GetFinalBorderRect();
  bool clipped = false;
  TRect clip;
  GetClippingSettings(clipped, clip);
  DrawHighlightFrame(border, clip, clipped);
  // An empty box has no area to invert, but its frame has been drawn by now and still shows where
  // it is.
  if (InclusiveRectIsEmpty(border)) return;
  // Disjoint rectangles are turned away before the intersection, which would have no area to
  // describe.
  if (clipped && !InclusiveRectsOverlap(border, clip)) return;
  InvertArea(*dc, clipped ? IntersectInclusive(border, clip) : border);
}

// Paints nothing itself; it only puts the document into its drawing status. While printing, the
// request is dropped.
void TNodeExt::Repaint() {
  TDocument* const document = OwnerDocumentOf(*this);
  if (document == nullptr || document->IsPrinting()) return;
  document->SetDocStatus_DRAWING();
}
