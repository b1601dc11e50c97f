// The ink box of a glyph, asked of the box font: every glyph of it is a full em
// square from 1/4 em below the baseline to 3/4 em above, so each box is known.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QGuiApplication>
#include <memory>

#include "platform/gfx/DeviceContext.h"
#include "platform/gfx/FontMapping.h"
#include "platform/gfx/GfxTestSupport.h"

namespace {

using namespace gfx;

// The GUI application of this test program, made before any test and ended
// with the fonts registered with it when the tests end, before the program's
// statics go (Qt's font cache is gone by then).
class TGuiEnvironment : public testing::Environment {
 public:
  void SetUp() override {
    if (QGuiApplication::instance() != nullptr) return;
    static int argc = 1;
    static char name[] = "quill-tests";
    static char* argv[] = {name, nullptr};
    FApplication = std::make_unique<QGuiApplication>(argc, argv);
  }
  void TearDown() override {
    if (!FApplication) return;
    QFontDatabase::removeAllApplicationFonts();
    FApplication.reset();
  }

 private:
  std::unique_ptr<QGuiApplication> FApplication;
};
// The test framework owns the environment.
testing::Environment* const gGui = testing::AddGlobalTestEnvironment(new TGuiEnvironment);

class DcGlyph : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureGuiApplication();
    static const bool registered =
        QFontDatabase::addApplicationFont(QStringLiteral(QUILL_TEST_DATA_DIR "/../assets/fonts/QuillBox.ttf")) >= 0;
    ASSERT_TRUE(registered);
  }
  static HFONT BoxFont(int pixels) {
    LOGFONTW lf;
    lf.lfHeight = -pixels;
    lf.lfWeight = FW_NORMAL;
    SetFaceName(lf, QStringLiteral("Quill Box"));
    return CreateFontIndirectW(lf);
  }
};

TEST_F(DcGlyph, BoxFontGlyphsFillTheirEmSquare) {
  struct Row {
    int pixels;
    char32_t character;
    UINT size;
    int originY;
  };
  // Sizes that are multiples of 4 put the baseline on a pixel edge; 13 px
  // leaves the box's top and bottom inside a pixel each, which the box takes.
  const Row rows[] = {{20, U'W', 20, 15}, {16, U'a', 16, 12}, {48, U'\u00e9', 48, 36},
                      {20, U'\u3042', 20, 15}, {13, U'W', 14, 10}};
  for (const Row& row : rows) {
    auto dc = CreateCompatibleDC(nullptr);
    dc->SelectObject(BoxFont(row.pixels));
    GLYPHMETRICS gm;
    ASSERT_TRUE(dc->GetGlyphMetrics(row.character, gm)) << row.pixels;
    EXPECT_EQ(gm.gmBlackBoxX, UINT(row.pixels)) << row.pixels;
    EXPECT_EQ(gm.gmBlackBoxY, row.size) << row.pixels;
    EXPECT_EQ(gm.gmptGlyphOrigin, (TPoint{0, row.originY})) << row.pixels;
    EXPECT_EQ(gm.gmCellIncX, row.pixels) << row.pixels;
  }
}

TEST_F(DcGlyph, BlankGlyphHasNoInkAndSpacingDoesNotWidenTheBox) {
  auto dc = CreateCompatibleDC(nullptr);
  dc->SelectObject(BoxFont(20));
  GLYPHMETRICS gm;
  ASSERT_TRUE(dc->GetGlyphMetrics(U' ', gm));
  EXPECT_EQ(gm.gmBlackBoxX, 0u);
  EXPECT_EQ(gm.gmBlackBoxY, 0u);
  EXPECT_EQ(gm.gmCellIncX, 20);
  dc->SetTextCharacterExtra(7);
  ASSERT_TRUE(dc->GetGlyphMetrics(U'W', gm));
  EXPECT_EQ(gm.gmBlackBoxX, 20u);
}

}  // namespace
