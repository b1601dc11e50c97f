// What one element paints: outline, background colour and image, borders, scroll
// bars, list marker, the fragments of an inline box over its lines, and the lines
// of its text decoration.
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "html/css/uLayoutNumbers.h"
#include "html/css/uStyleKeywords.h"
#include "html/document/uDocument.h"
#include "html/document/uImageResourceElement.h"
#include "html/dom/uTextNode.h"
#include "html/layout/uFinalRects.h"
#include "html/layout/uInvertedArea.h"
#include "html/layout/uElement.h"
#include "html/layout/uListInfo.h"
#include "html/layout/uScrollBarInfo.h"
#include "html/layout/uTempBitmap.h"
#include "html/layout/uTextInfo.h"
#include "ui/uDrawBorders.h"
#include "ui/uDrawFills.h"

namespace {
// Marks a background that paints nothing. It lies above the 24 bits PaintEllipse unpacks, so no
// plain colour equals it, and black (0) still counts as a colour to fill.
constexpr TColor kNoBackground = 0x1FFFFFFF;

// Null when the element has no owner document of this type; the painting methods test for that
// before they ask for a device context.
TDocument* OwnerDocumentOf(const TElement& aElement) { return NodeAs<TDocument>(aElement.ownerDocument()); }

// Rounds once, after scaling. Callers add lengths before converting, because rounding each part
// can lose a pixel: at ratio 1, 3.3 + 3.3 gives 7, while 3 + 3 gives 6.
qint32 ToDevice(float aLength, float aRatio) { return RoundToInteger(aLength * aRatio); }

bool HasAnyBorder(const TStyle& aStyle) {
  return aStyle.Has(TStyle::HasTopBorder | TStyle::HasLeftBorder | TStyle::HasRightBorder | TStyle::HasBottomBorder);
}

bool HasBackgroundColor(const TStyle& aStyle) { return aStyle.Used.background_color.Value != kNoBackground; }

// A rectangle wholly outside the view port.
bool OutsideViewPort(const TRect& aRect, const TDocument& aDocument) {
  // Right and Bottom are inclusive while the view port sizes are counts, hence the different
  // comparisons. With a width of 800, a box whose Left is 799 still shows and one at 800 does not;
  // a box whose Right is 0 still covers column 0.
  return aRect.Right < 0 || aRect.Bottom < 0 || aRect.Left >= aDocument.FViewPortWidth_orig ||
         aRect.Top >= aDocument.FViewPortHeight_orig;
}

// Cuts aArea to aLimit; false when nothing is left.
bool CutTo(TRect& aArea, const TRect& aLimit) {
  // On failure aArea is left as it was, so a caller must stop on false and not paint with it.
  if (!InclusiveRectsOverlap(aArea, aLimit)) return false;
  aArea = IntersectInclusive(aArea, aLimit);
  return true;
}

// The rightmost pixel column a placed node covers, margins included.
int RightEnd(const TNodeExt& aNode) {
  // FinalCoords.left is the outer margin edge, so every horizontal part is added to it. The sum
  // lies one past the last column: left 10 and width 20 alone give 30, while the last column is
  // 29. GetInlineBoxFragments takes that 1 off again.
  const TActualStyleInfoRecord& a = aNode.Style->Actual;
  return aNode.FinalCoords.left + a.margin_left + a.border_left_width + a.padding_left + a.width + a.padding_right +
         a.border_right_width + a.margin_right;
}

// The lines an inline box's content stands on, in order: the leftmost and the
// rightmost column and the baseline of each. Nested coordinate systems and floats
// are their own.
struct TLineExtent {
  // The key of an entry: nodes with the same lineID are merged into one extent, however deeply
  // they are nested.
  qint32 LineID = 0;
  int Left = 0;
  int Right = 0;
  // Taken from the first node met on the line; later nodes widen Left and Right but leave this
  // alone.
  int Baseline = 0;
  const TNodeExt* First = nullptr;
};

// Walks in document order and passes the same list down the recursion, so entries stand in the
// order in which their lines are first reached. GetInlineBoxFragments relies on this when it
// treats the first and last entries as the ends of the box.
void CollectLines(const TNode& aParent, QList<TLineExtent>& aLines) {
  for (const TNode* node = aParent.firstChild(); node != nullptr; node = node->nextSibling()) {
    const auto* const placed = NodeAs<const TNodeExt>(node);
    if (placed == nullptr || placed->Style->FSp_Ignore || !placed->IsHandledNode()) continue;
    const TStyle& s = *placed->Style;
    const bool floating = s.Computed.css_float == kFloatLeft || s.Computed.css_float == kFloatRight;
    const bool positioned = s.Computed.position == kPositionAbsolute || s.Computed.position == kPositionFixed;
    // Nodes outside the line flow must not stretch the box's rectangles. Relatively positioned
    // nodes are not excluded and still count.
    if (floating || positioned || s.FCo_IsBlockNode) continue;
    // A nested inline element gets no entry of its own, since it may itself span several lines;
    // its content is folded into the list instead. A VOIDINLINE element is measured as one piece
    // below.
    if (NodeAs<const TElement>(placed) != nullptr && s.FCo_IsInLineModifier && !s.Has(TStyle::VOIDINLINE)) {
      CollectLines(*placed, aLines);
      continue;
    }
    auto line = std::find_if(aLines.begin(), aLines.end(),
                             [placed](const TLineExtent& aLine) { return aLine.LineID == placed->lineID; });
    if (line == aLines.end()) {
      aLines.append(TLineExtent{placed->lineID, placed->FinalCoords.left, RightEnd(*placed),
                                placed->FinalCoords.baseline, placed});
      continue;
    }
    line->Left = std::min(line->Left, placed->FinalCoords.left);
    line->Right = std::max(line->Right, RightEnd(*placed));
  }
}

void PaintEllipse(gfx::TDeviceContext& aDC, const TRect& aBox, TColor aColor, int aPenWidth, bool aFilled,
                  const TRect& aClipRect, bool aClipped) {
  (void)aDC.PaintWithQPainter([&](QPainter& painter) {
    // The low byte is red and the third byte blue, the reverse of the usual RRGGBB reading:
    // 0x0000FF is red.
    const QColor color(static_cast<int>(aColor & 0xFF), static_cast<int>((aColor >> 8) & 0xFF),
                       static_cast<int>((aColor >> 16) & 0xFF));
    if (aClipped)
      painter.setClipRect(QRect(aClipRect.Left, aClipRect.Top, InclusiveRectWidth(aClipRect) + 1,
                                InclusiveRectHeight(aClipRect) + 1));
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The pen straddles the path and paints past it, so the outline's box is made one pixel
    // smaller each way. The filled form has no pen and gets that pixel back on the right and
    // bottom.
    const QRectF box(aBox.Left, aBox.Top, InclusiveRectWidth(aBox) - 1, InclusiveRectHeight(aBox) - 1);
    if (aFilled) {
      painter.setPen(Qt::NoPen);
      painter.setBrush(color);
      painter.drawEllipse(box.adjusted(0, 0, 1, 1));
    } else {
      painter.setPen(QPen(color, aPenWidth));
      painter.setBrush(Qt::NoBrush);
      painter.drawEllipse(box);
    }
  });
}
}  // namespace

