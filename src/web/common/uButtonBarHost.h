#pragma once
// What the navigation bar asks of the web tab panel it sits in: the panel's
// drop-down lists (the bar owns their data, the panel shows them), its timers,
// the page and Tor state, and which engine shows the page. The web panel base
// implements it; a bar without a host acts as a bar outside any web panel.
#include <QtGlobal>

#include "platform/win/Types.h"

class TListBoxEx;

// The page engine of the panel; the bar shapes its menus by it.
enum class TButtonBarEngine { None, OwnEngine, LegacyControl, Chromium, WebView2 };

class IButtonBarHost {
 public:
  virtual TButtonBarEngine EngineKind() const = 0;
  virtual quint32 WebBrowserID() const = 0;

  // The page is shown (not the speed dial or a warning page).
  virtual bool BrowserVisible() = 0;
  virtual bool SpeedDialVisible() = 0;
  virtual bool HasTorConnectionWarnings() = 0;
  // The tab's connection through Tor is up.
  virtual bool TorConnected() = 0;

  virtual bool MouseTimerEnabled() = 0;
  virtual void SetMouseTimerEnabled(bool aValue) = 0;
  virtual bool ListBoxTimerEnabled() = 0;
  virtual void SetListBoxTimerEnabled(bool aValue) = 0;

  // The list boxes; nullptr while the panel has none.
  virtual TListBoxEx* AutoCompleteLbx() = 0;
  virtual TListBoxEx* GlobalHistoryLbx() = 0;
  virtual TListBoxEx* LocalHistoryLbx() = 0;
  virtual TListBoxEx* FeedInfoLbx() = 0;
  virtual TListBoxEx* SuggestionsLbx() = 0;

  virtual bool AutoCompleteVisible() = 0;
  virtual bool AutoCompleteFocused() = 0;
  virtual bool GlobalHistoryVisible() = 0;
  virtual bool GlobalHistoryFocused() = 0;
  virtual bool FeedInfoVisible() = 0;
  virtual bool FeedInfoFocused() = 0;
  virtual bool SuggestionsVisible() = 0;
  virtual bool SuggestionsFocused() = 0;

  // aRect: where the list goes, in the bar's coordinates (its top edge).
  virtual void ShowAutoComplete(const TRect& aRect) = 0;
  virtual void HideAutoComplete(bool aClearItems) = 0;
  virtual void ShowGlobalHistory(const TRect& aRect) = 0;
  virtual void HideGlobalHistory(bool aClearItems) = 0;
  virtual void ShowLocalHistory(const TRect& aRect) = 0;
  virtual void ShowFeedInfo(const TRect& aRect) = 0;
  virtual void HideFeedInfo(bool aClearItems) = 0;
  virtual void HideSuggestions(bool aClearItems) = 0;
  // Closes every drop-down list of the panel.
  virtual void HideAllPanels() = 0;
  virtual void HideBookmarkExplorer() = 0;
  // Every web tab re-applies its bar's button settings.
  virtual void RequestUpdateButtonBar() = 0;

 protected:
  ~IButtonBarHost() = default;
};
