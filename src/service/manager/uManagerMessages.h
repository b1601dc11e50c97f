#pragma once
// The messages the central service object exchanges with its hidden window, its
// owner (the main module), its threads and the tab bodies, and the ready bits of
// its start-up handshake.
#include "platform/win/WinTypes.h"

// To the hidden window.
constexpr win::UINT DM_STARTUP_DONE_MSG = 32823;
constexpr win::UINT DM_SHOW_DOWNLOADS_MSG = 32824;
constexpr win::UINT DM_OPEN_DOWNLOAD_MSG = 32825;
constexpr win::UINT DM_SHOW_ANNOUNCEMENTS_MSG = 32831;
constexpr win::UINT DM_FAVICONS_UPDATED_MSG = 32840;
constexpr win::UINT DM_DOWNLOAD_COUNT_MSG = 32841;
constexpr win::UINT DM_FREE_ANNOUNCER_MSG = 32842;
constexpr win::UINT DM_REFRESH_DOCKED_BOOKMARKS_MSG = 33155;
constexpr win::UINT DM_REFRESH_SPEED_DIAL_MSG = 33172;
constexpr win::UINT DM_REFRESH_PROTOCOLS_MSG = 33370;
constexpr win::UINT DM_LOAD_PROTOCOLS_MSG = 33372;
constexpr win::UINT DM_ADBLOCK_HOSTS_SAVED_MSG = 33378;
constexpr win::UINT DM_REMOVE_SUGGESTION_MSG = 33585;
constexpr win::UINT DM_REMOVE_EXTERNALIP_MSG = 33841;

// Passed on from the hidden window to the owner.
constexpr win::UINT DB_UPGRADING_MSG = 33668;
constexpr win::UINT DM_FLASH_WINDOW_MSG = 33669;
constexpr win::UINT DB_CREATING_MSG = 33671;

// To the owner.
constexpr win::UINT DM_INIT_PROGRESS_MSG = 33665;
constexpr win::UINT DM_INIT_FAILED_MSG = 33666;
constexpr win::UINT DM_READY_MSG = 33667;
constexpr win::UINT DM_DOWNLOADS_CLOSED_MSG = 33686;

// To the tab bodies, through the owner.
constexpr win::UINT TAB_NEW_ITEMS_MSG = 32832;
constexpr win::WPARAM TAB_NEW_ITEMS_FEEDS_FLAG = 0xC0000000;
constexpr win::WPARAM TAB_NEW_ITEMS_EMAIL_FLAG = 0xA0000000;
constexpr win::WPARAM TAB_NEW_ITEMS_NNTP_FLAG = 0x80000000;
constexpr win::WPARAM TAB_NEW_ITEMS_COUNT_MASK = 0x0FFFFFFF;

// To the settings database thread; the start-up-jobs request also goes to the
// phishing-list, e-mail, feeds and newsgroups database threads.
constexpr win::UINT SDB_ADD_STARTUP_JOBS_MSG = 32873;
constexpr win::UINT SDB_RELOAD_ADBLOCK_HOSTS_MSG = 33379;
constexpr win::UINT SDB_ADD_SAFEBROWSING_JOBS_MSG = 33381;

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
