#pragma once
// The bookmark explorer panel: one folder of a bookmark tree as a vertical list
// of rows beside a tab's content, floating (placed over the content, hidden after
// the mouse leaves it) or docked (aligned by the tab). The user walks the tree by
// clicking or resting on folder rows, goes back with the back arrow, scrolls with
// the arrows and the wheel; the list slides when the folder changes. The data come
// from a worker thread (uCommonBookmarkThread) that the concrete explorer makes.
//
// Everything here runs on the main thread; the four timer threads and the worker
// only post to the panel's window. AnimationCS guards the slide fields and the
// navigation interval; BookmarkCS guards the path and the shown folder. Neither is
// taken inside the other.
#include <QFont>
#include <QImage>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "foundation/uCriticalSectionWrapper.h"
#include "foundation/uEventThread.h"
#include "platform/vcl/Forms.h"
#include "ui/controls/uBackBufferPanel.h"

class QPainter;
class TBookmarkItemsPanel;
class TCommonBookmark;
class TDownloadManager;
class TImageList;
class TMenuItemEx;
class TPopupMenuEx;

enum TBEAnimationStatus { besIdle, besGoingForwards, besGoingBackwards };
using TItemClickEvent = std::function<void(TObject* Sender, TShiftState aShift)>;
using TOnResultEvent = std::function<void(TObject* Sender, bool aResult)>;

// LPARAM: a wheel delta; the owner routes wheel turns over other controls here.
constexpr win::UINT EXPLORER_SCROLL_MSG = 33984;

// A rectangle that holds its right and bottom pixels (Right = Left + width - 1).
struct TInclusiveRect {
  int Left = 0;
  int Top = 0;
  int Right = -1;
  int Bottom = -1;
  int Width() const { return Right - Left + 1; }
  int Height() const { return Bottom - Top + 1; }
  bool Contains(int aX, int aY) const { return aX >= Left && aX <= Right && aY >= Top && aY <= Bottom; }
  bool Empty() const { return Width() < 1 || Height() < 1; }
};

// The areas of the panel for its current size.
struct TExplorerLayout {
  TInclusiveRect Client, Inner, Add, Manager, Path, Navigation, Back, ScrollUp, Bottom, ScrollDown, Gripper, Items;
};

// Position codes of the mouse: 7 + i is the row of child i.
constexpr int EXPLORER_POS_NONE = 0;
constexpr int EXPLORER_POS_ADD = 1;
constexpr int EXPLORER_POS_MANAGER = 2;
constexpr int EXPLORER_POS_SCROLL_UP = 3;
constexpr int EXPLORER_POS_SCROLL_DOWN = 4;
constexpr int EXPLORER_POS_BACK = 5;
constexpr int EXPLORER_POS_GRIPPER = 6;
constexpr int EXPLORER_POS_FIRST_ROW = 7;

class TCommonBookmarkExplorer : public TBackBufferPanel {
 public:
  explicit TCommonBookmarkExplorer(TComponent* AOwner);
  ~TCommonBookmarkExplorer() override;
  void AfterConstruction() override;

  // Once, after the owner gave the panel its parent and events.
  virtual void AfterCreation();
  // Queued ticks are ignored from here on.
  void BeforeDestruction() { FDestroying = true; }

