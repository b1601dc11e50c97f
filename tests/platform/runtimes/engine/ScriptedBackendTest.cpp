// The scripted backend over two runner threads and a receiver that records what it
// is handed: browsers and frames as the scenario declares them, steps in order on
// their threads, answers checked.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/runtimes/engine/uRunnerThread.h"
#include "platform/runtimes/engine/uScriptedBackend.h"

namespace {

using engine::TStepThread;

// Gives the backend its two threads. Whatever is not UI goes to Io, and the runner's own result is
// passed back, so the backend learns when a thread takes no task.
struct TTwoThreads : engine::IStepThreads {
  std::shared_ptr<engine::TRunnerThread> Ui = std::make_shared<engine::TRunnerThread>(QStringLiteral("ui"));
  std::shared_ptr<engine::TRunnerThread> Io = std::make_shared<engine::TRunnerThread>(QStringLiteral("io"));

  bool Post(TStepThread aThread, std::function<void()> aTask, std::int64_t aDelayMs) override {
    return (aThread == TStepThread::UI ? Ui : Io)->Post(engine::MakeTask(std::move(aTask)), aDelayMs);
  }
};

// Answers each step with its argument "give" and notes where it ran.
struct TNotingReceiver : engine::IStepReceiver {
  // Has to be set before the first step arrives, since Deliver uses it without a check.
  // TPlayground sets it before it makes the backend.
  TTwoThreads* Threads = nullptr;
  // Optional. Runs on the step's thread after the step is noted and with the lock released, so it
  // may call back into the backend.
  std::function<void(int)> AfterStep;
  std::mutex Lock;  // guards Seen
  QStringList Seen;

  bool Deliver(int aBrowser, const engine::TScenarioStep& aStep, engine::TStepRecord& aRecord) override {
    // Returns before anything is noted. Such a step is missing from Seen but still gets a record,
    // marked as not delivered.
    if (aStep.Family == QLatin1String("unknown")) return false;
    // Asks the runners which of them is executing this call instead of trusting the step's own
    // Thread, so a step posted to the wrong thread shows up in Seen. On neither thread it is noted
    // as "?".
    const bool onUi = Threads->Ui->BelongsToCurrentThread(), onIo = Threads->Io->BelongsToCurrentThread();
    {
      const std::lock_guard lock(Lock);
      Seen << QStringLiteral("%1 %2.%3 %4").arg(aBrowser).arg(aStep.Family, aStep.Member,
                                                     onUi ? QStringLiteral("UI") : onIo ? QStringLiteral("IO")
                                                                                        : QStringLiteral("?"));
    }
    // A step without "give" yields an undefined value here, which is no answer at all rather than
    // null.
    aRecord.Answer = aStep.Arguments.value(QLatin1String("give"));
    // Inserting an undefined value into a QJsonObject leaves the key out, so steps without a title
    // have no "seen" in their record.
    aRecord.Out.insert(QStringLiteral("seen"), aStep.Arguments.value(QLatin1String("title")));
    if (AfterStep) AfterStep(aBrowser);
    return true;
  }
};

// The only step of "second" stands first in the file, so playing by file order instead of by
// browser would show. The frames hold a repeated name and an unknown parent, and the last step
// asks for 1 where the receiver gives 0.
constexpr const char* CScenario = R"({
  "browsers": [{"name": "first", "frames": [{"name": "a"}, {"name": "b", "parent": "a"}, {"name": "a"},
                                            {"name": "c", "parent": "nowhere"}]},
               {"name": "second"}],
  "steps": [
    {"browser": "second", "family": "display", "member": "on_title_change", "arguments": {"title": "S"}},
    {"browser": "first", "family": "display", "member": "on_title_change", "arguments": {"title": "F"}},
    {"browser": "first", "thread": "IO", "family": "request", "member": "get_auth_credentials",
     "arguments": {"give": true}, "answer": true},
    {"browser": "first", "family": "unknown", "member": "member"},
    {"browser": "first", "family": "keyboard", "member": "on_key_event", "arguments": {"give": 0}, "answer": 1}
  ]})";

