// The owner's zoom and history commands: on the runtime's UI thread they act at once,
// from elsewhere they go there as a task and act after the call returned.
#include <gtest/gtest.h>

#include <mutex>
#include <vector>

#include "chromium/component/CefComponentFixture.h"
#include "chromium/wrappers/CefScriptedBrowser.h"
#include "chromium/wrappers/uCEFNavigationEntry.h"

namespace {

// Sends zoom and history commands to a component and compares the reported percentages, the zoom
// step, the load events and the page titles with what each command should cause. Commands given on
// the test's thread take effect later, so an empty RunOnCefUi follows them as a barrier: it is
// queued behind the command's task and returns once that has run. Page loads take longer and are
// awaited with PumpUntil. Handlers and test run on different threads and share their lists under a
// mutex.
class CefComponentZoomCommands : public TCefComponentFixture {};

// The reported percentages and the threads they came on.
class TZoomReports {
 public:
  // The handler keeps a pointer to this object, which must therefore stay in place for as long as
  // the component can report.
  void Watch(TChromiumCore& aCore) {
    aCore.OnZoomPctAvailable = [this](TChromiumCore&, double aPct) {
      const std::lock_guard lock(FLock);
      FPcts.push_back(aPct);
      FThreads.push_back(std::this_thread::get_id());
    };
  }
  // Returns a copy made under the lock, so the caller can examine it while further reports arrive.
  [[nodiscard]] std::vector<double> Pcts() const {
    const std::lock_guard lock(FLock);
    return FPcts;
  }
  [[nodiscard]] std::vector<std::thread::id> Threads() const {
    const std::lock_guard lock(FLock);
    return FThreads;
  }
  void Clear() {
    const std::lock_guard lock(FLock);
    FPcts.clear();
    FThreads.clear();
  }

