#include "platform/vcl/ListView.h"

#include <algorithm>

#include "platform/gfx/FrameControls.h"
#include "platform/gfx/GdiObjects.h"
#include "platform/vcl/ImgList.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/PaintHelpers.h"

namespace {

// Room around an item's picture and text, and the narrowest cell.
constexpr int kGap = 4;
constexpr int kMinCellWidth = 60;

}  // namespace

// --- TListItem

void TListItem::SetCaption(const QString& aValue) {
  FCaption = aValue;
  FOwner.Invalidate();
}

void TListItem::SetImageIndex(int aValue) {
  FImageIndex = aValue;
  FOwner.Invalidate();
}

void TListItem::SetSelected(bool aValue) {
  FSelected = aValue;
  FOwner.Invalidate();
}

bool TListItem::Focused() const { return FOwner.FFocused == this; }

void TListItem::SetFocused(bool aValue) {
  if (aValue)
    FOwner.SetItemFocused(this);
  else if (Focused())
    FOwner.SetItemFocused(nullptr);
}

int TListItem::Index() const {
  for (int Index = 0; Index < FOwner.ItemCount(); ++Index)
    if (FOwner.Item(Index) == this) return Index;
  return -1;
}

// --- TListView

TListView::TListView(TComponent* AOwner) : TWinControl(AOwner) {
  SetControlStyle(ControlStyle() & ~csAcceptsControls);
  SetColor(clWindow);
  SetTabStop(true);
  SetBounds(0, 0, 250, 150);
  FFont.SetColor(clWindowText);
}

TListView::~TListView() = default;

TListItem* TListView::Item(int aIndex) const {
  return aIndex >= 0 && aIndex < ItemCount() ? FItems[static_cast<std::size_t>(aIndex)].get() : nullptr;
}

TListItem* TListView::AddItem() {
  FItems.push_back(std::make_unique<TListItem>(*this));
  Invalidate();
  return FItems.back().get();
}

void TListView::DeleteItem(int aIndex) {
  TListItem* Gone = Item(aIndex);
  if (Gone == nullptr) return;
  if (FFocused == Gone) FFocused = nullptr;
  FItems.erase(FItems.begin() + aIndex);
  Invalidate();
}

void TListView::ClearItems() {
  FFocused = nullptr;
  FItems.clear();
  Invalidate();
}

TListItem* TListView::Selected() const {
  for (const auto& Item : FItems)
    if (Item->Selected()) return Item.get();
  return nullptr;
}

void TListView::SetItemFocused(TListItem* aItem) {
  FFocused = aItem;
  Invalidate();
}

void TListView::SetSmallImages(TImageList* aImages) {
  FSmallImages = aImages;
  Invalidate();
}

void TListView::SetHideSelection(bool aValue) {
  FHideSelection = aValue;
  Invalidate();
}

int TListView::RowHeight() const {
  const auto DC = gfx::CreateCompatibleDC(nullptr);
  DC->SelectObject(FFont.Handle());
  gfx::TEXTMETRICW Metrics;
  const int Text = DC->GetTextMetricsW(Metrics) ? Metrics.tmHeight : 13;
  return std::max(Text, FSmallImages ? FSmallImages->Height() : 16) + kGap;
}

std::vector<TRect> TListView::Layout() const {
  const auto DC = gfx::CreateCompatibleDC(nullptr);
  DC->SelectObject(FFont.Handle());
  const int Picture = FSmallImages ? FSmallImages->Width() : 16;
  const int Row = RowHeight();
  std::vector<TRect> Cells;
  int X = 0;
  int Y = 0;
  for (const auto& Item : FItems) {
    gfx::SIZE Text{};
    DC->GetTextExtentPoint32W(Item->Caption(), Text);
    const int CellWidth = std::max(kGap + Picture + kGap + Text.cx + 2 * kGap, kMinCellWidth);
    if (X > 0 && X + CellWidth > Width()) {
      X = 0;
      Y += Row;
    }
    Cells.push_back(TRect{X, Y, X + CellWidth, Y + Row});
    X += CellWidth;
  }
  return Cells;
}

TRect TListView::ItemRect(int aIndex) const {
  const std::vector<TRect> Cells = Layout();
  return aIndex >= 0 && aIndex < static_cast<int>(Cells.size()) ? Cells[static_cast<std::size_t>(aIndex)] : TRect{};
}

TListItem* TListView::GetItemAt(int aX, int aY) const {
  const std::vector<TRect> Cells = Layout();
  for (std::size_t Index = 0; Index < Cells.size(); ++Index) {
    const TRect& Cell = Cells[Index];
    if (aX >= Cell.Left && aX < Cell.Right && aY >= Cell.Top && aY < Cell.Bottom) return FItems[Index].get();
  }
  return nullptr;
}

void TListView::WndProc(TMessage& aMessage) {
  if (aMessage.Msg == win::WM_ERASEBKGND) {
    aMessage.Result = 1;
    return;
  }
  TWinControl::WndProc(aMessage);
}

void TListView::PaintWindow(gfx::HDC aDC) {
  vclpaint::Fill(aDC, ClientRect(), Color());
  const std::vector<TRect> Cells = Layout();
  const bool ShowSelection = Focused() || !FHideSelection;
  const int Picture = FSmallImages ? FSmallImages->Width() : 16;
  for (std::size_t Index = 0; Index < Cells.size(); ++Index) {
    const TListItem& Item = *FItems[Index];
    const TRect& Cell = Cells[Index];
    const int ImageTop = Cell.Top + (Cell.Bottom - Cell.Top - (FSmallImages ? FSmallImages->Height() : 16)) / 2;
    if (FSmallImages && Item.ImageIndex() >= 0)
      FSmallImages->Draw(aDC, Cell.Left + kGap, ImageTop, Item.ImageIndex(), Enabled());
    TRect Text{Cell.Left + kGap + Picture + kGap, Cell.Top + 1, Cell.Right - kGap, Cell.Bottom - 1};
    const bool Highlight = Item.Selected() && ShowSelection;
    if (Highlight) vclpaint::Fill(aDC, Text, Focused() ? clHighlight : clBtnFace);
    vclpaint::Write(aDC, Item.Caption(), TRect{Text.Left + kGap, Text.Top, Text.Right, Text.Bottom},
                    gfx::DT_SINGLELINE | gfx::DT_VCENTER | gfx::DT_NOPREFIX | gfx::DT_END_ELLIPSIS, FFont,
                    Highlight && Focused() ? clHighlightText : FFont.Color());
    if (&Item == FFocused && Focused()) gfx::DrawFocusRect(aDC, Text);
  }
}

void TListView::MouseDown(TMouseButton aButton, TShiftState aShift, int aX, int aY) {
  if (aButton == mbLeft || aButton == mbRight) {
    if (CanFocus()) SetFocus();
    TListItem* Hit = GetItemAt(aX, aY);
    if (Hit != nullptr || aButton == mbLeft) {
      for (const auto& Item : FItems) Item->FSelected = Item.get() == Hit;
      if (Hit != nullptr) FFocused = Hit;
      Invalidate();
    }
  }
  TWinControl::MouseDown(aButton, aShift, aX, aY);
}

void TListView::MouseUp(TMouseButton aButton, TShiftState aShift, int aX, int aY) {
  TWinControl::MouseUp(aButton, aShift, aX, aY);
  if (aButton == mbRight && FPopupMenu != nullptr) {
    const TPoint At = ClientToScreen(TPoint{aX, aY});
    FPopupMenu->Popup(At.X, At.Y);
  }
}
