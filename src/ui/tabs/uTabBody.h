#pragma once
// The area under a tab strip that holds the tab pages. A body works with exactly
// one tab header: the header keeps the tabs' order, selection and look, the body
// keeps the page controls, creates pages, gives out page IDs (never reused
// here), brings the selected page up, and runs the closing of pages.
//
// Closing is two-stage: a closed page leaves the strip at once but, while its
// DelayedDestruction is set (the default), stays in the body for 2,000 ms
// before its components are freed and the page with them, so that an embedded
// browser or worker of the page can finish first.
//
// Main thread only.
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "ui/controls/uTabPosition.h"
#include "ui/controls/uWinControlEx.h"

class TTabHeader;
class TTabPage;

using TLastTabClosedEvent = std::function<void(TObject* Sender, bool& aMustCloseImmediately)>;

class TTabBody : public TWinControlEx {
 public:
  explicit TTabBody(TComponent* AOwner);
  // The pages it owns are freed here, while the body is still whole.
  ~TTabBody() override;
  // The page list; the child controls too unless their creation is delayed.
  void AfterConstruction() override;
  // The child controls, when their creation was delayed.
  virtual void AfterCreation();

  TTabHeader* TabHeader() const { return FTabHeader; }
  void SetTabHeader(TTabHeader* aValue) { FTabHeader = aValue; }
  // Raised when no visible page is left.
  TLastTabClosedEvent OnLastTabClosed;

  // --- Answered by the header (the value after the colon without one).
  TTabPosition TabPosition() const;           // tpTop
  int TabCount() const;                       // 0
  int SelectedPageID() const;                 // -1
  int HoverPageID() const;                    // -1
  int PrevSelectedPageID() const;             // -1
  int MaxPageIndex() const;                   // -1
  int TabCloseIconWidth() const;              // 12 scaled
  bool AllowTabAdd() const;                   // true
  bool AllowTabClosing() const;               // true
  void SetAllowTabClosing(bool aValue);
  bool DestroyingTabs() const;                // false
  bool ClosingTabs() const;                   // false
  bool CanUseThemes() const;                  // false

  // --- Answered by the pages.
  int SelectedPageType();
  int HoverPageType();
  int PageListCount() const { return FPageList ? static_cast<int>(FPageList->size()) : 0; }
  // nullptr outside the list.
  TTabPage* Pages(int aListIndex) const;
  // Pages that are not hidden (one waiting for its destruction counts).
  int VisiblePageCount() const;
  // INT_MAX when none.
  int FirstVisiblePageIdx() const;
  // INT_MIN when none.
  int LastVisiblePageIdx() const;
  int ShownPageID() const { return FShownPageID; }
  void SetShownPageID(int aValue) { FShownPageID = aValue; }

  // --- Forwarded to the header (nothing without one).
  void RefreshAll();
  void RefreshTabs();
  void CloseCurrentTab();
  void ClosePageIndex(int aPageIndex);
  void ClosePageID(int aPageID, bool aRefresh);
  void ReorderPageIndex(int NewPageIndex, int OldPageIndex);
  void UpdatePageIndex(int aPageID, int aPageIndex);
  void SetTabVisible(int aPageID, bool aValue);
  void SetTabHighlighted(int aPageID, bool aValue);
  bool GetTabVisible(int aPageID) const;      // true without a header
  bool GetTabHighlighted(int aPageID) const;  // true without a header
  TColor GetTabColor(int aPageIndex) const;   // clNone without a header
  int GetPageIndex(int aPageID) const;        // -1 when the header has no such tab
  // The header's list index of the page ID.
  int SearchPageID(int aPageID) const;

  // --- Pages
  // The page, from the end of the list, that accepts the ID, with its list index.
  TTabPage* SearchPageID(int aPageID, int& aArrayIndex) const;
  bool HasPageType(int aPageType);
  // The new (or added) page ID; -1 on failure.
  int AddPageType(int aType, int aPageIndex, bool aSwitchToNewPage, const QString& aTabName, int aTask,
                  bool aHidden);
  // Adds the page, gives it a position and an ID and registers its tab.
  void SetNewPageSettings(TTabPage* aPage);
  void RemovePageSettings(TTabPage* aPage);
  void RemoveTabPage(TTabPage* aTabPage);
  // The page leaves the list without being freed.
  bool DetachPageID(int aPageID);
  bool ShowPageID(int aPageID);
  void SetNewPageIndex(int aNewPageIndex, int aPageID);
  void SetNewPageHidden(bool aNewPageHidden, int aPageID);
  bool PageIndexExists(int aPageIndex, int aPageID);
  void DecPageIndex(int ToPageIndex);
  QString GetTabHint(int aPageID);
  void DrawTab(gfx::HDC DestDC, int aPageID, const TRect& aRect, const TRect& aClipRect, bool aHighlighted,
               TColor aFontColor);

  // The page of the ID frees at once, or starts waiting for its destruction;
  // false when no page has the ID.
  virtual bool RemovePageID(int aPageID);
  virtual bool IncWaitStatus();
  // Without aMustClose the first refusal (from the end of the list) decides;
  // with it every page is asked and the first page of the list decides.
  virtual bool CloseQuery(bool aMustClose);
  virtual void UpdateTranslation();
  // From now on every page of the list is freed without delay.
  virtual void ClearDelayedDestruction();

  // --- Page IDs: the first page of a body gets 2.
  virtual int GetNextPageID();
  virtual int GetPageIDGen();
  virtual void IncPageIDGen();
  // The page nearest to the end of the type that does not wait for its destruction.
  virtual TTabPage* SearchPageType(int aPageType, int& aIndex);
  // The page factory; the base makes a plain page.
  virtual TTabPage* AddPage(int aPageType, bool aSwitchToNewPage, int aTask, bool aHidden);
  // Runs before a page is freed.
  virtual void DoOnPageClosed(TTabPage* aPage);

 protected:
  virtual void CreateControls();
  virtual void CreateObjects();
  virtual void DestroyObjects();
  void WndProc(TMessage& aMessage) override;

  bool FDelayedCreation = true;

 private:
  friend class TTabHeader;
  friend class TTabPage;

  void PostCheckLastClosed();
  void CheckLastClosed();
  void PageDestroyMessage(bool aComponentsFreed, int aPageID);
  // Takes the page out of the list; false when it was not there.
  bool DropFromList(TTabPage* aPage);
  // Frees a page that left the list.
  void FreePage(TTabPage* aPage);
  // A page freed elsewhere (by the form that owns it) leaves the list.
  void PageDestroyed(TTabPage* aPage);

  TTabHeader* FTabHeader = nullptr;
  int FPageIDGen = 1;
  std::unique_ptr<std::vector<TTabPage*>> FPageList;  // the pages' owners free them
  int FShownPageID = -1;
};
