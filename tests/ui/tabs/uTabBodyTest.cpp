/*
 * Checks the life of a page in its body: adding, selecting, moving to another window, asking
 * before a close, and being freed. A normal close has two stages. The tab leaves the header at
 * once, but the page stays in the body's list until a pulse message carrying the ID of its own
 * destructor thread arrives. Forced destruction skips the wait. Tests send the pulse themselves
 * and then read what the body recorded about the close.
 */
#include "ui/tabs/uTabBody.h"

#include <gtest/gtest.h>

#include "TabTestSupport.h"
#include "foundation/uEventThread.h"

namespace {

class TabBody : public TTabTest {
 protected:
  // A header and body of aPages pages on a form of their own.
  std::unique_ptr<TPair> Make(std::unique_ptr<TCustomForm>& aForm, int aPages) {
    // The form belongs to the caller and must outlive the returned pair. IDs always describes the
    // latest call, so a test that makes a second pair has to save an old ID first if it still
    // needs it.
    aForm = TComponent::Create<TCustomForm>();
    aForm->SetBounds(0, 0, 900, 300);
    auto Pair = std::make_unique<TPair>(*aForm, 900);
    IDs.clear();
    for (int I = 0; I < aPages; ++I) IDs.push_back(Pair->Add());
    return Pair;
  }
  // Delivers the pulse a page's destructor thread sends, and what it sets off.
  static void Pulse(TTabPage& aPage, std::uint32_t aThreadID) {
    // The message names both the page and the thread, and the page acts only on its own thread's
    // ID. Handling it can post further messages, so the queue is run three times.
    win::PostMessage(aPage.Handle(), EVENT_THREAD_PULSE_MSG, static_cast<win::WPARAM>(aPage.PageID()), aThreadID);
    for (int Round = 0; Round < 3; ++Round) win::ProcessMessages();
  }

