// The Chromium tab's navigation, loading, popup, request and close events, driven
// through the browser component's events on the runtime's own UI thread: what
// each answers the runtime and what reaches the main thread.
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "HTTPCEFPanelEventsSupport.h"
#include "HTTPCEFPanelTasksFixture.h"
#include "chromium/component/ui/uCEFChromium.h"
#include "chromium/wrappers/uCEFBrowser.h"
#include "chromium/wrappers/uCEFFrame.h"
#include "foundation/uBrowserRecords.h"
#include "i18n/uTranslations.h"
#include "service/manager/uHTTPCEFPanelCalls.h"
#include "service/settings/uDMSettings.h"
#include "storage/settings/uProtocolList.h"
#include "platform/vcl/ComboBox.h"
#include "support/web/StoredHistory.h"
#include "ui/pages/uPageTypes.h"
#include "ui/pages/uBrowserTabPages.h"
#include "web/chromium/uCEFEventHelpers.h"

namespace {

using namespace Qt::StringLiterals;

// These are core transition types; flags such as kTransitionForwardBack are combined with them by
// a bitwise or.
constexpr std::uint32_t kLink = 0;
constexpr std::uint32_t kReload = 8;
constexpr std::uint32_t kFormSubmit = 7;
// A resource type, not a transition. The helpers' default of 0 is a main-frame load.
constexpr int kSubresource = 6;

// Fires the browser component's events by calling its handlers on the runtime's UI thread while
// the main thread waits. A handler's direct answer can therefore be checked at once, but work it
// leaves for the main thread shows only after Serve(), Pump() or PumpUntil().
class CEFPanelEvents : public HTTPCEFPanelTasksFixture {
 protected:
  // Set in the constructor because GoogleTest runs it before SetUp(), so the fixture's setup
  // already sees the choice.
  CEFPanelEvents() { HistoryDatabase = true; }
  // A tab with its runtime browser, whose main frame the events name.
  TTaskPanel& Browsing(bool aPrivate = false) {
    TTaskPanel& P = MakeTaskPanel(aPrivate);
    // The events below pass the tab's browser and main frame, so the browser must exist before the
    // first one fires.
    EXPECT_TRUE(CreateBrowserAndWait(P));
    Pump();
    // Drops message boxes from the setup, so that a test counts only those its own events raise.
    Dialogs->Boxes.clear();
    return P;
  }
  TRefPtr<ICefBrowser> Browser() const { return Tasks->WebBrowser()->Browser(); }
  TRefPtr<ICefFrame> MainFrame() const {
    const TRefPtr<ICefBrowser> B = Browser();
    // Null without a browser, so a caller that needs the frame has to check it.
    return B ? B->GetMainFrame() : nullptr;
  }
  // The navigation decision on the runtime's thread: true when it is cancelled.
  bool BeforeBrowse(const QString& aURL, std::uint32_t aTransition = kLink, bool aGesture = false,
                    bool aRedirect = false, int aResourceType = 0) {
    // Starts as false, so a true result can only have been written by the handler.
    bool Cancel = false;
    const TRefPtr<ICefRequest> Request = NavigationRequest(aURL, aTransition, aResourceType);
    EXPECT_TRUE(Request);
    EXPECT_TRUE(RunOnRuntimeThread([&] {
      Tasks->WebBrowser()->OnBeforeBrowse(*Tasks->WebBrowser(), Browser(), MainFrame(), Request, aGesture,
                                          aRedirect, Cancel);
    }));
    return Cancel;
  }
  // A page's popup request: true when it is refused.
  bool BeforePopup(const QString& aURL, TCefWindowOpenDisposition aDisposition, bool aGesture) {
    bool Cancel = false;
    EXPECT_TRUE(RunOnRuntimeThread([&] {
      TCefPopupFeatures Features{};
      // Only the width is marked as set; the height stays 0 and unset. The picture-in-picture test
      // finds this again as "300x0" in the recorded request.
      Features.width = 300;
      Features.widthSet = 1;
      TCefWindowInfo Info{};
      TRefPtr<ICefClient> Client;
      TCefBrowserSettings Settings{};
      TRefPtr<ICefDictionaryValue> Extra;
      bool NoScript = false;
      // The window info, client, settings and extra data are there for the handler to fill in and
      // are dropped afterwards; only Cancel is reported. A true result covers both a blocked popup
      // and one the tab opens by its own means.
      Tasks->WebBrowser()->OnBeforePopup(*Tasks->WebBrowser(), Browser(), MainFrame(), aURL, u"frame"_s,
                                         aDisposition, aGesture, Features, Info, Client, Settings, Extra, NoScript,
                                         Cancel);
    }));
    return Cancel;
  }
  void LoadError(int aCode, const QString& aURL, const QString& aText = {}) {
    EXPECT_TRUE(RunOnRuntimeThread([&] {
      Tasks->WebBrowser()->OnLoadError(*Tasks->WebBrowser(), Browser(), MainFrame(), aCode, aText, aURL);
    }));
  }
  // The open requests the pending-task handler served, as the tab body saw them.
  void Serve() {
    // An empty mask means the main thread has taken up the pending tasks; the Pump() after it
    // delivers messages those tasks posted in turn. A failed ASSERT leaves only this helper, and
    // the test goes on.
    ASSERT_TRUE(PumpUntil([&] { return Tasks->PendingTaskMask() == 0; }));
    Pump();
  }
  QStringList StoredHistory() { return StoredHistoryURIs(*Manager()); }
};

}  // namespace

