// Closing a legacy tab while its worker hands the panel a page's favicon: the
// main thread waits for the worker as the tab goes, the worker's call takes the
// panel's lock and posts the tab strip's redraw; neither waits for the other.
// Run under the thread sanitizer too.
#include <atomic>
#include <chrono>
#include <thread>

#include "web/trident/HTTPIEPanelFixture.h"

namespace {
const QString kIconPage = QStringLiteral("http://icons.test/");
const QString kIconHead = QStringLiteral(
    "<html><head><title>Icons</title><link rel=\"icon\" sizes=\"16x16\" href=\"/small.png\">"
    "<link rel=\"alternate\" type=\"application/rss+xml\" title=\"News\" href=\"/feed.xml\"></head>"
    "<body>text</body></html>");
constexpr int kRounds = 40;

// A panel whose favicon call says when it has begun and then lingers until the
// tab's close has begun (or a second has passed), so the close meets the call.
class TLingeringPanel final : public THTTPIEPanel {
 public:
  using THTTPIEPanel::THTTPIEPanel;
  bool SetFavIconInfo(const QString& aURI, quint32 aDocID) override {
    Entered.store(true);
    for (int I = 0; I < 100 && !Closing.load(); ++I) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return THTTPIEPanel::SetFavIconInfo(aURI, aDocID);
  }
  static inline std::atomic<bool> Entered{false};
  static inline std::atomic<bool> Closing{false};
};
}  // namespace

class HTTPIEPanelCloseTest : public HTTPIEPanelFixture {
 protected:
  // The ready panel's worker reads the head of the page of the current document.
  void ParseCurrentPage(THTTPIEPanel& aPanel) {
    ASSERT_NE(aPanel.Thread(), nullptr);
    ASSERT_TRUE(aPanel.Thread()->AddTaskInfo(aPanel.DocID(), kIconPage, kIconPage, kIconHead));
    ASSERT_TRUE(aPanel.SendPanelThreadMessage(IETHREAD_PARSE_HEAD_MSG, aPanel.DocID(), 0));
  }
};

TEST_F(HTTPIEPanelCloseTest, ATabClosedWhileItsWorkerDeliversAFaviconEndsEveryTime) {
  for (int Round = 0; Round < kRounds; ++Round) {
    SCOPED_TRACE(Round);
    THTTPIEPanel& P = MakePanel();
    ASSERT_TRUE(WaitReady());
    ASSERT_TRUE(P.BeginDocument(kIconPage, true, false));
    ParseCurrentPage(P);
    // Every other round the worker has a head start.
    if (Round % 2 == 1) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    FreePage();
    Form.reset();
  }
}

TEST_F(HTTPIEPanelCloseTest, TheCloseMeetsAFaviconCallInProgress) {
  RegisterTabPanelFactory(kPageTypeIEWeb,
                          [](TBrowserTabPage& aPage) { return TComponent::CreateOwned<TLingeringPanel>(aPage); });
  for (int Round = 0; Round < 3; ++Round) {
    SCOPED_TRACE(Round);
    TLingeringPanel::Entered.store(false);
    TLingeringPanel::Closing.store(false);
    THTTPIEPanel& P = MakePanel();
    ASSERT_NE(dynamic_cast<TLingeringPanel*>(&P), nullptr);
    ASSERT_TRUE(WaitReady());
    ASSERT_TRUE(P.BeginDocument(kIconPage, true, false));
    ParseCurrentPage(P);
    ASSERT_TRUE(PumpUntil([] { return TLingeringPanel::Entered.load(); }));
    TLingeringPanel::Closing.store(true);
    FreePage();
    Form.reset();
  }
  RegisterHTTPIEPanelFactory();
}

TEST_F(HTTPIEPanelCloseTest, TheWorkersFaviconAndFeedsReachTheCurrentDocumentOnly) {
  THTTPIEPanel& P = MakePanel();
  ASSERT_TRUE(WaitReady());
  ASSERT_TRUE(P.BeginDocument(kIconPage, true, false));
  ParseCurrentPage(P);
  ASSERT_TRUE(PumpUntil([&] { return !P.FavIconURI().isEmpty(); }));
  EXPECT_EQ(P.FavIconURI(), QStringLiteral("http://icons.test/small.png"));
  EXPECT_EQ(P.FeedItemsCount(), 1);
  // An answer for an older document is dropped.
  EXPECT_FALSE(P.SetFavIconInfo(QStringLiteral("http://old.test/x.ico"), P.DocID() - 1));
  EXPECT_FALSE(P.SetFeedInfo({QStringLiteral("Old")}, {QStringLiteral("http://old.test/rss")}, P.DocID() - 1));
  EXPECT_EQ(P.FavIconURI(), QStringLiteral("http://icons.test/small.png"));
  EXPECT_EQ(P.FeedItemsCount(), 1);
}
