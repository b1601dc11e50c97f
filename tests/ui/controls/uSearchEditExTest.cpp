/*
 * Checks a search box that shows a loupe bitmap beside its edit: the geometry, mouse hits on the
 * loupe, text and focus events, and painting. The box's first child is a back panel that is
 * painted and receives the mouse, and the edit is the first child of that panel. Rectangles here
 * include their right and bottom edges, so a width is right - left + 1. The style services and the
 * dots per inch are shared by the whole process, and the fixture resets both after each test.
 */
#include "ui/controls/uSearchEditEx.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/vcl/QtDialogService.h"
#include "ui/controls/EditBoxTestSupport.h"
#include "ui/controls/RecordingStyleServices.h"

namespace {

// Installs style services that record the theme elements they are asked to draw, so a test can
// check themed painting by name and rectangle instead of by pixels.
class SearchEditEx : public testing::Test {
 protected:
  void SetUp() override {
    EnsureApplication().DialogService().SetPixelsPerInch(96);
    Style = std::make_shared<TRecordingStyleServices>();
    SetStyleServices(Style);
  }
  void TearDown() override {
    EnsureApplication().DialogService().SetPixelsPerInch(96);
    SetStyleServices(nullptr);
  }

  // The parent, if there is one, is set before the bounds, and AfterCreation comes last. The
  // caller owns the box.
  static std::unique_ptr<TSearchEditEx> MakeBox(TWinControl* aParent = nullptr, int aWidth = 200, int aHeight = 24) {
    auto Box = TComponent::Create<TSearchEditEx>();
    if (aParent != nullptr) Box->SetParent(aParent);
    Box->SetBounds(0, 0, aWidth, aHeight);
    Box->AfterCreation();
    return Box;
  }

  static QWidget* BackPanel(TSearchEditEx& aBox) { return aBox.Controls(0)->Widget(); }

  std::shared_ptr<TRecordingStyleServices> Style;
};

}  // namespace

TEST_F(SearchEditEx, TheLoupeZoneIsSixteenPixelsButTheLayoutMakesRoomForTheBitmap) {
  struct TRow {
    const char* Name;
    int LoupeWidth;  // 0: no loupe set
    bool ShowLoupe;
    int ZoneRight;
    int EditLeft;
    int EditWidth;
  };
  // With a padding of 3 the zone runs from 3 to 3 + 16 - 1 = 18. The text starts after the real
  // bitmap and another padding, 3 + 24 + 3 = 30 for the wider one, and ends 3 before the box's
  // edge: 30 + 167 = 197. Without a visible loupe the zone is empty, its right edge 2 lying just
  // left of its left edge 3, and the text starts at 3.
  const TRow Rows[] = {
      {"a 16-pixel loupe", 16, true, 18, 22, 175},
      {"a wider loupe keeps the 16-pixel zone", 24, true, 18, 30, 167},
      {"a hidden loupe", 16, false, 2, 3, 194},
      {"no loupe", 0, true, 2, 3, 194},
  };
  for (const TRow& Row : Rows) {
    SCOPED_TRACE(Row.Name);
    auto Box = MakeBox();
    if (Row.LoupeWidth > 0) Box->SetLoupe(SolidBitmap(Row.LoupeWidth, 16).get());
    Box->SetShowLoupe(Row.ShowLoupe);
    const TRect Zone = Box->LoupeRect();
    EXPECT_EQ(Zone.Left, 3);
    EXPECT_EQ(Zone.Right, Row.ZoneRight);
    EXPECT_EQ(Zone.Top, 3);
    EXPECT_EQ(Zone.Bottom, 20);
    const TRect Edit = Box->TextEdtRect();
    EXPECT_EQ(Edit.Left, Row.EditLeft);
    EXPECT_EQ(InclusiveRectWidth(Edit), Row.EditWidth);
    EXPECT_EQ(Edit.Top, (18 - 14) / 2 + 3);
    EXPECT_EQ(InclusiveRectHeight(Edit), 14);
  }
}

