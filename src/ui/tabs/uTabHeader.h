#pragma once
// The tab strip of every tabbed area: a tab row that keeps one TTabInfo per tab
// and answers the row's questions from that list. It is paired with one tab
// body, the container of the pages: the header decides which tab is selected,
// in which order the tabs stand, which are visible, highlighted or coloured,
// and asks the body to create, show, close and draw pages.
//
// Two numbers name a tab: its page ID, given by the body and never reused there,
// the only stable key; and its page index, its visual position among the
// visible tabs (0 at the strip's start). A hidden tab holds kHiddenPageIndex.
// The row's selection, previous selection and hover are page indexes. A tab's
// position in the header's list (its list index) is the order of creation.
//
// Main thread only; OnTabInfoListChanged is always raised there.
#include <QString>
#include <climits>
#include <memory>
#include <vector>

#include "ui/tabs/uTabRow.h"

class TTabBody;

// The page index of a hidden tab: the lowest integer.
constexpr int kHiddenPageIndex = INT_MIN;

class TTabInfo {
 public:
  TTabInfo(int aPageID, int aPageIndex, bool aTabVisible)
      : FPageID(aPageID), FPageIndex(aPageIndex), FTabVisible(aTabVisible) {}

  int PageID() const { return FPageID; }
  int PageIndex() const { return FPageIndex; }
  void SetPageIndex(int aValue) { FPageIndex = aValue; }
  // clNone: the strip's own colours.
  TColor Color() const { return FColor; }
  void SetColor(TColor aValue) { FColor = aValue; }
  bool TabVisible() const { return FTabVisible; }
  void SetTabVisible(bool aValue) { FTabVisible = aValue; }
  // New content in a background tab.
  bool Highlighted() const { return FHighlighted; }
  void SetHighlighted(bool aValue) { FHighlighted = aValue; }

 private:
  const int FPageID;
  int FPageIndex;
  TColor FColor = clNone;
  bool FTabVisible;
  bool FHighlighted = false;
};

class TTabHeader : public TTabRow {
 public:
  explicit TTabHeader(TComponent* AOwner);
  ~TTabHeader() override;

  TTabBody* TabBody() const { return FTabBody; }
  // The owner pairs both sides: TabBody here, TabHeader on the body.
  void SetTabBody(TTabBody* aValue) { FTabBody = aValue; }
  // Raised on the main thread when a tab info was added or removed.
  TNotifyEvent OnTabInfoListChanged;

  // --- The tab infos (list index order)
  int TabInfoCount() const { return FTabInfoList ? static_cast<int>(FTabInfoList->size()) : 0; }
  // nullptr outside the list.
  TTabInfo* TabInfo(int aListIndex) const;

  // --- Properties; -1 where no tab answers.
  int MaxPageIndex() const;
  int MinPageIndex() const;
  bool AllowTabClosing() const { return FAllowTabClosing; }
  void SetAllowTabClosing(bool aValue) { FAllowTabClosing = aValue; }
  int SelectedPageID() const { return GetPageIndexPageID(FLastSelectIdx); }
  int PrevSelectedPageID() const { return GetPageIndexPageID(FPrevSelectIdx); }
  int HoverPageID() const { return GetPageIndexPageID(FLastHoverIdx); }
  // The visible tab with the highest page index.
  int LastPageID() const;
  bool AcceptDragAndDrop() { return GetAcceptDragAndDrop(); }
  // The lowest visible page index; INT_MAX when none.
  int FirstVisiblePageIdx() const;
  // The highest visible page index; INT_MIN when none.
  int LastVisiblePageIdx() const;

  // --- Lookups; each scans the list from its end.
  virtual int GetPageIDIndex(int aPageID) const;
  int SearchPageIndex(int aPageIndex) const;
  int GetPageIndexPageID(int aPageIndex) const;
  bool SearchPageIDInfo(int aPageID, int& aPageIndex, int& aListIndex) const;
  bool GetTabVisible(int aPageID) override;
  bool GetTabHighlighted(int aPageID) override;

