// A page of links and buttons in their states, painted with the classic faces and
// with the themed ones, each compared with its golden picture. With
// QUILL_REWRITE_EXPECTED=1 the pictures are written anew; look at them then.
#include <gtest/gtest.h>

#include <QFile>

#include "RenderedPage.h"
#include "CSSFixtures.h"
#include "html/forms/uControlElement.h"
#include "support/ImageDifference.h"
#include "support/SystemColorsGuard.h"

namespace {

QString GoldenFolder() { return QStringLiteral(QUILL_TEST_DATA_DIR "/html/forms/golden/"); }

void CompareWithGolden(const QImage& aActual, const QString& aName) {
  const QString expectedFile = GoldenFolder() + aName + QStringLiteral(".png");
  if (qEnvironmentVariableIntValue("QUILL_REWRITE_EXPECTED") == 1) {
    ASSERT_TRUE(aActual.save(expectedFile, "PNG"));
    return;
  }
  const QImage expected = QImage(expectedFile).convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(expected.isNull()) << "missing " << expectedFile.toStdString();
  ASSERT_EQ(aActual.size(), expected.size());
  EXPECT_EQ(DifferingPixels(aActual, expected), 0) << aName.toStdString();
}

TEST(FormsGolden, ControlsInTheirStates) {
  const TSystemColorsGuard systemColors;
  QFile input(GoldenFolder() + QStringLiteral("controls.html"));
  ASSERT_TRUE(input.open(QIODevice::ReadOnly));
  const std::unique_ptr<TDocument> document = RenderWholePage(QString::fromUtf8(input.readAll()));
  const auto control = [&document](const char* aId) {
    return dynamic_cast<TControlElement*>(FindElementById(*document, QString::fromLatin1(aId)));
  };
  control("pressed")->SetClicked(true);
  control("bfocused")->SetFocused(true);
  const auto paint = [&document] {
    document->InitializeClipRect();
    document->DrawElements();
    return RenderedImage(*document).convertToFormat(QImage::Format_RGB32);
  };
  CompareWithGolden(paint(), QStringLiteral("controls-classic"));

  // The window layer's control painter is installed with the program's controls.
  document->FUseThemes = true;
  const QImage themedImage = paint();
  document->FUseThemes = false;
  CompareWithGolden(themedImage, QStringLiteral("controls-themed"));
}

}  // namespace