// An image element that is attached but has no contents counts as no image, so callers skip it.
bool TElement::HasBackgroundImage() const {
  return BG_ImageElement != nullptr && BG_ImageElement->HasContents;
}

// Picks one way to paint the box, then adds the text decoration over it whatever the kind of box.
// An element without the Drawn flag, or wholly outside the view port, paints nothing, and that
// includes its list marker and decoration.
void TElement::Draw() {
  TDocument* const document = OwnerDocumentOf(*this);
  if (document == nullptr || document->GetMemDC() == nullptr || !Style->Has(TStyle::Drawn)) return;
  if (OutsideViewPort(GetFinalBorderRect(), *document)) {
    // An inline box's border rectangle is that of its first line only (empty when
    // the box runs on from the left edge): the viewport test takes every line.
    if (!Style->FCo_IsInLineModifier) return;
    const QList<TBoxFragment> fragments = GetInlineBoxFragments();
    if (std::none_of(fragments.cbegin(), fragments.cend(), [document](const TBoxFragment& aFragment) {
          return !OutsideViewPort(aFragment.Rect, *document);
        }))
      return;
  }
  // The order of the tests matters: the first match wins. DrawTablePart both tests and paints, so
  // it must come before the branches that call DrawBorderBox, or a table part would have its box
  // painted twice.
  if (Style->FCo_IsInLineModifier) {
    DrawInlineBox();
  } else if (DrawTablePart()) {
    // A table or a cell painted its box.
  } else if (Style->Has(TStyle::IsListItem)) {
    DrawBorderBox();
    // A list image replaces the marker only once it has contents; until then the marker given by
    // list_style_type is drawn. The list info may be null here, and DrawListItemMarker tests it
    // again.
    auto* const list = dynamic_cast<TListInfo*>(NodeInfo.get());
    if (list != nullptr && list->ImageElement != nullptr && list->ImageElement->HasContents)
      DrawListItemImage();
    else if (Style->Used.list_style_type != kListStyleNone)
      DrawListItemMarker();
  } else if (Style->FCo_IsBlockNode || Style->FCo_IsInLineBlock || Style->Has(TStyle::IsTableCaption)) {
    DrawBorderBox();
  }
  // Zero is treated like the none keyword, so a style with no decoration value set draws no lines.
  if (Style->Computed.text_decoration != kTextDecorationNone && Style->Computed.text_decoration != 0)
    DrawTextDecoration();
}

