/*
 * Builds and runs the parts a web tab puts around its page: button bar, six drop-down lists, speed
 * dial, warning page and bookmark explorer. CreateObjects makes them in a fixed order and leaves
 * the overlays hidden. Opening a list or the explorer first closes its rivals and stops the two
 * timer threads, which are given the panel's window handle. The explorer either floats or is
 * docked beside the page, and the button bar's DockedBookmarks decides which of its show and hide
 * methods take effect. DestroyObjects ends the threads before it releases what the panel holds.
 */
#include "web/common/uWebPanel.h"

#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <exception>

#include "bookmarks/ui/uBookmarkExplorer.h"
#include "foundation/uContentType.h"
#include "foundation/uDisplayMetrics.h"
#include "foundation/uEventThread.h"
#include "i18n/uTranslations.h"
#include "platform/gfx/Bitmap.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/win/Messages.h"
#include "service/manager/uWebPanelCalls.h"
#include "service/manager/uManagerSettings.h"
#include "ui/controls/uCustomUxTheme.h"
#include "ui/controls/uGripSplitter.h"
#include "ui/controls/uImgLibrary.h"
#include "ui/controls/uListBoxEx.h"
#include "ui/controls/uPanelEx.h"
#include "ui/controls/uWarningPanel.h"
#include "ui/pages/uBrowserTabPage.h"
#include "web/common/uButtonBar.h"
#include "web/common/uMainContentType.h"
#include "web/common/uWebCommonLog.h"

namespace {

constexpr int kBarHeight = 28;
constexpr int kSplitterSize = 5;
constexpr int kDockedMinWidth = 50;
constexpr int kListBoxTimerInterval = 100;
constexpr int kMouseExitTimerInterval = 750;
constexpr int kWarningWidth = 450;
constexpr int kWarningHeight = 310;
// A timer thread's status while it ticks.
constexpr int kTimerRepeating = 2;

constexpr int kSlotWarningTitle = 1350;
constexpr int kSlotClose = 1011;
constexpr int kSlotIgnore = 1010;
constexpr int kSlotMoreInformation = 1352;

// Rows each list opens with, and whether it hangs under the caller's rectangle.
struct TDropDownShape {
  int Rows;
  bool FromBottom;
  // The row selected when the list opens; -1 selects none.
  int Selected;
};
// ShowDropDown indexes this table with the value of TWebDropDown, so the entries must keep that
// order. An entry left out would be zero-filled and open a list with no rows.
constexpr std::array<TDropDownShape, kWebDropDownCount> kShapes = {{
    {5, false, 0},   // autocomplete: row 0 is the typed address
    {10, false, 0},  // global history
    {10, false, 0},  // per-tab history
    {10, false, 0},  // feeds
    {8, false, -1},  // suggestions
    {4, true, -1},   // autofill, under the form field
}};

// Icons of the seven status-bar indicators, and whether each is drawn grey.
struct TIndicatorIcon {
  int Icon;
  bool Grey;
};
// The position in this table is the index that IndicatorBitmap takes, so reordering the entries
// changes which picture a caller gets.
constexpr std::array<TIndicatorIcon, 7> kIndicatorIcons = {
    {{134, false}, {3, true}, {209, true}, {217, false}, {162, false}, {163, false}, {164, false}}};

int ItemTextHeight(TListBoxEx& aList) {
  gfx::SIZE Text{};
  // The device context measures in its selected font, so the list's font goes in first. "Wq" has a
  // tall letter and one with a descender; a text height of 16 gives rows of 20.
  aList.Canvas().Handle()->SelectObject(aList.Font().Handle());
  aList.Canvas().Handle()->GetTextExtentPoint32W(QStringLiteral("Wq"), Text);
  return Text.cy + 4;
}

}  // namespace

TWebPanel::TWebPanel(TComponent* AOwner) : TTabContentsPanel(AOwner) {}

// A call made in a destructor runs this class's version and not an override, so a derived class
// has to release its own objects in its own destructor.
TWebPanel::~TWebPanel() { DestroyObjects(); }

// --- Construction ---------------------------------------------------------------------------------

