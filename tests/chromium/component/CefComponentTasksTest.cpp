// The component's tasks on the runtime's threads: posted, run once and let go, or
// refused and freed; a task outliving its component calls nothing.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <functional>
#include <stdexcept>
#include <thread>
#include <vector>

#include "chromium/component/CefComponentFixture.h"
#include "chromium/component/uCEFTask.h"
#include "chromium/wrappers/CefScriptedBrowser.h"
#include "chromium/wrappers/uCEFCookieVisitor.h"
#include "chromium/wrappers/uCEFLibFunctions.h"
#include "support/LogCapture.h"
#include "support/chromium/RecordingChromiumEvents.h"
#include "support/chromium/TestCefTask.h"

namespace {

// Runs the task classes directly, through CefPostTask and PostCefTask, and through a whole
// component. The fixture's cell leads to a recording event sink and the tasks hold a reference to
// that cell, so FEvents shows which call was made with which arguments, while FCell.use_count()
// shows whether a task still exists. The table from TaskRows feeds the checks that hold for each
// task class in it. Tests that create a browser close it and wait before their component is
// destroyed.
class CefComponentTasks : public TCefComponentFixture {
 protected:
  // Declared before FCell, which is made from its address; members are destroyed in reverse, so
  // the fixture drops its cell reference first.
  TRecordingChromiumEvents FEvents;
  TCefEventsCellRef FCell = MakeCefEventsCell(&FEvents);
};

// Each task class: how to make it over a cell, and the call it makes.
struct TTaskRow {
  // The trace label, and also the start of the warning a failing task must log: this name, then "
  // error : " and the exception's text.
  const char* Where;
  // Called again for each task a test needs, because a task that has run does nothing more.
  std::function<TRefPtr<ICefTask>(const TCefEventsCellRef&)> Make;
  const char* Operation;
  // The arguments as the recorder writes them, as text: 1.5 becomes "1.5" and 80.0 becomes "80".
  QStringList Arguments;
};

std::vector<TTaskRow> TaskRows() {
  // Each lambda has a type of its own; wrapping it here gives the rows one common std::function
  // type.
  auto make = [](auto aMake) { return std::function<TRefPtr<ICefTask>(const TCefEventsCellRef&)>(aMake); };
  return {
      {"TCefUpdatePrefsTask.Execute",
       make([](const TCefEventsCellRef& c) { return TRefPtr<ICefTask>(MakeCounted<TCefUpdatePrefsTask>(c)); }),
       "DoUpdateOwnPreferences",
       {}},
      {"TCefSavePrefsTask.Execute",
       make([](const TCefEventsCellRef& c) { return TRefPtr<ICefTask>(MakeCounted<TCefSavePrefsTask>(c)); }),
       "DoSavePreferences",
       {}},
      {"TCefGenericTask.Execute",
       make([](const TCefEventsCellRef& c) { return TRefPtr<ICefTask>(MakeCounted<TCefGenericTask>(c, 7u)); }),
       "DoExecuteTaskOnCefThread",
       {"7"}},
      {"TCefUpdateZoomStepTask.Execute",
       make([](const TCefEventsCellRef& c) { return TRefPtr<ICefTask>(MakeCounted<TCefUpdateZoomStepTask>(c, true)); }),
       "DoUpdateZoomStep",
       {"true"}},
      {"TCefUpdateZoomPctTask.Execute",
       make([](const TCefEventsCellRef& c) { return TRefPtr<ICefTask>(MakeCounted<TCefUpdateZoomPctTask>(c, false)); }),
       "DoUpdateZoomPct",
       {"false"}},
      {"TCefReadZoomTask.Execute",
       make([](const TCefEventsCellRef& c) { return TRefPtr<ICefTask>(MakeCounted<TCefReadZoomTask>(c)); }),
       "DoReadZoom",
       {}},
      {"TCefSetZoomLevelTask.Execute",
       make([](const TCefEventsCellRef& c) { return TRefPtr<ICefTask>(MakeCounted<TCefSetZoomLevelTask>(c, 1.5)); }),
       "DoSetZoomLevel",
       {"1.5"}},
      {"TCefSetZoomPctTask.Execute",
       make([](const TCefEventsCellRef& c) { return TRefPtr<ICefTask>(MakeCounted<TCefSetZoomPctTask>(c, 80.0)); }),
       "DoSetZoomPct",
       {"80"}},
      {"TCefSetZoomStepTask.Execute",
       make([](const TCefEventsCellRef& c) {
         // A byte must be recorded as the number "9", not as the character with that code.
         return TRefPtr<ICefTask>(MakeCounted<TCefSetZoomStepTask>(c, std::uint8_t{9}));
       }),
       "DoSetZoomStep",
       {"9"}},
      {"TCefBrowserNavigationTask.Execute",
       make([](const TCefEventsCellRef& c) {
         // The recorder writes the enumerator as its number, hence the "4" below.
         return TRefPtr<ICefTask>(MakeCounted<TCefBrowserNavigationTask>(c, TCefBrowserNavigation::bnStopLoad));
       }),
       "DoBrowserNavigation",
       {"4"}},
  };
}

// The calls are cleared once per row and then add up: one from the first task, whose second
// Execute adds none, and one from the failing task, which is recorded although its hook throws.
// The closing count of 2 therefore also proves that repeating the failed task called nothing.
TEST_F(CefComponentTasks, EachTaskCallsItsOperationOnceAndReportsAFailureUnderItsName) {
  for (const TTaskRow& row : TaskRows()) {
    SCOPED_TRACE(row.Where);
    FEvents.ClearCalls();
    const TRefPtr<ICefTask> task = row.Make(FCell);
    task->Execute();
    task->Execute();
    ASSERT_EQ(FEvents.Calls().size(), 1u) << "a second Execute calls nothing";
    EXPECT_EQ(FEvents.Calls()[0].Name, row.Operation);
    EXPECT_EQ(FEvents.Calls()[0].Arguments, row.Arguments);

    // The hook goes in only after the first task's checks. It comes off again before the failing
    // task is repeated, so that the repeat is judged by the call count alone and the next row
    // starts without it.
    FEvents.SetHook([](const QString&) { throw std::runtime_error("boom"); });
    // Must exist before the failing task runs, or its warning would not be captured.
    TLogCapture capture;
    const TRefPtr<ICefTask> failing = row.Make(FCell);
    failing->Execute();
    FEvents.SetHook({});
    EXPECT_EQ(capture.WarningsOf("quill.chromium", QString::fromUtf8(row.Where) + " error : boom").size(), 1);
    failing->Execute();
    EXPECT_EQ(FEvents.Calls().size(), 2u) << "a failed task is finished too";
  }
}

// Covers both ways to have no target: a null cell reference, and a cell cleared after the task was
// made. The second shows that the task looks into its cell when it executes, not when it is
// constructed.
TEST_F(CefComponentTasks, ATaskWhoseCellIsEmptyReturnsWithoutCallingAnything) {
  const TRefPtr<ICefTask> withoutCell(MakeCounted<TCefGenericTask>(TCefEventsCellRef{}, 1u));
  withoutCell->Execute();
  const TRefPtr<ICefTask> task(MakeCounted<TCefGenericTask>(FCell, 2u));
  FCell->Clear();
  task->Execute();
  EXPECT_TRUE(FEvents.Calls().empty());
}

TEST_F(CefComponentTasks, AnAcceptedTaskRunsOnceOnItsThreadAndIsFreedARefusedOneIsFreedUnrun) {
  // The delays of 0 and 50 put the two tasks in a fixed order, which the checks of calls[0] and
  // calls[1] rely on.
  ASSERT_TRUE(PostCefTask<TCefGenericTask>(TID_IO, 0, FCell, 7u));
  ASSERT_TRUE(PostCefTask<TCefGenericTask>(TID_IO, 50, FCell, 8u));
  // Only the posted tasks hold the cell besides the fixture: once both let it go,
  // the runtime freed them.
  ASSERT_TRUE(WaitUntil([&] { return FCell.use_count() == 1; }));
  const std::vector<TChromiumEventCall> calls = FEvents.Calls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].Arguments, QStringList{"7"});
  EXPECT_EQ(calls[1].Arguments, QStringList{"8"});
  for (const TChromiumEventCall& call : calls) EXPECT_EQ(call.Thread, IoThread());

  // A thread the runtime does not have refuses the task, which is freed unrun.
  EXPECT_FALSE(PostCefTask<TCefGenericTask>(static_cast<TCefThreadId>(99), 0, FCell, 9u));
  // Checked without waiting: a refused task has no other owner, so its reference to the cell must
  // be gone when the call returns.
  EXPECT_EQ(FCell.use_count(), 1);
  EXPECT_EQ(FEvents.Calls().size(), 2u);
}

