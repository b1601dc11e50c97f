#pragma once
// What the explorer tests share: an offscreen form with the main module's form
// and a scripted dialog service, the fixed face the pictures are drawn in, and
// the comparison with the pictures under docs/controls.
#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <memory>

#include "foundation/TestDialogService.h"
#include "platform/gfx/Font.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/VclTestSupport.h"
#include "ui/dialogs/DialogTestSupport.h"

// Text widths must not depend on the machine's fonts.
inline void UseFixedFont(TFont& aFont) {
  aFont.SetName(QStringLiteral("DejaVu Sans"));
  aFont.SetSize(8);
}

// Compares with the picture in docs/controls, or writes it there when
// QUILL_WRITE_PICTURES is set.
inline void ExpectLikePicture(const QImage& aRender, const char* aName) {
  const QString Path = QStringLiteral(QUILL_TEST_DATA_DIR "/../docs/controls/") + QLatin1String(aName);
  const QImage Render = aRender.convertToFormat(QImage::Format_RGB32);
  if (qEnvironmentVariableIsSet("QUILL_WRITE_PICTURES")) {
    ASSERT_TRUE(Render.save(Path));
    return;
  }
  QImage Golden(Path);
  ASSERT_FALSE(Golden.isNull()) << qPrintable(Path);
  Golden = Golden.convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(Render.size(), Golden.size()) << aName;
  int Different = 0;
  for (int Y = 0; Y < Golden.height(); ++Y)
    for (int X = 0; X < Golden.width(); ++X)
      if ((Render.pixel(X, Y) & 0xFFFFFF) != (Golden.pixel(X, Y) & 0xFFFFFF)) ++Different;
  // Anti-aliased text may differ by a few pixels between font builds.
  EXPECT_LT(Different, Golden.width() * Golden.height() / 200) << aName;
}

class FtpUiFixture : public testing::Test {
 protected:
  void SetUp() override {
    EnsureApplication();
    // The classic scroll bar's width, which the lists keep free for it.
    Dialogs->Metrics[SM_CXVSCROLL] = 17;
    Dialogs->Metrics[SM_CYHSCROLL] = 17;
    Dialogs->Metrics[SM_CXHSCROLL] = 17;
    Form = TComponent::Create<TCustomForm>();
    Form->SetBounds(0, 0, 520, 560);
  }
  void TearDown() override { Form.reset(); }

  TMainFormScope Main;
  TInstalledDialogService Dialogs;
  std::unique_ptr<TCustomForm> Form;
};
