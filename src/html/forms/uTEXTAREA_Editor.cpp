/*
 * Edits a text held in one string, FValue, where CR ends a paragraph and LF marks a line end made
 * by wrapping. Key handlers and commands build a new string, pass it to SetValue, which keeps the
 * old state for undo, and then place the caret. Positions are converted against the FValue of that
 * moment, so the text must be stored before the caret or selection is set from it. Undo, redo,
 * reset and the wrapping itself write FValue directly, because passing through SetValue would
 * overwrite the undo state.
 */
#include "html/forms/uTEXTAREA_Editor.h"

#include <algorithm>

namespace {
constexpr ushort kCR = 13;
constexpr ushort kLF = 10;
constexpr ushort kFF = 12;
constexpr ushort kTab = 9;
constexpr ushort kSpace = 32;
constexpr ushort kDel = 127;

constexpr quint16 VK_BACK = 0x08;
constexpr quint16 VK_PRIOR = 0x21;
constexpr quint16 VK_NEXT = 0x22;
constexpr quint16 VK_END = 0x23;
constexpr quint16 VK_HOME = 0x24;
constexpr quint16 VK_LEFT = 0x25;
constexpr quint16 VK_UP = 0x26;
constexpr quint16 VK_RIGHT = 0x27;
constexpr quint16 VK_DOWN = 0x28;
constexpr quint16 VK_DELETE = 0x2E;

// Both kinds count, so the line functions built on this see shown lines, not paragraphs.
bool IsBreak(ushort c) { return c == kCR || c == kLF; }
bool IsSeparator(ushort c) { return c == kTab || c == kLF || c == kCR || c == kSpace; }

// Expects a text without LF: a CR LF already there would come out as CR LF LF.
QString WithCRLF(QString aText) {
  aText.replace(QChar(kCR), QStringLiteral("\r\n"));
  return aText;
}
}  // namespace

quint8 TTextAreaEditor::ParseWrapAttribute(const QString& aValue) {
  const QString value = aValue.trimmed().toLower();
  if (value == u"off") return wrOff;
  if (value == u"soft" || value == u"virtual") return wrSoft;
  if (value == u"hard" || value == u"physical") return wrHard;
  return wrUnknown;
}

QString TTextAreaEditor::WrapModeToStr(quint8 aWrap) {
  switch (aWrap) {
    case wrOff: return QStringLiteral("off");
    case wrSoft: return QStringLiteral("soft");
    case wrHard: return QStringLiteral("hard");
    default: return QStringLiteral("unknown");
  }
}

// Looks one character ahead and skips it only when it is the other kind of break. CR LF CR LF thus
// gives two CRs and CR CR stays two, so blank lines survive. The result is never longer than the
// input, so the reserve is enough.
QString TTextAreaEditor::NormalizeLineBreaks(const QString& aText) {
  QString result;
  result.reserve(aText.size());
  for (qsizetype i = 0; i < aText.size(); ++i) {
    const ushort c = aText.at(i).unicode();
    if (IsBreak(c)) {
      if (i + 1 < aText.size()) {
        const ushort next = aText.at(i + 1).unicode();
        if (IsBreak(next) && next != c) ++i;
      }
      result += QChar(kCR);
    } else if (c == kFF) {
      result += QChar(kCR);
    } else {
      result += aText.at(i);
    }
  }
  return result;
}

// Counts the characters before aPos that are not LF: in "ab", LF, "cd" the stored positions 2 and
// 3 both give 2. Zero and negative values pass unchanged, which keeps -1 as the mark for no
// position, and a position past the end keeps its excess.
qint32 TTextAreaEditor::StoredToLogicalPos(qint32 aPos) const {
  if (!Converts() || aPos <= 0) return aPos;
  const qint32 length = static_cast<qint32>(FValue.size());
  const qint32 counted = std::min(aPos, length);
  qint32 logical = 0;
  for (qint32 i = 0; i < counted; ++i)
    if (FValue.at(i).unicode() != kLF) ++logical;
  return logical + (aPos - counted);
}

