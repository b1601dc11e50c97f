#pragma once
// The owner-drawn, back-buffered strip of equal-sized tabs that every tab header
// is built on. It lays its tabs out along one side of a tab body, with an
// optional add-tab item after the last tab and an optional menu item at its
// start; it scrolls when the tabs do not fit, follows the mouse on a 100 ms
// hover timer and reports presses, releases, right-clicks, a drag start and
// scroll changes. It keeps no list of tabs: its descendant answers the count,
// the visual positions, visibility, colours and hints, and loads the bitmaps.
//
// Three numbers name a tab: its list index in the descendant's list, its visual
// index among the visible tabs (0 at the strip's start), and the location code
// of a point (kLocation... below, 4 + visual index on a tab).
//
// Tab rectangles are inclusive (Right and Bottom the last pixel); they go
// through the InclusiveRect helpers. The clip rectangle is kept as the layout
// gives it: from the first pixel of the tab area to the control's width and
// height, and it is measured (ClipRectWidth) and drawn against inclusively, so
// the strip counts one column more than it shows: the scroll figures depend on
// it.
//
// Everything runs on the main thread; RefreshTabs may be called from any
// thread and draws on the main thread.
#include <QString>
#include <atomic>
#include <functional>
#include <memory>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/DeviceContext.h"
#include "ui/controls/uBackBufferPanel.h"
#include "ui/controls/uTabPosition.h"

class TSyncEventThread;

enum TCustomDragStatus { cdsIdle, cdsPreDrag, cdsDragging };

using TMouseEvent = std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;

// Location codes of the hit test.
constexpr int kLocationOutside = 0;
constexpr int kLocationBackground = 1;
constexpr int kLocationAddTab = 2;
constexpr int kLocationMenu = 3;
constexpr int kLocationFirstTab = 4;

class TTabRow : public TBackBufferPanel {
 public:
  explicit TTabRow(TComponent* AOwner);
  ~TTabRow() override;
  // The buffer, then CreateObjects; the font and bitmaps too unless their
  // creation is delayed to AfterCreation.
  void AfterConstruction() override;
  // Called by the owner once the strip has its parent: the hover timer, the
  // delayed font and bitmaps, the scaled tab offset and the font's height.
  virtual void AfterCreation();

  // --- Events
  TMouseEvent OnItemMouseDown, OnItemMouseUp, OnItemRightClick, OnBkgRightClick;
  TNotifyEvent OnCustomBeginDrag, OnScrollPosChanged;

  // --- Look and layout
  TTabPosition TabPosition() const { return FTabPosition; }
  // Stores the side; nothing is laid out again.
  virtual void SetTabPosition(TTabPosition aValue);
  int TabWidth() const { return FTabWidth; }
  void SetTabWidth(int aValue) { FTabWidth = aValue; }
  int TabHeight() const { return FTabHeight; }
  void SetTabHeight(int aValue) { FTabHeight = aValue; }
  int AddTabWidth() const { return FAddTabWidth; }
  void SetAddTabWidth(int aValue) { FAddTabWidth = aValue; }
  int AddTabHeight() const { return FAddTabHeight; }
  void SetAddTabHeight(int aValue) { FAddTabHeight = aValue; }
  int ScrollSpeed() const { return FScrollSpeed; }
  void SetScrollSpeed(int aValue) { FScrollSpeed = aValue; }
  TColor SelectedBkg() const { return FSelectedBkg; }
  void SetSelectedBkg(TColor aValue) { FSelectedBkg = aValue; }
  TColor HoverBkg() const { return FHoverBkg; }
  void SetHoverBkg(TColor aValue) { FHoverBkg = aValue; }
  TColor NormalBkg() const { return FNormalBkg; }
  void SetNormalBkg(TColor aValue) { FNormalBkg = aValue; }
  TColor SelectedBorder() const { return FSelectedBorder; }
  void SetSelectedBorder(TColor aValue) { FSelectedBorder = aValue; }
  TColor NormalBorder() const { return FNormalBorder; }
  void SetNormalBorder(TColor aValue) { FNormalBorder = aValue; }
  bool AllowTabClose() const { return FAllowTabClose; }
  void SetAllowTabClose(bool aValue) { FAllowTabClose = aValue; }
  bool AllowTabAdd() const { return FAllowTabAdd; }
  void SetAllowTabAdd(bool aValue) { FAllowTabAdd = aValue; }
  bool HasMenu() const { return FHasMenu; }
  void SetHasMenu(bool aValue);
  bool CanUseThemes() const { return FCanUseThemes; }
  void SetCanUseThemes(bool aValue) { FCanUseThemes = aValue; }
  // Shown as the hovered item's hint.
  const QString& Hint() const { return FHint; }
  bool ShowHint() const { return FShowHint; }
  void SetShowHint(bool aValue) { FShowHint = aValue; }

