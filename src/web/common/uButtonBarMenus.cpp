// The navigation bar's options, bookmark-options and Tor menus and the page
// indicators of the address box (lock, feed, Tor). Most items only raise an
// event; the web panel and the engine panels do the work.
#include <QFileInfo>
#include <QStringList>

#include "foundation/uMessageBoxes.h"
#include "foundation/uURI.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/ImgList.h"
#include "platform/vcl/Menus.h"
#include "service/manager/uManagerSettings.h"
#include "service/manager/uNetToolsCalls.h"
#include "service/manager/uSpeedDialCalls.h"
#include "service/manager/uWebNavigationCalls.h"
#include "service/settings/uDMSettings.h"
#include "ui/controls/uListBoxEx.h"
#include "ui/controls/uMenuItemEx.h"
#include "ui/controls/uURIEditEx.h"
#include "web/common/uButtonBar.h"

namespace {

constexpr int kOptionsImageSize = 16;

// The place of the chosen file's pattern among the filter's pairs, from 1; 1
// when none matches (the dialog service tells the file, not the pair).
int FilterIndexOf(const QString& aFilter, const QString& aFileName) {
  // A filter alternates names and patterns, so the patterns sit at the odd places. With
  // "Images|*.png;*.jpg|All|*.*", photo.jpg matches at I = 1 and gives 1 / 2 + 1 = 1; notes.txt
  // gets as far as I = 3 and gives 2.
  const QStringList Parts = aFilter.split(u'|');
  // Only the part after the last dot counts, in lower case: A.TAR.GZ is looked up as "*.gz", so a
  // "*.tar.gz" pattern would not match it.
  const QString Suffix = QFileInfo(aFileName).suffix().toLower();
  for (int I = 1; I < Parts.size(); I += 2) {
    for (const QString& Pattern : Parts[I].split(u';')) {
      // The first match wins, and "*.*" takes any file, so a catch-all pair hides the pairs listed
      // after it.
      if (Pattern == QLatin1String("*.*") || Pattern.toLower() == QStringLiteral("*.") + Suffix) return I / 2 + 1;
    }
  }
  return 1;
}

// A range test on the enumerators: the check items must stay in one unbroken run from
// DownloadImages to Silent, with no other item placed between them.
bool IsCheckItem(TConfigItem aItem) {
  return aItem >= TConfigItem::DownloadImages && aItem <= TConfigItem::Silent;
}

}  // namespace