// Walks until aPos characters other than LF have passed, then steps over the LFs behind them: in
// "ab", LF, "cd" the logical 2 reads back as 3. While the text wraps, reading the caret or a
// selection end can therefore cost a pass over the text.
qint32 TTextAreaEditor::LogicalToStoredPos(qint32 aPos) const {
  if (!Converts() || aPos <= 0) return aPos;
  const qint32 length = static_cast<qint32>(FValue.size());
  qint32 logical = 0;
  for (qint32 i = 0; i < length; ++i) {
    if (FValue.at(i).unicode() == kLF) continue;
    if (++logical == aPos) {
      // The place after a soft break is the one shown.
      qint32 p = i + 1;
      while (p < length && FValue.at(p).unicode() == kLF) ++p;
      return p;
    }
  }
  return length + (aPos - logical);
}

// The undo fields must be filled before FValue changes. The copy for redo is left alone: redo is
// offered only while FValue equals FPrevValue, which a changed text no longer does.
void TTextAreaEditor::SetValue(const QString& aValue) {
  FPrevCaretPos = FCaretPos;
  FPrevSelStart = FSelStart;
  FPrevSelEnd = FSelEnd;
  FPrevValue = FValue;
  const bool changed = FValue != aValue;
  FValue = aValue;
  UpdateTextScrollBars(TTextBitmap::Editing, false);
  if (changed) RequestRedraw();
}

// There is no clamp here, so callers pass positions within the text. The old and new places are
// compared without soft breaks, so stepping over a soft break alone asks for no redraw.
void TTextAreaEditor::SetCaretPos(qint32 aValue) {
  const qint32 old = FCaretPos;
  FCaretPos = StoredToLogicalPos(aValue);
  ScrollCaretIntoView();
  if (FCaretPos != old) RequestRedraw();
}

// A break at the very end opens one more, empty line: "ab", CR gives 2. An empty text gives 0, not
// 1, and MoveVertically allows for that.
qint32 TTextAreaEditor::GetTextRowCount() const {
  if (FValue.isEmpty()) return 0;
  qint32 breaks = 0;
  for (const QChar c : FValue)
    if (IsBreak(c.unicode())) ++breaks;
  return breaks + 1;
}

// Index p is the character just before gap p, so a caret position can be passed as it is. The 0
// outside the text ends the loops of the word searches.
ushort TTextAreaEditor::GetCharAt(qint32 i) const {
  return i >= 1 && i <= FValue.size() ? FValue.at(i - 1).unicode() : 0;
}

// Walks left past separators, then past one word, and stops at the separator before it. In "one
// two" a caret at 7 gives 4, the gap before "two"; from 4 it gives 0, as no separator comes before
// "one".
qint32 TTextAreaEditor::GetPrevWordStart() const {
  qint32 p = GetCaretPos();
  bool afterWord = false;
  while (GetCharAt(p) != 0) {
    if (afterWord && IsSeparator(GetCharAt(p))) return p;
    afterWord = !IsSeparator(GetCharAt(p));
    --p;
  }
  return 0;
}

// Returns the gap before the first word character that follows a separator: in "one two" a caret
// at 0 gives 4. prevIsWord starts as true so that a caret already at the start of a word does not
// stop there. Without a further word the end of the text is returned.
qint32 TTextAreaEditor::GetNextWordStart() const {
  qint32 p = GetCaretPos() + 1;
  bool prevIsWord = true;
  while (GetCharAt(p) != 0) {
    if (!prevIsWord && !IsSeparator(GetCharAt(p))) return p - 1;
    prevIsWord = !IsSeparator(GetCharAt(p));
    ++p;
  }
  return static_cast<qint32>(FValue.size());
}

