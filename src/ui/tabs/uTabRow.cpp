// The tab row's layout, hit testing, scrolling, input and lifecycle; its
// drawing lives in uTabRowDrawing.cpp.
#include "ui/tabs/uTabRow.h"

#include <QWidget>
#include <cmath>
#include <cstdlib>
#include <exception>

#include "foundation/uDisplayMetrics.h"
#include "foundation/uSyncEventThread.h"
#include "platform/gfx/GdiObjects.h"
#include "platform/vcl/Forms.h"
#include "platform/win/Messages.h"
#include "ui/tabs/uTabFonts.h"
#include "ui/tabs/uTabMessages.h"
#include "ui/tabs/uTabsLog.h"
#include "ui/uDrawSupport.h"

namespace {

// The hover timer's period: often enough to follow the pointer, rare enough to
// cost nothing.
constexpr int kHoverInterval = 100;

}  // namespace

TTabRow::TTabRow(TComponent* AOwner) : TBackBufferPanel(AOwner) {
  // Sizes here are scaled once for the current screen; ChangeScale later rescales them in place.
  // The add and menu items start from the tab height, so the height has to be set first.
  FTabWidth = ScaleToScreen(180);
  FTabHeight = ScaleToScreen(28);
  FAddTabWidth = FTabHeight;
  FAddTabHeight = FTabHeight;
  FMenuTabHeight = FTabHeight;
  FDoubleTabPadding = ScaleToScreen(8);
  // Scaled from the padding that is scaled already: 32 at 96 dpi, 60 at 144.
  FMenuTabWidth = ScaleToScreen(2 * FDoubleTabPadding + 16);
  FScrollSpeed = ScaleToScreen(10);
  FSelectedBkg = clWhite;
  FHoverBkg = gfx::RGB(224, 224, 224);
  FNormalBkg = ColorToRGB(clBtnFace);
  FSelectedBorder = gfx::RGB(128, 128, 128);
  FNormalBorder = gfx::RGB(192, 192, 192);
  SetAlign(alTop);
}

TTabRow::~TTabRow() {
  try {
    // Virtual dispatch in a destructor stops at this class, so a descendant that overrides
    // DestroyObjects has to run its own version earlier. The exception is caught because one
    // leaving a destructor ends the program.
    DestroyObjects();
  } catch (const std::exception& E) {
    qCWarning(lcTabs, "tab row: freeing its objects failed: %s", E.what());
  }
}

void TTabRow::AfterConstruction() {
  TBackBufferPanel::AfterConstruction();
  CreateObjects();
  // FDelayedCreation starts out true, so this branch runs only for a strip whose flag was cleared
  // during construction.
  if (!FDelayedCreation) {
    SelectTabFont();
    LoadBitmaps();
  }
}

void TTabRow::AfterCreation() {
  CreateTimer();
  if (FDelayedCreation) {
    SelectTabFont();
    LoadBitmaps();
  }
  // Scaled in place, so a second call would scale it again: 2 becomes 3 at 144 dpi, then 5 or so.
  // Call AfterCreation once.
  FBkgTabOffset = ScaleToScreen(FBkgTabOffset);
  gfx::TEXTMETRICW Metrics;
  // The metrics are those of the font selected in the buffer, so SelectTabFont has to come first.
  // Without a buffer the height stays -1.
  if (MemDC() != nullptr && MemDC()->GetTextMetricsW(Metrics)) FFontMetrictmHeight = Metrics.tmHeight;
}

int TTabRow::GetMaxBufferWidth() { return 2 * Width(); }

int TTabRow::GetMaxBufferHeight() { return 2 * Height(); }

void TTabRow::SelectTabFont() {
  if (MemDC() == nullptr) return;
  FTabFont = gfx::CreateFontIndirectW(TabMenuLogFont(gfx::FW_NORMAL, gfx::LF_FACESIZE - 1));
  // The previous font is kept so that DestroyObjects can select it back: GDI does not delete a
  // font that is still selected into a device context.
  FOldFont = MemDC()->SelectObject(FTabFont);
}

