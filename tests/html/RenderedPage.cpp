/*
 * Sets up the global tables and CSS readers, turns HTML text into a laid-out, painted document,
 * and reads elements and pixels back from it. The set-up runs for each page, so a test needs none
 * of its own. Pixel and Count take their picture through Image without asking for a repaint; after
 * a change to the document, call Image(true) first.
 */
#include "RenderedPage.h"

#include "BoxFont.h"
#include "CSSFixtures.h"
#include "foundation/uGlobalVarInitialization.h"
#include "html/css/uCSSInlineStyleReader.h"

TRenderOptions RenderOptions(float aWidth, float aZoom) {
  TRenderOptions options;
  options.Layout.Width = aWidth;
  options.Layout.Zoom = aZoom;
  return options;
}

std::unique_ptr<TDocument> RenderWholePage(const QString& aText, const TRenderOptions& aOptions) {
  EnsureBoxFont();
  CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/"));
  CreateMimeTypeLists();
  RegisterCSSReaders();
  return MakeRenderedDocument(aText, aOptions);
}

TRenderedPage::TRenderedPage(const QString& aBody, const TRenderOptions& aOptions)
    : FDocument(RenderWholePage(
          QStringLiteral("<!DOCTYPE html><html><head><style>body{margin:0}</style></head><body>") + aBody +
              QStringLiteral("</body></html>"),
          aOptions)) {}

TElement* TRenderedPage::ById(const QString& aId) const { return FindElementById(*FDocument, aId); }

QImage TRenderedPage::Image(bool aRepaint) const {
  if (aRepaint) FDocument->DrawElements();
  return RenderedImage(*FDocument);
}

// The mask drops the alpha byte: 0xFFFF0000 is answered as 0xFF0000.
quint32 TRenderedPage::Pixel(int aX, int aY) const { return Image().pixel(aX, aY) & 0xFFFFFFu; }

// The picture is fetched once for the whole scan. An end before its start gives 0.
int TRenderedPage::Count(quint32 aRgb, int aLeft, int aTop, int aRight, int aBottom) const {
  const QImage image = Image();
  int count = 0;
  for (int y = aTop; y <= aBottom; ++y)
    for (int x = aLeft; x <= aRight; ++x)
      if ((image.pixel(x, y) & 0xFFFFFFu) == aRgb) ++count;
  return count;
}
