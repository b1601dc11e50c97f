#pragma once
// The bits of a Chromium tab's pending-task mask and the open requests that
// wait for the main thread. The runtime's events store their data and raise a
// bit; the first raise while the mask is 0 posts TAB_PENDING_TASK.
#include <QString>

#include "chromium/wrappers/uCEFTypes.h"
#include "foundation/uBrowserRecords.h"
#include "platform/win/WinTypes.h"

// To the tab's own window: run the bits of the mask (the popup window's number too).
constexpr win::UINT TAB_PENDING_TASK = 33254;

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

// One address waiting to open: each raise of PT_OPEN_URI queues one, so two
// page popups raised before the handler runs both open.
struct TCEFOpenRequest {
  QString URI;
  QString FrameName;
  TCefWindowOpenDisposition Disposition = WOD_UNKNOWN;
  TCustomPopupFeatures PopUpInfo;
  bool ForcedPrvMode = false;
  int ShowPageID = -1;
};