void TTabRow::CreateObjects() {
  FCloseBitmap = std::make_unique<TBitmap>();
  FCloseBitmap->SetPixelFormat(pf32bit);
}

void TTabRow::CreateTimer() {
  // A second call keeps the running timer.
  if (FTimer) return;
  auto Timer = std::make_unique<TSyncEventThread>();
  Timer->SetPriority(win::TThreadPriority::tpLower);
  Timer->SetInterval(kHoverInterval);
  Timer->OnTick = [this](TSyncEventThread*) {
    // The tick's own boundary: a failing hover test must not stop the timer.
    try {
      DoOnTimerTick();
    } catch (const std::exception& E) {
      qCWarning(lcTabs, "tab row: hover tick failed: %s", E.what());
    }
  };
  // The interval and handler are set before the thread starts. FTimer takes the timer only after
  // that, so a failed start leaves it empty and CreateTimer can be tried again.
  Timer->Start();
  FTimer = std::move(Timer);
}

void TTabRow::DestroyObjects() {
  if (FObjectsDestroyed) return;
  FObjectsDestroyed = true;
  // Both flags go up before anything is freed: the first stops RefreshTabs, the second makes a
  // hover tick return at once.
  FDestroyingTabs.store(true);
  FClosingTabs.store(true);
  if (MemDC() != nullptr && FOldFont) MemDC()->SelectObject(FOldFont);
  FOldFont.reset();
  FTabFont.reset();
  // The timer ends before the close bitmap goes, because a tick's hit test reads that bitmap. Its
  // handler also holds a bare pointer to this strip.
  DestroyTimer();
  FCloseBitmap.reset();
}

void TTabRow::DestroyTimer() {
  if (!FTimer) return;
  // A tick the wait below serves on this thread must find nothing to run.
  FTimer->OnTick = nullptr;
  FTimer->Terminate();
  // Terminate only asks the thread to end; the wait makes sure that no tick is running when the
  // object is freed.
  FTimer->WaitFor();
  FTimer.reset();
}

int TTabRow::GetTabCount() { return 0; }

int TTabRow::GetVisibleTabCount() { return 0; }

// The list index is passed as -1 because only the visual index is known here; the base colour
// choice does not look at it.
TColor TTabRow::GetTabColor(int aPageIndex) { return GetTabBkgColor(-1, aPageIndex, true); }

void TTabRow::SetTabColor(int, TColor) {}

bool TTabRow::GetTabVisible(int) { return true; }

void TTabRow::SetTabVisible(int, bool) {}

bool TTabRow::GetTabHighlighted(int) { return false; }

void TTabRow::SetTabHighlighted(int, bool) {}

void TTabRow::SetDestroyingTabs(bool aValue) { FDestroyingTabs.store(aValue); }

void TTabRow::SetClosingTabs(bool aValue) { FClosingTabs.store(aValue); }

void TTabRow::SetScrollPos(int aValue) {
  FScrollPos = aValue;
  // Raised even when the value is unchanged. Nothing is drawn here; the caller sees to that, as
  // Resize does.
  if (OnScrollPosChanged) OnScrollPosChanged(this);
}

void TTabRow::SetTabPosition(TTabPosition aValue) { FTabPosition = aValue; }

void TTabRow::SetHasMenu(bool aValue) {
  FHasMenu = aValue;
  // The menu takes its room from the tab area, so both rectangles change with the flag.
  UpdateClipRects();
}

// Along the strip an item has its set size; across it, the item fills the control. GetItemHeight
// mirrors this for a vertical strip.
int TTabRow::GetItemWidth() { return Horizontal() ? FTabWidth : Width(); }

int TTabRow::GetItemHeight() { return Horizontal() ? Height() : FTabHeight; }

int TTabRow::GetAddTabWidth() {
  // Zero for a switched-off item lets the size and scroll sums add it without a special case. The
  // menu getters do the same.
  if (!FAllowTabAdd) return 0;
  return Horizontal() ? FAddTabWidth : Width();
}

int TTabRow::GetAddTabHeight() {
  if (!FAllowTabAdd) return 0;
  return Horizontal() ? Height() : FAddTabHeight;
}

