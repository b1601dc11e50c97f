// The Chromium tab's structure and life cycle: what CreateObjects builds, the
// runtime browser's creation (private tabs included), the after-created event
// from the runtime's UI thread, the scheme classification, the container's
// gestures, closing, and freeing a tab whose building stopped half-way.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "chromium/component/ui/uCEFChromium.h"
#include "chromium/component/ui/uCEFLinkedWindowParent.h"
#include "chromium/component/uCEFFileDialogInfo.h"
#include "chromium/wrappers/uCEFBrowserHost.h"
#include "platform/vcl/Gestures.h"
#include "platform/win/NamedMutex.h"
#include "platform/win/Registry.h"
#include "platform/win/RuntimeWindows.h"
#include "service/manager/uHTTPCEFPanelCalls.h"
#include "storage/settings/uProtocolList.h"
#include "support/DesktopAssociations.h"
#include "ui/controls/uStatusBarEx.h"
#include "ui/pages/uBrowserTabPages.h"
#include "web/chromium/panel/HTTPCEFPanelFixture.h"
#include "web/common/uButtonBar.h"
#include "web/common/uKeyMouseGestureEngine.h"

namespace {

class HTTPCEFPanel : public HTTPCEFPanelFixture {};

// The upper limit for the wait on a protocol rule; the wait ends as soon as its condition holds,
// so a large value costs time only on failure.
constexpr win::DWORD kPatience = 30000;

}  // namespace

TEST_F(HTTPCEFPanel, CreateObjectsBuildsTheTabButNoRuntimeBrowser) {
  // Must be set before MakePanel, which picks the factory. The watched panel is then not made, so
  // Watched stays null and only the panel's own getters can be used.
  RealFactory = true;
  THTTPCEFPanel& Tab = MakePanel();
  EXPECT_EQ(Watched, nullptr) << "the program's own factory made the panel";
  EXPECT_TRUE(Tab.HasPendingTaskMutex());
  EXPECT_TRUE(Tab.HasBrowserInfoMutex());
  EXPECT_TRUE(Tab.HasFeedLists());
  ASSERT_NE(Tab.StatusBar(), nullptr);
  EXPECT_EQ(Tab.StatusBar()->Panels().size(), 6u);
  EXPECT_EQ(Tab.StatusBar()->Align(), alBottom);
  ASSERT_NE(Tab.WebBrowser(), nullptr);
  EXPECT_EQ(Tab.WebBrowser()->Name(), QStringLiteral("WebBrowser%1").arg(Tab.WebBrowserID()));
  EXPECT_EQ(Tab.WebBrowser()->Owner(), &Tab);
  ASSERT_NE(Tab.WebBrowserContainer(), nullptr);
  EXPECT_EQ(Tab.WebBrowserContainer()->Parent(), &Tab);
  EXPECT_EQ(Tab.WebBrowserContainer()->Chromium(), Tab.WebBrowser());
  EXPECT_EQ(Tab.WebBrowserContainer()->Align(), alClient);
  EXPECT_TRUE(Tab.WebBrowserContainer()->HandleAllocated()) << "made at once, for the runtime's window";
  ASSERT_NE(Tab.GestureEngine(), nullptr);
  EXPECT_EQ(&Tab.GestureEngine()->Control(), Tab.WebBrowserContainer());
  EXPECT_NE(Tab.URLReqClient(), nullptr);
  ASSERT_NE(Tab.FileDialogInfo(), nullptr);
  EXPECT_EQ(Tab.FileDialogInfo()->DefaultAudioFileDesc, QStringLiteral("Audio files"));
  ASSERT_NE(Tab.ButtonBar(), nullptr);
  EXPECT_TRUE(Tab.ButtonBar()->OpenFileFilter().contains(QStringLiteral("|*.pdf|")));
  EXPECT_TRUE(Tab.ButtonBar()->SaveFileFilter().endsWith(QStringLiteral("|*.txt")));

  // The runtime browser is a separate step, begun by CreateBrowserIfNeeded. Until then the
  // component exists without a browser, the tab counts as initialising, and it may be unloaded
  // without asking a page.
  EXPECT_EQ(Tab.WebBrowser()->BrowserCount(), 0);
  EXPECT_FALSE(Tab.InitializedBrowser());
  EXPECT_TRUE(Tab.Initializing());
  EXPECT_TRUE(Tab.CanUnload()) << "nothing to unload yet";
  EXPECT_EQ(Tab.ZoomStep(), 6);
}

