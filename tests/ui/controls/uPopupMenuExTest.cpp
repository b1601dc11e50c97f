#include "ui/controls/uPopupMenuEx.h"

#include <gtest/gtest.h>

#include "platform/vcl/VclTestSupport.h"

namespace {

struct TTracked {
  TMenu* Menu = nullptr;
  win::UINT Flags = 0;
  int X = 0;
  int Y = 0;
  int Calls = 0;
};

class PopupMenuEx : public testing::Test {
 protected:
  void SetUp() override {
    EnsureApplication();
    SetPopupMenuTracker([this](TMenu& aMenu, win::UINT aFlags, int aX, int aY) {
      Tracked = TTracked{&aMenu, aFlags, aX, aY, Tracked.Calls + 1};
      return true;
    });
  }
  void TearDown() override { SetPopupMenuTracker(nullptr); }

  TTracked Tracked;
};

}  // namespace

TEST_F(PopupMenuEx, FlagsFollowAlignmentReadingOrderAndVerticalAlignment) {
  using namespace win;
  struct TRow {
    TPopupAlignment Alignment;
    bool RightToLeft;
    UINT Horizontal;
  };
  const TRow Horizontal[] = {
      {paLeft, false, TPM_LEFTALIGN},    {paRight, false, TPM_RIGHTALIGN}, {paCenter, false, TPM_CENTERALIGN},
      {paLeft, true, TPM_RIGHTALIGN},    {paRight, true, TPM_LEFTALIGN},   {paCenter, true, TPM_CENTERALIGN},
  };
  const std::pair<TPopupVAlignment, UINT> Vertical[] = {
      {pvaTop, 0}, {pvaCenter, TPM_VCENTERALIGN}, {pvaBottom, TPM_BOTTOMALIGN}};
  for (const TRow& H : Horizontal) {
    for (const auto& [VAlignment, VFlag] : Vertical) {
      SCOPED_TRACE(testing::Message() << "alignment " << H.Alignment << (H.RightToLeft ? " rtl" : " ltr")
                                      << " valignment " << VAlignment);
      auto Menu = TComponent::Create<TPopupMenuEx>();
      Menu->SetAlignment(H.Alignment);
      Menu->SetBiDiMode(H.RightToLeft ? bdRightToLeft : bdLeftToRight);
      Menu->SetVAlignment(VAlignment);
      Menu->PopupEx(300, 200);
      EXPECT_EQ(Tracked.Flags, H.Horizontal | VFlag | TPM_RIGHTBUTTON);
      EXPECT_EQ(Tracked.Menu, Menu.get());
      EXPECT_EQ(Tracked.X, 300);
      EXPECT_EQ(Tracked.Y, 200);
    }
  }
}

TEST_F(PopupMenuEx, TrackButtonAndAnimationsBecomeTheirFlags) {
  using namespace win;
  struct TRow {
    const char* Name;
    TTrackButton Button;
    TMenuAnimation Animation;
    UINT Expected;
  };
  const TRow Rows[] = {
      {"left button, no animation set", tbLeftButton, 0, TPM_LEFTBUTTON},
      {"right button", tbRightButton, 0, TPM_RIGHTBUTTON},
      {"left to right", tbLeftButton, maLeftToRight, TPM_HORPOSANIMATION},
      {"right to left", tbLeftButton, maRightToLeft, TPM_HORNEGANIMATION},
      {"top to bottom", tbLeftButton, maTopToBottom, TPM_VERPOSANIMATION},
      {"bottom to top", tbLeftButton, maBottomToTop, TPM_VERNEGANIMATION},
      {"none", tbLeftButton, maNone, TPM_NOANIMATION},
      {"two directions", tbRightButton, maLeftToRight | maTopToBottom,
       TPM_RIGHTBUTTON | TPM_HORPOSANIMATION | TPM_VERPOSANIMATION},
  };
  for (const TRow& Row : Rows) {
    SCOPED_TRACE(Row.Name);
    auto Menu = TComponent::Create<TPopupMenuEx>();
    Menu->SetTrackButton(Row.Button);
    Menu->SetMenuAnimation(Row.Animation);
    Menu->PopupEx(1, 2);
    EXPECT_EQ(Tracked.Flags, Row.Expected);
  }
}

TEST_F(PopupMenuEx, PopupPointAndOnPopupComeBeforeTheMenuShows) {
  auto Menu = TComponent::Create<TPopupMenuEx>();
  EXPECT_EQ(Menu->VAlignment(), pvaTop);
  EXPECT_EQ(Menu->Items().AutoHotkeys(), maManual);
  int CallsSeenByHandler = -1;
  TPoint PointSeenByHandler;
  TObject* Sender = nullptr;
  Menu->OnPopup = [&](TObject* aSender) {
    Sender = aSender;
    CallsSeenByHandler = Tracked.Calls;
    PointSeenByHandler = Menu->PopupPoint();
  };
  Menu->PopupEx(40, 50);
  EXPECT_EQ(Sender, Menu.get());
  EXPECT_EQ(CallsSeenByHandler, 0);
  EXPECT_EQ(PointSeenByHandler, (TPoint{40, 50}));
  EXPECT_EQ(Tracked.Calls, 1);
}

TEST(PopupMenuOrigin, TheFlagsPlaceTheNamedCornerAtThePoint) {
  using namespace win;
  struct TRow {
    const char* Name;
    UINT Flags;
    TPoint Expected;
  };
  // A menu of 100 x 60 at (300, 200).
  const TRow Rows[] = {
      {"top left", TPM_LEFTALIGN | TPM_TOPALIGN, {300, 200}},
      {"top right", TPM_RIGHTALIGN, {200, 200}},
      {"centred", TPM_CENTERALIGN | TPM_VCENTERALIGN, {250, 170}},
      {"bottom left: a right-to-left right-aligned menu shown bottom-aligned", TPM_BOTTOMALIGN | TPM_LEFTALIGN,
       {300, 140}},
      {"bottom right", TPM_BOTTOMALIGN | TPM_RIGHTALIGN, {200, 140}},
  };
  for (const TRow& Row : Rows) {
    SCOPED_TRACE(Row.Name);
    EXPECT_EQ(PopupMenuOrigin(Row.Flags, 300, 200, 100, 60), Row.Expected);
  }
}