TEST_F(CefComponentTasks, WithoutTheRuntimeLibraryNothingIsPostedAndNoTaskSurvives) {
  // The checks in the loop are EXPECT, not ASSERT, because a fatal failure would return before the
  // library is marked as loaded again.
  SetCefLibLoaded(false);
  for (const TTaskRow& row : TaskRows()) {
    SCOPED_TRACE(row.Where);
    EXPECT_FALSE(CefPostTask(TID_UI, row.Make(FCell)));
    EXPECT_FALSE(CefPostDelayedTask(TID_UI, row.Make(FCell), 10));
  }
  SetCefLibLoaded(true);
  // Ten rows with two refused tasks each make 20 tasks; one that survived would still hold the
  // cell and raise this count.
  EXPECT_EQ(FCell.use_count(), 1);
  EXPECT_TRUE(FEvents.Calls().empty());
}

TEST_F(CefComponentTasks, TheComponentPostsOnlyWhileInitialisedAndKeepsTheNameOfAnEmptySave) {
  // The saves write their files: into a folder of the test's own.
  const QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString early = folder.filePath(QStringLiteral("early.json"));
  const QString prefs = folder.filePath(QStringLiteral("prefs.json"));
  TChromiumCore core;
  std::atomic<int> runs{0};
  core.OnExecuteTaskOnCefThread = [&](TChromiumCore&, std::uint32_t) { runs.fetch_add(1); };
  EXPECT_FALSE(core.ExecuteTaskOnCefThread(TID_UI, 1, 0)) << "not initialised";
  core.SavePreferences(early);
  EXPECT_TRUE(core.PrefsFileName().isEmpty());
  ASSERT_TRUE(CreateAndWait(core));

  core.SavePreferences(prefs);
  EXPECT_EQ(core.PrefsFileName(), prefs);
  // An empty name does not replace the stored one.
  core.SavePreferences(QString());
  EXPECT_EQ(core.PrefsFileName(), prefs);

  // Now the component is initialised and only the library is absent, so the refusals below have a
  // different cause from the early one. Both the immediate and the delayed way of posting are
  // tried.
  SetCefLibLoaded(false);
  EXPECT_FALSE(core.ExecuteTaskOnCefThread(TID_IO, 7, 0));
  EXPECT_FALSE(core.ExecuteTaskOnCefThread(TID_IO, 7, 500));
  core.UpdatePreferences();
  core.SavePreferences(folder.filePath(QStringLiteral("other.json")));
  SetCefLibLoaded(true);
  // An empty job serves as a barrier: work queued on the UI thread before it has run by the time
  // it returns.
  ASSERT_TRUE(RunOnCefUi([] {}));
  EXPECT_EQ(runs.load(), 0);
  EXPECT_TRUE(CloseAndWait(core));
}

