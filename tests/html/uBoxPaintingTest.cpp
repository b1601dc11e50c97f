// Box painting on small offscreen pictures: outlines, the inspector's highlight,
// backgrounds of the root elements, inline boxes over lines, list markers, text
// decoration and the text runs.
#include <gtest/gtest.h>

#include "RenderedPage.h"
#include "html/document/uDocumentStatus.h"
#include "html/dom/uTextNode.h"
#include "html/layout/uFinalRects.h"
#include "html/layout/uListInfo.h"

namespace {
constexpr quint32 kWhite = 0xFFFFFF;
constexpr quint32 kBlack = 0x000000;
constexpr quint32 kRed = 0xFF0000;
constexpr quint32 kBlue = 0x0000FF;
constexpr quint32 kLime = 0x00FF00;

QString BoxAt(const char* aExtra) {
  return QStringLiteral("<div id=box style='position:absolute; left:10px; top:10px; width:20px; height:10px; %1'></div>")
      .arg(QLatin1String(aExtra));
}
}  // namespace

// An outline of width 2 around the border box (10,10)-(29,19) covers (8,8)-(31,21).
TEST(BoxPainting, OutlineLiesOutsideTheBorderBox) {
  const TRenderedPage page(BoxAt("outline:2px solid black"));
  EXPECT_EQ(page.Count(kBlack, 8, 8, 31, 21), 24 * 14 - 20 * 10);
  EXPECT_EQ(page.Count(kBlack, 0, 0, 399, 100), 24 * 14 - 20 * 10);
  EXPECT_EQ(page.Pixel(8, 8), kBlack);
  EXPECT_EQ(page.Pixel(31, 21), kBlack);
  EXPECT_EQ(page.Pixel(10, 10), kWhite);
}

// An inverting outline over white turns every pixel of its band black once: a
// corner inverted twice would stay white.
TEST(BoxPainting, InvertingOutlineFlipsNoCornerTwice) {
  const TRenderedPage page(BoxAt("outline:2px solid invert"));
  for (const auto& [x, y] : {std::pair{8, 8}, {31, 8}, {8, 21}, {31, 21}, {9, 9}, {30, 20}})
    EXPECT_EQ(page.Pixel(x, y), kBlack) << x << "," << y;
  EXPECT_EQ(page.Count(kBlack, 0, 0, 399, 100), 24 * 14 - 20 * 10);
}

// The inspector's highlight inverts the border box inside a red frame; an empty box
// gets the frame alone.
TEST(BoxPainting, InspectorHighlightOfAnEmptyBoxIsAFrameOnly) {
  const TRenderedPage page(BoxAt("") + QStringLiteral("<div id=empty style='position:absolute; left:100px; top:10px; "
                                                      "width:0; height:0'></div>"));
  TDocument& document = page.Document();
  document.FSelectedNode = page.ById(QStringLiteral("box"));
  EXPECT_EQ(page.Image(true).pixel(15, 15) & 0xFFFFFFu, kBlack);
  EXPECT_GT(page.Count(kRed, 7, 7, 32, 22), 0);
  document.FSelectedNode = page.ById(QStringLiteral("empty"));
  (void)page.Image(true);
  EXPECT_GT(page.Count(kRed, 97, 7, 103, 13), 0);
  EXPECT_EQ(page.Count(kBlack, 0, 0, 399, 100), 0);
}

// Hidden boxes paint neither their box nor their text.
TEST(BoxPainting, VisibilityHiddenPaintsNothing) {
  const TRenderedPage page(BoxAt("background:red; visibility:hidden") +
                           QStringLiteral("<p style='visibility:hidden; position:absolute; top:50px'>xxx</p>"));
  EXPECT_EQ(page.Count(kWhite, 0, 0, 399, 100), 400 * 101);
}

