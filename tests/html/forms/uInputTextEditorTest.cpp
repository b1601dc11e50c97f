// The single-line editor, driven key by key as the engine thread drives a focused
// text field: one table of scripts, each row named after what it proves.
#include <gtest/gtest.h>

#include <QStringList>

#include "html/forms/uInputTextEditor.h"

using namespace input_keys;

namespace {

// Plays the field that owns the editor. It keeps a clipboard of its own, so the scripts neither
// read nor change the system's.
class TRecordingHost final : public IInputTextHost {
 public:
  void ValueSet(bool aChanged) override { Redraws += aChanged ? 1 : 0; }
  void CaretSet(bool aChanged) override { Redraws += aChanged ? 1 : 0; }
  void StateRestored() override { ++Redraws; }
  void SetSelectionFlag(bool aValue) override { SelectionFlag = aValue; }
  // An empty clipboard is reported as false, with aText left as it was.
  bool ClipboardText(QString& aText) override {
    if (Clipboard.isEmpty()) return false;
    aText = Clipboard;
    return true;
  }
  // The text goes to both places: Clipboard can be pasted again, while Copies holds only what the
  // editor itself put there and so is not confused with text a script supplied.
  void PutOnClipboard(const QString& aText) override {
    Copies.append(aText);
    Clipboard = aText;
  }

