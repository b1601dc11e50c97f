// The Chromium popup window's developer-tools panel (its button row, the
// tools' window, its place beside the page with the window's own splitter) and
// its find bar, docked above or below the browser container.
#include <algorithm>
#include <initializer_list>
#include <exception>

#include "chromium/component/ui/uCEFChromium.h"
#include "chromium/component/ui/uCEFLinkedWindowParent.h"
#include "chromium/component/ui/uCEFWindowParent.h"
#include "chromium/component/uCEFFileDialogInfo.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/StdCtrls.h"
#include "service/manager/uManagerSettings.h"
#include "service/manager/uNetToolsCalls.h"
#include "ui/controls/uGripSplitter.h"
#include "ui/controls/uPanelBuilders.h"
#include "ui/controls/uPanelEx.h"
#include "web/chromium/uCEFDevToolsPanel.h"
#include "web/chromium/uCEFDialogRecords.h"
#include "web/chromium/uPopUpBrowserCEFFrm.h"

namespace {

constexpr int kKeyEnter = 13;
constexpr int kKeyEscape = 27;

constexpr int kSearchCloseMargin = 3;
constexpr int kSplitterSize = 5;
constexpr std::uint8_t kSplitterDots = 5;
constexpr int kSearchBarHeight = 28;
constexpr int kSearchGap = 6;
constexpr int kSearchButtonTop = 3;
constexpr int kSearchButtonWidth = 23;
constexpr int kSearchButtonHeight = 22;

}  // namespace

// --- Developer tools ---------------------------------------------------------------------------------

void TPopUpBrowserCEFFrm::CreateDevToolsPanel() {
  if (FDevToolsPanel.Built()) return;
  TCEFDevToolsPanel::TActions Actions;
  Actions.Layout = [this](TObject* aSender) { LayoutBtnClick(aSender); };
  Actions.ServerInfo = [this](TObject*) { ShowServerInfo(); };
  Actions.Whois = [this](TObject*) { (void)RequestNewTab_Whois(DocumentHost()); };
  Actions.DNS = [this](TObject*) { (void)RequestNewTab_DNS(DocumentHost()); };
  Actions.Ping = [this](TObject*) { (void)PingDomain(DocumentHost()); };
  Actions.Close = [this](TObject*) { HideDevTools(); };
  FDevToolsPanel.Build(*this, *this, [this](int aSize) { return ScaleToScreen(aSize); }, std::move(Actions),
                       WebBrowserID());

  FGripSplitter = Make<TGripSplitter>(*this, this);
  FGripSplitter->SetBkgColor(clBtnFace);
  FGripSplitter->SetTabStop(false);
  FGripSplitter->SetDirection(sdHorizontal);
  FGripSplitter->SetDots(kSplitterDots);
  FGripSplitter->SetHeight(ScaleToScreen(kSplitterSize));
  FGripSplitter->SetAlign(alBottom);
  FGripSplitter->SetVisible(false);
}

TSpeedButton* TPopUpBrowserCEFFrm::LayoutButton(int aLayout) const { return FDevToolsPanel.LayoutButton(aLayout); }

void TPopUpBrowserCEFFrm::LayoutBtnClick(TObject* aSender) {
  if (const auto* Button = dynamic_cast<const TSpeedButton*>(aSender))
    SetDevToolsLayout(static_cast<int>(Button->Tag()));
}

void TPopUpBrowserCEFFrm::SetDevToolsLayout(int aValue) {
  if (aValue == FDevToolsLayout) return;
  // Hiding keeps the place the tools reopen in.
  if (aValue != kPopupDevToolsHidden) FLastDevToolsLayout = aValue;
  FDevToolsLayout = aValue;
  UpdateDevToolsLayout();
}

void TPopUpBrowserCEFFrm::UpdateDevToolsLayout() {
  if (FGripSplitter != nullptr) FDevToolsPanel.Place(FDevToolsLayout, *FGripSplitter, Width(), Height());
}