// The program's own tab, not the watched one: a close for good ends its browser, then
// its page frees it, the component with it, and stays itself.
TEST_F(HTTPCEFPanel, TheProgramsOwnTabClosedForGoodIsFreedByItsPage) {
  RealFactory = true;
  THTTPCEFPanel& Tab = MakePanel();
  ASSERT_TRUE(CreateBrowserAndWait(Tab));
  // Closing is asynchronous: the answer is no for now, and the page drops its panel once the
  // runtime has ended the browser. After the wait below succeeds, Tab refers to a freed object and
  // must not be used.
  EXPECT_FALSE(Tab.CloseQuery(true)) << "the tab waits for the runtime to close its browser";
  EXPECT_TRUE(PumpUntil([&] { return Page->Panel() == nullptr; }));
}

TEST_F(HTTPCEFPanel, TheBrowserIsCreatedOnceInTheContainerWithTheDefaultAddress) {
  THTTPCEFPanel& Tab = MakePanel();
  // Has to come before the creation, as the browser starts with the address the component holds at
  // that moment.
  Tab.WebBrowser()->SetDefaultUrl(QStringLiteral("https://start.example.test/"));
  ASSERT_TRUE(CreateBrowserAndWait(Tab));
  EXPECT_EQ(Tab.WebBrowser()->BrowserCount(), 1);
  const win::HWND Browser = Tab.WebBrowser()->WindowHandle();
  ASSERT_NE(Browser, 0u);
  EXPECT_EQ(win::FirstChildWindow(Tab.WebBrowserContainer()->Handle()), Browser) << "the container's child";
  // The address comes back through the runtime's events, some time after the window exists, so it
  // needs a wait of its own.
  EXPECT_TRUE(PumpUntil([&] { return Tab.DocumentURL() == QStringLiteral("https://start.example.test/"); }));
  EXPECT_FALSE(Tab.CanUnload()) << "an initialised browser is asked first";

  // A second browser would appear only after a while, so the pump that follows gives it time
  // before the count is read again.
  Tab.CreateBrowserIfNeeded();
  PumpFor(std::chrono::milliseconds(200));
  EXPECT_EQ(Tab.WebBrowser()->BrowserCount(), 1) << "an initialised component makes no second browser";
  EXPECT_EQ(Module->ContextRequests, 0) << "a normal tab asks for no private context";
}

TEST_F(HTTPCEFPanel, APrivateTabBrowsesInTheSharedPrivateContext) {
  // A context of its own that shares with the global one; the module hands it to the private tab
  // that asks, and the tab's browser must end up in it.
  Module->PrivateContext = TCefRequestContextRef::Shared(TCefRequestContextRef::Global(), {});
  ASSERT_TRUE(Module->PrivateContext);
  THTTPCEFPanel& Tab = MakePanel(true);
  ASSERT_TRUE(Tab.PrivateMode());
  ASSERT_TRUE(CreateBrowserAndWait(Tab));
  EXPECT_EQ(Module->ContextRequests, 1);
  EXPECT_TRUE(Module->HandlerGiven) << "the component's request-context handler serves it";
  const TRefPtr<ICefRequestContext> Used = Tab.WebBrowser()->Browser()->GetHost()->GetRequestContext();
  ASSERT_TRUE(Used);
  // Either answer will do: the browser may report this very context or another object that shares
  // its storage.
  EXPECT_TRUE(Used->IsSame(Module->PrivateContext) || Used->IsSharingWith(Module->PrivateContext));

  // And it shares its context with the next private browser that asks.
  std::shared_ptr<ICefRequestContextLink> Shared;
  // The panel takes the handler wrapped in a link value and returns the context behind an
  // interface, hence the cast below to reach the context itself.
  const auto Handler = std::make_shared<TCefRequestContextHandlerLinkValue>(Tab.WebBrowser()->ReqContextHandler());
  ASSERT_TRUE(Tab.SharePrivateContext(Shared, Handler));
  const auto* Value = dynamic_cast<const TCefRequestContextLinkValue*>(Shared.get());
  ASSERT_NE(Value, nullptr);
  EXPECT_TRUE(Value->Context->IsSharingWith(Used));
  Tab.SetPrivateMode(false);
  EXPECT_FALSE(Tab.SharePrivateContext(Shared, Handler)) << "only a private tab shares";
  // Shared still held the context from the first call, so null shows that a refused call also
  // clears what the caller passed in.
  EXPECT_EQ(Shared, nullptr);
}

