/*
 * Checks an address box that lays out clickable zones (favicon or lock, hat, Tor, star, feed,
 * arrow) around a text edit on one row. The flags and bitmap widths decide the zone rectangles;
 * mouse events sent to the back panel are matched against those rectangles to give a location
 * number or a click event, and painting highlights the zone at that location. Geometry, hit
 * testing and painting are tested apart, but they share these rectangles, so a change in the
 * layout shows up in several tests. Tests that need real focus or screen positions put the box on
 * a shown form and run the Qt event loop until the state arrives.
 */
#include "ui/controls/uURIEditEx.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/vcl/QtDialogService.h"
#include "ui/controls/EditBoxTestSupport.h"
#include "ui/controls/RecordingStyleServices.h"

namespace {

constexpr int kBoxWidth = 300;
constexpr int kBoxHeight = 28;

class URIEditEx : public testing::Test {
 protected:
  void SetUp() override {
    // The resolution belongs to the application and outlives a test, so it is set here and put
    // back in TearDown; one test changes it. The style services are global in the same way.
    EnsureApplication().DialogService().SetPixelsPerInch(96);
    Style = std::make_shared<TRecordingStyleServices>();
    SetStyleServices(Style);
  }
  void TearDown() override {
    EnsureApplication().DialogService().SetPixelsPerInch(96);
    SetStyleServices(nullptr);
  }

  // A box with every bitmap set: favicon 16, lock 14, hat 18, Tor 2 x 16,
  // star 2 x 20 and feed 12 pixels wide.
  static void SetAllBitmaps(TURIEditEx& aBox) {
    aBox.SetFavIcon(SolidBitmap(16, 16).get());
    aBox.SetLock(SolidBitmap(14, 14).get());
    aBox.SetHat(SolidBitmap(18, 16).get());
    aBox.SetTor(SolidBitmap(32, 16).get());
    aBox.SetAddBookmark(SolidBitmap(40, 20).get());
    aBox.SetFeed(SolidBitmap(12, 12).get());
  }

  // Without a parent the box is enough for geometry and for painting through grab(). Tests about
  // focus, screen points or repaints pass a shown form. The bitmaps come last, after
  // AfterCreation.
  static std::unique_ptr<TURIEditEx> MakeBox(TWinControl* aParent = nullptr) {
    auto Box = TComponent::Create<TURIEditEx>();
    if (aParent != nullptr) Box->SetParent(aParent);
    Box->SetBounds(0, 0, kBoxWidth, kBoxHeight);
    Box->AfterCreation();
    SetAllBitmaps(*Box);
    return Box;
  }

  // The box's first child is the panel that takes the mouse and does the painting; the panel's own
  // first child is the text edit. Events have to be sent to this widget, not to the box.
  static QWidget* BackPanel(TURIEditEx& aBox) { return aBox.Controls(0)->Widget(); }

  std::shared_ptr<TRecordingStyleServices> Style;
};

// Both ends belong to the span, so its width is Right - Left + 1. An empty zone has Right one less
// than Left: {21, 20} is 0 wide but still tells where the zone would start.
struct TSpan {
  int Left;
  int Right;
};

void ExpectSpan(const TRect& aRect, const TSpan& aSpan, int aPadding, int aInnerHeight, const char* aZone) {
  SCOPED_TRACE(aZone);
  EXPECT_EQ(aRect.Left, aSpan.Left);
  EXPECT_EQ(aRect.Right, aSpan.Right);
  EXPECT_EQ(aRect.Top, aPadding);
  // The bottom is the last row inside the zone: with padding 3 and inner height 22 it is 3 + 22 -
  // 1 = 24.
  EXPECT_EQ(aRect.Bottom, aPadding + aInnerHeight - 1);
}

}  // namespace

