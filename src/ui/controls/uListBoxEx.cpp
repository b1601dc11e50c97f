/*
 * Steers a list box's window messages. WndProc lets the base class scroll before it raises
 * OnScroll, sends background erasing to a shared helper, and passes item drawing to CNDrawItem
 * when custom drawing is on. CNDrawItem sets the canvas colours from the active style, then lets
 * OnCustomDrawItem or DrawItem paint.
 */
#include "ui/controls/uListBoxEx.h"

#include "foundation/uDisplayMetrics.h"
#include "platform/gfx/FrameControls.h"
#include "platform/gfx/GdiObjects.h"
#include "platform/vcl/StyleServices.h"
#include "ui/controls/uEraseBackground.h"

namespace {

// The fill colour of the style's panel background, when styles are in use and
// the style gives one.
bool PanelFillColor(TColor& aColor) {
  return StyleServices()->GetElementColor(GetElementDetails(TThemedPanel::tpPanelBackground),
                                          TElementColor::ecFillColor, aColor);
}

}  // namespace

TListBoxEx::TListBoxEx(TComponent* AOwner) : TListBox(AOwner) {}

void TListBoxEx::BeginUpdate() { Perform(win::WM_SETREDRAW, 0, 0); }

void TListBoxEx::EndUpdate() { Perform(win::WM_SETREDRAW, 1, 0); }

void TListBoxEx::DoExit() {
  TListBox::DoExit();
  // Index -1 means no selection.
  if (FHideSelection) SetItemIndex(-1);
}

void TListBoxEx::ChangeScale(int aM, int aD, bool aIsDpiChange) {
  TListBox::ChangeScale(aM, aD, aIsDpiChange);
  // The row must hold a line of the canvas font plus 4 pixels: a text height of 16 needs 20. The
  // larger value wins, so a taller row from the base class stays.
  gfx::SIZE Size;
  Canvas().Handle()->GetTextExtentPoint32W(QStringLiteral("Wq"), Size);
  SetItemHeight(std::max(ItemHeight(), Size.cy + 4));
}

void TListBoxEx::WndProc(TMessage& aMessage) {
  switch (aMessage.Msg) {
    case win::WM_VSCROLL:
      TListBox::WndProc(aMessage);
      if (OnScroll) OnScroll(this);
      return;
    case win::WM_MOUSEWHEEL:
      TListBox::WndProc(aMessage);
      // The wheel distance is the signed high word; a zero distance raises no event.
      if (OnScroll && static_cast<std::int16_t>(win::HIWORD(aMessage.WParam)) != 0) OnScroll(this);
      return;
    case win::WM_ERASEBKGND:
      EraseControlBackground(*this, aMessage, FEraseBkg);
      return;
    case win::WM_PAINT:
      // A non-zero WParam carries a device context to paint into. An empty list has no items to
      // draw, so its client area is filled here.
      if (aMessage.WParam != 0 && Count() == 0) {
        TColor Fill = Color();
        TColor StyleFill = clNone;
        if (AreStylesEnabled() && PanelFillColor(StyleFill)) Fill = StyleFill;
        reinterpret_cast<gfx::HDC>(aMessage.WParam)
            ->FillRect(ClientRect(), gfx::CreateSolidBrush(ColorToRGB(StyleServices()->GetSystemColor(Fill))));
        aMessage.Result = 0;
        return;
      }
      TListBox::WndProc(aMessage);
      return;
    case win::CN_DRAWITEM:
      if (FCustomDrawItem)
        CNDrawItem(aMessage);
      else
        TListBox::WndProc(aMessage);
      return;
    default:
      TListBox::WndProc(aMessage);
  }
}

void TListBoxEx::CNDrawItem(TMessage& aMessage) {
  auto* Request = reinterpret_cast<DRAWITEMSTRUCT*>(aMessage.LParam);
  // The message counts as handled even when the request is unusable.
  aMessage.Result = 1;
  if (Request == nullptr || Request->hDC == nullptr) return;
  const int Index = Request->itemID;
  const TRect Rect = Request->rcItem;
  const TOwnerDrawState State = Request->itemState & 0xFFFF;
  const unsigned Action = Request->itemAction;
  // Puts the item's device context behind Canvas(); each path below must reach EndItemCanvas.
  BeginItemCanvas(Request->hDC);
  TCanvas& ItemCanvas = Canvas();
  const bool CustomStyle = !IsSystemStyleActive();
  IStyleServices& Style = *StyleServices();
  TColor PanelFill = clNone;
  const bool HasPanelFill = CustomStyle && PanelFillColor(PanelFill);
  if (CustomStyle) {
    if (Index >= 0 && (State & odSelected)) {
      ItemCanvas.Brush().Color = HasPanelFill ? PanelFill : Style.GetSystemColor(clHighlight);
      ItemCanvas.Font().SetColor(Style.GetStyleFontColor(TStyleFont::sfListItemTextSelected));
    } else {
      ItemCanvas.Brush().Color = HasPanelFill ? PanelFill : Style.GetStyleColor(TStyleColor::scListBox);
      // The class library's list box lets the style colour its font.
      ItemCanvas.Font().SetColor(Style.GetStyleFontColor(TStyleFont::sfListItemTextNormal));
    }
  } else if (State & odSelected) {
    // An unselected item under the system style gets no colours here and keeps those the canvas
    // already has.
    ItemCanvas.Brush().Color = clHighlight;
    ItemCanvas.Font().SetColor(clHighlightText);
  }
  const bool FocusFrame = FShowFocusRect && (State & odFocused) && !CustomStyle;
  // A negative index means there is no item, so only the background and focus frame are drawn.
  if (Index < 0) {
    ItemCanvas.FillRect(Rect);
    if (FocusFrame) gfx::DrawFocusRect(ItemCanvas.Handle(), Rect);
  } else if (OnCustomDrawItem) {
    // The handler paints the whole item, including any focus frame, as none is added afterwards.
    OnCustomDrawItem(this, Index, Rect, State, Action);
  } else {
    DrawItem(Index, Rect, State);
    if (FocusFrame) gfx::DrawFocusRect(ItemCanvas.Handle(), Rect);
  }
  EndItemCanvas();
}
