// The web panel base inside a real tab body of two web tabs, with the real
// strip opening new tabs and a recording main data module: the bookmark
// window's answer, the private speed-dial tab's engine and a customisation
// click in one bar reach the tabs they should.
#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "app/uBrowserTabBody.h"
#include "app/uBrowserTabHeader.h"
#include "bookmarks/uBookmark.h"
#include "bookmarks/uBookmarksDBThread.h"
#include "bookmarks/ui/uBookmarkExplorer.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/Menus.h"
#include "service/manager/uBookmarkDatabaseCalls.h"
#include "service/manager/uDownloadManager.h"
#include "service/manager/uManagerSettings.h"
#include "service/manager/uThreadFactories.h"
#include "storage/core/StorageTestSupport.h"
#include "support/manager/ManagerFixture.h"
#include "support/web/PageModuleForm.h"
#include "support/web/RecordingSpeedDial.h"
#include "support/web/RecordingWebPanel.h"
#include "ui/pages/uPagePanelLinks.h"
#include "web/common/uPopupFormLinks.h"
#include "ui/pages/uBrowserTabPage.h"
#include "ui/pages/uPageTypes.h"
#include "web/common/uButtonBar.h"

namespace {

// The recording engine panel, also noting the explorer refreshes it is asked for.
class TTabWebPanel final : public TRecordingWebPanel {
 public:
  using TRecordingWebPanel::TRecordingWebPanel;
  // The call is noted before the base class runs. The tests compare the whole list, so a refresh
  // that arrives twice fails them as surely as one that never comes.
  void BookmarksExplorerRefresh() override {
    Calls << QStringLiteral("BookmarksExplorerRefresh");
    TRecordingWebPanel::BookmarksExplorerRefresh();
  }
};

// The main window's body, noting the page type of every new web tab asked of it.
class TOpenerBody final : public TBrowserTabBody {
 public:
  using TBrowserTabBody::TBrowserTabBody;
  // The type is noted before the base class acts, so a request counts even if no tab comes of it.
  // The base still runs, so the tab is really opened and its panel made.
  bool RequestNewTab_Web(int aPageType, const QString& aURI, const QString& aReferer, const QString& aFrameName,
                         bool aBkgTab, bool aAsk, bool aDelayed, int aShowPageID) override {
    Asked.push_back(aPageType);
    return TBrowserTabBody::RequestNewTab_Web(aPageType, aURI, aReferer, aFrameName, aBkgTab, aAsk, aDelayed,
                                              aShowPageID);
  }
  std::vector<int> Asked;
};

// Both pointers are borrowed. They are null when AddTab could not open the tab, so tests check
// Panel before using either.
struct TWebTab {
  TTabWebPanel* Panel = nullptr;
  TRecordingSpeedDial* SpeedDial = nullptr;
};

// Each test gets a running service object, a main form that records posted messages and a tab
// window whose panels come from the recording factories. Tests open tabs with AddTab, drop what
// the opening recorded, act on a panel and then look at the calls, at Asked or at Posted.
class WebPanelTabs : public TAppTest {
 protected:
  void SetUp() override {
    TAppTest::SetUp();
    Service = std::make_unique<TManagerFixture>(&Owner);
    UseTestThreads(*Service->Get(), Threads);
    // WithBookmarks is read here, so a derived fixture has to set it in its constructor; setting
    // it in a test body is too late.
    if (WithBookmarks)
      Service->SetThreadFactory(TManagedThread::BookmarksDB, [](TDownloadManager& aOwner) {
        return std::unique_ptr<win::TThread>(CreateDatabaseThread<TBookmarksDBThread>(DatabaseOwner(&aOwner)));
      });
    Service->AfterCreation();
    ReportMainModuleBits(*Service->Get());
    // A service that never reaches status 0 ends SetUp here with Form, Strip and Body still null.
    // The test body is then skipped, but TearDown runs all the same.
    ASSERT_TRUE(PumpUntil([&] { return Service->Status() == 0; }));
    ModuleForm = TComponent::Create<TPageModuleForm>();
    ModuleForm->Manager = Service->Get();
    // The recording form takes the place of the base fixture's MainForm, which TearDown puts back.
    Application()->SetMainForm(ModuleForm.get());
    TRecordingSpeedDial::Install();
    // The factories capture this fixture, so TearDown must unregister them before the fixture is
    // gone.
    for (int Type = 1; Type <= 27; ++Type)
      RegisterTabPanelFactory(Type, [this](TBrowserTabPage& aPage) -> TTabContentsPanel* {
        auto* Panel = TComponent::CreateOwned<TTabWebPanel>(aPage);
        Panel->SetDownloadManager(Service->Get());
        // The page owns the panel. LastPanel only lets AddTab find the one made for the tab it has
        // just asked for.
        LastPanel = Panel;
        return Panel;
      });
    Form = MakeTabWindow(Service->Get(), Strip, Body);
  }
  // The window goes while the service object its panels were given still exists, and the main form
  // is switched back before ModuleForm is destroyed.
  void TearDown() override {
    for (int Type = 0; Type <= 27; ++Type) RegisterTabPanelFactory(Type, nullptr);
    Form.reset();
    Application()->SetMainForm(MainForm.get());
    ModuleForm.reset();
    TRecordingSpeedDial::Uninstall();
    Service.reset();
    TAppTest::TearDown();
  }
  // A web tab of aType opened by the strip, its panel and speed dial.
  TWebTab AddTab(int aType = kPageTypeChromiumWeb) {
    // Clearing it first keeps an earlier tab's panel from passing for the new one when the strip
    // opens a page without calling a factory.
    LastPanel = nullptr;
    int PageID = -1;
    int PageIndex = -1;
    if (!Strip->AddPageType(aType, false, PageID, PageIndex, QString(), 0, false) || LastPanel == nullptr) return {};
    Pump();
    LastPanel->TakeCalls();
    // Last() is read straight after the opening, before another tab can make a speed dial of its
    // own.
    return {LastPanel, TRecordingSpeedDial::Last()};
  }
  // What the main data module does with the refresh requests posted to it.
  void RunModuleRequests() {
    // The form only records messages, so they are replayed here by hand. Posted is not emptied: a
    // second call would run the same requests again unless the test clears it.
    for (const win::UINT Msg : ModuleForm->Posted) {
      if (Msg == kMainModuleRefreshWebBookmarks) Body->RequestWebBookmarksExplorerRefresh();
      if (Msg == kMainModuleRefreshSpeedDial) Body->RequestSpeedDialRefresh();
    }
    Pump();
  }

