// The one thread of posted work: in turn, past a work that throws (an empty one is
// not taken), and every work posted before the end has run when the destructor
// returns.
#include <gtest/gtest.h>

#include <mutex>
#include <semaphore>
#include <stdexcept>
#include <thread>
#include <vector>

#include "foundation/uSerialWork.h"

TEST(SerialWorkTest, WorkRunsInTurnOnOneOtherThreadPastAFailure) {
  std::mutex Lock;  // guards Order and Threads
  std::vector<int> Order;
  std::vector<std::thread::id> Threads;
  std::binary_semaphore Gate{0};
  {
    TSerialWork Work;
    // The first work holds the thread until all are posted, so the rest wait in the queue.
    Work.Post([&] { Gate.acquire(); });
    Work.Post({});
    for (int I = 0; I < 50; ++I) {
      Work.Post([&, I] {
        if (I == 10) throw std::runtime_error("a failing work");
        const std::lock_guard Guard(Lock);
        Order.push_back(I);
        Threads.push_back(std::this_thread::get_id());
      });
    }
    Gate.release();
  }
  std::vector<int> Expected;
  for (int I = 0; I < 50; ++I)
    if (I != 10) Expected.push_back(I);
  EXPECT_EQ(Order, Expected);
  ASSERT_FALSE(Threads.empty());
  for (const std::thread::id Thread : Threads) {
    EXPECT_EQ(Thread, Threads.front());
    EXPECT_NE(Thread, std::this_thread::get_id());
  }
}
