// The message-flag icons from the program's own icon library, drawn and copied the
// way the message lists use them.
#include "platform/win/ImageData.h"
#include "service/ui/uFlagBitmaps.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/vcl/VclTestSupport.h"
#include "platform/win/SpecialFolders.h"
#include "support/manager/ManagerFixture.h"
#include "ui/controls/uImgLibrary.h"
#include "support/IconPackages.h"
#include "support/TestSystemFolders.h"
#include "service/manager/uFlagBitmaps.h"

namespace {

// Checks the flag icons that the manager loads from the built-in icon package, both as copies and
// as drawings on a larger bitmap. SetUp redirects the system folders below a temporary directory,
// installs the resource reader, creates the global image library and only then lets the manager
// load its bitmaps. The tests compare pixels with the manager's own flag images. TearDown releases
// the manager before the library and then removes the folder override.
class FlagBitmaps : public testing::Test {
 protected:
  void SetUp() override {
    EnsureApplication();
    ASSERT_TRUE(FRoot.isValid());
    qputenv("XDG_DATA_HOME", (FRoot.path() + QStringLiteral("/xdg-data")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (FRoot.path() + QStringLiteral("/xdg-config")).toLocal8Bit());
    win::SetSystemFolders(TTestSystemFolders::Below(FRoot.path()));
    SetResourceReader(&BuiltInIconPackage);
    CreateGlobalImgLibrary();
    FManager = std::make_unique<TManagerFixture>(nullptr);
    FManager->LoadBitmaps();
  }
  void TearDown() override {
    FManager.reset();
    DestroyGlobalImgLibrary();
    win::SetSystemFolders(nullptr);
  }

  QTemporaryDir FRoot;
  std::unique_ptr<TManagerFixture> FManager;
};

TEST_F(FlagBitmaps, CopiedFlagsAreTheIconLibrarysColouredFlags) {
  // The leading colons pick the global function; inside a test the plain name means the fixture
  // class.
  ASSERT_EQ(::FlagBitmaps(FManager->Get())->FlagBitmapCount(), 20);
  TBitmap Bitmap;
  // 20 and -1 lie just outside the flags 0 to 19 and must leave the bitmap empty.
  EXPECT_FALSE(CopyFlagBitmap(*FManager->Get(), Bitmap, 20));
  EXPECT_FALSE(CopyFlagBitmap(*FManager->Get(), Bitmap, -1));
  EXPECT_TRUE(Bitmap.Empty());
  for (int Flag = 0; Flag < 20; ++Flag) {
    ASSERT_TRUE(CopyFlagBitmap(*FManager->Get(), Bitmap, Flag)) << Flag;
    EXPECT_EQ(Bitmap.PixelFormat(), pf32bit);
    ASSERT_EQ(Bitmap.Width(), 16);
    ASSERT_EQ(Bitmap.Height(), 16);
    // A flag is a coloured tag: some pixels are far from grey.
    int Coloured = 0;
    for (int Y = 0; Y < 16; ++Y) {
      for (int X = 0; X < 16; ++X) {
        const quint32 Pixel = Bitmap.ScanLine(Y)[X];
        // The mask drops the top byte, so only red, green and blue are compared.
        EXPECT_EQ(Pixel & 0xFFFFFF, ::FlagBitmaps(FManager->Get())->FlagBitmap(Flag)->Pixel(X, Y) & 0xFFFFFF);
        const int R = (Pixel >> 16) & 0xFF, G = (Pixel >> 8) & 0xFF, B = Pixel & 0xFF;
        // Grey has equal channels and a spread of 0, while a pixel of 200, 40, 40 has a spread of
        // 160 and counts as coloured.
        if (std::max({R, G, B}) - std::min({R, G, B}) > 80) ++Coloured;
      }
    }
    EXPECT_GT(Coloured, 20) << Flag;
  }
}

TEST_F(FlagBitmaps, AFlagIsDrawnAtItsOwnSizeInTheMiddleOfALargerCell) {
  TBitmap Cell;
  Cell.SetPixelFormat(pf32bit);
  Cell.SetSize(32, 24);
  Cell.Canvas().Brush().Color = clWhite;
  Cell.Canvas().FillRect(TRect{0, 0, 32, 24});
  DrawFlagBitmap(*FManager->Get(), 5, Cell.Canvas().Handle(), TRect{0, 0, 32, 24});
  // There is no flag 20, so this call must leave the flag drawn before it untouched.
  DrawFlagBitmap(*FManager->Get(), 20, Cell.Canvas().Handle(), TRect{0, 0, 32, 24});
  const gfx::TImageData* Flag = ::FlagBitmaps(FManager->Get())->FlagBitmap(5);
  for (int Y = 0; Y < 24; ++Y) {
    for (int X = 0; X < 32; ++X) {
      // Centring a 16 by 16 flag leaves (32 - 16) / 2 = 8 columns and (24 - 16) / 2 = 4 rows on
      // each side, all still white.
      const bool Inside = X >= 8 && X < 24 && Y >= 4 && Y < 20;
      const quint32 Expected = Inside ? Flag->Pixel(X - 8, Y - 4) & 0xFFFFFF : 0xFFFFFF;
      ASSERT_EQ(Cell.ScanLine(Y)[X] & 0xFFFFFF, Expected) << X << "," << Y;
    }
  }
}

}  // namespace
