/*
 * Drives one tab page from a row of a constant table: the row settles caption, icon, focus and
 * destruction, while a factory found by page type supplies the contents panel. CreateObjects makes
 * that panel and stores it in FPanel; captions, icons, focus and wait status then go through this
 * pointer and cope with it being null, as it is before creation and after DestroyComponents.
 * Requests to the window go through Body() and come to nothing when the page's parent is no
 * TPageTabBody. Private mode shifts a web page's type by one, so it must be set before
 * CreateObjects.
 */
#include "ui/pages/uBrowserTabPage.h"

#include <array>
#include <exception>
#include <map>

#include "ui/pages/uPagesLog.h"
#include "ui/pages/uPageTabBody.h"
#include "ui/pages/uPagePanelLinks.h"
#include "ui/pages/uTabContentsPanel.h"
#include "foundation/uDateTime.h"
#include "foundation/uDisplayMetrics.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/StdCtrls.h"
#include "storage/settings/uTabInfoList.h"
#include "service/manager/uManagerSettings.h"
#include "ui/controls/uCustomUxTheme.h"
#include "ui/controls/uImgLibrary.h"
#include "ui/tabs/uTabHeader.h"
#include "ui/tabs/uTabMessages.h"

namespace {

using R = TCaptionRule;
// Type, class, caption slot, rule, icon, tab stop, delayed destruction, focus
// the next control, the panel's wait status counts, the panel's window early.
constexpr std::array<TPageFamilyRow, 24> kFamily{{
    {1, "THTTPTabPage", 51, R::A, 121, true, false, false, true, true},
    {2, "TEmailTabPage", 57, R::B, 75, false, true, true, true, true},
    {3, "TNNTPTabPage", 55, R::D, 149, false, true, true, true, true},
    {4, "TFeedTabPage", 64, R::C, 83, false, true, true, true, true},
    {5, "TWhoisTabPage", 52, R::B, 27, false, true, true, true, true},
    {6, "TDNSTabPage", 54, R::B, 51, false, true, true, true, true},
    {7, "TTelnetTabPage", 66, R::B, 119, false, true, false, true, true},
    {8, "TChatTabPage", 67, R::C, 35, false, true, false, true, true},
    {9, "TNNTPMsgEditorTabPage", 56, R::E, 20, false, true, false, true, true},
    {10, "TEmailMsgEditorTabPage", 58, R::E, 76, false, true, false, true, true},
    {11, "TMessageViewerTabPage", 59, R::D, 75, false, true, false, true, true},
    {12, "TImageViewerTabPage", 60, R::D, 127, false, true, false, false, true},
    {13, "TVCardViewerTabPage", 61, R::D, 46, false, true, false, false, true},
    {14, "TTextAttTabPage", 62, R::D, 116, false, true, false, true, true},
    {15, "TMediaPlayerTabPage", 63, R::C, 147, false, true, false, true, true},
    {16, "TFTPTabPage", 65, R::C, 113, false, true, false, true, true},
    {17, "TSelectorTabPage", 68, R::E, 196, false, false, false, false, false},
    {18, "TChatServerTabPage", 69, R::D, 199, false, false, false, true, true},
    {19, "TChatChannelTabPage", 70, R::D, 35, false, false, false, true, true},
    {20, "TChatPrivChannelTabPage", 71, R::D, 171, false, false, false, true, true},
    {21, "TTextTabPage", 62, R::D, 116, true, true, false, false, false},
    {22, "THTTPIETabPage", 51, R::A, 121, true, true, false, true, true},
    {24, "THTTPCEFTabPage", 51, R::A, 121, true, true, false, true, true},
    {26, "THTTPWV2TabPage", 51, R::A, 121, true, false, false, true, true},
}};

constexpr int kIconSide = 16;

// The registered panel factories by page type; main thread only.
std::map<int, TTabPanelFactory>& PanelFactories() {
  // Built on the first call, so a factory can be registered during static initialisation whatever
  // the order of the source files.
  static std::map<int, TTabPanelFactory> Factories;
  return Factories;
}

// The panel of a page whose subsystem has not registered its panel yet.
class TEmptyContentsPanel final : public TTabContentsPanel {
 public:
  explicit TEmptyContentsPanel(TComponent* AOwner) : TTabContentsPanel(AOwner) {
    auto* Notice = TComponent::CreateOwned<TLabel>(*this);
    Notice->SetParent(this);
    Notice->SetCaption(QStringLiteral("This kind of tab is not available in this build yet."));
    Notice->SetLeft(12);
    Notice->SetTop(12);
  }
};

}  // namespace