  // The service object keeps bookmarks.db with its own thread.
  bool WithBookmarks = false;
  // Declared before Service, which is built on its address and so must be destroyed first.
  TMainModuleDouble Owner;
  std::shared_ptr<TThreadLog> Threads = std::make_shared<TThreadLog>();
  std::unique_ptr<TManagerFixture> Service;
  std::unique_ptr<TPageModuleForm> ModuleForm;
  std::unique_ptr<TCustomForm> Form;
  TBrowserTabHeader* Strip = nullptr;
  TOpenerBody* Body = nullptr;
  TTabWebPanel* LastPanel = nullptr;
};

// The round without a change comes first. Both rounds share one window, so the second has four
// tabs open and checks the two it opened itself.
TEST_F(WebPanelTabs, ManageBookmarksAnsweredTrueRefreshesBothTabs) {
  for (const bool Changed : {false, true}) {
    SCOPED_TRACE(Changed);
    Service->Get()->SetBookmarkManagerViewer(std::make_unique<TBookmarkManagerViewerDouble>(Changed));
    const TWebTab First = AddTab();
    const TWebTab Second = AddTab();
    ASSERT_NE(First.Panel, nullptr);
    ASSERT_NE(Second.Panel, nullptr);
    // Equal pointers would mean that Last() gave one speed dial for both tabs, and the checks
    // below would prove nothing about the second.
    ASSERT_NE(First.SpeedDial, Second.SpeedDial);
    for (const TWebTab& Tab : {First, Second}) {
      Tab.Panel->ShowSpeedDial();
      Tab.Panel->TakeCalls();
      Tab.SpeedDial->Calls.clear();
    }
    ModuleForm->Posted.clear();
    // Nothing is pumped before Posted is read, so the requests have to be posted before this call
    // returns.
    First.Panel->BookmarkExplorerManageBookmarks(First.Panel);
    if (!Changed) {
      EXPECT_TRUE(ModuleForm->Posted.empty()) << "nothing changed, nothing is read again";
      continue;
    }
    EXPECT_EQ(ModuleForm->Posted, (std::vector<win::UINT>{kMainModuleRefreshWebBookmarks, kMainModuleRefreshSpeedDial}));
    RunModuleRequests();
    for (const TWebTab& Tab : {First, Second}) {
      // Exactly one refresh is expected in each tab, including the one where the bookmark window
      // was opened.
      EXPECT_EQ(Tab.Panel->TakeCalls(), QStringList{"BookmarksExplorerRefresh"});
      EXPECT_EQ(Tab.SpeedDial->Calls, QStringList{"RefreshSpeedDial"});
    }
  }
}

// One open tab serves all the cases, so the engine setting has to be read at each click and not
// when the tab is made.
TEST_F(WebPanelTabs, ThePrivateSpeedDialTabFollowsTheEngineSetting) {
  const TWebTab Tab = AddTab();
  ASSERT_NE(Tab.Panel, nullptr);
  // Kept in memory even where the test threads store nothing.
  (void)Service->Get()->AddSpeedDialInfo(2, QStringLiteral("https://dial.example/"), QStringLiteral("Dial"));
  QString Address, Title;
  // Tile 2 must be filled, because an empty tile opens nothing whatever the engine is.
  ASSERT_TRUE(Service->Get()->GetSpeedDialInfo(2, Address, Title));
  const struct {
    int Engine;
    int PageType;
  } Cases[] = {{0, kPageTypeChromiumWebPrivate}, {2, kPageTypeChromiumWebPrivate}, {3, kPageTypeChromiumWebPrivate},
               {4, kPageTypeWebView2WebPrivate}};
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Engine);
    ManagerSettings(Service->Get())->SetDefaultWebBrowserEngine(Case.Engine);
    Body->Asked.clear();
    Tab.Panel->SpeedDialOpenIncognitoTab(Tab.Panel, 2);
    Pump();
    EXPECT_EQ(Body->Asked, std::vector<int>{Case.PageType});
  }
  Body->Asked.clear();
  Tab.Panel->SpeedDialOpenIncognitoTab(Tab.Panel, 5);
  EXPECT_TRUE(Body->Asked.empty()) << "an empty tile opens nothing";
}

