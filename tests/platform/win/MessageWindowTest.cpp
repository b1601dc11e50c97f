// The filtered message's window: held for a scope, the outer one back after a
// nested hold, none outside.
#include "platform/win/MessageWindow.h"

#include <gtest/gtest.h>

TEST(MessageWindow, AHoldNamesItsWindowAndANestedOneGivesTheOuterBack) {
  EXPECT_EQ(win::FilteredMessageWindow(), 0u);
  {
    const win::TFilteredMessageWindow Outer(0x1234);
    EXPECT_EQ(win::FilteredMessageWindow(), 0x1234u);
    {
      const win::TFilteredMessageWindow Inner(0x5678);
      EXPECT_EQ(win::FilteredMessageWindow(), 0x5678u);
    }
    EXPECT_EQ(win::FilteredMessageWindow(), 0x1234u);
  }
  EXPECT_EQ(win::FilteredMessageWindow(), 0u);
}