// Builds the options menu from the kConfigMenu table and keeps each item in FConfigItems under its
// Row.Item, where the click and popup code finds it again. Captions, marks and states that can
// change later are renewed by ConfigMenuPopup each time the menu opens.
void TButtonBar::CreateConfigMenu() {
  FImageList = TComponent::CreateOwned<TImageList>(*this);
  FImageList->SetSize(kOptionsImageSize, kOptionsImageSize);
  FConfigPop = TComponent::CreateOwned<TPopupMenu>(*this);
  FConfigPop->SetMenuAnimation(maNone);
  FConfigPop->SetImages(FImageList);
  for (const TMenuRow& Row : kConfigMenu) {
    const auto Kind = static_cast<TConfigItem>(Row.Item);
    const bool SettingsSubmenu = Kind == TConfigItem::ConfigurationSub || Kind == TConfigItem::IntSettings ||
                                 Kind == TConfigItem::AdvSettings;
    // The menu has either the settings submenu or the single Configuration item. With
    // FShowAdvancedCfg on, Configuration is skipped; with it off, ConfigurationSub, IntSettings
    // and AdvSettings are. Other rows pass in both cases.
    if (SettingsSubmenu != FShowAdvancedCfg && (SettingsSubmenu || Kind == TConfigItem::Configuration)) continue;
    // The parent is read from FConfigItems, so a row must come after its parent in the table, and
    // a parent that is skipped above must have its children skipped too.
    TMenuItem& Under = Row.Parent < 0 ? FConfigPop->Items() : *FConfigItems[Row.Parent];
    TMenuItem* Item = AddMenuItem(Under, Row.CaptionSlot, Row.Icon, Row.Tag >= 0 ? Row.Tag : 0);
    Item->SetVisible(!Row.Hidden && (Kind != TConfigItem::SaveAsImage || FShowSaveAsImage));
    Item->SetShortCut(Row.ShortCut);
    FConfigItems[Row.Item] = Item;
    const bool Submenu = Kind == TConfigItem::ConfigurationSub || Kind == TConfigItem::Zoom ||
                         Kind == TConfigItem::DevTools || Kind == TConfigItem::SpeedDial;
    // Rows without a caption and the submenu headers get no click handler. ClearPrivData is left
    // out because it is wired below, either as a plain item or as a submenu.
    if (Row.CaptionSlot != 0 && !Submenu && Kind != TConfigItem::ClearPrivData)
      Item->OnClick = [this, Kind](TObject* Sender) { ConfigItemClick(Kind, Sender); };
  }

  TMenuItem* Clear = FConfigItems[static_cast<int>(TConfigItem::ClearPrivData)];
  // Without the detailed options the item itself clears everything. It is stored in slot 0, so
  // ClearPrivDataItem finds it under kClearPrivDataEverythingTag.
  if (!FShowCleanPrivDataOptions) {
    FClearPrivDataItems.assign(1, Clear);
    Clear->OnClick = [this](TObject*) {
      if (OnClearPrivData) OnClearPrivData(this, kClearPrivDataEverythingTag);
    };
  } else {
    // Set when the kClearCurrentSiteItem row is reached; that row must come before the rows that
    // name a parent, since they are added under this pointer.
    TMenuItem* CurrentSite = nullptr;
    for (const TMenuRow& Row : kClearPrivDataMenu) {
      TMenuItem& Under = Row.Parent < 0 ? *Clear : *CurrentSite;
      TMenuItem* Item = AddMenuItem(Under, Row.CaptionSlot, Row.Icon, Row.Tag >= 0 ? Row.Tag : 0);
      if (Row.Item == kClearCurrentSiteItem) CurrentSite = Item;
      // A row with a negative tag only shapes the menu: it gets neither a click handler nor a
      // slot.
      if (Row.Tag < 0) continue;
      const int Tag = Row.Tag;
      Item->OnClick = [this, Tag](TObject*) {
        if (OnClearPrivData) OnClearPrivData(this, Tag);
      };
      // Slots count from kClearPrivDataEverythingTag. The difference is turned unsigned, so no tag
      // in the table may be below that base. Tags may skip numbers or come in any order: the list
      // grows as needed and the gaps stay nullptr.
      const auto Slot = static_cast<std::size_t>(Tag - kClearPrivDataEverythingTag);
      if (FClearPrivDataItems.size() <= Slot) FClearPrivDataItems.resize(Slot + 1, nullptr);
      FClearPrivDataItems[Slot] = Item;
    }
  }
  RefreshSpeedDial();
  FConfigPop->OnPopup = [this](TObject*) { ConfigMenuPopup(); };
}

// Gives nullptr for a tag outside the list and for a gap within it, so callers must test the
// result. When the detailed options are off, only the first slot exists.
TMenuItem* TButtonBar::ClearPrivDataItem(int aTag) const {
  const int Slot = aTag - kClearPrivDataEverythingTag;
  if (Slot < 0 || Slot >= static_cast<int>(FClearPrivDataItems.size())) return nullptr;
  return FClearPrivDataItems[Slot];
}

