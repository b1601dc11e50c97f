#pragma once
// What a tabbed window and the main module ask of the window's tab strip and
// tab body beyond the generic tab system: the browser tab classes implement it
// beside TTabHeader and TTabBody, and a registered factory makes them (the
// main window's own, TBrowserTabFactory, unless another is registered).
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "platform/vcl/VclTypes.h"
#include "platform/win/Types.h"
#include "platform/win/WinTypes.h"

class ICefRequestContextHandlerLink;
class ICefRequestContextLink;
class IWebBrowserDispatchLink;
class IWV2NewWindowArgsLink;
class TBitmap;
class TCustomForm;
class TDownloadManager;
class TTabBody;
class TTabHeader;
class TTabInfoList;
class TTabSplitter;

// To a strip: select the previous, next, LParam-th or last visible tab.
constexpr win::UINT TAB_SELECT_PREV_TAB = 33942;
constexpr win::UINT TAB_SELECT_NEXT_TAB = 33943;
constexpr win::UINT TAB_SELECT_TAB_IDX = 33944;
constexpr win::UINT TAB_SELECT_LAST_TAB = 33945;

class IBrowserTabHeader {
 public:
  virtual ~IBrowserTabHeader() = default;

  // Also decides whether the strip draws with the visual style.
  virtual void SetDownloadManager(TDownloadManager* aManager) = 0;
  virtual void SetSplitter(TTabSplitter* aSplitter) = 0;
  // Raised by the strip's close query before it closes every tab.
  virtual void SetOnClosingAllTabs(TNotifyEvent aEvent) = 0;

  // The first pages of a new window: the start-up pages, the kept parameters,
  // or one blank page of a type (1 to 27; false for any other).
  virtual void AddInitialPage() = 0;
  virtual void AddParametersAndPage() = 0;
  virtual bool OpenBlankPageType(int aPageType) = 0;
  // 0 left, 1 top, 2 right, 3 bottom; other values are ignored.
  virtual void UpdateTabPosition(int aSide) = 0;
  // Scrolls the selected tab into view.
  virtual void SetNewScrollPos() = 0;
  virtual void FinalizeDragAndDrop() = 0;
  // The last hovered tab as the strip shows it, drawn into aBitmap (sized to
  // the tab); the offsets get the tab's top-left corner in the strip's client
  // pixels. Nothing without a hovered tab.
  virtual void DrawLastHoverTab(TBitmap& aBitmap, int& XOffset, int& YOffset) = 0;

  // The tab context menu.
  virtual bool HoverCanDuplicate() = 0;
  virtual bool CanReopenTabs() = 0;
  virtual void DuplicateLastSelectedTab() = 0;
  virtual void ReopenClosedTab() = 0;
  virtual void ClosedOtherTabs() = 0;

  // Posted to the strip itself; false without its window.
  virtual bool SendCloseCurrentTab() = 0;
  virtual bool SendOpenNewTab(int aType, bool aClosePresentTab) = 0;
  // The new page id; negative when no page was added.
  virtual int AddClick(int aType, int aTask) = 0;
  // New tabs asked for by other windows; true when the tab opened.
  virtual bool RequestNewTab_Web(int aPageType, const QString& aURI, const QString& aReferer,
                                 const QString& aFrameName, bool aBkgTab, bool aAsk, bool aDelayed,
                                 int aShowPageID) = 0;
  virtual bool RequestNewTab_Whois(const QString& aDomain) = 0;
  virtual bool RequestNewTab_DNS(const QString& aDomain) = 0;
  virtual bool RequestNewTab_URL(const QString& aURL) = 0;
  virtual bool RequestNewTab_EmailMessageEditor(const QString& aURI, bool aAsk) = 0;
  virtual bool RequestNewTab_Text(const QStringList& aStrings, const QString& aTabCaption) = 0;
  // A new legacy tab whose control the caller's engine opens its new window into (ppDisp gets it).
  virtual bool RequestNewTab_Web_IE(std::shared_ptr<IWebBrowserDispatchLink>& ppDisp, bool aBkgTab, bool aPrivateMode) = 0;
  // A new WebView2 tab made for a page's new window (the request's arguments).
  virtual bool RequestNewTab_Web_WV2(const std::shared_ptr<IWV2NewWindowArgsLink>& aArgs, bool aBkgTab,
                                     bool aPrivateMode) = 0;
};

class IBrowserTabBody {
 public:
  virtual ~IBrowserTabBody() = default;

  virtual void SetDownloadManager(TDownloadManager* aManager) = 0;
  // The stored tab position, window state and window rectangle applied.
  virtual void UpdateFormSettings() = 0;
  // Stores the state (0 normal, 1 minimised, 2 maximised) and, for state 0,
  // the rectangle (Right and Bottom inclusive).
  virtual void SaveWindowConfig(int aState, const TRect& aRect) = 0;
  virtual void NotifyMoveOrResizeStarted() = 0;
  virtual void HandleDisplayChange(int aWidth, int aHeight, int aBitsPerPixel) = 0;
  // Every browser page that is not hidden adds its item.
  virtual bool ReadOpenTabInfo(TTabInfoList& aList) = 0;
  // Notifications passed on to every page that handles them.
  virtual void RestoredApp() = 0;
  virtual void ResumeDownloads() = 0;
  virtual void RefreshAllBrowsers() = 0;
  virtual void UpdateCfg() = 0;
  virtual void RequestWebBookmarksExplorerRefresh() = 0;
  virtual void RequestSpeedDialRefresh() = 0;
  virtual void RequestMPBookmarksExplorerRefresh() = 0;
  virtual void RequestTorBootstrapProgress(int aProgress) = 0;
  virtual int IE_ActiveFileDownloads() = 0;
  // The private request context of one of its private Chromium pages, when
  // one has it.
  virtual bool SharePrivateContext(std::shared_ptr<ICefRequestContextLink>& aContext,
                                   const std::shared_ptr<ICefRequestContextHandlerLink>& aHandler) = 0;
};

// Makes a tabbed window's strip and body, each owned by aOwner; the tabbed
// window parents and sets them up. A strip must implement IBrowserTabHeader
// and a body IBrowserTabBody.
class IBrowserTabFactory {
 public:
  virtual ~IBrowserTabFactory() = default;
  virtual TTabHeader* CreateTabHeader(TCustomForm& aOwner) = 0;
  virtual TTabBody* CreateTabBody(TCustomForm& aOwner) = 0;
};

// The factory new tabbed windows use; nullptr brings back the main window's own.
void SetBrowserTabFactory(std::shared_ptr<IBrowserTabFactory> aFactory);
std::shared_ptr<IBrowserTabFactory> BrowserTabFactory();
