#include <gtest/gtest.h>

#include "TextAreaDouble.h"

namespace {
constexpr quint16 kBack = 0x08;
constexpr quint16 kEnd = 0x23;
constexpr quint16 kHome = 0x24;
constexpr quint16 kLeft = 0x25;
constexpr quint16 kUp = 0x26;
constexpr quint16 kRight = 0x27;
constexpr quint16 kDown = 0x28;
constexpr quint16 kDelete = 0x2E;
using E = TTextAreaEditor;

// The text with its breaks made visible: CR as "|", LF as "~".
QString Shown(QString aText) {
  aText.replace(u'\r', u'|');
  aText.replace(u'\n', u'~');
  return aText;
}
}  // namespace

TEST(TextAreaEditor, WrapAttributeValuesAndTheirNames) {
  struct Row {
    const char* value;
    quint8 mode;
    const char* name;
  };
  const Row rows[] = {{"OFF", E::wrOff, "off"},         {" soft ", E::wrSoft, "soft"},
                      {"virtual", E::wrSoft, "soft"},   {"hard", E::wrHard, "hard"},
                      {"Physical", E::wrHard, "hard"},  {"", E::wrUnknown, "unknown"},
                      {"wrap", E::wrUnknown, "unknown"}};
  for (const Row& r : rows) {
    const quint8 mode = E::ParseWrapAttribute(QString::fromLatin1(r.value));
    EXPECT_EQ(mode, r.mode) << r.value;
    EXPECT_EQ(E::WrapModeToStr(mode), QLatin1String(r.name)) << r.value;
  }
}

TEST(TextAreaEditor, LineEndsOfContentAndPastedTextBecomeOneCR) {
  const struct {
    const char* in;
    const char* out;
  } rows[] = {{"a\r\nb", "a|b"}, {"a\n\rb", "a|b"}, {"a\nb", "a|b"}, {"a\r\n\r\nb", "a||b"},
              {"a\n\nb", "a||b"}, {"a\fb", "a|b"},  {"a\rb", "a|b"}};
  for (const auto& r : rows) EXPECT_EQ(Shown(E::NormalizeLineBreaks(QString::fromLatin1(r.in))), r.out) << r.in;

  TFixedWidthTextArea area(E::wrOff);
  area.Load(QStringLiteral("x"));
  area.SetCaretPos(1);
  area.Clipboard = QStringLiteral("1\n2\r\n3");
  area.PasteText();
  EXPECT_EQ(Shown(area.GetValue()), "x1|2|3");
  EXPECT_EQ(area.GetCaretPos(), 6);
}

TEST(TextAreaEditor, WrappingAndTheValueSentByMode) {
  struct Row {
    const char* content;
    qint32 width;
    quint8 wrap;
    const char* held;
    const char* sent;
  };
  // Boxes of 35 pixels hold three characters of 10 pixels.
  const Row rows[] = {
      {"abc def", 35, E::wrSoft, "abc ~def", "abc def"},
      {"abc def", 35, E::wrHard, "abc ~def", "abc \r\ndef"},
      {"abc def", 35, E::wrOff, "abc def", "abc def"},
      {"abc def", 35, E::wrUnknown, "abc ~def", "abc def"},
      {"abcdefghijkl", 35, E::wrSoft, "abcdefghijkl", "abcdefghijkl"},
      {"ab cd\r\nef", 1000, E::wrSoft, "ab cd|ef", "ab cd\r\nef"},
      {"ab cd\nef gh", 45, E::wrHard, "ab ~cd|ef ~gh", "ab \r\ncd\r\nef \r\ngh"},
      {"one two three", 85, E::wrSoft, "one two ~three", "one two three"},
      {"x\r", 35, E::wrSoft, "x|", "x\r\n"},
  };
  for (const Row& r : rows) {
    TFixedWidthTextArea area(r.wrap, r.width);
    area.Load(QString::fromLatin1(r.content));
    EXPECT_EQ(Shown(area.GetValue()), r.held) << r.content << " mode " << int(r.wrap);
    EXPECT_EQ(area.GetSubmitValue(), QLatin1String(r.sent)) << r.content << " mode " << int(r.wrap);
  }
  TFixedWidthTextArea area(E::wrSoft, 35);
  area.Load(QStringLiteral("abc def"));
  EXPECT_EQ(area.GetTextRowCount(), 2);
  QString line;
  qint32 start = 0;
  ASSERT_TRUE(area.GetTextLine(1, line, start));
  EXPECT_EQ(line, "def");
  EXPECT_EQ(start, 5);
}

