#pragma once
// What the legacy web tab asks of the central service object beyond the web
// panel base's calls: whether an address is a speed-dial tile (its worker thread
// asks, so any thread) and the connection information of one page (main thread).
#include <QString>
#include <memory>

class IResourceWebPanel;
class TDownloadManager;

class IHTTPIEPanelCalls {
 public:
  virtual ~IHTTPIEPanelCalls() = default;
  virtual bool SpeedDial_URIExists(const QString& aURI) = 0;
  // The lookup's id; 0 when none was queued.
  virtual qint32 ExternalIP_LoadResource(IResourceWebPanel* aOwner, qint32 aPageID) = 0;
  // Main thread: a history row (dates as UTC day numbers); the protocol rule of a
  // scheme by text or by id (its application path and action).
  virtual bool History_InsertHistoryItem(const QString& aURI, const QString& aTitle, double aDate, double aTabDate,
                                         double aURIDate) = 0;
  virtual bool SearchProtocolScheme(const QString& aSchemeStr, QString& aPath, int& aAction) = 0;
  virtual bool SearchProtocolScheme(qint32 aScheme, QString& aPath, int& aAction) = 0;
};

// The service object's calls; nullptr for a null manager.
std::unique_ptr<IHTTPIEPanelCalls> CreateHTTPIEPanelCalls(TDownloadManager* aManager);