TEST_F(URIEditEx, ZonesAndTheEditShareTheRowAsTheFlagsAndBitmapsSay) {
  struct TRow {
    const char* Name;
    std::function<void(TURIEditEx&)> Setup;
    TSpan Fav, Hat, Tor, Star, Feed, Arrow;
    int EditLeft;
    int EditWidth;
  };
  // The box is 300 wide with padding 3, so the zones use columns 3 to 296. From the left, the next
  // zone starts 2 columns after the last one: favicon 3 to 18, hat from 21. From the right, a gap
  // of 3 separates the zones: star 277 to 296, feed 262 to 273, arrow 243 to 258. The edit counts
  // 3 for each shown left zone, so with all of them it starts at 3 + (16 + 3) + (18 + 3) + (16 +
  // 3) = 62. It ends 3 columns before the arrow: 62 + 178 + 3 = 243.
  const TRow Rows[] = {
      {"defaults: favicon, star and arrow", [](TURIEditEx&) {},
       {3, 18}, {21, 20}, {21, 20}, {277, 296}, {274, 273}, {258, 273}, 22, 233},
      {"every zone with the favicon",
       [](TURIEditEx& B) {
         B.SetShowHat(true);
         B.SetShowTor(true);
         B.SetShowFeed(true);
       },
       {3, 18}, {21, 38}, {41, 56}, {277, 296}, {262, 273}, {243, 258}, 62, 178},
      {"the lock takes the favicon's place", [](TURIEditEx& B) { B.SetShowLock(true); },
       {3, 16}, {19, 18}, {19, 18}, {277, 296}, {274, 273}, {258, 273}, 20, 235},
      {"a shown lock without a bitmap leaves the left zone empty",
       [](TURIEditEx& B) {
         // The favicon does not step in for the missing lock. The left zone has width 0, the hat
         // starts at 3 + 0 + 2 = 5, and the edit counts the hat alone: 3 + 18 + 3 = 24.
         B.SetLock(nullptr);
         B.SetShowLock(true);
         B.SetShowHat(true);
       },
       {3, 2}, {5, 22}, {25, 24}, {277, 296}, {274, 273}, {258, 273}, 24, 231},
      {"Tor follows the favicon when the hat is hidden", [](TURIEditEx& B) { B.SetShowTor(true); },
       {3, 18}, {21, 20}, {21, 36}, {277, 296}, {274, 273}, {258, 273}, 41, 214},
      {"a hidden star gives its room to feed and arrow",
       [](TURIEditEx& B) {
         // An empty star takes its gap away too: the feed moves up to the last column, 296, and
         // the arrow ends 3 columns before the feed's left edge at 285.
         B.SetShowStar(false);
         B.SetShowFeed(true);
       },
       {3, 18}, {21, 20}, {21, 20}, {297, 296}, {285, 296}, {266, 281}, 22, 241},
      {"a shown star without a bitmap takes no room", [](TURIEditEx& B) { B.SetAddBookmark(nullptr); },
       {3, 18}, {21, 20}, {21, 20}, {297, 296}, {297, 296}, {281, 296}, 22, 256},
      {"no arrow", [](TURIEditEx& B) { B.SetShowArrow(false); },
       {3, 18}, {21, 20}, {21, 20}, {277, 296}, {274, 273}, {274, 273}, 22, 252},
      {"no favicon", [](TURIEditEx& B) { B.SetShowFavIcon(false); },
       {3, 2}, {5, 4}, {5, 4}, {277, 296}, {274, 273}, {258, 273}, 3, 252},
  };
  for (const TRow& Row : Rows) {
    SCOPED_TRACE(Row.Name);
    auto Box = MakeBox();
    Row.Setup(*Box);
    // The padding counts above and below: 28 - 2 * 3 = 22.
    EXPECT_EQ(Box->InnerHeight(), 22);
    ExpectSpan(Box->FavIconRect(), Row.Fav, 3, 22, "favicon");
    ExpectSpan(Box->HatRect(), Row.Hat, 3, 22, "hat");
    ExpectSpan(Box->TorRect(), Row.Tor, 3, 22, "Tor");
    ExpectSpan(Box->StarRect(), Row.Star, 3, 22, "star");
    ExpectSpan(Box->FeedRect(), Row.Feed, 3, 22, "feed");
    ExpectSpan(Box->ArrowRect(), Row.Arrow, 3, 22, "arrow");
    const TRect Edit = Box->TextEdtRect();
    EXPECT_EQ(Edit.Left, Row.EditLeft);
    EXPECT_EQ(InclusiveRectWidth(Edit), Row.EditWidth);
    EXPECT_EQ(InclusiveRectHeight(Edit), 14) << "the default text height at 96 dots per inch";
    // The edit is centred in the inner height and then moved down by the padding: (22 - 14) / 2 +
    // 3 = 7.
    EXPECT_EQ(Edit.Top, (22 - 14) / 2 + 3);
  }
}

