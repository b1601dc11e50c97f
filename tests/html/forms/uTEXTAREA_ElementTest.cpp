/*
 * Renders small pages of text areas and checks parsed attributes, box sizes, sent values, caret
 * moves, clipboard use and drawing. Each test builds its own page, finds an element by id through
 * Area and drives it by direct calls. Sent turns the form data into name=value strings, so one
 * comparison covers both. Caret, selection and scroll position carry over from step to step within
 * a test, so the order of its calls matters.
 */
#include <gtest/gtest.h>

#include "RenderedPage.h"
#include "foundation/uFormDataSet.h"
#include "html/forms/uTEXTAREA_Element.h"
#include "html/layout/uScrollBarInfo.h"
#include "html/layout/uTextInfo.h"
#include "support/FakeClipboard.h"

namespace {
// EXPECT is used because the bare return inside ASSERT does not compile in a function that returns
// a reference.
TTEXTAREA_Element& Area(const TRenderedPage& aPage, const char* aId) {
  auto* const area = dynamic_cast<TTEXTAREA_Element*>(aPage.ById(QString::fromLatin1(aId)));
  EXPECT_NE(area, nullptr) << aId;
  return *area;
}

// An empty list is the answer for a control that is not successful, which is how the disabled and
// unnamed areas are checked.
QStringList Sent(TTEXTAREA_Element& aArea) {
  QStringList pairs;
  if (!aArea.IsSuccessful(-1)) return pairs;
  TFormDataSetList list;
  aArea.GetFormDataSet(list);
  for (int i = 0; i < list.Count(); ++i) pairs << list[i]->Name + u'=' + list[i]->Value;
  return pairs;
}
}  // namespace

TEST(TextAreaElement, AttributesAndTheBoxFromRowsAndColumns) {
  const TRenderedPage page(QStringLiteral(
      "<textarea id=plain></textarea><textarea id=sized rows=3 cols=10></textarea>"
      "<textarea id=css rows=3 cols=10 style='width:50px;height:20px'></textarea>"
      "<textarea id=zero rows=0 cols=0></textarea><textarea id=letters rows=3a cols=7></textarea>"
      "<textarea id=inl style='display:inline'></textarea><textarea id=blk style='display:block'></textarea>"
      "<textarea id=gone style='display:none'></textarea>"));
  // Missing rows and cols give 2 and 20. Zero is treated differently for each: rows=0 falls back
  // to 2, cols=0 becomes 1. rows=3a also gives 2, so the leading digit is not used.
  const struct {
    const char* id;
    qint32 rows, cols;
    quint8 wrap;
  } attributes[] = {{"plain", 2, 20, 2}, {"sized", 3, 10, 2}, {"zero", 2, 1, 2}, {"letters", 2, 7, 2}};
  for (const auto& a : attributes) {
    const TTEXTAREA_Element& area = Area(page, a.id);
    EXPECT_EQ(area.FRows, a.rows) << a.id;
    EXPECT_EQ(area.FCols, a.cols) << a.id;
    EXPECT_EQ(area.FWrap, a.wrap) << a.id;
  }
  const TTEXTAREA_Element& sized = Area(page, "sized");
  // ASSERT stops the test here, since the next line reads through the pointer.
  ASSERT_NE(sized.TextInfo, nullptr);
  EXPECT_FLOAT_EQ(sized.Style->Used.width.Value, 10.0f * sized.TextInfo->xWidth);
  EXPECT_FLOAT_EQ(sized.Style->Used.height.Value, 3.0f * sized.GetTextLineHeight());
  // The same rows and cols as above, but the style's width and height win over them.
  const TTEXTAREA_Element& css = Area(page, "css");
  EXPECT_FLOAT_EQ(css.Style->Used.width.Value, 50.0f);
  EXPECT_FLOAT_EQ(css.Style->Used.height.Value, 20.0f);
  EXPECT_TRUE(Area(page, "inl").Style->FCo_IsInLineBlock);
  EXPECT_TRUE(Area(page, "blk").Style->FCo_IsBlockNode);
  EXPECT_TRUE(Area(page, "gone").Style->FSp_Ignore);
}

TEST(TextAreaElement, ValueSentByWrapMode) {
  const TRenderedPage page(QStringLiteral(
      "<textarea id=off name=off wrap=OFF>one two\r\nthree</textarea>"
      "<textarea id=soft name=soft cols=4>abc def</textarea>"
      "<textarea id=hard name=hard cols=4 wrap=physical>abc def</textarea>"
      "<textarea id=odd name=odd cols=4 wrap=sideways>abc def</textarea>"
      "<textarea id=unnamed>text</textarea><textarea id=dis name=dis disabled>text</textarea>"));
  // The mode is matched without regard to case, and the line break goes out as CR LF.
  EXPECT_EQ(Sent(Area(page, "off")), QStringList{"off=one two\r\nthree"});
  // Four columns break the text into "abc " and "def". The soft break shows in the row count but
  // not in the value sent.
  EXPECT_EQ(Area(page, "soft").GetTextRowCount(), 2);
  EXPECT_EQ(Sent(Area(page, "soft")), QStringList{"soft=abc def"});
  // A hard wrap sends the row break as CR LF and keeps the space that ended the row.
  EXPECT_EQ(Sent(Area(page, "hard")), QStringList{"hard=abc \r\ndef"});
  // An unknown mode sends the text without row breaks, like soft, yet is still listed as
  // "unknown". That check reads the last property, so it depends on the order of the list.
  EXPECT_EQ(Sent(Area(page, "odd")), QStringList{"odd=abc def"});
  QStringList names, values;
  Area(page, "odd").GetAllPropertiesAsText(names, values);
  EXPECT_EQ(values.last(), "unknown");
  EXPECT_EQ(Sent(Area(page, "unnamed")), QStringList());
  EXPECT_EQ(Sent(Area(page, "dis")), QStringList());
}

