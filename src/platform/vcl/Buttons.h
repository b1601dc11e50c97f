#pragma once
// The class library's speed button: a button without focus that shows a
// glyph, flat (only its picture until the mouse is over it) or raised. The
// glyph holds NumGlyphs pictures side by side: the first for the normal state,
// the second for the disabled one; the glyph's transparent colour (its
// bottom-left pixel unless set) shows the background through.
#include <QString>
#include <memory>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Font.h"
#include "platform/vcl/Controls.h"

class TSpeedButton : public TWinControl {
 public:
  explicit TSpeedButton(TComponent* AOwner);

  TBitmap& Glyph() { return *FGlyph; }
  // A copy of aBitmap becomes the glyph.
  void SetGlyph(TBitmap& aBitmap);
  // Call after changing the glyph in place.
  void GlyphChanged() { Invalidate(); }
  int NumGlyphs() const { return FNumGlyphs; }
  void SetNumGlyphs(int aValue);
  bool Flat() const { return FFlat; }
  void SetFlat(bool aValue);
  const QString& Caption() const { return FCaption; }
  void SetCaption(const QString& aValue);
  // Pixels between the left edge and the glyph, with the caption after the
  // glyph; -1 (the default) shows the glyph alone, centred, or else the
  // caption alone, centred.
  int Margin() const { return FMargin; }
  void SetMargin(int aValue);
  TFont& Font() { return FFont; }
  bool Hot() const { return FHot; }

  // Buttons of one non-zero group on one parent stay down when clicked; only one
  // of the group is down at a time. A group's down button comes up again on a
  // click only when AllowAllUp.
  int GroupIndex() const { return FGroupIndex; }
  void SetGroupIndex(int aValue) { FGroupIndex = aValue; }
  bool AllowAllUp() const { return FAllowAllUp; }
  void SetAllowAllUp(bool aValue) { FAllowAllUp = aValue; }
  bool Down() const { return FDown; }
  // Putting one down puts the group's others up; raises no click.
  void SetDown(bool aValue);
  // What a mouse click does, and the only place it does it: the group's state
  // changes once, then OnClick.
  void Click() override;

 protected:
  void WndProc(TMessage& aMessage) override;
  void PaintWindow(gfx::HDC aDC) override;
  void MouseDown(TMouseButton aButton, TShiftState aShift, int aX, int aY) override;
  void MouseUp(TMouseButton aButton, TShiftState aShift, int aX, int aY) override;
  void MouseEnter() override;
  void MouseLeave() override;

 private:
  void DrawGlyph(gfx::HDC aDC, int aLeft, int aTop);
  void Toggle();

  std::unique_ptr<TBitmap> FGlyph;
  int FNumGlyphs = 1;
  bool FFlat = false;
  QString FCaption;
  int FMargin = -1;
  TFont FFont;
  bool FHot = false;
  bool FPressed = false;
  int FGroupIndex = 0;
  bool FAllowAllUp = false;
  bool FDown = false;
};
