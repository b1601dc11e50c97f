#pragma once
// The steps of a runtime event that the Chromium tab and the Chromium popup
// window take alike and that need their window: the pointer's shape, and an
// image or a text put on the clipboard, all handed to the main thread; a page's
// new browser, by its disposition, and a download the runtime announces; a
// page that failed (its render process ended, a script failed uncaught); and
// the decision on a request before it loads.
// Free of either window's header, which cannot sit beside each other.
#include <QString>
#include <functional>
#include <memory>

#include "chromium/wrappers/uCEFInterfaces.h"
#include "chromium/wrappers/uCEFTypes.h"
#include "foundation/uBrowserRecords.h"
#include "foundation/uEnums.h"
#include "web/common/uPopupFormLinks.h"

class ICefBeforeDownloadCallback;
class ICefBrowser;
class ICefCallback;
class ICefClient;
class ICefDownloadItem;
class ICefFrame;
class ICefImage;
class ICefRequest;
class IHTTPCEFPanelCalls;
class QWidget;
class TDMSettings;

// What the shared steps use of the window.
class ICEFEventWindow {
 public:
  virtual ~ICEFEventWindow() = default;
  // Any thread: aCall runs on the window's main thread, in order, when the
  // window's message for it comes.
  virtual void HandToMainThread(std::function<void()> aCall) = 0;
  // Main thread: the widget that shows the browser; nullptr once it is gone.
  [[nodiscard]] virtual QWidget* BrowserWidget() const = 0;
  // Runtime thread: the main data module's spare popup window takes the page's
  // new browser; false when none does.
  virtual bool RequestCEFPopupParams(const QString& aTargetURL, const QString& aTargetFrameName,
                                     TCefWindowOpenDisposition aTargetDisposition,
                                     const TCustomPopupFeatures& aFeatures, ICefWindowInfoLink& aWindowInfo,
                                     std::shared_ptr<ICefClientLink>& aClient,
                                     ICefBrowserSettingsLink& aSettings) = 0;
  // Runtime thread: a hidden tab page of the window's page type prepares the
  // page's new browser (aFeatures' size, at least 100 x 100); true with that
  // page's id in aPageID.
  virtual bool RequestCEFTabParams(const TCustomPopupFeatures& aFeatures, ICefWindowInfoLink& aWindowInfo,
                                   std::shared_ptr<ICefClientLink>& aClient, int& aPageID) = 0;
  // Any thread: the window's main thread opens the address (PT_OPEN_URI).
  virtual void PendingTaskOpenURI(const QString& aURI, const QString& aFrameName,
                                  TCefWindowOpenDisposition aDisposition, const TCustomPopupFeatures& aPopUpInfo,
                                  int aShowPageID) = 0;
  // Any thread: the window's main thread opens the address as aDisposition says
  // (PT_OPEN_URI), in a private window when aForcedPrivateMode.
  virtual void PendingTaskOpenURI(const QString& aURI, TCefWindowOpenDisposition aDisposition,
                                  bool aForcedPrivateMode, int aShowPageID) = 0;
  // The popup blocker's setting (CEFPopupPasses) and whether popups and new
  // windows open as tabs.
  [[nodiscard]] virtual int PopupBlockerSetting() = 0;
  [[nodiscard]] virtual bool OpensPopupsAsTabs() = 0;
  // Runtime's UI thread: a page's new browser for a tab; true when the runtime
  // creates it into aWindowInfo and aClient, false when the address opens
  // (or the route was refused) without it.
  virtual bool OpenPopupInTab(const QString& aURL, const QString& aFrameName, TCefWindowOpenDisposition aDisposition,
                              const TCustomPopupFeatures& aFeatures, TCefWindowInfo& aWindowInfo,
                              TRefPtr<ICefClient>& aClient) = 0;
  // The popup blocker (or a disposition nobody takes) refused aURL.
  virtual void PopupRefused(const QString& aURL) = 0;
  // The next navigation to aURL is refused (the address of a refused popup).
  virtual void SetBlockedPopUpURL(const QString& aValue) = 0;
  // Any thread: a download for the main thread (CEF_DOWNLOAD_URL); the runtime's
  // callback and id only for one the runtime fetches itself.
  virtual void StoreDownloadRequest(const QString& aURL, const QString& aSuggestedName,
                                    const TRefPtr<ICefBeforeDownloadCallback>& aCallback, quint32 aID) = 0;
  // Any thread: no address is loading any more; the status follows (PT_STATUS).
  virtual void ForgetPendingURI() = 0;
  // Any thread, under the window's lock on its page state: the pending address
  // is forgotten (not while the window starts) and aCurrentURI is the page's
  // address when aWithAddress; false when the lock could not be taken.
  [[nodiscard]] virtual bool ForgetFailedLoad(bool aWithAddress, QString& aCurrentURI) = 0;
  // Any thread: the page's address now.
  [[nodiscard]] virtual QString CurrentURI() = 0;
  // Any thread: the status (PT_STATUS), or an error message for aFailedURL (PT_ERROR_MSG).
  virtual void PendingTaskStatus() = 0;
  virtual void PendingTaskErrorMsg(const QString& aTitle, const QString& aText, const QString& aFailedURL) = 0;
  // Any thread: the failed page is reloaded (once in a while, the window's
  // rule); the window says so with aTitle and aText, or aStatusText where its
  // status bar takes one line.
  virtual void RefreshFailedPage(const QString& aTitle, const QString& aText, const QString& aStatusText) = 0;
  // Runtime threads: whether aBrowser is the window's own.
  [[nodiscard]] virtual bool OwnsBrowser(const TRefPtr<ICefBrowser>& aBrowser) = 0;
  // Whether the page's main document came by POST.
  virtual void SetLastReqMethodPOST(bool aValue) = 0;
  // True when a login submission is held for the remember question, the runtime
  // waiting for aCallback.
  virtual bool HoldOrStoreLogin(const TRefPtr<ICefRequest>& aRequest, const TRefPtr<ICefCallback>& aCallback) = 0;
  // The request carries the user agent the window's settings name.
  virtual void ApplyUserAgent(const TRefPtr<ICefRequest>& aRequest) = 0;
};

