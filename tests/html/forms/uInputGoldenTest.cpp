// Every input type painted in the classic faces, normal, focused (with caret and
// selection where there is text) and disabled, compared with a committed PNG.
// With QUILL_REWRITE_EXPECTED=1 the PNG is written anew; look at it then.
#include <gtest/gtest.h>

#include <QDir>

#include "RenderedPage.h"
#include "html/forms/uINPUT_Element.h"
#include "html/layout/uFinalRects.h"
#include "support/ImageDifference.h"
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

TEST(TINPUT_ElementGolden, AllTypesInTheirStates) {
  const TRenderedPage page(Row(QStringLiteral("n"), QString()) + Row(QStringLiteral("f"), QString()) +
                               Row(QStringLiteral("d"), QStringLiteral("disabled")),
                           TRenderedPage::Options(900.0f));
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
  const QString expected = QStringLiteral(QUILL_TEST_DATA_DIR "/html/forms/golden/inputs-classic.png");
  if (RewritingExpectedFiles()) {
    ASSERT_TRUE(QDir().mkpath(QStringLiteral(QUILL_TEST_DATA_DIR "/html/forms/golden")));
    ASSERT_TRUE(picture.save(expected));
  }
  const QImage golden(expected);
  ASSERT_FALSE(golden.isNull()) << expected.toStdString();
  ASSERT_EQ(golden.size(), picture.size());
  EXPECT_EQ(DifferingPixels(picture.convertToFormat(QImage::Format_RGB32), golden.convertToFormat(QImage::Format_RGB32)), 0);
}

}  // namespace
