// The legacy tab's browser events over the scripted control: the scheme table
// and the new-window table, navigation errors and redirects, the navigation
// decision's safe forms, frame and top-level document completion, phishing
// hits, a page's message box and a tab waiting for its end.
#include <QFile>
#include <QJsonArray>
#include <QScopeGuard>
#include <QTemporaryDir>

#include "foundation/uGlobalVarInitialization.h"
#include "i18n/uTranslations.h"
#include "platform/win/Shell.h"
#include "service/manager/uManagerSettings.h"
#include "service/settings/uDMSettings.h"
#include "support/DesktopAssociations.h"
#include "ui/controls/uURIEditEx.h"
#include "web/common/uButtonBar.h"
#include "web/trident/HTTPIEPanelFixture.h"
#include "web/trident/uHTTPIEPanelTasks.h"

namespace {
const QString kFirst = QStringLiteral("http://first.test/");
// No test serves this page. It is only named in events and in BeginDocument, which is enough
// because the handlers are called directly.
const QString kSecond = QStringLiteral("http://second.test/");

using webbrowser::TVariant;

// A rule for "custom" (a program) and "sysrule" (the system default), the
// system knows "registered".
TIEProtocolRule RuleOf(const QString& aText, qint32) {
  if (aText == QLatin1String("custom")) return {true, 2, QStringLiteral("/usr/bin/custom-app")};
  if (aText == QLatin1String("sysrule")) return {true, 0, QString()};
  if (aText == QLatin1String("ownrule")) return {true, 1, QString()};
  if (aText == QLatin1String("emptyrule")) return {true, 2, QString()};
  return {};
}
bool Registered(const QString& aText) { return aText == QLatin1String("registered"); }
}  // namespace

TEST(HTTPIEPanelEventsRules, TheSchemeTable) {
  // The lists are global, so they are made only once. The folder does not exist, which keeps the
  // table independent of any data files on the machine.
  if (GlobalSchemeList == nullptr) CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/"));
  // A rule decides before the system does: kind 2 with a program gives 6 and its path, kind 2
  // without one gives 1, kind 1 gives 4 and kind 0 gives 5. Without a rule, a scheme the system
  // knows gives 5 and an unknown one 1, as does an empty address.
  const struct {
    const char* Address;
    int Action;
    const char* Path;
  } Cases[] = {
      {"http://a.test/", 2, ""},      {"https://a.test/", 2, ""},         {"about:blank", 0, ""},
      {"cid:part@x", 0, ""},          {"data:text/html,x", 0, ""},        {"file:///tmp/x", 0, ""},
      {"ftp://a.test/", 0, ""},       {"nosuchscheme:x", 1, ""},          {"mailto:a@b.test", 4, ""},
      {"irc://a.test/", 4, ""},       {"telnet://a.test/", 4, ""},        {"registered:x", 5, ""},
      {"custom:x", 6, "/usr/bin/custom-app"}, {"sysrule:x", 5, ""},       {"ownrule:x", 4, ""},
      {"emptyrule:x", 1, ""},         {"", 1, ""},
  };
  for (const auto& Case : Cases) {
    // Starting from "stale" shows that the function always sets the path, clearing it wherever no
    // program is chosen.
    QString Path = QStringLiteral("stale");
    EXPECT_EQ(IEExternalProtocolAction(QString::fromLatin1(Case.Address), &RuleOf, &Registered, Path), Case.Action)
        << Case.Address;
    EXPECT_EQ(Path, QString::fromLatin1(Case.Path)) << Case.Address;
  }
  QString Path;
  // Without a rule lookup, even http gives 1 and not the 2 of the table.
  EXPECT_EQ(IEExternalProtocolAction(QStringLiteral("http://a.test/"), {}, &Registered, Path), 1);
}

