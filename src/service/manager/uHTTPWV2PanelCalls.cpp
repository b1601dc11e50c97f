/*
 * Passes the WebView2 tab's requests on to the central service object through an adapter that
 * holds only a reference to it. Each call runs on the caller's thread and returns the manager's
 * own answer, with no lock or cache in between. The protocol lookups drop one value the manager
 * reports, and the speed-dial update fills in the pictures the tab does not supply.
 */
#include "service/manager/uHTTPWV2PanelCalls.h"

#include "service/manager/uDownloadManager.h"

namespace {

class THTTPWV2PanelCalls final : public IHTTPWV2PanelCalls {
 public:
  explicit THTTPWV2PanelCalls(TDownloadManager& aManager) : FManager(aManager) {}
  void CopyWV2WebBrowserConfig(IWebView2BrowserConfig* aBrowser) override {
    FManager.CopyWV2WebBrowserConfig(aBrowser);
  }
  bool SearchProtocolScheme(const QString& aSchemeStr, QString& aPath, int& aAction) override {
    qint32 Scheme = 0;
    return FManager.SearchProtocolScheme(aSchemeStr, aPath, Scheme, aAction);
  }
  bool SearchProtocolScheme(qint32 aScheme, QString& aPath, int& aAction) override {
    // Receives the scheme text the manager's overload writes; the tab asked by id and does not get
    // it back.
    QString SchemeStr;
    return FManager.SearchProtocolScheme(aScheme, aPath, SchemeStr, aAction);
  }
  bool CheckAdBlocker(const QString& aURI) override { return FManager.CheckAdBlocker(aURI); }
  // The context argument selects the manager's resource check; the overload without it is the one
  // for a frame's address.
  bool CheckAdBlocker(const QString& aURI, TWVWebResourceContext aContext) override {
    return FManager.CheckAdBlocker(aURI, aContext);
  }
  bool History_InsertHistoryItem(const QString& aURI, const QString& aTitle, TDateTime aVisitDate,
                                 TDateTime aTabDate, TDateTime aURIDate) override {
    return FManager.History_InsertHistoryItem(aURI, aTitle, aVisitDate, aTabDate, aURIDate);
  }
  bool GetSpeedDialInfo(qint32 aPosition, QString& aURI, QString& aTitle) override {
    return FManager.GetSpeedDialInfo(aPosition, aURI, aTitle);
  }
  bool UpdateSpeedDialInfo(qint32 aPosition, const QString& aURI, const QString& aTitle,
                           const ISpeedDialImage* aFavIcon) override {
    // A null aFavIcon is passed on as it is, next to the null pictures.
    return FManager.UpdateSpeedDialInfo(aPosition, aURI, aTitle, nullptr, aFavIcon, nullptr, 0);
  }
  void RefreshSpeedDialInfo() override { FManager.RefreshSpeedDialInfo(); }
  bool ExecuteEDM(const QString& aURI) override { return FManager.ExecuteEDM(aURI); }
  bool AddNewAdBlockHosts(const QString& aURI) override { return FManager.AddNewAdBlockHosts(aURI); }
  QString ExternalIPPageURI() override { return FManager.ExternalIPPageURI(); }
  bool AskForDownloadDir() override { return FManager.AskForDownloadDir(); }

 private:
  // Not owned; the manager must outlive this adapter.
  TDownloadManager& FManager;
};

}  // namespace

std::unique_ptr<IHTTPWV2PanelCalls> CreateHTTPWV2PanelCalls(TDownloadManager* aManager) {
  if (aManager == nullptr) return nullptr;
  return std::make_unique<THTTPWV2PanelCalls>(*aManager);
}
