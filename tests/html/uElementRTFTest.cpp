// The RTF words of the element classes: B, I, S and U, FONT inside its own group,
// the bullets of list items, DIV alignment and signature blocks, and the paragraph
// ends of P, the headings and BLOCKQUOTE; read back by unrtf.
#include <gtest/gtest.h>

#include "RTFDocumentFrame.h"
#include "StyledPage.h"
#include "foundation/uFontConstants.h"
#include "html/dom/uListElement.h"
#include "html/layout/uListInfo.h"

using namespace Qt::StringLiterals;

namespace {

// Converts the children of a styled page's BODY to RTF and compares the result with the expected
// words, or with the plain text UnrtfText reads back from the wrapped document. Every test goes
// through Convert, which first lets the nodes add to the font and colour tables and then writes
// the text that refers to those tables by index. TConversion keeps the tables beside the
// conversion info that points at them, so a test can also check what was added. Tests with a list
// that has an id call NumberItems before Convert, as no layout has numbered the items.
struct TConversion {
  QStringList Fonts;
  QStringList Colors;
  TRTFConversionInfo Info;

  TConversion() {
    Info.FontNames = &Fonts;
    Info.ColorList = &Colors;
  }
};

// The tables and the text of the BODY's children; the text nodes add nothing to the
// tables before layout, so aFonts and aColors stand in for what they would add.
TConversion Convert(const TStyledPage& aPage, const QStringList& aFonts = {}, const QStringList& aColors = {}) {
  TConversion conversion;
  // Seeding fixes the indexes the tests expect: with Arial as the second entry, text in Arial is
  // written with \f1.
  conversion.Fonts = aFonts;
  conversion.Colors = aColors;
  // BODY needs at least one child here, because the result is dereferenced without a check.
  TNode* const first = aPage.Document->BODYNode()->firstChild();
  first->GetRTFFontColorInfo(conversion.Info);
  TFontDim dimensions(96);
  // Started on the first child alone, this also writes the siblings that follow it; that is how
  // the text after a list or a FONT ends up in Info.Text.
  first->ConvertToRTF(conversion.Info, dimensions);
  return conversion;
}

// Numbers the items of the list with that id as the numbering pass of the layout
// will.
void NumberItems(const TStyledPage& aPage, const QString& aId) {
  // The cast is unchecked, so the id must name a list element.
  auto* const list = static_cast<TListElement*>(aPage.ById(aId));
  for (TNode* child = list->firstChild(); child != nullptr; child = child->nextSibling()) {
    // Text nodes between the items fail this cast and are passed over, as are elements whose
    // NodeInfo is no TListInfo. An LI outside the list is no child of it and stays unnumbered.
    auto* const item = dynamic_cast<TElement*>(child);
    if (item == nullptr) continue;
    if (auto* const info = dynamic_cast<TListInfo*>(item->NodeInfo.get())) list->NumberItem(*info);
  }
}

}  // namespace

