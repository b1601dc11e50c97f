/*
 * Converts small HTML strings with HtmlToPlainText and compares the whole result, then asks a
 * converter for the same through its interface.
 */
#include <gtest/gtest.h>

#include "ParsedDocument.h"
#include "html/document/uHtmlToText.h"

TEST(HtmlToText, TextBelowBodyWithFoldedWhiteSpace) {
  CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/"));
  struct TCase {
    const char* Name;
    QString HTML;
    QString Text;
  };
  // Neighbouring elements are joined with nothing between them, so two paragraphs give "OneTwo".
  // Each run of blanks, tabs and line breaks becomes one blank, also at the ends: "\r\n
  // a\tb\r\n\r\nc  " gives " a b c ".
  const TCase Cases[] = {
      {"empty", {}, {}},
      {"implied body around bare text", QStringLiteral("plain words"), QStringLiteral("plain words")},
      {"head and title left out",
       QStringLiteral("<html><head><title>Title</title></head><body><p>One</p><p>Two</p></body></html>"),
       QStringLiteral("OneTwo")},
      {"white space folded, not trimmed", QStringLiteral("<body>\r\n  a\tb\r\n\r\nc  </body>"),
       QStringLiteral(" a b c ")},
      {"entities decoded", QStringLiteral("<p>a &lt; b &amp; c</p>"), QStringLiteral("a < b & c")},
      {"nested elements in order", QStringLiteral("<div>x<b>y<i>z</i></b>w</div>"), QStringLiteral("xyzw")},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    EXPECT_EQ(HtmlToPlainText(Case.HTML), Case.Text);
  }
  // A converter is what the message views ask.
  THtmlTextConverter Converter;
  EXPECT_EQ(static_cast<IHtmlTextConverter&>(Converter).HtmlToText(QStringLiteral("<p>v</p>")), QStringLiteral("v"));
}