  std::unique_ptr<TCustomForm> Form;
  std::vector<int> IDs;
};

TEST_F(TabBody, AClosedPageLeavesTheStripAtOnceAndIsFreedAtItsPulse) {
  auto Pair = Make(Form, 2);
  int LastTabReports = 0;
  Pair->Body->OnLastTabClosed = [&](TObject*, bool&) { ++LastTabReports; };
  TTestPage* Page = Pair->Page(IDs[1]);
  Pair->Header->ClosePageID(IDs[1], true, false);
  EXPECT_EQ(Pair->Header->TabCount(), 1);
  // The two counts part here: the strip has lost the tab, while the body still holds the page that
  // waits.
  EXPECT_EQ(Pair->Body->PageListCount(), 2);
  EXPECT_TRUE(Page->WaitingDestruction());
  ASSERT_NE(Page->DestructorThreadID(), 0u);
  // Waiting, it is skipped by type and draws no tab; nothing is freed yet.
  int Index = -1;
  EXPECT_EQ(Pair->Body->SearchPageType(0, Index), Pair->Page(IDs[0]));
  win::ProcessMessages();
  EXPECT_TRUE(Pair->Body->ClosedPages.empty());

  // A pulse of another thread is not this page's.
  Pulse(*Page, Page->DestructorThreadID() + 1);
  EXPECT_EQ(Pair->Body->PageListCount(), 2);
  Pulse(*Page, Page->DestructorThreadID());
  EXPECT_EQ(Pair->Body->PageListCount(), 1);
  EXPECT_EQ(Pair->Body->ClosedPages, std::vector<int>{IDs[1]});
  EXPECT_EQ(Pair->Body->ClosedDelayed, std::vector<bool>{true});
  // One page is left in the body, so freeing the other must not count as losing the last.
  EXPECT_EQ(LastTabReports, 0);
}

TEST_F(TabBody, TheLastTabIsReportedOnceItsPageIsFreed) {
  auto Pair = Make(Form, 1);
  int LastTabReports = 0;
  Pair->Body->OnLastTabClosed = [&](TObject*, bool&) { ++LastTabReports; };
  TTestPage* Page = Pair->Page(IDs[0]);
  Pair->Header->ClosePageID(IDs[0], true, false);
  // The header gives its own notice at the close, before the page is freed. The body's
  // OnLastTabClosed is a separate one and comes only after the pulse.
  EXPECT_EQ(Pair->Header->LastTabClosedCalls, 1);
  win::ProcessMessages();
  EXPECT_EQ(LastTabReports, 0);  // the waiting page still counts
  Pulse(*Page, Page->DestructorThreadID());
  EXPECT_EQ(LastTabReports, 1);
}

TEST_F(TabBody, AnOwnerThatMustCloseAtOnceForcesEveryPageOut) {
  auto Pair = Make(Form, 1);
  // The handler answers through its reference parameter. Setting it to true makes the body switch
  // the header to forced destruction, which DestroyingTabs shows below.
  Pair->Body->OnLastTabClosed = [](TObject*, bool& aMustCloseImmediately) { aMustCloseImmediately = true; };
  TTestPage* Page = Pair->Page(IDs[0]);
  Pair->Header->ClosePageID(IDs[0], true, false);
  Pulse(*Page, Page->DestructorThreadID());
  EXPECT_TRUE(Pair->Header->DestroyingTabs());

  // Forced, the pages there are are freed at once when closed.
  std::unique_ptr<TCustomForm> OtherForm;
  auto Other = Make(OtherForm, 2);
  Other->Header->ForcedPanelsDestruction();
  // IDs was refilled by the second Make, so this is a page of Other. No pulse is sent: the list
  // shrinks inside the call and the close is recorded as not delayed.
  Other->Header->ClosePageID(IDs[0], true, false);
  EXPECT_EQ(Other->Body->PageListCount(), 1);
  EXPECT_EQ(Other->Body->ClosedPages, std::vector<int>{IDs[0]});
  EXPECT_EQ(Other->Body->ClosedDelayed, std::vector<bool>{false});
}

TEST_F(TabBody, APageWhoseComponentsFailToFreeIsStillFreed) {
  auto Pair = Make(Form, 2);
  TTestPage* Page = Pair->Page(IDs[0]);
  // The page will report that freeing its components failed. It must leave the list all the same,
  // but the close is then recorded as not delayed.
  Page->ComponentsFreed = false;
  Pair->Header->ClosePageID(IDs[0], true, false);
  Pulse(*Page, Page->DestructorThreadID());
  EXPECT_EQ(Pair->Body->PageListCount(), 1);
  EXPECT_EQ(Pair->Body->ClosedDelayed, std::vector<bool>{false});
}

TEST_F(TabBody, PageIDsStartAtTwoAndAreNeverReused) {
  auto Pair = Make(Form, 2);
  EXPECT_EQ(IDs, (std::vector<int>{2, 3}));
  // Forcing makes the close free page 3 at once, so its ID is truly out of use when the next page
  // is added, and that page still gets 4.
  Pair->Header->ForcedPanelsDestruction();
  Pair->Header->ClosePageID(3, false, false);
  EXPECT_EQ(Pair->Add(), 4);
}

TEST_F(TabBody, APageOfSeveralTabsTakesNewIDsUntilItWaitsForItsEnd) {
  auto Pair = Make(Form, 0);
  Pair->Body->NextMultiple = true;
  const int First = Pair->Add(7);
  const int Second = Pair->Add(7);
  EXPECT_NE(First, Second);
  EXPECT_EQ(Pair->Body->PageListCount(), 1);
  EXPECT_EQ(Pair->Header->TabCount(), 2);
  TTestPage* Page = Pair->Page(First);
  // Both IDs lead to one page object, so the body counts one page where the header counts two
  // tabs. The second ID is kept in the page's ExtraIDs.
  EXPECT_EQ(Pair->Page(Second), Page);
  EXPECT_EQ(Page->ExtraIDs, std::vector<int>{Second});
  EXPECT_EQ(Pair->Header->GetPageIndexPageID(1), Second);
  // Closed, the page waits for its destruction and is never reused.
  Pair->Header->ClosePageID(First, false, false);
  ASSERT_TRUE(Page->WaitingDestruction());
  const int Third = Pair->Add(7);
  EXPECT_NE(Pair->Page(Third), Page);
  EXPECT_EQ(Pair->Body->PageListCount(), 2);
}

TEST_F(TabBody, MovingTheOnlyPageEmptiesTheOldWindowAndSelectsItInTheNew) {
  auto Old = Make(Form, 1);
  // Saved before the next Make, which clears IDs.
  const int Moved = IDs[0];
  std::unique_ptr<TCustomForm> OtherForm;
  auto New = Make(OtherForm, 0);
  // The browser windows draw their IDs from one counter; these bodies count alone.
  for (int I = 0; I < 10; ++I) New->Body->IncPageIDGen();
  // Both bodies start at 2, so without the steps above this page would get the same ID as the one
  // being moved.
  New->Add();
  TTestPage* Page = Old->Page(Moved);
  Page->SetParent(New->Body);
  Page->SetTabBody(New->Body);
  // Losing its only page by a move counts for the old header as closing its last tab. The page
  // keeps its ID but takes a new index, 1, behind the page already there.
  EXPECT_EQ(Old->Header->LastTabClosedCalls, 1);
  EXPECT_EQ(Old->Header->TabCount(), 0);
  EXPECT_EQ(Old->Header->LastSelectIdx(), -1);
  EXPECT_EQ(Old->Body->PageListCount(), 0);
  EXPECT_EQ(New->Header->TabCount(), 2);
  EXPECT_EQ(New->Header->SelectedPageID(), Moved);
  EXPECT_EQ(Page->PageIndex(), 1);
  EXPECT_EQ(Page->PageID(), Moved);
}

TEST_F(TabBody, CloseQueryStopsAtTheFirstRefusal) {
  auto Pair = Make(Form, 3);
  std::vector<int> Asked;
  for (int ID : IDs) Pair->Page(ID)->Log = &Asked;
  Pair->Page(IDs[1])->CloseAnswer = false;
  EXPECT_FALSE(Pair->Body->CloseQuery(false));
  // Pages are asked from the last to the first. The refusal of the middle page ends the round, so
  // the first page is never asked.
  EXPECT_EQ(Asked, (std::vector<int>{IDs[2], IDs[1]}));
  EXPECT_FALSE(Pair->Header->CloseQuery(false));
  // Must close: every page is asked, and the first page of the list decides.
  Asked.clear();
  // The middle page still refuses here, yet the result is true, because only the answer of IDs[0]
  // counts.
  EXPECT_TRUE(Pair->Body->CloseQuery(true));
  EXPECT_EQ(Asked, (std::vector<int>{IDs[2], IDs[1], IDs[0]}));
  Pair->Page(IDs[0])->CloseAnswer = false;
  EXPECT_FALSE(Pair->Body->CloseQuery(true));
}

TEST_F(TabBody, ANewPageSelectsItsTabOnceAndAHiddenOneNever) {
  auto Pair = Make(Form, 2);
  const int Switching = Pair->Add(0, true);
  // The wish to be switched to is already used up when Add returns, but the selection itself comes
  // with a message. Until the queue runs, nothing is selected.
  EXPECT_FALSE(Pair->Page(Switching)->MustSwitch());
  EXPECT_EQ(Pair->Header->SelectedPageID(), -1);
  win::ProcessMessages();
  EXPECT_EQ(Pair->Header->SelectedPageID(), Switching);
  EXPECT_EQ(Pair->Body->ShownPageID(), Switching);
  int Hidden = -1;
  int HiddenIndex = -1;
  ASSERT_TRUE(Pair->Header->AddPageType(0, true, Hidden, HiddenIndex, QString(), 0, true));
  win::ProcessMessages();
  // A hidden page has no tab to select, so its wish stays unfulfilled even after the messages ran.
  EXPECT_TRUE(Pair->Page(Hidden)->MustSwitch());
  EXPECT_EQ(Pair->Header->SelectedPageID(), Switching);
  EXPECT_EQ(Pair->Page(Hidden)->GetTabCaption(Hidden), QStringLiteral("Page %1").arg(Hidden));
}

}  // namespace