// Paints from back to front: the background fills the whole border rectangle, so the borders have
// to follow it, and the scroll bars come last. Nothing is painted when the clip misses the
// rectangle.
void TElement::DrawBorderBox() {
  TDocument* const document = OwnerDocumentOf(*this);
  gfx::TDeviceContext* const dc = document != nullptr ? document->GetMemDC() : nullptr;
  if (dc == nullptr) return;
  const TRect r = GetFinalBorderRect();
  bool clipped = false;
  TRect clip;
  GetClippingSettings(clipped, clip);
  if (clipped && !InclusiveRectsOverlap(r, clip)) return;
  if (Style->Actual.outline_width > 0) DrawOutline(r, clip, clipped);
  // Turning backgrounds off drops both the colour and the image but leaves the outline and
  // borders.
  if (document->GetCanDrawBackground()) {
    if (!Style->Has(TStyle::COLLAPSETHROUGH) && HasBackgroundColor(*Style))
      FillRectClipped(r, clip, document->FViewPortRect, Style->Used.background_color.Value, clipped, dc);
    if (HasBackgroundImage()) DrawBackgroundImage(r, clip, clipped);
  }
  if (HasAnyBorder(*Style)) DrawBorders(r, clip, clipped);
  if (!document->IsPrinting() && FScrollBarInfo) FScrollBarInfo->DrawScrollBars(dc, clip, clipped, false);
}

void TElement::DrawBorders(const TRect& aBorderRect, const TRect& aClipRect, bool aClipped) {
  TDocument* const document = OwnerDocumentOf(*this);
  gfx::TDeviceContext* const dc = document != nullptr ? document->GetMemDC() : nullptr;
  if (dc == nullptr) return;
  const TActualStyleInfoRecord& a = Style->Actual;
  const TComputedStyleRecord& c = Style->Computed;
  // Not a rectangle: the four fields carry the widths of the left, top, right and bottom sides.
  // Each side's call receives all four.
  const TRect widths{a.border_left_width, a.border_top_width, a.border_right_width, a.border_bottom_width};
  if (Style->Has(TStyle::HasBottomBorder))
    DrawBorderBottom(c.border_color_bottom.Value, 0, 0, c.border_style_bottom, aBorderRect, aClipRect, widths,
                     aClipped, dc);
  if (Style->Has(TStyle::HasLeftBorder))
    DrawBorderLeft(c.border_color_left.Value, 0, 0, c.border_style_left, aBorderRect, aClipRect, widths, aClipped, dc);
  if (Style->Has(TStyle::HasTopBorder))
    DrawBorderTop(c.border_color_top.Value, 0, 0, c.border_style_top, aBorderRect, aClipRect, widths, aClipped,
                  kNoBorderGap, kNoBorderGap, dc);
  if (Style->Has(TStyle::HasRightBorder))
    DrawBorderRight(c.border_color_right.Value, 0, 0, c.border_style_right, aBorderRect, aClipRect, widths, aClipped,
                    dc);
}

