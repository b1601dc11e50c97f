/*
 * Paints and drives a label, button, check box, image and panel straight on a device context.
 * Setters store a value and ask for a repaint; PaintWindow then works out the background, fills
 * the client area and draws the content over it. Backgrounds come from the parent chain: a
 * container is asked through CN_CTLCOLORSTATIC, and a hollow brush sends the search one level
 * further up. Button and check box try the active style first and fall back to the classic frame.
 * Mouse and key handlers change the FHot and FPressed flags or call Click, which reaches OnClick
 * through TWinControl.
 */
#include "platform/vcl/StdCtrls.h"

#include "platform/gfx/ColorContrast.h"
#include "platform/gfx/FrameControls.h"
#include "platform/gfx/GdiObjects.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Keyboard.h"
#include "platform/vcl/StyleServices.h"
#include "platform/win/DialogService.h"

namespace {

// The colour a container paints its own background with.
TColor OwnBackground(const TWinControl& aContainer) {
  // A panel may take its colour from its own parent, so its plain Color() could be the wrong one.
  if (const auto* Panel = dynamic_cast<const TPanel*>(&aContainer)) return Panel->BackgroundColor();
  return aContainer.Color();
}

// What the parent answers to a static child's colour request: nullptr when it
// leaves the colours to the child.
const gfx::TGdiBrush* AskStaticColors(TWinControl& aParent, const TWinControl& aChild, gfx::HDC aDC) {
  // The brush pointer travels back inside the integer message result; a result of 0 becomes
  // nullptr.
  const win::LRESULT Answer =
      aParent.Perform(win::CN_CTLCOLORSTATIC, reinterpret_cast<win::WPARAM>(aDC), static_cast<win::LPARAM>(aChild.Handle()));
  return reinterpret_cast<const gfx::TGdiBrush*>(Answer);
}

// No brush is not the same as a hollow brush: nullptr means the parent gave no answer, and callers
// then go on to plain colours.
bool IsHollow(const gfx::TGdiBrush* aBrush) { return aBrush != nullptr && aBrush->Style == gfx::BS_NULL; }

// The background of a static control: see-through when it or its parent says
// so; else the parent's brush, the parent's colour or its own.
TColor StaticBackground(const TWinControl& aControl, gfx::HDC aDC, bool aTransparent, bool aParentColor) {
  TWinControl* Parent = aControl.Parent();
  // Without a parent there is nobody to ask; ShowThroughColor also ends at the control's own
  // colour in that case.
  if (aTransparent || Parent == nullptr) return aTransparent ? ShowThroughColor(aControl, aDC) : aControl.Color();
  const gfx::TGdiBrush* Brush = AskStaticColors(*Parent, aControl, aDC);
  if (IsHollow(Brush)) return ShowThroughColor(aControl, aDC);
  if (Brush != nullptr) return static_cast<TColor>(Brush->Color);
  return aParentColor ? OwnBackground(*Parent) : aControl.Color();
}

void FillWith(gfx::HDC aDC, const TRect& aRect, TColor aColor) {
  aDC->FillRect(aRect, gfx::CreateSolidBrush(ColorToRGB(aColor)));
}

void WriteText(gfx::HDC aDC, const QString& aText, TRect aRect, gfx::UINT aFormat, const TFont& aFont,
               TColor aColor) {
  aDC->SelectObject(aFont.Handle());
  // Keeps the text output from painting its own background boxes over the fill already made.
  aDC->SetBkMode(gfx::TRANSPARENT);
  aDC->SetTextColor(ColorToRGB(aColor));
  aDC->DrawTextW(aText, aRect, aFormat);
}

// A caption on the background it was painted on: readable whatever the style.
void WriteCaption(gfx::HDC aDC, const QString& aText, TRect aRect, gfx::UINT aFormat, const TFont& aFont,
                  TColor aColor, TColor aBackground) {
  WriteText(aDC, aText, aRect, aFormat, aFont, gfx::ReadableTextColor(aColor, aBackground));
}

}  // namespace