// Rebuilds the speed dial submenu with one item for each position, such as 3 rows by 4 columns
// giving #1 to #12 with tags 0 to 11. Without settings the submenu ends up empty. The titles are
// added later, in ConfigMenuPopup.
void TButtonBar::RefreshSpeedDial() {
  TMenuItem* Parent = ConfigItem(TConfigItem::SpeedDial);
  if (Parent == nullptr) return;
  // Removal runs from the end so that the indices still to be visited do not shift.
  for (int I = Parent->Count() - 1; I >= 0; --I) Parent->Remove(Parent->Items(I));
  TDMSettings* S = Settings();
  const int Positions = S != nullptr ? S->SpeedDialRows() * S->SpeedDialCols() : 0;
  for (int P = 0; P < Positions; ++P) {
    TMenuItem* Item = Parent->Add(TComponent::Create<TMenuItemEx>());
    Item->SetCaption(QStringLiteral("#%1").arg(P + 1));
    Item->SetTag(P);
    // The clicked item goes along as the sender; its tag is the position, counted from 0.
    Item->OnClick = [this](TObject* Sender) {
      if (OnAddSpeedDial) OnAddSpeedDial(Sender);
    };
  }
}

// Maps a check item's tag to its event. The array must keep the order of the tags and of the
// TConfigItem run, and the tag is not range-checked: callers must pass one from kFirstCheckTag to
// kLastCheckTag.
const TButtonBarBoolEvent& TButtonBar::CheckItemEvent(int aTag) const {
  const TButtonBarBoolEvent* const Events[] = {&OnDownloadImages, &OnDownloadVideos, &OnDownloadBgSounds,
                                               &OnDownloadActiveX, &OnExecuteActiveX, &OnExecuteScripts,
                                               &OnExecuteJava,     &OnDownloadFrames, &OnOffline,
                                               &OnSilent};
  return *Events[aTag - kFirstCheckTag];
}

void TButtonBar::ShowConfigMenu() {
  HideAllPanels();
  TSpeedButton* B = ConfigBtn();
  if (FConfigPop == nullptr || B == nullptr) return;
  // The button's lower left corner in screen coordinates, so the menu drops down from it.
  const TPoint P = B->ClientToScreen(TPoint{0, B->Height()});
  FConfigPop->Popup(P.X, P.Y);
}

// Brings the menu in line with the current state just before it shows. It dereferences the items
// it looks up, so the rows it names must have been built by CreateConfigMenu.
void TButtonBar::ConfigMenuPopup() {
  const auto Item = [this](TConfigItem aItem) { return ConfigItem(aItem); };
  if (OnGetMIBooleanValue) {
    for (int Tag = kFirstCheckTag; Tag <= kLastCheckTag; ++Tag) {
      // The offset counts tags from 1: tag 1 is DownloadImages, tag 3 the item two places on,
      // which CheckItemEvent must pair with the matching event.
      TMenuItem* Check = Item(static_cast<TConfigItem>(static_cast<int>(TConfigItem::DownloadImages) + Tag - 1));
      // Starts from the present mark, so a handler that leaves the value alone changes nothing.
      bool Value = Check->Checked();
      OnGetMIBooleanValue(this, Tag, Value);
      Check->SetChecked(Value);
      // A check item whose event has no handler would do nothing when clicked, so it is hidden.
      Check->SetVisible(static_cast<bool>(CheckItemEvent(Tag)));
    }
  }
  Item(TConfigItem::ClearPrivData)->SetVisible(FShowClearPrivData);
  Item(TConfigItem::Separator4)->SetVisible(FShowClearPrivData);
  if (TMenuItem* Login = ClearPrivDataItem(18)) Login->SetVisible(FShowDeleteLoginInfo);
  const bool Visible = BrowserVisible();
  for (TConfigItem Each : {TConfigItem::SaveAs, TConfigItem::Print, TConfigItem::Search, TConfigItem::QRCode,
                           TConfigItem::Phishing, TConfigItem::DevTools, TConfigItem::SpeedDial})
    Item(Each)->SetEnabled(Visible);
  // The flag decides whether these items are shown at all; a shown one is then enabled only while
  // the page is visible.
  const std::pair<TConfigItem, bool> Optional[] = {{TConfigItem::Inspect, FInspectEnabled},
                                                   {TConfigItem::PrintPreview, FShowPrintPreview},
                                                   {TConfigItem::PrintToPDF, FShowPrintToPDF},
                                                   {TConfigItem::Zoom, FZoomEnabled},
                                                   {TConfigItem::SaveAsImage, FShowSaveAsImage}};
  for (const auto& [Each, Show] : Optional) {
    Item(Each)->SetVisible(Show);
    if (Show) Item(Each)->SetEnabled(Visible);
  }
  TMenuItem* SpeedDial = Item(TConfigItem::SpeedDial);
  ISpeedDialCalls* Calls = SpeedDialCalls(FDownloadManager);
  TDMSettings* S = Settings();
  if (Calls == nullptr || S == nullptr) return;
  const int Positions = S->SpeedDialRows() * S->SpeedDialCols();
  // The settings may have changed since RefreshSpeedDial built the items, so the smaller count is
  // the limit: with 12 items and 16 positions, only the 12 are captioned.
  for (int P = 0; P < Positions && P < SpeedDial->Count(); ++P) {
    QString Address, Title;
    if (!Calls->GetSpeedDialInfo(P, Address, Title)) Address.clear();
    // The title is preferred, then the address; with neither, the third position reads "#3 ---".
    QString Shown = !Title.isEmpty() ? Title : Address;
    if (Shown.isEmpty()) Shown = QStringLiteral("---");
    SpeedDial->Items(P)->SetCaption(QStringLiteral("#%1 %2").arg(P + 1).arg(Shown));
  }
}

