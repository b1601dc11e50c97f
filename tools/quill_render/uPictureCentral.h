#pragma once
// The central service of a rendered page that also hands out its pictures and style
// sheets: "data:" addresses, "file:" addresses and addresses relative to the page's
// folder. Nothing is fetched from a network; any other address is refused.
#include <QDir>
#include <QString>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "RecordingCentral.h"

class TImageResourceElement;

class TPictureCentral : public TRecordingCentral {
 public:
  explicit TPictureCentral(const QDir& aPageFolder);
  ~TPictureCentral() override;

  bool LoadImage(const QString& aURI, const TURI* aReferer, const TURI* aBaseURI, IResourceDocument* aDocument,
                 quint8 aPriority, bool aBackground, bool aFavIcon, TResourceElement*& aImageElement,
                 bool aLoadedFromObject) override;
  // A sheet is handed over read and decoded, as a finished download.
  bool LoadStyle(const TURI* aURI, const TURI* aReferer, IResourceDocument* aDocument, quint8 aPriority,
                 TResourceElement*& aStyleElement) override;

 private:
  const QDir FPageFolder;
  std::mutex FLock;  // guards FElements and FSheets: the engine threads ask
  // One element per address, alive as long as the documents that show it.
  std::map<QString, std::unique_ptr<TImageResourceElement>> FElements;
  std::vector<std::unique_ptr<TResourceElement>> FSheets;
};

// The bytes an address names, or empty: "data:" payloads, local files ("file:" or
// relative to aPageFolder).
QByteArray LocalBytes(const QString& aURI, const QDir& aPageFolder);
