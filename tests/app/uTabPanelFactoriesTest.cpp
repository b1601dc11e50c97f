// The program's table of tab panels: every page type whose page takes its panel
// from an area has exactly one row, so a panel left out of the table (or an area
// whose panel never got one) fails here instead of opening an empty tab.
#include <gtest/gtest.h>

#include <map>

#include "app/uTabPanelFactories.h"
#include "ui/pages/uBrowserTabPage.h"
#include "ui/pages/uPageTypes.h"

namespace {

// The legacy pages get their panel with that engine's runtime; the selector and
// text pages make their own. The Chromium and WebView2 pages' panels are their
// tabs' rows.
bool PanelNotAnAreas(int aType) {
  const bool OtherEngine = IsWebPageType(aType) && aType != kPageTypeOwnEngineWeb &&
                           aType != kPageTypeChromiumWeb && aType != kPageTypeChromiumWebPrivate &&
                           aType != kPageTypeWebView2Web && aType != kPageTypeWebView2WebPrivate;
  return OtherEngine || aType == kPageTypeSelector || aType == kPageTypeText;
}

TEST(TabPanelFactories, EveryPageTypeWithAnAreasPanelHasOneRow) {
  std::map<int, int> Rows;
  for (const TTabPanelFactoryRow& Row : TabPanelFactories()) {
    ++Rows[Row.PageType];
    EXPECT_NE(Row.Create, nullptr) << "page type " << Row.PageType;
  }
  for (int Type = kPageTypePlain; Type <= kPageTypeWebView2WebPrivate; ++Type) {
    const bool HasPanelKind = PageFamilyRow(Type) != nullptr && !PanelNotAnAreas(Type);
    const auto Found = Rows.find(Type);
    EXPECT_EQ(Found != Rows.end() ? Found->second : 0, HasPanelKind ? 1 : 0) << "page type " << Type;
  }
}

}  // namespace
