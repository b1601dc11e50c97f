// Every header that names messages, included together: a number defined twice
// would not compile, and the shared list keeps each number once.
#include <gtest/gtest.h>

#include <vector>

#include "foundation/uEventThread.h"
#include "resources/elements/uChildThread.h"
#include "resources/elements/uOwnerNotices.h"
#include "resources/jobs/uJobSchedulerThread.h"
#include "service/manager/uBookmarkDBThreadLinks.h"
#include "service/manager/uManagerMessages.h"
#include "service/manager/uPingThreadLink.h"
#include "storage/core/uDatabaseThread.h"
#include "storage/core/uMessageNumbers.h"
#include "storage/messages/uMessageDBMessages.h"
#include "storage/settings/uSettingsDBThread.h"

namespace {

TEST(MessageNumbers, EveryNumberIsDefinedOnce) {
  std::vector<win::UINT> Numbers;
#define QUILL_COLLECT(Name, Number) Numbers.push_back(Name);
  QUILL_MESSAGE_NUMBERS(QUILL_COLLECT)
#undef QUILL_COLLECT
  ASSERT_FALSE(Numbers.empty());
  for (std::size_t I = 1; I < Numbers.size(); ++I) EXPECT_LT(Numbers[I - 1], Numbers[I]) << Numbers[I];
  // The numbers that several layers use keep the values their peers send.
  EXPECT_EQ(DB_ADD_JOBS_MSG, 32873u);
  EXPECT_EQ(SETTINGSDB_ADBLOCK_HOSTS_ADDED_MSG, 33378u);
  EXPECT_EQ(DB_CREATING_MSG, 33671u);
  EXPECT_EQ(DM_REFRESH_PROTOCOLS_MSG, 33370u);
  // The event threads' own family stays clear of them.
  for (win::UINT Number : Numbers) {
    EXPECT_NE(Number, EVENT_THREAD_TICK_MSG);
    EXPECT_NE(Number, EVENT_THREAD_READY_MSG);
  }
}

}  // namespace