TEST(HTTPIEPanelEventsRules, TheNewWindowTable) {
  constexpr quint32 Unloading = 0x1, UserInited = 0x2, First = 0x4, UserRequested = 0x80, UserAllowed = 0x100,
                    ForceWindow = 0x10000, ForceTab = 0x20000, SuggestWindow = 0x40000, SuggestTab = 0x80000;
  using enum TIENewWindow;
  // Unloading cancels even a forced tab. Tab flags win with blocker 0. Window flags give a popup
  // with blocker 1, need one of the three user flags with blocker 2, and are blocked with blocker
  // 0 even if the user began them. Without a tab or window flag, only UserInited together with
  // First opens a tab.
  const struct {
    quint32 Flags;
    int Blocker;
    TIENewWindow Result;
  } Cases[] = {
      {Unloading | ForceTab, 1, Cancel},         {ForceTab, 0, Tab},
      {SuggestTab, 0, Tab},                      {ForceWindow, 1, Popup},
      {SuggestWindow, 1, Popup},                 {ForceWindow, 2, Cancel},
      {ForceWindow | UserInited, 2, Popup},      {SuggestWindow | UserRequested, 2, Popup},
      {ForceWindow | UserAllowed, 2, Popup},     {ForceWindow | UserInited, 0, Blocked},
      {SuggestWindow, 0, Blocked},               {UserInited | First, 0, Tab},
      {UserInited, 1, Cancel},                   {0, 1, Cancel},
  };
  for (const auto& Case : Cases)
    EXPECT_EQ(IENewWindowDecision(Case.Flags, Case.Blocker), Case.Result) << Qt::hex << Case.Flags << Case.Blocker;
}

// The page's own boxes, recorded with the answer given.
class TTypedBoxDialogs : public TTestDialogService {
 public:
  int TypedMessageBox(win::HWND aOwner, const QString& aText, const QString& aCaption, std::uint32_t) override {
    // The icon and buttons are fixed values, not those the page asked for, so a test can rely only
    // on the owner, caption and text of the record.
    Boxes.push_back({aOwner, aCaption, aText, TMessageBoxIcon::Information, TMessageBoxButtons::Ok});
    return TypedAnswer;
  }
  int TypedAnswer = 6;
};

class HTTPIEPanelEventsTest : public HTTPIEPanelFixture {
 protected:
  // The service is replaced in the constructor, before SetUp runs, so the fixture installs this
  // one. Ordinary boxes still answer with BoxAnswer; only the page's own boxes use TypedAnswer.
  HTTPIEPanelEventsTest() { Dialogs = std::make_shared<TTypedBoxDialogs>(); }
  // A ready tab that shows aURI; served here unless the test serves its own pages.
  THTTPIEPanel& ReadyAt(const QString& aURI, bool aServe = true) {
    if (aServe) ServePages(QJsonArray{Page(aURI), Page(QStringLiteral("about:blank"))});
    THTTPIEPanel& P = MakePanel();
    EXPECT_TRUE(WaitReady());
    EXPECT_TRUE(P.NavigateTo(aURI));
    // Waiting for the empty task mask as well keeps the tasks of the first load out of the mask
    // checks that follow in the tests.
    EXPECT_TRUE(PumpUntil([&] { return P.DocumentURL() == aURI && P.PendingTaskMask() == 0; }));
    return P;
  }
  // The handlers tell the top level from a frame by comparing the event's object with the
  // control's own interface. Passing this one makes an event count as the tab's own.
  webbrowser::IDispatch* Own(THTTPIEPanel& aPanel) { return aPanel.WebBrowser()->ControlInterface().Get(); }
  // Another object of the control's: stands for a frame's browser.
  webbrowser::IDispatch* Frame(THTTPIEPanel& aPanel) { return aPanel.WebBrowser()->Document().Get(); }
  // Calls the handler directly, without a real navigation, and returns its Cancel: true means the
  // browser is told not to load the address. The post data and headers are left out as not given.
  bool Navigate(THTTPIEPanel& aPanel, webbrowser::IDispatch* aDisp, const QString& aURL, quint32 aFlags,
                const QString& aTarget = {}) {
    bool Cancel = false;
    aPanel.WebBrowser()->OnBeforeNavigate2(nullptr, aDisp, TVariant::Text(aURL), TVariant::I4(aFlags),
                                           TVariant::Text(aTarget), TVariant::NotGiven(), TVariant::NotGiven(),
                                           Cancel);
    return Cancel;
  }
  bool NavError(THTTPIEPanel& aPanel, const QString& aURL, qint32 aCode) {
    bool Cancel = false;
    aPanel.WebBrowser()->OnNavigateError(nullptr, Own(aPanel), TVariant::Text(aURL), TVariant::Text(QString()),
                                         TVariant::I4(aCode), Cancel);
    return Cancel;
  }
};

