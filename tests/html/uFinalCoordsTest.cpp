// Positioned boxes, final coordinates, clip rectangles and the point tests, on pages
// laid out in the box font and rendered offscreen.
#include <gtest/gtest.h>

#include <limits>

#include "RenderedPage.h"
#include "html/layout/uCoordOrigInfo.h"
#include "html/layout/uFinalRects.h"

namespace {
struct TPlaceCase {
  const char* Name;
  const char* Style;
  int Left;
  int Top;
  int ContentWidth;
};
}  // namespace

// Absolutely positioned boxes inside a positioned root at (50, 40) that is 200
// wide, and relative offsets of boxes in flow at (50, 140).
TEST(PositionedBoxes, PlaceAndSizeInTheirContainingBlock) {
  const TPlaceCase cases[] = {
      // Left and right auto keep the static position the flow gave (under the
      // 100-pixel block before it).
      {"absolute with auto offsets stays put", "position:absolute; width:30px", 50, 140, 30},
      {"absolute with left and top", "position:absolute; left:20px; top:5px; width:30px", 70, 45, 30},
      {"absolute from the right", "position:absolute; right:20px; top:0; width:30px", 200, 40, 30},
      // 200 less 10 and 10 less its own 2-pixel borders and 3-pixel paddings.
      {"absolute width from offsets", "position:absolute; left:10px; right:10px; top:0; border:2px solid; padding:3px",
       60, 40, 170},
      {"relative left 5 right 7 moves right", "position:relative; left:5px; right:7px", 55, 140, 200},
      {"relative right 7 moves left", "position:relative; right:7px", 43, 140, 200},
      {"relative auto stays", "position:relative", 50, 140, 200},
      {"relative top and bottom", "position:relative; bottom:4px", 50, 136, 200},
  };
  for (const TPlaceCase& c : cases) {
    const TRenderedPage page(QStringLiteral("<div id=root style='position:relative; left:50px; top:40px; width:200px'>"
                                            "<div style='height:100px'></div><div id=box style='%1'></div></div>")
                                 .arg(QLatin1String(c.Style)));
    const TElement* const box = page.ById(QStringLiteral("box"));
    ASSERT_NE(box, nullptr) << c.Name;
    EXPECT_EQ(box->FinalCoords.left, c.Left) << c.Name;
    EXPECT_EQ(box->FinalCoords.top, c.Top) << c.Name;
    EXPECT_EQ(box->Style->Actual.width, c.ContentWidth) << c.Name;
  }
}

// A fixed box keeps its place in the view port while the page scrolls under it.
TEST(PositionedBoxes, FixedBoxStaysInTheViewPortWhenTheDocumentScrolls) {
  TRenderOptions options = TRenderedPage::Options();
  options.Scroll = QPointF(0, 100);
  const TRenderedPage page(QStringLiteral("<div id=flow style='height:2000px'></div>"
                                          "<div id=fixed style='position:fixed; left:10px; top:20px; width:5px'></div>"),
                           options);
  const TRenderedPage still(QStringLiteral("<div id=flow style='height:2000px'></div>"
                                           "<div id=fixed style='position:fixed; left:10px; top:20px; width:5px'></div>"));
  EXPECT_EQ(page.ById(QStringLiteral("flow"))->FinalCoords.top, -100);
  EXPECT_EQ(still.ById(QStringLiteral("flow"))->FinalCoords.top, 0);
  for (const TRenderedPage* p : {&page, &still}) {
    EXPECT_EQ(p->ById(QStringLiteral("fixed"))->FinalCoords.top, 20);
    EXPECT_EQ(p->ById(QStringLiteral("fixed"))->FinalCoords.left, 10);
  }
}

namespace {
struct TZoomCase {
  const char* Offsets;
  float LeftDouble;
  int Left;
  float TopDouble;
  int Top;
};
}  // namespace

// At a pixel ratio of 1.5 the unrounded device values keep the fraction and the
// integers round half away from zero.
TEST(FinalCoords, ZoomRoundsHalfAwayFromZero) {
  const TZoomCase cases[] = {
      {"left:0; top:10px", 0.0f, 0, 15.0f, 15},
      {"left:0; top:10.3px", 0.0f, 0, 15.45f, 15},
      {"left:10.2px; top:0", 15.3f, 15, 0.0f, 0},
      {"left:-10.2px; top:0", -15.3f, -15, 0.0f, 0},
  };
  for (const TZoomCase& c : cases) {
    const TRenderedPage page(
        QStringLiteral("<div id=box style='position:relative; %1'>x</div>").arg(QLatin1String(c.Offsets)),
        TRenderedPage::Options(400.0f, 1.5f));
    const TFinalCoords& f = page.ById(QStringLiteral("box"))->FinalCoords;
    EXPECT_NEAR(f.left_double, c.LeftDouble, 1e-4) << c.Offsets;
    EXPECT_EQ(f.left, c.Left) << c.Offsets;
    EXPECT_NEAR(f.top_double, c.TopDouble, 1e-4) << c.Offsets;
    EXPECT_EQ(f.top, c.Top) << c.Offsets;
  }
}

