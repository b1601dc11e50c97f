#pragma once
// The feed tab's commands to its coordinator thread and the thread's answers. A
// command carries its arguments in wParam and lParam; every command gets one answer:
// its reply, or FEED_ERROR_MSG with the command's failure code.
#include "platform/win/WinTypes.h"

// Thread to tab: the thread's queue exists; commands may be posted.
constexpr win::UINT FEED_READY_MSG = 0x8140;
// Thread to tab: wParam the failure code (1 to 15), lParam the folder or
// subscription id for codes 11 and 12, FEED_ERROR_STALE when the tab refused a
// hand-over because it shows something else by now (no failure to show), else 0.
constexpr win::UINT FEED_ERROR_MSG = 0x8141;

constexpr win::UINT FEED_LOAD_FOLDERS_MSG = 0x8142;
constexpr win::UINT FEED_FOLDERS_LOADED_MSG = 0x8143;
constexpr win::UINT FEED_DELETE_SUBSCRIPTION_MSG = 0x8146;
constexpr win::UINT FEED_DELETE_FOLDER_MSG = 0x8147;
constexpr win::UINT FEED_SUBSCRIPTION_DELETED_MSG = 0x8148;
constexpr win::UINT FEED_FOLDER_DELETED_MSG = 0x8149;
constexpr win::UINT FEED_ADD_FOLDER_MSG = 0x814A;
constexpr win::UINT FEED_FOLDER_ADDED_MSG = 0x814B;
constexpr win::UINT FEED_EDIT_FOLDER_MSG = 0x814C;
constexpr win::UINT FEED_FOLDER_EDITED_MSG = 0x814D;
constexpr win::UINT FEED_GET_ITEMS_MSG = 0x814E;
constexpr win::UINT FEED_ITEMS_LOADED_MSG = 0x814F;
constexpr win::UINT FEED_GET_ITEM_CONTENT_MSG = 0x8150;
constexpr win::UINT FEED_ITEM_CONTENT_LOADED_MSG = 0x8151;
constexpr win::UINT FEED_TOGGLE_FLAGS_MSG = 0x8152;
constexpr win::UINT FEED_FLAGS_TOGGLED_MSG = 0x8153;
constexpr win::UINT FEED_SAVE_ARTFLAGS_MSG = 0x8154;
constexpr win::UINT FEED_ARTFLAGS_SAVED_MSG = 0x8155;
constexpr win::UINT FEED_LOAD_ARTFLAGS_MSG = 0x8156;
constexpr win::UINT FEED_ARTFLAGS_LOADED_MSG = 0x8157;
constexpr win::UINT FEED_MOVE_FOLDER_MSG = 0x8158;
constexpr win::UINT FEED_FOLDER_MOVED_MSG = 0x8159;
constexpr win::UINT FEED_MOVE_SUBSCRIPTION_MSG = 0x815A;
constexpr win::UINT FEED_SUBSCRIPTION_MOVED_MSG = 0x815B;
constexpr win::UINT FEED_DELETE_ITEMS_MSG = 0x815C;
constexpr win::UINT FEED_ITEMS_DELETED_MSG = 0x815D;
constexpr win::UINT FEED_EXPORT_OPML_MSG = 0x815E;
constexpr win::UINT FEED_OPML_EXPORTED_MSG = 0x815F;
constexpr win::UINT FEED_IMPORT_OPML_MSG = 0x8160;
constexpr win::UINT FEED_OPML_IMPORTED_MSG = 0x8161;

// lParam of FEED_ERROR_MSG for a hand-over the tab no longer wanted.
constexpr win::LPARAM FEED_ERROR_STALE = 1;

// The read mark in FEED_TOGGLE_FLAGS_MSG, in place of a label index.
constexpr int FEED_READ_FLAG_INDEX = 0x7FFFFFFF;
