/*
 * Translates between the feed thread's numbers and what the tab needs from them. Failure codes
 * index one table that gives a task bit and a text slot; reply messages are looked up in a second
 * one that gives the bit to clear. The texts are fetched from the translations at each call, so
 * nothing is stored here.
 */
#include "news/ui/uFeedPanelStatus.h"

#include <array>

#include "i18n/uTranslations.h"
#include "news/feeds/uFeedMessages.h"

namespace {

constexpr int kDatabaseErrorSlot = 1045;
constexpr int kErrorCodeSlot = 200;

// One row per failure code, found at the code less 1: code 6 is at index 5 and gives slot 438 and
// FEED_TASK_GET_ITEMS. The order of the rows is therefore part of their meaning.
struct TFeedError {
  int TextSlot;
  int TaskBit;
};

// By failure code, from 1.
constexpr std::array<TFeedError, kFeedErrorCount> kErrors{{
    {432, FEED_TASK_LOAD_FOLDERS},
    {434, FEED_TASK_DELETE_SUBSCRIPTION},
    {433, FEED_TASK_DELETE_FOLDER},
    {436, FEED_TASK_ADD_FOLDER},
    {437, FEED_TASK_EDIT_FOLDER},
    {438, FEED_TASK_GET_ITEMS},
    {439, FEED_TASK_GET_ITEM_CONTENT},
    {440, FEED_TASK_TOGGLE_FLAGS},
    {442, FEED_TASK_SAVE_ARTFLAGS},
    {441, FEED_TASK_LOAD_ARTFLAGS},
    {443, FEED_TASK_MOVE_FOLDER},
    {444, FEED_TASK_MOVE_SUBSCRIPTION},
    {445, FEED_TASK_DELETE_ITEMS},
    {446, FEED_TASK_EXPORT_OPML},
    {447, FEED_TASK_IMPORT_OPML},
}};

struct TFeedReply {
  win::UINT Msg;
  int TaskBit;
};

// Searched by message, so the order is free.
constexpr TFeedReply kReplies[] = {
    {FEED_FOLDERS_LOADED_MSG, FEED_TASK_LOAD_FOLDERS},
    {FEED_SUBSCRIPTION_DELETED_MSG, FEED_TASK_DELETE_SUBSCRIPTION},
    {FEED_FOLDER_DELETED_MSG, FEED_TASK_DELETE_FOLDER},
    {FEED_FOLDER_ADDED_MSG, FEED_TASK_ADD_FOLDER},
    {FEED_FOLDER_EDITED_MSG, FEED_TASK_EDIT_FOLDER},
    {FEED_ITEMS_LOADED_MSG, FEED_TASK_GET_ITEMS},
    {FEED_ITEM_CONTENT_LOADED_MSG, FEED_TASK_GET_ITEM_CONTENT},
    {FEED_FLAGS_TOGGLED_MSG, FEED_TASK_TOGGLE_FLAGS},
    {FEED_ARTFLAGS_LOADED_MSG, FEED_TASK_LOAD_ARTFLAGS},
    {FEED_ARTFLAGS_SAVED_MSG, FEED_TASK_SAVE_ARTFLAGS},
    {FEED_FOLDER_MOVED_MSG, FEED_TASK_MOVE_FOLDER},
    {FEED_SUBSCRIPTION_MOVED_MSG, FEED_TASK_MOVE_SUBSCRIPTION},
    {FEED_ITEMS_DELETED_MSG, FEED_TASK_DELETE_ITEMS},
    {FEED_OPML_EXPORTED_MSG, FEED_TASK_EXPORT_OPML},
    {FEED_OPML_IMPORTED_MSG, FEED_TASK_IMPORT_OPML},
};

// Must hold before the tables are indexed: code 0 less 1 would become a huge size_t.
bool Known(int aCode) { return aCode >= 1 && aCode <= kFeedErrorCount; }

QString T(int aSlot) { return GlobalTranslations().GetItem(aSlot); }

}  // namespace

int FeedErrorTaskBit(int aCode) { return Known(aCode) ? kErrors[size_t(aCode - 1)].TaskBit : -1; }

QString FeedErrorText(int aCode) {
  const QString Text = Known(aCode) ? T(kErrors[size_t(aCode - 1)].TextSlot) : QString();
  // Code 6 gives the text of slot 438, a line break, then slot 200's text and " : 6" in brackets.
  // An unknown code starts with the line break.
  return Text + QStringLiteral("\r\n(") + T(kErrorCodeSlot) + QStringLiteral(" : ") + QString::number(aCode) +
         QLatin1Char(')');
}

QString FeedErrorTitle(int aCode) { return Known(aCode) ? T(kDatabaseErrorSlot) : QString(); }

int FeedReplyTaskBit(win::UINT aReply) {
  for (const TFeedReply& Reply : kReplies)
    if (Reply.Msg == aReply) return Reply.TaskBit;
  // The ready and error messages have no row and end up here.
  return -1;
}
