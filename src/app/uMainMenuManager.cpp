/*
 * Builds one popup menu that serves both the program's windows and the tray icon, and passes its
 * clicks on to the owner. AfterCreation must run first: it creates the window handle, the items,
 * their captions and their icons. Opening takes two steps: ShowTabbedFormMenu or ShowTrayIconMenu
 * stores the point and the kind of menu and asks for the language list, and the menu appears only
 * when the answer reaches WndProc. LanguagesReady then refreshes captions, visibility, languages
 * and alignment before the popup. FMainPopupMenuInTray carries the kind of menu through all of
 * this, up to the click on Exit.
 */
#include "app/uMainMenuManager.h"

#include <algorithm>

#include "app/uAppLog.h"
#include "app/uGuardedSteps.h"
#include "foundation/uDisplayMetrics.h"
#include "foundation/uStartUpFlags.h"
#include "i18n/uLanguageList.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/ImgList.h"
#include "platform/vcl/Screens.h"
#include "service/manager/uLanguageListCalls.h"
#include "service/manager/uManagerSettings.h"
#include "storage/core/uMessageNumbers.h"
#include "ui/controls/uImgLibrary.h"
#include "ui/controls/uMenuItemEx.h"
#include "ui/controls/uPopupMenuEx.h"

namespace {

// Before scaling: BuildMenu enlarges the image list to the screen's scale.
constexpr int kIconSize = 16;
// Captions of the items: the tab texts, and the window texts of the tray menu
// (the same order, 1954 on).
constexpr int kSlotNewWebTab = 72;
// Each window text lies 1882 above its tab text: 72 goes with 1954, and in kNewTabItems 75 goes
// with 1957.
constexpr int kSlotNewWebWindow = 1954;
constexpr int kSlotPrivateMode = 1622;
constexpr int kSlotChromium = 1372;
constexpr int kSlotWebView2 = 2023;
constexpr int kSlotTrident = 1298;
constexpr int kSlotOwnEngine = 1297;
constexpr int kSlotLayout = 824;
constexpr int kSlotLeft = 933;
constexpr int kSlotTop = 934;
constexpr int kSlotRight = 935;
constexpr int kSlotBottom = 936;
constexpr int kSlotLanguages = 583;
constexpr int kSlotLanguageManager = 584;
constexpr int kSlotAppearance = 1730;
constexpr int kSlotFullScreen = 1359;
constexpr int kSlotWindowed = 1360;
constexpr int kSlotHelp = 1337;
constexpr int kSlotSuggestion = 1276;
constexpr int kSlotBugReport = 1277;
constexpr int kSlotForum = 1588;
constexpr int kSlotContribute = 1856;
constexpr int kSlotAbout = 1252;
constexpr int kSlotExit = 84;
constexpr int kSlotClose = 2020;
// The strip on the right (2) or at the bottom (3); top without a service object.
constexpr int kTabPositionRight = 2;
constexpr int kTabPositionBottom = 3;
// The values match the tags of the layout items in BuildMenu, where 0 is left, 1 top, 2 right and
// 3 bottom.
constexpr int kTabPositionTop = 1;

// The new-tab items of the other kinds: tab slot, window slot, page type, icon.
struct TNewTabItem {
  int TabSlot;
  int WindowSlot;
  int PageType;
  int Icon;
};
// The order is binding: BuildMenu, LoadIcons and UpdateTranslation each pair this table by index
// with their own list of the nine items. A new row needs an entry at the same place in all three,
// or items get another kind's tag, icon or caption.
constexpr TNewTabItem kNewTabItems[] = {
    {75, 1957, 3, 149}, {76, 1958, 2, 75},  {77, 1959, 4, 83}, {78, 1960, 15, 147}, {79, 1961, 16, 113},
    {80, 1962, 8, 35},  {81, 1963, 7, 119}, {73, 1955, 5, 27}, {74, 1956, 6, 51},
};

QString Text(int aSlot) { return GlobalTranslations().GetItem(aSlot); }

// Joins the engine's name and the text for private mode, so no separate translation is needed for
// each engine.
QString PrivateText(int aEngineSlot) { return Text(aEngineSlot) + QStringLiteral(" - ") + Text(kSlotPrivateMode); }

// The size of the whole desktop (every monitor).
TSize DesktopSize() {
  TRect All{0, 0, 0, 0};
  bool First = true;
  for (const TMonitorInfo& Monitor : Monitors()) {
    // The first monitor sets the rectangle and the others widen it. Two monitors of 1920 by 1080
    // side by side give 3840 by 1080; with no monitor the size is 0 by 0.
    if (First) {
      All = Monitor.Bounds;
      First = false;
      continue;
    }
    All.Left = std::min(All.Left, Monitor.Bounds.Left);
    All.Top = std::min(All.Top, Monitor.Bounds.Top);
    All.Right = std::max(All.Right, Monitor.Bounds.Right);
    All.Bottom = std::max(All.Bottom, Monitor.Bounds.Bottom);
  }
  return TSize{All.Right - All.Left, All.Bottom - All.Top};
}

constexpr TGuardedSteps Guarded{"main menu"};

}  // namespace

