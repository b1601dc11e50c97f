/*
 * Checks an edit box that draws a hint while it is empty and unfocused, and that raises a second
 * exit event from a paint after the focus has gone. The hint is drawn in red and found by counting
 * red pixels in a grab of the widget. Focus changes need a shown, active form, and the tests run
 * the message loop until the focus has arrived.
 */
#include "ui/controls/uBkgTextEdt.h"

#include <gtest/gtest.h>

#include <QImage>

#include "ui/controls/EditBoxTestSupport.h"

namespace {

// Pixels of the hint's colour: the hint text drawn in pure red on white.
int RedPixels(const QImage& aShot) {
  int Count = 0;
  for (int Y = 0; Y < aShot.height(); ++Y)
    for (int X = 0; X < aShot.width(); ++X) {
      const QRgb P = aShot.pixel(X, Y);
      // The limits leave room for smoothed glyph edges: (255, 60, 60) counts, while a half-blended
      // (255, 128, 128) does not.
      if (qRed(P) > 200 && qGreen(P) < 90 && qBlue(P) < 90) ++Count;
    }
  return Count;
}

}  // namespace

TEST(BkgTextEdt, TheHintShowsOnlyWhileUnfocusedAndEmpty) {
  auto Form = ShownForm(220, 60);
  auto Edit = TComponent::Create<TBkgTextEdt>();
  Edit->SetParent(Form.get());
  Edit->SetBounds(0, 0, 200, 20);
  Edit->SetBorderStyle(bsNone);
  Edit->SetBkgTextColor(clRed);
  QWidget* Surface = Edit->Widget();

  EXPECT_EQ(RedPixels(Surface->grab().toImage()), 0) << "no hint text set";
  Edit->SetBkgText(QStringLiteral("Search the web"));
  const QImage Hint = Surface->grab().toImage();
  EXPECT_GT(RedPixels(Hint), 20);
  // Written at the client origin: the first red column is near the left edge.
  int FirstColumn = -1;
  // Goes column by column from the left; the first hit sets FirstColumn, which ends the outer loop
  // too.
  for (int X = 0; X < Hint.width() && FirstColumn < 0; ++X)
    for (int Y = 0; Y < Hint.height(); ++Y)
      if (qRed(Hint.pixel(X, Y)) > 200 && qGreen(Hint.pixel(X, Y)) < 90) {
        FirstColumn = X;
        break;
      }
  EXPECT_GE(FirstColumn, 0);
  EXPECT_LE(FirstColumn, 3);

  Edit->SetText(QStringLiteral("quill"));
  EXPECT_EQ(RedPixels(Surface->grab().toImage()), 0) << "text hides the hint";
  Edit->SetText(QString());
  Edit->SetFocus();
  ASSERT_TRUE(RunQtUntil([&] { return Edit->Focused(); }, 2000));
  EXPECT_EQ(RedPixels(Surface->grab().toImage()), 0) << "the focus hides the hint";
}

TEST(BkgTextEdt, TheCustomExitFollowsThePaintAfterTheFocusLeft) {
  auto Form = ShownForm(220, 60);
  auto Edit = TComponent::Create<TBkgTextEdt>();
  Edit->SetParent(Form.get());
  Edit->SetBounds(0, 0, 200, 20);
  auto Other = TComponent::Create<TEdit>();
  Other->SetParent(Form.get());
  Other->SetBounds(0, 30, 200, 20);
  int Exits = 0;
  int CustomExits = 0;
  Edit->OnExit = [&](TObject*) { ++Exits; };
  // A wrong sender adds 100, so the checks for a count of 1 also prove who raised the event.
  Edit->OnCustomExit = [&](TObject* S) { CustomExits += S == Edit.get() ? 1 : 100; };
  Edit->SetFocus();
  ASSERT_TRUE(RunQtUntil([&] { return Edit->Focused(); }, 2000));
  // The condition is never true, so this simply runs the loop for 100 ms and lets pending paints
  // happen while the box has the focus.
  RunQtUntil([] { return false; }, 100);
  EXPECT_EQ(CustomExits, 0);
  Other->SetFocus();
  // No loop has run since SetFocus, so OnExit must come from within that call, while the custom
  // exit still waits for a paint.
  EXPECT_EQ(Exits, 1);
  EXPECT_EQ(CustomExits, 0) << "not before the next paint";
  EXPECT_TRUE(RunQtUntil([&] { return CustomExits == 1; }, 2000));
  RunQtUntil([] { return false; }, 100);
  EXPECT_EQ(CustomExits, 1) << "later paints raise no more";
}
