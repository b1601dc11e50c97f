// The real hover timer and the real destructor timers of closed pages, against
// selections and closes on the main thread (run under ThreadSanitizer too).
#include <gtest/gtest.h>

#include <QElapsedTimer>

#include "TabTestSupport.h"

namespace {

class TabThreads : public TTabTest {};

TEST_F(TabThreads, HoverTimerAndDestructionPulsesAgainstMainThreadCloses) {
  auto Form = ShownForm(900, 300);
  auto Pair = std::make_unique<TPair>(*Form, 900, true);
  std::vector<int> IDs;
  for (int I = 0; I < 4; ++I) IDs.push_back(Pair->Add());
  Pair->Header->Handle();
  Pair->Header->SelectTabIdx(0);

  // The timer follows the pointer from tab to tab.
  bool Followed = true;
  for (int Tab = 0; Tab < 3 && Followed; ++Tab) {
    PointAt(*Pair->Header, Tab * 180 + 40, 10);
    Followed = RunQtUntil([&] { return Pair->Header->LastHoverIdx() == Tab; }, 3000);
  }
  EXPECT_TRUE(Followed);

  // Three tabs closed while the timer runs; each page goes at its own pulse.
  QElapsedTimer Clock;
  Clock.start();
  for (int I = 0; I < 3; ++I) {
    PointAt(*Pair->Header, 700 - I * 100, 10);
    Pair->Header->ClosePageID(IDs[I], true, false);
    RunQtUntil([] { return false; }, 30);
  }
  EXPECT_EQ(Pair->Header->TabCount(), 1);
  ASSERT_TRUE(RunQtUntil([&] { return Pair->Body->ClosedPages.size() == 3; }, 6000));
  EXPECT_GE(Clock.elapsed(), 1900);  // not before the pulse
  EXPECT_EQ(Pair->Body->PageListCount(), 1);

  // Freed with its last page waiting and its timer running.
  Pair->Header->ClosePageID(IDs[3], true, false);
  Pair.reset();
  Form.reset();
}

}  // namespace
