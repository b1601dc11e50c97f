#pragma once
// The chat tab's commands to its IRC thread and the thread's notices (WM_APP
// family 0x8240 to 0x8249).
#include "platform/win/WinTypes.h"

// Commands, posted to the thread.
constexpr win::UINT IRC_CONNECT_MSG = 0x8240;
constexpr win::UINT IRC_DISCONNECT_MSG = 0x8242;  // WPARAM non-zero: report the result
constexpr win::UINT IRC_SEND_PENDING_MSG = 0x8247;
// Notices, posted to the chat tab.
constexpr win::UINT IRC_CONNECT_DONE_MSG = 0x8241;     // WPARAM 1 connected, 0 failed
constexpr win::UINT IRC_DISCONNECT_DONE_MSG = 0x8243;  // WPARAM 1 done, 0 failed
constexpr win::UINT IRC_CONNECTED_MSG = 0x8244;
constexpr win::UINT IRC_DISCONNECTED_MSG = 0x8245;
constexpr win::UINT IRC_MSG_AVAILABLE_MSG = 0x8246;
constexpr win::UINT IRC_PENDING_DONE_MSG = 0x8248;  // WPARAM the request's ID, LPARAM 1 sent, 0 failed
constexpr win::UINT IRC_SERVER_LIST_MSG = 0x8249;
constexpr win::UINT IRC_THREAD_READY_MSG = 0x81E0;

// The chat tab's task bit while requests are pending.
constexpr int IRC_TASK_PENDING = 2;
