#pragma once
// An engine panel without a browser: every operation the web panel base hands
// to its engine is recorded in order ("OpenURI https://a.example/ 1",
// "BrowserRefresh 0", "LoadFromFile /tmp/x.html", ...) and then does what the
// base does, so a test reads what the base asked of its engine. The browser
// counts as shown from ShowWebBrowser to HideWebBrowser.
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include "web/common/uWebPanel.h"

class TRecordingWebPanel : public TWebPanel {
 public:
  explicit TRecordingWebPanel(TComponent* AOwner) : TWebPanel(AOwner) {}
  ~TRecordingWebPanel() override;

  // The base's end, as the tab page's destruction runs it.
  using TWebPanel::DestroyObjects;
  // The calls recorded so far, then forgotten.
  QStringList TakeCalls();

  // --- What the base asks of its engine
  using TWebPanel::OpenURI;
  bool OpenURI(const QString& aURI, bool aSameTab) override;
  void ShowSpeedDial() override;
  void HideSpeedDial() override;
  void ShowDockedBookmarkExplorer() override;
  void HideDockedBookmarkExplorer() override;
  void UpdateFullScreenLayout() override;
  void ButtonBarAddBookmark(TObject* Sender) override;
  void ButtonBarStop(TObject* Sender) override;
  void ButtonBarBack(TObject* Sender) override;
  void ButtonBarForward(TObject* Sender) override;
  void ButtonBarReload(TObject* Sender) override;
  void ButtonBarHome(TObject* Sender) override;
  void ButtonBarSearch(TObject* Sender) override;
  void ButtonBarPrint(TObject* Sender) override;
  void ButtonBarDownloads(TObject* Sender) override;
  void BookmarkExplorerItemClick(TObject* Sender, TShiftState aShift) override;
  bool UpdateSpeedDialItem(int aPosition) override;
  bool LoadFromFile(const QString& aFileName) override;
  bool SwitchDevTools() override;
  void PendingTaskNewTab(const QString& aURL) override;
  void BrowserRefresh(bool aIgnoreCache) override;
  void BrowserSearchNext() override;
  void HideWebBrowser() override;
  void ShowWebBrowser() override;
  bool GetBrowserVisible() override { return PageShown; }
  bool IncZoomStep() override;
  bool DecZoomStep() override;
  bool ResetZoomStep() override;
  // The page's feeds: address and title each.
  void GetFeedInfo(int aIndex, QString& aURI, QString& aTitle) override;
  QString GetRenderingEngine() override { return QStringLiteral("Recording engine"); }
  QString GetProxyInfo() override { return QStringLiteral("none"); }

  // --- The engine's own answers
  QString CurrentURI() override { return {}; }
  bool ShowPageID(int) override { return false; }
  void OpenDelayedURI() override {}
  bool CanUnload() override { return true; }
  bool InitializedBrowser() override { return true; }
  bool InitializedClient() override { return true; }
  bool SharePrivateContext(std::shared_ptr<ICefRequestContextLink>&,
                           const std::shared_ptr<ICefRequestContextHandlerLink>&) override {
    return false;
  }

  QStringList Calls;
  QList<QPair<QString, QString>> Feeds;
  bool PageShown = true;
  bool OpenURIAnswer = true;
};
