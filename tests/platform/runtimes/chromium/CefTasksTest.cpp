// Posted tasks, task runners, the program's own threads and waitable events.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QList>
#include <functional>
#include <mutex>
#include <thread>

#include "CefRuntimeTestApp.h"
#include "CefTestStrings.h"
#include "support/CefLedgerFixture.h"

namespace {

// Posts tasks to the runtime's named threads and to threads made with cef_thread_create, then
// checks where, in what order and how often they ran. A TTestTask notes its thread, runs its body
// and counts the run; Give hands a reference to the callee, and Refs back at 1 means that only the
// test's own is left. Tests using named threads need a started TRuntimeScope before they post. The
// tasks live on the test's stack, so a test must wait for their release before it returns.
struct TTestTask : TOwnStruct<cef_task_t> {
  std::function<void()> Body;
  std::atomic<int> Runs{0};
  std::atomic<std::uint64_t> Thread{0};

  explicit TTestTask(std::function<void()> aBody = {}) : Body(std::move(aBody)) {
    // A C function pointer can't carry captures, so the lambda finds its object again from the
    // struct pointer.
    Struct.execute = [](cef_task_t* aSelf) {
      auto* self = ObjectOf<TTestTask>(aSelf);
      self->Thread = ThisThreadId();
      // Tasks made without a body hold an empty std::function, and calling that would throw.
      if (self->Body) self->Body();
      // Counted last, so a nonzero Runs means that the body has finished.
      self->Runs.fetch_add(1);
    };
  }
};

class CefTasks : public TCefLedgerFixture {
 protected:
  TTestApp FApp;
};

// Waits until every task of the thread posted before has run.
void Drain(cef_thread_id_t aThread) {
  TTestTask marker;
  // The marker queues behind the undelayed tasks already posted, so its end implies theirs.
  // Delayed tasks that aren't due yet are not covered.
  ASSERT_TRUE(cef_post_task(aThread, marker.Give()));
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (marker.Refs.load() != 1 && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
  // A task dropped unrun also returns to one reference, so the run count is checked as well.
  ASSERT_EQ(marker.Runs.load(), 1);
}

TEST_F(CefTasks, ATaskRunsOnceOnItsThreadAndIsReleased) {
  TRuntimeScope runtime(FApp);
  ASSERT_TRUE(runtime.Started());
  // Both flags start opposite to what is expected, so a body that never ran can't pass.
  std::atomic<bool> onUi{false}, onIo{true};
  TTestTask task([&] {
    onUi = cef_currently_on(TID_UI) != 0;
    onIo = cef_currently_on(TID_IO) != 0;
  });
  EXPECT_FALSE(cef_currently_on(TID_UI));
  ASSERT_TRUE(cef_post_task(TID_UI, task.Give()));
  Drain(TID_UI);
  EXPECT_EQ(task.Runs.load(), 1);
  EXPECT_TRUE(onUi);
  EXPECT_FALSE(onIo);
  EXPECT_NE(task.Thread.load(), ThisThreadId());
  EXPECT_EQ(task.Refs.load(), 1) << "released after running";
}

TEST_F(CefTasks, DelayedTasksRunAfterTheEarlierUndelayedOnes) {
  TRuntimeScope runtime(FApp);
  ASSERT_TRUE(runtime.Started());
  std::mutex lock;  // guards order
  QList<int> order;
  auto record = [&](int aWhich) {
    // aWhich is captured by value because it ends when record returns; lock and order live on in
    // the test.
    return [&, aWhich] {
      const std::lock_guard guard(lock);
      order << aWhich;
    };
  };
  // The numbers give the expected run order, not the order of posting: 3 is posted second but is
  // due 30 ms later.
  TTestTask first(record(1)), delayed(record(3)), second(record(2));
  ASSERT_TRUE(cef_post_task(TID_IO, first.Give()));
  ASSERT_TRUE(cef_post_delayed_task(TID_IO, delayed.Give(), 30));
  ASSERT_TRUE(cef_post_task(TID_IO, second.Give()));
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (delayed.Runs.load() == 0 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  // Runs rises before the runtime lets go of the task, so the marker gives that release time to
  // happen before the tasks leave scope.
  Drain(TID_IO);
  const std::lock_guard guard(lock);
  EXPECT_EQ(order, QList<int>({1, 2, 3}));
}

TEST_F(CefTasks, RefusedTasksAreReleasedUnrun) {
  // Declared outside the runtime's block, so the tasks outlive it and their counts can be read
  // after shutdown.
  TTestTask unknown, renderer, waiting, late;
  {
    TRuntimeScope runtime(FApp);
    ASSERT_TRUE(runtime.Started());
    EXPECT_FALSE(cef_post_task(static_cast<cef_thread_id_t>(42), unknown.Give()));
    // The browser process has no renderer thread.
    EXPECT_FALSE(cef_post_task(TID_RENDERER, renderer.Give()));
    // This post is accepted, but the task is due in a minute, so shutdown has to release it unrun.
    ASSERT_TRUE(cef_post_delayed_task(TID_FILE_BACKGROUND, waiting.Give(), 60000));
    runtime.Shutdown();
    EXPECT_FALSE(cef_post_task(TID_UI, late.Give()));
    EXPECT_FALSE(cef_currently_on(TID_UI));
  }
  for (const TTestTask* task : {&unknown, &renderer, &waiting, &late}) {
    EXPECT_EQ(task->Runs.load(), 0);
    // The callee takes over the reference even when it refuses the task; if it didn't release it,
    // Refs would stay at 2.
    EXPECT_EQ(task->Refs.load(), 1);
  }
  EXPECT_FALSE(cef_post_task(TID_UI, nullptr));
}

TEST_F(CefTasks, TaskRunnersBelongToTheirThreads) {
  TRuntimeScope runtime(FApp);
  ASSERT_TRUE(runtime.Started());
  EXPECT_EQ(cef_task_runner_get_for_current_thread(), nullptr) << "the test thread is none of the runtime's";
  EXPECT_EQ(cef_task_runner_get_for_thread(TID_RENDERER), nullptr);
  cef_task_runner_t* io = cef_task_runner_get_for_thread(TID_IO);
  ASSERT_NE(io, nullptr);
  EXPECT_TRUE(io->belongs_to_thread(io, TID_IO));
  EXPECT_FALSE(io->belongs_to_thread(io, TID_UI));
  EXPECT_FALSE(io->belongs_to_current_thread(io));
  // Starting at -1 keeps "never ran" apart from a 0 answer.
  std::atomic<int> same{-1}, current{-1};
  TTestTask task([&] {
    cef_task_runner_t* mine = cef_task_runner_get_for_current_thread();
    cef_task_runner_t* named = cef_task_runner_get_for_thread(TID_IO);
    current = mine->belongs_to_current_thread(mine);
    same = mine->is_same(mine, named);  // takes over named's reference
    // is_same uses up only its argument; the runner it is called on still belongs to the caller.
    Release(mine);
  });
  ASSERT_TRUE(io->post_task(io, task.Give()));
  Drain(TID_IO);
  EXPECT_EQ(same.load(), 1);
  EXPECT_EQ(current.load(), 1);
  TTestTask delayed;
  // With a 1 ms delay the task may run or be dropped by the shutdown. Both are fine, so only its
  // references are checked below.
  ASSERT_TRUE(io->post_delayed_task(io, delayed.Give(), 1));
  runtime.Shutdown();
  TTestTask late;
  // A runner may outlive its thread: the pointer stays valid while io holds a reference, but
  // posting fails.
  EXPECT_FALSE(io->post_task(io, late.Give())) << "the thread is gone";
  EXPECT_EQ(late.Refs.load(), 1);
  EXPECT_EQ(delayed.Refs.load(), 1);
  Release(io);
}

TEST_F(CefTasks, AThreadOfTheProgramsOwnRunsTasksUntilItStops) {
  const QString name = "QuillWorker";
  const cef_string_t vname = View(name);
  // The fourth argument makes the thread stoppable, which the stop call below relies on. No
  // TRuntimeScope is made, as such a thread stands apart from the runtime's.
  cef_thread_t* thread = cef_thread_create(&vname, 0, 0, 1, 0);
  ASSERT_NE(thread, nullptr);
  EXPECT_TRUE(thread->is_running(thread));
  cef_task_runner_t* runner = thread->get_task_runner(thread);
  TTestTask task;
  ASSERT_TRUE(runner->post_task(runner, task.Give()));
  // Drain takes the id of a named thread, so this test waits for the task's release by itself.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (task.Refs.load() != 1 && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
  EXPECT_EQ(task.Runs.load(), 1);
  EXPECT_EQ(task.Thread.load(), thread->get_platform_thread_id(thread));
  thread->stop(thread);
  EXPECT_FALSE(thread->is_running(thread));
  TTestTask late;
  EXPECT_FALSE(runner->post_task(runner, late.Give()));
  EXPECT_EQ(late.Refs.load(), 1);
  Release(runner);
  Release(thread);
}

// The program lets go of its thread from a task on that thread: the thread ends by
// itself once the task is done, and its runner is gone only after its last use.
TEST_F(CefTasks, AThreadWhoseLastReferenceGoesInItsOwnTaskEndsAfterTheTask) {
  const QString name = "QuillLastRef";
  const cef_string_t vname = View(name);
  cef_thread_t* thread = cef_thread_create(&vname, 0, 0, 1, 0);
  ASSERT_NE(thread, nullptr);
  // Read now, because the thread object must not be touched once the task that releases it is
  // posted.
  const auto tid = static_cast<pid_t>(thread->get_platform_thread_id(thread));
  cef_task_runner_t* runner = thread->get_task_runner(thread);
  // A task still waiting when the thread ends goes unrun.
  TTestTask waiting;
  ASSERT_TRUE(runner->post_delayed_task(runner, waiting.Give(), 60000));
  // The task takes over the test's only reference to the thread.
  TTestTask task([thread] { Release(thread); });
  ASSERT_TRUE(runner->post_task(runner, task.Give()));
  Release(runner);
  // Linux lists a live thread under this path, so its end can be seen without the thread object.
  const QString entry = QStringLiteral("/proc/self/task/%1").arg(tid);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // Waits for both tasks too, since they are on this stack and must not be in use when the test
  // returns.
  while ((task.Refs.load() != 1 || waiting.Refs.load() != 1 || QFileInfo::exists(entry)) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::yield();
  EXPECT_EQ(task.Runs.load(), 1);
  EXPECT_EQ(task.Refs.load(), 1) << "the task was released";
  EXPECT_EQ(waiting.Runs.load(), 0);
  EXPECT_EQ(waiting.Refs.load(), 1) << "the waiting task was released";
  EXPECT_FALSE(QFileInfo::exists(entry)) << "the thread ended";
}

TEST_F(CefTasks, WaitableEventsResetAutomaticallyOrByHand) {
  TRuntimeScope runtime(FApp);
  ASSERT_TRUE(runtime.Started());
  // The arguments are automatic reset and initial state: this event resets itself and starts
  // unsignalled.
  cef_waitable_event_t* automatic = cef_waitable_event_create(1, 0);
  TTestTask signaller([automatic] { automatic->signal(automatic); });
  ASSERT_TRUE(cef_post_delayed_task(TID_FILE_USER_BLOCKING, signaller.Give(), 10));
  EXPECT_TRUE(automatic->timed_wait(automatic, 5000));
  EXPECT_FALSE(automatic->is_signaled(automatic)) << "the waiter took the signal";
  EXPECT_FALSE(automatic->timed_wait(automatic, 10));
  // The wait can return while the task is still inside signal, so the task must finish before the
  // event is released.
  Drain(TID_FILE_USER_BLOCKING);

  cef_waitable_event_t* manual = cef_waitable_event_create(0, 1);
  EXPECT_TRUE(manual->is_signaled(manual));
  // This wait has no time limit; it returns only because the event was created signalled and
  // doesn't reset itself.
  manual->wait(manual);
  EXPECT_TRUE(manual->is_signaled(manual)) << "stays signalled until reset";
  manual->reset(manual);
  EXPECT_FALSE(manual->timed_wait(manual, 10));
  Release(automatic);
  Release(manual);
}

}  // namespace