TEST_F(URIEditEx, SizesFollowTheScreensPixelsPerInch) {
  struct TRow {
    const char* Name;
    int PixelsPerInch;
    int Padding;
    int ArrowWidth;
    int TextHeight;
  };
  // The values are those for 96 scaled and rounded to the nearest whole number, halves up. At 120
  // the padding is 3 * 120 / 96 = 3.75, so 4, and the text height is 17.5, so 18; at 144 the
  // padding is 4.5, so 5.
  const TRow Rows[] = {
      {"96 dots per inch", 96, 3, 16, 14},
      {"120 dots per inch", 120, 4, 20, 18},
      {"144 dots per inch", 144, 5, 24, 21},
      {"192 dots per inch", 192, 6, 32, 28},
  };
  for (const TRow& Row : Rows) {
    SCOPED_TRACE(Row.Name);
    // Set before the box is created, so that the box is built at this resolution. TearDown goes
    // back to 96.
    EnsureApplication().DialogService().SetPixelsPerInch(Row.PixelsPerInch);
    auto Box = TComponent::Create<TURIEditEx>();
    Box->SetBounds(0, 0, 400, 40);
    Box->AfterCreation();
    EXPECT_EQ(Box->InnerPadding(), Row.Padding);
    EXPECT_EQ(Box->InnerHeight(), 40 - 2 * Row.Padding);
    const TRect Arrow = Box->ArrowRect();
    EXPECT_EQ(Arrow.Right, 400 - Row.Padding - 1) << "without star and feed bitmaps";
    EXPECT_EQ(InclusiveRectWidth(Arrow), Row.ArrowWidth);
    const TRect Edit = Box->TextEdtRect();
    EXPECT_EQ(InclusiveRectHeight(Edit), Row.TextHeight);
    // The halving is a whole-number division: at 144 it gives (40 - 10 - 21) / 2 = 4, and with the
    // padding the top is 9.
    EXPECT_EQ(Edit.Top, (40 - 2 * Row.Padding - Row.TextHeight) / 2 + Row.Padding);
    // The last padding is the gap between edit and arrow. At 120 dots per inch the width is 400 -
    // 8 - 20 - 4 = 368.
    EXPECT_EQ(InclusiveRectWidth(Edit), 400 - 2 * Row.Padding - Row.ArrowWidth - Row.Padding);
  }
}

TEST_F(URIEditEx, RescalingSetsThePaddingAndMeasuresTheEditsFont) {
  auto Box = MakeBox();
  Box->ChangeScale(144, 96, true);
  // The padding scales from 3 to 4.5 and is rounded up to 5, the same value as for a box created
  // at 144, while the width goes from 300 to 450.
  EXPECT_EQ(Box->InnerPadding(), 5);
  EXPECT_EQ(Box->Width(), 450);
  // The measured height is the text extent plus 1 of the edit's font, which
  // was scaled with it from the class library's default 11 pixels.
  TBitmap Probe;
  Probe.SetSize(1, 1);
  // The same rounding function as for a scaled font is needed here, since -11 * 144 / 96 is -16.5
  // and a plain division would cut it to -16. A negative height means the height of the characters
  // without the internal leading.
  Probe.Canvas().Font().SetHeight(MulDiv(-11, 144, 96));
  gfx::SIZE Extent{};
  Probe.Canvas().Handle()->GetTextExtentPoint32W(QStringLiteral("WqgyjT"), Extent);
  Box->SetShowArrow(false);
  const TRect Edit = Box->TextEdtRect();
  EXPECT_EQ(InclusiveRectHeight(Edit), Extent.cy + 1);
}