TColor ShowThroughColor(const TWinControl& aControl, gfx::HDC aDC) {
  // Each container is asked about the child directly inside it, so Child moves up together with
  // Container. For a label in a hollow panel on a form, the panel is asked about the label, then
  // the form about the panel.
  const TWinControl* Child = &aControl;
  for (TWinControl* Container = aControl.Parent(); Container != nullptr; Container = Container->Parent()) {
    // A container that gives no brush at all ends the walk too; only the hollow brush passes it
    // on. The colour of a solid brush is not used here, but the container's own background.
    if (!IsHollow(AskStaticColors(*Container, *Child, aDC))) return OwnBackground(*Container);
    Child = Container;
  }
  // Reached when there is no parent or when every container up to the top answered hollow.
  return aControl.Color();
}

void AssignBitmap(TBitmap& aDest, TBitmap& aSource) {
  // Resizing the destination would otherwise disturb the very pixels that are to be copied.
  if (&aDest == &aSource) return;
  aDest.SetPixelFormat(aSource.PixelFormat());
  aDest.SetSize(aSource.Width(), aSource.Height());
  // An empty source has no pixels to copy, but its format, size and transparent colour are still
  // taken over.
  if (!aSource.Empty())
    aDest.Canvas().Handle()->BitBlt(0, 0, aSource.Width(), aSource.Height(), aSource.Canvas().Handle(), 0, 0,
                                    gfx::SRCCOPY);
  aDest.SetTransparentColor(aSource.TransparentColor());
}

// --- TLabel

TLabel::TLabel(TComponent* AOwner) : TWinControl(AOwner) {
  SetControlStyle(ControlStyle() & ~csAcceptsControls);
  SetBounds(0, 0, 65, 17);
}

void TLabel::SetCaption(const QString& aValue) {
  FCaption = aValue;
  // AdjustBounds does nothing without AutoSize and may arrive at the same size, so the new text
  // needs its own Invalidate.
  AdjustBounds();
  Invalidate();
}

void TLabel::SetAutoSize(bool aValue) {
  // Switching this off keeps the current size, as AdjustBounds then returns at once.
  FAutoSize = aValue;
  AdjustBounds();
}

void TLabel::SetWordWrap(bool aValue) {
  FWordWrap = aValue;
  AdjustBounds();
  Invalidate();
}

void TLabel::SetTransparent(bool aValue) {
  FTransparent = aValue;
  Invalidate();
}

void TLabel::SetParentColor(bool aValue) {
  FParentColor = aValue;
  Invalidate();
}

void TLabel::SetAlignment(TAlignment aValue) {
  FAlignment = aValue;
  Invalidate();
}

gfx::UINT TLabel::TextFormat() const {
  // DT_NOPREFIX draws an ampersand as it is instead of underlining the next character.
  gfx::UINT Format = gfx::DT_EXPANDTABS | gfx::DT_NOPREFIX;
  if (FWordWrap) Format |= gfx::DT_WORDBREAK;
  if (FAlignment == taCenter) Format |= gfx::DT_CENTER;
  if (FAlignment == taRightJustify) Format |= gfx::DT_RIGHT;
  // DrawText honours DT_VCENTER and DT_BOTTOM only together with DT_SINGLELINE, which also means
  // that line breaks in the caption do not start new lines in these two layouts.
  if (!FWordWrap && FLayout == tlCenter) Format |= gfx::DT_VCENTER | gfx::DT_SINGLELINE;
  if (!FWordWrap && FLayout == tlBottom) Format |= gfx::DT_BOTTOM | gfx::DT_SINGLELINE;
  return Format;
}

void TLabel::SetLayout(TTextLayout aValue) {
  FLayout = aValue;
  Invalidate();
}