  // What the clipboard holds, and every text the editor put there.
  QString Clipboard;
  QStringList Copies;
  bool SelectionFlag = false;
  int Redraws = 0;
};

// The field before the script runs. The constructor's defaults let a row stop after the last value
// that matters to it: no selection, no limit, writable and unmasked.
struct TField {
  TField(const char* aValue, qint32 aCaret, qint32 aSelStart = -1, qint32 aSelEnd = -1, qint32 aMaxLength = -1,
         bool aReadOnly = false, bool aMasked = false)
      : Value(QString::fromUtf8(aValue)),
        Caret(aCaret),
        SelStart(aSelStart),
        SelEnd(aSelEnd),
        MaxLength(aMaxLength),
        ReadOnly(aReadOnly),
        Masked(aMasked) {}
  QString Value;
  qint32 Caret;
  qint32 SelStart;
  qint32 SelEnd;
  qint32 MaxLength;
  bool ReadOnly;
  bool Masked;
};

// The state after the script, with -1 on both sides for no selection. The sides are ordered left
// to right, whichever end the caret is at.
struct TExpected {
  TExpected(const char* aValue, qint32 aCaret, qint32 aSelLeft = -1, qint32 aSelRight = -1, const char* aCopied = "",
            TInputTextEditor::TKeyResult aLastKey = TInputTextEditor::TKeyResult::None)
      : Value(QString::fromUtf8(aValue)),
        Caret(aCaret),
        SelLeft(aSelLeft),
        SelRight(aSelRight),
        Copied(QString::fromUtf8(aCopied)),
        LastKey(aLastKey) {}
  QString Value;
  qint32 Caret;
  qint32 SelLeft;
  qint32 SelRight;
  // What the clipboard ends with; empty: nothing was copied.
  QString Copied;
  // The result of the last key pressed; typed text, Paste= and Word steps leave it alone.
  TInputTextEditor::TKeyResult LastKey;
};

struct TKeyRow {
  const char* Name;
  TField Field;
  // Steps: 'text' types the characters, Paste=text puts text on the clipboard, ^K is
  // Ctrl with key K, +Key Shift, BS, Del, Left, Right, Home, End, Enter, Word a double
  // click at the caret.
  const char* Script;
  TExpected Expected;
};

// Names are matched exactly, and any other single character stands for its capital, so z gives
// 0x5A. Longer unknown names give 0, which RunScript reports as a failure.
quint16 KeyCode(const QString& aName) {
  static const QList<QPair<QString, quint16>> kKeys = {
      {"BS", kBackspace}, {"Del", kDelete}, {"Left", kLeft}, {"Right", kRight},
      {"Home", kHome},    {"End", kEnd},    {"Enter", kEnter}};
  for (const auto& [name, code] : kKeys)
    if (name == aName) return code;
  return aName.size() == 1 ? aName[0].toUpper().unicode() : 0;
}

TInputTextEditor::TKeyResult RunScript(TInputTextEditor& aEditor, TRecordingHost& aHost, const QString& aScript) {
  TInputTextEditor::TKeyResult last = TInputTextEditor::TKeyResult::None;
  // Steps are cut at blanks, so neither quoted nor pasted text in a script can contain one.
  for (const QString& step : aScript.split(u' ', Qt::SkipEmptyParts)) {
    if (step.startsWith(u'\'')) {
      for (const QChar c : step.mid(1, step.size() - 2)) aEditor.TypeChar(c.unicode(), 1);
    } else if (step.startsWith(QStringLiteral("Paste="))) {
      // This only fills the clipboard; the script needs a ^V afterwards to insert the text.
      aHost.Clipboard = step.mid(6);
    } else if (step == QStringLiteral("Word")) {
      aEditor.SelectWord();
    } else {
      quint32 shift = 0;
      QString name = step;
      // Prefixes may be stacked in either order: +^Z sets both Shift and Ctrl and leaves Z as the
      // key.
      while (name.startsWith(u'^') || name.startsWith(u'+')) {
        shift |= name[0] == u'^' ? kCtrl : kShift;
        name = name.mid(1);
      }
      const quint16 code = KeyCode(name);
      EXPECT_NE(code, 0) << step.toStdString();
      // A control key's character code comes as a key press too; it inserts nothing.
      if ((shift & kCtrl) != 0 && name.size() == 1) aEditor.TypeChar(static_cast<quint16>(code - 0x40), 1);
      // For ^C the editor has by now received character code 0x43 - 0x40 = 3, and then gets the
      // key itself with Ctrl held. Named keys such as ^Left send no character.
      last = aEditor.KeyDown(code, 1, shift);
    }
  }
  return last;
}

// Typing xy over the c of abcde with a limit of 5 shows the limit at work: x replaces c and the
// length stays 5, then y finds no room, leaving abxde with the caret at 3. Undo goes back a single
// step, so after a and b a second ^Z still leaves a. Ctrl+Left and Ctrl+Right both stop at 4 in
// "one two", the start of the second word. Plain Left moves from the caret, 2 to 1, not to the
// edge of the selection it drops.
const TKeyRow kKeyRows[] = {
    {"PasswordShowsMaskAndCopiesNothing", {"abc", 3, 0, 3, -1, false, true}, "^C ^X", {"abc", 3, 0, 3, ""}},
    {"MaxLengthFullTakesNothing", {"abcde", 5, -1, -1, 5}, "'x'", {"abcde", 5}},
    {"TypingOverSelectionKeepsTheLimit", {"abcde", 3, 2, 3, 5}, "'xy'", {"abxde", 3}},
    {"PasteKeepsTheFirstThree", {"", -1, -1, -1, 3}, "Paste=123456 ^V", {"123", 3}},
    {"BackspaceAtStart", {"abc", 0}, "BS", {"abc", 0}},
    {"DeleteAtEnd", {"abc", 3}, "Del", {"abc", 3}},
    {"DeleteOverSelection", {"abcd", 3, 1, 3}, "Del", {"ad", 1}},
    {"UndoRedoAlternateOneStep", {"", -1}, "'a' 'b' ^Z", {"a", 1}},
    {"SecondUndoDoesNothing", {"", -1}, "'a' 'b' ^Z ^Z", {"a", 1}},
    {"RedoAfterUndo", {"", -1}, "'a' 'b' ^Z ^Z ^Y", {"ab", 2}},
    {"UndoAfterRedo", {"", -1}, "'a' 'b' ^Z ^Y ^Z", {"a", 1}},
    {"ShiftCtrlZRedoes", {"", -1}, "'a' 'b' ^Z +^Z", {"ab", 2}},
    {"CtrlLeftFromTheEnd", {"one two", 7}, "^Left", {"one two", 4}},
    {"CtrlRightFromTheStart", {"one two", 0}, "^Right", {"one two", 4}},
    {"CtrlRightInOneWord", {"one", 0}, "^Right", {"one", 3}},
    {"DoubleClickLeavesTrailingSpaces", {"one two  ", 5}, "Word", {"one two  ", 7, 4, 7}},
    {"ReadOnlyRefusesEditingButCopies",
     {"abc", 3, 0, 2, -1, true},
     "'x' BS Del Paste=zz ^V ^X ^C",
     {"abc", 3, 0, 2, "ab"}},
    {"ControlCodesInsertNothing", {"abc", 3}, "^A", {"abc", 3, 0, 3}},
    {"ShiftHomeSelectsToTheStart", {"abc", 2}, "+Home", {"abc", 0, 0, 2}},
    {"ShiftLeftTwiceExtends", {"abcd", 4}, "+Left +Left", {"abcd", 2, 2, 4}},
    {"PlainLeftDropsTheSelection", {"abcd", 2, 0, 4}, "Left", {"abcd", 1}},
    {"EnterAsksToSubmit", {"abc", 3}, "Enter", {"abc", 3, -1, -1, "", TInputTextEditor::TKeyResult::Submit}},
    {"CutRemovesAndCopies", {"abcd", 3, 1, 3}, "^X", {"ad", 1, -1, -1, "bc"}},
};

class TInputKeyTable : public testing::TestWithParam<TKeyRow> {};

TEST_P(TInputKeyTable, EndsInTheExpectedState) {
  const TKeyRow& row = GetParam();
  TRecordingHost host;
  TInputTextEditor editor(host);
  editor.FEditable = true;
  // The values for undo and redo start equal to the current one, so the field begins without an
  // older or newer text to go to.
  editor.FValue = editor.FPrevValue = editor.FNextValue = row.Field.Value;
  editor.FCaretPos = row.Field.Caret;
  editor.FSelStart = row.Field.SelStart;
  editor.FSelEnd = row.Field.SelEnd;
  editor.FMaxLength = row.Field.MaxLength;
  editor.FReadOnly = row.Field.ReadOnly;
  editor.FMasked = row.Field.Masked;
  // The host's flag must agree with the starting selection, or a script that leaves the selection
  // unchanged could fail the comparison at the end.
  host.SelectionFlag = editor.GetHasSelectedText();
  const TInputTextEditor::TKeyResult last = RunScript(editor, host, QString::fromLatin1(row.Script));

  EXPECT_EQ(editor.FValue, row.Expected.Value);
  EXPECT_EQ(editor.FCaretPos, row.Expected.Caret);
  // The sides are read only while a selection exists; otherwise -1 stands in, matching the default
  // of the expected row.
  EXPECT_EQ(editor.GetHasSelectedText() ? editor.GetSelLeft() : -1, row.Expected.SelLeft);
  EXPECT_EQ(editor.GetHasSelectedText() ? editor.GetSelRight() : -1, row.Expected.SelRight);
  EXPECT_EQ(host.SelectionFlag, editor.GetHasSelectedText());
  // Only the latest copy counts, and an empty string stands for no copy at all.
  EXPECT_EQ(host.Copies.isEmpty() ? QString() : host.Copies.back(), row.Expected.Copied);
  EXPECT_EQ(last, row.Expected.LastKey);
}

INSTANTIATE_TEST_SUITE_P(Keys, TInputKeyTable, testing::ValuesIn(kKeyRows),
                         [](const testing::TestParamInfo<TKeyRow>& aInfo) { return std::string(aInfo.param.Name); });

// The real characters stay in FValue while the shown and the selected text have one asterisk for
// each. Copy and cut are refused even though everything is selected.
TEST(TInputTextEditor, PasswordMaskStaysInTheShownAndSelectedText) {
  TRecordingHost host;
  TInputTextEditor editor(host);
  editor.FEditable = true;
  editor.FMasked = true;
  for (const char c : {'p', 'w', 'd'}) editor.TypeChar(static_cast<quint16>(c), 1);
  editor.SelectAllText();
  EXPECT_EQ(editor.FValue, QStringLiteral("pwd"));
  EXPECT_EQ(editor.GetShownValue(), QStringLiteral("***"));
  EXPECT_EQ(editor.GetSelectedText(), QStringLiteral("***"));
  EXPECT_FALSE(editor.GetCanCopy());
  EXPECT_FALSE(editor.GetCanCut());
}

// A pair is one character to the caret, Backspace, Delete and the limit.
TEST(TInputTextEditor, SurrogatePairsAreNeverSplit) {
  TRecordingHost host;
  TInputTextEditor editor(host);
  editor.FEditable = true;
  // The clef takes two UTF-16 units, and caret positions count units. The text a, clef, b is
  // therefore 4 long: Left goes from 4 to 3 over b, then from 3 to 1 over the whole pair.
  const QString clef = QString::fromUcs4(U"\U0001D11E");
  editor.FValue = QStringLiteral("a") + clef + QStringLiteral("b");
  editor.FCaretPos = 4;
  editor.KeyDown(kLeft, 1, 0);
  EXPECT_EQ(editor.FCaretPos, 3);
  editor.KeyDown(kLeft, 1, 0);
  EXPECT_EQ(editor.FCaretPos, 1);
  // Shift+Right selects units 1 to 3, the full pair, and the Delete that follows removes that
  // selection.
  editor.KeyDown(kRight, 1, kShift);
  EXPECT_EQ(editor.GetSelectedText(), clef);
  editor.KeyDown(kDelete, 1, 0);
  EXPECT_EQ(editor.FValue, QStringLiteral("ab"));

  // Setting the value directly does not place the caret, so it is put at the new end, 1 + 2 = 3.
  editor.FValue = QStringLiteral("a") + clef;
  editor.FCaretPos = 3;
  editor.KeyDown(kBackspace, 1, 0);
  EXPECT_EQ(editor.FValue, QStringLiteral("a"));
  EXPECT_EQ(editor.FCaretPos, 1);

  // Typed as its two halves, a pair goes in whole or not at all.
  editor.FMaxLength = 2;
  // With a limit of 2 and a already there, one unit is free but the pair needs two, so neither
  // half may remain. Raising the limit to 3 makes room for both.
  editor.TypeChar(clef[0].unicode(), 1);
  editor.TypeChar(clef[1].unicode(), 1);
  EXPECT_EQ(editor.FValue, QStringLiteral("a"));
  editor.FMaxLength = 3;
  editor.TypeChar(clef[0].unicode(), 1);
  editor.TypeChar(clef[1].unicode(), 1);
  EXPECT_EQ(editor.FValue, QStringLiteral("a") + clef);
  // A pasted text cut by the limit leaves a pair out rather than half of it.
  editor.FValue = QString();
  editor.FCaretPos = 0;
  editor.FMaxLength = 2;
  // x uses one of the two units and the pair no longer fits. The call still returns true because
  // part of the text went in.
  EXPECT_TRUE(editor.InsertText(QStringLiteral("x") + clef));
  EXPECT_EQ(editor.FValue, QStringLiteral("x"));
}

// The file field's text part only moves and copies.
TEST(TInputTextEditor, NavigateOnlyKeysLeaveTheTextAlone) {
  TRecordingHost host;
  TInputTextEditor editor(host);
  editor.FValue = QStringLiteral("/tmp/a.txt");
  // Position 10 is the end of the path, so Shift+Home below selects all of it.
  editor.FCaretPos = 10;
  editor.FReadOnly = true;
  // The last argument limits the editor to moving and copying. Even Enter gives None here, where
  // an ordinary field would ask to submit.
  for (const quint16 key : {kBackspace, kDelete, kEnter, kV, kX})
    EXPECT_EQ(editor.KeyDown(key, 1, kCtrl, true), TInputTextEditor::TKeyResult::None);
  editor.KeyDown(kHome, 1, kShift, true);
  editor.KeyDown(kC, 1, kCtrl, true);
  EXPECT_EQ(editor.FValue, QStringLiteral("/tmp/a.txt"));
  // Exactly one copy is expected, the one from Ctrl+C; the earlier Ctrl+X must not have added
  // another.
  EXPECT_EQ(host.Copies, QStringList{QStringLiteral("/tmp/a.txt")});
}

}  // namespace
