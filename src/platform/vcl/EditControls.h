#pragma once
// The class library's single-line edit over a Qt line edit that fills the
// control. Input reaches the control's window procedure as the Windows edit
// gets it (WM_SETFOCUS, WM_KILLFOCUS, the key messages with WM_CHAR for the
// characters typed, the mouse messages, CM_MOUSEENTER, CM_MOUSELEAVE,
// CM_TEXTCHANGED, CM_FONTCHANGED), so a descendant can act before or after the
// default handling; a mouse message sent by code (a click emulated at a point)
// is handled like a real one. Painting goes through WM_PAINT with the device
// context in WParam: the default PaintWindow lets the edit draw its text, a
// descendant may paint the area itself instead.
#include <QString>
#include <memory>

#include "platform/gfx/Font.h"
#include "platform/vcl/Controls.h"

class TEditWidget;

class TCustomEdit : public TWinControl {
 public:
  explicit TCustomEdit(TComponent* AOwner);
  ~TCustomEdit() override;

  QString Text() const;
  // The selection is cleared; the caret keeps its place as far as the new text
  // reaches. Raises OnChange when the text changes.
  void SetText(const QString& aValue);
  // Positions count UTF-16 code units from 0.
  int SelStart() const;
  // Moves the caret there and clears the selection.
  void SetSelStart(int aValue);
  int SelLength() const;
  void SetSelLength(int aValue);
  QString SelText() const;
  void SelectAll();
  void Clear() { SetText(QString()); }
  // The most characters the user can type in; 0 for no limit of the edit's
  // own (the line edit still keeps to 32767).
  int MaxLength() const { return FMaxLength; }
  void SetMaxLength(int aValue);
  // The user cannot change the text; code still can.
  bool ReadOnly() const;
  void SetReadOnly(bool aValue);
  // Shown in place of every typed character (a password's "*"); a null
  // character shows the text itself.
  QChar PasswordChar() const { return FPasswordChar; }
  void SetPasswordChar(QChar aValue);

  const TFont& Font() const { return FFont; }
  void SetFont(const TFont& aFont);
  TBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStyle aValue);

  // Scales the font's height with the bounds.
  void ChangeScale(int aM, int aD, bool aIsDpiChange) override;

  TNotifyEvent OnChange;
  // A mouse press that gives the edit the focus, before the press is handled.
  TNotifyEvent OnMouseActivate;

 protected:
  void WndProc(TMessage& aMessage) override;
  // The edit draws its own text (the default); an override that paints the
  // area itself does not call it.
  void PaintWindow(gfx::HDC aDC) override;
  // Raised after the text changed, by typing or by code.
  virtual void Change();
  void Resize() override;

 private:
  friend class TEditWidget;
  // Runs one Qt paint of the edit: erase and WM_PAINT into aDC; true when the
  // line edit is to draw its own text.
  bool PaintEdit(gfx::HDC aDC);
  // The default handling of the input messages.
  void DefaultInput(TMessage& aMessage);
  void ApplyColors();

  // Qt owns it as a child of the control's widget; it is freed with the control.
  TEditWidget* FEdit;
  TFont FFont;
  TBorderStyle FBorderStyle = bsSingle;
  int FMaxLength = 0;
  QChar FPasswordChar;
  bool FNativePaint = false;
  bool FActivatingPress = false;
};

class TEdit : public TCustomEdit {
 public:
  using TCustomEdit::TCustomEdit;
};