TEST_F(SearchEditEx, At144DotsPerInchPaddingZoneAndTextHeightScale) {
  EnsureApplication().DialogService().SetPixelsPerInch(144);
  auto Box = MakeBox(nullptr, 300, 36);
  Box->SetLoupe(SolidBitmap(24, 24).get());
  // Three pixels scale to 4.5 and round to 5, the 16-pixel zone becomes 24 and the text height 14
  // becomes 21. The inner height is 36 - 2 * 5 = 26, so the text's top is 2 + 5 = 7.
  EXPECT_EQ(Box->InnerPadding(), 5);
  EXPECT_EQ(Box->LoupeRect().Right, 5 + 24 - 1);
  const TRect Edit = Box->TextEdtRect();
  EXPECT_EQ(InclusiveRectHeight(Edit), 21);
  EXPECT_EQ(Edit.Left, 5 + 24 + 5);
  EXPECT_EQ(Edit.Top, (26 - 21) / 2 + 5);
}

TEST_F(SearchEditEx, TheMouseFindsTheLoupeButNotItsLastColumnOrRow) {
  auto Box = MakeBox();
  Box->SetLoupe(SolidBitmap(16, 16).get());
  QWidget* Panel = BackPanel(*Box);
  int Clicks = 0;
  // A wrong sender adds 100, so one counter checks both the number of clicks and who raised them.
  Box->OnLoupeClick = [&](TObject* S) { Clicks += S == Box.get() ? 1 : 100; };
  struct TProbe {
    const char* Where;
    int X;
    int Y;
    bool Inside;
  };
  // The zone covers columns 3 to 18 and rows 3 to 20, but the hit test leaves out the last of
  // each, so 17, 19 is the furthest point that hits.
  const TProbe Probes[] = {
      {"top-left corner", 3, 3, true},       {"last counted column and row", 17, 19, true},
      {"the rightmost column", 18, 10, false}, {"the bottom row", 10, 20, false},
      {"the padding", 2, 10, false},         {"above", 10, 2, false},
  };
  for (const TProbe& Probe : Probes) {
    SCOPED_TRACE(Probe.Where);
    Clicks = 0;
    SendMouse(Panel, QEvent::MouseMove, Probe.X, Probe.Y);
    EXPECT_EQ(Box->Location(), Probe.Inside ? 1 : 0);
    // A release alone counts as a click, without a press before it, and the middle button works as
    // well as the left.
    SendMouse(Panel, QEvent::MouseButtonRelease, Probe.X, Probe.Y, Qt::MiddleButton);
    EXPECT_EQ(Clicks, Probe.Inside ? 1 : 0);
  }
  Box->SetEnabled(false);
  Clicks = 0;
  SendMouse(Panel, QEvent::MouseButtonRelease, 5, 5, Qt::LeftButton);
  EXPECT_EQ(Clicks, 1) << "a disabled box still reports the loupe";
  Box->SetEnabled(true);
  Box->SetShowLoupe(false);
  Clicks = 0;
  SendMouse(Panel, QEvent::MouseMove, 5, 5);
  SendMouse(Panel, QEvent::MouseButtonRelease, 5, 5, Qt::LeftButton);
  EXPECT_EQ(Box->Location(), 0);
  EXPECT_EQ(Clicks, 0) << "a hidden loupe is never hit";
}

