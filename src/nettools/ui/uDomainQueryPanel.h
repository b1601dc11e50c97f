#pragma once
// What the Whois and DNS tabs share: a bar with the domain box, the tool's own
// boxes, a query and a stop button and a progress bar, over the own engine's
// document panel that shows the answer. A query runs on a thread of the panel with
// the fetch's own client (TWhois, TDNSResolver), so the tab stays usable and Stop
// aborts the exchange; its page, or a page with the error, comes back through the
// panel's window. Main thread, except RunQuery, which runs on the query thread.
#include <QByteArray>
#include <QString>
#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

#include "app/uPagePanelLinks.h"
#include "app/uTabContentsPanel.h"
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

// To the panel, from its query thread: the query of serial WParam is done.
constexpr win::UINT NETTOOLS_QUERY_DONE_MSG = 33701;

// A query's settings, read on the main thread before the thread starts.
struct TDomainQuery {
  QString Domain;
  QString Server;
  int Port = 0;
  int TimeoutMs = 0;
};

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
  bool Querying() const { return FThread.joinable(); }
  // The domain of the last query, else the tab's own text.
  QString GetTabCaption(int aPageID) override;
  // The page of the last query as the document shows it (for the tests and the
  // menu's copy).
  QString PageText() const { return FPageText; }
  // Asks the ping thread to ping the domain in the box.
  bool PingDomain();
  // A time-out of the panel's own instead of the central object's setting (0: the setting).
  void SetTimeoutMs(int aValue) { FTimeoutMs = aValue; }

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
  // The query's settings; false when it cannot be asked (the page says why in aError).
  [[nodiscard]] virtual bool PrepareQuery(TDomainQuery& aQuery, QString& aError) = 0;
  // On the query thread: the answer as an HTML page, or false with aError.
  [[nodiscard]] virtual bool RunQuery(const TDomainQuery& aQuery, QString& aPage, QString& aError) = 0;
  // From the main thread while RunQuery runs: end it soon.
  virtual void AbortQuery() = 0;
  // The central object's setting of the network time-out, in milliseconds.
  int NetworkTimeoutMs() const;
  // Ends a running query and waits for its thread: each tool's destructor calls it
  // first, since the thread runs the tool's RunQuery.
  void JoinThread();
  std::atomic<bool> FAborted{false};

 private:
  void CreateBar();
  void ArrangeBar();
  void CreateToolMenu();
  void FinishQuery(quint32 aSerial);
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
  int FTimeoutMs = 0;
  quint32 FSerial = 0;
  std::thread FThread;
  // Guards FResultPage, FResultError and FResultOk, which the query thread fills.
  std::mutex FResultCS;
  QString FResultPage;
  QString FResultError;
  bool FResultOk = false;
};

// The text of a WHOIS answer as a page: preformatted, escaped, with its web and
// mail addresses as links.
QString WhoisAnswerPage(const QString& aDomain, const QByteArray& aAnswer);
// A page that shows a failed query: the tool's error text and the reason.
QString QueryErrorPage(const QString& aDomain, const QString& aTitle, const QString& aReason);
