#pragma once
// What the Chromium web tab asks of the central service object beyond the web
// panel base's calls: the protocol rules that classify an address's scheme and
// the Chromium settings copied into its browser component, the per-domain user
// agent of its own fetches, the speed dial's refresh and cells, the login queue's answers,
// the ad-block verdict of a page's request and the history rows. Main thread, except
// the ad-block check and the history row (the runtime's threads).
#include <QString>
#include <memory>

#include "foundation/uChromiumTypes.h"
#include "foundation/uRecordTypes.h"

class IChromiumBrowserConfig;
class ICefAuthCallback;
class ICefDownloadItemCallback;
class ISpeedDialImage;
struct TCEFDownloadReport;
class TDownloadManager;

class IHTTPCEFPanelCalls {
 public:
  virtual ~IHTTPCEFPanelCalls() = default;
  // The rule of a scheme named by text: its application path, scheme id and action.
  virtual bool SearchProtocolScheme(const QString& aSchemeStr, QString& aPath, qint32& aScheme, int& aAction) = 0;
  // The rule of a scheme of the table: its application path, scheme text and action.
  virtual bool SearchProtocolScheme(qint32 aScheme, QString& aPath, QString& aSchemeStr, int& aAction) = 0;
  // The Chromium settings into the component; with aUpdate its live browser too.
  virtual void CopyCEFWebBrowserConfig(IChromiumBrowserConfig* aWebBrowserObj, bool aUpdate) = 0;
  // The user agent the per-domain rules give aURI; empty without dynamic user agents.
  virtual QString DynamicUserAgent(const QString& aURI) = 0;
  // The speed dial shows its stored pictures again (a large icon came).
  virtual void RefreshSpeedDialInfo() = 0;
  // Cell aPosition takes the address, the title and the favicon (none: the cell's is removed).
  virtual bool UpdateSpeedDialInfo(qint32 aPosition, const QString& aURI, const QString& aTitle,
                                   const ISpeedDialImage* aFavIcon) = 0;
  // True when aURI is the address of a speed-dial cell (its large icon is kept).
  virtual bool SpeedDial_URIExists(const QString& aURI) = 0;
  // The login queue's status of that login (3 granted, 4 cancelled) and, when
  // granted, its stored credentials.
  virtual int LoginStatus(const QString& aURI, const QString& aHost, const QString& aRealm, int aPort) = 0;
  virtual bool StoredLogin(const QString& aURI, const QString& aHost, const QString& aRealm, int aPort,
                           QString& aUsername, QString& aPassword) = 0;
  // True when a request of that type may load as the ad-block mode asks.
  virtual bool CheckAdBlocker(const QString& aURI, TCefResourceType aResourceType) = 0;
  virtual bool History_InsertHistoryItem(const QString& aURI, const QString& aTitle, TDateTime aVisitDate,
                                         TDateTime aTabDate, TDateTime aURIDate) = 0;
  // The name a download of aURI gets in aDirectory.
  virtual QString SuggestFileName(const QString& aURI, const QString& aDirectory) = 0;
  // A download the runtime performs into aPath, listed under the tab's page.
  virtual void DownloaderList_AddDownloaderChild(int aPageID, quint32 aCEFID, const QString& aURI,
                                                 const QString& aFileName, const QString& aPath,
                                                 const QString& aDirectory, int aItemType) = 0;
  virtual void SendShowDownloadForm() = 0;
  // The login queue for a runtime's login request: its status (0 none, 1 pending,
  // 2 the dialog shows, 3 granted with aUsername and aPassword, 4 cancelled a
  // moment ago); aQueued when this call queued it. Any thread.
  virtual int LoginSearchRealm(const QString& aURI, const QString& aHost, const QString& aRealm, int aPort,
                               QString& aUsername, QString& aPassword, bool& aQueued,
                               std::shared_ptr<ICefAuthCallback> aCallback) = 0;
  virtual bool LoginSetItemStatus(const QString& aURI, const QString& aHost, const QString& aRealm, int aPort,
                                  int aStatus) = 0;
  // The login dialog shows for the pending logins (with the remember box).
  virtual void LoginSendLoginPending(bool aShowAutoFillCheck) = 0;
  // The download list's runtime downloads. Any thread.
  virtual bool DownloaderList_CEFDownloadItemExists(const QString& aURL) = 0;
  virtual bool DownloaderList_UpdateCEFDownloadItem(const TCEFDownloadReport& aReport,
                                                    std::shared_ptr<ICefDownloadItemCallback> aCallback,
                                                    QString& aFileName) = 0;
  virtual bool DownloadFormIsShowing() = 0;
  virtual bool DownloadFormIsForeground() = 0;
  // A notification for the user (the announcer's kinds). Any thread.
  virtual bool AddAnnouncerItem(const QString& aTitle, const QString& aText, quint32 aColor, int aAnnouncerType,
                                int aNotificationType, bool aFlash) = 0;
  // A speed-dial cell's address and title; false when it cannot be read.
  virtual bool GetSpeedDialInfo(qint32 aPosition, QString& aURI, QString& aTitle) = 0;
  // The host of aURI joins the ad blocker's list.
  virtual bool AddNewAdBlockHosts(const QString& aURI) = 0;
};

// The service object's calls; nullptr for a null manager.
std::unique_ptr<IHTTPCEFPanelCalls> CreateHTTPCEFPanelCalls(TDownloadManager* aManager);
