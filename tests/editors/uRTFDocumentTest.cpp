/*
 * Takes complete RTF documents through TRTFDocument and compares the finished HTML, the headless
 * form used for a signature block, and the tables and properties read on the way. A document is
 * used in a fixed order: ParseString builds the tree, ProcessDoc works out the formatting, and
 * only then are the HTML strings fetched. Some tests do this by hand to reach the document itself,
 * others leave it to ConvertRTF. The last ones cover defaults, missing table entries and malformed
 * input, where the part that could be read must still convert.
 */
#include <gtest/gtest.h>

#include "RTFTestSupport.h"
#include "editors/rtf/uRTFContolWord.h"
#include "editors/rtf/uRTFDocument.h"

namespace {
// The style is the same on the body element and on the headless div. The 13px belong to \fs18,
// which is also size 2 in the font element.
const QString kSegoe = QStringLiteral("margin : 0px; padding : 0px; font-family : \"Segoe UI\"; font-size : 13px");
}  // namespace

TEST(RTFDocument, WorkedExampleOfTwoWords) {
  // The colour table opens with a bare semicolon, which makes an empty entry 0, so \cf1 means the
  // red entry. The \cf0\b0 before \par does not close the bold run by itself: no text follows it,
  // and the <br> still lands inside the <b>.
  const QString rtf = QStringLiteral(
      "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\fnil\\fcharset0 Segoe UI;}}\r\n"
      "{\\colortbl ;\\red255\\green0\\blue0;}\r\n"
      "{\\*\\generator Riched20 10.0.19041}\\viewkind4\\uc1 \r\n"
      "\\pard\\f0\\fs18 Hello \\cf1\\b World\\cf0\\b0\\par\r\n}\r\n");
  TRTFDocument document;
  ASSERT_TRUE(document.ParseString(rtf));
  document.ProcessDoc();
  // The signature is inserted as markup, unescaped, just before the end of the body. The headless
  // form leaves it out.
  document.SetSignature(QStringLiteral("<p>sig</p>"));
  const QString content = QStringLiteral(
      "<font color='#000000' size='2' face='Segoe UI'>Hello </font>"
      "<font color='#FF0000' size='2' face='Segoe UI'><b>World<br></b></font>");
  EXPECT_EQ(document.GetAsHTMLString(),
            QStringLiteral("<html><body style='") + kSegoe + QStringLiteral("'>") + content +
                QStringLiteral("<p>sig</p></body></html>"));
  EXPECT_EQ(document.GetAsHeadlessHTMLString(),
            QStringLiteral("<div style='") + kSegoe + QStringLiteral("' id='MsgSig'>") + content + QStringLiteral("</div>"));
  EXPECT_EQ(document.FontInfoList().size(), 1);
  EXPECT_EQ(document.FontInfoList().first().CodePage, 1252);
  ASSERT_EQ(document.ColorInfoList().size(), 2);
  // Red sits in the lowest byte: \red255\green0\blue0 is stored as 0000FF and written to HTML as
  // #FF0000.
  EXPECT_EQ(document.SearchColor(1), 0xFFu);
  EXPECT_EQ(document.DefLaguage(), 1033);
  EXPECT_EQ(document.Version(), 1);
}

TEST(RTFDocument, WorkedExampleOfAList) {
  // The \pntext groups hold a ready-made bullet and tab for readers without list support. They
  // must not show up in the items, since the li element already draws the bullet.
  const QString rtf = QStringLiteral(
      "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Calibri;}{\\f1\\fnil\\fcharset2 Symbol;}}\r\n"
      "\\viewkind4\\uc1\\pard{\\pntext\\f1\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'B7}}"
      "\\fi-360\\li720\\f0\\fs22 One\\par\r\n{\\pntext\\f1\\'B7\\tab}Two\\par\r\n\\pard\r\n}\r\n");
  const QString font = QStringLiteral("<font color='#000000' size='3' face='Calibri'>");
  // Two items come out although the numbering group is written only before the first one.
  const QString content = QStringLiteral("<ul style='margin : 0px; padding-left : 20px'><li>") + font +
                          QStringLiteral("One</font></li><li>") + font + QStringLiteral("Two</font></li></ul>");
  const TRTFConversion result = ConvertRTF(rtf);
  EXPECT_EQ(result.HTML, PageOpening(QStringLiteral("Calibri"), 16) + content + QStringLiteral("</body></html>"));
  EXPECT_EQ(result.Headless,
            QStringLiteral("<div style='margin : 0px; padding : 0px; font-family : \"Calibri\"; font-size : 16px' id='MsgSig'>") +
                content + QStringLiteral("</div>"));
}

TEST(RTFDocument, EmptyTextAndTextOutsideTheRTFGroup) {
  // Empty input parses, but gives an empty string and not an empty page.
  const TRTFConversion empty = ConvertRTF(QString());
  EXPECT_TRUE(empty.Parsed);
  EXPECT_EQ(empty.HTML, QString());
  EXPECT_EQ(empty.Headless, QString());
  // Text and groups after the end of the \rtf group are accepted by the parser and left out of the
  // output.
  const TRTFConversion outside = ConvertRTF(QStringLiteral("{\\rtf1 in}out{\\b more}"));
  EXPECT_TRUE(outside.Parsed);
  EXPECT_EQ(outside.HTML, PageOpening(QString(), 9) + QStringLiteral("in</body></html>"));
}