bool TPopUpBrowserCEFFrm::DevToolsVisible() const { return FDevToolsPanel.Visible(); }

void TPopUpBrowserCEFFrm::ShowDevTools(const TPoint& aPoint) {
  if (FGripSplitter == nullptr || !HasValidMainFrame()) return;
  SetDevToolsLayout(FLastDevToolsLayout);
  FWebBrowser->ShowDevTools(aPoint, FDevToolsPanel.Window());
}

void TPopUpBrowserCEFFrm::HideDevTools() {
  if (FWebBrowser == nullptr || FDevToolsPanel.Window() == nullptr) return;
  SetDevToolsLayout(kPopupDevToolsHidden);
  FWebBrowser->CloseDevTools(FDevToolsPanel.Window());
}

bool TPopUpBrowserCEFFrm::SwitchDevTools() {
  if (DevToolsVisible())
    HideDevTools();
  else
    ShowDevTools(TPoint{INT_MIN, INT_MIN});
  return true;
}

// --- The find bar ------------------------------------------------------------------------------------

void TPopUpBrowserCEFFrm::CreateSearchPanel() {
  if (FSearchPnl != nullptr) return;
  FSearchPnl = Make<TPanel>(*this, this);
  FSearchPnl->OnResize = [this](TObject*) { SearchPnlResize(); };
  FSearchPnl->SetAlign(alBottom);
  FSearchPnl->SetShowCaption(false);
  FSearchPnl->SetParentColor(true);
  FSearchPnl->SetTabStop(false);
  FSearchPnl->SetTabOrder(1);
  FSearchPnl->SetHeight(0);
  FSearchPnl->SetVisible(false);
  FSearchLbl = Make<TLabel>(*this, FSearchPnl);
  FSearchLbl->SetAutoSize(true);
  FSearchLbl->SetLeft(ScaleToScreen(kSearchGap));
  FSearchLbl->SetTop(ScaleToScreen(kSearchGap));
  const auto Button = [this](std::function<void(TObject*)> aOnClick) {
    auto* Made = Make<TSpeedButton>(*this, FSearchPnl);
    Made->SetBounds(0, ScaleToScreen(kSearchButtonTop), ScaleToScreen(kSearchButtonWidth),
                    ScaleToScreen(kSearchButtonHeight));
    Made->SetFlat(true);
    Made->SetShowHint(true);
    Made->OnClick = std::move(aOnClick);
    return Made;
  };
  FSearchCloseBtn = Button([this](TObject*) { CloseSearchBar(); });
  FSearchLayoutTopBtn = Button([this](TObject*) { SetSearchBarLayout(0); });
  FSearchLayoutBottomBtn = Button([this](TObject*) { SetSearchBarLayout(1); });
  FFindNextBtn = Button([this](TObject*) { FindNext(true); });
  FFindPrevBtn = Button([this](TObject*) { FindPrevious(true); });
  FSearchInfoLbl = Make<TLabel>(*this, FSearchPnl);
  FSearchInfoLbl->SetAutoSize(false);
  FSearchInfoLbl->SetAlignment(taCenter);
  FSearchInfoLbl->SetLayout(tlCenter);
  FSearchInfoLbl->SetBounds(0, ScaleToScreen(kSearchButtonTop), ScaleToScreen(kSearchGap + 2 * kSearchButtonWidth),
                            ScaleToScreen(kSearchButtonHeight));
  FSearchCb = Make<TComboBox>(*this, FSearchPnl);
  FSearchCb->SetStyle(csDropDown);
  FSearchCb->SetTabStop(true);
  FSearchCb->SetTabOrder(0);
  FSearchCb->SetBounds(ScaleToScreen(kSearchGap * 8), ScaleToScreen(kSearchButtonTop), ScaleToScreen(200),
                       ScaleToScreen(kSearchButtonHeight));
  FSearchCb->OnChange = [this](TObject*) { FindNext(false); };
  FSearchCb->OnKeyUp = [this](TObject*, int& aKey, TShiftState) {
    if (aKey == kKeyEscape) CloseSearchBar();
  };
  FSearchCb->OnKeyPress = [this](TObject*, QChar& aKey) {
    // Enter keeps the text for later; neither key reaches the box.
    if (aKey == QChar(kKeyEnter)) AddSearchToHistory();
    if (aKey == QChar(kKeyEnter) || aKey == QChar(kKeyEscape)) aKey = QChar();
  };
}