// The scenario above played over two threads (started, or never when aStart is false).
struct TPlayground {
  // Members are destroyed in reverse order, so the playground lets go of the backend before the
  // receiver and the threads that were handed to it. Keep Backend last.
  TTwoThreads Threads;
  TNotingReceiver Receiver;
  std::shared_ptr<engine::TScriptedBackend> Backend;

  explicit TPlayground(bool aStart = true) {
    engine::TScenario scenario;
    QString error;
    EXPECT_TRUE(engine::ParseScenario(CScenario, scenario, error)) << error.toStdString();
    // With aStart false the condition is true at once and Start is never called, which leaves both
    // runners in place but not running.
    EXPECT_TRUE(!aStart || (Threads.Ui->Start() && Threads.Io->Start()));
    Receiver.Threads = &Threads;
    Backend = std::make_shared<engine::TScriptedBackend>(scenario, Receiver, Threads);
  }
  // Tests that read Receiver.Seen without its lock call this first, so that no step is still
  // adding to it.
  void Stop() {
    Threads.Ui->Stop();
    Threads.Io->Stop();
  }
};

TEST(ScriptedBackend, BrowsersGetTheirDeclaredFramesAndPlayTheirStepsInOrderOnTheirThreads) {
  TPlayground playground;
  TNotingReceiver& receiver = playground.Receiver;
  const auto& backend = playground.Backend;

  const int first = backend->CreateBrowser(QStringLiteral("https://first.test/"), 0);
  // The second argument is the opener's id, and 0 stands for none. Browsers take the scenario's
  // entries in the order of creation, so this one becomes "second".
  const int second = backend->CreateBrowser(QStringLiteral("https://second.test/"), first);
  const int third = backend->CreateBrowser(QStringLiteral("https://third.test/"), 0);
  EXPECT_GT(first, 0);
  EXPECT_EQ(second, first + 1);
  EXPECT_EQ(third, second + 1);
  const auto data = backend->Browsers().Find(first);
  ASSERT_TRUE(data);
  // The main frame, then "a" and "b" inside it; a second "a" and an orphan are left out.
  ASSERT_EQ(data->Frames.size(), 3);
  EXPECT_EQ(data->Frames.at(0).Url, QStringLiteral("https://first.test/"));
  EXPECT_EQ(data->Frames.at(0).ParentId, 0);
  EXPECT_EQ(data->Frames.at(1).ParentId, data->Frames.at(0).Id);
  EXPECT_EQ(data->Frames.at(2).ParentId, data->Frames.at(1).Id);
  EXPECT_EQ(backend->Browsers().Find(second)->OpenerId, first);
  // The scenario declares two browsers. A third is still created, with its main frame alone and no
  // steps.
  EXPECT_EQ(backend->Browsers().Find(third)->Frames.size(), 1);

  // Only the first browser has started, so exactly its four steps can be recorded now. Waiting for
  // them before starting the next one fixes the order in which the two browsers appear in the
  // record.
  backend->BrowserStarted(first);
  ASSERT_TRUE(backend->WaitForRecords(4, 5000));
  backend->BrowserStarted(third);  // declares nothing: plays nothing
  backend->BrowserStarted(second);
  // The count covers all browsers: four records from the first and one from the second.
  ASSERT_TRUE(backend->WaitForRecords(5, 5000));
  playground.Stop();

  const QString f = QString::number(first), s = QString::number(second);
  // Four entries for five steps, because the receiver turned down the "unknown" one. It did not
  // stop the steps after it.
  EXPECT_EQ(receiver.Seen, QStringList({f + " display.on_title_change UI", f + " request.get_auth_credentials IO",
                                        f + " keyboard.on_key_event UI", s + " display.on_title_change UI"}));
  const QList<engine::TStepRecord> record = backend->Record();
  ASSERT_EQ(record.size(), 5);
  // "F" is the title of the first browser's step, although the step with "S" comes earlier in the
  // file.
  EXPECT_EQ(record.at(0).Out.value(QLatin1String("seen")).toString(), QStringLiteral("F"));
  EXPECT_TRUE(record.at(1).Delivered);
  EXPECT_TRUE(record.at(1).AnswerMatched);
  EXPECT_FALSE(record.at(2).Delivered) << "a member the receiver does not know";
  EXPECT_FALSE(record.at(3).AnswerMatched) << "answered 0 where 1 was asked for";
  EXPECT_EQ(record.at(4).Browser, second);
}