 private:
  mutable std::mutex FLock;  // guards both lists
  std::vector<double> FPcts;
  std::vector<std::thread::id> FThreads;
};

TEST_F(CefComponentZoomCommands, OnTheUiThreadTheZoomChangesAtOnceElsewhereOneTaskChangesItLater) {
  TChromiumCore core;
  TZoomReports reports;
  reports.Watch(core);
  core.IncZoomStep();  // not initialised: nothing is posted, nothing changes
  ASSERT_TRUE(RunOnCefUi([] {}));
  EXPECT_TRUE(reports.Pcts().empty());
  ASSERT_TRUE(CreateAndWait(core));

  // On the UI thread: changed before the call returns.
  int stepRightAfter = -1;
  // The step is read inside the same job, before the UI thread could run any posted task, so 7
  // proves the change was immediate.
  ASSERT_TRUE(RunOnCefUi([&] {
    core.IncZoomStep();
    stepRightAfter = core.ZoomStep();
  }));
  EXPECT_EQ(stepRightAfter, 7);
  ASSERT_EQ(reports.Pcts().size(), 1u);
  // The browser starts at 100 %, step 6; one step up is step 7, 110 %, and the next is step 8, 125
  // %.
  EXPECT_NEAR(reports.Pcts().front(), 110, 1e-9);

  // From the test's thread: nothing happens while the UI thread is busy, then one change.
  reports.Clear();
  {
    THeldUiThread held;
    // If the UI thread were not really held, finding the step still at 7 below would prove
    // nothing. The closing brace lets the thread go, so the barrier comes after it.
    ASSERT_TRUE(held.Holding());
    core.IncZoomStep();
    EXPECT_EQ(core.ZoomStep(), 7) << "the task waits for the UI thread";
  }
  ASSERT_TRUE(RunOnCefUi([] {}));
  EXPECT_EQ(core.ZoomStep(), 8);
  ASSERT_EQ(reports.Pcts().size(), 1u) << "one task";
  EXPECT_NEAR(reports.Pcts().front(), 125, 1e-9);
  EXPECT_EQ(reports.Threads().front(), UiThread());
  EXPECT_TRUE(CloseAndWait(core));
}

// The rows build on each other, so their order matters: each command starts from the zoom the row
// before left. Steps 0 to 15 are table entries from 25 % to 500 %, and 16 stands for a percentage
// between entries. From 80 %, step 16, going up gives the next entry, 90 %, and going down gives
// 75 %.
TEST_F(CefComponentZoomCommands, TheCommandsWalkTheZoomTable) {
  TChromiumCore core;
  TZoomReports reports;
  reports.Watch(core);
  ASSERT_TRUE(CreateAndWait(core));
  struct TRow {
    const char* Name;
    std::function<void()> Command;
    // The percentage after the command. SetZoomPct ignores a value outside the table's range, such
    // as 20 or 600, but the moves by 5 stop at its ends: 498 + 5 gives 500, and 28 - 5 gives 25.
    double Pct;
    // The step after the command. It is found from the percentage, however that was reached: 95 +
    // 5 gives 100, which is step 6 again.
    int Step;
  };
  const TRow rows[] = {
      {"80 %", [&] { core.SetZoomPct(80); }, 80, 16},
      {"up from 80 %", [&] { core.IncZoomStep(); }, 90, 5},
      {"80 % again", [&] { core.SetZoomPct(80); }, 80, 16},
      {"down from 80 %", [&] { core.DecZoomStep(); }, 75, 4},
      {"20 % changes nothing", [&] { core.SetZoomPct(20); }, 75, 4},
      {"600 % changes nothing", [&] { core.SetZoomPct(600); }, 75, 4},
      {"498 %", [&] { core.SetZoomPct(498); }, 498, 16},
      {"5 % up from 498 %", [&] { core.IncZoomPct(); }, 500, 15},
      {"up from step 15", [&] { core.IncZoomStep(); }, 500, 15},
      {"28 %", [&] { core.SetZoomPct(28); }, 28, 16},
      {"5 % down from 28 %", [&] { core.DecZoomPct(); }, 25, 0},
      {"down from step 0", [&] { core.DecZoomStep(); }, 25, 0},
      {"95 %", [&] { core.SetZoomPct(95); }, 95, 16},
      {"5 % up from 95 %", [&] { core.IncZoomPct(); }, 100, 6},
      // Percentages that come back a rounding error off their entry are that entry.
      {"110 % is its step", [&] { core.SetZoomPct(110); }, 110, 7},
      {"up from 110 %", [&] { core.IncZoomStep(); }, 125, 8},
      {"33 %", [&] { core.SetZoomPct(33); }, 33, 1},
      {"175 %", [&] { core.SetZoomPct(175); }, 175, 10},
      {"400 %", [&] { core.SetZoomPct(400); }, 400, 14},
      {"500 %", [&] { core.SetZoomPct(500); }, 500, 15},
      {"step 2", [&] { core.SetZoomStep(2); }, 50, 2},
      {"reset the step", [&] { core.ResetZoomStep(); }, 100, 6},
      {"level 1", [&] { core.SetZoomLevel(1); }, 120, 16},
      {"reset the level", [&] { core.ResetZoomLevel(); }, 100, 6},
      {"150 %", [&] { core.SetZoomPct(150); }, 150, 9},
      {"reset the percentage", [&] { core.ResetZoomPct(); }, 100, 6},
      {"read", [&] { core.ReadZoom(); }, 100, 6},
  };
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.Name);
    // Together with the count of 1 below, this ties each report to its own row.
    reports.Clear();
    row.Command();  // from the test's thread: a task
    ASSERT_TRUE(RunOnCefUi([] {}));
    ASSERT_EQ(reports.Pcts().size(), 1u) << "every command reports once, also when nothing changed";
    // Compared with a tolerance because percentages can come back with a small rounding error.
    EXPECT_NEAR(reports.Pcts().front(), row.Pct, 1e-9);
    EXPECT_NEAR(core.ZoomPct(), row.Pct, 1e-9);
    EXPECT_EQ(core.ZoomStep(), row.Step);
  }
  EXPECT_TRUE(CloseAndWait(core));
}

TEST_F(CefComponentZoomCommands, GoingBackAtTheFirstEntryPostsATaskThatDoesNothing) {
  TChromiumCore core;
  std::atomic<int> loads{0};
  core.OnLoadStart = [&](TChromiumCore&, TCefBrowserArg, TCefFrameArg, std::uint32_t) { ++loads; };
  ASSERT_TRUE(CreateAndWait(core));
  ASSERT_TRUE(PumpUntil([&] { return !core.IsLoading(); }));
  ASSERT_TRUE(RunOnCefUi([] {}));
  // Taken only after loading has ended and the UI thread has caught up, so that the first page's
  // own load start is not counted as an effect of the steps.
  const int before = loads.load();
  EXPECT_FALSE(core.CanGoBack());
  ForgetScriptedRecordedCalls();
  ASSERT_TRUE(RunOnCefUi([&] {
    core.GoBack();
    core.GoForward();
  }));  // even on the UI thread the steps go as tasks, run after this call
  ASSERT_TRUE(RunOnCefUi([] {}));
  // A load wrongly started by one of the steps would need a moment to report itself.
  PumpFor(std::chrono::milliseconds(100));
  EXPECT_EQ(loads.load(), before) << "nothing to go back or forward to";
  // Shows that the counter still works, so the unchanged count above means that no load began.
  core.Reload();
  ASSERT_TRUE(PumpUntil([&] { return loads.load() == before + 1; })) << "the reload loads the page again";
  EXPECT_TRUE(CloseAndWait(core));
}