void TElement::DrawBackgroundImage(const TRect& aBorderRect, const TRect& aClipRect, bool aClipped) {
  TDocument* const document = OwnerDocumentOf(*this);
  if (document == nullptr || !document->DrawingBitmap || BG_ImageElement == nullptr) return;
  TImageResourceElement& image = *BG_ImageElement;
  // Stops an image with no area before any tile size is worked out from it.
  if (image.Width() == 0 || image.Height() == 0) return;
  const float ratio = document->FPPIRatio;
  const int imageWidth = ratio == 1.0f ? image.Width() : ToDevice(static_cast<float>(image.Width()), ratio);
  const int imageHeight = ratio == 1.0f ? image.Height() : ToDevice(static_cast<float>(image.Height()), ratio);
  const TActualStyleInfoRecord& a = Style->Actual;
  // Tiles are counted from the inner edge of the border plus the background position, though the
  // painted area below may reach out under the border.
  TPoint origin{aBorderRect.Left + a.background_position_h + a.border_left_width,
                aBorderRect.Top + a.background_position_v + a.border_top_width};
  // Starts as the whole border rectangle, which stays for full repetition; the other modes narrow
  // it to one tile along each axis that does not repeat. With the border box top at 100, a border
  // of 2, an offset of 5 and a tile height of 10, repeat-x covers rows 107 to 116.
  TRect area = aBorderRect;
  const quint8 repeat = Style->Used.background_repeat;
  if (repeat == kBackgroundRepeatX) {
    area.Top = origin.Y;
    area.Bottom = origin.Y + imageHeight - 1;
  } else if (repeat == kBackgroundRepeatY) {
    area.Left = origin.X;
    area.Right = origin.X + imageWidth - 1;
  } else if (repeat == kBackgroundNoRepeat) {
    area = TRect{origin.X, origin.Y, origin.X + imageWidth - 1, origin.Y + imageHeight - 1};
  }
  // Only a narrowed area can reach beyond the border rectangle, for instance through a large or
  // negative position, so only these modes need this cut.
  if (repeat == kBackgroundRepeatX || repeat == kBackgroundRepeatY || repeat == kBackgroundNoRepeat)
    if (!CutTo(area, aBorderRect)) return;
  // The tiler is handed the raw pixel buffer, so the area is cut to the clip and then to the view
  // port first. The origin is passed uncut, which keeps the pattern in place when part of the box
  // is hidden.
  if (aClipped && !CutTo(area, aClipRect)) return;
  if (!CutTo(area, document->FViewPortRect)) return;
  TTempBitmap& surface = *document->DrawingBitmap;
  image.TileBitmap(surface.MemDC(), surface.ScanlineSize(), surface.DCHeight(),
                   reinterpret_cast<quint8*>(surface.BufferBits()), area, ratio, origin);
}

// Returns at least one rectangle, one for each line when the content covers several. Each carries
// edge bits that DrawBoxFragment reads: 1 left, 2 top, 4 right, 8 bottom, 16 background image.
QList<TBoxFragment> TElement::GetInlineBoxFragments() const {
  QList<TBoxFragment> fragments;
  const TDocument* const document = NodeAs<const TDocument>(ownerDocument());
  const float ratio = document != nullptr ? document->FPPIRatio : 1.0f;
  const TActualStyleInfoRecord& a = Style->Actual;
  const float textHeight = TextInfo != nullptr ? TextInfo->Height : LineBoxHeight;
  const float upperLeading = TextInfo != nullptr ? TextInfo->UpperExternalLeading : 0.0f;
  // The used height is corrected by the difference between text height and line box height. At
  // ratio 1, text 16, line box 20, height 20, padding 2 + 2 and borders 1 + 1 give 22. Without
  // TextInfo the difference is 0.
  const int h = ToDevice(textHeight - LineBoxHeight, ratio) + a.height + a.padding_top + a.padding_bottom +
                a.border_top_width + a.border_bottom_width;
  const int t = FinalCoords.top + ToDevice(upperLeading + HalfLeading, ratio);
  const int left0 = FinalCoords.left + a.margin_left;
  const int wholeWidth = a.border_left_width + a.padding_left + a.width + a.padding_right + a.border_right_width;
  QList<TLineExtent> lines;
  // A VOIDINLINE element has no content lines to collect; the empty list leads to the single
  // rectangle built from its own width.
  if (!Style->Has(TStyle::VOIDINLINE)) CollectLines(*this, lines);
  if (lines.size() <= 1) {
    // Content may end further right than the element's own width says, and the larger end wins.
    // With left0 at 10 and a whole width of 50 the box ends at 59; content ending at 70 with
    // padding 2 and border 1 moves that to 72.
    const int right = lines.isEmpty() ? left0 + wholeWidth - 1
                                      : std::max(left0 + wholeWidth - 1, lines.front().Right + a.padding_right +
                                                                             a.border_right_width - 1);
    fragments.append(TBoxFragment{TRect{left0, t + a.margin_top, right, t + a.margin_top + h - 1}, 31});
    return fragments;
  }
  // Later lines keep the first fragment's distance from the baseline to the top.
  const int aboveBaseline = FinalCoords.baseline - (t + a.margin_top);
  const quint8 repeat = Style->Used.background_repeat;
  // A repeating image also covers the later lines; one that does not repeat horizontally appears
  // on the first line only.
  const bool imageOnLaterLines = repeat == kBackgroundRepeat || repeat == kBackgroundRepeatX || repeat == 0;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const TLineExtent& line = lines[i];
    const bool first = i == 0;
    const bool last = i == lines.size() - 1;
    TRect rect;
    rect.Left = first ? left0 : line.Left;
    // If the first fragment's top is 100 and its baseline 115, the distance is 15, so a second
    // line with its baseline at 140 starts at 125. The text thus sits at the same height in each
    // fragment.
    rect.Top = first ? t + a.margin_top : line.Baseline - aboveBaseline;
    rect.Right = line.Right - 1 + (first ? a.padding_left + a.border_left_width : 0) +
                 (last ? a.padding_right + a.border_right_width : 0);
    rect.Bottom = rect.Top + h - 1;
    // The box stays open where a line breaks it. 27 is left, top, bottom and image without the
    // right side; 14 is top, right and bottom without the left; 10 is top and bottom only. A
    // repeating image adds 16 to the later ones, giving 30 and 26.
    quint32 edges = first ? 27u : last ? 14u : 10u;
    if (!first && imageOnLaterLines) edges |= 16u;
    fragments.append(TBoxFragment{rect, edges});
  }
  return fragments;
}

