// The mouse-gesture actions: reached by gesture number under the configuration
// lock, guarded while the service object starts, and the set of gestures in use.
#include <gtest/gtest.h>

#include "service/settings/TestDMSettings.h"

namespace {

// Runs the gesture-action accessors on a new settings object for each test. The environment is
// declared before the settings, so it exists when they are built and outlives them. The tests
// write through the setter that takes a gesture number, then compare the getters, the modified
// flag and the set of recognized gestures derived from the stored actions.
class DMSettingsGestures : public testing::Test {
 protected:
  TSettingsEnvironment Env;
  TTestDMSettings Settings;
};

TEST_F(DMSettingsGestures, OnlyTheStandardGesturesHaveActions) {
  // 0 and 35 lie just outside the range 1 to 34.
  for (const int Gesture : {0, 35, -1}) {
    Settings.SetGestureActions(Gesture, 7);
    EXPECT_EQ(Settings.GetGestureActions(Gesture), 0) << Gesture;
  }
  EXPECT_FALSE(Settings.ConfigModified());
  EXPECT_EQ(Settings.GetGestureActions(1), 1);
  EXPECT_EQ(Settings.GetGestureActions(34), 0);
}

TEST_F(DMSettingsGestures, AChangeIsStoredAndMarkedExceptWhileStartingOrUnchanged) {
  Settings.FakeStatus = DM_STATUS_STARTING_UP;
  Settings.SetGestureActions(5, 11);
  EXPECT_EQ(Settings.GetGestureActions(5), 0);
  EXPECT_FALSE(Settings.ConfigModified());

  Settings.FakeStatus = 0;
  // Gesture 1 holds action 1 by default, so this write changes nothing.
  Settings.SetGestureActions(1, 1);
  EXPECT_FALSE(Settings.ConfigModified());
  Settings.SetGestureActions(34, 11);
  EXPECT_EQ(Settings.GetGestureActions(34), 11);
  EXPECT_EQ(Settings.GestureActions(34), 11);
  EXPECT_TRUE(Settings.ConfigModified());
}

TEST_F(DMSettingsGestures, RecognizedGesturesAreThoseWithAnAction) {
  TStandardGestures Expected;
  Expected.set(1).set(2);
  EXPECT_EQ(Settings.RecognizedGestures(), Expected);
  Settings.SetGestureActions(1, 0);
  Settings.SetGestureActions(2, 0);
  EXPECT_TRUE(Settings.RecognizedGestures().none());
  Settings.SetGestureActions(20, 3);
  EXPECT_EQ(Settings.RecognizedGestures(), TStandardGestures().set(20));
}

}  // namespace
