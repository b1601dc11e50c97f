/*
 * Checks how TFeedReader turns a feed document into channel data and a list of items. Each test
 * has one reader and gives it documents from fixture files through Read, or as strings straight
 * through ParseFeed, then looks at ChannelInfo, ItemList and TotalItems. Settings such as
 * LastModified and FeedAddress are put on the reader before a parse and stay there until changed,
 * so later parses in the same test see them too. Covered are format detection, text and markup,
 * dates, removal of active content and resolving of relative addresses.
 */
#include <gtest/gtest.h>

#include "FeedTestSupport.h"
#include "news/feeds/uFeedReader.h"

namespace {

class FeedReader : public testing::Test {
 protected:
  void SetUp() override { UseFeedGlobalLists(); }

  // Reads the fixture; the fetch time is a fixed moment so dates can be told apart.
  bool Read(const QString& aFixture) {
    // ParseFeed receives only the text, so these two go onto the reader beforehand. Items are
    // expected to carry the 4 as their SubscriptionID, and undated ones fall back to the fetch
    // time.
    Reader.SubscriptionID = 4;
    Reader.FetchTime = kFetchTime;
    return Reader.ParseFeed(FeedFixture(aFixture));
  }
  // The reference belongs to the list of the latest parse, so take it again after every new read.
  const TFeedItem& Item(int aIndex) { return *Reader.ItemList[aIndex]; }

  // 45000.25 has an exact binary form, which lets a date taken over from it be compared with plain
  // equality.
  static constexpr double kFetchTime = 45000.25;
  TFeedReader Reader;
};

}  // namespace

// The reader is reused from row to row, so a refused document must also leave the list empty:
// rdf-other-prefix.xml follows a feed that gave one item and still has to show zero.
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
  // An rss element without a channel is refused, whereas a feed that merely has no items is
  // accepted with a count of zero.
  EXPECT_FALSE(Reader.ParseFeed(QStringLiteral("<rss/>")));
  // A channel element may itself be the root, and its capital C does not matter.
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
  // Two items of one feed must not share a hash.
  EXPECT_NE(Item(0).Hash, Item(1).Hash);
  // The page in HTML is built from both levels: the channel title as h2 and the item title as h3.
  EXPECT_TRUE(Item(0).HTML.contains(QStringLiteral("<h2>Loopback News</h2>")));
  EXPECT_TRUE(Item(0).HTML.contains(QStringLiteral("<h3>First story</h3>")));

  ASSERT_TRUE(Read(QStringLiteral("rss2-two-titles.xml")));
  EXPECT_EQ(Item(0).Title, QStringLiteral("Second title wins"));

  ASSERT_TRUE(Read(QStringLiteral("rss2-cdata-escaped.xml")));
  // Items 0 and 1 must both arrive as this markup. Description is the same text with the tags
  // dropped, so it reads "Hello bold world".
  const QString Markup = QStringLiteral("<p>Hello <b>bold</b> world</p>");
  EXPECT_EQ(Item(0).Description_raw, Markup);
  EXPECT_EQ(Item(0).Description, QStringLiteral("Hello bold world"));
  EXPECT_EQ(Item(1).Description_raw, Markup);
  EXPECT_EQ(Item(1).Description, QStringLiteral("Hello bold world"));
  EXPECT_EQ(Item(2).Description, QStringLiteral("OneTwo"));
  // The raw title keeps its entities while Title has them decoded, so &eacute; becomes U+00E9.
  EXPECT_EQ(Item(3).Title_raw, QStringLiteral("Caf&eacute; cr&egrave;me"));
  EXPECT_EQ(Item(3).Title, QStringLiteral("Caf\u00e9 cr\u00e8me"));

  ASSERT_TRUE(Read(QStringLiteral("rss2-empty-item.xml")));
  EXPECT_EQ(Reader.TotalItems, 1);
  EXPECT_EQ(Item(0).Title, QStringLiteral("Kept"));
}

TEST_F(FeedReader, AtomTextConstructsAndLinks) {
  ASSERT_TRUE(Read(QStringLiteral("atom-basic.xml")));
  // The channel title stays in escaped form, unlike an item, which keeps the escaped text in
  // Title_raw and the decoded text in Title.
  EXPECT_EQ(Reader.ChannelInfo.Title, QStringLiteral("Atom &lt;Channel&gt;"));
  EXPECT_EQ(Reader.ChannelInfo.Desc, QStringLiteral("<i>Loopback</i> entries"));
  EXPECT_EQ(Reader.ChannelInfo.Link, QStringLiteral("http://127.0.0.1/atom/"));
  EXPECT_EQ(Item(0).Title_raw, QStringLiteral("1 &lt; 2"));
  EXPECT_EQ(Item(0).Title, QStringLiteral("1 < 2"));
  EXPECT_EQ(Item(0).Link, QStringLiteral("http://127.0.0.1/atom/1"));
  // The guid is independent of the link here; in the RSS and RDF fixtures both tests expect an
  // http address for it.
  EXPECT_EQ(Item(0).guid, QStringLiteral("urn:test:atom:1"));
  EXPECT_EQ(Item(0).Description_raw, QStringLiteral("<p>Summary <b>one</b></p>"));
  EXPECT_EQ(Item(0).Description, QStringLiteral("Summary one"));
  EXPECT_TRUE(Item(0).Contents.contains(QStringLiteral("<p>Body <em>one</em></p>")));
  EXPECT_EQ(Item(1).Subtitle, QStringLiteral("A subtitle"));
  EXPECT_TRUE(Item(1).HTML.contains(QStringLiteral("<h4>A subtitle</h4>")));
}