// The control shows nothing itself, hence no size and not visible; it is there for its window,
// which receives the language answer, and as owner of the menu and image list.
TMainMenuManager::TMainMenuManager(TComponent* AOwner)
    : TWinControlEx(AOwner), FLanguagesList(std::make_unique<TLanguageList>()) {
  SetBounds(0, 0, 0, 0);
  SetVisible(false);
}

TMainMenuManager::~TMainMenuManager() {
  if (FLanguagesList) FLanguagesList->ClearAndFree();
}

// Null when the component's owner does not implement the interface, so callers test the result
// before using it.
IMainMenuOwner* TMainMenuManager::MenuOwner() const { return dynamic_cast<IMainMenuOwner*>(Owner()); }

// --- Building

TMenuItemEx* TMainMenuManager::AddItem(TMenuItemEx* aParent, int aTag, TNotifyEvent aOnClick) {
  auto Item = TComponent::Create<TMenuItemEx>();
  Item->SetTag(aTag);
  Item->OnClick = std::move(aOnClick);
  // Without a parent the item goes to the top level, so FPopupMenu must exist before the first
  // call.
  TMenuItem& Parent = aParent != nullptr ? static_cast<TMenuItem&>(*aParent) : FPopupMenu->Items();
  // The parent takes over the item; the returned pointer is only a reference and must not be used
  // after the parent has been cleared.
  return static_cast<TMenuItemEx*>(Parent.Add(std::move(Item)));
}

void TMainMenuManager::AfterCreation() {
  // Its own window: the settings thread answers the language request here.
  Handle();
  Guarded("building", [this] {
    // The order matters: captions and icons are set through the item pointers that BuildMenu fills
    // in.
    BuildMenu();
    UpdateTranslation();
    LoadIcons();
  });
}

