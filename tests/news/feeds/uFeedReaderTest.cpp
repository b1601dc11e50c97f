#include <gtest/gtest.h>

#include "FeedTestSupport.h"
#include "news/feeds/uFeedReader.h"

namespace {

class FeedReader : public testing::Test {
 protected:
  void SetUp() override { UseFeedGlobalLists(); }

  // Reads the fixture; the fetch time is a fixed moment so dates can be told apart.
  bool Read(const QString& aFixture) {
    Reader.SubscriptionID = 4;
    Reader.FetchTime = kFetchTime;
    return Reader.ParseFeed(FeedFixture(aFixture));
  }
  const TFeedItem& Item(int aIndex) { return *Reader.ItemList[aIndex]; }

  static constexpr double kFetchTime = 45000.25;
  TFeedReader Reader;
};

}  // namespace

TEST_F(FeedReader, RecognisesTheFormatsByTheirDocumentElement) {
  const struct {
    const char* Fixture;
    bool Read;
    int Items;
  } Cases[] = {
      {"rss2-basic.xml", true, 2},     {"rss2-upper-root.xml", true, 1}, {"rdf-basic.xml", true, 1},
      {"rdf-other-prefix.xml", false, 0}, {"atom-basic.xml", true, 2},     {"rss2-no-items.xml", true, 0},
      {"hostile-unclosed.xml", false, 0},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Fixture);
    EXPECT_EQ(Read(QString::fromLatin1(Case.Fixture)), Case.Read);
    EXPECT_EQ(Reader.ItemList.Count(), Case.Items);
    EXPECT_EQ(Reader.TotalItems, Case.Items);
  }
  EXPECT_FALSE(Reader.ParseFeed(QStringLiteral("<opml><body/></opml>")));
  EXPECT_FALSE(Reader.ParseFeed(QStringLiteral("<rss/>")));
  EXPECT_TRUE(Reader.ParseFeed(QStringLiteral("<Channel><title>Bare</title><item><title>t</title></item></Channel>")));
  EXPECT_EQ(Reader.ItemList.Count(), 1);
}

TEST_F(FeedReader, RssItemsTakeTheFirstValueAndBothForms) {
  ASSERT_TRUE(Read(QStringLiteral("rss2-basic.xml")));
  EXPECT_EQ(Reader.ChannelInfo.Title, QStringLiteral("Loopback News"));
  EXPECT_EQ(Reader.ChannelInfo.Link, QStringLiteral("http://127.0.0.1/news/"));
  EXPECT_EQ(Item(0).Title, QStringLiteral("First story"));
  EXPECT_EQ(Item(0).Link, QStringLiteral("http://127.0.0.1/news/1"));
  EXPECT_EQ(Item(0).guid, QStringLiteral("http://127.0.0.1/news/1"));
  EXPECT_EQ(Item(0).SubscriptionID, 4);
  EXPECT_EQ(Item(0).Flags, 0x80);
  EXPECT_NE(Item(0).Hash, Item(1).Hash);
  EXPECT_TRUE(Item(0).HTML.contains(QStringLiteral("<h2>Loopback News</h2>")));
  EXPECT_TRUE(Item(0).HTML.contains(QStringLiteral("<h3>First story</h3>")));

  ASSERT_TRUE(Read(QStringLiteral("rss2-two-titles.xml")));
  EXPECT_EQ(Item(0).Title, QStringLiteral("Second title wins"));

  ASSERT_TRUE(Read(QStringLiteral("rss2-cdata-escaped.xml")));
  const QString Markup = QStringLiteral("<p>Hello <b>bold</b> world</p>");
  EXPECT_EQ(Item(0).Description_raw, Markup);
  EXPECT_EQ(Item(0).Description, QStringLiteral("Hello bold world"));
  EXPECT_EQ(Item(1).Description_raw, Markup);
  EXPECT_EQ(Item(1).Description, QStringLiteral("Hello bold world"));
  EXPECT_EQ(Item(2).Description, QStringLiteral("OneTwo"));
  EXPECT_EQ(Item(3).Title_raw, QStringLiteral("Caf&eacute; cr&egrave;me"));
  EXPECT_EQ(Item(3).Title, QStringLiteral("Caf\u00e9 cr\u00e8me"));

  ASSERT_TRUE(Read(QStringLiteral("rss2-empty-item.xml")));
  EXPECT_EQ(Reader.TotalItems, 1);
  EXPECT_EQ(Item(0).Title, QStringLiteral("Kept"));
}