TEST(TextAreaEditor, WrappingStopsWhenTheWidthKeepsFlipping) {
  TFixedWidthTextArea area(E::wrSoft, 35);
  area.OtherWidth = 55;
  area.Load(QStringLiteral("ab cd ef gh"));
  EXPECT_EQ(area.BarUpdates, 3);
}

TEST(TextAreaEditor, RightAndLeftVisitEveryPlaceOnceAcrossSoftBreaks) {
  TFixedWidthTextArea area(E::wrSoft, 35);
  area.Load(QStringLiteral("abc def gh"));
  ASSERT_EQ(Shown(area.GetValue()), "abc ~def ~gh");
  area.SetCaretPos(0);
  QList<qint32> places{area.GetCaretPos()};
  for (int i = 0; i < 12; ++i) {
    area.EditorKeyDown(kRight, 1, {});
    if (area.GetCaretPos() == places.last()) break;
    places << area.GetCaretPos();
  }
  // The place before a soft break is the one after it: each shows once.
  EXPECT_EQ(places, (QList<qint32>{0, 1, 2, 3, 5, 6, 7, 8, 10, 11, 12}));
  QList<qint32> back{area.GetCaretPos()};
  for (int i = 0; i < 12; ++i) {
    area.EditorKeyDown(kLeft, 1, {});
    if (area.GetCaretPos() == back.last()) break;
    back << area.GetCaretPos();
  }
  std::reverse(back.begin(), back.end());
  EXPECT_EQ(back, places);
  // A place written is read back as the same place, and keeps it when the text
  // wraps anew.
  for (qint32 p = 0; p <= 12; ++p) {
    area.SetCaretPos(p);
    EXPECT_EQ(area.GetCaretPos(), p == 4 || p == 9 ? p + 1 : p) << p;
  }
  area.SetCaretPos(6);
  area.Width = 1000;
  area.LayoutPassWrap();
  EXPECT_EQ(Shown(area.GetValue()), "abc def gh");
  EXPECT_EQ(area.GetCaretPos(), 5);
}

TEST(TextAreaEditor, TypingDeletingAndCaretKeys) {
  TFixedWidthTextArea area(E::wrSoft, 35);
  area.Load(QString());
  ASSERT_EQ(area.GetCaretPos(), -1);
  area.EditorKeyPress('a', 2);
  EXPECT_EQ(area.GetValue(), "aa");
  EXPECT_EQ(area.GetCaretPos(), 2);
  area.EditorKeyPress('\t', 1);
  area.EditorKeyPress(127, 1);
  area.EditorKeyPress('\r', 1);
  area.EditorKeyPress('b', 1);
  EXPECT_EQ(Shown(area.GetValue()), "aa|b");

  // Backspace at the start changes nothing; Delete takes the selection and no more.
  area.SetCaretPos(0);
  area.EditorKeyDown(kBack, 1, {});
  EXPECT_EQ(Shown(area.GetValue()), "aa|b");
  area.SetSelStart(1);
  area.SetSelEnd(3);
  area.EditorKeyDown(kDelete, 1, {});
  EXPECT_EQ(area.GetValue(), "ab");
  EXPECT_EQ(area.GetCaretPos(), 1);
  EXPECT_FALSE(area.GetHasSelectedText());

  // Backspace at the start of a wrapped line takes the space before the soft
  // break, not the break alone.
  area.FValue.clear();
  area.Load(QStringLiteral("abc def"));
  area.SetCaretPos(5);
  area.EditorKeyDown(kBack, 1, {});
  EXPECT_EQ(Shown(area.GetValue()), "abc~def");
  EXPECT_EQ(area.GetCaretPos(), 4);

  // Home, End, Shift+End from the middle of a line, Up and Down by x position.
  TFixedWidthTextArea lines(E::wrOff);
  lines.Load(QStringLiteral("abcd\r\nxy\r\nlmnop"));
  lines.SetCaretPos(3);
  lines.EditorKeyDown(kDown, 1, {});
  EXPECT_EQ(lines.GetCaretPos(), 7);
  lines.EditorKeyDown(kDown, 1, {});
  EXPECT_EQ(lines.GetCaretPos(), 10);
  lines.EditorKeyDown(kDown, 3, {});
  EXPECT_EQ(lines.GetCaretPos(), 10);
  lines.EditorKeyDown(kEnd, 1, {});
  EXPECT_EQ(lines.GetCaretPos(), 13);
  lines.EditorKeyDown(kHome, 1, {});
  EXPECT_EQ(lines.GetCaretPos(), 8);
  lines.EditorKeyDown(kRight, 1, {});
  lines.EditorKeyDown(kEnd, 1, ssShift);
  EXPECT_EQ(lines.GetSelectedText(), "mnop");
  lines.EditorKeyDown(kUp, 2, ssShift);
  EXPECT_EQ(lines.GetCaretPos(), 2);
  EXPECT_FALSE(lines.GetHasSelectedText());
  lines.EditorKeyDown(kLeft, 2, ssCtrl);
  EXPECT_EQ(lines.GetCaretPos(), 0);
}