void TLabel::AdjustBounds() {
  if (!FAutoSize) return;
  // Measuring uses a memory device context, so the size can be computed outside a paint.
  const auto DC = gfx::CreateCompatibleDC(nullptr);
  DC->SelectObject(FFont.Handle());
  // An empty label keeps the height of one line.
  const QString Text = FCaption.isEmpty() ? QStringLiteral(" ") : FCaption;
  // DT_CALCRECT takes the rectangle's width as the wrapping limit and extends the bottom; a label
  // 65 wide wraps at 65. The minimum of 1 keeps a usable limit at zero width. Without wrapping the
  // width is a result, so it starts at 0.
  TRect Measured{0, 0, FWordWrap ? std::max(Width(), 1) : 0, 0};
  DC->DrawTextW(Text, Measured, TextFormat() | gfx::DT_CALCRECT);
  const int TextWidth = Measured.Right - Measured.Left;
  const int TextHeight = Measured.Bottom - Measured.Top;
  // A docked label changes only the dimension that docking leaves free; with alClient neither is
  // free.
  switch (Align()) {
    case alTop:
    case alBottom: SetHeight(TextHeight); break;
    case alLeft:
    case alRight: SetWidth(TextWidth); break;
    case alClient: break;
    case alNone:
      // The width was the input for wrapping. Setting it to the measured width would narrow the
      // label at each call.
      if (FWordWrap)
        SetHeight(TextHeight);
      else
        SetBounds(Left(), Top(), TextWidth, TextHeight);
      break;
  }
}

void TLabel::WndProc(TMessage& aMessage) {
  // The paint covers the whole area; an erase first would only flicker.
  if (aMessage.Msg == win::WM_ERASEBKGND) {
    aMessage.Result = 1;
    return;
  }
  TWinControl::WndProc(aMessage);
}

void TLabel::PaintWindow(gfx::HDC aDC) {
  // Computed once and used for both the fill and the caption, so the text's contrast is judged
  // against the colour really behind it.
  const TColor Background = StaticBackground(*this, aDC, FTransparent, FParentColor);
  FillWith(aDC, ClientRect(), Background);
  WriteCaption(aDC, FCaption, ClientRect(), TextFormat(), FFont, Enabled() ? FFont.Color() : clGrayText, Background);
}

// --- TButton

TButton::TButton(TComponent* AOwner) : TWinControl(AOwner) {
  SetControlStyle(ControlStyle() & ~csAcceptsControls);
  SetTabStop(true);
  SetBounds(0, 0, 75, 25);
  FFont.SetColor(clBtnText);
}

void TButton::SetCaption(const QString& aValue) {
  FCaption = aValue;
  Invalidate();
}

void TButton::SetDefault(bool aValue) {
  FDefault = aValue;
  Invalidate();
}

bool TButton::Active() const {
  // The active control counts only if it is a TButton. With the focus in an edit or a check box
  // the default button is active; with the focus on another button, that one is and the default
  // one is not.
  const TCustomForm* Form = GetParentForm(this);
  const auto* Focused = Form ? dynamic_cast<const TButton*>(Form->ActiveControl()) : nullptr;
  return Focused != nullptr ? Focused == this : FDefault;
}

void TButton::WndProc(TMessage& aMessage) {
  switch (aMessage.Msg) {
    case win::WM_ERASEBKGND:
      aMessage.Result = 1;
      return;
    case win::CM_DIALOGKEY: {
      const int Key = static_cast<int>(aMessage.WParam);
      // GetKeyState is negative while the key is held, so Shift or Control with Enter or Esc is
      // left alone.
      const bool Plain = GetKeyState(win::VK_SHIFT) >= 0 && GetKeyState(win::VK_CONTROL) >= 0 &&
                         (aMessage.LParam & win::KF_ALTDOWN) == 0;
      // A button that cannot take the focus ignores both keys, even when it is the default or
      // cancel button.
      if (Plain && CanFocus() && ((Key == win::VK_RETURN && Active()) || (Key == win::VK_ESCAPE && FCancel))) {
        Click();
        // Only the caller's message is written after Click, no member, because OnClick may have
        // freed this button.
        aMessage.Result = 1;
        return;
      }
      // A result of 0 reports the key as not handled by this button.
      aMessage.Result = 0;
      return;
    }
    default:
      TWinControl::WndProc(aMessage);
  }
}

