/*
 * Checks what single RTF words and symbols turn into, as HTML and as plain text. The bulk of the
 * cases are rows of one table: a loop wraps each row in an \rtf group, converts it, cuts off the
 * fixed page markup and compares what is left. The later tests convert larger documents, because
 * code pages, list items, alignment and \pard show their effect only together with a font table or
 * across several runs. All of them go through ConvertRTF, and the table and list tests also ask
 * TagNestingError whether the tags close in order.
 */
#include <gtest/gtest.h>

#include "RTFTestSupport.h"

namespace {
struct TWordCase {
  const char* Name;
  const char* Header;  // words before the snippet, inside the \rtf group
  const char* Snippet;
  const char16_t* Text;  // plain text of the document; null: not compared
  const char16_t* Body;  // HTML between the page opening and its end
};

// Without \fs no font element is written, so each row shows only what its word does.
const TWordCase kCases[] = {
    {"bold", "", R"(\b x)", u"x", u"<b>x</b>"},
    {"bold with 1", "", R"(\b1 x)", u"x", u"<b>x</b>"},
    {"bold off", "", R"(\b\b0 x)", u"x", u"x"},
    {"italic", "", R"(\i x\i0 y)", u"xy", u"<i>x</i>y"},
    {"underline", "", R"(\ul x\ul0 y\ul z\ulnone w)", u"xyzw", u"<u>x</u>y<u>z</u>w"},
    {"strike", "", R"(\strike x\strike0 y)", u"xy", u"<s>x</s>y"},
    {"styles open in order", "", R"(\b\i\ul\strike x)", u"x", u"<s><u><i><b>x</b></i></u></s>"},
    {"euro by number", "", R"(\u8364?)", u"\u20AC", u"&#x20AC;"},
    {"negative number", "", R"(\u-3913?)", u"\uF0B7", u"&#xF0B7;"},
    {"two fallback characters", "", R"(\uc2\u8364 abc)", u"\u20ACc", u"&#x20AC;c"},
    {"nested group skips one", "", R"(\uc2{\u8364 abc})", u"\u20ACbc", u"&#x20AC;bc"},
    {"sign after the number is fallback", "", R"(\u8211-b)", u"\u2013b", u"&#x2013;b"},
    {"hexadecimal fallback", "", R"(\uc1\u8364\'80 x)", u"\u20AC x", u"&#x20AC; x"},
    {"hexadecimal symbol", "", R"(\'e9)", u"\u00E9", u"&eacute;"},
    {"double-byte character", R"(\ansi\ansicpg932 )", R"(\'82\'a0)", nullptr, u"&#x3042;"},
    {"numbering word outside a numbering group", "", R"(\pnlvlblt x)", u"x", u"x"},
    {"tab word", "", R"(a\tab b)", u"a b", u"a b"},
    {"bullet and dashes", "", R"(\bullet\emdash\endash)", u"\u2022\u2014\u2013", u"&bull;&mdash;&ndash;"},
    {"quotes", "", R"(\lquote\rquote\ldblquote\rdblquote)", u"\u2018\u2019\u201C\u201D",
     u"&lsquo;&rsquo;&ldquo;&rdquo;"},
    {"tilde is a plain space", "", R"(a\~b)", u"a b", u"a b"},
    {"escaped delimiters and hyphens", "", R"(\\\{\}\-\_)", u"\\{}--", u"\\{}--"},
    {"paragraph outside a list", "", R"(a\par b)", u"ab", u"a<br>b"},
    {"line, page and section", "", R"(a\line b\page c\sect d)", u"abcd", u"a<br>b<br>c<br>d"},
    {"line break inside open styles", "", R"(\b a\line b)", u"ab", u"<b>a<br>b</b>"},
    {"unknown word does nothing", "", R"(\foo12 x)", u"x", u"x"},
    {"words without regard to case", "", R"(\B x)", u"x", u"<b>x</b>"},
    {"character word flushes first", "", R"(ab\bullet cd)", u"ab\u2022cd", u"ab&bull;cd"},
};
}  // namespace

TEST(RTFControlWords, TextAndHTMLOfEachWord) {
  for (const TWordCase& row : kCases) {
    SCOPED_TRACE(row.Name);
    // The space after \rtf1 only ends that word and never reaches the output, so a snippet may
    // begin with text.
    const QString rtf = QStringLiteral("{\\rtf1 ") + QString::fromLatin1(row.Header) + QString::fromLatin1(row.Snippet) + u'}';
    const TRTFConversion result = ConvertRTF(rtf);
    EXPECT_TRUE(result.Parsed);
    // With no font table and no \fs the page opens with an empty face and 9px.
    const QString opening = PageOpening(QString(), 9);
    // These two checks are fatal because the cut below relies on both ends being there. A failure
    // here leaves the remaining rows untried, while a wrong body lets the loop go on.
    ASSERT_TRUE(result.HTML.startsWith(opening)) << result.HTML.toStdString();
    ASSERT_TRUE(result.HTML.endsWith(u"</body></html>"));
    // The 14 characters cut from the end are the length of </body></html>.
    const QString body = result.HTML.mid(opening.size(), result.HTML.size() - opening.size() - 14);
    EXPECT_EQ(body, QString::fromUtf16(row.Body));
    EXPECT_EQ(TagNestingError(result.HTML), QString());
    if (row.Text) {
      EXPECT_EQ(result.Text, QString::fromUtf16(row.Text));
    }
  }
}

