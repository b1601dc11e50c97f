// quill_render's pictures of real pages, painted as the program paints them: the
// page's text as a data string, a document on its engine threads and the headless
// panel, the panel sized to the page. They are the committed goldens of the render
// dumps, which the layout harness made before.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <vector>

#include "support/ImageDifference.h"
#include "uEngineRender.h"
#include "uLayoutDump.h"

namespace {
QString RenderFolder() { return QStringLiteral(QUILL_TEST_DATA_DIR "/html/dumps/render/"); }

TEST(EngineRender, PagesAreTheirGoldens) {
  ASSERT_TRUE(RegisterBoxFont());
  struct Row {
    const char* Page;
    const char* Expected;
    int Width;
    float Zoom;
    bool BoxFont;
    bool WholePage;
  };
  // Every golden that is neither scrolled nor waits for pictures.
  std::vector<Row> rows = {
      {"positioned", "positioned", 400, 1.0f, true, false},
      {"boxes", "boxes", 400, 1.0f, true, false},
      {"boxes", "boxes-zoom", 400, 1.5f, true, false},
      {"mail-reply", "mail-reply-zoom", 800, 1.5f, false, true},
  };
  for (const char* name : {"mail-reply", "newsletter", "quill-guide", "quill-notes", "users-and-groups", "quill-fetch",
                           "quill-store", "table-newsletter", "order-confirmation", "forwarded-message",
                           "table-rules", "table-parts"})
    rows.push_back({name, name, 800, 1.0f, false, true});
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Expected);
    QFile page(RenderFolder() + QLatin1StringView(row.Page) + QStringLiteral(".html"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QImage expected = QImage(RenderFolder() + QLatin1StringView(row.Expected) + QStringLiteral(".png"))
                                .convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(expected.isNull());
    TEngineRenderOptions options;
    options.Width = row.Width;
    options.Zoom = row.Zoom;
    options.BoxFont = row.BoxFont;
    options.WholePage = row.WholePage;
    QString error;
    const QImage actual =
        RenderThroughEngine(QString::fromUtf8(page.readAll()), options, error).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(actual.isNull()) << error.toStdString();
    if (qEnvironmentVariableIsSet("QUILL_SAVE_PAINTED"))
      (void)actual.save(qEnvironmentVariable("QUILL_SAVE_PAINTED") + u'/' + QLatin1StringView(row.Expected) +
                        QStringLiteral(".png"));
    ASSERT_EQ(actual.size(), expected.size());
    EXPECT_EQ(DifferingPixels(actual, expected), 0);
  }
}
}  // namespace