void TButton::Click() {
  // OnClick may close or free the form: both are looked up again afterwards.
  TCustomForm* Form = GetParentForm(this);
  // Window handles are saved before the click because the pointers may dangle after it.
  // FindControl then looks the handles up, and the old pointers are only compared, not followed,
  // until both have matched.
  const win::HWND Self = Handle();
  const win::HWND FormWindow = Form ? Form->Handle() : 0;
  TWinControl::Click();
  if (FindControl(Self) != this || Form == nullptr || FindControl(FormWindow) != Form) return;
  // A modal result that OnClick has already put on the form is kept; the button's own fills in
  // only when there is none.
  if (FModalResult != mrNone && Form->ModalResult() == mrNone) Form->SetModalResult(FModalResult);
}

void TButton::PaintWindow(gfx::HDC aDC) {
  const TRect Area = ClientRect();
  FillWith(aDC, Area, ShowThroughColor(*this, aDC));
  // MouseLeave clears FHot but not FPressed, so a held button looks raised while the pointer is
  // off it and pressed again when it returns.
  const bool Down = FPressed && FHot;
  // The first matching state wins: disabled, pressed, hot, focused or default, normal. A default
  // button loses its emphasis while another button has the focus, since Active() is then false.
  const TThemedButton Part = !Enabled() ? TThemedButton::tbPushButtonDisabled
                             : Down     ? TThemedButton::tbPushButtonPressed
                             : FHot     ? TThemedButton::tbPushButtonHot
                             : Focused() || (FDefault && Active()) ? TThemedButton::tbPushButtonDefaulted
                                         : TThemedButton::tbPushButtonNormal;
  // DrawElement answering false leads to the classic frame as well, not only a missing theme.
  const bool Themed = win::IsAppThemed() && StyleServices()->DrawElement(aDC, GetElementDetails(Part), Area, nullptr);
  if (!Themed) gfx::DrawFrameControl(aDC, Area, gfx::DFC_BUTTON, gfx::DFCS_BUTTONPUSH | (Down ? gfx::DFCS_PUSHED : 0));
  // The button's own font colour shows only when it is enabled and drawn without the style; grey
  // for disabled comes before both.
  TColor TextColor = FFont.Color();
  if (!Enabled())
    TextColor = clGrayText;
  else if (Themed)
    TextColor = StyleServices()->GetStyleFontColor(TStyleFont::sfButtonTextNormal);
  TRect TextArea = Area;
  // The classic pressed look shifts the caption by one pixel: an area of 0, 0, 75, 25 becomes 1,
  // 1, 76, 26.
  if (Down && !Themed) TextArea = TRect{Area.Left + 1, Area.Top + 1, Area.Right + 1, Area.Bottom + 1};
  WriteText(aDC, FCaption, TextArea, gfx::DT_CENTER | gfx::DT_VCENTER | gfx::DT_SINGLELINE | gfx::DT_NOPREFIX, FFont,
            TextColor);
}

void TButton::MouseDown(TMouseButton aButton, TShiftState aShift, int aX, int aY) {
  if (aButton == mbLeft) {
    FPressed = true;
    // Set here as well, so that the press shows at once even if no MouseEnter came first.
    FHot = true;
    Invalidate();
  }
  TWinControl::MouseDown(aButton, aShift, aX, aY);
}

void TButton::MouseUp(TMouseButton aButton, TShiftState aShift, int aX, int aY) {
  if (aButton == mbLeft) {
    FPressed = false;
    Invalidate();
  }
  TWinControl::MouseUp(aButton, aShift, aX, aY);
}

void TButton::MouseEnter() {
  FHot = true;
  Invalidate();
  TWinControl::MouseEnter();
}

void TButton::MouseLeave() {
  FHot = false;
  Invalidate();
  TWinControl::MouseLeave();
}

void TButton::KeyDown(int& aKey, TShiftState aShift) {
  // The base runs first and gets the key by reference: if it sets the key to 0, no click follows.
  // Click stays last because the button may be gone afterwards.
  TWinControl::KeyDown(aKey, aShift);
  if (aKey == win::VK_SPACE || aKey == win::VK_RETURN) Click();
}

// --- TCheckBox

namespace {
// The box's side at 96 dots per inch, as the classic check box draws it.
constexpr int kCheckBoxSide = 13;
}  // namespace

