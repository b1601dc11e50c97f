#pragma once
// The class library's radio button and group box. A radio button checked by a
// click or by code unchecks the other radio buttons of its parent; a group box
// is a panel framed by an etched line with its caption at the top left. Main
// thread only.
#include <QString>

#include "platform/gfx/Font.h"
#include "platform/vcl/Controls.h"
#include "platform/vcl/StdCtrls.h"

class TRadioButton : public TWinControl {
 public:
  explicit TRadioButton(TComponent* AOwner);

  const QString& Caption() const { return FCaption; }
  void SetCaption(const QString& aValue);
  TFont& Font() { return FFont; }
  bool Checked() const { return FChecked; }
  // Checking raises OnClick, as a click does; unchecking by code raises nothing.
  void SetChecked(bool aValue);

 protected:
  void WndProc(TMessage& aMessage) override;
  void Click() override;
  void PaintWindow(gfx::HDC aDC) override;
  void KeyDown(int& aKey, TShiftState aShift) override;

 private:
  QString FCaption;
  TFont FFont;
  bool FChecked = false;
};

class TGroupBox : public TPanel {
 public:
  explicit TGroupBox(TComponent* AOwner);

 protected:
  void PaintWindow(gfx::HDC aDC) override;
};
