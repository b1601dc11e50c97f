#include "platform/vcl/ListView.h"

#include <algorithm>
#include <chrono>

#include "platform/gfx/FrameControls.h"
#include "platform/gfx/GdiObjects.h"
#include "platform/vcl/ImgList.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/PaintHelpers.h"
#include "platform/win/DialogService.h"

namespace {

// Room around an item's picture and text, and the narrowest cell.
constexpr int kGap = 4;
constexpr int kMinCellWidth = 60;
// The icon view's narrowest cell, and the room beside its picture.
constexpr int kMinIconCellWidth = 64;
constexpr int kIconCellMargin = 16;
constexpr int kWheelDelta = 120;
// A pause in typing this long starts a new search.
constexpr qint64 kTypingPauseMs = 1000;

// The width of the icon view's scroll bar.
int BarWidth() {
  const TSize Size = win::ScrollBarSize();
  return Size.cx > 0 ? Size.cx : 17;
}

qint64 NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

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

bool TListItem::Focused() const { return FOwner.FFocused == this; }

void TListItem::SetFocused(bool aValue) {
  if (aValue)
    FOwner.SetItemFocused(this);
  else if (Focused())
    FOwner.SetItemFocused(nullptr);
}

int TListItem::Index() const {
  if (FIndex >= 0) return FIndex;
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
  if (aIndex < 0 || aIndex >= ItemCount()) return nullptr;
  if (!FOwnerData) return FItems[static_cast<std::size_t>(aIndex)].get();
  TListItem& Data = *FDataItem;
  Data.FIndex = aIndex;
  Data.FCaption.clear();
  Data.FImageIndex = -1;
  Data.FData = nullptr;
  Data.FSelected = aIndex == FDataIndex;
  if (OnData) OnData(const_cast<TListView*>(this), &Data);
  return &Data;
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
  if (FOwnerData) return Item(FDataIndex);
  for (const auto& Item : FItems)
    if (Item->Selected()) return Item.get();
  return nullptr;
}

int TListView::ItemIndex() const {
  if (FOwnerData) return FDataIndex;
  const TListItem* Chosen = Selected();
  return Chosen != nullptr ? Chosen->Index() : -1;
}

void TListView::SetItemIndex(int aIndex) {
  SelectIndex(aIndex);
  ScrollIntoView(aIndex);
}

void TListView::SelectIndex(int aIndex) {
  const int Index = aIndex >= 0 && aIndex < ItemCount() ? aIndex : -1;
  if (FOwnerData) {
    FDataIndex = Index;
  } else {
    for (const auto& Item : FItems) Item->FSelected = false;
    if (Index >= 0) {
      FItems[static_cast<std::size_t>(Index)]->FSelected = true;
      FFocused = FItems[static_cast<std::size_t>(Index)].get();
    }
  }
  Invalidate();
}

void TListView::SetLargeImages(TImageList* aImages) {
  FLargeImages = aImages;
  Invalidate();
}

void TListView::SetViewStyle(TViewStyle aValue) {
  FViewStyle = aValue;
  FTopRow = 0;
  Invalidate();
}

void TListView::SetOwnerData(bool aValue) {
  if (aValue == FOwnerData) return;
  FOwnerData = aValue;
  FFocused = nullptr;
  FItems.clear();
  FDataCount = 0;
  FDataIndex = -1;
  FTopRow = 0;
  if (aValue && !FDataItem) FDataItem = std::make_unique<TListItem>(*this);
  Invalidate();
}

void TListView::SetItemsCount(int aCount) {
  if (!FOwnerData) return;
  FDataCount = std::max(aCount, 0);
  if (FDataIndex >= FDataCount) FDataIndex = -1;
  SetTopRow(FTopRow);
  Invalidate();
}

// --- The icon view

TSize TListView::CellSize() const {
  const TImageList* Images = FViewStyle == vsIcon ? FLargeImages : FSmallImages;
  const int Picture = Images != nullptr ? Images->Width() : (FViewStyle == vsIcon ? 32 : 16);
  const int PictureHeight = Images != nullptr ? Images->Height() : Picture;
  return TSize{std::max(Picture + 2 * kIconCellMargin, kMinIconCellWidth),
               kGap + PictureHeight + kGap + RowHeight() + kGap};
}

int TListView::Columns() const {
  const int Usable = Width() - BarWidth();
  return std::max(Usable / std::max(CellSize().cx, 1), 1);
}

int TListView::Rows() const { return (ItemCount() + Columns() - 1) / Columns(); }

int TListView::VisibleRows() const { return std::max(Height() / std::max(CellSize().cy, 1), 1); }

void TListView::SetTopRow(int aValue) {
  const int Top = std::clamp(aValue, 0, std::max(Rows() - VisibleRows(), 0));
  if (Top == FTopRow) return;
  FTopRow = Top;
  Invalidate();
}

TRect TListView::CellRect(int aIndex) const {
  const TSize Cell = CellSize();
  const int Column = aIndex % Columns();
  const int Row = aIndex / Columns() - FTopRow;
  return TRect{Column * Cell.cx, Row * Cell.cy, (Column + 1) * Cell.cx, (Row + 1) * Cell.cy};
}

int TListView::FirstVisibleIndex() const { return std::min(FTopRow * Columns(), std::max(ItemCount() - 1, 0)); }

int TListView::LastVisibleIndex() const {
  const int Last = (FTopRow + VisibleRows() + 1) * Columns() - 1;
  return std::min(Last, ItemCount() - 1);
}

int TListView::IconIndexAt(int aX, int aY) const {
  const TSize Cell = CellSize();
  if (aX < 0 || aY < 0 || aX >= Columns() * Cell.cx) return -1;
  const int Index = (aY / Cell.cy + FTopRow) * Columns() + aX / Cell.cx;
  return Index < ItemCount() ? Index : -1;
}

void TListView::ScrollIntoView(int aIndex) {
  if (aIndex < 0 || aIndex >= ItemCount()) return;
  const int Row = aIndex / Columns();
  if (Row < FTopRow)
    SetTopRow(Row);
  else if (Row >= FTopRow + VisibleRows())
    SetTopRow(Row - VisibleRows() + 1);
}

void TListView::PaintIcons(gfx::HDC aDC) {
  vclpaint::Fill(aDC, ClientRect(), Color());
  const int Count = ItemCount();
  const bool ShowSelection = Focused() || !FHideSelection;
  const TImageList* Images = FViewStyle == vsIcon ? FLargeImages : FSmallImages;
  if (Count > 0) {
    const int First = FirstVisibleIndex();
    const int Last = LastVisibleIndex();
    if (FOwnerData && OnDataHint) OnDataHint(this, First, Last);
    const TSize Cell = CellSize();
    const int TextHeight = RowHeight();
    for (int Index = First; Index <= Last; ++Index) {
      const TListItem* Shown = Item(Index);
      if (Shown == nullptr) continue;
      const TRect Box = CellRect(Index);
      if (Images != nullptr && Shown->ImageIndex() >= 0)
        Images->Draw(aDC, Box.Left + (Cell.cx - Images->Width()) / 2, Box.Top + kGap, Shown->ImageIndex(), Enabled());
      const TRect Text{Box.Left + 1, Box.Bottom - kGap - TextHeight, Box.Right - 1, Box.Bottom - kGap};
      const bool Highlight = Shown->Selected() && ShowSelection;
      if (Highlight) vclpaint::Fill(aDC, Text, Focused() ? clHighlight : clBtnFace);
      vclpaint::Write(aDC, Shown->Caption(), Text,
                      gfx::DT_SINGLELINE | gfx::DT_VCENTER | gfx::DT_CENTER | gfx::DT_NOPREFIX | gfx::DT_END_ELLIPSIS,
                      FFont, Highlight && Focused() ? clHighlightText : FFont.Color());
      if (Shown->Selected() && Focused()) gfx::DrawFocusRect(aDC, Text);
    }
  }
  if (Rows() > VisibleRows())
    vclpaint::ScrollBar(aDC, TRect{Width() - BarWidth(), 0, Width(), Height()}, true,
                        FTopRow * CellSize().cy, Height(), Rows() * CellSize().cy);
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
  if (aMessage.Msg == win::WM_MOUSEWHEEL && (FViewStyle == vsIcon || FOwnerData)) {
    SetTopRow(FTopRow - static_cast<std::int16_t>(win::HIWORD(aMessage.WParam)) / kWheelDelta);
    aMessage.Result = 1;
    return;
  }
  TWinControl::WndProc(aMessage);
}

void TListView::PaintWindow(gfx::HDC aDC) {
  if (FViewStyle == vsIcon || FOwnerData) {
    PaintIcons(aDC);
    return;
  }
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
  if ((FViewStyle == vsIcon || FOwnerData) && (aButton == mbLeft || aButton == mbRight)) {
    if (CanFocus()) SetFocus();
    if (aButton == mbLeft && Rows() > VisibleRows() && aX >= Width() - BarWidth()) {
      SetTopRow(aY < Height() / 2 ? FTopRow - VisibleRows() : FTopRow + VisibleRows());
    } else {
      const int Hit = IconIndexAt(aX, aY);
      if (Hit >= 0 || aButton == mbLeft) SelectIndex(Hit);
    }
    TWinControl::MouseDown(aButton, aShift, aX, aY);
    return;
  }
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

void TListView::KeyDown(int& aKey, TShiftState aShift) {
  TWinControl::KeyDown(aKey, aShift);
  if (aKey == 0 || ItemCount() == 0) return;
  const int Current = ItemIndex();
  const int Step = FViewStyle == vsIcon || FOwnerData ? Columns() : 1;
  int Next = Current;
  switch (aKey) {
    case win::VK_LEFT: Next = Current - 1; break;
    case win::VK_RIGHT: Next = Current + 1; break;
    case win::VK_UP: Next = Current - Step; break;
    case win::VK_DOWN: Next = Current + Step; break;
    case win::VK_HOME: Next = 0; break;
    case win::VK_END: Next = ItemCount() - 1; break;
    default: return;
  }
  SetItemIndex(std::clamp(Next, 0, ItemCount() - 1));
  aKey = 0;
}

void TListView::KeyPress(QChar& aKey) {
  TWinControl::KeyPress(aKey);
  if (aKey.unicode() < 0x20 || ItemCount() == 0) return;
  const qint64 Now = NowMs();
  if (Now - FTypedAtMs > kTypingPauseMs) FTyped.clear();
  FTypedAtMs = Now;
  FTyped += aKey;
  const int Start = std::max(ItemIndex(), 0);
  int Found = -1;
  if (FOwnerData) {
    if (OnDataFind) OnDataFind(this, FTyped, Start, true, Found);
  } else {
    for (int Step = 0; Step < ItemCount() && Found < 0; ++Step) {
      const int Index = (Start + Step) % ItemCount();
      if (Item(Index)->Caption().startsWith(FTyped, Qt::CaseInsensitive)) Found = Index;
    }
  }
  if (Found >= 0 && Found < ItemCount()) SetItemIndex(Found);
}
