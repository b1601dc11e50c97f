#pragma once
// A page laid out, positioned, given final coordinates and painted offscreen, and
// the text of what painting and hit testing see:
//
//   render STRICT, view port 800 x 600, zoom 1, scroll 0 0
//   node 5 div final (8, 8) baseline 24 border (8, 8)-(791, 47) actual m 0 0 0 0 b 0 0 0 0 p 0 0 0 0 w 784 h 40
//   ...
//   context 3 html: blocks 4 5; floats -; inline 6; positioned -; contexts -
//   hit (10, 10): node 6 #text
//   selected: "..."
//
// Final coordinates and rectangles are device pixels of the view port (inclusive
// edges); each stacking context lists the numbers of the nodes in its lists in
// painting order.
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSizeF>
#include <QString>
#include <memory>
#include <optional>

#include "uLayoutDump.h"

class TDocument;
class TElement;

struct TRenderOptions {
  // With bars of 16 reference units: a page shows the bars of its boxes.
  TLayoutDumpOptions Layout = [] {
    TLayoutDumpOptions options;
    options.ScrollBarSize = 16.0f;
    return options;
  }();
  // The document's scroll position, reference units.
  QPointF Scroll;
  // Whether the picture is as tall as the page (else the view port's height).
  bool WholePage = false;
};

// The layout harness of the dumps, then the positioned boxes, the scroll position,
// final coordinates, clips and stacking lists, and the painting into the
// document's drawing surface.
std::unique_ptr<TDocument> MakeRenderedDocument(const QString& aText, const TRenderOptions& aOptions);
// How far the page's content reaches right and down, reference units: the margin
// boxes of the HTML element's children.
QSizeF ContentExtent(const TElement& aHtml);
// A copy of what the document painted; a null image when nothing was.
QImage RenderedImage(const TDocument& aDocument);
QString DumpRendering(const TDocument& aDocument, const TRenderOptions& aOptions);
// The topmost node under the point, in the dump's words.
QString DumpHit(const TDocument& aDocument, const QPoint& aPoint);
// Selects the text dragged over from aFrom to aTo and answers it (the selection
// walk of the document), then paints again with the selection shown.
QString SelectAndRepaint(TDocument& aDocument, const QPoint& aFrom, const QPoint& aTo);