int TTabRow::GetMenuTabWidth() {
  if (!FHasMenu) return 0;
  return Horizontal() ? FMenuTabWidth : Width();
}

int TTabRow::GetMenuTabHeight() {
  if (!FHasMenu) return 0;
  return Horizontal() ? Height() : FMenuTabHeight;
}

void TTabRow::LoadBitmaps() {}

QString TTabRow::GetAddTabHint() { return QString(); }

QString TTabRow::GetMenuTabHint() { return QString(); }

QString TTabRow::GetTabHint() { return QString(); }

bool TTabRow::GetItemHighlighted(int) { return false; }

TColor TTabRow::GetTabBkgColor(int, int aPageIndex, bool) {
  // Selection is tested before hover, so the selected tab keeps its colour under the mouse.
  if (aPageIndex == FLastSelectIdx) return FSelectedBkg;
  if (aPageIndex == FLastHoverIdx) return FHoverBkg;
  return FNormalBkg;
}

void TTabRow::RefreshVisualIndexes() {
  if (UpdateVisualIndexes()) RefreshTabs(false);
}

void TTabRow::ItemMouseUp(int, bool, bool) { FPrevSelectIdx = -1; }

void TTabRow::MenuClick() {}

int TTabRow::GetItemPageIndex(int aIndex) { return aIndex; }

bool TTabRow::GetItemVisible(int) { return true; }

bool TTabRow::GetVisibleItemPageIndex(int aIndex, int& aPageIndex) {
  aPageIndex = aIndex;
  return true;
}

// --- Layout

void TTabRow::UpdateClipRects() {
  if (FHasMenu && Horizontal()) {
    // A control 400 wide and 28 high with a 32-pixel menu gives a menu area of 0 to 32 and a tab
    // area of 32 to 400. HitTest treats the right edges as exclusive, so x = 31 is the menu and x
    // = 32 the first tab.
    FClipRect = TRect{GetMenuTabWidth(), 0, Width(), Height()};
    FMenuClipRect = TRect{0, 0, GetMenuTabWidth(), Height()};
  } else if (FHasMenu) {
    FClipRect = TRect{0, GetMenuTabHeight(), Width(), Height()};
    FMenuClipRect = TRect{0, 0, Width(), GetMenuTabHeight()};
  } else {
    FClipRect = TRect{0, 0, Width(), Height()};
    FMenuClipRect = TRect{};
  }
}

int TTabRow::ClipRectWidth() { return InclusiveRectWidth(FClipRect); }

int TTabRow::ClipRectHeight() { return InclusiveRectHeight(FClipRect); }

int TTabRow::TotalVisibleTabSize() {
  const int Visible = GetVisibleTabCount();
  // Three visible tabs of 180 and an add item of 28 make 568. The menu is not counted, as it lies
  // outside the clip rectangle.
  return Horizontal() ? Visible * GetItemWidth() + GetAddTabWidth() : Visible * GetItemHeight() + GetAddTabHeight();
}

// What is still hidden past the end; negative when there is room to spare. With 568 of content,
// position 0 and a clip from 32 to 400, measured as 369, it is 199.
int TTabRow::AvailableScrollRight() { return TotalVisibleTabSize() - FScrollPos - ClipRectWidth(); }

int TTabRow::AvailableScrollDown() { return TotalVisibleTabSize() - FScrollPos - ClipRectHeight(); }

bool TTabRow::CanScroll() {
  // A strip scrolled away from its start can scroll back, even with nothing hidden at the end.
  if (FScrollPos > 0) return true;
  return Horizontal() ? AvailableScrollRight() > 0 : AvailableScrollDown() > 0;
}

// The height serves as the width because the bitmap holds two square images. The scaled 12 applies
// only while no bitmap object exists; one that is not loaded yet still answers with its own
// height.
int TTabRow::TabCloseIconWidth() { return FCloseBitmap ? FCloseBitmap->Height() : ScaleToScreen(12); }