TEST_F(CefComponentZoomCommands, TheHistoryIsVisitedAndStepsBackAndForwardWhereItHasEntries) {
  ASSERT_TRUE(LoadComponentScenario("history.json"));
  TChromiumCore core;
  std::mutex lock;  // guards the two lists below
  QStringList titles;
  QStringList entries;
  core.OnTitleChange = [&](TChromiumCore&, TCefBrowserArg, const QString& aTitle) {
    const std::lock_guard guard(lock);
    titles << aTitle;
  };
  core.OnNavigationVisitorResultAvailable = [&](TChromiumCore&, const TRefPtr<ICefNavigationEntry>& aEntry,
                                                bool aCurrent, int aIndex, int aTotal, bool& aResult) {
    const std::lock_guard guard(lock);
    // Gives for example "Two 1/2*" for the title Two, index 1 and total 2; the star marks the
    // current entry.
    entries << QStringLiteral("%1 %2/%3%4").arg(aEntry->GetTitle()).arg(aIndex).arg(aTotal).arg(aCurrent ? "*" : "");
    // Asks for the next entry; without it the visit would not go on through the list.
    aResult = true;
  };
  // Takes the lock itself, so it must not be called while the lock is held: std::mutex is not
  // recursive.
  const auto lastTitle = [&] {
    const std::lock_guard guard(lock);
    return titles.isEmpty() ? QString() : titles.last();
  };
  ASSERT_TRUE(CreateAndWait(core));
  core.LoadURL(QStringLiteral("https://www.example.test/one.html"));
  // Both the title and the end of loading are awaited, so the next command does not interrupt this
  // page.
  ASSERT_TRUE(PumpUntil([&] { return lastTitle() == QStringLiteral("One") && !core.IsLoading(); }));
  core.LoadURL(QStringLiteral("https://www.example.test/two.html"));
  ASSERT_TRUE(PumpUntil([&] { return lastTitle() == QStringLiteral("Two") && !core.IsLoading(); }));
  ASSERT_TRUE(PumpUntil([&] { return core.CanGoBack(); }));

  core.GetNavigationEntries(false);
  ASSERT_TRUE(PumpUntil([&] {
    const std::lock_guard guard(lock);
    // The current entry is the last one here, as nothing has gone back yet, so its star also marks
    // the end of the visit.
    return entries.size() >= 2 && entries.last().endsWith(QLatin1Char('*'));
  }));
  {
    // The guard has its own block so that the lock is free again before GoBack, whose title event
    // needs it.
    const std::lock_guard guard(lock);
    EXPECT_TRUE(entries.last().startsWith(QStringLiteral("Two "))) << entries.join(' ').toStdString();
    // Emptied so that the single entry awaited later can come only from the second visit.
    entries.clear();
  }
  core.GoBack();
  // The last title was "Two" until now, so this cannot be satisfied before the step back has
  // loaded its page.
  ASSERT_TRUE(PumpUntil([&] { return lastTitle() == QStringLiteral("One") && !core.IsLoading(); }));
  ASSERT_TRUE(PumpUntil([&] { return core.CanGoForward(); }));
  core.GoForward();
  ASSERT_TRUE(PumpUntil([&] { return lastTitle() == QStringLiteral("Two") && !core.IsLoading(); }));
  // With true only the current entry is visited, where false went through the whole list.
  core.GetNavigationEntries(true);
  ASSERT_TRUE(PumpUntil([&] {
    const std::lock_guard guard(lock);
    return entries.size() == 1;
  }));
  {
    const std::lock_guard guard(lock);
    EXPECT_TRUE(entries.first().startsWith(QStringLiteral("Two ")) && entries.first().endsWith(QLatin1Char('*')))
        << entries.join(' ').toStdString();
  }
  EXPECT_TRUE(CloseAndWait(core));
}

}  // namespace
