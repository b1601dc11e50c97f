// The feed tab's failure codes (text, caption and the task each ends) and the task
// each reply of the feed thread ends.
#include "news/ui/uFeedPanelStatus.h"

#include <gtest/gtest.h>

#include "news/feeds/uFeedMessages.h"

namespace {

TEST(FeedPanelStatus, EveryFailureCodeHasItsTextCaptionAndTask) {
  struct Case {
    int Code;
    const char* Text;
    int Bit;
  };
  const Case Cases[] = {
      {1, "There was an error loading the feed subscriptions.", 0},
      {2, "There was an error deleting the feed subscription.", 1},
      {3, "There was an error deleting the folder.", 2},
      {4, "There was an error creating the new folder.", 3},
      {5, "There was an error editing the folder.", 4},
      {6, "There was an error loading the feed items.", 5},
      {7, "There was an error loading the feed item content.", 6},
      {8, "There was an error changing the labels.", 7},
      // Saving the rules is bit 9 and code 9, loading them bit 8 and code 10.
      {9, "There was an error saving the labels.", 9},
      {10, "There was an error loading the labels.", 8},
      {11, "There was an error moving the folder.", 10},
      {12, "There was an error moving the subscription.", 11},
      {13, "There was an error deleting the feed item.", 12},
      {14, "There was an error exporting the feeds.", 13},
      {15, "There was an error importing the feeds.", 14},
  };
  for (const Case& c : Cases) {
    EXPECT_EQ(FeedErrorText(c.Code), QString::fromUtf8(c.Text) + QStringLiteral("\r\n(Error code : %1)").arg(c.Code))
        << c.Code;
    EXPECT_EQ(FeedErrorTitle(c.Code), QStringLiteral("Database error")) << c.Code;
    EXPECT_EQ(FeedErrorTaskBit(c.Code), c.Bit) << c.Code;
  }
  for (const int Code : {0, 16, -1}) {
    EXPECT_EQ(FeedErrorText(Code), QStringLiteral("\r\n(Error code : %1)").arg(Code));
    EXPECT_TRUE(FeedErrorTitle(Code).isEmpty());
    EXPECT_EQ(FeedErrorTaskBit(Code), -1);
  }
}

TEST(FeedPanelStatus, EachReplyEndsTheBitOfItsCommand) {
  EXPECT_EQ(FeedReplyTaskBit(FEED_FOLDERS_LOADED_MSG), 0);
  EXPECT_EQ(FeedReplyTaskBit(FEED_ITEMS_LOADED_MSG), 5);
  EXPECT_EQ(FeedReplyTaskBit(FEED_ARTFLAGS_LOADED_MSG), 8);
  EXPECT_EQ(FeedReplyTaskBit(FEED_ARTFLAGS_SAVED_MSG), 9);
  EXPECT_EQ(FeedReplyTaskBit(FEED_OPML_IMPORTED_MSG), 14);
  // The ready and error messages, and the feed editor's save reply, end none.
  EXPECT_EQ(FeedReplyTaskBit(FEED_READY_MSG), -1);
  EXPECT_EQ(FeedReplyTaskBit(FEED_ERROR_MSG), -1);
  EXPECT_EQ(FeedReplyTaskBit(0x8145), -1);
}

}  // namespace