TEST_F(HTTPIEPanelEventsTest, RedirectsShowNoErrorAndKeepTheInitialAddressUntilANavigationCompletes) {
  THTTPIEPanel& P = ReadyAt(kFirst);
  // Each of the three codes counts as a redirect, so no status bar task may be queued. The last
  // has its top bit set and is written as unsigned, then cast to the signed type the event
  // carries.
  for (const qint32 Code : {301, 302, static_cast<qint32>(0x800C0014u)}) {
    EXPECT_FALSE(NavError(P, kSecond, Code));
    EXPECT_EQ(P.PendingTaskMask() & IE_PT_STATUS_BAR, 0u) << Code;
    EXPECT_TRUE(P.Redirecting());
  }
  // A followed link while redirecting begins the document without making it the initial address.
  const QString Initial = P.GetInitialURI();
  EXPECT_FALSE(Navigate(P, Own(P), kSecond, IE_NAV_HYPERLINK));
  EXPECT_EQ(P.CurrentURI(), kSecond);
  EXPECT_EQ(P.GetInitialURI(), Initial);
  // The completed navigation ends the redirecting state, so the next followed link becomes the
  // initial address again, as the third address shows.
  P.WebBrowser()->OnNavigateComplete2(nullptr, Own(P), TVariant::Text(kSecond));
  EXPECT_FALSE(P.Redirecting());
  EXPECT_FALSE(Navigate(P, Own(P), QStringLiteral("http://third.test/"), IE_NAV_HYPERLINK));
  EXPECT_EQ(P.GetInitialURI(), QStringLiteral("http://third.test/"));
  // Any other code names the address.
  P.HandlePendingTasks();
  EXPECT_FALSE(NavError(P, kSecond, 404));
  P.HandlePendingTasks();
  EXPECT_EQ(P.StatusBarText(), Tr(39) + QStringLiteral(" : ") + kSecond);
}

TEST_F(HTTPIEPanelEventsTest, APageMayNotTakeTheTabToADataOrFileAddress) {
  THTTPIEPanel& P = ReadyAt(kFirst);
  EXPECT_TRUE(Navigate(P, Own(P), QStringLiteral("data:text/html,<p>x</p>"), 0));
  EXPECT_TRUE(Navigate(P, Own(P), QStringLiteral("file:///etc/passwd"), IE_NAV_HYPERLINK));
  // In a frame, and when the tab asked for it itself, the browser loads it.
  EXPECT_FALSE(Navigate(P, Frame(P), QStringLiteral("data:text/html,<p>x</p>"), 0, QStringLiteral("inner")));
  // BeginDocument marks the address as one the tab itself asked for, and the navigation that
  // follows is let through.
  ASSERT_TRUE(P.BeginDocument(QStringLiteral("about:blank"), true, false));
  EXPECT_FALSE(Navigate(P, Own(P), QStringLiteral("about:blank"), 0));
}

