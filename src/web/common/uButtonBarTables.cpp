/*
 * Supplies the constant rows for the bar's buttons, its menus and the search engines; nothing here
 * runs over them. A row names its submenu by the Item number in the same table, and a submenu's
 * row stands before its children. The "current site" row breaks the running count with
 * kClearCurrentSiteItem, so its children carry that number as their parent. Sizes come from the
 * header: a surplus row fails to compile, but a missing one is silently filled with zeros, so
 * count and rows must change together.
 */
#include "web/common/uButtonBarTables.h"

#include "platform/vcl/VclTypes.h"

namespace {
// TMenuRow keeps plain ints so that tables with different numberings can share it, and a scoped
// enumeration does not convert to int by itself.
constexpr int I(TConfigItem aItem) { return static_cast<int>(aItem); }
// Item numbers start at 0, so -1 cannot be mistaken for a submenu.
constexpr int kTop = -1;
constexpr TShortCut kNoKey = 0;
}  // namespace

// Reload and Stop share position 2, so both start at x = 2 * 26 + 3 = 55, while Back starts at 3
// and Home at 81. The two narrow rows have no hint and, like Config and Downloads, no position of
// their own.
const std::array<TBarButtonRow, kBarButtonCount> kBarButtons = {{
    {TBarButton::Back, 23, 16, 1142, false, 0},
    {TBarButton::BackHist, 53, 7, 0, true, -1},
    {TBarButton::Forward, 118, 16, 1143, false, 1},
    {TBarButton::Reload, 177, 16, 1144, false, 2},
    {TBarButton::Stop, 168, 16, 1145, false, 2},
    {TBarButton::Home, 125, 16, 871, false, 3},
    {TBarButton::Bookmarks, 28, 16, 118, false, 4},
    {TBarButton::BookmarksOpt, 53, 7, 0, true, -1},
    {TBarButton::Config, 41, 16, 116, false, -1},
    {TBarButton::Downloads, 56, 16, 869, false, -1},
}};

// Rows stand in the order of TConfigItem. ConfigurationSub and Configuration carry the same
// caption slot because they are two forms of one entry. The tags 1 to 10 must stay on
// DownloadImages to Silent, the range that kFirstCheckTag and kLastCheckTag describe; Inspect
// takes 11, just outside it. Its short cut, VK_F1 + 11, is F12. The zoom keys combine scCtrl with
// a key code by OR, and the character '0' doubles as the code of that digit key.
const std::array<TMenuRow, kConfigItemCount> kConfigMenu = {{
    {I(TConfigItem::OpenFile), kTop, 162, 111, -1, kNoKey, false},
    {I(TConfigItem::SaveAs), kTop, 163, 190, -1, kNoKey, false},
    {I(TConfigItem::SaveAsImage), kTop, 1312, 203, -1, kNoKey, false},
    {I(TConfigItem::Separator1), kTop, 0, -1, -1, kNoKey, false},
    {I(TConfigItem::ConfigurationSub), kTop, 164, 200, -1, kNoKey, false},
    {I(TConfigItem::IntSettings), I(TConfigItem::ConfigurationSub), 1345, 200, -1, kNoKey, false},
    {I(TConfigItem::AdvSettings), I(TConfigItem::ConfigurationSub), 1344, 200, -1, kNoKey, false},
    {I(TConfigItem::Configuration), kTop, 164, 200, -1, kNoKey, false},
    {I(TConfigItem::Print), kTop, 166, 167, -1, kNoKey, false},
    {I(TConfigItem::PrintToPDF), kTop, 1373, 155, -1, kNoKey, false},
    {I(TConfigItem::PrintPreview), kTop, 1309, 169, -1, kNoKey, false},
    {I(TConfigItem::Search), kTop, 170, 194, -1, kNoKey, false},
    {I(TConfigItem::QRCode), kTop, 1989, 219, -1, kNoKey, false},
    {I(TConfigItem::Phishing), kTop, 1354, 157, -1, kNoKey, false},
    {I(TConfigItem::Zoom), kTop, 1465, 18, -1, kNoKey, true},
    {I(TConfigItem::ZoomInc), I(TConfigItem::Zoom), 1489, 19, -1, scCtrl | win::VK_OEM_PLUS, false},
    {I(TConfigItem::ZoomDec), I(TConfigItem::Zoom), 1490, 17, -1, scCtrl | win::VK_OEM_MINUS, false},
    {I(TConfigItem::ZoomReset), I(TConfigItem::Zoom), 873, 40, -1, scCtrl | '0', false},
    {I(TConfigItem::Separator2), kTop, 0, -1, -1, kNoKey, false},
    {I(TConfigItem::DevTools), kTop, 1314, 81, -1, kNoKey, false},
    {I(TConfigItem::Ping), I(TConfigItem::DevTools), 167, 158, -1, kNoKey, false},
    {I(TConfigItem::Whois), I(TConfigItem::DevTools), 168, 27, -1, kNoKey, false},
    {I(TConfigItem::DNS), I(TConfigItem::DevTools), 169, 51, -1, kNoKey, false},
    {I(TConfigItem::DownloadImages), I(TConfigItem::DevTools), 1315, -1, 1, kNoKey, true},
    {I(TConfigItem::DownloadVideos), I(TConfigItem::DevTools), 1316, -1, 2, kNoKey, true},
    {I(TConfigItem::DownloadBgSounds), I(TConfigItem::DevTools), 1317, -1, 3, kNoKey, true},
    {I(TConfigItem::DownloadActiveX), I(TConfigItem::DevTools), 1323, -1, 4, kNoKey, true},
    {I(TConfigItem::ExecuteActiveX), I(TConfigItem::DevTools), 1318, -1, 5, kNoKey, true},
    {I(TConfigItem::ExecuteScripts), I(TConfigItem::DevTools), 1319, -1, 6, kNoKey, true},
    {I(TConfigItem::ExecuteJava), I(TConfigItem::DevTools), 1320, -1, 7, kNoKey, true},
    {I(TConfigItem::DownloadFrames), I(TConfigItem::DevTools), 1324, -1, 8, kNoKey, true},
    {I(TConfigItem::Offline), I(TConfigItem::DevTools), 1322, -1, 9, kNoKey, true},
    {I(TConfigItem::Silent), I(TConfigItem::DevTools), 1321, -1, 10, kNoKey, true},
    {I(TConfigItem::Inspect), I(TConfigItem::DevTools), 1480, 133, 11, win::VK_F1 + 11, true},
    {I(TConfigItem::Separator3), kTop, 0, -1, -1, kNoKey, false},
    {I(TConfigItem::SpeedDial), kTop, 1632, 201, -1, kNoKey, false},
    {I(TConfigItem::Separator4), kTop, 0, -1, -1, kNoKey, false},
    {I(TConfigItem::ClearPrivData), kTop, 171, 31, 14, kNoKey, false},
}};