// Leaves before the content is walked when there is nothing to show. The tests mirror what
// DrawBoxFragment can paint, so anything new painted there needs a test here too.
void TElement::DrawInlineBox() {
  if (!HasBackgroundColor(*Style) && !HasAnyBorder(*Style) && Style->Actual.outline_width <= 0 &&
      !HasBackgroundImage())
    return;
  for (const TBoxFragment& fragment : GetInlineBoxFragments()) DrawBoxFragment(fragment.Rect, fragment.Edges);
}

// Works like DrawBorderBox for one line of an inline box, but clips with the children's clipping
// settings and paints only the sides named in aEdges. The colour goes on every fragment, the image
// only where bit 16 is set.
void TElement::DrawBoxFragment(const TRect& aRect, quint32 aEdges) {
  TDocument* const document = OwnerDocumentOf(*this);
  gfx::TDeviceContext* const dc = document != nullptr ? document->GetMemDC() : nullptr;
  if (dc == nullptr) return;
  bool clipped = false;
  TRect clip;
  GetChildrenClippingSettings(clipped, clip);
  if (clipped && !InclusiveRectsOverlap(aRect, clip)) return;
  const TActualStyleInfoRecord& a = Style->Actual;
  const TComputedStyleRecord& c = Style->Computed;
  // A side missing from this fragment gets width 0, so the sides that are drawn do not see a
  // neighbour that is absent at a line break.
  const TRect widths{(aEdges & 1u) ? a.border_left_width : 0, (aEdges & 2u) ? a.border_top_width : 0,
                     (aEdges & 4u) ? a.border_right_width : 0, (aEdges & 8u) ? a.border_bottom_width : 0};
  if (a.outline_width > 0) DrawOutline(aRect, clip, clipped);
  if (document->GetCanDrawBackground()) {
    if (HasBackgroundColor(*Style))
      FillRectClipped(aRect, clip, document->FViewPortRect, Style->Used.background_color.Value, clipped, dc);
    if ((aEdges & 16u) && HasBackgroundImage()) DrawBackgroundImage(aRect, clip, clipped);
  }
  if ((aEdges & 2u) && Style->Has(TStyle::HasTopBorder))
    DrawBorderTop(c.border_color_top.Value, 0, 0, c.border_style_top, aRect, clip, widths, clipped, kNoBorderGap,
                  kNoBorderGap, dc);
  if ((aEdges & 8u) && Style->Has(TStyle::HasBottomBorder))
    DrawBorderBottom(c.border_color_bottom.Value, 0, 0, c.border_style_bottom, aRect, clip, widths, clipped, dc);
  if ((aEdges & 4u) && Style->Has(TStyle::HasRightBorder))
    DrawBorderRight(c.border_color_right.Value, 0, 0, c.border_style_right, aRect, clip, widths, clipped, dc);
  if ((aEdges & 1u) && Style->Has(TStyle::HasLeftBorder))
    DrawBorderLeft(c.border_color_left.Value, 0, 0, c.border_style_left, aRect, clip, widths, clipped, dc);
}

