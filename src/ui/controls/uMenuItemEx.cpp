#include "ui/controls/uMenuItemEx.h"

#include <algorithm>

#include "foundation/uDisplayMetrics.h"
#include "platform/vcl/Controls.h"
#include "platform/vcl/ImgList.h"
#include "platform/win/HostVersion.h"

namespace {

bool HostAtLeast(win::DWORD aMajor, win::DWORD aMinor) {
  const win::THostVersion Host = win::HostVersion();
  return Host.MajorVersion > aMajor || (Host.MajorVersion == aMajor && Host.MinorVersion >= aMinor);
}

TSize ElementSize(IStyleServices& aStyle, gfx::HDC aDC, TThemedMenu aElement) {
  TSize Size;
  if (!aStyle.GetElementSize(aDC, GetElementDetails(aElement), TElementSize::esActual, Size)) Size = TSize{};
  return Size;
}

TElementMargins ElementMargins(IStyleServices& aStyle, gfx::HDC aDC, TThemedMenu aElement, TElementMargin aKind) {
  TElementMargins Margins;
  if (!aStyle.GetElementMargins(aDC, GetElementDetails(aElement), aKind, Margins)) Margins = TElementMargins{};
  return Margins;
}

}  // namespace

bool TMenuItemEx::IsTopLevel() const {
  // A top-level item sits right under the root of a main menu.
  return Parent() != nullptr && Parent()->Parent() == nullptr &&
         dynamic_cast<const TMainMenu*>(Parent()->GetParentMenu()) != nullptr;
}

QString TMenuItemEx::MeasuredText() const { return Caption() + ShortCutToText(ShortCut()); }

int TMenuItemEx::GetMenuItemPPI() const {
  if (HostAtLeast(6, 3)) {
    const TMenu* Menu = GetParentMenu();
    if (const auto* Owner = Menu ? dynamic_cast<const TWinControl*>(Menu->Owner()) : nullptr) {
      const int Ppi = MenuMetrics().MonitorPixelsPerInch(Owner);
      return Ppi > 0 ? Ppi : GetScreenPixelsPerInch();
    }
  }
  return GetScreenPixelsPerInch();
}

void TMenuItemEx::AdvancedDrawItem(TCanvas& ACanvas, const TRect& ARect, TOwnerDrawState State, bool TopLevel) {
  ACanvas.Font().SetSize(MenuMetrics().MenuFontSize());
  TMenuItem::AdvancedDrawItem(ACanvas, ARect, State, TopLevel);
}

void TMenuItemEx::MeasureItem(TCanvas& ACanvas, int& Width, int& Height) {
  const bool TopLevel = IsTopLevel();
  if (TopLevel) {
    TSize Button;
    if (MenuMetrics().MenuBarButtonSize(Button)) {
      Width = Button.cx;
      Height = Button.cy;
    }
  }
  const int Ppi = GetMenuItemPPI();
  if (HostAtLeast(6, 0) && MenuMetrics().SystemMenuStyle() != nullptr) {
    ThemedMeasureItem(ACanvas, Width, Height, TopLevel, Ppi);
    return;
  }
  const TMenu* Menu = GetParentMenu();
  const TImageList* Images = Menu ? Menu->Images() : nullptr;
  bool Glyph = true;
  if (IsLine()) {
    Height = 5;
    Width = -2;
    Glyph = false;
  } else if (Images && (ImageIndex() >= 0 || !TopLevel)) {
    Width = Images->Width();
    if (!TopLevel) Height = Images->Height();
  } else if (HasBitmap()) {
    Width = 16;
    if (!TopLevel) Height = 16;
  } else {
    Width = -7;
    Glyph = false;
  }
  if (!TopLevel) {
    if (Glyph) Width += 15;
    Height += 3;
  }
  TRect TextRect{0, 0, 0, 0};
  DoDrawText(ACanvas, MeasuredText(), TextRect, false,
             gfx::DT_CALCRECT | gfx::DT_NOCLIP | gfx::DT_EXPANDTABS | gfx::DT_SINGLELINE);
  Width += TextRect.Right - TextRect.Left + 7;
  Height = MulDiv(Height, Ppi, 96);
  Width = MulDiv(Width, Ppi, 96);
}