TEST_F(URIEditEx, TheMouseFindsEachZoneButNotItsLastColumnOrRow) {
  auto Box = MakeBox();
  // With every zone on show the neighbours are 2 or 3 columns apart, so a probe one column outside
  // a zone lands in a gap and must give 0, not the number of the next zone.
  Box->SetShowHat(true);
  Box->SetShowTor(true);
  Box->SetShowFeed(true);
  QWidget* Panel = BackPanel(*Box);
  struct TZone {
    const char* Name;
    TRect Rect;
    int Location;
  };
  // The numbers are the values Location() takes for each zone; 0 means no zone. They do not follow
  // the order on screen.
  const TZone Zones[] = {
      {"favicon", Box->FavIconRect(), 1}, {"feed", Box->FeedRect(), 2}, {"arrow", Box->ArrowRect(), 3},
      {"star", Box->StarRect(), 4},       {"hat", Box->HatRect(), 5},   {"Tor", Box->TorRect(), 6},
  };
  for (const TZone& Zone : Zones) {
    SCOPED_TRACE(Zone.Name);
    const TRect& R = Zone.Rect;
    const int MidY = (R.Top + R.Bottom) / 2;
    struct TProbe {
      const char* Where;
      int X;
      int Y;
      bool Inside;
    };
    // The rectangles include their last column and row, but the hit test leaves both out. For the
    // favicon, columns 3 to 18 and rows 3 to 24, the point (17, 23) hits while (18, 13) and (3,
    // 24) miss.
    const TProbe Probes[] = {
        {"top-left corner", R.Left, R.Top, true},
        {"last counted column and row", R.Right - 1, R.Bottom - 1, true},
        {"the rightmost column", R.Right, MidY, false},
        {"the bottom row", R.Left, R.Bottom, false},
        {"left of the zone", R.Left - 1, MidY, false},
        {"above the zone", R.Left, R.Top - 1, false},
    };
    for (const TProbe& Probe : Probes) {
      SCOPED_TRACE(Probe.Where);
      SendMouse(Panel, QEvent::MouseMove, Probe.X, Probe.Y);
      EXPECT_EQ(Box->Location(), Probe.Inside ? Zone.Location : 0);
    }
  }
}

TEST_F(URIEditEx, HiddenZonesAndAnInactiveStarAreNeverHit) {
  auto Box = MakeBox();
  QWidget* Panel = BackPanel(*Box);
  // Where the hat and Tor would stand when shown.
  Box->SetShowHat(true);
  Box->SetShowTor(true);
  // The rectangles have to be read while the zones are on show, because a hidden zone gives an
  // empty one with nothing to aim at.
  const TRect Hat = Box->HatRect();
  const TRect Tor = Box->TorRect();
  Box->SetShowHat(false);
  Box->SetShowTor(false);
  SendMouse(Panel, QEvent::MouseMove, Hat.Left + 2, Hat.Top + 2);
  EXPECT_EQ(Box->Location(), 0);
  SendMouse(Panel, QEvent::MouseMove, Tor.Left + 12, Tor.Top + 2);
  EXPECT_EQ(Box->Location(), 0);

  // Unlike a hidden zone, a star that is off is still aimed at through its own rectangle; it is
  // the hit test that passes it over.
  Box->SetStarIsOn(false);
  const TRect Star = Box->StarRect();
  SendMouse(Panel, QEvent::MouseMove, Star.Left + 1, Star.Top + 1);
  EXPECT_EQ(Box->Location(), 0);

  Box->SetShowArrow(false);
  // Column 265 is inside the arrow's place of 258 to 273 in this layout, so only the hidden arrow
  // explains the 0.
  SendMouse(Panel, QEvent::MouseMove, 265, 10);
  EXPECT_EQ(Box->Location(), 0);
  // A hit on the favicon first, so that leaving the panel has a location other than 0 to clear.
  SendMouse(Panel, QEvent::MouseMove, 4, 4);
  EXPECT_EQ(Box->Location(), 1);
  QEvent Leave(QEvent::Leave);
  QCoreApplication::sendEvent(Panel, &Leave);
  EXPECT_EQ(Box->Location(), 0) << "leaving the back panel";
}

