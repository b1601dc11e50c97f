/*
 * Drives label, button, check box, radio button, group box and image controls with hand-made Qt
 * events and property changes, then checks their state, their size and what they paint. A fixture
 * puts a coloured panel under the controls and installs a recording style for the length of a
 * test. Painting is checked in two ways: by the first element the recording style was asked to
 * draw, and by single pixels of a grabbed image. The last test copies a bitmap without using a
 * control.
 */
#include "platform/vcl/StdCtrls.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEnterEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <vector>

#include "platform/vcl/RadioButton.h"
#include "platform/vcl/VclTestSupport.h"
#include "ui/controls/RecordingStyleServices.h"

namespace {

class StdCtrls : public testing::Test {
 protected:
  void SetUp() override {
    // Bounds and pixel positions in the tests are literal numbers, so the resolution is pinned
    // before a control exists.
    EnsureApplication().DialogService().SetPixelsPerInch(96);
    Style = std::make_shared<TRecordingStyleServices>();
    SetStyleServices(Style);
    Back = TComponent::Create<TPanel>();
    Back->SetBounds(0, 0, 300, 200);
    Back->SetColor(gfx::RGB(0, 120, 60));
  }
  void TearDown() override {
    // The panel goes first, so the controls it owns are destroyed while the recording style is
    // still installed.
    Back.reset();
    SetStyleServices(nullptr);
  }

  // The panel is both owner and parent, so the returned pointer is borrowed: it is good until
  // FreeComponent or TearDown. A test may move the control to another parent afterwards without
  // changing its owner.
  template <class T>
  T* Make() {
    T* Control = TComponent::CreateOwned<T>(*Back);
    Control->SetParent(Back.get());
    return Control;
  }

  // The first element the style was asked to draw when the control painted.
  QString FirstElement(TWinControl& aControl) {
    // Calls piles up over paints, so it is emptied first; grab() renders before it returns, which
    // makes the front entry belong to this paint. An empty string means the style was not asked
    // for anything.
    Style->Calls.clear();
    aControl.Widget()->grab();
    return Style->Calls.empty() ? QString() : Style->Calls.front().Element;
  }