void TWebPanel::CreateObjects() {
  TTabContentsPanel::CreateObjects();
  FCalls = CreateWebPanelCalls(DownloadManager());
  ResourceInfoCS = std::make_unique<TCriticalSectionWrapper>();
  PrivDataDeletedCS = std::make_unique<TCriticalSectionWrapper>();
  FMainContentType = std::make_unique<TMainContentType>();
  // Without a browser page as parent the panel keeps the ID it started with.
  if (TBrowserTabPage* Page = ParentBrowserPage()) FWebBrowserID = Page->NextWebBrowserID();
  for (auto& Picture : FIndicators) {
    // The bitmaps start out without a picture; LoadStatusImages fills them later.
    Picture = std::make_unique<TBitmap>();
    Picture->SetPixelFormat(pf32bit);
  }
  // The bar has to come first, since CreateBookmarkExplorer hands FButtonBar to the explorer.
  CreateButtonBar();
  CreateDropDownLists();
  CreateSpeedDial();
  CreateWarningPage();
  FGripSplitter = TComponent::CreateOwned<TGripSplitter>(*this);
  FGripSplitter->SetParent(this);
  FGripSplitter->SetTabStop(false);
  FGripSplitter->SetDirection(sdHorizontal);
  FGripSplitter->SetDots(5);
  FGripSplitter->SetBkgColor(clBtnFace);
  // The splitter waits hidden along the bottom edge. ShowDockedBookmarkExplorer turns it upright
  // and moves it next to the explorer.
  FGripSplitter->SetBounds(0, Height() - kSplitterSize, Width(), kSplitterSize);
  FGripSplitter->SetAlign(alBottom);
  FGripSplitter->SetCustomControl(true);
  FGripSplitter->SetVisible(false);
  CreateTimers();
  CreateBookmarkExplorer();
  HideAllDropDowns();
  HideWarning();
  // This has to follow HideWarning, which makes the bar visible regardless of FVisibleButtons;
  // here the setting gets the last word.
  UpdateButtonBarVisibility();
}

void TWebPanel::CreateButtonBar() {
  FButtonBar = TComponent::CreateOwned<TButtonBar>(*this);
  FButtonBar->SetParent(this);
  FButtonBar->SetAlign(alTop);
  FButtonBar->SetHeight(ScaleToScreen(kBarHeight));
  FButtonBar->SetTabStop(false);
  FButtonBar->SetTabOrder(0);
  FButtonBar->SetColor(clBtnFace);
  // SetPrivateMode may be called before the bar exists and then just stores its value, which
  // reaches the bar here.
  FButtonBar->SetShowHat(FPrivateMode);
  FButtonBar->SetDownloadManager(DownloadManager());
  FButtonBar->SetShowAdvancedCfg(FShowAdvancedCfg);
  FButtonBar->SetBarHost(this);
  WireButtonBar();
  FButtonBar->AfterCreation();
}

void TWebPanel::CreateDropDownLists() {
  for (int I = 0; I < kWebDropDownCount; ++I) {
    auto* Panel = TComponent::CreateOwned<TPanel>(*this);
    Panel->SetParent(this);
    Panel->SetParentColor(true);
    Panel->SetShowCaption(false);
    Panel->SetDoubleBuffered(false);
    Panel->SetPadding(TPadding{1, 1, 1, 1});
    Panel->SetTabStop(false);
    Panel->SetVisible(false);
    auto* List = TComponent::CreateOwned<TListBoxEx>(*this);
    List->SetParent(Panel);
    List->SetAlign(alClient);
    List->SetTabStop(false);
    List->SetMultiSelect(false);
    List->SetAutoComplete(false);
    List->SetShowFocusRect(false);
    const auto Kind = static_cast<TWebDropDown>(I);
    // The per-tab history takes its row height from the list at index 1, the global history, which
    // an earlier pass of this loop has made.
    if (Kind == TWebDropDown::LocalHistory && FLists[1] != nullptr) {
      List->SetItemHeight(FLists[1]->ItemHeight());
    } else {
      // The row height is the larger of the list's own and the measured one, doubled for
      // autocomplete: 16 and 20 give 20, or 40 there.
      const int Height = std::max(List->ItemHeight(), ItemTextHeight(*List));
      List->SetItemHeight(Kind == TWebDropDown::AutoComplete ? Height * 2 : Height);
    }
    // Suggestions and autofill hold real items. The other four are virtual lists that know just a
    // row count and are painted by the panel's handlers. HideDropDown goes by this style when it
    // empties a list.
    if (Kind != TWebDropDown::Suggestions && Kind != TWebDropDown::AutoFill) {
      List->SetStyle(lbVirtualOwnerDraw);
      List->SetCustomDrawItem(true);
    }
    FPanels[I] = Panel;
    FLists[I] = List;
  }
  // Wired after the loop, when FPanels and FLists are completely filled.
  WireDropDownLists();
}