TEST_F(URIEditEx, ClicksReachTheZonesEventOnly) {
  struct TRow {
    const char* Name;
    bool StarIsOn;
    bool Enabled;
    std::function<TRect(const TURIEditEx&)> Zone;
    int DX;
    int DY;
    std::string Expected;
  };
  const auto Fav = [](const TURIEditEx& B) { return B.FavIconRect(); };
  const auto Star = [](const TURIEditEx& B) { return B.StarRect(); };
  const auto Feed = [](const TURIEditEx& B) { return B.FeedRect(); };
  const auto Arrow = [](const TURIEditEx& B) { return B.ArrowRect(); };
  const auto Hat = [](const TURIEditEx& B) { return B.HatRect(); };
  const auto Tor = [](const TURIEditEx& B) { return B.TorRect(); };
  // The offsets count from the zone's top-left corner and probe its edges. The favicon's 15
  // reaches column 18, its last, which misses. The arrow is 16 by 22, so (14, 20) is the farthest
  // point that still hits and row 21 is already outside.
  const TRow Rows[] = {
      {"favicon", true, true, Fav, 0, 0, "favicon"},
      {"favicon's last column", true, true, Fav, 15, 0, ""},
      {"star", true, true, Star, 0, 0, "star"},
      {"inactive star: nothing, and no other zone", false, true, Star, 0, 0, ""},
      {"disabled box: no star", true, false, Star, 0, 0, ""},
      {"disabled box: the feed still", true, false, Feed, 0, 0, "feed"},
      {"feed", true, true, Feed, 5, 5, "feed"},
      {"arrow", true, true, Arrow, 14, 20, "arrow"},
      {"arrow's bottom row", true, true, Arrow, 0, 21, ""},
      {"hat", true, true, Hat, 3, 3, "hat"},
      {"Tor", true, true, Tor, 0, 0, "Tor"},
  };
  for (const TRow& Row : Rows) {
    SCOPED_TRACE(Row.Name);
    auto Box = MakeBox();
    Box->SetShowHat(true);
    Box->SetShowTor(true);
    Box->SetShowFeed(true);
    Box->SetStarIsOn(Row.StarIsOn);
    Box->SetEnabled(Row.Enabled);
    // Handlers append instead of assigning, so a second event, or one from another zone, makes the
    // text differ from the expected name. A wrong sender leaves a question mark.
    std::string Raised;
    Box->OnFavIconClick = [&](TObject* S) { Raised += S == Box.get() ? "favicon" : "?"; };
    Box->OnStarClick = [&](TObject* S) { Raised += S == Box.get() ? "star" : "?"; };
    Box->OnFeedClick = [&](TObject* S) { Raised += S == Box.get() ? "feed" : "?"; };
    Box->OnArrowClick = [&](TObject* S) { Raised += S == Box.get() ? "arrow" : "?"; };
    Box->OnHatClick = [&](TObject* S) { Raised += S == Box.get() ? "hat" : "?"; };
    Box->OnTorClick = [&](TObject* S, int, int) { Raised += S == Box.get() ? "Tor" : "?"; };
    // Read after the flags are set, because they move the zones. Only a button release is sent
    // below, with no press before it, so the event has to come from the release alone.
    const TRect Zone = Row.Zone(*Box);
    // Any button counts.
    SendMouse(BackPanel(*Box), QEvent::MouseButtonRelease, Zone.Left + Row.DX, Zone.Top + Row.DY, Qt::RightButton);
    EXPECT_EQ(Raised, Row.Expected);
  }
}

TEST_F(URIEditEx, TorClickGivesTheScreenPointBelowTheZone) {
  auto Form = ShownForm(320, 60);
  auto Box = MakeBox(Form.get());
  Box->SetLeft(10);
  Box->SetShowTor(true);
  int X = -1;
  int Y = -1;
  Box->OnTorClick = [&](TObject*, int aX, int aY) {
    X = aX;
    Y = aY;
  };
  const TRect Tor = Box->TorRect();
  // The click is 7 columns and 9 rows into the zone, yet the reported point must be the zone's
  // left edge and the row below it, wherever the zone was clicked.
  SendMouse(BackPanel(*Box), QEvent::MouseButtonRelease, Tor.Left + 7, Tor.Top + 9, Qt::LeftButton);
  const TPoint Expected = Box->ClientToScreen(TPoint{Tor.Left, Tor.Bottom + 1});
  EXPECT_EQ(X, Expected.X);
  EXPECT_EQ(Y, Expected.Y);
  // A second way to the same point, through Qt and with fixed numbers: the hat is hidden, so Tor
  // starts at 21, and row 24 + 1 = 25 is the first below it.
  const QPoint Screen = Box->Widget()->mapToGlobal(QPoint(21, 25));
  EXPECT_EQ(QPoint(X, Y), Screen) << "Tor starts at 21 and its zone ends on row 24";
}

