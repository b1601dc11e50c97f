// The legacy popup window over the scripted control: made as the main module
// makes it, the page's moves and sizes, its new windows by the blocker, its own
// address classification and phishing check, the pending tasks, the context
// menu, the page's boxes and the download count.
#include <QDir>
#include <QScopeGuard>
#include <QFile>
#include <QTemporaryDir>

#include "i18n/uTranslations.h"
#include "platform/runtimes/webbrowser/api/uWebBrowserEvents.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/Screens.h"
#include "platform/vcl/StdCtrls.h"
#include "service/settings/uDMSettings.h"
#include "support/CallLogFilter.h"
#include "support/DesktopAssociations.h"
#include "support/web/PreviewRecordingDialogs.h"
#include "ui/controls/uPanelEx.h"
#include "ui/controls/uPopupMenuEx.h"
#include "ui/pages/uPageTypes.h"
#include "web/common/uPageFiles.h"
#include "web/common/uPopupFormMakers.h"
#include "web/trident/PopUpBrowserIEFrmFixture.h"
#include "web/trident/WebBrowserEx2PageFixture.h"
#include "web/trident/uHTTPIEPanelTasks.h"
#include "web/trident/uWebBrowserDispatchLink.h"
#include "web/trident/uWebBrowserEx2.h"

namespace {
const QString kOpener = QStringLiteral("http://opener.test/");
const QString kNew = QStringLiteral("http://new.test/");
using webbrowser::TVariant;

// Single bits of the flags word that comes with a new window, so they combine by or: kForceWindow
// with kUserInited is 0x10002.
constexpr quint32 kUnloading = 0x1, kUserInited = 0x2, kFirst = 0x4, kUserRequested = 0x80, kUserAllowed = 0x100,
                  kForceWindow = 0x10000, kForceTab = 0x20000, kSuggestWindow = 0x40000, kSuggestTab = 0x80000;

// The page's own boxes, answered with TypedAnswer.
class TTypedBoxDialogs : public TTestDialogService {
 public:
  // Stores the box beside the ordinary ones, so tests read both kinds from Boxes. The box type is
  // ignored: icon and buttons are recorded with fixed values whatever the page asked for.
  int TypedMessageBox(win::HWND aOwner, const QString& aText, const QString& aCaption, std::uint32_t) override {
    Boxes.push_back({aOwner, aCaption, aText, TMessageBoxIcon::Information, TMessageBoxButtons::Ok});
    return TypedAnswer;
  }
  // A platform button number, 6 being Yes; a test that wants Cancel sets 2 before the page shows
  // its box.
  int TypedAnswer = 6;
};

// Gives the position of the first matching call, so that two results can be compared for order. An
// empty aMember matches any member of the object; -1 means no such call, which a caller must rule
// out before comparing.
int FirstIndex(const QJsonArray& aLog, const QString& aObject, const QString& aMember = {}) {
  for (int I = 0; I < aLog.size(); ++I) {
    const QJsonObject Call = aLog[I].toObject();
    if (Call.value(QLatin1String("object")).toString() == aObject &&
        (aMember.isEmpty() || Call.value(QLatin1String("member")).toString() == aMember))
      return I;
  }
  return -1;
}

class PopUpBrowserIEFrmTest : public PopUpBrowserIEFrmFixture {
 protected:
  // The dialogs are replaced in the constructor, before SetUp runs. The static_cast in Boxes
  // depends on this, so a test must not assign another kind of service to Dialogs.
  PopUpBrowserIEFrmTest() { Dialogs = std::make_shared<TTypedBoxDialogs>(); }
  TTypedBoxDialogs& Boxes() { return static_cast<TTypedBoxDialogs&>(*Dialogs); }
  static webbrowser::IDispatch* Own(TPopUpBrowserIEFrm& aPopup) {
    // A plain pointer without a reference of its own; it is for use while the window and its
    // control live.
    return aPopup.WebBrowser()->ControlInterface().Get();
  }
  // Another object of the control's: stands for a frame's browser.
  static webbrowser::IDispatch* Frame(TPopUpBrowserIEFrm& aPopup) { return aPopup.WebBrowser()->Document().Get(); }
  // The navigation's Cancel.
  static bool Navigate(TPopUpBrowserIEFrm& aPopup, webbrowser::IDispatch* aDisp, const QString& aURL,
                       quint32 aFlags = 0, const QString& aTarget = {}) {
    // Calls the browser's handler directly, so no page has to be served for aURL and nothing is
    // loaded. The result is there on return: true means the window stopped the navigation.
    bool Cancel = false;
    aPopup.WebBrowser()->OnBeforeNavigate2(nullptr, aDisp, TVariant::Text(aURL), TVariant::I4(aFlags),
                                           TVariant::Text(aTarget), TVariant::NotGiven(), TVariant::NotGiven(),
                                           Cancel);
    return Cancel;
  }
  // The page opens a window with these flags; the log's record of it.
  QJsonObject OpenWindow(TPopUpBrowserIEFrm& aPopup, quint32 aFlags) {
    PageAction(aPopup, QJsonObject{{QStringLiteral("action"), QStringLiteral("openWindow")},
                                   {QStringLiteral("url"), kNew},
                                   {QStringLiteral("flags"), static_cast<qint64>(aFlags)}});
    // The log keeps growing over a test, so the newest record is the one for this call. With no
    // record the result is an empty object, whose "cancelled" reads as false.
    const QList<QJsonObject> Opened = CallArguments(CallLog(), QStringLiteral("Page"), QStringLiteral("NewWindow"));
    return Opened.isEmpty() ? QJsonObject{} : Opened.last();
  }
};

}  // namespace

