#pragma once
// The local directory explorer's commands to its listing thread and the
// thread's replies (WM_APP family 0x81F0 to 0x81FB). A reply is its command's
// number plus one, with the command's ID in WPARAM and 1 (done) or 0 in LPARAM.
// No path travels in a message: the thread reads the request back from the
// explorer by its ID.
#include "platform/win/WinTypes.h"

constexpr win::UINT LOCAL_THREAD_READY_MSG = 0x81E0;
constexpr win::UINT LOCAL_LIST_DIR_MSG = 0x81F0;  // LPARAM 1: the folder is already listed
constexpr win::UINT LOCAL_LIST_DIR_DONE_MSG = 0x81F1;
constexpr win::UINT LOCAL_DELETE_FILES_MSG = 0x81F2;
constexpr win::UINT LOCAL_DELETE_FILES_DONE_MSG = 0x81F3;
constexpr win::UINT LOCAL_DELETE_DIR_MSG = 0x81F4;
constexpr win::UINT LOCAL_DELETE_DIR_DONE_MSG = 0x81F5;
constexpr win::UINT LOCAL_MAKE_DIR_MSG = 0x81F6;
constexpr win::UINT LOCAL_MAKE_DIR_DONE_MSG = 0x81F7;
constexpr win::UINT LOCAL_RENAME_DIR_MSG = 0x81F8;
constexpr win::UINT LOCAL_RENAME_DIR_DONE_MSG = 0x81F9;
constexpr win::UINT LOCAL_RENAME_FILE_MSG = 0x81FA;
constexpr win::UINT LOCAL_RENAME_FILE_DONE_MSG = 0x81FB;
