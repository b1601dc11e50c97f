// The Chromium tab's find bar: the bar as built (a box with its history, the
// next and previous buttons, the two layout buttons, close and the result
// label), its docking above or below the browser, and the runtime's find
// started, continued and stopped from it.
#include <algorithm>

#include "chromium/component/ui/uCEFChromium.h"
#include "chromium/component/ui/uCEFLinkedWindowParent.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/EditControls.h"
#include "platform/vcl/StdCtrls.h"
#include "ui/controls/uPanelBuilders.h"
#include "web/chromium/uHTTPCEFPanel.h"

namespace {

constexpr int kSearchBarHeight = 28;
constexpr int kSearchGap = 6;
constexpr int kSearchButtonTop = 3;
constexpr int kSearchButtonWidth = 23;
constexpr int kSearchButtonHeight = 22;
constexpr int kSearchCloseMargin = 3;
// The layout buttons' group: one of them is always down.
constexpr int kSearchLayoutGroup = 2;
constexpr int kKeyEnter = 13;
constexpr int kKeyEscape = 27;

enum TSearchButton { sbClose, sbLayoutTop, sbLayoutBottom, sbNext, sbPrevious };

}  // namespace

void THTTPCEFPanel::CreateSearchPanel() {
  if (FSearchPnl != nullptr) return;
  FSearchPnl = Make<TPanel>(*this, this);
  FSearchPnl->SetAlign(alBottom);
  FSearchPnl->SetShowCaption(false);
  FSearchPnl->SetParentColor(true);
  FSearchPnl->SetTabStop(false);
  FSearchPnl->SetTabOrder(0);
  FSearchPnl->SetDoubleBuffered(true);
  FSearchPnl->SetHeight(0);
  FSearchPnl->SetVisible(false);

  FSearchLbl = Make<TLabel>(*this, FSearchPnl);
  FSearchLbl->SetAutoSize(true);
  FSearchLbl->SetCaption(Tr(91));
  FSearchLbl->SetLeft(ScaleToScreen(kSearchGap));
  FSearchLbl->SetTop(ScaleToScreen(kSearchGap));

  const auto Button = [this](int aHintSlot, TNotifyEvent aOnClick) {
    auto* Made = Make<TSpeedButton>(*this, FSearchPnl);
    Made->SetBounds(0, ScaleToScreen(kSearchButtonTop), ScaleToScreen(kSearchButtonWidth),
                    ScaleToScreen(kSearchButtonHeight));
    Made->SetFlat(true);
    Made->SetHint(Tr(aHintSlot));
    Made->SetShowHint(true);
    Made->OnClick = std::move(aOnClick);
    return Made;
  };
  FSearchCloseBtn = Button(1484, [this](TObject*) { CloseSearchBar(); });
  FSearchLayoutTopBtn = Button(1883, {});
  FSearchLayoutBottomBtn = Button(1483, {});
  for (TSpeedButton* Layout : {FSearchLayoutTopBtn, FSearchLayoutBottomBtn}) {
    Layout->SetGroupIndex(kSearchLayoutGroup);
    Layout->SetAllowAllUp(false);
  }
  // Put down before the clicks are wired: the layout as it stands changes nothing.
  (SearchBarLayout() == 0 ? FSearchLayoutTopBtn : FSearchLayoutBottomBtn)->SetDown(true);
  const auto Layout = [this](int aLayout) {
    return [this, aLayout](TObject*) {
      SetSearchBarLayout(aLayout);
      ShowSearchPanel();
    };
  };
  FSearchLayoutTopBtn->OnClick = Layout(0);
  FSearchLayoutBottomBtn->OnClick = Layout(1);
  FFindNextBtn = Button(1571, [this](TObject*) { FindNext(true); });
  FFindPrevBtn = Button(1572, [this](TObject*) { FindPrevious(true); });

  FSearchInfoLbl = Make<TLabel>(*this, FSearchPnl);
  FSearchInfoLbl->SetAutoSize(false);
  FSearchInfoLbl->SetAlignment(taCenter);
  FSearchInfoLbl->SetLayout(tlCenter);
  FSearchInfoLbl->SetBounds(0, ScaleToScreen(kSearchButtonTop),
                            ScaleToScreen(kSearchGap + 2 * kSearchButtonWidth), ScaleToScreen(kSearchButtonHeight));

  FSearchCb = Make<TComboBox>(*this, FSearchPnl);
  FSearchCb->SetStyle(csDropDown);
  FSearchCb->SetTabStop(true);
  FSearchCb->SetTabOrder(0);
  FSearchCb->SetTop(ScaleToScreen(kSearchButtonTop));
  FSearchCb->SetHeight(ScaleToScreen(kSearchButtonHeight));
  FSearchCb->OnChange = [this](TObject*) { FindNext(false); };
  const auto KeyPress = [this](TObject*, QChar& aKey) { SearchCbKeyPress(aKey); };
  const auto KeyUp = [this](TObject*, int& aKey, TShiftState) { SearchCbKeyUp(aKey); };
  FSearchCb->OnKeyPress = KeyPress;
  FSearchCb->OnKeyUp = KeyUp;
  // The typed text lives in the box's own edit, which gets the keys first.
  for (int I = 0; I < FSearchCb->ComponentCount(); ++I) {
    if (auto* Edit = dynamic_cast<TEdit*>(FSearchCb->Components(I))) {
      Edit->OnKeyPress = KeyPress;
      Edit->OnKeyUp = KeyUp;
    }
  }
  FSearchPnl->OnResize = [this](TObject*) { SearchPnlResize(); };
  SearchPnlResize();
}

