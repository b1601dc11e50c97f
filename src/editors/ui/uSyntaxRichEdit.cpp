/*
 * Draws and removes spelling waves on text ranges and reports scrolling beyond the range already
 * checked. BeginUpdate and EndUpdate bracket bulk changes through FUpdating and the saved event
 * mask. The owner refreshes the limits with UpdateCheckedCharLimits; NotifyScroll compares the
 * visible text with them and raises OnScroll.
 */
#include "editors/ui/uSyntaxRichEdit.h"

#include <algorithm>

TSyntaxRichEdit::TSyntaxRichEdit(TComponent* AOwner) : TRichEdit(AOwner) {
  OnScrollNotify = [this](TObject*) { NotifyScroll(); };
}

void TSyntaxRichEdit::InitializeEventMask() {
  FOldMask = EventMask() | ENM_SCROLL;
  SetEventMask(FOldMask);
}

// A second call before EndUpdate would save the zero mask over the real one, and notifications
// would then stay off.
void TSyntaxRichEdit::BeginUpdate(bool aStopUndo) {
  FUpdating = true;
  Freeze();
  if (aStopUndo) SuspendUndo();
  FOldMask = EventMask();
  SetEventMask(0);
}

void TSyntaxRichEdit::EndUpdate(bool aStopUndo) {
  SetEventMask(FOldMask);
  if (aStopUndo) ResumeUndo();
  Unfreeze();
  Repaint();
  // Cleared last, so scroll notifications raised by the steps above are still ignored.
  FUpdating = false;
}

void TSyntaxRichEdit::WriteWave(int aStart, int aEnd, bool aOn) {
  // Types are compared by the low four bits, without the colour: the mark 0x58 gives 8, which is
  // tomWave. A single underline matches neither From value and is left alone.
  const int From = aOn ? tomNone : tomWave;
  const int To = aOn ? kSpellingMark : tomNone;
  const int Value = RangeUnderline(aStart, aEnd);
  if (Value == tomUndefined) {
    // Mixed: character by character, only where the type is the one replaced.
    for (int I = aStart; I < aEnd; ++I)
      if ((RangeUnderline(I, I + 1) & 0x0F) == From) SetRangeUnderline(I, I + 1, To);
  } else if ((Value & 0x0F) == From) {
    SetRangeUnderline(aStart, aEnd, To);
  }
}

void TSyntaxRichEdit::SetWave(int aStart, int aEnd) {
  if (aStart < aEnd) WriteWave(aStart, aEnd, true);
}

void TSyntaxRichEdit::ResetWave(int aStart, int aEnd) {
  if (aStart < aEnd) WriteWave(aStart, aEnd, false);
}

bool TSyntaxRichEdit::HasNormalUnderline() const {
  const int Value = RangeUnderline(SelStart(), SelStart() + SelLength());
  // tomUndefined (-9999999) has 1 in its low four bits, the same as tomSingle, so a mixed
  // selection must be ruled out first.
  return Value != tomUndefined && (Value & 0x0F) == tomSingle;
}

void TSyntaxRichEdit::SetNormalUnderline(bool aValue) {
  const int Start = SelStart();
  const int End = Start + SelLength();
  if (aValue) {
    BeginUpdate(false);
    SetRangeUnderline(Start, End, tomSingle);
    EndUpdate(false);
  } else {
    SetRangeUnderline(Start, End, tomNone);
  }
}

QString TSyntaxRichEdit::GetSelection(int aMin, int aMax) const {
  if (aMin >= aMax) return {};
  return TextRange(aMin, aMax);
}

void TSyntaxRichEdit::SetSelection(int aMin, int aMax) {
  Select(aMin, aMax);
  ScrollCaret();
}

bool TSyntaxRichEdit::ReplaceText(int aIndex, int aLength, const QString& aNewWord) {
  // A range outside the text is refused before the selection is touched.
  if (aIndex < 0 || aLength < 0 || aIndex + aLength > RawTextLength()) return false;
  Select(aIndex, aIndex + aLength);
  SetSelText(aNewWord);
  return true;
}

int TSyntaxRichEdit::FirstVisibleChar() const { return CharFromPos(QPoint(0, 0)); }

int TSyntaxRichEdit::LastVisibleChar() const {
  const QSize View = ViewSize();
  return CharFromPos(QPoint(View.width() - 1, View.height() - 1));
}

void TSyntaxRichEdit::UpdateCheckedCharLimits() {
  // A first visible character of 2500 gives 1500; one of 400 is clamped to 0.
  const int First = FirstVisibleChar() - 1000;
  FFirstCheckedChar = First > 0 ? First : 0;
  FLastCheckedChar = std::min(LastVisibleChar() + 1000, RawTextLength() + 1);
}

void TSyntaxRichEdit::NotifyScroll() {
  if (FUpdating || !OnScroll) return;
  const QPoint Pos = ScrollPos();
  const int Line = FirstVisibleLine();
  if (Pos == FOldPos || Line == FLine) return;
  if (FirstVisibleChar() >= FFirstCheckedChar && LastVisibleChar() <= FLastCheckedChar) return;
  // Stored only when the event fires, so later scrolls are compared with the last reported one.
  // The limits are not moved here: until the handler updates them, further scrolling outside them
  // reports again.
  FOldPos = Pos;
  FLine = Line;
  OnScroll(this);
}
