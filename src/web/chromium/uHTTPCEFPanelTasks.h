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
#include "web/chromium/uCEFPendingTaskBits.h"
#include "web/common/uPopupFormLinks.h"

// To the tab's own window: run the bits of the mask. The popup window's base
// receives the same number; its header cannot sit beside the web panel's.
constexpr win::UINT TAB_PENDING_TASK = 33254;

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
