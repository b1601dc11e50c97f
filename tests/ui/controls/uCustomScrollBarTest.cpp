/*
 * Checks the scroll bar's arithmetic without a window: how height, range and page size become
 * button, thumb and ratio, and how clicks, steps and drags turn back into a position. Geometry and
 * position share one scale, the ratio of track units per position unit, so most cases first set
 * the sizes, then recalculate, then move. The setters keep the values in range on their own. The
 * last test draws into an image to see when the geometry is recomputed and that no pixel outside
 * the rectangle changes.
 */
#include "ui/uCustomScrollBar.h"

#include <gtest/gtest.h>

#include <QImage>

#include "platform/gfx/DeviceContext.h"
#include "platform/vcl/VclTestSupport.h"

namespace {

// Brings a bar to a known geometry. The position is left for the caller to set afterwards, since
// it is clamped to the range given here.
void Vertical(TCustomScrollBar& Bar, float aHeight, float aMaxPos, float aLargeChange) {
  Bar.SetHeight(aHeight);
  Bar.SetMaxPos(aMaxPos);
  Bar.SetLargeChange(aLargeChange);
  Bar.Recalculate();
}

}  // namespace

TEST(CustomScrollBar, GeometryByHeight) {
  struct TRow {
    const char* Name;
    float Height, MaxPos, LargeChange, Position;
    // Expected results; Ratio is the distance in track units that the thumb travels for one unit
    // of position.
    float Button, Thumb, Ratio, ThumbTop;
  };
  // At height 100 the buttons take 2 * 17 and leave a track of 66. A thumb of 17 can travel 49, so
  // a range of 500 gives 49 / 500 = 0.098, and position 250 puts the thumb at 17 + 250 * 0.098 =
  // 41.5. At height 45 only 45 - 34 = 11 remains for the thumb.
  const TRow Rows[] = {
      {"too short for buttons: two halves, no thumb", 30, 1, 1, 0, 15, 0, 1, 15},
      {"room for a small thumb", 45, 1, 1, 0, 17, 11, 1, 17},
      {"long range: thumb at its minimum", 100, 500, 100, 250, 17, 17, 0.098f, 41.5f},
      {"range ends at the track's end", 100, 500, 100, 500, 17, 17, 0.098f, 66},
      // The defaults on a 100-unit bar: the thumb fills the track, never more.
      {"short range: thumb capped at the track", 100, 1, 1, 1, 17, 66, 1, 17},
      {"no range at all", 100, 0, 1, 0, 17, 66, 1, 17},
  };
  for (const TRow& Row : Rows) {
    SCOPED_TRACE(Row.Name);
    TCustomScrollBar Bar;
    Vertical(Bar, Row.Height, Row.MaxPos, Row.LargeChange);
    Bar.SetPosition(Row.Position);
    EXPECT_FLOAT_EQ(Bar.ButtonLength(), Row.Button);
    EXPECT_FLOAT_EQ(Bar.ThumbLength(), Row.Thumb);
    EXPECT_NEAR(Bar.ThumbRatio(), Row.Ratio, 1e-6);
    EXPECT_NEAR(Bar.ThumbTop(), Row.ThumbTop, 1e-4);
    EXPECT_GE(Bar.ThumbTop(), Bar.ButtonLength() - 1e-4);
    // ThumbBottom is inclusive, hence the extra 1: with the thumb at 66 it is 82, the last unit
    // before the second button at 83.
    EXPECT_LE(Bar.ThumbBottom(), Row.Height - Bar.ButtonLength() - 1 + 1e-4);
  }
}