// --- The navigation decision ------------------------------------------------------------------------

TEST_F(CEFPanelEvents, TheNavigationDecisionByTransitionAndTarget) {
  // The rows share one tab and run in order, because the check after the loop depends on which of
  // them started a page state.
  TTaskPanel& P = Browsing();
  struct TRow {
    const char* What;
    QString URL;
    std::uint32_t Transition;
    int ResourceType;
    bool Cancelled;
  };
  // The blocked flag wins over forward-back, as the pair of blocked rows shows. The sub-resource
  // row goes ahead although its transition is a link, and the empty address is cancelled whatever
  // its type.
  const TRow Rows[] = {
      {"a web link", u"https://one.example.test/"_s, kLink, 0, false},
      {"a reload", u"https://one.example.test/"_s, kReload, 0, false},
      {"a form", u"https://one.example.test/form"_s, kFormSubmit, 0, false},
      {"back or forward", u"https://two.example.test/"_s, kTransitionForwardBack | 0x1, 0, false},
      {"blocked by the runtime", u"https://two.example.test/"_s, kTransitionBlocked, 0, true},
      {"blocked even going back", u"https://two.example.test/"_s, kTransitionBlocked | kTransitionForwardBack, 0,
       true},
      {"an empty address", QString(), kLink, 0, true},
      {"a sub-resource", u"https://two.example.test/a.css"_s, kLink, kSubresource, false},
      {"a local file", u"file:///tmp/page.html"_s, kLink, 0, false},
  };
  // The gesture is false throughout, which keeps the rows clear of the rule that sends a clicked
  // link to a new tab.
  for (const TRow& Row : Rows) EXPECT_EQ(BeforeBrowse(Row.URL, Row.Transition, false, false, Row.ResourceType),
                                         Row.Cancelled)
      << Row.What;
  // The later rows count here too: back or forward, the sub-resource and the local file all went
  // ahead, and none of them replaced the first row's address.
  EXPECT_EQ(P.CurrentURI(), u"https://one.example.test/"_s)
      << "the web link started a page state, the reload and the form did not";
}

TEST_F(CEFPanelEvents, ABlockedScriptPopupShowsInTheStatusBarAndItsAddressIsRefusedOnceAsANavigation) {
  TTaskPanel& P = Browsing();
  // With 2 a popup is judged by its gesture: this one has none and is refused, while the last
  // check of the test passes one that has.
  Settings().SetPopUpBlocker(2);
  const QString Popup = u"https://ads.example.test/pop"_s;
  EXPECT_TRUE(BeforePopup(Popup, WOD_NEW_POPUP, false));
  Serve();
  // Read after Serve() because the event runs on the runtime's thread and the text is shown from
  // the main thread.
  EXPECT_EQ(P.StatusBarText(), Tr(1574) + u" : "_s + Popup);
  // The refusal leaves the address remembered for one navigation. The first attempt uses that up
  // and is cancelled, so the same address passes the second time.
  EXPECT_TRUE(BeforeBrowse(Popup)) << "the refused address right after";
  EXPECT_FALSE(BeforeBrowse(Popup)) << "once only";
  // Without blocking every popup passes, with 0 none, not even the user's.
  Settings().SetPopUpBlocker(0);
  EXPECT_TRUE(BeforePopup(Popup, WOD_CURRENT_TAB, true));
  Settings().SetPopUpBlocker(1);
  // The current-tab disposition is used here so that a pass reads as false; a popup that becomes a
  // tab or a private window returns true even when popups are allowed.
  EXPECT_FALSE(BeforePopup(Popup, WOD_CURRENT_TAB, false));
  Settings().SetPopUpBlocker(2);
  EXPECT_FALSE(BeforePopup(Popup, WOD_CURRENT_TAB, true));
}

