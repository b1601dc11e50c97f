#pragma once
// The web tab that shows pages with the program's own engine: the web panel
// base gives the chrome (bar, lists, explorer, speed dial, warning page) and
// this panel adds one document panel that fills the tab, mapping the base's
// virtual operations, the bar's buttons and the explorer's events onto it. It
// is also the document panel's host, so the document's requests (bar state,
// new tabs, history) come back here.
//
// The files: uHTTPPanel.cpp creation, the base's operations and the host
// calls; uHTTPPanelSaving.cpp saving pages, private data, the blocked-address
// warning and the panel's messages.
//
// Main thread only.
#include <QString>
#include <memory>

#include "html/panel/uDocPanelLinks.h"
#include "ui/pages/uPagePanelLinks.h"
#include "web/common/uWebPanel.h"

class TBrowserTabPage;
class IHTTPPanelCalls;
class TDocPanelCentralLink;
class TTabInfoList;
class THTMLDocPanel;

// To the panel itself: the address in BlockedURI() was refused; wParam the
// warning kind (1 the phishing list, 2 the second list).
constexpr win::UINT WEB_URI_BLOCKED_MSG = 0x8341;


class THTTPPanel : public TWebPanel, public IMultiPageWebPanel, public IDocPanelHost {
 public:
  explicit THTTPPanel(TComponent* AOwner);
  ~THTTPPanel() override;

  THTMLDocPanel* HTMLDocPanel() const { return FHTMLDocPanel; }

  // --- The tab contents panel's operations
  void SetDownloadManager(TDownloadManager* aValue) override;
  int SelectedSearchEngine() override;
  bool IncWaitStatus() override;
  void DoLoadDefault() override;
  bool DrawIcon(gfx::HDC DestDC, int aPageID, const TRect& aRect, const TRect& aClipRect) override;
  void UpdateTranslation() override;
  void SetNextCompFocused() override;
  void SetFocusedComponent() override;
  void UpdateCfg() override;
  void UnFocus() override;
  void HandleMouseWheelMsg(TMessage& aMessage, bool& aHandled) override;
  bool OpenURI(const QString& aURI, bool aLoadInitByUser) override;
  bool OpenURI(int aPageID, const QString& aURI, const QString& aReferer, bool aBkgTab, bool aDelayed) override;
  QString GetTabCaption(int aPageID) override;

  // --- The web panel's operations
  void SetBrowserVisible(bool aValue) override;
  QString GetTextString() override;
  void GetFeedInfo(int aIndex, QString& aURI, QString& aTitle) override;
  bool GetBrowserVisible() override;
  QString GetRenderingEngine() override;
  QString GetProxyInfo() override;
  void ButtonBarAddBookmark(TObject* Sender) override;
  void ButtonBarClearPrivData(TObject* Sender, int aTag) override;
  void ButtonBarStop(TObject* Sender) override;
  void ButtonBarBack(TObject* Sender) override;
  void ButtonBarForward(TObject* Sender) override;
  void ButtonBarReload(TObject* Sender) override;
  void ButtonBarHome(TObject* Sender) override;
  void ButtonBarSearch(TObject* Sender) override;
  void ButtonBarServerInfo(TObject* Sender) override;
  void ButtonBarFeed(TObject* Sender) override;
  void ButtonBarSaveFile(TObject* Sender, const QString& aFileName, int aFilterIndex) override;
  void ButtonBarPrint(TObject* Sender) override;
  void ButtonBarIntSettings(TObject* Sender) override;
  void ButtonBarSaveAsImage(TObject* Sender) override;
  void BookmarkExplorerItemClick(TObject* Sender, TShiftState aShift) override;
  void BookmarkExplorerOpenBookmark(TObject* Sender) override;
  void BookmarkExplorerOpenBookmarkBkg(TObject* Sender) override;
  int FeedInfoLbxDataFind(const QString& aText) override;
  void WarningPnlCloseClick(TObject* Sender) override;
  void SpeedDialConfiguration(TObject* Sender) override;
  void InsertPageBookmark() override;
  bool UpdateSpeedDialItem(int aPosition) override;
  // The engine's settings dialog comes with its own item; until then nothing opens.
  void ShowConfigDialog(int aDefaultPage, int aTabIdx) override;
  bool LoadFromFile(const QString& aFileName) override;
  void BrowserSearchNext() override;
  void HideWebBrowser() override;
  void ShowWebBrowser() override;
  void BrowserRefresh(bool aIgnoreCache) override;
  // Asks for a name in the downloads folder and saves the page's picture there.
  void SavePageAsImage();
  // The page's picture as a PNG file; false without a page or when it cannot be written.
  [[nodiscard]] bool SaveSnapshotToPNG(const QString& aFileName);