TEST_F(CefComponentTasks, ExecuteTaskOnCefThreadRaisesItsEventWithTheIdentifierOnTheIOThread) {
  TChromiumCore core;
  std::mutex lock;  // guards seen
  std::vector<std::pair<std::uint32_t, std::thread::id>> seen;
  core.OnExecuteTaskOnCefThread = [&](TChromiumCore&, std::uint32_t aTaskID) {
    const std::lock_guard guard(lock);
    seen.emplace_back(aTaskID, std::this_thread::get_id());
  };
  ASSERT_TRUE(CreateAndWait(core));
  // Taken before either task is posted, so the time measured below includes the whole delay.
  const auto posted = std::chrono::steady_clock::now();
  // The delayed task is posted first and both carry the identifier 7, so the checks do not depend
  // on which arrives first.
  ASSERT_TRUE(core.ExecuteTaskOnCefThread(TID_IO, 7, 500));
  ASSERT_TRUE(core.ExecuteTaskOnCefThread(TID_IO, 7, 0));
  ASSERT_TRUE(WaitUntil([&] {
    const std::lock_guard guard(lock);
    return seen.size() == 2;
  }));
  // Both events are in only after the delay of 500; the limit of 450 leaves room for timer
  // inaccuracy. If the delay were ignored, both would arrive almost at once and this would fail.
  EXPECT_GE(std::chrono::steady_clock::now() - posted, std::chrono::milliseconds(450));
  const std::lock_guard guard(lock);
  for (const auto& [id, thread] : seen) {
    EXPECT_EQ(id, 7u);
    EXPECT_EQ(thread, IoThread());
  }
  EXPECT_TRUE(CloseAndWait(core));
}