TEST(TextAreaElement, CaretMovesKeepTheCaretLineInView) {
  const TRenderedPage page(QStringLiteral("<textarea id=t rows=3 wrap=off>1\n2\n3\n4\n5\n6\n7</textarea>"));
  TTEXTAREA_Element& area = Area(page, "t");
  ASSERT_TRUE(area.GetCanScrollVert());
  area.SetCaretPos(0);
  constexpr quint16 kDown = 0x28;
  area.OnKeyDown(kDown, 4, {});
  EXPECT_EQ(area.GetCurrentTextLineIdx(), 4);
  const TLayoutRectF view = area.GetUsedContentsRect();
  const float line = area.GetTextLineHeight();
  EXPECT_FLOAT_EQ(area.FScrollBarInfo->ScrollBarVertPos(), 5.0f * line - (view.Bottom - view.Top + 1.0f));
}

TEST(TextAreaElement, ClicksAndDragsPlaceTheCaret) {
  const TRenderedPage page(QStringLiteral("<textarea id=t rows=2 cols=20 wrap=off>ab\ncdef\ngh\nij</textarea>"));
  TTEXTAREA_Element& area = Area(page, "t");
  const TRect contents = area.GetFinalContentsRect();
  // A y coordinate two pixels inside the row, valid only while the box is not scrolled.
  const auto row = [&](int aRow) {
    return contents.Top + static_cast<int>(area.GetTextLineHeight() * static_cast<float>(aRow)) + 2;
  };
  // A click right of "ab" goes to the end of that row, not into the next one.
  area.SetTextSelectionStart({contents.Right - 2, row(0)});
  EXPECT_EQ(area.GetCaretPos(), 2);
  // The line break counts as one character: a, b and the break take 0 to 2, so "cdef" starts at 3.
  area.SetTextSelectionStart({contents.Left + 1, row(1)});
  EXPECT_EQ(area.GetCaretPos(), 3);
  const TRenderedPage tall(QStringLiteral("<textarea id=t rows=4 wrap=off>one</textarea>"));
  TTEXTAREA_Element& below = Area(tall, "t");
  const TRect inside = below.GetFinalContentsRect();
  // A click under the only row puts the caret at the end of the text.
  below.SetTextSelectionStart({inside.Left + 1, inside.Bottom - 1});
  EXPECT_EQ(below.GetCaretPos(), 3);
  // Dragged below the box: one bar height down per move, to the end of the row
  // under the pointer.
  area.FClicked = true;
  const float before = area.FScrollBarInfo->ScrollBarVertPos();
  area.SetTextSelectionEnd({contents.Left + 1, contents.Bottom + 5});
  EXPECT_GT(area.FScrollBarInfo->ScrollBarVertPos(), before);
  EXPECT_TRUE(area.GetHasSelectedText());
  // The anchor is still the click on row 1; the click in the other area did not touch it.
  EXPECT_EQ(area.GetSelStart(), 3);
}

TEST(TextAreaElement, ClipboardThroughTheService) {
  const TRenderedPage page(QStringLiteral("<textarea id=t wrap=off>abc</textarea><textarea id=ro readonly>x</textarea>"));
  const TInstalledFakeClipboard clipboard;
  TTEXTAREA_Element& area = Area(page, "t");
  area.SetCaretPos(3);
  clipboard->Put(QStringLiteral("1\n2"));
  area.PasteText();
  // The value holds a line break as a single CR, while the clipboard gets CR LF, as the cut below
  // shows.
  EXPECT_EQ(area.GetValue(), "abc1\r2");
  area.SelectAllText();
  area.CutText();
  EXPECT_EQ(clipboard->Texts().last(), "abc1\r\n2");
  EXPECT_EQ(area.GetValue(), "");
  // Read-only: copied, never changed; a reset makes it editable only when the
  // attribute says so.
  TTEXTAREA_Element& readOnly = Area(page, "ro");
  readOnly.SelectAllText();
  readOnly.CutText();
  readOnly.CopyText();
  EXPECT_EQ(readOnly.GetValue(), "x");
  EXPECT_EQ(clipboard->Texts().last(), "x");
  readOnly.ResetControls();
  EXPECT_TRUE(readOnly.FReadOnly);
}

TEST(TextAreaElement, CaretOfAnEmptyBoxAndRightToLeftLines) {
  const TRenderedPage page(
      QStringLiteral("<textarea id=e></textarea><br><textarea id=r dir=rtl cols=20 wrap=off>ab</textarea>"));
  TTEXTAREA_Element& empty = Area(page, "e");
  const TRect contents = empty.GetFinalContentsRect();
  // Focus is set by hand, so only FShowCaret differs between the two images.
  empty.FFocused = true;
  page.Document().FShowCaret = false;
  // The mask drops the alpha byte. White means no caret at the left edge, black means it is drawn.
  EXPECT_EQ(page.Image(true).pixel(contents.Left, contents.Top + 2) & 0xFFFFFFu, 0xFFFFFFu);
  page.Document().FShowCaret = true;
  EXPECT_EQ(page.Image(true).pixel(contents.Left, contents.Top + 2) & 0xFFFFFFu, 0u);

  TTEXTAREA_Element& rtl = Area(page, "r");
  TRect line;
  QString text;
  qint32 start = 0;
  ASSERT_TRUE(rtl.GetTextLineRect(0, line, text, start));
  EXPECT_EQ(text, "ab");
  // Two letters fill little of the 20 columns, so equal right edges show that the line is set from
  // the right.
  EXPECT_EQ(line.Right, rtl.GetFinalContentsRect().Right);
}