TEST_F(URIEditEx, TextWrittenByCodeRaisesNoChangeButTypingDoes) {
  auto Form = ShownForm(320, 60);
  auto Box = MakeBox(Form.get());
  int Changes = 0;
  Box->OnEditChange = [&](TObject*) { ++Changes; };
  Box->SetText(QStringLiteral("https://example.org/"));
  EXPECT_EQ(Changes, 0);
  EXPECT_EQ(Box->Text(), QStringLiteral("https://example.org/"));

  Box->SetFocusedComponent();
  // Focus arrives through the event loop, so the test waits up to 2000 milliseconds for it. The
  // caret check below holds only for a box that has the focus.
  ASSERT_TRUE(RunQtUntil([&] { return Box->IsFocused(); }, 2000));
  auto* Edit = dynamic_cast<TCustomEdit*>(Box->Controls(0)->Controls(0));
  ASSERT_NE(Edit, nullptr);
  // Moves the caret off the end first, so that finding it at 11, the length of the new text,
  // proves that SetText moved it.
  Edit->SetSelStart(3);
  Box->SetText(QStringLiteral("about:blank"));
  EXPECT_EQ(Changes, 0);
  EXPECT_EQ(Edit->SelStart(), 11) << "with the focus the caret goes to the end";

  TypeText(LineEditOf(Edit), QStringLiteral("x"));
  EXPECT_EQ(Changes, 1);
  EXPECT_EQ(Box->Text(), QStringLiteral("about:blankx"));
}

TEST_F(URIEditEx, OneLossOfFocusRaisesEditExitTwice) {
  auto Form = ShownForm(320, 80);
  auto Box = MakeBox(Form.get());
  // A second control on the form, there only to take the focus away from the box.
  auto Other = TComponent::Create<TEdit>();
  Other->SetParent(Form.get());
  Other->SetBounds(0, 40, 100, 20);
  int Enters = 0;
  int Exits = 0;
  Box->OnEditEnter = [&](TObject*) { ++Enters; };
  Box->OnEditExit = [&](TObject*) { ++Exits; };
  Box->SetFocusedComponent();
  ASSERT_TRUE(RunQtUntil([&] { return Enters == 1; }, 2000));
  EXPECT_TRUE(Box->IsFocused());
  // The deferred exit needs a paint with the focus before the one without.
  RunQtUntil([] { return false; }, 100);
  Other->SetFocus();
  ASSERT_TRUE(RunQtUntil([&] { return Exits == 2; }, 2000)) << "exits: " << Exits;
  EXPECT_FALSE(Box->IsFocused());
  // Both exits have arrived by now; another 100 milliseconds of events show that no third one
  // follows. Handlers for this event must therefore bear being called twice for one loss of focus.
  RunQtUntil([] { return false; }, 100);
  EXPECT_EQ(Exits, 2);
}

TEST_F(URIEditEx, EmulatedClickFocusesTheEditAndReportsAMouseActivation) {
  auto Form = ShownForm(320, 60);
  auto Box = MakeBox(Form.get());
  Box->SetText(QStringLiteral("abc"));
  std::string Seen;
  Box->OnEditMouseActivate = [&](TObject* S) { Seen += S == Box.get() ? "activate;" : "?;"; };
  Box->OnEditMouseDown = [&](TObject*, TMouseButton, TShiftState, int X, int Y) {
    Seen += "down " + std::to_string(X) + "," + std::to_string(Y) + ";";
  };
  Box->OnEditMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { Seen += "up;"; };
  Box->OnEditClick = [&](TObject*) { Seen += "click;"; };
  Box->EmulatedClick();
  // The order is part of the check: the activation comes first, then a full click as the mouse
  // would give it, with the press reported at (0, 0).
  EXPECT_EQ(Seen, "activate;down 0,0;up;click;");
  EXPECT_TRUE(Box->IsFocused());
  auto* Edit = dynamic_cast<TCustomEdit*>(Box->Controls(0)->Controls(0));
  ASSERT_NE(Edit, nullptr);
  EXPECT_TRUE(Edit->Focused());
  // The emulated click leaves the caret at the start with nothing selected by the test so far;
  // SelectAll then has to cover all three characters.
  EXPECT_EQ(Edit->SelStart(), 0);
  Box->SelectAll();
  EXPECT_EQ(Edit->SelLength(), 3);
}