void TWebPanel::CreateWarningPage() {
  FWarningBkgPnl = TComponent::CreateOwned<TPanelEx>(*this);
  FWarningBkgPnl->SetParent(this);
  FWarningBkgPnl->SetVisible(false);
  FWarningBkgPnl->SetAlign(alClient);
  FWarningBkgPnl->SetColor(clRed);
  FWarningBkgPnl->SetDoubleBuffered(false);
  FWarningBkgPnl->SetTabStop(false);
  // The red background fills the panel's client area and changes size with it, so the warning box
  // is centred again on each resize.
  FWarningBkgPnl->OnResize = [this](TObject*) { CenterWarningPanel(); };
  FWarningPnl = TComponent::CreateOwned<TWarningPanel>(*this);
  FWarningPnl->SetParent(FWarningBkgPnl);
  FWarningPnl->SetColor(clRed);
  FWarningPnl->SetBounds(0, 0, ScaleToScreen(kWarningWidth), ScaleToScreen(kWarningHeight));
  FWarningPnl->SetPadding(TPadding{ScaleToScreen(20), ScaleToScreen(20), ScaleToScreen(20), ScaleToScreen(10)});
  FWarningPnl->SetTabStop(false);
  // Links report their number, 1 to 3, and the footer reports 0. Of these clicks only the close
  // button hides the page right here, before its handler runs; the others leave the page to their
  // handlers.
  FWarningPnl->OnLink1Click = [this](TObject*) { WarningLinkClick(1); };
  FWarningPnl->OnLink2Click = [this](TObject*) { WarningLinkClick(2); };
  FWarningPnl->OnLink3Click = [this](TObject*) { WarningLinkClick(3); };
  FWarningPnl->OnFooterClick = [this](TObject*) { WarningLinkClick(0); };
  FWarningPnl->OnIgnoreClick = [this](TObject*) { WarningIgnoreClick(); };
  FWarningPnl->OnCloseClick = [this](TObject* Sender) {
    HideWarning();
    WarningPnlCloseClick(Sender);
  };
  FWarningPnl->AfterCreation();
  TranslateWarningPanel();
}

// Makes both timer threads with one local function. They are started here, but ticking is switched
// on and off separately through SetMouseTimerEnabled and SetListBoxTimerEnabled.
void TWebPanel::CreateTimers() {
  const auto Make = [this](std::uint32_t aInterval, std::atomic<quint32>& aID) {
    auto Timer = std::make_unique<TEventThread>(EVENT_THREAD_TASK_NONE);
    Timer->SetPriority(win::TThreadPriority::tpLower);
    Timer->SetInterval(aInterval);
    // Asking for the handle creates the panel's window if it has none yet, so the thread has a
    // target before it starts.
    Timer->SetCompHandle(Handle());
    // Stored before the start, so the ID is already in place when the thread begins to run.
    aID.store(Timer->ThreadID());
    try {
      Timer->Start();
    } catch (const std::exception& E) {
      // Without the timer the lists stay open until the user closes them; pages are unaffected.
      qCWarning(lcWebCommon) << "the web panel could not start a timer:" << E.what();
      // A null timer is an accepted state: the setters return early and the status queries answer
      // false.
      return std::unique_ptr<TEventThread>();
    }
    return Timer;
  };
  FMouseExitTimer = Make(kMouseExitTimerInterval, FMouseExitTimerID);
  FListBoxTimer = Make(kListBoxTimerInterval, FListBoxTimerID);
}

void TWebPanel::CreateBookmarkExplorer() {
  FBookmarkExplorer = TComponent::CreateOwned<TBookmarkExplorer>(*this);
  FBookmarkExplorer->SetParent(this);
  FBookmarkExplorer->SetTabStop(false);
  FBookmarkExplorer->SetScrollSpeed(10);
  FBookmarkExplorer->SetButtonBar(FButtonBar);
  // The explorer is parked outside the visible area with a starting size; ShowPanel is given the
  // real position later.
  FBookmarkExplorer->SetBounds(-1000, -1000, 250, 400);
  FBookmarkExplorer->SetMargins(TMargins{});
  FBookmarkExplorer->SetPadding(TPadding{});
  FBookmarkExplorer->CalculateConstraints();
  WireBookmarkExplorer();
  FBookmarkExplorer->AfterCreation();
  FBookmarkExplorer->HideImmediately();
  // Without settings the explorer keeps its own speeds. UpdateCfg applies the same two values
  // again when the configuration changes.
  if (TDMSettings* Settings = ManagerSettings(DownloadManager())) {
    FBookmarkExplorer->SetAnimationSpeed(Settings->BookmarkAnimSpeed());
    FBookmarkExplorer->SetAutoNavSpeed(Settings->BookmarkAutoNavSpeed());
  }
}