const TPageFamilyRow* PageFamilyRow(int aPageType) {
  // The private web types share their pair's row.
  const int Type = IsPrivateWebPageType(aPageType) ? aPageType - 1 : aPageType;
  // Type 25 is looked up as 24, while 28 matches no row and gives nullptr. The result points into
  // the constant table, so a page can keep it in FRow for its whole life.
  for (const TPageFamilyRow& Row : kFamily)
    if (Row.Type == Type) return &Row;
  return nullptr;
}

// An empty function removes the entry instead of being stored, so CreateObjects can call whatever
// it finds. A second registration replaces the first, and pages that already have their panel keep
// it.
void RegisterTabPanelFactory(int aPageType, TTabPanelFactory aFactory) {
  if (aFactory)
    PanelFactories()[aPageType] = std::move(aFactory);
  else
    PanelFactories().erase(aPageType);
}

bool HasTabPanelFactory(int aPageType) { return PanelFactories().contains(aPageType); }

TBrowserTabPage::TBrowserTabPage(TComponent* AOwner) : TTabPage(AOwner), FCreationDate(NowUTC()) {}

// A type without a row leaves FRow null, and the page then acts like one from the other
// constructor: no panel, and the base class's type and caption.
TBrowserTabPage::TBrowserTabPage(TComponent* AOwner, int aFamilyType)
    : TTabPage(AOwner), FRow(PageFamilyRow(aFamilyType)), FCreationDate(NowUTC()) {
  if (FRow != nullptr) SetDelayedDestruction(FRow->DelayedDestruction);
}

TBrowserTabPage::~TBrowserTabPage() = default;

int TBrowserTabPage::GetPageType() { return FRow != nullptr ? FRow->Type : TTabPage::GetPageType(); }

bool TBrowserTabPage::ConsumesParameters() const {
  const int Type = FRow != nullptr ? FRow->Type : 0;
  return FPanel != nullptr && FOwnPanel && IsParameterPageType(Type);
}

// Looked up from the current parent at each call and not cached, so a page moved to another tab
// body talks to the new one at once.
TPageTabBody* TBrowserTabPage::Body() const { return dynamic_cast<TPageTabBody*>(Parent()); }

// --- The standard shape

void TBrowserTabPage::CreateObjects() {
  TTabPage::CreateObjects();
  if (FRow == nullptr) return;
  // The virtual GetPageType is used here, so a private page looks under its own number: 25 needs
  // its own registration and does not fall back on that of 24.
  const auto Found = PanelFactories().find(GetPageType());
  FOwnPanel = Found != PanelFactories().end();
  if (FOwnPanel) {
    FPanel = Found->second(*this);
  } else {
    FPanel = MakeOwnPanel();
    FOwnPanel = FPanel != nullptr;
    if (FPanel == nullptr) FPanel = TComponent::CreateOwned<TEmptyContentsPanel>(*this);
  }
  if (FPanel == nullptr) return;
  FPanel->SetParent(this);
  FPanel->SetAlign(alClient);
  FPanel->SetTabStop(FRow->TabStop);
  // The base SetDownloadManager merely stores its value, so a manager has to be set before
  // CreateObjects to reach the panel here.
  FPanel->SetDownloadManager(FDownloadManager);
  // Runs after the common settings and before AfterCreation, so the panel finds its parent,
  // manager and page-specific settings in place when it finishes its own set-up.
  SetUpPanel(*FPanel);
  FPanel->AfterCreation();
  // Reading Handle makes the window if there is none yet; the value itself is not needed. Rows 17
  // and 21 leave the window to be made on demand.
  if (FRow->EarlyPanelHandle) (void)FPanel->Handle();
}

