// The Chromium tab's answers to its bookmark explorer: a bookmark opens here or
// in a background tab (private for the incognito command) only while the bar
// shows or the window is in full screen; the lists close in every case.
#include <gtest/gtest.h>

#include "bookmarks/ui/uBookmarkExplorer.h"
#include "platform/win/Messages.h"
#include "ui/pages/uPageTypes.h"
#include "web/chromium/panel/HTTPCEFPanelTasksFixture.h"

namespace {

class HTTPCEFPanelBookmarks : public HTTPCEFPanelTasksFixture {
 protected:
  HTTPCEFPanelBookmarks() { BookmarksDatabase = true; }
};

}  // namespace

TEST_F(HTTPCEFPanelBookmarks, ABookmarkOpensOnlyWhileTheBarShowsOrTheWindowIsInFullScreen) {
  TTaskPanel& Tab = MakeTaskPanel();
  TBookmarkExplorer* Explorer = Tab.BookmarkExplorer();
  ASSERT_NE(Explorer, nullptr);
  Explorer->SetAnimateItems(false);
  Explorer->SetAnimationSpeed(0);
  // The first bookmark row of the profile's bookmarks under the mouse, as the window messages bring it.
  QString Target;
  win::LPARAM Row = 0;
  Explorer->ShowPanel(10, 10);
  ASSERT_TRUE(PumpUntil([&] { return !Explorer->Waiting() && Explorer->ChildCount() > 0; }));
  const TExplorerLayout L = Explorer->Layout();
  for (int Y = L.Items.Top + 2; Y < L.Items.Bottom && Target.isEmpty(); Y += Explorer->ItemHeight()) {
    Row = static_cast<win::LPARAM>((Y << 16) | (L.Items.Left + 5));
    (void)win::SendMessage(Explorer->Handle(), win::WM_MOUSEMOVE, 0, Row);
    Target = Explorer->SelectedBookmarkURI();
  }
  ASSERT_FALSE(Target.isEmpty()) << "a bookmark row in sight";

  // The bar hidden, no full screen: a Ctrl-click opens nothing, and the lists still close.
  Tab.SetVisibleButtons(false);
  Body->FullScreen = false;
  Tab.ShowLocalHistory(TRect{0, 0, 200, 100});
  ASSERT_TRUE(Tab.LocalHistoryVisible());
  Tab.BookmarkExplorerItemClick(Explorer, TShiftState(ssCtrl));
  Tab.BookmarkExplorerOpenBookmarkIncognito(Explorer);
  EXPECT_TRUE(Body->NewTabs.empty());
  EXPECT_TRUE(Tab.Opened.isEmpty());
  EXPECT_FALSE(Tab.LocalHistoryVisible());

  // In full screen the commands act: a Ctrl-click in a background tab of this kind, the
  // incognito command in a private one, a plain click here.
  Body->FullScreen = true;
  Tab.BookmarkExplorerItemClick(Explorer, TShiftState(ssCtrl));
  Tab.BookmarkExplorerOpenBookmarkIncognito(Explorer);
  ASSERT_EQ(Body->NewTabs.size(), 2u);
  EXPECT_EQ(Body->NewTabs[0].PageType, kPageTypeChromiumWeb);
  EXPECT_EQ(Body->NewTabs[0].URI, Target);
  EXPECT_TRUE(Body->NewTabs[0].BkgTab);
  EXPECT_EQ(Body->NewTabs[1].PageType, kPageTypeChromiumWebPrivate);
  Tab.BookmarkExplorerItemClick(Explorer, TShiftState());
  EXPECT_EQ(Tab.Opened, QStringList{Target});
  Body->FullScreen = false;
  Tab.SetVisibleButtons(true);
}
