// The Chromium tab's developer-tools panel as built (its layouts beside the page
// with the web panel's splitter, and its layout buttons) and its status menus.
#include <gtest/gtest.h>

#include "i18n/uTranslations.h"
#include "platform/vcl/Buttons.h"
#include "ui/controls/uGripSplitter.h"
#include "ui/controls/uPanelEx.h"
#include "ui/controls/uPopupMenuEx.h"
#include "web/chromium/panel/HTTPCEFPanelFixture.h"

namespace {

// Uses the shared panel fixture unchanged. No browser is created in this suite, since the tools
// panel, its splitter and the status menus are there as soon as the tab is built.
class HTTPCEFPanelDevTools : public HTTPCEFPanelFixture {};

}  // namespace

// Goes through the layouts on one tab, so each row also shows that the panel and the splitter move
// over from the place before.
TEST_F(HTTPCEFPanelDevTools, TheLayoutsPlaceThePanelAndTheSplitterAndMaxIntHidesBoth) {
  THTTPCEFPanel& Tab = MakePanel();
  TPanelEx* Dev = Tab.DevPanel();
  TGripSplitter* Splitter = Tab.GripSplitter();
  ASSERT_NE(Dev, nullptr);
  ASSERT_NE(Splitter, nullptr);
  EXPECT_FALSE(Dev->Visible()) << "built hidden";
  const struct {
    int Layout;
    TAlign Align;
  } kRows[] = {{0, alLeft}, {1, alRight}, {2, alBottom}};
  for (const auto& Row : kRows) {
    SCOPED_TRACE(Row.Layout);
    Tab.SetDevToolsLayout(Row.Layout);
    EXPECT_TRUE(Dev->Visible());
    EXPECT_EQ(Dev->Align(), Row.Align);
    EXPECT_TRUE(Splitter->Visible());
    EXPECT_TRUE(Splitter->Enabled());
    EXPECT_EQ(Splitter->Align(), Row.Align);
    // The splitter resizes the control it is tied to, so it has to point at the tools panel and be
    // aligned to the same side.
    EXPECT_EQ(Splitter->Control(), Dev);
    // Below the page the tools take half of the tab's height; at either side they take a third of
    // its width.
    if (Row.Layout == 2) {
      EXPECT_EQ(Dev->Height(), Tab.Height() / 2);
    } else {
      EXPECT_EQ(Dev->Width(), Tab.Width() / 3);
    }
    ASSERT_NE(Tab.LayoutButton(Row.Layout), nullptr);
    EXPECT_TRUE(Tab.LayoutButton(Row.Layout)->Down()) << "its button is down, and putting it down changed nothing";
    EXPECT_EQ(Tab.DevToolsLayout(), Row.Layout);
  }
  Tab.SetDevToolsLayout(kDevToolsHidden);
  EXPECT_FALSE(Dev->Visible());
  EXPECT_FALSE(Splitter->Visible());
  EXPECT_FALSE(Splitter->Enabled());
  // Layout 2 was the last one shown. Hiding must not overwrite it, or the tools could not open
  // again where they were.
  EXPECT_EQ(Tab.LastDevToolsLayout(), 2);
}

TEST_F(HTTPCEFPanelDevTools, AClickedLayoutButtonSetsItsLayout) {
  THTTPCEFPanel& Tab = MakePanel();
  // Starting from another layout makes the click a real change, and lets the last check see the
  // old button come up.
  Tab.SetDevToolsLayout(2);
  TSpeedButton* Left = Tab.LayoutButton(0);
  ASSERT_NE(Left, nullptr);
  EXPECT_EQ(Left->Hint(), GlobalTranslations().GetItem(1481));
  Left->Click();
  EXPECT_EQ(Tab.DevToolsLayout(), 0);
  EXPECT_FALSE(Tab.LayoutButton(2)->Down());
}

TEST_F(HTTPCEFPanelDevTools, TheUserAgentMenuCarriesTheTabsUserAgentValuesAndNoOne) {
  THTTPCEFPanel& Tab = MakePanel();
  TPopupMenuEx* Menu = Tab.StatusMenu(3);
  ASSERT_NE(Menu, nullptr);
  QList<int> RadioTags;
  QStringList Captions;
  for (int I = 0; I < Menu->Items().Count(); ++I) {
    const TMenuItem* Item = Menu->Items().Items(I);
    // Seven of the eleven entries are radio items, and their tags are the tab's user agent values.
    // Their order is fixed here as well, with 999 first and no 1 between 0 and 2.
    if (Item->RadioItem()) RadioTags << static_cast<int>(Item->Tag());
    Captions << Item->Caption();
  }
  EXPECT_EQ(RadioTags, QList<int>({999, 0, 2, 3, 4, 5, 6}));
  // QList's value gives an empty string for a missing index, so a menu that is too short fails the
  // check without stopping the run.
  EXPECT_EQ(Captions.value(0), GlobalTranslations().GetItem(1934));
  EXPECT_EQ(Captions.value(7), QStringLiteral("-"));
  EXPECT_EQ(Captions.size(), 11);
  for (int M = 0; M < 3; ++M) EXPECT_NE(Tab.StatusMenu(M), nullptr);
  EXPECT_EQ(Tab.StatusMenu(0)->Items().Items(4)->Tag(), 100) << "the proxy menu's Tor item";
}