// The module has no private context to give here. Falling back to the global one would let a
// private tab browse with the normal tabs' data, so the tab must stay without a browser and say
// why.
TEST_F(HTTPCEFPanel, APrivateTabWithoutTheSharedContextGetsNoBrowserAndShowsItsError) {
  THTTPCEFPanel& Tab = MakePanel(true);
  Tab.CreateBrowserIfNeeded();
  PumpFor(std::chrono::milliseconds(300));
  EXPECT_EQ(Module->ContextRequests, 1);
  EXPECT_EQ(Tab.WebBrowser()->BrowserCount(), 0) << "never the global context";
  EXPECT_FALSE(Tab.InitializedBrowser());
  EXPECT_EQ(Tab.Status(), kPanelStatusError);
  EXPECT_EQ(Tab.StatusBarText(), Tab.GetErrorText(kNoPrivateContextError));
}

// The test puts its own function around the tab's event: it notes the thread, calls the tab's
// handler, then reads the state the handler left. That shows the initialising phase ends inside
// the event and not later, when the posted message is served.
TEST_F(HTTPCEFPanel, AfterCreatedOnTheRuntimesUiThreadEndsInitialisingAndPostsTheMessage) {
  THTTPCEFPanel& Tab = MakePanel();
  TChromium& Component = *Tab.WebBrowser();
  // RanOn and InitializingAfter are plain variables written on the runtime's thread. Ran is stored
  // after them and loaded here before they are read, which is what makes reading them from the
  // main thread defined.
  std::atomic<bool> Ran{false};
  std::thread::id RanOn;
  bool InitializingAfter = true;
  const auto Handler = Component.OnAfterCreated;
  ASSERT_TRUE(Handler) << "the tab assigns the event";
  // Replaced before the browser is requested, so the runtime cannot be calling the event during
  // the assignment.
  Component.OnAfterCreated = [&](TChromiumCore& aSender, TCefBrowserArg aBrowser) {
    RanOn = std::this_thread::get_id();
    Handler(aSender, aBrowser);
    InitializingAfter = Tab.Initializing();
    Ran.store(true);
  };
  const auto Main = std::this_thread::get_id();
  Tab.CreateBrowserIfNeeded();
  ASSERT_TRUE(PumpUntil([&] { return Ran.load(); }));
  EXPECT_EQ(RanOn, UiThread());
  EXPECT_NE(RanOn, Main);
  EXPECT_FALSE(InitializingAfter);
  ASSERT_TRUE(PumpUntil([&] { return Watched->Served(CEF_BROWSER_CREATED) == 1; }));
  // Posted from there, served here.
  for (size_t I = 0; I < Watched->Messages.size(); ++I) {
    // Messages and MessageThreads run in parallel: the same index gives a message and the thread
    // that served it.
    if (Watched->Messages[I] == CEF_BROWSER_CREATED) {
      EXPECT_EQ(Watched->MessageThreads[I], Main);
    }
  }
}

