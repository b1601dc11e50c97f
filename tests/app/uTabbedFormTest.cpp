// The tabbed window itself: full screen, its placement in the settings, the
// tab context menu, the saved tabs and its closing.
#include <thread>

#include "AppTestSupport.h"
#include "app/uExitConfirmation.h"
#include "platform/vcl/Menus.h"
#include "i18n/uTranslations.h"
#include "platform/win/HostVersion.h"
#include "service/manager/uAnnouncerItem.h"
#include "service/manager/uManagerSettings.h"
#include "storage/settings/uTabInfoList.h"
#include "support/manager/ManagerFixture.h"
#include "ui/tabs/uTabHeader.h"
#include "ui/tabs/uTabSplitter.h"

namespace {

// A body that counts the reads of its open tabs.
class TCountingTabBody final : public TBrowserTabBody {
 public:
  using TBrowserTabBody::TBrowserTabBody;
  // Counts the attempt before the base class does the reading, so a read that returns false is
  // counted as well. The list and the result pass through unchanged.
  bool ReadOpenTabInfo(TTabInfoList& aList) override {
    ++Reads;
    return TBrowserTabBody::ReadOpenTabInfo(aList);
  }
  int Reads = 0;
};

// Pairs the ordinary strip with the counting body. Both are created with the form as their owner,
// so the raw pointers returned here are not for the caller to delete.
class TCountingTabFactory final : public IBrowserTabFactory {
 public:
  TTabHeader* CreateTabHeader(TCustomForm& aOwner) override {
    return TComponent::CreateOwned<TBrowserTabHeader>(aOwner);
  }
  TTabBody* CreateTabBody(TCustomForm& aOwner) override { return TComponent::CreateOwned<TCountingTabBody>(aOwner); }
};

class TabbedForm : public TAppTest {
 protected:
  // An ASSERT that fails in here makes GoogleTest skip the test body, so the tests may use Module,
  // Window and Manager without checking them first. TearDown still runs in that case.
  void SetUp() override {
    TAppTest::SetUp();
    // Has to come before StartModule, which creates the first window: that window gets its tab
    // body from the factory in place at that moment, and the tab-reading test casts the body to
    // the counting class.
    SetBrowserTabFactory(std::make_shared<TCountingTabFactory>());
    TMainModuleServices Services = TestServices();
    Module = &MakeModule(std::move(Services));
    ASSERT_TRUE(StartModule(*Module));
    Window = TabbedForms(*Module)[0];
    Manager = Module->DownloadManager();
  }
  void TearDown() override {
    // The host version is set through a free function and not held by the fixture, so the value
    // from the Windows 11 test would otherwise still be in force for the next test.
    win::ResetHostVersion();
    TAppTest::TearDown();
  }

