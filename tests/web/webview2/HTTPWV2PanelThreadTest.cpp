// The WebView2 tab's panel with its real worker thread: a page's head read on
// the worker reaches the panel's setters, and the teardown stops the worker
// before anything it could reach goes.
#include <gtest/gtest.h>

#include "platform/win/Messages.h"
#include "web/webview2/HTTPWV2PanelFixture.h"
#include "web/webview2/RecordingWV2Panel.h"
#include "web/webview2/uHTTPWV2Thread.h"

namespace {

// Passes page HTML through the panel's own worker and reads the outcome from the log that the
// recording panel keeps. The recording class is installed before a test makes its panel, so
// RecordingPanel can cast what MakePanel built. ReadHead queues a job and then posts the message
// that makes the worker take it. One test pumps messages until the worker's setters show up in the
// log; the other destroys the panel behind twenty queued jobs and checks which entries end the
// log.
class HTTPWV2PanelThread : public HTTPWV2PanelFixture {
 protected:
  void SetUp() override {
    HTTPWV2PanelFixture::SetUp();
    TRecordingWV2Panel::Install();
  }
  void TearDown() override {
    HTTPWV2PanelFixture::TearDown();
    TRecordingWV2Panel::Uninstall();
  }
  TRecordingWV2Panel& RecordingPanel() {
    MakePanel();
    EXPECT_TRUE(WaitReady());
    // A reference cast throws std::bad_cast if the panel is of another class, so a missing Install
    // ends the test here.
    return dynamic_cast<TRecordingWV2Panel&>(*Panel);
  }
  // Queues the page's HTML as the panel's DevTools answer does and asks the worker to read it.
  static bool ReadHead(THTTPWV2Panel& aTab, const QString& aHTML) {
    return aTab.Thread()->CopyFromString(aHTML, aTab.CurrentURI(), aTab.InitialURI(), aTab.DocID(), 1,
                                         WV2_RSC_PAGE_HTML) &&
           win::PostThreadMessage(aTab.ThreadID(), WV2_THREAD_PROCESS_ITEMS, 0, 0);
  }
};

const QString kPage = QStringLiteral(
    "<html><head><title>T</title>"
    "<link rel=\"alternate\" type=\"application/rss+xml\" title=\"World\" href=\"feed.xml\">"
    "<link rel=\"icon\" sizes=\"16x16\" href=\"/img/fav16.png\"></head><body><p>text</p></body></html>");

TEST_F(HTTPWV2PanelThread, APagesHeadReadOnTheWorkerReachesThePanel) {
  TRecordingWV2Panel& Tab = RecordingPanel();
  Tab.SetCurrentURI(QStringLiteral("https://news.example.test/world/today.html"));
  Tab.SetDocID(9);
  ASSERT_TRUE(ReadHead(Tab, kPage));
  // Waits for the favicon entry because the worker reports feeds before it; the feed entry below
  // can then be checked without a wait.
  ASSERT_TRUE(PumpUntil([&] { return Tab.Logged().contains(QStringLiteral("SetFavIconInfo https://news.example.test/img/fav16.png 9")); }))
      << Tab.Logged().join(u'\n').toStdString();
  EXPECT_TRUE(Tab.Logged().contains(QStringLiteral("SetFeedInfo 9")));
  EXPECT_FALSE(Tab.Logged().join(u'\n').contains(QStringLiteral("SetBigFavIconInfo"))) << "not a speed-dial cell";
  EXPECT_EQ(Tab.FavIconURI(), QStringLiteral("https://news.example.test/img/fav16.png"));
  ASSERT_EQ(Tab.FeedItemsCount(), 1);
  QString URI, Title;
  Tab.GetFeedInfo(0, URI, Title);
  EXPECT_EQ(URI, QStringLiteral("https://news.example.test/world/feed.xml"));
  EXPECT_EQ(Title, QStringLiteral("World"));
  EXPECT_TRUE(PumpUntil([&] { return Tab.Thread()->PendingCount() == 0; })) << "a read page's job goes";
}

TEST_F(HTTPWV2PanelThread, TheTeardownStopsTheWorkerBeforeTheLockedStateGoes) {
  TRecordingWV2Panel& Tab = RecordingPanel();
  Tab.SetCurrentURI(QStringLiteral("https://news.example.test/"));
  // Each repeated tag has 27 characters, so 2000 of them add 54,000 to every page and give the
  // worker plenty left to do when Destroy comes.
  QString Long = kPage;
  Long.replace(QStringLiteral("<title>T</title>"), QStringLiteral("<title>T</title>") +
                                                        QStringLiteral("<meta name=\"x\" content=\"y\">").repeated(2000));
  for (int I = 0; I < 20; ++I) ASSERT_TRUE(ReadHead(Tab, Long));
  // Taken before Destroy, after which ThreadID answers 0; the last post needs the old number.
  const win::DWORD Worker = Tab.ThreadID();

  Tab.Destroy();
  EXPECT_EQ(Tab.Thread(), nullptr);
  EXPECT_EQ(Tab.ThreadID(), 0u);
  EXPECT_FALSE(Tab.HasBrowserInfoMutex());
  EXPECT_FALSE(Tab.HasPendingTaskMutex());
  const QStringList Log = Tab.Logged();
  const QStringList Freed = Log.filter(QStringLiteral("mutex freed"));
  ASSERT_EQ(Freed.size(), 2);
  for (const QString& Line : Freed) EXPECT_EQ(Line, QStringLiteral("mutex freed: worker gone, feeds gone"));
  const qsizetype FirstFreed = Log.indexOf(Freed.front());
  // From the first freed line to the end the log must be just those two lines, so a setter logged
  // between or after them fails here.
  EXPECT_EQ(Log.mid(FirstFreed), Freed) << "no call of the worker after the locks went";
  EXPECT_FALSE(win::PostThreadMessage(Worker, WV2_THREAD_PROCESS_ITEMS, 0, 0)) << "the worker has ended";
  Pump();
  EXPECT_EQ(Tab.Logged(), Log) << "nothing reaches the panel afterwards";
}

}  // namespace