void TMainMenuManager::BuildMenu() {
  FImageList = TComponent::CreateOwned<TImageList>(*this);
  FImageList->SetSize(ScaleToScreen(kIconSize), ScaleToScreen(kIconSize));
  FPopupMenu = TComponent::CreateOwned<TPopupMenuEx>(*this);
  FPopupMenu->SetName(QStringLiteral("MainMenu"));
  FPopupMenu->SetImages(FImageList);
  FPopupMenu->SetBiDiMode(bdLeftToRight);

  const TNotifyEvent NewTab = [this](TObject* aSender) { NewTabClick(aSender); };
  // A parent item only: it has no click handler, and the engines hang below it. The tags of the
  // items below are the page types that NewTabClick hands to OnNewTabType.
  FAddWebPanelMI = AddItem(nullptr, 0, {});
  FAddHTMLCEFPanelMI = AddItem(FAddWebPanelMI, 24, NewTab);
  FAddHTMLCEFPMPanelMI = AddItem(FAddWebPanelMI, 25, NewTab);
  FAddHTMLWV2PanelMI = AddItem(FAddWebPanelMI, 26, NewTab);
  FAddHTMLWV2PMPanelMI = AddItem(FAddWebPanelMI, 27, NewTab);
  FAddHTMLIEPanelMI = AddItem(FAddWebPanelMI, 22, NewTab);
  FAddHTMLIEPMPanelMI = AddItem(FAddWebPanelMI, 23, NewTab);
  FAddHTMLDocPanelMI = AddItem(FAddWebPanelMI, 1, NewTab);
  // The legacy engine exists only in an installed program.
  FAddHTMLIEPanelMI->SetVisible(!PortableMode());
  // Stays hidden: LanguagesReady changes the visibility of the WebView2 items but not of this one.
  FAddHTMLIEPMPanelMI->SetVisible(false);
  TMenuItemEx** const Others[] = {&FAddNNTPPanelMI,   &FAddEmailPanelMI,  &FAddFeedPanelMI,
                                  &FAddMediaPlayerPanelMI, &FAddFTPPanelMI, &FAddChatPanelMI,
                                  &FAddTelnetPanelMI, &FAddWhoisPanelMI,  &FAddDNSPanelMI};
  // Row 0, for example, creates FAddNNTPPanelMI with tag 3, which NewTabClick later reports as the
  // page type.
  for (std::size_t I = 0; I < std::size(kNewTabItems); ++I) *Others[I] = AddItem(nullptr, kNewTabItems[I].PageType, NewTab);
  FHyphen1MI = AddItem(nullptr, 0, {});
  const TNotifyEvent Position = [this](TObject* aSender) { PositionClick(aSender); };
  FLayoutMI = AddItem(nullptr, 0, {});
  FLeftLayoutMI = AddItem(FLayoutMI, 0, Position);
  FTopLayoutMI = AddItem(FLayoutMI, 1, Position);
  FRightLayoutMI = AddItem(FLayoutMI, 2, Position);
  FBottomLayoutMI = AddItem(FLayoutMI, 3, Position);
  FLanguagesMI = AddItem(nullptr, 0, {});
  FAppearanceMI = AddItem(nullptr, 0, [this](TObject*) { Raise(OnAppearance); });
  FFullScreenMI = AddItem(nullptr, 0, [this](TObject*) { Raise(OnFullScreen); });
  // Raises the same event as the full-screen item; LanguagesReady shows just one of the two,
  // according to the state of the last form.
  FWindowedMI = AddItem(nullptr, 0, [this](TObject*) { Raise(OnFullScreen); });
  FHyphen2MI = AddItem(nullptr, 0, {});
  FHelpMI = AddItem(nullptr, 0, [this](TObject*) { Raise(OnHelp); });
  FSendSuggestionMI = AddItem(nullptr, 0, [this](TObject*) { Raise(OnSuggestion); });
  FSendBugReportMI = AddItem(nullptr, 0, [this](TObject*) { Raise(OnBugReport); });
  FForumMI = AddItem(nullptr, 0, [this](TObject*) { Raise(OnForum); });
  FContributeMI = AddItem(nullptr, 0, [this](TObject*) { Raise(OnContribute); });
  FAboutMI = AddItem(nullptr, 0, [this](TObject*) { Raise(OnAbout); });
  FHyphen3MI = AddItem(nullptr, 0, {});
  FExitMI = AddItem(nullptr, 0, [this](TObject*) { ExitClick(); });
  FCloseMI = AddItem(nullptr, 0, [this](TObject*) { CloseClick(); });
  // The language manager's item heads the languages submenu when it is built.
  auto Manager = TComponent::Create<TMenuItemEx>();
  Manager->OnClick = [this](TObject*) { Raise(OnLanguagesMgr); };
  // Added without a caption, which UpdateTranslation supplies. This item lasts until the first
  // LanguagesReady, which clears the submenu and has FillLanguages create a new one.
  FLanguagesMgrMI = static_cast<TMenuItemEx*>(FLanguagesMI->Add(std::move(Manager)));
  for (TMenuItemEx* Line : {FHyphen1MI, FHyphen2MI, FHyphen3MI}) Line->SetCaption(QStringLiteral("-"));
}

void TMainMenuManager::LoadIcons() {
  // Without the image library the menu still works, only without icons.
  if (GlobalImgLibrary == nullptr || FImageList == nullptr) return;
  const auto Load = [this](int aNumber) {
    return GlobalImgLibrary->LoadImage(aNumber, FImageList, kIconSize, kIconSize);
  };
  // Loaded once, and its index is shared by the web item and the engines below it.
  const int Web = Load(121);
  for (TMenuItemEx* Item : {FAddWebPanelMI, FAddHTMLCEFPanelMI, FAddHTMLCEFPMPanelMI, FAddHTMLWV2PanelMI,
                            FAddHTMLWV2PMPanelMI, FAddHTMLIEPanelMI, FAddHTMLIEPMPanelMI, FAddHTMLDocPanelMI})
    Item->SetImageIndex(Web);
  TMenuItemEx* const Others[] = {FAddNNTPPanelMI,   FAddEmailPanelMI, FAddFeedPanelMI,
                                 FAddMediaPlayerPanelMI, FAddFTPPanelMI, FAddChatPanelMI,
                                 FAddTelnetPanelMI, FAddWhoisPanelMI, FAddDNSPanelMI};
  for (std::size_t I = 0; I < std::size(kNewTabItems); ++I) Others[I]->SetImageIndex(Load(kNewTabItems[I].Icon));
  const std::pair<TMenuItemEx*, int> Icons[] = {
      {FLayoutMI, 126},    {FLeftLayoutMI, 150}, {FTopLayoutMI, 129},  {FRightLayoutMI, 151},
      {FBottomLayoutMI, 152}, {FLanguagesMI, 136}, {FAppearanceMI, 15}, {FFullScreenMI, 16},
      {FWindowedMI, 12},   {FHelpMI, 123},       {FSendSuggestionMI, 160}, {FSendBugReportMI, 33},
      {FForumMI, 115},     {FContributeMI, 211}, {FAboutMI, 1},        {FExitMI, 79},
      {FCloseMI, 79},
  };
  for (const auto& [Item, Number] : Icons) Item->SetImageIndex(Load(Number));
}

