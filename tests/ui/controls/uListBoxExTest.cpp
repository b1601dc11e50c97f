/*
 * Checks the extended list box by sending it window messages and looking at the pixels, events and
 * properties that result. The fixture puts one list on a form and has a helper that draws a single
 * item into an image, so painting is tested without a visible window. Tests about styles install a
 * recording style service whose colours they choose, and TearDown removes it again. Expected
 * colours differ from the image's starting colour, so an area left unpainted can be told from a
 * filled one.
 */
#include "ui/controls/uListBoxEx.h"

#include <gtest/gtest.h>

#include <QWidget>

#include "foundation/uDisplayMetrics.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/VclTestSupport.h"
#include "ui/controls/RecordingStyleServices.h"

namespace {

// Differs from the white and black that test images start with and from the style colours used
// below, so a match means the control's own colour was used.
constexpr gfx::COLORREF kListColor = gfx::RGB(250, 240, 200);

class ListBoxEx : public testing::Test {
 protected:
  void SetUp() override {
    EnsureApplication();
    Form = TComponent::Create<TCustomForm>();
    Form->SetBounds(0, 0, 300, 200);
    // The form owns the list, so the raw pointer stays valid as long as the form does and must not
    // be deleted here.
    List = TComponent::CreateOwned<TListBoxEx>(*Form);
    List->SetParent(Form.get());
    List->SetBounds(0, 0, 120, 80);
    List->SetColor(kListColor);
    List->SetItemHeight(16);
  }
  // The style service is shared state; left in place it would colour the next test's list.
  void TearDown() override { SetStyleServices(nullptr); }

  // Runs one draw-item request on a fresh white image.
  QImage DrawItem(int aIndex, TOwnerDrawState aState) {
    QImage Target(120, 80, QImage::Format_RGB32);
    Target.fill(Qt::white);
    gfx::TDeviceContext DC(Target);
    DRAWITEMSTRUCT Request;
    // -1 stands for no item, the way an empty list is asked to show its focus.
    Request.itemID = aIndex;
    Request.itemAction = win::ODA_DRAWENTIRE;
    Request.itemState = aState;
    Request.hDC = &DC;
    // One row at the top of an 80 pixel high image. The rows below stay white unless painting
    // leaves the rectangle.
    Request.rcItem = TRect{0, 0, 120, 16};
    // The request travels as a pointer in the message parameter. Perform returns after the message
    // is handled, so locals are good enough for it and its context.
    List->Perform(win::CN_DRAWITEM, 0, reinterpret_cast<win::LPARAM>(&Request));
    return Target;
  }

  static gfx::COLORREF At(const QImage& aImage, int aX, int aY) {
    // Qt keeps red in the high colour byte and COLORREF in the low one, so pixels are converted
    // before they are compared.
    return gfx::ColorOfPixel(aImage.pixel(aX, aY)) & 0xFFFFFF;
  }

  std::unique_ptr<TCustomForm> Form;
  TListBoxEx* List = nullptr;
};

}  // namespace

// SetUp touches none of these four switches, so the values are the ones a new list has.
TEST_F(ListBoxEx, StartsWithTheDocumentedSwitches) {
  EXPECT_TRUE(List->EraseBkg());
  EXPECT_FALSE(List->CustomDrawItem());
  EXPECT_FALSE(List->HideSelection());
  EXPECT_TRUE(List->ShowFocusRect());
}

// Redrawing is a plain on/off state: two BeginUpdate calls are undone by a single EndUpdate, so an
// inner pair inside an outer one turns drawing back on early.
TEST_F(ListBoxEx, UpdatesAreNotCounted) {
  List->BeginUpdate();
  List->BeginUpdate();
  EXPECT_FALSE(List->RedrawEnabled());
  EXPECT_FALSE(List->Widget()->updatesEnabled());
  List->EndUpdate();
  EXPECT_TRUE(List->RedrawEnabled());
  EXPECT_TRUE(List->Widget()->updatesEnabled());
}

