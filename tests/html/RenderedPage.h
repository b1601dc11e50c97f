#pragma once
// A page of the painting tests: laid out in the box font, positioned, given its
// final coordinates and stacking lists, and painted offscreen (the harness of
// quill_render), with look-ups of its elements and pixels.
#include <QImage>
#include <QString>
#include <memory>

#include "html/document/uDocument.h"
#include "html/layout/uElement.h"
#include "uPageRender.h"

// The harness options of a view port aWidth wide at zoom aZoom, in the box font.
TRenderOptions RenderOptions(float aWidth = 400.0f, float aZoom = 1.0f);

// A whole page of the caller's (its own document type, head and body), set up,
// laid out and painted as TRenderedPage does.
std::unique_ptr<TDocument> RenderWholePage(const QString& aText, const TRenderOptions& aOptions = RenderOptions());

class TRenderedPage {
 public:
  // aBody follows a strict document type; the body has no margin unless it says so.
  explicit TRenderedPage(const QString& aBody, const TRenderOptions& aOptions = RenderOptions());
  static TRenderOptions Options(float aWidth = 400.0f, float aZoom = 1.0f) { return RenderOptions(aWidth, aZoom); }

  TDocument& Document() const { return *FDocument; }
  TElement* ById(const QString& aId) const;
  // The picture as painted now (painted again first when aRepaint).
  QImage Image(bool aRepaint = false) const;
  // The pixel's colour as 0xRRGGBB.
  quint32 Pixel(int aX, int aY) const;
  // The number of pixels of that colour inside the inclusive rectangle.
  int Count(quint32 aRgb, int aLeft, int aTop, int aRight, int aBottom) const;

 private:
  std::unique_ptr<TDocument> FDocument;
};