// May be called again: with FPanel already null the panel step counts as done and the base step
// alone decides the result.
bool TBrowserTabPage::DestroyComponents() {
  bool Freed = true;
  // Cleared first: nothing asks a panel that is going.
  if (TTabContentsPanel* Panel = std::exchange(FPanel, nullptr)) {
    // The panel is freed through its owner, which keeps the owner's component list right. A panel
    // without an owner is not freed and makes the result false.
    TComponent* Owner = Panel->Owner();
    Freed = Owner != nullptr && Owner->FreeComponent(Panel);
  }
  // The base step runs even when the panel failed to go.
  const bool BaseFreed = TTabPage::DestroyComponents();
  return Freed && BaseFreed;
}

void TBrowserTabPage::LoadTabBitmap() {
  TTabPage::LoadTabBitmap();
  if (FRow == nullptr || TabBitmap() == nullptr || GlobalImgLibrary == nullptr) return;
  // The null test must come first, as ManagerSettings(...) is dereferenced right after it. The
  // icon is painted on the theme's panel colour when the manager has left the default style and
  // styles are enabled, and on white otherwise.
  const bool Styled =
      FDownloadManager != nullptr && !ManagerSettings(FDownloadManager)->DefaultStyle() && AreStylesEnabled();
  const TColor Background = Styled ? TCustomUxTheme::GetPanelBkgColor() : clWhite;
  (void)GlobalImgLibrary->LoadImage(FRow->Icon, TabBitmap(), Background, false, kIconSide, kIconSide);
}

bool TBrowserTabPage::DrawIcon(gfx::HDC aDC, int aPageID, const TRect& aRect, const TRect& aClipRect) {
  // Once the tabs are being destroyed the panel is no longer asked to paint; the secondary icon
  // below follows the same rule but does not depend on MustDrawIcon.
  if (!MustDrawIcon() || FPanel == nullptr || DestroyingTabs()) return false;
  return FPanel->DrawIcon(aDC, aPageID, GetIconRect(aRect), aClipRect);
}

bool TBrowserTabPage::DrawSecondaryIcon(gfx::HDC aDC, int aPageID, const TRect& aRect, const TRect& aClipRect) {
  if (FPanel == nullptr || DestroyingTabs()) return false;
  return FPanel->DrawSecondaryIcon(aDC, aPageID, GetSecondaryIconRect(aRect), aClipRect);
}

// All three texts are fetched before the rule is applied, so the panel is asked even under D and
// E, which ignore its answer. With custom "X" and panel "Y", type 1 (rule A) shows "X" and type 4
// (rule C) shows "Y"; with both empty each shows its slot text, 51 or 64.
QString TBrowserTabPage::GetTabCaption(int aPageID) {
  if (FRow == nullptr) return TTabPage::GetTabCaption(aPageID);
  const QString Slot = GlobalTranslations().GetItem(FRow->CaptionSlot);
  const QString Panel = FPanel != nullptr ? FPanel->GetTabCaption(aPageID) : QString();
  const QString Custom = CustomCaption();
  switch (FRow->Rule) {
    case TCaptionRule::A: return !Custom.isEmpty() ? Custom : !Panel.isEmpty() ? Panel : Slot;
    case TCaptionRule::B: return !Panel.isEmpty() ? Panel : Slot;
    case TCaptionRule::C: return !Panel.isEmpty() ? Panel : !Custom.isEmpty() ? Custom : Slot;
    case TCaptionRule::D: return !Custom.isEmpty() ? Custom : Slot;
    case TCaptionRule::E: return Slot;
  }
  // Reached just for a value outside the enumeration; it gives every path a result.
  return Slot;
}

bool TBrowserTabPage::IncWaitStatus() {
  // The row is checked before the panel, so the panels of types 12, 13, 17 and 21 are not asked at
  // all and the answer is false.
  return FRow != nullptr && FRow->CountsWaitStatus && FPanel != nullptr && FPanel->IncWaitStatus();
}