TEST_F(FeedReader, AtomTextConstructsAndLinks) {
  ASSERT_TRUE(Read(QStringLiteral("atom-basic.xml")));
  EXPECT_EQ(Reader.ChannelInfo.Title, QStringLiteral("Atom &lt;Channel&gt;"));
  EXPECT_EQ(Reader.ChannelInfo.Desc, QStringLiteral("<i>Loopback</i> entries"));
  EXPECT_EQ(Reader.ChannelInfo.Link, QStringLiteral("http://127.0.0.1/atom/"));
  EXPECT_EQ(Item(0).Title_raw, QStringLiteral("1 &lt; 2"));
  EXPECT_EQ(Item(0).Title, QStringLiteral("1 < 2"));
  EXPECT_EQ(Item(0).Link, QStringLiteral("http://127.0.0.1/atom/1"));
  EXPECT_EQ(Item(0).guid, QStringLiteral("urn:test:atom:1"));
  EXPECT_EQ(Item(0).Description_raw, QStringLiteral("<p>Summary <b>one</b></p>"));
  EXPECT_EQ(Item(0).Description, QStringLiteral("Summary one"));
  EXPECT_TRUE(Item(0).Contents.contains(QStringLiteral("<p>Body <em>one</em></p>")));
  EXPECT_EQ(Item(1).Subtitle, QStringLiteral("A subtitle"));
  EXPECT_TRUE(Item(1).HTML.contains(QStringLiteral("<h4>A subtitle</h4>")));
}

TEST_F(FeedReader, DatesAreKeptInUTC) {
  const double June10 = UTCDay(2003, 6, 10, 4, 0, 0);
  ASSERT_TRUE(Read(QStringLiteral("rss2-basic.xml")));
  EXPECT_NEAR(Item(0).Date, June10, 1e-6);
  EXPECT_NEAR(Item(1).Date, UTCDay(2003, 6, 11, 7, 30, 0), 1e-6);
  ASSERT_TRUE(Read(QStringLiteral("atom-basic.xml")));
  EXPECT_NEAR(Item(0).Date, June10, 1e-6);
  EXPECT_NEAR(Item(1).Date, June10, 1e-6);
  ASSERT_TRUE(Read(QStringLiteral("rdf-basic.xml")));
  EXPECT_NEAR(Item(0).Date, June10, 1e-6);
  EXPECT_EQ(Item(0).guid, QStringLiteral("http://127.0.0.1/rdf/1"));

  // Undated: the server's Last-Modified, else the fetch time.
  Reader.LastModified = 40000.5;
  ASSERT_TRUE(Read(QStringLiteral("rss2-dateless.xml")));
  EXPECT_EQ(Item(0).Date, 40000.5);
  Reader.LastModified = 0;
  ASSERT_TRUE(Read(QStringLiteral("rss2-dateless.xml")));
  EXPECT_EQ(Item(0).Date, kFetchTime);
}

TEST_F(FeedReader, HostileFeedsAreCleanedOrRefused) {
  ASSERT_TRUE(Read(QStringLiteral("hostile-script.xml")));
  ASSERT_EQ(Reader.ItemList.Count(), 1);
  const TFeedItem& Scripted = Item(0);
  EXPECT_TRUE(Scripted.Link.isEmpty());
  EXPECT_TRUE(Reader.ChannelInfo.Link.isEmpty());
  for (const char* Gone : {"<script", "alert", "<iframe", "<form", "<input", "<meta", "onerror", "onclick",
                           "javascript:", "<style", "src=\"x\""}) {
    EXPECT_FALSE(Scripted.HTML.contains(QLatin1String(Gone), Qt::CaseInsensitive)) << Gone;
    EXPECT_FALSE(Scripted.Description_raw.contains(QLatin1String(Gone), Qt::CaseInsensitive)) << Gone;
  }
  for (const char* Kept : {"Inside form", "http://127.0.0.1/ok.png", "https://127.0.0.1/good", "bad link"})
    EXPECT_TRUE(Scripted.HTML.contains(QLatin1String(Kept))) << Kept;

  const char* Refused[] = {"hostile-laughs.xml", "hostile-unclosed.xml"};
  for (const char* Fixture : Refused) EXPECT_FALSE(Read(QString::fromLatin1(Fixture))) << Fixture;

  // External entities stay unread, whether or not the document is taken.
  if (Read(QStringLiteral("hostile-xxe.xml"))) {
    for (int I = 0; I < Reader.ItemList.Count(); ++I) EXPECT_FALSE(Item(I).HTML.contains(QStringLiteral("root:")));
  }

  // Broken UTF-8 decodes to replacement characters; the reader does not crash on them.
  static_cast<void>(Read(QStringLiteral("hostile-bad-utf8.xml")));

  QString Huge = QStringLiteral("<rss><channel><title>Big</title><item><title>");
  Huge += QString(17 * 1024 * 1024, u'x');
  Huge += QStringLiteral("</title></item></channel></rss>");
  EXPECT_FALSE(Reader.ParseFeed(Huge));
}
