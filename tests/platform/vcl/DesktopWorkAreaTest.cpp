// The desktop's work area spans every monitor's, a monitor left of the primary one
// included.
#include <gtest/gtest.h>

#include "platform/vcl/Screens.h"

TEST(DesktopWorkArea, SpansEveryMonitorsWorkArea) {
  SetMonitorsOverride(std::vector<TMonitorInfo>{{TRect{0, 0, 1920, 1080}, TRect{0, 0, 1920, 1040}, true},
                                                {TRect{-1280, 56, 0, 1080}, TRect{-1280, 56, 0, 1080}, false}});
  EXPECT_EQ(DesktopWorkArea(), (TRect{-1280, 0, 1920, 1080}));
  SetMonitorsOverride(std::vector<TMonitorInfo>{});
  EXPECT_EQ(DesktopWorkArea(), (TRect{0, 0, 0, 0}));
  SetMonitorsOverride(std::nullopt);
}