TEST_F(PopUpBrowserIEFrmTest, TheRegisteredMakerGivesThisWindowAndTheModulesStepsSetItUp) {
  // What the main module's factory makes for the legacy engine.
  TCustomForm* Made = RegisteredPopupForms().CreateIEPopup(*PopupModule);
  // The cast proves the registered maker yields this window class. The form belongs to the module
  // and is freed right after, so it does not take part in the steps below.
  ASSERT_NE(dynamic_cast<TPopUpBrowserIEFrm*>(Made), nullptr);
  EXPECT_NE(dynamic_cast<IIEPopupBrowserForm*>(Made), nullptr);
  (void)PopupModule->FreeComponent(Made);

  ServePages(QJsonArray{Page(QStringLiteral("about:blank"))});
  TTestIEPopup& P = MakePopup(true);
  EXPECT_EQ(P.Name(), QStringLiteral("PopupForm") + QString::number(P.Tag()));
  EXPECT_TRUE(P.InitializedPopup());
  // The private mode holds after AfterCreation, in the window and in its browser.
  EXPECT_TRUE(P.PrivateMode());
  TWebBrowserEx2* B = P.WebBrowser();
  ASSERT_NE(B, nullptr);
  EXPECT_TRUE(B->PrivateMode());
  // The number is read from the module after the window was made, so this holds as long as the
  // browser was the last to take an ID.
  EXPECT_EQ(B->Name(), QStringLiteral("WebBrowser") + QString::number(PopupModule->NextID));
  EXPECT_EQ(B->Anchors(), akLeft | akTop | akRight | akBottom);
  EXPECT_TRUE(B->TabStop());
  EXPECT_FALSE(B->Silent());
  EXPECT_FALSE(B->DoubleBuffered());
  EXPECT_TRUE(B->RegisterAsBrowser());
  EXPECT_TRUE(B->IsChildForm());
  // Its own navigations go as private ones.
  EXPECT_TRUE(B->AllowPrivateMode());
  EXPECT_EQ(B->UAStyle(), QStringLiteral("body{color:black; background-color:white}"));
  EXPECT_EQ(P.ParentPageType(), kPageTypeIEWebPrivate);
  // The features are written once the control sits in its window.
  const QJsonArray Log = CallLog();
  const int Sited = FirstIndex(Log, QStringLiteral("Host"));
  const int Feature = FirstIndex(Log, QStringLiteral("UrlLayer"), QStringLiteral("SetFeatureEnabled"));
  // Without this check a missing host call would give -1, and any position of the feature call
  // would pass the comparison below.
  ASSERT_GE(Sited, 0);
  EXPECT_GT(Feature, Sited);
  // Counted over the whole log since SetUp cleared it, so features written a second time would
  // show up as more than 27.
  EXPECT_EQ(CallArguments(Log, QStringLiteral("UrlLayer"), QStringLiteral("SetFeatureEnabled")).size(), 27);
  // The browser sits under the address strip.
  EXPECT_EQ(B->Top(), P.URIPnl()->Height());
  EXPECT_EQ(B->Width(), P.ClientWidth());
  // Its control is what the opener's page opens its window into.
  EXPECT_TRUE(static_cast<bool>(WebBrowserDispatchOf(P.ApplicationDispatch())));
  // Made public again, the browser follows.
  P.SetPrivateMode(false);
  // The mode is passed on to the existing browser; it is not just read once when the window is
  // made.
  EXPECT_FALSE(B->PrivateMode());
  EXPECT_EQ(P.ParentPageType(), kPageTypeIEWeb);
}