// The runtime's UI thread: the page's pointer shape goes onto the browser's
// widget; aResult false.
void CEFCursorChange(ICEFEventWindow& aWindow, TCefCursorType aCursorType, bool& aResult);
// A downloaded image the page's menu asked to copy goes onto the clipboard as a
// picture; nothing for a failed download or an empty image.
void CEFCopyDownloadedImage(ICEFEventWindow& aWindow, int aHttpStatusCode, const TRefPtr<ICefImage>& aImage);
// Any thread: aText goes onto the clipboard, which belongs to the main thread.
void CEFCopyText(ICEFEventWindow& aWindow, const QString& aText);
// The runtime's IO thread, before a request loads: another browser's requests
// pass; the window's own are refused without the service calls, held while a
// login submission waits for the user, refused by the ad blocker, and otherwise
// go with the window's user agent. aHasBrowser: the window has its component.
[[nodiscard]] TCefReturnValue CEFBeforeResourceLoad(ICEFEventWindow& aWindow, bool aHasBrowser,
                                                    IHTTPCEFPanelCalls* aCalls, const TRefPtr<ICefBrowser>& aBrowser,
                                                    const TRefPtr<ICefFrame>& aFrame,
                                                    const TRefPtr<ICefRequest>& aRequest,
                                                    const TRefPtr<ICefCallback>& aCallback);
// The runtime's UI thread, a page's new browser: the popup blocker decides, then
// the disposition: the current tab loads it, a tab takes it (popups too when
// the window says so), the spare popup window, the download list or a private
// window; aCancel is false when the runtime creates the browser. A refused
// address is refused as the next navigation too. aCalls and aManagerSettings: the
// file name of a download (none without them).
void CEFBeforePopup(ICEFEventWindow& aWindow, IHTTPCEFPanelCalls* aCalls, TDMSettings* aManagerSettings,
                    const QString& aTargetUrl, const QString& aTargetFrameName, TCefWindowOpenDisposition aDisposition,
                    bool aUserGesture, const TCefPopupFeatures& aFeatures, TCefWindowInfo& aWindowInfo,
                    TRefPtr<ICefClient>& aClient, TCefBrowserSettings& aSettings, bool& aCancel);
// The runtime's UI thread, a download it announces: only addresses that exist
// inside the page alone are downloaded by the runtime; every other one goes to
// the program's download list.
void CEFBeforeDownload(ICEFEventWindow& aWindow, const TRefPtr<ICefDownloadItem>& aItem,
                       const QString& aSuggestedName, const TRefPtr<ICefBeforeDownloadCallback>& aCallback);
// The page's render process ended (aHasBrowser: the runtime named the browser):
// as the setting says, an error message with the page's address (only the
// status without a browser) or the page reloaded; nothing while the session ends.
void CEFRenderProcessTerminated(ICEFEventWindow& aWindow, TBrowserErrorAction aAction, bool aEndingSession,
                                bool aHasBrowser, TCefTerminationStatus aStatus);
// A script of the page failed uncaught: as the setting says, an error message
// with the page's address, or the page reloaded.
void CEFUncaughtScriptError(ICEFEventWindow& aWindow, TBrowserErrorAction aAction);
// The runtime's UI thread: a page's new browser goes into a prepared tab page as
// large as the window's browser (aWidth x aHeight), which the window then shows
// with the address; true when the runtime's window information and client are
// the page's. Without such a page the address opens in a new tab of its own.
[[nodiscard]] bool CEFRoutePopupToTab(ICEFEventWindow& aWindow, int aWidth, int aHeight, const QString& aURL,
                                      const QString& aFrameName, TCefWindowOpenDisposition aDisposition,
                                      const TCustomPopupFeatures& aFeatures, TCefWindowInfo& aWindowInfo,
                                      TRefPtr<ICefClient>& aClient);
// The runtime's UI thread: a page's new browser goes into the spare popup window,
// which the window then opens with the address; true when the runtime's three
// took the spare's window information, client and settings.
[[nodiscard]] bool CEFRoutePopupToWindow(ICEFEventWindow& aWindow, const QString& aURL, const QString& aFrameName,
                                         TCefWindowOpenDisposition aDisposition,
                                         const TCustomPopupFeatures& aFeatures, TCefWindowInfo& aWindowInfo,
                                         TRefPtr<ICefClient>& aClient, TCefBrowserSettings& aSettings);