void TButtonBar::ConfigItemClick(TConfigItem aItem, TObject* Sender) {
  const auto Raise = [Sender](const TNotifyEvent& aEvent) {
    if (aEvent) aEvent(Sender);
  };
  // The event gets the opposite of the present mark. The mark itself is not changed here; the next
  // popup asks for the value through OnGetMIBooleanValue.
  if (IsCheckItem(aItem)) {
    const TButtonBarBoolEvent& Event = CheckItemEvent(static_cast<int>(ConfigItem(aItem)->Tag()));
    if (Event) Event(Sender, !ConfigItem(aItem)->Checked());
    return;
  }
  switch (aItem) {
    case TConfigItem::OpenFile: OpenFileClick(Sender); break;
    case TConfigItem::SaveAs: SaveFileClick(Sender); break;
    case TConfigItem::SaveAsImage: Raise(OnSaveAsImage); break;
    // Both raise the same event, as the menu holds only one of the two, depending on
    // FShowAdvancedCfg.
    case TConfigItem::IntSettings:
    case TConfigItem::Configuration: Raise(OnIntSettings); break;
    case TConfigItem::AdvSettings: Raise(OnAdvSettings); break;
    case TConfigItem::Print: Raise(OnPrint); break;
    case TConfigItem::PrintToPDF: Raise(OnPrintToPDF); break;
    case TConfigItem::PrintPreview: Raise(OnPrintPreview); break;
    case TConfigItem::Search:
      HideAllPanels();
      Raise(OnSearch);
      break;
    case TConfigItem::QRCode:
      HideAllPanels();
      Raise(OnQRCodeGenerator);
      break;
    case TConfigItem::Phishing: PhishingClick(); break;
    case TConfigItem::ZoomInc: Raise(OnIncZoom); break;
    case TConfigItem::ZoomDec: Raise(OnDecZoom); break;
    case TConfigItem::ZoomReset: Raise(OnResetZoom); break;
    case TConfigItem::Ping:
      if (INetToolsCalls* Calls = NetToolsCalls(FDownloadManager)) (void)Calls->Ping_PingDomain(PageDomain());
      break;
    case TConfigItem::Whois:
      if (OnWhois) OnWhois(Sender, PageDomain());
      break;
    case TConfigItem::DNS:
      if (OnDNS) OnDNS(Sender, PageDomain());
      break;
    case TConfigItem::Inspect: Raise(OnInspectElement); break;
    default: break;
  }
}

