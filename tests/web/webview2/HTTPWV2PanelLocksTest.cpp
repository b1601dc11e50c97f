// The WebView2 tab's locks under load: a worker writes the page head's results
// through the panel's setters while the main thread writes new documents and
// reads what the tab strip reads. Run under the thread sanitizer, this checks
// the one lock order the panel keeps (page state before pending tasks).
#include <gtest/gtest.h>

#include <QImage>
#include <atomic>
#include <thread>

#include "platform/gfx/DeviceContext.h"
#include "web/webview2/HTTPWV2PanelFixture.h"

namespace {

class HTTPWV2PanelLocks : public HTTPWV2PanelFixture {};

TEST_F(HTTPWV2PanelLocks, TheWorkersSettersAndTheMainThreadShareThePageState) {
  THTTPWV2Panel& Tab = MakePanel();
  ASSERT_TRUE(WaitReady());
  constexpr int kRounds = 300;
  std::atomic<bool> Done{false};
  std::atomic<int> Stored{0};
  std::thread Worker([&] {
    for (int I = 0; I < kRounds; ++I) {
      const quint32 Doc = Tab.DocID();
      const QString Page = QStringLiteral("https://example.test/%1/").arg(I);
      Stored += Tab.SetFeedInfo({QStringLiteral("Feed")}, {Page + QStringLiteral("feed.xml")}, Doc) ? 1 : 0;
      (void)Tab.SetFavIconInfo(I % 2 != 0 ? Page + QStringLiteral("i.png") : QString(), Doc);
      (void)Tab.SetBigFavIconInfo(QString(), Doc);
    }
    Done.store(true);
  });
  QImage Surface(16, 16, QImage::Format_ARGB32);
  gfx::TDeviceContext DC(Surface);
  int Round = 0;
  do {
    Tab.SetCurrentURI(QStringLiteral("https://example.test/page/%1").arg(Round));
    Tab.SetCurrentTitle(QStringLiteral("Page %1").arg(Round));
    if (++Round % 7 == 0) Tab.SetDocID(Tab.DocID() + 1);
    Tab.SetStatus(Round % 2 != 0 ? kPanelStatusBusy : kPanelStatusIdle);
    (void)Tab.GetTabCaption(0);
    (void)Tab.FavIconURI();
    (void)Tab.BigFavIconURI();
    (void)Tab.FeedItemsCount();
    (void)Tab.DrawIcon(&DC, 0, TRect{0, 0, 16, 16}, TRect{0, 0, 16, 16});
    Pump();
  } while (!Done.load());
  Worker.join();
  Pump();
  EXPECT_GT(Stored.load(), 0);
  EXPECT_EQ(Tab.FeedItemsCount(), 1);
  EXPECT_EQ(Tab.GetTabCaption(0), QStringLiteral("Page %1").arg(Round - 1));
  EXPECT_EQ(Tab.PendingTaskMask(), kWV2TaskFeeds | kWV2TaskFavIcon | kWV2TaskBigFavIcon);
}

}  // namespace