// --- Translation

void TMainMenuManager::UpdateTranslation() {
  // Can be called before the menu is built, in which case there is nothing to translate.
  if (FPopupMenu == nullptr) return;
  Guarded("the translation", [this] {
    // Captions depend on where the menu opens: the tray menu speaks of new windows, the window
    // menu of new tabs. The same items serve both, so LanguagesReady calls this before each popup.
    const bool Tray = FMainPopupMenuInTray;
    FAddWebPanelMI->SetCaption(Text(Tray ? kSlotNewWebWindow : kSlotNewWebTab));
    FAddHTMLCEFPanelMI->SetCaption(Text(kSlotChromium));
    FAddHTMLCEFPMPanelMI->SetCaption(PrivateText(kSlotChromium));
    FAddHTMLWV2PanelMI->SetCaption(Text(kSlotWebView2));
    FAddHTMLWV2PMPanelMI->SetCaption(PrivateText(kSlotWebView2));
    FAddHTMLIEPanelMI->SetCaption(Text(kSlotTrident));
    FAddHTMLIEPMPanelMI->SetCaption(PrivateText(kSlotTrident));
    FAddHTMLDocPanelMI->SetCaption(Text(kSlotOwnEngine));
    TMenuItemEx* const Others[] = {FAddNNTPPanelMI,   FAddEmailPanelMI, FAddFeedPanelMI,
                                   FAddMediaPlayerPanelMI, FAddFTPPanelMI, FAddChatPanelMI,
                                   FAddTelnetPanelMI, FAddWhoisPanelMI, FAddDNSPanelMI};
    for (std::size_t I = 0; I < std::size(kNewTabItems); ++I)
      Others[I]->SetCaption(Text(Tray ? kNewTabItems[I].WindowSlot : kNewTabItems[I].TabSlot));
    FLayoutMI->SetCaption(Text(kSlotLayout));
    FLeftLayoutMI->SetCaption(Text(kSlotLeft));
    FTopLayoutMI->SetCaption(Text(kSlotTop));
    FRightLayoutMI->SetCaption(Text(kSlotRight));
    FBottomLayoutMI->SetCaption(Text(kSlotBottom));
    FLanguagesMI->SetCaption(Text(kSlotLanguages));
    // The pointer is null while the submenu is empty, after a language list that could not be
    // read.
    if (FLanguagesMgrMI != nullptr) FLanguagesMgrMI->SetCaption(Text(kSlotLanguageManager));
    FAppearanceMI->SetCaption(Text(kSlotAppearance) + QStringLiteral("..."));
    FFullScreenMI->SetCaption(Text(kSlotFullScreen));
    FWindowedMI->SetCaption(Text(kSlotWindowed));
    FHelpMI->SetCaption(Text(kSlotHelp));
    FSendSuggestionMI->SetCaption(Text(kSlotSuggestion));
    FSendBugReportMI->SetCaption(Text(kSlotBugReport));
    FForumMI->SetCaption(Text(kSlotForum));
    FContributeMI->SetCaption(Text(kSlotContribute));
    FAboutMI->SetCaption(Text(kSlotAbout));
    FExitMI->SetCaption(Text(kSlotExit));
    FCloseMI->SetCaption(Text(kSlotClose));
  });
}

void TMainMenuManager::ThemeChangeNotification() {
  // The item can be chosen only while styles are enabled; before the menu is built there is no
  // item to change.
  if (FAppearanceMI != nullptr) FAppearanceMI->SetEnabled(AreStylesEnabled());
}

// --- Opening