void TButtonBar::OpenFileClick(TObject* Sender) {
  if (FOpenDialog == nullptr || !OnOpenFile) return;
  FOpenDialog->SetFilter(FOpenFileFilter);
  if (!FOpenDialog->Execute(ParentFormHandle())) return;
  const QString FileName = FOpenDialog->FileName();
  // A name that does not exist is dropped without a message.
  if (QFileInfo::exists(FileName)) OnOpenFile(Sender, FileName, FilterIndexOf(FOpenFileFilter, FileName));
}

void TButtonBar::SaveFileClick(TObject* Sender) {
  if (FSaveDialog == nullptr || !OnSaveFile) return;
  FSaveDialog->SetFilter(FSaveFileFilter);
  if (TDMSettings* S = Settings()) FSaveDialog->SetInitialDir(S->DownloadsDir());
  if (!FSaveDialog->Execute(ParentFormHandle())) return;
  const QString FileName = FSaveDialog->FileName();
  if (FileName.isEmpty()) return;
  // An existing file is replaced only after a yes. Without a parent form there is no window to ask
  // from, so the save is given up.
  if (QFileInfo::exists(FileName)) {
    TCustomForm* Form = GetParentForm(this);
    if (Form == nullptr ||
        !AskYesNo(Form->Handle(), Tr(kSlotSavingImageFile),
                  Tr(kSlotFileExists) + QStringLiteral("\r\n\r\n") + Tr(kSlotReplaceIt)))
      return;
  }
  // The index follows from the name's extension, not from the pair picked in the dialog; an
  // extension that no pattern covers is reported as 1.
  OnSaveFile(Sender, FileName, FilterIndexOf(FSaveFileFilter, FileName));
}

void TButtonBar::PhishingClick() {
  HideAllPanels();
  const QString Text = URI().trimmed();
  if (FURIEdt == nullptr || !FNavigationCalls || Text.isEmpty()) return;
  (void)FNavigationCalls->SafeBrowsing_YandexManualCheck(FixURI(Text, kSchemeHttp, false));
}

// Prefers the bar's own host and otherwise parses the address text, fixed up with the http scheme.
// The callers pass the result on without testing it for being empty.
QString TButtonBar::PageDomain() const {
  const QString Domain = Host();
  if (!Domain.isEmpty()) return Domain;
  TURI Parsed;
  Parsed.SetURI(URI());
  Parsed.Fix(kSchemeHttp, false);
  return Parsed.Host();
}

void TButtonBar::CreateBookmarksMenu() {
  FBookmarksMenu = TComponent::CreateOwned<TPopupMenu>(*this);
  FBookmarksMenu->SetMenuAnimation(maNone);
  TMenuItem& Root = FBookmarksMenu->Items();
  TMenuItem* Floating = AddMenuItem(Root, kFloatingSlot, -1, kFloatingTag);
  TMenuItem* Docked = AddMenuItem(Root, kDockedSlot, -1, kDockedTag);
  Floating->SetRadioItem(true);
  Docked->SetRadioItem(true);
  Floating->OnClick = [this](TObject*) { SwitchBookmarks(false); };
  Docked->OnClick = [this](TObject*) { SwitchBookmarks(true); };
  AddMenuItem(Root, 0);
  // Adds a submenu of speeds as radio items whose tag is the speed. The event is held as a pointer
  // to member and looked up at the click, so a handler assigned after the menu is built still
  // works.
  const auto Speeds = [this, &Root](int aSlot, TNotifyEvent TButtonBar::*aEvent) {
    TMenuItem* Sub = AddMenuItem(Root, aSlot);
    for (int Speed = 0; Speed < static_cast<int>(kSpeedSlots.size()); ++Speed) {
      TMenuItem* Item = AddMenuItem(*Sub, kSpeedSlots[Speed], -1, Speed);
      Item->SetRadioItem(true);
      Item->OnClick = [this, aEvent](TObject* Sender) {
        if (this->*aEvent) (this->*aEvent)(Sender);
      };
    }
    return Sub;
  };
  // The order must match TBookmarkItem, by which the popup code indexes. Items(2) is the separator
  // added after the two mode items. A braced list is evaluated left to right, so the animation
  // submenu is added before the auto-navigation one.
  FBookmarkItems = {Floating, Docked, Root.Items(2), Speeds(kAnimationSlot, &TButtonBar::OnAnimationSpeedChange),
                    Speeds(kAutoNavSlot, &TButtonBar::OnAutoNavSpeedChange)};
  FBookmarksMenu->OnPopup = [this](TObject*) { BookmarksMenuPopup(); };
}

