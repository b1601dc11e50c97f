#include <gtest/gtest.h>

#include "foundation/uFeedRecords.h"

namespace {

const QString kHead = QStringLiteral(
    "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
    "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\"><html><head></head><body>"
    "<div style=\"font-family: 'Segoe UI', Tahoma, Arial, Helvetica, sans-serif\">");
const QString kTail = QStringLiteral("</div></body></html>");
const QString kRule = QStringLiteral("<br clear=\"left\"><hr>");

TFeedImgInfo Image(const QString& aURL, const QString& aTitle, const QString& aLink, const QString& aDesc,
                   const QString& aWidth = {}, const QString& aHeight = {}) {
  TFeedImgInfo Result;
  Result.URL = aURL;
  Result.Title = aTitle;
  Result.Link = aLink;
  Result.Desc = aDesc;
  Result.Width = aWidth;
  Result.Height = aHeight;
  Result.HasInfo = true;
  return Result;
}

}  // namespace

TEST(FeedItemPage, PiecesInTheirOrder) {
  struct TCase {
    const char* Name;
    TFeedChannelInfo Channel;
    TFeedItem Item;
    QString Body;
  };
  std::vector<TCase> Cases;
  Cases.push_back({"empty item, no channel fields", {}, {}, kRule});
  {
    TCase Case{"channel image without size", {}, {}, {}};
    Case.Channel.ImgInfo = Image(QStringLiteral("http://h/i.png"), QStringLiteral("Logo"),
                                 QStringLiteral("http://h/"), QStringLiteral("Home"));
    Case.Body = QStringLiteral(
                    "<a href=\"http://h/\" title=\"Home\"><img src=\"http://h/i.png\" alt=\"Logo\" align=\"left\" "
                    "hspace=\"10\" border=\"0\"></a>") +
                kRule;
    Cases.push_back(Case);
  }
  {
    TCase Case{"item image without link", {}, {}, {}};
    Case.Item.ImgInfo = Image(QStringLiteral("http://h/p.png"), QStringLiteral("Pic"), {}, QStringLiteral("D"),
                              QStringLiteral("40"), QStringLiteral("30"));
    Case.Body = kRule + QStringLiteral(
                            "<img src=\"http://h/p.png\" alt=\"Pic\" align=\"left\" hspace=\"10\" border=\"0\" "
                            "width=\"40\" height=\"30\">");
    Cases.push_back(Case);
  }
  {
    TCase Case{"every piece", {}, {}, {}};
    Case.Channel.Title = QStringLiteral("Chan");
    Case.Channel.Desc = QStringLiteral("About <i>it</i>");
    Case.Channel.Link = QStringLiteral("http://h/?a=1&b=2");
    Case.Item.ImgInfo = Image(QStringLiteral("http://h/p.png"), QStringLiteral("P\"q"), QStringLiteral("http://h/l"),
                              QStringLiteral("Caf&eacute;"));
    Case.Item.Title_raw = QStringLiteral("T &lt; U");
    Case.Item.Subtitle_raw = QStringLiteral("Sub");
    Case.Item.Description_raw = QStringLiteral("<p>Desc</p>");
    Case.Item.Contents = QStringLiteral("<p>Body</p>");
    Case.Item.Link = QStringLiteral("http://h/item");
    Case.Body = QStringLiteral(
                    "<h2>Chan</h2>About <i>it</i>&nbsp;<a href=\"http://h/?a=1&amp;b=2\" "
                    "style=\"text-decoration: none\">&gt;&gt;&gt;</a>") +
                kRule +
                QStringLiteral(
                    "<a href=\"http://h/l\" title=\"Caf&eacute;\"><img src=\"http://h/p.png\" alt=\"P&quot;q\" "
                    "align=\"left\" hspace=\"10\" border=\"0\"></a><h3>T &lt; U</h3><h4>Sub</h4><p>Desc</p>"
                    "<br clear=\"left\"><br><p>Body</p><br><a href=\"http://h/item\" "
                    "style=\"text-decoration: none\">&gt;&gt;&gt;</a>");
    Cases.push_back(Case);
  }
  for (TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    Case.Item.HTML = QStringLiteral("left over");
    EXPECT_TRUE(Case.Item.CalculateContent(Case.Channel));
    EXPECT_EQ(Case.Item.HTML, kHead + Case.Body + kTail);
  }
}