void TWebPanel::LoadStatusImages() {
  TTabContentsPanel::LoadStatusImages();
  // Icons are loaded against white, or against the style's panel colour when the manager keeps no
  // default style and visual styles are enabled.
  TColor Background = clWhite;
  if (DownloadManager() != nullptr && !ManagerSettings(DownloadManager())->DefaultStyle() && AreStylesEnabled())
    Background = TCustomUxTheme::GetPanelBkgColor();
  // With no icon library the bitmaps stay as they are.
  if (GlobalImgLibrary == nullptr) return;
  for (std::size_t I = 0; I < kIndicatorIcons.size(); ++I) {
    if (FIndicators[I])
      (void)GlobalImgLibrary->LoadImage(kIndicatorIcons[I].Icon, FIndicators[I].get(), Background,
                                        kIndicatorIcons[I].Grey, 16, 16);
  }
}

TBitmap* TWebPanel::IndicatorBitmap(int aIndex) const {
  // An index out of range gives null, and so does a valid one after DestroyObjects. The panel
  // keeps ownership, so a caller must not free the bitmap or hold on to it.
  return aIndex >= 0 && aIndex < static_cast<int>(FIndicators.size()) ? FIndicators[aIndex].get() : nullptr;
}

void TWebPanel::TranslateWarningPanel() {
  // The panel's UpdateTranslation can arrive before CreateObjects has made the warning box.
  if (FWarningPnl == nullptr) return;
  FWarningPnl->SetTitle(Tr(kSlotWarningTitle));
  FWarningPnl->SetCloseText(Tr(kSlotClose));
  FWarningPnl->SetIgnoreText(Tr(kSlotIgnore));
  FWarningPnl->SetMessageText2(Tr(kSlotMoreInformation));
}

void TWebPanel::UpdateTranslation() {
  TTabContentsPanel::UpdateTranslation();
  if (FButtonBar != nullptr) FButtonBar->UpdateTranslation();
  if (FBookmarkExplorer != nullptr) FBookmarkExplorer->UpdateTranslation();
  if (FSpeedDial) FSpeedDial->UpdateTranslation();
  TranslateWarningPanel();
}

void TWebPanel::UpdateCfg() {
  TTabContentsPanel::UpdateCfg();
  TDMSettings* Settings = ManagerSettings(DownloadManager());
  if (FBookmarkExplorer == nullptr || Settings == nullptr) return;
  FBookmarkExplorer->SetAnimationSpeed(Settings->BookmarkAnimSpeed());
  FBookmarkExplorer->SetAutoNavSpeed(Settings->BookmarkAutoNavSpeed());
}

void TWebPanel::UnFocus() {
  TTabContentsPanel::UnFocus();
  HideAllPanels();
}

// The speed dial gives way to the page and the bookmark state is stored before the base class is
// asked, so both have happened even if it then refuses to close.
bool TWebPanel::CloseQuery(bool aMustClose) {
  if (SpeedDialVisible()) {
    HideSpeedDial();
    ShowWebBrowser();
  }
  SaveVisibleWebBookmarks();
  return TTabContentsPanel::CloseQuery(aMustClose);
}

void TWebPanel::UnregisterFromResources() {
  // The window is checked first because asking for Handle would otherwise create one merely to
  // unregister it.
  if (FCalls && HandleAllocated()) FCalls->RemoveHTMLPanelFromResources(Handle());
}

// Releases what CreateObjects made. It starts with what needs FCalls and the window, then ends the
// threads, then frees the rest. Timers are moved out and pointers reset, so a second call skips
// what is already gone. The bar and the explorer belong to the panel as components, so here they
// just finish their drag and drop.
void TWebPanel::DestroyObjects() {
  try {
    UnregisterFromResources();
    for (auto* Timer : {&FMouseExitTimer, &FListBoxTimer}) {
      if (!*Timer) continue;
      // Emptying the member before the wait makes the timer setters see null and leave the ending
      // thread alone.
      std::unique_ptr<TEventThread> Stopping = std::move(*Timer);
      Stopping->Terminate();
      (void)Stopping->StopTimer();
      (void)win::PostThreadMessage(Stopping->ThreadID(), win::WM_QUIT, 0, 0);
      // The wait makes sure that the thread does not outlive the panel whose window handle it
      // holds.
      Stopping->WaitFor();
    }
    FMouseExitTimerID.store(0);
    FListBoxTimerID.store(0);
    if (FButtonBar != nullptr) FButtonBar->FinalizeDragAndDrop();
    if (FBookmarkExplorer != nullptr) FBookmarkExplorer->FinalizeDragAndDrop();
    FSuspiciousHashes.clear();
    for (auto& Picture : FIndicators) Picture.reset();
    ResourceInfoCS.reset();
    PrivDataDeletedCS.reset();
    FMainContentType.reset();
    // The page's control goes with the panel's components.
    FSpeedDial.reset();
    FCalls.reset();
  } catch (const std::exception& E) {
    // An exception skips the remaining steps of the block above, but it is logged and the base
    // class still does its own cleanup below.
    qCWarning(lcWebCommon) << "the web panel did not free everything:" << E.what();
  }
  TTabContentsPanel::DestroyObjects();
}