TEST(CustomScrollBar, SettersClampAndRaiseOnChange) {
  TCustomScrollBar Bar;
  int Changes = 0;
  // Counts each raise, including those where the position stays the same.
  Bar.OnChange = [&](TObject*) { ++Changes; };
  Bar.SetMaxPos(10);
  Bar.SetPosition(25);
  EXPECT_FLOAT_EQ(Bar.Position(), 10);
  Bar.SetPosition(10);  // unchanged, still raised
  Bar.SetPosition(-3);
  EXPECT_FLOAT_EQ(Bar.Position(), 0);
  EXPECT_EQ(Changes, 4);  // SetMaxPos sets the position too
  Bar.SetPosition(8);
  // Shrinking the range pulls the position along, from 8 down to 5, so it never lies beyond the
  // maximum.
  Bar.SetMaxPos(5);
  EXPECT_FLOAT_EQ(Bar.Position(), 5);
  Bar.SetMaxPos(-1);
  EXPECT_FLOAT_EQ(Bar.MaxPos(), 0);
  EXPECT_FLOAT_EQ(Bar.Position(), 0);
  Bar.SetSmallChange(0.5f);
  // Steps below 1 are raised to 1.
  EXPECT_FLOAT_EQ(Bar.SmallChange(), 1);
  Bar.SetSmallChange(4);
  Bar.SetLargeChange(2);
  // A page may not be smaller than a step: 2 is raised to the small change of 4.
  EXPECT_FLOAT_EQ(Bar.LargeChange(), 4);
  Bar.SetHeight(-5);
  EXPECT_FLOAT_EQ(Bar.Height(), 0);
  Bar.SetButtonSize(QSizeF(21, 19));
  // The button size sets the bar's thickness, which is the width of a vertical bar and, after
  // SetKind, the height of a horizontal one.
  EXPECT_FLOAT_EQ(Bar.Width(), 21);
  Bar.SetKind(sbHorizontal);
  Bar.SetButtonSize(QSizeF(21, 19));
  EXPECT_FLOAT_EQ(Bar.Height(), 19);
}

TEST(CustomScrollBar, ClicksStepsAndPaging) {
  struct TRow {
    const char* Name;
    float Start;
    // Performs the one action under test on a bar already standing at Start.
    std::function<void(TCustomScrollBar&)> Act;
    float Expected;
  };
  // Height 100, buttons 17, MaxPos 500, LargeChange 100, SmallChange 20: the
  // thumb spans 41.5 to 57.5 at position 250.
  const TRow Rows[] = {
      {"first button", 250, [](TCustomScrollBar& b) { b.Click(16); }, 230},
      {"second button", 250, [](TCustomScrollBar& b) { b.Click(83); }, 270},
      {"track before the thumb", 250, [](TCustomScrollBar& b) { b.Click(41); }, 150},
      {"track after the thumb", 250, [](TCustomScrollBar& b) { b.Click(58); }, 350},
      {"paging stops at the end", 450, [](TCustomScrollBar& b) { b.Click(80); }, 500},
      {"on the thumb: follows the pointer", 250, [](TCustomScrollBar& b) { b.Click(41.5f + 4.9f); }, 300},
      {"scroll by 3 wheel steps", 250, [](TCustomScrollBar& b) { b.Scroll(3); }, 190},
      {"large steps up twice", 250, [](TCustomScrollBar& b) { b.DecPosLarge(2); }, 50},
      {"small steps down", 250, [](TCustomScrollBar& b) { b.IncPosSmall(4); }, 330},
      {"drag far past the end", 250, [](TCustomScrollBar& b) { b.SetThumbPosition(1000); }, 500},
      {"drag before the start", 250, [](TCustomScrollBar& b) { b.SetThumbPosition(-50); }, 0},
  };
  // Paging moves by 100 and stepping by 20, so three wheel steps give 250 - 60 = 190. A click on
  // the thumb moves its top to the pointer: (46.4 - 17) / 0.098 = 300.
  for (const TRow& Row : Rows) {
    SCOPED_TRACE(Row.Name);
    TCustomScrollBar Bar;
    Vertical(Bar, 100, 500, 100);
    Bar.SetSmallChange(20);
    Bar.SetPosition(Row.Start);
    Row.Act(Bar);
    EXPECT_NEAR(Bar.Position(), Row.Expected, 0.01);
  }
}

