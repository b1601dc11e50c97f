#pragma once
// What the WebView2 web tab's panel asks of the central service object beyond the
// web panel base's calls (main thread, the ad-block checks on any thread): the
// settings push onto its browser, the protocol rules that classify an address's
// scheme, the ad-block verdicts and the history rows.
#include <QString>
#include <memory>

#include "foundation/uRecordTypes.h"
#include "foundation/uEngineSettingTypes.h"

class ISpeedDialImage;
class IWebView2BrowserConfig;
class TDownloadManager;

class IHTTPWV2PanelCalls {
 public:
  virtual ~IHTTPWV2PanelCalls() = default;
  // The script switch, password autosave, general autofill and user agent.
  virtual void CopyWV2WebBrowserConfig(IWebView2BrowserConfig* aBrowser) = 0;
  // The rule of a scheme named by text: its application path and action.
  virtual bool SearchProtocolScheme(const QString& aSchemeStr, QString& aPath, int& aAction) = 0;
  // The rule of a scheme of the table: its application path and action.
  virtual bool SearchProtocolScheme(qint32 aScheme, QString& aPath, int& aAction) = 0;
  // True when the address may load: a frame's, and a resource's of that context as
  // the ad-block mode asks.
  virtual bool CheckAdBlocker(const QString& aURI) = 0;
  virtual bool CheckAdBlocker(const QString& aURI, TWVWebResourceContext aContext) = 0;
  virtual bool History_InsertHistoryItem(const QString& aURI, const QString& aTitle, TDateTime aVisitDate,
                                         TDateTime aTabDate, TDateTime aURIDate) = 0;
  // The speed dial's cell: its address and title.
  virtual bool GetSpeedDialInfo(qint32 aPosition, QString& aURI, QString& aTitle) = 0;
  // The cell's address, title and favicon (none: no picture); true once stored.
  virtual bool UpdateSpeedDialInfo(qint32 aPosition, const QString& aURI, const QString& aTitle,
                                   const ISpeedDialImage* aFavIcon) = 0;
  // The speed dials read their cells again.
  virtual void RefreshSpeedDialInfo() = 0;
  // The external download manager takes the address; false when none is set up or
  // it could not be started.
  virtual bool ExecuteEDM(const QString& aURI) = 0;
  // The user picks each download's file.
  virtual bool AskForDownloadDir() = 0;
  // The host of aURI goes into the ad blocker's host set and its list of new hosts.
  virtual bool AddNewAdBlockHosts(const QString& aURI) = 0;
  // The page that shows the connection's external address; empty while the
  // service's setting is.
  virtual QString ExternalIPPageURI() = 0;
};

// The service object's calls; nullptr for a null manager.
std::unique_ptr<IHTTPWV2PanelCalls> CreateHTTPWV2PanelCalls(TDownloadManager* aManager);