TEST_F(HTTPCEFPanel, TheSchemeOfAnAddressDecidesWhereItOpens) {
  QTemporaryDir Registry;
  ASSERT_TRUE(Registry.isValid());
  // Sends the registry to a temporary folder, so the keys written below neither touch the user's
  // nor depend on them.
  win::SetRegistryRoot(Registry.filePath(QStringLiteral("registry")));
  TTempDesktopAssociations Desktop;
  ASSERT_TRUE(Desktop.IsValid());
  {
    win::TRegistryKey Key;
    ASSERT_TRUE(Key.OpenKey(win::HKEY_CLASSES_ROOT, QStringLiteral("\\quillreg"), true));
    ASSERT_TRUE(Key.WriteString(QString(), QStringLiteral("URL:Quill registered")));
    // A value of this name under a scheme's class key is how Windows marks a URL protocol;
    // quillreg is registered this way, quilldesk through a desktop entry instead.
    ASSERT_TRUE(Key.WriteString(QStringLiteral("URL Protocol"), QString("")));
  }
  ASSERT_TRUE(Desktop.Associate(QStringLiteral("quilldesk"), QStringLiteral("quill-desk.desktop"),
                                QStringLiteral("/bin/true")));
  ASSERT_TRUE(Service->AddProtocolRules(
      {{kProtocolSchemeCustom, kProtocolActionApplication, QStringLiteral("/usr/bin/quill-helper"),
        QStringLiteral("quillapp")},
       {kSchemeHttp, kProtocolActionSystemDefault, {}, {}}}));
  const std::unique_ptr<IHTTPCEFPanelCalls> Calls = CreateHTTPCEFPanelCalls(Manager());
  // The rule becomes visible to lookups only after a while, so the test asks until quillapp is
  // found; classifying earlier could take it for an unknown scheme.
  ASSERT_TRUE(win::RunUntil(
      [&] {
        QString Path;
        qint32 Scheme = 0;
        int Action = 0;
        return Calls->SearchProtocolScheme(QStringLiteral("quillapp"), Path, Scheme, Action);
      },
      kPatience));

  THTTPCEFPanel& Tab = MakePanel();
  // Both registered schemes give 5, whichever way they were registered; an unregistered scheme and
  // an empty address both give 1. Only the application rule, 6, comes with a path. The http rule
  // added above must not turn its row away from 2.
  const struct {
    const char* URI;
    int Action;
    const char* Path;
  } Rows[] = {
      {"https://www.example.test/", 2, ""},
      {"http://www.example.test/", 2, ""},  // a rule for http changes nothing
      {"about:blank", 0, ""},
      {"data:text/plain,hello", 0, ""},
      {"chrome://version", 3, ""},
      {"mailto:someone@example.test", 4, ""},
      {"quillnone:thing", 1, ""},
      {"quillreg:thing", 5, ""},
      {"quilldesk:thing", 5, ""},
      {"quillapp:thing", 6, "/usr/bin/quill-helper"},
      {"", 1, ""},
  };
  for (const auto& Row : Rows) {
    // Starts with text in it, so a row without a program also shows that the method empties the
    // path and does not leave the caller's old value.
    QString Path = QStringLiteral("stale");
    EXPECT_EQ(Tab.GetExternalProtocolAction(QString::fromLatin1(Row.URI), Path), Row.Action) << Row.URI;
    EXPECT_EQ(Path, QString::fromLatin1(Row.Path)) << Row.URI;
  }
  // The folder is removed at the end of this test, so later tests must not find the registry root
  // still pointing there.
  win::SetRegistryRoot(QString());
}

TEST_F(HTTPCEFPanel, OnlyGesturesOfTheElevenActionsDoAnythingAndNoneIsHandled) {
  THTTPCEFPanel& Tab = MakePanel();
  const struct {
    int Gesture;
    int Action;
    const char* Logged;
  } Rows[] = {{1, 3, "refresh 0"}, {2, 6, "refresh 1"}, {3, 0, nullptr}, {4, 12, nullptr}, {5, 999, nullptr}};
  // Each gesture is mapped to an action through the settings, and the watched panel logs what the
  // action did. Gesture 1 gets action 3 and logs "refresh 0", gesture 2 gets 6 and logs "refresh
  // 1"; 0, 12 and 999 must log nothing.
  for (const auto& Row : Rows) {
    Settings().SetGestureActions(Row.Gesture, Row.Action);
    Watched->Log.clear();
    TGestureEventInfo Info;
    Info.GestureID = Row.Gesture;
    // Starts as true, so the false expected below has to come from the handler itself, also for
    // actions that do nothing.
    bool Handled = true;
    Tab.WebBrowserContainerGesture(Tab.WebBrowserContainer(), Info, Handled);
    EXPECT_FALSE(Handled) << Row.Gesture;
    EXPECT_EQ(Watched->Log, Row.Logged != nullptr ? QStringList{QString::fromLatin1(Row.Logged)} : QStringList())
        << Row.Gesture;
  }
  // The engine's own recognition reaches the same handler.
  ASSERT_NE(Tab.GestureEngine(), nullptr);
  ASSERT_TRUE(Tab.GestureEngine()->OnGesture);
  Watched->Log.clear();
  TGestureEventInfo Info;
  Info.GestureID = 1;
  // Gesture 1 still has action 3 from the first row, so the same log entry must appear when the
  // engine's event is the way in.
  Tab.GestureEngine()->OnGesture(*Tab.WebBrowserContainer(), Info);
  EXPECT_EQ(Watched->Log, QStringList{QStringLiteral("refresh 0")});
}

