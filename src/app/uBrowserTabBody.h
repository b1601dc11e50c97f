#pragma once
// The main window's page container: the page factory (the page class of each
// page type, wired into the body), page ids from the main data module (unique
// across every tabbed window), the new-tab requests that pages and panels pass
// to the window's tab strip, the broadcasts to the pages of one kind, and the
// window's placement through the central service object.
//
// Main thread only.
#include <QString>
#include <QStringList>
#include <memory>

#include "app/uBrowserTabLinks.h"
#include "ui/pages/uPageTabBody.h"
#include "web/chromium/uHTTPCEFPanelTasks.h"

class ICefClientLink;
class TArticle;
class TEmailConfig;
class ICefWindowInfoLink;
class TBrowserTabHeader;
class TDownloadManager;
class TMainDataModule;
class TMainThreadCaller;
class TTabbedForm;
struct TCefPopupFeaturesLink;

// How long a runtime thread waits for the main thread to pick a hidden page.
constexpr unsigned kCEFTabParamsTimeoutMs = 5000;

class TBrowserTabBody : public TPageTabBody, public IBrowserTabBody, public ICEFPopupRequests {
 public:
  explicit TBrowserTabBody(TComponent* AOwner);
  ~TBrowserTabBody() override;

  // --- The factory and page ids
  TTabPage* AddPage(int aPageType, bool aSwitchToNewPage, int aTask, bool aHidden) override;
  int GetNextPageID() override;
  int GetPageIDGen() override;
  void IncPageIDGen() override;
  bool IncWaitStatus() override;
  void UpdateTranslation() override;

  // --- IBrowserTabBody
  void SetDownloadManager(TDownloadManager* aManager) override { FDownloadManager = aManager; }
  TDownloadManager* DownloadManager() const { return FDownloadManager; }
  void UpdateFormSettings() override;
  void SaveWindowConfig(int aState, const TRect& aRect) override;
  // Every Chromium page's runtime hears that the window moves.
  void NotifyMoveOrResizeStarted() override;
  void HandleDisplayChange(int aWidth, int aHeight, int aBitsPerPixel) override;
  bool ReadOpenTabInfo(TTabInfoList& aList) override;
  void RestoredApp() override;
  void ResumeDownloads() override;
  void RefreshAllBrowsers() override;
  void UpdateCfg() override;
  void RequestWebBookmarksExplorerRefresh() override;
  void RequestSpeedDialRefresh() override;
  void RequestMPBookmarksExplorerRefresh() override;
  void RequestUpdateButtonBar() override;
  void RequestTorBootstrapProgress(int aProgress) override;
  // The legacy pages' counted file downloads, summed.
  int IE_ActiveFileDownloads() override;
  // The request context of the first private Chromium page that can share one.
  bool SharePrivateContext(std::shared_ptr<ICefRequestContextLink>& aContext,
                           const std::shared_ptr<ICefRequestContextHandlerLink>& aHandler) override;

