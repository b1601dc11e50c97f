// quill_render's pictures of real pages, painted as the program paints them: the
// page's text as a data string, a document on its engine threads and the headless
// panel, the panel sized to the page. They are the committed goldens of the render
// dumps, which the layout harness made before.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

#include "support/ImageDifference.h"
#include "uEngineRender.h"

namespace {
QString RenderFolder() { return QStringLiteral(QUILL_TEST_DATA_DIR "/html/dumps/render/"); }

TEST(EngineRender, WholePagesInTheDejaVuFacesAreTheirGoldens) {
  // Every golden of the DejaVu faces at zoom 1 that is neither scrolled nor waits for pictures.
  for (const char* name : {"mail-reply", "newsletter", "quill-guide", "quill-notes", "users-and-groups", "quill-fetch",
                           "quill-store", "table-newsletter", "order-confirmation", "forwarded-message",
                           "table-rules", "table-parts"}) {
    SCOPED_TRACE(name);
    QFile page(RenderFolder() + QLatin1StringView(name) + QStringLiteral(".html"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QImage expected =
        QImage(RenderFolder() + QLatin1StringView(name) + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(expected.isNull());
    TEngineRenderOptions options;
    options.WholePage = true;
    QString error;
    const QImage actual =
        RenderThroughEngine(QString::fromUtf8(page.readAll()), options, error).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(actual.isNull()) << error.toStdString();
    if (qEnvironmentVariableIsSet("QUILL_SAVE_PAINTED"))
      (void)actual.save(qEnvironmentVariable("QUILL_SAVE_PAINTED") + u'/' + QLatin1StringView(name) +
                        QStringLiteral(".png"));
    ASSERT_EQ(actual.size(), expected.size());
    EXPECT_EQ(DifferingPixels(actual, expected), 0);
  }
}
}  // namespace
