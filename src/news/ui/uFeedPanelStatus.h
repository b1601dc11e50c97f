#pragma once
// The feed tab's outstanding work: one task bit per kind of command posted to its
// coordinator thread, the bit each reply or failure code ends, and the text and
// caption of each failure code.
#include <QString>

#include "platform/win/WinTypes.h"

// Task bits of the feed tab (bit 15 is free).
enum : int {
  FEED_TASK_LOAD_FOLDERS = 0,
  FEED_TASK_DELETE_SUBSCRIPTION = 1,
  FEED_TASK_DELETE_FOLDER = 2,
  FEED_TASK_ADD_FOLDER = 3,
  FEED_TASK_EDIT_FOLDER = 4,
  FEED_TASK_GET_ITEMS = 5,
  FEED_TASK_GET_ITEM_CONTENT = 6,
  FEED_TASK_TOGGLE_FLAGS = 7,
  FEED_TASK_LOAD_ARTFLAGS = 8,
  FEED_TASK_SAVE_ARTFLAGS = 9,
  FEED_TASK_MOVE_FOLDER = 10,
  FEED_TASK_MOVE_SUBSCRIPTION = 11,
  FEED_TASK_DELETE_ITEMS = 12,
  FEED_TASK_EXPORT_OPML = 13,
  FEED_TASK_IMPORT_OPML = 14,
  FEED_TASK_COUNT = 16,
};

// The last failure code of the feed thread.
inline constexpr int kFeedErrorCount = 15;

// The bit a failure code ends: codes 9 and 10 cross bits 9 and 8; -1 for a code
// outside 1 to 15.
int FeedErrorTaskBit(int aCode);
// The code's text and the "(Error code : n)" line; the text part is empty for a
// code outside the table.
QString FeedErrorText(int aCode);
// "Database error" for codes 1 to 15, else empty.
QString FeedErrorTitle(int aCode);
// The bit a reply of the feed thread ends; -1 for a message that ends none.
int FeedReplyTaskBit(win::UINT aReply);
