// The Chromium tab's find bar: the bar (built, laid out and docked by the
// shared find bar) wired to the tab's settings, and the runtime's find started,
// continued and stopped from it.
#include "chromium/component/ui/uCEFChromium.h"
#include "chromium/component/ui/uCEFLinkedWindowParent.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/StdCtrls.h"
#include "web/chromium/uCEFFindBar.h"
#include "web/chromium/uHTTPCEFPanel.h"

void THTTPCEFPanel::CreateSearchPanel() {
  // A second call must not build the bar and wire its buttons again.
  if (FFindBar.Panel() != nullptr) return;
  // Makes the click handler for one layout number, 0 for top and 1 for bottom. The number is
  // captured by value because the handler outlives this call.
  const auto Layout = [this](int aLayout) {
    return [this, aLayout](TObject*) {
      SetSearchBarLayout(aLayout);
      ShowSearchPanel();
    };
  };
  TCEFFindBar::TActions Actions;
  Actions.Close = [this](TObject*) { CloseSearchBar(); };
  Actions.LayoutTop = Layout(0);
  Actions.LayoutBottom = Layout(1);
  Actions.Next = [this](TObject*) { FindNext(true); };
  Actions.Previous = [this](TObject*) { FindPrevious(true); };
  // A changed text searches at once but passes false, so half-typed words stay out of the search
  // history; the two buttons pass true.
  Actions.Changed = [this](TObject*) { FindNext(false); };
  FFindBar.Build(*this, *this, [this](int aSize) { return ScaleToScreen(aSize); }, std::move(Actions),
                 SearchBarLayout() == 0);
}

TSpeedButton* THTTPCEFPanel::SearchButton(int aButton) const { return FFindBar.Button(aButton); }

void THTTPCEFPanel::ShowSearchPanel() {
  if (FWebBrowserContainer != nullptr) FFindBar.Dock(*FWebBrowserContainer, SearchBarLayout() == 0, 0, Width());
}

void THTTPCEFPanel::HideSearchPanel() { FFindBar.Hide(); }

// --- Finding

void THTTPCEFPanel::ShowSearchBar(bool aAddToHistory) {
  ShowSearchPanel();
  // Without a browser container ShowSearchPanel docks nothing, so the box may still be hidden and
  // must not be given the focus.
  if (TComboBox* Box = FFindBar.Box(); Box != nullptr && Box->Visible()) Box->SetFocus();
  if (TLabel* Info = FFindBar.InfoLabel()) Info->SetCaption(QString());
  FindNext(aAddToHistory);
}

void THTTPCEFPanel::CloseSearchBar() {
  // With the last text forgotten, the same word still in the box counts as a new search when the
  // bar opens again.
  FLastSearch.clear();
  HideSearchPanel();
  StopShowingSearchResults();
}

void THTTPCEFPanel::BrowserSearchNext() { (void)SendCompMessage(WEB_SHOW_FIND_BAR, 1, 0); }

void THTTPCEFPanel::ButtonBarSearch(TObject*) { (void)SendCompMessage(WEB_SHOW_FIND_BAR, 0, 0); }

void THTTPCEFPanel::FindNext(bool aAddToHistory) { FindBoxText(aAddToHistory, true); }

void THTTPCEFPanel::FindPrevious(bool aAddToHistory) { FindBoxText(aAddToHistory, false); }

void THTTPCEFPanel::FindBoxText(bool aAddToHistory, bool aForward) {
  if (aAddToHistory) AddSearchToHistory();
  // Without a box the last text is searched on, as a continuation.
  if (FFindBar.Box() == nullptr) {
    FindText(false, aForward);
    return;
  }
  const QString Text = FFindBar.Box()->Text();
  // With "ca" searched last and "cat" in the box this is true and the search starts over; pressing
  // Next then finds "cat" equal and moves to the next match.
  const bool NewSearch = Text != FLastSearch;
  // This must come before FindText, which searches for FLastSearch and not for the box's text.
  if (NewSearch) FLastSearch = Text;
  FindText(NewSearch, aForward);
}

void THTTPCEFPanel::FindText(bool aNewSearch, bool aForward) {
  if (FWebBrowser == nullptr || !FWebBrowser->Initialized()) return;
  // A new text starts from the page's top with the old highlights gone; an
  // emptied box only ends the search.
  if (aNewSearch || FLastSearch.isEmpty()) StopShowingSearchResults();
  if (FLastSearch.isEmpty()) return;
  // The last argument asks the runtime to continue the running search, hence the negation; the
  // false before it ignores case.
  FWebBrowser->Find(FLastSearch, aForward, false, !aNewSearch);
  FShowingSearchResults = true;
}

void THTTPCEFPanel::StopShowingSearchResults() {
  // The flag is set only after a find was started, so closing the bar without one sends the
  // runtime no stop.
  if (FWebBrowser == nullptr || !FShowingSearchResults) return;
  FWebBrowser->StopFinding(true);
  FShowingSearchResults = false;
}

void THTTPCEFPanel::AddSearchToHistory() { FFindBar.AddToHistory(); }

void THTTPCEFPanel::ShowFindResult(const TCefFindResult& aResult) { FFindBar.ShowResult(aResult); }
