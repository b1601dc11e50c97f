// The feed tab with its real coordinator thread over the service object and
// feeds.db, the feeds served by nginx on loopback: the tree with its unread
// counts, the item list and its sort orders, showing a page, the replies and
// failure codes, and new items announced by the feed jobs.
#include "news/ui/uFeedPanel.h"

#include <gtest/gtest.h>

#include "FeedPanelTestSupport.h"
#include "mail/ui/uMessageEnumerator.h"
#include "news/feeds/uFeedMessages.h"
#include "news/ui/uFeedItemView.h"
#include "news/ui/uFeedPanelStatus.h"
#include "news/ui/uFeedSelectorTree.h"
#include "platform/vcl/Buttons.h"
#include "platform/win/Messages.h"
#include "ui/controls/uMenuItemEx.h"

namespace {

// Three items whose title, description and date orders all differ.
const QByteArray kSortedFeed = R"(<?xml version="1.0" encoding="utf-8"?>
<rss version="2.0"><channel><title>Sorted</title><link>http://127.0.0.1/s/</link>
<item><title>Bravo</title><description>Zulu</description><link>http://127.0.0.1/s/b</link>
<pubDate>Mon, 02 Jun 2003 10:00:00 GMT</pubDate></item>
<item><title>Alpha</title><description>Yankee</description><link>http://127.0.0.1/s/a</link>
<pubDate>Wed, 04 Jun 2003 10:00:00 GMT</pubDate></item>
<item><title>Charlie</title><description>Xray</description><link>http://127.0.0.1/s/c</link>
<pubDate>Tue, 03 Jun 2003 10:00:00 GMT</pubDate></item>
</channel></rss>
)";

// Exercises the panel's reading side: tests store items with RunFeed, open the panel, click a feed
// and then a row, and compare list, view, counts and database. Click and ClickRow imitate the
// mouse by setting the selection and then calling the panel's handler, which starts the loading as
// a task. Results are therefore read after Idle, while HasTask is checked before it. ShownTitles
// gives the list in its present order for the sort checks.
class FeedPanel : public FeedPanelTest {
 protected:
  // Reads the titles from the panel's own items, not from the list control, in the order in which
  // rows are shown.
  QStringList ShownTitles() {
    QStringList Titles;
    for (int I = 0; I < Panel->ShownItemCount(); ++I) Titles.append(Panel->ShownItem(I)->Title);
    return Titles;
  }
  // Clicks the node (the tree's selection, then its click).
  void Click(TTreeNode* aNode) {
    // Checking for null here lets tests pass the result of FindNode straight in.
    ASSERT_NE(aNode, nullptr);
    Panel->SelectorTree()->SetSelected(aNode);
    Panel->SelectorTVClick();
  }
  // Selects list row aIndex alone and releases the mouse over it.
  void ClickRow(int aIndex) {
    TMessageEnumerator* List = Panel->ItemList();
    List->SetListItemIndex(aIndex);
    // The loop clears the other rows as well as marking its own, because a leftover second mark
    // would make SelectItem keep the old page.
    for (int I = 0; I < List->ListCount(); ++I) List->SetListSelItem(I, I == aIndex);
    Panel->SelectItem();
  }
};

TEST_F(FeedPanel, TheStartShowsTheRootSelectedWithItsButtons) {
  Panel = MakePanel();
  // Nothing has been clicked yet: the root is selected by the panel's own first load, which is
  // over when MakePanel returns.
  TTreeNode* Root = Panel->SelectorTree()->Items().GetFirstNode();
  ASSERT_NE(Root, nullptr);
  EXPECT_EQ(Panel->SelectorTree()->Selected(), Root);
  EXPECT_EQ(Panel->SelectedFolderID(), RootID());
  EXPECT_EQ(Panel->Status(), kPanelStatusIdle);
  EXPECT_TRUE(Service->Boxes.empty());
  // The root takes folders and feeds but is neither removed nor renamed.
  EXPECT_TRUE(Panel->ConfigBtn()->Enabled());
  EXPECT_TRUE(Panel->AddFolderBtn()->Enabled());
  EXPECT_TRUE(Panel->AddFeedBtn()->Enabled());
  EXPECT_FALSE(Panel->RemoveFolderBtn()->Enabled());
  EXPECT_FALSE(Panel->EditFolderBtn()->Enabled());
  EXPECT_FALSE(Panel->RemoveFeedBtn()->Enabled());
  EXPECT_FALSE(Panel->RemoveItemBtn()->Enabled());
  // The menu follows the same rules as the buttons but hides what does not apply, where the
  // buttons are only disabled.
  ASSERT_TRUE(Panel->PrepareSelectorMenu());
  EXPECT_TRUE(Panel->AddFolderMI()->Visible());
  EXPECT_TRUE(Panel->AddFeedMI()->Visible());
  EXPECT_FALSE(Panel->RemoveFolderMI()->Visible());
  EXPECT_FALSE(Panel->EditFolderMI()->Visible());
  EXPECT_FALSE(Panel->Separator2MI()->Visible());
  // A double click on the root opens nothing (no modal runner is set: a dialog
  // would block the test).
  Panel->SelectorTVDblClick();
  EXPECT_EQ(Panel->Tasks(), 0u);
}

