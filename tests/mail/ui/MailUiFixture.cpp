/*
 * Builds the surroundings of the mail window tests and checks or writes their rendered pictures.
 * SetUp leads the data, config and system folders into a temporary folder before it creates the
 * image library and the manager; TearDown takes these apart in reverse order. The two picture
 * functions share one path and one environment switch.
 */
#include "MailUiFixture.h"

#include <algorithm>

#include "platform/vcl/VclTestSupport.h"
#include "platform/win/SpecialFolders.h"
#include "support/IconPackages.h"
#include "support/TestSystemFolders.h"
#include "support/manager/ManagerFixture.h"
#include "ui/controls/uImgLibrary.h"

MailUiFixture::MailUiFixture() { EnsureApplication(); }

MailUiFixture::~MailUiFixture() = default;

void MailUiFixture::SetUp() {
  EnsureApplication();
  ASSERT_TRUE(FRoot.isValid());
  qputenv("XDG_DATA_HOME", (FRoot.path() + QStringLiteral("/xdg-data")).toLocal8Bit());
  qputenv("XDG_CONFIG_HOME", (FRoot.path() + QStringLiteral("/xdg-config")).toLocal8Bit());
  win::SetSystemFolders(TTestSystemFolders::Below(FRoot.path()));
  SetResourceReader(&BuiltInIconPackage);
  CreateGlobalImgLibrary();
  FManager = std::make_unique<TManagerFixture>();
  FManager->LoadBitmaps();
}

void MailUiFixture::TearDown() {
  // The manager goes first, while the image library and the folders it was built over still exist.
  FManager.reset();
  DestroyGlobalImgLibrary();
  win::SetSystemFolders(nullptr);
}

void ExpectLikeDocsPicture(const QImage& aRender, const char* aName) {
  const QString Path = QStringLiteral(QUILL_TEST_DATA_DIR "/../docs/controls/") + QLatin1String(aName);
  if (qEnvironmentVariableIsSet("QUILL_REWRITE_EXPECTED")) {
    ASSERT_TRUE(aRender.save(Path)) << qPrintable(Path);
    return;
  }
  QImage Golden(Path);
  ASSERT_FALSE(Golden.isNull()) << qPrintable(Path);
  // Both pictures get the same pixel format, so a difference in alpha or storage does not count.
  Golden = Golden.convertToFormat(QImage::Format_RGB32);
  const QImage Render = aRender.convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(Render.size(), Golden.size()) << aName;
  int Differing = 0;
  for (int Y = 0; Y < Render.height(); ++Y)
    for (int X = 0; X < Render.width(); ++X) {
      const QRgb A = Render.pixel(X, Y);
      const QRgb B = Golden.pixel(X, Y);
      // The widest of the three channel differences decides: 48 still passes, 49 counts.
      const int Delta = std::max({std::abs(qRed(A) - qRed(B)), std::abs(qGreen(A) - qGreen(B)),
                                  std::abs(qBlue(A) - qBlue(B))});
      if (Delta > 48) ++Differing;
    }
  // One pixel in 200 may differ: 600 of the 120000 in a 400 by 300 picture.
  EXPECT_LE(Differing, Render.width() * Render.height() / 200) << aName;
}

void WriteDocsPicture(const QImage& aRender, const char* aName) {
  if (!qEnvironmentVariableIsSet("QUILL_REWRITE_EXPECTED")) return;
  const QString Path = QStringLiteral(QUILL_TEST_DATA_DIR "/../docs/controls/") + QLatin1String(aName);
  EXPECT_TRUE(aRender.save(Path)) << qPrintable(Path);
}
