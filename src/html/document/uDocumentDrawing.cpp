// The document's side of painting: final coordinates, clips and stacking lists after
// a layout, the painting of the page in stacking order, and the hit test.
#include <QPainter>

#include "html/css/uLayoutNumbers.h"
#include "html/document/uDocument.h"
#include "html/layout/uCoordOrigInfo.h"
#include "html/layout/uElement.h"
#include "html/layout/uStackingContextNodeList.h"

namespace {
void PaintList(const TStackingContextNodeList::TNodeList* aList) {
  if (aList == nullptr) return;
  for (int i = 0; i < aList->Count(); ++i) (*aList)[i]->Draw();
}

// One stacking context: the contexts below zero, the element, its blocks, floats,
// inline content and positioned boxes, then the contexts above zero.
void PaintContext(TElement& aContext) {
  if (!aContext.StackingContextList) return;
  const TStackingContextNodeList& lists = *aContext.StackingContextList;
  const TStackingContextNodeList::TNodeList* const contexts = lists.StackingContextNodeList.get();
  const auto paintChildren = [contexts](bool aAbove) {
    if (contexts == nullptr) return;
    for (int i = 0; i < contexts->Count(); ++i) {
      auto* const child = NodeAs<TElement>((*contexts)[i]);
      if (child == nullptr) continue;
      const double z = StackingZIndexKey(child->Style->Used.zindex.Value);
      if (aAbove ? z > kLayoutEpsilon : z < -kLayoutEpsilon) PaintContext(*child);
    }
  };
  paintChildren(false);
  aContext.Draw();
  PaintList(lists.BlockNodeList.get());
  PaintList(lists.FloatNodeList.get());
  PaintList(lists.InLineNodeList.get());
  PaintList(lists.PositionedNodeList.get());
  paintChildren(true);
}
}  // namespace

TRect TDocument::GetDocRect() const {
  const float docWidth = width > 0.0f ? width : ChildrenEncl.width;
  const float docHeight = height > 0.0f ? height : ChildrenEncl.height;
  return TRect{0, 0, RoundToInteger(docWidth * FPPIRatio) - 1, RoundToInteger(docHeight * FPPIRatio) - 1};
}

bool TDocument::GetHasDCMargin() const {
  return FDCMargin.Left != 0 || FDCMargin.Top != 0 || FDCMargin.Right != 0 || FDCMargin.Bottom != 0;
}

void TDocument::SetClippingRect(TElement* aDest) const {
  if (aDest == nullptr) return;
  if (!aDest->CoordOrigInfo) aDest->CoordOrigInfo = std::make_unique<TCoordOrigInfo>();
  aDest->CoordOrigInfo->ClipRect = GetChildrenClipRect();
}

TRect TDocument::GetChildrenClipRect() const {
  return IsPrinting() || GetHasDCMargin() ? FClipRect : FViewPortRect;
}

void TDocument::SetFinalCoordsAndStacking() {
  TElement* const html = HTMLNode();
  if (html == nullptr) return;
  FViewPortRect = TRect{0, 0, FViewPortWidth_orig - 1, FViewPortHeight_orig - 1};
  html->SetFinalCoords();
  // The normal walk scrolled fixed boxes with the page; they go back to their
  // place in the view port.
  if (html->HasStatus(HASFIXEDDESCENDANTS))
    if (auto* const child = NodeAs<TNodeExt>(html->firstChild())) child->SetFinalCoords_Fixed();
  html->SetAllClippingRect();
  StackingContextList = std::make_unique<TStackingContextNodeList>();
  html->StackAllNodes(*StackingContextList);
}

void TDocument::DrawElements() {
  TElement* const html = HTMLNode();
  if (html == nullptr || !html->StackingContextList || FViewPortWidth_orig <= 0 || FViewPortHeight_orig <= 0) return;
  UpdateCanvas();
  if (FComponentObject == nullptr) {
    PaintPage();
    return;
  }
  // The panel's lock keeps this pass and its copy to the screen apart; without it
  // nothing is drawn and the buffer keeps what it showed.
  QImage* const buffer = FComponentObject->LockBackBuffer();
  if (buffer == nullptr) return;
  PaintPage();
  if (const gfx::TDeviceContext* const dc = GetMemDC(); dc != nullptr && dc->Surface() != nullptr) {
    const QRect area = FUseClipRect ? QRect(QPoint(FClipRect.Left, FClipRect.Top), QPoint(FClipRect.Right, FClipRect.Bottom))
                                    : QRect(0, 0, FViewPortWidth_orig, FViewPortHeight_orig);
    QPainter painter(buffer);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(area.topLeft(), *dc->Surface(), area);
  }
  FComponentObject->UnlockBackBuffer();
}

void TDocument::PaintPage() {
  TElement* const html = HTMLNode();
  if (!DrawingBitmap) {
    DrawingBitmap = std::make_unique<TTempBitmap>(DefaultFont, FViewPortWidth_orig, FViewPortHeight_orig);
    DrawingBitmap->AfterConstruction();
  } else if (DrawingBitmap->DCWidth() != FViewPortWidth_orig || DrawingBitmap->DCHeight() != FViewPortHeight_orig) {
    (void)DrawingBitmap->SetSize(FViewPortWidth_orig, FViewPortHeight_orig, true);
    DrawingBitmap->CanvasStatus = TCanvasStatus{};
  }
  if (GetMemDC() == nullptr) return;
  DrawingBitmap->ClearBitmap();
  PaintContext(*html);
  if (FSelectedNode != nullptr) FSelectedNode->DrawSelected();
  QString linkInfo;
  TRect linkInfoRect;
  CopyLinkInfo(linkInfo, linkInfoRect);
  if (!linkInfo.isEmpty()) DrawLinkInfo(linkInfo, linkInfoRect);
  DrawDocScrollBars();
}

void TDocument::PaintStackedElements() {
  TElement* const html = HTMLNode();
  if (html != nullptr && html->StackingContextList) PaintContext(*html);
}

TNodeExt* TDocument::SearchNodeInViewPort(const TPoint& aViewportPt) const {
  TElement* const html = HTMLNode();
  return html != nullptr ? html->SearchNodeInViewPort(aViewportPt) : nullptr;
}
