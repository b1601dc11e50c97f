// The document's own RTF: the frame around the element conversions with its font
// and colour tables, the colour texts of the table, and whole mail-like pages read
// back by Debian's unrtf.
#include <gtest/gtest.h>

#include <QFile>

#include "BoxFont.h"
#include "RTFDocumentFrame.h"
#include "StyledPage.h"
#include "html/document/uDocumentRTF.h"

using namespace Qt::StringLiterals;

namespace {

QString ReadPage(const QString& aName) {
  QFile file(QStringLiteral(QUILL_TEST_DATA_DIR "/html/dumps/render/") + aName);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Each phrase occurs in aText after the one before it.
void ExpectInOrder(const QString& aText, const QStringList& aPhrases) {
  qsizetype from = 0;
  for (const QString& phrase : aPhrases) {
    const qsizetype at = aText.indexOf(phrase, from);
    EXPECT_GE(at, 0) << "missing or out of order: " << phrase.toStdString() << "\nin:\n" << aText.toStdString();
    if (at >= 0) from = at + phrase.size();
  }
}

}  // namespace

TEST(DocumentRTF, WithoutFontsOrColoursOnlyTheFrameSurroundsTheBody) {
  const TStyledPage page = StylePage(u"<body><b>bold</b></body>"_s);
  EXPECT_EQ(page.Document->AsRTFString(), u"{\\rtf1\\ansi\\pard \\b bold\\b0 }"_s);
  // A document that parsed nothing has no root to convert.
  TDocument empty;
  EXPECT_TRUE(empty.AsRTFString().isEmpty());
}

TEST(DocumentRTF, ColourTextsReadAsHexadecimalWithRedInTheLowByte) {
  const struct {
    const char16_t* Text;
    quint32 Value;
  } cases[] = {
      {u"ff0000", 0xFF0000},       {u"1FFFFFFF", 0x1FFFFFFF}, {u"0000FF", 0x0000FF},
      {u"123456789", 0x23456789},  {u"", 0},                  {u"red", 0},
      {u"#ff0000", 0},             {u"12 34", 0},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(QString::fromUtf16(row.Text).toStdString());
    EXPECT_EQ(RTFColorValue(QString::fromUtf16(row.Text)), row.Value);
  }
  EXPECT_EQ(RTFDocumentHeader({}, {u"ff0000"_s, u"1FFFFFFF"_s, u"no colour"_s}),
            u"{\\rtf1\\ansi{\\colortbl \\red0\\green0\\blue255;\\red255\\green255\\blue255;\\red0\\green0\\blue0;}"_s);
  EXPECT_EQ(RTFDocumentHeader({u"Arial"_s, u"Symbol"_s}, {}),
            u"{\\rtf1\\ansi{\\fonttbl {\\f0\\fnil\\fcharset0 Arial;}{\\f1\\fnil\\fcharset0 Symbol;}}"_s);
}

// Text nodes add their fonts and colours once they are measured; here the list's
// bullet font is the only entry.
TEST(DocumentRTF, TheTreeFillsItsTableOnce) {
  const TStyledPage page = StylePage(
      u"<body><ul><li>one<li>two</ul><ul><li>r</ul><font color=red>s</font></body>"_s);
  const QString rtf = page.Document->AsRTFString();
  EXPECT_TRUE(rtf.startsWith(u"{\\rtf1\\ansi{\\fonttbl {\\f0\\fnil\\fcharset0 Symbol;}}"_s)) << rtf.toStdString();
  EXPECT_EQ(rtf.count(u"Symbol"_s), 1);
  EXPECT_TRUE(rtf.endsWith(u'}'));
  ExpectInOrder(UnrtfText(rtf), {u"one"_s, u"two"_s, u"r"_s, u"s"_s});
}

TEST(DocumentRTF, MailLikePagesReadBackInOrder) {
  const struct {
    QString Page;
    QStringList Phrases;
  } cases[] = {
      {ReadPage(u"mail-reply.html"_s),
       {u"Ana Ruiz"_s, u"Hi all,"_s, u"two blankets"_s, u"if someone can carry it"_s, u"north gate"_s,
        u"On Thursday, Ben wrote:"_s, u"Who brings games?"_s, u"let's do a picnic!"_s, u"sent with Quillmere"_s}},
      {ReadPage(u"newsletter.html"_s),
       {u"Garden Club News"_s, u"Seed swap"_s, u"heirloom tomatoes"_s, u"Pruning workshop"_s,
        u"Bring gloves"_s, u"Notice board"_s, u"Found: one glove, left hand."_s, u"member of the garden club."_s}},
      {u"<html><head><title>Your order</title></head><body><p>Dear <b>Sam</b>,</p>"
       u"<p><font face=Arial size=4>Order 1207</font> has shipped.</p>"
       u"<div align=right><i>Items:</i> kettle, two mugs</div><blockquote>Track it at the depot.</blockquote>"
       u"<p>Thanks, <u>the shop</u></p></body></html>"_s,
       {u"Dear Sam,"_s, u"Order 1207"_s, u"has shipped."_s, u"kettle, two mugs"_s, u"Track it at the depot."_s,
        u"Thanks, the shop"_s}},
  };
  for (const auto& row : cases) {
    ASSERT_FALSE(row.Page.isEmpty());
    SCOPED_TRACE(row.Phrases.first().toStdString());
    const TStyledPage page = StylePage(row.Page, true);
    const QString text = UnrtfText(page.Document->AsRTFString());
    ASSERT_FALSE(text.startsWith(u"unrtf failed"_s)) << text.toStdString();
    ExpectInOrder(text, row.Phrases);
  }
}

// The message editors' way: a document without threads parses, selects its rules and
// estimates its widths on the calling thread; its measured text brings the default
// font and the text colours into the tables.
TEST(DocumentRTF, TheEditorsPathFillsTheTablesFromTheText) {
  EnsureBoxFont();
  TDocument document;
  document.FontNameList.Add(u"DejaVu Sans"_s);
  document.DefaultFont = u"DejaVu Serif"_s;
  document.SansserifFamilyFont = u"DejaVu Sans"_s;
  ASSERT_TRUE(document.ParseAndSelectRules(
      u"<html><body>plain <span style=\"color: #ff0000; font-family: sans-serif\">red</span></body></html>"_s));
  const QString rtf = document.AsRTFString();
  EXPECT_TRUE(rtf.startsWith(u"{\\rtf1\\ansi{\\fonttbl {\\f0\\fnil\\fcharset0 DejaVu Serif;}"
                             u"{\\f1\\fnil\\fcharset0 DejaVu Sans;}}{\\colortbl \\red0\\green0\\blue0;"
                             u"\\red255\\green0\\blue0;}\\pard "_s))
      << rtf.toStdString();
  ExpectInOrder(UnrtfText(rtf), {u"plain"_s, u"red"_s});
}