TCheckBox::TCheckBox(TComponent* AOwner) : TWinControl(AOwner) {
  SetControlStyle(ControlStyle() & ~csAcceptsControls);
  SetTabStop(true);
  SetBounds(0, 0, 97, 17);
  FFont.SetColor(clWindowText);
}

void TCheckBox::SetCaption(const QString& aValue) {
  FCaption = aValue;
  Invalidate();
}

void TCheckBox::SetChecked(bool aValue) {
  // Setting the same state again raises no OnClick, so a handler that repeats the current value
  // does not loop.
  if (aValue == FChecked) return;
  FChecked = aValue;
  Invalidate();
  // Calls the base Click on purpose: the check box's own Click would toggle the state again
  // through SetChecked. FChecked is already new here, so OnClick reads the new state.
  TWinControl::Click();
}

void TCheckBox::WndProc(TMessage& aMessage) {
  if (aMessage.Msg == win::WM_ERASEBKGND) {
    aMessage.Result = 1;
    return;
  }
  TWinControl::WndProc(aMessage);
}

void TCheckBox::Click() {
  // Only user clicks are blocked on a disabled box; SetChecked still works from code.
  if (!Enabled()) return;
  SetChecked(!FChecked);
}

void TCheckBox::PaintWindow(gfx::HDC aDC) {
  const TRect Area = ClientRect();
  const TColor Background = ShowThroughColor(*this, aDC);
  FillWith(aDC, Area, Background);
  // Centres the box vertically: at a height of 17, (17 - 13) / 2 puts it 2 pixels down. In a
  // control lower than 13 the offset would be negative, so the box stays at the top edge.
  const int Top = Area.Top + std::max((Area.Bottom - Area.Top - kCheckBoxSide) / 2, 0);
  const TRect Box{Area.Left, Top, Area.Left + kCheckBoxSide, Top + kCheckBoxSide};
  const TThemedButton Part =
      FChecked ? (!Enabled() ? TThemedButton::tbCheckBoxCheckedDisabled
                  : FHot     ? TThemedButton::tbCheckBoxCheckedHot
                             : TThemedButton::tbCheckBoxCheckedNormal)
               : (!Enabled() ? TThemedButton::tbCheckBoxUncheckedDisabled
                  : FHot     ? TThemedButton::tbCheckBoxUncheckedHot
                             : TThemedButton::tbCheckBoxUncheckedNormal);
  const bool Themed = win::IsAppThemed() && StyleServices()->DrawElement(aDC, GetElementDetails(Part), Box, nullptr);
  if (!Themed)
    gfx::DrawFrameControl(aDC, Box, gfx::DFC_BUTTON,
                          gfx::DFCS_BUTTONCHECK | (FChecked ? gfx::DFCS_CHECKED : 0) |
                              (Enabled() ? 0 : gfx::DFCS_INACTIVE));
  // Leaves 4 pixels between box and caption, so the text starts at 17 when the area starts at 0.
  const TRect TextArea{Box.Right + 4, Area.Top, Area.Right, Area.Bottom};
  WriteCaption(aDC, FCaption, TextArea, gfx::DT_LEFT | gfx::DT_VCENTER | gfx::DT_SINGLELINE | gfx::DT_NOPREFIX, FFont,
               Enabled() ? FFont.Color() : clGrayText, Background);
}

void TCheckBox::MouseEnter() {
  FHot = true;
  Invalidate();
  TWinControl::MouseEnter();
}

void TCheckBox::MouseLeave() {
  FHot = false;
  Invalidate();
  TWinControl::MouseLeave();
}

void TCheckBox::KeyDown(int& aKey, TShiftState aShift) {
  TWinControl::KeyDown(aKey, aShift);
  // Enter is not taken here, unlike in TButton, where it clicks.
  if (aKey == win::VK_SPACE) Click();
}

// --- TImage

TImage::TImage(TComponent* AOwner) : TWinControl(AOwner), FPicture(std::make_unique<TBitmap>()) {
  // The bitmap made in the initialiser list is never replaced, only written into, so a reference
  // from Picture() holds as long as the image lives.
  SetControlStyle(ControlStyle() & ~csAcceptsControls);
  SetBounds(0, 0, 105, 105);
}

