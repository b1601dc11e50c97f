// The group box: its border box from the legend's middle down, and its borders
// and outline with the legend's place left open in the top edge.
#include "html/css/uLayoutNumbers.h"
#include "html/css/uStyleKeywords.h"
#include "html/document/uDocument.h"
#include "html/document/uImageResourceElement.h"
#include "html/forms/uFIELDSET_Element.h"
#include "html/forms/uLEGEND_Element.h"
#include "html/layout/uFinalRects.h"
#include "html/layout/uListInfo.h"
#include "ui/uDrawBorders.h"
#include "ui/uDrawFills.h"

namespace {
constexpr TColor kNoBackground = 0x1FFFFFFF;
}

void TFIELDSET_Element::LegendGap(int& aGapStart, int& aGapEnd) const {
  aGapStart = kNoBorderGap;
  aGapEnd = kNoBorderGap;
  const TLEGEND_Element* const legend = FLegendNode;
  if (legend == nullptr || legend->Style->FSp_Ignore) return;
  const TActualStyleInfoRecord& a = legend->Style->Actual;
  const int l = legend->FinalCoords.left;
  const int w = a.border_left_width + a.padding_left + a.width + a.padding_right + a.border_right_width;
  aGapStart = a.margin_left <= 0 ? l - 1 : l + a.margin_left - 2;
  aGapEnd = l + a.margin_left + w + (a.margin_right > 0 ? 1 : a.margin_right);
}

TRect TFIELDSET_Element::FieldSetBorderRect() const {
  TRect r = GetFinalBorderRect();
  const TLEGEND_Element* const legend = FLegendNode;
  if (legend == nullptr || legend->Style->FSp_Ignore) return r;
  const TActualStyleInfoRecord& a = legend->Style->Actual;
  const int height = a.height + a.margin_top + a.margin_bottom + a.border_top_width + a.border_bottom_width +
                     a.padding_top + a.padding_bottom;
  r.Top = legend->FinalCoords.top + RoundToInteger(static_cast<float>(height) / 2.0f) + Style->Actual.margin_top;
  return r;
}

void TFIELDSET_Element::Draw() {
  TDocument* const document = OwnerDoc();
  gfx::TDeviceContext* const dc = document != nullptr ? document->GetMemDC() : nullptr;
  if (dc == nullptr || !Style->Has(TStyle::Drawn)) return;
  const TRect whole = GetFinalBorderRect();
  if (whole.Right < 0 || whole.Bottom < 0 || whole.Left >= document->FViewPortWidth_orig ||
      whole.Top >= document->FViewPortHeight_orig)
    return;
  const TRect r = FieldSetBorderRect();
  bool clipped = false;
  TRect clip;
  GetClippingSettings(clipped, clip);
  if (!(clipped && !InclusiveRectsOverlap(r, clip))) {
    if (Style->Actual.outline_width > 0) DrawOutline(r, clip, clipped);
    if (document->GetCanDrawBackground()) {
      if (!Style->Has(TStyle::COLLAPSETHROUGH) && Style->Used.background_color.Value != kNoBackground)
        FillRectClipped(r, clip, document->FViewPortRect, Style->Used.background_color.Value, clipped, dc);
      if (HasBackgroundImage()) DrawBackgroundImage(r, clip, clipped);
    }
    if (Style->Has(TStyle::HasTopBorder | TStyle::HasLeftBorder | TStyle::HasRightBorder | TStyle::HasBottomBorder))
      DrawBorders(r, clip, clipped);
  }
  if (Style->Has(TStyle::IsListItem)) {
    auto* const list = dynamic_cast<TListInfo*>(NodeInfo.get());
    if (list != nullptr && list->ImageElement != nullptr && list->ImageElement->HasContents)
      DrawListItemImage();
    else if (Style->Used.list_style_type != kListStyleNone)
      DrawListItemMarker();
  }
  if (Style->Computed.text_decoration != kTextDecorationNone && Style->Computed.text_decoration != 0)
    DrawTextDecoration();
}

void TFIELDSET_Element::DrawBorders(const TRect& aBorderRect, const TRect& aClipRect, bool aClipped) {
  TDocument* const document = OwnerDoc();
  gfx::TDeviceContext* const dc = document != nullptr ? document->GetMemDC() : nullptr;
  if (dc == nullptr) return;
  const TActualStyleInfoRecord& a = Style->Actual;
  const TComputedStyleRecord& c = Style->Computed;
  const TRect widths{a.border_left_width, a.border_top_width, a.border_right_width, a.border_bottom_width};
  int gapStart = kNoBorderGap;
  int gapEnd = kNoBorderGap;
  LegendGap(gapStart, gapEnd);
  if (Style->Has(TStyle::HasBottomBorder))
    DrawBorderBottom(c.border_color_bottom.Value, 0, 0, c.border_style_bottom, aBorderRect, aClipRect, widths,
                     aClipped, dc);
  if (Style->Has(TStyle::HasLeftBorder))
    DrawBorderLeft(c.border_color_left.Value, 0, 0, c.border_style_left, aBorderRect, aClipRect, widths, aClipped, dc);
  if (Style->Has(TStyle::HasTopBorder))
    DrawBorderTop(c.border_color_top.Value, 0, 0, c.border_style_top, aBorderRect, aClipRect, widths, aClipped,
                  gapStart, gapEnd, dc);
  if (Style->Has(TStyle::HasRightBorder))
    DrawBorderRight(c.border_color_right.Value, 0, 0, c.border_style_right, aBorderRect, aClipRect, widths, aClipped,
                    dc);
}

void TFIELDSET_Element::DrawOutline(const TRect& aBorderRect, const TRect& aClipRect, bool aClipped) {
  TDocument* const document = OwnerDoc();
  gfx::TDeviceContext* const dc = document != nullptr ? document->GetMemDC() : nullptr;
  const int w = Style->Actual.outline_width;
  if (dc == nullptr || w <= 0) return;
  const TColor color = Style->Computed.outline_color.Value;
  const quint8 style = Style->Computed.outline_style;
  const TRect outer = GrowInclusive(aBorderRect, w);
  const TRect widths{w, w, w, w};
  // An inverting outline would invert each corner twice: each side stops one
  // pixel short at the corner the side before it drew.
  TRect bottom = outer;
  TRect leftSide = outer;
  TRect topSide = outer;
  TRect rightSide = outer;
  if (color == kInvertBorderColor) {
    bottom.Right -= 1;
    leftSide.Bottom -= 1;
    topSide.Left += 1;
    rightSide.Top += 1;
  }
  int gapStart = kNoBorderGap;
  int gapEnd = kNoBorderGap;
  LegendGap(gapStart, gapEnd);
  DrawBorderBottom(color, 0, 0, style, bottom, aClipRect, widths, aClipped, dc);
  DrawBorderLeft(color, 0, 0, style, leftSide, aClipRect, widths, aClipped, dc);
  DrawBorderTop(color, 0, 0, style, topSide, aClipRect, widths, aClipped, gapStart, gapEnd, dc);
  DrawBorderRight(color, 0, 0, style, rightSide, aClipRect, widths, aClipped, dc);
}
