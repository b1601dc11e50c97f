// The Chromium tab reading its page's render-process messages: the feed list
// clamped to the pairs a message holds, the favicon answer, the uncaught-error
// report by the setting, and names compared exactly.
#include <gtest/gtest.h>

#include "chromium/wrappers/uCEFProcessMessage.h"
#include "service/manager/uHTTPCEFPanelCalls.h"
#include "service/manager/uSpeedDialCalls.h"
#include "web/chromium/panel/HTTPCEFPanelFixture.h"
#include "web/chromium/uHTTPCEFPanelRenderMessages.h"
#include "web/chromium/uHTTPCEFPanelTasks.h"

namespace {

// Messages are built by hand and passed to the tab's handler, and the tests then read what it left
// behind: its handled answer, the feed list, the icon addresses and the bits of the pending-task
// mask. Message fills the argument list by position and Receive delivers it without a browser. The
// feed-list reader is also tested alone on plain variant lists, with no tab. No test pumps the
// main thread between a message and its checks, so a raised bit is still pending when the mask is
// read.
class HTTPCEFPanelRenderMessages : public HTTPCEFPanelFixture {
 protected:
  // A message as the render process sends it, its arguments in order.
  static TRefPtr<ICefProcessMessage> Message(const QString& aName, const QVariantList& aArguments) {
    const TRefPtr<ICefProcessMessage> message = TCefProcessMessageRef::New(aName);
    const TRefPtr<ICefListValue> list = message->GetArgumentList();
    for (qsizetype i = 0; i < aArguments.size(); ++i) {
      const auto index = static_cast<std::size_t>(i);
      const QVariant& value = aArguments[i];
      // Only an int variant is sent as an integer; everything else goes through toString, so a
      // null QString arrives as an empty string argument.
      const bool set = value.typeId() == QMetaType::Int ? list->SetInt(index, value.toInt())
                                                          : list->SetString(index, value.toString());
      EXPECT_TRUE(set);
    }
    return message;
  }
  static bool Receive(THTTPCEFPanel& aTab, const TRefPtr<ICefProcessMessage>& aMessage) {
    // Starts true, so a false result can only come from the handler itself.
    bool handled = true;
    aTab.WebBrowserProcessMessageReceived(nullptr, aMessage, handled);
    return handled;
  }
};

TEST(RenderFeedList, TheCountIsClampedToThePairsTheMessageHolds) {
  // The count comes first, then address and title in turn. Here it claims 5, but the four strings
  // make only two pairs, so two are read.
  const QVariantList two{5, QStringLiteral("https://a.test/rss"), QStringLiteral("A"), QStringLiteral("https://b.test/atom"),
                         QStringLiteral("B")};
  const TRenderFeedList claimed = ReadRenderFeedList(two);
  EXPECT_EQ(claimed.URIs, QStringList({QStringLiteral("https://a.test/rss"), QStringLiteral("https://b.test/atom")}));
  EXPECT_EQ(claimed.Titles, QStringList({QStringLiteral("A"), QStringLiteral("B")}));
  QVariantList one = two;
  // The count limits the result too: 1 with two pairs present gives the first pair only.
  one[0] = 1;
  EXPECT_EQ(ReadRenderFeedList(one).URIs, QStringList{QStringLiteral("https://a.test/rss")});
  // A negative count reads as no feeds, even though pairs follow it.
  one[0] = -3;
  EXPECT_TRUE(ReadRenderFeedList(one).URIs.isEmpty());
  // A title missing at the end leaves that pair out.
  EXPECT_EQ(ReadRenderFeedList({2, QStringLiteral("https://a.test/rss"), QStringLiteral("A"), QStringLiteral("x")}).URIs.size(), 1);
  EXPECT_TRUE(ReadRenderFeedList({}).URIs.isEmpty());
}

TEST_F(HTTPCEFPanelRenderMessages, FeedsClaimingFiveWithTwoInTheListGiveTwo) {
  THTTPCEFPanel& Tab = MakePanel();
  EXPECT_TRUE(Receive(Tab, Message(QStringLiteral("searchfeedscefmsg"),
                                   {5, QStringLiteral("https://a.test/rss"), QStringLiteral("A"),
                                    QStringLiteral("https://b.test/atom"), QStringLiteral("B")})));
  EXPECT_EQ(Tab.FeedItemsCount(), 2);
  EXPECT_NE(Tab.PendingTaskMask() & PT_FEEDS, 0u);
}

TEST_F(HTTPCEFPanelRenderMessages, AnEmptyFaviconAnswerTakesTheDefaultAddress) {
  THTTPCEFPanel& Tab = MakePanel();
  Tab.SetCurrentURI(QStringLiteral("https://www.example.test/a/page.html"));
  // The first argument is the favicon and the second the large icon. With both empty the address
  // is built from the current one: the path /a/page.html is dropped and /favicon.ico put after the
  // host, so the current address has to be set first.
  EXPECT_TRUE(Receive(Tab, Message(QStringLiteral("searchfaviconcefmsg"), {QString(), QString()})));
  EXPECT_EQ(Tab.FavIconURI(), QStringLiteral("https://www.example.test/favicon.ico"));
  EXPECT_NE(Tab.PendingTaskMask() & PT_FAVICON, 0u);
  EXPECT_EQ(Tab.PendingTaskMask() & PT_BIG_FAVICON, 0u) << "the page is no speed-dial cell";
  EXPECT_TRUE(Receive(Tab, Message(QStringLiteral("searchfaviconcefmsg"),
                                   {QStringLiteral("https://www.example.test/i.png"), QString()})));
  EXPECT_EQ(Tab.FavIconURI(), QStringLiteral("https://www.example.test/i.png"));
}

TEST_F(HTTPCEFPanelRenderMessages, ASpeedDialPageKeepsItsLargeIconOrElseItsFavicon) {
  THTTPCEFPanel& Tab = MakePanel();
  const QString Cell = QStringLiteral("https://dial.example.test/");
  // Whether the list is saved (it is not, in this profile) does not matter here.
  (void)SpeedDialCalls(Manager())->AddSpeedDialInfo(7, Cell, QStringLiteral("Dial"));
  // Makes sure the dial knows the address before the tab is tried, since the large icon is kept
  // only for a page that is a cell.
  ASSERT_TRUE(CreateHTTPCEFPanelCalls(Manager())->SpeedDial_URIExists(Cell));
  Tab.SetInitialURI(Cell);
  EXPECT_TRUE(Receive(Tab, Message(QStringLiteral("searchfaviconcefmsg"),
                                   {QStringLiteral("https://dial.example.test/f.ico"),
                                    QStringLiteral("https://dial.example.test/touch.png")})));
  EXPECT_EQ(Tab.BigFavIconURI(), QStringLiteral("https://dial.example.test/touch.png"));
  EXPECT_NE(Tab.PendingTaskMask() & PT_BIG_FAVICON, 0u);
  // The second message has no large icon, so the favicon f.ico replaces the touch.png kept from
  // the first.
  EXPECT_TRUE(Receive(Tab, Message(QStringLiteral("searchfaviconcefmsg"),
                                   {QStringLiteral("https://dial.example.test/f.ico"), QString()})));
  EXPECT_EQ(Tab.BigFavIconURI(), QStringLiteral("https://dial.example.test/f.ico"));
}

TEST_F(HTTPCEFPanelRenderMessages, AnUncaughtErrorWarnsOnlyWhenTheSettingSaysSo) {
  THTTPCEFPanel& Tab = MakePanel();
  // The ignore case goes first: nothing is pumped here, so a bit raised by the warning case would
  // still be set. The message is answered as not handled under either setting, and only the bit
  // differs.
  Settings().SetCEFWBJSUncaughtExceptionAction(TBrowserErrorAction::beIgnore);
  EXPECT_FALSE(Receive(Tab, Message(QStringLiteral("uncaughtexceptionmsg"), {})));
  EXPECT_EQ(Tab.PendingTaskMask() & PT_ERROR_MSG, 0u);
  Settings().SetCEFWBJSUncaughtExceptionAction(TBrowserErrorAction::beShowWarning);
  EXPECT_FALSE(Receive(Tab, Message(QStringLiteral("uncaughtexceptionmsg"), {})));
  EXPECT_NE(Tab.PendingTaskMask() & PT_ERROR_MSG, 0u);
}

TEST_F(HTTPCEFPanelRenderMessages, NamesAreComparedExactly) {
  THTTPCEFPanel& Tab = MakePanel();
  // The arguments form a valid list of one feed, so the upper-case name is the only reason that
  // none is stored.
  EXPECT_FALSE(Receive(Tab, Message(QStringLiteral("SEARCHFEEDSCEFMSG"), {1, QStringLiteral("u"), QStringLiteral("t")})));
  EXPECT_EQ(Tab.FeedItemsCount(), 0);
  EXPECT_FALSE(Receive(Tab, Message(QStringLiteral("searchlinkscefmsg"), {})));
}

}  // namespace