TEST_F(PopUpBrowserIEFrmTest, ThePagesMovesAndSizesPlaceTheWindow) {
  // The two rectangles differ in height, 760 against 720, so the size limit checked further down
  // shows which of them applies.
  SetMonitorsOverride(std::vector<TMonitorInfo>{{TRect{0, 0, 1000, 760}, TRect{0, 0, 1000, 720}, true}});
  // The override is global, so the guard takes it back even when an ASSERT leaves the test early.
  const auto Restore = qScopeGuard([] { SetMonitorsOverride(std::nullopt); });
  TTestIEPopup& P = PopupAt(kOpener);
  P.SetBounds(200, 100, 500, 400);
  // window.resizeTo(50, 50): the smallest client area, and the browser laid out again.
  PageAction(P, QJsonObject{{QStringLiteral("action"), QStringLiteral("windowSet")}, {QStringLiteral("width"), 50},
                            {QStringLiteral("height"), 50}});
  // The page asked for 50 by 50; both sides are raised to 100, and the browser gets what the
  // address strip leaves of that height.
  EXPECT_EQ(P.ClientWidth(), 100);
  EXPECT_EQ(P.ClientHeight(), 100);
  EXPECT_EQ(P.WebBrowser()->Height(), 100 - P.URIPnl()->Height());
  // A page cannot make the window larger than the desktop.
  PageAction(P, QJsonObject{{QStringLiteral("action"), QStringLiteral("windowSet")},
                            {QStringLiteral("width"), 2147483647}, {QStringLiteral("height"), 2147483647}});
  // The page asks for the largest 32-bit integer. Adding the strip's height to it would overflow,
  // so the limit has to hold for such values too. The result is the first rectangle, 1000 by 760,
  // and not the second one's 720.
  EXPECT_EQ(P.Width(), 1000);
  EXPECT_EQ(P.Height(), 760);
  // The window-set events alone: the height also holds the address strip.
  FireEvent(P, webbrowser::DISPID_WINDOWSETHEIGHT, QJsonArray{300});
  // With a strip of 30, for example, a page asking for 300 gets a window 330 high. The width below
  // has no such addition and is taken as given.
  EXPECT_EQ(P.Height(), 300 + P.URIPnl()->Height());
  FireEvent(P, webbrowser::DISPID_WINDOWSETWIDTH, QJsonArray{333});
  EXPECT_EQ(P.Width(), 333);
  FireEvent(P, webbrowser::DISPID_WINDOWSETLEFT, QJsonArray{12});
  FireEvent(P, webbrowser::DISPID_WINDOWSETTOP, QJsonArray{34});
  EXPECT_EQ(P.Left(), 12);
  EXPECT_EQ(P.Top(), 34);
  // The browser's layout may follow the window's new size later, so it is waited for instead of
  // read at once.
  ASSERT_TRUE(PumpUntil([&] { return P.WebBrowser()->Height() == P.ClientHeight() - P.URIPnl()->Height(); }));
  // A fixed size: a single border without maximise, and no full screen.
  FireEvent(P, webbrowser::DISPID_WINDOWSETRESIZABLE, QJsonArray{false});
  EXPECT_FALSE(P.Resizable());
  EXPECT_EQ(P.BorderStyle(), bsSingle);
  EXPECT_EQ(P.BorderIcons(), biSystemMenu | biMinimize);
  // Full screen is asked for while the size is fixed and must be refused, so this has to stay
  // before the event that makes the window resizable again.
  P.SwitchToFullScreen(1);
  EXPECT_FALSE(P.IsFullScreen());
  FireEvent(P, webbrowser::DISPID_WINDOWSETRESIZABLE, QJsonArray{true});
  EXPECT_EQ(P.BorderStyle(), bsSizeable);
  EXPECT_EQ(P.BorderIcons(), biSystemMenu | biMinimize | biMaximize);

  // window.close() and Ctrl+W close the window through the module.
  PageAction(P, QJsonObject{{QStringLiteral("action"), QStringLiteral("close")}, {QStringLiteral("child"), false}});
  ASSERT_TRUE(PumpUntil([&] { return PopupModule->DestroyedForms.size() == 1; }));
  // The module records the closed window by its tag. P can still be read here because the window
  // is not freed until TearDown.
  EXPECT_EQ(PopupModule->DestroyedForms[0], P.Tag());
  EXPECT_TRUE(P.ClosingBrowser());
  TTestIEPopup& Second = PopupAt(kOpener);
  constexpr std::uint32_t kCtrl = 2;
  // The shortcut is sent as a key release straight to the browser's accelerator handling, with
  // Ctrl given in the message instead of a real keyboard state.
  webbrowser::TKeyMessage Up{win::WM_KEYUP, static_cast<std::uintptr_t>('W'), 0, kCtrl};
  (void)Second.WebBrowser()->TranslateAccelerator(&Up, nullptr, 0);
  ASSERT_TRUE(PumpUntil([&] { return PopupModule->DestroyedForms.size() == 2; }));
  EXPECT_EQ(PopupModule->DestroyedForms[1], Second.Tag());
}