TEST_F(URIEditEx, StateChangesRepaintOnlyWithThemes) {
  auto Form = ShownForm(320, 60);
  auto Box = MakeBox(Form.get());
  Box->SetUseThemes(true);
  // Lets the paints caused by showing the form and switching themes pass before the counter
  // starts.
  RunQtUntil([] { return false; }, 50);
  TPaintCounter Paints(BackPanel(*Box));
  // The counter is read without running the event loop in between, so a paint counts only if the
  // setter itself brings it about.
  Box->SetLocation(3);
  EXPECT_GE(Paints.Count, 1) << "themed: the hot zone shows at once";
  Box->SetTryUseThemes(false);
  Paints.Count = 0;
  // The value has to differ from the 3 set before, or the missing paint would prove nothing about
  // classic mode.
  Box->SetLocation(4);
  Box->SetIsHot(true);
  Box->SetIsFocused(true);
  EXPECT_EQ(Paints.Count, 0) << "classic: the change waits for the next paint";
  Box->SetStarIsOn(false);
  EXPECT_GE(Paints.Count, 1) << "the star's state repaints in both modes";
}

TEST_F(URIEditEx, PaintingDrawsFrameAndHotZoneFromTheStyle) {
  auto Box = MakeBox();
  Box->SetUseThemes(true);
  Box->SetShowFeed(true);
  struct TRow {
    const char* Name;
    bool Disabled;
    bool Focused;
    bool Hot;
    int Location;
    std::vector<QString> Elements;
  };
  // The frame comes first in the list and the highlight second. The frame takes one state in the
  // order disabled, focused, hot, normal. The highlight depends on the location alone, so a
  // disabled box still shows it; 0 and 7 give none.
  const TRow Rows[] = {
      {"normal, arrow hot", false, false, false, 3, {"teEditBorderNoScrollNormal", "tbPushButtonHot"}},
      {"hot", false, false, true, 0, {"teEditBorderNoScrollHot"}},
      {"focused beats hot", false, true, true, 2, {"teEditBorderNoScrollFocused", "tbPushButtonHot"}},
      {"disabled beats focused", true, true, true, 1, {"teEditBorderNoScrollDisabled", "tbPushButtonHot"}},
      {"the mouse in the edit highlights no zone", false, false, true, 7, {"teEditBorderNoScrollHot"}},
  };
  for (const TRow& Row : Rows) {
    SCOPED_TRACE(Row.Name);
    Box->SetIsDisabled(Row.Disabled);
    Box->SetIsFocused(Row.Focused);
    Box->SetIsHot(Row.Hot);
    Box->SetLocation(static_cast<std::uint8_t>(Row.Location));
    // Cleared after the setters, so that only what grab() draws is compared. grab() paints the
    // panel into a pixmap and needs no shown window.
    Style->Calls.clear();
    BackPanel(*Box)->grab();
    EXPECT_EQ(Style->Elements(), Row.Elements);
    ASSERT_FALSE(Style->Calls.empty());
    EXPECT_EQ(Style->Calls[0].Rect, (TRect{0, 0, kBoxWidth, kBoxHeight}));
  }
  // The highlight is the zone one pixel larger on every side, one more to the
  // right and bottom (as a device rectangle).
  Box->SetLocation(2);
  Style->Calls.clear();
  BackPanel(*Box)->grab();
  ASSERT_EQ(Style->Calls.size(), 2u);
  const TRect Feed = Box->FeedRect();
  // The feed covers columns 262 to 273 and rows 3 to 24, which gives {261, 2, 275, 26}. A device
  // rectangle leaves out its right and bottom edge, so the last highlighted column is 274.
  EXPECT_EQ(Style->Calls[1].Rect, (TRect{Feed.Left - 1, Feed.Top - 1, Feed.Right + 2, Feed.Bottom + 2}));
}