  // Borrowed pointers, filled by SetUp and never deleted here. Window is the first tabbed form and
  // must not be used once a test has let it close.
  TMainDataModule* Module = nullptr;
  TTabbedForm* Window = nullptr;
  TDownloadManager* Manager = nullptr;
};

TEST_F(TabbedForm, FullScreenIsEnteredAndLeftOnceAndTheWindowComesBackAsItWas) {
  // The position to come back to. BoundsRect holds edges, not sizes, so the check after leaving
  // expects right 50 + 900 = 950 and bottom 60 + 650 = 710.
  Window->SetBounds(50, 60, 900, 650);
  EXPECT_FALSE(Window->SwitchToFullScreen(2));  // not in full screen
  // Action 1 enters full screen and 2 leaves it. The result says whether the call changed
  // anything, so a repeated request returns false.
  EXPECT_TRUE(Window->SwitchToFullScreen(1));
  EXPECT_TRUE(Window->IsFullScreen());
  EXPECT_EQ(Window->BorderStyle(), bsNone);
  EXPECT_EQ(Window->BorderIcons(), TBorderIcons{});
  EXPECT_EQ(Window->WindowState(), wsMaximized);
  {
    // The notice goes to the program's own pop-up, once.
    std::vector<std::unique_ptr<TAnnouncerItem>> Notices;
    // The vector owns the items it receives, so they are released at the end of this block, before
    // the window leaves full screen.
    ASSERT_TRUE(CopyAnnouncements(Manager, Notices));
    ASSERT_EQ(Notices.size(), 1u);
    EXPECT_EQ(Notices[0]->Title(), GlobalTranslations().GetItem(1366));
    EXPECT_EQ(Notices[0]->MsgText(), GlobalTranslations().GetItem(1367));
    EXPECT_EQ(Notices[0]->AnnType(), 0);
  }
  EXPECT_FALSE(Window->SwitchToFullScreen(1));  // already there
  EXPECT_TRUE(Window->SwitchToFullScreen(2));
  EXPECT_FALSE(Window->IsFullScreen());
  EXPECT_EQ(Window->BorderStyle(), bsSizeable);
  EXPECT_EQ(Window->BorderIcons(), biSystemMenu | biMinimize | biMaximize);
  EXPECT_EQ(Window->WindowState(), wsNormal);
  EXPECT_EQ(Window->BoundsRect(), (TRect{50, 60, 950, 710}));

  // Any other action toggles.
  EXPECT_TRUE(Window->SwitchToFullScreen(0));
  EXPECT_TRUE(Window->IsFullScreen());
  EXPECT_TRUE(Window->SwitchToFullScreen(7));
  EXPECT_FALSE(Window->IsFullScreen());
}

TEST_F(TabbedForm, AMaximisedOrMinimisedWindowGetsItsStateBack) {
  for (const TWindowState State : {wsMaximized, wsMinimized}) {
    // Each round starts from a normal window, since the previous round ends in the state it
    // tested. The minimised round is the telling one: full screen has to change the state to
    // maximised and then put back minimised.
    Window->SetWindowState(wsNormal);
    Window->SetWindowState(State);
    ASSERT_TRUE(Window->SwitchToFullScreen(1));
    EXPECT_EQ(Window->WindowState(), wsMaximized);
    ASSERT_TRUE(Window->SwitchToFullScreen(2));
    EXPECT_EQ(Window->WindowState(), State);
  }
}

TEST_F(TabbedForm, AWindowWithoutServiceObjectKeepsItsOwnSizeInFullScreen) {
  // Gets AfterCreation but no data module, which is how it comes to have no service object. The
  // bounds must still survive the round trip: 10 + 300 = 310 and 20 + 200 = 220.
  auto Lone = TComponent::Create<TTabbedForm>();
  Lone->AfterCreation();
  Lone->SetBounds(10, 20, 300, 200);
  ASSERT_TRUE(Lone->SwitchToFullScreen(1));
  ASSERT_TRUE(Lone->SwitchToFullScreen(2));
  EXPECT_EQ(Lone->BoundsRect(), (TRect{10, 20, 310, 220}));
}

TEST_F(TabbedForm, ThePlacementIsStoredStateAlwaysRectangleOnlyForANormalWindow) {
  Window->SetWindowState(wsNormal);
  Window->SetBounds(100, 120, 900, 700);
  EXPECT_EQ(ManagerSettings(Manager)->WindowState(), 0);
  // The stored rectangle names the last pixel inside the window, not the edge after it: 100 + 900
  // - 1 = 999 and 120 + 700 - 1 = 819. BoundsRect elsewhere in these tests has no such -1.
  EXPECT_EQ(ManagerSettings(Manager)->WindowRect(), (TRect{100, 120, 999, 819}));

  Window->SetWindowState(wsMaximized);
  EXPECT_EQ(ManagerSettings(Manager)->WindowState(), 2);
  // The rectangle must still be the normal one, or the window would have no ordinary size to
  // return to after a restart. Only the state number moves: 0 normal, 1 minimised, 2 maximised.
  EXPECT_EQ(ManagerSettings(Manager)->WindowRect(), (TRect{100, 120, 999, 819}));
  Window->SetWindowState(wsMinimized);
  EXPECT_EQ(ManagerSettings(Manager)->WindowState(), 1);
  EXPECT_EQ(ManagerSettings(Manager)->WindowRect(), (TRect{100, 120, 999, 819}));
  Window->SetWindowState(wsNormal);
  EXPECT_EQ(ManagerSettings(Manager)->WindowState(), 0);
}

TEST_F(TabbedForm, AWindowNotYetBuiltStoresNothing) {
  const TRect Before = ManagerSettings(Manager)->WindowRect();
  auto* Early = TComponent::CreateOwned<TTabbedForm>(*MainForm);
  // The form has its data module but AfterCreation is not called, so it could reach the settings
  // and only the unfinished creation holds it back.
  Early->SetMainDataModule(Module);
  Early->SetBounds(5, 5, 850, 650);
  EXPECT_EQ(ManagerSettings(Manager)->WindowRect(), Before);
  EXPECT_FALSE(Early->CreationComplete());
  // MainForm owns the form, so it is freed through its owner and not with delete.
  MainForm->FreeComponent(Early);
}

TEST_F(TabbedForm, TheContextMenuOffersWhatTheStripCanDo) {
  TPopupMenu* Menu = Window->PopupMenu();
  ASSERT_NE(Menu, nullptr);
  // The indexes below depend on this layout: commands and lines come first, and the twenty colours
  // fill items 5 to 24. A new menu item shifts them all.
  ASSERT_EQ(Menu->Items().Count(), 25);
  const auto Item = [&](int aIndex) { return Menu->Items().Items(aIndex); };
  EXPECT_EQ(Item(0)->Caption(), QStringLiteral("Duplicate"));
  EXPECT_EQ(Item(3)->Caption(), QStringLiteral("Close other tabs"));
  EXPECT_TRUE(Item(2)->IsLine());
  EXPECT_EQ(Item(5)->Caption(), QStringLiteral("Black"));
  EXPECT_EQ(Item(24)->Caption(), QStringLiteral("Medium Gray"));
  // A colour item carries its colour in Tag, in the VCL order with blue in the high byte and red
  // in the low one, so F0 is the blue part here.
  EXPECT_EQ(static_cast<TColor>(Item(23)->Tag()), 0xF0FBFFu);  // Cream

  TTabHeader* Strip = Window->TabHeader();
  // Over the strip's background, with one tab.
  Strip->SetLocation(Strip->Width() - 40, 4);
  // Locations below kLocationFirstTab are not tabs. This makes sure the point, 40 pixels from the
  // right end, really misses the only tab before the menu is judged.
  ASSERT_LT(Strip->LastLocation(), kLocationFirstTab);
  // The handler is called directly instead of opening the menu. It sets the items from the strip's
  // last location, so it has to run again after every SetLocation.
  Menu->OnPopup(Menu);
  EXPECT_FALSE(Item(1)->Enabled());  // nothing to reopen
  EXPECT_FALSE(Item(3)->Enabled());  // one tab
  for (int I = 5; I < 25; ++I) EXPECT_FALSE(Item(I)->Enabled()) << I;
  EXPECT_TRUE(Item(2)->Enabled());

  // Over a tab, with two: a web page's tab may be duplicated, the new-tab
  // page's not.
  ASSERT_GE(Window->AddClick(22, 0), 0);
  TRect Tab;
  Strip->GetTabRect(0, Tab);
  Strip->SetLocation(Tab.Left + 20, Tab.Top + 5);
  ASSERT_GE(Strip->LastLocation(), kLocationFirstTab);
  Menu->OnPopup(Menu);
  EXPECT_FALSE(Item(0)->Enabled());
  Strip->GetTabRect(1, Tab);
  Strip->SetLocation(Tab.Left + 20, Tab.Top + 5);
  Menu->OnPopup(Menu);
  EXPECT_TRUE(Item(0)->Enabled());
  EXPECT_TRUE(Item(3)->Enabled());
  for (int I = 5; I < 25; ++I) EXPECT_TRUE(Item(I)->Enabled()) << I;

  // A colour item colours the selected tab.
  Item(6)->Click();
  EXPECT_EQ(Strip->GetTabColor(Strip->LastSelectIdx()), 0x000080u);
}

// Needs no window, hence a plain TEST. The comparison is exact: the three backgrounds lose their
// colour, while 0xF0F0F1, one step away from 0xF0F0F0, is kept.
TEST(TabColors, ATabInAStripBackgroundIsSavedWithoutColour) {
  TTabInfoList List;
  for (const qint32 Color : {0xF0F0F0, 0xF8F8F8, 0xFFFFFF, 0x000080, 0xF0F0F1}) List.AddItem(0, 24, 0, QString(), Color, 1);
  ClearDefaultTabColors(List, 0xF0F0F0, 0xF8F8F8, 0xFFFFFF);
  QList<qint32> Colors;
  for (int I = 0; I < List.Count(); ++I) Colors << List[I]->Color;
  EXPECT_EQ(Colors, (QList<qint32>{kTabColorNone, kTabColorNone, kTabColorNone, 0x000080, 0xF0F0F1}));
}

TEST_F(TabbedForm, TheOpenTabsAreReadOnlyToContinueWhereTheUserLeftOff) {
  auto* Body = dynamic_cast<TCountingTabBody*>(Window->TabBody());
  ASSERT_NE(Body, nullptr);
  for (const int Task : {0, 2}) {
    ManagerSettings(Manager)->SetBrowserStartupTask(Task);
    // Reads the value back, so that a setting that was not taken over cannot make the zero count
    // below look right.
    ASSERT_EQ(ManagerSettings(Manager)->BrowserStartupTask(), Task);
    EXPECT_TRUE(Window->BrowserCloseQuery(false));
    EXPECT_EQ(Body->Reads, 0) << Task;
  }
  // Handled once per window: the task changed later saves nothing either.
  ManagerSettings(Manager)->SetBrowserStartupTask(1);
  Window->BrowserCloseQuery(false);
  EXPECT_EQ(Body->Reads, 0);

  // The first window has used up its one handling, so a new one is needed to see a read. The task
  // is still 1, and two queries must give a single read.
  ASSERT_TRUE(Module->CreateTabbedForm(17));
  auto* Fresh = dynamic_cast<TCountingTabBody*>(TabbedForms(*Module)[1]->TabBody());
  TabbedForms(*Module)[1]->BrowserCloseQuery(false);
  TabbedForms(*Module)[1]->BrowserCloseQuery(false);
  EXPECT_EQ(Fresh->Reads, 1);
}

TEST_F(TabbedForm, ClosingTheLastTabHidesTheWindowAndThenClosesIt) {
  ASSERT_EQ(Window->VisibleTabCount(), 1);
  // Copied while the window still exists. The wait below looks the form up by this number because
  // Window may be dangling by then.
  const int FormID = Window->FormID();
  Window->TabHeader()->CloseCurrentTab();
  EXPECT_FALSE(Window->Visible());
  // Closing is finished by later messages, not inside CloseCurrentTab, so the test pumps until the
  // form can no longer be found.
  ASSERT_TRUE(PumpUntil([&] {
    TTabbedForm* Found = nullptr;
    return !Module->SearchTabbedFormByID(FormID, Found);
  }));
}

TEST_F(TabbedForm, SeveralTabsCloseTogetherThroughTheLastTab) {
  ASSERT_GE(Window->AddClick(17, 0), 0);
  ASSERT_EQ(Window->VisibleTabCount(), 2);
  // Asked first, and No keeps both.
  int Questions = 0;
  bool Yes = false;
  // Answers each modal form while the scope lives. It captures Yes by reference, so changing the
  // variable later changes the answer. A failed ASSERT leaves only this lambda, not the test.
  const TRunnerScope Runner([&](TCustomForm& aForm) {
    auto* Dialog = dynamic_cast<TExitConfirmationFrm*>(&aForm);
    ASSERT_NE(Dialog, nullptr);
    ++Questions;
    (Yes ? Dialog->YesBtn : Dialog->NoBtn)->PerformClick();
  });
  Window->Close();
  EXPECT_EQ(Questions, 1);
  EXPECT_EQ(Window->VisibleTabCount(), 2);
  // Yes: the window refuses its own close and closes its tabs instead.
  Yes = true;
  Window->Close();
  EXPECT_EQ(Questions, 2);
  // Directly after Close the window is still there, which shows that its own close was refused. It
  // goes only when the messages that close the tabs have been pumped.
  EXPECT_TRUE(Module->Forms().HasOpenTabbedForms());
  EXPECT_TRUE(PumpUntil([&] { return !Module->Forms().HasOpenTabbedForms(); }));
}

TEST_F(TabbedForm, AThreadCanPostToTheTabBodyOfANewWindow) {
  bool Posted = false;
  std::thread Poster([&] { Posted = Module->PostBrowserTabBodyMessage(win::WM_NULL, 0, 0); });
  // Joining before the check makes the read of Posted free of a data race. The post itself must
  // succeed while the main thread is not pumping messages.
  Poster.join();
  EXPECT_TRUE(Posted);
}

TEST_F(TabbedForm, WithoutItsPartsTheWindowAnswersNothing) {
  // Neither AfterCreation nor SetMainDataModule is called, so header, body and service object are
  // absent. Each call must answer with its neutral value and not reach through a null pointer.
  auto Bare = TComponent::Create<TTabbedForm>();
  EXPECT_EQ(Bare->AddClick(1, 0), -1);
  EXPECT_FALSE(Bare->SendCloseCurrentTab());
  EXPECT_FALSE(Bare->ReopenClosedTab());
  EXPECT_FALSE(Bare->BrowserCloseQuery(false));
  EXPECT_FALSE(Bare->SendSelectNextTab());
  EXPECT_EQ(Bare->VisibleTabCount(), 0);
  EXPECT_EQ(Bare->DownloadManager(), nullptr);
  EXPECT_EQ(Bare->NextWebBrowserID(), 0u);
}

TEST_F(TabbedForm, OnWindowsElevenAMaximisedWindowHasSquareCorners) {
  ManagerSettings(Manager)->SetRoundedCorners(TDWMRoundedCorners::rcRoundSmall);
  // Windows 10: the corners are never touched.
  Window->SetWindowState(wsMaximized);
  Window->SetWindowState(wsNormal);
  EXPECT_TRUE(Screen->CornerWrites.empty());

  // Build 22000 is the first of Windows 11. It is set before the second window is created, because
  // the corner preference is already written during creation.
  win::SetHostVersion(win::THostVersion{10, 0, 22000});
  ASSERT_TRUE(Module->CreateTabbedForm(17));
  TTabbedForm* Eleven = TabbedForms(*Module)[1];
  ASSERT_FALSE(Screen->CornerWrites.empty());
  EXPECT_EQ(Screen->CornerWrites.back(), (std::pair{Eleven->Handle(), 3}));
  Eleven->SetWindowState(wsMaximized);
  // The numbers are DWM corner preferences: 3 is small rounded corners, as set at the start of the
  // test, and 1 is no rounding. Going back to normal must restore 3.
  EXPECT_EQ(Screen->CornerWrites.back(), (std::pair{Eleven->Handle(), 1}));
  Eleven->SetWindowState(wsNormal);
  EXPECT_EQ(Screen->CornerWrites.back(), (std::pair{Eleven->Handle(), 3}));
}

TEST_F(TabbedForm, TheSplitterCarriesTheStripsScrollBarWhenTheTabsOverflow) {
  Window->SetBounds(0, 0, 820, 600);
  // With the tab from the start this makes nine, more than the strip can show in a window 600
  // high. The CanScroll assertion guards that assumption should tab sizes change.
  for (int I = 0; I < 8; ++I) ASSERT_GE(Window->AddClick(17, 0), 0);
  Window->UpdateTabSplitter(true);
  ASSERT_TRUE(Window->TabHeader()->CanScroll());
  EXPECT_TRUE(Window->TabSplitter()->ShowScrollBar());
  EXPECT_EQ(Window->TabSplitter()->TotalTabSize(), Window->TabHeader()->TotalVisibleTabSize());
}

}  // namespace