// Item numbers of this table count its own rows.
const std::array<TMenuRow, kClearPrivDataRowCount> kClearPrivDataMenu = {{
    {0, kTop, 1688, 31, 14, kNoKey, false},
    {1, kTop, 0, -1, -1, kNoKey, false},
    {2, kTop, 866, 49, 15, kNoKey, false},
    {3, kTop, 773, 47, 16, kNoKey, false},
    {4, kTop, 1689, 124, 17, kNoKey, false},
    {5, kTop, 1690, 135, 18, kNoKey, false},
    {6, kTop, 0, -1, -1, kNoKey, false},
    {kClearCurrentSiteItem, kTop, 1964, 121, -1, kNoKey, false},
    {8, kClearCurrentSiteItem, 1965, -1, 19, kNoKey, false},
    {9, kClearCurrentSiteItem, 773, -1, 20, kNoKey, false},
    {10, kClearCurrentSiteItem, 1966, -1, 21, kNoKey, false},
    {11, kClearCurrentSiteItem, 1967, -1, 22, kNoKey, false},
    {12, kClearCurrentSiteItem, 1968, -1, 23, kNoKey, false},
    {13, kClearCurrentSiteItem, 1969, -1, 24, kNoKey, false},
    {14, kClearCurrentSiteItem, 1970, -1, 25, kNoKey, false},
    {15, kClearCurrentSiteItem, 1971, -1, 26, kNoKey, false},
    {16, kClearCurrentSiteItem, 1972, -1, 27, kNoKey, false},
    {17, kClearCurrentSiteItem, 1688, -1, 28, kNoKey, false},
}};

// The first slot lies apart from the run 1976 to 1980, so a slot cannot be calculated from the tag
// and has to be looked up: tag 3 gives 1978.
const std::array<int, 6> kSpeedSlots = {1398, 1976, 1977, 1978, 1979, 1980};

// The index follows TTorItem, so ChangeIP (2) reads 1785 and the 0 at index 5 falls on Separator.
// The slots do not ascend, and sorting them would swap captions.
const std::array<int, 7> kTorSlots = {1784, 1791, 1785, 1786, 1787, 0, 164};

// The index is the number the settings keep, with Bing as 2, for example. New engines belong at
// the end: one inserted earlier would shift the meaning of numbers already stored.
// CreateSearchMenu reads the captions as Latin-1, so other characters would come out wrong.
const std::array<const char*, kSearchEngineCount> kSearchEngineCaptions = {
    "Quillmere web search", "Google", "Bing", "Yandex", "Baidu", "Yahoo", "DuckDuckGo", "StartPage", "Qwant",
};