TSpeedButton* THTTPCEFPanel::SearchButton(int aButton) const {
  switch (aButton) {
    case sbClose: return FSearchCloseBtn;
    case sbLayoutTop: return FSearchLayoutTopBtn;
    case sbLayoutBottom: return FSearchLayoutBottomBtn;
    case sbNext: return FFindNextBtn;
    case sbPrevious: return FFindPrevBtn;
    default: return nullptr;
  }
}

void THTTPCEFPanel::SearchPnlResize() {
  if (FSearchPnl == nullptr || FSearchCloseBtn == nullptr || FSearchLayoutTopBtn == nullptr ||
      FSearchLayoutBottomBtn == nullptr || FFindNextBtn == nullptr || FFindPrevBtn == nullptr ||
      FSearchInfoLbl == nullptr || FSearchCb == nullptr)
    return;
  const int Gap = ScaleToScreen(kSearchGap);
  FSearchCloseBtn->SetLeft(FSearchPnl->Width() - ScaleToScreen(kSearchCloseMargin) - FSearchCloseBtn->Width());
  // Right to left, each 6 pixels before the one placed last.
  TWinControl* Previous = FSearchCloseBtn;
  for (TWinControl* Control : std::initializer_list<TWinControl*>{FSearchLayoutTopBtn, FSearchLayoutBottomBtn,
                                                                   FFindNextBtn, FFindPrevBtn, FSearchInfoLbl}) {
    Control->SetLeft(Previous->Left() - Gap - Control->Width());
    Previous = Control;
  }
  const int Left = FSearchLbl != nullptr ? FSearchLbl->Left() + FSearchLbl->Width() + Gap : Gap;
  FSearchCb->SetBounds(Left, FSearchCb->Top(), std::max(0, FSearchInfoLbl->Left() - Gap - Left), FSearchCb->Height());
}

void THTTPCEFPanel::SearchCbKeyPress(QChar& aKey) {
  if (aKey == QChar(kKeyEnter)) {
    aKey = QChar();
    AddSearchToHistory();
  } else if (aKey == QChar(kKeyEscape)) {
    // Escape closes the bar on its release; as a character it does nothing.
    aKey = QChar();
  }
}

void THTTPCEFPanel::SearchCbKeyUp(int aKey) {
  if (aKey == kKeyEscape && FSearchCloseBtn != nullptr) FSearchCloseBtn->Click();
}

// --- Docking