void TPopUpBrowserCEFFrm::SearchPnlResize() {
  if (FSearchCloseBtn == nullptr || FSearchPnl == nullptr || FFindNextBtn == nullptr || FFindPrevBtn == nullptr ||
      FSearchLayoutTopBtn == nullptr || FSearchLayoutBottomBtn == nullptr || FSearchInfoLbl == nullptr ||
      FSearchCb == nullptr)
    return;
  // Right to left from the close button, each control a gap left of the one before.
  const int Gap = ScaleToScreen(kSearchGap);
  FSearchCloseBtn->SetLeft(FSearchPnl->Width() - ScaleToScreen(kSearchCloseMargin) - FSearchCloseBtn->Width());
  TWinControl* Previous = FSearchCloseBtn;
  for (TWinControl* Control : std::initializer_list<TWinControl*>{FSearchLayoutTopBtn, FSearchLayoutBottomBtn, FFindNextBtn,
                                                           FFindPrevBtn, FSearchInfoLbl}) {
    Control->SetLeft(Previous->Left() - Gap - Control->Width());
    Previous = Control;
  }
  FSearchCb->SetWidth(std::max(0, FSearchInfoLbl->Left() - Gap - FSearchCb->Left()));
}

void TPopUpBrowserCEFFrm::SetSearchBarLayout(int aLayout) {
  if (TDMSettings* Settings = ManagerSettings(DownloadManager())) Settings->SetCEFWBSearchBarLayout(aLayout);
  ShowSearchPanel();
}

void TPopUpBrowserCEFFrm::ShowSearchPanel() {
  if (FSearchPnl == nullptr || FSearchCb == nullptr || FWebBrowserContainer == nullptr) return;
  const int BarHeight = ScaleToScreen(kSearchBarHeight);
  const bool Shown = FSearchPnl->Visible();
  const TRect Browser = FWebBrowserContainer->BoundsRect();
  TRect Area = Browser;
  if (Shown) {
    const TRect Bar = FSearchPnl->BoundsRect();
    Area.Top = std::min(Area.Top, Bar.Top);
    Area.Bottom = std::max(Area.Bottom, Bar.Bottom);
  }
  const int Left = Browser.Left;
  const int BandWidth = Browser.Right - Browser.Left;
  TDMSettings* Settings = ManagerSettings(DownloadManager());
  const bool AtTop = Settings != nullptr && Settings->CEFWBSearchBarLayout() == 0;
  const TAlign Wanted = AtTop ? alTop : alBottom;
  // The bar in its place already: nothing moves.
  if (Shown && FSearchPnl->Align() == Wanted) return;
  const int BrowserHeight = std::max(0, Area.Bottom - Area.Top - BarHeight);
  FSearchPnl->SetAlign(alNone);
  FWebBrowserContainer->SetAlign(alNone);
  if (AtTop) {
    FSearchPnl->SetBounds(Left, Area.Top, BandWidth, BarHeight);
    FWebBrowserContainer->SetBounds(Left, Area.Top + BarHeight, BandWidth, BrowserHeight);
  } else {
    FSearchPnl->SetBounds(Left, Area.Bottom - BarHeight, BandWidth, BarHeight);
    FWebBrowserContainer->SetBounds(Left, Area.Top, BandWidth, BrowserHeight);
  }
  FSearchPnl->SetAlign(Wanted);
  FSearchPnl->SetVisible(true);
  FSearchPnl->SetEnabled(true);
  FWebBrowserContainer->SetAlign(alClient);
}

