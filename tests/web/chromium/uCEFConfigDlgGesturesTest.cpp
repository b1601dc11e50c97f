// The Gestures page's rows, their pictures and the preview.
#include "CEFConfigDlgFixture.h"
#include "platform/vcl/StandardGestures.h"
#include "web/chromium/uGesturePoints.h"

namespace {

using CEFConfigDlgGestures = CEFConfigDlgFixture;

// Finds each row's five controls by a fixed name with the gesture number behind it, from 1 and not
// from 0. The same number is each control's Tag.
TEST_F(CEFConfigDlgGestures, ThirtyFourRowsStackedInGestureOrder) {
  Run([](TCEFConfigDlg& Dialog) {
    // Starts below zero so that a first row at Top 0 passes the strict comparison.
    int LastTop = -1;
    for (int N = 1; N <= kStandardGestureCount; ++N) {
      SCOPED_TRACE(N);
      const QString Number = QString::number(N);
      auto* Row = Named<TPanel>(Dialog, QStringLiteral("ActionPnl") + Number);
      auto* Button = Named<TSpeedButton>(Dialog, QStringLiteral("ActionBtn") + Number);
      auto* NamePanel = Named<TPanel>(Dialog, QStringLiteral("ActionNamePnl") + Number);
      auto* Combo = Named<TComboBox>(Dialog, QStringLiteral("ActionTaskCb") + Number);
      auto* Label = Named<TLabel>(Dialog, QStringLiteral("ActionNameLbl") + Number);
      // Stops the lambda at the first missing control, before the pointers are used.
      ASSERT_TRUE(Row && Button && NamePanel && Combo && Label);
      for (const TComponent* Control : std::initializer_list<const TComponent*>{Row, Button, NamePanel, Combo, Label})
        EXPECT_EQ(Control->Tag(), N);
      EXPECT_EQ(Row->Parent(), Dialog.ActionsSbx);
      EXPECT_GT(Row->Top(), LastTop);
      LastTop = Row->Top();
      EXPECT_EQ(Combo->ItemCount(), 12);
      // No resource pictures in the tests: every glyph is drawn.
      EXPECT_FALSE(Button->Glyph().Empty());
    }
    EXPECT_EQ(Named<TLabel>(Dialog, QStringLiteral("ActionNameLbl1"))->Caption(), QStringLiteral("Left"));
    EXPECT_EQ(Named<TLabel>(Dialog, QStringLiteral("ActionNameLbl34"))->Caption(), QStringLiteral("Chevron Right"));
    EXPECT_EQ(Named<TComboBox>(Dialog, QStringLiteral("ActionTaskCb1"))->ItemText(11),
              QStringLiteral("Reopen closed tab"));
    // With the label of row 34 above, this fixes the end of the rows: there is a row 34 and no row
    // 35.
    EXPECT_EQ(Named<TPanel>(Dialog, QStringLiteral("ActionPnl35")), nullptr);
  });
}

TEST_F(CEFConfigDlgGestures, AClickPlaysItsGestureAndTagZeroDoesNothing) {
  Run([](TCEFConfigDlg& Dialog) {
    auto* Square = Named<TSpeedButton>(Dialog, QStringLiteral("ActionBtn23"));
    ASSERT_NE(Square, nullptr);
    Square->Click();
    EXPECT_EQ(Dialog.GesturePreview1->GestureID(), 23);
    EXPECT_EQ(Dialog.GesturePreview1->Points(), StandardGesturePoints(23));
    EXPECT_TRUE(Dialog.GesturePreview1->Animating());
    // A new button has Tag 0, which is no gesture number, so the preview has to stay at 23.
    TSpeedButton Untagged(nullptr);
    Dialog.GestureBtnClick(&Untagged);
    EXPECT_EQ(Dialog.GesturePreview1->GestureID(), 23);
    // The handler has to check what kind of control sent the click, and not only its Tag.
    Dialog.GestureBtnClick(Dialog.OKBtn);
    EXPECT_EQ(Dialog.GesturePreview1->GestureID(), 23) << "not a gesture button";
  });
}

TEST(GesturePoints, ScaledIntoTheirSquare) {
  std::vector<TPoint> Scaled;
  // Without points there is nothing to scale, and the result is false.
  EXPECT_FALSE(ScaleGesturePoints({}, 100, Scaled));
  // One point has no width or height to divide by; it stays at 0,0 and is not centred.
  ASSERT_TRUE(ScaleGesturePoints({TPoint{0, 0}}, 37, Scaled));
  EXPECT_EQ(Scaled, (std::vector<TPoint>{TPoint{0, 0}}));
  ASSERT_TRUE(ScaleGesturePoints({TPoint{0, 0}, TPoint{10, 5}}, 100, Scaled));
  // The longer side decides the scale: a width of 10 becomes 100, a factor of 10, and the height
  // of 5 becomes 50. The 50 left over is split evenly, so y runs from 25 to 75.
  EXPECT_EQ(Scaled, (std::vector<TPoint>{TPoint{0, 25}, TPoint{100, 75}}));
}

}  // namespace
