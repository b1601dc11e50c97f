// quill_render's pictures of real pages, painted as the program paints them: the
// page's text as a data string, a document on its engine threads and the headless
// panel, the panel sized to the page. They are the committed goldens of the render
// dumps, which the layout harness made before.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <vector>

#include "support/ImageDifference.h"
#include "uEngineRender.h"
#include "uLayoutDump.h"

namespace {
QString DumpsFolder() { return QStringLiteral(QUILL_TEST_DATA_DIR "/html/dumps/"); }

// The page below the dumps folder, painted through the engine, against the PNG of
// aExpected (below the dumps folder, without extension).
void ExpectGolden(const QString& aPage, const QString& aExpected, const TEngineRenderOptions& aOptions) {
  SCOPED_TRACE(aExpected.toStdString());
  QFile page(DumpsFolder() + aPage);
  ASSERT_TRUE(page.open(QIODevice::ReadOnly));
  const QImage expected =
      QImage(DumpsFolder() + aExpected + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(expected.isNull());
  QString error;
  const QImage actual =
      RenderThroughEngine(QString::fromUtf8(page.readAll()), aOptions, error).convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(actual.isNull()) << error.toStdString();
  if (qEnvironmentVariableIsSet("QUILL_SAVE_PAINTED"))
    (void)actual.save(qEnvironmentVariable("QUILL_SAVE_PAINTED") + u'/' + QFileInfo(aExpected).fileName() +
                      QStringLiteral(".png"));
  ASSERT_EQ(actual.size(), expected.size());
  EXPECT_EQ(DifferingPixels(actual, expected), 0);
}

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
  // The newsletter is left out: it is taller than its view port, and the harness's
  // golden keeps the canvas to the view port and gives the clipping box the
  // harness's bars, where the panel paints the canvas to the buffer's bottom.
  for (const char* name : {"mail-reply", "quill-guide", "quill-notes", "users-and-groups", "quill-fetch",
                           "quill-store", "table-newsletter", "order-confirmation", "forwarded-message",
                           "table-rules", "table-parts"})
    rows.push_back({name, name, 800, 1.0f, false, true});
  for (const Row& row : rows) {
    TEngineRenderOptions options;
    options.Width = row.Width;
    options.Zoom = row.Zoom;
    options.BoxFont = row.BoxFont;
    options.WholePage = row.WholePage;
    ExpectGolden(QStringLiteral("render/%1.html").arg(QLatin1StringView(row.Page)),
                 QStringLiteral("render/") + QLatin1StringView(row.Expected), options);
  }
}

// The pages of the layout dumps in the box font, with the width and zoom their
// first line gives.
TEST(EngineRender, LayoutDumpPagesAreTheirPictures) {
  ASSERT_TRUE(RegisterBoxFont());
  static const QRegularExpression kArgs(QStringLiteral(R"(^<!-- args: --width (\d+)(?: --zoom ([\d.]+))?(.*?) -->)"));
  const QDir layout(DumpsFolder() + QStringLiteral("layout"));
  int checked = 0;
  for (const QString& file : layout.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name)) {
    QFile input(layout.filePath(file));
    ASSERT_TRUE(input.open(QIODevice::ReadOnly));
    const QRegularExpressionMatch match = kArgs.match(QString::fromUtf8(input.readAll()));
    ASSERT_TRUE(match.hasMatch()) << file.toStdString();
    // Pictures come from the service's double only in the harness.
    if (match.captured(3).contains(QStringLiteral("--images"))) continue;
    TEngineRenderOptions options;
    options.Width = match.captured(1).toInt();
    if (!match.captured(2).isEmpty()) options.Zoom = match.captured(2).toFloat();
    options.BoxFont = true;
    ExpectGolden(QStringLiteral("layout/") + file, QStringLiteral("layout/") + QFileInfo(file).completeBaseName(),
                 options);
    ++checked;
  }
  EXPECT_GT(checked, 0);
}
}  // namespace