// A clipped run that touches the clip only with its right edge is still drawn;
// one pixel further is not. While printing Repaint asks for nothing.
TEST(BoxPainting, TextRunsAndRepaint) {
  const TRenderedPage page(QStringLiteral("<p id=p>x</p>"));
  auto* const text = dynamic_cast<TTextNode*>(page.ById(QStringLiteral("p"))->firstChild());
  ASSERT_NE(text, nullptr);
  const TRect run{50, 50, 65, 65};
  EXPECT_TRUE(text->DrawTextString(QStringLiteral("x"), run, true, TRect{0, 0, 50, 100}));
  EXPECT_FALSE(text->DrawTextString(QStringLiteral("x"), run, true, TRect{0, 0, 49, 100}));
  TDocument& document = page.Document();
  document.SetIsPrinting(true);
  text->Repaint();
  EXPECT_FALSE(document.PendingRedraw());
  EXPECT_NE(document.DocStatus(), DOC_STATUS_DRAWING);
}

// A BODY background with none on HTML fills the whole canvas; with an HTML
// background BODY keeps to its border box.
TEST(RootPainting, BodyBackgroundFillsTheCanvasUnlessHtmlHasOne) {
  const TRenderedPage bodyOnly(QStringLiteral("<style>body{margin:20px; background:lime; height:30px}</style>"));
  EXPECT_EQ(bodyOnly.Pixel(2, 2), kLime);
  EXPECT_EQ(bodyOnly.Pixel(399, 599), kLime);
  const TRenderedPage both(
      QStringLiteral("<style>html{background:blue} body{margin:20px; background:lime; height:30px}</style>"));
  EXPECT_EQ(both.Pixel(2, 2), kBlue);
  EXPECT_EQ(both.Pixel(399, 599), kBlue);
  EXPECT_EQ(both.Pixel(25, 25), kLime);
  EXPECT_EQ(both.Pixel(25, 55), kBlue);
}

// An inline element over three lines shows its left border on the first line and
// its right border on the last; a background image repeats on the later lines
// only for repeat and repeat-x.
TEST(BoxPainting, InlineBoxFragmentsOverThreeLines) {
  for (const auto& [repeat, laterImage] : {std::pair{"repeat", true}, {"repeat-x", true}, {"repeat-y", false},
                                           {"no-repeat", false}}) {
    const TRenderedPage page(QStringLiteral("<div style='width:64px'><span id=s style='border:2px solid; "
                                            "background-repeat:%1'>aaa bbb ccc</span></div>")
                                 .arg(QLatin1String(repeat)));
    const QList<TBoxFragment> fragments = page.ById(QStringLiteral("s"))->GetInlineBoxFragments();
    ASSERT_EQ(fragments.size(), 3) << repeat;
    const quint32 image = laterImage ? 16u : 0u;
    EXPECT_EQ(fragments[0].Edges, 27u) << repeat;
    EXPECT_EQ(fragments[1].Edges, 10u | image) << repeat;
    EXPECT_EQ(fragments[2].Edges, 14u | image) << repeat;
    EXPECT_LT(fragments[0].Rect.Top, fragments[1].Rect.Top);
  }
}

// A disc marker stands left of the item's first line, in the item's colour; a
// list-style image that never loaded falls back to the type's marker.
TEST(BoxPainting, ListMarkers) {
  for (const char* style : {"list-style:disc", "list-style:square url(missing.png)"}) {
    const TRenderedPage page(
        QStringLiteral("<ul style='margin:0; padding-left:40px; color:red; %1'><li>x</li></ul>").arg(QLatin1String(style)));
    EXPECT_GT(page.Count(kRed, 0, 0, 39, 20), 4) << style;
  }
}