TEST_F(FeedReader, DatesAreKeptInUTC) {
  // The same moment is expected from the RSS, Atom and RDF fixtures, which shows that the formats
  // end up on one time scale.
  const double June10 = UTCDay(2003, 6, 10, 4, 0, 0);
  ASSERT_TRUE(Read(QStringLiteral("rss2-basic.xml")));
  // Parsed dates are calculated as floating point, hence the small tolerance; the fallback dates
  // further down are taken over unchanged and compared exactly.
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
  // Read does not touch LastModified, so it has to be cleared by hand. Zero counts as no date, and
  // the fetch time is used next.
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
  // Both the finished page and the raw description are searched, without regard to case, because
  // each holds markup.
  for (const char* Gone : {"<script", "alert", "<iframe", "<form", "<input", "<meta", "onerror", "onclick",
                           "javascript:", "<style", "src=\"x\""}) {
    EXPECT_FALSE(Scripted.HTML.contains(QLatin1String(Gone), Qt::CaseInsensitive)) << Gone;
    EXPECT_FALSE(Scripted.Description_raw.contains(QLatin1String(Gone), Qt::CaseInsensitive)) << Gone;
  }
  // Cleaning removes elements and attributes but not the readable text: words inside a form and
  // the caption of a link survive, as do ordinary http and https addresses.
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

  // The document is well formed and has a channel and an item, so only its size can get it
  // refused. The title alone is 17 * 1024 * 1024 = 17,825,792 characters.
  QString Huge = QStringLiteral("<rss><channel><title>Big</title><item><title>");
  Huge += QString(17 * 1024 * 1024, u'x');
  Huge += QStringLiteral("</title></item></channel></rss>");
  EXPECT_FALSE(Reader.ParseFeed(Huge));
}

// A relative link or picture of an item resolves against the xml:base in force, else
// the item's link, else the feed's address; the scheme rule applies after that.
TEST_F(FeedReader, RelativeAddressesResolveAgainstXmlBaseItemLinkOrFeed) {
  // The markup is escaped so that it is plain text to the XML parser and turns into HTML only
  // afterwards. It holds one address from the root, two relative to a folder and one with a scheme
  // that must go.
  const QString Markup = QStringLiteral(
      "&lt;a href=\"/p/2\"&gt;root&lt;/a&gt; &lt;a href=\"doc/3\"&gt;doc&lt;/a&gt; "
      "&lt;img src=\"images/chart.png\"&gt; &lt;a href=\"javascript:alert(1)\"&gt;js&lt;/a&gt;");
  // Placeholders 1 to 3 take an optional xml:base for the feed, the entry and the summary; the
  // fourth takes the markup. The entry always has a link, so these rows also show that xml:base
  // goes before it.
  const QString Atom = QStringLiteral("<feed xmlns=\"http://www.w3.org/2005/Atom\"%1><title>T</title>"
                                      "<entry%2><title>E</title><link href=\"http://item.test/posts/7\"/>"
                                      "<summary type=\"html\"%3>%4</summary></entry></feed>");
  const QString Rss = QStringLiteral("<rss version=\"2.0\"><channel><title>T</title><item><title>E</title>%1"
                                     "<description>%2</description></item></channel></rss>");
  const struct {
    const char* What;
    QString Document;
    QString Root;  // where the three relative addresses resolve
    QString Folder;
  } Cases[] = {
      {"xml:base of the entry", Atom.arg("", " xml:base=\"http://base.test/dir/\"", "", Markup),
       "http://base.test", "http://base.test/dir/"},
      {"xml:base of the feed under a relative one of the summary",
       Atom.arg(" xml:base=\"http://base.test/a/\"", "", " xml:base=\"b/\"", Markup), "http://base.test",
       "http://base.test/a/b/"},
      {"the item's link", Rss.arg("<link>http://item.test/posts/7</link>", Markup), "http://item.test",
       "http://item.test/posts/"},
      {"the feed's address", Rss.arg("", Markup), "http://feed.test", "http://feed.test/feeds/"},
      {"a relative item link, resolved against the feed's address", Rss.arg("<link>/posts/9</link>", Markup),
       "http://feed.test", "http://feed.test/posts/"},
  };
  // Must be set before parsing, since the addresses are already absolute in the parsed items.
  Reader.FeedAddress = QStringLiteral("http://feed.test/feeds/rss.xml");
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.What);
    ASSERT_TRUE(Reader.ParseFeed(Case.Document));
    ASSERT_EQ(Reader.ItemList.Count(), 1);
    const QString& Raw = Item(0).Description_raw;
    EXPECT_TRUE(Raw.contains(QStringLiteral("<a href=\"") + Case.Root + QStringLiteral("/p/2\">root</a>"))) << Raw.toStdString();
    EXPECT_TRUE(Raw.contains(QStringLiteral("<a href=\"") + Case.Folder + QStringLiteral("doc/3\">doc</a>"))) << Raw.toStdString();
    EXPECT_TRUE(Raw.contains(QStringLiteral("<img src=\"") + Case.Folder + QStringLiteral("images/chart.png\">"))) << Raw.toStdString();
    // The refused scheme costs the link its href, but the element and its caption stay.
    EXPECT_TRUE(Raw.contains(u"<a>js</a>")) << Raw.toStdString();
  }
  // The item's own link is stored resolved as well, not just used as a base: /posts/9 replaces the
  // whole path /feeds/rss.xml.
  ASSERT_TRUE(Reader.ParseFeed(Rss.arg("<link>/posts/9</link>", "x")));
  EXPECT_EQ(Item(0).Link, QStringLiteral("http://feed.test/posts/9"));
}