TEST_F(CEFPanelEvents, PopupsAsTabsTakeATabOfThisSizeButPictureInPictureStaysAWindow) {
  TTaskPanel& P = Browsing();
  // With 1 the blocker lets popups through, so the refusals in this test come from the tab
  // handling them itself.
  Settings().SetPopUpBlocker(1);
  Settings().SetPopUpsAsTabs(true);
  Body->TabParamsPage = 7;
  // No prepared page gives a client here, so the runtime is refused and the tab
  // opens the address itself.
  EXPECT_TRUE(BeforePopup(u"https://one.example.test/tab"_s, WOD_NEW_POPUP, true));
  ASSERT_FALSE(Body->Calls.isEmpty());
  // The request for the new tab carries this panel's own width and height, not the 300 the page
  // asked for.
  EXPECT_EQ(Body->Calls.first(), u"tabparams %1 0 %2x%3"_s.arg(kPageTypeChromiumWeb).arg(P.Width()).arg(P.Height()));
  // Forgets the first popup's calls, so the filter below sees only what the picture-in-picture
  // popup caused.
  Body->Calls.clear();
  EXPECT_TRUE(BeforePopup(u"https://one.example.test/pip"_s, WOD_NEW_PICTURE_IN_PICTURE, true));
  EXPECT_TRUE(Body->Calls.filter(u"tabparams"_s).isEmpty()) << "a picture-in-picture window asks no tab";
  // Asserted before last() is called, which is not allowed on an empty list.
  ASSERT_FALSE(Module->PopupRequests.isEmpty());
  EXPECT_TRUE(Module->PopupRequests.last().startsWith(u"https://one.example.test/pip frame %1 300x0"_s.arg(
      static_cast<int>(WOD_NEW_PICTURE_IN_PICTURE))));
}

TEST_F(CEFPanelEvents, AnOffTheRecordPopupOpensAPrivateWindowAndIsRefusedInTheRuntime) {
  TTaskPanel& P = Browsing();
  Settings().SetPopUpBlocker(1);
  EXPECT_TRUE(BeforePopup(u"https://one.example.test/private"_s, WOD_OFF_THE_RECORD, true));
  // Read before Serve(): the main thread has handled no messages since the event, so the request
  // is still pending. The private disposition has already been turned into an ordinary new window.
  EXPECT_EQ(P.PendingDisposition(), WOD_NEW_WINDOW);
  EXPECT_EQ(P.PendingShowPageID(), -1);
  Serve();
  // The "private" prefix shows that privacy survived, although the pending disposition only says
  // new window.
  EXPECT_EQ(Module->NewWindows, QStringList{u"private https://one.example.test/private"_s});
}

TEST_F(CEFPanelEvents, ALinkClickOpensABackgroundTabUnlessItIsThePopupsFirstNavigation) {
  TTaskPanel& P = Browsing();
  Settings().SetOpenLinksAsTabs(2);
  // True means the runtime must not load the address here, because the tab passes it on to a new
  // background tab.
  EXPECT_TRUE(BeforeBrowse(u"https://one.example.test/link"_s, kLink, true));
  EXPECT_EQ(P.PendingDisposition(), WOD_NEW_BACKGROUND_TAB);
  Serve();
  // An assertion, since the next line indexes the first entry.
  ASSERT_EQ(Body->NewTabs.size(), 1u);
  EXPECT_TRUE(Body->NewTabs[0].BkgTab);
  EXPECT_NE(P.CurrentURI(), u"https://one.example.test/link"_s) << "the page stays";
  // The same address and transition as above, so the gesture alone makes the difference.
  EXPECT_FALSE(BeforeBrowse(u"https://one.example.test/link"_s, kLink, false)) << "a link without a gesture";
  // The browser of a page's popup, made into this tab, navigates here first.
  P.MarkPopupCreatedHere();
  // The mark lasts for one navigation. This click uses it up and loads in place; the next is
  // cancelled again and goes to a tab.
  EXPECT_FALSE(BeforeBrowse(u"https://one.example.test/first"_s, kLink, true)) << "in place";
  EXPECT_TRUE(BeforeBrowse(u"https://one.example.test/second"_s, kLink, true)) << "the next one is a link again";
}

