// The news tab's failure codes (text, caption, the task each ends) and which
// outstanding task the status bar names.
#include "news/ui/uNNTPPanelStatus.h"

#include <gtest/gtest.h>

namespace {

// The codes 1 to 23 without a gap, each with sentence, caption and task. Several codes may end the
// same task: 1, 9 and 12 all name bit 6.
TEST(NNTPPanelStatus, EveryFailureCodeHasItsTextCaptionAndTask) {
  struct Case {
    int Code;
    const char* Text;
    const char* Caption;
    // The number of the task's bit, not a mask.
    int Bit;
  };
  const Case Cases[] = {
      {1, "There was an error loading the article.", "Database error", 6},
      {2, "There was an error deleting the article.", "Database error", 9},
      {3, "There was an error deleting the articles.", "Database error", 11},
      {4, "There was an error deleting the article.", "Database error", 9},
      {5, "There was an error moving the article.", "Database error", 10},
      {6, "There was an error downloading the newsgroups.", "Network error", 0},
      {7, "There was an error downloading the article headers.", "Network error", 5},
      {8, "There was an error updating the subscription.", "Database error", 7},
      {9, "There was an error downloading the article.", "Network error", 6},
      {10, "There was an error updating the newsgroups list.", "Newsgroups error", 0},
      {11, "There was an error downloading the article headers.", "Headers error", 5},
      {12, "There was an error downloading the article.", "Article error", 6},
      {13, "There was an error loading the article headers.", "Headers error", 5},
      {14, "There was an error creating the folder.", "Database error", 12},
      {15, "There was an error deleting the folder.", "Database error", 13},
      {16, "There was an error deleting the folder.", "Database error", 14},
      {17, "There was an error renaming the folder.", "Database error", 15},
      {18, "There was an error moving the folder.", "Database error", 16},
      {19, "There was an error loading the signatures.", "Database error", 1},
      {20, "There was an error saving the signatures.", "Database error", 2},
      {21, "There was an error saving the labels.", "Database error", 4},
      {22, "There was an error loading the labels.", "Database error", 3},
      {23, "There was an error changing the article labels.", "Database error", 17},
  };
  for (const Case& c : Cases) {
    // The code closes the text, so two failures with the same sentence can still be told apart: 2
    // and 4 differ only in the last line, (Error code : 2) and (Error code : 4).
    EXPECT_EQ(NNTPErrorText(c.Code), QString::fromUtf8(c.Text) + QStringLiteral("\r\n(Error code : %1)").arg(c.Code));
    EXPECT_EQ(NNTPErrorTitle(c.Code), QString::fromUtf8(c.Caption)) << c.Code;
    EXPECT_EQ(NNTPErrorTaskBit(c.Code), c.Bit) << c.Code;
  }
  // The two neighbours of the valid range and a negative value. The task bit must be -1 and not 0,
  // because 0 is a real task, the one that codes 6 and 10 end.
  for (const int Unknown : {0, 24, -1}) {
    EXPECT_TRUE(NNTPErrorText(Unknown).isEmpty());
    EXPECT_TRUE(NNTPErrorTitle(Unknown).isEmpty());
    EXPECT_EQ(NNTPErrorTaskBit(Unknown), -1);
  }
}

TEST(NNTPPanelStatus, TheStatusBarNamesTheMostImportantTask) {
  // Builds the task set from bit numbers, as the model keeps it: Bits({0, 5}) is 1 | 32, which is
  // 33.
  const auto Bits = [](std::initializer_list<int> aBits) {
    quint32 Set = 0;
    for (const int b : aBits) Set |= 1u << b;
    return Set;
  };
  struct Case {
    quint32 Tasks;
    const char* Text;
  };
  // The order inside a pair has no meaning, as both become bits of one number. Together the pairs
  // give a chain: headers come before the newsgroups list, and that before an article. An empty
  // set and a bit without a text both give an empty string.
  const Case Cases[] = {
      {0, ""},
      {Bits({NNTP_TASK_NEWSGROUPS, NNTP_TASK_HEADERS}), "Loading article headers..."},
      {Bits({NNTP_TASK_NEWSGROUPS, NNTP_TASK_ARTICLE}), "Getting newsgroups list..."},
      {Bits({NNTP_TASK_LOAD_SIGNATURES, NNTP_TASK_TOGGLE_FLAGS}), "Updating labels..."},
      {Bits({NNTP_TASK_SAVE_ARTFLAGS, NNTP_TASK_LOAD_SIGNATURES}), "Loading signatures..."},
      {Bits({NNTP_TASK_SAVE_ARTFLAGS}), "Saving labels..."},
      {Bits({NNTP_TASK_LOCAL_FOLDERS, NNTP_TASK_SUBSCRIPTIONS}), "Updating subscriptions..."},
      {Bits({NNTP_TASK_TRASH_FOLDER}), "Deleting folder..."},
      {1u << 20, ""},
  };
  for (const Case& c : Cases) EXPECT_EQ(NNTPStatusText(c.Tasks), QString::fromUtf8(c.Text)) << c.Tasks;
}

}  // namespace