void TImage::SetPicture(TBitmap& aBitmap) {
  // Passing the image's own picture copies nothing, but the size and the display are still
  // refreshed.
  AssignBitmap(*FPicture, aBitmap);
  PictureChanged();
}

void TImage::PictureChanged() {
  AdjustSize();
  Invalidate();
}

void TImage::SetAutoSize(bool aValue) {
  FAutoSize = aValue;
  AdjustSize();
}

void TImage::SetTransparent(bool aValue) {
  FTransparent = aValue;
  Invalidate();
}

void TImage::SetCenter(bool aValue) {
  FCenter = aValue;
  Invalidate();
}

void TImage::AdjustSize() {
  // An empty picture leaves the size alone; otherwise the control would shrink to nothing.
  if (!FAutoSize || FPicture->Empty()) return;
  switch (Align()) {
    case alTop:
    case alBottom: SetHeight(FPicture->Height()); break;
    case alLeft:
    case alRight: SetWidth(FPicture->Width()); break;
    case alClient: break;
    case alNone: SetBounds(Left(), Top(), FPicture->Width(), FPicture->Height()); break;
  }
}

void TImage::WndProc(TMessage& aMessage) {
  if (aMessage.Msg == win::WM_ERASEBKGND) {
    aMessage.Result = 1;
    return;
  }
  TWinControl::WndProc(aMessage);
}

void TImage::PaintWindow(gfx::HDC aDC) {
  // The fill comes first because it stays visible around a smaller picture and through its
  // transparent pixels.
  FillWith(aDC, ClientRect(), ShowThroughColor(*this, aDC));
  if (FPicture->Empty()) return;
  const int W = FPicture->Width();
  const int H = FPicture->Height();
  // A picture larger than the control gets a negative offset and is cropped on both sides: 205
  // wide in 105 gives -50.
  const int X = FCenter ? (Width() - W) / 2 : 0;
  const int Y = FCenter ? (Height() - H) / 2 : 0;
  gfx::HDC Source = FPicture->Canvas().Handle();
  if (FTransparent)
    aDC->TransparentBlt(X, Y, W, H, Source, 0, 0, W, H, ColorToRGB(FPicture->TransparentColor()));
  else
    aDC->BitBlt(X, Y, W, H, Source, 0, 0, gfx::SRCCOPY);
}

// --- TPanel

TPanel::TPanel(TComponent* AOwner) : TWinControl(AOwner) { SetBounds(0, 0, 185, 41); }

void TPanel::SetCaption(const QString& aValue) {
  FCaption = aValue;
  Invalidate();
}

void TPanel::SetShowCaption(bool aValue) {
  FShowCaption = aValue;
  Invalidate();
}

void TPanel::SetParentColor(bool aValue) {
  FParentColor = aValue;
  Invalidate();
}

TColor TPanel::BackgroundColor() const {
  // OwnBackground calls back into this method when the parent is a panel, so the colour is sought
  // upwards through nested panels until one has its own colour or the container is no panel.
  return FParentColor && Parent() != nullptr ? OwnBackground(*Parent()) : Color();
}

void TPanel::WndProc(TMessage& aMessage) {
  if (aMessage.Msg == win::WM_ERASEBKGND) {
    // Unlike the other controls here, the panel fills on erase too. A missing device context skips
    // the fill, yet the erase is still reported as done.
    if (auto* DC = reinterpret_cast<gfx::HDC>(aMessage.WParam)) FillWith(DC, ClientRect(), BackgroundColor());
    aMessage.Result = 1;
    return;
  }
  TWinControl::WndProc(aMessage);
}

void TPanel::PaintWindow(gfx::HDC aDC) {
  FillWith(aDC, ClientRect(), BackgroundColor());
  if (FShowCaption && !FCaption.isEmpty())
    WriteCaption(aDC, FCaption, ClientRect(), gfx::DT_CENTER | gfx::DT_VCENTER | gfx::DT_SINGLELINE | gfx::DT_NOPREFIX,
                 FFont, Enabled() ? FFont.Color() : clGrayText, BackgroundColor());
}