// A component whose cell a test hands to a visitor, as the component's own cookie
// operations do.
class TCellComponent : public TChromiumCore {
 public:
  using TChromiumCore::EventsCell;
};

TEST_F(CefComponentTasks, AComponentFreedBeforeItsDelayedTaskAndItsCookieVisitorRunIsReachedByNeither) {
  auto core = std::make_unique<TCellComponent>();
  std::atomic<int> raised{0};
  core->OnExecuteTaskOnCefThread = [&](TChromiumCore&, std::uint32_t) { raised.fetch_add(1); };
  core->OnCookiesVisited = [&](TChromiumCore&, const TCookie&, int, int, int, bool&, bool&) { raised.fetch_add(1); };
  core->OnCookieVisitorDestroyed = [&](TChromiumCore&, int) { raised.fetch_add(1); };
  ASSERT_TRUE(CreateAndWait(*core));
  // The test's own reference keeps the cell alive after the component, so the visitor still has a
  // cell to look into.
  const TCefEventsCellRef cell = core->EventsCell();
  ASSERT_TRUE(cell);
  // The IO thread waits until the component is gone, however slow the machine.
  std::atomic<bool> holding{false}, released{false};
  ASSERT_TRUE(CefPostTask(TID_IO, MakeCounted<TTestCefTask>([&] {
                            holding.store(true);
                            while (!released.load()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
                          })));
  // The blocking task must be running before the delayed one is posted; otherwise the IO thread
  // might not yet be held.
  ASSERT_TRUE(WaitUntil([&] { return holding.load(); }));
  ASSERT_TRUE(core->ExecuteTaskOnCefThread(TID_IO, 7, 500));
  TRefPtr<ICefCookieVisitor> visitor(MakeCounted<TCefCustomCookieVisitor>(cell, 1));
  // The structure carries a reference of its own, which keeps the visitor alive after the reset
  // below and is given back by the release call further down.
  cef_cookie_visitor_t* visitorData = CefGetData<cef_cookie_visitor_t>(visitor);
  visitor.reset();  // only the runtime holds the visitor now
  // Has to finish while the IO thread is still held, since released is set only after the
  // component is gone.
  ASSERT_TRUE(CloseAndWait(*core));
  core.reset();

  TCookie cookie;
  cookie.name = QStringLiteral("session");
  cookie.value = QStringLiteral("1");
  const cef_cookie_t record = CookieToCefCookie(cookie);
  // Starts as 1 so that the 0 expected afterwards can only have been written by the visitor.
  int deleteCookie = 1;
  EXPECT_EQ(visitorData->visit(visitorData, &record, 0, 1, &deleteCookie), 1) << "without a component: go on";
  EXPECT_EQ(deleteCookie, 0) << "and keep the cookie";
  // Gives back the last reference after the component has gone. OnCookieVisitorDestroyed counts
  // into raised as well, so the visitor's end must also stay silent.
  visitorData->base.release(&visitorData->base);
  released.store(true);
  // A later task on the same thread runs after the component's.
  ASSERT_TRUE(PostCefTask<TCefGenericTask>(TID_IO, 600, FCell, 1u));
  ASSERT_TRUE(WaitUntil([&] { return FEvents.CountOf(QStringLiteral("DoExecuteTaskOnCefThread")) == 1; }));
  EXPECT_EQ(raised.load(), 0);
}

}  // namespace
