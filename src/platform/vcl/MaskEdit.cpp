/*
 * Turns a mask string into a list of positions and keeps the edit's text at one character per
 * position. SetEditMask parses the mask, Formatted lays a text over it, and the message handler
 * sends typing, Backspace and Delete through TypeChar and BlankRange. While a mask is set, an
 * index into the text is also an index into the positions, so changes replace characters and do
 * not insert or remove them. With no mask the position list is empty and messages go straight to
 * the base edit.
 */
#include "platform/vcl/MaskEdit.h"

#include "platform/win/DialogService.h"

TMaskEdit::TMaskEdit(TComponent* AOwner) : TCustomEdit(AOwner) {}

void TMaskEdit::SetEditMask(const QString& aValue) {
  FEditMask = aValue;
  FPositions.clear();
  FBlank = u'_';
  // The last two fields, when present, are the literal switch and the blank.
  QString Mask = aValue;
  // The mask itself may hold semicolons, so only the last two fields are cut off and the rest is
  // joined again: "a;b;1;_" gives the mask "a;b" and the blank "_".
  const QStringList Fields = aValue.split(u';');
  if (Fields.size() >= 3) {
    const QString Blank = Fields.constLast();
    if (!Blank.isEmpty()) FBlank = Blank.at(0);
    Mask = Fields.mid(0, Fields.size() - 2).join(u';');
  }
  for (qsizetype Index = 0; Index < Mask.size(); ++Index) {
    const QChar C = Mask.at(Index);
    TPosition Position;
    switch (C.unicode()) {
      // A flag skips the push_back below; a position for it would shift all later ones against the
      // text.
      case u'!':
      case u'>':
      case u'<': continue;
      case u'\\':
        if (++Index < Mask.size()) Position.Literal = Mask.at(Index);
        break;
      case u'$': Position.Slot = TSlot::Fixed; break;
      case u'0':
      case u'9': Position = {TSlot::Digit, QChar(), C == u'0'}; break;
      case u'L':
      case u'l': Position = {TSlot::Letter, QChar(), C == u'L'}; break;
      case u'A':
      case u'a': Position = {TSlot::AlphaNum, QChar(), C == u'A'}; break;
      case u'C':
      case u'c': Position = {TSlot::Any, QChar(), C == u'C'}; break;
      default: Position.Literal = C; break;
    }
    FPositions.push_back(Position);
  }
  // The present text is read index by index under the new mask, so a character its new position
  // refuses turns blank.
  TCustomEdit::SetText(Formatted(Text()));
}

bool TMaskEdit::Accepts(const TPosition& aPosition, QChar aChar) const {
  switch (aPosition.Slot) {
    case TSlot::Digit: return aChar.isDigit();
    case TSlot::Letter: return aChar.isLetter();
    case TSlot::AlphaNum: return aChar.isLetterOrNumber();
    case TSlot::Any:
    case TSlot::Fixed: return aChar.isPrint();
    case TSlot::Literal: return false;
  }
  return false;
}

QString TMaskEdit::Formatted(const QString& aText) const {
  // With the mask 00/00 the text "1234" becomes "12/4_": the 3 sits at the separator's index and
  // gives way to it, and the text ends before the last position.
  if (FPositions.empty()) return aText;
  QString Result;
  for (std::size_t Index = 0; Index < FPositions.size(); ++Index) {
    const TPosition& Position = FPositions[Index];
    const auto At = static_cast<qsizetype>(Index);
    if (Position.Slot == TSlot::Literal) {
      Result += Position.Literal;
    } else {
      const QChar C = At < aText.size() ? aText.at(At) : FBlank;
      Result += Accepts(Position, C) ? C : FBlank;
    }
  }
  return Result;
}

void TMaskEdit::SetText(const QString& aValue) { TCustomEdit::SetText(Formatted(aValue)); }

int TMaskEdit::NextTyped(int aFrom) const {
  // In 00/00 a search from index 2 passes the separator and answers 3.
  for (int Index = std::max(aFrom, 0); Index < static_cast<int>(FPositions.size()); ++Index) {
    const TSlot Slot = FPositions[static_cast<std::size_t>(Index)].Slot;
    if (Slot != TSlot::Literal && Slot != TSlot::Fixed) return Index;
  }
  return -1;
}

