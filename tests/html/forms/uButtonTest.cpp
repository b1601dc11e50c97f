// BUTTON on rendered pages: its native face or CSS box, the focus frame, content
// centred in a fixed height, and the inspector's lines.
#include <gtest/gtest.h>

#include "FormPage.h"
#include "html/forms/uBUTTON_Element.h"

namespace {

// Each test lays out its own small page and takes its sample points from the boxes the layout
// produced, so the checks don't depend on where a button lands. The page object is const, but the
// controls it hands out are not: a test changes the focus on the live control and then has the
// page painted again through Image(true).
constexpr quint32 kFace = 0xD4D0C8;
constexpr quint32 kBlack = 0x000000;

TEST(Button, TheNativeFaceOrTheAuthorsBoxWithAFocusFrame) {
  const TFormPage page(QStringLiteral(
      "<button id=n style=\"width:60px;height:30px\"></button><br>"
      "<button id=s style=\"width:60px;height:30px;border:3px solid #0000ff;background-color:#00ff00\"></button>"));
  TControlElement* const native = page.Control(QStringLiteral("n"));
  TControlElement* const solid = page.Control(QStringLiteral("s"));
  const TRect n = native->GetFinalBorderRect();
  // The button has no content, so no glyph can cover its centre.
  EXPECT_EQ(page.Pixel((n.Left + n.Right) / 2, (n.Top + n.Bottom) / 2), kFace);
  const TRect s = solid->GetFinalBorderRect();
  EXPECT_EQ(page.Pixel(s.Left, s.Top), 0x0000FFu);
  const TActualStyleInfoRecord& a = solid->Style->Actual;
  // The first column inside border and padding shows the background while unfocused and the focus
  // frame's left side once focused.
  const int frameLeft = s.Left + a.border_left_width + a.padding_left;
  const int middle = (s.Top + s.Bottom) / 2;
  EXPECT_EQ(page.Pixel(frameLeft, middle), 0x00FF00u);
  solid->SetFocused(true);
  // The mask drops the alpha byte, which the colour constants don't carry.
  EXPECT_EQ(page.Image(true).pixel(frameLeft, middle) & 0xFFFFFFu, kBlack);
  // Only an enabled focused control shows the frame.
  solid->SetFocused(false);
  EXPECT_EQ(page.Image(true).pixel(frameLeft, middle) & 0xFFFFFFu, 0x00FF00u);
}

TEST(Button, ContentIsCentredOnlyInAFixedHeight) {
  const TFormPage page(QStringLiteral(
      "<button id=auto><span id=a>x</span></button><br>"
      "<button id=fixed style=\"height:80px\"><span id=f>x</span></button>"));
  const auto offset = [&page](const char* aButton, const char* aSpan) {
    const TControlElement* const button = page.Control(QString::fromLatin1(aButton));
    const TActualStyleInfoRecord& a = button->Style->Actual;
    // Taking off border and padding measures from the content box, so 0 means the content starts
    // at its very top.
    return page.ById(QString::fromLatin1(aSpan))->GetFinalBorderRect().Top - button->GetFinalBorderRect().Top -
           a.border_top_width - a.padding_top;
  };
  EXPECT_EQ(offset("auto", "a"), 0);
  const TControlElement* const fixed = page.Control(QStringLiteral("fixed"));
  const TElement* const span = page.ById(QStringLiteral("f"));
  // Bottom is inclusive, hence the + 1: a span from row 10 to row 25 is 16 high, leaving 64 of 80
  // and an expected offset of 32.
  const int room = fixed->Style->Actual.height - (span->GetFinalBorderRect().Bottom - span->GetFinalBorderRect().Top + 1);
  EXPECT_NEAR(offset("fixed", "f"), room / 2, 1);
}

TEST(Button, InspectorLines) {
  const TFormPage page(QStringLiteral("<button id=b type=reset value=\"it's\" disabled>x</button>"));
  QStringList names;
  QStringList values;
  page.Control(QStringLiteral("b"))->GetAllPropertiesAsText(names, values);
  // Only the last three entries are compared, so the ones before them may change freely. The value
  // is quoted with its apostrophe doubled.
  EXPECT_EQ(names.mid(names.size() - 3), (QStringList{"ButtonType", "Value", "Disabled"}));
  EXPECT_EQ(values.mid(values.size() - 3), (QStringList{"reset", "'it''s'", "True"}));
}

}  // namespace
