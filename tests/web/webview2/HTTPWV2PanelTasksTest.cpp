// The WebView2 tab's pending tasks and browser events on the scripted runtime:
// one message for a burst of raised bits and one run that serves them in order,
// a mask raised before the panel could post, the scheme decisions, and what the
// browser's navigation, failure, ad-blocking and creation events change.
#include <gtest/gtest.h>

#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>

#include "i18n/uTranslations.h"
#include "platform/runtimes/webview2/WebView2EventArgs.h"
#include "platform/win/Registry.h"
#include "platform/win/Shell.h"
#include "foundation/uBrowserRecords.h"
#include "service/manager/uHTTPWV2PanelCalls.h"
#include "service/manager/uManagerSettings.h"
#include "service/manager/uWebPanelCalls.h"
#include "storage/settings/uProtocolList.h"
#include "support/DesktopAssociations.h"
#include "support/web/StoredHistory.h"
#include "web/common/uButtonBar.h"
#include "web/webview2/FakeWV2EventArgs.h"
#include "web/chromium/panel/RecordingCEFTabBody.h"
#include "web/webview2/HTTPWV2PanelFixture.h"
#include "web/webview2/RecordingWV2Panel.h"
#include "webview2/uWVBrowser.h"

namespace {

constexpr win::DWORD kPatience = 20000;
// The two addresses differ in scheme on purpose: kFirst is https and turns the button bar's lock
// on, kSecond is http and turns it off, so a move between them shows in ShowLock.
const QString kFirst = QStringLiteral("https://first.example.test/");
const QString kSecond = QStringLiteral("http://second.example.test/");

// The tests drive the panel in two ways: through real navigations on the scripted runtime, or by
// calling the browser's event handlers directly with fake arguments. What a handler raises as a
// pending task arrives as a posted message, so checks on the bar, the boxes or the new tabs come
// after a Pump or a PumpUntil.
class HTTPWV2PanelTasks : public HTTPWV2PanelFixture {
 protected:
  // The policy flag goes up before the base SetUp so that it is already in place when that runs;
  // the pages are served after it, and before any test makes a panel.
  void SetUp() override {
    PolicyDatabases = true;
    HTTPWV2PanelFixture::SetUp();
    ASSERT_TRUE(ServePages(QJsonArray{
        QJsonObject{{"url", kFirst}, {"title", "First"}, {"status", 200}},
        QJsonObject{{"url", kSecond}, {"title", "Second"}, {"status", 200}},
    }));
  }
  // Uninstall stands here rather than at the end of the tests, so the recording panel class is
  // also taken out when an ASSERT leaves a test early and the next test gets the ordinary panel.
  void TearDown() override {
    TRecordingWV2Panel::Uninstall();
    HTTPWV2PanelFixture::TearDown();
  }
  // A ready panel whose browser showed kFirst.
  THTTPWV2Panel& Browsing(int aPageType = kPageTypeWebView2Web) {
    THTTPWV2Panel& Tab = MakePanel(96, {}, aPageType);
    EXPECT_TRUE(WaitReady());
    EXPECT_TRUE(Tab.OpenURI(kFirst, true));
    // The address alone is not enough to wait for: an allowed start already sets CurrentURI, while
    // FirstCompleted turns false at the completion with the same id. Waiting for both means the
    // page is really done.
    EXPECT_TRUE(PumpUntil([&] { return !Tab.Initializing() && Tab.CurrentURI() == kFirst && Tab.FirstCompleted() == false; }));
    Pump();
    // Boxes shown while the panel started are dropped, so a test can count its own from zero.
    Dialogs->Boxes.clear();
    return Tab;
  }
  // The addresses cache.db holds, read through its thread after what was queued before.
  QStringList StoredHistory() { return StoredHistoryURIs(*Manager()); }
  // A navigation's start as the runtime raises it; whether it was cancelled.
  bool Start(THTTPWV2Panel& aTab, const QString& aURI, bool aByUser, bool aRedirected = false, std::uint64_t aID = 7) {
    // The arguments object is kept alive here because the handler answers by writing Cancel into
    // it. The Pump runs the tasks the handler raised, so callers can check the tab's bar and
    // status text at once after Start returns.
    auto Args = com::MakeComObject<TFakeNavigationStartingArgs>(aURI, aByUser, aRedirected, aID);
    aTab.WebBrowser()->OnNavigationStarting(*aTab.WebBrowser(), nullptr, Args.Get());
    Pump();
    return Args->Cancel;
  }
};

// The first raise posts the message and the other nine find it in flight, so they merely add their
// bit and their data. One run then takes the whole mask. The data passed with each raise is
// checked at its destination, to show that nothing was lost on the way.
TEST_F(HTTPWV2PanelTasks, TenBitsRaisedBeforeTheMainThreadRunsPostOnceAndOneRunServesThemInOrder) {
  TRecordingWV2Panel::Install();
  UseBody = true;
  auto& Tab = dynamic_cast<TRecordingWV2Panel&>(MakePanel());
  ASSERT_TRUE(WaitReady());
  Pump();
  Dialogs->Boxes.clear();
  // PendingTaskURI takes no address, so the one the button bar is to show has to be in the panel
  // before the bits are served.
  Tab.SetCurrentURI(kFirst);
  // The panel has posted while it started; the count is set back so that it covers the ten raises
  // alone.
  Tab.Posts = 0;
  Tab.PendingTaskStatus();
  Tab.PendingTaskLock(true);
  Tab.PendingTaskStatusBar(QStringLiteral("Ten bits"));
  Tab.PendingTaskURI();
  // The disposition and the 4 travel with the task: they come out below as BkgTab and ShowPageID
  // of the new tab.
  Tab.PendingTaskOpenURI(kSecond, TWV2Disposition::NewBackgroundTab, 4);
  Tab.PendingTaskErrorMsg(QStringLiteral("Error title"), QStringLiteral("Error text"), kFirst);
  Tab.PendingTaskSendEmail(QStringLiteral("mailto:someone@example.test"));
  Tab.PendingTaskIncZoom();
  Tab.PendingTaskNewTab(QStringLiteral("https://new.example.test/"));
  Tab.PendingTaskCheckBookmarkURI();
  EXPECT_EQ(Tab.Posts.load(), 1);
  EXPECT_EQ(Tab.PendingTaskMask(), kWV2TaskStatus | kWV2TaskLock | kWV2TaskStatusBar | kWV2TaskURI | kWV2TaskOpenURI |
                                       kWV2TaskErrorMsg | kWV2TaskSendEmail | kWV2TaskIncZoom | kWV2TaskNewTab |
                                       kWV2TaskCheckBookmarkURI);
  Pump();
  EXPECT_EQ(Tab.PendingTaskMask(), 0u);
  EXPECT_EQ(Tab.Posts.load(), 1);
  // The opened address, the composer and the new tab, in the handler's order.
  EXPECT_EQ(Body->Calls, (QStringList{"tab", "email", "url"}));
  // One entry, although two tasks open something: the address for a background tab arrives as
  // "tab" with its record, the one from PendingTaskNewTab as "url".
  ASSERT_EQ(Body->NewTabs.size(), 1u);
  EXPECT_EQ(Body->NewTabs[0].URI, kSecond);
  EXPECT_TRUE(Body->NewTabs[0].BkgTab);
  EXPECT_EQ(Body->NewTabs[0].ShowPageID, 4);
  EXPECT_EQ(Body->NewTabs[0].PageType, kPageTypeWebView2Web);
  ASSERT_EQ(Dialogs->Boxes.size(), 1u);
  EXPECT_EQ(Dialogs->Boxes[0].Title, QStringLiteral("Error title"));
  EXPECT_EQ(Dialogs->Boxes[0].Text, QStringLiteral("Error text"));
  EXPECT_TRUE(Tab.ButtonBar()->ShowLock());
  EXPECT_EQ(Tab.StatusBarText(), QStringLiteral("Ten bits"));
  EXPECT_EQ(Tab.ButtonBar()->URI(), kFirst);
  // The next raise posts again.
  Tab.PendingTaskStatus();
  // Serving the message ended its in-flight state, so the count goes from 1 to 2. Were the state
  // left set, later bits would wait for a message that is not coming.
  EXPECT_EQ(Tab.Posts.load(), 2);
  Pump();
}

// A refused post must not count as a message in flight, or the bits would be stranded. Hence each
// of the two refused raises tries a post, giving 2, and the third raise, with posts allowed again,
// makes it 3 and carries the two older bits along with its own.
TEST_F(HTTPWV2PanelTasks, BitsRaisedWhileNoPostCanBeMadeAreServedByTheNextRaisesOneRun) {
  TRecordingWV2Panel::Install();
  auto& Tab = dynamic_cast<TRecordingWV2Panel&>(MakePanel());
  ASSERT_TRUE(WaitReady());
  Pump();
  Tab.RefusePosts = true;
  Tab.Posts = 0;
  Tab.PendingTaskLock(true);
  Tab.PendingTaskStatusBar(QStringLiteral("waiting"));
  EXPECT_EQ(Tab.Posts.load(), 2) << "each raise tries again while none is in flight";
  Pump();
  EXPECT_EQ(Tab.PendingTaskMask(), kWV2TaskLock | kWV2TaskStatusBar) << "the bits stay";
  Tab.RefusePosts = false;
  Tab.PendingTaskStatus();
  EXPECT_EQ(Tab.Posts.load(), 3);
  Pump();
  EXPECT_EQ(Tab.PendingTaskMask(), 0u);
  EXPECT_TRUE(Tab.ButtonBar()->ShowLock());
  EXPECT_EQ(Tab.StatusBarText(), QStringLiteral("waiting"));
}

TEST_F(HTTPWV2PanelTasks, APageWaitingForItsDestructionKeepsItsBitsAndPostsNoMore) {
  TRecordingWV2Panel::Install();
  auto& Tab = dynamic_cast<TRecordingWV2Panel&>(MakePanel());
  ASSERT_TRUE(WaitReady());
  Pump();
  // Delayed destruction has to be on before the page is removed: the page then stays in the
  // waiting state, with the panel still there to be looked at, instead of going at once.
  TabPage->SetDelayedDestruction(true);
  (void)TabPage->RemovePageID(0);
  ASSERT_TRUE(TabPage->WaitingDestruction());
  Tab.Posts = 0;
  // This raise posts its message, but the waiting page does not serve it: the mask keeps the bit
  // and the lock stays off. As no run took place, the in-flight state is not ended either, which
  // is why the next raise leaves the count at 1.
  Tab.PendingTaskLock(true);
  Pump();
  EXPECT_EQ(Tab.PendingTaskMask(), kWV2TaskLock);
  EXPECT_FALSE(Tab.ButtonBar()->ShowLock());
  Tab.PendingTaskStatusBar(QStringLiteral("late"));
  EXPECT_EQ(Tab.Posts.load(), 1) << "its message still counts as in flight";
  Pump();
  EXPECT_EQ(Tab.PendingTaskMask(), kWV2TaskLock | kWV2TaskStatusBar);
}

TEST_F(HTTPWV2PanelTasks, TheSchemeOfAnAddressDecidesWhereItOpens) {
  QTemporaryDir Registry;
  ASSERT_TRUE(Registry.isValid());
  win::SetRegistryRoot(Registry.filePath(QStringLiteral("registry")));
  // Declared after the temporary directory, so it runs first on leaving: the registry root is set
  // back before the directory under it is deleted.
  const auto Restore = qScopeGuard([] { win::SetRegistryRoot(QString()); });
  TTempDesktopAssociations Desktop;
  ASSERT_TRUE(Desktop.IsValid());
  // This scheme has a desktop handler but no rule, in contrast to the three below that have a rule
  // each; its row in the table shows the fallback to the system's handler.
  ASSERT_TRUE(Desktop.Associate(QStringLiteral("quilldesk"), QStringLiteral("quill-desk.desktop"),
                                QStringLiteral("/bin/true")));
  ASSERT_TRUE(Service->AddProtocolRules(
      {{kProtocolSchemeCustom, kProtocolActionSystemDefault, {}, QStringLiteral("quilldef")},
       {kProtocolSchemeCustom, kProtocolActionProgram, {}, QStringLiteral("quillown")},
       {kProtocolSchemeCustom, kProtocolActionApplication, QStringLiteral("/usr/bin/quill-helper"),
        QStringLiteral("quillapp")}}));
  const std::unique_ptr<IHTTPWV2PanelCalls> Calls = CreateHTTPWV2PanelCalls(Manager());
  // The rules are not assumed to be in force as soon as they are added. The test pumps until the
  // lookup finds the last of the three, the one that also has a program path.
  ASSERT_TRUE(PumpUntil([&] {
    QString Path;
    int Action = 0;
    return Calls->SearchProtocolScheme(QStringLiteral("quillapp"), Path, Action);
  }));
  THTTPWV2Panel& Tab = MakePanel();
  // A web address gives 2, a kind the browser shows itself 0, a browser-internal page 3. A rule
  // gives 5 for the system default, 4 for the program and 6 for a named application. A scheme with
  // neither rule nor handler gives 1, as does an empty address; mailto gives 4 without any rule.
  const struct {
    const char* URI;
    int Action;
    const char* Path;
  } Rows[] = {
      {"https://www.example.test/", 2, ""},
      {"http://www.example.test/", 2, ""},
      {"about:blank", 0, ""},
      {"cid:part1@example.test", 0, ""},
      {"data:text/plain,hello", 0, ""},
      {"file:///tmp/page.html", 0, ""},
      {"chrome://version", 3, ""},
      {"chrome-extension://abc/page.html", 3, ""},
      {"edge://settings", 3, ""},
      {"quilldef:thing", 5, ""},
      {"quillown:thing", 4, ""},
      {"quillapp:thing", 6, "/usr/bin/quill-helper"},
      {"quilldesk:thing", 5, ""},  // no rule, a desktop handler
      {"quillnone:thing", 1, ""},
      {"mailto:someone@example.test", 4, ""},
      {"", 1, ""},
  };
  for (const auto& Row : Rows) {
    // The path starts with a leftover value because the method must overwrite it in each case: the
    // rows other than quillapp expect it empty, not untouched.
    QString Path = QStringLiteral("stale");
    EXPECT_EQ(Tab.GetExternalProtocolAction(QString::fromLatin1(Row.URI), Path), Row.Action) << Row.URI;
    EXPECT_EQ(Path, QString::fromLatin1(Row.Path)) << Row.URI;
  }
}

TEST_F(HTTPWV2PanelTasks, AnAllowedStartBeginsTheDocumentAndARedirectKeepsTheInitialAddress) {
  THTTPWV2Panel& Tab = Browsing();
  // The pending address and the user flag are set to the opposite of what is expected, so the
  // checks after the start prove that the start itself changed them.
  Tab.SetPendingURI(kSecond);
  Tab.SetLoadInitByUser(false);
  EXPECT_FALSE(Start(Tab, kSecond, true, false, 41));
  EXPECT_EQ(Tab.NavigationID(), 41u);
  EXPECT_TRUE(Tab.LoadInitByUser());
  EXPECT_TRUE(Tab.PendingURI().isEmpty());
  EXPECT_EQ(Tab.CurrentURI(), kSecond);
  EXPECT_EQ(Tab.GetInitialURI(), kSecond);
  EXPECT_FALSE(Tab.ButtonBar()->ShowLock()) << "http";
  EXPECT_EQ(Tab.StatusBarText(), Tr(2027));
  const QString Moved = QStringLiteral("https://moved.example.test/");
  // The redirect comes with a new id, 42, and with aByUser false. The current address and the lock
  // follow it, while GetInitialURI still answers the address the chain began with.
  EXPECT_FALSE(Start(Tab, Moved, false, true, 42));
  EXPECT_EQ(Tab.CurrentURI(), Moved);
  EXPECT_EQ(Tab.GetInitialURI(), kSecond) << "a redirect keeps the initial address";
  EXPECT_TRUE(Tab.ButtonBar()->ShowLock()) << "https";
  EXPECT_EQ(Tab.ButtonBar()->URI(), Moved);
  // The completion of that navigation ends the first-completed state.
  EXPECT_TRUE(Tab.FirstCompleted());
  // A completion counts by its id. After the redirect the panel holds 42, so a late completion of
  // 41 must change nothing; the same arguments object is then given 42 and ends the state.
  auto Done = com::MakeComObject<TFakeNavigationCompletedArgs>(41);
  Tab.WebBrowser()->OnNavigationCompleted(*Tab.WebBrowser(), nullptr, Done.Get());
  EXPECT_TRUE(Tab.FirstCompleted()) << "another navigation's id";
  Done->ID = 42;
  Tab.WebBrowser()->OnNavigationCompleted(*Tab.WebBrowser(), nullptr, Done.Get());
  EXPECT_FALSE(Tab.FirstCompleted());
}

TEST_F(HTTPWV2PanelTasks, AddressesOfOtherProgramsLeaveOnlyWhenTheUserStartedThemAndAreCancelled) {
  THTTPWV2Panel& Tab = Browsing();
  const QString Mail = QStringLiteral("mailto:someone@example.test");
  // Both starts are cancelled, whoever made them; the user flag decides merely whether the address
  // is handed on. The false in the pair below is the private flag, which the private tab's test
  // expects to be true.
  EXPECT_TRUE(Start(Tab, Mail, false));
  EXPECT_TRUE(ModuleForm->TabbedForms.empty()) << "a script opens no window";
  EXPECT_TRUE(Start(Tab, Mail, true));
  ASSERT_EQ(ModuleForm->TabbedForms.size(), 1u);
  EXPECT_EQ(ModuleForm->TabbedForms[0], std::make_pair(Mail, false));
  EXPECT_EQ(Tab.CurrentURI(), kFirst) << "nothing of it reached the tab";
  // Addresses the browser shows although no rule names them go on.
  EXPECT_FALSE(Start(Tab, QStringLiteral("view-source:") + kFirst, true));
  EXPECT_TRUE(Start(Tab, QStringLiteral("quillnone:thing"), true));

  TTempDesktopAssociations Desktop;
  ASSERT_TRUE(Desktop.Associate(QStringLiteral("quilltest"), QStringLiteral("quilltest.desktop"),
                                QStringLiteral("/bin/true %u")));
  QTemporaryDir Dir;
  const QString Marker = Dir.filePath(QStringLiteral("started"));
  const QStringList Saved = win::ShellOpener();
  win::SetShellOpener({QStringLiteral("/bin/sh"), QStringLiteral("-c"),
                       QStringLiteral("printf '%s' \"$1\" > '%1'").arg(Marker), QStringLiteral("opener")});
  const auto Restore = qScopeGuard([&] { win::SetShellOpener(Saved); });
  // The space, the quotes, the semicolon and the $( ) are there to be noticed: if the address were
  // joined into a command line, the shell would split or expand it and the marker's text would
  // differ.
  const QString Address = QStringLiteral("quilltest:x;touch 'y' $(id)");
  EXPECT_TRUE(Start(Tab, Address, false));
  EXPECT_TRUE(Dialogs->Boxes.empty()) << "a page's own start asks nothing and starts nothing";
  // The user's own start asks first, with the address in the text. Answering No still cancels the
  // navigation and leaves no marker; Yes starts the opener. Each of the two starts shows one box,
  // which makes 2.
  Dialogs->BoxAnswer = TMessageBoxResult::No;
  EXPECT_TRUE(Start(Tab, Address, true));
  ASSERT_EQ(Dialogs->Boxes.size(), 1u);
  EXPECT_TRUE(Dialogs->Boxes[0].Text.contains(Address));
  EXPECT_FALSE(QFile::exists(Marker));
  Dialogs->BoxAnswer = TMessageBoxResult::Yes;
  EXPECT_TRUE(Start(Tab, Address, true));
  EXPECT_EQ(Dialogs->Boxes.size(), 2u);
  // The opener is a process of its own and the file may exist before it is filled, so the wait
  // compares the whole content rather than testing for the file.
  ASSERT_TRUE(PumpUntil([&] {
    QFile File(Marker);
    return File.open(QIODevice::ReadOnly) && File.readAll() == Address.toUtf8();
  })) << "the address reaches the opener whole, as one argument";
}

TEST_F(HTTPWV2PanelTasks, ThePrivateTabsNewWindowIsPrivate) {
  THTTPWV2Panel& Tab = Browsing(kPageTypeWebView2WebPrivate);
  EXPECT_TRUE(Start(Tab, QStringLiteral("mailto:someone@example.test"), true));
  ASSERT_EQ(ModuleForm->TabbedForms.size(), 1u);
  EXPECT_TRUE(ModuleForm->TabbedForms[0].second);
}

TEST_F(HTTPWV2PanelTasks, TheSourceTheButtonsAndTheBookmarkStarFollowTheBrowser) {
  // Only kSecond is a bookmark. The star is therefore on at kFirst, where it offers adding, and
  // has to go off after the move to kSecond.
  AddBookmark(QStringLiteral("Second"), kSecond);
  THTTPWV2Panel& Tab = Browsing();
  EXPECT_TRUE(Tab.ButtonBar()->ShowLock());
  EXPECT_FALSE(Tab.ButtonBar()->BackEnabled());
  // The star offers adding an address that is no bookmark yet.
  EXPECT_TRUE(PumpUntil([&] { return Tab.ButtonBar()->StarIsOn(); }));
  ASSERT_TRUE(Tab.OpenURI(kSecond, true));
  ASSERT_TRUE(PumpUntil([&] { return Tab.ButtonBar()->URI() == kSecond && !Tab.FirstCompleted(); }));
  Pump();
  EXPECT_FALSE(Tab.ButtonBar()->ShowLock());
  EXPECT_TRUE(Tab.ButtonBar()->BackEnabled());
  EXPECT_FALSE(Tab.ButtonBar()->ForwardEnabled());
  // A check that loses the bookmarks table's lock answers "no bookmark" once; the
  // program asks again at the next navigation, the test asks again itself.
  EXPECT_TRUE(PumpUntil([&] {
    if (!Tab.ButtonBar()->StarIsOn()) return true;
    Tab.PendingTaskCheckBookmarkURI();
    return false;
  })) << "a bookmark's address";
}

TEST_F(HTTPWV2PanelTasks, AProcessFailureShowsWarnsRefreshesOnceOrIsIgnoredBySetting) {
  THTTPWV2Panel& Tab = Browsing();
  // The panel reads its time from Now, so the test moves the clock by changing the variable
  // instead of waiting.
  quint32 Now = 1000;
  Tab.SetTickSource([&] { return Now; });
  const auto Fail = [&] {
    Tab.WebBrowser()->OnProcessFailed(*Tab.WebBrowser(), nullptr, nullptr);
    Pump();
  };
  Settings().SetWV2WBProcessFailedAction(TBrowserErrorAction::beShowWarning);
  Fail();
  ASSERT_EQ(Dialogs->Boxes.size(), 1u);
  EXPECT_EQ(Dialogs->Boxes[0].Title, Tr(2034));
  EXPECT_EQ(Dialogs->Boxes[0].Text, Tr(2035));

  Dialogs->Boxes.clear();
  Settings().SetWV2WBProcessFailedAction(TBrowserErrorAction::beRefresh);
  ClearCallLog();
  Fail();
  // The first failure at tick 1000 reloads. The second comes at 300999, which is 299999 later and
  // still too soon for another reload, so the log must hold exactly one. This keeps a page that
  // fails again and again from reloading without end.
  Now += 299999;
  Fail();
  ASSERT_TRUE(PumpUntil([] { return !Calls(QStringLiteral("ICoreWebView2"), QStringLiteral("Reload")).isEmpty(); }));
  Pump();
  EXPECT_EQ(Calls(QStringLiteral("ICoreWebView2"), QStringLiteral("Reload")).size(), 1);
  EXPECT_EQ(Tab.StatusBarText(), Tr(2034) + QStringLiteral(". ") + Tr(2035));
  EXPECT_TRUE(Dialogs->Boxes.empty());

  Settings().SetWV2WBProcessFailedAction(TBrowserErrorAction::beIgnore);
  // The refresh left its message in the status bar. It is emptied here, since otherwise the check
  // that ignoring a failure writes nothing could not tell old text from new.
  Tab.PendingTaskStatusBar(QString());
  Pump();
  // The clock goes on to 700999, well past the gap just tried. The call log was not cleared, so
  // the count of 1 is the earlier reload and the ignored failure adds none.
  Now += 400000;
  Fail();
  EXPECT_TRUE(Dialogs->Boxes.empty());
  EXPECT_TRUE(Tab.StatusBarText().isEmpty());
  EXPECT_EQ(Calls(QStringLiteral("ICoreWebView2"), QStringLiteral("Reload")).size(), 1);
}

TEST_F(HTTPWV2PanelTasks, AfterCreationTheBrowsersAgentIsStoredAndEveryResourcePassesTheFilter) {
  THTTPWV2Panel& Tab = Browsing();
  EXPECT_FALSE(Tab.Initializing());
  EXPECT_EQ(Settings().WV2WBOrigUserAgent(), Tab.WebBrowser()->UserAgent());
  EXPECT_FALSE(Settings().WV2WBOrigUserAgent().isEmpty());
  const QList<QJsonObject> Filters =
      Calls(QStringLiteral("ICoreWebView2"), QStringLiteral("AddWebResourceRequestedFilter"));
  // WebView2 raises its resource event just for addresses that match an added filter. Without the
  // one for "*" the ad blocker's resource handler would not be called.
  ASSERT_EQ(Filters.size(), 1);
  EXPECT_EQ(Filters[0].value(QStringLiteral("uri")).toString(), QStringLiteral("*"));
}

TEST_F(HTTPWV2PanelTasks, AdBlockingCancelsFramesAndAnswersBlockedResourcesWithAnEmptyNotFound) {
  THTTPWV2Panel& Tab = Browsing();
  ASSERT_TRUE(Service->CopyAdBlockHostsFromList({QStringLiteral("ads.example.test")}));
  // False is the answer for a blocked address, so this makes sure the list is in force before the
  // handlers are tried.
  ASSERT_FALSE(CreateHTTPWV2PanelCalls(Manager())->CheckAdBlocker(QStringLiteral("http://ads.example.test/x.js")));
  const auto Frame = [&](const QString& aURI) {
    auto Args = com::MakeComObject<TFakeNavigationStartingArgs>(aURI, false);
    Tab.WebBrowser()->OnFrameNavigationStarting(*Tab.WebBrowser(), nullptr, Args.Get());
    return Args->Cancel;
  };
  // Answers whether the handler put a response into the arguments. A response set there replaces
  // the load, so true means blocked and an empty one means that the request goes on to the
  // network.
  const auto Resource = [&](const QString& aURI, std::int32_t aContext) {
    const auto Made = webview2test::MakeEventArgs<webview2::ICoreWebView2WebResourceRequestedEventArgs>(
        webview2::TEventArgsKind::WebResourceRequested, aURI);
    com::TComPtr<webview2::ICoreWebView2WebResourceRequest> Request;
    EXPECT_EQ(Made->get_Request(Request.Put()), com::S_OK);
    auto Args = com::MakeComObject<TFakeResourceRequestedArgs>(Request, aContext);
    Tab.WebBrowser()->OnWebResourceRequested(*Tab.WebBrowser(), nullptr, Args.Get());
    return static_cast<bool>(Args->Response);
  };
  // The values WebView2 gives the resource contexts for a script and an image. Mode All blocks the
  // script, while Media lets frames and scripts of a listed host pass and blocks the image.
  constexpr std::int32_t kScript = 6;
  constexpr std::int32_t kImage = 3;
  const QString Listed = QStringLiteral("http://ads.example.test/banner");
  Settings().SetAdBlockerType(TAdBlockerType::All);
  EXPECT_TRUE(Frame(Listed));
  EXPECT_FALSE(Frame(QStringLiteral("http://fine.example.test/")));
  EXPECT_TRUE(Resource(Listed, kScript));
  Settings().SetAdBlockerType(TAdBlockerType::Media);
  EXPECT_FALSE(Frame(Listed));
  EXPECT_FALSE(Resource(Listed, kScript));
  // The blocked script above may have made a response too; clearing the log leaves just the
  // image's to be counted and read.
  ClearCallLog();
  EXPECT_TRUE(Resource(Listed, kImage));
  const QList<QJsonObject> Made =
      Calls(QStringLiteral("ICoreWebView2Environment"), QStringLiteral("CreateWebResourceResponse"));
  ASSERT_EQ(Made.size(), 1);
  EXPECT_EQ(Made[0].value(QStringLiteral("statusCode")).toInt(), 404);
  EXPECT_EQ(Made[0].value(QStringLiteral("reasonPhrase")).toString(), QStringLiteral("Not found"));
  Settings().SetAdBlockerType(TAdBlockerType::Disabled);
  EXPECT_FALSE(Frame(Listed));
  EXPECT_FALSE(Resource(Listed, kImage));
}

TEST_F(HTTPWV2PanelTasks, ATitledWebPageEntersTheHistoryAndPrivateBlankAndLocalPagesDoNot) {
  THTTPWV2Panel& Tab = Browsing();
  // kFirst already has its row from Browsing. These title changes would add rows for the other two
  // addresses if the scheme were not looked at, and StoredHistory reads after the queued writes,
  // so a late row cannot slip by.
  for (const QString& Other : {QStringLiteral("about:blank"), QStringLiteral("file:///tmp/page.html")}) {
    Tab.SetCurrentURI(Other);
    Tab.WebBrowser()->OnDocumentTitleChanged(*Tab.WebBrowser());
  }
  EXPECT_EQ(StoredHistory(), QStringList{kFirst}) << "the web page's title change wrote its row";
  FreePage();
  THTTPWV2Panel& Private = Browsing(kPageTypeWebView2WebPrivate);
  // kSecond would be stored in an ordinary tab. Using kFirst would prove nothing, as its row is
  // there already.
  Private.SetCurrentURI(kSecond);
  Private.WebBrowser()->OnDocumentTitleChanged(*Private.WebBrowser());
  EXPECT_EQ(StoredHistory(), QStringList{kFirst});
}

TEST_F(HTTPWV2PanelTasks, TheSecondIconFollowsTheAudioState) {
  // The page starts playing once the browser is made (a scripted step).
  ASSERT_TRUE(UseScenario(QJsonArray{QJsonObject{{"family", "page"}, {"member", "audio"},
                                                 {"arguments", QJsonObject{{"playing", true}}}}},
                          QJsonArray{QJsonObject{{"url", kFirst}, {"title", "First"}, {"status", 200}}}));
  THTTPWV2Panel& Tab = Browsing();
  // Set to true beforehand, so the false below shows that the event asked the browser for its
  // audio state instead of just switching the icon on.
  Tab.SetHasSecondaryIcon(true);
  Tab.WebBrowser()->OnIsDocumentPlayingAudioChanged(*Tab.WebBrowser(), nullptr);
  EXPECT_FALSE(Tab.HasSecondaryIcon()) << "the page plays nothing yet";
  ASSERT_TRUE(PlaySteps(Tab));
  EXPECT_TRUE(PumpUntil([&] { return Tab.HasSecondaryIcon(); })) << "the page plays";
}

TEST_F(HTTPWV2PanelTasks, AnAllowedNavigationOfAPageThatMustSwitchAsksItsPageToSwitch) {
  // A page opened in the background keeps its switch to come.
  MakePanel(96, [](THTTPWV2TabPage& aPage) { aPage.SetSwitchToThisPage(false); });
  ASSERT_TRUE(WaitReady());
  ASSERT_TRUE(Panel->OpenURI(kFirst, true));
  ASSERT_TRUE(PumpUntil([&] { return Panel->CurrentURI() == kFirst && !Panel->Initializing(); }));
  Pump();
  EXPECT_TRUE(TabPage->MustSwitch());
  // Brought forward, its next navigation posts the switch check (33548) to the page,
  // which takes its switch.
  TabPage->SetSwitchToThisPage(true);
  Pump();
  // Bringing the page forward does not take the switch by itself. Checking this first ties the
  // change after Start to the navigation.
  ASSERT_TRUE(TabPage->MustSwitch()) << "nothing else asks";
  EXPECT_FALSE(Start(*Panel, kSecond, true));
  EXPECT_TRUE(PumpUntil([&] { return !TabPage->MustSwitch(); }));
}

TEST_F(HTTPWV2PanelTasks, APhishingListedAddressIsCancelledAndShowsTheWarningInsteadOfThePage) {
  const QString Listed = QStringLiteral("http://127.0.0.1/verify.php?id=7");
  Settings().SetUsePhishTank(true);
  ASSERT_TRUE(Service->PhishTank_UpdateURIs(QStringList{Listed}));
  const std::unique_ptr<IWebPanelCalls> Calls = CreateWebPanelCalls(Manager());
  // The list is updated through the service, so the test waits for the lookup's answer on this
  // address before it opens the tab.
  ASSERT_TRUE(PumpUntil([&] { return Calls->HTTP_AllowedURI(Listed); }));
  THTTPWV2Panel& Tab = Browsing();
  ASSERT_FALSE(Tab.WarningVisible());
  EXPECT_TRUE(Start(Tab, Listed, true));
  ASSERT_TRUE(PumpUntil([&] { return Tab.WarningVisible(); }));
  // The start is cancelled before it can change the tab's addresses: the current one stays kFirst
  // and no pending one is left, which would otherwise keep the tab looking busy.
  EXPECT_EQ(Tab.CurrentURI(), kFirst) << "the address stays the shown page's";
  EXPECT_TRUE(Tab.PendingURI().isEmpty());
}

}  // namespace