  // --- What the own-engine tab page asks
  QString CurrentURI() override;
  bool ShowPageID(int aPageID) override;
  void OpenDelayedURI() override {}
  bool RemovePageID(int aPageID) override;
  // The document has no unload handlers to ask.
  bool CanUnload() override { return true; }
  bool InitializedBrowser() override { return FHTMLDocPanel != nullptr; }
  bool InitializedClient() override { return FHTMLDocPanel != nullptr; }
  // The own engine shares no runtime context.
  bool SharePrivateContext(std::shared_ptr<ICefRequestContextLink>&,
                           const std::shared_ptr<ICefRequestContextHandlerLink>&) override {
    return false;
  }
  bool SearchPageID(int aPageID) override;
  bool AddPageID(int aPageID, int aPageIndex) override;
  QString PageURI(int aPageID) override;
  void Print();
  void ClearPage();
  bool ReadOpenTabInfo(TTabInfoList& aList);

  // --- IDocPanelHost
  bool InsideBrowserTab() override { return TWebPanel::InsideBrowserTab(); }
  bool InsideEmailTab() override { return false; }
  bool InsideNNTPTab() override { return false; }
  bool InsideMsgViewerTab() override { return false; }
  bool InsideFeedTab() override { return false; }
  bool IsHTTPPanel() override { return true; }
  int FormID() override;
  TColor GetTabColor(int aPageIndex) override;
  void BrowserBack() override { TWebPanel::BrowserBack(); }
  void BrowserForward() override { TWebPanel::BrowserForward(); }
  void BrowserStop() override { TWebPanel::BrowserStop(); }
  void BrowserFavorites() override { TWebPanel::BrowserFavorites(); }
  void SendBrowserHome() override { TWebPanel::SendBrowserHome(); }
  void SendAddressBarFocused() override { TWebPanel::SendAddressBarFocused(); }
  void SendSearchBarFocused() override { TWebPanel::SendSearchBarFocused(); }
  void SendBrowserSwitchToFullScreen() override { TWebPanel::SendBrowserSwitchToFullScreen(0); }
  void SendBrowserSwitchToFullScreen(int aAction) override { TWebPanel::SendBrowserSwitchToFullScreen(aAction); }
  void SendAddBookMark() override { TWebPanel::SendAddBookMark(); }
  bool AddLocalHistoryItem(const QString& aURI, const QString& aTitle, double aDateTime) override {
    return TWebPanel::AddLocalHistoryItem(aURI, aTitle, aDateTime);
  }
  bool ButtonBarLoading() override;
  QString ButtonBarURI() override;
  void ButtonBarReset() override;
  void UpdateButtonBar(const QString& aURI, bool aShowFeed, bool aShowLock) override;
  using TWebPanel::UpdateButtonBar;
  void SendCloseCurrentTab() override;
  void SendOpenNewTab(int aPageType, bool aClosePresentTab) override;
  // Each tab of the own engine is a page of its own: the panel opens no pages.
  bool OpenNewTab(int&, int&, bool, int) override { return false; }
  void ClosePageID(int aPageID) override { TWebPanel::ClosePageID(aPageID); }
  bool RequestNewTab_Web(int aPageType, const QString& aURI, const QString& aReferer, const QString& aFrameName,
                         bool aBkgTab, bool aAsk, bool aDelayed, int aShowPageID) override;
  bool RequestNewTab_MultiMediaPlayer(const QString& aURI, const QString& aContentType, bool aAsk,
                                      const QString& aPlaylist) override;
  bool RequestNewTab_Text(const QStringList& aLines, const QString& aTabCaption) override;
  bool RequestNewTab_EmailMessageEditor(const QString& aURI, bool aAsk) override;
  bool RequestNewTabbedForm_URL(const QString& aURI) override;
  void SearchQuery(const QString& aQuery, bool aSameTab) override { TWebPanel::SearchQuery(aQuery, aSameTab); }
  void RefreshTabs() override { TWebPanel::RefreshTabs(); }
  void RefreshAll() override { TWebPanel::RefreshAll(); }
  // The print dialog belongs to the printing side; until it lands printing is
  // refused here as cancelled.
  bool ExecutePrintDialog(int& aFromPage, int& aToPage, int& aCopies, bool& aPages) override;

 protected:
  void CreateObjects() override;
  void DestroyObjects() override;
  void WndProc(TMessage& aMessage) override;

 private:
  void WireDocPanel();
  // The speed dial gives way to the document.
  void ShowDocument();
  // Loads in this tab and shows the address in the bar.
  void LoadHere(const QString& aURI);
  void OpenInBackground(const QString& aURI);
  bool BookmarksAllowed();
  void DocPanelInitialized();
  void DocPanelBeforeLoadURI(const QString& aURI, bool& aCancel);
  void URIBlocked(int aKind);
  void PrivDataDeleted(int aKind, bool aSuccess);
  void PrintEnded(const QString& aURI, const QString& aStatus, bool aError);

  // The service object's calls; nullptr without it.
  std::unique_ptr<IHTTPPanelCalls> FCalls;
  std::unique_ptr<TDocPanelCentralLink> FCentral;
  THTMLDocPanel* FHTMLDocPanel = nullptr;  // owned as a component
};

// The panel of an own-engine tab page (the page is owner and parent).
TTabContentsPanel* CreateHTTPPanel(TBrowserTabPage& aPage);