  static void ClickNearTopLeft(QWidget* W) {
    QMouseEvent Press(QEvent::MouseButtonPress, QPointF(5, 5), W->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(W, &Press);
    // Qt's buttons argument holds what is still down after the event, hence LeftButton for the
    // press and NoButton for the release.
    QMouseEvent Release(QEvent::MouseButtonRelease, QPointF(5, 5), W->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(W, &Release);
  }

  // The position counts from the control's own top-left corner and must lie inside its bounds,
  // since QImage has no real colour to give outside them.
  static gfx::COLORREF PixelOf(TWinControl& aControl, int aX, int aY) {
    return gfx::ColorOfPixel(aControl.Widget()->grab().toImage().pixel(aX, aY));
  }

  // Shared with the installed style services, so the fixture can read the calls that the controls
  // cause.
  std::shared_ptr<TRecordingStyleServices> Style;
  std::unique_ptr<TPanel> Back;
};

}  // namespace

TEST_F(StdCtrls, LabelAutoSizeFitsTheSidesItsAlignmentLeavesFree) {
  struct TRow {
    const char* Name;
    TAlign Align;
    bool AutoSize;
    bool WordWrap;
    bool KeepsWidth;
    bool KeepsHeight;
  };
  const TRow Rows[] = {
      {"free: both sides", alNone, true, false, false, false},
      {"docked to the top: the height", alTop, true, false, true, false},
      {"docked to the left: the width", alLeft, true, false, false, true},
      {"wrapped: the height in the given width", alNone, true, true, true, false},
      {"no auto-size", alNone, false, false, true, true},
  };
  for (const TRow& Row : Rows) {
    SCOPED_TRACE(Row.Name);
    auto* Label = Make<TLabel>();
    // With auto-size off the label takes the full 200 by 150, which gives the later shrinking
    // something to change.
    Label->SetAutoSize(false);
    Label->SetBounds(10, 10, 200, 150);
    Label->SetAlign(Row.Align);
    // Read after docking, because docking itself stretches a side: on the 300 by 200 panel a
    // top-docked label becomes 300 wide. KeepsWidth and KeepsHeight compare with these docked
    // bounds.
    const TRect Before = Label->BoundsRect();
    Label->SetWordWrap(Row.WordWrap);
    Label->SetAutoSize(Row.AutoSize);
    Label->SetCaption(QStringLiteral("A caption long enough to need two lines at two hundred pixels wide"));
    const int Width = Label->Width();
    const int Height = Label->Height();
    EXPECT_EQ(Width == Before.Right - Before.Left, Row.KeepsWidth) << Width;
    EXPECT_EQ(Height == Before.Bottom - Before.Top, Row.KeepsHeight) << Height;
    if (!Row.KeepsHeight) {
      EXPECT_GT(Height, 8);
    }
    if (!Row.KeepsWidth) {
      EXPECT_GT(Width, 200) << "one line is wider than the old width";
    }
    // A label left docked would take room from the next row's docked label and change its starting
    // bounds.
    Back->FreeComponent(Label);
  }

  // Auto-size is not set here, so this part relies on a new label having it on. The width stays
  // 200 and only the height answers to the caption.
  auto* Wrapped = Make<TLabel>();
  Wrapped->SetWordWrap(true);
  Wrapped->SetWidth(200);
  Wrapped->SetCaption(QStringLiteral("Short"));
  const int OneLine = Wrapped->Height();
  Wrapped->SetCaption(QStringLiteral("A caption long enough to need two lines at two hundred pixels wide"));
  EXPECT_GE(Wrapped->Height(), 2 * OneLine);
  Wrapped->SetCaption(QString());
  EXPECT_EQ(Wrapped->Height(), OneLine) << "an empty label keeps one line";
}

TEST_F(StdCtrls, LabelBackgroundFollowsTheParentUnlessToldOtherwise) {
  auto* Inner = Make<TPanel>();
  Inner->SetBounds(0, 0, 200, 100);
  // Differs from the outer panel's green, so a pixel shows whether the label took the colour of
  // its direct parent.
  Inner->SetColor(gfx::RGB(200, 30, 30));
  struct TRow {
    const char* Name;
    bool ParentColor;
    bool Transparent;
    gfx::COLORREF Expected;
  };
  const TRow Rows[] = {
      {"the parent's colour", true, false, gfx::RGB(200, 30, 30)},
      {"its own colour", false, false, gfx::RGB(250, 250, 0)},
      {"transparent: the parent's colour too", false, true, gfx::RGB(200, 30, 30)},
  };
  for (const TRow& Row : Rows) {
    SCOPED_TRACE(Row.Name);
    // Make would parent the label to the outer panel; here that panel only owns it and Inner is
    // the parent.
    auto* Label = TComponent::CreateOwned<TLabel>(*Back);
    Label->SetParent(Inner);
    Label->SetAutoSize(false);
    Label->SetBounds(5, 5, 60, 20);
    // Set before ParentColor, so the first row also shows that turning ParentColor on overrides a
    // colour set earlier.
    Label->SetColor(gfx::RGB(250, 250, 0));
    Label->SetParentColor(Row.ParentColor);
    Label->SetTransparent(Row.Transparent);
    Label->SetCaption(QStringLiteral("x"));
    // Near the bottom right corner of the 60 by 20 label, away from the "x", so the pixel is
    // background.
    EXPECT_EQ(PixelOf(*Label, 58, 18), Row.Expected);
    Back->FreeComponent(Label);
  }

  auto* Caption = Make<TPanel>();
  Caption->SetParentColor(true);
  EXPECT_EQ(Caption->BackgroundColor(), gfx::RGB(0, 120, 60));
}

TEST_F(StdCtrls, ButtonShowsItsStateAndClicksByMouseAndKeys) {
  auto* Button = Make<TButton>();
  Button->SetBounds(10, 10, 90, 25);
  int Clicks = 0;
  Button->OnClick = [&](TObject*) { ++Clicks; };
  QWidget* W = Button->Widget();
  const auto Element = [&] { return FirstElement(*Button); };
  EXPECT_EQ(Element(), QStringLiteral("tbPushButtonNormal"));
  // The hot look needs an enter event, and no real pointer moves here. The steps build on each
  // other: enter, press, release.
  QEnterEvent Enter(QPointF(3, 3), QPointF(3, 3), W->mapToGlobal(QPointF(3, 3)));
  QCoreApplication::sendEvent(W, &Enter);
  EXPECT_EQ(Element(), QStringLiteral("tbPushButtonHot"));
  QMouseEvent Press(QEvent::MouseButtonPress, QPointF(3, 3), W->mapToGlobal(QPointF(3, 3)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(W, &Press);
  EXPECT_EQ(Element(), QStringLiteral("tbPushButtonPressed"));
  QMouseEvent Release(QEvent::MouseButtonRelease, QPointF(3, 3), W->mapToGlobal(QPointF(3, 3)), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(W, &Release);
  EXPECT_EQ(Clicks, 1);
  // Only key presses are sent, so the click must come on key down. The mouse click made 1, Space
  // and Enter bring it to 3, and A adds none.
  for (const int Key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_A}) {
    QKeyEvent Down(QEvent::KeyPress, Key, Qt::NoModifier);
    QCoreApplication::sendEvent(W, &Down);
  }
  EXPECT_EQ(Clicks, 3) << "Space and Enter click, other keys do not";
  Button->SetEnabled(false);
  EXPECT_EQ(Element(), QStringLiteral("tbPushButtonDisabled"));
}

TEST_F(StdCtrls, CheckBoxTogglesByMouseAndSpaceAndTellsEveryChange) {
  auto* Box = Make<TCheckBox>();
  Box->SetBounds(10, 10, 120, 17);
  Box->SetCaption(QStringLiteral("Remember"));
  // Stores the state seen inside the handler, which proves that Checked has already changed when
  // OnClick runs.
  std::vector<bool> Told;
  Box->OnClick = [&](TObject*) { Told.push_back(Box->Checked()); };
  QWidget* W = Box->Widget();
  const auto Element = [&] { return FirstElement(*Box); };
  EXPECT_EQ(Element(), QStringLiteral("tbCheckBoxUncheckedNormal"));
  ClickNearTopLeft(W);
  EXPECT_TRUE(Box->Checked());
  QKeyEvent Space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
  QCoreApplication::sendEvent(W, &Space);
  EXPECT_FALSE(Box->Checked());
  Box->SetChecked(true);
  Box->SetChecked(true);  // no change, nothing told
  // The mouse click gives true, Space gives false and the first SetChecked gives true, so a change
  // made in code is told as well.
  EXPECT_EQ(Told, (std::vector<bool>{true, false, true}));
  Box->SetEnabled(false);
  EXPECT_EQ(Element(), QStringLiteral("tbCheckBoxCheckedDisabled"));
  QCoreApplication::sendEvent(W, &Space);
  EXPECT_TRUE(Box->Checked()) << "a disabled box keeps its state";
}

TEST_F(StdCtrls, RadioButtonCheckingOneUnchecksTheOthersOfItsParentOnly) {
  auto* Group = Make<TGroupBox>();
  Group->SetBounds(0, 0, 200, 120);
  // Make puts all three on the outer panel; the loop then moves the first two into the group box,
  // leaving the third with a different parent.
  TRadioButton* Buttons[3] = {Make<TRadioButton>(), Make<TRadioButton>(), Make<TRadioButton>()};
  for (int I = 0; I < 2; ++I) {
    Buttons[I]->SetParent(Group);
    Buttons[I]->SetBounds(8, 20 + 20 * I, 120, 17);
  }
  auto [First, Second, Elsewhere] = Buttons;
  Elsewhere->SetBounds(8, 150, 120, 17);
  std::vector<int> Told;
  First->OnClick = [&](TObject*) { Told.push_back(1); };
  Second->OnClick = [&](TObject*) { Told.push_back(2); };
  // Checked first, so that checking the other two would clear it if the exclusion reached beyond
  // one parent.
  Elsewhere->SetChecked(true);
  First->SetChecked(true);
  const auto Element = [&](TWinControl* aControl) { return FirstElement(*aControl); };
  EXPECT_EQ(Element(First), QStringLiteral("tbRadioButtonCheckedNormal"));
  QWidget* W = Second->Widget();
  ClickNearTopLeft(W);
  EXPECT_TRUE(Second->Checked());
  EXPECT_FALSE(First->Checked());
  EXPECT_TRUE(Elsewhere->Checked()) << "another parent's button";
  // A click on the checked button changes nothing and tells nothing.
  QKeyEvent Space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
  QCoreApplication::sendEvent(W, &Space);
  EXPECT_TRUE(Second->Checked());
  // First tells 1 when it is checked in code and Second tells 2 when it is clicked. First being
  // unchecked by Second adds no entry.
  EXPECT_EQ(Told, (std::vector<int>{1, 2}));
  First->SetEnabled(false);
  // First is unchecked by now, so a Space that got through would check it.
  QCoreApplication::sendEvent(First->Widget(), &Space);
  EXPECT_FALSE(First->Checked()) << "a disabled button keeps its state";
  EXPECT_EQ(Element(First), QStringLiteral("tbRadioButtonUncheckedDisabled"));
  Group->SetCaption(QStringLiteral(" Group "));
  EXPECT_FALSE(Group->Widget()->grab().toImage().isNull());
}

TEST_F(StdCtrls, ImageSizesToItsPictureAndLeavesOutTheKeyColour) {
  auto* Image = Make<TImage>();
  Image->SetBounds(0, 0, 60, 60);
  Image->SetAlign(alLeft);
  Image->SetAutoSize(true);
  TBitmap Picture;
  Picture.SetPixelFormat(pf32bit);
  Picture.SetSize(20, 16);
  Picture.Canvas().Brush().Color = gfx::RGB(255, 0, 255);
  Picture.Canvas().FillRect(TRect{0, 0, 20, 16});
  Picture.Canvas().Brush().Color = gfx::RGB(10, 20, 200);
  // Leaves a border of the key colour around a blue block: (1, 1) falls in the border and (6, 6)
  // in the block.
  Picture.Canvas().FillRect(TRect{5, 5, 15, 11});
  Picture.SetTransparentColor(gfx::RGB(255, 0, 255));
  Image->SetPicture(Picture);
  EXPECT_EQ(Image->Width(), 20) << "docked left: the width follows the picture";
  EXPECT_EQ(Image->Height(), 200) << "the height follows the dock";

  EXPECT_EQ(PixelOf(*Image, 1, 1), gfx::RGB(255, 0, 255)) << "copied blind";
  Image->SetTransparent(true);
  EXPECT_EQ(PixelOf(*Image, 1, 1), gfx::RGB(0, 120, 60)) << "the key colour shows the parent";
  EXPECT_EQ(PixelOf(*Image, 6, 6), gfx::RGB(10, 20, 200));
  // The control is 200 high but the picture only 16, so y = 100 lies where there is no picture to
  // draw.
  EXPECT_EQ(PixelOf(*Image, 10, 100), gfx::RGB(0, 120, 60)) << "below the picture the parent";
}

TEST_F(StdCtrls, AssignBitmapCopiesPixelsSizeAndKeyColour) {
  TBitmap Source;
  Source.SetPixelFormat(pf32bit);
  Source.SetSize(7, 5);
  Source.Canvas().Brush().Color = gfx::RGB(1, 2, 3);
  Source.Canvas().FillRect(TRect{0, 0, 7, 5});
  Source.SetTransparentColor(gfx::RGB(9, 9, 9));
  TBitmap Copy;
  AssignBitmap(Copy, Source);
  EXPECT_EQ(Copy.Width(), 7);
  EXPECT_EQ(Copy.Height(), 5);
  EXPECT_EQ(Copy.PixelFormat(), pf32bit);
  EXPECT_EQ(Copy.TransparentColor(), static_cast<TColor>(gfx::RGB(9, 9, 9)));
  // The last pixel of the last row in a 7 by 5 bitmap, so a copy that stops early fails here.
  EXPECT_EQ(gfx::ColorOfPixel(Copy.ScanLine(4)[6]), gfx::RGB(1, 2, 3));
  // Assigning a bitmap to itself must not empty the target before the source has been read.
  AssignBitmap(Copy, Copy);
  EXPECT_EQ(Copy.Width(), 7);
}