// A caret of -1 is clamped to 0 and so counts as standing on the first line.
qint32 TTextAreaEditor::GetCurrentTextLineIdx() const {
  const qint32 caret = std::clamp(GetCaretPos(), 0, static_cast<qint32>(FValue.size()));
  qint32 line = 0;
  for (qint32 i = 0; i < caret; ++i)
    if (IsBreak(FValue.at(i).unicode())) ++line;
  return line;
}

bool TTextAreaEditor::GetTextLine(qint32 n, QString& aText, qint32& aStart) const {
  aText.clear();
  aStart = 0;
  if (FValue.isEmpty() || n < 0 || n >= GetTextRowCount()) return false;
  qint32 start = 0;
  // The inner loop needs no end check: n is below the row count, so at least n breaks lie ahead.
  for (qint32 line = 0; line < n; ++line) {
    while (!IsBreak(FValue.at(start).unicode())) ++start;
    ++start;
  }
  qint32 end = start;
  while (end < FValue.size() && !IsBreak(FValue.at(end).unicode())) ++end;
  aText = FValue.mid(start, end - start);
  aStart = start;
  return true;
}

// Searches outwards from the caret instead of counting lines. With "ab", CR, "cd" and the caret at
// 4, the start is 3 and the end 5, which gives "cd" and column 1.
void TTextAreaEditor::GetCaretLineText(QString& aText, qint32& aColumn) const {
  const qint32 length = static_cast<qint32>(FValue.size());
  const qint32 caret = std::clamp(GetCaretPos(), 0, length);
  qint32 start = caret;
  while (start > 0 && !IsBreak(FValue.at(start - 1).unicode())) --start;
  qint32 end = caret;
  while (end < length && !IsBreak(FValue.at(end).unicode())) ++end;
  aText = FValue.mid(start, end - start);
  aColumn = caret - start;
}

qint32 TTextAreaEditor::GetLinePosAtOffset(qint32 n, qint32 x) {
  QString text;
  qint32 start = 0;
  if (!GetTextLine(n, text, start)) return 0;
  qint32 index = -1;
  if (GetCharIndexAtOffset(text, x, index) && index >= 0) return start + index;
  return start + static_cast<qint32>(text.size());
}

// Greedy wrapping of one paragraph, which must hold no LF yet: the longest start that ends after a
// space and still fits becomes a line. With 10 pixels a character and a width of 60, "aa bb cc"
// fits up to 6 and not up to 8, so the result is "aa bb ", LF, "cc". The space stays on the line
// it ends.
QString TTextAreaEditor::WrapParagraph(const QString& aParagraph, qint32 aWidth, TTextBitmap aBitmap) {
  if (aParagraph.isEmpty() || aWidth <= 0) return aParagraph;
  QString rest = aParagraph;
  QString result;
  qint32 lastFit = 0;
  qint32 i = 1;
  while (i <= rest.size()) {
    const bool candidate = i >= 2 && (rest.at(i - 1).unicode() == kSpace || i == rest.size());
    if (candidate) {
      bool ok = false;
      // A failed measurement decides nothing and the scan goes on; if every one fails, the
      // paragraph comes back unbroken.
      const qint32 width = MeasureTextOrig(rest.left(i), aBitmap, ok);
      if (ok) {
        if (width <= aWidth) {
          lastFit = i;
        } else {
          // A first word wider than the box stays whole on its line.
          const qint32 end = lastFit > 0 ? lastFit : i;
          result += rest.left(end);
          result += QChar(kLF);
          // A candidate is at least 2 long, so the rest gets shorter here and the restart at 1
          // cannot go on for ever.
          rest.remove(0, end);
          lastFit = 0;
          i = 1;
          continue;
        }
      }
    }
    ++i;
  }
  if (lastFit > 0) {
    result += rest.left(lastFit);
    result += QChar(kLF);
    result += rest.mid(lastFit);
  } else {
    result += rest;
  }
  // A last piece that fits also got an LF behind it, which has no next line to separate.
  if (result.endsWith(QChar(kLF))) result.chop(1);
  return result;
}

