#pragma once
// One page of a tab body: the control under one tab (or, for a page that hosts
// several tabs, under each of its tabs). It draws its tab's icon and caption,
// shows and hides itself as the selection changes, answers close queries, and
// when closed with DelayedDestruction set it starts a one-shot 2,000 ms timer
// thread whose pulse frees its components and asks the body to free it.
//
// Main thread only; the destructor timer touches nothing of the page and only
// posts its pulse to the page's window.
#include <QString>
#include <cstdint>
#include <memory>

#include "platform/gfx/Bitmap.h"
#include "ui/controls/uTabPosition.h"
#include "ui/controls/uWinControlEx.h"

class TEventThread;
class TTabBody;

class TTabPage : public TWinControlEx {
 public:
  explicit TTabPage(TComponent* AOwner);
  // Frees its components and stops its destructor timer.
  ~TTabPage() override;
  // Objects, tab icon, Initialized, then the switch check.
  virtual void AfterCreation();

  int PageID() const { return FPageID; }
  int PageIndex() const { return FPageIndex; }
  // While the page has no position yet the value is stored and carried to the
  // header; later a value moves the tab (at most to the end of the strip).
  void SetPageIndex(int aValue);
  TTabBody* TabBody() const { return FTabBody; }
  // Joins the body (or moves here from another one): page ID, position, tab.
  // The parent control is not changed here.
  void SetTabBody(TTabBody* aValue);
  const QString& CustomCaption() const { return FCustomCaption; }
  virtual void SetCustomCaption(const QString& aValue) { FCustomCaption = aValue; }
  bool MustDrawIcon() const { return FMustDrawIcon; }
  void SetMustDrawIcon(bool aValue) { FMustDrawIcon = aValue; }
  TBitmap* TabBitmap() const { return FTabBitmap.get(); }
  int PageType() { return GetPageType(); }
  bool HasMultiplePageIDs() const { return FHasMultiplePageIDs; }
  void SetHasMultiplePageIDs(bool aValue) { FHasMultiplePageIDs = aValue; }
  bool Initialized() const { return FInitialized; }
  bool WaitingDestruction() const { return FWaitingDestruction; }
  bool DelayedDestruction() const { return FDelayedDestruction; }
  void SetDelayedDestruction(bool aValue) { FDelayedDestruction = aValue; }
  const QString& TabName() const { return FTabName; }
  void SetTabName(const QString& aValue) { FTabName = aValue; }
  int DefaultTask() const { return FDefaultTask; }
  void SetDefaultTask(int aValue) { FDefaultTask = aValue; }
  bool Hidden() const { return FHidden; }
  void SetHidden(bool aValue) { FHidden = aValue; }
  bool SwitchToThisPage() const { return FSwitchToThisPage; }
  // Setting it false also takes the page out of sight.
  virtual void SetSwitchToThisPage(bool aValue);
  bool MustSwitch() const { return FMustSwitch; }
  bool HasSecondaryIcon() { return GetHasSecondaryIcon(); }
  // Setting it on the selected page is ignored.
  bool Highlighted() const;
  void SetHighlighted(bool aValue);
  bool TabVisible() const;
  void SetTabVisible(bool aValue);
  // The ID of the thread that is to free the page; 0 without one.
  std::uint32_t DestructorThreadID() const { return FDestructorThreadID; }

  // --- Values of the parent body (the parent control when it is a body).
  TTabBody* ParentBody() const;
  int SelectedPageID() const;
  int PrevSelectedPageID() const;
  int NextPageIndex() const;
  TTabPosition TabPosition() const;
  int TabCloseIconWidth() const;
  bool AllowTabAdd() const;
  bool AllowTabClosing() const;
  bool SelectedPage() const;
  bool HoverPage() const;
  bool DestroyingTabs() const;
  bool ClosingTabs() const;
  bool CanUseThemes() const;
  int TabCount() const;
  int VisiblePageCount() const;