TEST(ScriptedBackend, ABrowserClosedDuringItsStepsGetsNoMoreAndLeavesTheTable) {
  TPlayground playground;
  TNotingReceiver& receiver = playground.Receiver;
  const auto& backend = playground.Backend;
  // Closes the browser from inside its own step, on the thread that delivers it, while three more
  // of its steps are still to come.
  receiver.AfterStep = [&](int aBrowser) { backend->BrowserClosed(aBrowser); };
  const int first = backend->CreateBrowser(QString(), 0);
  backend->BrowserStarted(first);
  ASSERT_TRUE(backend->WaitForRecords(1, 5000));
  // Here running out of time is the wanted result: the closed browser gets 100 ms in which a
  // second step would have been recorded.
  EXPECT_FALSE(backend->WaitForRecords(2, 100));
  playground.Stop();
  EXPECT_EQ(receiver.Seen.size(), 1);
  EXPECT_FALSE(backend->Browsers().Find(first));
  // The id list is checked besides Find, so a closed browser must not linger in either view of the
  // table.
  EXPECT_TRUE(backend->Browsers().Ids().isEmpty());
}

TEST(ScriptedBackend, StepsEndQuietlyWhenTheThreadsTakeNoTasks) {
  TPlayground playground(false);
  TNotingReceiver& receiver = playground.Receiver;
  const auto& backend = playground.Backend;
  // Nothing runs, so the first step cannot be posted. The call has to return all the same, without
  // a crash or a wait for a thread that will not answer.
  backend->BrowserStarted(backend->CreateBrowser(QString(), 0));
  EXPECT_FALSE(backend->WaitForRecords(1, 50));
  EXPECT_TRUE(receiver.Seen.isEmpty());
}

// A receiver whose "ask" steps hand the owner a callback: the owner answers it later
// from a thread of its own (arguments "answer_after" ms), or never.
struct TAskingReceiver : engine::IStepReceiver {
  // A function rather than a pointer, because the backend's constructor needs the receiver and the
  // two cannot exist at the same moment. The test fills it in once both are made, before any step
  // plays.
  std::function<std::shared_ptr<engine::TScriptedBackend>()> Backend;
  std::mutex Lock;  // guards Seen and Answerers
  QStringList Seen;
  std::vector<std::thread> Answerers;

  // Destroying a std::thread that can still be joined ends the program, so each answerer is waited
  // for here. This also covers a test that leaves early through an ASSERT.
  ~TAskingReceiver() override {
    for (std::thread& answerer : Answerers) answerer.join();
  }
  bool Deliver(int, const engine::TScenarioStep& aStep, engine::TStepRecord& aRecord) override {
    // Held for the whole call, as it covers both lists. An answer given at once therefore reaches
    // the backend with this lock taken.
    const std::lock_guard lock(Lock);
    Seen << aStep.Member;
    // Three cases: 0 answers inside this call, a positive number answers from another thread after
    // that many milliseconds, and a missing argument becomes -1, which is no answer.
    const int after = aStep.Arguments.value(QLatin1String("answer_after")).toInt(-1);
    if (after == 0) {
      Backend()->NoteLaterCall(aRecord.Index, QJsonObject{{"call", "cont"}, {"at", "once"}});
    } else if (after > 0) {
      // Everything is captured by value. The record is a reference that need not outlive this
      // call, so only its index is kept, and the shared pointer keeps the backend alive until the
      // answer is given.
      Answerers.emplace_back([backend = Backend(), index = aRecord.Index, after] {
        std::this_thread::sleep_for(std::chrono::milliseconds(after));
        backend->NoteLaterCall(index, QJsonObject{{"call", "cont"}, {"user", "quill"}});
      });
    }
    return true;
  }
};