int TMaskEdit::PreviousTyped(int aBefore) const {
  for (int Index = std::min(aBefore, static_cast<int>(FPositions.size())) - 1; Index >= 0; --Index) {
    const TSlot Slot = FPositions[static_cast<std::size_t>(Index)].Slot;
    if (Slot != TSlot::Literal && Slot != TSlot::Fixed) return Index;
  }
  return -1;
}

void TMaskEdit::BlankRange(int aFrom, int aTo) {
  // Characters are replaced by the blank, not deleted, so those behind the range keep their
  // positions.
  QString Current = Text();
  for (int Index = aFrom; Index < aTo && Index < Current.size(); ++Index) {
    const TSlot Slot = FPositions[static_cast<std::size_t>(Index)].Slot;
    if (Slot != TSlot::Literal && Slot != TSlot::Fixed) Current[Index] = FBlank;
  }
  TCustomEdit::SetText(Current);
}

void TMaskEdit::TypeChar(QChar aChar) {
  const int Start = SelStart();
  // The selection is blanked before the character is tested, so a refused character still clears
  // it.
  if (SelLength() > 0) BlankRange(Start, Start + SelLength());
  const int At = NextTyped(Start);
  if (At < 0 || !Accepts(FPositions[static_cast<std::size_t>(At)], aChar)) {
    SetSelStart(Start);
    return;
  }
  QString Current = Text();
  Current[At] = aChar;
  TCustomEdit::SetText(Current);
  const int Next = NextTyped(At + 1);
  // When no later position takes typing, the caret stops right behind the character: after index 4
  // of 00/00 it stands at 5.
  SetSelStart(Next < 0 ? At + 1 : Next);
}

bool TMaskEdit::ValidateEdit() {
  const QString Current = Text();
  for (std::size_t Index = 0; Index < FPositions.size(); ++Index) {
    const auto At = static_cast<qsizetype>(Index);
    // Optional positions may stay blank; the first required one that is blank or beyond the text
    // fails the check.
    if (FPositions[Index].Required && (At >= Current.size() || Current.at(At) == FBlank)) {
      SetSelStart(static_cast<int>(Index));
      return false;
    }
  }
  return true;
}

void TMaskEdit::DoExit() {
  // ValidateEdit has already put the caret on the position to fill when the focus is asked back.
  if (!FPositions.empty() && !ValidateEdit()) {
    SetFocus();
    if (const auto Service = DialogService())
      Service->MessageBox(Handle(), QStringLiteral("Error"),
                          QStringLiteral("Invalid input value. Use escape key to abandon changes"),
                          TMessageBoxIcon::Error, TMessageBoxButtons::Ok);
  }
  TCustomEdit::DoExit();
}

void TMaskEdit::WndProc(TMessage& aMessage) {
  if (FPositions.empty()) {
    TCustomEdit::WndProc(aMessage);
    return;
  }
  switch (aMessage.Msg) {
    case win::WM_CHAR: {
      QChar Char(static_cast<char16_t>(aMessage.WParam));
      // A key handler may change the character or set it to null to swallow it; what it leaves is
      // handled below.
      KeyPress(Char);
      if (Char.isNull()) return;
      if (Char == u'\b') {
        const int Start = SelStart();
        if (SelLength() > 0) {
          BlankRange(Start, Start + SelLength());
          SetSelStart(Start);
        } else if (const int Previous = PreviousTyped(Start); Previous >= 0) {
          BlankRange(Previous, Previous + 1);
          SetSelStart(Previous);
        }
      } else if (Char.isPrint()) {
        TypeChar(Char);
      }
      // Each WM_CHAR ends here while a mask is set, since plain insertion would push the text off
      // its positions.
      return;
    }
    case win::WM_KEYDOWN: {
      int Key = static_cast<int>(aMessage.WParam);
      // Other keys go to the base without a KeyDown call from here.
      if (Key != win::VK_DELETE) break;
      KeyDown(Key, KeyDataToShiftState(aMessage.LParam));
      if (Key == 0) return;
      const int Start = SelStart();
      // With no selection, the one position at the caret is blanked; a literal there stays.
      BlankRange(Start, Start + std::max(SelLength(), 1));
      SetSelStart(Start);
      return;
    }
    default: break;
  }
  TCustomEdit::WndProc(aMessage);
}