TEST_F(URIEditEx, ClassicPaintingShowsBitmapsHighlightAndArrow) {
  auto Box = MakeBox();
  Box->SetTryUseThemes(false);
  Box->SetBkgColor(clWhite);
  Box->SetBtnBkgColor(gfx::RGB(0, 200, 0));
  Box->SetFavIcon(SolidBitmap(16, 16, clRed).get());
  Box->SetAddBookmark(SolidBitmap(40, 20, clBlue).get());
  Box->SetLocation(1);
  const QImage Shot = BackPanel(*Box)->grab().toImage();
  const auto At = [&](int X, int Y) { return gfx::ColorOfPixel(Shot.pixel(X, Y)); };
  // The 16 pixel favicon is centred in the 22 rows from 3, so it covers rows 6 to 21. Row 4 is
  // above it and shows the highlight, which ends one column past the zone: column 19 is green,
  // column 21 is not.
  const TRect Fav = Box->FavIconRect();
  EXPECT_EQ(At(Fav.Left + 8, 13), ColorToRGB(clRed)) << "the favicon, centred";
  EXPECT_EQ(At(Fav.Left, 4), gfx::RGB(0, 200, 0)) << "the highlight around it";
  EXPECT_EQ(At(Fav.Right + 1, 4), gfx::RGB(0, 200, 0));
  EXPECT_EQ(At(Fav.Right + 3, 4), ColorToRGB(clWhite)) << "beyond the highlight";
  const TRect Star = Box->StarRect();
  EXPECT_EQ(At(Star.Left + 10, 13), ColorToRGB(clBlue)) << "the star's first frame";
  // The arrow: a dark triangle, its widest row at the top of the square.
  const TRect Arrow = Box->ArrowRect();
  const int CentreX = (Arrow.Left + Arrow.Right) / 2;
  // With the arrow zone at columns 258 to 273 the square has side 16 - 8 = 8 and top 3 + (22 - 8)
  // / 2 = 10, and the centre column is 265. The dark probe is at (265, 13), the white ones at
  // (265, 3) and (259, 14).
  const int Side = InclusiveRectWidth(Arrow) - 8;
  const int SquareTop = Arrow.Top + (22 - Side) / 2;
  EXPECT_LT(qGray(Shot.pixel(CentreX, SquareTop + Side / 2 - 1)), 100);
  EXPECT_EQ(At(CentreX, Arrow.Top), ColorToRGB(clWhite));
  EXPECT_EQ(At(Arrow.Left + 1, SquareTop + Side / 2), ColorToRGB(clWhite)) << "beside the arrow's square";
}

TEST_F(URIEditEx, ShowingOrHidingAZoneRepaintsTheBoxAtOnceAndOnlyOnAChange) {
  auto Form = ShownForm(320, 60);
  auto Box = MakeBox(Form.get());
  // In classic mode a change of the hot or focus state does not repaint, so the paints counted
  // below come from the flag setters.
  Box->SetTryUseThemes(false);
  RunQtUntil([] { return false; }, 50);
  struct TRow {
    const char* Name;
    void (TURIEditEx::*Set)(bool);
    bool (TURIEditEx::*Get)() const;
  };
  const TRow Rows[] = {
      {"feed", &TURIEditEx::SetShowFeed, &TURIEditEx::ShowFeed},
      {"lock", &TURIEditEx::SetShowLock, &TURIEditEx::ShowLock},
      {"hat", &TURIEditEx::SetShowHat, &TURIEditEx::ShowHat},
      {"favicon", &TURIEditEx::SetShowFavIcon, &TURIEditEx::ShowFavIcon},
      {"star", &TURIEditEx::SetShowStar, &TURIEditEx::ShowStar},
      {"arrow", &TURIEditEx::SetShowArrow, &TURIEditEx::ShowArrow},
  };
  for (const TRow& Row : Rows) {
    SCOPED_TRACE(Row.Name);
    // Both values are read before the loop starts: first the opposite of the current state, then
    // the state itself. Each row therefore sees two real changes and leaves the zone as it found
    // it for the next row.
    for (const bool Shown : {!((*Box).*Row.Get)(), ((*Box).*Row.Get)()}) {
      TPaintCounter Paints(BackPanel(*Box));
      ((*Box).*Row.Set)(Shown);
      EXPECT_GE(Paints.Count, 1) << "a change shows before anything else paints the box";
      Paints.Count = 0;
      ((*Box).*Row.Set)(Shown);
      EXPECT_EQ(Paints.Count, 0) << "the same state again";
    }
  }
}