// --- The navigation bar ---------------------------------------------------------------------------

void TWebPanel::UpdateButtonBarVisibility() {
  if (FButtonBar == nullptr) return;
  FButtonBar->SetEnabled(FVisibleButtons);
  FButtonBar->SetVisible(FVisibleButtons);
  // Height 0 goes with hiding, so a bar that is later made visible by ShowButtonBar alone still
  // takes no room.
  FButtonBar->SetHeight(FVisibleButtons ? ScaleToScreen(kBarHeight) : 0);
}

void TWebPanel::SetVisibleButtons(bool aValue) {
  FVisibleButtons = aValue;
  UpdateButtonBarVisibility();
}

void TWebPanel::ShowButtonBar() {
  // Changes visibility and nothing else. With FVisibleButtons false, height and enabled state stay
  // as UpdateButtonBarVisibility left them.
  if (FButtonBar != nullptr) FButtonBar->SetVisible(true);
}

void TWebPanel::HideButtonBar() {
  if (FButtonBar != nullptr) FButtonBar->SetVisible(false);
}

void TWebPanel::SetPrivateMode(bool aValue) {
  FPrivateMode = aValue;
  if (FButtonBar != nullptr) FButtonBar->SetShowHat(aValue);
}

void TWebPanel::RefreshSpeedDial() {
  if (FButtonBar != nullptr) FButtonBar->RefreshSpeedDial();
  // A hidden speed dial page is not refreshed here.
  if (SpeedDialVisible()) FSpeedDial->RefreshSpeedDial();
}

void TWebPanel::UpdateButtonBar() {
  if (FButtonBar != nullptr) FButtonBar->UpdateButtons();
}

void TWebPanel::RequestUpdateButtonBar() {
  // Inside a web tab page the request goes through that page; a panel with another parent updates
  // its bar at once.
  if (auto* Page = dynamic_cast<TWebTabPage*>(Parent()))
    Page->RequestUpdateButtonBar();
  else
    UpdateButtonBar();
}

// --- Drop-down lists ------------------------------------------------------------------------------

bool TWebPanel::DropDownVisible(TWebDropDown aList) const {
  const TPanel* Panel = DropDownPanel(aList);
  return Panel != nullptr && Panel->Visible();
}

bool TWebPanel::DropDownFocused(TWebDropDown aList) {
  TListBoxEx* List = DropDownList(aList);
  return List != nullptr && List->Focused();
}

void TWebPanel::StopTimers() {
  SetMouseTimerEnabled(false);
  SetListBoxTimerEnabled(false);
}

// Opens one list at the caller's rectangle and closes the others, emptying those that were open.
// The rectangle gives the position and width, while the height follows from the rows in kShapes.
void TWebPanel::ShowDropDown(TWebDropDown aList, const TRect& aRect) {
  // Without effect while the explorer is docked, so a docked explorer stays open beside the list.
  HideBookmarkExplorer(false);
  for (int I = 0; I < kWebDropDownCount; ++I)
    if (I != static_cast<int>(aList)) HideDropDown(static_cast<TWebDropDown>(I), true);
  TPanel* Panel = DropDownPanel(aList);
  TListBoxEx* List = DropDownList(aList);
  // A list that is already open keeps its place, size and selection; to move it, hide it first.
  if (Panel == nullptr || List == nullptr || Panel->Visible()) return;
  // A timer still ticking for an earlier list must not act on this one.
  StopTimers();
  const TDropDownShape& Shape = kShapes[static_cast<int>(aList)];
  // The right edge is inclusive: Left 10 and Right 209 give a width of 200. Five rows of 40 give a
  // height of 204, and the panel's padding uses 2 of the 4 extra pixels.
  Panel->SetBounds(aRect.Left, Shape.FromBottom ? aRect.Bottom : aRect.Top, aRect.Right - aRect.Left + 1,
                   Shape.Rows * List->ItemHeight() + 4);
  Panel->SetVisible(true);
  // In front of the page, the speed dial and the docked explorer.
  if (QWidget* Box = Panel->Widget()) Box->raise();
  List->SetItemIndex(Shape.Selected);
}