// Starts from the text without its old soft breaks and wraps each paragraph alone. The hard breaks
// stay as they were, so the stored caret and selection fields remain valid without any change.
void TTextAreaEditor::WrapValue(TTextBitmap aBitmap) {
  QString text = FValue;
  text.remove(QChar(kLF));
  if (text.isEmpty()) return;
  const QStringList paragraphs = text.split(QChar(kCR));
  qint32 width = ContentsWidth();
  // A width that flips between two values as a bar comes and goes must not keep
  // the wrapping going: three rounds, and a bar that appeared stays.
  constexpr int kMaxRounds = 3;
  for (int round = 0; round < kMaxRounds; ++round) {
    QStringList wrapped;
    wrapped.reserve(paragraphs.size());
    for (const QString& paragraph : paragraphs) wrapped << WrapParagraph(paragraph, width, aBitmap);
    FValue = wrapped.join(QChar(kCR));
    UpdateTextScrollBars(aBitmap, round > 0);
    // Read only after the scroll bars are updated, since a bar that came or went changes the width
    // the text was wrapped to.
    const qint32 newWidth = ContentsWidth();
    if (newWidth == width) break;
    width = newWidth;
  }
}

void TTextAreaEditor::ReWrap() {
  if (FWrap != wrOff) WrapValue(TTextBitmap::Editing);
  else UpdateTextScrollBars(TTextBitmap::Editing, false);
}

// The undo and redo tests compare whole strings, soft breaks included. Copies wrapped to an older
// width would look like a different text, so a wrapping box takes the new text for both.
void TTextAreaEditor::LayoutPassWrap() {
  if (FWrap == wrOff) {
    UpdateTextScrollBars(TTextBitmap::Layout, false);
    return;
  }
  WrapValue(TTextBitmap::Layout);
  FPrevValue = FValue;
  FNextValue = FValue;
}

bool TTextAreaEditor::GetHasSelectedText() const {
  const qint32 start = GetSelStart();
  const qint32 end = GetSelEnd();
  return start >= 0 && end >= 0 && start != end;
}

// Selecting all of "ab ", LF, "cd", CR, "ef" gives "ab cd", CR LF, "ef".
QString TTextAreaEditor::GetSelectedText() const {
  if (!GetHasSelectedText()) return {};
  const qint32 left = GetSelLeft();
  QString text = FValue.mid(left, GetSelRight() - left);
  text.remove(QChar(kLF));
  return WithCRLF(text);
}

// Needs an existing selection; its callers test GetHasSelectedText first.
QString TTextAreaEditor::TextWithoutSelection() const {
  return FValue.left(GetSelLeft()) + FValue.mid(GetSelRight());
}

void TTextAreaEditor::DropSelection() {
  SetHasSelectedNodes(false);
  FSelStart = -1;
  FSelEnd = -1;
}

void TTextAreaEditor::CopyText() {
  if (FDisabled || !GetHasSelectedText()) return;
  SetClipboardText(GetSelectedText());
}

// The clipboard is filled first, because DeleteText drops the selection the text is read from.
void TTextAreaEditor::CutText() {
  if (FDisabled || FReadOnly || !GetHasSelectedText()) return;
  SetClipboardText(GetSelectedText());
  DeleteText();
}

// left is read while the selection still refers to the old text, and it stays valid because
// nothing before it changes. The selection is dropped last; SetValue has saved it by then, so undo
// can bring it back.
void TTextAreaEditor::DeleteText() {
  if (FDisabled || FReadOnly || !GetHasSelectedText()) return;
  const qint32 left = GetSelLeft();
  SetValue(TextWithoutSelection());
  SetCaretPos(left);
  ReWrap();
  DropSelection();
}

