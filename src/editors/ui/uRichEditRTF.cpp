/*
 * Turns the rich edit's content into RTF text and back. Saving goes over the document twice: the
 * first pass collects the fonts and colours, because the header tables come before the body, and
 * the second writes paragraphs and runs that refer to those tables by index. Loading parses the
 * text into a node tree, runs the processing pass, then walks the tree with one shared TReadState.
 * Text gathers there as a pending run until the format changes or the paragraph ends; the
 * paragraph's alignment and bullet are applied only at its end.
 */
#include "editors/ui/uRichEditRTF.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>
#include <cmath>
#include <vector>

#include "editors/rtf/uRTFContolWord.h"
#include "editors/rtf/uRTFControlWordListTable.h"
#include "editors/rtf/uRTFDocument.h"
#include "editors/rtf/uRTFFormattingWords.h"
#include "editors/rtf/uRTFGroup.h"
#include "editors/rtf/uRTFText.h"
#include "editors/rtf/uRTFTextWords.h"
#include "editors/rtf/uRTFControlSymbols.h"
#include "foundation/uCodePages.h"
#include "platform/vcl/RichEdit.h"

namespace {

// --- Writing ---------------------------------------------------------------

QString FontOf(const QTextCharFormat& aFormat, const QTextDocument& aDoc) {
  // Only the first family of a run counts; a run that names none takes the document's default
  // font, so the writer has a font for it as well.
  const QStringList Families = aFormat.fontFamilies().toStringList();
  return Families.isEmpty() ? aDoc.defaultFont().family() : Families.first();
}

double PointsOf(const QTextCharFormat& aFormat, const QTextDocument& aDoc) {
  // The point size is 0 when the format does not set one, hence the fallback to the default font.
  const double Points = aFormat.fontPointSize();
  return Points > 0 ? Points : aDoc.defaultFont().pointSizeF();
}

// 0 for the text's own colour; the colour table's entries start at 1.
QRgb ColorOf(const QTextCharFormat& aFormat) {
  // Forcing the alpha to 0xFF keeps an explicit black (0xFF000000) apart from the 0 that means no
  // colour, so black gets a table entry of its own.
  if (aFormat.foreground().style() == Qt::NoBrush) return 0;
  return aFormat.foreground().color().rgb() | 0xFF000000u;
}

// Writes text so that RTF reads it back as text. Control characters other than the tab match no
// branch and are left out.
void AppendEscaped(QString& aOut, const QString& aText) {
  for (const QChar Char : aText) {
    const char16_t C = Char.unicode();
    if (C == u'\\' || C == u'{' || C == u'}') {
      // Backslash and braces are RTF syntax; unescaped they would start a control word or open and
      // close groups.
      aOut += u'\\';
      aOut += Char;
    } else if (C == u'\t') {
      // The space ends the control word and is not text itself; without it the letters that follow
      // would be read as part of the word.
      aOut += QStringLiteral("\\tab ");
    } else if (C == 0x2028) {
      aOut += QStringLiteral("\\line ");
    } else if (C >= 0x20 && C < 0x80) {
      aOut += Char;
    } else if (C >= 0x20) {
      // Each UTF-16 unit as a signed 16-bit number, "?" for readers without Unicode.
      aOut += QStringLiteral("\\u%1?").arg(static_cast<qint16>(C));
    }
  }
}

// A font table's names are read in the font's code page (Western here): their
// bytes are written as such, a character the page lacks as "?". Two names that
// differ only there are one font when read back, so fonts go by this form.
QString WrittenFontName(const QString& aName) {
  QString aOut;
  QByteArray Bytes;
  // A failed conversion gives an empty name.
  if (!WideToBytes(aName, 1252, Bytes, 0)) return aOut;
  for (const char Byte : Bytes) {
    const auto Code = static_cast<unsigned char>(Byte);
    // A semicolon ends a font table entry, so inside a name it must be hex-escaped like the syntax
    // characters. Bytes from 0x80 up take the same form: é is 0xE9 and becomes \'e9.
    if (Code == ';' || Code == '\\' || Code == '{' || Code == '}' || Code < 0x20)
      aOut += QStringLiteral("\\'%1").arg(Code, 2, 16, QLatin1Char('0'));
    else if (Code >= 0x80)
      aOut += QStringLiteral("\\'%1").arg(Code, 2, 16, QLatin1Char('0'));
    else
      aOut += QLatin1Char(static_cast<char>(Code));
  }
  return aOut;
}

}  // namespace