  // --- Requests passed to the tab strip (false without one)
  bool RequestNewTab_URL(const QString& aURL) override;
  bool RequestNewTab_Web(int aPageType, const QString& aURI, const QString& aReferer, const QString& aFrameName,
                         bool aBkgTab, bool aAsk, bool aDelayed, int aShowPageID) override;
  bool RequestNewTab_EmailMessageEditor(const QString& aURI, bool aAsk) override;
  // ICEFPopupRequests: the main data module's spare popup window shows the page's
  // popup (the spare's own position and size hold, not the page's).
  bool RequestNewPopup_Web_CEF(const QString& aURI, const QString& aReferer, const QString& aWindowName,
                               const TCustomPopupFeatures& aPopUpInfo) override;
  bool RequestNewTab_EmailMessageEditor(const TEmailConfig* aConfig, const TArticle* aMessage, int aMessageID,
                                        int aSignatureID, int aVCardID, int aEditorAction,
                                        const QStringList& aStrings) override;
  // A news composer tab for the action (1 new, 2 edit, 3 answer); the caller
  // keeps aArticle.
  bool RequestNewTab_NNTPMessageEditor(const QString& aURI, const TArticle* aArticle, int aID,
                                       const QString& aMessageID, int aSignatureID, int aEditorAction,
                                       const QStringList& aStrings) override;
  bool RequestNewTab_Whois(const QString& aDomain) override;
  bool RequestNewTab_DNS(const QString& aDomain) override;
  bool RequestNewTab_Text(const QStringList& aStrings, const QString& aTabCaption) override;
  bool RequestNewTab_Web_IE(std::shared_ptr<IWebBrowserDispatchLink>& ppDisp, bool aBkgTab,
                            bool aPrivateMode) override;
  bool RequestNewTab_Web_WV2(const std::shared_ptr<IWV2NewWindowArgsLink>& aArgs, bool aBkgTab,
                             bool aPrivateMode) override;
  bool SendOpenNewTab(int aType, bool aClosePresentTab) override;
  void ReopenClosedTab() override;
  void AddClosedPage(int aPageType, const QString& aURI, TColor aColor, int aFormID) override;
  bool SendClosePageID(int aPageID) override;
  bool SendCloseCurrentTab() override;
  bool ShowPageIDTab(int aPageID) override;
  bool SwitchToFullScreen(int aAction) override;
  void ResetBrowserStatus() override;
  void OpenAllDelayedURIs() override;
  // A stored message or article changed: the e-mail or newsgroup tabs show it anew.
  void UpdateMessageTabs(int aMessageID) override;
  void UpdateArticleTabs(int aMessageID) override;
  // Every news tab reads its local folders again, or only the shown folder's headers.
  void RequestUpdateNNTPPanel(bool aUpdateHeadersOnly) override;
  // Every e-mail tab reads its message list again (and its folders when asked).
  void UpdatePanelHeaders(bool aUpdateFolders) override;
  // Every news tab reads its signatures again.
  void UpdateNNTPPanelSignatures() override;
  // Every composer of the window builds its Languages menu again.
  void UpdateLanguagesSubMenu() override;
  bool EnablePageID(int aPageID, bool aEnabled);
  // Every web page hides its side panels (the strip was clicked).
  void HideAllPanels();
  // Posts TAB_OPEN_HOME_PAGE to the strip; false without its window.
  bool SendOpenQuillmereTab();

  // A Chromium popup's browser asks for a tab (any thread; the runtime's
  // before-popup callback): the last hidden page of aPageType that is ready
  // prepares the popup's client and window information, sized at least 100 x
  // 100. True with its id in aPageID; false with -1 when it failed; false with
  // aPageID untouched when no page qualifies or the main thread did not answer
  // within kCEFTabParamsTimeoutMs. The pages are only ever walked on the main
  // thread.
  bool RequestCEFTabParams(const TCefPopupFeaturesLink& aFeatures, ICefWindowInfoLink& aWindowInfo,
                           std::shared_ptr<ICefClientLink>& aClient, int& aPageID, int aPageType,
                           bool aPrivateMode) override;

  // --- State readers (false, 0 or nothing without the object asked)
  quint32 NextWebBrowserID() const override;
  bool IsFullScreen() const override;
  bool VisibleTabs() const override;
  void SetVisibleTabs(bool aValue) override;
  bool AppMinimized() const override;
  bool TorConnected() const override;
  bool HasTorConnectionWarnings() const override;
  int FormID() const override;
  int DefaultWebBrowserPageType() const;
  int DefaultWebBrowserPMPageType() const;
  // The engine of a web kind can show its tabs: its panel is registered and, for
  // Chromium and WebView2, aOwner has its runtime loaded.
  virtual bool EngineShowsTabs(const TMainDataModule* aOwner, int aPageType) const;

  // --- Actions of the main data module
  bool ChangeIPTor() override;
  bool ShowTorConnectionLog() override;
  bool ShowTorConnectionWarnings() override;
  void ShutdownTor();
  void StartTor();
  bool RequestURL(const QString& aURL, int aPageID) override;

 protected:
  void WndProc(TMessage& aMessage) override;
  // A closed page goes to the strip's closed-tab list.
  void DoOnPageClosed(TTabPage* aPage) override;

 private:
  TTabbedForm* Window() const;
  TMainDataModule* Module() const;
  IBrowserTabHeader* Strip() const;
  // Each page of the class, last to first; a page that raises ends the walk.
  template <typename TPage, typename F>
  void ForEachPage(F aCall);

  // The main thread's side of RequestCEFTabParams.
  bool PickPopupPage(const TCefPopupFeaturesLink& aFeatures, ICefWindowInfoLink& aWindowInfo,
                     std::shared_ptr<ICefClientLink>& aClient, int& aPageID, int aPageType, bool aPrivateMode);

  TDownloadManager* FDownloadManager = nullptr;  // not owned
  std::unique_ptr<TMainThreadCaller> FMainThreadCaller;
};

// The factory of the main window's strip and body.
class TBrowserTabFactory final : public IBrowserTabFactory {
 public:
  TTabHeader* CreateTabHeader(TCustomForm& aOwner) override;
  TTabBody* CreateTabBody(TCustomForm& aOwner) override;
};
