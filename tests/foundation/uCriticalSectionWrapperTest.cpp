#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "foundation/uCriticalSectionWrapper.h"

TEST(CriticalSectionWrapper, EnterAfterTearDownIsRefusedAndLeaveDoesNothing) {
  TCriticalSectionWrapper cs;
  cs.MarkDestroyed();
  EXPECT_FALSE(cs.Enter());
  cs.Leave();
  EXPECT_FALSE(cs.Initialized());
}