TEST(RTFDocument, UnknownWordStaysInTheTree) {
  TRTFDocument document;
  ASSERT_TRUE(document.ParseString(QStringLiteral("{\\rtf1\\Frobnicate-12 x}")));
  // ParseString alone builds the tree, so ProcessDoc is not needed here. The first child of the
  // group is \rtf1 and the word under test follows it.
  const auto* group = static_cast<const TRTFGroup*>(document.firstChild());
  const auto* word = dynamic_cast<const TRTFContolWord*>(group->firstChild()->nextSibling());
  ASSERT_TRUE(word);
  EXPECT_EQ(word->Name(), u"Frobnicate");
  // A word that is not recognised gets tag 4095 and keeps its name as written, capital included.
  EXPECT_EQ(word->Tag(), 4095);
  EXPECT_EQ(word->Parameter(), -12);
  // The space after the number belongs to the word as its delimiter, so it is not part of the text
  // x.
  EXPECT_TRUE(word->SpaceDel());
}

TEST(RTFDocument, DefaultsAndTables) {
  // Without \fs: the smallest row's 9px and no font element.
  EXPECT_EQ(ConvertRTF(QStringLiteral("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\b x}")).HTML,
            PageOpening(QStringLiteral("Arial"), 9) + QStringLiteral("<b>x</b></body></html>"));
  // \plain without a white entry: no colour (black), and the font element still closes.
  EXPECT_EQ(ConvertRTF(QStringLiteral("{\\rtf1{\\colortbl;\\red255\\green0\\blue0;}\\fs24\\cf1 a\\plain\\fs24 b}")).HTML,
            PageOpening(QString(), 16) + QStringLiteral("<font color='#FF0000' size='3' face=''>a</font>"
                                                        "<font color='#000000' size='3' face=''>b</font></body></html>"));
  // A white entry is not the default colour.
  EXPECT_TRUE(ConvertRTF(QStringLiteral("{\\rtf1{\\colortbl\\red0\\green0\\blue0;\\red255\\green255\\blue255;}\\plain\\fs24 b}"))
                  .HTML.contains(u"color='#000000'"));
  // Fonts are found by position: a table numbered 0 and 2 has no third entry.
  EXPECT_TRUE(ConvertRTF(QStringLiteral("{\\rtf1{\\fonttbl{\\f0 A;}{\\f2 B;}}\\f2\\fs24 x}")).HTML.contains(u"face=''>x"));
  // A and B take positions 0 and 1, so \f1 finds B although no font in the table carries that
  // number.
  EXPECT_TRUE(ConvertRTF(QStringLiteral("{\\rtf1{\\fonttbl{\\f0 A;}{\\f2 B;}}\\f1\\fs24 x}")).HTML.contains(u"face='B'>x"));
  // A tab inside a run and the markup characters come out as references.
  EXPECT_EQ(ConvertRTF(QStringLiteral("{\\rtf1 a\tb & <c>}")).HTML,
            PageOpening(QString(), 9) + QStringLiteral("a&#x0009;b &amp; &lt;c&gt;</body></html>"));
  // A run of only line breaks writes nothing and changes nothing.
  EXPECT_EQ(ConvertRTF(QStringLiteral("{\\rtf1\\b a}\r\n{\\rtf1 b}")).HTML,
            PageOpening(QString(), 9) + QStringLiteral("<b>a</b></body></html>"));
}

TEST(RTFDocument, MalformedTextReadsWhatItCan) {
  struct TCase {
    const char* RTF;
    bool Parsed;
    const char* Body;
  };
  // The first closing brace ends the \rtf group and a second one the document level, which is why
  // only something after the second makes parsing fail. A size that gives 0 acts like a missing
  // \fs: no font element and a 9px page.
  const TCase cases[] = {
      {"{\\rtf1 a}}", true, "a"},          // a "}" at the very end is harmless
      {"{\\rtf1 a}}b", false, "a"},        // a node after the document level was closed
      {"{\\rtf1 a}}}", false, "a"},
      {"{\\rtf1 a\\", false, "a"},         // a lone backslash at the end
      {"{\\rtf1 a{\\b b", true, "a<b>b</b>"},  // unclosed groups need no closing
      {"{\\rtf1\\fs99999999999 a}", true, "a"},  // a parameter that is no number gives 0
      {"{\\rtf1 a\\'4", true, "a"},        // a cut-off hexadecimal symbol is byte 0
      {"{\\rtf1\\u", true, ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.RTF);
    const TRTFConversion result = ConvertRTF(QString::fromLatin1(c.RTF));
    // A failed parse does not stop the conversion; what was read before the error is still written
    // as a full page.
    EXPECT_EQ(result.Parsed, c.Parsed);
    EXPECT_EQ(result.HTML, PageOpening(QString(), 9) + QString::fromLatin1(c.Body) + QStringLiteral("</body></html>"));
    EXPECT_EQ(TagNestingError(result.HTML), QString());
  }
}