  // --- Indexed properties: colour by visual index, visibility and highlight
  // by page ID (the descendant keeps them).
  TColor GetTabColor(int aPageIndex);
  virtual void SetTabColor(int aPageIndex, TColor aValue);
  virtual bool GetTabVisible(int aPageID);
  virtual void SetTabVisible(int aPageID, bool aValue);
  virtual bool GetTabHighlighted(int aPageID);
  virtual void SetTabHighlighted(int aPageID, bool aValue);

  // --- State
  int LastLocation() const { return FLastLocation; }
  int ScrollPos() const { return FScrollPos; }
  // Stored unchecked; raises OnScrollPosChanged.
  virtual void SetScrollPos(int aValue);
  // The scroll position as a percentage of what the strip can scroll.
  int ScrollPosPct();
  void SetScrollPosPct(int aValue);
  int AvailableScrollRight();
  int AvailableScrollDown();
  bool CanScroll();
  int TabCount() { return GetTabCount(); }
  int VisibleTabCount() { return GetVisibleTabCount(); }
  // The close bitmap's height; 12 scaled without a bitmap.
  int TabCloseIconWidth();
  int TotalVisibleTabSize();
  int ClipRectWidth();
  int ClipRectHeight();
  const TRect& ClipRect() const { return FClipRect; }
  const TRect& MenuClipRect() const { return FMenuClipRect; }
  // The parent form's state; wsNormal without one.
  TWindowState WindowState();
  const TPoint& DragStartPoint() const { return FDragStartPoint; }
  int PrevSelectIdx() const { return FPrevSelectIdx; }
  void SetPrevSelectIdx(int aValue) { FPrevSelectIdx = aValue; }
  int LastSelectIdx() const { return FLastSelectIdx; }
  void SetLastSelectIdx(int aValue) { FLastSelectIdx = aValue; }
  int LastHoverIdx() const { return FLastHoverIdx; }
  void SetLastHoverIdx(int aValue) { FLastHoverIdx = aValue; }
  int DragIdx() const { return FDragIdx; }
  void SetDragIdx(int aValue) { FDragIdx = aValue; }
  int BkgTabOffset() const { return FBkgTabOffset; }
  void SetBkgTabOffset(int aValue) { FBkgTabOffset = aValue; }
  bool OutOfSyncRefresh() const { return FOutOfSyncRefresh; }
  void SetOutOfSyncRefresh(bool aValue) { FOutOfSyncRefresh = aValue; }
  TCustomDragStatus CustomDragStatus() const { return FCustomDragStatus; }
  void SetCustomDragStatus(TCustomDragStatus aValue) { FCustomDragStatus = aValue; }
  int CustomDragThreshold() const { return FCustomDragThreshold; }
  void SetCustomDragThreshold(int aValue) { FCustomDragThreshold = aValue; }
  bool DestroyingTabs() const { return FDestroyingTabs.load(); }
  virtual void SetDestroyingTabs(bool aValue);
  bool ClosingTabs() const { return FClosingTabs.load(); }
  virtual void SetClosingTabs(bool aValue);
  // The mouse is over the close icon of the hovered tab.
  bool OverCloseIcon() const { return FOverCloseIcon; }
  // Set until the strip has drawn what changed.
  bool NeedsRedraw() const { return FNeedsRedraw; }

