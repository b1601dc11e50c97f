// The loader form: its bar follows the share of the start-up bits, and its logo
// lies on white with the default style.
#include "AppTestSupport.h"
#include "app/uLoaderForm.h"
#include "platform/vcl/StdCtrls.h"
#include "ui/controls/uImgLibrary.h"
#include "ui/controls/uProgressBarEx.h"

namespace {

TEST(LoaderProgress, TheBarShowsTheShareOfTheReadyBitsRounded) {
  const struct {
    unsigned Mask;
    int Position;
  } Rows[] = {
      {0x0, 0},
      {0x1, 4},
      {0x400000, 4},        // one bit anywhere
      {0xFFF, 52},          // twelve bits
      {0x555000 | 0x3F, 52},
      {0x7FFFFF, 100},      // all 23
      {0x7FFFFE, 96},
      {0xFFFFFFFF, 139},    // the bar itself stops at its maximum
  };
  for (const auto& Row : Rows) EXPECT_EQ(LoaderProgressPosition(Row.Mask), Row.Position) << std::hex << Row.Mask;
}

using LoaderForm = TAppTest;

TEST_F(LoaderForm, ShowsTheProductAndTheLogoOnWhite) {
  CreateGlobalImgLibrary();
  auto Loader = TComponent::Create<TLoaderForm>();
  Loader->AfterCreation();
  EXPECT_EQ(Loader->SplashLbl()->Caption(), QStringLiteral("Quillmere 3.3.0"));
  EXPECT_EQ(Loader->LogoBackground(), clWhite);
  EXPECT_FALSE(Loader->SplashLogoImg()->Picture().Empty());
  EXPECT_EQ(Loader->SplashLogoImg()->Picture().Width(), 150);
  EXPECT_EQ(Loader->ClientWidth(), 200);
  EXPECT_EQ(Loader->ClientHeight(), 270);
  EXPECT_EQ(Loader->BorderStyle(), bsNone);

  Loader->UpdateProgressBar(0xFFFFFFFF);
  EXPECT_EQ(Loader->SplashPb()->Position(), 100);
  Loader->UpdateProgressBar(0xFFF);
  EXPECT_EQ(Loader->SplashPb()->Position(), 52);
  Loader->ShowLoaderText(QStringLiteral("Creating database..."));
  EXPECT_EQ(Loader->TextLbl()->Caption(), QStringLiteral("Creating database..."));
  // The controls stack from the top inside the padding.
  EXPECT_EQ(Loader->SplashLogoImg()->Top(), 25);
  EXPECT_EQ(Loader->SplashLbl()->Top(), 175);
  EXPECT_EQ(Loader->SplashPb()->Top(), 207);
  EXPECT_EQ(Loader->TextLbl()->Top(), 224);
  Loader.reset();
  DestroyGlobalImgLibrary();
}

}  // namespace