TEST_F(HTTPIEPanelEventsTest, ExternalProgramsStartOnlyForAClickedLinkAndOnYes) {
  // The scheme is registered for this test alone, so the result does not depend on the programs
  // installed on the machine.
  TTempDesktopAssociations Desktop;
  ASSERT_TRUE(Desktop.Associate(QStringLiteral("quilltest"), QStringLiteral("quilltest.desktop"),
                                QStringLiteral("/bin/true %u")));
  THTTPIEPanel& P = ReadyAt(kFirst);
  QTemporaryDir Dir;
  const QString Marker = Dir.filePath(QStringLiteral("started"));
  // The desktop's opener: a shell that writes its one argument down.
  const QStringList Saved = win::ShellOpener();
  // In sh -c the word after the script becomes $0, here "opener", and the address added behind it
  // becomes $1. The script prints that one argument to the marker file; %1 is the place where arg
  // puts the file's path.
  win::SetShellOpener({QStringLiteral("/bin/sh"), QStringLiteral("-c"),
                       QStringLiteral("printf '%s' \"$1\" > '%1'").arg(Marker), QStringLiteral("opener")});
  const auto Restore = qScopeGuard([&] { win::SetShellOpener(Saved); });
  // The semicolon, quotes, spaces and $( ) would be acted on if the address were ever pasted into
  // a command line. The marker must hold it byte for byte.
  const QString Address = QStringLiteral("quilltest:x;touch 'y' $(id)");
  QString Path;
  ASSERT_EQ(P.GetExternalProtocolAction(Address, Path), 5);
  Dialogs->Boxes.clear();
  // A page's own navigation: no question, nothing started.
  EXPECT_TRUE(Navigate(P, Own(P), Address, 0));
  EXPECT_TRUE(Dialogs->Boxes.empty());
  // A clicked link: asked; No starts nothing.
  Dialogs->BoxAnswer = TMessageBoxResult::No;
  EXPECT_TRUE(Navigate(P, Own(P), Address, IE_NAV_HYPERLINK));
  ASSERT_EQ(Dialogs->Boxes.size(), 1u);
  EXPECT_TRUE(Dialogs->Boxes[0].Text.contains(Address));
  // Yes: the address reaches the opener whole, as one argument.
  Dialogs->BoxAnswer = TMessageBoxResult::Yes;
  EXPECT_TRUE(Navigate(P, Own(P), Address, IE_NAV_HYPERLINK));
  EXPECT_EQ(Dialogs->Boxes.size(), 2u);
  // The opener runs as another process, so the file may be absent or half written at first; the
  // loop waits until the whole address is in it.
  ASSERT_TRUE(PumpUntil([&] {
    QFile File(Marker);
    return File.open(QIODevice::ReadOnly) && File.readAll() == Address.toUtf8();
  }));
  // A script address never reaches another program.
  Dialogs->Boxes.clear();
  EXPECT_TRUE(Navigate(P, Own(P), QStringLiteral("javascript:alert(1)"), IE_NAV_HYPERLINK));
  EXPECT_TRUE(Dialogs->Boxes.empty());
}

TEST_F(HTTPIEPanelEventsTest, AFramesDocumentCompleteLeavesTheAddressAndTheTopLevelOneTakesIt) {
  const QString Source = QStringLiteral("<html><head><title>F</title></head><body>f</body></html>");
  ServePages(QJsonArray{Page(kFirst, QJsonObject{{QStringLiteral("source"), Source}}),
                        Page(QStringLiteral("about:blank"))});
  THTTPIEPanel& P = ReadyAt(kFirst, false);
  // The tab is told that it is loading kSecond while the events below report kFirst. The two
  // addresses differ, so it shows which event changes the current one.
  ASSERT_TRUE(P.BeginDocument(kSecond, true, false));
  EXPECT_TRUE(P.FirstCompleted());
  QString Current, Initial, HTML;
  // The event's object is not the control's own, so it counts as a frame: the current address, the
  // first-completion flag and the thread's tasks must all stay as they were.
  P.WebBrowser()->OnDocumentComplete(nullptr, Frame(P), TVariant::Text(kFirst));
  EXPECT_EQ(P.CurrentURI(), kSecond);
  EXPECT_TRUE(P.FirstCompleted());
  EXPECT_FALSE(P.Thread()->CopyTaskInfo(P.DocID(), Current, Initial, HTML)) << "no head read for a frame";
  P.WebBrowser()->OnDocumentComplete(nullptr, Own(P), TVariant::Text(kFirst));
  EXPECT_EQ(P.CurrentURI(), kFirst);
  EXPECT_FALSE(P.FirstCompleted());
  EXPECT_EQ(P.ButtonBar()->URIEdit()->Text(), kFirst);
  // The head read of this document, with the page's source and both addresses.
  ASSERT_TRUE(P.Thread()->CopyTaskInfo(P.DocID(), Current, Initial, HTML));
  EXPECT_EQ(Current, kFirst);
  // The initial address remains the one asked for, kSecond, while the current one is what the
  // control reported, kFirst.
  EXPECT_EQ(Initial, kSecond);
  EXPECT_EQ(HTML, Source);
}