void TButtonBar::ShowBookmarksMenu() {
  TSpeedButton* B = BookmarksBtn();
  if (FBookmarksMenu == nullptr || B == nullptr) return;
  HideAllPanels();
  const TPoint P = B->ClientToScreen(TPoint{0, B->Height()});
  FBookmarksMenu->Popup(P.X, P.Y);
}

void TButtonBar::BookmarksMenuPopup() {
  TMenuItem* Floating = FBookmarkItems[static_cast<int>(TBookmarkItem::Floating)];
  TMenuItem* Docked = FBookmarkItems[static_cast<int>(TBookmarkItem::Docked)];
  Docked->SetChecked(FDockedBookmarks);
  Floating->SetChecked(!FDockedBookmarks);
  // A mode without a handler is not offered.
  Floating->SetVisible(static_cast<bool>(OnFloating));
  Docked->SetVisible(static_cast<bool>(OnDocked));
  TMenuItem* Animation = FBookmarkItems[static_cast<int>(TBookmarkItem::Animation)];
  TMenuItem* AutoNav = FBookmarkItems[static_cast<int>(TBookmarkItem::AutoNav)];
  TDMSettings* S = Settings();
  Animation->SetVisible(S != nullptr);
  AutoNav->SetVisible(S != nullptr);
  if (S == nullptr) return;
  const auto CheckSpeed = [](TMenuItem* aSub, int aSpeed) {
    // A stored speed outside 1 to 5 counts as 0, so a 9 marks the item with tag 0.
    if (aSpeed < 1 || aSpeed > 5) aSpeed = 0;
    for (int I = 0; I < aSub->Count(); ++I) aSub->Items(I)->SetChecked(aSub->Items(I)->Tag() == aSpeed);
  };
  CheckSpeed(Animation, S->BookmarkAnimSpeed());
  CheckSpeed(AutoNav, S->BookmarkAutoNavSpeed());
}

void TButtonBar::SwitchBookmarks(bool aDocked) {
  // Choosing the mode already in force does nothing, not even raise the event.
  if (FDockedBookmarks == aDocked) return;
  HideAllPanels();
  // The new state and the button's grouping are set before the event, so its handler already sees
  // the bar in the new mode.
  SetDockedBookmarks(aDocked);
  GroupBookmarksButton();
  const TNotifyEvent& Event = aDocked ? OnDocked : OnFloating;
  if (Event) Event(this);
}

