// Face names resolve once per font database: a font added later is found.
#include <gtest/gtest.h>

#include <QFontDatabase>

#include "platform/gfx/FaceNameTable.h"
#include "platform/gfx/FontMapping.h"
#include "platform/gfx/GfxTestSupport.h"

namespace {

const QString kBoxFile = QStringLiteral(QUILL_TEST_DATA_DIR "/../assets/fonts/QuillBox.ttf");

TEST(FontMapping, AnswersFollowTheFontDatabase) {
  EnsureGuiApplication();
  const QString box = QStringLiteral("Quill Box");
  const bool hadBox = QFontDatabase::hasFamily(box);
  QFontDatabase::removeAllApplicationFonts();
  EXPECT_EQ(gfx::MapFaceName(box), gfx::FallbackFamily());
  EXPECT_EQ(gfx::MapFaceName(box), gfx::FallbackFamily());
  ASSERT_GE(QFontDatabase::addApplicationFont(kBoxFile), 0);
  EXPECT_EQ(gfx::MapFaceName(box), box);
  EXPECT_EQ(gfx::MapFaceName(QStringLiteral("  Courier New ")), gfx::DefaultFamilyOfFace(QStringLiteral("Courier New")));
  QFontDatabase::removeAllApplicationFonts();
  EXPECT_EQ(gfx::MapFaceName(box), gfx::FallbackFamily());
  // The tests before this one in the program may draw with the box font.
  if (hadBox) {
    ASSERT_GE(QFontDatabase::addApplicationFont(kBoxFile), 0);
  }
}

}  // namespace
