#pragma once
// A window that shows pages with the engine's document panel, as a web tab would:
// a tab contents panel places one document panel, and its navigation requests
// (Back, Forward, Refresh, Stop, new tabs) act on that panel. For quill_docview
// and the tests that drive it on a virtual X screen.
#include <QStringList>
#include <memory>

#include "ui/pages/uTabContentsPanel.h"
#include "html/panel/uDocPanelLinks.h"
#include "platform/vcl/Forms.h"

class TDocPanelCentralLink;
class THTMLDocPanel;

class TDocViewHost : public TTabContentsPanel, public IDocPanelHost {
 public:
  explicit TDocViewHost(TComponent* AOwner) : TTabContentsPanel(AOwner) {}
  THTMLDocPanel* Panel = nullptr;
  // The requests the window does not carry out itself, in order.
  QStringList Requests;

  bool InsideBrowserTab() override { return true; }
  bool InsideEmailTab() override { return false; }
  bool InsideNNTPTab() override { return false; }
  bool InsideMsgViewerTab() override { return false; }
  bool InsideFeedTab() override { return false; }
  bool IsHTTPPanel() override { return true; }
  int FormID() override { return 0; }
  TColor GetTabColor(int) override { return 0x1FFFFFFF; }
  void BrowserRefresh(bool aIgnoreCache) override;
  void BrowserBack() override;
  void BrowserForward() override;
  void BrowserStop() override;
  void BrowserFavorites() override { Requests << QStringLiteral("BrowserFavorites"); }
  void SendBrowserHome() override;
  void SendAddressBarFocused() override { Requests << QStringLiteral("SendAddressBarFocused"); }
  void SendSearchBarFocused() override { Requests << QStringLiteral("SendSearchBarFocused"); }
  void SendBrowserSwitchToFullScreen() override { Requests << QStringLiteral("SendBrowserSwitchToFullScreen"); }
  void SendAddBookMark() override { Requests << QStringLiteral("SendAddBookMark"); }
  bool AddLocalHistoryItem(const QString&, const QString&, double) override { return false; }
  bool ButtonBarLoading() override { return false; }
  QString ButtonBarURI() override { return FBarURI; }
  void ButtonBarReset() override {}
  void UpdateButtonBar(const QString& aURI, bool aShowFeed, bool aShowLock) override;
  void SendCloseCurrentTab() override;
  void SendOpenNewTab(int, bool) override { Requests << QStringLiteral("SendOpenNewTab"); }
  bool OpenNewTab(int&, int&, bool, int) override { return false; }
  void ClosePageID(int) override { Requests << QStringLiteral("ClosePageID"); }
  bool RequestNewTab_Web(int aPageType, const QString& aURI, const QString& aReferer, const QString& aFrameName,
                         bool aBkgTab, bool aAsk, bool aDelayed, int aShowPageID) override;
  bool RequestNewTab_MultiMediaPlayer(const QString& aURI, const QString&, bool, const QString&) override;
  bool RequestNewTab_Text(const QStringList&, const QString& aTabCaption) override;
  bool RequestNewTab_EmailMessageEditor(const QString& aURI, bool) override;
  bool RequestNewTabbedForm_URL(const QString& aURI) override;
  void SearchQuery(const QString& aQuery, bool) override { Requests << QStringLiteral("SearchQuery ") + aQuery; }
  void RefreshTabs() override {}
  void RefreshAll() override {}
  void SetNextCompFocused() override {}
  bool ExecutePrintDialog(int&, int&, int&, bool&) override { return false; }

 private:
  QString FBarURI;
};

class TDocViewForm : public TCustomForm {
 public:
  // The service object must be started and outlive the window.
  TDocViewForm(TComponent* AOwner, TDownloadManager& aManager);
  ~TDocViewForm() override;
  // The window's panels, once the form itself is made.
  void AfterConstruction() override;

  THTMLDocPanel* Panel() const { return FHost->Panel; }
  TDocViewHost* Host() const { return FHost; }
  // Loads the address typed by the user into a new history entry; its completed
  // form, empty when it makes no address.
  QString Open(const QString& aAddress);

 private:
  std::unique_ptr<TDocPanelCentralLink> FCentral;
  TDocViewHost* FHost = nullptr;
};