TEST_F(WebPanelTabs, ACustomisationClickInOneBarRelaysOutBoth) {
  const TWebTab First = AddTab();
  const TWebTab Second = AddTab();
  ASSERT_NE(First.Panel, nullptr);
  ASSERT_NE(Second.Panel, nullptr);
  TDMSettings& Settings = *ManagerSettings(Service->Get());
  // The starting value is read, not assumed, so the test holds whether the home button is shown or
  // hidden by default.
  const bool Shown = Settings.ShowHome();
  for (const TWebTab& Tab : {First, Second}) ASSERT_EQ(Tab.Panel->ButtonBar()->HomeBtn()->Visible(), Shown);
  // The menu's fourth item shows or hides the home button.
  First.Panel->ButtonBar()->CustomizationMenu()->Items().Items(3)->Click();
  Pump();
  EXPECT_EQ(Settings.ShowHome(), !Shown);
  for (const TWebTab& Tab : {First, Second}) EXPECT_EQ(Tab.Panel->ButtonBar()->HomeBtn()->Visible(), !Shown);
  // The second bar must work from the new setting. If Shown is true, the first click stores false
  // and this one must store true; a bar still holding the old true would store false again.
  Second.Panel->ButtonBar()->CustomizationMenu()->Items().Items(3)->Click();
  Pump();
  for (const TWebTab& Tab : {First, Second}) EXPECT_EQ(Tab.Panel->ButtonBar()->HomeBtn()->Visible(), Shown);
}

class WebPanelBookmarkTabs : public WebPanelTabs {
 protected:
  WebPanelBookmarkTabs() { WithBookmarks = true; }
  // Names and addresses are numbered from aFirst: (0, 6) adds Page 0 to Page 5, (6, 1) adds Page
  // 6, and a count of 0 adds nothing.
  void AddRootBookmarks(int aFirst, int aCount) {
    IBookmarkDatabaseCalls* Calls = BookmarkDatabaseCalls(Service->Get());
    for (int I = aFirst; I < aFirst + aCount; ++I) {
      TBookmark Bookmark;
      Bookmark.SetBookmarkType(BOOKMARK_TYPE_BOOKMARK);
      Bookmark.SetParentID(Calls->Bookmark_RootBookmarkID());
      Bookmark.SetName(QStringLiteral("Page %1").arg(I));
      Bookmark.SetURI(QStringLiteral("https://page%1.example/").arg(I));
      // A failure leaves only this helper, not the calling test; the caller's check of the number
      // of children then stops it.
      ASSERT_TRUE(Calls->Bookmark_InsertBookmark(Bookmark));
    }
  }
};

