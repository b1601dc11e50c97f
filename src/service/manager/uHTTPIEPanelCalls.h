#pragma once
// What the legacy web tab asks of the central service object beyond the web
// panel base's calls: whether an address is a speed-dial tile (its worker thread
// asks, so any thread), the connection information of one page, its icons and
// what it stores of them (main thread unless named).
#include <QString>
#include <memory>

class IResourceTabPanel;
class IResourceWebPanel;
class ISpeedDialImage;
class TDownloadManager;
class TResourceElement;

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
  // Any thread: an icon for the panel at download priority aPriority, kept in the
  // disk cache with aSaveToCache; aID gets the element's id (its completion
  // reaches the panel's window with it). False when none was queued.
  virtual bool LoadPanelImage(const QString& aURI, IResourceTabPanel* aPanel, quint8 aPriority, qint32& aID,
                              bool aSaveToCache) = 0;
  // The finished image of that id copied into aCopy; false when there is none.
  virtual bool CopyImageResource(qint32 aID, TResourceElement& aCopy) = 0;
  virtual void Bookmark_UpdateFavIconHash(const QString& aURI, quint64 aHash) = 0;
  virtual void SpeedDial_UpdateFavIcon(const QString& aCurrentURI, const QString& aInitialURI,
                                       const ISpeedDialImage& aFavIcon) = 0;
  virtual void RefreshSpeedDialInfo() = 0;
  // A cell's tile: its address and title (false when it cannot be read), or the
  // page put there with its icon (no snapshot, no custom picture).
  virtual bool GetSpeedDialInfo(qint32 aPosition, QString& aURI, QString& aTitle) = 0;
  virtual bool UpdateSpeedDialInfo(qint32 aPosition, const QString& aURI, const QString& aTitle,
                                   const ISpeedDialImage* aFavIcon) = 0;
};

// The service object's calls; nullptr for a null manager.
std::unique_ptr<IHTTPIEPanelCalls> CreateHTTPIEPanelCalls(TDownloadManager* aManager);
