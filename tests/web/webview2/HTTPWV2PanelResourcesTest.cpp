// The WebView2 tab's page HTML, favicons and feeds on the scripted runtime: the
// HTML read once per navigation through the DevTools calls, the head's results
// that reach the panel, the icon downloads queued for the tab's URL requests, the
// worker's decoded icon shown for the current document only, and the feed list.
#include <gtest/gtest.h>

#include <QFile>

#include "foundation/uTextHelpers.h"
#include "html/document/uImageResourceElement.h"
#include "platform/win/Messages.h"
#include "service/manager/uHTTPWV2PanelCalls.h"
#include "storage/core/uMessageNumbers.h"
#include "web/chromium/uPendingURLRequestManager.h"
#include "ui/controls/uListBoxEx.h"
#include "web/common/uButtonBar.h"
#include "web/webview2/HTTPWV2PanelFixture.h"
#include "web/webview2/uHTTPWV2Thread.h"
#include "webview2/uWVBrowser.h"

namespace {

// The icon link in kHead is relative (/pics/icon16.png), so kIcon is what it resolves to against
// kPage's host.
const QString kPage = QStringLiteral("https://news.example.test/today/index.html");
const QString kIcon = QStringLiteral("https://news.example.test/pics/icon16.png");
// The head holds one icon link and two feed links. The feeds keep document order, so the RSS feed
// is index 0 and the Atom feed index 1.
const QString kHead = QStringLiteral(
    "<html><head><title>Today</title>"
    "<link rel=\"icon\" sizes=\"16x16\" href=\"/pics/icon16.png\">"
    "<link rel=\"alternate\" type=\"application/rss+xml\" title=\"Headlines\" href=\"/feeds/rss.xml\">"
    "<link rel=\"alternate\" type=\"application/atom+xml\" title=\"Sport\" href=\"/feeds/atom.xml\">"
    "</head><body><p>Today</p></body></html>");

// Builds one scripted reply, chosen by the DevTools method name in its arguments. A scenario needs
// one such entry for each method the page read calls.
QJsonObject Answer(const char* aMethod, const QJsonObject& aAnswer) {
  return {{"family", "devtools"}, {"member", "call_method"}, {"arguments", QJsonObject{{"method", aMethod}}},
          {"answer", aAnswer}};
}

// A file that cannot be opened gives an empty array instead of a failure here, so the mistake
// shows up in the caller, as an empty check or a wait for the icon that runs out.
QByteArray IconBytes() {
  QFile File(QStringLiteral(QUILL_TEST_DATA_DIR "/web/webview2/icons/icon16.png"));
  return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

class HTTPWV2PanelResources : public HTTPWV2PanelFixture {
 protected:
  // A ready panel that showed kPage, whose HTML the runtime answers with kHead.
  THTTPWV2Panel& Showing(int aPageType = kPageTypeWebView2Web) {
    // Node id 5 links the two replies: the panel must take it from the first answer and send it
    // back in the second call, where a test looks for it. The EXPECT macros are used because the
    // ASSERT ones cannot stand in a function that returns a value.
    EXPECT_TRUE(UseScenario(QJsonArray{Answer("DOM.getDocument", {{"root", QJsonObject{{"nodeId", 5}}}}),
                                       Answer("DOM.getOuterHTML", {{"outerHTML", kHead}})},
                            QJsonArray{QJsonObject{{"url", kPage}, {"title", "Today"}, {"status", 200}}}));
    THTTPWV2Panel& Tab = MakePanel(96, {}, aPageType);
    EXPECT_TRUE(WaitReady());
    EXPECT_TRUE(Tab.OpenURI(kPage, true));
    // Feeds and icon address arrive some time after the page opens, so both are awaited. The extra
    // Pump then lets remaining events run before a test clears the call log or takes counts.
    EXPECT_TRUE(PumpUntil([&] { return Tab.FeedItemsCount() == 2 && !Tab.FavIconURI().isEmpty(); }));
    Pump();
    return Tab;
  }
  static QList<QJsonObject> DevToolsCalls() {
    return Calls(QStringLiteral("ICoreWebView2"), QStringLiteral("CallDevToolsProtocolMethod"));
  }
  // The worker gets an icon as the URL-request queue hands it over, and decodes it.
  static void HandOver(THTTPWV2Panel& aTab, const QByteArray& aBytes, quint32 aDocID, qint32 aRequestID) {
    // The document id travels as a signed value here, hence the cast. The icon is given kIcon as
    // its address, whatever the bytes are. A failed ASSERT leaves only this helper, so the calling
    // test runs on and fails at its own wait.
    IPendingResourceConsumer& Consumer = *aTab.Thread();
    ASSERT_TRUE(Consumer.CopyFromStream(aBytes, kIcon, kPage, kPage, aRequestID, PENDING_REQUEST_FAVICON,
                                        static_cast<qint32>(aDocID)));
    // The posted message asks the worker to process what was just handed over, so the decoding
    // happens on its thread and callers have to wait for the outcome.
    ASSERT_TRUE(win::PostThreadMessage(aTab.ThreadID(), WV2_THREAD_PROCESS_ITEMS, 0, 0));
  }
};

TEST_F(HTTPWV2PanelResources, TheFirstContentLoadedReadsThePageOnceAndItsHeadGivesIconAndFeeds) {
  THTTPWV2Panel& Tab = Showing();
  const QList<QJsonObject> Asked = DevToolsCalls();
  // Exactly two calls make up a read: one for the document's root node, one for that node's HTML.
  // The size is asserted first because the lines below index into the list.
  ASSERT_EQ(Asked.size(), 2);
  EXPECT_EQ(Asked[0].value("methodName").toString(), QStringLiteral("DOM.getDocument"));
  EXPECT_EQ(Asked[0].value("parametersAsJson").toString(), QStringLiteral("{}"));
  EXPECT_EQ(Asked[1].value("methodName").toString(), QStringLiteral("DOM.getOuterHTML"));
  EXPECT_EQ(Asked[1].value("parametersAsJson").toString(), QStringLiteral("{\"nodeId\":5}"));
  EXPECT_EQ(Tab.FavIconURI(), kIcon);
  QString URI;
  QString Title;
  // Index 1 is the second feed link, /feeds/atom.xml, which comes back as a full address on the
  // page's host.
  Tab.GetFeedInfo(1, URI, Title);
  EXPECT_EQ(URI, QStringLiteral("https://news.example.test/feeds/atom.xml"));
  EXPECT_EQ(Title, QStringLiteral("Sport"));
  EXPECT_TRUE(PumpUntil([&] { return Tab.ButtonBar()->ShowFeed(); }));
  // The favicon's download is queued for the tab's URL requests.
  ASSERT_NE(Tab.URLRequestManager(), nullptr);
  EXPECT_TRUE(PumpUntil([&] { return Tab.URLRequestManager()->Count() == 1; }));

  // A second content-loaded event of the same navigation asks nothing.
  ClearCallLog();
  // The handler is called directly with null arguments, as if the runtime had raised the event
  // again. With the log cleared just before, a repeated read would show as new DevTools calls.
  Tab.WebBrowser()->OnDOMContentLoaded(*Tab.WebBrowser(), nullptr, nullptr);
  Pump();
  EXPECT_TRUE(DevToolsCalls().isEmpty());
}

TEST_F(HTTPWV2PanelResources, AnAnswerOfAnotherShapeOrAFailedCallEndsTheReadSilently) {
  THTTPWV2Panel& Tab = Showing();
  ClearCallLog();
  // Feeds a made-up completion straight into the handler, with the id telling which of the two
  // calls it answers. Pumping afterwards gives a wrongly continued read time to show itself before
  // the checks.
  const auto Answered = [&](webview2::HRESULT aResult, const QString& aJSON, std::int32_t aID) {
    Tab.WebBrowser()->OnCallDevToolsProtocolMethodCompleted(*Tab.WebBrowser(), aResult, aJSON, aID);
    Pump();
  };
  // Each text breaks the expected root.nodeId number at another place: an array on top, a root
  // that is no object, an id given as a string, a missing id, and text that does not parse. Had
  // one been accepted, a DOM.getOuterHTML call would be in the log.
  for (const QString& Wrong : {QStringLiteral("[1]"), QStringLiteral("{\"root\":5}"),
                               QStringLiteral("{\"root\":{\"nodeId\":\"5\"}}"), QStringLiteral("{\"root\":{}}"),
                               QStringLiteral("not json")})
    Answered(0, Wrong, kWV2GetDocumentID);
  // The JSON is well formed this time, so only the negative result code can stop the read.
  Answered(-2147467259, QStringLiteral("{\"root\":{\"nodeId\":5}}"), kWV2GetDocumentID);
  EXPECT_TRUE(DevToolsCalls().isEmpty());
  // The count is taken as a baseline because earlier work, not these answers, decides what it is.
  const int Queued = Tab.Thread()->PendingCount();
  // The same pair of faults for the second call: HTML that is a number under a good result, then
  // proper HTML under a failed one.
  Answered(0, QStringLiteral("{\"outerHTML\":7}"), kWV2GetOuterHTMLID);
  Answered(-1, QStringLiteral("{\"outerHTML\":\"<html></html>\"}"), kWV2GetOuterHTMLID);
  EXPECT_EQ(Tab.Thread()->PendingCount(), Queued) << "no page reached the worker";
}

TEST_F(HTTPWV2PanelResources, ResultsOfAnOlderDocumentChangeNothingAndEmptyAddressesTakeTheirDefaults) {
  THTTPWV2Panel& Tab = Showing();
  const quint32 Doc = Tab.DocID();
  // Doc - 1 plays the document before the current one. The refusal is visible twice, in the false
  // result and in the unchanged address.
  EXPECT_FALSE(Tab.SetFavIconInfo(QStringLiteral("https://old.example.test/i.png"), Doc - 1));
  EXPECT_EQ(Tab.FavIconURI(), kIcon);
  // An empty address for the current document is accepted and becomes /favicon.ico at the root of
  // the page's host, so the /today/ folder of kPage is dropped.
  EXPECT_TRUE(Tab.SetFavIconInfo(QString(), Doc));
  EXPECT_EQ(Tab.FavIconURI(), QStringLiteral("https://news.example.test/favicon.ico"));
  // The big icon falls back to the small one's address, which the step above has just turned into
  // the default.
  EXPECT_TRUE(Tab.SetBigFavIconInfo(QString(), Doc));
  EXPECT_EQ(Tab.BigFavIconURI(), Tab.FavIconURI());
  // Feeds of a page the tab has left change nothing, yet the feed button is set again.
  Tab.ButtonBar()->SetShowFeed(false);
  EXPECT_FALSE(Tab.SetFeedInfo({QStringLiteral("Old")}, {QStringLiteral("https://old.example.test/rss")}, Doc - 1));
  EXPECT_EQ(Tab.FeedItemsCount(), 2);
  // The button was switched off beforehand, so this wait cannot pass on the state left by Showing.
  EXPECT_TRUE(PumpUntil([&] { return Tab.ButtonBar()->ShowFeed(); }));
}

TEST_F(HTTPWV2PanelResources, ADecodedFaviconShowsForTheCurrentDocumentOnlyAndLeavesNothingBehind) {
  THTTPWV2Panel& Tab = Showing();
  EXPECT_FALSE(Tab.HasFavIcon());
  const QByteArray Bytes = IconBytes();
  ASSERT_FALSE(Bytes.isEmpty());
  // An icon of a document the tab has left is decoded and dropped.
  HandOver(Tab, Bytes, Tab.DocID() - 1, 41);
  // An empty queue shows that the worker has dealt with the item. Without this wait the next check
  // would pass simply because nothing had been decoded yet.
  ASSERT_TRUE(PumpUntil([&] { return Tab.Thread()->PendingCount() == 0; }));
  EXPECT_FALSE(Tab.HasFavIcon());
  // The bytes are the same as before and only the document id differs, so the id alone decides
  // whether the icon shows.
  HandOver(Tab, Bytes, Tab.DocID(), 42);
  ASSERT_TRUE(PumpUntil([&] { return Tab.HasFavIcon(); }));
  EXPECT_TRUE(PumpUntil([&] { return Tab.Thread()->PendingCount() == 0; }));
  EXPECT_EQ(Tab.ResFavIconURI(), kIcon);
  EXPECT_EQ(Tab.ResFavIconURIHash(), HashString(kIcon));
  // Junk is answered with an error: the item goes, the icon stays.
  HandOver(Tab, QByteArrayLiteral("no picture"), Tab.DocID(), 43);
  EXPECT_TRUE(PumpUntil([&] { return Tab.Thread()->PendingCount() == 0; }));
  EXPECT_TRUE(Tab.HasFavIcon());
}

TEST_F(HTTPWV2PanelResources, APrivateTabQueuesNoIconDownload) {
  THTTPWV2Panel& Tab = Showing(kPageTypeWebView2WebPrivate);
  // The head is still read in a private tab and the icon's address is known; only the download is
  // left out.
  EXPECT_EQ(Tab.FavIconURI(), kIcon);
  ASSERT_NE(Tab.URLRequestManager(), nullptr);
  // A count of zero is also true before the favicon task has run, so the test first waits until no
  // task bit is pending.
  ASSERT_TRUE(PumpUntil([&] { return Tab.PendingTaskMask() == 0; })) << "the favicon's bit was served";
  EXPECT_EQ(Tab.URLRequestManager()->Count(), 0);
}

TEST_F(HTTPWV2PanelResources, TheFeedListIsSearchedLastFirstAndAnsweredEmptyOutsideIt) {
  THTTPWV2Panel& Tab = MakePanel();
  ASSERT_TRUE(WaitReady());
  ASSERT_TRUE(Tab.SetFeedInfo({"News", "Sport", "News"}, {"https://a.test/1", "https://a.test/2", "https://a.test/3"}));
  // "News" stands at 0 and 2, and the search from the end finds 2. The comparison heeds case, so
  // "news" gives -1.
  EXPECT_EQ(Tab.FeedInfoLbxDataFind(QStringLiteral("News")), 2);
  EXPECT_EQ(Tab.FeedInfoLbxDataFind(QStringLiteral("Sport")), 1);
  EXPECT_EQ(Tab.FeedInfoLbxDataFind(QStringLiteral("news")), -1);
  // These are the nearest indexes outside the valid 0 to 2. Filling both strings with "x" first
  // proves that they are emptied and not just left alone.
  for (const int Index : {-1, 3}) {
    QString URI = QStringLiteral("x");
    QString Title = QStringLiteral("x");
    Tab.GetFeedInfo(Index, URI, Title);
    EXPECT_TRUE(URI.isEmpty() && Title.isEmpty()) << Index;
  }
  EXPECT_EQ(Tab.FeedItemsCount(), 3);
  // The bar's feed button lists them.
  Tab.ButtonBar()->OnFeed(nullptr);
  ASSERT_NE(Tab.FeedInfoLbx(), nullptr);
  // Both "News" entries get their own row, so equal titles are not merged.
  EXPECT_EQ(Tab.FeedInfoLbx()->Count(), 3);
}

TEST_F(HTTPWV2PanelResources, TheSpeedDialCellTakesThePageAndItsFavicon) {
  THTTPWV2Panel& Tab = Showing();
  HandOver(Tab, IconBytes(), Tab.DocID(), 7);
  ASSERT_TRUE(PumpUntil([&] { return Tab.HasFavIcon(); }));
  ASSERT_TRUE(Tab.UpdateSpeedDialItem(3));
  QString URI;
  QString Title;
  // Reads the cell through a calls object made from the same manager, so the check covers what was
  // stored and not the tab's own fields.
  ASSERT_TRUE(CreateHTTPWV2PanelCalls(Manager())->GetSpeedDialInfo(3, URI, Title));
  EXPECT_EQ(URI, kPage);
  EXPECT_EQ(Title, QStringLiteral("Today"));
}

TEST_F(HTTPWV2PanelResources, TheFeedSignGoesWithThePageThatHadTheFeeds) {
  // Every page's head is one without feeds; the first page's come from the worker.
  const QString Other = QStringLiteral("https://news.example.test/other.html");
  // Both pages get the same head with no feeds, so the runtime can never supply one. That is why
  // the first page's feed is set by hand below.
  ASSERT_TRUE(UseScenario(QJsonArray{Answer("DOM.getDocument", {{"root", QJsonObject{{"nodeId", 5}}}}),
                                     Answer("DOM.getOuterHTML", {{"outerHTML", "<html><head></head></html>"}})},
                          QJsonArray{QJsonObject{{"url", kPage}, {"title", "Today"}, {"status", 200}},
                                     QJsonObject{{"url", Other}, {"title", "Other"}, {"status", 200}}}));
  THTTPWV2Panel& Tab = MakePanel(96, {});
  ASSERT_TRUE(WaitReady());
  ASSERT_TRUE(Tab.OpenURI(kPage, true));
  // The head names no icon, yet the address becomes non-empty through the default. That marks the
  // head's results as arrived, so they cannot come later and replace the feed set by hand.
  ASSERT_TRUE(PumpUntil([&] { return Tab.CurrentURI() == kPage && !Tab.FavIconURI().isEmpty(); }));
  // The current document id is passed because feeds for an older one would be refused.
  ASSERT_TRUE(Tab.SetFeedInfo({QStringLiteral("News")}, {QStringLiteral("https://news.example.test/rss")}, Tab.DocID()));
  ASSERT_TRUE(PumpUntil([&] { return Tab.ButtonBar()->ShowFeed(); }));
  ASSERT_TRUE(Tab.OpenURI(Other, true));
  // Address and button are tested in one wait, since the new address alone does not prove that the
  // button has been updated.
  EXPECT_TRUE(PumpUntil([&] { return Tab.CurrentURI() == Other && !Tab.ButtonBar()->ShowFeed(); }));
  EXPECT_EQ(Tab.FeedItemsCount(), 0);
}

}  // namespace