  // --- Drawing of the tab, into the strip's buffer (rectangles inclusive).
  virtual void DrawTabContents(gfx::HDC aDC, int aPageID, const TRect& aRect, const TRect& aClipRect,
                               bool aHighlighted, TColor aFontColor);
  virtual void DrawCaption(gfx::HDC aDC, int aPageID, const TRect& aRect, const TRect& aClipRect, int aCaptionX,
                           bool aBold, TColor aFontColor);
  // True when an icon was drawn.
  virtual bool DrawIcon(gfx::HDC aDC, int aPageID, const TRect& aRect, const TRect& aClipRect);
  virtual bool DrawSecondaryIcon(gfx::HDC aDC, int aPageID, const TRect& aRect, const TRect& aClipRect);
  virtual QString GetTabCaption(int aPageID);
  // The icon squares of a tab (16 pixels scaled, 4 from the edge), inclusive.
  TRect GetIconRect(const TRect& aRect) const;
  TRect GetSecondaryIconRect(const TRect& aRect) const;

  // --- What the body and header ask of the page.
  virtual bool SetPageIndexForID(int aPageIndex, int aPageID);
  virtual bool DestroyComponents();
  virtual bool SearchPageID(int aPageID);
  // True when the page may be freed now; false when it waits for its timer.
  virtual bool RemovePageID(int aPageID);
  virtual bool AddPageID(int aPageID, int aPageIndex);
  virtual bool ShowPageID(int aPageID);
  virtual bool PageIndexExists(int aPageIndex, int aPageID);
  virtual bool IncWaitStatus();
  virtual void UnFocus();
  virtual bool CanClosePageID(int aPageID, bool aMustClose);
  virtual bool CloseQuery(bool aMustClose);
  virtual void CheckLoadDefault();
  // Posts TAB_CHECK_SWITCH to itself, so that the switch check runs again later.
  virtual void SendCheckSwitchToThisPage();
  // Selects its own tab once, unless hidden or asked not to.
  virtual void CheckSwitchToThisPage();
  virtual void SetFocusedComponent();
  virtual void DoOnBeforeStyleChange();
  virtual void DoOnAfterStyleChange();
  virtual void UpdateTranslation();

  // A new tab through the header (aPageType INT_MIN: this page's type); both
  // outs -1 on failure.
  bool OpenNewTab(int& aNewPageID, int& aNewPageIndex, bool aSwitchToNewPage, int aPageType, int aTask);
  void CloseCurrentTab();
  void ClosePage();
  void ClosePageID(int aPageID, bool aRefresh);
  void RefreshAll();
  void RefreshTabs();
  TColor GetTabColor(int aPageIndex) const;
  void DecPageIndex(int ToPageIndex);

  // The one-shot timer of the delayed destruction; false when there is no body
  // or a timer already exists.
  bool CreateDestructorThread();
  // Frees the components and asks the body to free the page.
  void DestroyAndNotify();

 protected:
  virtual void CreateObjects();
  virtual int GetPageType();
  virtual bool GetHasSecondaryIcon() { return FHasSecondaryIcon; }
  virtual void SetHasSecondaryIcon(bool aValue) { FHasSecondaryIcon = aValue; }
  virtual void LoadTabBitmap();
  virtual void AfterShow();
  virtual void DisablePage();
  virtual void EnablePage();
  virtual void StopDestructorThread();
  void WndProc(TMessage& aMessage) override;
  // First thing of a page's destruction: from here on the body drops the page
  // from its list instead of freeing it or waiting for it.
  void BeginDestruction() { FDestroying = true; }
  // A page whose panel took over its end waits for it from here on.
  void MarkWaitingDestruction() { FWaitingDestruction = true; }

 private:
  friend class TTabBody;

  int FPageID = -1;
  std::unique_ptr<TBitmap> FTabBitmap;
  TTabBody* FTabBody = nullptr;
  std::unique_ptr<TEventThread> FDestructorThread;
  std::uint32_t FDestructorThreadID = 0;
  int FPageIndex = -1;
  QString FCustomCaption;
  bool FInitialized = false;
  bool FHasMultiplePageIDs = false;
  bool FMustDrawIcon = true;
  bool FWaitingDestruction = false;
  bool FDelayedDestruction = true;
  bool FHidden = false;
  bool FSwitchToThisPage = true;
  bool FMustSwitch = true;
  QString FTabName;
  int FDefaultTask = 0;
  bool FHasSecondaryIcon = false;
  bool FDestroying = false;
  // The body ran DoOnPageClosed for it already.
  bool FClosedNotified = false;
};
