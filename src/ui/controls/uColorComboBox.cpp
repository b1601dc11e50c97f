/*
 * Fills an owner-drawn combo box from a constant table of colour bytes and translation slots,
 * keeping each colour as its item's object value. Work that needs a window is put off:
 * PopulateList and SetSelected raise a flag, and CreateWnd carries the work out, list first,
 * because a colour can be selected only among filled items. FSelectedColor holds the requested
 * colour during that wait. Drawing reads colour and name back from the item.
 */
#include "ui/controls/uColorComboBox.h"

#include "i18n/uTranslations.h"
#include "platform/gfx/GdiObjects.h"
#include "platform/vcl/PaintHelpers.h"

namespace {

struct TNamedColor {
  int Red, Green, Blue;
  int Slot;
};

// The named colours of the class library that have a name of their own (its
// system colours, clNone and clDefault have none), in the library's order.
constexpr TNamedColor kNamedColors[] = {
    {0, 0, 0, 613},       {128, 0, 0, 614},     {0, 128, 0, 615},     {128, 128, 0, 616},   {0, 0, 128, 617},
    {128, 0, 128, 618},   {0, 128, 128, 619},   {128, 128, 128, 620}, {192, 192, 192, 621}, {255, 0, 0, 622},
    {0, 255, 0, 623},     {255, 255, 0, 624},   {0, 0, 255, 625},     {255, 0, 255, 626},   {0, 255, 255, 627},
    {255, 255, 255, 628}, {192, 220, 192, 629}, {166, 202, 240, 630}, {255, 251, 240, 631}, {160, 160, 164, 632},
};
constexpr int kColorCount = 20;

// Gaps of the item drawing: the swatch's inset and the text's distance from it.
constexpr int kSwatchInset = 1;
constexpr int kTextGap = 5;
// A swatch with a byte of this or more takes a black frame (Silver's 192
// counts: its frame must show on a light row).
constexpr int kLightByte = 192;

// Red goes into the lowest byte, as TColor expects: 255, 251, 240 becomes 0xF0FBFF.
TColor ColorOf(const TNamedColor& aColor) {
  return static_cast<TColor>(aColor.Red | (aColor.Green << 8) | (aColor.Blue << 16));
}

}  // namespace

TColorComboBox::TColorComboBox(TComponent* AOwner) : TCustomComboBox(AOwner) {
  SetStyle(csOwnerDrawFixed);
  PopulateList();
}

void TColorComboBox::PopulateList() {
  if (!WindowCreated()) {
    FNeedToPopulate = true;
    return;
  }
  BeginItemsUpdate();
  // Clearing the list drops its current item, so the colour last set is selected again after the
  // refill.
  const TColor Remembered = FSelectedColor;
  ClearItems();
  for (const TNamedColor& Color : kNamedColors)
    AddItem(GlobalTranslations().GetItem(Color.Slot), static_cast<std::intptr_t>(ColorOf(Color)));
  while (ItemCount() > kColorCount) DeleteItem(kColorCount);
  SetSelected(Remembered);
  EndItemsUpdate();
  FNeedToPopulate = false;
}

void TColorComboBox::CreateWnd() {
  TCustomComboBox::CreateWnd();
  if (FNeedToPopulate) PopulateList();
  // A PopulateList just above has already applied the selection and cleared this flag. The line
  // matters when only the selection was waiting.
  if (FNeedToSetSelected) SetSelected(FSelectedColor);
}

int TColorComboBox::ColorSearch(TColor aColor) const {
  // The mask leaves the top byte out, so 0xFF000000 matches Black's 0. Going backwards makes the
  // last of several equal colours win.
  for (int Index = ItemCount() - 1; Index >= 0; --Index)
    if ((GetColor(Index) & 0xFFFFFF) == (aColor & 0xFFFFFF)) return Index;
  return -1;
}

TColor TColorComboBox::Selected() const {
  if (!WindowCreated()) return FSelectedColor;
  return ItemIndex() >= 0 ? GetColor(ItemIndex()) : SysColor(0);
}

void TColorComboBox::SetSelected(TColor aColor) {
  if (WindowCreated()) {
    const int Found = ColorSearch(aColor);
    // When item 0 is current and is found again, a repaint is enough. An unknown colour gives -1,
    // which leaves no item current, though FSelectedColor still records it.
    if (ItemIndex() != 0 || Found != 0)
      SetItemIndex(Found);
    else
      Invalidate();
    FNeedToSetSelected = false;
  } else {
    FNeedToSetSelected = true;
  }
  FSelectedColor = aColor;
}

void TColorComboBox::SetDefaultColorColor(TColor aValue) {
  if (aValue == FDefaultColorColor) return;
  FDefaultColorColor = aValue;
  Invalidate();
}

void TColorComboBox::SetNoneColorColor(TColor aValue) {
  if (aValue == FNoneColorColor) return;
  FNoneColorColor = aValue;
  Invalidate();
}

void TColorComboBox::DrawItem(int Index, const TRect& Rect, TOwnerDrawState State) {
  TCanvas& ItemCanvas = Canvas();
  gfx::HDC DC = ItemCanvas.Handle();
  // The row's brush colour is kept here and put back after the swatch and its frame are painted.
  const TColor Brush = ItemCanvas.Brush().Color;
  ItemCanvas.FillRect(Rect);
  const int Side = Rect.Bottom - Rect.Top;
  // The swatch is a square inside the row: a row 16 high starting at 0 gives 1 to 15 both ways.
  const TRect Swatch{Rect.Left + kSwatchInset, Rect.Top + kSwatchInset, Rect.Left + Side - kSwatchInset,
                     Rect.Bottom - kSwatchInset};
  TColor SwatchColor = GetColor(Index);
  if (SwatchColor == clDefault) SwatchColor = FDefaultColorColor;
  if (SwatchColor == clNone) SwatchColor = FNoneColorColor;
  vclpaint::Fill(DC, Swatch, SwatchColor);
  // System colours are resolved first, so the brightness test works on the bytes really shown.
  const TColor Rgb = ColorToRGB(SwatchColor);
  const bool Light =
      (Rgb & 0xFF) >= kLightByte || ((Rgb >> 8) & 0xFF) >= kLightByte || ((Rgb >> 16) & 0xFF) >= kLightByte;
  // A dark swatch takes a frame of its own colour, which does not show, except on a selected row,
  // where white sets it off from the highlight.
  const TColor FrameColor = Light ? clBlack : (State & odSelected) ? clWhite : SwatchColor;
  vclpaint::Frame(DC, Swatch, FrameColor);
  ItemCanvas.Brush().Color = Brush;
  DC->SelectObject(ItemCanvas.Font().Handle());
  gfx::SIZE Text{};
  DC->GetTextExtentPoint32W(GetColorName(Index), Text);
  // The saved state bounds the clipping to this row. Without the restore at the end, later drawing
  // in this device context would stay cut to it.
  DC->SaveDC();
  DC->IntersectClipRect(Rect.Left, Rect.Top, Rect.Right, Rect.Bottom);
  DC->SetBkMode(gfx::TRANSPARENT);
  DC->SetTextColor(ColorToRGB(ItemCanvas.Font().Color()));
  // With a row 16 high and text 13 high, the name starts 21 pixels from the left and (16 - 13) / 2
  // = 1 from the top.
  DC->TextOutW(Rect.Left + Side + kTextGap, Rect.Top + (Side - Text.cy) / 2, GetColorName(Index));
  DC->RestoreDC(-1);
}
