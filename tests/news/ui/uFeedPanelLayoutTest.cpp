// The feed tab's layout values: the scaled start values, reading them from the
// settings without marking a change, equal values marking nothing, and writing all
// five only after a change.
#include "news/ui/uFeedPanelLayout.h"

#include <gtest/gtest.h>

#include "service/settings/TestDMSettings.h"

namespace {

TEST(FeedPanelLayout, StartValuesAreScaledFromNinetySixDpi) {
  struct Case {
    int Dpi;
    TFeedPanelLayout Expected;
  };
  const Case Cases[] = {{96, {300, 300, 200, 75, 0}}, {144, {450, 450, 300, 113, 0}}};
  for (const Case& c : Cases) {
    const TFeedPanelLayout L = DefaultFeedPanelLayout(c.Dpi);
    EXPECT_EQ(L.FeedSelectorWidth, c.Expected.FeedSelectorWidth) << c.Dpi;
    EXPECT_EQ(L.EnumeratorWidth, c.Expected.EnumeratorWidth) << c.Dpi;
    EXPECT_EQ(L.EnumeratorHeight, c.Expected.EnumeratorHeight) << c.Dpi;
    EXPECT_EQ(L.EnumeratorDateWidth, c.Expected.EnumeratorDateWidth) << c.Dpi;
    EXPECT_EQ(L.PanelArrangement, 0);
  }
}

class FeedPanelLayoutSettings : public testing::Test {
 protected:
  TSettingsEnvironment Environment;
  TTestDMSettings Settings;
  TFeedPanelLayoutValues Values;
};

TEST_F(FeedPanelLayoutSettings, AnUntouchedTabWritesNothingAChangedOneWritesAllFive) {
  Settings.SetFeedEnumeratorHeight(222);
  Settings.SetFeedPanelArrangement(1);
  Values.Load(ReadFeedPanelLayout(Settings));
  EXPECT_FALSE(Values.ConfigChanged());
  EXPECT_EQ(Values.Values().EnumeratorHeight, 222);
  EXPECT_EQ(Values.Values().FeedSelectorWidth, 300);
  // Equal values mark nothing.
  EXPECT_FALSE(Values.SetPanelArrangement(1));
  EXPECT_FALSE(Values.SetEnumeratorHeight(222));
  EXPECT_FALSE(Values.SetEnumeratorDateWidth(75));
  Settings.SetFeedEnumeratorWidth(250);  // someone else's later change survives an untouched tab
  EXPECT_FALSE(SaveFeedPanelLayout(Values, Settings));
  EXPECT_EQ(Settings.FeedEnumeratorWidth(), 250);

  ASSERT_TRUE(Values.SetFeedSelectorWidth(280));
  EXPECT_TRUE(Values.ConfigChanged());
  EXPECT_TRUE(SaveFeedPanelLayout(Values, Settings));
  const TFeedPanelLayout Saved = ReadFeedPanelLayout(Settings);
  EXPECT_EQ(Saved.FeedSelectorWidth, 280);
  EXPECT_EQ(Saved.EnumeratorWidth, 300);  // all five, from the tab's values
  EXPECT_EQ(Saved.EnumeratorHeight, 222);
  EXPECT_EQ(Saved.EnumeratorDateWidth, 75);
  EXPECT_EQ(Saved.PanelArrangement, 1);
  // The mark stays after a save, so the tab's close writes again.
  EXPECT_TRUE(Values.ConfigChanged());
}

}  // namespace
