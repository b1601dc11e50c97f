// The painting of the two root elements: the canvas behind the page and the
// backgrounds HTML and BODY give it; the root's final coordinates and clip.
#include "html/css/uLayoutNumbers.h"
#include "html/css/uStyleKeywords.h"
#include "html/document/uDocument.h"
#include "html/document/uImageResourceElement.h"
#include "html/elements/uBODY_Element.h"
#include "html/elements/uHTML_Element.h"
#include "html/layout/uFinalRects.h"
#include "html/layout/uListInfo.h"
#include "html/layout/uScrollBarInfo.h"
#include "ui/uDrawFills.h"

namespace {
// A used background colour of this value counts as none. If the root has it and no image either,
// the canvas falls to BODY.
constexpr TColor kNoBackground = 0x1FFFFFFF;

bool HasBackgroundColor(const TElement& aElement) { return aElement.Style->Used.background_color.Value != kNoBackground; }

bool HasAnyBorder(const TStyle& aStyle) {
  return aStyle.Has(TStyle::HasTopBorder | TStyle::HasLeftBorder | TStyle::HasRightBorder | TStyle::HasBottomBorder);
}

bool DrawsText(const TElement& aElement) {
  const quint8 decoration = aElement.Style->Computed.text_decoration;
  return decoration != kTextDecorationNone && decoration != 0;
}

// The background colour and image over aArea, which reaches beyond the box.
void PaintBackground(TElement& aElement, TDocument& aDocument, const TRect& aArea, const TRect& aClip, bool aClipped) {
  // The colour goes down first so that the image lies on top of it.
  if (HasBackgroundColor(aElement))
    FillRectClipped(aArea, aClip, aDocument.FViewPortRect, aElement.Style->Used.background_color.Value, aClipped,
                    aDocument.GetMemDC());
  if (aElement.HasBackgroundImage()) aElement.DrawBackgroundImage(aArea, aClip, aClipped);
}

// The rest of a root's box after its background: borders and, on screen, the bars.
void PaintFrame(TElement& aElement, TDocument& aDocument, const TRect& aBorder, const TRect& aClip, bool aClipped) {
  // Only the borders depend on the drawn flag; the scroll bars depend on printing, on GetCanScroll
  // and on the scroll-bar object being there.
  const bool visible = aElement.Style->Has(TStyle::Drawn);
  if (visible && HasAnyBorder(*aElement.Style)) aElement.DrawBorders(aBorder, aClip, aClipped);
  if (!aDocument.IsPrinting() && aElement.GetCanScroll() && aElement.FScrollBarInfo)
    aElement.FScrollBarInfo->DrawScrollBars(aDocument.GetMemDC(), aClip, aClipped, false);
}
}  // namespace

void THTML_Element::SetFinalCoordsStep() {
  if (Style->FSp_Ignore) return;
  TDocument* const document = OwnerDoc();
  bool redo = false;
  if (document != nullptr) {
    // All three marks must be read before the resize mark is cleared below, or a resize would no
    // longer force the recalculation. Without a document redo stays false.
    redo = document->SetRecalculateFlag || document->IsScrolling || document->IsResizing();
    document->SetIsResizing(false);
  }
  SetStatus(RECALCULATEFINALCOORDS, redo);
  SetNodeCoords();
  // Only the first child is started from here, after the root has its own coordinates.
  if (auto* const child = NodeAs<TNodeExt>(firstChild())) child->SetFinalCoords();
}

void THTML_Element::SetAllClippingRectSubtree() {
  // An ignored root ends the walk, so nothing below it is given a clip from here.
  if (Style->FSp_Ignore) return;
  if (const TDocument* const document = OwnerDoc()) document->SetClippingRect(this);
  if (firstChild() != nullptr) firstChild()->SetAllClippingRect();
}

void THTML_Element::Draw() {
  if (!Style->Has(TStyle::Drawn)) return;
  DrawRootBox();
  // Drawn after the box, so that the background does not cover the decoration.
  if (DrawsText(*this)) DrawTextDecoration();
}

void THTML_Element::DrawRootBox() {
  TDocument* const document = OwnerDoc();
  if (document == nullptr || document->GetMemDC() == nullptr) return;
  const TRect border = GetFinalBorderRect();
  bool clipped = false;
  TRect clip;
  GetClippingSettings(clipped, clip);
  if (Style->Actual.outline_width > 0) DrawOutline(border, clip, clipped);
  // The root's background fills the canvas, the union of the document and the root's margin box: a
  // document 1000 high with a margin box 600 high is painted over all 1000.
  if (document->GetCanDrawBackground())
    PaintBackground(*this, *document, UniteInclusive(document->GetDocRect(), GetFinalMarginRect()), clip, clipped);
  PaintFrame(*this, *document, border, clip, clipped);
}

void TBODY_Element::Draw() {
  if (!Style->Has(TStyle::Drawn)) return;
  // Exactly one of three ways paints the box. DrawTablePart both tests and paints: true means the
  // box is done, false lets the ordinary box and its list marker follow.
  if (Style->FCo_IsInLineModifier) {
    DrawInlineBox();
  } else if (DrawTablePart()) {
    // A table or a cell painted its box.
  } else {
    DrawBodyBox();
    if (Style->Has(TStyle::IsListItem)) {
      // The cast gives null when the node info is empty or of another type; the marker branch then
      // applies.
      auto* const list = dynamic_cast<TListInfo*>(NodeInfo.get());
      // Until the list image has its contents the marker stands in for it, unless list_style_type
      // is none.
      if (list != nullptr && list->ImageElement != nullptr && list->ImageElement->HasContents)
        DrawListItemImage();
      else if (Style->Used.list_style_type != kListStyleNone)
        DrawListItemMarker();
    }
  }
  if (DrawsText(*this)) DrawTextDecoration();
}

void TBODY_Element::DrawBodyBox() {
  TDocument* const document = OwnerDoc();
  if (document == nullptr || document->GetMemDC() == nullptr) return;
  const TRect border = GetFinalBorderRect();
  bool clipped = false;
  TRect clip;
  GetClippingSettings(clipped, clip);
  const bool visible = Style->Has(TStyle::Drawn);
  if (visible && Style->Actual.outline_width > 0) DrawOutline(border, clip, clipped);
  if (document->GetCanDrawBackground()) {
    const auto* const root = NodeAs<const TElement>(FRootNode);
    // CSS gives the canvas the background of the root element, or that of BODY when the root has
    // neither colour nor image. This test must therefore match what PaintBackground would paint
    // for the root; otherwise the canvas is filled twice or not at all.
    const bool rootPaints = root != nullptr && (HasBackgroundColor(*root) || root->HasBackgroundImage());
    if (rootPaints) {
      // The canvas already belongs to the root, so BODY keeps its background within its border
      // box.
      if (visible) PaintBackground(*this, *document, border, clip, clipped);
    } else {
      // Here BODY's background takes the place of the root's and covers the same kind of area as
      // in THTML_Element::DrawRootBox; unlike the branch above, it does not depend on visible.
      PaintBackground(*this, *document, UniteInclusive(document->GetDocRect(), GetFinalMarginRect()), clip, clipped);
    }
  }
  PaintFrame(*this, *document, border, clip, clipped);
}
