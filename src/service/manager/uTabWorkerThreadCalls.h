#pragma once
// What the worker threads of the WebView2 and Chromium tabs ask of the central
// service object, on their own thread: where a decoded favicon goes (the
// bookmarks' favicon cache and the icon hash of the bookmarks of a page), where a
// page's large icon goes (its speed-dial cells), whether an address is a cell,
// and the decoding setting.
#include <QString>
#include <memory>

class ISpeedDialImage;
class TDownloadManager;
class TResourceElement;

class ITabWorkerThreadCalls {
 public:
  virtual ~ITabWorkerThreadCalls() = default;
  virtual void Bookmark_StoreFavIcon(TResourceElement* aElement) = 0;
  virtual void Bookmark_UpdateFavIconHash(const QString& aURI, quint64 aFavIconHash) = 0;
  virtual void SpeedDial_UpdateFavIcon(const QString& aCurrentURI, const QString& aInitialURI,
                                       const ISpeedDialImage* aFavIcon) = 0;
  virtual bool SpeedDial_URIExists(const QString& aURI) = 0;
  // Images are decoded with the drawing library's decoders (the setting "UseGDIPlus").
  virtual bool UseGDIPlus() = 0;
};

// The service object's calls; nullptr for a null manager.
std::unique_ptr<ITabWorkerThreadCalls> CreateTabWorkerThreadCalls(TDownloadManager* aManager);