TEST_F(FeedPanel, AFeedListsItsItemsNewestFirstAndShowingAPageMarksItRead) {
  const int ID = Subscribe(QStringLiteral("sorted.xml"), -1, QStringLiteral("Sorted"));
  WriteFeed(QStringLiteral("sorted.xml"), kSortedFeed);
  // Only now is the file fetched, so it may be written after the subscription is made. The result
  // is the number of items stored, here all three.
  ASSERT_EQ(RunFeed(ID, QStringLiteral("sorted.xml")), 3);
  Panel = MakePanel();
  TTreeNode* Feed = FindNode(Panel, QStringLiteral("Sorted"));
  ASSERT_NE(Feed, nullptr);
  EXPECT_EQ(Feed->ImageIndex(), kFeedImage);
  TFeedSubscription Info;
  ASSERT_TRUE(Panel->FindSubscriptionInfo(ID, Info));
  // Checked before the feed is clicked, so the count cannot come from a loaded item list.
  EXPECT_EQ(Info.Unread, 3u) << "the count comes with the folders";

  Click(Feed);
  EXPECT_TRUE(Panel->HasTask(FEED_TASK_GET_ITEMS));
  ASSERT_TRUE(Idle(Panel));
  // By date: Alpha is from 4 June, Charlie from 3 June and Bravo from 2 June.
  EXPECT_EQ(ShownTitles(), (QStringList{"Alpha", "Charlie", "Bravo"}));
  EXPECT_EQ(Panel->ItemList()->ListCount(), 3);
  EXPECT_EQ(Panel->GetTabCaption(0), QStringLiteral("Sorted"));
  // Clicking the selected feed again asks for nothing.
  Click(Feed);
  EXPECT_EQ(Panel->Tasks(), 0u);

  // Row 1 is Charlie in this order, which is why its description, Xray, is looked for in the view.
  ClickRow(1);
  ASSERT_TRUE(Idle(Panel));
  const int ItemID = Panel->ShownItem(1)->id;
  EXPECT_EQ(Panel->SelectedItemID(), ItemID);
  EXPECT_TRUE(Panel->ItemView()->ShownText().contains(QStringLiteral("Xray"))) << Panel->ItemView()->ShownText().toStdString();
  // The mark is set in the panel's own item as well as in the database, so the list need not be
  // loaded again to show it.
  EXPECT_NE(Panel->ShownItem(1)->Flags & 0x20, 0) << "read in the list at once";
  ASSERT_TRUE(Panel->FindSubscriptionInfo(ID, Info));
  // One of the three unread items was opened: 3 - 1 = 2.
  EXPECT_EQ(Info.Unread, 2u);
  EXPECT_EQ(Cli(QStringLiteral("SELECT fitm_read FROM items WHERE id=%1;").arg(ItemID)), QStringLiteral("1"));
  EXPECT_TRUE(Panel->RemoveItemBtn()->Enabled());

  // With two rows selected the view keeps its page.
  TMessageEnumerator* List = Panel->ItemList();
  List->SetListItemIndex(2);
  List->SetListSelItem(0, true);
  List->SetListSelItem(1, true);
  List->SetListSelItem(2, true);
  // All three rows are marked now. The selected ids therefore number 3, while SelectedItemID still
  // names the item whose page is shown.
  Panel->SelectItem();
  EXPECT_EQ(Panel->Tasks(), 0u);
  EXPECT_EQ(Panel->SelectedItemID(), ItemID);
  EXPECT_EQ(Panel->GetSelectedMsgIDs().size(), 3);
}

