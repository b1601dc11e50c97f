// Style attributes of parsed pages reach their elements as declarations (the
// style-attributes*.html dumps show whole pages), and the declaration blocks of a
// real page are all read.
#include <gtest/gtest.h>

#include <QFile>

#include "ParsedDocument.h"
#include "html/css/uCSSPorpertiesList.h"
#include "html/css/uInlineStyle.h"
#include "uCSSDeclDump.h"
#include "uStyleBlocks.h"

using namespace Qt::StringLiterals;

TEST(CSSPage, StyleAttributesBecomeInlineDeclarationsInTheDocumentsMode) {
  // Without a doctype the page is loose and a width without a unit is accepted; with it the page
  // is strict and the width is dropped.
  for (const bool strict : {false, true}) {
    const QString doctype = strict ? u"<!DOCTYPE html>"_s : QString();
    const TParsedDocument parsed =
        ParseDocument(doctype + u"<p style='width: 10; color: #00f !important; padding: 1px 2px'>a</p>"_s);
    const auto* body = static_cast<const TElement*>(parsed.Document->BODYNode());
    ASSERT_NE(body, nullptr);
    const auto* paragraph = static_cast<const TElement*>(body->firstChild());
    ASSERT_TRUE(paragraph->InlineStyle);
    const TCSSStylePropertiesManager& properties = *paragraph->InlineStyle->Properties;
    EXPECT_EQ(properties.HasProperty(kPropWidth), !strict);
    // Color and the four paddings make five declarations; the width of the loose page is the
    // sixth.
    EXPECT_EQ(properties.PropList.Count(), strict ? 5 : 6);
    TColor color = 0;
    quint8 valueType = 0;
    bool inherit = true;
    qint32 score = 0;
    EXPECT_TRUE(properties.GetColorProperty(kPropColor, color, valueType, inherit, score));
    // Blue is the high byte of the three, so #00f reads as 0xFF0000.
    EXPECT_EQ(color, 0xFF0000u);
    // Declarations of a style attribute start from the score 0x1FFFFFFF, and the mark adds
    // 0x3FFFFFFF. The padding below has no mark and stays at the start value.
    EXPECT_EQ(score, 0x1FFFFFFF + 0x3FFFFFFF);
    float value = 0;
    EXPECT_TRUE(properties.GetDoubleProperty(kPropPaddingLeft, value, valueType, inherit, score));
    // Of two padding values the second is for the left and right sides, hence 2 and not 1.
    EXPECT_EQ(value, 2);
    EXPECT_EQ(score, 0x1FFFFFFF);
  }
}

TEST(CSSPage, EveryBlockOfTheBenchmarkPageIsRead) {
  // The page comes from an installed package and not from the test data, so on a machine without
  // it the test stops here with the hint.
  QFile file(u"/usr/share/doc/python3.11/html/contents.html"_s);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "is python3.11-doc installed (scripts/bootstrap)?";
  const TParsedDocument parsed = ParseDocument(QString::fromUtf8(file.readAll()));
  const QString dump = DumpPageDeclarations(*parsed.Document);
  // The dump ends in a line break, so its last section is empty and the section before it is the
  // summary line; -2 prints just that.
  std::printf("%s", qPrintable(dump.section(u'\n', -2)));
  // The four style attributes hold six declarations, the STYLE block one; all are read.
  EXPECT_TRUE(dump.endsWith(u"4 style attributes with 6 declarations, 1 STYLE blocks with 1 declarations\n"_s))
      << dump.toStdString();
}

TEST(CSSPage, DeclarationBlocksOfASheet) {
  // The braces of @media hold rules and are not a block themselves. A "}" inside a string does not
  // close a block, a block inside a comment is skipped, and a block still open at the end of the
  // text is kept.
  EXPECT_EQ(DeclarationBlocksOfSheet(u"p { color: red } @media screen { a, b { x: '}' } } /* { c } */ i {y"_s),
            (QStringList{u" color: red "_s, u" x: '}' "_s, u"y"_s}));
  EXPECT_TRUE(DeclarationBlocksOfSheet(u"no blocks"_s).isEmpty());
}
