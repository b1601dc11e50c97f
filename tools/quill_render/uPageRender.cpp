/*
 * Builds a painted page and describes it as text. MakeRenderedDocument drives the whole chain on
 * one document: layout, positioned boxes, view port size, scroll position, final coordinates, then
 * drawing. The other public functions mostly read what that chain left in the document: the
 * picture, the node coordinates, the stacking lists and the node under a point. SelectAndRepaint
 * is the exception, as it changes the selection and draws again. Layout values are reference
 * units, while the view port fields and final coordinates are device pixels, so the zoom is
 * applied where one becomes the other.
 */
#include "uPageRender.h"

#include <QStringList>
#include <cmath>

#include "foundation/uLocaleFormats.h"
#include "html/css/uLayoutNumbers.h"
#include "html/document/uDocument.h"
#include "html/layout/uCoordOrigInfo.h"
#include "html/layout/uElement.h"
#include "html/layout/uScrollBarInfo.h"
#include "html/layout/uStackingContextNodeList.h"
#include "html/layout/uTempBitmap.h"
#include "uStyleStages.h"

namespace {
QString F(float aValue) { return FloatToLocaleStr(aValue); }

QString Rect(const TRect& aRect) {
  return QStringLiteral("(%1, %2)-(%3, %4)")
      .arg(QString::number(aRect.Left), QString::number(aRect.Top), QString::number(aRect.Right),
           QString::number(aRect.Bottom));
}

// A null list and an empty one both give "-", so each label of a context line is followed by
// something.
QString Numbers(const TStackingContextNodeList::TNodeList* aList) {
  if (aList == nullptr || aList->Count() == 0) return QStringLiteral("-");
  QStringList numbers;
  for (int i = 0; i < aList->Count(); ++i) numbers << QString::number((*aList)[i]->InternalID);
  return numbers.join(u' ');
}

// The number comes first because the context lists name nodes by number alone; it ties those lists
// to the node lines.
QString NodeName(const TNodeExt& aNode) { return QString::number(aNode.InternalID) + u' ' + aNode.nodeName(); }

// Visits the tree in document order without recursion, aRoot first at depth 0. A node that is no
// TNodeExt is not visited, but its children are, and it still counts as a level of depth.
template <class F>
void ForEachLayoutNode(const TNode& aRoot, const F& aVisit) {
  const TNode* node = &aRoot;
  int depth = 0;
  while (node != nullptr) {
    if (const auto* const layoutNode = dynamic_cast<const TNodeExt*>(node)) aVisit(*layoutNode, depth);
    if (node->firstChild() != nullptr) {
      node = node->firstChild();
      ++depth;
      continue;
    }
    // Climbs from a finished branch to the nearest node with a next sibling. From a last child at
    // depth 3 whose parent has a sibling, one climb gives depth 2, which is also the depth of that
    // sibling.
    while (node != nullptr && node != &aRoot && node->nextSibling() == nullptr) {
      node = node->parentNode();
      --depth;
    }
    // Having climbed back to aRoot ends the walk, so siblings of aRoot are not entered.
    node = node == nullptr || node == &aRoot ? nullptr : node->nextSibling();
  }
}

void DumpContext(const TElement& aContext, QString& aOut) {
  // An element without stacking lists prints nothing, and the recursion stops there.
  if (!aContext.StackingContextList) return;
  const TStackingContextNodeList& lists = *aContext.StackingContextList;
  aOut += QStringLiteral("context %1: blocks %2; floats %3; inline %4; positioned %5; contexts %6\n")
              .arg(NodeName(aContext), Numbers(lists.BlockNodeList.get()), Numbers(lists.FloatNodeList.get()),
                   Numbers(lists.InLineNodeList.get()), Numbers(lists.PositionedNodeList.get()),
                   Numbers(lists.StackingContextNodeList.get()));
  // Nested contexts follow their parent's line depth first, in the order of the parent's list.
  if (const auto* const contexts = lists.StackingContextNodeList.get())
    for (int i = 0; i < contexts->Count(); ++i)
      if (const auto* const child = dynamic_cast<const TElement*>((*contexts)[i])) DumpContext(*child, aOut);
}
}  // namespace