  // --- Operations
  // Draws, then repaints now (aRefreshNow) or later; nothing while the tabs are
  // destroyed or the strip is not showing. From another thread the caller
  // waits until the main thread has drawn.
  virtual void RefreshTabs(bool aRefreshNow);
  // Buffer trimmed to the control, layout, drawing, invalidation.
  void TrimAndDraw();
  // The inclusive rectangle of the tab at a visual index, in control pixels;
  // it may lie outside the clip area.
  void GetTabRect(int aPageIndex, TRect& aRsltRect);
  // Hover test at a point in control pixels.
  void SetLocation(int X, int Y);
  virtual void ScrollToPageIndex(int aPageIndex);
  void ScrollToSelected();
  // Moves the selection to the hovered tab; true when something may have
  // changed (also for the add-tab item).
  bool UpdateVisualIndexes();
  // The location code of a point in control pixels; sets OverCloseIcon.
  int HitTest(int X, int Y);
  void ChangeScale(int aM, int aD, bool aIsDpiChange) override;

  // Each channel c becomes c + c x 0.2 rounded (halves to even), 255 above 254.
  static TColor LightenColor(TColor aColor);
  // The colours of the selected tab's inner outline: each channel F + (|F - B|
  // div 3) x aThirds of the fill F and border B, at most 255 (1 for the sides
  // across the strip, 2 for the corners and the outer side).
  static TColor SelectedTabBlend(TColor aFill, TColor aBorder, int aThirds);

 protected:
  int GetMaxBufferWidth() override;
  int GetMaxBufferHeight() override;
  void Resize() override;
  void WndProc(TMessage& aMessage) override;
  void MouseDown(TMouseButton aButton, TShiftState aShift, int aX, int aY) override;
  void MouseUp(TMouseButton aButton, TShiftState aShift, int aX, int aY) override;
  void MouseMove(TShiftState aShift, int aX, int aY) override;
  void MouseLeave() override;

  // --- Virtual operations, in the order the descendants know them.
  virtual void SelectTabFont();
  virtual void CreateObjects();
  virtual void CreateTimer();
  // Idempotent: the destructor runs it again after a descendant's.
  virtual void DestroyObjects();
  virtual void DestroyTimer();
  virtual int GetTabCount();
  virtual int GetVisibleTabCount();
  virtual int GetItemWidth();
  virtual int GetItemHeight();
  virtual int GetAddTabWidth();
  virtual int GetAddTabHeight();
  virtual int GetMenuTabWidth();
  virtual int GetMenuTabHeight();
  virtual void DoOnTimerTick();
  virtual void LoadBitmaps();
  virtual QString GetAddTabHint();
  virtual QString GetMenuTabHint();
  virtual QString GetTabHint();
  virtual void RedrawIfNeeded();
  virtual bool GetItemHighlighted(int aIndex);
  virtual TColor GetTabBkgColor(int aIndex, int aPageIndex, bool aIsTab);
  virtual void RefreshVisualIndexes();
  virtual void ItemMouseUp(int aIndex, bool aRefresh, bool aMustClose);
  virtual void MenuClick();
  virtual int GetItemPageIndex(int aIndex);
  virtual bool GetItemVisible(int aIndex);
  // False for a hidden item; else its visual index.
  virtual bool GetVisibleItemPageIndex(int aIndex, int& aPageIndex);
  // Drawing (rectangles inclusive, clipped to aClipRect).
  virtual void DrawMenu();
  virtual void DrawMenuBackground();
  virtual void DrawMenuIcon();
  virtual void DrawAddTab(const TRect& aRect, const TRect& aClipRect);
  virtual void DrawTabItem(int aIndex, int aPageIndex, const TRect& aRect, const TRect& aClipRect);
  virtual void DrawTab(int aIndex, int aPageIndex, const TRect& aRect, const TRect& aClipRect, bool aIsTab);
  virtual void DrawBackground();
  virtual void DrawTabsLeft();
  virtual void DrawTabsTop();
  virtual void DrawTabsRight();
  virtual void DrawTabsBottom();
  virtual void DrawTabs();

