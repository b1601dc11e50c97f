#pragma once
// The Chromium tab's pending tasks: the bits of its pending-task mask, the data
// each bit carries, and the queue of addresses the page asked to open. The
// runtime's event handlers store here and raise bits on the runtime's threads;
// the tab's TAB_PENDING_TASK handler takes everything on the main thread.
//
// The panel keeps the data under its FPendingTaskMutex (uHTTPCEFPanel.h).
#include <QString>
#include <deque>
#include <memory>

#include "chromium/wrappers/uCEFTypes.h"
#include "foundation/uBrowserRecords.h"
#include "platform/win/Types.h"
#include "platform/win/WinTypes.h"
#include "web/chromium/uCEFPageHelpers.h"
#include "web/common/uPopupFormLinks.h"

// To the tab's own window: run the bits of the mask. The popup window's base
// receives the same number; its header cannot sit beside the web panel's.
constexpr win::UINT TAB_PENDING_TASK = 33254;

// The bits of the Chromium tab's pending-task mask. 0x4 and 0x10000000 are the
// popup window's (title and info panel) and never raised in a tab.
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

// One address the page asked to open. Each request is queued whole: two popups
// raised before the handler runs both open, so no browser the runtime already
// made for the first one stays hidden.
struct TCEFOpenRequest {
  QString URI;
  QString FrameName;
  TCefWindowOpenDisposition Disposition = WOD_UNKNOWN;
  TCustomPopupFeatures PopUpInfo;
  bool ForcedPrvMode = false;
  int ShowPageID = -1;
};

// What one handler run took from the fields: the bits copied and their data.
struct TCEFPendingTaskCopy {
  quint32 Mask = 0;
  bool SecureLockIcon = false;
  bool CanGoBack = false;
  bool CanGoForward = false;
  QString StatusText;
  QString OpenDefAppURI;
  std::deque<TCEFOpenRequest> OpenRequests;
  QString ErrorTitle;
  QString ErrorMsg;
  TPoint PendingPoint;
  QString PendingEmail;
  QString PendingNewTabURL;
  TCefFindResult SearchRslt;
};

// What a Chromium tab asks of the tab body above it for a page's popup: the
// spare popup window shown with the features, or a hidden tab page of the tab's
// page type for a popup that opens as a tab. The main window's tab body
// implements it; without one the requests answer false.
class ICEFPopupRequests {
 public:
  // Runtime thread: the last ready hidden page of aPageType prepares the popup's
  // client and window information (at least 100 x 100); true with its id in
  // aPageID, false with -1 when that failed, false with aPageID untouched when no
  // page qualifies.
  virtual bool RequestCEFTabParams(const TCefPopupFeaturesLink& aFeatures, ICefWindowInfoLink& aWindowInfo,
                                   std::shared_ptr<ICefClientLink>& aClient, int& aPageID, int aPageType,
                                   bool aPrivateMode) = 0;
  virtual bool RequestNewPopup_Web_CEF(const QString& aURI, const QString& aReferer, const QString& aWindowName,
                                       const TCustomPopupFeatures& aPopUpInfo) = 0;

 protected:
  ~ICEFPopupRequests() = default;
};