// Normalizing keeps pasted LFs from being taken for soft breaks, which the next wrapping would
// delete. The selection is kept when nothing was inserted.
void TTextAreaEditor::PasteText() {
  if (FDisabled || FReadOnly) return;
  QString text;
  if (!GetClipboardText(text)) return;
  if (InsertValueText(NormalizeLineBreaks(text))) DropSelection();
}

bool TTextAreaEditor::InsertValueText(const QString& aText) {
  if (aText.isEmpty()) return false;
  const qint32 length = static_cast<qint32>(aText.size());
  if (GetHasSelectedText()) {
    const qint32 left = GetSelLeft();
    SetValue(FValue.left(left) + aText + FValue.mid(GetSelRight()));
    SetCaretPos(left + length);
  } else {
    // A caret of -1, as before the first click or key, inserts at the start of the text.
    const qint32 caret = std::clamp(GetCaretPos(), 0, static_cast<qint32>(FValue.size()));
    SetValue(FValue.left(caret) + aText + FValue.mid(caret));
    SetCaretPos(caret + length);
  }
  // The caret does not count soft breaks, so it stays after the insertion.
  ReWrap();
  return true;
}

// Saves the present state for redo before overwriting it. The Prev fields stay as they are, and
// their equality with FValue is what makes redo available.
void TTextAreaEditor::UndoText() {
  if (FDisabled || FReadOnly || !GetHasUndoText()) return;
  FNextSelStart = FSelStart;
  FNextSelEnd = FSelEnd;
  FNextValue = FValue;
  FNextCaretPos = FCaretPos;
  FSelStart = FPrevSelStart;
  FSelEnd = FPrevSelEnd;
  FValue = FPrevValue;
  ReWrap();
  // Assigned directly, as the saved value already leaves out soft breaks; SetCaretPos would
  // convert it a second time.
  FCaretPos = FPrevCaretPos;
  ScrollCaretIntoView();
  if (GetHasSelectedText()) SetHasSelectedNodes(true);
  RequestRedraw();
}

// FPrevValue still holds the text before the edit, so the step can be undone again: after "ab"
// became "abc" and was undone, redo restores "abc" with "ab" still as the undo text.
void TTextAreaEditor::RedoText() {
  if (FDisabled || FReadOnly || !GetHasRedoText()) return;
  FSelStart = FNextSelStart;
  FSelEnd = FNextSelEnd;
  FValue = FNextValue;
  ReWrap();
  FCaretPos = FNextCaretPos;
  ScrollCaretIntoView();
  if (GetHasSelectedText()) SetHasSelectedNodes(true);
  RequestRedraw();
}

void TTextAreaEditor::SelectAllText() {
  if (FDisabled) return;
  SetSelStart(0);
  SetSelEnd(static_cast<qint32>(FValue.size()));
  SetCaretPos(GetSelEnd());
  SetHasSelectedNodes(true);
}

// Both ends are worked out before SetCaretPos moves the caret they depend on. In "one two" with
// the caret at 1 they are 0 and 4, and trimming the separator brings the end to 3.
void TTextAreaEditor::SelectWord() {
  if (FDisabled) return;
  const qint32 start = GetPrevWordStart();
  qint32 end = GetNextWordStart();
  while (end > 0 && IsSeparator(GetCharAt(end))) --end;
  SetSelStart(start);
  SetSelEnd(end);
  SetCaretPos(GetSelEnd());
  SetHasSelectedNodes(GetHasSelectedText());
}

void TTextAreaEditor::ShowCaret() {
  if (FDisabled) return;
  if (GetCaretPos() < 0) SetCaretPos(0);
}

