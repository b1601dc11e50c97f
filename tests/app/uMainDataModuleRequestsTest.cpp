// Notifications (their names and what a click opens), the request-header rule
// and the background URL requests on a recording client.
#include <QApplication>
#include <QWidget>

#include "AppTestSupport.h"
#include "app/uBrowserEngineLinks.h"
#include "platform/win/DesktopNotifications.h"
#include "support/NotificationDaemon.h"

namespace {

// Drives one main module through its background URL requests, notifications, header rewriting and
// minimised state. The fixture makes the module on an engines double and reports the hidden
// browser as created, so its tests begin with a module that accepts requests. They then play the
// runtime's part by calling URLRequestCreate, URLRequestData, URLRequestProgress and
// URLRequestComplete by hand, and read what reached the client from the double's log. Order
// matters: RequestURL only puts an "add" in the log, and the GET is made in URLRequestCreate. A
// second fixture uses a notification service on a session bus instead of a recorder.
class MainDataModuleRequests : public TAppTest {
 protected:
  void SetUp() override {
    TAppTest::SetUp();
    // Held by the fixture as well, because the services are moved into the module while the tests
    // still read the double's log.
    Engines = std::make_shared<TEnginesDouble>();
    Engines->Chromium = true;
    TMainModuleServices Services = TestServices();
    Services.Engines = Engines;
    Module = &MakeModule(std::move(Services));
    Module->AfterCreation();
    // The hidden Chromium browser's runtime says it is there.
    Module->CEFAfterCreated();
    Pump();
  }
  std::shared_ptr<TEnginesDouble> Engines;
  TMainDataModule* Module = nullptr;
};

TEST_F(MainDataModuleRequests, OnlyTheNewestOfThreeRequestsIsFetched) {
  // A reference to the double's own list, so entries written later show up without fetching it
  // again.
  QStringList& Log = *Engines->URLRequests;
  ASSERT_TRUE(Module->RequestURL(QStringLiteral("https://one.test/"), 1));
  ASSERT_TRUE(Module->RequestURL(QStringLiteral("https://two.test/"), 2));
  ASSERT_TRUE(Module->RequestURL(QStringLiteral("https://three.test/"), 3));
  // An empty address is refused and leaves the pending one alone: the GET below still goes to
  // three.test, with page 3.
  EXPECT_FALSE(Module->RequestURL(QString(), 4));
  // Three accepted calls leave one "add": while a creation is waiting, a later call only replaces
  // the pending address and page number.
  EXPECT_EQ(Log, QStringList{QStringLiteral("add")});
  // The runtime's thread makes the request for the address pending then; no
  // cookies and no stored credentials go with it.
  Module->URLRequestCreate();
  EXPECT_EQ(Log.last(), QStringLiteral("GET https://three.test/ flags 4"));
  Module->URLRequestData("203.0.113.");
  // The body arrives in pieces that are joined in order: "203.0.113." and "7" give 203.0.113.7.
  Module->URLRequestData("7");
  // Status 2 holds while data is coming in; the tests below see 0 with nothing sent and 3 after a
  // cancel.
  EXPECT_EQ(Module->URLRequestStatus(), 2);
  Module->URLRequestComplete(true);
  QString Text;
  int PageID = 0;
  ASSERT_TRUE(Module->GetURLRequestResult(Text, PageID));
  EXPECT_EQ(Text, QStringLiteral("203.0.113.7"));
  EXPECT_EQ(PageID, 3);
  // One "add" and one GET: the two replaced addresses were not fetched.
  EXPECT_EQ(Log.size(), 2);
}

TEST_F(MainDataModuleRequests, WithTheConfiguredProxyRefusedNoURLRequestGoesOut) {
  QStringList& Log = *Engines->URLRequests;
  auto* Browser = dynamic_cast<TBkgBrowserDouble*>(Module->CEFWebBrowser());
  ASSERT_NE(Browser, nullptr);
  Browser->IsNetworkClosed = true;
  // Kept as the pending address, but not sent past the proxy.
  EXPECT_TRUE(Module->RequestURL(QStringLiteral("https://one.test/"), 1));
  EXPECT_TRUE(Log.isEmpty());
  EXPECT_EQ(Module->URLRequestStatus(), 0);
  // Once the runtime takes the proxy, the next request goes.
  Browser->IsNetworkClosed = false;
  // The refused call left no "add" behind, so this one is the first entry in the log.
  EXPECT_TRUE(Module->RequestURL(QStringLiteral("https://two.test/"), 2));
  EXPECT_EQ(Log, QStringList{QStringLiteral("add")});
}

TEST_F(MainDataModuleRequests, ANewerRequestCancelsTheRunningOneAndStartsAfterIt) {
  QStringList& Log = *Engines->URLRequests;
  ASSERT_TRUE(Module->RequestURL(QStringLiteral("https://old.test/"), 1));
  Module->URLRequestCreate();
  // Received data puts the request in the state from which a newer RequestURL cancels it.
  Module->URLRequestData("partial");
  ASSERT_TRUE(Module->RequestURL(QStringLiteral("https://new.test/"), 2));
  EXPECT_EQ(Log.last(), QStringLiteral("cancel"));
  EXPECT_EQ(Module->URLRequestStatus(), 3);
  // The cancelled request fails: nothing is shown, the pending one starts.
  Module->URLRequestComplete(false);
  Pump();
  // One "add" for old.test and one for new.test, which had to wait until the cancelled request
  // reported its end.
  EXPECT_EQ(Log.count(QStringLiteral("add")), 2);
  Module->URLRequestCreate();
  EXPECT_EQ(Log.last(), QStringLiteral("GET https://new.test/ flags 4"));
  // Progress of a request with a newer one waiting cancels it as well.
  ASSERT_TRUE(Module->RequestURL(QStringLiteral("https://newer.test/"), 3));
  Module->URLRequestProgress();
  EXPECT_EQ(Log.last(), QStringLiteral("cancel"));
}

TEST_F(MainDataModuleRequests, CancelOnlyWhileReceiving) {
  EXPECT_FALSE(Module->CancelURLRequest());
  ASSERT_TRUE(Module->RequestURL(QStringLiteral("https://one.test/"), 1));
  Module->URLRequestCreate();
  EXPECT_FALSE(Module->CancelURLRequest());  // nothing received yet
  Module->URLRequestData("x");
  EXPECT_TRUE(Module->CancelURLRequest());
  // The cancel only marks the request with status 3; its end still comes through
  // URLRequestComplete.
  EXPECT_EQ(Module->URLRequestStatus(), 3);
}

TEST(ReplaceRequestHeader, ReplacesEveryEntryOfTheNameOrAppendsOne) {
  TRequestHeadersDouble Request;
  // Two entries differ only in the case of their name, and both must be matched: header names are
  // compared without regard to case.
  Request.Map = {{QStringLiteral("Accept"), QStringLiteral("*/*")},
                 {QStringLiteral("User-Agent"), QStringLiteral("one")},
                 {QStringLiteral("user-agent"), QStringLiteral("two")}};
  ASSERT_TRUE(TMainDataModule::ReplaceRequestHeader(&Request, QStringLiteral("User-Agent"), QStringLiteral("mine")));
  // Both matches take the new value and the spelling passed in. The map keeps its three entries
  // and Accept is untouched.
  EXPECT_EQ(Request.Map, (THeaderMap{{QStringLiteral("Accept"), QStringLiteral("*/*")},
                                     {QStringLiteral("User-Agent"), QStringLiteral("mine")},
                                     {QStringLiteral("User-Agent"), QStringLiteral("mine")}}));
  TRequestHeadersDouble Empty;
  ASSERT_TRUE(TMainDataModule::ReplaceRequestHeader(&Empty, QStringLiteral("User-Agent"), QStringLiteral("mine")));
  EXPECT_EQ(Empty.Map, (THeaderMap{{QStringLiteral("User-Agent"), QStringLiteral("mine")}}));
  // A null request, an empty name and an empty value are each refused with false.
  EXPECT_FALSE(TMainDataModule::ReplaceRequestHeader(nullptr, QStringLiteral("User-Agent"), QStringLiteral("x")));
  EXPECT_FALSE(TMainDataModule::ReplaceRequestHeader(&Empty, QString(), QStringLiteral("x")));
  EXPECT_FALSE(TMainDataModule::ReplaceRequestHeader(&Empty, QStringLiteral("User-Agent"), QString()));
}

TEST_F(MainDataModuleRequests, NotificationsAreNamedByTheirKind) {
  // The name is the kind's prefix followed by the number, so kind 2 with 1234 gives
  // QuillmereEmail1234. Kinds outside the table, such as 42 and -1, share the prefix of kind 8.
  struct TRow {
    int Kind;
    const char* Prefix;
  } Rows[] = {{0, "QuillmereUpdate"}, {1, "QuillmereDownload"}, {2, "QuillmereEmail"}, {3, "QuillmereFeed"},
              {4, "QuillmereNewsgroup"}, {5, "QuillmerePing"}, {6, "QuillmereTor"}, {7, "QuillmereWeb"},
              {8, "QuillmereMisc"}, {9, "QuillmereInstallWV2"}, {42, "QuillmereMisc"}, {-1, "QuillmereMisc"}};
  for (const TRow& Row : Rows)
    EXPECT_EQ(TMainDataModule::NotificationName(Row.Kind, 1234),
              QString::fromLatin1(Row.Prefix) + QStringLiteral("1234"));

  std::vector<win::TDesktopNotification> Shown;
  win::SetDesktopNotificationRecorder([&](const win::TDesktopNotification& aNotification) {
    Shown.push_back(aNotification);
    return true;
  });
  Module->ShowNotification(QStringLiteral("Title"), QStringLiteral("Body"), 8);
  // Removed before the checks, because the recorder refers to the local vector and a failing
  // ASSERT leaves the test at once.
  win::SetDesktopNotificationRecorder({});
  ASSERT_EQ(Shown.size(), 1u);
  // Only the prefix is compared, since ShowNotification picks the number itself.
  EXPECT_TRUE(Shown[0].Name.startsWith(QStringLiteral("QuillmereMisc"))) << Shown[0].Name.toStdString();
  EXPECT_EQ(Shown[0].Title, QStringLiteral("Title"));
  EXPECT_EQ(Shown[0].Body, QStringLiteral("Body"));
}

TEST_F(MainDataModuleRequests, AClickOnAnEmailNotificationFlashesOrOpensTheClient) {
  // The first window must be there before the count is taken, or its late arrival would look like
  // the click's work.
  ASSERT_TRUE(PumpUntil([&] { return Module->Forms().HasOpenTabbedForms(); }, 10000));
  const size_t Before = TabbedForms(*Module).size();
  // Any name whose rest begins with the kind word is of that kind.
  Module->NotificationClicked(QStringLiteral("QuillmereEmailx99"));
  ASSERT_EQ(TabbedForms(*Module).size(), Before + 1);
  EXPECT_TRUE(TabbedForms(*Module).back()->HasPageType(2));
  // Now a window shows the client: it only flashes.
  Module->NotificationClicked(QStringLiteral("QuillmereEmail12"));
  EXPECT_EQ(TabbedForms(*Module).size(), Before + 1);
  ASSERT_EQ(Screen->Flashes.size(), 1u);
  EXPECT_EQ(Screen->Flashes[0].Window, TabbedForms(*Module).back()->Handle());
  // Names of another program, or of no kind, open nothing.
  for (const char* Name : {"quillmereEmail1", "OtherEmail1", "QuillmereTor5", "QuillmereSomething"})
    Module->NotificationClicked(QString::fromLatin1(Name));
  // QuillmereTor5 carries a known kind, yet its click neither opens nor flashes a window. The name
  // with a small q fails because the prefix is compared with its case.
  EXPECT_EQ(TabbedForms(*Module).size(), Before + 1);
  EXPECT_EQ(Screen->Flashes.size(), 1u);
}

TEST_F(MainDataModuleRequests, MinimisingEveryWindowAndRestoringOneReachTheModule) {
  ASSERT_TRUE(PumpUntil([&] { return Module->Forms().HasOpenTabbedForms(); }, 10000));
  std::vector<QWidget*> Shown;
  for (QWidget* Window : QApplication::topLevelWidgets())
    if (Window->isVisible()) Shown.push_back(Window);
  ASSERT_FALSE(Shown.empty());
  // As the window manager does it: the windows' own state changes.
  for (QWidget* Window : Shown) {
    // Checked before each window is minimised, so the last pass covers the case of a single window
    // still shown.
    EXPECT_FALSE(Module->AppMinimized()) << "another window is still shown";
    Window->setWindowState(Window->windowState() | Qt::WindowMinimized);
  }
  EXPECT_TRUE(Module->AppMinimized());
  // Clears only the minimised bit and keeps the window's other state flags. One restored window is
  // enough to end the minimised state.
  Shown.front()->setWindowState(Shown.front()->windowState() & ~Qt::WindowMinimized);
  EXPECT_FALSE(Module->AppMinimized());
}

// The module against a notification service on a private session bus: a click on
// its own new-mail notification opens the e-mail client.
class MainDataModuleNotificationClick : public TAppTest {
 protected:
  void SetUp() override {
    // Before the module first opens the session bus.
    ASSERT_TRUE(Daemon.Start()) << Daemon.Error().toStdString();
    TAppTest::SetUp();
    Module = &MakeModule(TestServices());
    Module->AfterCreation();
    Pump();
  }
  TNotificationDaemon Daemon;
  TMainDataModule* Module = nullptr;
};

TEST_F(MainDataModuleNotificationClick, AClickOnTheNewMailNotificationOpensTheClient) {
  ASSERT_TRUE(PumpUntil([&] { return Module->Forms().HasOpenTabbedForms(); }, 10000));
  const size_t Before = TabbedForms(*Module).size();
  Module->ShowNotification(QStringLiteral("New mail"), QStringLiteral("2 new messages"), 2);
  // A notification service reports the "default" action when the notification itself is clicked,
  // so the module has to offer it for the click below to reach it.
  ASSERT_EQ(Daemon.Shown(1), QStringList{QStringLiteral("1 New mail|default,")});
  Pump();
  ASSERT_TRUE(Daemon.Click(1));
  // The click travels back over the bus, so the new window is waited for rather than expected at
  // once.
  ASSERT_TRUE(PumpUntil([&] { return TabbedForms(*Module).size() == Before + 1; }, 10000));
  EXPECT_TRUE(TabbedForms(*Module).back()->HasPageType(2));
}

TEST_F(MainDataModuleRequests, MinimisingCountsOnlyOnceTheModuleIsMade) {
  // A second module beside the fixture's, without AfterCreation, so its creation is not complete
  // and the minimise call has no effect on it.
  TMainDataModule& Early = MakeModule(TestServices());
  Early.ApplicationMinimized();
  EXPECT_FALSE(Early.AppMinimized());
  ASSERT_TRUE(Module->CreationComplete());
  Module->ApplicationMinimized();
  EXPECT_TRUE(Module->AppMinimized());
  Module->ApplicationRestored();
  EXPECT_FALSE(Module->AppMinimized());
}

}  // namespace
