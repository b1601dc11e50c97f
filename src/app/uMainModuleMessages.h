#pragma once
// The messages the main module's window receives from itself, its windows and
// its timers (the central service object's and the database threads' notices
// are numbered in storage/core/uMessageNumbers.h).
#include "platform/win/WinTypes.h"
// MDM_RESTART_APPLICATION, which panels send too.
#include "ui/pages/uPageModuleLinks.h"
// CEF_DESTROY_CONTAINER, which the Chromium tabs and popups post to themselves too.
#include "web/common/uPopupFormLinks.h"

// From the mouse hook: WParam the point (x high word, y low word), LParam the
// wheel delta.
constexpr win::UINT MOUSEHOOK_CTRL_WHEEL = 32928;
constexpr win::UINT MOUSEHOOK_WHEEL = 32929;
constexpr win::UINT MOUSEHOOK_CTRL_SHIFT_WHEEL = 32930;
// The background URL requests: the next one, and a result to show.
constexpr win::UINT MDM_ADD_URL_REQUEST = 33652;
constexpr win::UINT MDM_SHOW_EXTERNAL_IP = 33653;
// Create the runtime browser of a hidden browser (start-up and its retries).
constexpr win::UINT MDM_CREATE_BKG_CEF_BROWSER = 33670;
// The hidden Chromium browser is gone: wait for the runtime's child processes.
constexpr win::UINT MDM_BKG_BROWSER_DESTROYED = 33683;
// A popup window or a tabbed window went away.
constexpr win::UINT MDM_POPUP_DESTROYED = 33684;
constexpr win::UINT MDM_TABBED_FORM_DESTROYED = 33685;
// LParam: the id of a closed window to free.
constexpr win::UINT MDM_DESTROY_FORM = 33688;
constexpr win::UINT MDM_SHOW_DICT_SELECTOR = 33689;
// Open the parameters a second instance handed over.
constexpr win::UINT MDM_OPEN_PARAMETERS = 33690;
constexpr win::UINT MDM_REFRESH_WEB_BOOKMARKS = 33692;
constexpr win::UINT MDM_REFRESH_SPEED_DIAL = 33693;
constexpr win::UINT MDM_REFRESH_MP_BOOKMARKS = 33694;
constexpr win::UINT MDM_CREATE_BKG_WV2_BROWSER = 33695;
constexpr win::UINT MDM_CREATE_BKG_WV2PM_BROWSER = 33696;
constexpr win::UINT MDM_COOKIE_JOBS = 33697;
// The Tor controller's events wait in its queue for the main thread.
constexpr win::UINT MDM_TOR_EVENTS = 33698;
// A WebView2 popup (WPARAM its window id) is placed and shown once the
// engine's event that asked for it has returned.
constexpr win::UINT MDM_SHOW_WV2_POPUP = 33699;
// A download of the hidden browser finished while the downloads window shows:
// it flashes (on the main thread, where windows live) unless it is in front.
constexpr win::UINT MDM_FLASH_DOWNLOAD_FORM = 33700;
// The hidden Chromium browser exists: its settings (the proxy first) are
// written from the main thread, and its first page loads after them.
constexpr win::UINT MDM_CEF_BROWSER_CREATED = 33703;
// To the cookie viewer that asked: its visit, or its deletion pass, has ended
// (both parameters 0).
constexpr win::UINT COOKIE_VIEWER_VISITED_MSG = 33904;
constexpr win::UINT COOKIE_VIEWER_DELETED_MSG = 33905;