// With "ab ", LF, "cd" and the caret at 4, k steps from the LF to the space at 2, and that space
// is removed.
void TTextAreaEditor::BackSpace() {
  if (GetHasSelectedText()) {
    const qint32 left = GetSelLeft();
    SetValue(TextWithoutSelection());
    SetCaretPos(left);
    DropSelection();
    return;
  }
  const qint32 caret = std::min(GetCaretPos(), static_cast<qint32>(FValue.size()));
  if (caret <= 0) return;
  // A soft break is no character of the text: the one before it goes.
  qint32 k = caret - 1;
  while (k > 0 && FValue.at(k).unicode() == kLF) --k;
  // Only soft breaks lie before the caret, so there is no character to remove.
  if (FValue.at(k).unicode() == kLF) return;
  SetValue(FValue.left(k) + FValue.mid(k + 1));
  SetCaretPos(k);
}

// The caret needs no new position, since the removed character lies behind it.
void TTextAreaEditor::DeleteForward() {
  if (GetHasSelectedText()) {
    const qint32 left = GetSelLeft();
    SetValue(TextWithoutSelection());
    SetCaretPos(left);
    DropSelection();
    return;
  }
  const qint32 length = static_cast<qint32>(FValue.size());
  const qint32 caret = GetCaretPos();
  if (caret < 0) return;
  qint32 k = caret;
  while (k < length && FValue.at(k).unicode() == kLF) ++k;
  if (k >= length) return;
  SetValue(FValue.left(k) + FValue.mid(k + 1));
}

// Each step measures the text left of the caret and looks for the nearest place in the target
// line, which is clamped to the first and last lines. The offset is taken anew every time, so
// after a short line the caret goes on from that line's end. In an empty text the target equals
// the current line and nothing moves.
void TTextAreaEditor::MoveVertically(qint32 aStep, qint32 aRepeatCount) {
  for (qint32 n = 0; n < aRepeatCount; ++n) {
    const qint32 current = GetCurrentTextLineIdx();
    const qint32 last = GetTextRowCount() - 1;
    qint32 target = current + aStep;
    if (target < 0 || (aStep < -1 && target < 1)) target = 0;
    if (target > last) target = std::max(last, 0);
    if (target == current) break;
    QString text;
    qint32 start = 0;
    (void)GetTextLine(current, text, start);
    bool ok = false;
    const qint32 x = MeasureTextOrig(text.left(std::max(GetCaretPos() - start, 0)), TTextBitmap::Editing, ok);
    SetCaretPos(GetLinePosAtOffset(target, x));
  }
}

