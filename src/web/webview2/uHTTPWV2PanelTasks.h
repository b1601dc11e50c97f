#pragma once
// The WebView2 tab's pending tasks: the bits of its pending-task mask, the
// messages the panel posts to itself, the window-open dispositions it opens
// addresses by, and what one run of the TAB_PENDING_TASK handler takes from the
// fields under the pending-task mutex before it acts.
#include <QString>

#include "platform/win/WinTypes.h"

// To the panel itself: an address the blocked-address check refused (wParam the
// warning type), the address waiting in PendingURI, and the browser made.
constexpr win::UINT WV2_WEB_URI_BLOCKED_WARNING = 33601;
constexpr win::UINT WV2_WEB_PENDING_ACTION = 33569;
constexpr win::UINT WV2_WEB_BROWSER_CREATED = 33639;
// To the parent tab page: bring this page to the front.
constexpr win::UINT WV2_TAB_SWITCH_TO_THIS_PAGE = 33548;
// The DevTools call that lists the back history.
constexpr int kWV2NavigationHistoryID = 503;

// The bits of the mask.
constexpr quint32 kWV2TaskStatus = 0x1;
constexpr quint32 kWV2TaskLock = 0x2;
constexpr quint32 kWV2TaskStatusBar = 0x8;
constexpr quint32 kWV2TaskURI = 0x40;
constexpr quint32 kWV2TaskOpenURI = 0x80;
constexpr quint32 kWV2TaskErrorMsg = 0x200;
constexpr quint32 kWV2TaskSendEmail = 0x1000;
constexpr quint32 kWV2TaskIncZoom = 0x2000;
constexpr quint32 kWV2TaskDecZoom = 0x4000;
constexpr quint32 kWV2TaskResetZoom = 0x8000;
constexpr quint32 kWV2TaskFullScreen = 0x10000;
constexpr quint32 kWV2TaskNewTab = 0x20000;
constexpr quint32 kWV2TaskSaveAsImage = 0x40000;
constexpr quint32 kWV2TaskOpenDefaultApp = 0x4000000;
constexpr quint32 kWV2TaskCheckBookmarkURI = 0x8000000;

// How a page asked for an address to be opened; the numbers are the ones every
// web engine of this program uses.
enum class TWV2Disposition : int {
  Unknown = 0,
  CurrentTab = 1,
  SingletonTab = 2,
  NewForegroundTab = 3,
  NewBackgroundTab = 4,
  NewPopup = 5,
  NewWindow = 6,
};

// What the external-protocol decision answers for an address.
enum TWV2ProtocolAction : int {
  kWV2LoadLocal = 0,       // about, cid, data, file
  kWV2DoNotLoad = 1,
  kWV2LoadChecked = 2,     // http, https after the phishing check
  kWV2LoadInternal = 3,    // the runtime's own pages
  kWV2OpenTabbedForm = 4,  // a new tabbed window of this program
  kWV2DefaultApp = 5,
  kWV2RuleProgram = 6,
};

// What one handler run took: the bits and the data they carried.
struct TWV2PendingTaskCopy {
  quint32 Mask = 0;
  bool SecureLockIcon = false;
  QString StatusText;
  QString OpenDefAppURI;
  QString OpenURI;
  QString FrameName;
  TWV2Disposition Disposition = TWV2Disposition::Unknown;
  int ShowPageID = -1;
  QString ErrorTitle;
  QString ErrorMsg;
  QString PendingEmail;
  QString PendingNewTabURL;
};