TEST_F(FeedPanel, EachHeaderSortsByItsOwnColumn) {
  const int ID = Subscribe(QStringLiteral("sorted.xml"), -1, QStringLiteral("Sorted"));
  WriteFeed(QStringLiteral("sorted.xml"), kSortedFeed);
  ASSERT_EQ(RunFeed(ID, QStringLiteral("sorted.xml")), 3);
  Panel = MakePanel();
  Click(FindNode(Panel, QStringLiteral("Sorted")));
  ASSERT_TRUE(Idle(Panel));
  struct Case {
    THeaderOrder Title, Description, Date;
    QStringList Expected;
  };
  // Each case sorts by one column and leaves the others at hoNone. By description upwards the
  // order is Xray, Yankee, Zulu, so Charlie, Alpha, Bravo; by date upwards it is 2, 3 and 4 June,
  // so Bravo, Charlie, Alpha. No two columns give the same upward order, so sorting by the wrong
  // one shows.
  const Case Cases[] = {
      {THeaderOrder::hoUp, THeaderOrder::hoNone, THeaderOrder::hoNone, {"Alpha", "Bravo", "Charlie"}},
      {THeaderOrder::hoDown, THeaderOrder::hoNone, THeaderOrder::hoNone, {"Charlie", "Bravo", "Alpha"}},
      {THeaderOrder::hoNone, THeaderOrder::hoUp, THeaderOrder::hoNone, {"Charlie", "Alpha", "Bravo"}},
      {THeaderOrder::hoNone, THeaderOrder::hoNone, THeaderOrder::hoUp, {"Bravo", "Charlie", "Alpha"}},
  };
  for (const Case& c : Cases) {
    Panel->ItemList()->SetHeaderOrder1(c.Title);
    Panel->ItemList()->SetHeaderOrder2(c.Description);
    Panel->ItemList()->SetHeaderOrder3(c.Date);
    // The handler reads the three orders from the list, so they must all be set before it is
    // called.
    Panel->EnumeratorHeaderClick();
    ASSERT_TRUE(Idle(Panel));
    EXPECT_EQ(ShownTitles(), c.Expected) << c.Expected.join(u',').toStdString();
  }
}

TEST_F(FeedPanel, NewItemsReloadTheShownFeedAndRaiseTheCountOfAnother) {
  const int Shown = Subscribe(QStringLiteral("sorted.xml"), -1, QStringLiteral("Sorted"));
  const int Other = Subscribe(QStringLiteral("rss2-basic.xml"), -1, QStringLiteral("Basic"));
  WriteFeed(QStringLiteral("sorted.xml"), kSortedFeed);
  Panel = MakePanel();
  Click(FindNode(Panel, QStringLiteral("Sorted")));
  ASSERT_TRUE(Idle(Panel));
  // The server already has the file, but no feed job has run, so the database has no items for the
  // list.
  EXPECT_EQ(Panel->ShownItemCount(), 0);
  // A count of 0 does nothing.
  Panel->UpdatePanelFeed(Shown, 0);
  EXPECT_EQ(Panel->Tasks(), 0u);
  ASSERT_EQ(RunFeed(Shown, QStringLiteral("sorted.xml")), 3);
  // The items are in the database by now; the announcement only makes the panel load them again.
  Panel->UpdatePanelFeed(Shown, 3);
  EXPECT_TRUE(Panel->HasTask(FEED_TASK_GET_ITEMS));
  ASSERT_TRUE(Idle(Panel));
  EXPECT_EQ(Panel->ShownItemCount(), 3);
  TFeedSubscription Info;
  // This feed never ran here, so the count comes purely from the announcements: 0 + 2 = 2, and 3
  // after one more below.
  Panel->UpdatePanelFeed(Other, 2);
  EXPECT_EQ(Panel->Tasks(), 0u) << "another feed's items are not loaded";
  ASSERT_TRUE(Panel->FindSubscriptionInfo(Other, Info));
  EXPECT_EQ(Info.Unread, 2u);
  // As the feed page passes the jobs' announcements on.
  auto* Announced = dynamic_cast<INewItemsPanel*>(static_cast<TTabContentsPanel*>(Panel));
  ASSERT_NE(Announced, nullptr);
  Announced->UpdateNewItems(Other, 1);
  ASSERT_TRUE(Panel->FindSubscriptionInfo(Other, Info));
  EXPECT_EQ(Info.Unread, 3u);
  // Drawn beside the name; a feed without unread items gets nothing.
  TRect Rect;
  ASSERT_TRUE(Panel->SelectorTree()->UnreadRect(FindNode(Panel, QStringLiteral("Basic")), Rect));
  TRect Text;
  ASSERT_TRUE(Panel->SelectorTree()->CustomGetItemRect(FindNode(Panel, QStringLiteral("Basic")), true, Text));
  // With Text.Right at 100 the count has to start at 109.
  EXPECT_EQ(Rect.Left, Text.Right - 1 + 10) << "9 pixels right of the text's last pixel";
}

