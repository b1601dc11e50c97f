/*
 * Passes the Chromium web tab's requests on to the central service object, so the tab works
 * against a narrow interface instead of the whole manager class. The factory at the end wraps a
 * manager in an adapter whose only state is a reference to it. Calls run on the caller's thread
 * and hand back the manager's own result, while the user-agent lookup, the speed-dial update and
 * the announcer call adapt their arguments or result. The adapter takes no lock, so calls from the
 * runtime's threads rest on the manager method behind them.
 */
#include "service/manager/uHTTPCEFPanelCalls.h"

#include "service/manager/uDownloadManager.h"
#include "service/manager/uManagerSettings.h"

namespace {

class THTTPCEFPanelCalls final : public IHTTPCEFPanelCalls {
 public:
  explicit THTTPCEFPanelCalls(TDownloadManager& aManager) : FManager(aManager) {}
  // The first argument's type picks the overload: text in gives the scheme id out, an id in gives
  // the text out, with the path second in both.
  bool SearchProtocolScheme(const QString& aSchemeStr, QString& aPath, qint32& aScheme, int& aAction) override {
    return FManager.SearchProtocolScheme(aSchemeStr, aPath, aScheme, aAction);
  }
  bool SearchProtocolScheme(qint32 aScheme, QString& aPath, QString& aSchemeStr, int& aAction) override {
    return FManager.SearchProtocolScheme(aScheme, aPath, aSchemeStr, aAction);
  }
  void CopyCEFWebBrowserConfig(IChromiumBrowserConfig* aWebBrowserObj, bool aUpdate) override {
    FManager.CopyCEFWebBrowserConfig(aWebBrowserObj, aUpdate);
  }
  QString DynamicUserAgent(const QString& aURI) override {
    TDMSettings* Settings = ManagerSettings(&FManager);
    // The null test must come before the switch is read; in both cases the tab gets an empty
    // string and the domain rules are not asked.
    if (Settings == nullptr || !Settings->UseDynamicUA()) return {};
    // The manager's check also fills in a type, which the tab has no use for, so it ends here.
    int Type = 0;
    QString Text;
    // Text counts only when the check succeeds: a match that fills in "X" returns "X", and no
    // match returns an empty string whatever Text holds.
    return FManager.CheckUserAgentDomain(aURI, Type, Text) ? Text : QString();
  }
  void RefreshSpeedDialInfo() override { FManager.RefreshSpeedDialInfo(); }
  bool UpdateSpeedDialInfo(qint32 aPosition, const QString& aURI, const QString& aTitle,
                           const ISpeedDialImage* aFavIcon) override {
    // The null pointers around the favicon are the pictures this tab does not supply; a null
    // aFavIcon goes through as null too.
    return FManager.UpdateSpeedDialInfo(aPosition, aURI, aTitle, nullptr, aFavIcon, nullptr, 0);
  }
  bool SpeedDial_URIExists(const QString& aURI) override { return FManager.SpeedDial_URIExists(aURI); }
  int LoginStatus(const QString& aURI, const QString& aHost, const QString& aRealm, int aPort) override {
    return FManager.LoginManager_GetItemStatus(aURI, aHost, aRealm, aPort);
  }
  bool StoredLogin(const QString& aURI, const QString& aHost, const QString& aRealm, int aPort, QString& aUsername,
                   QString& aPassword) override {
    // The shorter form of the manager's realm search, without the queued flag and callback that
    // LoginSearchRealm passes.
    return FManager.LoginManager_SearchRealm(aURI, aHost, aRealm, aPort, aUsername, aPassword);
  }
  bool CheckAdBlocker(const QString& aURI, TCefResourceType aResourceType) override {
    return FManager.CheckAdBlocker(aURI, aResourceType);
  }
  bool History_InsertHistoryItem(const QString& aURI, const QString& aTitle, TDateTime aVisitDate,
                                 TDateTime aTabDate, TDateTime aURIDate) override {
    return FManager.History_InsertHistoryItem(aURI, aTitle, aVisitDate, aTabDate, aURIDate);
  }
  QString SuggestFileName(const QString& aURI, const QString& aDirectory) override {
    return FManager.SuggestFileName(aURI, aDirectory);
  }
  void DownloaderList_AddDownloaderChild(int aPageID, quint32 aCEFID, const QString& aURI, const QString& aFileName,
                                         const QString& aPath, const QString& aDirectory, int aItemType) override {
    FManager.DownloaderList_AddDownloaderChild(aPageID, aCEFID, aURI, aFileName, aPath, aDirectory, aItemType);
  }
  void SendShowDownloadForm() override { FManager.SendShowDownloadForm(); }
  int LoginSearchRealm(const QString& aURI, const QString& aHost, const QString& aRealm, int aPort, QString& aUsername,
                       QString& aPassword, bool& aQueued, std::shared_ptr<ICefAuthCallback> aCallback) override {
    // The callback arrives by value and is moved on, so the adapter keeps no share of it;
    // aCallback must not be used after this line.
    return FManager.LoginManager_SearchRealm(aURI, aHost, aRealm, aPort, aUsername, aPassword, aQueued,
                                             std::move(aCallback));
  }
  bool LoginSetItemStatus(const QString& aURI, const QString& aHost, const QString& aRealm, int aPort,
                          int aStatus) override {
    return FManager.LoginManager_SetItemStatus(aURI, aHost, aRealm, aPort, aStatus);
  }
  void LoginSendLoginPending(bool aShowAutoFillCheck) override {
    FManager.LoginManager_SendLoginPending(aShowAutoFillCheck);
  }
  bool DownloaderList_CEFDownloadItemExists(const QString& aURL) override {
    return FManager.DownloaderList_CEFDownloadItemExists(aURL);
  }
  bool DownloaderList_UpdateCEFDownloadItem(const TCEFDownloadReport& aReport,
                                            std::shared_ptr<ICefDownloadItemCallback> aCallback,
                                            QString& aFileName) override {
    return FManager.DownloaderList_UpdateCEFDownloadItem(aReport, std::move(aCallback), aFileName);
  }
  bool DownloadFormIsShowing() override { return FManager.DownloadFormIsShowing(); }
  bool DownloadFormIsForeground() override { return FManager.DownloadFormIsForeground(); }
  bool AddAnnouncerItem(const QString& aTitle, const QString& aText, quint32 aColor, int aAnnouncerType,
                        int aNotificationType, bool aFlash) override {
    // The interface carries the colour as a plain quint32, and this cast is the one place where it
    // becomes the manager's TColor.
    return FManager.AddAnnoucerItem(aTitle, aText, static_cast<TColor>(aColor), aAnnouncerType, aNotificationType,
                                    aFlash);
  }
  bool GetSpeedDialInfo(qint32 aPosition, QString& aURI, QString& aTitle) override {
    return FManager.GetSpeedDialInfo(aPosition, aURI, aTitle);
  }
  bool AddNewAdBlockHosts(const QString& aURI) override { return FManager.AddNewAdBlockHosts(aURI); }

 private:
  // Not owned: the manager must outlive the adapter, and destroying the adapter leaves it
  // untouched.
  TDownloadManager& FManager;
};

}  // namespace

std::unique_ptr<IHTTPCEFPanelCalls> CreateHTTPCEFPanelCalls(TDownloadManager* aManager) {
  // Tested before the dereference below, because the adapter holds a reference and cannot stand
  // for a missing manager; callers must test the result.
  if (aManager == nullptr) return nullptr;
  return std::make_unique<THTTPCEFPanelCalls>(*aManager);
}