QString SaveRichEditRTF(const TRichEdit& aEdit) {
  const QTextDocument& Doc = *aEdit.Document();
  // The default font goes in first and so is font 0, the one that \deff0 and the bullets' \f0
  // refer to.
  QStringList Fonts{WrittenFontName(Doc.defaultFont().family())};
  std::vector<QRgb> Colors;
  for (QTextBlock Block = Doc.begin(); Block.isValid(); Block = Block.next()) {
    for (auto It = Block.begin(); !It.atEnd(); ++It) {
      const QTextCharFormat Format = It.fragment().charFormat();
      const QString Font = WrittenFontName(FontOf(Format, Doc));
      if (!Fonts.contains(Font)) Fonts.append(Font);
      const QRgb Color = ColorOf(Format);
      // Colour 0 stays out of the table. The others keep the order of their first use, and the
      // second pass finds them by that position.
      if (Color != 0 && std::find(Colors.begin(), Colors.end(), Color) == Colors.end()) Colors.push_back(Color);
    }
  }
  QString Out = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl");
  for (int I = 0; I < Fonts.size(); ++I) {
    Out += QStringLiteral("{\\f%1\\fnil\\fcharset0 ").arg(I) + Fonts.at(I) + QStringLiteral(";}");
  }
  // The lone semicolon is the empty entry 0, the automatic colour, so Colors[0] is reached as
  // \cf1.
  Out += QStringLiteral("}{\\colortbl ;");
  for (const QRgb Color : Colors)
    Out += QStringLiteral("\\red%1\\green%2\\blue%3;").arg(qRed(Color)).arg(qGreen(Color)).arg(qBlue(Color));
  Out += QStringLiteral("}\r\n\\uc1");
  // Paragraph properties are written where they change, as the rich edit
  // writes them: a list's later items carry only their bullet's text.
  bool First = true;
  Qt::Alignment PrevAlign;
  bool PrevBullet = false;
  for (QTextBlock Block = Doc.begin(); Block.isValid(); Block = Block.next()) {
    const Qt::Alignment Align = Block.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
    const bool Bullet = Block.textList() != nullptr;
    // \pard resets all paragraph properties, so alignment and bullet are both stated again after
    // it. First forces this for the opening paragraph, whatever the initial Prev values compare
    // to.
    if (First || Align != PrevAlign || Bullet != PrevBullet) {
      Out += QStringLiteral("\\pard");
      Out += Align == Qt::AlignHCenter ? QStringLiteral("\\qc")
             : Align == Qt::AlignRight ? QStringLiteral("\\qr")
             : Align == Qt::AlignJustify ? QStringLiteral("\\qj")
                                         : QStringLiteral("\\ql");
      if (Bullet)
        Out += QStringLiteral("{\\pntext\\f0\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf0\\pnindent0{\\pntxtb\\'B7}}"
                              "\\fi-360\\li720");
    } else if (Bullet) {
      Out += QStringLiteral("{\\pntext\\f0\\'B7\\tab}");
    }
    First = false;
    PrevAlign = Align;
    PrevBullet = Bullet;
    // Runs the RTF cannot tell apart (weights between normal and bold, fonts with
    // one written name) are written as one, as they read back.
    QString PrevWords;
    for (auto It = Block.begin(); !It.atEnd(); ++It) {
      const QTextFragment Fragment = It.fragment();
      const QTextCharFormat Format = Fragment.charFormat();
      const QRgb Color = ColorOf(Format);
      // The first pass has seen the same fragments, so the search finds the colour; position 0
      // gives index 1.
      const int ColorIndex =
          Color == 0 ? 0 : static_cast<int>(std::find(Colors.begin(), Colors.end(), Color) - Colors.begin()) + 1;
      // \fs counts half points: 10.5 pt is written as \fs21, and 10.3 pt rounds to the same 21.
      QString Words = QStringLiteral("\\f%1\\fs%2\\cf%3")
                          .arg(Fonts.indexOf(WrittenFontName(FontOf(Format, Doc))))
                          .arg(static_cast<int>(std::lround(PointsOf(Format, Doc) * 2)))
                          .arg(ColorIndex);
      Words += Format.fontWeight() >= QFont::Bold ? QStringLiteral("\\b") : QStringLiteral("\\b0");
      Words += Format.fontItalic() ? QStringLiteral("\\i") : QStringLiteral("\\i0");
      Words += Format.underlineStyle() == QTextCharFormat::SingleUnderline ? QStringLiteral("\\ul")
                                                                            : QStringLiteral("\\ulnone");
      Words += Format.fontStrikeOut() ? QStringLiteral("\\strike ") : QStringLiteral("\\strike0 ");
      // PrevWords starts empty in each paragraph, so its first run always states its full
      // formatting. The space after the strike word separates the words from the text.
      if (Words != PrevWords) Out += Words;
      PrevWords = Words;
      AppendEscaped(Out, Fragment.text());
    }
    // No \par after the last paragraph: reading it back would add an empty one.
    if (Block.next().isValid()) Out += QStringLiteral("\\par\r\n");
  }
  Out += QStringLiteral("}\r\n");
  return Out;
}