TEST_F(CEFPanelEvents, APageStartedAddressForTheDesktopOpensNothingWithoutAGestureAndAsksWithOne) {
  ASSERT_TRUE(Service->AddProtocolRules({{kProtocolSchemeCustom, kProtocolActionSystemDefault, {}, u"quilldesk"_s}}));
  const std::unique_ptr<IHTTPCEFPanelCalls> Calls = CreateHTTPCEFPanelCalls(Manager());
  // Pumps until the lookup finds the new rule, since a navigation before that could meet an
  // unknown scheme. The path, scheme and action it returns are not used.
  ASSERT_TRUE(PumpUntil([&] {
    QString Path;
    qint32 Scheme = 0;
    int Action = 0;
    return Calls->SearchProtocolScheme(u"quilldesk"_s, Path, Scheme, Action);
  }));
  TTaskPanel& P = Browsing();
  // The space and the semicolon would split the address if it passed through a command line
  // unquoted; the check on the box's text expects it unbroken.
  const QString Address = u"quilldesk:someone@example.test?subject=a b;touch x"_s;
  // Answers the question with No, so the test sees it asked without agreeing to start a program.
  Dialogs->BoxAnswer = TMessageBoxResult::No;
  // Both attempts are cancelled, with and without a gesture; what differs is whether a box
  // appears.
  EXPECT_TRUE(BeforeBrowse(Address, kLink, false));
  Serve();
  EXPECT_TRUE(Dialogs->Boxes.empty()) << "nothing is asked or opened without the user";
  EXPECT_TRUE(BeforeBrowse(Address, kLink, true));
  Serve();
  ASSERT_EQ(Dialogs->Boxes.size(), 1u) << "asked first";
  EXPECT_TRUE(Dialogs->Boxes[0].Text.contains(u"quilldesk"_s));
  EXPECT_TRUE(Dialogs->Boxes[0].Text.endsWith(Address)) << "the whole address, as one argument";
  // A page's local file never goes to another program.
  Dialogs->Boxes.clear();
  // Made with a gesture, the case that brought up the question for the custom scheme, so the
  // missing box is due to the file address.
  EXPECT_FALSE(BeforeBrowse(u"file:///etc/passwd"_s, kLink, true)) << "it loads in the tab";
  Serve();
  EXPECT_TRUE(Dialogs->Boxes.empty());
  // The runtime never hands a scheme to the desktop by itself.
  bool Allow = true;
  const TRefPtr<ICefRequest> Request = NavigationRequest(Address);
  ASSERT_TRUE(RunOnRuntimeThread(
      [&] { P.WebBrowser()->OnProtocolExecution(*P.WebBrowser(), Browser(), MainFrame(), Request, Allow); }));
  EXPECT_FALSE(Allow);
}

// --- Loading ----------------------------------------------------------------------------------------

TEST_F(CEFPanelEvents, LoadErrorsByCode) {
  TTaskPanel& P = Browsing();
  struct TRow {
    int Code;
    QString Description;  // empty: nothing is raised
  };
  // The first line lists codes that must stay silent. In the second, each code has its own opening
  // text, some of it from the translations.
  const TRow Rows[] = {
      {-3, {}},   {-302, {}},   {-200, {}},  {-208, {}}, {-210, {}}, {-213, {}},
      {-150, u"Connection related error"_s},   {-1000, Tr(1554)},  {-105, Tr(1517)},  {-209, Tr(1559)},
  };
  const QString URL = u"https://gone.example.test/"_s;
  for (const TRow& Row : Rows) {
    // Clears what the previous row left pending; otherwise its error bit would still be set and a
    // silent code would seem to raise a message.
    Serve();
    LoadError(Row.Code, URL);
    if (Row.Description.isEmpty()) {
      EXPECT_EQ(P.PendingTaskMask(), 0u) << Row.Code << " raises nothing";
      continue;
    }
    // Only the error bit is compared, because other tasks may be pending beside it. The silent
    // rows compare the whole mask with 0.
    EXPECT_EQ(P.PendingTaskMask() & PT_ERROR_MSG, PT_ERROR_MSG) << Row.Code;
    EXPECT_TRUE(CEFLoadErrorText(Row.Code, {}, URL).startsWith(Row.Description + u"\r\n"_s)) << Row.Code;
  }
  // The internal start page's error only refreshes the status.
  Serve();
  LoadError(-105, u"http://"_s + THTTPCEFPanel::InternalPageHost() + u"/"_s);
  // Compares the whole mask, so an error message would fail it. The same code -105 did raise one
  // for the other host above.
  EXPECT_EQ(P.PendingTaskMask(), PT_STATUS);
}

