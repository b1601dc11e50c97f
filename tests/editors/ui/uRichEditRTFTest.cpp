// RTF out of the editor and back in: every toolbar format survives the round
// trip, and the RTF converts to the expected HTML through the RTF tree.
#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>

#include "EditorPanelFixture.h"
#include "editors/rtf/uRTFDocument.h"
#include "editors/ui/uRichEditRTF.h"
#include "platform/vcl/RichEdit.h"

namespace {

// What the editor shows, one line a character run and one per paragraph.
QString Describe(const QTextDocument& aDoc) {
  QStringList Lines;
  for (QTextBlock Block = aDoc.begin(); Block.isValid(); Block = Block.next()) {
    // The mask drops the vertical flags, which would otherwise spoil the comparisons. Any
    // alignment but centre and right, justified included, is described as left.
    const Qt::Alignment Align = Block.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
    Lines << QStringLiteral("P align=%1 bullet=%2")
                 .arg(Align == Qt::AlignHCenter ? "center" : Align == Qt::AlignRight ? "right" : "left")
                 .arg(Block.textList() != nullptr);
    // A fragment is a stretch of characters with one format, so a format that is lost on the way
    // merges two runs and changes the number of lines.
    for (auto It = Block.begin(); !It.atEnd(); ++It) {
      const QTextCharFormat F = It.fragment().charFormat();
      // A run without a family or size of its own is described by the document's default. A loaded
      // run that names the default font therefore equals a typed one that names none. Colour is
      // stricter: no brush gives "auto", which differs from an explicit black.
      const QStringList Families = F.fontFamilies().toStringList();
      // Each arg() fills the lowest marker still left, so a run text containing something like %2
      // would upset its own line. The texts in Fill hold no percent sign.
      Lines << QStringLiteral("  [%1] b=%2 i=%3 u=%4 s=%5 font=%6 pt=%7 color=%8")
                   .arg(It.fragment().text())
                   .arg(F.fontWeight() >= QFont::Bold)
                   .arg(F.fontItalic())
                   .arg(F.underlineStyle() == QTextCharFormat::SingleUnderline)
                   .arg(F.fontStrikeOut())
                   .arg(Families.isEmpty() ? aDoc.defaultFont().family() : Families.first())
                   .arg(F.fontPointSize() > 0 ? F.fontPointSize() : aDoc.defaultFont().pointSizeF())
                   .arg(F.foreground().style() == Qt::NoBrush ? QStringLiteral("auto") : F.foreground().color().name());
    }
  }
  return Lines.join(u'\n');
}

// Types a run with the format, as the toolbar leaves it.
void Run(QTextCursor& aCursor, const QString& aText, const std::function<void(QTextCharFormat&)>& aFormat) {
  // Starts from an empty format each time, so nothing carries over from the run before.
  QTextCharFormat Format;
  // Sizes in half points: RTF has no finer steps.
  Format.setFontPointSize(10);
  // Called after the default size is set, so a run can override it, as the 18 and 7.5 point runs
  // do.
  aFormat(Format);
  aCursor.insertText(aText, Format);
}

// Writes straight into the document through one cursor that moves along with each insertion, so
// the calls below append in reading order. Both the round trip and the HTML test build on this
// content; a change here also needs new expected parts in the HTML test.
void Fill(TEditorPanelFixture& aF) {
  QTextEdit& Edit = *aF.Edit().TextEdit();
  Edit.clear();
  QTextCursor C(Edit.document());
  Run(C, QStringLiteral("plain "), [](QTextCharFormat&) {});
  Run(C, QStringLiteral("bold "), [](QTextCharFormat& F) { F.setFontWeight(QFont::Bold); });
  Run(C, QStringLiteral("italic "), [](QTextCharFormat& F) { F.setFontItalic(true); });
  Run(C, QStringLiteral("under "), [](QTextCharFormat& F) { F.setUnderlineStyle(QTextCharFormat::SingleUnderline); });
  Run(C, QStringLiteral("strike "), [](QTextCharFormat& F) { F.setFontStrikeOut(true); });
  Run(C, QStringLiteral("all"), [](QTextCharFormat& F) {
    F.setFontWeight(QFont::Bold);
    F.setFontItalic(true);
    F.setUnderlineStyle(QTextCharFormat::SingleUnderline);
    F.setFontStrikeOut(true);
  });
  QTextBlockFormat Center;
  // The alignment belongs to the block format handed to insertBlock. The character formats are set
  // apart from it, run by run.
  Center.setAlignment(Qt::AlignHCenter);
  C.insertBlock(Center);
  Run(C, QStringLiteral("red Courier 18pt "), [](QTextCharFormat& F) {
    F.setForeground(QColor(255, 0, 0));
    F.setFontFamilies({QStringLiteral("Courier New")});
    F.setFontPointSize(18);
  });
  Run(C, QStringLiteral("navy 7.5pt"), [](QTextCharFormat& F) {
    F.setForeground(QColor(0, 0, 128));
    // Not a whole number of points, but 15 half points, so it survives exactly; a size such as 7.3
    // could not.
    F.setFontPointSize(7.5);
  });
  QTextBlockFormat Right;
  Right.setAlignment(Qt::AlignRight);
  C.insertBlock(Right);
  // Mixes what the writer has to treat differently: characters within code page 1252, braces and a
  // backslash that are RTF syntax, an emoji that takes two UTF-16 units, and a Chinese character
  // outside the code page.
  Run(C, QStringLiteral("caf\u00E9 \u20AC {braces} back\\slash \U0001F600 \u4E2D"), [](QTextCharFormat&) {});
  QTextBlockFormat Left;
  // Set explicitly, because a block inserted without a format would take over the right alignment
  // of the paragraph before.
  Left.setAlignment(Qt::AlignLeft);
  C.insertBlock(Left);
  Run(C, QStringLiteral("first item"), [](QTextCharFormat&) {});
  QTextListFormat Bullets;
  Bullets.setStyle(QTextListFormat::ListDisc);
  // Makes the paragraph at the cursor, "first item", the first entry of the list.
  C.createList(Bullets);
  // Without a format argument the new block inherits the current one, including its list, and so
  // becomes the second entry.
  C.insertBlock();
  Run(C, QStringLiteral("second item"), [](QTextCharFormat& F) { F.setFontWeight(QFont::Bold); });
  // A fresh paragraph format belongs to no list.
  C.insertBlock(Left);
  Run(C, QStringLiteral("after the list"), [](QTextCharFormat&) {});
}

TEST(RichEditRTF, EveryToolbarFormatSurvivesTheRoundTrip) {
  TEditorPanelFixture Source;
  Fill(Source);
  // Taken before saving, so it describes the content as it was typed even if the writer were to
  // touch the document.
  const QString Expected = Describe(*Source.Edit().Document());
  const QString RTF = Source.Panel->SaveToRTF();
  ASSERT_TRUE(RTF.startsWith(QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl")));
  // Only ASCII leaves the writer.
  for (const QChar Char : RTF) ASSERT_LT(Char.unicode(), 128) << RTF.toStdString();

  // A second panel, so that nothing left over in the source can hide a format the RTF has lost.
  TEditorPanelFixture Target;
  Target.Panel->LoadFromRTF(RTF);
  EXPECT_EQ(Describe(*Target.Edit().Document()).toStdString(), Expected.toStdString()) << RTF.toStdString();
  // Loading must not count as an edit, or the first undo would take the loaded text away again.
  EXPECT_FALSE(Target.Edit().CanUndo());
  // Written again, it is the same RTF.
  EXPECT_EQ(Target.Panel->SaveToRTF().toStdString(), RTF.toStdString());
}

TEST(RichEditRTF, TheSavedRTFConvertsToTheExpectedHTML) {
  TEditorPanelFixture Source;
  Fill(Source);
  TRTFDocument Doc;
  ASSERT_TRUE(Doc.ParseString(Source.Panel->SaveToRTF()));
  // The parsed tree is processed before the HTML is read from it.
  Doc.ProcessDoc();
  const QString HTML = Doc.GetAsHeadlessHTMLString();
  // Only parts are compared, which leaves the markup between them free. Still fixed are the
  // nesting, with strike outermost and bold innermost, and the mapping of sizes: 18 points become
  // size 5 and 7.5 points size 1. The braces and the backslash must appear without their RTF
  // escapes, while characters beyond ASCII become hexadecimal references.
  for (const QString& Part :
       {QStringLiteral("plain "), QStringLiteral("<b>bold </b>"), QStringLiteral("<i>italic </i>"),
        QStringLiteral("<u>under </u>"), QStringLiteral("<s>strike </s>"),
        QStringLiteral("<s><u><i><b>all"), QStringLiteral("<div align='center'>"),
        QStringLiteral("<font color='#FF0000' size='5' face='Courier New'>red Courier 18pt </font>"),
        QStringLiteral("<font color='#000080' size='1'"), QStringLiteral("<div align='right'>"),
        QStringLiteral("caf&#x00E9; &#x20AC; {braces} back\\slash "), QStringLiteral(" &#x4E2D;"),
        QStringLiteral("<ul style='margin : 0px; padding-left : 20px'><li>"), QStringLiteral("first item"),
        QStringLiteral("<b>second item</b>"), QStringLiteral("</ul>"), QStringLiteral("after the list")})
    EXPECT_TRUE(HTML.contains(Part)) << Part.toStdString() << "\n" << HTML.toStdString();
}

TEST(RichEditRTF, ForeignRTFLoadsWhatItCan) {
  TEditorPanelFixture F;
  // A rich edit's own RTF with a font table, a colour and a two-item list.
  F.Panel->LoadFromRTF(QStringLiteral(
      "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Calibri;}{\\f1\\fnil\\fcharset2 Symbol;}}\r\n"
      "{\\colortbl ;\\red255\\green0\\blue0;}\\viewkind4\\uc1\\pard{\\pntext\\f1\\'B7\\tab}"
      "{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'B7}}\\fi-360\\li720\\f0\\fs22 One\\par\r\n"
      "{\\pntext\\f1\\'B7\\tab}\\cf1 Tw\\'f6\\par\r\n\\pard\\cf0 end\\par\r\n}\r\n"));
  // Each \par gives one "\r", the last one included. The bullet and tab inside \pntext are only a
  // fallback for readers without lists and must not turn up in the text; \'f6 is read through code
  // page 1252 as the o with two dots.
  EXPECT_EQ(F.Edit().GetRawText(), QStringLiteral("One\rTw\u00F6\rend\r"));
  const QTextBlock First = F.Edit().Document()->begin();
  EXPECT_NE(First.textList(), nullptr);
  // Comparing the list objects shows that both items share one list, rather than each having its
  // own.
  EXPECT_EQ(First.next().textList(), First.textList());
  // \pard resets the paragraph, which ends the list before "end".
  EXPECT_EQ(First.next().next().textList(), nullptr);
  // Control characters other than the tab do not enter the control.
  F.Panel->LoadFromRTF(QStringLiteral("{\\rtf1 a\\'01b\\tab c\\u0?d}"));
  EXPECT_EQ(F.Edit().GetRawText(), QStringLiteral("ab\tcd"));
  // Text that is no RTF at all, or broken RTF, loads without harm.
  for (const QString& Broken : {QStringLiteral("plain words"), QStringLiteral("{\\rtf1 {{{\\b x"),
                                QStringLiteral("}}}\\"), QString()}) {
    F.Panel->LoadFromRTF(Broken);
    // The text can never be longer than its source. For the empty string the limit is 0, so a load
    // must also remove what the previous one left.
    EXPECT_LE(F.Edit().RawTextLength(), Broken.size());
  }
}

// Loaded, saved, loaded again: the same text, and written again the same RTF, as the
// fuzz target checks it; a message saved as a draft opens as it was written.
TEST(RichEditRTF, ItsOwnRTFSurvivesItsRoundTrip) {
  // Qt needs its application object before the first widget is created.
  EnsureApplication();
  const std::unique_ptr<TRichEdit> Edit = TComponent::Create<TRichEdit>();
  Edit->SetBounds(0, 0, 400, 300);
  const struct {
    const char* What;
    QByteArray RTF;
  } Rows[] = {
      {"a bulleted list with a colour, bold and underline, found by the fuzz target",
       QByteArray::fromBase64(
           "e1xydGYxXGFuc2lcYW5zaWNwZzEyNTJcZGVmZjB7XGZvbnR0Ymx7XGYwXGZuaWxcZmNoYXJzZXQwIENhbGJpcjtpYm9sO319DQp7XGNv"
           "bG9ydGJsIDtccmVkMjU1XGdyZWVuMFxibHVlMDt9XHZpZXdraW5kNFx1YzFccGFyZHtccG50ZXh0XGYxXCdCN1x0YWJ9e1wqXHBuXHBu"
           "bHZsYmx0XHBuZjFccG5pbmRlbnQwe1xwbnR4dGJcJ0I3fX1cZmktMzYwXGxpNzIwXGYwXGZzMjIgT25lXHBhcg0Ke1xwbnRleHRcZjFc"
           "J0I3XHRhYn1cY2YxXGIgVHdcJ2Y2XGIwXHBhcg0KXHBhcmRccWNcY2YwXGlcdWwgZW5kIFx1ODNicmk7fXRyaWtlIHhccGFyDQp9DQo=")},
      {"a font table entry holding two names", "{\\rtf1{\\fonttbl{\\f0 Calbir;ibol;}}\\f0 x\\par}"},
      {"an empty left paragraph between centred ones",
       "{\\rtf1\\ansi \\qc a\\par\\pard\\ql\\par\\pard\\qc b\\par\\pard\\qr}"},
      {"an empty bullet item", "{\\rtf1\\ansi {\\*\\pn\\pnlvlblt{\\pntxtb\\'B7}}a\\par\\par b\\par\\pard c}"},
      {"a line break inside a formatted run", "{\\rtf1\\ansi \\fs18 a\\line b\\par}"},
      {"two fonts whose names differ only where the written code page has no character",
       "{\\rtf1\\ansi\\ansicpg1253{\\fonttbl{\\f0 \\'d5x;}{\\f1 \\'ddx;}}\\f0 a\\f1 b\\par}"},
      {"an emoji and a lone surrogate half", "{\\rtf1\\ansi \\u-10179?\\u-8704? x\\u-10179?y\\par}"},
      {"a 2 x 3 table", "{\\rtf1\\ansi \\trowd\\pard\\intbl A1\\cell B1\\cell C1\\cell\\row "
                        "\\trowd\\pard\\intbl A2\\cell B2\\cell C2\\cell\\row\\pard end\\par}"},
  };
  for (const auto& Row : Rows) {
    SCOPED_TRACE(Row.What);
    // Latin-1 maps each byte to the character of the same number, so decoding by code page is left
    // to the RTF reader. One control serves all rows, so each load also has to replace the content
    // of the row before.
    LoadRichEditRTF(*Edit, QString::fromLatin1(Row.RTF));
    // The first save is the reference, not the row's own RTF: foreign input may be written
    // differently, but from then on the result has to be stable.
    const QString First = SaveRichEditRTF(*Edit);
    const QString Text = Edit->TextRange(0, Edit->TextLength());
    LoadRichEditRTF(*Edit, First);
    EXPECT_EQ(Edit->TextRange(0, Edit->TextLength()).toStdString(), Text.toStdString()) << First.toStdString();
    // Loading and saving the control's own output must give the same output again, or a draft
    // would change a little each time it is opened and saved.
    EXPECT_EQ(SaveRichEditRTF(*Edit).toStdString(), First.toStdString());
  }
}

}  // namespace
