// Random tag soup through the whole engine: parse, rule selection, styles, layout,
// positioned boxes, final coordinates, stacking, painting and a hit test. Forty pages
// here; QUILL_SOAK_PAGES=10000 in the sanitizer build is the long run.
#include <gtest/gtest.h>

#include "BoxFont.h"
#include "foundation/uGlobalVarInitialization.h"
#include "html/css/uCSSInlineStyleReader.h"
#include "html/document/uDocument.h"
#include "uPageRender.h"
#include "uSheetSoup.h"
#include "uTagSoup.h"

TEST(RenderSoup, TagSoupPagesRenderWithoutFault) {
  EnsureBoxFont();
  CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/"));
  CreateMimeTypeLists();
  RegisterCSSReaders();
  const int pages = std::max(1, qEnvironmentVariableIntValue("QUILL_SOAK_PAGES"));
  const int count = qEnvironmentVariableIsSet("QUILL_SOAK_PAGES") ? pages : 40;
  for (int seed = 1; seed <= count; ++seed) {
    const QString page = QStringLiteral("<style>") + MakeSheetSoup(static_cast<quint64>(seed), 600) +
                         QStringLiteral("</style>") + MakeTagSoup(static_cast<quint64>(seed), 1500);
    TRenderOptions options;
    options.Layout.Width = seed % 3 == 0 ? 200.0f : 500.0f;
    options.Layout.Zoom = seed % 5 == 0 ? 1.5f : 1.0f;
    if (seed % 7 == 0) options.Scroll = QPointF(0, 30);
    const std::unique_ptr<TDocument> document = MakeRenderedDocument(page, options);
    ASSERT_NE(document, nullptr) << seed;
    (void)document->SearchNodeInViewPort(TPoint{seed % 400, seed % 300});
    (void)SelectAndRepaint(*document, QPoint(5, 5), QPoint(300, 200));
  }
}
