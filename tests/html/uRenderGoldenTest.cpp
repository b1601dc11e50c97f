// Rendered pictures compared with committed PNGs: the pages of tests/html/dumps/render
// (geometry in the box font, real pages in DejaVu) with their text of final
// coordinates and stacking lists, and the pages of the layout dumps. The pixels
// compare per channel with a small tolerance for the font engine's smoothing. With
// QUILL_REWRITE_EXPECTED=1 the expected files are written anew; look at them then.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "BoxFont.h"
#include "ImageRequests.h"
#include "foundation/uGlobalVarInitialization.h"
#include "foundation/uUserLocale.h"
#include "html/css/uCSSInlineStyleReader.h"
#include "html/document/uDocument.h"
#include "support/ImageDifference.h"
#include "uPageRender.h"

namespace {
QString DumpsFolder() { return QStringLiteral(QUILL_TEST_DATA_DIR "/html/dumps/"); }

// The options of a quill_render command line: --width W, --zoom k, --font
// fixed|dejavu, --scroll x,y, --page; the test's own --images and --arrived.
TRenderOptions ParseOptions(const QString& aArguments) {
  TRenderOptions options;
  const QStringList arguments = aArguments.split(u' ', Qt::SkipEmptyParts);
  const auto value = [&arguments](const char* aName) {
    const qsizetype at = arguments.indexOf(QLatin1String(aName));
    return at >= 0 ? arguments.value(at + 1) : QString();
  };
  if (!value("--width").isEmpty()) options.Layout.Width = value("--width").toFloat();
  if (!value("--zoom").isEmpty()) options.Layout.Zoom = value("--zoom").toFloat();
  options.Layout.FixedFont = value("--font") != QStringLiteral("dejavu");
  if (const QStringList scroll = value("--scroll").split(u','); scroll.size() == 2)
    options.Scroll = QPointF(scroll[0].toDouble(), scroll[1].toDouble());
  options.WholePage = arguments.contains(QStringLiteral("--page"));
  return options;
}

struct TGolden {
  std::string Page;       // below the dumps folder
  std::string Arguments;  // quill_render's options
  std::string Expected;   // below the dumps folder, without extension
  bool WithText = true;   // the text of the rendering is compared too
};

std::vector<TGolden> Goldens() {
  std::vector<TGolden> goldens = {
      {"render/positioned.html", "--width 400", "render/positioned"},
      {"render/positioned.html", "--width 400 --scroll 0,40", "render/positioned-scrolled"},
      {"render/boxes.html", "--width 400", "render/boxes"},
      {"render/boxes.html", "--width 400 --zoom 1.5", "render/boxes-zoom"},
      // Boxes with overflow scroll show both bars, also with nothing to scroll (the float
      // has its bars only from the style pass).
      {"render/scroll-boxes.html", "--width 400", "render/scroll-boxes"},
      {"render/mail-reply.html", "--width 800 --font dejavu --page", "render/mail-reply"},
      {"render/mail-reply.html", "--width 800 --zoom 1.5 --font dejavu --page", "render/mail-reply-zoom"},
      {"render/newsletter.html", "--width 800 --font dejavu --page", "render/newsletter"},
      {"render/newsletter.html", "--width 800 --font dejavu --scroll 0,200", "render/newsletter-scrolled"},
      {"render/quill-guide.html", "--width 800 --font dejavu --page", "render/quill-guide"},
      {"render/quill-notes.html", "--width 800 --font dejavu --page", "render/quill-notes"},
      {"render/users-and-groups.html", "--width 800 --font dejavu --page", "render/users-and-groups"},
      {"render/mail-pictures.html", "--width 800 --font dejavu --page --images", "render/mail-pictures"},
      {"render/mail-pictures.html", "--width 800 --font dejavu --page --images --arrived",
       "render/mail-pictures-arrived"},
      {"render/quill-fetch.html", "--width 800 --font dejavu --page", "render/quill-fetch"},
      {"render/quill-store.html", "--width 800 --font dejavu --page", "render/quill-store"},
      {"render/table-newsletter.html", "--width 800 --font dejavu --page", "render/table-newsletter"},
      {"render/order-confirmation.html", "--width 800 --font dejavu --page", "render/order-confirmation"},
      {"render/forwarded-message.html", "--width 800 --font dejavu --page", "render/forwarded-message"},
      {"render/table-rules.html", "--width 800 --font dejavu --page", "render/table-rules"},
      {"render/table-parts.html", "--width 800 --font dejavu --page", "render/table-parts"},
      {"render/entity-inline.html", "--width 800 --font dejavu --page", "render/entity-inline"},
      {"render/table-centred.html", "--width 800 --font dejavu --page", "render/table-centred"},
      {"render/shrink-to-fit.html", "--width 800 --font dejavu --page", "render/shrink-to-fit"},
      {"render/table-entity-widths.html", "--width 800 --font dejavu --page", "render/table-entity-widths"},
      {"render/font-fallback.html", "--width 800 --font dejavu --page", "render/font-fallback"},
      {"render/old-mail-text.html", "--width 800 --font dejavu --page", "render/old-mail-text"},
      {"render/newsletter-centred.html", "--width 800 --font dejavu --page", "render/newsletter-centred"},
      {"render/mail-nbsp.html", "--width 800 --font dejavu --page", "render/mail-nbsp"},
  };
  // The layout dumps get their pictures, with the options their first line gives.
  const QDir layout(DumpsFolder() + QStringLiteral("layout"));
  static const QRegularExpression kArgs(QStringLiteral(R"(^<!-- args: (.*?) -->)"));
  for (const QString& file : layout.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name)) {
    QFile input(layout.filePath(file));
    if (!input.open(QIODevice::ReadOnly)) continue;
    const QRegularExpressionMatch match = kArgs.match(QString::fromUtf8(input.readAll()));
    const QString arguments = match.hasMatch() ? match.captured(1) : QStringLiteral("--width 800");
    goldens.push_back({"layout/" + file.toStdString(), arguments.toStdString(),
                       "layout/" + QFileInfo(file).completeBaseName().toStdString(), false});
  }
  return goldens;
}