namespace {

// --- Reading ---------------------------------------------------------------

struct TReadState {
  QTextCursor Cursor;
  QString Run;
  // Outlives the flush of its run: NewBlock passes it on as the character format of the next
  // block.
  QTextCharFormat RunFormat;
  bool HasRun = false;
  bool FirstBlock = true;
  // 0 is left, 1 right, 2 justified, 3 centred, as ApplyBlock maps them.
  int Align = 0;
  bool Bullet = false;
  // The list that consecutive bullet paragraphs join; null when the last finished paragraph had no
  // bullet.
  QTextList* List = nullptr;
};

QTextCharFormat CharFormatOf(const TRTFDocument& aDoc, const TProcessingInfo& aInfo) {
  QTextCharFormat Format;
  Format.setFontWeight(aInfo.Bold ? QFont::Bold : QFont::Normal);
  Format.setFontItalic(aInfo.Italic);
  Format.setUnderlineStyle(aInfo.Underline ? QTextCharFormat::SingleUnderline : QTextCharFormat::NoUnderline);
  Format.setFontStrikeOut(aInfo.Strike);
  const QString Font = aDoc.SearchFontName(aInfo.FontIndex);
  if (!Font.isEmpty()) Format.setFontFamilies({Font});
  // FontSize is in half points, so 24 gives 12 pt.
  if (aInfo.FontSize > 0) Format.setFontPointSize(aInfo.FontSize / 2.0);
  // Index 0 or one beyond the table leaves the foreground unset, which ColorOf reports as 0 when
  // the text is saved again.
  if (aInfo.ForegroundColor > 0 && aInfo.ForegroundColor < aDoc.ColorInfoList().size()) {
    const quint32 Color = aDoc.SearchColor(aInfo.ForegroundColor);
    // The table's colours hold red in the lowest byte, the reverse of QRgb, so they are taken
    // apart byte by byte: 0x0000FF is pure red.
    Format.setForeground(QColor(Color & 0xFF, (Color >> 8) & 0xFF, (Color >> 16) & 0xFF));
  }
  return Format;
}

// Inserts the pending run at the cursor; does nothing when there is none.
void Flush(TReadState& aState) {
  if (!aState.HasRun) return;
  aState.Cursor.insertText(aState.Run, aState.RunFormat);
  aState.Run.clear();
  aState.HasRun = false;
}

void ApplyBlock(TReadState& aState) {
  QTextBlockFormat Format = aState.Cursor.blockFormat();
  Format.setAlignment(aState.Align == 1   ? Qt::AlignRight
                      : aState.Align == 2 ? Qt::AlignJustify
                      : aState.Align == 3 ? Qt::AlignHCenter
                                          : Qt::AlignLeft);
  aState.Cursor.setBlockFormat(Format);
  // The first bullet paragraph creates the list and its followers are added to it. A paragraph
  // without a bullet drops the pointer, so a bullet after it begins a new list.
  if (aState.Bullet) {
    if (aState.List == nullptr) {
      QTextListFormat ListFormat;
      ListFormat.setStyle(QTextListFormat::ListDisc);
      aState.List = aState.Cursor.createList(ListFormat);
    } else if (aState.Cursor.block().textList() != aState.List) {
      aState.List->add(aState.Cursor.block());
    }
  } else {
    aState.List = nullptr;
  }
}

void AddText(TReadState& aState, const TRTFDocument& aDoc, const TRTFNode& aNode, const QString& aText) {
  // Empty or ignored text returns before the state is touched, so it cannot change the paragraph's
  // alignment or bullet.
  if (aText.isEmpty()) return;
  const TProcessingInfo& Info = aNode.ProcessingInfo();
  if (Info.Ignore) return;
  const QTextCharFormat Format = CharFormatOf(aDoc, Info);
  // Neighbouring pieces of equal format collect into one insertion; a different format writes out
  // the old run first.
  if (aState.HasRun && Format != aState.RunFormat) Flush(aState);
  if (!aState.HasRun) {
    aState.RunFormat = Format;
    aState.HasRun = true;
  }
  aState.Align = Info.Align;
  aState.Bullet = Info.pn_Level == 11 || Info.pn_Level == 10;
  aState.Run += aText;
}

// The paragraph ends with the formatting in force at its break, also when it holds
// no text; the next one starts with its alignment.
void NewBlock(TReadState& aState, const TRTFNode& aBreak) {
  // The order matters: the pending text belongs to the ending paragraph, and its properties must
  // be set before insertBlock moves the cursor into the next one.
  Flush(aState);
  const TProcessingInfo& Info = aBreak.ProcessingInfo();
  aState.Align = Info.Align;
  aState.Bullet = Info.pn_Level == 11 || Info.pn_Level == 10;
  ApplyBlock(aState);
  // An empty block format keeps the new paragraph from inheriting the alignment and the list of
  // the one before.
  aState.Cursor.insertBlock(QTextBlockFormat(), aState.RunFormat);
  // Cleared so that a last paragraph without text gets no bullet; later text or the next break
  // sets it again.
  aState.Bullet = false;
}

}  // namespace

