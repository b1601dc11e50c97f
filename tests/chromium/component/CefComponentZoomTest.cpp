// The zoom entries over a scripted browser's host, run on the runtime's UI thread as
// the component's zoom tasks run them.
#include <gtest/gtest.h>

#include <vector>

#include "chromium/component/CefComponentFixture.h"
#include "chromium/wrappers/CefScriptedBrowser.h"

namespace {

// Drives one browser component through a table of zoom changes on the runtime's UI thread and
// checks what it reports and what it holds after each. The rows share one core, so each starts
// from the zoom the row before it left and their order matters. RunOnCefUi returns once the change
// has run; only then does the test read the collected percentages and the core's own state.
class CefComponentZoom : public TCefComponentFixture {};

TEST_F(CefComponentZoom, StepsAndPercentagesMoveThroughTheTableAndEveryChangeReportsThePercentage) {
  TChromiumCore core;
  std::vector<double> reported;  // written on the UI thread, read after RunOnCefUi returned
  core.OnZoomPctAvailable = [&](TChromiumCore&, double aPct) { reported.push_back(aPct); };
  // Without a browser nothing happens and nothing is reported.
  ASSERT_TRUE(RunOnCefUi([&] {
    core.DoSetZoomStep(8);
    core.DoReadZoom();
  }));
  EXPECT_TRUE(reported.empty());
  // Step 6 is the 100 % entry, as the later rows show, so the change asked for without a browser
  // left no trace.
  EXPECT_EQ(core.ZoomStep(), 6);
  ASSERT_TRUE(CreateAndWait(core));

  struct TRow {
    const char* Name;
    std::function<void()> Change;
    double Pct;
    int Step;
  };
  // Step 16 stands for a percentage outside the table: 80, 498 and 28 give it, while 90 gives 5. A
  // step from there goes to the next entry in its direction, so 80 goes up to 90 or down to 75.
  // The 5 % changes stop at the ends, 498 + 5 at 500 and 28 - 5 at 25, whereas setting 20 or 600
  // outright is refused. Level 1 is a factor of 1.2.
  const TRow rows[] = {
      {"step 8", [&] { core.DoSetZoomStep(8); }, 125, 8},
      {"step 16 is refused", [&] { core.DoSetZoomStep(16); }, 125, 8},
      {"80 % is no step", [&] { core.DoSetZoomPct(80); }, 80, 16},
      {"up from 80 %", [&] { core.DoUpdateZoomStep(true); }, 90, 5},
      {"back to 80 %", [&] { core.DoSetZoomPct(80); }, 80, 16},
      {"down from 80 %", [&] { core.DoUpdateZoomStep(false); }, 75, 4},
      {"20 % is refused", [&] { core.DoSetZoomPct(20); }, 75, 4},
      {"600 % is refused", [&] { core.DoSetZoomPct(600); }, 75, 4},
      {"step 15", [&] { core.DoSetZoomStep(15); }, 500, 15},
      {"up from the last step", [&] { core.DoUpdateZoomStep(true); }, 500, 15},
      {"498 %", [&] { core.DoSetZoomPct(498); }, 498, 16},
      {"5 % up from 498 %", [&] { core.DoUpdateZoomPct(true); }, 500, 15},
      {"28 %", [&] { core.DoSetZoomPct(28); }, 28, 16},
      {"5 % down from 28 %", [&] { core.DoUpdateZoomPct(false); }, 25, 0},
      {"down from the first step", [&] { core.DoUpdateZoomStep(false); }, 25, 0},
      {"95 %", [&] { core.DoSetZoomPct(95); }, 95, 16},
      {"5 % up from 95 %", [&] { core.DoUpdateZoomPct(true); }, 100, 6},
      {"level 1", [&] { core.DoSetZoomLevel(1); }, 120, 16},
      {"level 0", [&] { core.DoSetZoomLevel(0); }, 100, 6},
      {"read", [&] { core.DoReadZoom(); }, 100, 6},
  };
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.Name);
    // Emptied for each row, so that the size check counts this row's report alone.
    reported.clear();
    ASSERT_TRUE(RunOnCefUi(row.Change));
    ASSERT_EQ(reported.size(), 1u) << "every entry reports once, also when nothing changed";
    EXPECT_DOUBLE_EQ(reported.front(), row.Pct);
    EXPECT_DOUBLE_EQ(core.ZoomPct(), row.Pct);
    EXPECT_EQ(core.ZoomStep(), row.Step);
  }
  EXPECT_TRUE(CloseAndWait(core));
}

}  // namespace
