#pragma once
// The FTP tab's commands to its connection thread and the thread's replies and
// notices (WM_APP family 0x8220 to 0x823B). Commands carry no data beyond their
// WPARAM; the thread fetches the request from the tab.
#include "platform/win/WinTypes.h"

constexpr win::UINT FTP_CONNECT_MSG = 0x8220;
constexpr win::UINT FTP_CONNECT_DONE_MSG = 0x8221;
constexpr win::UINT FTP_DISCONNECT_MSG = 0x8222;
constexpr win::UINT FTP_DISCONNECT_DONE_MSG = 0x8223;
constexpr win::UINT FTP_DELETE_FILES_MSG = 0x8224;
constexpr win::UINT FTP_DELETE_FILES_DONE_MSG = 0x8225;
constexpr win::UINT FTP_REMOVE_DIR_MSG = 0x8226;
constexpr win::UINT FTP_REMOVE_DIR_DONE_MSG = 0x8227;
constexpr win::UINT FTP_MAKE_DIR_MSG = 0x8228;
constexpr win::UINT FTP_MAKE_DIR_DONE_MSG = 0x8229;
constexpr win::UINT FTP_RENAME_DIR_MSG = 0x822A;
constexpr win::UINT FTP_RENAME_DIR_DONE_MSG = 0x822B;
constexpr win::UINT FTP_RENAME_FILE_MSG = 0x822C;
constexpr win::UINT FTP_RENAME_FILE_DONE_MSG = 0x822D;
constexpr win::UINT FTP_CHANGE_DIR_UP_MSG = 0x822E;
constexpr win::UINT FTP_CHANGE_DIR_UP_DONE_MSG = 0x822F;
constexpr win::UINT FTP_LIST_DIR_MSG = 0x8230;
constexpr win::UINT FTP_LIST_DIR_DONE_MSG = 0x8231;
constexpr win::UINT FTP_CHANGE_DIR_MSG = 0x8232;
constexpr win::UINT FTP_CHANGE_DIR_DONE_MSG = 0x8233;
constexpr win::UINT FTP_LOG_LINES_MSG = 0x8234;
constexpr win::UINT FTP_CONNECTED_MSG = 0x8235;
constexpr win::UINT FTP_DISCONNECTED_MSG = 0x8236;
constexpr win::UINT FTP_DOWNLOAD_MSG = 0x8237;
constexpr win::UINT FTP_DOWNLOAD_DONE_MSG = 0x8238;
constexpr win::UINT FTP_UPLOAD_MSG = 0x8239;
constexpr win::UINT FTP_UPLOAD_DONE_MSG = 0x823A;
constexpr win::UINT FTP_THREAD_READY_MSG = 0x81E0;

// The thread's status while a command runs.
constexpr int FTP_STATUS_CREATED = 1;
constexpr int FTP_STATUS_IDLE = 2;
constexpr int FTP_STATUS_CONNECTING = 3;
constexpr int FTP_STATUS_DISCONNECTING = 4;
constexpr int FTP_STATUS_LISTING = 5;
constexpr int FTP_STATUS_CHANGING_DIR = 6;
constexpr int FTP_STATUS_REMOVING_DIR = 7;
constexpr int FTP_STATUS_DELETING = 8;
constexpr int FTP_STATUS_RENAMING_DIR = 9;
constexpr int FTP_STATUS_RENAMING_FILE = 10;
constexpr int FTP_STATUS_MAKING_DIR = 11;
constexpr int FTP_STATUS_UPLOADING = 12;
constexpr int FTP_STATUS_DOWNLOADING = 13;

// Per-file statuses the thread reports through UpdateFileStatus. Cancelled is an
// upload the user chose not to let overwrite the server's file of that name.
constexpr int FTP_FILE_STARTED = 1;
constexpr int FTP_FILE_FINISHED = 2;
constexpr int FTP_FILE_FAILED = 3;
constexpr int FTP_FILE_CANCELLED = 4;