TEST(ElementRTF, PhraseWords) {
  const struct {
    const char16_t* Html;
    const char16_t* Rtf;
  } cases[] = {
      {u"<b>bold</b>", u"\\b bold\\b0 "},
      {u"<i>it</i><s>st</s><u>un</u>", u"\\i it\\i0 \\strike st\\strike0 \\ul un\\ul0 "},
      {u"<strong>plain</strong><em>e</em><strike>s</strike>", u"plaines"},
      {u"<b style=\"display: none\">hidden</b>after", u"after"},
      {u"<b></b>x", u"x"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(QString::fromUtf16(row.Html).toStdString());
    const TStyledPage page = StylePage(u"<body>"_s + QString::fromUtf16(row.Html) + u"</body>"_s);
    EXPECT_EQ(Convert(page).Info.Text, QString::fromUtf16(row.Rtf));
  }
}

TEST(ElementRTF, FontWordsStayInsideTheirGroup) {
  const TStyledPage page = StylePage(
      u"<body><font size=7 color=red face=\"Nowhere, Arial\">big</font> after"
      u"<font size=+2 color=blue>rel</font><font size=1>s</font></body>"_s);
  // Red is the table's second colour; blue is in no table, so it writes no word.
  const TConversion conversion = Convert(page, {u"Times New Roman"_s, u"Arial"_s}, {u"00000000"_s, u"000000FF"_s});
  // \fs counts half points, so size 7 gives 36 pt and size 1 gives 7.5 pt. Arial is taken because
  // Nowhere is not in the font table. The relative size +2 writes no word, yet its braces remain.
  EXPECT_EQ(conversion.Info.Text, u"{\\f1\\cf1\\fs72 big} after{rel}{\\fs15 s}"_s);
  // unrtf reads the text after the group as plain text.
  EXPECT_EQ(UnrtfText(WrapRTFDocument(conversion.Info)), u"big afterrels"_s);
}

TEST(ElementRTF, BulletsOfAThreeItemList) {
  const TStyledPage page = StylePage(u"<body><ul id=u><li>one<li>two<li>three</ul>after</body>"_s);
  NumberItems(page, u"u"_s);
  const TConversion conversion = Convert(page, {u"Times New Roman"_s});
  // Symbol is appended behind the seeded font, so the bullets refer to it as \f1 and \pnf1.
  EXPECT_EQ(conversion.Fonts, (QStringList{u"Times New Roman"_s, u"Symbol"_s}));
  const QString bullet = u"{\\pntext\\f1\\'B7\\tab}"_s;
  // The first item alone carries the \pn definition and the hanging indent; later items repeat
  // just the bullet text. The closing \pard ends the indent before the text that follows the list.
  EXPECT_EQ(conversion.Info.Text, bullet + u"{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'B7}}\\fi-200\\li200 one\\par "_s +
                                      bullet + u"two\\par "_s + bullet + u"three\\par \\pard after"_s);
  const QString text = UnrtfText(WrapRTFDocument(conversion.Info));
  EXPECT_LT(text.indexOf(u"one"_s), text.indexOf(u"two"_s));
  EXPECT_LT(text.indexOf(u"two"_s), text.indexOf(u"three"_s));
  EXPECT_TRUE(text.endsWith(u"after"_s)) << text.toStdString();
}

TEST(ElementRTF, ItemsOutsideAnUnorderedListFindTheirBullet) {
  const TStyledPage page = StylePage(u"<body><ol id=o><li>first<li>second</ol><li>stray</body>"_s);
  NumberItems(page, u"o"_s);
  const TConversion conversion = Convert(page);
  // The list items and the stray one share a single Symbol entry, at index 0 because the table
  // started empty.
  EXPECT_EQ(conversion.Fonts, QStringList{u"Symbol"_s});
  // An index of -1 is what a failed search in a QStringList returns; it must not reach the text.
  EXPECT_FALSE(conversion.Info.Text.contains(u"\\f-1"_s));
  EXPECT_TRUE(conversion.Info.Text.startsWith(u"{\\pntext\\f0\\'B7\\tab}{\\*\\pn"_s)) << conversion.Info.Text.toStdString();
}

TEST(ElementRTF, DivAlignmentAndSignatureBlocks) {
  const struct {
    const char16_t* Html;
    const char16_t* Rtf;
  } cases[] = {
      {u"<div align=Center>c</div>", u"\\qc c\\pard "},
      {u"x<div align=right>r</div>", u"x\\pard\\qr r\\pard "},
      {u"<div align=justify>j</div>", u"j\\pard "},
      {u"<div align=sideways>u</div>", u"u\\pard "},
      {u"<div></div>", u""},
      {u"<div id=MsgSig>sig</div>", u""},
      {u"<div id=msgsig>sig</div>", u"sig\\pard "},
  };
  // The alignment value is matched regardless of case (Center), while the id is not: MsgSig is
  // left out and msgsig is converted. Justify and unknown values write no alignment word but still
  // end with \pard.
  for (const auto& row : cases) {
    SCOPED_TRACE(QString::fromUtf16(row.Html).toStdString());
    const TStyledPage page = StylePage(u"<body>"_s + QString::fromUtf16(row.Html) + u"</body>"_s);
    EXPECT_EQ(Convert(page).Info.Text, QString::fromUtf16(row.Rtf));
  }
  TStyledPage signature = StylePage(u"<body><div id=MsgSig>sig</div></body>"_s);
  // With this flag set, the same block that gave no text in the table above is converted like
  // other DIVs.
  signature.Document->FIsSignatureHTML = true;
  EXPECT_EQ(Convert(signature).Info.Text, u"sig\\pard "_s);
}

TEST(ElementRTF, ParagraphsOfAQuotedMailStayApart) {
  const TStyledPage page = StylePage(
      u"<body><blockquote><p>first</p><p>second</p></blockquote><h1>head</h1><p></p><div>tail</div></body>"_s);
  const TConversion conversion = Convert(page);
  // Both quoted paragraphs end with \par, and the BLOCKQUOTE adds the second one after "second".
  // The empty P adds nothing.
  EXPECT_EQ(conversion.Info.Text, u"first\\par second\\par \\par head\\par tail\\pard "_s);
  // The doubled \par reads back as a blank line, so empty parts are skipped.
  const QStringList lines = UnrtfText(WrapRTFDocument(conversion.Info)).split(u'\n', Qt::SkipEmptyParts);
  EXPECT_EQ(lines, (QStringList{u"first"_s, u"second"_s, u"head"_s, u"tail"_s}));
}

TEST(ElementRTF, APageReadBackInDocumentOrder) {
  const TStyledPage page = StylePage(
      u"<body><h2>Title</h2><p>Some <b>bold</b> and <i>italic</i> text.</p><ul id=u><li>alpha<li>beta</ul>"
      u"<div align=center><font size=5>centred</font></div><dl><dt>term<dd>meaning</dl>"
      u"<pre>  kept</pre><address>addr</address></body>"_s);
  NumberItems(page, u"u"_s);
  const TConversion conversion = Convert(page);
  const QString text = UnrtfText(WrapRTFDocument(conversion.Info));
  qsizetype at = 0;
  for (const QString& word : {u"Title"_s, u"Some bold and italic text."_s, u"alpha"_s, u"beta"_s, u"centred"_s,
                              u"term"_s, u"meaning"_s, u"kept"_s, u"addr"_s}) {
    // Searching from the end of the previous hit checks the order as well as the presence: a word
    // found only earlier gives -1 and fails.
    const qsizetype found = text.indexOf(word, at);
    EXPECT_GE(found, at) << word.toStdString() << " in " << text.toStdString();
    // After a miss the position stays put, so the remaining words are still checked from the last
    // hit.
    if (found >= 0) at = found + word.size();
  }
}
