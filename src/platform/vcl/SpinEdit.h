#pragma once
// A number edit within a range: typing keeps to digits (and a leading minus when
// the range allows negatives), the Up and Down keys step by Increment, and the
// value read back is always inside MinValue .. MaxValue.
#include "platform/vcl/EditControls.h"

class TSpinEdit : public TCustomEdit {
 public:
  explicit TSpinEdit(TComponent* AOwner);

  int MinValue() const { return FMinValue; }
  void SetMinValue(int aValue);
  int MaxValue() const { return FMaxValue; }
  void SetMaxValue(int aValue);
  int Increment() const { return FIncrement; }
  void SetIncrement(int aValue) { FIncrement = aValue; }
  // The text as a number inside the range; text that is no number gives MinValue.
  int Value() const;
  // Clamped into the range and shown.
  void SetValue(int aValue);

 protected:
  void KeyDown(int& aKey, TShiftState aShift) override;
  void KeyPress(QChar& aKey) override;
  void DoExit() override;

 private:
  int Clamp(qint64 aValue) const;

  int FMinValue = 0;
  int FMaxValue = 100;
  int FIncrement = 1;
};
