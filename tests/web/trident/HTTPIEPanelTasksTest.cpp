// The legacy tab's pending tasks over the scripted control: one message per
// burst of raised bits, the title bit only before the first document-complete,
// history rows in a temporary cache.db and the bar, the private-data boxes and
// the file-download count.
#include "foundation/uBrowserRecords.h"
#include "i18n/uTranslations.h"
#include "platform/win/Messages.h"
#include "storage/core/uCacheDBThread.h"
#include "storage/core/uMessageNumbers.h"
#include "support/web/StoredHistory.h"
#include "web/common/uButtonBar.h"
#include "web/trident/HTTPIEPanelFixture.h"
#include "ui/pages/uPageTypes.h"
#include "web/trident/uHTTPIEPanelTasks.h"
#include "web/trident/uHTTPIEThread.h"

namespace {
const QString kFirst = QStringLiteral("http://first.test/");
const QString kSecond = QStringLiteral("http://second.test/");
}  // namespace

class HTTPIEPanelTasksTest : public HTTPIEPanelFixture {
 protected:
  // A ready tab that shows aURI; served here unless the test serves its own pages.
  THTTPIEPanel& ReadyAt(const QString& aURI, bool aServe = true) {
    if (aServe) ServePages(QJsonArray{Page(aURI), Page(QStringLiteral("about:blank"))});
    THTTPIEPanel& P = MakePanel();
    EXPECT_TRUE(WaitReady());
    EXPECT_TRUE(P.NavigateTo(aURI));
    EXPECT_TRUE(PumpUntil([&] { return P.DocumentURL() == aURI && P.PendingTaskMask() == 0; }));
    return P;
  }
  // Takes the panel's queued pending-task messages off its queue; their number.
  static int TakePendingTaskMessages(THTTPIEPanel& aPanel) {
    int Count = 0;
    win::MSG Msg;
    while (win::PeekMessage(Msg, aPanel.Handle(), IE_TAB_PENDING_TASK, IE_TAB_PENDING_TASK, win::PM_REMOVE)) ++Count;
    return Count;
  }
  QStringList StoredHistory() { return StoredHistoryURIs(*Manager()); }
};

TEST_F(HTTPIEPanelTasksTest, ThreeRaisesPostOneMessageAndOneRunDoesTheirWork) {
  THTTPIEPanel& P = ReadyAt(kFirst);
  ASSERT_EQ(TakePendingTaskMessages(P), 0);
  P.PendingTaskStatusBar(QStringLiteral("Loading"));
  P.PendingTaskLock(1);
  P.PendingTaskFeeds();
  EXPECT_EQ(P.PendingTaskMask(), IE_PT_STATUS_BAR | IE_PT_LOCK | IE_PT_FEEDS);
  EXPECT_EQ(TakePendingTaskMessages(P), 1);
  P.HandlePendingTasks();
  EXPECT_EQ(P.PendingTaskMask(), 0u);
  EXPECT_EQ(P.StatusBarText(), QStringLiteral("Loading"));
  EXPECT_TRUE(P.ShowLock());
  EXPECT_FALSE(P.ShowFeed());
  // The next raise posts again.
  P.PendingTaskStatus();
  EXPECT_EQ(TakePendingTaskMessages(P), 1);
  P.HandlePendingTasks();
}

TEST_F(HTTPIEPanelTasksTest, TheTitleBitActsOnlyBeforeTheFirstDocumentCompleteAndWritesHistory) {
  ServePages(QJsonArray{Page(kFirst), Page(kSecond)});
  THTTPIEPanel& P = ReadyAt(kFirst, false);
  // The page completed: a later title change is not taken over.
  EXPECT_FALSE(P.FirstCompleted());
  P.SetCurrentTitle(QStringLiteral("Kept"));
  P.PendingTaskTitle();
  P.HandlePendingTasks();
  EXPECT_EQ(P.CurrentTitle(), QStringLiteral("Kept"));
  // A new document takes the browser's title and writes a row to the database and the bar.
  const int BarRows = P.ButtonBar()->LocalHistoryCount();
  ASSERT_TRUE(P.BeginDocument(kSecond, true, false));
  P.PendingTaskTitle();
  P.HandlePendingTasks();
  EXPECT_EQ(P.CurrentTitle(), QStringLiteral("Page"));
  EXPECT_EQ(P.CurrentURI(), kFirst);
  EXPECT_EQ(P.ButtonBar()->LocalHistoryCount(), BarRows + 1);
  EXPECT_TRUE(StoredHistory().contains(kFirst));
}