TEST(TextAreaEditor, UndoAndRedoAlternateOneStep) {
  TFixedWidthTextArea area(E::wrSoft);
  area.Load(QString());
  area.EditorKeyPress('x', 1);
  area.EditorKeyPress('y', 1);
  constexpr quint16 kZ = 'Z';
  constexpr quint16 kY = 'Y';
  area.EditorKeyDown(kZ, 1, ssCtrl);
  EXPECT_EQ(area.GetValue(), "x");
  EXPECT_EQ(area.GetCaretPos(), 1);
  area.EditorKeyDown(kZ, 1, ssCtrl);
  EXPECT_EQ(area.GetValue(), "x");
  area.EditorKeyDown(kY, 1, ssCtrl);
  EXPECT_EQ(area.GetValue(), "xy");
  EXPECT_EQ(area.GetCaretPos(), 2);
  area.EditorKeyDown(kZ, 1, ssCtrl);
  EXPECT_EQ(area.GetValue(), "x");
  area.EditorKeyDown(kZ, 1, ssCtrl | ssShift);
  EXPECT_EQ(area.GetValue(), "xy");

  // A layout pass of a wrapping box leaves nothing to undo; without wrapping
  // undo survives it.
  area.LayoutPassWrap();
  EXPECT_FALSE(area.GetHasUndoText());
  TFixedWidthTextArea off(E::wrOff);
  off.Load(QString());
  off.EditorKeyPress('x', 1);
  off.LayoutPassWrap();
  EXPECT_TRUE(off.GetHasUndoText());
}

TEST(TextAreaEditor, ReadOnlyAndDisabledBoxes) {
  TFixedWidthTextArea area(E::wrOff);
  area.Load(QStringLiteral("text"));
  area.FReadOnly = true;
  area.Clipboard = QStringLiteral("new");
  area.SetCaretPos(0);
  area.EditorKeyDown(kRight, 2, ssShift);
  area.EditorKeyDown('C', 1, ssCtrl);
  EXPECT_EQ(area.Copied, QStringList{"te"});
  area.EditorKeyPress('z', 1);
  area.EditorKeyDown(kBack, 1, {});
  area.EditorKeyDown(kDelete, 1, {});
  area.EditorKeyDown('X', 1, ssCtrl);
  area.EditorKeyDown('V', 1, ssCtrl);
  area.EditorKeyDown('Z', 1, ssCtrl);
  EXPECT_EQ(area.GetValue(), "text");
  EXPECT_EQ(area.Copied, QStringList{"te"});
  area.EditorKeyDown('A', 1, ssCtrl);
  EXPECT_EQ(area.GetSelectedText(), "text");
  EXPECT_TRUE(area.HasSelectedNodes);
  area.ResetText(false);
  area.EditorKeyPress('z', 1);
  EXPECT_NE(area.GetValue(), "text");

  TFixedWidthTextArea disabled(E::wrOff);
  disabled.Load(QStringLiteral("text"));
  disabled.FDisabled = true;
  disabled.SetCaretPos(1);
  disabled.EditorKeyDown(kRight, 1, {});
  disabled.EditorKeyPress('z', 1);
  disabled.SelectAllText();
  disabled.SelectWord();
  EXPECT_EQ(disabled.GetValue(), "text");
  EXPECT_EQ(disabled.GetCaretPos(), 1);
  EXPECT_FALSE(disabled.GetHasSelectedText());
}

TEST(TextAreaEditor, CutPasteAndWordSelection) {
  TFixedWidthTextArea area(E::wrSoft, 1000);
  area.Load(QStringLiteral("one two\rthree"));
  area.SetCaretPos(5);
  area.SelectWord();
  EXPECT_EQ(area.GetSelectedText(), "two");
  area.EditorKeyDown('X', 1, ssCtrl);
  EXPECT_EQ(area.Copied, QStringList{"two"});
  EXPECT_EQ(Shown(area.GetValue()), "one |three");
  area.Clipboard = QStringLiteral("2");
  area.EditorKeyDown('V', 1, ssCtrl);
  EXPECT_EQ(Shown(area.GetValue()), "one 2|three");
  area.SelectAllText();
  EXPECT_EQ(area.GetSelectedText(), "one 2\r\nthree");
}
