// The Chromium tab's locks under load: the runtime's UI thread writes the page
// state, resets it for new documents and raises pending tasks while the main
// thread serves the tab's messages and reads what the tab strip reads. Run
// under the thread sanitizer, this checks the one lock order the tab keeps
// (page state before pending tasks before the single-value sections).
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "chromium/wrappers/CefScriptedBrowser.h"
#include "web/chromium/panel/HTTPCEFPanelFixture.h"

namespace {

class HTTPCEFPanelLocks : public HTTPCEFPanelFixture {};

}  // namespace

TEST_F(HTTPCEFPanelLocks, RuntimeWritersAndTheMainThreadShareThePageState) {
  THTTPCEFPanel& Tab = MakePanel();
  constexpr int kRounds = 200;
  std::atomic<bool> Done{false};
  bool Ran = false;
  std::thread Writer([&] {
    Ran = RunOnCefUi([&] {
      for (int I = 0; I < kRounds; ++I) {
        const QString URI = QStringLiteral("https://example.test/%1").arg(I);
        Tab.UpdateCurrentURI(URI, false);
        (void)Tab.BeforeNavigation(URI + QStringLiteral("/next"), false, true);
        Tab.SetCurrentTitle(QStringLiteral("Page %1").arg(I));
        const QStringList Feeds{URI + QStringLiteral("/feed")};
        (void)Tab.SetFeedInfo(&Feeds, &Feeds, Tab.DocID());
        Tab.SetStatus(I % 2 != 0 ? kPanelStatusBusy : kPanelStatusIdle);
        Tab.SetBlockedPopUpURL(URI);
        (void)Tab.CheckBlockedPopUpURL(URI);
        Tab.SetProgress(static_cast<float>(I) / kRounds);
      }
    });
    Done.store(true);
  });
  while (!Done.load()) {
    Pump();
    (void)Tab.GetTabCaption(0);
    (void)Tab.ResFavIconURI();
    (void)Tab.SecureLockIcon();
    (void)Tab.Progress();
  }
  Writer.join();
  ASSERT_TRUE(Ran);
  Pump();
  EXPECT_EQ(Tab.CurrentURI(), QStringLiteral("https://example.test/199/next"));
  EXPECT_EQ(Tab.GetTabCaption(0), QStringLiteral("Page 199"));
  EXPECT_EQ(Tab.FeedItemsCount(), 1);
  EXPECT_EQ(Tab.DocID(), 2u * kRounds) << "two new documents a round";
}