TEST_F(CEFPanelEvents, ALongFailedAddressShowsOnLinesOfFiftyAndTheRuntimesTextAndCode) {
  // The prefix has 21 characters and 99 more follow, 120 in all. In pieces of at most 50 that
  // takes three lines, for example 50, 50 and 20.
  const QString URL = u"https://example.test/"_s + QString(99, u'a');
  ASSERT_EQ(URL.size(), 120);
  const QString Text = CEFLoadErrorText(-105, u" net::ERR_NAME_NOT_RESOLVED "_s, URL);
  const QStringList Lines = Text.split(u"\r\n"_s);
  // Nine lines: the description, the runtime's text, one line not checked here, the address label,
  // three lines of address, an empty line and the code. The indexes below depend on this count,
  // hence the assertion.
  ASSERT_EQ(Lines.size(), 9) << Text.toStdString();
  EXPECT_EQ(Lines[0], Tr(1517));
  // The text was passed with a space at either end, and they are trimmed.
  EXPECT_EQ(Lines[1], u"net::ERR_NAME_NOT_RESOLVED"_s);
  EXPECT_EQ(Lines[3], Tr(1555) + u" :"_s);
  // Joining the pieces must give back the exact address, so the wrapping may neither drop nor add
  // a character.
  EXPECT_EQ(Lines.mid(4, 3).join(QString()), URL);
  for (const QString& Line : Lines.mid(4, 3)) EXPECT_LE(Line.size(), 50);
  EXPECT_TRUE(Lines[7].isEmpty());
  EXPECT_EQ(Lines[8], Tr(1556) + u" : -105"_s);
}

TEST_F(CEFPanelEvents, TitlesOfWebPagesLeaveAHistoryRowButNotOfBlankOrOtherPagesOrPrivateTabs) {
  TTaskPanel& P = Browsing();
  const auto Title = [&](const QString& aURL, const QString& aTitle) {
    // Set before the event, because the title event carries no address and the history row is
    // stored under the tab's current one.
    P.SetCurrentURI(aURL);
    ASSERT_TRUE(RunOnRuntimeThread([&] { P.WebBrowser()->OnTitleChange(*P.WebBrowser(), Browser(), aTitle); }));
    // The tab takes the title in every case; the kinds of page differ only in whether history gets
    // a row.
    EXPECT_EQ(P.CurrentTitle(), aTitle);
  };
  Title(u"https://one.example.test/kept"_s, u"Kept"_s);
  Title(u"about:blank"_s, u"Blank"_s);
  Title(u"file:///tmp/x.html"_s, u"File"_s);
  // Comparing the whole list also shows that the kept page was stored once and not twice.
  EXPECT_EQ(StoredHistory(), QStringList{u"https://one.example.test/kept"_s});
  // A private tab (here without its shared context, so without a browser).
  TTaskPanel& Private = MakeTaskPanel(true);
  // A web address like the one that was kept, so only the tab being private can keep it out of
  // history.
  Private.SetCurrentURI(u"https://one.example.test/private"_s);
  ASSERT_TRUE(RunOnRuntimeThread(
      [&] { Private.WebBrowser()->OnTitleChange(*Private.WebBrowser(), nullptr, u"Private"_s); }));
  EXPECT_EQ(Private.CurrentTitle(), u"Private"_s);
  EXPECT_EQ(StoredHistory(), QStringList{u"https://one.example.test/kept"_s});
}

