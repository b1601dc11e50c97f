#pragma once
// A double of the central service's picture requests for page tests: an address
// names a file of tests/html/images, or "WxH.png" a patterned picture of that size
// made here; "late/..." pictures come without contents until Arrive(); "blank"
// has contents of no size (a picture 0 pixels high); an address
// of neither kind is refused. Every request is recorded; one address always gives
// the same element, so a page made again sees what has arrived.
#include <QString>
#include <QStringList>
#include <map>
#include <memory>

#include "resources/elements/uDocumentResourceRequests.h"

class TImageResourceElement;

class TImageRequests : public IDocumentResourceRequests {
 public:
  TImageRequests();
  ~TImageRequests() override;

  bool LoadStyle(const TURI*, const TURI*, IResourceDocument*, quint8, TResourceElement*& aStyleElement) override;
  bool LoadImage(const QString& aURI, const TURI* aReferer, const TURI* aBaseURI, IResourceDocument* aDocument,
                 quint8 aPriority, bool aBackground, bool aFavIcon, TResourceElement*& aImageElement,
                 bool aLoadedFromObject) override;
  QString SaveFolder() const override { return Folder; }
  bool AskForSaveFolder() const override { return Ask; }

  // The late pictures get their contents (decoded now).
  void Arrive();
  TImageResourceElement* Element(const QString& aURI) const;

  QStringList Requests;
  QString Folder;
  bool Ask = false;

 private:
  std::map<QString, std::unique_ptr<TImageResourceElement>> FElements;
};
