// A page of links and buttons in their states, painted with the
// classic faces and compared with its golden picture. With QUILL_REWRITE_EXPECTED=1
// the picture is written anew; look at it then.
#include <gtest/gtest.h>

#include <QFile>

#include "RenderedPage.h"
#include "CSSFixtures.h"
#include "html/forms/uControlElement.h"
#include "support/ImageDifference.h"

namespace {

QString GoldenFolder() { return QStringLiteral(QUILL_TEST_DATA_DIR "/html/forms/golden/"); }

TEST(FormsGolden, ControlsInTheirStates) {
  QFile input(GoldenFolder() + QStringLiteral("controls.html"));
  ASSERT_TRUE(input.open(QIODevice::ReadOnly));
  const std::unique_ptr<TDocument> document = RenderWholePage(QString::fromUtf8(input.readAll()));
  const auto control = [&document](const char* aId) {
    return dynamic_cast<TControlElement*>(FindElementById(*document, QString::fromLatin1(aId)));
  };
  control("pressed")->SetClicked(true);
  control("bfocused")->SetFocused(true);
  document->InitializeClipRect();
  document->DrawElements();
  const QImage actual = RenderedImage(*document).convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(actual.isNull());
  const QString expectedFile = GoldenFolder() + QStringLiteral("controls-classic.png");
  if (qEnvironmentVariableIntValue("QUILL_REWRITE_EXPECTED") == 1) {
    ASSERT_TRUE(actual.save(expectedFile, "PNG"));
    return;
  }
  const QImage expected = QImage(expectedFile).convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(expected.isNull()) << "missing " << expectedFile.toStdString();
  ASSERT_EQ(actual.size(), expected.size());
  EXPECT_EQ(DifferingPixels(actual, expected), 0);
}

}  // namespace