TEST_F(FeedPanel, ReloadingTheFoldersSelectsTheRootAndEmptiesListAndView) {
  const int ID = Subscribe(QStringLiteral("sorted.xml"), -1, QStringLiteral("Sorted"));
  WriteFeed(QStringLiteral("sorted.xml"), kSortedFeed);
  ASSERT_EQ(RunFeed(ID, QStringLiteral("sorted.xml")), 3);
  Panel = MakePanel();
  Click(FindNode(Panel, QStringLiteral("Sorted")));
  ASSERT_TRUE(Idle(Panel));
  ClickRow(0);
  ASSERT_TRUE(Idle(Panel));
  // Proves that there was a page to lose; otherwise the check for an empty view at the end would
  // pass without any clearing.
  ASSERT_FALSE(Panel->ItemView()->ShownText().isEmpty());
  Panel->UpdateFolders();
  ASSERT_TRUE(Idle(Panel));
  EXPECT_EQ(Panel->SelectorTree()->Selected(), Panel->SelectorTree()->Items().GetFirstNode());
  // -1 stands for no feed and no item; the selection is dropped, not restored, after a reload.
  EXPECT_EQ(Panel->SelectedSubsID(), -1);
  EXPECT_EQ(Panel->SelectedItemID(), -1);
  EXPECT_EQ(Panel->ShownItemCount(), 0);
  EXPECT_EQ(Panel->ItemList()->ListCount(), 0);
  EXPECT_TRUE(Panel->ItemView()->ShownText().isEmpty());
}

TEST_F(FeedPanel, FailureCodesEndTheirBitAndAStaleHandOverShowsNoBox) {
  Panel = MakePanel();
  // Codes 9 and 10 cross bits 9 and 8: each answer is handled before the
  // thread's own reply to the same command comes in.
  Panel->UpdateArtFlags();
  ASSERT_TRUE(Panel->HasTask(FEED_TASK_LOAD_ARTFLAGS));
  // SendMessage returns only after the panel has handled the message, so the bit can be checked on
  // the next line. The first parameter carries the failure code.
  win::SendMessage(Panel->Handle(), FEED_ERROR_MSG, 10, 0);
  EXPECT_FALSE(Panel->HasTask(FEED_TASK_LOAD_ARTFLAGS));
  ASSERT_EQ(Service->Boxes.size(), 1u);
  EXPECT_EQ(Service->Boxes[0].Title, QStringLiteral("Database error"));
  EXPECT_TRUE(Service->Boxes[0].Text.startsWith(QStringLiteral("There was an error loading the labels.\r\n(Error code : 10)")));
  // Lets the thread's real reply to the load arrive before the save begins, so the two commands do
  // not mix.
  ASSERT_TRUE(Idle(Panel));
  Panel->SaveArtFlags();
  ASSERT_TRUE(Panel->HasTask(FEED_TASK_SAVE_ARTFLAGS));
  win::SendMessage(Panel->Handle(), FEED_ERROR_MSG, 9, 0);
  EXPECT_FALSE(Panel->HasTask(FEED_TASK_SAVE_ARTFLAGS));
  ASSERT_TRUE(Idle(Panel));
  // The thread's refusal of a list for a feed the user left is no failure.
  Service->Boxes.clear();
  // The second parameter marks the failure as stale, and that alone keeps the panel quiet: code 7
  // with 0 below does open a box.
  win::SendMessage(Panel->Handle(), FEED_ERROR_MSG, 6, FEED_ERROR_STALE);
  win::SendMessage(Panel->Handle(), FEED_ERROR_MSG, 7, FEED_ERROR_STALE);
  EXPECT_TRUE(Service->Boxes.empty());
  win::SendMessage(Panel->Handle(), FEED_ERROR_MSG, 7, 0);
  EXPECT_EQ(Service->Boxes.size(), 1u);
  EXPECT_EQ(Panel->Tasks(), 0u);
  EXPECT_EQ(Panel->Status(), kPanelStatusIdle);
}

TEST_F(FeedPanel, DestroyingTheTabWhileItsThreadWorksIsClean) {
  // The panel is kept in a local variable and not made with MakePanel, which returns a loaded one.
  // Here it is freed right after AfterCreation, with no wait in between.
  auto* Made = TComponent::CreateOwned<TFeedPanel>(*Main.Form);
  Made->SetParent(Main.Form.get());
  Made->SetDownloadManager(FManager);
  Made->AfterCreation();
  // The form owns the component, so it is freed through the form, which must know it for the call
  // to succeed.
  ASSERT_TRUE(Main.Form->FreeComponent(Made));
  // Delivers whatever messages are still queued after the panel has gone; none of them may open a
  // box.
  Pump();
  EXPECT_TRUE(Service->Boxes.empty());
}

}  // namespace
