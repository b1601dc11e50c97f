// The news tab's layout values: the scaled start values, reading them from the
// settings without marking a change, and writing all five only after a change.
#include "news/ui/uNNTPPanelLayout.h"

#include <gtest/gtest.h>

#include "service/settings/TestDMSettings.h"

namespace {

TEST(NNTPPanelLayout, StartValuesAreScaledFromNinetySixDpi) {
  struct Case {
    int Dpi;
    TNNTPPanelLayout Expected;
  };
  const Case Cases[] = {{96, {300, 300, 200, 75, 0}}, {144, {450, 450, 300, 113, 0}}, {120, {375, 375, 250, 94, 0}}};
  for (const Case& c : Cases) {
    const TNNTPPanelLayout L = DefaultNNTPPanelLayout(c.Dpi);
    EXPECT_EQ(L.NewsgroupsWidth, c.Expected.NewsgroupsWidth) << c.Dpi;
    EXPECT_EQ(L.EnumeratorWidth, c.Expected.EnumeratorWidth) << c.Dpi;
    EXPECT_EQ(L.EnumeratorHeight, c.Expected.EnumeratorHeight) << c.Dpi;
    EXPECT_EQ(L.EnumeratorDateWidth, c.Expected.EnumeratorDateWidth) << c.Dpi;
    EXPECT_EQ(L.PanelArrangement, 0);
  }
}

class NNTPPanelLayoutSettings : public testing::Test {
 protected:
  TSettingsEnvironment Environment;
  TTestDMSettings Settings;
  TNNTPPanelModel Model;
};

TEST_F(NNTPPanelLayoutSettings, AnUntouchedTabWritesNothingAMovedSplitterWritesAllFive) {
  // The stored defaults are the start values at the screen's density.
  const TNNTPPanelLayout Stored = ReadNNTPPanelLayout(Settings);
  EXPECT_EQ(Stored.NewsgroupsWidth, 300);
  EXPECT_EQ(Stored.EnumeratorDateWidth, 75);
  Settings.SetNNTPEnumeratorHeight(222);
  Settings.SetNNTPPanelArrangement(1);
  Model.LoadLayout(ReadNNTPPanelLayout(Settings));
  EXPECT_FALSE(Model.ConfigChanged());
  EXPECT_EQ(Model.Layout().EnumeratorHeight, 222);
  // Choosing the arrangement already active saves nothing.
  EXPECT_FALSE(Model.SetPanelArrangement(1));
  Settings.SetNNTPEnumeratorWidth(250);  // someone else's later change must survive an untouched tab
  EXPECT_FALSE(SaveNNTPPanelLayout(Model, Settings));
  EXPECT_EQ(Settings.NNTPEnumeratorWidth(), 250);

  ASSERT_TRUE(Model.SetNewsgroupsWidth(280));
  EXPECT_TRUE(SaveNNTPPanelLayout(Model, Settings));
  const TNNTPPanelLayout Saved = ReadNNTPPanelLayout(Settings);
  EXPECT_EQ(Saved.NewsgroupsWidth, 280);
  EXPECT_EQ(Saved.EnumeratorWidth, 300);  // all five are written, from the tab's values
  EXPECT_EQ(Saved.EnumeratorHeight, 222);
  EXPECT_EQ(Saved.EnumeratorDateWidth, 75);
  EXPECT_EQ(Saved.PanelArrangement, 1);
}

}  // namespace
