// The mail engine's spread work: every item once, what the workers wrote seen by
// the caller after Finish (under the thread sanitizer the hand-overs both ways must
// be ones it sees: plain slots, no lock), and a work left unfinished waits for the
// items under way.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "foundation/uSpreadWork.h"

namespace {

TEST(SpreadWork, EveryItemIsDoneOnceAndTheCallerSeesWhatTheWorkersWrote) {
  for (const qsizetype Count : {0, 1, 31, 32, 1000, 20000}) {
    SCOPED_TRACE(Count);
    // Written by the caller before the work starts, read by the workers.
    std::vector<qsizetype> Input(static_cast<std::size_t>(Count));
    for (qsizetype I = 0; I < Count; ++I) Input[static_cast<std::size_t>(I)] = I * 7 + 1;
    std::vector<qsizetype> Output(Input.size(), 0);
    std::vector<int> Times(Input.size(), 0);
    TSpreadWork Work(Count, [&](qsizetype aItem) {
      const auto Index = static_cast<std::size_t>(aItem);
      Output[Index] = Input[Index] * 3;
      ++Times[Index];
    });
    Work.Finish();
    for (std::size_t I = 0; I < Input.size(); ++I) {
      ASSERT_EQ(Times[I], 1) << "item " << I;
      ASSERT_EQ(Output[I], Input[I] * 3) << "item " << I;
    }
  }
}

TEST(SpreadWork, WorkLeftUnfinishedWaitsForTheItemsBegunAndDoesEachAtMostOnce) {
  constexpr qsizetype kCount = 4096;
  std::vector<int> Times(kCount, 0);
  std::atomic<bool> Stop{false};
  std::atomic<int> Running{0};
  {
    TSpreadWork Work(kCount, [&](qsizetype aItem) {
      ++Running;
      // Held until the work is being let go, so that items are under way then.
      while (!Stop.load()) std::this_thread::yield();
      ++Times[static_cast<std::size_t>(aItem)];
      --Running;
    });
    Stop.store(true);
  }
  EXPECT_EQ(Running.load(), 0);
  for (const int Done : Times) ASSERT_LE(Done, 1);
}

}  // namespace