// Underlines are 1 pixel thick for a descent of 4 and 2 for a descent of 12; white
// space draws no glyphs but still carries its decoration.
TEST(BoxPainting, UnderlineThicknessFollowsTheDescent) {
  for (const auto& [size, rows] : {std::pair{16, 1}, {48, 2}}) {
    const TRenderedPage page(QStringLiteral("<p style='margin:0; font-size:%1px; text-decoration:underline'>"
                                            "<span>\u00A0\u00A0</span></p>")
                                 .arg(size));
    int drawnRows = 0;
    for (int y = 0; y < 100; ++y)
      if (page.Count(kBlack, 0, y, 399, y) > 0) ++drawnRows;
    EXPECT_EQ(drawnRows, rows) << size;
  }
}

// Decoration rows: an unset offset draws nothing, a thickness of 3 three rows.
TEST(BoxPainting, DecorationRowsOfATextNode) {
  const TRenderedPage page(QStringLiteral("<p id=p style='margin:0'>\u00A0\u00A0</p>"));
  auto* const text = dynamic_cast<TTextNode*>(page.ById(QStringLiteral("p"))->firstChild());
  ASSERT_NE(text, nullptr);
  constexpr qint32 kUnset = -2097152;
  text->DrawTextDecoration(3, kUnset, kUnset, kUnset, 0x000000);
  EXPECT_EQ(page.Count(kBlack, 0, 0, 399, 100), 0);
  text->DrawTextDecoration(3, kUnset, kUnset, -2, 0x000000);
  const int baseline = text->FinalCoords.baseline;
  for (int row = 0; row < 3; ++row) EXPECT_GT(page.Count(kBlack, 0, baseline + 2 + row, 399, baseline + 2 + row), 0);
  EXPECT_EQ(page.Count(kBlack, 0, baseline + 5, 399, baseline + 5), 0);
  EXPECT_EQ(page.Count(kBlack, 0, baseline + 1, 399, baseline + 1), 0);
}

// A circle marker of IdxWidth 6 at ratio 1 is the outline of the ellipse in a
// 6-pixel square, drawn with a 1-pixel pen: hollow in the middle.
TEST(BoxPainting, CircleMarkerOfSixPixels) {
  const TRenderedPage page(QStringLiteral("<ul style='margin:0; padding-left:40px; color:red; list-style:circle'>"
                                          "<li id=li>x</li></ul>"));
  auto* const list = dynamic_cast<TListInfo*>(page.ById(QStringLiteral("li"))->NodeInfo.get());
  ASSERT_NE(list, nullptr);
  list->IdxWidth = 6.0f;
  const QImage image = page.Image(true);
  int left = 1000, top = 1000, right = -1, bottom = -1;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x)
      if ((image.pixel(x, y) & 0xFFFFFFu) == kRed) {
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x);
        bottom = std::max(bottom, y);
      }
  ASSERT_GE(right, 0);
  EXPECT_LE(right - left + 1, 6);
  EXPECT_LE(bottom - top + 1, 6);
  EXPECT_GE(right - left + 1, 5);
  EXPECT_EQ(image.pixel((left + right) / 2, (top + bottom) / 2) & 0xFFFFFFu, kWhite);
}

// A box that scrolls paints its bars on the screen, never on paper.
TEST(BoxPainting, ScrollBarsOnScreenOnly) {
  const TRenderedPage page(QStringLiteral("<div id=box style='float:left; overflow:scroll; width:100px; height:60px'>"
                                          "<div style='width:300px; height:200px'></div></div>"));
  const TElement* const box = page.ById(QStringLiteral("box"));
  ASSERT_TRUE(box->GetCanScrollVert());
  const TRect bar = box->GetFinalScrollBarVertRect();
  const auto barPixels = [&page, &bar] {
    return InclusiveRectWidth(bar) * InclusiveRectHeight(bar) -
           page.Count(kWhite, bar.Left, bar.Top, bar.Right, bar.Bottom);
  };
  EXPECT_GT(barPixels(), InclusiveRectWidth(bar) * InclusiveRectHeight(bar) / 2);
  page.Document().SetIsPrinting(true);
  (void)page.Image(true);
  EXPECT_EQ(barPixels(), 0);
  page.Document().SetIsPrinting(false);
}