void THTTPCEFPanel::ShowSearchPanel() {
  if (FSearchPnl == nullptr || FSearchCb == nullptr || FWebBrowserContainer == nullptr) return;
  const int Height = ScaleToScreen(kSearchBarHeight);
  const bool Shown = FSearchPnl->Visible();
  // The browser and the bar share the rows they take together.
  TRect Area = FWebBrowserContainer->BoundsRect();
  if (Shown) {
    const TRect Bar = FSearchPnl->BoundsRect();
    Area.Top = std::min(Area.Top, Bar.Top);
    Area.Bottom = std::max(Area.Bottom, Bar.Bottom);
  }
  const bool AtTop = SearchBarLayout() == 0;
  const TAlign Wanted = AtTop ? alTop : alBottom;
  if (!Shown || FSearchPnl->Align() != Wanted) {
    const int BrowserHeight = std::max(0, Area.Bottom - Area.Top - Height);
    FSearchPnl->SetAlign(alNone);
    FWebBrowserContainer->SetAlign(alNone);
    if (AtTop) {
      FSearchPnl->SetBounds(0, Area.Top, Width(), Height);
      FWebBrowserContainer->SetBounds(FWebBrowserContainer->Left(), Area.Top + Height, FWebBrowserContainer->Width(),
                                      BrowserHeight);
    } else {
      FWebBrowserContainer->SetBounds(FWebBrowserContainer->Left(), Area.Top, FWebBrowserContainer->Width(),
                                      BrowserHeight);
      FSearchPnl->SetBounds(0, Area.Top + BrowserHeight, Width(), Height);
    }
    FSearchPnl->SetAlign(Wanted);
  }
  FSearchPnl->SetVisible(true);
  FSearchPnl->SetEnabled(true);
  FWebBrowserContainer->SetAlign(alClient);
}

void THTTPCEFPanel::HideSearchPanel() {
  if (FSearchPnl == nullptr) return;
  FSearchPnl->SetHeight(0);
  FSearchPnl->SetVisible(false);
}

// --- Finding

void THTTPCEFPanel::ShowSearchBar(bool aAddToHistory) {
  ShowSearchPanel();
  if (FSearchCb != nullptr && FSearchCb->Visible()) FSearchCb->SetFocus();
  if (FSearchInfoLbl != nullptr) FSearchInfoLbl->SetCaption(QString());
  FindNext(aAddToHistory);
}

void THTTPCEFPanel::CloseSearchBar() {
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
  if (FSearchCb == nullptr) {
    FindText(false, aForward);
    return;
  }
  const QString Text = FSearchCb->Text();
  const bool NewSearch = Text != FLastSearch;
  if (NewSearch) FLastSearch = Text;
  FindText(NewSearch, aForward);
}

void THTTPCEFPanel::FindText(bool aNewSearch, bool aForward) {
  if (FWebBrowser == nullptr || !FWebBrowser->Initialized()) return;
  // A new text starts from the page's top with the old highlights gone; an
  // emptied box only ends the search.
  if (aNewSearch || FLastSearch.isEmpty()) StopShowingSearchResults();
  if (FLastSearch.isEmpty()) return;
  FWebBrowser->Find(FLastSearch, aForward, false, !aNewSearch);
  FShowingSearchResults = true;
}

void THTTPCEFPanel::StopShowingSearchResults() {
  if (FWebBrowser == nullptr || !FShowingSearchResults) return;
  FWebBrowser->StopFinding(true);
  FShowingSearchResults = false;
}

void THTTPCEFPanel::AddSearchToHistory() {
  if (FSearchCb == nullptr) return;
  const QString Text = FSearchCb->Text().trimmed();
  if (Text.isEmpty()) return;
  const QStringList& Items = FSearchCb->Items();
  if (std::none_of(Items.begin(), Items.end(),
                   [&](const QString& aItem) { return aItem.compare(Text, Qt::CaseInsensitive) == 0; }))
    (void)FSearchCb->AddItem(Text);
}

void THTTPCEFPanel::ShowFindResult(const TCefFindResult& aResult) {
  if (FSearchInfoLbl == nullptr) return;
  FSearchInfoLbl->SetCaption(QStringLiteral("%1 / %2").arg(aResult.activeMatchOrdinal).arg(aResult.count));
}
