// The INPUT element's classic painting, checked pixel by pixel on rendered pages.
#include <gtest/gtest.h>

#include "RenderedPage.h"
#include "html/forms/uINPUT_Element.h"
#include "html/layout/uFinalRects.h"

namespace {

TINPUT_Element* Input(const TRenderedPage& aPage, const char* aId) {
  return dynamic_cast<TINPUT_Element*>(aPage.ById(QString::fromLatin1(aId)));
}

int CountOther(const TRenderedPage& aPage, quint32 aRgb, const TRect& aRect) {
  return (aRect.Right - aRect.Left + 1) * (aRect.Bottom - aRect.Top + 1) -
         aPage.Count(aRgb, aRect.Left, aRect.Top, aRect.Right, aRect.Bottom);
}

// A transparent colour hides the text, never the caret.
TEST(TINPUT_ElementDrawing, TransparentTextKeepsFrameAndCaret) {
  const TRenderedPage page(QStringLiteral("<input id=t value=abc style=\"color:transparent;border-color:#808080\">"));
  TINPUT_Element& field = *Input(page, "t");
  field.SetFocused(true);
  field.SetCaretPos(3);
  page.Document().FShowCaret = true;
  (void)page.Image(true);
  const TRect area = field.GetTextArea();
  const TRect text = field.GetTextRect();
  // Only the caret's one-pixel bar darkens the white area.
  EXPECT_EQ(CountOther(page, 0xFFFFFF, area), text.Bottom - text.Top + 1);
  const TRect border = field.GetFinalBorderRect();
  EXPECT_NE(page.Pixel(border.Left, border.Top), 0xFFFFFFu);
}

// The glyph alone, 13 by 13 and centred, whatever borders the author gave.
TEST(TINPUT_ElementDrawing, CheckBoxDrawsOnlyItsGlyph) {
  const TRenderedPage page(QStringLiteral("<input id=c type=checkbox checked style=\"border:5px solid #ff0000\">"));
  const TRect border = Input(page, "c")->GetFinalBorderRect();
  EXPECT_EQ(page.Count(0xFF0000, border.Left, border.Top, border.Right, border.Bottom), 0);
  const int width = border.Right - border.Left + 1;
  const int height = border.Bottom - border.Top + 1;
  const int left = border.Left + (width - 13) / 2;
  const int top = border.Top + (height - 13) / 2;
  // The glyph's sunken frame starts at its corner; the page's white lies outside.
  EXPECT_NE(page.Pixel(left, top), 0xFFFFFFu);
  EXPECT_EQ(page.Pixel(left - 1, top - 1), 0xFFFFFFu);
}

// Over an author's box only a plain button draws the focus frame.
TEST(TINPUT_ElementDrawing, AuthorStyledButtonsAndTheFocusFrame) {
  const TRenderedPage page(QStringLiteral(
      "<input id=s type=submit value=Go style=\"border:1px solid #000000\">"
      "<input id=b type=button value=Go style=\"border:1px solid #000000\">"));
  for (const auto& [id, framed] : {std::pair{"s", false}, std::pair{"b", true}}) {
    TINPUT_Element& button = *Input(page, id);
    const TRect r = button.GetFinalBorderRect();
    const QImage before = page.Image(true).copy(r.Left, r.Top, r.Right - r.Left + 1, r.Bottom - r.Top + 1);
    button.SetFocused(true);
    const QImage after = page.Image(true).copy(r.Left, r.Top, r.Right - r.Left + 1, r.Bottom - r.Top + 1);
    EXPECT_EQ(before != after, framed) << id;
    button.SetFocused(false);
  }
}

// A submit button underlines its caption in a loose document only.
TEST(TINPUT_ElementDrawing, ButtonUnderlineOnlyInLooseMode) {
  const auto picture = [](bool aLoose, bool aUnderline) {
    const QString page =
        QStringLiteral("<html><body style=\"margin:0\"><input type=submit value=Go style=\"%1\"></body></html>")
            .arg(aUnderline ? QStringLiteral("text-decoration:underline") : QString());
    const std::unique_ptr<TDocument> document =
        RenderWholePage(aLoose ? page : QStringLiteral("<!DOCTYPE html>") + page);
    return RenderedImage(*document);
  };
  EXPECT_NE(picture(true, true), picture(true, false));
  EXPECT_EQ(picture(false, true), picture(false, false));
}

TEST(TINPUT_ElementDrawing, ImageButtonWithoutPictureShowsFrameAndText) {
  const TRenderedPage page(QStringLiteral("<input id=i type=image alt=Go style=\"width:40px;height:20px\">"));
  const TRect content = Input(page, "i")->GetFinalInnerRect();
  EXPECT_EQ(page.Pixel(content.Left, content.Top), 0xC0C0C0u);
  EXPECT_EQ(page.Pixel(content.Right, content.Bottom), 0x8D8D8Du);
  // The text starts one pixel in.
  EXPECT_GT(CountOther(page, 0xFFFFFF, GrowInclusive(content, -1)), 0);
}

TEST(TINPUT_ElementDrawing, NarrowFileFieldKeepsItsButtonInside) {
  const TRenderedPage page(QStringLiteral("<input id=f type=file style=\"width:10px\">"));
  TINPUT_Element& file = *Input(page, "f");
  const TRect content = file.GetFinalInnerRect();
  const TRect border = file.GetFinalBorderRect();
  // The button runs from the content box's left edge, its highlight there, to the
  // right border, its shadow there.
  const int middle = (border.Top + border.Bottom) / 2;
  EXPECT_EQ(page.Pixel(content.Left, middle), 0xFFFFFFu);
  EXPECT_EQ(page.Pixel(content.Left + 1, middle), 0xD4D0C8u);
  EXPECT_EQ(page.Pixel(border.Right - 2, middle), 0x404040u);
}

}  // namespace