TEST_F(HTTPCEFPanel, ForcedCloseUnderTheChromeRuntimeFreesTheContainerAtOnce) {
  THTTPCEFPanel& Tab = MakePanel();
  ASSERT_TRUE(CreateBrowserAndWait(Tab));
  // Switched on only after the browser was made, so the setting affects the closing alone.
  Settings().SetCEFWBChromeRuntime(true);
  Tab.CloseBrowser(true);
  // Checked with no pumping in between: the container has to be gone when CloseBrowser returns,
  // without waiting for the runtime.
  EXPECT_EQ(Tab.WebBrowserContainer(), nullptr);
  EXPECT_FALSE(Tab.GetBrowserVisible());
  // The browser ends, and with it the page and this tab.
  const std::shared_ptr<TWatchedCEFPanel::TTrail> Trail = WatchedTrail;
  // The order of the two conditions matters: the trail outlives the panel and is asked first, so
  // once the panel is destroyed Tab is not touched any more.
  ASSERT_TRUE(PumpUntil([&] { return Trail->Destroyed || Tab.WebBrowser()->BrowserCount() == 0; }));
}

TEST_F(HTTPCEFPanel, ATabWhoseBuildingStoppedHalfWayFreesWhatItHas) {
  // Another program's object under the page-state mutex's name: the tab cannot
  // open it, so its building stops right after the pending-task mutex.
  const QByteArray Name = win::TNamedMutex::ObjectName(QStringLiteral("Quillmere0_brin_mutex"));
  const int Blocker = shm_open(Name.constData(), O_RDWR | O_CREAT, 0644);
  ASSERT_GE(Blocker, 0);
  // The umask may have cut down the mode given to shm_open; fchmod sets it exactly, so the scene
  // is the same on each machine.
  ASSERT_EQ(fchmod(Blocker, 0644), 0);
  THTTPCEFPanel& Tab = MakePanel();
  // Building stops at the first step that fails, so all that comes after the pending-task mutex is
  // missing. The getters must report that as null or false, as the methods called below rely on
  // those checks.
  EXPECT_EQ(Tab.WebBrowserID(), 0u);
  EXPECT_TRUE(Tab.HasPendingTaskMutex());
  EXPECT_FALSE(Tab.HasBrowserInfoMutex());
  EXPECT_FALSE(Tab.HasFeedLists());
  EXPECT_EQ(Tab.StatusBar(), nullptr);
  EXPECT_EQ(Tab.WebBrowser(), nullptr);
  EXPECT_EQ(Tab.WebBrowserContainer(), nullptr);
  Tab.CreateBrowserIfNeeded();  // nothing to create it in
  QString Path;
  // Classifying an address needs no browser, so the answer is the same 2 as in a complete tab.
  EXPECT_EQ(Tab.GetExternalProtocolAction(QStringLiteral("https://www.example.test/"), Path), 2);
  // The page-state values work unguarded.
  Tab.SetCurrentURI(QStringLiteral("https://www.example.test/"));
  EXPECT_EQ(Tab.CurrentURI(), QStringLiteral("https://www.example.test/"));
  EXPECT_TRUE(Tab.CanUnload());
  EXPECT_EQ(Tab.ZoomStep(), 6) << "no browser";
  // Destroying the half-built tab is the point of the test: it must free the one mutex it has and
  // skip the rest. The two plain pointers are cleared afterwards, as they would otherwise still
  // refer to the freed panel.
  Form.reset();  // frees the page with its panel
  Panel = nullptr;
  Watched = nullptr;
  close(Blocker);
  // A shared memory object keeps its name until it is unlinked, even after the process ends, and
  // would stop later tabs that need the same name.
  shm_unlink(Name.constData());
}
