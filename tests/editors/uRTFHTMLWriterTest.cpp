/*
 * Checks how the HTML writer opens, closes and reopens elements when formatting changes between
 * runs, and how it joins bytes and character halves that arrive in pieces. Body and PlainBody
 * convert a document, check its tag nesting and return only the markup between the page opening
 * and its end, for pages with and without the Arial header. ExpectConversions runs rows of RTF
 * through PlainBody and compares the plain text as well. The elements nest in a fixed order, list
 * and alignment outside, then font, then styles, so a change in an inner one must leave the outer
 * ones open.
 */
#include <gtest/gtest.h>

#include "RTFTestSupport.h"

namespace {
// The \rtf group is left open for each test to close. Entry 0 of the colour table is empty, so
// \cf1 picks the second entry, and the space at the end only delimits \cf1.
const QString kHeader = QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red0\\green128\\blue255;}\\f0\\fs24\\cf1 ");
// The element that the header's words lead to: 0, 128 and 255 are 00, 80 and FF, and \fs24 gives
// size 3.
const QString kFont = QStringLiteral("<font color='#0080FF' size='3' face='Arial'>");

// Returns what stands inside the page. The checks do not abort, since the fatal gtest macros need
// a function returning void; after a failure the caller still gets a string to compare.
QString Body(const QString& aRTF) {
  const QString html = ConvertRTF(aRTF).HTML;
  EXPECT_EQ(TagNestingError(html), QString()) << html.toStdString();
  const QString opening = PageOpening(QStringLiteral("Arial"), 16);
  EXPECT_TRUE(html.startsWith(opening)) << html.toStdString();
  return html.mid(opening.size(), html.size() - opening.size() - 14);
}
}  // namespace

TEST(RTFHTMLWriter, RunsThatDifferOnlyInBoldKeepTheListAndAlignmentOpen) {
  // Only the font element is closed and reopened around the bold run. The list item stays open,
  // and the centring sits in the style of the ul, so no div is written.
  EXPECT_EQ(Body(kHeader + QStringLiteral("{\\*\\pn\\pnlvlblt{\\pntxtb\\'B7}}\\qc one \\b two\\par}")),
            QStringLiteral("<ul style='margin : 0px; padding-left : 20px; text-align : center'><li>") + kFont +
                QStringLiteral("one </font>") + kFont + QStringLiteral("<b>two</b></font></li></ul>"));
  // One div spans all three runs, because the alignment does not change between them.
  EXPECT_EQ(Body(kHeader + QStringLiteral("\\qr one \\b two\\b0\\i three}")),
            QStringLiteral("<div align='right'>") + kFont + QStringLiteral("one </font>") + kFont +
                QStringLiteral("<b>two</b></font>") + kFont + QStringLiteral("<i>three</i></font></div>"));
  EXPECT_TRUE(Body(kHeader + QStringLiteral("\\qj x}")).startsWith(u"<div align='justify'>"));
}

TEST(RTFHTMLWriter, CodePagesDecodeApartAndRunsOfOnePageTogether) {
  // 0xB1 is a plus-minus sign in 1252 and a half-width katakana in 932.
  EXPECT_EQ(Body(kHeader + QStringLiteral("\\'b1{\\fcharset128\\'b1}}")),
            kFont + QStringLiteral("&plusmn;&#xFF71;</font>"));
  // The lead byte 82 and its trail byte A0 stand in separate groups. They are joined before
  // decoding because both runs use the same page; decoded one by one they could not give U+3042.
  EXPECT_EQ(Body(kHeader + QStringLiteral("{\\fcharset128\\'82}{\\fcharset128\\'a0}}")), kFont + QStringLiteral("&#x3042;</font>"));
}