TEST_F(SearchEditEx, TextWrittenByCodeLeavesTheCaretAndRaisesNoChange) {
  auto Form = ShownForm(220, 40);
  auto Box = MakeBox(Form.get());
  int Changes = 0;
  Box->OnEditChange = [&](TObject*) { ++Changes; };
  Box->SetText(QStringLiteral("quill"));
  Box->SetFocusedComponent();
  // Focus arrives through the event loop, so the test waits for it before it places the caret.
  ASSERT_TRUE(RunQtUntil([&] { return Box->IsFocused(); }, 2000));
  Box->SetSelStart(2);
  Box->SetText(QStringLiteral("quillmere"));
  EXPECT_EQ(Changes, 0);
  EXPECT_EQ(Box->SelStart(), 2);
  auto* Edit = dynamic_cast<TCustomEdit*>(Box->Controls(0)->Controls(0));
  ASSERT_NE(Edit, nullptr);
  TypeText(LineEditOf(Edit), QStringLiteral("ab"));
  // Each typed character raises one change, and both land at the kept caret: qu, ab, illmere.
  EXPECT_EQ(Changes, 2);
  EXPECT_EQ(Box->Text(), QStringLiteral("quabillmere"));
}

TEST_F(SearchEditEx, OneLossOfFocusRaisesEditExitTwice) {
  auto Form = ShownForm(220, 80);
  auto Box = MakeBox(Form.get());
  auto Other = TComponent::Create<TEdit>();
  Other->SetParent(Form.get());
  Other->SetBounds(0, 40, 100, 20);
  int Exits = 0;
  Box->OnEditExit = [&](TObject*) { ++Exits; };
  Box->SetFocusedComponent();
  ASSERT_TRUE(RunQtUntil([&] { return Box->IsFocused(); }, 2000));
  // The condition is never true, so this just runs the event loop for 100 milliseconds and lets
  // pending focus events finish before the focus moves on.
  RunQtUntil([] { return false; }, 100);
  Other->SetFocus();
  EXPECT_TRUE(RunQtUntil([&] { return Exits == 2; }, 2000)) << "exits: " << Exits;
  EXPECT_FALSE(Box->IsFocused());
}

TEST_F(SearchEditEx, TheLoupeIsShrunkIntoItsZoneAndHighlightedWhenHot) {
  auto Box = MakeBox();
  // With themes off the hot background comes from the button colour, which the pixel checks below
  // can tell from the red bitmap and the white box.
  Box->SetTryUseThemes(false);
  Box->SetBtnBkgColor(gfx::RGB(0, 200, 0));
  Box->SetLoupe(SolidBitmap(32, 16, clRed).get());
  const QImage Plain = BackPanel(*Box)->grab().toImage();
  const auto At = [](const QImage& aShot, int X, int Y) { return gfx::ColorOfPixel(aShot.pixel(X, Y)); };
  // 32 x 16 into 16 x 18: 16 x 8, centred from row 8 to 15.
  EXPECT_EQ(At(Plain, 10, 11), ColorToRGB(clRed));
  EXPECT_EQ(At(Plain, 10, 6), ColorToRGB(clWhite));
  EXPECT_EQ(At(Plain, 10, 17), ColorToRGB(clWhite));
  EXPECT_EQ(At(Plain, 19, 11), ColorToRGB(clWhite)) << "the layout's room beyond the zone stays empty";
  Box->SetLocation(1);
  const QImage Hot = BackPanel(*Box)->grab().toImage();
  EXPECT_EQ(At(Hot, 10, 6), gfx::RGB(0, 200, 0));
  EXPECT_EQ(At(Hot, 10, 11), ColorToRGB(clRed));

  Box->SetUseThemes(true);
  Box->SetTryUseThemes(true);
  // Drops what earlier steps recorded, so only the next grab is counted.
  Style->Calls.clear();
  BackPanel(*Box)->grab();
  EXPECT_EQ(Style->Elements(), (std::vector<QString>{"teEditBorderNoScrollNormal", "tbPushButtonHot"}));
  ASSERT_EQ(Style->Calls.size(), 2u);
  // This rectangle excludes its right and bottom edges: the zone 3, 3 to 18, 20 becomes 3, 3, 19,
  // 21, and one more pixel on each side gives 2, 2, 20, 22.
  EXPECT_EQ(Style->Calls[1].Rect, (TRect{2, 2, 20, 22}));
}
