#pragma once
// A web panel as the navigation bar sees it: real list boxes, switchable page
// and Tor state, and every call recorded in order ("HideAllPanels",
// "ShowAutoComplete 3,21,120,21", "HideAutoComplete 1", ...), so that a test
// reads what the bar asked of its panel. Each list counts as shown from its
// Show call to its Hide call.
#include <QString>
#include <QStringList>
#include <memory>

#include "web/common/uButtonBarHost.h"

class TComponent;
class TWinControl;

class TRecordingButtonBarHost final : public IButtonBarHost {
 public:
  // The list boxes are owned by aOwner and shown in aParent.
  TRecordingButtonBarHost(TComponent& aOwner, TWinControl* aParent, TButtonBarEngine aEngine);

  TButtonBarEngine EngineKind() const override { return Engine; }
  quint32 WebBrowserID() const override { return BrowserID; }
  bool BrowserVisible() override { return PageShown; }
  bool SpeedDialVisible() override { return SpeedDialShown; }
  bool HasTorConnectionWarnings() override { return TorWarnings; }
  bool TorConnected() override { return TorUp; }
  bool MouseTimerEnabled() override { return MouseTimer; }
  void SetMouseTimerEnabled(bool aValue) override;
  bool ListBoxTimerEnabled() override { return ListBoxTimer; }
  void SetListBoxTimerEnabled(bool aValue) override;

  TListBoxEx* AutoCompleteLbx() override { return AutoComplete; }
  TListBoxEx* GlobalHistoryLbx() override { return GlobalHistory; }
  TListBoxEx* LocalHistoryLbx() override { return LocalHistory; }
  TListBoxEx* FeedInfoLbx() override { return FeedInfo; }
  TListBoxEx* SuggestionsLbx() override { return Suggestions; }

  bool AutoCompleteVisible() override { return AutoCompleteShown; }
  bool AutoCompleteFocused() override { return false; }
  bool GlobalHistoryVisible() override { return GlobalHistoryShown; }
  bool GlobalHistoryFocused() override { return false; }
  bool FeedInfoVisible() override { return FeedInfoShown; }
  bool FeedInfoFocused() override { return false; }
  bool SuggestionsVisible() override { return SuggestionsShown; }
  bool SuggestionsFocused() override { return false; }

  void ShowAutoComplete(const TRect& aRect) override;
  void HideAutoComplete(bool aClearItems) override;
  void ShowGlobalHistory(const TRect& aRect) override;
  void HideGlobalHistory(bool aClearItems) override;
  void ShowLocalHistory(const TRect& aRect) override;
  void ShowFeedInfo(const TRect& aRect) override;
  void HideFeedInfo(bool aClearItems) override;
  void HideSuggestions(bool aClearItems) override;
  void HideAllPanels() override;
  void HideBookmarkExplorer() override;
  void RequestUpdateButtonBar() override;

  // Shows the suggestion list with these rows, as the panel does once the
  // service object answered.
  void OfferSuggestions(const QStringList& aRows);
  // The calls recorded so far, then forgotten.
  QStringList TakeCalls();

  TButtonBarEngine Engine;
  quint32 BrowserID = 1;
  bool PageShown = true;
  bool SpeedDialShown = false;
  bool TorWarnings = false;
  bool TorUp = false;
  bool MouseTimer = false;
  bool ListBoxTimer = false;
  bool AutoCompleteShown = false;
  bool GlobalHistoryShown = false;
  bool LocalHistoryShown = false;
  bool FeedInfoShown = false;
  bool SuggestionsShown = false;
  TListBoxEx* AutoComplete;
  TListBoxEx* GlobalHistory;
  TListBoxEx* LocalHistory;
  TListBoxEx* FeedInfo;
  TListBoxEx* Suggestions;
  QStringList Calls;
};