TEST_F(HTTPIEPanelEventsTest, APagesAlertShowsWithTheProgramsNameAndItsAnswerGoesBack) {
  THTTPIEPanel& P = ReadyAt(kFirst);
  Dialogs->Boxes.clear();
  // Starting at 0 shows that the 6 read below was carried back from TypedAnswer.
  int Result = 0;
  // The browser's name occurs in both the text and the caption. In the text it is replaced by the
  // program's name, while the whole caption gives way to that name.
  P.WebBrowser()->OnShowMessage(nullptr, 0, QStringLiteral("Internet Explorer says hi"),
                                QStringLiteral("Message from Internet Explorer"), QString(), 4, 0, Result);
  ASSERT_EQ(Dialogs->Boxes.size(), 1u);
  EXPECT_EQ(Dialogs->Boxes[0].Title, QStringLiteral("Quillmere"));
  EXPECT_EQ(Dialogs->Boxes[0].Text, QStringLiteral("Quillmere says hi"));
  EXPECT_EQ(Result, 6);
}

TEST_F(HTTPIEPanelEventsTest, ABlockedPopupNamesItsAddressAndAScriptsWindowIsCancelledSilently) {
  THTTPIEPanel& P = ReadyAt(kFirst);
  com::TComPtr<webbrowser::IDispatch> Disp;
  bool Cancel = false;
  P.SetPopUpBlocker(2);
  // With blocker 2 the flag 0x10000 lacks any sign of the user, so the window is cancelled and no
  // status bar task is queued.
  P.WebBrowser()->OnNewWindow3(nullptr, Disp, Cancel, 0x10000, kFirst, kSecond);
  EXPECT_TRUE(Cancel);
  EXPECT_EQ(P.PendingTaskMask() & IE_PT_STATUS_BAR, 0u);
  P.SetPopUpBlocker(0);
  // Here 0x2 says that the user began it, but blocker 0 blocks windows all the same. This case is
  // reported, and the text appears only once the pending tasks have been handled.
  P.WebBrowser()->OnNewWindow3(nullptr, Disp, Cancel, 0x10000 | 0x2, kFirst, kSecond);
  EXPECT_TRUE(Cancel);
  P.HandlePendingTasks();
  EXPECT_EQ(P.StatusBarText(), Tr(1574) + QStringLiteral(" : ") + kSecond);
}

TEST_F(HTTPIEPanelEventsTest, WhileWaitingForItsEndNavigationsGoAheadAndTheRestIsCancelled) {
  ServePages(QJsonArray{Page(kFirst), Page(QStringLiteral("about:blank"))});
  THTTPIEPanel& P = ReadyAt(kFirst, false);
  // With delayed destruction on, removing the page's ID only marks the tab as waiting for its end;
  // the panel is still there to receive the events below.
  TabPage->SetDelayedDestruction(true);
  (void)TabPage->RemovePageID(TabPage->PageID());
  ASSERT_TRUE(P.WaitingDestruction());
  // Outside this state the scheme table gives mailto the action 4, one of those not left to the
  // browser. While the tab waits, the navigation is not held back.
  EXPECT_FALSE(Navigate(P, Own(P), QStringLiteral("mailto:a@b.test"), 0));
  // The same 404 that a live tab leaves uncancelled is cancelled here.
  EXPECT_TRUE(NavError(P, kSecond, 404));
  com::TComPtr<webbrowser::IDispatch> Disp;
  bool Cancel = false;
  // The flag 0x20000 asks for a tab, which the new-window table would grant, but a tab that is
  // about to go opens nothing more.
  P.WebBrowser()->OnNewWindow3(nullptr, Disp, Cancel, 0x20000, kFirst, kSecond);
  EXPECT_TRUE(Cancel);
}