// Sizes are in half points: \fs14 is 7 pt and gives size 0, \fs15 is 7.5 pt and gives size 1. The
// page itself still opens with 16px, from the \fs24 in the header.
TEST(RTFHTMLWriter, FontAttributes) {
  // 7 pt is below size 1; unknown faces and colours give empty and black.
  EXPECT_EQ(Body(kHeader + QStringLiteral("\\fs14 a\\fs15 b\\f5\\cf9 c}")),
            QStringLiteral("<font color='#0080FF' size='0' face='Arial'>a</font>"
                           "<font color='#0080FF' size='1' face='Arial'>b</font>"
                           "<font color='#000000' size='1' face=''>c</font>"));
  // A face holding quotes or markup characters stays inside its attribute.
  const QString html = ConvertRTF(QStringLiteral("{\\rtf1{\\fonttbl{\\f0 O'Brien\"><b>x&y;}}\\f0\\fs24 t}")).HTML;
  // Quotes, < and & are replaced by references. A > can stay, as it does not end a quoted
  // attribute value.
  EXPECT_TRUE(html.contains(u"face='O&#39;Brien&quot;>&lt;b>x&amp;y'>t</font>")) << html.toStdString();
  EXPECT_TRUE(html.contains(u"font-family : \"O&#39;Brien&quot;>&lt;b>x&amp;y\";")) << html.toStdString();
  EXPECT_EQ(TagNestingError(html), QString());
}

TEST(RTFHTMLWriter, ElementsOpenedWithoutAFontAreClosedToo) {
  // No size: the styles and the list are closed at each change, innermost first.
  EXPECT_EQ(ConvertRTF(QStringLiteral("{\\rtf1\\b a\\i b\\b0\\i0 c}")).HTML,
            PageOpening(QString(), 9) + QStringLiteral("<b>a</b><i><b>b</b></i>c</body></html>"));
  const QString list = ConvertRTF(QStringLiteral("{\\rtf1{\\*\\pn\\pnlvlblt{\\pntxtb\\'B7}}\\qc a\\par b\\par\\pard c}")).HTML;
  EXPECT_EQ(list, PageOpening(QString(), 9) +
                      QStringLiteral("<ul style='margin : 0px; padding-left : 20px; text-align : center'><li>a</li><li>b</li></ul>c"
                                     "</body></html>"));
  // A div opened inside a list item closes with the list, and opens again after it.
  const QString nested = ConvertRTF(kHeader + QStringLiteral("\\qc a{\\*\\pn\\pnlvlblt{\\pntxtb\\'B7}}b\\par\\pnlvlbody c}")).HTML;
  // Only the nesting is checked for this document, not the exact markup.
  EXPECT_EQ(TagNestingError(nested), QString()) << nested.toStdString();
}

namespace {
// The body of a page without a font table: what stands between the opening and the end.
QString PlainBody(const QString& aRTF) {
  const QString html = ConvertRTF(aRTF).HTML;
  EXPECT_EQ(TagNestingError(html), QString()) << html.toStdString();
  const QString opening = PageOpening(QString(), 9);
  // Both ends are checked here, as the cut in the next step works by length alone.
  EXPECT_TRUE(html.startsWith(opening) && html.endsWith(u"</body></html>")) << html.toStdString();
  return html.mid(opening.size(), html.size() - opening.size() - 14);
}

// RTF text between a document's start and its end, and what it converts to.
struct TConversionRow {
  const char* what;
  QString rtf;
  // Without the ending that all rows of a table share; ExpectConversions adds it.
  QString html;
  // The complete plain text, to which nothing is added.
  QString text;
};

// Puts each row between the same start and end. aHTMLEnd is what aEnd adds to the HTML: a closing
// \par gives <br> there but leaves nothing in the plain text, so the text has no such parameter.
void ExpectConversions(std::initializer_list<TConversionRow> aRows, const QString& aStart, const QString& aEnd,
                       const QString& aHTMLEnd) {
  for (const TConversionRow& row : aRows) {
    SCOPED_TRACE(row.what);
    const QString rtf = aStart + row.rtf + aEnd;
    EXPECT_EQ(PlainBody(rtf).toStdString(), (row.html + aHTMLEnd).toStdString());
    EXPECT_EQ(ConvertRTF(rtf).Text.toStdString(), row.text.toStdString());
  }
}
}  // namespace