TEST(ScriptedBackend, AStepWaitsForTheOwnersLaterAnswerFromAnotherThreadButNeverForever) {
  engine::TScenario scenario;
  QString error;
  ASSERT_TRUE(engine::ParseScenario(R"({"browsers": [{"name": "page"}], "steps": [
      {"browser": "page", "family": "f", "member": "later", "arguments": {"answer_after": 30}, "wait": 5000},
      {"browser": "page", "family": "f", "member": "after_later"},
      {"browser": "page", "family": "f", "member": "at_once", "arguments": {"answer_after": 0}, "wait": 5000},
      {"browser": "page", "thread": "IO", "family": "f", "member": "never", "wait": 50},
      {"browser": "page", "family": "f", "member": "last"}]})",
                                    scenario, error))
      << error.toStdString();
  TTwoThreads threads;
  ASSERT_TRUE(threads.Ui->Start() && threads.Io->Start());
  // Declared after the threads and before the backend. The test's own backend pointer thus goes
  // first, and the receiver then joins its answerers.
  TAskingReceiver receiver;
  const auto backend = std::make_shared<engine::TScriptedBackend>(scenario, receiver, threads);
  // Must come before BrowserStarted: the first step calls Backend, and calling an empty
  // std::function throws.
  receiver.Backend = [&] { return backend; };
  const auto started = std::chrono::steady_clock::now();
  backend->BrowserStarted(backend->CreateBrowser(QString(), 0));
  ASSERT_TRUE(backend->WaitForRecords(5, 5000));
  const auto took = std::chrono::steady_clock::now() - started;
  threads.Ui->Stop();
  threads.Io->Stop();
  // 30 ms until the answer to "later" plus the full 50 ms that "never" waits in vain make 80.
  // Starting a step before the previous wait has ended would take less.
  EXPECT_GE(took, std::chrono::milliseconds(80)) << "the first step waited for its answer, the fourth its time";
  // Well below the 5000 ms that "later" and "at_once" allow, so an answer must end the wait and
  // not merely be noted while the time runs out.
  EXPECT_LT(took, std::chrono::milliseconds(3000));
  {
    const std::lock_guard lock(receiver.Lock);
    EXPECT_EQ(receiver.Seen, QStringList({"later", "after_later", "at_once", "never", "last"}));
  }
  const QList<engine::TStepRecord> record = backend->Record();
  ASSERT_EQ(record.size(), 5);
  // The recorded call carries the object passed from the answerer's thread, which ties the answer
  // to the step through its index.
  EXPECT_EQ(record.at(0).Later, QJsonArray({QJsonObject{{"call", "cont"}, {"user", "quill"}}}));
  EXPECT_FALSE(record.at(0).Unanswered);
  EXPECT_EQ(record.at(2).Later.size(), 1) << "an answer inside the member ends the wait at once";
  EXPECT_TRUE(record.at(3).Later.isEmpty());
  // Set because the step asked for a wait and the time passed with no call. The step after it
  // still ran, so a missing answer delays the scenario but does not stop it.
  EXPECT_TRUE(record.at(3).Unanswered);
  // This step asked for no wait, so having no later call does not count as unanswered.
  EXPECT_FALSE(record.at(4).Unanswered);
  // A later answer to a step no longer waiting is still recorded, once.
  backend->NoteLaterCall(0, QJsonObject{{"call", "cancel"}});
  // The first answer stays and the new one is added behind it, so the list shows each call made
  // for the step.
  EXPECT_EQ(backend->Record().at(0).Later.size(), 2);
  // There are five records, so index 99 belongs to none. The test only asks that the call returns
  // without harm.
  backend->NoteLaterCall(99, QJsonObject{{"call", "cancel"}});
}

}  // namespace