void TButtonBar::CreateTorMenu() {
  FTorPopup = TComponent::CreateOwned<TPopupMenu>(*this);
  FTorPopup->SetMenuAnimation(maNone);
  // Runs parallel to kTorSlots, which must not have more entries than this array; nullptr stands
  // for a row without a click.
  TNotifyEvent TButtonBar::*const Events[] = {&TButtonBar::OnTorShowLog,         &TButtonBar::OnTorShowWarnings,
                                               &TButtonBar::OnTorChangeIP,        &TButtonBar::OnTorRequestBridge,
                                               &TButtonBar::OnTorCheckConnection, nullptr,
                                               &TButtonBar::OnTorConfiguration};
  for (std::size_t I = 0; I < kTorSlots.size(); ++I) {
    TMenuItem* Item = AddMenuItem(FTorPopup->Items(), kTorSlots[I]);
    FTorItems[I] = Item;
    if (Events[I] == nullptr) continue;
    const auto Event = Events[I];
    Item->OnClick = [this, Event](TObject*) {
      if (this->*Event) (this->*Event)(this);
    };
  }
  TMenuItem* Check = FTorItems[static_cast<int>(TTorItem::CheckConnection)];
  // The item is still created so that the places in FTorItems keep matching TTorItem; TorMenuPopup
  // does not change its state.
  Check->SetVisible(false);
  Check->SetEnabled(false);
  FTorPopup->OnPopup = [this](TObject*) { TorMenuPopup(); };
}

// Changing the IP and requesting a bridge need a running Tor connection, and the warnings item
// needs warnings to show. Without a host the items keep their last state.
void TButtonBar::TorMenuPopup() {
  if (FHost == nullptr) return;
  const bool Connected = FHost->TorConnected();
  FTorItems[static_cast<int>(TTorItem::ChangeIP)]->SetEnabled(Connected);
  FTorItems[static_cast<int>(TTorItem::RequestBridge)]->SetEnabled(Connected);
  FTorItems[static_cast<int>(TTorItem::ShowWarnings)]->SetEnabled(FHost->HasTorConnectionWarnings());
}

// The address box holds the lock and feed state. Without a box the getters answer false and a
// value set is lost.
bool TButtonBar::ShowLock() const { return FURIEdt != nullptr && FURIEdt->ShowLock(); }
void TButtonBar::SetShowLock(bool aValue) {
  if (FURIEdt != nullptr) FURIEdt->SetShowLock(aValue);
}
bool TButtonBar::ShowFeed() const { return FURIEdt != nullptr && FURIEdt->ShowFeed(); }
void TButtonBar::SetShowFeed(bool aValue) {
  if (FURIEdt != nullptr) FURIEdt->SetShowFeed(aValue);
}
// Unlike the lock and feed setters, this one also keeps the value in the bar, so it is remembered
// even without an address box.
void TButtonBar::SetShowTor(bool aValue) {
  FShowTor = aValue;
  if (FURIEdt != nullptr) FURIEdt->SetShowTor(aValue);
}
bool TButtonBar::TorEnabled() const { return FURIEdt != nullptr && FURIEdt->TorEnabled(); }
void TButtonBar::SetTorEnabled(bool aValue) {
  if (FURIEdt != nullptr) FURIEdt->SetTorEnabled(aValue);
}

// The Tor indicator is left as it is.
void TButtonBar::HideURIIcons() {
  SetShowFeed(false);
  SetShowLock(false);
}

// Works as a toggle: a click while the feed list is open closes and empties it, otherwise the
// event asks for the feeds. The sender is the address box, not the bar.
void TButtonBar::FeedClick() {
  if (FHost != nullptr && FeedInfoVisible()) {
    FHost->HideFeedInfo(true);
  } else if (OnFeed) {
    OnFeed(FURIEdt);
  }
}

void TButtonBar::ShowFeedPanel(int aItemCount) {
  if (FHost == nullptr) return;
  TListBoxEx* List = FHost->FeedInfoLbx();
  if (List != nullptr && aItemCount > 0) {
    // The count is set before the list is shown, so it opens with its rows in place. A count of
    // zero or less takes the other branch, which closes and clears a list left from before.
    List->SetCount(aItemCount);
    FHost->ShowFeedInfo(AddressListRect());
  } else {
    FHost->HideFeedInfo(true);
  }
}