std::string TestName(const testing::TestParamInfo<TGolden>& aInfo) {
  std::string name = aInfo.param.Expected;
  for (char& c : name)
    if (c == '-' || c == '.' || c == '/') c = '_';
  return name;
}

class RenderGolden : public testing::TestWithParam<TGolden> {
 protected:
  void SetUp() override {
    EnsureBoxFont();
    FSaved = UserLocaleName();
    ASSERT_TRUE(SetUserLocaleName(QStringLiteral("en-US")));
    CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/"));
    CreateMimeTypeLists();
    RegisterCSSReaders();
  }
  void TearDown() override { SetUserLocaleName(FSaved); }

 private:
  QString FSaved;
};

TEST_P(RenderGolden, MatchesThePicture) {
  const TGolden& golden = GetParam();
  QFile input(DumpsFolder() + QString::fromStdString(golden.Page));
  ASSERT_TRUE(input.open(QIODevice::ReadOnly));
  TRenderOptions options = ParseOptions(QString::fromStdString(golden.Arguments));
  // "--images": pictures come from the double of the service's requests; with
  // "--arrived" the late ones have come before the page is made again.
  TImageRequests images;
  const QString page = QString::fromUtf8(input.readAll());
  if (golden.Arguments.find("--images") != std::string::npos) options.Layout.Resources = &images;
  auto document = MakeRenderedDocument(page, options);
  if (golden.Arguments.find("--arrived") != std::string::npos) {
    images.Arrive();
    document = MakeRenderedDocument(page, options);
  }
  const QImage actual = RenderedImage(*document).convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(actual.isNull());
  const QString base = DumpsFolder() + QString::fromStdString(golden.Expected);
  const QString text = DumpRendering(*document, options);
  if (qEnvironmentVariableIntValue("QUILL_REWRITE_EXPECTED") == 1) {
    ASSERT_TRUE(actual.save(base + QStringLiteral(".png"), "PNG"));
    if (golden.WithText) {
      QFile output(base + QStringLiteral(".render"));
      ASSERT_TRUE(output.open(QIODevice::WriteOnly | QIODevice::Truncate));
      output.write(text.toUtf8());
    }
    return;
  }
  const QImage expected = QImage(base + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(expected.isNull()) << "missing " << base.toStdString() << ".png";
  ASSERT_EQ(actual.size(), expected.size());
  EXPECT_EQ(DifferingPixels(actual, expected), 0);
  if (golden.WithText) {
    QFile expectedText(base + QStringLiteral(".render"));
    ASSERT_TRUE(expectedText.open(QIODevice::ReadOnly));
    EXPECT_EQ(text.toStdString(), QString::fromUtf8(expectedText.readAll()).toStdString());
  }
}

INSTANTIATE_TEST_SUITE_P(Pages, RenderGolden, testing::ValuesIn(Goldens()), TestName);
}  // namespace
