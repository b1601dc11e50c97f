// How the WebView2 tab opens addresses, on the scripted runtime: before its
// browser exists, while it is being made, while the tab is delayed; the document
// ids; the dispositions; the bar's commands and the back history; the bookmark
// explorer's commands; files and the command line.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "bookmarks/ui/uBookmarkExplorer.h"
#include "platform/vcl/VclTypes.h"
#include "platform/win/Messages.h"
#include "service/manager/uManagerSettings.h"
#include "ui/pages/uPageTypes.h"
#include "web/common/uButtonBar.h"
#include "web/chromium/panel/RecordingCEFTabBody.h"
#include "web/webview2/HTTPWV2PanelFixture.h"
#include "webview2/uWVBrowser.h"

namespace {

// The tests compare these as whole strings with what the tab reports, so scheme and trailing slash
// count.
const QString kFirst = QStringLiteral("https://first.example.test/");
const QString kSecond = QStringLiteral("http://second.example.test/");
const QString kHome = QStringLiteral("https://home.example.test/");

class HTTPWV2PanelNavigation : public HTTPWV2PanelFixture {
 protected:
  void SetUp() override {
    HTTPWV2PanelFixture::SetUp();
    ASSERT_TRUE(ServePages(QJsonArray{
        QJsonObject{{"url", kFirst}, {"title", "First"}, {"status", 200}},
        QJsonObject{{"url", kSecond}, {"title", "Second"}, {"status", 200}},
        QJsonObject{{"url", kHome}, {"title", "Home"}, {"status", 200}},
    }));
  }
  // Returns a panel that has run its start task but has no browser yet; the first OpenURI is what
  // brings the browser about. The check is an EXPECT because an ASSERT cannot be used in a
  // function that returns a value.
  THTTPWV2Panel& Ready(int aPageType = kPageTypeWebView2Web) {
    THTTPWV2Panel& Tab = MakePanel(96, {}, aPageType);
    EXPECT_TRUE(WaitReady());
    return Tab;
  }
  // A starting document raises FirstCompleted(), so waiting for it to drop as well keeps this from
  // answering while the page is still under way. A tab that already shows aURI answers at once, so
  // a test has to move to a different address for the wait to prove anything. The final Pump lets
  // notifications that are still queued arrive before the caller checks.
  [[nodiscard]] bool Shows(THTTPWV2Panel& aTab, const QString& aURI) {
    const bool Done = PumpUntil([&] { return aTab.DocumentURL() == aURI && !aTab.FirstCompleted(); });
    Pump();
    return Done;
  }
  // Counts from the last ClearCallLog, which is the one in SetUp unless the test clears the log
  // itself.
  static qsizetype Navigations() { return Calls(QStringLiteral("ICoreWebView2"), QStringLiteral("Navigate")).size(); }
};

// Without a browser the address goes into DefaultURL and not into PendingURI. Were it stored in
// both, the page would be navigated to twice, which the count of one Navigate call rules out.
TEST_F(HTTPWV2PanelNavigation, BeforeTheBrowserExistsTheAddressIsItsFirstPage) {
  THTTPWV2Panel& Tab = Ready();
  ASSERT_FALSE(Tab.InitializedBrowser());
  ASSERT_TRUE(Tab.OpenURI(kFirst, true));
  EXPECT_EQ(Tab.WebBrowser()->DefaultURL, kFirst);
  EXPECT_TRUE(Tab.PendingURI().isEmpty()) << "nothing waits for a pending action";
  ASSERT_TRUE(Shows(Tab, kFirst));
  EXPECT_EQ(Tab.CurrentURI(), kFirst);
  EXPECT_EQ(Navigations(), 1) << "the browser's own first navigation, nothing pending after it";
}

TEST_F(HTTPWV2PanelNavigation, AnAddressAskedForWhileTheBrowserIsMadeLoadsOnceItExists) {
  THTTPWV2Panel& Tab = Ready();
  // The user's address arrives while the browser is being made: after the
  // runtime made it, before the tab heard of it.
  bool Parked = false;
  // The panel's own handler is kept and called at the end of the replacement. Without that call
  // the tab would not learn that its browser exists, and the wait for Initializing() to end would
  // fail.
  const TWVNotifyEvent Created = Tab.WebBrowser()->OnAfterCreated;
  Tab.WebBrowser()->OnAfterCreated = [&](TWVBrowserBase& aSender) {
    EXPECT_TRUE(Tab.Initializing());
    Parked = Tab.OpenURI(kSecond, true) && Tab.PendingURI() == kSecond;
    Created(aSender);
  };
  ASSERT_TRUE(Tab.OpenURI(kFirst, true));
  ASSERT_TRUE(PumpUntil([&] { return !Tab.Initializing(); }));
  // Also proves that the replaced handler ran at all, since Parked starts as false.
  EXPECT_TRUE(Parked);
  EXPECT_TRUE(Shows(Tab, kSecond));
  EXPECT_EQ(Tab.CurrentURI(), kSecond);
}

TEST_F(HTTPWV2PanelNavigation, ADelayedTabShowsTheAddressAndLoadsItWhenNoLongerDelayed) {
  THTTPWV2Panel& Tab = Ready();
  ASSERT_TRUE(Tab.OpenURI(kFirst, true));
  ASSERT_TRUE(Shows(Tab, kFirst));
  // Drops the Navigate call of the first page, so the counts below are 0 while the tab is delayed
  // and 1 once it has loaded.
  ClearCallLog();
  ASSERT_TRUE(Tab.OpenURI(0, kSecond, QString(), false, true));
  Pump();
  EXPECT_TRUE(Tab.Delayed());
  EXPECT_EQ(Navigations(), 0);
  EXPECT_EQ(Tab.PendingURI(), kSecond);
  EXPECT_TRUE(Tab.GetTabCaption(0).contains(QStringLiteral("second.example.test"))) << Tab.GetTabCaption(0).toStdString();
  Tab.SetDelayed(false);
  EXPECT_TRUE(Shows(Tab, kSecond));
  EXPECT_EQ(Navigations(), 1);
}

// The id is an unsigned 32-bit number. Starting from 4294967292, the three documents get
// 4294967293, 4294967294 and then 0: the largest value, 4294967295, is skipped.
TEST_F(HTTPWV2PanelNavigation, EachDocumentRaisesTheIdAndTheLastIsFollowedByZero) {
  THTTPWV2Panel& Tab = Ready();
  Tab.SetDocID(4294967292u);
  ASSERT_TRUE(Tab.BeginDocument(kFirst, true, true));
  EXPECT_EQ(Tab.DocID(), 4294967293u);
  ASSERT_TRUE(Tab.BeginDocument(kSecond, false, true));
  EXPECT_EQ(Tab.DocID(), 4294967294u);
  // The second argument of BeginDocument decides whether the address also becomes the initial one.
  // It was false for kSecond, so only CurrentURI() moved on.
  EXPECT_EQ(Tab.GetInitialURI(), kFirst) << "not an initial address";
  EXPECT_EQ(Tab.CurrentURI(), kSecond);
  EXPECT_TRUE(Tab.FirstCompleted());
  ASSERT_TRUE(Tab.BeginDocument(kFirst, true, false));
  EXPECT_EQ(Tab.DocID(), 0u);
}

TEST_F(HTTPWV2PanelNavigation, EachDispositionOpensWhereItSays) {
  // Has to come before Ready(), because MakePanel reads the flag when it builds the page.
  UseBody = true;
  THTTPWV2Panel& Tab = Ready();
  ASSERT_TRUE(Tab.OpenURI(kFirst, true));
  ASSERT_TRUE(Shows(Tab, kFirst));
  // Empties the records first, so the sizes checked after each call belong to that one
  // disposition.
  const auto Open = [&](TWV2Disposition aDisposition) {
    Body->Calls.clear();
    Body->NewTabs.clear();
    ModuleForm->TabbedForms.clear();
    Tab.OpenPendingURI(kSecond, QStringLiteral("frame"), aDisposition, 3);
    Pump();
  };
  for (const TWV2Disposition Here : {TWV2Disposition::CurrentTab, TWV2Disposition::SingletonTab}) {
    Open(Here);
    EXPECT_TRUE(Shows(Tab, kSecond));
    EXPECT_TRUE(Body->Calls.isEmpty());
    // Going back to kFirst makes the next round's wait for kSecond a real one, and leaves kFirst
    // as the page that the new tabs below name as their referer.
    ASSERT_TRUE(Tab.OpenURI(kFirst, true));
    ASSERT_TRUE(Shows(Tab, kFirst));
  }
  // Both kinds ask the body for a tab with the same address, frame name and page id 3; only the
  // background flag differs.
  for (const auto& [Disposition, Background] : {std::pair{TWV2Disposition::NewForegroundTab, false},
                                                 std::pair{TWV2Disposition::NewBackgroundTab, true}}) {
    Open(Disposition);
    ASSERT_EQ(Body->NewTabs.size(), 1u);
    EXPECT_EQ(Body->NewTabs[0].PageType, kPageTypeWebView2Web);
    EXPECT_EQ(Body->NewTabs[0].URI, kSecond);
    EXPECT_EQ(Body->NewTabs[0].Referer, kFirst);
    EXPECT_EQ(Body->NewTabs[0].FrameName, QStringLiteral("frame"));
    EXPECT_EQ(Body->NewTabs[0].BkgTab, Background);
    EXPECT_EQ(Body->NewTabs[0].ShowPageID, 3);
  }
  // The same popup request is made under two settings: with 0 the body hears nothing, with 2 it
  // gets a background tab.
  Settings().SetPopUpBlocker(0);
  Open(TWV2Disposition::NewPopup);
  EXPECT_TRUE(Body->Calls.isEmpty()) << "the blocker blocks all";
  Settings().SetPopUpBlocker(2);
  Open(TWV2Disposition::NewPopup);
  ASSERT_EQ(Body->NewTabs.size(), 1u);
  EXPECT_TRUE(Body->NewTabs[0].BkgTab);
  // A new window is asked of the module form and not of the tab body, hence the different list.
  Open(TWV2Disposition::NewWindow);
  ASSERT_EQ(ModuleForm->TabbedForms.size(), 1u);
  EXPECT_EQ(ModuleForm->TabbedForms[0], std::make_pair(kSecond, false));
  // An unknown disposition opens nothing, neither in the body nor through the module form.
  Open(TWV2Disposition::Unknown);
  EXPECT_TRUE(Body->Calls.isEmpty());
  EXPECT_TRUE(ModuleForm->TabbedForms.empty());
}

TEST_F(HTTPWV2PanelNavigation, TheBarsCommandsMoveTheBrowserAndTheBackHistoryListsTheEntriesLastFirst) {
  THTTPWV2Panel& Tab = Ready();
  Settings().SetHomePage(kHome);
  ASSERT_TRUE(Tab.OpenURI(kFirst, true));
  ASSERT_TRUE(Shows(Tab, kFirst));
  ASSERT_TRUE(Tab.OpenURI(kSecond, true));
  ASSERT_TRUE(Shows(Tab, kSecond));
  TButtonBar& Bar = *Tab.ButtonBar();
  ASSERT_TRUE(Bar.BackEnabled());
  // The handlers are called directly with the bar as sender. No messages run between this call and
  // the next two checks, so they see the addresses already emptied, before the browser has
  // reported the page it went back to.
  Bar.OnBack(&Bar);
  EXPECT_TRUE(Tab.CurrentURI().isEmpty()) << "cleared at once";
  EXPECT_TRUE(Tab.GetInitialURI().isEmpty());
  EXPECT_TRUE(Shows(Tab, kFirst));
  EXPECT_EQ(Tab.CurrentURI(), kFirst) << "the source change brings it";
  EXPECT_TRUE(Bar.ForwardEnabled());
  Bar.OnForward(&Bar);
  EXPECT_TRUE(Tab.CurrentURI().isEmpty());
  EXPECT_TRUE(Shows(Tab, kSecond));

  ClearCallLog();
  Bar.OnReload(&Bar);
  Pump();
  EXPECT_EQ(Calls(QStringLiteral("ICoreWebView2"), QStringLiteral("Reload")).size(), 1);
  // This refresh goes through a script and not through the Reload member. The log still covers the
  // bar's reload above, so exactly one script also shows that the plain reload did not use one.
  Tab.BrowserRefresh(true);
  Pump();
  const QList<QJsonObject> Scripts = Calls(QStringLiteral("ICoreWebView2"), QStringLiteral("ExecuteScript"));
  ASSERT_EQ(Scripts.size(), 1) << "the refresh that ignores the cache";
  EXPECT_TRUE(Scripts[0].value(QStringLiteral("javaScript")).toString().contains(QStringLiteral("reload(true)")));
  // Gives the stop command something to drop; an address still waiting would otherwise load after
  // the user had stopped.
  Tab.SetPendingURI(kFirst);
  Bar.OnStop(&Bar);
  EXPECT_TRUE(Tab.PendingURI().isEmpty());
  EXPECT_FALSE(Tab.FirstCompleted());
  // Adds the third history entry. Going back and forward and reloading added none, so the list is
  // first, second, home.
  Bar.OnHome(&Bar);
  EXPECT_TRUE(Shows(Tab, kHome));

  // The runtime answers the history request with the three pages.
  Bar.OnBackHist(&Bar);
  const QList<QJsonObject> Asked =
      Calls(QStringLiteral("ICoreWebView2"), QStringLiteral("CallDevToolsProtocolMethod"));
  ASSERT_FALSE(Asked.isEmpty());
  EXPECT_EQ(Asked.last().value(QStringLiteral("methodName")).toString(), QStringLiteral("Page.getNavigationHistory"));
  ASSERT_TRUE(PumpUntil([&] { return Bar.LocalHistoryCount() == 3; })) << Bar.LocalHistoryCount();
  QString URI, Title, Date;
  // The bar puts each entry it gets on top; the last entry came first.
  ASSERT_TRUE(Bar.GetLocalHistoryArrayItem(2, URI, Title, Date));
  EXPECT_EQ(URI, kHome);
  EXPECT_EQ(Title, QStringLiteral("Home"));
  ASSERT_TRUE(Bar.GetLocalHistoryArrayItem(0, URI, Title, Date));
  EXPECT_EQ(URI, kFirst);
  // A malformed answer and a failed call add nothing.
  const auto Answer = [&](webview2::HRESULT aResult, const QString& aJSON) {
    // Hands the answer straight to the browser's completion handler, so it has been dealt with
    // when the call returns and no pumping is needed before the count is read.
    Tab.WebBrowser()->OnCallDevToolsProtocolMethodCompleted(*Tab.WebBrowser(), aResult, aJSON, 503);
  };
  Bar.ClearLocalHistory();
  Answer(0, QStringLiteral("{\"entries\": [ broken"));
  EXPECT_EQ(Bar.LocalHistoryCount(), 0);
  // The text is well formed this time and only the result is negative, so the entry is kept out by
  // the check of the result and not by the parser.
  Answer(-1, QStringLiteral(R"({"entries":[{"url":"%1","title":"First"}]})").arg(kFirst));
  EXPECT_EQ(Bar.LocalHistoryCount(), 0);
}

TEST_F(HTTPWV2PanelNavigation, TheSpeedDialsCellOpensBeforeAndAfterTheBrowserExists) {
  ASSERT_TRUE(Service->SetSpeedDialInfo(0, kFirst, QStringLiteral("First"), {}, {}, {}, 0));
  ASSERT_TRUE(Service->SetSpeedDialInfo(1, kSecond, QStringLiteral("Second"), {}, {}, {}, 0));
  THTTPWV2Panel& Tab = Ready();
  // The same command takes two ways: without a browser the cell's address becomes DefaultURL, and
  // with one the tab navigates to it.
  Tab.OpenSpeedDialURI(0);
  EXPECT_EQ(Tab.WebBrowser()->DefaultURL, kFirst);
  ASSERT_TRUE(Shows(Tab, kFirst));
  Tab.OpenSpeedDialURI(1);
  EXPECT_TRUE(Shows(Tab, kSecond));
}

TEST_F(HTTPWV2PanelNavigation, AFileOpensByItsAddressAndAMissingOneAnswersFalse) {
  QTemporaryDir Dir;
  const QString Page = Dir.filePath(QStringLiteral("page.html"));
  QFile File(Page);
  ASSERT_TRUE(File.open(QIODevice::WriteOnly));
  File.write("<html><title>File</title></html>");
  File.close();
  THTTPWV2Panel& Tab = Ready();
  // Both a path with no file behind it and an empty path are refused before a good one is tried on
  // the same tab.
  EXPECT_FALSE(Tab.LoadFromFile(Dir.filePath(QStringLiteral("missing.html"))));
  EXPECT_FALSE(Tab.LoadFromFile(QString()));
  ASSERT_TRUE(Tab.LoadFromFile(Page));
  // Ready() leaves the tab without a browser, so the file's address can be read from DefaultURL
  // without waiting for a load.
  EXPECT_EQ(Tab.WebBrowser()->DefaultURL, QStringLiteral("file://") + Page);
}

TEST_F(HTTPWV2PanelNavigation, TheCommandLinesLastParameterBecomesTheFirstPage) {
  QTemporaryDir Dir;
  // Writes a shortcut file whose URL entry is aURL and returns its path.
  const auto Shortcut = [&](const QString& aName, const QString& aURL) {
    const QString Path = Dir.filePath(aName);
    QFile File(Path);
    EXPECT_TRUE(File.open(QIODevice::WriteOnly));
    File.write(QStringLiteral("[InternetShortcut]\r\nURL=%1\r\n").arg(aURL).toUtf8());
    return Path;
  };
  const QString WebShortcut = Shortcut(QStringLiteral("web.url"), kFirst);
  const QString MailShortcut = Shortcut(QStringLiteral("mail.url"), QStringLiteral("mailto:someone@example.test"));
  const QString Plain = Dir.filePath(QStringLiteral("notes.txt"));
  // Each row pairs a parameter with the address expected from it. Quotes around an address are
  // stripped, and a shortcut to a web address is replaced by its target. The mail shortcut is
  // opened as a file instead. The text file is not created on disk, which shows that a plain path
  // is turned into a file address without the file having to exist.
  const struct {
    QString Parameter;
    QString First;
  } Rows[] = {
      {QStringLiteral("\"") + kSecond + QStringLiteral("\""), kSecond},
      {WebShortcut, kFirst},
      {MailShortcut, QStringLiteral("file://") + MailShortcut},  // the shortcut itself
      {Plain, QStringLiteral("file://") + Plain},
  };
  for (const auto& Row : Rows) {
    SCOPED_TRACE(Row.Parameter.toStdString());
    ModuleForm->Arguments = {QStringLiteral("quillmere"), Row.Parameter};
    // Reset in each round, so the check below proves that this round's CheckParameters marked the
    // arguments as used.
    ModuleForm->Used = false;
    THTTPWV2Panel& Tab = Ready();
    Tab.CheckParameters();
    EXPECT_EQ(Tab.WebBrowser()->DefaultURL, Row.First);
    EXPECT_TRUE(ModuleForm->Used);
    // The next row needs a fresh tab whose DefaultURL has not been set by this one.
    FreePage();
  }
}

TEST_F(HTTPWV2PanelNavigation, TheBookmarkExplorersCommandsOpenHereOrInBackgroundTabsOnlyWithTheBarShown) {
  UseBody = true;
  THTTPWV2Panel& Tab = Ready();
  ASSERT_TRUE(Tab.OpenURI(kFirst, true));
  ASSERT_TRUE(Shows(Tab, kFirst));
  TBookmarkExplorer* Explorer = Tab.BookmarkExplorer();
  ASSERT_NE(Explorer, nullptr);
  // With animation off the rows stand at their final places when the layout is read, so the
  // computed click positions hit them.
  Explorer->SetAnimateItems(false);
  Explorer->SetAnimationSpeed(0);
  // A click on the first bookmark row of the profile's bookmarks, as the window
  // messages bring it; the address it holds.
  QString Target;
  // Moves the mouse down the list until a row yields an address, then clicks there. Rows without
  // one leave Target empty and are passed over. aKeys carries the modifier keys. A failed ASSERT
  // in here leaves only the lambda, not the test.
  const auto Click = [&](win::WPARAM aKeys) {
    Explorer->ShowPanel(10, 10);
    ASSERT_TRUE(PumpUntil([&] { return !Explorer->Waiting() && Explorer->ChildCount() > 0; }));
    const TExplorerLayout L = Explorer->Layout();
    win::LPARAM Row = 0;
    for (int Y = L.Items.Top + 2; Y < L.Items.Bottom; Y += Explorer->ItemHeight()) {
      // Mouse messages carry y in the high 16 bits and x in the low 16: y 42 and x 5 give 42 *
      // 65536 + 5 = 2752517.
      Row = static_cast<win::LPARAM>((Y << 16) | (L.Items.Left + 5));
      (void)win::SendMessage(Explorer->Handle(), win::WM_MOUSEMOVE, aKeys, Row);
      Target = Explorer->SelectedBookmarkURI();
      if (!Target.isEmpty()) break;
    }
    ASSERT_FALSE(Target.isEmpty()) << "a bookmark row in sight";
    (void)win::SendMessage(Explorer->Handle(), win::WM_LBUTTONDOWN, aKeys | win::MK_LBUTTON, Row);
    (void)win::SendMessage(Explorer->Handle(), win::WM_LBUTTONUP, aKeys, Row);
    Pump();
  };
  Click(win::MK_CONTROL);
  ASSERT_EQ(Body->NewTabs.size(), 1u);
  EXPECT_EQ(Body->NewTabs[0].PageType, kPageTypeWebView2Web);
  EXPECT_EQ(Body->NewTabs[0].URI, Target);
  EXPECT_TRUE(Body->NewTabs[0].BkgTab);
  EXPECT_TRUE(Body->NewTabs[0].Referer.isEmpty());
  EXPECT_EQ(Tab.CurrentURI(), kFirst);
  // Called directly, without another click, so it acts on the bookmark that the click above left
  // selected.
  Explorer->OnOpenBookmarkIncognito(Explorer);
  ASSERT_EQ(Body->NewTabs.size(), 2u);
  EXPECT_EQ(Body->NewTabs[1].PageType, kPageTypeWebView2WebPrivate);
  EXPECT_EQ(Body->NewTabs[1].URI, Target);
  // With the buttons hidden both commands must do nothing, so the tab count stays at 2 and the tab
  // stays on kFirst.
  Tab.SetVisibleButtons(false);
  Explorer->OnOpenBookmarkBkg(Explorer);
  Explorer->OnOpenBookmark(Explorer);
  Pump();
  EXPECT_EQ(Body->NewTabs.size(), 2u) << "nothing without the bar or full screen";
  EXPECT_EQ(Tab.CurrentURI(), kFirst);
  Tab.SetVisibleButtons(true);
  // The same click without Ctrl, once the buttons are back: the page changes in this tab and no
  // third tab is asked for.
  Click(0);
  EXPECT_EQ(Tab.CurrentURI(), Target) << "a plain click opens it here";
  EXPECT_EQ(Body->NewTabs.size(), 2u);
}

}  // namespace