void TBrowserTabPage::SetFocusedComponent() {
  TTabPage::SetFocusedComponent();
  // Page and panel must both be able to take the focus, otherwise it stays where the base step
  // left it. Types 2 to 6 then go to SetNextCompFocused, the others to SetFocusedComponent.
  if (FRow == nullptr || FPanel == nullptr || !CanFocus() || !FPanel->CanFocus()) return;
  if (FRow->FocusNext)
    FPanel->SetNextCompFocused();
  else
    FPanel->SetFocusedComponent();
}

// --- Broadcasts to the panels, in child order

namespace {
// Visits direct children and skips those that are not panels. It goes by position in the child
// list, so aCall must not add or remove children of the page: a removal would shift the next one
// into a place already visited.
template <typename F>
void ForEachPanel(TWinControl& aPage, F aCall) {
  for (int I = 0; I < aPage.ControlCount(); ++I)
    if (auto* Panel = dynamic_cast<TTabContentsPanel*>(aPage.Controls(I))) aCall(*Panel);
}
}  // namespace

void TBrowserTabPage::UpdateCfg() {
  ForEachPanel(*this, [](TTabContentsPanel& aPanel) { aPanel.UpdateCfg(); });
}

void TBrowserTabPage::ResumeDownloads() {
  ForEachPanel(*this, [](TTabContentsPanel& aPanel) { aPanel.ResumeDownloads(); });
}

void TBrowserTabPage::RefreshTorBootstrapProgress(int aProgress) {
  ForEachPanel(*this, [aProgress](TTabContentsPanel& aPanel) { aPanel.RefreshTorBootstrapProgress(aProgress); });
}

void TBrowserTabPage::UpdateTranslation() {
  TTabPage::UpdateTranslation();
  ForEachPanel(*this, [](TTabContentsPanel& aPanel) { aPanel.UpdateTranslation(); });
}

void TBrowserTabPage::UnFocus() {
  TTabPage::UnFocus();
  ForEachPanel(*this, [](TTabContentsPanel& aPanel) { aPanel.UnFocus(); });
}

bool TBrowserTabPage::CanClosePageID(int aPageID, bool aMustClose) {
  // Kept even when a page then refuses: the closed-tab list records it.
  FLastKnownURI = URI();
  // The colour is kept as read, even if it is one of the header's own; ReadOpenTabInfo is where
  // those become clNone. Outside a tab body the earlier value stays.
  if (TTabBody* Owner = TabBody()) FLastKnownColor = Owner->GetTabColor(PageIndex());
  return TTabPage::CanClosePageID(aPageID, aMustClose);
}

// Has its own loop because the first refusal must end the walk: later panels are then not asked. A
// page without panels agrees to close.
bool TBrowserTabPage::CloseQuery(bool aMustClose) {
  for (int I = 0; I < ControlCount(); ++I)
    if (auto* Panel = dynamic_cast<TTabContentsPanel*>(Controls(I)); Panel != nullptr && !Panel->CloseQuery(aMustClose))
      return false;
  return true;
}

bool TBrowserTabPage::OpenURI(int, const QString&, const QString&, bool, bool) { return false; }

bool TBrowserTabPage::OpenURI(const QString&) { return false; }

// A colour equal to the header's selected, hover or normal background is recorded as clNone, so
// the list carries just colours that differ from these. Without a header the tab's colour is
// recorded unchanged. The type is the virtual one, so a private page is listed as, say, 25 and not
// 24.
void TBrowserTabPage::ReadOpenTabInfo(TTabInfoList& aList) {
  TTabBody* Owner = TabBody();
  TColor Color = Owner != nullptr ? Owner->GetTabColor(PageIndex()) : clNone;
  if (const TTabHeader* Header = Owner != nullptr ? Owner->TabHeader() : nullptr;
      Header != nullptr &&
      (Color == Header->SelectedBkg() || Color == Header->HoverBkg() || Color == Header->NormalBkg()))
    Color = clNone;
  (void)aList.AddItem(0, GetPageType(), PageIndex(), URI(), static_cast<qint32>(Color), FormID());
}

