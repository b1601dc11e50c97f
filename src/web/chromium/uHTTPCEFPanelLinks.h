#pragma once
// What the Chromium tab and popup window ask of the main data module, which
// implements it beside IPageModule (they find it with a dynamic_cast and the
// program's module header need not include theirs).
#include <QString>
#include <memory>

class ICefBrowserSettingsLink;
class ICefClientLink;
class ICefRequestContextLink;
class ICefRequestContextHandlerLink;
class ICefWindowInfoLink;
struct TCefPopupFeaturesLink;

// Without it a private tab gets no browser, a page's popup window is refused and
// the status menus change only the settings.
class ICEFPanelModule {
 public:
  // Runtime thread: the spare popup window takes the page's new browser; false
  // without a spare or when one already took a request.
  virtual bool RequestCEFPopupParams(const QString& aTargetUrl, const QString& aTargetFrameName,
                                     int aTargetDisposition, const TCefPopupFeaturesLink& aFeatures,
                                     ICefWindowInfoLink& aWindowInfo, std::shared_ptr<ICefClientLink>& aClient,
                                     ICefBrowserSettingsLink& aSettings, bool aPrivateMode) = 0;
  // The request context every private Chromium tab and popup shares, served
  // by aHandler; false when there is none to give.
  virtual bool CreateSharedPrvCtxt(std::shared_ptr<ICefRequestContextLink>& aContext,
                                   const std::shared_ptr<ICefRequestContextHandlerLink>& aHandler) = 0;
  // The status bar's proxy menu switched to or from the Tor network.
  virtual void StartTor() = 0;
  virtual void ShutdownTor() = 0;
  // Every tabbed window reloads its browser tabs (the ad blocker changed).
  virtual void RefreshAllBrowsers() = 0;
  // Fetches aURL in the background and shows the answer as the connection
  // information of page aPageID (the status bar's external address).
  virtual bool RequestURL(const QString& aURL, int aPageID) = 0;

 protected:
  ~ICEFPanelModule() = default;
};

// What the Chromium popup window asks beside it for a page's new tab (the tab
// asks its own tab body).
class ICEFPopupTabModule {
 public:
  // Runtime thread: a hidden, not yet initialised Chromium tab of aPageType in
  // the tabbed window in front, else in the one the popup's new tabs open in,
  // prepares the popup's client and window information (at least 100 x 100);
  // true with its page id in aPageID.
  virtual bool RequestCEFTabParams(const TCefPopupFeaturesLink& aFeatures, ICefWindowInfoLink& aWindowInfo,
                                   std::shared_ptr<ICefClientLink>& aClient, int& aPageID, int aPageType,
                                   bool aPrivateMode) = 0;

 protected:
  ~ICEFPopupTabModule() = default;
};