// A character beyond the BMP is two \u words; it leaves as one reference, and a half
// without its partner as one replacement character.
TEST(RTFHTMLWriter, SurrogatePairsBecomeOneCharacter) {
  ExpectConversions({
      {"an emoji typed in the composer", QStringLiteral("\\u-10179?\\u-8704?"), QStringLiteral("&#x1F600;"),
       QStringLiteral(u"\U0001F600")},
      {"a CJK extension B character", QStringLiteral("\\u-10174?\\u-8265?"), QStringLiteral("&#x20BB7;"),
       QStringLiteral(u"\U00020BB7")},
      {"a pair across a line break of the writer", QStringLiteral("\\u-10179?\r\n\\u-8704?"),
       QStringLiteral("&#x1F600;"), QStringLiteral(u"\U0001F600")},
      {"a lone high half", QStringLiteral("\\u-10179?x"), QStringLiteral("&#xFFFD;x"), QStringLiteral(u"\uFFFDx")},
      {"a lone low half", QStringLiteral("x\\u-8704?"), QStringLiteral("x&#xFFFD;"), QStringLiteral(u"x\uFFFD")},
      {"halves in the wrong order", QStringLiteral("\\u-8704?\\u-10179?"), QStringLiteral("&#xFFFD;&#xFFFD;"),
       QStringLiteral(u"\uFFFD\uFFFD")},
      {"two high halves, then the low one", QStringLiteral("\\u-10179?\\u-10179?\\u-8704?"),
       QStringLiteral("&#xFFFD;&#x1F600;"), QStringLiteral(u"\uFFFD\U0001F600")},
      {"a character of the BMP", QStringLiteral("\\u8364?"), QStringLiteral("&#x20AC;"), QStringLiteral(u"\u20AC")},
  }, QStringLiteral("{\\rtf1\\ansi \\uc1"), QStringLiteral("\\par}"), QStringLiteral("<br>"));
}

// Cells end with \cell and rows with \row: a table in HTML, tabs and line ends in text.
TEST(RTFHTMLWriter, TablesKeepTheirCellsAndRows) {
  // Shared by the first two rows, which must give the same table whether or not \intbl and a
  // second \trowd are written.
  const QString twoByThree = QStringLiteral("<table><tr><td>A1</td><td>B1</td><td>C1</td></tr>"
                                            "<tr><td>A2</td><td>B2</td><td>C2</td></tr></table>after<br>");
  // In the text each \cell gives a tab, and \row directly after \cell gives a line end in place of
  // that tab. An empty cell therefore shows as two tabs in a row. When \trowd words stand between
  // the last \cell and \row, the tab stays in front of the line end. In the HTML, open styles and
  // divs are closed at each cell border and opened again where the next text needs them.
  ExpectConversions({
      {"a 2 x 3 table as word processors write it",
       QStringLiteral("\\trowd\\cellx1000\\cellx2000\\cellx3000\r\n\\pard\\intbl A1\\cell B1\\cell C1\\cell\\row\r\n"
                      "\\trowd\\cellx1000\\cellx2000\\cellx3000\r\n\\pard\\intbl A2\\cell B2\\cell C2\\cell\\row\r\n"
                      "\\pard after\\par"),
       twoByThree, QStringLiteral("A1\tB1\tC1\r\nA2\tB2\tC2\r\nafter")},
      {"the same without \\intbl and with one \\trowd",
       QStringLiteral("\\trowd A1\\cell B1\\cell C1\\cell\\row A2\\cell B2\\cell C2\\cell\\row\\pard after\\par"),
       twoByThree, QStringLiteral("A1\tB1\tC1\r\nA2\tB2\tC2\r\nafter")},
      {"an empty cell", QStringLiteral("\\trowd\\pard\\intbl A1\\cell\\cell C1\\cell\\row\\pard x"),
       QStringLiteral("<table><tr><td>A1</td><td></td><td>C1</td></tr></table>x"),
       QStringLiteral("A1\t\tC1\r\nx")},
      {"formatting inside cells opens again in each",
       QStringLiteral("\\b x\\trowd\\pard\\intbl A\\cell B\\b0\\cell\\row\\pard y"),
       QStringLiteral("<b>x</b><table><tr><td><b>A</b></td><td><b>B</b></td></tr></table>y"),
       QStringLiteral("xA\tB\r\ny")},
      {"row properties written again before \\row",
       QStringLiteral("\\trowd\\pard\\intbl A\\cell B\\cell\\trowd\\cellx1\\cellx2\\row\\pard z"),
       QStringLiteral("<table><tr><td>A</td><td>B</td></tr></table>z"), QStringLiteral("A\tB\t\r\nz")},
      {"an aligned paragraph around the table",
       QStringLiteral("\\qc x\\trowd\\pard\\intbl\\qc A\\cell\\row\\pard\\qc y"),
       QStringLiteral("<div align='center'>x</div><table><tr><td><div align='center'>A</div></td></tr></table>"
                      "<div align='center'>y</div>"),
       QStringLiteral("xA\r\ny")},
  }, QStringLiteral("{\\rtf1\\ansi "), QStringLiteral("}"), QString());
}