bool TMainMenuManager::RequestLanguages() {
  const IMainMenuOwner* Owner = MenuOwner();
  TDownloadManager* Manager = Owner != nullptr ? Owner->DownloadManager() : nullptr;
  // The answer comes back as a message to this control's own window, which is why its handle goes
  // along with the request.
  return Manager != nullptr && LanguageListCalls(Manager)->Settings_GetLanguages(Handle());
}

void TMainMenuManager::ShowTabbedFormMenu(const TPoint& aPoint) {
  Guarded("opening the window menu", [&] {
    FMainPopupMenuInTray = false;
    FPoint = aPoint;
    // Closes a menu that is still open, because LanguagesReady is about to change the items it
    // shows.
    HideMenu();
    const IMainMenuOwner* Owner = MenuOwner();
    TDownloadManager* Manager = Owner != nullptr ? Owner->DownloadManager() : nullptr;
    if (Manager == nullptr || FCloseMI == nullptr) return;
    // Exactly one of Close and Exit is shown. If the tray icon is to keep running, the window menu
    // offers Close for the current form; otherwise it offers Exit for the whole program.
    FCloseMI->SetVisible(ManagerSettings(Manager)->KeepTrayBarIconRunning());
    FExitMI->SetVisible(!FCloseMI->Visible());
    // The menu does not open here but in LanguagesReady, at the point stored above.
    RequestLanguages();
  });
}

void TMainMenuManager::ShowTrayIconMenu(const TPoint& aPoint) {
  Guarded("opening the tray menu", [&] {
    FMainPopupMenuInTray = true;
    FPoint = aPoint;
    HideMenu();
    if (FCloseMI == nullptr) return;
    // The tray menu belongs to no window, so it offers Exit whatever the setting says. Both items
    // are set each time, since the window menu may have left them the other way round.
    FCloseMI->SetVisible(false);
    FExitMI->SetVisible(true);
    RequestLanguages();
  });
}

void TMainMenuManager::HideMenu() {
  // EndMenu closes the active menu of the calling thread, so this has to run on the thread that
  // shows the menu.
  if (FPopupMenu != nullptr) EndMenu();
}

void TMainMenuManager::WndProc(TMessage& aMessage) {
  // WParam tells whether the list was read; either way the menu opens. The message ends here and
  // is not passed on to the base class.
  if (aMessage.Msg == SETTINGSDB_LANGUAGES_LOADED_MSG) {
    Guarded("showing the menu", [&] { LanguagesReady(aMessage.WParam != 0); });
    return;
  }
  TWinControlEx::WndProc(aMessage);
}

void TMainMenuManager::LanguagesReady(bool aRead) {
  const IMainMenuOwner* Owner = MenuOwner();
  TDownloadManager* Manager = Owner != nullptr ? Owner->DownloadManager() : nullptr;
  const bool Listed =
      aRead && Manager != nullptr && LanguageListCalls(Manager)->Settings_CopyLanguagesList(FLanguagesList);
  // Drops the languages of an earlier opening, so that a failed read leaves no outdated entries.
  if (!Listed && FLanguagesList) FLanguagesList->ClearAndFree();
  if (FPopupMenu == nullptr) return;
  UpdateTranslation();
  // Asked anew at each opening, since the engine may have become ready after the menu was built;
  // the private item depends on a further ability of the engine.
  FAddHTMLWV2PanelMI->SetVisible(Owner != nullptr && Owner->WVInitialized());
  FAddHTMLWV2PMPanelMI->SetVisible(Owner != nullptr && Owner->WVSupportsControllerOptions());
  const bool FullScreen = Owner != nullptr && Owner->LastFormIsFullScreenTabbed();
  FFullScreenMI->SetVisible(!FullScreen);
  FWindowedMI->SetVisible(FullScreen);
  // The language manager goes with the rest: an unread list leaves the
  // submenu empty.
  FLanguagesMgrMI = nullptr;
  FLanguagesMI->Clear();
  FAppearanceMI->Clear();
  if (Listed) FillLanguages();
  FPopupMenu->SetBiDiMode(bdLeftToRight);

  // These items need a window to act on, so the tray menu disables them while no tabbed form is
  // open.
  TMenuItemEx* const WindowItems[] = {FContributeMI, FSendSuggestionMI, FSendBugReportMI,
                                      FForumMI,      FHelpMI,           FFullScreenMI};
  if (FMainPopupMenuInTray) {
    const TSize Desktop = DesktopSize();
    // The menu opens towards the middle of the desktop: with a width of 1920, a click at X 1900
    // lies beyond 960 and aligns the menu right, while one at 100 aligns it left. The height
    // decides between bottom and top in the same way.
    FPopupMenu->SetAlignment(FPoint.X > Desktop.cx / 2 ? paRight : paLeft);
    FPopupMenu->SetVAlignment(FPoint.Y > Desktop.cy / 2 ? pvaBottom : pvaTop);
    const bool Windows = Owner != nullptr && Owner->HasOpenTabbedForms();
    for (TMenuItemEx* Item : WindowItems) Item->SetEnabled(Windows);
  } else {
    FPopupMenu->SetAlignment(paLeft);
    FPopupMenu->SetVAlignment(pvaTop);
    // The menu follows the tab strip: 2 aligns it right, 3 aligns it to the bottom, and 0 and 1
    // keep the left and top alignment set above.
    const int Side = Manager != nullptr ? ManagerSettings(Manager)->TabPosition() : kTabPositionTop;
    if (Side == kTabPositionRight) FPopupMenu->SetAlignment(paRight);
    if (Side == kTabPositionBottom) FPopupMenu->SetVAlignment(pvaBottom);
    // Needed because an earlier tray menu may have left the shared items disabled.
    for (TMenuItemEx* Item : WindowItems) Item->SetEnabled(true);
  }
  FPopupMenu->PopupEx(FPoint.X, FPoint.Y);
}