void TWebPanel::HideDropDown(TWebDropDown aList, bool aClearItems) {
  TPanel* Panel = DropDownPanel(aList);
  TListBoxEx* List = DropDownList(aList);
  // Items are cleared only when the panel was open. A list that was closed with aClearItems false
  // therefore keeps its items, even if a later call asks for clearing.
  if (Panel != nullptr && Panel->Visible()) {
    Panel->SetVisible(false);
    if (aClearItems && List != nullptr) {
      // A virtual list stores no items, so its count is set to 0; the other lists drop their real
      // items.
      if (List->Style() == lbVirtualOwnerDraw)
        List->SetCount(0);
      else
        List->Clear();
    }
  }
  // Runs even when the list was already hidden. The list box timer is not touched, so callers that
  // want both stopped use StopTimers.
  SetMouseTimerEnabled(false);
}

void TWebPanel::HideAllDropDowns() {
  // Keeps the items of the lists, unlike HideAllPanels, which empties those it closes.
  for (int I = 0; I < kWebDropDownCount; ++I) HideDropDown(static_cast<TWebDropDown>(I), false);
}

void TWebPanel::ShowAutoComplete(const TRect& aRect) { ShowDropDown(TWebDropDown::AutoComplete, aRect); }
void TWebPanel::ShowSuggestions(const TRect& aRect) { ShowDropDown(TWebDropDown::Suggestions, aRect); }
void TWebPanel::ShowAutoFill(const TRect& aRect) { ShowDropDown(TWebDropDown::AutoFill, aRect); }
void TWebPanel::ShowFeedInfo(const TRect& aRect) { ShowDropDown(TWebDropDown::FeedInfo, aRect); }
void TWebPanel::ShowGlobalHistory(const TRect& aRect) { ShowDropDown(TWebDropDown::GlobalHistory, aRect); }
void TWebPanel::ShowLocalHistory(const TRect& aRect) { ShowDropDown(TWebDropDown::LocalHistory, aRect); }
void TWebPanel::HideAutoComplete(bool aClearItems) { HideDropDown(TWebDropDown::AutoComplete, aClearItems); }
void TWebPanel::HideSuggestions(bool aClearItems) { HideDropDown(TWebDropDown::Suggestions, aClearItems); }
void TWebPanel::HideAutoFill(bool aClearItems) { HideDropDown(TWebDropDown::AutoFill, aClearItems); }
void TWebPanel::HideFeedInfo(bool aClearItems) { HideDropDown(TWebDropDown::FeedInfo, aClearItems); }
void TWebPanel::HideGlobalHistory(bool aClearItems) { HideDropDown(TWebDropDown::GlobalHistory, aClearItems); }
void TWebPanel::HideLocalHistory(bool aClearItems) { HideDropDown(TWebDropDown::LocalHistory, aClearItems); }

void TWebPanel::HideAllPanels() {
  HideBookmarkExplorer(false);
  for (int I = 0; I < kWebDropDownCount; ++I) HideDropDown(static_cast<TWebDropDown>(I), true);
  // The hiding above stops just the mouse timer; this stops the list box timer too.
  StopTimers();
}

bool TWebPanel::MouseTimerEnabled() { return FMouseExitTimer && FMouseExitTimer->Status() == kTimerRepeating; }

void TWebPanel::SetMouseTimerEnabled(bool aValue) {
  if (!FMouseExitTimer) return;
  (void)(aValue ? FMouseExitTimer->StartTicking() : FMouseExitTimer->StopTimer());
}

bool TWebPanel::ListBoxTimerEnabled() { return FListBoxTimer && FListBoxTimer->Status() == kTimerRepeating; }

void TWebPanel::SetListBoxTimerEnabled(bool aValue) {
  if (!FListBoxTimer) return;
  (void)(aValue ? FListBoxTimer->StartTicking() : FListBoxTimer->StopTimer());
}

// --- Speed dial -----------------------------------------------------------------------------------