TEST(RTFControlWords, CharsetWithoutACodePageChangesNothing) {
  // Byte C0 is U+0410 in code page 1251 but U+00C0 in 1252, so the reference in the output tells
  // which page decoded it.
  const TRTFConversion result = ConvertRTF(QStringLiteral(R"({\rtf1\ansi\ansicpg1251{\fonttbl{\f0\fcharset2 Symbol;}}\f0\'c0})"));
  // The symbol set names no code page, so the document's 1251 decodes the byte.
  EXPECT_TRUE(result.HTML.contains(u"&#x0410;")) << result.HTML.toStdString();
}

TEST(RTFControlWords, ListParagraphs) {
  const QString font = QStringLiteral("<font color='#000000' size='3' face='Arial'>");
  // The group opened here stays open; the closing brace comes with the last piece that each test
  // appends.
  const QString header = QStringLiteral(R"({\rtf1\ansi{\fonttbl{\f0 Arial;}}\f0\fs24 )");
  // The numbering group stands once and covers the paragraphs after it, until \pard ends the list.
  const QString list = QStringLiteral(R"({\*\pn\pnlvlblt{\pntxtb\'B7}})");
  // A first item opening with a quote word gets the same ul and li as plain text.
  const TRTFConversion plain = ConvertRTF(header + list + QStringLiteral(R"(x\par y\par\pard z})"));
  const TRTFConversion quoted = ConvertRTF(header + list + QStringLiteral(R"(\ldblquote x\par y\par\pard z})"));
  const QString ul = QStringLiteral("<ul style='margin : 0px; padding-left : 20px'>");
  // Inside a list \par ends the item and writes no <br>. The second \par is followed by \pard, so
  // no empty third item appears, and z stands outside the list.
  EXPECT_EQ(plain.HTML, PageOpening(QStringLiteral("Arial"), 16) + ul + QStringLiteral("<li>") + font + QStringLiteral("x</font></li><li>") +
                            font + QStringLiteral("y</font></li></ul>") + font + QStringLiteral("z</font></body></html>"));
  EXPECT_EQ(quoted.HTML, PageOpening(QStringLiteral("Arial"), 16) + ul + QStringLiteral("<li>") + font +
                             QStringLiteral("&ldquo;x</font></li><li>") + font +
                             QStringLiteral("y</font></li></ul>") + font + QStringLiteral("z</font></body></html>"));
  // A centred list: the text form puts the alignment into the list's style, the
  // word form writes its own div inside the item.
  const TRTFConversion centred = ConvertRTF(header + list + QStringLiteral(R"(\qc x\par})"));
  EXPECT_TRUE(centred.HTML.contains(u"<ul style='margin : 0px; padding-left : 20px; text-align : center'><li><font"));
  const TRTFConversion centredQuote = ConvertRTF(header + list + QStringLiteral(R"(\qc\ldblquote x\par})"));
  EXPECT_TRUE(centredQuote.HTML.contains(ul + QStringLiteral("<li><div align='center'><font"))) << centredQuote.HTML.toStdString();
  // The list holds addresses, so the results are not copied for the loop.
  for (const auto* result : {&plain, &quoted, &centred, &centredQuote}) EXPECT_EQ(TagNestingError(result->HTML), QString());
}

TEST(RTFControlWords, ParagraphResetAfterABoldRunClosesEverything) {
  const QString header = QStringLiteral(R"({\rtf1\ansi{\fonttbl{\f0 Arial;}}\f0\fs24 )");
  const QString font = QStringLiteral("<font color='#000000' size='3' face='Arial'>");
  // \pard resets the paragraph but not the character formatting. The font element is therefore
  // closed and opened again, and "after" is still bold.
  EXPECT_EQ(ConvertRTF(header + QStringLiteral(R"(\b bold\pard after})")).HTML,
            PageOpening(QStringLiteral("Arial"), 16) + font + QStringLiteral("<b>bold</b></font>") + font +
                QStringLiteral("<b>after</b></font></body></html>"));
  // There is no \par here, so it is \pard alone that has to close the item and the list.
  const TRTFConversion list =
      ConvertRTF(header + QStringLiteral(R"({\*\pn\pnlvlblt{\pntxtb\'B7}}\b item\pard after})"));
  EXPECT_TRUE(list.HTML.contains(QStringLiteral("item</b></font></li></ul>") + font + QStringLiteral("<b>after"))) << list.HTML.toStdString();
}