TEST_F(ListBoxEx, OnScrollFollowsScrollMessagesAndNonZeroWheelTurns) {
  List->SetItems(QStringList{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"});
  struct TRow {
    const char* Name;
    win::UINT Msg;
    win::WPARAM WParam;
    bool Raised;
  };
  const auto Wheel = [](int aDelta) {
    // The wheel delta is a signed 16-bit number in the high word. -120 becomes 0xFF88 and then
    // 0xFF880000; the narrowing keeps sign bits from spilling beyond that word.
    return static_cast<win::WPARAM>(static_cast<std::uint16_t>(static_cast<std::int16_t>(aDelta))) << 16;
  };
  const TRow Rows[] = {
      {"line down", win::WM_VSCROLL, win::SB_LINEDOWN, true},
      {"line up at the top still raises", win::WM_VSCROLL, win::SB_LINEUP, true},
      {"thumb position", win::WM_VSCROLL, static_cast<win::WPARAM>(5 << 16 | win::SB_THUMBPOSITION), true},
      {"wheel down", win::WM_MOUSEWHEEL, Wheel(-120), true},
      {"wheel up", win::WM_MOUSEWHEEL, Wheel(120), true},
      {"wheel without delta", win::WM_MOUSEWHEEL, Wheel(0), false},
  };
  for (const TRow& Row : Rows) {
    SCOPED_TRACE(Row.Name);
    // Done before the handler is set, so a scroll caused by this reset can't be counted.
    List->SetTopIndex(0);
    int Raised = 0;
    TObject* Sender = nullptr;
    List->OnScroll = [&](TObject* aSender) {
      ++Raised;
      Sender = aSender;
    };
    List->Perform(Row.Msg, Row.WParam, 0);
    EXPECT_EQ(Raised, Row.Raised ? 1 : 0);
    if (Row.Raised) {
      EXPECT_EQ(Sender, List);
    }
    // The handler refers to variables of this loop pass and must be gone before they are.
    List->OnScroll = nullptr;
  }
  // The inherited handling ran first: the list really scrolled.
  List->SetTopIndex(0);
  List->Perform(win::WM_MOUSEWHEEL, Wheel(-120), 0);
  // One notch of 120 moves three rows. Twelve rows of 16 pixels in an 80 pixel high list leave
  // enough to scroll, so the end of the list doesn't limit the result.
  EXPECT_EQ(List->TopIndex(), 3);
}

TEST_F(ListBoxEx, HideSelectionClearsTheSelectionWhenFocusLeaves) {
  List->SetItems(QStringList{"one", "two"});
  for (const bool Hide : {false, true}) {
    SCOPED_TRACE(Hide ? "hiding" : "keeping");
    List->SetHideSelection(Hide);
    List->SetItemIndex(1);
    int Exits = 0;
    List->OnExit = [&](TObject*) { ++Exits; };
    // Called directly, so the test doesn't depend on real focus changes. OnExit must fire once
    // whether or not the selection is cleared.
    List->DoExit();
    List->OnExit = nullptr;
    EXPECT_EQ(Exits, 1);
    EXPECT_EQ(List->ItemIndex(), Hide ? -1 : 1);
  }
}

TEST_F(ListBoxEx, EmptyListPaintedIntoAContextShowsOnlyItsBackground) {
  auto Style = std::make_shared<TRecordingStyleServices>();
  SetStyleServices(Style);
  struct TRow {
    const char* Name;
    bool StyleGivesPanelColor;
    gfx::COLORREF Expected;
  };
  const TRow Rows[] = {
      {"the style's panel colour", true, gfx::RGB(1, 2, 3)},
      {"the control's colour when the style has none", false, kListColor},
  };
  // The list has the focus while it is painted, so the pixel check below also proves that an empty
  // list gets no focus frame here.
  List->SetFocus();
  for (const TRow& Row : Rows) {
    SCOPED_TRACE(Row.Name);
    Style->FillColors.clear();
    if (Row.StyleGivesPanelColor) Style->FillColors[QStringLiteral("tpPanelBackground")] = gfx::RGB(1, 2, 3);
    QImage Target(120, 80, QImage::Format_RGB32);
    // Black is neither of the expected colours, so a pixel the painting missed fails the check.
    Target.fill(Qt::black);
    gfx::TDeviceContext DC(Target);
    List->Perform(win::WM_PAINT, reinterpret_cast<win::WPARAM>(&DC), 0);
    for (int Y = 0; Y < Target.height(); ++Y)
      for (int X = 0; X < Target.width(); ++X) ASSERT_EQ(At(Target, X, Y), Row.Expected) << X << "," << Y;
  }
}

TEST_F(ListBoxEx, CustomDrawWithoutHandlerPaintsTheItemAndAFocusFrame) {
  List->SetItems(QStringList{"Inbox"});
  List->SetCustomDrawItem(true);
  struct TRow {
    const char* Name;
    TOwnerDrawState State;
    bool ShowFocusRect;
    bool Frame;
    gfx::COLORREF Fill;
  };
  const gfx::COLORREF Highlight = ColorToRGB(clHighlight);
  const TRow Rows[] = {
      {"plain item", 0, true, false, kListColor},
      {"selected item", odSelected, true, false, Highlight},
      {"focused selected item", odSelected | odFocused, true, true, Highlight},
      {"focused, frame switched off", odSelected | odFocused, false, false, Highlight},
  };
  for (const TRow& Row : Rows) {
    SCOPED_TRACE(Row.Name);
    List->SetShowFocusRect(Row.ShowFocusRect);
    const QImage Shot = DrawItem(0, Row.State);
    // The frame inverts every other pixel of the rectangle's edge.
    EXPECT_EQ(At(Shot, 0, 0) != Row.Fill, Row.Frame);
    // Right of the text and one pixel inside the edge, so neither text nor frame can cover it.
    EXPECT_EQ(At(Shot, 118, 8), Row.Fill);
    bool Text = false;
    // The search stays inside the rectangle's edge, so frame pixels can't be taken for text.
    for (int X = 2; X < 60 && !Text; ++X)
      for (int Y = 2; Y < 14 && !Text; ++Y) Text = At(Shot, X, Y) != Row.Fill;
    EXPECT_TRUE(Text) << "the item's text is written";
    EXPECT_EQ(At(Shot, 5, 40), gfx::RGB(255, 255, 255)) << "nothing outside the item";
  }
}

TEST_F(ListBoxEx, CustomDrawHandlerGetsTheRequestAndPaintsAlone) {
  List->SetItems(QStringList{"Inbox", "Sent"});
  List->SetCustomDrawItem(true);
  int Calls = 0;
  List->OnCustomDrawItem = [&](TWinControl* aControl, int aIndex, const TRect& aRect, TOwnerDrawState aState,
                               unsigned aAction) {
    ++Calls;
    EXPECT_EQ(aControl, List);
    EXPECT_EQ(aIndex, 1);
    EXPECT_EQ(aRect, (TRect{0, 0, 120, 16}));
    EXPECT_EQ(aState, odSelected | odFocused);
    EXPECT_EQ(aAction, win::ODA_DRAWENTIRE);
    List->Canvas().Brush().Color = clLime;
    // During the call the list's canvas draws into the context of the request, which is why the
    // lime shows up in the returned image.
    List->Canvas().FillRect(aRect);
  };
  const QImage Shot = DrawItem(1, odSelected | odFocused);
  EXPECT_EQ(Calls, 1);
  EXPECT_EQ(At(Shot, 0, 0), ColorToRGB(clLime)) << "no focus frame over the handler's painting";
  // An empty list's focus request never reaches the handler: it is filled and framed.
  const QImage Empty = DrawItem(-1, odFocused);
  EXPECT_EQ(Calls, 1);
  // (0, 0) lies on the frame and (1, 1) just inside it, so they differ if the frame was drawn over
  // an even fill.
  EXPECT_NE(At(Empty, 0, 0), At(Empty, 1, 1));
}

TEST_F(ListBoxEx, EraseSwitchDecidesWhetherTheBackgroundIsFilled) {
  for (const bool Erase : {true, false}) {
    SCOPED_TRACE(Erase ? "erasing" : "not erasing");
    List->SetEraseBkg(Erase);
    QImage Target(120, 80, QImage::Format_RGB32);
    Target.fill(Qt::white);
    gfx::TDeviceContext DC(Target);
    // The answer is 1 in both cases: the message counts as handled even when nothing was filled,
    // and the image then keeps its white.
    EXPECT_EQ(List->Perform(win::WM_ERASEBKGND, reinterpret_cast<win::WPARAM>(&DC), 0), 1);
    EXPECT_EQ(At(Target, 3, 3), Erase ? kListColor : gfx::RGB(255, 255, 255));
  }
}

TEST_F(ListBoxEx, ScalingKeepsRowsTallEnoughForTheText) {
  List->SetItemHeight(4);
  // Scaled by 144 / 96 a height of 4 would be just 6, too low for a line of text. The text height
  // plus 4 is the lower limit, measured after scaling; the 60 set below is above it and stays.
  List->ChangeScale(144, 96, true);
  gfx::SIZE Size;
  List->Canvas().Handle()->GetTextExtentPoint32W(QStringLiteral("Wq"), Size);
  EXPECT_EQ(List->ItemHeight(), Size.cy + 4);
  List->SetItemHeight(60);
  List->ChangeScale(96, 96, false);
  EXPECT_EQ(List->ItemHeight(), 60);
}

TEST_F(ListBoxEx, CustomStyleColoursItemsAndDropsTheFocusFrame) {
  auto Style = std::make_shared<TRecordingStyleServices>();  // a style not named "Windows"
  Style->SystemColors[clHighlight] = gfx::RGB(9, 9, 9);
  SetStyleServices(Style);
  // The rows below rely on a custom style being active; with the system style a focused item would
  // get a frame.
  ASSERT_FALSE(IsSystemStyleActive());
  List->SetItems(QStringList{"Inbox"});
  List->SetCustomDrawItem(true);
  const gfx::COLORREF ListBoxColor = Style->GetStyleColor(TStyleColor::scListBox);
  struct TRow {
    const char* Name;
    bool PanelFill;
    TOwnerDrawState State;
    gfx::COLORREF Fill;
  };
  // A panel colour from the style wins over both the list-box colour and the highlight, so a
  // selected item then has the same fill as a plain one. The corner matching the fill shows that
  // there is no frame.
  const TRow Rows[] = {
      {"plain item: the style's list-box colour", false, 0, ListBoxColor},
      {"selected focused item: the style's highlight, no frame", false, odSelected | odFocused, gfx::RGB(9, 9, 9)},
      {"plain item over a style panel colour", true, 0, gfx::RGB(4, 5, 6)},
      {"selected item over a style panel colour", true, odSelected | odFocused, gfx::RGB(4, 5, 6)},
  };
  for (const TRow& Row : Rows) {
    SCOPED_TRACE(Row.Name);
    Style->FillColors.clear();
    if (Row.PanelFill) Style->FillColors[QStringLiteral("tpPanelBackground")] = gfx::RGB(4, 5, 6);
    const QImage Shot = DrawItem(0, Row.State);
    EXPECT_EQ(At(Shot, 0, 0), Row.Fill);
    EXPECT_EQ(At(Shot, 118, 8), Row.Fill);
  }
}