void TWebPanel::CreateSpeedDial() {
  // The speed dial reports clicks as positions, and these handlers pass them on to the panel's
  // methods. Edit and add open the dial's own dialogs, so they check FSpeedDial, which is assigned
  // only after the handlers are built.
  TWebSpeedDialEvents Events;
  Events.OnOpen = [this](int aPosition) { SpeedDialOpen(this, aPosition); };
  Events.OnOpenNewTab = [this](int aPosition) { SpeedDialOpenNewTab(this, aPosition); };
  Events.OnOpenIncognitoTab = [this](int aPosition) { SpeedDialOpenIncognitoTab(this, aPosition); };
  Events.OnEdit = [this](int aPosition) {
    if (FSpeedDial) FSpeedDial->ShowEditBookmarkDlg(aPosition);
  };
  Events.OnAdd = [this](int aPosition) {
    if (FSpeedDial) FSpeedDial->ShowAddBookmarkDlg(aPosition);
  };
  Events.OnDelete = [this](int aPosition) { SpeedDialDelete(this, aPosition); };
  // The second argument selects the picture: 0 for the favicon, 1 for the custom image.
  Events.OnUseFavIcon = [this](int aPosition) { SpeedDialUseImage(aPosition, 0); };
  Events.OnUseCustomImg = [this](int aPosition) { SpeedDialUseImage(aPosition, 1); };
  Events.OnSelectCustomImg = [this](int aPosition) { SpeedDialSelectCustomImg(aPosition); };
  Events.OnConfiguration = [this] { SpeedDialConfiguration(this); };
  Events.OnBookmarksMgr = [this] { BookmarkExplorerManageBookmarks(this); };
  FSpeedDial = CreateWebSpeedDial(*this, DownloadManager(), Events);
  // A new speed dial starts hidden and behind its siblings, so it does not cover the page.
  HideSpeedDial();
}

bool TWebPanel::SpeedDialVisible() { return FSpeedDial && FSpeedDial->Control().Visible(); }

void TWebPanel::ShowSpeedDial() {
  if (!FSpeedDial) return;
  FSpeedDial->Control().SetVisible(true);
  // Raised because it shares the panel with the page and would otherwise stay behind it, where
  // HideSpeedDial puts it.
  if (QWidget* Page = FSpeedDial->Control().Widget()) Page->raise();
  FSpeedDial->ShowSpeedDial();
}

// Hides the dial without bringing the browser back; a caller such as CloseQuery does that itself
// with ShowWebBrowser.
void TWebPanel::HideSpeedDial() {
  if (!FSpeedDial) return;
  if (QWidget* Page = FSpeedDial->Control().Widget()) Page->lower();
  FSpeedDial->Control().SetVisible(false);
  FSpeedDial->HideSpeedDial();
}

// --- Bookmark explorer ----------------------------------------------------------------------------

bool TWebPanel::BookmarksExplorerVisible() const {
  return FBookmarkExplorer != nullptr && FBookmarkExplorer->Visible();
}

void TWebPanel::ShowBookmarkExplorer(int X, int Y) {
  // Handles the floating explorer only; in docked mode ShowDockedBookmarkExplorer does the work.
  if (FBookmarkExplorer == nullptr || FButtonBar == nullptr || FButtonBar->DockedBookmarks()) return;
  for (int I = 0; I < kWebDropDownCount; ++I) HideDropDown(static_cast<TWebDropDown>(I), true);
  StopTimers();
  // An earlier docking may have left the explorer aligned to the left, and an aligned control
  // would not stay at X and Y.
  FBookmarkExplorer->SetAlign(alNone);
  FBookmarkExplorer->ShowPanel(X, Y);
}

void TWebPanel::HideBookmarkExplorer(bool aImmediately) {
  // The docked explorer is left alone, so HideAllPanels and ShowDropDown can call this freely
  // without closing it.
  if (FBookmarkExplorer == nullptr || FButtonBar == nullptr || FButtonBar->DockedBookmarks()) return;
  FBookmarkExplorer->Hide(aImmediately);
}