void TBrowserTabPage::WndProc(TMessage& aMessage) {
  if (aMessage.Msg == TAB_PAGE_DESTROY_REQUEST) {
    // The components may be gone when this returns, so the message ends here and is not passed to
    // the base handler.
    DestroyAndNotify();
    return;
  }
  TTabPage::WndProc(aMessage);
}

// --- Through the tab body

bool TBrowserTabPage::InsideBrowserTab() const { return Body() != nullptr; }

bool TBrowserTabPage::AppMinimized() const {
  const TPageTabBody* Owner = Body();
  return Owner != nullptr && Owner->AppMinimized();
}

quint32 TBrowserTabPage::NextWebBrowserID() const {
  const TPageTabBody* Owner = Body();
  return Owner != nullptr ? Owner->NextWebBrowserID() : 0;
}

bool TBrowserTabPage::IsFullScreen() const {
  const TPageTabBody* Owner = Body();
  return Owner != nullptr && Owner->IsFullScreen();
}

bool TBrowserTabPage::VisibleTabs() const {
  const TPageTabBody* Owner = Body();
  return Owner != nullptr && Owner->VisibleTabs();
}

void TBrowserTabPage::SetVisibleTabs(bool aValue) {
  if (TPageTabBody* Owner = Body()) Owner->SetVisibleTabs(aValue);
}

bool TBrowserTabPage::TorConnected() const {
  const TPageTabBody* Owner = Body();
  return Owner != nullptr && Owner->TorConnected();
}

bool TBrowserTabPage::HasTorConnectionWarnings() const {
  const TPageTabBody* Owner = Body();
  return Owner != nullptr && Owner->HasTorConnectionWarnings();
}

int TBrowserTabPage::FormID() const {
  const TPageTabBody* Owner = Body();
  return Owner != nullptr ? Owner->FormID() : 0;
}

// The body's answer is dropped here and in the similar calls below, so a caller cannot tell a
// refusal from a page outside a tab body.
void TBrowserTabPage::SendClosePageID(int aPageID) {
  if (TPageTabBody* Owner = Body()) (void)Owner->SendClosePageID(aPageID);
}

void TBrowserTabPage::SendCloseCurrentTab() {
  if (TPageTabBody* Owner = Body()) (void)Owner->SendCloseCurrentTab();
}

void TBrowserTabPage::SendOpenNewTab(int aType, bool aClosePresentTab) {
  if (TPageTabBody* Owner = Body()) (void)Owner->SendOpenNewTab(aType, aClosePresentTab);
}

void TBrowserTabPage::ReopenClosedTab() {
  if (TPageTabBody* Owner = Body()) Owner->ReopenClosedTab();
}

void TBrowserTabPage::ShowPageIDTab(int aPageID) {
  if (TPageTabBody* Owner = Body()) (void)Owner->ShowPageIDTab(aPageID);
}

// False means either that there is no tab body or that the body itself answered false.
bool TBrowserTabPage::ChangeIPTor() {
  TPageTabBody* Owner = Body();
  return Owner != nullptr && Owner->ChangeIPTor();
}

bool TBrowserTabPage::ShowTorConnectionLog() {
  TPageTabBody* Owner = Body();
  return Owner != nullptr && Owner->ShowTorConnectionLog();
}

bool TBrowserTabPage::ShowTorConnectionWarnings() {
  TPageTabBody* Owner = Body();
  return Owner != nullptr && Owner->ShowTorConnectionWarnings();
}

void TBrowserTabPage::ResetBrowserStatus() {
  if (TPageTabBody* Owner = Body()) Owner->ResetBrowserStatus();
}

bool TBrowserTabPage::RequestNewTab_Web(int aPageType, const QString& aURI, const QString& aReferer,
                                        const QString& aFrameName, bool aBkgTab, bool aAsk, bool aDelayed) {
  TPageTabBody* Owner = Body();
  return Owner != nullptr &&
         Owner->RequestNewTab_Web(aPageType, aURI, aReferer, aFrameName, aBkgTab, aAsk, aDelayed, -1);
}

