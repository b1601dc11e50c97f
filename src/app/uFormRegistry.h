#pragma once
// The main module's registry of its open top-level windows (tabbed windows and
// the web engines' popup windows), with the window and tab-page ids that are
// unique across all of them, the lookups of the window in front, the commands
// for it, and the broadcasts to every window.
//
// The list never owns its windows. The lookups may come from the browser
// engines' threads, so every walk takes FFormListCS (it refuses once the
// registry is being destroyed: the answer is then empty); the broadcasts and
// the commands run on the main thread and walk from the last entry to the
// first, so that a window removed by its own reaction skips no entry. No walk
// sends a message while it holds the lock; the popups' commands are posts.
#include <QString>
#include <atomic>
#include <functional>
#include <vector>

#include "foundation/uCriticalSectionWrapper.h"
#include "platform/win/Types.h"
#include "platform/win/WinTypes.h"

class IPopupBrowserForm;
class TCustomForm;
class TTabbedForm;

class TFormRegistry {
 public:
  TFormRegistry();
  ~TFormRegistry();
  TFormRegistry(const TFormRegistry&) = delete;
  TFormRegistry& operator=(const TFormRegistry&) = delete;

  // --- Ids
  // The id after aValue: one more, except that after a value above
  // 2,147,483,645 comes 0.
  static int IDSuccessor(int aValue);
  // The current value, then its successor.
  int NextFormID();
  // The successor, then the new value; the first page id is 2.
  int NextPageID();
  int LastPageID() const;
  void IncPageIDGen();
  // The window that was active last; -1 at first. A listed tabbed window's id
  // is also kept as the last active tabbed window's.
  int LastFormID() const { return FLastFormID.load(); }
  void SetLastFormID(int aValue);

  // --- The list
  bool AddToFormList(TCustomForm* aForm);
  // Takes the window with that id (the last entry first) off the list and
  // frees it through its owner; false when no window has the id.
  bool DestroyFormByID(int aFormID);
  // Takes a window that is being freed off the list, without freeing it.
  void Remove(const TCustomForm* aForm);

  // --- Lookups (any thread)
  bool SearchTabbedFormByID(int aFormID, TTabbedForm*& aRsltForm) const;
  TCustomForm* LastForm() const;
  bool LastFormIsTabbed() const;
  bool LastFormIsPopup() const;
  bool LastFormIsCEFPopup() const;
  bool GetLastTabbedForm(TTabbedForm*& aForm) const;
  // Where a popup window's new tab opens: the last active window when it is a
  // tabbed one, else the tabbed window that was active last, else the first
  // visible one. A popup in front is the last active window itself, and the
  // tabbed window it was opened from was active just before it.
  bool GetTabbedFormForPopupTab(TTabbedForm*& aForm) const;
  bool HasOpenTabbedForms() const;
  // The listed window of the kind whose handle is the foreground window.
  bool GetForegroundPopup(TCustomForm*& aForm) const;
  bool GetForegroundTabbedForm(TTabbedForm*& aForm) const;
  // The foreground popup, else the foreground tabbed window; nullptr for none.
  TCustomForm* ActiveForm() const;
  win::HWND ActiveFormHandle() const;
  // From the first entry: the first tabbed window that is visible and has a window.
  TTabbedForm* GetFirstVisibleTabbedForm() const;
  // Asks each listed window, the last entry first and under the list's lock,
  // until one answers true; false when none did.
  bool FirstAnswering(const std::function<bool(TCustomForm&)>& aAsk) const;
  // The visible tabs of every tabbed window together.
  int GetVisibleTabCount() const;
  // Popups that finished setting up and are showing or still closing their browser.
  int GetActivePopupCount() const;

  // --- Flashing
  // Unless forced, nothing while the program is the active one.
  void FlashActiveForm(bool aForce) const;
  // The first tabbed window (last entry first) that shows a page of the type.
  bool FlashFormWithPageType(int aPageType) const;

  // --- Broadcasts (main thread)
  void ForEachTabbedForm(const std::function<void(TTabbedForm&)>& aCall) const;
  void ForEachPopup(const std::function<void(IPopupBrowserForm&)>& aCall) const;
  // Tabbed windows and popups alike.
  void UpdateFormsTranslation() const;
  // Popups reload bypassing the cache, tabbed windows reload their browsers.
  void RefreshAllBrowsers() const;
  // Popups and tabbed windows re-read the configuration.
  void UpdateFormsCfg() const;

  // --- Commands for the window in front (the foreground popup first, else the
  // foreground tabbed window); true when a window took the command.
  bool SendCloseCurrentTab() const;
  bool SendAddressBarFocused() const;
  bool SendSearchBarFocused() const;
  bool SendBrowserHome() const;
  bool SendFullScreen() const;
  bool SendSelectNextTab() const;
  bool SendSelectPrevTab() const;
  bool SendSelectTabIdx(int aTabIdx) const;
  bool SendMediaPlayerDisableFullScreen() const;
  bool SendSelectLastTab() const;
  bool SendAddBookMark() const;
  bool SendBrowserRefresh(bool aIgnoreCache) const;
  // Both answer false at once while aGesturesOn is false.
  bool SendBrowserNotifyKeyUp(int aKey, bool aGesturesOn) const;
  bool SendBrowserNotifyKeyDown(int aKey, bool aGesturesOn) const;
  bool SendBrowserPrint() const;
  bool SendBrowserBack() const;
  bool SendBrowserFavorites() const;
  bool SendBrowserForward() const;
  bool SendBrowserStop() const;
  bool SendBrowserSearch(bool aSearchNext) const;
  bool SendBrowserShowDownloads() const;
  bool SendBrowserShowHistory() const;
  bool SendBrowserSwitchDevTools() const;
  bool SendIncZoomStep() const;
  bool SendDecZoomStep() const;
  bool SendResetZoomStep() const;
  bool IncZoomStep() const;
  bool DecZoomStep() const;
  bool IncZoomPct() const;
  bool DecZoomPct() const;
  // WM_CLOSE to the foreground tabbed window.
  bool CloseCurrentTabbedForm() const;

 private:
  // Copies the list under the lock (empty when it is refused).
  std::vector<TCustomForm*> Snapshot() const;
  TCustomForm* FindByID(int aFormID) const;
  // The command to the foreground popup when there is one (aToPopup empty:
  // popups are not asked), else to the foreground tabbed window.
  bool Forward(const std::function<bool(IPopupBrowserForm&)>& aToPopup,
               const std::function<bool(TTabbedForm&)>& aToTabbed) const;

  // Guards FFormList.
  mutable TCriticalSectionWrapper FFormListCS;
  std::vector<TCustomForm*> FFormList;
  // Main thread.
  int FFormIDGen = 1;
  int FPageIDGen = 1;
  std::atomic<int> FLastFormID{-1};
  std::atomic<int> FLastTabbedFormID{-1};
};

// The form id a window carries in its Tag, as 32 bits.
int FormIDOf(const TCustomForm& aForm);