void TMenuItemEx::ThemedMeasureItem(TCanvas& ACanvas, int& Width, int& Height, bool TopLevel, int Ppi) {
  IStyleServices& Style = *MenuMetrics().SystemMenuStyle();
  gfx::HDC DC = ACanvas.Handle();
  Width = 0;
  Height = 0;
  const bool StyleEnabled = Style.Enabled();
  const TThemedMenu CheckElement = RadioItem() ? (StyleEnabled ? TThemedMenu::tmPopupBulletNormal
                                                               : TThemedMenu::tmPopupBulletDisabled)
                                               : (StyleEnabled ? TThemedMenu::tmPopupCheckNormal
                                                               : TThemedMenu::tmPopupCheckDisabled);
  const TSize Check = ElementSize(Style, DC, CheckElement);
  int CheckHeight = MulDiv(Check.cy, Ppi, 96);
  int CheckWidth = MulDiv(Check.cx, Ppi, 96);
  const TMenu* Menu = GetParentMenu();
  if (const TImageList* Images = Menu ? Menu->Images() : nullptr) {
    CheckHeight = std::max(CheckHeight, Images->Height());
    CheckWidth = std::max(CheckWidth, Images->Width());
  }
  if (TopLevel) {
    Width += CheckWidth;
    Height += ElementSize(Style, DC, TThemedMenu::tmMenuBarItemNormal).cy;
  } else {
    Height += CheckHeight;
    Width += CheckWidth;
    const TElementMargins CheckMargins = ElementMargins(Style, DC, CheckElement, TElementMargin::emContent);
    Height += CheckMargins.cyTopHeight + CheckMargins.cyBottomHeight;
    Width += CheckMargins.cxLeftWidth + CheckMargins.cxRightWidth;
    Width += ElementSize(Style, DC, TThemedMenu::tmPopupGutter).cx;
    const TElementMargins Gutter = ElementMargins(Style, DC, TThemedMenu::tmPopupGutter, TElementMargin::emSizing);
    Width += Gutter.cxLeftWidth + Gutter.cxRightWidth;
    const TElementMargins Item = ElementMargins(Style, DC, TThemedMenu::tmPopupItemNormal, TElementMargin::emSizing);
    Width += Item.cxLeftWidth + Item.cxRightWidth;
    Width += ElementSize(Style, DC, TThemedMenu::tmPopupSubMenuNormal).cx;
    if (IsLine()) {
      const TSize Separator = ElementSize(Style, DC, TThemedMenu::tmPopupSeparator);
      Height = Separator.cy +
               ElementMargins(Style, DC, TThemedMenu::tmPopupSeparator, TElementMargin::emSizing).cyBottomHeight;
      Width += Separator.cx;
    }
  }
  TRect TextRect{0, 0, 0, 0};
  DoDrawThemedText(ACanvas, MeasuredText(), TextRect, false,
                   gfx::DT_LEFT | gfx::DT_CALCRECT | gfx::DT_EXPANDTABS | gfx::DT_NOCLIP | gfx::DT_SINGLELINE);
  Width += TextRect.Right - TextRect.Left;
}

void TMenuItemEx::DoDrawThemedText(TCanvas& ACanvas, const QString& ACaption, TRect& Rect, bool Selected,
                                   gfx::UINT Flags) {
  (void)Selected;  // the system style's menu text has one look for both
  const TMenu* Menu = GetParentMenu();
  if (Menu && Menu->IsRightToLeft()) {
    // Left is the absence of the right and centre bits: swapping means
    // toggling the right bit of a text that is not centred.
    if ((Flags & gfx::DT_CENTER) == 0) Flags ^= gfx::DT_RIGHT;
    Flags |= gfx::DT_RTLREADING;
  }
  QString Text = ACaption;
  const bool Measure = (Flags & gfx::DT_CALCRECT) != 0;
  if (Measure && (Text.isEmpty() || Text == QLatin1String("&"))) Text += QLatin1Char(' ');
  ACanvas.Brush().Style = bsClear;
  if (Default()) ACanvas.Font().SetStyle(ACanvas.Font().Style() | fsBold);
  IStyleServices& Style = *MenuMetrics().SystemMenuStyle();
  const TThemedElementDetails Details =
      GetElementDetails(Enabled() ? TThemedMenu::tmPopupItemNormal : TThemedMenu::tmPopupItemDisabled);
  gfx::HDC DC = ACanvas.Handle();
  if (Measure) {
    // The style writes menu text in the context's font: measuring there gives
    // the size it would draw.
    DC->DrawTextW(Text, Rect, Flags);
    return;
  }
  TColor Color = clNone;
  if (!Style.GetElementColor(Details, TElementColor::ecTextColor, Color)) Color = Style.GetSystemColor(clMenuText);
  Style.DrawText(DC, Details, Text, Rect, Flags, Color);
}