// --- Web pages

TWebTabPage::TWebTabPage(TComponent* AOwner, int aFamilyType) : TBrowserTabPage(AOwner, aFamilyType) {}

// Reverses the step down made by PageFamilyRow: a private page on row 22 reports 23, and one on
// row 26 reports 27.
int TWebTabPage::GetPageType() {
  const int Type = TBrowserTabPage::GetPageType();
  // The own engine has no private variant.
  return FPrivateMode && Type != kPageTypeOwnEngineWeb ? Type + 1 : Type;
}

void TWebTabPage::RequestNewTabs_Web(int aPageType, const QStringList& aURIs) {
  // The Internet Explorer page opens them delayed and then all at once; the
  // other engines open each at once.
  const bool Delayed = TBrowserTabPage::GetPageType() == kPageTypeIEWeb;
  const qsizetype Count = aURIs.size();
  // Each address opens as a background tab without asking. Results are ignored, so one refused
  // address does not stop the rest.
  for (qsizetype I = 0; I < Count; ++I)
    (void)RequestNewTab_Web(aPageType, aURIs.at(I), QString(), QString(), true, false, Delayed);
  if (!Delayed) return;
  if (TPageTabBody* Owner = Body()) {
    Owner->RefreshTabs();
    Owner->OpenAllDelayedURIs();
  }
}

IWebPagePanel* TWebTabPage::WebPanel() const { return dynamic_cast<IWebPagePanel*>(Panel()); }

void TWebTabPage::SetVisibleButtons(bool aValue) {
  // Stored even without a panel, so a value set before CreateObjects is not lost: SetUpPanel
  // applies it.
  FVisibleButtons = aValue;
  if (IWebPagePanel* Web = WebPanel()) Web->SetVisibleButtons(aValue);
}

void TWebTabPage::ShowExternalIPInfo(const QString& aIP) {
  if (IWebPagePanel* Web = WebPanel()) Web->ShowExternalIPInfo(aIP);
}

void TWebTabPage::HideAllPanels() {
  if (IWebPagePanel* Web = WebPanel()) Web->HideAllPanels();
}

void TWebTabPage::BookmarksExplorerRefresh() {
  if (IWebPagePanel* Web = WebPanel()) Web->BookmarksExplorerRefresh();
}

void TWebTabPage::RefreshSpeedDial() {
  if (IWebPagePanel* Web = WebPanel()) Web->RefreshSpeedDial();
}

void TWebTabPage::UpdateButtonBar() {
  if (IWebPagePanel* Web = WebPanel()) Web->UpdateButtonBar();
}

void TWebTabPage::BrowserRefresh(bool aIgnoreCache) {
  if (IWebPagePanel* Web = WebPanel()) Web->BrowserRefresh(aIgnoreCache);
}

void TWebTabPage::RequestUpdateButtonBar() {
  if (TPageTabBody* Owner = Body())
    Owner->RequestUpdateButtonBar();
  else
    UpdateButtonBar();
}

QString TWebTabPage::TextString() {
  IWebPagePanel* Web = WebPanel();
  return Web != nullptr ? Web->TextString() : QString();
}

bool TWebTabPage::OpenURI(int aPageID, const QString& aURI, const QString& aReferer, bool aBkgTab, bool aDelayed) {
  // Uses Panel() and not WebPanel(), since this call belongs to TTabContentsPanel and needs no web
  // interface.
  TTabContentsPanel* Own = Panel();
  return Own != nullptr && Own->OpenURI(aPageID, aURI, aReferer, aBkgTab, aDelayed);
}

void TWebTabPage::SetUpPanel(TTabContentsPanel& aPanel) {
  auto* Web = dynamic_cast<IWebPagePanel*>(&aPanel);
  if (Web == nullptr) return;
  Web->SetVisibleButtons(FVisibleButtons);
  // The own engine has no private browsing; its panel never hears of it.
  if (TBrowserTabPage::GetPageType() != kPageTypeOwnEngineWeb) Web->SetPrivateMode(FPrivateMode);
}
