// Message pages with the program's real icon library: creating the library
// registers it as the icon source, the built-in set's warning icon arrives as a
// 32 by 32 opaque picture over the background, and destroying the library takes
// the icons away again.
#include "ui/controls/uMessagePageIcons.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/gfx/ImageCodec.h"
#include "platform/vcl/VclTestSupport.h"
#include "platform/win/SpecialFolders.h"
#include "ui/controls/uImgLibrary.h"
#include "support/IconPackages.h"
#include "support/TestSystemFolders.h"

namespace {

QString IconAddress(const QString& aPage) {
  const QString marker = QStringLiteral("src=\"data:image/bmp;base64,");
  const qsizetype start = aPage.indexOf(marker);
  if (start < 0) return {};
  const qsizetype from = start + marker.size();
  return aPage.mid(from, aPage.indexOf(QLatin1Char('"'), from) - from);
}

TEST(MessagePageIcons, TheProgramsLibraryDrawsTheWarningIconOverWhite) {
  EnsureApplication();
  QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  win::SetSystemFolders(TTestSystemFolders::Below(root.path()));
  SetResourceReader(&BuiltInIconPackage);
  CreateGlobalImgLibrary();

  THTMLMessagePage page(false);
  page.SetTitle(QStringLiteral("Connection error"));
  const QString address = IconAddress(page.HTML());
  ASSERT_FALSE(address.isEmpty());
  gfx::TImageData icon;
  ASSERT_TRUE(gfx::DecodeImage(QByteArray::fromBase64(QByteArray::fromPercentEncoding(address.toLatin1())), icon));
  EXPECT_EQ(icon.Width, 32);
  EXPECT_EQ(icon.Height, 32);
  int white = 0, drawn = 0;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      const quint32 pixel = icon.Pixel(x, y);
      EXPECT_EQ(pixel >> 24, 0xFFu) << "opaque at " << x << "," << y;
      (pixel == 0xFFFFFFFFu ? white : drawn) += 1;
    }
  }
  EXPECT_GT(white, 0) << "the background shows around the sign";
  EXPECT_GT(drawn, 100) << "the sign itself";

  DestroyGlobalImgLibrary();
  EXPECT_TRUE(IconAddress(page.HTML()).isEmpty()) << "no library, no icon";
  SetResourceReader(nullptr);
  win::SetSystemFolders(nullptr);
}

}  // namespace
