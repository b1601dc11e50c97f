// Calls handed from threads of ours to a Qt object's thread: each runs there once, in
// the order of posting and in its place among the thread's other posted events; calls
// still waiting when the receiver goes are destroyed unrun, also when a call of the
// receiver destroys it, and calls to an object of an ended thread are never run. Under the thread sanitizer these run with no report.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QObject>
#include <QStringList>
#include <QThread>
#include <QTimer>
#include <memory>
#include <thread>
#include <vector>

#include "platform/runtimes/engine/uQueuedCalls.h"
#include "platform/runtimes/engine/uWaitableEvent.h"

namespace {

// Only for a call that never comes: the tests end on the calls themselves.
constexpr int CGiveUpMs = 30000;

// Looks at every object that gets an event, as the program's input hooks do: the
// objects that carry the calls to the main thread must be seen made there first.
class TLookingFilter final : public QObject {
 public:
  bool eventFilter(QObject* aWatched, QEvent*) override {
    (void)aWatched->isWindowType();
    return false;
  }
};

class QueuedCalls : public testing::Test {
 protected:
  int FArgc = 0;
  QCoreApplication FApp{FArgc, nullptr};
};

TEST_F(QueuedCalls, CallsFromAThreadOfOursRunOnTheReceiversThreadOnceInOrder) {
  constexpr int CCalls = 200;
  TLookingFilter filter;
  FApp.installEventFilter(&filter);
  QObject receiver;
  QEventLoop loop;
  QTimer::singleShot(CGiveUpMs, &loop, &QEventLoop::quit);
  // What each call carries is made on the posting thread and read on the receiver's.
  std::vector<int> ran;
  std::vector<QThread*> threads;
  std::thread poster([&] {
    for (int i = 0; i < CCalls; ++i)
      engine::QueueCall(receiver, [&, carried = std::make_shared<int>(i)] {
        ran.push_back(*carried);
        threads.push_back(QThread::currentThread());
        if (static_cast<int>(ran.size()) == CCalls) loop.quit();
      });
  });
  loop.exec();
  poster.join();
  ASSERT_EQ(ran.size(), std::size_t{CCalls});
  for (int i = 0; i < CCalls; ++i) {
    EXPECT_EQ(ran[i], i);
    EXPECT_EQ(threads[i], FApp.thread());
  }
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(ran.size(), std::size_t{CCalls}) << "a call ran twice";
}

TEST_F(QueuedCalls, ACallKeepsItsPlaceAmongTheThreadsOtherPostedEvents) {
  QObject receiver;
  QStringList order;
  engine::QueueCall(receiver, [&] { order << QStringLiteral("first call"); });
  QMetaObject::invokeMethod(&receiver, [&] { order << QStringLiteral("Qt's call"); }, Qt::QueuedConnection);
  engine::QueueCall(receiver, [&] { order << QStringLiteral("second call"); });
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(order, (QStringList{"first call", "Qt's call", "second call"}));
}

TEST_F(QueuedCalls, ACallToAnObjectOfAQtThreadRunsOnThatThread) {
  QThread worker;
  QObject receiver;
  receiver.moveToThread(&worker);
  worker.start();
  engine::TWaitableEvent done(true, false);
  QThread* ranOn = nullptr;
  std::thread poster([&] {
    engine::QueueCall(receiver, [&] {
      ranOn = QThread::currentThread();
      done.Signal();
    });
  });
  poster.join();
  ASSERT_TRUE(done.TimedWait(CGiveUpMs));
  worker.quit();
  worker.wait();
  EXPECT_EQ(ranOn, &worker);
}

// How the receiver goes before its calls ran.
enum class TGone { BeforeTheLoopRuns, InItsOwnCall, AfterItsThreadEnded };

class QueuedCallsDropped : public QueuedCalls, public testing::WithParamInterface<TGone> {};

TEST_P(QueuedCallsDropped, CallsStillWaitingWhenTheReceiverGoesAreDestroyedUnrun) {
  QThread worker;
  auto receiver = std::make_unique<QObject>();
  if (GetParam() == TGone::AfterItsThreadEnded) {
    receiver->moveToThread(&worker);
    worker.start();
    worker.quit();
    worker.wait();
  }
  const auto held = std::make_shared<int>(0);
  int ran = 0;
  std::thread poster([&] {
    if (GetParam() == TGone::InItsOwnCall)
      engine::QueueCall(*receiver, [&] {
        ++ran;
        receiver.reset();
      });
    for (int i = 0; i < 3; ++i) engine::QueueCall(*receiver, [&ran, held] { ++ran; });
  });
  poster.join();
  // Calls to an object of an ended thread are dropped at once.
  EXPECT_EQ(held.use_count(), GetParam() == TGone::AfterItsThreadEnded ? 1 : 4);
  if (GetParam() != TGone::InItsOwnCall) receiver.reset();
  QCoreApplication::sendPostedEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(ran, GetParam() == TGone::InItsOwnCall ? 1 : 0);
  EXPECT_EQ(held.use_count(), 1) << "a call not run still holds what it carried";
  // A later object (perhaps at the freed one's address) gets its own calls.
  QObject next;
  bool nextRan = false;
  engine::QueueCall(next, [&] { nextRan = true; });
  QCoreApplication::sendPostedEvents();
  EXPECT_TRUE(nextRan);
}

INSTANTIATE_TEST_SUITE_P(Gone, QueuedCallsDropped,
                         testing::Values(TGone::BeforeTheLoopRuns, TGone::InItsOwnCall, TGone::AfterItsThreadEnded),
                         [](const testing::TestParamInfo<TGone>& aInfo) {
                           switch (aInfo.param) {
                             case TGone::BeforeTheLoopRuns: return "BeforeTheLoopRuns";
                             case TGone::InItsOwnCall: return "InItsOwnCall";
                             case TGone::AfterItsThreadEnded: return "AfterItsThreadEnded";
                           }
                           return "";
                         });

}  // namespace