// --- Requests ---------------------------------------------------------------------------------------

TEST_F(CEFPanelEvents, AListedHostsRequestIsCancelledWhenTheAdBlockerChecksEverything) {
  TTaskPanel& P = Browsing();
  // The list is filled once and stays the same; between the loads below only the blocker's setting
  // changes.
  ASSERT_TRUE(Service->CopyAdBlockHostsFromList({u"ads.example.test"_s}));
  const auto Load = [&](const QString& aURL) {
    // Starts with a value that none of the checks expects, so the handler must have written the
    // result itself.
    TCefReturnValue Result = RV_CONTINUE_ASYNC;
    const TRefPtr<ICefRequest> Request = NavigationRequest(aURL, kLink, 4);
    std::thread::id Thread;
    EXPECT_TRUE(RunOnRuntimeThread([&] {
      Thread = std::this_thread::get_id();
      P.WebBrowser()->OnBeforeResourceLoad(*P.WebBrowser(), Browser(), MainFrame(), Request, nullptr, Result);
    }));
    // Shows that the handler ran on another thread than the test, as it does in the runtime, so
    // the host lookup has to work away from the main thread.
    EXPECT_NE(Thread, std::this_thread::get_id());
    return Result;
  };
  Settings().SetAdBlockerType(TAdBlockerType::All);
  EXPECT_EQ(Load(u"http://ads.example.test/banner.png"_s), RV_CANCEL);
  EXPECT_EQ(Load(u"http://fine.example.test/picture.png"_s), RV_CONTINUE);
  Settings().SetAdBlockerType(TAdBlockerType::Disabled);
  // The listed host passes once the blocker is off, so the earlier cancel came from the blocker
  // and not from the address or the request.
  EXPECT_EQ(Load(u"http://ads.example.test/banner.png"_s), RV_CONTINUE);
}

// --- Closing ----------------------------------------------------------------------------------------

TEST_F(CEFPanelEvents, ClosingTakesTwoRoundsTheContainerGoesThenThePageIsAskedToCloseAndDestroyed) {
  TTaskPanel& P = Browsing();
  // The panel is destroyed during this test. Shared pointers to its flag and message log, and the
  // expected text built from its page id, are taken now because P must not be used after that.
  const std::shared_ptr<bool> Gone = P.Gone;
  const std::shared_ptr<std::vector<win::UINT>> Served = P.Served;
  const QString Close = u"close %1"_s.arg(P.PageID());
  // False means the panel cannot go yet; the closing goes on through messages that the main thread
  // still has to handle.
  EXPECT_FALSE(P.CloseQuery(false)) << "the runtime is asked to close, the tab waits";
  EXPECT_FALSE(*Gone);
  // The container goes, then the browser; the page is asked to close the tab and
  // destroys itself with this panel.
  ASSERT_TRUE(PumpUntil([&] { return *Gone; }));
  EXPECT_TRUE(Body->Calls.contains(Close));
  const auto Container = std::find(Served->begin(), Served->end(), CEF_DESTROY_CONTAINER);
  // Asserted because the next search starts at this position, and from the end it would find
  // nothing.
  ASSERT_NE(Container, Served->end());
  // Searching from the container's message onwards checks the order as well: a browser-gone
  // message that came only before it would not be found.
  EXPECT_NE(std::find(Container, Served->end(), CEF_BROWSER_GONE), Served->end());
}

TEST_F(CEFPanelEvents, ABlobLinkSavedStaysInTheRuntimeAndAWebLinkGoesToTheDownloadList) {
  TTaskPanel& P = Browsing();
  QString URL, Name;
  // A blob address names data held inside the browser that made it, so a separate downloader could
  // not fetch it.
  P.SaveLinkAs(u"blob:https://one.example.test/5c1e"_s, u"x.bin"_s);
  Pump();
  EXPECT_FALSE(P.GetDownloadInfo(URL, Name)) << "never handed to the download list";
  EXPECT_FALSE(P.IsPendingDownloadURL(u"blob:https://one.example.test/5c1e"_s));
  P.SaveLinkAs(u"http://127.0.0.1:9/files/a.zip"_s, u"a.zip"_s);
  // Asked with the scheme in capitals, although it was saved in small letters.
  EXPECT_TRUE(P.IsPendingDownloadURL(u"HTTP://127.0.0.1:9/files/a.zip"_s)) << "compared ignoring case";
  ASSERT_TRUE(P.GetDownloadInfo(URL, Name));
  EXPECT_EQ(Name, u"a.zip"_s);
  // Saving a link counts as the user's doing, and the tab reports it as such.
  EXPECT_TRUE(P.LoadInitByUser());
}