TEST_F(PopUpBrowserIEFrmTest, ThePagesNewWindowsFollowTheFlagsAndTheBlocker) {
  TTestIEPopup& P = PopupAt(kOpener);
  // The windows the module hands out are legacy popups of their own.
  ServePages(QJsonArray{Page(kOpener), Page(kNew), Page(QStringLiteral("about:blank"))});
  std::vector<TTestIEPopup*> Targets;
  // Stands for the module making a window: a further popup is made and its control is handed back
  // for the page to open into. Targets keeps it so a row can check where the page arrived.
  const auto NewTarget = [&](bool aPrivate) {
    Targets.push_back(&MakePopup(aPrivate));
    return Targets.back()->ApplicationDispatch();
  };
  // Tabs and popups share one maker; which of the two was asked for shows in the module's
  // Requests, not in the target.
  PopupModule->NewLegacyTab = NewTarget;
  PopupModule->NewLegacyPopup = NewTarget;
  struct TRow {
    // Some bits override others. 0x20001 is cancelled although kForceTab alone gets a tab, because
    // the page is unloading. kUserInited with kFirst, 0x6, gets a tab without any tab bit, while
    // kUserInited alone is cancelled.
    quint32 Flags;
    // In these rows 0 refuses windows even when the user started them, 1 lets through those
    // flagged as windows, and 2 wants a user bit besides. Tabs asked for by the page pass at 0.
    int Blocker;
    // Changes where an allowed window goes, not whether it is allowed: kSuggestWindow under
    // blocker 0 stays cancelled with it on.
    bool AsTabs;
    const char* Request;  // nullptr: cancelled, nothing asked
  } Rows[] = {
      {kUnloading | kForceTab, 1, false, nullptr},
      {kForceTab, 0, false, "RequestNewTab_Web_IE 1 0"},
      {kSuggestTab, 0, false, "RequestNewTab_Web_IE 1 0"},
      {kForceWindow, 1, false, "RequestNewPopup_Web_IE"},
      {kSuggestWindow, 1, false, "RequestNewPopup_Web_IE"},
      {kForceWindow, 2, false, nullptr},
      {kForceWindow | kUserInited, 2, false, "RequestNewPopup_Web_IE"},
      {kSuggestWindow | kUserRequested, 2, false, "RequestNewPopup_Web_IE"},
      {kForceWindow | kUserAllowed, 2, false, "RequestNewPopup_Web_IE"},
      {kForceWindow | kUserInited, 0, false, nullptr},
      {kSuggestWindow, 0, false, nullptr},
      {kUserInited | kFirst, 0, false, "RequestNewTab_Web_IE 1 0"},
      {kUserInited, 1, false, nullptr},
      {0, 1, false, nullptr},
      // Popups as tabs: every allowed window becomes a background legacy tab.
      {kForceWindow, 1, true, "RequestNewTab_Web_IE 1 0"},
      {kSuggestWindow | kUserInited, 2, true, "RequestNewTab_Web_IE 1 0"},
      {kSuggestWindow, 0, true, nullptr},
  };
  for (const TRow& Row : Rows) {
    // Names the row in a failure message with the flags in hex, so kForceWindow with kUserInited
    // under blocker 2 starts with 10002/2.
    const std::string Name =
        QStringLiteral("%1/%2/%3").arg(Row.Flags, 0, 16).arg(Row.Blocker).arg(Row.AsTabs).toStdString();
    Settings().SetPopUpBlocker(Row.Blocker);
    Settings().SetPopUpsAsTabs(Row.AsTabs);
    // The same opener serves all rows, so requests of an earlier row must go or they could satisfy
    // this one.
    PopupModule->Requests.clear();
    const size_t Before = Targets.size();
    const QJsonObject Opened = OpenWindow(P, Row.Flags);
    EXPECT_EQ(Opened.value(QLatin1String("cancelled")).toBool(), Row.Request == nullptr) << Name;
    const QStringList Asked = PopupModule->Requests.filter(QStringLiteral("Request"));
    if (Row.Request == nullptr) {
      // Other requests to the module are allowed here; what must be absent is one for a legacy tab
      // or popup.
      EXPECT_TRUE(Asked.filter(QStringLiteral("_Web_IE")).isEmpty()) << Name;
      continue;
    }
    // An exact match of one entry, so the trailing numbers of a tab request and the missing
    // "private" mark are checked as well.
    EXPECT_TRUE(Asked.contains(QLatin1String(Row.Request))) << Name;
    // The window's page shows in the control handed over.
    ASSERT_EQ(Targets.size(), Before + 1) << Name;
    EXPECT_TRUE(Opened.value(QLatin1String("loaded")).toBool()) << Name;
    EXPECT_TRUE(PumpUntil([&] { return Targets.back()->DocumentURL() == kNew; })) << Name;
  }
  // A private window asks in private mode.
  TTestIEPopup& Private = PopupAt(kOpener, true);
  // The last row left the blocker at 0 and popups going to tabs; both would keep this request from
  // being a popup.
  Settings().SetPopUpBlocker(1);
  Settings().SetPopUpsAsTabs(false);
  PopupModule->Requests.clear();
  (void)OpenWindow(Private, kForceWindow);
  EXPECT_TRUE(PopupModule->Requests.contains(QStringLiteral("RequestNewPopup_Web_IE private")));
  // Without a control to open into, the window stays cancelled.
  PopupModule->NewLegacyPopup = nullptr;
  // The blocker is still 1, so the request itself is allowed. The cancel comes from the module
  // having no control to give.
  EXPECT_TRUE(OpenWindow(P, kForceWindow).value(QLatin1String("cancelled")).toBool());
}

TEST_F(PopUpBrowserIEFrmTest, WithoutTheServiceObjectTheBlockerAllowsTheUsersWindowsOnly) {
  TTestIEPopup& P = PopupAt(kOpener);
  PopupModule->Manager = nullptr;
  // With no settings to read, the window falls back to 2 for the blocker and to no tabs, the
  // values the two calls below then follow.
  EXPECT_EQ(P.PopUpBlocker(), 2);
  EXPECT_FALSE(P.PopUpsAsTabs());
  com::TComPtr<webbrowser::IDispatch> Disp;
  bool Cancel = false;
  // The handler is called directly, so Cancel and the module's requests can be read at once.
  // kForceWindow without a user bit is refused under 2.
  P.WebBrowser()->OnNewWindow3(nullptr, Disp, Cancel, kForceWindow, kOpener, kNew);
  EXPECT_TRUE(Cancel);
  EXPECT_TRUE(PopupModule->Requests.filter(QStringLiteral("_Web_IE")).isEmpty());
  P.WebBrowser()->OnNewWindow3(nullptr, Disp, Cancel, kForceWindow | kUserInited, kOpener, kNew);
  // Exactly one: the refused call before it must have left no request behind.
  EXPECT_EQ(PopupModule->Requests.filter(QStringLiteral("RequestNewPopup_Web_IE")).size(), 1);
  // Put back so that teardown finds the service object as in the other tests.
  PopupModule->Manager = Manager();
}