namespace {
// The node a list marker stands beside: its offset and the baseline it sits on.
const TNodeExt& MarkerReference(const TElement& aItem, int& aOffset, int& aBaseline) {
  // These defaults hold when the item has no usable child: the marker then stands beside the item
  // itself, on the item's own baseline.
  aOffset = 0;
  aBaseline = aItem.FinalCoords.baseline;
  const TNodeExt* inlineChild = nullptr;
  const TElement* elementChild = nullptr;
  for (const TNode* node = aItem.firstChild(); node != nullptr; node = node->nextSibling()) {
    const auto* const child = NodeAs<const TNodeExt>(node);
    if (child == nullptr || child->Style->FSp_Ignore || !child->IsHandledNode()) continue;
    // The first box child and the first inline child are remembered separately, because the choice
    // between them needs both. Text and entity references count as inline.
    if (const auto* const element = NodeAs<const TElement>(child);
        element != nullptr && !element->Style->FCo_IsInLineModifier) {
      if (elementChild == nullptr) elementChild = element;
    } else if (inlineChild == nullptr) {
      inlineChild = child;
    }
  }
  // Inline content wins when there is no box child, when that box is floated or anchored to the
  // top, or when the box has the higher InternalID.
  if (inlineChild != nullptr &&
      (elementChild == nullptr || elementChild->Style->Computed.css_float == kFloatLeft ||
       elementChild->Style->Computed.css_float == kFloatRight || elementChild->HasStatus(TNodeExt::ANCHOREDTOP) ||
       elementChild->InternalID > inlineChild->InternalID)) {
    // The text indent has already moved the inline content, so callers subtract it again and the
    // marker does not shift with the indented first line.
    aOffset = aItem.Style->Actual.text_indent;
    aBaseline = inlineChild->FinalCoords.baseline;
    return *inlineChild;
  }
  // The left edge comes from the box, the baseline from its first handled child. Only direct
  // children are looked at; if none qualifies, the item's own baseline stays.
  if (elementChild != nullptr) {
    for (const TNode* node = elementChild->firstChild(); node != nullptr; node = node->nextSibling())
      if (const auto* const first = NodeAs<const TNodeExt>(node);
          first != nullptr && !first->Style->FSp_Ignore && first->IsHandledNode()) {
        aBaseline = first->FinalCoords.baseline;
        break;
      }
    return *elementChild;
  }
  return aItem;
}
}  // namespace

