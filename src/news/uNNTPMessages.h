#pragma once
// The commands the news tab posts to its news thread and the replies the thread
// posts back to the tab's window. The three task notices (NNTP_LIST_DONE_MSG,
// NNTP_HEADERS_AVAILABLE_MSG, NNTP_ARTICLE_DONE_MSG) come from the tasks first and
// are then passed on to the tab under the same numbers; they live with the other
// resource notices. The signature messages are the signature store's.
#include "platform/win/WinTypes.h"
#include "storage/core/uMessageNumbers.h"
#include "storage/messages/uMessageDBMessages.h"

constexpr win::UINT NNTP_THREAD_READY_MSG = 0x83B0;
// The one reply of a command whose result will not come: its task was overtaken
// by the user (another newsgroup, a failed header request). WPARAM the reply that
// the command would have had, LPARAM 0. The tab clears the command's task bit and
// shows nothing.
constexpr win::UINT NNTP_CANCELLED_MSG = 0x83B7;
constexpr win::UINT NNTP_LOAD_NEWSGROUPS_MSG = 0x83B4;
constexpr win::UINT NNTP_LOAD_HEADERS_MSG = 0x83B5;
constexpr win::UINT NNTP_LOAD_ARTICLE_MSG = 0x83B6;
constexpr win::UINT NNTP_LOAD_SUBSCRIPTIONS_MSG = 0x83B8;
constexpr win::UINT NNTP_SUBSCRIBE_MSG = 0x83B9;
constexpr win::UINT NNTP_SUBSCRIPTIONS_LOADED_MSG = 0x83BA;
constexpr win::UINT NNTP_LOAD_LOCAL_FOLDERS_MSG = 0x83BB;
constexpr win::UINT NNTP_LOAD_LOCAL_HEADERS_MSG = 0x83BC;
constexpr win::UINT NNTP_LOAD_LOCAL_ARTICLE_MSG = 0x83BD;
constexpr win::UINT NNTP_DELETE_LOCAL_ARTICLES_MSG = 0x83BE;
constexpr win::UINT NNTP_EMPTY_TRASH_MSG = 0x83BF;
constexpr win::UINT NNTP_TRASH_LOCAL_ARTICLES_MSG = 0x83C0;
constexpr win::UINT NNTP_MOVE_LOCAL_ARTICLES_MSG = 0x83C1;
constexpr win::UINT NNTP_LOCAL_FOLDERS_LOADED_MSG = 0x83C2;
constexpr win::UINT NNTP_LOCAL_ARTICLES_REMOVED_MSG = 0x83C3;
constexpr win::UINT NNTP_LOCAL_ARTICLES_MOVED_MSG = 0x83C4;
constexpr win::UINT NNTP_TRASH_EMPTIED_MSG = 0x83C5;
constexpr win::UINT NNTP_FOLDER_ADDED_MSG = 0x83C6;
constexpr win::UINT NNTP_ERROR_MSG = 0x83C7;
constexpr win::UINT NNTP_ADD_FOLDER_MSG = 0x83C8;
constexpr win::UINT NNTP_DELETE_FOLDER_MSG = 0x83C9;
constexpr win::UINT NNTP_TRASH_FOLDER_MSG = 0x83CA;
constexpr win::UINT NNTP_FOLDER_DELETED_MSG = 0x83CB;
constexpr win::UINT NNTP_FOLDER_TRASHED_MSG = 0x83CC;
constexpr win::UINT NNTP_RENAME_FOLDER_MSG = 0x83CD;
constexpr win::UINT NNTP_FOLDER_RENAMED_MSG = 0x83CE;
constexpr win::UINT NNTP_MOVE_FOLDER_MSG = 0x83CF;
constexpr win::UINT NNTP_FOLDER_MOVED_MSG = 0x83D0;
constexpr win::UINT NNTP_LOAD_STORED_HEADERS_MSG = 0x83D1;
constexpr win::UINT NNTP_SAVE_ARTFLAGS_MSG = 0x83D2;
constexpr win::UINT NNTP_ARTFLAGS_SAVED_MSG = 0x83D3;
constexpr win::UINT NNTP_LOAD_ARTFLAGS_MSG = 0x83D4;
constexpr win::UINT NNTP_ARTFLAGS_LOADED_MSG = 0x83D5;
constexpr win::UINT NNTP_TOGGLE_FLAGS_MSG = 0x83D6;
constexpr win::UINT NNTP_FLAGS_TOGGLED_MSG = 0x83D7;
constexpr win::UINT NNTP_STOP_TASKS_MSG = 0x83DE;
constexpr win::UINT NNTP_UPDATE_SERVER_MSG = 0x83E4;
// To the window of the server update record; WPARAM 1 stored, 0 failed. A
// request for a server the tab holds no record of is answered to the tab's own
// window, with the server ID in LPARAM.
constexpr win::UINT NNTP_SERVER_UPDATED_MSG = 0x83E5;

// NNTP_LOAD_HEADERS_MSG, LPARAM bits.
constexpr win::LPARAM NNTP_HEADERS_CHANGE_SUBSCRIPTION = 1;
constexpr win::LPARAM NNTP_HEADERS_SUBSCRIBED = 2;
constexpr win::LPARAM NNTP_HEADERS_REFRESH = 4;

// The progress word of a header notice: the percentage, with this bit on the last.
constexpr win::LPARAM NNTP_HEADERS_LAST_NOTICE = 0x100;

// The codes of NNTP_ERROR_MSG.
enum TNNTPErrorCode : int {
  NNTP_ERR_LOCAL_ARTICLE = 1,
  NNTP_ERR_DELETE_LOCAL_ARTICLES = 2,
  NNTP_ERR_EMPTY_TRASH = 3,
  NNTP_ERR_TRASH_LOCAL_ARTICLES = 4,
  NNTP_ERR_MOVE_LOCAL_ARTICLES = 5,
  NNTP_ERR_LOAD_NEWSGROUPS = 6,
  NNTP_ERR_LOAD_HEADERS = 7,
  NNTP_ERR_SUBSCRIBE = 8,
  NNTP_ERR_LOAD_ARTICLE = 9,
  NNTP_ERR_LIST_TASK = 10,
  NNTP_ERR_HEADERS_TASK = 11,
  NNTP_ERR_ARTICLE_TASK = 12,
  NNTP_ERR_LOCAL_HEADERS = 13,
  NNTP_ERR_ADD_FOLDER = 14,
  NNTP_ERR_DELETE_FOLDER = 15,
  NNTP_ERR_TRASH_FOLDER = 16,
  NNTP_ERR_RENAME_FOLDER = 17,
  NNTP_ERR_MOVE_FOLDER = 18,
  NNTP_ERR_LOAD_SIGNATURES = 19,
  NNTP_ERR_SAVE_SIGNATURES = 20,
  NNTP_ERR_SAVE_ARTFLAGS = 21,
  NNTP_ERR_LOAD_ARTFLAGS = 22,
  NNTP_ERR_TOGGLE_FLAGS = 23,
};
