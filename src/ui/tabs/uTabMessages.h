#pragma once
// The messages the tab system posts to its own windows: a body frees a page and
// checks for its last tab, a header switches to a new page, a page repeats its
// switch check, a strip redraws out of the timer's turn.
#include "platform/win/WinTypes.h"

// To a body: WParam 1 when the page freed its components, 0 when that failed;
// LParam the page ID.
constexpr win::UINT TAB_PAGE_DESTROY = win::WM_APP + 0x308;
// To a body: raise OnLastTabClosed when no visible page is left.
constexpr win::UINT TAB_CHECK_LAST_CLOSED = win::WM_APP + 0x309;
// To a header: LParam the page ID to select.
constexpr win::UINT TAB_SWITCH_TO_PAGE = win::WM_APP + 0x30B;
// To a page: select its tab now if it has not been yet.
constexpr win::UINT TAB_CHECK_SWITCH = win::WM_APP + 0x30C;
// To a strip: draw and show at once.
constexpr win::UINT TAB_ROW_REFRESH_MSG = win::WM_APP + 0x30D;
