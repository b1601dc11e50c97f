#include <gtest/gtest.h>

#include "RTFTestSupport.h"

namespace {
const QString kHeader = QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red0\\green128\\blue255;}\\f0\\fs24\\cf1 ");
const QString kFont = QStringLiteral("<font color='#0080FF' size='3' face='Arial'>");

QString Body(const QString& aRTF) {
  const QString html = ConvertRTF(aRTF).HTML;
  EXPECT_EQ(TagNestingError(html), QString()) << html.toStdString();
  const QString opening = PageOpening(QStringLiteral("Arial"), 16);
  EXPECT_TRUE(html.startsWith(opening)) << html.toStdString();
  return html.mid(opening.size(), html.size() - opening.size() - 14);
}
}  // namespace

TEST(RTFHTMLWriter, RunsThatDifferOnlyInBoldKeepTheListAndAlignmentOpen) {
  EXPECT_EQ(Body(kHeader + QStringLiteral("{\\*\\pn\\pnlvlblt{\\pntxtb\\'B7}}\\qc one \\b two\\par}")),
            QStringLiteral("<ul style='margin : 0px; padding-left : 20px; text-align : center'><li>") + kFont +
                QStringLiteral("one </font>") + kFont + QStringLiteral("<b>two</b></font></li></ul>"));
  EXPECT_EQ(Body(kHeader + QStringLiteral("\\qr one \\b two\\b0\\i three}")),
            QStringLiteral("<div align='right'>") + kFont + QStringLiteral("one </font>") + kFont +
                QStringLiteral("<b>two</b></font>") + kFont + QStringLiteral("<i>three</i></font></div>"));
  EXPECT_TRUE(Body(kHeader + QStringLiteral("\\qj x}")).startsWith(u"<div align='justify'>"));
}

TEST(RTFHTMLWriter, CodePagesDecodeApartAndRunsOfOnePageTogether) {
  // 0xB1 is a plus-minus sign in 1252 and a half-width katakana in 932.
  EXPECT_EQ(Body(kHeader + QStringLiteral("\\'b1{\\fcharset128\\'b1}}")),
            kFont + QStringLiteral("&plusmn;&#xFF71;</font>"));
  EXPECT_EQ(Body(kHeader + QStringLiteral("{\\fcharset128\\'82}{\\fcharset128\\'a0}}")), kFont + QStringLiteral("&#x3042;</font>"));
}

TEST(RTFHTMLWriter, FontAttributes) {
  // 7 pt is below size 1; unknown faces and colours give empty and black.
  EXPECT_EQ(Body(kHeader + QStringLiteral("\\fs14 a\\fs15 b\\f5\\cf9 c}")),
            QStringLiteral("<font color='#0080FF' size='0' face='Arial'>a</font>"
                           "<font color='#0080FF' size='1' face='Arial'>b</font>"
                           "<font color='#000000' size='1' face=''>c</font>"));
  // A face holding quotes or markup characters stays inside its attribute.
  const QString html = ConvertRTF(QStringLiteral("{\\rtf1{\\fonttbl{\\f0 O'Brien\"><b>x&y;}}\\f0\\fs24 t}")).HTML;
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
  EXPECT_EQ(TagNestingError(nested), QString()) << nested.toStdString();
}