  void ShowPanel(int X, int Y);
  void ShowDockedPanel();
  void Hide(bool aImmediately);
  void HideImmediately();
  void CalculateConstraints();
  void CalculateSize();
  // Asks the worker for the folder FBookmarksSelectID.
  void RefreshData();
  virtual void UpdateTranslation();
  // aPoint in the parent's client pixels; true when it lies over the panel.
  bool CustomScroll(const TPoint& aPoint, int aDelta);
  [[nodiscard]] bool SendThreadMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam);

  virtual bool CopySelectedBookmark(TCommonBookmark* aDstBookmark);
  virtual void DeleteSelectedBookmark() {}
  virtual void EditSelectedBookmark() {}

  // --- Layout and hit testing
  TExplorerLayout Layout() const;
  int HitTest(int X, int Y) const;
  int ItemsHeight() const { return Layout().Items.Height(); }

  // --- The paint pass into the back buffer.
  void DrawExplorer(bool aRefreshNow);

  // --- Properties
  int SelectedBookmarkType() { return GetSelectedBookmarkType(); }
  int SelectedBookmarkID() { return GetSelectedBookmarkID(); }
  int LastClickedItemID() const { return FLastClickedItemID; }
  int ParentBookmarkID() { return GetParentBookmarkID(); }
  int AncestorBookmarkID() { return GetAncestorBookmarkID(); }
  int RootBookmarkID() { return GetRootBookmarkID(); }
  bool ValidSelectedBookmark() { return GetValidSelectedBookmark(); }
  bool Docked() { return GetDocked(); }
  int ChildCount() const { return FChildCount; }
  // The shown folder holds a bookmark (not only folders), as the last paint found.
  bool HasItemChildren() const { return FHasItemChildren; }
  int ScrollPos() const { return FScrollPos; }
  int LastPosition() const { return FLastPosition; }
  int LastSelectIdx() const { return FLastSelectIdx; }
  int ItemHeight() const { return FItemHeight; }
  int BookmarksSelectID() const { return FBookmarksSelectID; }
  bool Initialized() const { return FInitialized; }
  std::uint32_t ScrollSpeed() const { return FScrollSpeed; }
  void SetScrollSpeed(std::uint32_t aValue) { FScrollSpeed = aValue; }
  bool Waiting() const { return FWaiting; }
  void SetWaiting(bool aValue);
  bool CanAddItem() const { return FCanAddItem; }
  void SetCanAddItem(bool aValue);
  bool CanEditItem() const { return FCanEditItem; }
  void SetCanEditItem(bool aValue);
  bool IncognitoModeAvailable() const { return FIncognitoModeAvailable; }
  void SetIncognitoModeAvailable(bool aValue) { FIncognitoModeAvailable = aValue; }
  bool AlwaysShowPopUpMenu() const { return FAlwaysShowPopUpMenu; }
  void SetAlwaysShowPopUpMenu(bool aValue) { FAlwaysShowPopUpMenu = aValue; }
  bool AllowResize() const { return FAllowResize; }
  void SetAllowResize(bool aValue) { FAllowResize = aValue; }
  QString SelectedBookmarkPath() const;
  void SetSelectedBookmarkPath(const QString& aValue);
  // Bold and italic of the rows; the face and size are the screen's menu font.
  const QFont& ItemFont() const { return FItemFont; }
  void SetItemFont(const QFont& aValue);
  TCursor CurrentCursor() const { return FCursor; }

  bool MouseExitTimerEnabled() const { return FMouseExitTimerOn; }
  void SetMouseExitTimerEnabled(bool aValue);
  bool MouseMoveTimerEnabled() const { return FMouseMoveTimerOn; }
  void SetMouseMoveTimerEnabled(bool aValue);
  bool MouseActionTimerEnabled() const { return FMouseActionTimerOn; }
  void SetMouseActionTimerEnabled(bool aValue);
  win::DWORD MouseExitTimerID() const { return FMouseExitTimerID; }
  win::DWORD MouseMoveTimerID() const { return FMouseMoveTimerID; }
  win::DWORD MouseActionTimerID() const { return FMouseActionTimerID; }

  // --- Slide animation and automatic navigation
  bool AnimateItems() const;
  void SetAnimateItems(bool aValue);
  int AnimationDurationMS() const;
  void SetAnimationDurationMS(int aValue);
  int AnimationFPS() const;
  void SetAnimationFPS(int aValue);
  int AnimationInterval() const;
  int AnimationSteps() const;
  int AnimCurrStep() const;
  TBEAnimationStatus GetAnimationStatus() const;
  void SetAnimationSpeed(int aLevel);
  void SetAutoNavSpeed(int aLevel);
  bool AutoNavItems() const;
  void SetAutoNavItems(bool aValue);
  std::uint32_t AutoNavIntervalMS() const;
  void SetAutoNavIntervalMS(std::uint32_t aValue);
  // The hover record, for the automatic navigation.
  const TPoint& PrevMouseCoords() const { return FPrevMouseCoords; }
  std::uint32_t PrevMouseCoordsTick() const { return FPrevMouseCoordsTick; }
  // The millisecond tick count the hover record reads (tests inject one).
  void SetTickSource(std::function<std::uint32_t()> aSource) { FTickSource = std::move(aSource); }

  TPopupMenuEx* PopupMenu() const { return FPopupMenu; }

  TItemClickEvent OnItemClick;
  TNotifyEvent OnAddItem, OnManageBookmarks, OnOpenBookmark, OnOpenBookmarkBkg, OnOpenBookmarkIncognito,
      OnEditBookmark, OnDeleteBookmark;
  TOnResultEvent OnDeletedBookmark, OnUpdatedBookmark;

  // The menu items, in menu order.
  TMenuItemEx *FOpenBookmarkMI = nullptr, *FOpenBookmarkBkgMI = nullptr, *FOpenBookmarkIncognitoMI = nullptr,
              *FHyphen1MI = nullptr, *FEditBookmarkMI = nullptr, *FHyphen2MI = nullptr,
              *FDeleteBookmarkMI = nullptr, *FHyphen3MI = nullptr, *FBAnimationMI = nullptr,
              *FBAutoNavMI = nullptr;
  TMenuItemEx* FBAnimItems[6] = {};
  TMenuItemEx* FBAutoNavItems[6] = {};

 protected:
  virtual void CreateObjects();
  virtual void CreateThread() {}
  virtual void CreatePopupMenu();
  virtual void DestroyThread() {}
  virtual int GetSelectedBookmarkType() { return 2; }
  virtual int GetSelectedBookmarkID() { return -1; }
  // The folder whose children are listed; the caller holds BookmarkCS.
  virtual bool GetShownBookmark(TCommonBookmark*& aBookmark);
  virtual int GetParentBookmarkID() { return -1; }
  virtual int GetAncestorBookmarkID() { return -1; }
  virtual QString GetAddItemCaption();
  virtual int GetRootBookmarkID() { return -1; }
  virtual bool GetDocked() const { return false; }
  virtual bool GetValidSelectedBookmark() { return false; }
  virtual void UpdatePopupMenuItems();
  virtual void OpenBookmarkClick();
  virtual void OpenBookmarkBkgClick();
  virtual void OpenBookmarkIncognitoClick();
  virtual void EditBookmarkClick();
  virtual void DeleteBookmarkClick();
  virtual void AnimationSpeedClick(TObject* Sender);
  virtual void AutoNavSpeedClick(TObject* Sender);
  virtual void LoadImages();
  virtual void UpdateMenuTranslation();
  virtual void AddItemClick();
  virtual bool CopyThreadResults(bool aReplaced);
  virtual void DoOnMouseExitTimer();
  virtual void DoOnMouseMoveTimer();
  virtual void DoOnAutoNavTimer();
  // Starts a timer thread; a test keeps them still and posts the ticks itself.
  virtual void StartTimerThread(TEventThread& aTimer);

  void WndProc(TMessage& aMessage) override;
  void MouseDown(TMouseButton aButton, TShiftState aShift, int aX, int aY) override;
  void MouseMove(TShiftState aShift, int aX, int aY) override;
  void MouseUp(TMouseButton aButton, TShiftState aShift, int aX, int aY) override;
  bool DoMouseWheel(TShiftState aShift, int aWheelDelta, const TPoint& aMousePos) override;
  void MouseLeave() override;
  void Resize() override;
  int GetMaxBufferWidth() override;
  int GetMaxBufferHeight() override;

  // Input and navigation.
  bool UpdateLastPosition(int X, int Y);
  bool UpdateLastPositionFromCursor();
  void UpdateCursor();
  void ResetHoverTracking();
  void TrackHover(int X, int Y);
  bool ScrollItemsUp(int aSteps);
  bool ScrollItemsDown(int aSteps);
  void OpenSelectedItem(TShiftState aShift);
  void NavigateBack();
  void ManageBookmarksClick();
  void ResetToRoot();
  void FolderLoaded(bool aLoaded, bool aReplaced);

  // Painting and the slide.
  void DrawItems(const TExplorerLayout& aLayout);
  // An add or manager row; aHotBkg: the hot background is drawn.
  void DrawRow(QPainter& aPainter, const TInclusiveRect& aRow, bool aHot, bool aHotBkg, bool aActive,
               const QString& aCaption, const QImage& aImage);
  void DrawPathRow(QPainter& aPainter, const TInclusiveRect& aRow);
  enum TArrowDirection { adLeft, adRight, adUp, adDown };
  void DrawArrow(QPainter& aPainter, const TInclusiveRect& aRect, bool aHot, bool aEnabled,
                 TArrowDirection aDirection);
  void DrawGripper(QPainter& aPainter, const TInclusiveRect& aRect);
  void FillSelectedBkg(QPainter& aPainter, const TInclusiveRect& aDrawingRect, const TInclusiveRect& aClipRect);
  QFont RowFont() const;
  bool CaptureOldItems();
  bool FillNewItems();
  bool ShowNewItems();
  void ResizeItemBuffers();
  bool AnimationStep();
  void StartSlide(TBEAnimationStatus aDirection);
  void EndSlide();
  void SetAnimationStatus(TBEAnimationStatus aValue);
  // A slide runs: mouse input is dropped.
  bool Sliding() const { return AnimateItems() && GetAnimationStatus() != besIdle; }
  std::uint32_t Tick() const;

  TDownloadManager* FDownloadManager = nullptr;
  std::unique_ptr<TCriticalSectionWrapper> BookmarkCS;
  std::unique_ptr<TCriticalSectionWrapper> AnimationCS;
  QString FBookmarkPath;  // under BookmarkCS
  int FLastPosition = 0;
  int FLastSelectIdx = -1;
  int FChildCount = 0;
  int FScrollPos = 0;
  int FBookmarksSelectID = -1;
  int FLastClickedItemID = -1;
  win::DWORD FThreadID = 0;
  bool FInitialized = false;
  bool FDestroying = false;
  QImage FFolderPicture, FFilePicture;
  // Normal image in the left half, greyed in the right.
  QImage FAddBookmarkBitmap, FEdtBookmarkBitmap;
  // The list being shown and the list being left, for the slide.
  TBookmarkItemsPanel* FNewItemsBackBuffer = nullptr;
  TBookmarkItemsPanel* FOldItemsBackBuffer = nullptr;

  // Stops and frees the four timer threads, which call the panel while they
  // tick: the destructor of each final kind runs it first, while the panel is
  // still whole.
  void StopTimers();

 private:
  void StopTimer(std::unique_ptr<TEventThread>& aTimer, win::DWORD& aID);
  std::unique_ptr<TEventThread> MakeTimer(std::uint32_t aInterval);
  // Shows or hides the panel with its window.
  void SetShown(bool aValue);
  void OnPopupMenu();

  QFont FItemFont;
  std::uint32_t FScrollSpeed;
  std::unique_ptr<TEventThread> FMouseExitTimer, FMouseMoveTimer, FMouseActionTimer, FAnimationTimer;
  win::DWORD FMouseExitTimerID = 0, FMouseMoveTimerID = 0, FMouseActionTimerID = 0, FAnimationTimerID = 0;
  bool FMouseExitTimerOn = false, FMouseMoveTimerOn = false, FMouseActionTimerOn = false;
  bool FIsResizing = false;
  TPoint FResizeOrigin;
  TSize FResizeStartSize;
  bool FWaiting = true;
  bool FHasItemChildren = false;
  bool FCanHide = false;
  bool FCanAddItem = false;
  bool FCanEditItem = true;
  bool FIncognitoModeAvailable = false;
  bool FAllowResize = true;
  bool FAlwaysShowPopUpMenu = false;
  bool FBufferAllocated = false;
  bool FLoadOnReady = false;  // a load was asked for before the worker was ready
  TPoint FPrevMouseCoords;
  std::uint32_t FPrevMouseCoordsTick = 0;
  std::function<std::uint32_t()> FTickSource;
  TCursor FCursor = crDefault;
  int FThemeBorderWidth;
  int FItemHeight;
  int FSeparatorHeight;
  int FFavIconWidth;
  int FPadding;
  // Under AnimationCS.
  bool FAnimateItems = false;
  int FAnimationDurationMS = 200;
  int FAnimationFPS = 20;
  int FAnimCurrStep = 0;
  TBEAnimationStatus FAnimationStatus = besIdle;
  bool FAutoNavItems = true;
  std::uint32_t FAutoNavIntervalMS = 1000;
  TPopupMenuEx* FPopupMenu = nullptr;
  TImageList* FImageList = nullptr;  // the menu's images
};