// An origin whose box did not change since the last pass keeps its subtree's
// coordinates, unless the document is recalculating or scrolling.
TEST(FinalCoords, UnchangedOriginKeepsItsChildren) {
  const TRenderedPage page(
      QStringLiteral("<div id=origin style='display:inline-block; width:100px'><div id=child>x</div></div>"));
  TDocument& document = page.Document();
  TElement* const child = page.ById(QStringLiteral("child"));
  ASSERT_TRUE(page.ById(QStringLiteral("origin"))->Style->FCo_IsCoordSystemOrigin);
  const qint32 settled = child->FinalCoords.top;
  child->FinalCoords.top = 999;  // a mark the walk would overwrite
  document.SetRecalculateFlag = false;
  document.SetFinalCoordsAndStacking();
  EXPECT_EQ(child->FinalCoords.top, 999);
  document.IsScrolling = true;
  document.SetFinalCoordsAndStacking();
  EXPECT_EQ(child->FinalCoords.top, settled);
}

// Coordinates far outside the integer range give its ends, never undefined values.
TEST(FinalCoords, HugeOffsetsSaturate) {
  const TRenderedPage page(QStringLiteral("<div id=box style='position:relative; left:30000000000px; top:-30000000000px'>x</div>"));
  const TFinalCoords& f = page.ById(QStringLiteral("box"))->FinalCoords;
  EXPECT_EQ(f.left, std::numeric_limits<qint32>::max());
  EXPECT_EQ(f.top, std::numeric_limits<qint32>::min());
}

// The rectangles of a box at (10, 20) with margin 1, border 2 and padding 3.
TEST(FinalRects, EdgesAndPointTests) {
  const TRenderedPage page(QStringLiteral(
      "<div id=box style='position:absolute; left:10px; top:20px; width:30px; height:0; margin:1px; "
      "border:2px solid; padding:3px'></div><div id=empty style='position:absolute; left:0; top:0; width:0'></div>"));
  const TElement* const box = page.ById(QStringLiteral("box"));
  EXPECT_EQ(box->GetFinalBorderRect(), (TRect{11, 21, 11 + 2 + 3 + 30 + 3 + 2 - 1, 21 + 2 + 3 + 3 + 2 - 1}));
  const TRect border = box->GetFinalBorderRect();
  EXPECT_EQ(box->GetClippingRect(), (TRect{border.Left - 3, border.Top - 3, border.Right + 3, border.Bottom + 3}));
  const TRect inner = page.ById(QStringLiteral("empty"))->GetFinalInnerRect();
  EXPECT_EQ(inner.Right, inner.Left - 1);
  EXPECT_TRUE(box->PointInsideNode(TPoint{border.Right, border.Top}));
  EXPECT_FALSE(box->PointInsideNode(TPoint{border.Right + 1, border.Top}));
}

// Overflow hidden with a scroll bar clips the children to the padding box less the
// bar, and a clipped child under the point but outside that clip is not hit.
TEST(Clipping, ScrollingBoxClipsToItsPaddingBoxLessTheBar) {
  const TRenderedPage page(QStringLiteral(
      "<div id=box style='float:left; overflow:scroll; width:100px; height:50px; padding:2px'>"
      "<div id=wide style='width:300px; height:200px'></div></div>"));
  TDocument& document = page.Document();
  const TElement* const box = page.ById(QStringLiteral("box"));
  const TElement* const wide = page.ById(QStringLiteral("wide"));
  ASSERT_TRUE(box->GetCanScrollVert());
  const int bar = static_cast<int>(document.ScrollBarControlData_modf.Size.width());
  const TRect padding = box->GetFinalPaddingRect();
  const TRect clip = box->GetChildClipRect();
  EXPECT_EQ(clip.Left, padding.Left);
  EXPECT_EQ(clip.Right, padding.Right - bar);
  EXPECT_EQ(box->GetChildrenClipRect(), clip);
  ASSERT_TRUE(wide->HasStatus(TNodeExt::ISCLIPPED));
  EXPECT_TRUE(wide->PointInsideNode(TPoint{clip.Left + 3, clip.Top + 3}));
  EXPECT_FALSE(wide->PointInsideNode(TPoint{clip.Right + 5, clip.Top + 3}));
  bool clipped = false;
  TRect settings;
  wide->GetClippingSettings(clipped, settings);
  EXPECT_TRUE(clipped);
  EXPECT_EQ(settings, clip);
}

// An absolutely positioned box inside a line keeps its place on that line: it never
// moves to a new line however little room is left, and later text flows as if it
// were not there.
TEST(PositionedBoxes, AbsoluteInlineBoxNeverBreaksItsLine) {
  const TRenderedPage page(QStringLiteral("<div style='width:100px'>aaaaa<img id=abs style='position:absolute; "
                                          "width:80px; height:10px'>b</div>"));
  const TElement* const box = page.ById(QStringLiteral("abs"));
  ASSERT_NE(box, nullptr);
  // The picture stands on the line's baseline (12 of the box font): 10 high, top 2.
  EXPECT_EQ(box->FinalCoords.top, 2);
  EXPECT_EQ(box->FinalCoords.left, 80);
}