// Docks the explorer at the left with the splitter beside it. Both are taken out of the layout,
// sized and then aligned again, explorer first.
void TWebPanel::ShowDockedBookmarkExplorer() {
  if (FGripSplitter == nullptr || FBookmarkExplorer == nullptr || FButtonBar == nullptr ||
      !FButtonBar->DockedBookmarks())
    return;
  for (int I = 0; I < kWebDropDownCount; ++I) HideDropDown(static_cast<TWebDropDown>(I), true);
  StopTimers();
  FBookmarkExplorer->HideImmediately();
  FGripSplitter->SetVisible(false);
  // With alignment off, the layout does not override the sizes set below.
  FBookmarkExplorer->SetAlign(alNone);
  FGripSplitter->SetAlign(alNone);
  // Docked, the floating explorer's size limits no longer hold.
  FBookmarkExplorer->CalculateConstraints();
  TDMSettings* Settings = ManagerSettings(DownloadManager());
  const int Stored = Settings != nullptr ? Settings->DockedBookmarksWidth() : 0;
  // A stored width counts only above the scaled minimum. If that is 50 and the panel is 1000 wide,
  // a stored 300 is used, while 50, or 0 for missing settings, gives 200.
  FBookmarkExplorer->SetWidth(Stored > ScaleToScreen(kDockedMinWidth) ? Stored : Width() / 5);
  FBookmarkExplorer->SetAlign(alLeft);
  FBookmarkExplorer->ShowDockedPanel();
  FGripSplitter->SetControl(FBookmarkExplorer);
  // Placed just right of the explorer because controls aligned left line up by their left edges;
  // further left, the splitter could end up on the wrong side.
  FGripSplitter->SetBounds(FBookmarkExplorer->Width() + 1, FGripSplitter->Top(), ScaleToScreen(kSplitterSize),
                           FGripSplitter->Height());
  FGripSplitter->SetAlign(alLeft);
  FGripSplitter->SetDirection(sdVertical);
  FGripSplitter->SetVisible(true);
  FGripSplitter->SetEnabled(true);
}

void TWebPanel::HideDockedBookmarkExplorer() {
  if (FGripSplitter == nullptr || FBookmarkExplorer == nullptr || FButtonBar == nullptr ||
      !FButtonBar->DockedBookmarks())
    return;
  FButtonBar->SetBookmarksBtnDown(false);
  FGripSplitter->SetEnabled(false);
  FGripSplitter->SetVisible(false);
  // Calls the explorer directly, since HideBookmarkExplorer returns without doing anything in
  // docked mode.
  FBookmarkExplorer->Hide(false);
}

// Reopens the docked explorer if it was visible when the setting was last stored. The flag is set
// only once the conditions hold, so earlier calls do not use up the single attempt.
void TWebPanel::CheckVisibleWebBookmarks() {
  TDMSettings* Settings = ManagerSettings(DownloadManager());
  if (Settings == nullptr || FButtonBar == nullptr || !FButtonBar->DockedBookmarks() ||
      !Settings->VisibleWebBookmarks() || FButtonBar->BookmarksBtnDown() || FCheckedVisibleWebBookmarks)
    return;
  // Set before the work is queued, so a second call before the event loop runs does not queue it
  // again.
  FCheckedVisibleWebBookmarks = true;
  // Later, once the panel shows: the explorer is laid out against the panel's
  // final size.
  QTimer::singleShot(0, Widget(), [this] {
    // The call runs later from the event loop, and Qt drops it if the widget given as context is
    // destroyed first.
    if (FButtonBar == nullptr) return;
    FButtonBar->SetBookmarksBtnDown(true);
    ShowDockedBookmarkExplorer();
  });
}

void TWebPanel::SaveVisibleWebBookmarks() {
  TDMSettings* Settings = ManagerSettings(DownloadManager());
  // Hidden tab pages do not overwrite the stored state.
  if (HiddenTabPage() || Settings == nullptr || FButtonBar == nullptr) return;
  // A floating explorer is stored as not visible, even when it is open, because only the docked
  // one is reopened later.
  Settings->SetVisibleWebBookmarks(FButtonBar->DockedBookmarks() && BookmarksExplorerVisible());
}

void TWebPanel::BookmarksExplorerRefresh() {
  if (BookmarksExplorerVisible()) FBookmarkExplorer->RefreshData();
}

// --- Warning page ---------------------------------------------------------------------------------

bool TWebPanel::WarningVisible() const { return FWarningBkgPnl != nullptr && FWarningBkgPnl->Visible(); }

void TWebPanel::CenterWarningPanel() {
  if (FWarningBkgPnl == nullptr || FWarningPnl == nullptr) return;
  // Half the spare room goes on each side: a box of 450 in a width of 1000 starts at 275. In a
  // width of 400 it starts at -25 and is cut off equally on both sides.
  FWarningPnl->SetBounds((FWarningBkgPnl->Width() - FWarningPnl->Width()) / 2,
                         (FWarningBkgPnl->Height() - FWarningPnl->Height()) / 2, FWarningPnl->Width(),
                         FWarningPnl->Height());
}

// The bar and the browser are shown again even when no warning was open, and CreateObjects also
// passes through here while the panel is being built.
void TWebPanel::HideWarning() {
  if (WarningVisible()) FWarningBkgPnl->SetVisible(false);
  ShowButtonBar();
  ShowWebBrowser();
}