TEST_F(PopUpBrowserIEFrmTest, EachAddressIsClassifiedByItsSchemeAndTheRules) {
  TTempDesktopAssociations Desktop;
  // Gives the made-up scheme a handler whose command, /bin/true, does nothing. This association is
  // what sets "quilltest:x" apart from "nosuchscheme:x" in the table, 5 against 1.
  ASSERT_TRUE(Desktop.Associate(QStringLiteral("quilltest"), QStringLiteral("quilltest.desktop"),
                                QStringLiteral("/bin/true %u")));
  TTestIEPopup& P = PopupAt(kOpener);
  const struct {
    const char* Address;
    int Action;
  } Cases[] = {
      {"http://a.test/", 2},  {"https://a.test/", 2},   {"about:blank", 0},        {"cid:part@x", 0},
      {"data:text/html,x", 0}, {"file:///tmp/x", 0},    {"ftp://a.test/", 0},      {"mailto:a@b.test", 4},
      {"irc://a.test/", 4},   {"nosuchscheme:x", 1},    {"quilltest:x", 5},        {"", 1},
  };
  for (const auto& Case : Cases) {
    // Starts filled so that the check below proves the call empties it, even for addresses where
    // it finds no program.
    QString Path = QStringLiteral("stale");
    EXPECT_EQ(P.GetExternalProtocolAction(QString::fromLatin1(Case.Address), Path), Case.Action) << Case.Address;
    EXPECT_TRUE(Path.isEmpty()) << Case.Address;
  }
  // A page's own navigation to another program or window goes nowhere, unasked;
  // a followed link to mail opens a new tabbed window.
  Boxes().Boxes.clear();
  // No hyperlink flag is given, which marks this as the page's own doing. The same two addresses
  // are tried again below with IE_NAV_HYPERLINK, and that flag alone changes what happens.
  EXPECT_TRUE(Navigate(P, Own(P), QStringLiteral("quilltest:x")));
  EXPECT_TRUE(Navigate(P, Own(P), QStringLiteral("mailto:a@b.test")));
  EXPECT_TRUE(Boxes().Boxes.empty());
  EXPECT_TRUE(PopupModule->Requests.filter(QStringLiteral("RequestNewTabbedForm_URL")).isEmpty());
  EXPECT_TRUE(Navigate(P, Own(P), QStringLiteral("mailto:a@b.test"), IE_NAV_HYPERLINK));
  EXPECT_TRUE(PopupModule->Requests.contains(QStringLiteral("RequestNewTabbedForm_URL mailto:a@b.test 0")));
  // A followed link to a registered scheme is asked about first; No starts nothing.
  Boxes().BoxAnswer = TMessageBoxResult::No;
  EXPECT_TRUE(Navigate(P, Own(P), QStringLiteral("quilltest:x"), IE_NAV_HYPERLINK));
  // One box in all: the navigations above, followed mail link included, asked nothing. The
  // navigation is cancelled whatever the answer, since the browser is not the one to open this
  // address.
  ASSERT_EQ(Boxes().Boxes.size(), 1u);
  EXPECT_TRUE(Boxes().Boxes[0].Text.contains(QStringLiteral("quilltest:x")));
  // A page may not take the window to a local file or an inline document; a frame may.
  EXPECT_TRUE(Navigate(P, Own(P), QStringLiteral("data:text/html,<p>x</p>")));
  // The hyperlink flag does not help here, unlike with mail: a local file is refused even from a
  // followed link.
  EXPECT_TRUE(Navigate(P, Own(P), QStringLiteral("file:///etc/passwd"), IE_NAV_HYPERLINK));
  EXPECT_FALSE(Navigate(P, Frame(P), QStringLiteral("data:text/html,<p>x</p>"), 0, QStringLiteral("inner")));
  // A web address is checked and loaded, the window's address taken at once.
  EXPECT_FALSE(Navigate(P, Own(P), kNew));
  // Navigate only runs the handler and loads nothing, so the new address can come from nowhere but
  // the step before the load.
  EXPECT_EQ(P.CurrentURI(), kNew);
  EXPECT_TRUE(PopupModule->Requests.contains(QStringLiteral("AllowedURI ") + kNew));
}

TEST_F(PopUpBrowserIEFrmTest, APhishingVerdictWarnsAtTheTopLevelAndIsSilentInAFrame) {
  TTestIEPopup& P = PopupAt(kOpener);
  // Set after the opener is open, so that its own load is not judged by this verdict.
  PopupModule->AllowedAnswer = 1;
  const QString Listed = QStringLiteral("http://phish.test/");
  EXPECT_TRUE(Navigate(P, Frame(P), Listed, 0, QStringLiteral("inner")));
  EXPECT_TRUE(P.BlockedURI().isEmpty());
  // Gives a queued warning the chance to appear; without it the panel would be hidden simply
  // because nothing had run yet.
  Pump();
  EXPECT_FALSE(P.WarningBkgPnl()->Visible());
  EXPECT_TRUE(Navigate(P, Own(P), Listed, 0, QStringLiteral("_top")));
  EXPECT_EQ(P.BlockedURI(), Listed);
  // The blocked address is stored during the handler, but the panel comes through a pending task
  // and has to be waited for.
  ASSERT_TRUE(PumpUntil([&] { return P.WarningBkgPnl()->Visible(); }));
  // The type is the verdict the module answered with.
  EXPECT_EQ(P.WarningType(), 1u);
  // The page's own address is shown again.
  EXPECT_EQ(P.CurrentURI(), kOpener);
  EXPECT_EQ(P.URILbl()->Caption(), kOpener);
}

