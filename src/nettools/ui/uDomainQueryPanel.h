#pragma once
// What the Whois and DNS tabs share: a bar with the domain box, the tool's own
// boxes, a query and a stop button and a progress bar, over the own engine's
// document panel that shows the answer. A query is the document of a whois: or dns:
// address that the user asked for, so the central object fetches it on its fetch
// threads (TWhois, TDNSResolver) and Stop stops that fetch; a failed or empty
// answer shows a page with the tool's error instead. Main thread only.
#include <QString>
#include <memory>

#include "ui/pages/uPagePanelLinks.h"
#include "ui/pages/uTabContentsPanel.h"
#include "html/panel/uDocPanelLinks.h"
#include "html/panel/uHTMLDocPanelHistory.h"

class TDocPanelCentralLink;
class TEdit;
class THTMLDocPanel;
class TLabel;
class TMenuItem;
class TPanel;
class TPopupMenu;
class TProgressBar;
class TSpeedButton;

// To the panel, from itself: the document of query WParam finished (LParam 0) or
// failed (1); handled after the document panel's message.
constexpr win::UINT NETTOOLS_QUERY_DONE_MSG = 33701;

class TDomainQueryPanel : public TTabContentsPanel, public IDomainQueryPanel, public IDocPanelHost {
 public:
  TDomainQueryPanel(TComponent* AOwner, int aCaptionSlot, int aErrorSlot);
  ~TDomainQueryPanel() override;

  // --- IDomainQueryPanel
  QString Domain() override;
  void SetDomain(const QString& aDomain) override;
  // Queries the domain in the box; an empty box asks nothing.
  void QueryDomain() override;

  // Aborts the running query; its page says so.
  void StopQuery();
  bool Querying() const { return FQueryDocID != 0; }
  // The domain of the last query, else the tab's own text.
  QString GetTabCaption(int aPageID) override;
  // The page of the last query as the document shows it (for the tests).
  QString PageText() const { return FPageText; }
  // Asks the ping thread to ping the domain in the box.
  bool PingDomain();

  THTMLDocPanel* DocPanel() const { return FDocPanel; }
  TEdit* DomainEdt() const { return FDomainEdt; }
  TSpeedButton* QueryBtn() const { return FQueryBtn; }
  TSpeedButton* StopBtn() const { return FStopBtn; }
  TProgressBar* ProgressBar() const { return FProgressBar; }
  TPopupMenu* ToolMenu() const { return FToolMenu; }

  // --- The tab page's calls
  void SetDownloadManager(TDownloadManager* aValue) override;
  void UpdateCfg() override;
  void UpdateTranslation() override;
  void SetFocusedComponent() override;
  void SetNextCompFocused() override;

  // --- IDocPanelHost: a tool tab has no navigation bar, history or pages of its own
  bool InsideBrowserTab() override { return TTabContentsPanel::InsideBrowserTab(); }
  bool InsideEmailTab() override { return false; }
  bool InsideNNTPTab() override { return false; }
  bool InsideMsgViewerTab() override { return false; }
  bool InsideFeedTab() override { return false; }
  bool IsHTTPPanel() override { return false; }
  int FormID() override;
  TColor GetTabColor(int) override { return kNoTabColor; }
  void BrowserRefresh(bool) override { QueryDomain(); }
  void BrowserBack() override {}
  void BrowserForward() override {}
  void BrowserStop() override { StopQuery(); }
  void BrowserFavorites() override {}
  void SendBrowserHome() override {}
  void SendAddressBarFocused() override { SetFocusedComponent(); }
  void SendSearchBarFocused() override {}
  void SendBrowserSwitchToFullScreen() override {}
  void SendAddBookMark() override {}
  bool AddLocalHistoryItem(const QString&, const QString&, double) override { return false; }
  bool ButtonBarLoading() override { return Querying(); }
  QString ButtonBarURI() override { return {}; }
  void ButtonBarReset() override {}
  void UpdateButtonBar(const QString&, bool, bool) override {}
  void SendCloseCurrentTab() override { CloseCurrentTab(); }
  void SendOpenNewTab(int, bool) override {}
  bool OpenNewTab(int&, int&, bool, int) override { return false; }
  void ClosePageID(int) override {}
  // Links of an answer open in a web tab.
  bool RequestNewTab_Web(int aPageType, const QString& aURI, const QString& aReferer, const QString& aFrameName,
                         bool aBkgTab, bool aAsk, bool aDelayed, int aShowPageID) override;
  bool RequestNewTab_MultiMediaPlayer(const QString&, const QString&, bool, const QString&) override { return false; }
  bool RequestNewTab_Text(const QStringList&, const QString&) override { return false; }
  bool RequestNewTab_EmailMessageEditor(const QString&, bool) override { return false; }
  bool RequestNewTabbedForm_URL(const QString& aURI) override;
  void SearchQuery(const QString& aQuery, bool aSameTab) override { TTabContentsPanel::SearchQuery(aQuery, aSameTab); }
  void RefreshTabs() override { TTabContentsPanel::RefreshTabs(); }
  void RefreshAll() override { TTabContentsPanel::RefreshAll(); }
  bool ExecutePrintDialog(int&, int&, int&, bool&) override { return false; }

 protected:
  void CreateObjects() override;
  void DestroyObjects() override;
  void WndProc(TMessage& aMessage) override;
  TPanel* BarPnl() const { return FBarPnl; }
  // The left edge where a tool's own boxes may go, after the domain box.
  int ToolBoxesLeft() const;
  // The tool's own boxes on the bar, made once with the panel.
  virtual void CreateToolBoxes() {}
  virtual void UpdateToolTranslation() {}
  // The address that asks for aDomain (whois://server/domain, dns://server/domain);
  // false when it cannot be asked (the page says why in aError).
  [[nodiscard]] virtual bool QueryAddress(const QString& aDomain, QString& aAddress, QString& aError) = 0;

 private:
  void CreateBar();
  void ArrangeBar();
  void CreateToolMenu();
  void DocumentDone(bool aFailed);
  void FinishQuery(qint32 aDocID, bool aFailed);
  void ShowPage(const QString& aPage);
  void EnableControls();

  const int FCaptionSlot;
  const int FErrorSlot;
  std::unique_ptr<TDocPanelCentralLink> FCentral;
  THTMLDocPanel* FDocPanel = nullptr;  // owned as a component
  TPanel* FBarPnl = nullptr;
  TLabel* FDomainLbl = nullptr;
  TEdit* FDomainEdt = nullptr;
  TSpeedButton* FQueryBtn = nullptr;
  TSpeedButton* FStopBtn = nullptr;
  TSpeedButton* FMenuBtn = nullptr;
  TProgressBar* FProgressBar = nullptr;
  TPopupMenu* FToolMenu = nullptr;
  TMenuItem* FPingMI = nullptr;
  QString FQueriedDomain;
  QString FPageText;
  // The document of the running query; 0 when none runs.
  qint32 FQueryDocID = 0;
};

// The ASCII form of a domain, address or handle that a query may carry in its
// address's path (letters, digits, ".", "-", "_", ":"); empty for anything else.
QString AsciiQueryName(const QString& aName);
// A page that shows a failed query: the tool's error text and the reason.
QString QueryErrorPage(const QString& aDomain, const QString& aTitle, const QString& aReason);
