#pragma once
// The navigation bar's fixed tables: its ten buttons, the rows of its menus
// (caption slots, icons, tags, short cuts) and the search engines' captions.
// The bar builds its buttons and menus from them, in their order.
#include <array>
#include <cstdint>

#include "platform/vcl/Menus.h"

// The ten buttons, in the order the bar makes them.
enum class TBarButton : std::uint8_t {
  Back,
  BackHist,
  Forward,
  Reload,
  Stop,
  Home,
  Bookmarks,
  BookmarksOpt,
  Config,
  Downloads,
};
constexpr int kBarButtonCount = 10;

struct TBarButtonRow {
  TBarButton Button;
  int Icon;
  int GlyphSize;  // square, logical pixels
  int HintSlot;   // 0: no hint
  // The narrow arrow buttons sit against the button before them.
  bool Narrow;
  // Place in the first layout: x = Position * 26 + 3, before the layout moves
  // it; -1 for the buttons placed after another one.
  int Position;
};
extern const std::array<TBarButtonRow, kBarButtonCount> kBarButtons;

// The options menu's entries. Sub-entries follow their submenu.
enum class TConfigItem : std::uint8_t {
  OpenFile,
  SaveAs,
  SaveAsImage,
  Separator1,
  ConfigurationSub,  // the submenu, when the advanced settings show
  IntSettings,
  AdvSettings,
  Configuration,  // the plain item, when they do not
  Print,
  PrintToPDF,
  PrintPreview,
  Search,
  QRCode,
  Phishing,
  Zoom,
  ZoomInc,
  ZoomDec,
  ZoomReset,
  Separator2,
  DevTools,
  Ping,
  Whois,
  DNS,
  DownloadImages,
  DownloadVideos,
  DownloadBgSounds,
  DownloadActiveX,
  ExecuteActiveX,
  ExecuteScripts,
  ExecuteJava,
  DownloadFrames,
  Offline,
  Silent,
  Inspect,
  Separator3,
  SpeedDial,
  Separator4,
  ClearPrivData,
};
constexpr int kConfigItemCount = 38;

struct TMenuRow {
  int Item;         // the table's own enumeration value
  int Parent;       // -1: a top entry, else the Item of its submenu
  int CaptionSlot;  // 0: a separator
  int Icon;         // -1: none
  int Tag;          // -1: none
  TShortCut ShortCut;
  bool Hidden;  // made invisible
};
extern const std::array<TMenuRow, kConfigItemCount> kConfigMenu;

// The check items DownloadImages ... Silent carry the tags 1 to 10.
constexpr int kFirstCheckTag = 1;
constexpr int kLastCheckTag = 10;

// "Clear private data" as a submenu; Parent -1 is the submenu itself, 99 the
// "Current web site" submenu.
constexpr int kClearCurrentSiteItem = 99;
constexpr int kClearPrivDataRowCount = 18;
extern const std::array<TMenuRow, kClearPrivDataRowCount> kClearPrivDataMenu;
constexpr int kClearPrivDataEverythingTag = 14;

// The bookmark-options menu: the two modes, then two submenus of six speeds.
enum class TBookmarkItem : std::uint8_t { Floating, Docked, Separator, Animation, AutoNav };
constexpr int kFloatingTag = 12;
constexpr int kDockedTag = 13;
constexpr int kFloatingSlot = 1377;
constexpr int kDockedSlot = 1378;
constexpr int kAnimationSlot = 1975;
constexpr int kAutoNavSlot = 2031;
extern const std::array<int, 6> kSpeedSlots;  // tags 0 to 5

// The Tor menu, in order; 0 a separator.
enum class TTorItem : std::uint8_t { ShowLog, ShowWarnings, ChangeIP, RequestBridge, CheckConnection, Separator, Config };
extern const std::array<int, 7> kTorSlots;

// The customisation menu: one check item per setting, in order.
enum class TCustomizationItem : std::uint8_t { Back, Forward, Reload, Home, Downloads, Search };
constexpr int kFirstCustomizationSlot = 1766;
constexpr int kCustomizationItemCount = 6;

// The search engines' captions (not translated), by SelectedSearchEngine.
constexpr int kSearchEngineCount = 9;
extern const std::array<const char*, kSearchEngineCount> kSearchEngineCaptions;

// Translation slots of the bar's texts.
constexpr int kSlotHTMLFiles = 645;
constexpr int kSlotInternetShortcuts = 1621;
constexpr int kSlotAllFiles = 580;
constexpr int kSlotWebsiteAddress = 1339;
constexpr int kSlotPrivateMode = 1622;
constexpr int kSlotSearch = 1340;
constexpr int kSlotSavingImageFile = 398;
constexpr int kSlotFileExists = 399;
constexpr int kSlotReplaceIt = 400;

// Icons of the address and search boxes' zones.
constexpr int kIconStar = 5;
constexpr int kIconDefaultFavIcon = 121;
constexpr int kIconHat = 170;
constexpr int kIconLock = 142;
constexpr int kIconFeed = 83;
constexpr int kIconTor = 210;
constexpr int kIconLoupe = 194;