TEST_F(PopUpBrowserIEFrmTest, PendingTasksPostOnceAndTheTitleWaitsForANavigation) {
  TTestIEPopup& P = PopupAt(kOpener);
  // Opening the page has already posted such messages; from here on only those of the calls below
  // count.
  P.PendingTaskMessages = 0;
  // Several bits, an unknown one among them, before the handler: one message, one run.
  P.PendingTaskStatus();
  P.PendingTaskLock(1);
  P.PendingTaskTitle();
  P.RaisePendingTask(0x40000, nullptr);
  P.PendingTaskInfoPanel(QStringLiteral("Info"), QStringLiteral("Saved"), clYellow);
  // The count reaches zero only if the unknown bit 0x40000 is cleared too; a bit left standing
  // would let this wait run out.
  ASSERT_TRUE(PumpUntil([&] { return P.PendingTask() == 0; }));
  EXPECT_EQ(P.PendingTaskMessages, 1);
  EXPECT_TRUE(P.ShowLock());
  EXPECT_TRUE(P.InfoPnl()->Visible());
  EXPECT_EQ(P.InfoTitleLbl()->Caption(), QStringLiteral("Info"));
  // The page completed: a title change leaves the caption.
  ASSERT_FALSE(P.FirstCompleted());
  // A marker text: the page's real title is "Page", so an unwanted update would be seen.
  P.SetCaption(QStringLiteral("before"));
  P.PendingTaskTitle();
  ASSERT_TRUE(PumpUntil([&] { return P.PendingTask() == 0; }));
  EXPECT_EQ(P.Caption(), QStringLiteral("before"));
  // Between a navigation's start and its document completion it takes the title.
  ASSERT_TRUE(P.BeforeNavigation(kOpener, true));
  P.PendingTaskTitle();
  ASSERT_TRUE(PumpUntil([&] { return P.PendingTask() == 0; }));
  EXPECT_EQ(P.Caption(), QStringLiteral("Page"));
  // A frame completes first and sets the flag; the completion of the window's own browser then
  // clears it, which ends the span in which titles are taken.
  P.WebBrowser()->OnDocumentComplete(nullptr, Frame(P), TVariant::Text(kOpener));
  EXPECT_TRUE(P.FirstCompleted());
  P.WebBrowser()->OnDocumentComplete(nullptr, Own(P), TVariant::Text(kOpener));
  EXPECT_FALSE(P.FirstCompleted());
}

TEST_F(PopUpBrowserIEFrmTest, TheContextMenuHasNoBarOrTabItemsAndItsCommandsOpenTabs) {
  // Replaces the real menu display, which would wait for the user. The menu is still built, so its
  // items can be inspected afterwards.
  SetPopupMenuTracker([](TMenu&, win::UINT, int, int) { return true; });
  TTestIEPopup& P = PopupAt(kOpener, true);
  const QString LinkPage = QStringLiteral("http://menu.test/links");
  // The link covers 100 by 100 from the corner, so the click at 15, 15 falls on it. The selection
  // has blanks around it on purpose, and the source has three lines for the text tab.
  ServePages(QJsonArray{QJsonObject{
      {QStringLiteral("url"), LinkPage},
      {QStringLiteral("title"), QString()},
      {QStringLiteral("document"),
       QJsonObject{{QStringLiteral("elements"),
                    QJsonArray{tridenttest::Element(QStringLiteral("a"), {0, 0, 100, 100}, -1,
                                                    {{QStringLiteral("href"), QStringLiteral("/next")}})}},
                   {QStringLiteral("selection"),
                    QJsonObject{{QStringLiteral("type"), QStringLiteral("Text")},
                                {QStringLiteral("text"), QStringLiteral(" example.org ")}}},
                   {QStringLiteral("source"), QStringLiteral("<html>\n<a href=/next>x</a>\n</html>")}}}}});
  ASSERT_TRUE(P.OpenURI(LinkPage));
  ASSERT_TRUE(PumpUntil([&] { return P.DocumentURL() == LinkPage; }));
  TWebBrowserEx2& B = *P.WebBrowser();
  // The handler takes screen coordinates, so the browser's corner is converted first; the window
  // must turn the point back into 15, 15.
  const TPoint Origin = B.ClientToScreen(TPoint{0, 0});
  B.OnShowContextMenu(nullptr, Origin.X + 15, Origin.Y + 15);
  EXPECT_EQ(P.MousePointForTest(), (TPoint{15, 15}));
  TMenuItem& Interface = *B.PopupMenu()->Items().Items(29);
  // Places count from one and Items from zero, so places 2 to 4 are indexes 1 to 3, and index 0
  // below is the first item.
  for (int Place : {2, 3, 4}) EXPECT_FALSE(Interface.Items(Place - 1)->Visible()) << Place;
  EXPECT_TRUE(Interface.Items(0)->Visible());
  SetPopupMenuTracker(nullptr);

  // Open link in a new tab: type 23 from a private window, foreground or background.
  B.OnOpenLinkTabMIClick(nullptr);
  EXPECT_EQ(PopupModule->Requests.last(), QStringLiteral("RequestNewTab_Web http://menu.test/next"));
  EXPECT_EQ(PopupModule->LastWebPageType, kPageTypeIEWebPrivate);
  EXPECT_FALSE(PopupModule->LastWebTabInBackground);
  B.OnOpenLinkTabBkgMIClick(nullptr);
  EXPECT_TRUE(PopupModule->LastWebTabInBackground);
  // Go to: the selection as an http address in a background tab.
  B.OnGoToMIClick(nullptr);
  // " example.org " loses its blanks and gains the scheme and the closing slash.
  EXPECT_EQ(PopupModule->Requests.last(), QStringLiteral("RequestNewTab_Web http://example.org/"));
  EXPECT_TRUE(PopupModule->LastWebTabInBackground);
  // Search: the engine's address in the foreground.
  B.OnSearchInternetMIClick(nullptr);
  EXPECT_TRUE(PopupModule->Requests.last().contains(QStringLiteral("example.org")));
  EXPECT_FALSE(PopupModule->LastWebTabInBackground);
  // Send e-mail: "mailto:" in front.
  B.OnSendEmailMIClick(nullptr);
  EXPECT_EQ(PopupModule->Requests.last(), QStringLiteral("RequestNewTab_Email mailto:example.org"));
  // View source: a text tab captioned with the address.
  B.OnViewSourceMIClick(nullptr);
  EXPECT_EQ(PopupModule->Requests.last(), QStringLiteral("RequestNewTab_Text ") + LinkPage);
  // The source arrives split into lines without their line breaks.
  EXPECT_EQ(PopupModule->LastTextTab,
            (QStringList{QStringLiteral("<html>"), QStringLiteral("<a href=/next>x</a>"), QStringLiteral("</html>")}));
  // Print preview: the page's source in the dialog service's preview over this window.
  const auto Previews = std::make_shared<TPreviewRecordingDialogs>();
  // Replaces the active dialog service while Dialogs keeps the fixture's own one, which the guard
  // needs to put it back.
  SetDialogService(Previews);
  const auto Restore = qScopeGuard([this] { SetDialogService(Dialogs); });
  B.OnPrintPreviewMIClick(nullptr);
  ASSERT_EQ(Previews->Previews.size(), 1u);
  EXPECT_EQ(Previews->Previews[0].Owner, P.Handle());
  EXPECT_EQ(Previews->Previews[0].Page.URI, LinkPage);
  EXPECT_EQ(Previews->Previews[0].Page.Source, QStringLiteral("<html>\n<a href=/next>x</a>\n</html>"));
}