void TTextAreaEditor::EditorKeyDown(quint16 aCharCode, qint32 aRepeatCount, TShiftState aShift) {
  if (FDisabled) return;
  const qint32 repeat = std::max(aRepeatCount, 1);
  const bool shift = aShift.testFlag(ssShift);
  const bool ctrl = aShift.testFlag(ssCtrl);
  const qint32 length = static_cast<qint32>(FValue.size());
  // The caret moves: aNext gives the next place per repeat, -1 for none.
  const auto move = [&](qint32 aTimes, const auto& aNext) {
    // The first move with Shift fixes the anchor; later ones keep it and shift only the other end.
    if (shift && GetSelStart() < 0) SetSelStart(GetCaretPos());
    for (qint32 n = 0; n < aTimes; ++n) {
      const qint32 next = aNext();
      if (next < 0) break;
      SetCaretPos(next);
    }
    if (shift) {
      SetSelEnd(GetCaretPos());
      if (GetHasSelectedText()) SetHasSelectedNodes(true);
    } else {
      DropSelection();
    }
  };
  switch (aCharCode) {
    case VK_BACK:
      if (FReadOnly) return;
      for (qint32 n = 0; n < repeat; ++n) BackSpace();
      DropSelection();
      return;
    case VK_DELETE:
      if (FReadOnly) return;
      for (qint32 n = 0; n < repeat; ++n) DeleteForward();
      DropSelection();
      return;
    case VK_LEFT:
      move(repeat, [&]() -> qint32 {
        const qint32 caret = GetCaretPos();
        if (caret <= 0) return -1;
        if (ctrl) return GetPrevWordStart();
        // Stepping back over a soft break alone would land on the same place.
        qint32 p = caret - 1;
        if (p > 0 && FValue.at(p).unicode() == kLF) --p;
        return p;
      });
      return;
    case VK_RIGHT:
      move(repeat, [&]() -> qint32 {
        const qint32 caret = GetCaretPos();
        if (caret >= length) return -1;
        return ctrl ? GetNextWordStart() : caret + 1;
      });
      return;
    case VK_HOME:
      move(1, [&]() -> qint32 {
        QString text;
        qint32 start = 0;
        return GetTextLine(GetCurrentTextLineIdx(), text, start) ? start : 0;
      });
      return;
    case VK_END:
      move(1, [&]() -> qint32 {
        QString text;
        qint32 start = 0;
        return GetTextLine(GetCurrentTextLineIdx(), text, start) ? start + static_cast<qint32>(text.size()) : length;
      });
      return;
    case VK_UP:
    case VK_DOWN:
      MoveVertically(aCharCode == VK_UP ? -1 : 1, repeat);
      DropSelection();
      return;
    case VK_PRIOR:
    case VK_NEXT: {
      const qint32 page = std::max(GetRowsPerPage(), 1);
      MoveVertically(aCharCode == VK_PRIOR ? -page : page, repeat);
      DropSelection();
      return;
    }
    default: break;
  }
  // The letter commands need Ctrl; their virtual-key codes equal the capital letters.
  if (!ctrl) return;
  switch (aCharCode) {
    case 'A': SelectAllText(); break;
    case 'C': CopyText(); break;
    case 'V': PasteText(); break;
    case 'X': CutText(); break;
    case 'Y': RedoText(); break;
    case 'Z':
      if (shift) RedoText();
      else UndoText();
      break;
    default: break;
  }
}

// Control codes are refused, so Backspace, Tab and Ctrl with a letter insert nothing here; Enter
// passes as CR, a hard break. A repeat count of 3 inserts "aaa" as one edit, undone in one step.
void TTextAreaEditor::EditorKeyPress(quint16 aCharCode, qint32 aRepeatCount) {
  ResetCaretTimer();
  if (FDisabled || FReadOnly) return;
  if ((aCharCode < 32 && aCharCode != kCR) || aCharCode == kDel) return;
  if (InsertValueText(QString(std::max(aRepeatCount, 1), QChar(aCharCode)))) DropSelection();
}

// ReWrap comes last, as it works on the FValue set above.
void TTextAreaEditor::ResetText(bool aReadOnly) {
  FValue = FInitValue;
  FPrevValue = FInitValue;
  FNextValue = FInitValue;
  FPrevCaretPos = FCaretPos;
  FNextCaretPos = -1;
  FPrevSelStart = -1;
  FPrevSelEnd = -1;
  FNextSelStart = -1;
  FNextSelEnd = -1;
  FReadOnly = aReadOnly;
  DropSelection();
  ReWrap();
}

// Nothing is wrapped here: FValue holds no soft breaks until WrapValue runs.
void TTextAreaEditor::TakeInitialValue(const QString& aContent) {
  FInitValue = NormalizeLineBreaks(aContent);
  FPrevCaretPos = FCaretPos;
  FPrevSelStart = FSelStart;
  FPrevSelEnd = FSelEnd;
  FValue = FInitValue;
  FPrevValue = FInitValue;
  FNextValue = FInitValue;
}

// For "aa ", LF, "bb", CR, "cc" hard wrapping sends three lines, while soft wrapping sends "aa bb"
// and "cc".
QString TTextAreaEditor::GetSubmitValue() const {
  QString value = FValue;
  switch (FWrap) {
    case wrOff: break;
    case wrHard: value.replace(QChar(kLF), QChar(kCR)); break;
    // An empty or unknown wrap value sends what soft wrapping sends: the typed
    // text is never dropped from the form.
    default: value.remove(QChar(kLF)); break;
  }
  return WithCRLF(value);
}