bool TPopUpBrowserCEFFrm::SearchPnlVisible() const { return FSearchPnl != nullptr && FSearchPnl->Visible(); }

void TPopUpBrowserCEFFrm::HideSearchPanel() {
  if (FSearchPnl == nullptr) return;
  FSearchPnl->SetHeight(0);
  FSearchPnl->SetVisible(false);
}

void TPopUpBrowserCEFFrm::ShowSearchBar(bool aAddToHistory) {
  ShowSearchPanel();
  if (FSearchCb != nullptr && FSearchCb->Visible()) FSearchCb->SetFocus();
  if (FSearchInfoLbl != nullptr) FSearchInfoLbl->SetCaption(QString());
  FindNext(aAddToHistory);
}

void TPopUpBrowserCEFFrm::CloseSearchBar() {
  FLastSearch.clear();
  HideSearchPanel();
  StopFinding();
}

void TPopUpBrowserCEFFrm::FindNext(bool aAddToHistory) {
  if (aAddToHistory) AddSearchToHistory();
  const QString Text = FSearchCb != nullptr ? FSearchCb->Text() : FLastSearch;
  const bool NewSearch = Text != FLastSearch;
  if (NewSearch) FLastSearch = Text;
  FindText(NewSearch, true);
}

void TPopUpBrowserCEFFrm::FindPrevious(bool aAddToHistory) {
  if (aAddToHistory) AddSearchToHistory();
  const QString Text = FSearchCb != nullptr ? FSearchCb->Text() : FLastSearch;
  const bool NewSearch = Text != FLastSearch;
  if (NewSearch) FLastSearch = Text;
  FindText(NewSearch, false);
}

void TPopUpBrowserCEFFrm::FindText(bool aNewSearch, bool aForward) {
  if (FWebBrowser == nullptr) return;
  // A new text starts over with the old highlights gone; an emptied box only
  // ends the search.
  if (aNewSearch || FLastSearch.isEmpty()) StopFinding();
  if (FLastSearch.isEmpty()) return;
  FWebBrowser->Find(FLastSearch, aForward, false, !aNewSearch);
  FShowingSearchResults = true;
}

void TPopUpBrowserCEFFrm::StopFinding() {
  if (FWebBrowser == nullptr || !FShowingSearchResults) return;
  FWebBrowser->StopFinding(true);
  FShowingSearchResults = false;
}

void TPopUpBrowserCEFFrm::AddSearchToHistory() {
  if (FSearchCb == nullptr) return;
  const QString Text = FSearchCb->Text().trimmed();
  if (Text.isEmpty() || FSearchCb->Items().contains(Text)) return;
  (void)FSearchCb->AddItem(Text);
}

void TPopUpBrowserCEFFrm::ShowFindResult(const TCefFindResult& aResult) {
  if (FSearchInfoLbl == nullptr) return;
  FSearchInfoLbl->SetCaption(QStringLiteral("%1 / %2").arg(aResult.activeMatchOrdinal).arg(aResult.count));
}

// --- Texts -------------------------------------------------------------------------------------------

void TPopUpBrowserCEFFrm::TranslateControls() {
  FDevToolsPanel.Translate();
  if (FSearchLbl != nullptr) FSearchLbl->SetCaption(Tr(91));
  const auto Hint = [](TSpeedButton* aButton, int aSlot) {
    if (aButton != nullptr) aButton->SetHint(Tr(aSlot));
  };
  Hint(FSearchCloseBtn, 1484);
  Hint(FSearchLayoutTopBtn, 1883);
  Hint(FSearchLayoutBottomBtn, 1483);
  Hint(FFindNextBtn, 1571);
  Hint(FFindPrevBtn, 1572);
  if (FFileDialogInfo) TranslateCEFFileDialogTexts(*FFileDialogInfo);
}
