// The Chromium popup window's developer-tools panel and find bar (both built
// and laid out by the classes the tab shares) wired to the window: its own
// splitter, the tools' layouts, the find bar's setting and the runtime's find.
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
#include "web/chromium/uCEFFindBar.h"
#include "web/chromium/uPopUpBrowserCEFFrm.h"

namespace {

constexpr int kSplitterSize = 5;
constexpr std::uint8_t kSplitterDots = 5;

}  // namespace

// --- Developer tools ---------------------------------------------------------------------------------

void TPopUpBrowserCEFFrm::CreateDevToolsPanel() {
  // A second call returns here, so the panel and the splitter are made once and FGripSplitter is
  // not replaced by another one.
  if (FDevToolsPanel.Built()) return;
  // The actions capture this and look things up at click time: the layout buttons go through
  // LayoutBtnClick, and the ping asks for the host of the document shown at that moment.
  FDevToolsPanel.Build(*this, *this, [this](int aSize) { return ScaleToScreen(aSize); },
                       CEFDevToolsActions(*this, [this](TObject* aSender) { LayoutBtnClick(aSender); },
                                          [this](TObject*) { (void)PingDomain(DocumentHost()); }),
                       WebBrowserID());

  FGripSplitter = Make<TGripSplitter>(*this, this);
  FGripSplitter->SetBkgColor(clBtnFace);
  FGripSplitter->SetTabStop(false);
  FGripSplitter->SetDirection(sdHorizontal);
  FGripSplitter->SetDots(kSplitterDots);
  FGripSplitter->SetHeight(ScaleToScreen(kSplitterSize));
  FGripSplitter->SetAlign(alBottom);
  // The splitter starts hidden; UpdateDevToolsLayout later hands it to the panel's Place together
  // with the chosen layout.
  FGripSplitter->SetVisible(false);
}

TSpeedButton* TPopUpBrowserCEFFrm::LayoutButton(int aLayout) const { return FDevToolsPanel.LayoutButton(aLayout); }

void TPopUpBrowserCEFFrm::LayoutBtnClick(TObject* aSender) {
  // The wanted layout travels in the button's Tag. A null sender, or one that is not a speed
  // button, fails the cast and changes nothing.
  if (const auto* Button = dynamic_cast<const TSpeedButton*>(aSender))
    SetDevToolsLayout(static_cast<int>(Button->Tag()));
}

void TPopUpBrowserCEFFrm::SetDevToolsLayout(int aValue) {
  // Setting the present layout again places nothing, so code that only needs a fresh placement
  // after a size change has to call UpdateDevToolsLayout instead.
  if (aValue == FDevToolsLayout) return;
  // Hiding keeps the place the tools reopen in.
  if (aValue != kPopupDevToolsHidden) FLastDevToolsLayout = aValue;
  // Stored before the update, because UpdateDevToolsLayout takes the layout from this field and
  // not from an argument.
  FDevToolsLayout = aValue;
  UpdateDevToolsLayout();
}

void TPopUpBrowserCEFFrm::UpdateDevToolsLayout() {
  // CreateDevToolsPanel builds the panel before it makes the splitter, so a splitter that exists
  // means the panel can be placed. Before that, the layout is only remembered.
  if (FGripSplitter != nullptr) FDevToolsPanel.Place(FDevToolsLayout, *FGripSplitter, Width(), Height());
}

bool TPopUpBrowserCEFFrm::DevToolsVisible() const { return FDevToolsPanel.Visible(); }

void TPopUpBrowserCEFFrm::ShowDevTools(const TPoint& aPoint) {
  if (FGripSplitter == nullptr || !HasValidMainFrame()) return;
  // The layout comes first, so the panel has its place before the browser is given the panel's
  // window to show the tools in.
  SetDevToolsLayout(FLastDevToolsLayout);
  FWebBrowser->ShowDevTools(aPoint, FDevToolsPanel.Window());
}

void TPopUpBrowserCEFFrm::HideDevTools() {
  if (FWebBrowser == nullptr || FDevToolsPanel.Window() == nullptr) return;
  // SetDevToolsLayout leaves FLastDevToolsLayout alone for the hidden value, which is how the next
  // ShowDevTools returns to the same side.
  SetDevToolsLayout(kPopupDevToolsHidden);
  FWebBrowser->CloseDevTools(FDevToolsPanel.Window());
}

bool TPopUpBrowserCEFFrm::SwitchDevTools() {
  if (DevToolsVisible())
    HideDevTools();
  else
    ShowDevTools(TPoint{INT_MIN, INT_MIN});
  // True in both directions, even when ShowDevTools turned back early; the result does not tell
  // whether the tools are visible.
  return true;
}

// --- The find bar ------------------------------------------------------------------------------------