// Needs both the list info and TextInfo. Numbered types are drawn as text; square, circle and disc
// are painted as shapes sized from IdxWidth; any other type draws nothing.
void TElement::DrawListItemMarker() {
  TDocument* const document = OwnerDocumentOf(*this);
  auto* const list = dynamic_cast<TListInfo*>(NodeInfo.get());
  if (document == nullptr || !document->DrawingBitmap || list == nullptr || TextInfo == nullptr) return;
  gfx::TDeviceContext* const dc = document->GetMemDC();
  if (dc == nullptr) return;
  int offset = 0;
  int markerBaseline = 0;
  const TNodeExt& reference = MarkerReference(*this, offset, markerBaseline);
  // The clip is that of the node the marker stands beside, not that of the item.
  bool clipped = false;
  TRect clip;
  reference.GetClippingSettings(clipped, clip);
  (void)ChangeCanvasFont(*document->DrawingBitmap);
  // Keeps the background already painted behind the marker's text.
  dc->SetBkMode(gfx::TRANSPARENT);
  const float ratio = document->FPPIRatio;
  // Leaves one average character between marker and content. With content at 40, no offset,
  // IdxWidth 12, AvgCharWidth 6 and ratio 1.5, the marker starts at 40 - 27 = 13.
  const int x = reference.FinalCoords.left - offset - ToDevice(list->IdxWidth + TextInfo->AvgCharWidth, ratio);
  const quint8 type = Style->Used.list_style_type;
  // A range test on the keyword values: each type numbered from upper-roman to lower-greek is
  // drawn from ItemString, so the order of those constants matters.
  if (type >= kListStyleUpperRoman && type <= kListStyleLowerGreek) {
    // The baseline row is the last row of the ascent, hence the 1: an ascent of 12 above baseline
    // 50 starts at row 39 and fills rows 39 to 50.
    const int textTop = markerBaseline - ToDevice(TextInfo->Ascent, ratio) + 1;
    const TRect widened{clip.Left, clip.Top, clip.Right + 2, clip.Bottom + 2};
    dc->ExtTextOutW(x, textTop, clipped ? gfx::ETO_CLIPPED : 0u, clipped ? &widened : nullptr, list->ItemString,
                    nullptr);
    return;
  }
  const int s = ToDevice(list->IdxWidth, ratio);
  // The factor 1.3 lifts the shape off the baseline. With IdxWidth 10, baseline 50 and ratio 1 it
  // covers rows 37 to 46.
  const int markerTop = markerBaseline - ToDevice(list->IdxWidth * 1.3f, ratio);
  const TRect square{x, markerTop, x + s - 1, markerTop + s - 1};
  if (clipped && !InclusiveRectsOverlap(square, clip)) return;
  const TColor color = document->DrawingBitmap->CanvasStatus.color;
  if (type == kListStyleSquare) {
    FillRectClipped(square, clip, document->FViewPortRect, color, clipped, dc);
  } else if (type == kListStyleCircle || type == kListStyleDisc) {
    // The ring grows with the marker but never falls below one pixel: sizes under 12 get a pen of
    // 1, size 12 gets 2.
    const int pen = s / 6 < 2 ? 1 : s / 6;
    PaintEllipse(*dc, square, color, pen, type == kListStyleDisc, clip, clipped);
  }
}

void TElement::DrawListItemImage() {
  TDocument* const document = OwnerDocumentOf(*this);
  auto* const list = dynamic_cast<TListInfo*>(NodeInfo.get());
  if (document == nullptr || list == nullptr || list->ImageElement == nullptr || TextInfo == nullptr) return;
  gfx::TDeviceContext* const dc = document->GetMemDC();
  if (dc == nullptr) return;
  TImageResourceElement& image = *list->ImageElement;
  int offset = 0;
  int markerBaseline = 0;
  const TNodeExt& reference = MarkerReference(*this, offset, markerBaseline);
  bool clipped = false;
  TRect clip;
  reference.GetClippingSettings(clipped, clip);
  const float ratio = document->FPPIRatio;
  const int w = ratio == 1.0f ? image.Width() : ToDevice(static_cast<float>(image.Width()), ratio);
  const int h = ratio == 1.0f ? image.Height() : ToDevice(static_cast<float>(image.Height()), ratio);
  // Same placement as the text marker, with the image's own width in place of IdxWidth.
  const int x = reference.FinalCoords.left - offset -
                ToDevice(static_cast<float>(image.Width()) + TextInfo->AvgCharWidth, ratio);
  // The image stands on the baseline: a height of 10 with baseline 50 fills rows 41 to 50.
  image.DrawImage(dc, TRect{x, markerBaseline - h + 1, x + w - 1, markerBaseline}, clip, clipped, ratio);
}

namespace {
// Thickness and offsets come from the decorating element and pass down unchanged, so the lines do
// not jump where a descendant uses another font size. Only the colour can change on the way.
void DrawChildrenTextDecoration(const TNode& aParent, int aThickness, int aOver, int aThrough, int aUnder,
                                TColor aColor) {
  for (TNode* node = aParent.firstChild(); node != nullptr; node = node->nextSibling()) {
    if (auto* const text = NodeAs<TTextNode>(node)) {
      if (text->IsHandledNode() && !text->Style->FSp_Ignore)
        text->DrawTextDecoration(aThickness, aOver, aThrough, aUnder, aColor);
      continue;
    }
    const auto* const element = NodeAs<const TElement>(node);
    // Decoration does not enter an element that starts its own coordinate system.
    if (element == nullptr || element->firstChild() == nullptr || element->Style->FCo_IsCoordSystemOrigin) continue;
    // The new colour applies to this subtree alone; following siblings go on with aColor.
    const TColor color = element->UpdateTextDecorationColor() ? element->Style->Computed.color.Value : aColor;
    DrawChildrenTextDecoration(*element, aThickness, aOver, aThrough, aUnder, color);
  }
}
}  // namespace