TWindowState TTabRow::WindowState() {
  const TCustomForm* Form = GetParentForm(this);
  return Form != nullptr && Form->HandleAllocated() ? Form->WindowState() : wsNormal;
}

int TTabRow::ScrollPosPct() {
  const int Excess = TotalVisibleTabSize() - (Horizontal() ? ClipRectWidth() : ClipRectHeight());
  // Tabs that fit have no scroll range; this also keeps the division below from meeting a zero.
  if (Excess <= 0) return 0;
  return Rnd(static_cast<float>(FScrollPos) / static_cast<float>(Excess) * 100.0f);
}

void TTabRow::SetScrollPosPct(int aValue) {
  // The input is held to 0 to 100. With 199 pixels to scroll, 25 percent gives 49.75 and so
  // position 50.
  if (aValue > 99)
    aValue = 100;
  else if (aValue < 1)
    aValue = 0;
  const int Excess = TotalVisibleTabSize() - (Horizontal() ? ClipRectWidth() : ClipRectHeight());
  // With nothing to scroll, the position is left as it was rather than set to 0.
  if (Excess < 1) return;
  SetScrollPos(Rnd(static_cast<float>(aValue) / 100.0f * static_cast<float>(Excess)));
}

void TTabRow::GetTabRect(int aPageIndex, TRect& aRsltRect) {
  if (Horizontal()) {
    const int Item = GetItemWidth();
    // With items of 180, a clip starting at 32 and a scroll position of 100, index 2 starts at 360
    // + 32 - 100 = 292 and its last pixel is 471.
    const int Left = aPageIndex * Item + FClipRect.Left - FScrollPos;
    aRsltRect = TRect{Left, 0, Left + Item - 1, Height() - 1};
  } else {
    const int Item = GetItemHeight();
    const int Top = aPageIndex * Item + FClipRect.Top - FScrollPos;
    aRsltRect = TRect{0, Top, Width() - 1, Top + Item - 1};
  }
}

void TTabRow::TrimAndDraw() {
  TrimDC();
  UpdateClipRects();
  DrawTabs();
  Invalidate();
}

void TTabRow::Resize() {
  TBackBufferPanel::Resize();
  UpdateClipRects();
  // The clip rectangles follow the new size even when minimized, but the scroll position is not
  // fitted to that size.
  if (WindowState() == wsMinimized) return;
  // Scrolling comes before drawing, so that the buffer is drawn at the final position.
  ScrollToSelected();
  DrawTabs();
}

void TTabRow::ChangeScale(int aM, int aD, bool aIsDpiChange) {
  TBackBufferPanel::ChangeScale(aM, aD, aIsDpiChange);
  // A ratio of 1 changes nothing. A zero divisor is refused because MulDiv answers -1 for it,
  // which would end up in the sizes.
  if (aM == aD || aD == 0) return;
  // From the 96-dpi value, not the current one.
  FDoubleTabPadding = MulDiv(8, aM, aD);
  FTabWidth = MulDiv(FTabWidth, aM, aD);
  FTabHeight = MulDiv(FTabHeight, aM, aD);
  // The add and menu items are derived from the tab height again, which replaces sizes set on
  // their own through the setters.
  FAddTabWidth = FTabHeight;
  FAddTabHeight = FTabHeight;
  FMenuTabHeight = FTabHeight;
  FMenuTabWidth = MulDiv(2 * FDoubleTabPadding + 16, aM, aD);
  FScrollSpeed = MulDiv(FScrollSpeed, aM, aD);
  FBkgTabOffset = MulDiv(FBkgTabOffset, aM, aD);
}

// --- Hit testing and hover