TEST_F(PopUpBrowserIEFrmTest, SaveAsImageProposesACleanNameAndAsksBeforeReplacing) {
  // An empty title falls back to the name "Document", the same name the dialog must propose for
  // the untitled page below.
  EXPECT_EQ(PagePictureFileName(QString()), QStringLiteral("Document.png"));
  const QString Cleaned = PagePictureFileName(QStringLiteral("Q: what? ../x"));
  EXPECT_FALSE(Cleaned.contains(u':'));
  EXPECT_FALSE(Cleaned.contains(u'?'));
  EXPECT_FALSE(Cleaned.contains(u'/'));
  EXPECT_TRUE(Cleaned.endsWith(QStringLiteral(".png")));

  // An untitled page.
  ServePages(QJsonArray{Page(kOpener, QString()), Page(QStringLiteral("about:blank"))});
  // PopupAt is not used because it would serve the address again with the title "Page", and this
  // test needs an empty one.
  TTestIEPopup& P = MakePopup();
  ASSERT_TRUE(P.OpenURI(kOpener));
  ASSERT_TRUE(PumpUntil([&] { return P.DocumentURL() == kOpener && P.PendingTask() == 0; }));
  QTemporaryDir Dir;
  Settings().SetDownloadsDir(Dir.path());
  const QString Target = Dir.filePath(QStringLiteral("shot.png"));
  {
    // The block closes the file before the window works on it, so "old" is on disk by then.
    QFile Existing(Target);
    ASSERT_TRUE(Existing.open(QIODevice::WriteOnly));
    Existing.write("old");
  }
  // One queued answer for one file dialog. It names the file that exists, which is what makes the
  // window ask before replacing it.
  Dialogs->FileAnswers.push_back(Target);
  Boxes().BoxAnswer = TMessageBoxResult::No;
  P.WebBrowser()->OnSaveAsImageMIClick(nullptr);
  ASSERT_EQ(Dialogs->FileDialogs.size(), 1u);
  const TFileDialogOptions& Options = Dialogs->FileDialogs[0].Options;
  EXPECT_EQ(Options.FileName, QStringLiteral("Document.png"));
  // Description and pattern in the dialog's "text|pattern" form, with the description taken from
  // the translations.
  EXPECT_EQ(Options.Filter, Tr(696) + QStringLiteral("|*.png"));
  EXPECT_EQ(Options.DefaultExt, QStringLiteral("png"));
  EXPECT_EQ(Options.InitialDir, Dir.path());
  // "No" to the question keeps the file there.
  ASSERT_EQ(Boxes().Boxes.size(), 1u);
  EXPECT_EQ(Boxes().Boxes[0].Title, Tr(398));
  EXPECT_TRUE(Boxes().Boxes[0].Text.contains(Tr(400)));
  QFile Kept(Target);
  ASSERT_TRUE(Kept.open(QIODevice::ReadOnly));
  // The old bytes prove that nothing was written before or after the refusal.
  EXPECT_EQ(Kept.readAll(), QByteArray("old"));
  Kept.close();
  // A name typed with a path in it keeps to the folder chosen; "yes" writes the picture.
  Dialogs->FileAnswers.push_back(Dir.filePath(QStringLiteral("a?b.png")));
  // BoxAnswer is still No, yet a second file appears: the new name matches no existing file, so no
  // refusal can stop the write.
  P.WebBrowser()->OnSaveAsImageMIClick(nullptr);
  const QStringList Written = QDir(Dir.path()).entryList(QStringList{QStringLiteral("*.png")}, QDir::Files);
  // Two files: shot.png from before and the new picture, whose name had its question mark removed
  // or replaced.
  EXPECT_EQ(Written.size(), 2) << Written.join(u',').toStdString();
  EXPECT_FALSE(Written.contains(QStringLiteral("a?b.png")));
}

