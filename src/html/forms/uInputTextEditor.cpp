#include "html/forms/uInputTextEditor.h"

using namespace input_keys;

namespace {
// The characters the end of a double-clicked word gives back.
bool IsTrailingBlank(QChar aChar) {
  return aChar == u' ' || aChar == u'\t' || aChar == u'\n' || aChar == u'\r';
}
}  // namespace

void TInputTextEditor::SetValue(const QString& aValue) {
  FPrevCaretPos = FCaretPos;
  FPrevSelStart = FSelStart;
  FPrevSelEnd = FSelEnd;
  FPrevValue = FValue;
  const bool changed = FValue != aValue;
  FValue = aValue;
  FHost.ValueSet(changed);
}

void TInputTextEditor::SetCaretPos(qint32 aValue) {
  const bool changed = FCaretPos != aValue;
  FCaretPos = aValue;
  FHost.CaretSet(changed);
}

QString TInputTextEditor::GetShownValue() const {
  return FMasked ? QString(FValue.length(), u'*') : FValue;
}

QString TInputTextEditor::GetSelectedText() const {
  if (!GetHasSelectedText()) return {};
  return GetShownValue().mid(GetSelLeft(), GetSelRight() - GetSelLeft());
}

qint32 TInputTextEditor::GetPrevWordStart() const {
  for (qint32 p = qMin(FCaretPos, static_cast<qint32>(FValue.length())) - 1; p > 0; --p)
    if (FValue[p - 1] == u' ' && FValue[p] != u' ') return p;
  return 0;
}

qint32 TInputTextEditor::GetNextWordStart() const {
  bool spaceSeen = false;
  for (qint32 p = qMax(FCaretPos, 0); p < FValue.length(); ++p) {
    if (FValue[p] == u' ') {
      spaceSeen = true;
    } else if (spaceSeen) {
      return p;
    }
  }
  return static_cast<qint32>(FValue.length());
}

qint32 TInputTextEditor::CharBoundary(qint32 aPos) const {
  if (aPos > 0 && aPos < FValue.length() && FValue[aPos - 1].isHighSurrogate() && FValue[aPos].isLowSurrogate())
    return aPos - 1;
  return aPos;
}

qint32 TInputTextEditor::StepBack(qint32 aPos) const {
  if (aPos <= 0) return 0;
  return CharBoundary(qMin(aPos, static_cast<qint32>(FValue.length())) - 1);
}

qint32 TInputTextEditor::StepForward(qint32 aPos) const {
  if (aPos < 0) return 0;
  const qint32 next = qMin(aPos + 1, static_cast<qint32>(FValue.length()));
  return next < FValue.length() && FValue[next].isLowSurrogate() && FValue[next - 1].isHighSurrogate() ? next + 1
                                                                                                      : next;
}

void TInputTextEditor::ClearTextSelection() {
  FHost.SetSelectionFlag(false);
  FSelStart = -1;
  FSelEnd = -1;
}

bool TInputTextEditor::InsertText(const QString& aText) {
  const qint32 length = static_cast<qint32>(FValue.length());
  const bool selected = GetHasSelectedText();
  const qint32 left = selected ? GetSelLeft() : qMax(FCaretPos, 0);
  const qint32 right = selected ? GetSelRight() : left;
  QString used = aText;
  if (FMaxLength >= 0) {
    const qint32 room = FMaxLength - length + (right - left);
    if (used.length() > room) {
      used = used.left(qMax(room, 0));
      // Half a pair would corrupt the text: the pair stays out.
      if (!used.isEmpty() && used.back().isHighSurrogate()) used.chop(1);
    }
  }
  if (used.isEmpty()) return false;
  SetValue(FValue.left(left) + used + FValue.mid(right));
  SetCaretPos(left + static_cast<qint32>(used.length()));
  return true;
}

void TInputTextEditor::TypeChar(quint16 aCharCode, qint32 aRepeat) {
  if (!GetCanEdit() || aCharCode < 32 || aCharCode == 127) return;
  const QChar typed(aCharCode);
  QString unit;
  if (typed.isHighSurrogate()) {
    FPendingHighSurrogate = aCharCode;
    return;
  }
  if (typed.isLowSurrogate()) {
    if (FPendingHighSurrogate == 0) return;
    unit = QString(QChar(FPendingHighSurrogate)) + typed;
  } else {
    unit = typed;
  }
  FPendingHighSurrogate = 0;
  if (InsertText(unit.repeated(qMax(aRepeat, 1)))) ClearTextSelection();
}

void TInputTextEditor::RemoveSelection() {
  const qint32 left = GetSelLeft();
  SetValue(FValue.left(left) + FValue.mid(GetSelRight()));
  SetCaretPos(left);
  ClearTextSelection();
}

void TInputTextEditor::Backspace() {
  if (GetHasSelectedText()) {
    RemoveSelection();
  } else if (FCaretPos > 0) {
    const qint32 back = StepBack(FCaretPos);
    SetValue(FValue.left(back) + FValue.mid(FCaretPos));
    SetCaretPos(back);
  }
}

void TInputTextEditor::DeleteForward() {
  if (GetHasSelectedText()) {
    RemoveSelection();
    return;
  }
  const qint32 at = qMax(FCaretPos, 0);
  if (at >= FValue.length()) return;
  SetValue(FValue.left(at) + FValue.mid(StepForward(at)));
}