void TMainMenuManager::FillLanguages() {
  const IMainMenuOwner* Owner = MenuOwner();
  TDownloadManager* Manager = Owner != nullptr ? Owner->DownloadManager() : nullptr;
  auto Item = TComponent::Create<TMenuItemEx>();
  Item->SetCaption(Text(kSlotLanguageManager));
  Item->OnClick = [this](TObject*) { Raise(OnLanguagesMgr); };
  // The caption is set here directly, since UpdateTranslation has already run for this opening;
  // keeping the pointer lets later translations reach the item.
  FLanguagesMgrMI = static_cast<TMenuItemEx*>(FLanguagesMI->Add(std::move(Item)));
  auto Line = TComponent::Create<TMenuItemEx>();
  Line->SetCaption(QStringLiteral("-"));
  FLanguagesMI->Add(std::move(Line));
  // The entry whose ID equals the current interface language gets the check mark.
  const int Current = Manager != nullptr ? ManagerSettings(Manager)->UILangID() : -1;
  for (int I = 0; I < FLanguagesList->Count(); ++I) {
    const TLanguageItem* Language = (*FLanguagesList)[I];
    auto Entry = TComponent::Create<TMenuItemEx>();
    Entry->SetCaption(Language->Name);
    // The tag carries the language's ID, not its place in the list, and LanguageClick passes it on
    // unchanged.
    Entry->SetTag(Language->ID);
    Entry->SetChecked(Manager != nullptr && Language->ID == Current);
    Entry->OnClick = [this](TObject* aSender) { LanguageClick(aSender); };
    FLanguagesMI->Add(std::move(Entry));
  }
}

// --- Clicks

void TMainMenuManager::NewTabClick(TObject* aSender) {
  // The tag of the clicked item is the whole message. A sender that is no menu item, or an event
  // without a handler, does nothing; the two methods below work the same way.
  const auto* Item = dynamic_cast<const TMenuItem*>(aSender);
  if (Item != nullptr && OnNewTabType) OnNewTabType(this, static_cast<int>(Item->Tag()));
}

void TMainMenuManager::PositionClick(TObject* aSender) {
  const auto* Item = dynamic_cast<const TMenuItem*>(aSender);
  if (Item != nullptr && OnNewTabPosition) OnNewTabPosition(this, static_cast<int>(Item->Tag()));
}

void TMainMenuManager::LanguageClick(TObject* aSender) {
  const auto* Item = dynamic_cast<const TMenuItem*>(aSender);
  if (Item != nullptr && OnLanguageItem) OnLanguageItem(this, static_cast<int>(Item->Tag()));
}

void TMainMenuManager::ExitClick() {
  IMainMenuOwner* Owner = MenuOwner();
  if (Owner == nullptr) return;
  // Set before closing, so that the owner already knows during the close whether Exit came from
  // the tray menu. The flag still describes the menu that was clicked, since it changes only when
  // a menu is opened.
  Owner->SetClosingTrayBarIcon(FMainPopupMenuInTray);
  Owner->CloseMainApplicationForm();
}

void TMainMenuManager::CloseClick() {
  // Closes just the current form, unlike ExitClick, which closes the main form.
  if (IMainMenuOwner* Owner = MenuOwner()) Owner->CloseCurrentTabbedForm();
}
