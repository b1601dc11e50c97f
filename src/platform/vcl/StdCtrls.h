#pragma once
// The class library's standard controls that the program's composites build
// on: a static text label, a push button, an image control and the plain panel
// with a caption. Each paints its whole area itself, in the active style where
// the style has the part (the push button) and in its own colours otherwise.
// Main thread only.
#include <QString>
#include <memory>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Font.h"
#include "platform/vcl/Controls.h"

enum TAlignment { taLeftJustify, taRightJustify, taCenter };

// The colour that shows behind a see-through control at its place: the colour
// of the nearest container above it that paints a background of its own. A
// container that answers CN_CTLCOLORSTATIC with the hollow brush counts as
// see-through itself.
TColor ShowThroughColor(const TWinControl& aControl, gfx::HDC aDC);

// Copies the pixels, size, format and transparent colour of a bitmap.
void AssignBitmap(TBitmap& aDest, TBitmap& aSource);

// Static text. Before it paints its background it asks its parent for the
// static-control colours (CN_CTLCOLORSTATIC, WParam: the device context,
// LParam: its handle); a parent answering the hollow brush makes it draw
// through to what lies under the parent.
// Where a label's text stands between its top and bottom edges.
enum TTextLayout { tlTop, tlCenter, tlBottom };

class TLabel : public TWinControl {
 public:
  explicit TLabel(TComponent* AOwner);

  const QString& Caption() const { return FCaption; }
  void SetCaption(const QString& aValue);
  // Changes through this reference take effect at the next caption, size
  // switch or AdjustBounds.
  TFont& Font() { return FFont; }
  bool AutoSize() const { return FAutoSize; }
  void SetAutoSize(bool aValue);
  bool WordWrap() const { return FWordWrap; }
  void SetWordWrap(bool aValue);
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool aValue);
  // True (the default): the background is the parent's colour.
  bool ParentColor() const { return FParentColor; }
  void SetParentColor(bool aValue);
  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment aValue);
  // A text of one line (no word wrap) is centred or put at the bottom; a
  // wrapped text always starts at the top.
  TTextLayout Layout() const { return FLayout; }
  void SetLayout(TTextLayout aValue);
  // With AutoSize: fits the size to the text (only the height when docked to
  // the top or bottom, only the width when docked to a side).
  void AdjustBounds();

 protected:
  void WndProc(TMessage& aMessage) override;
  void PaintWindow(gfx::HDC aDC) override;

 private:
  gfx::UINT TextFormat() const;

  QString FCaption;
  TFont FFont;
  bool FAutoSize = true;
  bool FWordWrap = false;
  bool FTransparent = false;
  bool FParentColor = true;
  TAlignment FAlignment = taLeftJustify;
  TTextLayout FLayout = tlTop;
};

// A push button in the style's look; a click by mouse, Space or Enter raises
// OnClick. In a form, Enter presses the focused button or, when no button has
// the focus, the default one; Esc presses the cancel button. A click gives the
// form the button's modal result once OnClick has run.
class TButton : public TWinControl {
 public:
  explicit TButton(TComponent* AOwner);

  const QString& Caption() const { return FCaption; }
  void SetCaption(const QString& aValue);
  TFont& Font() { return FFont; }
  bool Hot() const { return FHot; }
  bool Pressed() const { return FPressed; }
  bool Default() const { return FDefault; }
  void SetDefault(bool aValue);
  bool Cancel() const { return FCancel; }
  void SetCancel(bool aValue) { FCancel = aValue; }
  TModalResult ModalResult() const { return FModalResult; }
  void SetModalResult(TModalResult aValue) { FModalResult = aValue; }
  // Enter presses this button now: it has the focus, or it is the default
  // one and no other button has the focus.
  bool Active() const;
  // Clicks the button as the user does (OnClick, then the modal result).
  void PerformClick() { Click(); }

 protected:
  void WndProc(TMessage& aMessage) override;
  void Click() override;
  void PaintWindow(gfx::HDC aDC) override;
  void MouseDown(TMouseButton aButton, TShiftState aShift, int aX, int aY) override;
  void MouseUp(TMouseButton aButton, TShiftState aShift, int aX, int aY) override;
  void MouseEnter() override;
  void MouseLeave() override;
  void KeyDown(int& aKey, TShiftState aShift) override;

 private:
  QString FCaption;
  TFont FFont;
  bool FHot = false;
  bool FPressed = false;
  bool FDefault = false;
  bool FCancel = false;
  TModalResult FModalResult = mrNone;
};

// A check box with its caption to the right of the box, in the style's look. A
// click by mouse or Space toggles it and raises OnClick; setting Checked by code
// raises OnClick as well, as the class library's check box does.
class TCheckBox : public TWinControl {
 public:
  explicit TCheckBox(TComponent* AOwner);

  const QString& Caption() const { return FCaption; }
  void SetCaption(const QString& aValue);
  TFont& Font() { return FFont; }
  bool Checked() const { return FChecked; }
  void SetChecked(bool aValue);

 protected:
  void WndProc(TMessage& aMessage) override;
  void Click() override;
  void PaintWindow(gfx::HDC aDC) override;
  void MouseEnter() override;
  void MouseLeave() override;
  void KeyDown(int& aKey, TShiftState aShift) override;

 private:
  QString FCaption;
  TFont FFont;
  bool FChecked = false;
  bool FHot = false;
};

// Shows a bitmap at its top left (or centred), copied blind or, when
// Transparent, leaving out the bitmap's transparent colour.
class TImage : public TWinControl {
 public:
  explicit TImage(TComponent* AOwner);

  // The picture's bitmap; after changing it in place call PictureChanged.
  TBitmap& Picture() { return *FPicture; }
  // A copy of aBitmap becomes the picture.
  void SetPicture(TBitmap& aBitmap);
  void PictureChanged();
  bool AutoSize() const { return FAutoSize; }
  void SetAutoSize(bool aValue);
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool aValue);
  bool Center() const { return FCenter; }
  void SetCenter(bool aValue);

 protected:
  void WndProc(TMessage& aMessage) override;
  void PaintWindow(gfx::HDC aDC) override;

 private:
  void AdjustSize();

  std::unique_ptr<TBitmap> FPicture;
  bool FAutoSize = false;
  bool FTransparent = false;
  bool FCenter = false;
};

// The class library's plain panel: one fill in its colour (or its parent's)
// and a caption centred in its font. No bevel is ever drawn.
class TPanel : public TWinControl {
 public:
  explicit TPanel(TComponent* AOwner);

  const QString& Caption() const { return FCaption; }
  void SetCaption(const QString& aValue);
  bool ShowCaption() const { return FShowCaption; }
  void SetShowCaption(bool aValue);
  TFont& Font() { return FFont; }
  bool ParentColor() const { return FParentColor; }
  void SetParentColor(bool aValue);
  // The colour the panel fills with.
  TColor BackgroundColor() const;

 protected:
  void WndProc(TMessage& aMessage) override;
  void PaintWindow(gfx::HDC aDC) override;

 private:
  QString FCaption;
  bool FShowCaption = true;
  bool FParentColor = false;
  TFont FFont;
};