int TTabRow::HitTest(int X, int Y) {
  // Cleared first, so that each early return below leaves it false; only a tab can set it.
  FOverCloseIcon = false;
  const TRect& Clip = FClipRect;
  if (Horizontal()) {
    // The menu lies outside the clip rectangle, so it is tested before the outside check. Without
    // a menu Clip.Left is 0 and this cannot match.
    if (X >= 0 && Y >= 0 && X < Clip.Left && Y < Clip.Bottom) return kLocationMenu;
  } else if (X >= 0 && Y >= 0 && Y < Clip.Top && X < Clip.Right) {
    return kLocationMenu;
  }
  if (X < Clip.Left || X >= Clip.Right || Y < Clip.Top || Y >= Clip.Bottom) return kLocationOutside;
  const int Item = Horizontal() ? GetItemWidth() : GetItemHeight();
  // A strip without a size along it holds nothing a point could hit.
  if (Item <= 0) return kLocationOutside;
  // The point's distance from the start of the first tab, scrolled part included. With a clip
  // starting at 32, position 100 and items of 180, x = 300 gives 368: index 2, offset 8, location
  // code 6.
  const int P = Horizontal() ? X - Clip.Left + FScrollPos : Y - Clip.Top + FScrollPos;
  const int I = P / Item;
  if (I < 0) return kLocationOutside;
  const int Visible = GetVisibleTabCount();
  if (I > Visible) return kLocationBackground;
  const int Offset = P - I * Item;
  if (I == Visible) {
    if (!FAllowTabAdd) return kLocationBackground;
    // The add item may be shorter than the tab-sized slot it stands in: with 28 in a slot of 180,
    // an offset of 100 is background.
    return Offset <= (Horizontal() ? GetAddTabWidth() : GetAddTabHeight()) ? kLocationAddTab : kLocationBackground;
  }
  if (FAllowTabClose) {
    // The close zone lies at the tab's far end, or across a vertical strip on
    // the side away from the page.
    const int Zone = TabCloseIconWidth() + FDoubleTabPadding;
    // With a 12-pixel icon and a padding of 8 the zone is 20, so on a 180-pixel tab it covers
    // offsets 160 to 179.
    if (Horizontal())
      FOverCloseIcon = Offset >= Item - Zone;
    else if (FTabPosition == tpRight)
      FOverCloseIcon = X >= GetItemWidth() - Zone;
    else
      FOverCloseIcon = X <= Zone;
  }
  return I + kLocationFirstTab;
}

void TTabRow::SetHint(const QString& aHint) {
  // Asked on every tick of a hidden strip: the widget hears only of changes.
  if (aHint == FHint) return;
  FHint = aHint;
  Widget()->setToolTip(aHint);
}

void TTabRow::SetLocation(int X, int Y) {
  // Only records the hover and sets FNeedsRedraw; the drawing waits for RedrawIfNeeded, which the
  // timer tick calls. A hidden strip forgets its hover without asking for a redraw.
  if (!Showing()) {
    FLastLocation = kLocationOutside;
    FOverCloseIcon = false;
    SetHint(QString());
    FLastHoverIdx = -1;
    return;
  }
  // Saved before HitTest overwrites it, to notice a move onto or off the close icon within one
  // tab.
  const bool WasOverCloseIcon = FOverCloseIcon;
  const int Location = HitTest(X, Y);
  switch (Location) {
    case kLocationOutside:
    case kLocationBackground:
      if (Location == FLastLocation) return;
      FLastLocation = Location;
      SetHint(QString());
      FLastHoverIdx = -1;
      FNeedsRedraw = true;
      return;
    case kLocationAddTab:
      if (Location == FLastLocation) return;
      FLastLocation = Location;
      SetHint(GetAddTabHint());
      // One past the last tab's visual index; MouseDown and UpdateVisualIndexes rely on this value
      // for the add item.
      FLastHoverIdx = GetVisibleTabCount();
      FNeedsRedraw = true;
      return;
    case kLocationMenu:
      if (Location == FLastLocation) return;
      FLastLocation = Location;
      SetHint(GetMenuTabHint());
      FLastHoverIdx = -1;
      FNeedsRedraw = true;
      return;
    default: break;
  }
  // The second test also covers a hover index that was set from outside while the last location
  // was something else.
  const bool SameTab = Location == FLastLocation || Location - kLocationFirstTab == FLastHoverIdx;
  FLastLocation = Location;
  if (SameTab) {
    if (WasOverCloseIcon != FOverCloseIcon) FNeedsRedraw = true;
    return;
  }
  FLastHoverIdx = Location - kLocationFirstTab;
  SetHint(GetTabHint());
  FNeedsRedraw = true;
}