// With six bookmarks the prepared answer is No, yet all six must open, which shows that no
// question was asked. With seven, No opens none and Yes opens all.
TEST_F(WebPanelBookmarkTabs, OpeningAFolderOfSevenAsksFirstAndOfSixDoesNot) {
  const struct {
    int Bookmarks;
    TMessageBoxResult Answer;
    size_t Boxes;
    size_t Opened;
  } Cases[] = {{6, TMessageBoxResult::No, 0, 6}, {7, TMessageBoxResult::No, 1, 0}, {7, TMessageBoxResult::Yes, 1, 7}};
  // A new bookmarks.db comes with bookmarks of its own: the root keeps only the test's.
  (void)SQLiteCli(Folders->DataFolder() + QStringLiteral("bookmarks.db"),
                  QStringLiteral("DELETE FROM bookmarks WHERE bk_type=2;"));
  int Stored = 0;
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Bookmarks);
    // The bookmarks stay from case to case, so only the missing ones are added: six, then one,
    // then none.
    AddRootBookmarks(Stored, Case.Bookmarks - Stored);
    Stored = Case.Bookmarks;
    const TWebTab Tab = AddTab();
    ASSERT_NE(Tab.Panel, nullptr);
    TBookmarkExplorer& Explorer = *Tab.Panel->BookmarkExplorer();
    Explorer.ShowPanel(10, 10);
    QStringList Children;
    // The list is read through the database thread, so it is there only after some pumping.
    ASSERT_TRUE(PumpUntil([&] { return !Explorer.Waiting() && Explorer.GetChildrenURIs(&Children); }, 10000));
    // The exact count matters, since one leftover bookmark would turn the case of six into one of
    // seven.
    ASSERT_EQ(Children.size(), Case.Bookmarks);
    Screen->Boxes.clear();
    Screen->BoxAnswer = Case.Answer;
    // Cleared after AddTab, so that only the tabs opened for the folder are counted.
    Body->Asked.clear();
    Tab.Panel->RequestNewTabs_Web_AllBookmarkExplorerItems();
    Pump();
    EXPECT_EQ(Screen->Boxes.size(), Case.Boxes);
    EXPECT_EQ(Body->Asked.size(), Case.Opened);
  }
}

// A page's new window handed to the strip: a legacy tab of the opener's private
// mode opens behind the shown one and its panel hands back its control's object.
TEST_F(WebPanelTabs, TheStripOpensALegacyTabThatReceivesAPagesNewWindow) {
  // An empty type of the test's own, so the cast below can tell that the object came from this
  // panel.
  class TDispatch final : public IWebBrowserDispatchLink {};
  class TLegacyPanel final : public TRecordingWebPanel, public ILegacyWebPanel {
   public:
    using TRecordingWebPanel::TRecordingWebPanel;
    int ActiveFileDownloads() override { return 0; }
    bool OpenDispatch(std::shared_ptr<IWebBrowserDispatchLink>& ppDisp) override {
      ppDisp = std::make_shared<TDispatch>();
      return true;
    }
  };
  // The factories refer to this local and stay registered until TearDown, so no legacy tab may be
  // opened once the test body has ended.
  std::vector<int> Made;
  for (const int Type : {kPageTypeIEWeb, kPageTypeIEWebPrivate})
    RegisterTabPanelFactory(Type, [this, &Made, Type](TBrowserTabPage& aPage) -> TTabContentsPanel* {
      auto* Panel = TComponent::CreateOwned<TLegacyPanel>(aPage);
      Panel->SetDownloadManager(Service->Get());
      Made.push_back(Type);
      return Panel;
    });
  const TWebTab Shown = AddTab();
  ASSERT_NE(Shown.Panel, nullptr);
  const int Selected = Strip->SelectedPageID();
  for (const bool Private : {false, true}) {
    std::shared_ptr<IWebBrowserDispatchLink> Window;
    ASSERT_TRUE(Strip->RequestNewTab_Web_IE(Window, true, Private));
    EXPECT_NE(dynamic_cast<TDispatch*>(Window.get()), nullptr);
    EXPECT_EQ(Strip->SelectedPageID(), Selected) << "behind the shown tab";
  }
  // One panel for each request, the plain type for false and the private type for true. The shown
  // tab is of another type and leaves no entry.
  EXPECT_EQ(Made, (std::vector<int>{kPageTypeIEWeb, kPageTypeIEWebPrivate}));
}

}  // namespace
