// The link search on fixture heads: the favicon and large-icon choice and the
// feed links, as the render process answers the Chromium tab.
#include <gtest/gtest.h>

#include "foundation/uGlobalVarInitialization.h"
#include "support/web/FixtureRenderDom.h"
#include "web/chromium/render/uLinkSearch.h"

namespace {

const QString kBase = QStringLiteral("https://icons.test/dir/page.html");

class LinkSearch : public testing::Test {
 protected:
  static void SetUpTestSuite() { CreateMimeTypeLists(); }

  static std::shared_ptr<TFixtureRenderDocument> Head(const QString& aHead) {
    auto page = TFixtureRenderDocument::Parse(QStringLiteral("<html><head>%1</head><body/></html>").arg(aHead), kBase);
    EXPECT_NE(page, nullptr) << aHead.toStdString();
    return page;
  }

  static QStringList Icons(const QString& aHead) {
    const TRenderMessage message = SearchFavicons(*Head(aHead));
    EXPECT_EQ(message.Name, QStringLiteral("searchfaviconcefmsg"));
    QStringList icons;
    for (const QVariant& value : message.Arguments) icons << value.toString();
    return icons;
  }
};

TEST_F(LinkSearch, FaviconAndLargeIconChoice) {
  struct TCase {
    const char* Head;
    const char* Favicon;
    const char* Large;
  };
  const TCase cases[] = {
      {R"(<link rel="apple-touch-icon" href="/touch.png" sizes="180x180"/>)"
       R"(<link rel="icon" href="/i32.png" sizes="32x32"/>)",
       "https://icons.test/i32.png", "https://icons.test/touch.png"},
      {R"(<link rel="icon" href="a.png" sizes="32x32"/><link rel="shortcut icon" href="b.ico" sizes="16x16"/>)",
       "https://icons.test/dir/b.ico", "https://icons.test/dir/a.png"},
      // "any" drops the link; the first size of a list counts.
      {R"(<link rel="icon" href="all.svg" sizes="any"/><link rel="icon" href="two.ico" sizes="16x16 32x32"/>)",
       "https://icons.test/dir/two.ico", "https://icons.test/dir/two.ico"},
      // Without any valid size, the first large-icon candidate.
      {R"(<link rel="icon" href="f.ico"/><meta property="og:image" content=" /og.jpg "/>)",
       "https://icons.test/dir/f.ico", "https://icons.test/og.jpg"},
      {R"(<meta name="msapplication-TileImage" content="tile.png"/><link rel="ICON" href="f.ico"/>)",
       "https://icons.test/dir/f.ico", "https://icons.test/dir/tile.png"},
      // A type that is no image is skipped; an empty address too.
      {R"(<link rel="icon" href="x.css" type="text/css"/><link rel="icon" href=" "/>)"
       R"(<link rel="icon" href="y.png" type="image/png"/>)",
       "https://icons.test/dir/y.png", "https://icons.test/dir/y.png"},
      {R"(<title>none</title>)", "", ""},
      // Only direct children of the head count.
      {R"(<noscript><link rel="icon" href="deep.png"/></noscript>)", "", ""},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(Icons(QString::fromUtf8(c.Head)), QStringList({QString::fromUtf8(c.Favicon), QString::fromUtf8(c.Large)}))
        << c.Head;
}

TEST_F(LinkSearch, APageWithoutHeadStillAnswersWithTwoEmptyAddresses) {
  const auto page = TFixtureRenderDocument::Parse(QStringLiteral("<html><body/></html>"), kBase);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(SearchFavicons(*page).Arguments, QVariantList({QString(), QString()}));
  EXPECT_FALSE(SearchFeeds(*page).has_value());
}

TEST_F(LinkSearch, FeedsInDocumentOrderWithTheirTitles) {
  const auto page = Head(QStringLiteral(
      R"(<link rel="alternate" type="application/rss+xml" href="/rss" title=" News "/>)"
      R"(<link rel="alternate" type="text/html" href="/fr" title="French"/>)"
      R"(<link rel="stylesheet alternate" type="application/atom+xml" href="atom.xml" title="   "/>)"
      R"(<link rel="alternate" href="/untyped.xml"/>)"
      R"(<link rel="alternate" type="application/rdf+xml" href="rdf"/>)"));
  const std::optional<TRenderMessage> feeds = SearchFeeds(*page);
  ASSERT_TRUE(feeds.has_value());
  EXPECT_EQ(feeds->Name, QStringLiteral("searchfeedscefmsg"));
  EXPECT_EQ(feeds->Arguments,
            QVariantList({3, QStringLiteral("https://icons.test/rss"), QStringLiteral("News"),
                          QStringLiteral("https://icons.test/dir/atom.xml"),
                          QStringLiteral("https://icons.test/dir/atom.xml"), QStringLiteral("https://icons.test/dir/rdf"),
                          QStringLiteral("https://icons.test/dir/rdf")}));
}

TEST_F(LinkSearch, NoFeedLinksSendNoFeedMessage) {
  EXPECT_FALSE(SearchFeeds(*Head(QStringLiteral(R"(<link rel="icon" href="f.ico"/>)"))).has_value());
}

TEST(LinkKeywords, AreSpaceSeparatedAndCaseInsensitive) {
  EXPECT_TRUE(HasLinkKeyword(QStringLiteral("shortcut icon"), u"icon"));
  EXPECT_TRUE(HasLinkKeyword(QStringLiteral("SHORTCUT  Icon"), u"icon"));
  EXPECT_FALSE(HasLinkKeyword(QStringLiteral("apple-touch-icon"), u"icon"));
  EXPECT_FALSE(HasLinkKeyword(QString(), u"icon"));
}

}  // namespace