void TTabRow::DoOnTimerTick() {
  // The handle is checked before ClientToScreen, which needs a window to convert the point.
  if (FClosingTabs.load() || !HandleAllocated()) return;
  TPoint Cursor;
  if (!GetMouseCursorPos(Cursor)) return;
  const TPoint Origin = ClientToScreen(TPoint{0, 0});
  SetLocation(Cursor.X - Origin.X, Cursor.Y - Origin.Y);
  RedrawIfNeeded();
}

void TTabRow::RedrawIfNeeded() {
  // The flag is not cleared here. The posted message returns at once and leads back to RefreshTabs
  // through WndProc.
  if (!FNeedsRedraw) return;
  if (FOutOfSyncRefresh)
    win::PostMessage(Handle(), TAB_ROW_REFRESH_MSG, 0, 0);
  else
    RefreshTabs(true);
}

void TTabRow::RefreshTabs(bool aRefreshNow) {
  // Checked before the hand-over too, so that another thread does not wait on the main thread for
  // a drawing that is no longer wanted.
  if (FDestroyingTabs.load()) return;
  const auto Draw = [this, aRefreshNow] {
    // Asked again here: showing is the main thread's to answer.
    if (FDestroyingTabs.load()) return;
    if (!Showing()) {
      // Makes WndProc draw the tabs when the strip is next painted, since this refresh is dropped.
      FStaleWhileHidden = true;
      return;
    }
    DrawTabs();
    if (aRefreshNow)
      Repaint();
    else
      Invalidate();
  };
  if (win::IsMainThread())
    Draw();
  else if (!win::RunOnMainThread(Draw))
    qCWarning(lcTabs, "tab row: drawing on the main thread failed");
}

// --- Scrolling

void TTabRow::ScrollToPageIndex(int aPageIndex) {
  const bool Flat = Horizontal();
  const int Item = Flat ? GetItemWidth() : GetItemHeight();
  const int ClipStart = Flat ? FClipRect.Left : FClipRect.Top;
  const int ClipEnd = Flat ? FClipRect.Right : FClipRect.Bottom;
  const int AddLength = Flat ? GetAddTabWidth() : GetAddTabHeight();
  // The tab's start in control pixels. The strip moves only as far as needed to show the whole
  // tab, and room for the add item is kept free at the end.
  const int Start = aPageIndex * Item - FScrollPos + ClipStart;
  if (Start < ClipStart) {
    SetScrollPos(aPageIndex * Item);
  } else if (Start + Item - 1 > ClipEnd - AddLength) {
    // With items of 180, a clip from 32 to 400, an add item of 28 and position 0, index 2 spans
    // 392 to 571. The limit is 372, so the position becomes 199.
    SetScrollPos(FScrollPos + (Start + Item - 1) - (ClipEnd - AddLength));
  } else {
    // Not scrolled further than the tabs reach.
    const int Excess = TotalVisibleTabSize() - (Flat ? ClipRectWidth() : ClipRectHeight());
    // The tab is in view already, but the content may have shrunk or the strip grown. Setting 0
    // first keeps the next line from storing a negative excess.
    if (Excess <= 0 && FScrollPos != 0) SetScrollPos(0);
    if (FScrollPos != 0 && FScrollPos > Excess) SetScrollPos(Excess);
  }
}

void TTabRow::ScrollToSelected() {
  if (FLastSelectIdx >= 0 && FLastSelectIdx < GetVisibleTabCount() && !FDestroyingTabs.load())
    ScrollToPageIndex(FLastSelectIdx);
}

bool TTabRow::UpdateVisualIndexes() {
  if (FLastHoverIdx == FLastSelectIdx) return false;
  // The add item's index equals the count, so it leaves the selection alone yet still returns
  // true. A hover index of -1 would pass and clear the selection, which is why MouseUp checks for
  // it first.
  if (FLastHoverIdx < GetVisibleTabCount()) {
    FPrevSelectIdx = FLastSelectIdx;
    FLastSelectIdx = FLastHoverIdx;
  }
  return true;
}

