#pragma once
// What the central service object exchanges with its owner (the main module) and
// the tab bodies besides the message numbers, which are shared with the threads
// (storage/core/uMessageNumbers.h): the packing of the tab notices, the ready bits
// of its start-up handshake and its status.
#include "platform/win/WinTypes.h"
#include "storage/core/uMessageNumbers.h"

// TAB_NEW_ITEMS_MSG, through the owner: the kind flag and 28 bits of the count.
constexpr win::WPARAM TAB_NEW_ITEMS_FEEDS_FLAG = 0xC0000000;
constexpr win::WPARAM TAB_NEW_ITEMS_EMAIL_FLAG = 0xA0000000;
constexpr win::WPARAM TAB_NEW_ITEMS_NNTP_FLAG = 0x80000000;
constexpr win::WPARAM TAB_NEW_ITEMS_COUNT_MASK = 0x0FFFFFFF;

// Ready bits that the main module reports for itself; the threads' bits are in
// the thread table.
constexpr unsigned DM_STATUS_CEF_BROWSER_READY = 0x40000;
constexpr unsigned DM_STATUS_WV2_BROWSER_READY = 0x80000;
constexpr unsigned DM_STATUS_WV2_PRIVATE_BROWSER_READY = 0x100000;
constexpr unsigned DM_STATUS_TOR_READY = 0x400000;
// One bit per reporter: 19 threads and 4 of the main module.
constexpr unsigned DM_STATUS_ALL_READY = 0x7FFFFF;

// The service object's status.
constexpr int DM_STATUS_RUNNING = 0;
constexpr int DM_STATUS_STARTING = 1;
constexpr int DM_STATUS_FAILED = 2;