// --- What the events hand to the tab's own steps ----------------------------------------------------

// A main-frame request tells whether the page came from a POST (a refresh then
// reloads by script); a sub-frame's does not. A navigation that goes ahead closes
// the find bar; a refused one leaves it. A main frame's load start of another
// address starts that page's state.
TEST_F(CEFPanelEvents, MainFrameRequestsNavigationsAndLoadStartsReachTheTabsOwnSteps) {
  TTaskPanel& P = Browsing();
  const auto Load = [&](const QString& aMethod, bool aMainFrame) {
    TCefReturnValue Result = RV_CONTINUE_ASYNC;
    const TRefPtr<ICefRequest> Request = NavigationRequest(u"https://form.example.test/"_s, kFormSubmit, 0);
    ASSERT_TRUE(Request);
    Request->SetMethod(aMethod);
    ASSERT_TRUE(RunOnRuntimeThread([&] {
      // A null frame takes the place of a frame that is not the main one, so the handler must
      // accept null here.
      P.WebBrowser()->OnBeforeResourceLoad(*P.WebBrowser(), Browser(), aMainFrame ? MainFrame() : nullptr, Request,
                                           nullptr, Result);
    }));
  };
  // Sent in small letters and still counted as a POST. The three loads build on each other: the
  // flag must be set before the second can show that a sub-frame leaves it alone, and the third
  // then clears it.
  Load(u"post"_s, true);
  EXPECT_TRUE(P.LastReqMethodPOST());
  Load(u"GET"_s, false);
  EXPECT_TRUE(P.LastReqMethodPOST()) << "a sub-frame's request leaves the flag";
  Load(u"GET"_s, true);
  EXPECT_FALSE(P.LastReqMethodPOST());

  P.ShowSearchBar(false);
  ASSERT_TRUE(P.SearchPnlVisible());
  EXPECT_TRUE(BeforeBrowse(QString()));
  // Gives a wrongly posted close the time to arrive; without it the check could pass simply
  // because the message was still waiting.
  Pump();
  EXPECT_TRUE(P.SearchPnlVisible()) << "a refused navigation leaves the find bar";
  EXPECT_FALSE(BeforeBrowse(u"https://three.example.test/"_s));
  // Waits instead of checking at once, because the bar is closed on the main thread after the
  // event has returned.
  ASSERT_TRUE(PumpUntil([&] { return !P.SearchPnlVisible(); }));

  ASSERT_TRUE(MainFrame());
  const QString FrameURL = MainFrame()->GetUrl();
  // The navigation above was only announced to the handler, so the real frame still has another
  // address. If the two were equal, the check after the load start would prove nothing.
  ASSERT_NE(FrameURL, P.CurrentURI());
  ASSERT_TRUE(RunOnRuntimeThread(
      [&] { P.WebBrowser()->OnLoadStart(*P.WebBrowser(), Browser(), MainFrame(), 0); }));
  EXPECT_EQ(P.CurrentURI(), FrameURL) << "the frame's address is the page's now";
}

TEST_F(CEFPanelEvents, AMainFrameNavigationThatGoesAheadClosesTheFindBar) {
  TTaskPanel& Tab = Browsing();
  Tab.ShowSearchBar(false);
  Tab.SearchBox()->SetText(u"Quill"_s);
  // Starts a search, so that there are results for the navigation to clear; the bar alone would
  // leave the last check without meaning.
  Tab.FindNext(false);
  ASSERT_TRUE(Tab.SearchPnlVisible());
  // It has a gesture but loads in place, since this test does not ask for links to open as tabs.
  EXPECT_FALSE(BeforeBrowse(u"https://www.example.test/next"_s, kLink, true));
  EXPECT_TRUE(PumpUntil([&] { return !Tab.SearchPnlVisible(); }));
  // Checked after the wait, once the bar is gone, and separately from it: a hidden bar alone would
  // not show that the search had ended.
  EXPECT_FALSE(Tab.ShowingSearchResults()) << "the highlights went with it";
}