// --- Messages and input

void TTabRow::WndProc(TMessage& aMessage) {
  if (aMessage.Msg == TAB_ROW_REFRESH_MSG) {
    RefreshTabs(true);
    return;
  }
  // Drawn before the base class handles the paint, so that the buffer already holds the tabs.
  if (aMessage.Msg == win::WM_PAINT && FStaleWhileHidden && !FDestroyingTabs.load()) DrawTabs();
  TBackBufferPanel::WndProc(aMessage);
}

void TTabRow::MouseLeave() {
  FLastLocation = kLocationOutside;
  FLastHoverIdx = -1;
  // Set here because the next tick finds the location already outside and would not ask for a
  // redraw itself.
  FNeedsRedraw = true;
  TBackBufferPanel::MouseLeave();
}

void TTabRow::MouseMove(TShiftState aShift, int aX, int aY) {
  SetLocation(aX, aY);
  TBackBufferPanel::MouseMove(aShift, aX, aY);
  // The default threshold of -1 turns custom dragging off. Movement along either axis is enough:
  // with 5, going from (100, 10) to (105, 10) starts a drag, to (104, 13) does not.
  if (FCustomDragThreshold > 0 && FCustomDragStatus == cdsPreDrag && (aShift & ssLeft) && OnCustomBeginDrag) {
    if (std::abs(aX - FDragStartPoint.X) >= FCustomDragThreshold ||
        std::abs(aY - FDragStartPoint.Y) >= FCustomDragThreshold) {
      // Changed before the event, so the handler sees the drag as running and later moves do not
      // raise it again.
      FCustomDragStatus = cdsDragging;
      OnCustomBeginDrag(this);
    }
  }
}

void TTabRow::MouseDown(TMouseButton aButton, TShiftState aShift, int aX, int aY) {
  TBackBufferPanel::MouseDown(aButton, aShift, aX, aY);
  // The add-tab item counts as a tab here: its hover index is the visible count.
  if (aButton != mbLeft || FLastHoverIdx < 0 || FLastLocation == kLocationMenu || FOverCloseIcon) return;
  FDragIdx = FLastHoverIdx;
  FDragStartPoint = TPoint{aX, aY};
  FCustomDragStatus = cdsPreDrag;
  if (OnItemMouseDown) OnItemMouseDown(this, aButton, aShift, aX, aY);
}

void TTabRow::MouseUp(TMouseButton aButton, TShiftState aShift, int aX, int aY) {
  TBackBufferPanel::MouseUp(aButton, aShift, aX, aY);
  // Taken before the click is handled: closing a tab tests the hover again.
  const int Location = FLastLocation;
  const int Hover = FLastHoverIdx;
  const bool OverCloseIcon = FOverCloseIcon;
  if (aButton == mbLeft) {
    FCustomDragStatus = cdsIdle;
    if (Location == kLocationMenu) {
      MenuClick();
    } else if (Hover >= 0) {
      // The selection moves before the event, so a handler reads the new LastSelectIdx. A release
      // over the close icon selects the tab too, but raises no event here.
      RefreshVisualIndexes();
      if (!OverCloseIcon && OnItemMouseUp) OnItemMouseUp(this, aButton, aShift, aX, aY);
    }
    return;
  }
  if (aButton != mbRight) return;
  // The add item has a hover index of its own, so the location has to rule it out. A right release
  // on a tab raises OnItemMouseUp first and OnItemRightClick after it.
  const bool OnTab = Hover >= 0 && Location != kLocationAddTab && Location != kLocationMenu;
  if (OnTab) {
    RefreshVisualIndexes();
    if (!OverCloseIcon && OnItemMouseUp) OnItemMouseUp(this, aButton, aShift, aX, aY);
  }
  if (OverCloseIcon) return;
  if (OnTab) {
    if (OnItemRightClick) OnItemRightClick(this, aButton, aShift, aX, aY);
  } else if (Location == kLocationBackground && OnBkgRightClick) {
    OnBkgRightClick(this, aButton, aShift, aX, aY);
  }
}
