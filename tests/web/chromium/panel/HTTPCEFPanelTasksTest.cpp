// The Chromium tab's pending tasks: what the runtime's threads raise reaches the
// main thread as one message, and the handler does each bit's work once, in its
// order, with the data of the last raise.
#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QTemporaryDir>
#include <vector>

#include "HTTPCEFPanelTasksFixture.h"
#include "bookmarks/uBookmarkThread.h"
#include "bookmarks/ui/uBookmarkExplorer.h"
#include "html/document/uImageResourceElement.h"
#include "platform/win/Shell.h"
#include "support/chromium/TestCefTask.h"
#include "service/settings/uDMSettings.h"
#include "ui/pages/uBrowserTabPages.h"
#include "web/common/uButtonBar.h"

namespace {

using CEFPanelTasks = HTTPCEFPanelTasksFixture;

// Runs aBody on the runtime's UI thread, where its events call the panel, and
// waits for it without serving the main thread's messages.
void OnRuntimeThread(const std::function<void()>& aBody) {
  // The body usually captures the test's locals by reference, which holds only because this helper
  // blocks until the task has run. Since the main thread serves no messages meanwhile, bits raised
  // inside stay in the mask for the test to read afterwards. A failed ASSERT in here leaves only
  // the helper; the calling test goes on.
  const auto Task = MakeCounted<TTestCefTask>(aBody);
  ASSERT_TRUE(CefPostTask(TID_UI, Task));
  ASSERT_TRUE(Task->WaitForRun());
}

// Only x and width are marked as given through their Set flags; every other feature keeps its
// default. Two values are enough to tell one request's features from another's.
TCustomPopupFeatures Features(int aX, int aWidth) {
  TCustomPopupFeatures Result;
  Result.x = aX;
  Result.xSet = 1;
  Result.width = aWidth;
  Result.widthSet = 1;
  return Result;
}

// The main thread is blocked while the 200 rounds run, so the handler cannot slip in between them
// and every raise falls on the same pending message.
TEST_F(CEFPanelTasks, ABurstOfRaisesFromTheRuntimeIsOneMessageAndShowsTheLastValues) {
  TTaskPanel& P = MakeTaskPanel();
  // The test compares differences from this count, so messages served while the scene was built do
  // not matter.
  const int Before = P.PendingTaskMessages;
  ASSERT_EQ(P.PendingTaskMask(), 0u);
  OnRuntimeThread([&] {
    for (int I = 0; I < 200; ++I) {
      P.PendingTaskStatusBar(QStringLiteral("loading %1").arg(I));
      // The parities make the last round tell itself apart from the one before: I = 199 is odd, so
      // the lock ends on, back ends off and forward on, and the progress ends at 200 / 200 = 1.0.
      // Showing round 198 instead would flip the lock and both buttons.
      P.PendingTaskLock(I % 2 == 1);
      P.PendingTaskProgress(static_cast<float>(I + 1) / 200.0f);
      P.PendingTaskStatus(I % 2 == 0, I % 2 == 1);
      P.SetCurrentURI(QStringLiteral("https://burst.test/%1").arg(I));
      P.SetCurrentTitle(QStringLiteral("Page %1").arg(I));
      P.PendingTaskURI();
    }
    const QStringList Titles{QStringLiteral("News")};
    const QStringList URIs{QStringLiteral("https://burst.test/feed.xml")};
    EXPECT_TRUE(P.SetFeedInfo(&Titles, &URIs));
  });
  // Seven bits from six raising calls, as PendingTaskStatus accounts for two of them. The exact
  // comparison also shows that storing the address and the title adds no bit beyond these.
  EXPECT_EQ(P.PendingTaskMask(),
            PT_STATUS | PT_STATUS_BAR | PT_LOCK | PT_PROGRESS | PT_NAV_BUTTONS | PT_URI | PT_FEEDS);
  ASSERT_TRUE(PumpUntil([&] { return P.PendingTaskMessages > Before; }));
  // A second message would still be in the queue when the first one ends the wait; this pump
  // serves it, so that the count below would catch it.
  Pump();
  EXPECT_EQ(P.PendingTaskMessages - Before, 1);
  EXPECT_EQ(P.PendingTaskMask(), 0u);
  EXPECT_EQ(P.StatusBarText(), QStringLiteral("loading 199"));
  EXPECT_TRUE(P.ShowLock());
  EXPECT_FLOAT_EQ(P.Progress(), 1.0f);
  EXPECT_FALSE(P.ButtonBar()->BackEnabled());
  EXPECT_TRUE(P.ButtonBar()->ForwardEnabled());
  EXPECT_EQ(P.ButtonBar()->URI(), QStringLiteral("https://burst.test/199"));
  EXPECT_EQ(P.GetTabCaption(0), QStringLiteral("Page 199"));
  EXPECT_TRUE(P.ShowFeed());
  // The mask is empty again: the next raise posts anew.
  P.PendingTaskStatusBar(QStringLiteral("done"));
  // One more than the single message of the burst. Had the handler left a bit behind, this raise
  // would find a mask that is not empty and might go unannounced.
  ASSERT_TRUE(PumpUntil([&] { return P.PendingTaskMessages == Before + 2; }));
  EXPECT_EQ(P.StatusBarText(), QStringLiteral("done"));
}

TEST_F(CEFPanelTasks, TheNavigationStatusRaisesStatusAndButtonsAndSetsBackAndForward) {
  TTaskPanel& P = MakeTaskPanel();
  // Both buttons start opposite to what the raise will ask for, so each expectation below needs a
  // real change by the handler.
  P.ButtonBar()->SetBackEnabled(false);
  P.ButtonBar()->SetForwardEnabled(true);
  P.PendingTaskStatus(true, false);
  // Two bits from one call: 0x101 is 0x100 plus 0x001. It is read before anything is pumped, while
  // the handler has not yet had its turn.
  EXPECT_EQ(P.PendingTaskMask(), 0x101u);
  ASSERT_TRUE(PumpUntil([&] { return P.PendingTaskMask() == 0; }));
  EXPECT_TRUE(P.ButtonBar()->BackEnabled());
  EXPECT_FALSE(P.ButtonBar()->ForwardEnabled());
}

// Both requests set the same bit, yet unlike a status text the second must not replace the first:
// the handler has to find a list of requests, each with its own name and features, and open them
// in the order of their raises.
TEST_F(CEFPanelTasks, TwoPagePopupsRaisedBeforeTheHandlerBothOpen) {
  Settings().SetPopUpBlocker(1);
  Settings().SetPopUpsAsTabs(false);
  TTaskPanel& P = MakeTaskPanel();
  OnRuntimeThread([&] {
    P.PendingTaskOpenURI(QStringLiteral("https://one.test/"), QStringLiteral("first"), WOD_NEW_POPUP,
                         Features(10, 300), 5);
    P.PendingTaskOpenURI(QStringLiteral("https://two.test/"), QStringLiteral("second"), WOD_NEW_POPUP,
                         Features(20, 400), 6);
  });
  ASSERT_TRUE(PumpUntil([&] { return Body->Popups.size() == 2; }));
  EXPECT_EQ(Body->Popups[0].URI, QStringLiteral("https://one.test/"));
  EXPECT_EQ(Body->Popups[0].WindowName, QStringLiteral("first"));
  EXPECT_EQ(Body->Popups[0].Features.width, 300);
  EXPECT_EQ(Body->Popups[1].URI, QStringLiteral("https://two.test/"));
  EXPECT_EQ(Body->Popups[1].Features.x, 20);
  // The last request carried page ID 6; -1 shows that the handler put the pending value back after
  // taking the requests.
  EXPECT_EQ(P.PendingShowPageID(), -1);
}

TEST_F(CEFPanelTasks, APopupRequestKeepsThePrivateModeAnEarlierRequestForced) {
  TTaskPanel& P = MakeTaskPanel();
  // The true forces the private mode. The next request uses the overload without such a flag, so
  // it can only inherit the mode, and both tabs must come out as page type 25, although the panel
  // itself is a normal one.
  P.PendingTaskOpenURI(QStringLiteral("https://forced.test/"), WOD_NEW_FOREGROUND_TAB, true, 3);
  P.PendingTaskOpenURI(QStringLiteral("https://next.test/"), QStringLiteral("frame"), WOD_NEW_FOREGROUND_TAB,
                       Features(1, 2), 4);
  ASSERT_TRUE(PumpUntil([&] { return Body->NewTabs.size() == 2; }));
  EXPECT_EQ(Body->NewTabs[0].PageType, 25);
  EXPECT_EQ(Body->NewTabs[1].PageType, 25);
  EXPECT_EQ(Body->NewTabs[1].FrameName, QStringLiteral("frame"));
  EXPECT_EQ(Body->NewTabs[1].ShowPageID, 4);
  // The handler ended the forced mode with the requests it took.
  P.PendingTaskOpenURI(QStringLiteral("https://later.test/"), QString(), WOD_NEW_FOREGROUND_TAB, {}, -1);
  ASSERT_TRUE(PumpUntil([&] { return Body->NewTabs.size() == 3; }));
  // Page type 24 is the normal tab. A forced mode that outlived its run would turn this unrelated
  // request into a private tab.
  EXPECT_EQ(Body->NewTabs[2].PageType, 24);
}

// The checker's own address serves as the trace here: it changes only when the handler hands it
// one. Three runs are compared: a new address, the same address again, and the same address with
// an explicit request for the check.
TEST_F(CEFPanelTasks, TheBookmarkCheckRunsWhenTheAddressChangedOrWhenAsked) {
  TTaskPanel& P = MakeTaskPanel();
  ASSERT_NE(P.BookmarkExplorer(), nullptr);
  TBookmarkThread* Checker = P.BookmarkExplorer()->Thread();
  ASSERT_NE(Checker, nullptr);
  const QString Address = QStringLiteral("https://shown.test/");
  P.SetCurrentURI(Address);
  P.PendingTaskURI();
  ASSERT_TRUE(PumpUntil([&] { return P.PendingTaskMask() == 0 && P.ButtonBar()->URI() == Address; }));
  EXPECT_EQ(Checker->CurrentURI(), Address) << "the edit changed";
  // Emptying the checker's address makes the next hand-over visible; otherwise a repeated check of
  // the same address would look just like no check.
  Checker->SetCurrentURI(QString());
  P.PendingTaskURI();
  ASSERT_TRUE(PumpUntil([&] { return P.PendingTaskMask() == 0; }));
  Pump();
  EXPECT_EQ(Checker->CurrentURI(), QString()) << "the edit showed the address already";
  P.PendingTaskURI();
  // The edit still shows the same address, so this extra bit alone is what brings the address back
  // to the checker.
  P.PendingTaskCheckBookmarkURI();
  ASSERT_TRUE(PumpUntil([&] { return P.PendingTaskMask() == 0; }));
  EXPECT_EQ(Checker->CurrentURI(), Address);
}

TEST_F(CEFPanelTasks, AFaviconIsFetchedOnlyForAnAddress) {
  TTaskPanel& P = MakeTaskPanel();
  const auto Decoded = DecodedFavIcon(QColor(255, 0, 0));
  ASSERT_NE(Decoded, nullptr);
  // The picture given here is the witness: whether it is still there after the handler ran tells
  // whether a fetch was started, with no need to wait for any download.
  ASSERT_TRUE(P.CopyFavIconFromImage(Decoded.get()));
  // Fetching starts by dropping the old picture: with no address nothing starts.
  P.SetFavIconURI(QString());
  P.PendingTaskFavIcon();
  ASSERT_TRUE(PumpUntil([&] { return P.PendingTaskMask() == 0; }));
  EXPECT_TRUE(P.HasFavIcon());
  P.SetFavIconURI(QStringLiteral("https://shown.test/favicon.ico"));
  P.PendingTaskFavIcon();
  ASSERT_TRUE(PumpUntil([&] { return P.PendingTaskMask() == 0; }));
  EXPECT_FALSE(P.HasFavIcon());
}

// One row of OpenPendingURI's choices: what the page asked for, in which tab,
// and what the tab did ("" for nothing).
struct TDispositionRow {
  // Shown through SCOPED_TRACE, so that a failure names its row.
  const char* Name;
  TCefWindowOpenDisposition Disposition;
  // The tab itself is private, as opposed to Forced, where a normal tab carries the private mode
  // of an earlier request.
  bool PrivateTab;
  bool Forced;
  // In the rows below 0 blocks a page's popup, while 1 and 2 let it open. PopUpsAsTabs then
  // chooses between a tab and a window.
  int PopUpBlocker;
  bool PopUpsAsTabs;
  // Must equal the whole text WhatOpened builds, so an additional opening fails the row just as a
  // missing one does.
  const char* Expected;
};

// In "tab 25 front" the number is the page type (24 normal, 25 private), and front or back tells
// whether the tab was opened in the foreground. "window 1" is a private window, "window 0" a
// normal one. Two rows are easy to break: a popup shown as a tab follows the tab's own privacy and
// not the forced mode, and picture in picture opens even with the blocker at 0. The last row casts
// 12, a number outside the enum, which must open nothing.
const TDispositionRow kDispositionRows[] = {
    {"current tab", WOD_CURRENT_TAB, false, false, 1, false, "open"},
    {"singleton tab", WOD_SINGLETON_TAB, false, false, 1, false, "open"},
    {"foreground tab", WOD_NEW_FOREGROUND_TAB, false, false, 1, false, "tab 24 front"},
    {"foreground tab, forced private", WOD_NEW_FOREGROUND_TAB, false, true, 1, false, "tab 25 front"},
    {"foreground tab from a private tab", WOD_NEW_FOREGROUND_TAB, true, false, 1, false, "tab 25 front"},
    {"switch to tab", WOD_SWITCH_TO_TAB, false, false, 1, false, "tab 24 front"},
    {"background tab", WOD_NEW_BACKGROUND_TAB, false, false, 1, false, "tab 24 back"},
    {"background tab, forced private", WOD_NEW_BACKGROUND_TAB, false, true, 1, false, "tab 25 back"},
    {"popup as a tab", WOD_NEW_POPUP, false, false, 1, true, "tab 24 back"},
    {"popup as a tab ignores the forced mode", WOD_NEW_POPUP, false, true, 2, true, "tab 24 back"},
    {"popup as a tab from a private tab", WOD_NEW_POPUP, true, false, 1, true, "tab 25 back"},
    {"popup as a window", WOD_NEW_POPUP, false, false, 1, false, "popup"},
    {"popup while all are blocked", WOD_NEW_POPUP, false, false, 0, false, ""},
    {"new window", WOD_NEW_WINDOW, false, false, 1, false, "window 0"},
    {"new window from a private tab", WOD_NEW_WINDOW, true, false, 1, false, "window 1"},
    {"off the record", WOD_OFF_THE_RECORD, false, false, 1, false, "window 1"},
    {"picture in picture while all popups are blocked", WOD_NEW_PICTURE_IN_PICTURE, false, false, 0, false,
     "popup"},
    {"unknown", WOD_UNKNOWN, false, false, 1, false, ""},
    {"save to disk", WOD_SAVE_TO_DISK, false, false, 1, false, ""},
    {"ignore", WOD_IGNORE_ACTION, false, false, 1, false, ""},
    {"a value the runtime does not have", static_cast<TCefWindowOpenDisposition>(12), false, false, 1, false, ""},
};

// Gathers the four ways an address can leave the panel: its own navigation, a tab of the body, a
// popup of the body, and a window of the module. The parts are grouped by way and not by time,
// joined with a semicolon, so a request that opened twice could read "open;popup" and match no
// row.
QString WhatOpened(const TTaskPanel& aPanel, const TRecordingCEFTabBody& aBody, const TCEFModuleForm& aModule) {
  QStringList Result;
  for (qsizetype I = 0; I < aPanel.Opened.size(); ++I) Result << QStringLiteral("open");
  for (const auto& Tab : aBody.NewTabs)
    Result << QStringLiteral("tab %1 %2").arg(Tab.PageType).arg(Tab.BkgTab ? "back" : "front");
  for (size_t I = 0; I < aBody.Popups.size(); ++I) Result << QStringLiteral("popup");
  for (const QString& Window : aModule.NewWindows)
    Result << QStringLiteral("window %1").arg(Window.startsWith(QLatin1String("private ")) ? 1 : 0);
  return Result.join(u';');
}

TEST_F(CEFPanelTasks, TheDispositionDecidesWhereTheAddressOpens) {
  for (const TDispositionRow& Row : kDispositionRows) {
    SCOPED_TRACE(Row.Name);
    // The module outlives the rows while MakeTaskPanel replaces body and panel, so its list is the
    // one that has to be emptied by hand.
    Module->NewWindows.clear();
    Settings().SetPopUpBlocker(Row.PopUpBlocker);
    Settings().SetPopUpsAsTabs(Row.PopUpsAsTabs);
    TTaskPanel& P = MakeTaskPanel(Row.PrivateTab);
    // An ignored request opens nothing itself but still sets the forced mode, which stays for the
    // real request raised right after it, before the handler can run.
    if (Row.Forced)
      P.PendingTaskOpenURI(QStringLiteral("https://forced.test/"), WOD_IGNORE_ACTION, true, -1);
    P.PendingTaskOpenURI(QStringLiteral("https://page.test/"), QStringLiteral("target"), Row.Disposition,
                         Features(5, 50), 7);
    ASSERT_TRUE(PumpUntil([&] { return P.PendingTaskMask() == 0; }));
    Pump();
    EXPECT_EQ(WhatOpened(P, *Body, *Module), QString::fromLatin1(Row.Expected));
    // The forcing request used another address, so this also shows that the ignored one was not
    // opened.
    for (const QString& URI : P.Opened) EXPECT_EQ(URI, QStringLiteral("https://page.test/"));
    for (const auto& Tab : Body->NewTabs) {
      EXPECT_EQ(Tab.URI, QStringLiteral("https://page.test/"));
      EXPECT_EQ(Tab.FrameName, QStringLiteral("target"));
      EXPECT_EQ(Tab.ShowPageID, 7);
      EXPECT_FALSE(Tab.Ask);
      EXPECT_FALSE(Tab.Delayed);
    }
    for (const auto& Popup : Body->Popups) {
      EXPECT_EQ(Popup.URI, QStringLiteral("https://page.test/"));
      EXPECT_EQ(Popup.WindowName, QStringLiteral("target"));
      EXPECT_EQ(Popup.Features.width, 50);
    }
    // Checked for each row, including those that open nothing: a request that is refused must be
    // cleared just like one that is served.
    EXPECT_EQ(P.PendingDisposition(), WOD_UNKNOWN);
    EXPECT_EQ(P.PendingShowPageID(), -1);
  }
}

// Before the pump the getters return what the raises stored; after the handler they return the
// neutral values. A later run must not meet an old request or search result.
TEST_F(CEFPanelTasks, AfterTheHandlerNoRequestWaitsAndTheFindResultIsZero) {
  TTaskPanel& P = MakeTaskPanel();
  // In the order identifier, count, active match, final flag; none is zero or false, so each of
  // the four checks at the end needs a real reset.
  P.StoreFindResult(TCefFindResult{3, 12, 4, true});
  P.PendingTaskOpenURI(QStringLiteral("https://page.test/"), WOD_IGNORE_ACTION, false, 9);
  EXPECT_EQ(P.PendingDisposition(), WOD_IGNORE_ACTION);
  EXPECT_EQ(P.PendingShowPageID(), 9);
  EXPECT_EQ(P.SearchResult().count, 12);
  ASSERT_TRUE(PumpUntil([&] { return P.PendingTaskMask() == 0; }));
  EXPECT_EQ(P.PendingDisposition(), WOD_UNKNOWN);
  EXPECT_EQ(P.PendingShowPageID(), -1);
  const TCefFindResult Found = P.SearchResult();
  EXPECT_EQ(Found.identifier, 0);
  EXPECT_EQ(Found.count, 0);
  EXPECT_EQ(Found.activeMatchOrdinal, 0);
  EXPECT_FALSE(Found.finalUpdate);
}

// The error is raised first and the address second, so the order seen below is the handler's own
// and not that of the raises. An error box waits for the user, and an address handled after it
// would wait as well.
TEST_F(CEFPanelTasks, TheAddressOpensBeforeTheErrorBoxOfTheSameRun) {
  TTaskPanel& P = MakeTaskPanel();
  P.PendingTaskErrorMsg(QStringLiteral("Load error"), QStringLiteral("The server did not answer."),
                        QStringLiteral("https://failed.test/"));
  P.PendingTaskOpenURI(QStringLiteral("https://page.test/"), WOD_CURRENT_TAB, false, -1);
  // Waiting for the box is enough for both, because the address has to be opened before it.
  ASSERT_TRUE(PumpUntil([&] { return !Dialogs->Boxes.empty(); }));
  EXPECT_EQ(P.Opened, QStringList{QStringLiteral("https://page.test/")});
  // OpenURI noted how many boxes existed at that moment: 0 means it came first, 1 would mean after
  // the box, and -1 that it was not called.
  EXPECT_EQ(P.BoxesWhenOpened, 0);
  ASSERT_EQ(Dialogs->Boxes.size(), 1u);
  EXPECT_EQ(Dialogs->Boxes[0].Title, QStringLiteral("Load error"));
  EXPECT_EQ(Dialogs->Boxes[0].Text, QStringLiteral("The server did not answer."));
  EXPECT_EQ(Dialogs->Boxes[0].Icon, TMessageBoxIcon::Error);
}

TEST_F(CEFPanelTasks, ATabWaitingForItsDestructionDoesNothingAndKeepsTheMask) {
  TTaskPanel& P = MakeTaskPanel();
  (void)Page->RemovePageID(Page->PageID());
  // From here on the tab still receives its messages, but its handler must leave early, before it
  // takes any bit or request.
  ASSERT_TRUE(P.WaitingDestruction());
  P.PendingTaskStatusBar(QStringLiteral("late"));
  P.PendingTaskOpenURI(QStringLiteral("https://page.test/"), WOD_CURRENT_TAB, false, -1);
  Pump();
  EXPECT_GE(P.PendingTaskMessages, 1);
  // Both bits remain, which tells an early exit from a run that took the data and then did nothing
  // with it.
  EXPECT_EQ(P.PendingTaskMask(), PT_STATUS_BAR | PT_OPEN_URI);
  EXPECT_TRUE(P.Opened.isEmpty());
  EXPECT_NE(P.StatusBarText(), QStringLiteral("late"));
  EXPECT_EQ(P.PendingDisposition(), WOD_CURRENT_TAB);
}

// One bit whose data cannot be copied must cost only its own work. The handler may neither give up
// on the later bits nor keep the failed one in the mask, where it would stand in the way of new
// messages.
TEST_F(CEFPanelTasks, AFailedCopyDropsTheFailedBitAndTheRestStillRuns) {
  TTaskPanel& P = MakeTaskPanel();
  P.FailingCopy = PT_ERROR_MSG;
  // Copied before the failing bit: the status text and the lock; after it: the new tab.
  P.PendingTaskStatusBar(QStringLiteral("before"));
  P.PendingTaskLock(true);
  P.PendingTaskErrorMsg(QStringLiteral("Title"), QStringLiteral("Text"), QString());
  P.PendingTaskNewTab(QStringLiteral("https://after.test/"));
  // The new tab is copied after the failing bit, so its arrival proves that the handler went on
  // past the failure.
  ASSERT_TRUE(PumpUntil([&] { return Body->URLTabs.size() == 1; }));
  Pump();
  EXPECT_EQ(P.StatusBarText(), QStringLiteral("before"));
  EXPECT_TRUE(P.ShowLock());
  EXPECT_TRUE(Dialogs->Boxes.empty());
  EXPECT_EQ(Body->URLTabs, QStringList{QStringLiteral("https://after.test/")});
  // The failed bit is gone too: it is dropped and not kept for another try.
  EXPECT_EQ(P.PendingTaskMask(), 0u);
  // Later raises are announced again.
  P.FailingCopy = 0;
  const int Before = P.PendingTaskMessages;
  P.PendingTaskStatusBar(QStringLiteral("again"));
  ASSERT_TRUE(PumpUntil([&] { return P.PendingTaskMessages == Before + 1; }));
  EXPECT_EQ(P.StatusBarText(), QStringLiteral("again"));
}

TEST_F(CEFPanelTasks, TheComposerNewTabAndFullScreenGoToTheTabBody) {
  TTaskPanel& P = MakeTaskPanel();
  // The starting state decides the direction: the switch has to enter full screen for the hidden
  // bars and tabs expected below.
  Body->FullScreen = false;
  P.PendingTaskSendEmail(QStringLiteral("mailto:someone@example.test"));
  P.PendingTaskNewTab(QStringLiteral("irc://127.0.0.1/#room"));
  P.PendingTaskFullScreen();
  ASSERT_TRUE(PumpUntil([&] { return Body->FullScreenSwitches == 1; }));
  EXPECT_EQ(Body->Calls, (QStringList{QStringLiteral("email"), QStringLiteral("url")}));
  ASSERT_EQ(Body->Composers.size(), 1u);
  EXPECT_EQ(Body->Composers[0].first, QStringLiteral("mailto:someone@example.test"));
  EXPECT_FALSE(Body->Composers[0].second);
  // Entering full screen hides the bar, the status bar and the tabs.
  EXPECT_FALSE(P.VisibleButtons());
  EXPECT_FALSE(P.VisibleStatusBar());
  EXPECT_FALSE(Body->TabsVisible);
}

// The program started is a small shell script that writes down what it was given, so the file's
// existence tells that something was started and its text tells with which arguments.
TEST_F(CEFPanelTasks, AnotherProgramGetsTheAddressOnlyAfterTheUserSaidYes) {
  QTemporaryDir Folder;
  ASSERT_TRUE(Folder.isValid());
  const QString Out = Folder.filePath(QStringLiteral("arguments.txt"));
  // With sh -c, the word after the script becomes $0, so the address appended by the opener
  // arrives as $1, and $# counts the arguments after "sh".
  win::SetShellOpener({QStringLiteral("/bin/sh"), QStringLiteral("-c"),
                       QStringLiteral("printf '%s|%s' \"$#\" \"$1\" > '%1'").arg(Out), QStringLiteral("sh")});
  TTaskPanel& P = MakeTaskPanel();
  // Nothing to open, and addresses of this machine or of scripts: no question.
  for (const QString& Refused : {QString(), QStringLiteral("file:///etc/passwd"), QStringLiteral("data:text/html,x"),
                                 QStringLiteral("JavaScript:alert(1)"), QStringLiteral("--help")}) {
    // Each address is served on its own before the next is raised, so that none can hide behind a
    // later one.
    P.PendingTaskOpenDefaultApp(Refused);
    ASSERT_TRUE(PumpUntil([&] { return P.PendingTaskMask() == 0; }));
  }
  EXPECT_TRUE(Dialogs->Boxes.empty());
  // The space and the semicolon would show any splitting: cut at its spaces this address makes
  // three arguments, and run as a command line it would start touch.
  const QString Address = QStringLiteral("mailto:someone@example.test?subject=a b;touch x");
  Dialogs->BoxAnswer = TMessageBoxResult::No;
  P.PendingTaskOpenDefaultApp(Address);
  ASSERT_TRUE(PumpUntil([&] { return Dialogs->Boxes.size() == 1; }));
  EXPECT_TRUE(Dialogs->Boxes[0].Text.contains(QStringLiteral("mailto")));
  EXPECT_TRUE(Dialogs->Boxes[0].Text.contains(Address));
  EXPECT_EQ(Dialogs->Boxes[0].Buttons, TMessageBoxButtons::YesNo);
  (void)win::RunUntil([] { return false; }, 200);
  // The wait before this line gives a program started in spite of the No time to write its file.
  EXPECT_FALSE(QFile::exists(Out));
  Dialogs->BoxAnswer = TMessageBoxResult::Yes;
  P.PendingTaskOpenDefaultApp(Address);
  // The shell creates the file for the redirection before printf writes to it, so existence alone
  // could let the test read an empty file.
  ASSERT_TRUE(PumpUntil([&] { return QFile::exists(Out) && QFile(Out).size() > 0; }));
  QFile File(Out);
  ASSERT_TRUE(File.open(QIODevice::ReadOnly));
  // Exactly one argument, the address unchanged, its space and semicolon included.
  EXPECT_EQ(QString::fromUtf8(File.readAll()), QStringLiteral("1|") + Address);
  // The opener stays set beyond this test, so the usual one is put back.
  win::SetShellOpener({QStringLiteral("xdg-open")});
}

// Three threads meet at one mask: the runtime's UI and IO threads raise while this one keeps
// taking. Values that overwrite each other need only end on the last one, but each of the 2000
// requested tabs must open.
TEST_F(CEFPanelTasks, RaisesFromTheRuntimeThreadsAgainstTheHandlerLoseNothing) {
  TTaskPanel& P = MakeTaskPanel();
  constexpr int kRounds = 2000;
  const auto Ui = MakeCounted<TTestCefTask>([&] {
    for (int I = 0; I < kRounds; ++I) {
      P.PendingTaskStatusBar(QStringLiteral("ui %1").arg(I));
      P.PendingTaskProgress(static_cast<float>(I) / kRounds);
    }
  });
  const auto Io = MakeCounted<TTestCefTask>([&] {
    for (int I = 0; I < kRounds; ++I) {
      P.PendingTaskLock(I % 2 == 0);
      P.PendingTaskOpenURI(QStringLiteral("https://io.test/%1").arg(I), WOD_NEW_BACKGROUND_TAB, false, -1);
    }
  });
  ASSERT_TRUE(CefPostTask(TID_UI, Ui));
  ASSERT_TRUE(CefPostTask(TID_IO, Io));
  // The handler runs on this thread meanwhile, as often as the raises post.
  const bool AllOpened = PumpUntil([&] {
    // An empty mask alone can occur between two raises, so the wait also asks for both tasks to be
    // over and for all the tabs.
    return Ui->Runs() == 1 && Io->Runs() == 1 && P.PendingTaskMask() == 0 && Body->NewTabs.size() == kRounds;
  });
  // Whatever happened, the raisers are done before the panel may go.
  ASSERT_TRUE(Ui->WaitForRun() && Io->WaitForRun());
  ASSERT_TRUE(AllOpened);
  Pump();
  // How many raises share a message depends on timing, so only the lower limit can be checked.
  EXPECT_GE(P.PendingTaskMessages, 1);
  EXPECT_EQ(P.PendingTaskMask(), 0u);
  // Number 1999 comes last, so the requests kept their order across the many runs of the handler.
  EXPECT_EQ(Body->NewTabs.back().URI, QStringLiteral("https://io.test/%1").arg(kRounds - 1));
  EXPECT_EQ(P.StatusBarText(), QStringLiteral("ui %1").arg(kRounds - 1));
  // The last round is I = 1999, which is odd, so the final lock value is false.
  EXPECT_FALSE(P.ShowLock());
}

}  // namespace
