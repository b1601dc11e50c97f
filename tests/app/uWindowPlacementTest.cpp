// Where a window with a stored rectangle goes on the monitors there are now.
#include <gtest/gtest.h>

#include "app/uWindowPlacement.h"

namespace {

// The primary's work area ends 40 pixels above its bottom edge; the second monitor's work area is
// the whole monitor.
const std::vector<TMonitorInfo> kTwoMonitors = {
    {TRect{0, 0, 1920, 1080}, TRect{0, 0, 1920, 1040}, true},
    {TRect{1920, 0, 3200, 1024}, TRect{1920, 0, 3200, 1024}, false},
};

// Placed edges are the stored right and bottom plus one. A window off every monitor starts at
// least 100 pixels inside the work area's right and bottom edges: left 4000 becomes 1920 - 100 =
// 1820. Its size is kept between 250 and the work area's 1920 by 1040, so 10 by 10 grows to 250 by
// 250.
TEST(WindowPlacement, AWindowOnAMonitorStaysOtherwiseItIsPulledIntoThePrimaryWorkArea) {
  const struct {
    const char* Name;
    TRect Stored;  // inclusive
    TRect Placed;  // exclusive
  } Rows[] = {
      {"on the primary", {100, 100, 899, 699}, {100, 100, 900, 700}},
      {"on the second", {2000, 50, 2599, 549}, {2000, 50, 2600, 550}},
      {"partly on a monitor", {-500, -200, 99, 99}, {-500, -200, 100, 100}},
      {"right of every monitor", {4000, 100, 4599, 599}, {1820, 100, 2420, 600}},
      {"below every monitor", {100, 2000, 699, 2499}, {100, 940, 700, 1440}},
      {"left of every monitor", {-2000, 100, -1401, 699}, {0, 100, 600, 700}},
      {"tiny and away", {5000, 5000, 5009, 5009}, {1820, 940, 2070, 1190}},
      {"larger than the work area", {-5000, -5000, 4999, 4999}, {-5000, -5000, 5000, 5000}},
      {"huge and away", {9000, 9000, 19999, 19999}, {1820, 940, 3740, 1980}},
  };
  for (const auto& Row : Rows)
    EXPECT_EQ(PlaceWindowRect(Row.Stored, kTwoMonitors), Row.Placed) << Row.Name;
}

// Only the step from inclusive to exclusive edges is left.
TEST(WindowPlacement, WithoutMonitorsTheRectangleStays) {
  EXPECT_EQ(PlaceWindowRect(TRect{9000, 9000, 9099, 9099}, {}), (TRect{9000, 9000, 9100, 9100}));
}

}  // namespace