// Starts from the HTML element's own box and widens it by each direct child that is not ignored;
// deeper descendants are not looked at. With an HTML box ending at 800 x 600 and a child at top 20
// with height 700, the result is 800 x 720.
QSizeF ContentExtent(const TElement& aHtml) {
  QSizeF extent(aHtml.left + aHtml.width, aHtml.top + aHtml.height);
  for (const TNode* node = aHtml.firstChild(); node != nullptr; node = node->nextSibling())
    if (const auto* const child = dynamic_cast<const TNodeExt*>(node); child != nullptr && !child->Style->FSp_Ignore)
      extent = extent.expandedTo(QSizeF(child->left + child->width, child->top + child->height));
  return extent;
}

std::unique_ptr<TDocument> MakeRenderedDocument(const QString& aText, const TRenderOptions& aOptions) {
  std::unique_ptr<TDocument> document = MakeLayoutDocument(aText, aOptions.Layout);
  TElement* const html = document->HTMLNode();
  if (html == nullptr) return document;
  // Must precede the extent and the final coordinates, since both are taken from the boxes as this
  // step leaves them.
  html->HandlePositionedNode();
  const float ratio = aOptions.Layout.Zoom;
  // Device pixels from here on: a layout width of 800 at zoom 1.5 becomes 1200.
  document->FViewPortWidth_orig = RoundToInteger(aOptions.Layout.Width * ratio);
  document->FViewPortHeight_orig = RoundToInteger(kHarnessViewPortHeight * ratio);
  // Stays in reference units. Only the whole-page height below is scaled, so an extent of 900 at
  // zoom 2 asks for 1800 pixels, and a page shorter than the view port keeps the view port's
  // height.
  const QSizeF extent = ContentExtent(*html);
  if (aOptions.WholePage)
    document->FViewPortHeight_orig =
        std::max(document->FViewPortHeight_orig, RoundToInteger(static_cast<float>(extent.height()) * ratio));
  if (!aOptions.Scroll.isNull()) {
    // The view port's bars, as the panel would have them for a page this large.
    if (!document->FScrollBarInfo) document->FScrollBarInfo = std::make_unique<TScrollBarInfo>(document.get());
    // The bars take reference units, unlike the view port fields, and the harness height even when
    // the picture is as tall as the page.
    document->FScrollBarInfo->UpdateScrollBars(static_cast<float>(extent.width()),
                                               static_cast<float>(extent.height()), aOptions.Layout.Width,
                                               kHarnessViewPortHeight);
    document->FScrollBarInfo->SetScrollBarHorzPos(static_cast<float>(aOptions.Scroll.x()));
    document->FScrollBarInfo->SetScrollBarVertPos(static_cast<float>(aOptions.Scroll.y()));
  }
  // The scroll position has to be set by now, and drawing comes last because it paints from these
  // coordinates and lists.
  document->SetFinalCoordsAndStacking();
  document->DrawElements();
  return document;
}

// The copy is cut to the view port and owns its pixels, so it outlives the document and is
// untouched by a later repaint.
QImage RenderedImage(const TDocument& aDocument) {
  const gfx::TDeviceContext* const dc = aDocument.GetMemDC();
  if (dc == nullptr || dc->Surface() == nullptr) return {};
  return dc->Surface()->copy(0, 0, aDocument.FViewPortWidth_orig, aDocument.FViewPortHeight_orig);
}

