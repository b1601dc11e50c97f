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
class ISpeedDialImage;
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
};

// The service object's calls; nullptr for a null manager.
std::unique_ptr<IHTTPCEFPanelCalls> CreateHTTPCEFPanelCalls(TDownloadManager* aManager);
