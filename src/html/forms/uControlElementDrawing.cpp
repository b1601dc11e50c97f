// The control's box drawing: the element's own, plus the one-pixel focus frame
// while the enabled control has the focus.
#include "html/document/uDocument.h"
#include "html/forms/uControlElement.h"
#include "html/layout/uFinalRects.h"
#include "ui/uDrawBorders.h"

namespace {
constexpr TColor kFocusFrameColor = 0;
// Dotted, which the border painters draw as a plain line.
constexpr int kFocusFrameStyle = 2;
constexpr quint32 kFocusEdge = 32;
const TRect kOnePixel{1, 1, 1, 1};
}  // namespace

void TControlElement::DrawFocusFrame(const TRect& aRect) {
  TDocument* const document = OwnerDoc();
  gfx::TDeviceContext* const dc = document != nullptr ? document->GetMemDC() : nullptr;
  if (dc == nullptr) return;
  bool clipped = false;
  TRect clip;
  GetClippingSettings(clipped, clip);
  DrawBorderBottom(kFocusFrameColor, 0, 0, kFocusFrameStyle, aRect, clip, kOnePixel, clipped, dc);
  DrawBorderLeft(kFocusFrameColor, 0, 0, kFocusFrameStyle, aRect, clip, kOnePixel, clipped, dc);
  DrawBorderTop(kFocusFrameColor, 0, 0, kFocusFrameStyle, aRect, clip, kOnePixel, clipped, kNoBorderGap,
                kNoBorderGap, dc);
  DrawBorderRight(kFocusFrameColor, 0, 0, kFocusFrameStyle, aRect, clip, kOnePixel, clipped, dc);
}

void TControlElement::DrawBorderBox() {
  TElement::DrawBorderBox();
  if (!ShowsFocus() || !GetMustDrawFocus()) return;
  const TActualStyleInfoRecord& a = Style->Actual;
  TRect content = GetFinalBorderRect();
  content.Left += a.border_left_width + a.padding_left;
  content.Top += a.border_top_width + a.padding_top;
  content.Right -= a.border_right_width + a.padding_right;
  content.Bottom -= a.border_bottom_width + a.padding_bottom;
  bool clipped = false;
  TRect clip;
  GetClippingSettings(clipped, clip);
  if (clipped && !InclusiveRectsOverlap(content, clip)) return;
  DrawFocusFrame(content);
}

void TControlElement::DrawInlineBox() {
  const bool focused = ShowsFocus();
  if (!focused) {
    TElement::DrawInlineBox();
    return;
  }
  for (const TBoxFragment& fragment : GetInlineBoxFragments())
    DrawBoxFragment(fragment.Rect, fragment.Edges | kFocusEdge);
}

void TControlElement::DrawBoxFragment(const TRect& aRect, quint32 aEdges) {
  TElement::DrawBoxFragment(aRect, aEdges & ~kFocusEdge);
  if ((aEdges & kFocusEdge) == 0) return;
  TDocument* const document = OwnerDoc();
  gfx::TDeviceContext* const dc = document != nullptr ? document->GetMemDC() : nullptr;
  if (dc == nullptr) return;
  bool clipped = false;
  TRect clip;
  GetChildrenClippingSettings(clipped, clip);
  if (clipped && !InclusiveRectsOverlap(aRect, clip)) return;
  // The frame runs just inside the borders the fragment shows, on the sides it
  // shows; an inline box open to the next line has no frame edge there.
  const TActualStyleInfoRecord& a = Style->Actual;
  TRect inner = aRect;
  if (aEdges & 1u) inner.Left += a.border_left_width;
  if (aEdges & 2u) inner.Top += a.border_top_width;
  if (aEdges & 4u) inner.Right -= a.border_right_width;
  if (aEdges & 8u) inner.Bottom -= a.border_bottom_width;
  if (aEdges & 2u)
    DrawBorderTop(kFocusFrameColor, 0, 0, kFocusFrameStyle, inner, clip, kOnePixel, clipped, kNoBorderGap,
                  kNoBorderGap, dc);
  if (aEdges & 8u) DrawBorderBottom(kFocusFrameColor, 0, 0, kFocusFrameStyle, inner, clip, kOnePixel, clipped, dc);
  if (aEdges & 4u) DrawBorderRight(kFocusFrameColor, 0, 0, kFocusFrameStyle, inner, clip, kOnePixel, clipped, dc);
  if (aEdges & 1u) DrawBorderLeft(kFocusFrameColor, 0, 0, kFocusFrameStyle, inner, clip, kOnePixel, clipped, dc);
}
