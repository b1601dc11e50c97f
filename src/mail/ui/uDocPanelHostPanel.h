#pragma once
// A tab panel around one own-engine document panel that fills it: the message
// viewers' body page and the feed tab's item view. It is the document panel's
// host, so links, mail addresses, printing and new tabs of the document reach
// the program's window from here; such a page has no navigation bar, history
// or tabs of its own.
//
// Main thread only.
#include <QString>
#include <QStringList>
#include <memory>

#include "ui/pages/uTabContentsPanel.h"
#include "html/panel/uDocPanelLinks.h"

class TDocPanelCentralLink;
class THTMLDocPanel;

class TDocPanelHostPanel : public TTabContentsPanel, public IDocPanelHost {
 public:
  explicit TDocPanelHostPanel(TComponent* AOwner);
  ~TDocPanelHostPanel() override;

  THTMLDocPanel* DocPanel() const { return FDocPanel; }

  // --- The panel's settings and look
  void SetDownloadManager(TDownloadManager* aValue) override;
  void UpdateCfg() override;
  void UpdateTranslation() override;
  void SetFocusedComponent() override;

  // --- IDocPanelHost: what kind of tab holds the page
  bool InsideBrowserTab() override { return TTabContentsPanel::InsideBrowserTab(); }
  bool InsideEmailTab() override;
  bool InsideNNTPTab() override;
  bool InsideMsgViewerTab() override;
  bool InsideFeedTab() override;
  bool IsHTTPPanel() override { return false; }
  int FormID() override;
  TColor GetTabColor(int aPageIndex) override;
  // No navigation bar: the document panel forwards these only inside a web
  // tab, so they are never reached here.
  void BrowserRefresh(bool) override {}
  void BrowserBack() override {}
  void BrowserForward() override {}
  void BrowserStop() override {}
  void BrowserFavorites() override {}
  void SendBrowserHome() override {}
  void SendAddressBarFocused() override {}
  void SendSearchBarFocused() override {}
  void SendBrowserSwitchToFullScreen() override {}
  void SendAddBookMark() override {}
  // Messages and feed items are not browsing history.
  bool AddLocalHistoryItem(const QString&, const QString&, double) override { return false; }
  bool ButtonBarLoading() override { return false; }
  QString ButtonBarURI() override { return {}; }
  void ButtonBarReset() override {}
  void UpdateButtonBar(const QString&, bool, bool) override {}
  void SendCloseCurrentTab() override {}
  void SendOpenNewTab(int, bool) override {}
  // The page keeps one document: it opens no pages of its own.
  bool OpenNewTab(int&, int&, bool, int) override { return false; }
  void ClosePageID(int) override {}
  // --- IDocPanelHost: requests for the program's window
  bool RequestNewTab_Web(int aPageType, const QString& aURI, const QString& aReferer, const QString& aFrameName,
                         bool aBkgTab, bool aAsk, bool aDelayed, int aShowPageID) override;
  // Media and page sources open only from web tabs.
  bool RequestNewTab_MultiMediaPlayer(const QString&, const QString&, bool, const QString&) override { return false; }
  bool RequestNewTab_Text(const QStringList&, const QString&) override { return false; }
  bool RequestNewTab_EmailMessageEditor(const QString& aURI, bool aAsk) override;
  bool RequestNewTabbedForm_URL(const QString& aURI) override;
  void SearchQuery(const QString& aQuery, bool aSameTab) override;
  void RefreshTabs() override { TTabContentsPanel::RefreshTabs(); }
  void RefreshAll() override { TTabContentsPanel::RefreshAll(); }
  void SetNextCompFocused() override;
  // The print service's dialog: copies only, every page.
  bool ExecutePrintDialog(int& aFromPage, int& aToPage, int& aCopies, bool& aPages) override;

 protected:
  void CreateObjects() override;
  void DestroyObjects() override;

 private:
  // An enclosing tab page is of aPageType.
  bool InsidePageType(int aPageType) const;

  std::unique_ptr<TDocPanelCentralLink> FCentral;
  THTMLDocPanel* FDocPanel = nullptr;  // owned as a component
};