  // --- Changes
  // Appends an info, or only moves the one of that page ID; false without a list.
  bool AddTabInfo(int aPageID, int aPageIndex, bool aTabVisible);
  void UpdatePageIndex(int aPageID, int aPageIndex);
  // Every page index above ToPageIndex is lowered by one.
  void DecPageIndex(int ToPageIndex);
  void SetTabColor(int aPageIndex, TColor aValue) override;
  void SetTabHighlighted(int aPageID, bool aValue) override;
  // Showing moves the tab to the end of the strip.
  void SetTabVisible(int aPageID, bool aValue) override;
  // Moves the tab at OldPageIndex to NewPageIndex, the ones between make room.
  void ReorderPageIndex(int NewPageIndex, int OldPageIndex);
  // A new page of the type through the body; both outs -1 on failure.
  virtual bool AddPageType(int aPageType, bool aSwitchToNewPage, int& aPageID, int& aPageIndex,
                           const QString& aTabName, int aTask, bool aHidden);
  // The body removes (and frees or keeps waiting) the page; the tab goes.
  virtual bool RemovePageID(int aPageID);
  // The page leaves the body without being freed (it moves to another window).
  bool DetachPageID(int aPageID);
  bool HasPageType(int aPageType);

  // --- Selection
  // Selects the tab and shows its page; nothing for the selected tab.
  void ShowPageID(int aPageID);
  void ShowPageIndex(int aPageIndex);
  // Shows the selected page again and redraws.
  void RefreshAll();
  void ShowFirst();
  void ShowSecond();
  void ShowTabIdx(int aIndex);
  void SelectTabIdx(int aTabIdx);
  void SelectNextTab();
  void SelectPrevTab();
  void SelectFirstTab();
  void SelectLastTab();

  // --- Closing
  virtual bool CloseQuery(bool aMustClose);
  void CloseCurrentTab();
  void ClosePageIndex(int aPageIndex, bool aRefresh);
  void ClosePageID(int aPageID, bool aRefresh, bool aMustClose);
  // Every page is freed at once from now on.
  void ForcedPanelsDestruction();

  virtual void SetFocusedComponent();
  virtual void UpdateTranslation();

  // The menu-text colour where it stands out from the background by more than
  // 85 in brightness; else black on light and white on dark backgrounds.
  static TColor ContrastTextColor(TColor aBkgColor, TColor aTextColor);

 protected:
  void CreateObjects() override;
  void DestroyObjects() override;
  int GetTabCount() override;
  int GetVisibleTabCount() override;
  QString GetTabHint() override;
  bool GetItemHighlighted(int aIndex) override;
  TColor GetTabBkgColor(int aIndex, int aPageIndex, bool aIsTab) override;
  // The click: the add item adds, a close icon closes, a tab is selected.
  void RefreshVisualIndexes() override;
  // Closes the tab at the list index.
  void ItemMouseUp(int aIndex, bool aRefresh, bool aMustClose) override;
  int GetItemPageIndex(int aIndex) override;
  bool GetItemVisible(int aIndex) override;
  bool GetVisibleItemPageIndex(int aIndex, int& aPageIndex) override;
  // The row's drawing, then the page's icon and caption.
  void DrawTabItem(int aIndex, int aPageIndex, const TRect& aRect, const TRect& aClipRect) override;
  void WndProc(TMessage& aMessage) override;
  void MouseDown(TMouseButton aButton, TShiftState aShift, int aX, int aY) override;
  void MouseUp(TMouseButton aButton, TShiftState aShift, int aX, int aY) override;
  void DoEnter() override;

  virtual bool GetAcceptDragAndDrop();
  // Answers the new page ID; -1 here.
  virtual int AddClick();
  virtual TColor GetTabTextColor(int aIndex, int aPageIndex);
  virtual void DoOnLastTabClosed();
  // The page's own answer; true without a body or page.
  bool CanClosePage(int aPageID, bool aMustClose);

 private:
  friend class TTabBody;
  friend class TTabPage;
  using TTabInfoList = std::vector<std::unique_ptr<TTabInfo>>;

  // The info of a page index, the first from the end; nullptr when none.
  TTabInfo* InfoOfPageIndex(int aPageIndex) const;
  void TabInfoListChanged();
  bool RemoveTab(int aPageID, bool aDetach);
  // Tests the hover again where the mouse is now.
  void RetestHover();

  std::unique_ptr<TTabInfoList> FTabInfoList;
  TTabBody* FTabBody = nullptr;
  bool FAllowTabClosing = true;
  int FMouseDownPageID = -1;
  int FMouseUpPageID = -1;
};
