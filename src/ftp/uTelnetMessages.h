#pragma once
// The Telnet tab's commands to its thread and the thread's replies and notices
// (WM_APP family 0x81D0 to 0x81DA). Commands carry no data beyond their WPARAM;
// the thread fetches the target and the line from the tab.
#include "platform/win/WinTypes.h"

constexpr win::UINT TELNET_CONNECT_MSG = 0x81D0;
constexpr win::UINT TELNET_CONNECT_DONE_MSG = 0x81D1;
constexpr win::UINT TELNET_DISCONNECT_MSG = 0x81D2;  // WPARAM non-zero: tell the peer
constexpr win::UINT TELNET_DISCONNECT_DONE_MSG = 0x81D3;
constexpr win::UINT TELNET_SEND_MSG = 0x81D4;
constexpr win::UINT TELNET_SEND_DONE_MSG = 0x81D5;
constexpr win::UINT TELNET_STATUS_MSG = 0x81D6;  // WPARAM: the connection status ordinal
constexpr win::UINT TELNET_DATA_MSG = 0x81D7;
constexpr win::UINT TELNET_CONNECTED_MSG = 0x81D8;
constexpr win::UINT TELNET_DISCONNECTED_MSG = 0x81D9;
// Posted by the tab to itself.
constexpr win::UINT TELNET_OPEN_PENDING_URI_MSG = 0x81DA;
constexpr win::UINT TELNET_THREAD_READY_MSG = 0x81E0;
