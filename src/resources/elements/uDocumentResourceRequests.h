#pragma once
// The central service object as the own engine's documents see it: the requests
// they make for the resources their pages name. The service object implements it.
#include <QString>
#include <QStringList>
#include <QtGlobal>

class IResourceDocument;
class ISpeedDialImage;
class TResourceElement;
class TURI;

class IDocumentResourceRequests {
 public:
  virtual ~IDocumentResourceRequests() = default;
  // A style sheet for a document: true when a download was queued or is still
  // pending (the document then owns the element and hears of it); false when nothing
  // was queued, with aStyleElement a completed element to parse at once, or nullptr.
  virtual bool LoadStyle(const TURI* aURI, const TURI* aReferer, IResourceDocument* aDocument, quint8 aPriority,
                         TResourceElement*& aStyleElement) = 0;
  // An image for a document (aURI resolved against aBaseURI when given): an equal
  // image held already, the cache's copy or a queued download, in aImageElement;
  // false when nothing was requested. Requesters that serve no images keep this
  // answer: nothing, and aImageElement nullptr.
  virtual bool LoadImage(const QString& aURI, const TURI* aReferer, const TURI* aBaseURI, IResourceDocument* aDocument,
                         quint8 aPriority, bool aBackground, bool aFavIcon, TResourceElement*& aImageElement,
                         bool aLoadedFromObject) {
    Q_UNUSED(aURI);
    Q_UNUSED(aReferer);
    Q_UNUSED(aBaseURI);
    Q_UNUSED(aDocument);
    Q_UNUSED(aPriority);
    Q_UNUSED(aBackground);
    Q_UNUSED(aFavIcon);
    Q_UNUSED(aLoadedFromObject);
    aImageElement = nullptr;
    return false;
  }
  // Where a document saves what the user asks it to save (a page's background
  // image): the downloads folder, and whether the user picks the folder each time.
  virtual QString SaveFolder() const { return {}; }
  virtual bool AskForSaveFolder() const { return false; }
  // For the DOM inspector, lines appended to aList about what the requester holds
  // for the whole program: one per resource waiting in its queue (its kind, " - "
  // and its information text), and the information text of every image in the
  // order of its image list. Requesters that hold none append nothing.
  virtual void GetResourcesInfo(QStringList& aList) { Q_UNUSED(aList); }
  virtual void GetImagesInfo(QStringList& aList) { Q_UNUSED(aList); }
  // The address is one of the speed-dial cells, whose pictures want a large icon.
  virtual bool SpeedDial_URIExists(const QString& aURI) {
    Q_UNUSED(aURI);
    return false;
  }
  // A page's large icon for the speed-dial cells of aCurrentURI or aInitialURI
  // (aFavIcon writes it as a bitmap), and then the tiles read again.
  virtual void SpeedDial_UpdateFavIcon(const QString& aCurrentURI, const QString& aInitialURI,
                                       const ISpeedDialImage* aFavIcon) {
    Q_UNUSED(aCurrentURI);
    Q_UNUSED(aInitialURI);
    Q_UNUSED(aFavIcon);
  }
  virtual void RefreshSpeedDialInfo() {}
};