TEST_F(PopUpBrowserIEFrmTest, APagesConfirmGetsTheAnswerAndDownloadsAreCounted) {
  TTestIEPopup& P = PopupAt(kOpener);
  Boxes().TypedAnswer = 2;  // Cancel
  PageAction(P, QJsonObject{{QStringLiteral("action"), QStringLiteral("messageBox")},
                            {QStringLiteral("text"), QStringLiteral("Leave?")},
                            {QStringLiteral("type"), 1}});
  // What the page got back is read from the script's log, so the answer is followed all the way
  // from the dialog to the page.
  const QList<QJsonObject> Answers =
      CallArguments(CallLog(), QStringLiteral("Page"), QStringLiteral("MessageBoxAnswer"));
  ASSERT_FALSE(Answers.isEmpty());
  EXPECT_EQ(Answers.last().value(QLatin1String("answer")).toInt(), 2);
  EXPECT_EQ(Boxes().Boxes.back().Text, QStringLiteral("Leave?"));

  // The two arguments go out as the control would send them; the second can be changed by the
  // handler, and the log check at the end reads it back.
  const auto FileDownload = [&] { FireEvent(P, webbrowser::DISPID_FILEDOWNLOAD, QJsonArray{false, false}); };
  const auto DownloadComplete = [&] { FireEvent(P, webbrowser::DISPID_DOWNLOADCOMPLETE, QJsonArray{}); };
  ASSERT_EQ(P.ActiveFileDownloads(), 0);
  FileDownload();
  FileDownload();
  EXPECT_EQ(P.ActiveFileDownloads(), 2);
  DownloadComplete();
  DownloadComplete();
  // One completion more than there were downloads: the count stops at zero instead of going to -1.
  DownloadComplete();
  EXPECT_EQ(P.ActiveFileDownloads(), 0);
  // Close to the top of a 32-bit integer. The first download brings it to 2147483646; the next
  // starts again from 0 instead of reaching 2147483647, so the count cannot overflow.
  P.SetActiveFileDownloads(2147483645);
  FileDownload();
  EXPECT_EQ(P.ActiveFileDownloads(), 2147483646);
  FileDownload();
  EXPECT_EQ(P.ActiveFileDownloads(), 0);
  // The control was let go on with each download.
  const QList<QJsonObject> Events = CallArguments(CallLog(), QStringLiteral("Page"), QStringLiteral("Event"));
  ASSERT_FALSE(Events.isEmpty());
  // The value left in the event's by-reference argument; false means the window did not cancel the
  // download.
  EXPECT_EQ(Events.last().value(QLatin1String("var")).toArray(), (QJsonArray{false}));
}

TEST_F(PopUpBrowserIEFrmTest, TheWindowsOwnLoadsSendDoNotTrackAndTheCommandsDriveTheBrowser) {
  const QString Second = QStringLiteral("http://second.test/");
  ServePages(QJsonArray{Page(kOpener), Page(Second), Page(QStringLiteral("about:blank"))});
  TTestIEPopup& P = MakePopup();
  // The order matters beyond the setting: opening kOpener first and Second after it leaves the
  // history that the back and forward commands below move through.
  for (const bool DoNotTrack : {true, false}) {
    Settings().SetIEWBDoNotTrack(DoNotTrack);
    // Cleared for each round so that exactly one Navigate can be expected.
    tridenttest::Exports().clearCallLog();
    const QString Target = DoNotTrack ? kOpener : Second;
    ASSERT_TRUE(P.OpenURI(Target));
    ASSERT_TRUE(PumpUntil([&] { return P.DocumentURL() == Target && P.PendingTask() == 0; }));
    const QList<QJsonObject> Sent = CallArguments(CallLog(), QStringLiteral("WebBrowser"), QStringLiteral("Navigate"));
    ASSERT_EQ(Sent.size(), 1) << DoNotTrack;
    // With the setting off the header text must be empty, so nothing may remain from the round
    // before.
    EXPECT_EQ(Sent[0].value(QLatin1String("headers")).toString(),
              DoNotTrack ? QStringLiteral("DNT: 1\r\n") : QString());
    EXPECT_EQ(P.CurrentURI(), Target);
    EXPECT_EQ(P.URILbl()->Caption(), Target);
  }
  // The main module's keyboard commands reach the window as messages.
  ASSERT_TRUE(P.SendCompMessage(WEB_BACK, 0, 0));
  // The message starts the move, but the page arrives through queued work. Waiting for the pending
  // tasks as well lets the address be compared safely afterwards.
  ASSERT_TRUE(PumpUntil([&] { return P.DocumentURL() == kOpener && P.PendingTask() == 0; }));
  EXPECT_EQ(P.CurrentURI(), kOpener);
  ASSERT_TRUE(P.SendCompMessage(WEB_FORWARD, 0, 0));
  ASSERT_TRUE(PumpUntil([&] { return P.DocumentURL() == Second && P.PendingTask() == 0; }));
  // Drops the calls of the earlier loads and moves, so a Refresh2 found next belongs to this
  // command.
  tridenttest::Exports().clearCallLog();
  ASSERT_TRUE(P.SendCompMessage(WEB_FORCED_REFRESH, 1, 0));
  Pump();
  EXPECT_FALSE(CallArguments(CallLog(), QStringLiteral("WebBrowser"), QStringLiteral("Refresh2")).isEmpty());
  ASSERT_TRUE(P.SendCompMessage(WEB_STOP, 0, 0));
  Pump();
  // After a stop no address may be left waiting and the status is back at 0.
  EXPECT_TRUE(P.PendingURI().isEmpty());
  EXPECT_EQ(P.Status(), 0);
}