QString DumpRendering(const TDocument& aDocument, const TRenderOptions& aOptions) {
  const QString mode = aDocument.IsDocModeStrict()  ? QStringLiteral("STRICT")
                       : aDocument.IsDocModeLoose() ? QStringLiteral("LOOSE")
                                                    : QStringLiteral("ALMOST");
  // The zoom and scroll printed are those of aOptions, not read back from the document, so pass
  // the options the document was made with.
  QString out = QStringLiteral("render %1, view port %2 x %3, zoom %4, scroll %5 %6\n")
                    .arg(mode, QString::number(aDocument.FViewPortWidth_orig),
                         QString::number(aDocument.FViewPortHeight_orig), F(aOptions.Layout.Zoom),
                         F(static_cast<float>(aOptions.Scroll.x())), F(static_cast<float>(aOptions.Scroll.y())));
  ForEachLayoutNode(aDocument, [&out](const TNodeExt& aNode, int aDepth) {
    // Returning drops only this node's line; its children are still visited and judged on their
    // own. The document is the root at depth 0 and is left out, so its children start with an
    // indent of two spaces.
    if (&aNode == static_cast<const TNode*>(aNode.ownerDocument()) || aNode.Style->FSp_Ignore ||
        !aNode.IsHandledNode())
      return;
    const TActualStyleInfoRecord& a = aNode.Style->Actual;
    // Each arg call fills the lowest numbers still open: the first takes %1 to %9, the second %10
    // to %18, the last %19. A new value in the middle shifts all the markers after it.
    out += QString(2 * aDepth, u' ') +
           QStringLiteral("node %1 final (%2, %3) baseline %4 border %5 m %6 %7 %8 %9 b %10 %11 %12 %13 p %14 %15 "
                          "%16 %17 w %18 h %19")
               .arg(NodeName(aNode), QString::number(aNode.FinalCoords.left), QString::number(aNode.FinalCoords.top),
                    QString::number(aNode.FinalCoords.baseline), Rect(aNode.GetFinalBorderRect()),
                    QString::number(a.margin_top), QString::number(a.margin_right), QString::number(a.margin_bottom),
                    QString::number(a.margin_left))
               .arg(QString::number(a.border_top_width), QString::number(a.border_right_width),
                    QString::number(a.border_bottom_width), QString::number(a.border_left_width),
                    QString::number(a.padding_top), QString::number(a.padding_right),
                    QString::number(a.padding_bottom), QString::number(a.padding_left), QString::number(a.width))
               .arg(a.height);
    if (const auto* const element = dynamic_cast<const TElement*>(&aNode);
        element != nullptr && element->Style->FCo_IsCoordSystemOrigin && element->CoordOrigInfo)
      out += QStringLiteral(" clip ") + Rect(element->CoordOrigInfo->ClipRect);
    out += u'\n';
  });
  if (const TElement* const html = aDocument.HTMLNode()) DumpContext(*html, out);
  return out;
}

QString DumpHit(const TDocument& aDocument, const QPoint& aPoint) {
  const TNodeExt* const hit = aDocument.SearchNodeInViewPort(TPoint{aPoint.x(), aPoint.y()});
  return QStringLiteral("hit (%1, %2): %3\n")
      .arg(QString::number(aPoint.x()), QString::number(aPoint.y()),
           hit != nullptr ? QStringLiteral("node ") + NodeName(*hit) : QStringLiteral("none"));
}

// Without an HTML element the answer is empty and nothing is repainted. The drawing surface
// changes in place, so call RenderedImage afterwards to get the picture with the selection.
QString SelectAndRepaint(TDocument& aDocument, const QPoint& aFrom, const QPoint& aTo) {
  TElement* const html = aDocument.HTMLNode();
  if (html == nullptr) return {};
  TSetSelectionParams params;
  params.StartPt = TPoint{aFrom.x(), aFrom.y()};
  params.EndPt = TPoint{aTo.x(), aTo.y()};
  params.RootID = -1;
  html->SetSelection(params);
  QString text;
  html->GetSelection(text);
  aDocument.DrawElements();
  return text;
}
