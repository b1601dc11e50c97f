/*
 * Keeps an integer in the edit's own text: there is no separate number, so Value parses the text
 * at each call, Clamp fits it into the range and SetValue writes the result back.
 */
#include "platform/vcl/SpinEdit.h"

#include <algorithm>

#include "platform/vcl/VclTypes.h"

TSpinEdit::TSpinEdit(TComponent* AOwner) : TCustomEdit(AOwner) { SetValue(0); }

int TSpinEdit::Clamp(qint64 aValue) const {
  // std::clamp needs low <= high, so a maximum below the minimum counts as the minimum: with 10
  // and 5 the result is 10.
  return static_cast<int>(std::clamp<qint64>(aValue, FMinValue, std::max(FMinValue, FMaxValue)));
}

void TSpinEdit::SetMinValue(int aValue) {
  FMinValue = aValue;
  SetValue(Value());
}

void TSpinEdit::SetMaxValue(int aValue) {
  FMaxValue = aValue;
  SetValue(Value());
}

int TSpinEdit::Value() const {
  bool Ok = false;
  const qint64 Number = Text().trimmed().toLongLong(&Ok);
  return Ok ? Clamp(Number) : FMinValue;
}

void TSpinEdit::SetValue(int aValue) {
  const QString Shown = QString::number(Clamp(aValue));
  if (Text() != Shown) SetText(Shown);
}

void TSpinEdit::KeyDown(int& aKey, TShiftState aShift) {
  if (aKey == win::VK_UP || aKey == win::VK_DOWN) {
    const qint64 Step = aKey == win::VK_UP ? FIncrement : -static_cast<qint64>(FIncrement);
    // The sum is formed in 64 bits, so a step near the int limits is clamped instead of
    // overflowing.
    SetValue(Clamp(static_cast<qint64>(Value()) + Step));
    aKey = 0;
    return;
  }
  TCustomEdit::KeyDown(aKey, aShift);
}

void TSpinEdit::KeyPress(QChar& aKey) {
  const bool Control = aKey.unicode() < 32;
  const bool Sign = aKey == QLatin1Char('-') && FMinValue < 0;
  if (!Control && !aKey.isDigit() && !Sign) aKey = QChar();
  TCustomEdit::KeyPress(aKey);
}

void TSpinEdit::DoExit() {
  // What was typed outside the range is brought back into it once the user leaves.
  SetValue(Value());
  TCustomEdit::DoExit();
}
