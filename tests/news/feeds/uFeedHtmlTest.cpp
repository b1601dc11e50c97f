#include <gtest/gtest.h>

#include "FeedTestSupport.h"
#include "html/document/uHtmlToText.h"
#include "news/feeds/uFeedHtml.h"

TEST(FeedPlainText, FastPathGivesWhatTheEngineGives) {
  UseFeedGlobalLists();
  const QString Texts[] = {
      QStringLiteral("plain"),          QStringLiteral("  leading and trailing  "),
      QStringLiteral("tab\there"),      QStringLiteral("line\r\nbreaks\n\nand\fform feed"),
      QStringLiteral("caf\u00e9 > ok"), QStringLiteral("\u00a0non-breaking\u00a0space"),
      QStringLiteral(" "),
  };
  const QString Head = QStringLiteral(
      "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
      "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\"><html><head></head><body>");
  for (const QString& Text : Texts) {
    QString Fast;
    const bool FastResult = HTMLToPlainText(Text, Fast);
    const QString Engine = HtmlToPlainText(Head + Text + QStringLiteral("</body></html>"));
    EXPECT_EQ(Fast, Engine) << Text.toStdString();
    EXPECT_EQ(FastResult, !Engine.isEmpty());
  }
  QString Out = QStringLiteral("old");
  EXPECT_FALSE(HTMLToPlainText(QString(), Out));
  EXPECT_TRUE(Out.isEmpty());
  EXPECT_TRUE(HTMLToPlainText(QStringLiteral("<p>a</p>\n<p>b &amp; c</p>"), Out));
  EXPECT_EQ(Out, QStringLiteral("a b & c"));
}

TEST(FeedSanitizer, KeepsMarkupDropsWhatIsActive) {
  UseFeedGlobalLists();
  const struct {
    const char* Name;
    QString In, Out;
  } Cases[] = {
      {"plain text stays as written", QStringLiteral("a &amp; b &eacute;"), QStringLiteral("a &amp; b &eacute;")},
      {"ordinary markup", QStringLiteral("<p>Hi <b>you</b></p><br>"), QStringLiteral("<p>Hi <b>you</b></p><br>")},
      {"script and style go with their text", QStringLiteral("a<script>x()</script><style>p{}</style>b"),
       QStringLiteral("ab")},
      {"event handlers go", QStringLiteral("<p onclick=\"x()\" class=\"c\">t</p>"),
       QStringLiteral("<p class=\"c\">t</p>")},
      {"links keep web and mail addresses",
       QStringLiteral("<a href=\"javascript:x()\">j</a><a href=\"mailto:a@b\">m</a><a href=\"HTTPS://h/\">h</a>"),
       QStringLiteral("<a>j</a><a href=\"mailto:a@b\">m</a><a href=\"HTTPS://h/\">h</a>")},
      {"images keep web and data image sources",
       QStringLiteral("<img src=\"file:///etc/x\"><img src=\"data:image/png;base64,AA\"><img src=\"data:text/html,x\">"),
       QStringLiteral("<img><img src=\"data:image/png;base64,AA\"><img>")},
      {"form goes, its text stays", QStringLiteral("<form action=\"http://h/\"><input name=\"q\">Ask</form>"),
       QStringLiteral("Ask")},
      {"frames, objects and head elements go",
       QStringLiteral("<iframe src=\"http://h/\"></iframe><object data=\"x\"></object><embed src=\"y\">"
                      "<meta http-equiv=\"refresh\" content=\"0\"><link rel=\"stylesheet\" href=\"z\"><base href=\"http://h/\">ok"),
       QStringLiteral("ok")},
      {"attribute values escaped", QStringLiteral("<p title='a\"b&amp;c'>t</p>"),
       QStringLiteral("<p title=\"a&quot;b&amp;c\">t</p>")},
      // Escaped markup is text: it comes out escaped again, never as an element.
      {"escaped text in markup stays text", QStringLiteral("<p>1 &lt; 2 &amp;&amp; 3 &gt; 2</p>"),
       QStringLiteral("<p>1 &lt; 2 &amp;&amp; 3 &gt; 2</p>")},
      {"an escaped script stays text", QStringLiteral("<b>x</b> &lt;script&gt;alert(1)&lt;/script&gt;"),
       QStringLiteral("<b>x</b> &lt;script&gt;alert(1)&lt;/script&gt;")},
      {"escaped text without markup is left alone", QStringLiteral("a &lt;b&gt; c"),
       QStringLiteral("a &lt;b&gt; c")},
      {"named references become their letters", QStringLiteral("<i>caf&eacute;</i>"),
       QStringLiteral("<i>caf\u00e9</i>")},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    EXPECT_EQ(SanitizeFeedHTML(Case.In).toStdString(), Case.Out.toStdString());
  }
}