TEST(CustomScrollBar, ThumbDragKeepsWhereItTookHold) {
  TCustomScrollBar Bar;
  Vertical(Bar, 100, 500, 100);
  Bar.SetPosition(250);
  Bar.SetThumbOffset(45.5f);
  // The offset is the distance from the thumb's top to the grip point, 45.5 - 41.5 = 4.
  EXPECT_FLOAT_EQ(Bar.ThumbOffset(), 4);
  // Only the coordinate along the bar counts, so an x of 999 still hits the thumb.
  EXPECT_TRUE(Bar.InsideThumbRect(QPointF(999, 45.5)));
  EXPECT_FALSE(Bar.InsideThumbRect(QPointF(0, 58)));
  // The offset is taken off first: 55.3 - 4 = 51.3, and (51.3 - 17) / 0.098 = 350.
  Bar.SetThumbPosition(45.5f + 9.8f);  // 100 units further
  EXPECT_NEAR(Bar.Position(), 350, 0.01);
  // No track to move in: the position becomes 0, never a division by zero.
  TCustomScrollBar Short;
  // At height 30 the two buttons of 15 use up the whole length.
  Vertical(Short, 30, 10, 1);
  Short.SetPosition(5);
  Short.SetThumbPosition(20);
  EXPECT_FLOAT_EQ(Short.Position(), 0);
}

namespace {

// Counts the geometry passes and still runs the base version, so the bar draws with real values.
class TCountingBar : public TCustomScrollBar {
 public:
  int Recalculations = 0;

 protected:
  void RecalculateVertical() override {
    ++Recalculations;
    TCustomScrollBar::RecalculateVertical();
  }
};

}  // namespace

TEST(CustomScrollBar, DrawRescalesOnlyOnARealChangeAndPaintsInTheRect) {
  EnsureApplication();
  // Larger than the bar on every side, and filled with one colour, so that painting outside the
  // rectangle shows up.
  QImage Image(40, 260, QImage::Format_RGB32);
  Image.fill(0xFF00FF00);
  gfx::TDeviceContext DC(Image);
  TCountingBar Bar;
  Bar.SetHeight(50);
  Bar.SetMaxPos(500);
  Bar.SetLargeChange(100);
  struct TRow {
    int Pixels;
    int Recalculations;
    float Height;
  };
  // The rectangle is inclusive, hence the - 1, and the ratio of 2 halves the pixels: 200 become
  // 100 and 201 become 100.5. The third row repeats the second and must not add a pass; the fourth
  // changes the height back and does.
  for (const TRow Row : {TRow{200, 1, 100}, TRow{201, 2, 100.5f}, TRow{201, 2, 100.5f}, TRow{200, 3, 100}}) {
    Bar.Draw(TRect{4, 10, 37, 10 + Row.Pixels - 1}, TRect{}, &DC, false, false, false, 2);
    EXPECT_EQ(Bar.Recalculations, Row.Recalculations);
    EXPECT_FLOAT_EQ(Bar.Height(), Row.Height);
  }
  // The bar stays inside its rectangle.
  EXPECT_EQ(Image.pixel(3, 100), 0xFF00FF00u);
  EXPECT_EQ(Image.pixel(38, 100), 0xFF00FF00u);
  EXPECT_EQ(Image.pixel(20, 9), 0xFF00FF00u);
  // The tallest rectangle ends at 10 + 201 - 1 = 210, so 211 is the first row below it.
  EXPECT_EQ(Image.pixel(20, 211), 0xFF00FF00u);
  EXPECT_NE(Image.pixel(20, 100), 0xFF00FF00u);
  // A ratio of zero draws nothing and keeps the geometry.
  Bar.Draw(TRect{4, 10, 37, 100}, TRect{}, &DC, false, false, false, 0);
  EXPECT_EQ(Bar.Recalculations, 3);
}