// Turns the font measures into offsets from the baseline, positive above and negative below, then
// hands them to the text nodes underneath. With ascent 15, descent 5 and ratio 1, the thickness is
// 1, the overline 14, the line-through 4 and the underline -2.
void TElement::DrawTextDecoration() {
  const TDocument* const document = NodeAs<const TDocument>(ownerDocument());
  if (document == nullptr || TextInfo == nullptr) return;
  const float ratio = document->FPPIRatio;
  const float d = TextInfo->Descent * ratio;
  const float a = TextInfo->Ascent * ratio;
  int thickness = RoundToInteger(d * 0.2f);
  if (thickness < 2) thickness = 1;
  // The keywords are tested as bits, so one element can carry several lines at once; a line not
  // asked for is passed as kUnsetLength.
  const quint8 decoration = Style->Computed.text_decoration;
  const int unset = static_cast<int>(kUnsetLength);
  const int over = (decoration & kTextDecorationOverline) ? RoundToInteger(a) - 1 : unset;
  const int through = (decoration & kTextDecorationLineThrough) ? RoundToInteger(a * 0.33f) - 1 : unset;
  // The underline sits halfway into the space the descent leaves beside the line, at least 2 down,
  // but the outer minimum keeps it within the descent when the font is very small.
  const float underAmount = std::min(d, std::max(2.0f, static_cast<float>(RoundToInteger((d - thickness) * 0.5f))));
  const int under = (decoration & kTextDecorationUnderline) ? -RoundToInteger(underAmount) : unset;
  DrawChildrenTextDecoration(*this, thickness, over, through, under, Style->Computed.color.Value);
}

// An inline box is marked line by line, so the gaps beside its broken lines stay unmarked; other
// elements go through DrawNodeHighlight.
void TElement::DrawSelected() {
  if (Style->FCo_IsInLineModifier && !Style->Has(TStyle::VOIDINLINE)) {
    TDocument* const document = OwnerDocumentOf(*this);
    gfx::TDeviceContext* const dc = document != nullptr ? document->GetMemDC() : nullptr;
    if (dc == nullptr) return;
    bool clipped = false;
    TRect clip;
    GetChildrenClippingSettings(clipped, clip);
    for (const TBoxFragment& fragment : GetInlineBoxFragments()) {
      DrawHighlightFrame(fragment.Rect, clip, clipped);
      // The inversion takes no clip, so a copy of the rectangle is cut beforehand. A fragment that
      // is clipped away is skipped, and the next line may still show.
      TRect area = fragment.Rect;
      if (clipped && !CutTo(area, clip)) continue;
      InvertArea(*dc, area);
    }
    return;
  }
  DrawNodeHighlight();
}

// Ordinary boxes use the inherited highlight; only a COLLAPSETHROUGH box is handled here.
void TElement::DrawNodeHighlight() {
  if (!Style->Has(TStyle::COLLAPSETHROUGH)) {
    TNodeExt::DrawNodeHighlight();
    return;
  }
  TDocument* const document = OwnerDocumentOf(*this);
  gfx::TDeviceContext* const dc = document != nullptr ? document->GetMemDC() : nullptr;
  if (dc == nullptr) return;
  // A box the margins collapse through shows its margins instead: red above, blue
  // below, a green line where they meet.
  const TActualStyleInfoRecord& a = Style->Actual;
  // Only the left and right edges are used; the rows are counted from FinalCoords.top.
  const TRect margin = GetFinalMarginRect();
  const int top = FinalCoords.top;
  if (a.margin_top != 0) FillRectColor(dc, TRect{margin.Left, top, margin.Right, top + a.margin_top - 1}, 0x0000FF);
  if (a.margin_bottom != 0)
    FillRectColor(dc, TRect{margin.Left, top + a.margin_top, margin.Right, top + a.margin_top + a.margin_bottom - 1},
                  0xFF0000);
  // Painted last because it shares its row with the blue band. With top 100 and margins of 10 and
  // 6, red fills rows 100 to 109, blue 110 to 115, and green then covers row 110.
  FillRectColor(dc, TRect{margin.Left, top + a.margin_top, margin.Right, top + a.margin_top}, 0x008000);
}
