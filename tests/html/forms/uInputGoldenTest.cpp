// Every input type painted in the classic and in the themed faces, normal, focused
// (with caret and selection where there is text) and disabled, compared with
// committed PNGs. With QUILL_REWRITE_EXPECTED=1 the PNGs are written anew; look at
// them then. The themed faces are the window layer's (its Fusion style), which
// needs a widget application: one is made before any test of the program runs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <memory>

#include "RenderedPage.h"
#include "html/forms/uINPUT_Element.h"
#include "html/layout/uFinalRects.h"
#include "platform/gfx/ControlThemePainter.h"
#include "ui/controls/uCustomUxTheme.h"
#include "support/ImageDifference.h"
#include "support/SystemColorsGuard.h"
#include "support/TextDump.h"

namespace {

QString Row(const QString& aPrefix, const QString& aExtra) {
  const auto input = [&](const char* aType, const char* aRest) {
    return QStringLiteral("<input id=%1%2 type=%2 %3 %4> ")
        .arg(aPrefix, QString::fromLatin1(aType), QString::fromLatin1(aRest), aExtra);
  };
  return QStringLiteral("<div style=\"margin:4px\">") + input("text", "value=\"one two\"") +
         input("password", "value=abc") + input("checkbox", "checked") + input("radio", "checked") +
         input("submit", "") + input("reset", "") + input("file", "") + input("hidden", "value=h") +
         input("image", "alt=Image") + input("button", "value=Button") + QStringLiteral("</div>");
}

// Never destroyed: a Qt application torn down by the exit handlers meets Qt's own
// global objects already gone.
class TWidgetApplication : public testing::Environment {
 public:
  void SetUp() override {
    if (QCoreApplication::instance() != nullptr) return;
    static int argc = 1;
    static char name[] = "quill-tests";
    static char* argv[] = {name, nullptr};
    static QApplication* const app = std::make_unique<QApplication>(argc, argv).release();
    Q_UNUSED(app);
  }
};
// The test framework owns the environment.
[[maybe_unused]] testing::Environment* const gWidgetApplication =
    testing::AddGlobalTestEnvironment(new TWidgetApplication);

TRenderOptions LookOptions(bool aThemes) {
  TRenderOptions options = TRenderedPage::Options(900.0f);
  options.Layout.Themes = aThemes;
  return options;
}

void ExpectGolden(bool aThemes, const char* aName) {
  const TRenderedPage page(Row(QStringLiteral("n"), QString()) + Row(QStringLiteral("f"), QString()) +
                               Row(QStringLiteral("d"), QStringLiteral("disabled")),
                           LookOptions(aThemes));
  TDocument& document = page.Document();
  document.FShowCaret = true;
  QImage picture(page.Image().size(), QImage::Format_RGB32);
  picture.fill(Qt::white);
  // Each focused field paints alone: one control holds the focus at a time.
  for (const char* type : {"text", "password", "checkbox", "radio", "submit", "reset", "file", "image", "button"}) {
    auto* const input = dynamic_cast<TINPUT_Element*>(page.ById(QStringLiteral("f") + QString::fromLatin1(type)));
    ASSERT_NE(input, nullptr) << type;
    input->SetFocused(true);
    if (input->GetCanSelectText() && input->InputType() != kInputFile) {
      input->SetCaretPos(3);
      input->Editor().FSelStart = 1;
      input->Editor().FSelEnd = 3;
    }
    const QImage painted = page.Image(true);
    const TRect r = GrowInclusive(input->GetFinalBorderRect(), 3);
    for (int y = r.Top; y <= r.Bottom; ++y)
      for (int x = r.Left; x <= r.Right; ++x) picture.setPixel(x, y, painted.pixel(x, y));
    input->SetFocused(false);
  }
  // The other two rows as painted without focus.
  const QImage plain = page.Image(true);
  const TRect focusedRow = page.ById(QStringLiteral("ftext"))->GetFinalMarginRect();
  for (int y = 0; y < plain.height(); ++y) {
    if (y >= focusedRow.Top - 3 && y <= focusedRow.Bottom + 3) continue;
    for (int x = 0; x < plain.width(); ++x) picture.setPixel(x, y, plain.pixel(x, y));
  }
  const QString expected = QStringLiteral(QUILL_TEST_DATA_DIR "/html/forms/golden/") + QString::fromLatin1(aName);
  if (RewritingExpectedFiles()) {
    ASSERT_TRUE(QDir().mkpath(QStringLiteral(QUILL_TEST_DATA_DIR "/html/forms/golden")));
    ASSERT_TRUE(picture.save(expected));
  }
  const QImage golden(expected);
  ASSERT_FALSE(golden.isNull()) << expected.toStdString();
  ASSERT_EQ(golden.size(), picture.size());
  EXPECT_EQ(DifferingPixels(picture.convertToFormat(QImage::Format_RGB32), golden.convertToFormat(QImage::Format_RGB32)), 0);
}

TEST(TINPUT_ElementGolden, AllTypesInTheirStates) { ExpectGolden(false, "inputs-classic.png"); }

TEST(TINPUT_ElementGolden, AllTypesThemed) {
  const TSystemColorsGuard systemColors;
  ASSERT_NE(ControlThemePainter(), nullptr);
  ExpectGolden(true, "inputs-themed.png");
}

// The themed check box is the window layer's own glyph, centred in the box; a
// document that prints paints it classic (the style answers on the main thread only).
TEST(TINPUT_ElementGolden, ThemedGlyphIsTheStylesAndPrintingPaintsClassic) {
  const TSystemColorsGuard systemColors;
  const TRenderedPage page(QStringLiteral("<input id=c type=checkbox checked style=\"width:30px;height:30px\">"),
                           LookOptions(true));
  const TRect border = page.ById(QStringLiteral("c"))->GetFinalBorderRect();
  const int w = border.Right - border.Left + 1;
  const int h = border.Bottom - border.Top + 1;
  ASSERT_GT(w, 13);
  ASSERT_GT(h, 13);
  const TRect glyph{border.Left + (w - 13) / 2, border.Top + (h - 13) / 2, border.Left + (w - 13) / 2 + 12,
                    border.Top + (h - 13) / 2 + 12};
  QImage own(page.Image().size(), QImage::Format_RGB32);
  own.fill(Qt::white);
  gfx::TDeviceContext dc(own);
  TCustomUxTheme::DrawCheckBoxBkg(glyph, glyph, &dc, false, false, true, false);
  const auto region = [&](const QImage& aImage) { return aImage.copy(border.Left, border.Top, w, h); };
  EXPECT_EQ(DifferingPixels(region(page.Image(true)).convertToFormat(QImage::Format_RGB32), region(own)), 0);
  page.Document().SetIsPrinting(true);
  EXPECT_GT(DifferingPixels(region(page.Image(true)).convertToFormat(QImage::Format_RGB32), region(own)), 20);
  page.Document().SetIsPrinting(false);
}

}  // namespace
