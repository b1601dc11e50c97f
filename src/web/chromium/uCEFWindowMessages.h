#pragma once
// The messages a Chromium tab and a Chromium popup window post to their own
// window, the same numbers in both: mostly what a runtime thread stored that
// the main thread now answers.
#include "platform/win/WinTypes.h"

// The runtime created the browser.
constexpr win::UINT CEF_BROWSER_CREATED = 0x8367;
// Open the find bar (WParam 1: and find the next match of the text, adding it
// to the history).
constexpr win::UINT WEB_SHOW_FIND_BAR = 0x832B;
// A main-frame navigation goes ahead; the find bar closes.
constexpr win::UINT CEF_CLOSE_FIND_BAR = 0x8377;
constexpr win::UINT WEB_BLOCKED_URI_WARNING = 0x8341;  // WParam the warning kind
constexpr win::UINT CEF_CERTIFICATE_ERROR = 0x8360;
constexpr win::UINT CEF_PDF_PRINT_FINISHED = 0x8362;  // WParam 1 on success
constexpr win::UINT CEF_COOKIES_DELETED = 0x8364;  // LParam the number deleted
constexpr win::UINT CEF_DOWNLOAD_URL = 0x8365;
constexpr win::UINT CEF_SELECT_CLIENT_CERT = 0x8368;
constexpr win::UINT CEF_JS_DIALOG = 0x8369;
constexpr win::UINT CEF_BEFORE_UNLOAD_DIALOG = 0x836A;
constexpr win::UINT CEF_SAVE_DOWNLOAD = 0x8370;
constexpr win::UINT CEF_FILE_DIALOG = 0x8373;
// Work a runtime thread handed to the main thread is waiting.
constexpr win::UINT CEF_RUN_HANDED_CALLS = 0x8390;