void LoadRichEditRTF(TRichEdit& aEdit, const QString& aRTFString) {
  aEdit.SetText(QString());
  TRTFDocument Doc;
  (void)Doc.ParseString(aRTFString);
  Doc.ProcessDoc();
  QTextDocument& Target = *aEdit.Document();
  TReadState State;
  State.Cursor = QTextCursor(&Target);
  State.Cursor.beginEditBlock();
  // Depth first without recursion: a deep nest costs no stack.
  const TRTFNode* Node = Doc.firstChild();
  while (Node != nullptr) {
    // A group that is empty, ignorable, or a destination other than the RTF group itself is passed
    // over with everything in it.
    const auto* Group = dynamic_cast<const TRTFGroup*>(Node);
    // The groups whose text is the document's, as the HTML conversion reads them.
    if (Group != nullptr && Group->firstChild() != nullptr && !Group->IsIgnorable() &&
        (!Group->IsDestination() || Group->IsRTFGroup())) {
      Node = Group->firstChild();
      continue;
    }
    if (Group == nullptr) {
      if (const auto* Break = dynamic_cast<const TRTFBreakControlWord*>(Node)) {
        // U+2028 breaks the line within the same block, the counterpart of the \line that
        // AppendEscaped writes.
        if (Break->Name() == QLatin1String("line")) {
          AddText(State, Doc, *Node, QString(QChar(0x2028)));
        } else if (Break->Name() == QLatin1String("par") && !Break->ProcessingInfo().Ignore) {
          NewBlock(State, *Break);
        }
      } else if (const auto* Paragraph = dynamic_cast<const TRTFParagraphFormatWord*>(Node)) {
        // An alignment set after the last text still counts for a paragraph's end.
        if (!Paragraph->ProcessingInfo().Ignore) State.Align = Paragraph->ProcessingInfo().Align;
      } else if (const auto* TableEnd = dynamic_cast<const TRTFTableEndControlWord*>(Node)) {
        // The control has no tables: a row is a paragraph, its cells are tabs apart.
        if (TableEnd->Tag() == RTFTag::row && !TableEnd->ProcessingInfo().Ignore)
          NewBlock(State, *TableEnd);
        else
          AddText(State, Doc, *Node, Node->AsString());
      } else if (dynamic_cast<const TRTFText*>(Node) != nullptr ||
                 dynamic_cast<const TRTFCharacterTextWord*>(Node) != nullptr ||
                 dynamic_cast<const TRTFTextControlSymbol*>(Node) != nullptr) {
        // The control holds no control characters but the tab, and no object
        // characters of its own.
        const auto* Word = dynamic_cast<const TRTFContolWord*>(Node);
        QString Text = Word != nullptr && Word->Name() == QLatin1String("tab") ? QStringLiteral("\t") : Node->AsString();
        Text.removeIf([](QChar aChar) {
          return (aChar.unicode() < 0x20 && aChar != u'\t') || aChar == QChar::ObjectReplacementCharacter;
        });
        AddText(State, Doc, *Node, Text);
      }
    }
    // After a leaf or a skipped group, climbs to the nearest ancestor that has a next sibling.
    // Reaching the document itself means the tree is done, and the null ends the outer loop.
    while (Node != nullptr && Node->nextSibling() == nullptr) {
      Node = Node->parentNode();
      if (Node == &Doc) Node = nullptr;
    }
    if (Node != nullptr) Node = Node->nextSibling();
  }
  // The last paragraph usually has no break after it, so its text and properties are applied here.
  Flush(State);
  ApplyBlock(State);
  State.Cursor.endEditBlock();
  // Dropped after the last edit, so undo cannot step back into the load.
  Target.clearUndoRedoStacks();
  Target.setModified(false);
}