TEST(FeedItemPage, AttributeValuesAreEscapedButReferencesStay) {
  const struct {
    QString In, Out;
  } Cases[] = {
      {QStringLiteral("a\"b<c"), QStringLiteral("a&quot;b&lt;c")},
      {QStringLiteral("x&y"), QStringLiteral("x&amp;y")},
      {QStringLiteral("&eacute;&#233;&#xE9;"), QStringLiteral("&eacute;&#233;&#xE9;")},
      {QStringLiteral("&#;&x;&"), QStringLiteral("&amp;#;&x;&amp;")},
  };
  for (const auto& Case : Cases) EXPECT_EQ(FeedAttributeValue(Case.In), Case.Out) << Case.In.toStdString();
}

TEST(FeedItemFlags, DescriptionRuleIsCaseSensitive) {
  TArticlesFlagsCfgArray Rules;
  Rules[2].Field = LABEL_FIELD_RECIPIENTS;  // the second text: the description
  Rules[2].SearchStr = QStringLiteral("Release");
  Rules[5].Field = LABEL_FIELD_SUBJECT;  // a third text that feeds never have
  Rules[5].SearchStr = QStringLiteral("e");
  TFeedItem Same;
  Same.Title = QStringLiteral("Title");
  Same.Description = QStringLiteral("New Release today");
  Same.CalculateFlags(Rules);
  EXPECT_EQ(Same.Flags, (MSG_FLAG_LABEL0 << 2) | 0x80);
  TFeedItem Other;
  Other.Description = QStringLiteral("new release today");
  Other.CalculateFlags(Rules);
  EXPECT_EQ(Other.Flags, 0x80);
  TFeedItem TitleOnly;
  TitleOnly.Title = QStringLiteral("Release");
  TitleOnly.CalculateFlags(Rules);
  EXPECT_EQ(TitleOnly.Flags, 0x80);
}

TEST(FeedItemCopy, CopiesEveryFieldAndRefusesNone) {
  TFeedItem Source;
  Source.id = 7;
  Source.SubscriptionID = 3;
  Source.Title = QStringLiteral("t");
  Source.Description = QStringLiteral("d");
  Source.Subtitle = QStringLiteral("s");
  Source.Contents = QStringLiteral("c");
  Source.Title_raw = QStringLiteral("tr");
  Source.Description_raw = QStringLiteral("dr");
  Source.Subtitle_raw = QStringLiteral("sr");
  Source.HTML = QStringLiteral("<html/>");
  Source.Link = QStringLiteral("l");
  Source.guid = QStringLiteral("g");
  Source.Date = 12.5;
  Source.Flags = 0x80;
  Source.Hash = 99;
  Source.ImgInfo = Image(QStringLiteral("u"), QStringLiteral("i"), QStringLiteral("k"), QStringLiteral("e"));
  TFeedItem Copy;
  ASSERT_TRUE(Copy.CopyFromItem(&Source));
  EXPECT_EQ(Copy.HTML, Source.HTML);
  EXPECT_EQ(Copy.Subtitle, Source.Subtitle);
  EXPECT_EQ(Copy.Subtitle_raw, Source.Subtitle_raw);
  EXPECT_EQ(Copy.Title_raw, Source.Title_raw);
  EXPECT_EQ(Copy.Description_raw, Source.Description_raw);
  EXPECT_EQ(Copy.Contents, Source.Contents);
  EXPECT_EQ(Copy.guid, Source.guid);
  EXPECT_EQ(Copy.Hash, Source.Hash);
  EXPECT_EQ(Copy.Date, Source.Date);
  EXPECT_EQ(Copy.ImgInfo.URL, Source.ImgInfo.URL);
  EXPECT_TRUE(Copy.ImgInfo.HasInfo);
  EXPECT_FALSE(Copy.CopyFromItem(nullptr));
  EXPECT_EQ(Copy.id, 7);
  Copy.Initialize();
  EXPECT_EQ(Copy.id, -1);
  EXPECT_TRUE(Copy.HTML.isEmpty());
  EXPECT_FALSE(Copy.ImgInfo.HasInfo);
}