  // --- Drawing helpers for the descendants.
  void DrawCloseIcon(int aPageIndex, const TRect& aRect, const TRect& aClipRect);
  void DrawSelectedTabShape(const TRect& aRect, const TRect& aClipRect, TColor aBorderColor, TColor aFillColor);
  // The part of an inclusive rectangle inside the clip, filled.
  void FillClipped(const TRect& aRect, const TRect& aClipRect, TColor aColor);
  // One side of an inclusive rectangle, clipped.
  void DrawLeftSide(const TRect& aRect, const TRect& aClipRect, TColor aColor);
  void DrawTopSide(const TRect& aRect, const TRect& aClipRect, TColor aColor);
  void DrawRightSide(const TRect& aRect, const TRect& aClipRect, TColor aColor);
  void DrawBottomSide(const TRect& aRect, const TRect& aClipRect, TColor aColor);
  // The side of a tab that faces the page.
  void DrawPageSide(const TRect& aRect, const TRect& aClipRect, TColor aColor);

  void UpdateClipRects();
  // The strip's layout and drawing for any side: DrawTabsLeft to DrawTabsBottom.
  void DrawStrip();
  bool Horizontal() const { return FTabPosition == tpTop || FTabPosition == tpBottom; }
  void SetHint(const QString& aHint);
  // The strip's close-icon strip (two square images); empty until a
  // descendant loads it.
  TBitmap* CloseBitmap() const { return FCloseBitmap.get(); }

  int FTabWidth;
  int FTabHeight;
  int FAddTabWidth;
  int FAddTabHeight;
  int FMenuTabHeight;
  int FMenuTabWidth;
  int FScrollPos = 0;
  int FScrollSpeed;
  int FPrevSelectIdx = -1;
  int FLastSelectIdx = -1;
  int FDragIdx = -1;
  int FLastHoverIdx = -1;
  int FLastLocation = kLocationOutside;
  int FBkgTabOffset = 2;
  int FFontMetrictmHeight = -1;
  int FDoubleTabPadding;
  TRect FClipRect;
  TRect FMenuClipRect;
  std::unique_ptr<TSyncEventThread> FTimer;
  gfx::HFONT FOldFont;
  gfx::HFONT FTabFont;
  std::unique_ptr<TBitmap> FCloseBitmap;
  TTabPosition FTabPosition = tpTop;
  TColor FSelectedBkg;
  TColor FHoverBkg;
  TColor FNormalBkg;
  TColor FSelectedBorder;
  TColor FNormalBorder;
  bool FOverCloseIcon = false;
  bool FAllowTabClose = true;
  bool FAllowTabAdd = true;
  bool FHasMenu = false;
  // Read by RefreshTabs on any thread.
  std::atomic<bool> FDestroyingTabs{false};
  std::atomic<bool> FClosingTabs{false};
  bool FDelayedCreation = true;
  bool FCanUseThemes = false;
  bool FNeedsRedraw = true;
  // The buffer was drawn, or a refresh skipped, while the strip was not on the
  // screen: its first paint draws the tabs again, so that it never shows a
  // buffer without them.
  bool FStaleWhileHidden = false;
  bool FOutOfSyncRefresh = false;
  TPoint FDragStartPoint;
  int FCustomDragThreshold = -1;
  TCustomDragStatus FCustomDragStatus = cdsIdle;
  QString FHint;
  bool FShowHint = true;

 private:
  // The tab row's own objects are gone (DestroyObjects ran).
  bool FObjectsDestroyed = false;
};