void TPopUpBrowserCEFFrm::CreateSearchPanel() {
  if (FFindBar.Panel() != nullptr) return;
  TCEFFindBar::TActions Actions;
  Actions.Close = [this](TObject*) { CloseSearchBar(); };
  Actions.LayoutTop = [this](TObject*) { SetSearchBarLayout(0); };
  Actions.LayoutBottom = [this](TObject*) { SetSearchBarLayout(1); };
  // The two arrow actions pass true and store the text in the history. Changed passes false, so
  // half-typed words stay out of it.
  Actions.Next = [this](TObject*) { FindNext(true); };
  Actions.Previous = [this](TObject*) { FindPrevious(true); };
  Actions.Changed = [this](TObject*) { FindNext(false); };
  FFindBar.Build(*this, *this, [this](int aSize) { return ScaleToScreen(aSize); }, std::move(Actions),
                 SearchBarAtTop());
}

bool TPopUpBrowserCEFFrm::SearchBarAtTop() const {
  TDMSettings* Settings = ManagerSettings(DownloadManager());
  // Layout 0 is the top and other values are the bottom. Without a settings object the answer is
  // false, which also means the bottom.
  return Settings != nullptr && Settings->CEFWBSearchBarLayout() == 0;
}

void TPopUpBrowserCEFFrm::SetSearchBarLayout(int aLayout) {
  // Saved before the panel is shown, since ShowSearchPanel reads the side back through
  // SearchBarAtTop.
  if (TDMSettings* Settings = ManagerSettings(DownloadManager())) Settings->SetCEFWBSearchBarLayout(aLayout);
  ShowSearchPanel();
}

void TPopUpBrowserCEFFrm::ShowSearchPanel() {
  if (FWebBrowserContainer == nullptr) return;
  // The bar takes the browser container's left edge and width: bounds from 200 to 1000 dock it at
  // 200 with a width of 800.
  const TRect Browser = FWebBrowserContainer->BoundsRect();
  FFindBar.Dock(*FWebBrowserContainer, SearchBarAtTop(), Browser.Left, Browser.Right - Browser.Left);
}

bool TPopUpBrowserCEFFrm::SearchPnlVisible() const { return FFindBar.Visible(); }

void TPopUpBrowserCEFFrm::HideSearchPanel() { FFindBar.Hide(); }

void TPopUpBrowserCEFFrm::ShowSearchBar(bool aAddToHistory) {
  ShowSearchPanel();
  if (TComboBox* Box = FFindBar.Box(); Box != nullptr && Box->Visible()) Box->SetFocus();
  // The count of an earlier search is wiped before the new one starts; fresh numbers come in later
  // through ShowFindResult.
  if (TLabel* Info = FFindBar.InfoLabel()) Info->SetCaption(QString());
  FindNext(aAddToHistory);
}

void TPopUpBrowserCEFFrm::CloseSearchBar() {
  // Forgetting the text makes the next search count as new: with "cat" still in the box, FindNext
  // compares it with an empty string and starts over.
  FLastSearch.clear();
  HideSearchPanel();
  StopFinding();
}

void TPopUpBrowserCEFFrm::FindNext(bool aAddToHistory) {
  if (aAddToHistory) AddSearchToHistory();
  // Until the find bar is built there is no box, so the last text is used and the search counts as
  // a continued one.
  const QString Text = FFindBar.Box() != nullptr ? FFindBar.Box()->Text() : FLastSearch;
  // "cat" after "cat" steps to the next match; "cats" after "cat" is a new search.
  const bool NewSearch = Text != FLastSearch;
  if (NewSearch) FLastSearch = Text;
  FindText(NewSearch, true);
}

void TPopUpBrowserCEFFrm::FindPrevious(bool aAddToHistory) {
  if (aAddToHistory) AddSearchToHistory();
  // The same comparison as in FindNext, so a text changed in the box starts a new search here too,
  // only backwards.
  const QString Text = FFindBar.Box() != nullptr ? FFindBar.Box()->Text() : FLastSearch;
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
  // The last argument tells the runtime to continue the running search, hence the negation; the
  // false before it leaves letter case out of the match.
  FWebBrowser->Find(FLastSearch, aForward, false, !aNewSearch);
  FShowingSearchResults = true;
}

void TPopUpBrowserCEFFrm::StopFinding() {
  // The flag is set only after a Find call, so closing a bar that never searched sends nothing to
  // the runtime.
  if (FWebBrowser == nullptr || !FShowingSearchResults) return;
  FWebBrowser->StopFinding(true);
  FShowingSearchResults = false;
}

void TPopUpBrowserCEFFrm::AddSearchToHistory() { FFindBar.AddToHistory(); }

void TPopUpBrowserCEFFrm::ShowFindResult(const TCefFindResult& aResult) { FFindBar.ShowResult(aResult); }

// --- Texts -------------------------------------------------------------------------------------------

void TPopUpBrowserCEFFrm::TranslateControls() {
  FDevToolsPanel.Translate();
  FFindBar.Translate();
  // The dialog record may not exist yet, in which case there are no texts to translate.
  if (FFileDialogInfo) TranslateCEFFileDialogTexts(*FFileDialogInfo);
}
