#pragma once
// The bits of the pending-task mask of a Chromium tab and of a Chromium popup
// window, the same numbers in both. A header of their own: the popup window
// takes them without the tab's tasks header, whose TAB_PENDING_TASK its base
// names too. 0x4 and 0x10000000 are the popup window's (title and info panel)
// and never raised in a tab; a bit the popup window has no use for is never
// raised there.
#include <QtGlobal>

constexpr quint32 PT_STATUS = 0x1;
constexpr quint32 PT_LOCK = 0x2;
constexpr quint32 PT_STATUS_BAR = 0x8;
constexpr quint32 PT_FEEDS = 0x10;
constexpr quint32 PT_FAVICON = 0x20;
constexpr quint32 PT_URI = 0x40;
constexpr quint32 PT_OPEN_URI = 0x80;
constexpr quint32 PT_NAV_BUTTONS = 0x100;
constexpr quint32 PT_ERROR_MSG = 0x200;
constexpr quint32 PT_SHOW_DEVTOOLS = 0x400;
constexpr quint32 PT_HIDE_DEVTOOLS = 0x800;
constexpr quint32 PT_SEND_EMAIL = 0x1000;
constexpr quint32 PT_INC_ZOOM = 0x2000;
constexpr quint32 PT_DEC_ZOOM = 0x4000;
constexpr quint32 PT_RESET_ZOOM = 0x8000;
constexpr quint32 PT_FULL_SCREEN = 0x10000;
constexpr quint32 PT_NEW_TAB = 0x20000;
constexpr quint32 PT_SAVE_AS_IMAGE = 0x40000;
constexpr quint32 PT_PROGRESS = 0x80000;
constexpr quint32 PT_LOGIN_FORM = 0x100000;
constexpr quint32 PT_ASK_SAVE_LOGIN = 0x200000;
constexpr quint32 PT_HIDE_AUTOFILL = 0x400000;
constexpr quint32 PT_FLASH_DOWNLOAD_FORM = 0x800000;
constexpr quint32 PT_BIG_FAVICON = 0x1000000;
constexpr quint32 PT_FIND_RESULT = 0x2000000;
constexpr quint32 PT_OPEN_DEFAULT_APP = 0x4000000;
constexpr quint32 PT_CHECK_BOOKMARK_URI = 0x8000000;