void TInputTextEditor::MoveCaret(qint32 aPos, bool aShift) {
  if (!aShift) {
    SetCaretPos(aPos);
    ClearTextSelection();
    return;
  }
  if (FSelStart < 0) FSelStart = qMax(FCaretPos, 0);
  SetCaretPos(aPos);
  FSelEnd = FCaretPos;
  if (GetHasSelectedText()) FHost.SetSelectionFlag(true);
}

TInputTextEditor::TKeyResult TInputTextEditor::KeyDown(quint16 aCharCode, qint32 aRepeat, quint32 aShiftState,
                                                       bool aNavigateOnly) {
  const bool shift = (aShiftState & kShift) != 0;
  const bool ctrl = (aShiftState & kCtrl) != 0;
  const qint32 repeat = qMax(aRepeat, 1);
  switch (aCharCode) {
    case kEnd: MoveCaret(static_cast<qint32>(FValue.length()), shift); break;
    case kHome: MoveCaret(0, shift); break;
    case kLeft:
      for (qint32 i = 0; i < repeat; ++i) {
        if (FCaretPos > 0) {
          MoveCaret(ctrl ? GetPrevWordStart() : StepBack(FCaretPos), shift);
        } else if (!shift) {
          ClearTextSelection();
        }
      }
      break;
    case kRight:
      for (qint32 i = 0; i < repeat; ++i) {
        if (FCaretPos < FValue.length()) {
          MoveCaret(ctrl ? GetNextWordStart() : StepForward(FCaretPos), shift);
        } else if (!shift) {
          ClearTextSelection();
        }
      }
      break;
    case kA:
      if (ctrl) SelectAllText();
      break;
    case kC:
      if (ctrl) CopyText();
      break;
    default:
      if (aNavigateOnly) break;
      switch (aCharCode) {
        case kBackspace:
        case kDelete:
          if (!GetCanEdit()) break;
          for (qint32 i = 0; i < repeat; ++i) aCharCode == kBackspace ? Backspace() : DeleteForward();
          ClearTextSelection();
          break;
        case kEnter: return TKeyResult::Submit;
        case kV:
          if (ctrl) PasteText();
          break;
        case kX:
          if (ctrl) CutText();
          break;
        case kY:
          if (ctrl) RedoText();
          break;
        case kZ:
          if (ctrl) shift ? RedoText() : UndoText();
          break;
        default: break;
      }
  }
  return TKeyResult::None;
}

void TInputTextEditor::CopyText() {
  if (GetCanCopy() && GetHasSelectedText()) FHost.PutOnClipboard(GetSelectedText());
}

void TInputTextEditor::CutText() {
  if (!GetCanCut() || !GetHasSelectedText()) return;
  FHost.PutOnClipboard(GetSelectedText());
  RemoveSelection();
}

void TInputTextEditor::DeleteText() {
  if (GetCanEdit() && GetHasSelectedText()) RemoveSelection();
}

void TInputTextEditor::PasteText() {
  QString text;
  if (!GetCanEdit() || !FHost.ClipboardText(text)) return;
  if (InsertText(text)) ClearTextSelection();
}

void TInputTextEditor::SelectAllText() {
  FSelStart = 0;
  FSelEnd = static_cast<qint32>(FValue.length());
  SetCaretPos(FSelEnd);
  FHost.SetSelectionFlag(true);
}

void TInputTextEditor::UndoText() {
  if (!GetCanEdit() || !GetHasUndoText()) return;
  FNextSelStart = FSelStart;
  FNextSelEnd = FSelEnd;
  FNextValue = FValue;
  FNextCaretPos = FCaretPos;
  FSelStart = FPrevSelStart;
  FSelEnd = FPrevSelEnd;
  FValue = FPrevValue;
  FCaretPos = FPrevCaretPos;
  FHost.StateRestored();
  if (GetHasSelectedText()) FHost.SetSelectionFlag(true);
}

void TInputTextEditor::RedoText() {
  if (!GetCanEdit() || !GetHasRedoText()) return;
  FSelStart = FNextSelStart;
  FSelEnd = FNextSelEnd;
  FValue = FNextValue;
  FCaretPos = FNextCaretPos;
  FHost.StateRestored();
  if (GetHasSelectedText()) FHost.SetSelectionFlag(true);
}

void TInputTextEditor::SelectWord() {
  FSelStart = GetPrevWordStart();
  qint32 end = GetNextWordStart();
  while (end > FSelStart && IsTrailingBlank(FValue[end - 1])) --end;
  FSelEnd = end;
  SetCaretPos(end);
  FHost.SetSelectionFlag(GetHasSelectedText());
}

void TInputTextEditor::ResetValue(const QString& aInitValue) {
  SetValue(aInitValue);
  FPrevValue = aInitValue;
  FNextValue = aInitValue;
}

void TInputTextEditor::ResetState(const QString& aInitValue) {
  FValue = aInitValue;
  FPrevValue = aInitValue;
  FNextValue = aInitValue;
  // A caret past the restored text would place later typing beyond its end.
  if (FCaretPos > FValue.length()) FCaretPos = static_cast<qint32>(FValue.length());
  FPrevCaretPos = FCaretPos;
  FNextCaretPos = -1;
  FPrevSelStart = -1;
  FPrevSelEnd = -1;
  FNextSelStart = -1;
  FNextSelEnd = -1;
}