TEST_F(HTTPIEPanelTasksTest, ATitleEqualToTheAddressWritesNoHistory) {
  // The page's title is its own address.
  ServePages(QJsonArray{QJsonObject{{QStringLiteral("url"), kFirst}, {QStringLiteral("title"), kFirst},
                                    {QStringLiteral("document"), QJsonObject{{QStringLiteral("bodyText"), "t"}}}}});
  THTTPIEPanel& P = ReadyAt(kFirst, false);
  const int BarRows = P.ButtonBar()->LocalHistoryCount();
  ASSERT_TRUE(P.BeginDocument(kFirst, true, false));
  P.PendingTaskTitle();
  P.HandlePendingTasks();
  EXPECT_EQ(P.CurrentTitle(), kFirst);
  EXPECT_EQ(P.ButtonBar()->LocalHistoryCount(), BarRows);
  EXPECT_FALSE(StoredHistory().contains(kFirst));
  EXPECT_FALSE(P.InsertHistoryItem(QStringLiteral("about:blank"), QStringLiteral("Blank")));
  EXPECT_FALSE(P.InsertHistoryItem(QStringLiteral("res://ieframe.dll/dnserror.htm"), QStringLiteral("Error")));
  EXPECT_FALSE(P.InsertHistoryItem(kSecond, QString()));
}

TEST_F(HTTPIEPanelTasksTest, APrivateTabWritesNoHistory) {
  THTTPIEPanel& P = MakePanel(96, {}, kPageTypeIEWebPrivate);
  EXPECT_FALSE(P.InsertHistoryItem(kSecond, QStringLiteral("Second")));
}

TEST_F(HTTPIEPanelTasksTest, PrivateDataShowsOneBoxAfterTheLastReply) {
  THTTPIEPanel& P = ReadyAt(kFirst);
  const auto Boxes = [&] { return Dialogs->Boxes.size(); };
  // The replies are delivered by hand before the threads' own ones are pumped:
  // the six kinds pending (5 is not asked).
  const auto Run = [&](bool aCookiesOk) {
    Dialogs->Boxes.clear();
    P.ButtonBarClearPrivData(nullptr, 0);
    const std::pair<win::UINT, win::WPARAM> Replies[] = {
        {COOKIESDB_ALL_DELETED_MSG, aCookiesOk ? 1u : 0u}, {DB_CACHE_CLEARED_MSG, 1},
        {DB_HISTORY_DELETED_MSG, 1}, {WEBDB_DELETE_LOGIN_AUTOFILL_DONE_MSG, 1}, {IETHREAD_CACHE_CLEARED_MSG, 1}};
    for (const auto& [Msg, WParam] : Replies) {
      (void)P.Perform(Msg, WParam, 0);
      EXPECT_EQ(Boxes(), 0u) << Msg;
    }
    // The second cache reply is the bookmarks' favicon cache (kind 4): the last one.
    (void)P.Perform(DB_CACHE_CLEARED_MSG, 1, 0);
  };
  Run(false);
  ASSERT_EQ(Boxes(), 1u);
  EXPECT_EQ(Dialogs->Boxes[0].Title, Tr(35));
  EXPECT_EQ(Dialogs->Boxes[0].Text, Tr(37));
  Run(true);
  ASSERT_EQ(Boxes(), 1u);
  EXPECT_EQ(Dialogs->Boxes[0].Text, Tr(36));
}

TEST_F(HTTPIEPanelTasksTest, FileDownloadsAreCountedNeverBelowZero) {
  THTTPIEPanel& P = ReadyAt(kFirst);
  TWebBrowserEx2& B = *P.WebBrowser();
  bool Cancel = true;
  B.OnFileDownload(nullptr, true, Cancel);
  EXPECT_FALSE(Cancel);
  B.OnFileDownload(nullptr, true, Cancel);
  EXPECT_EQ(P.ActiveFileDownloads(), 2);
  EXPECT_EQ(TabPage->ActiveFileDownloads(), 2);
  for (int I = 0; I < 3; ++I) B.OnDownloadComplete(nullptr);
  EXPECT_EQ(P.ActiveFileDownloads(), 0);
  // A tab waiting for its end cancels downloads.
  TabPage->SetDelayedDestruction(true);
  (void)TabPage->RemovePageID(TabPage->PageID());
  B.OnFileDownload(nullptr, true, Cancel);
  EXPECT_TRUE(Cancel);
  EXPECT_EQ(P.ActiveFileDownloads(), 0);
}
