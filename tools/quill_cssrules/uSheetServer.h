#pragma once
// A stand-in for the central service's style-sheet requests that serves sheets from
// one folder of files: an address of the base http://quill.test/sheets/ names the
// file by its last path segment alone (folders and queries in the address are
// ignored), so committed sheets can import themselves under other addresses. Every
// answer is a completed element (nothing is queued); a missing file gives none. The
// server owns the elements it made.
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "resources/elements/uDocumentResourceRequests.h"

class TStyleResourceElement;

// The address the served sheets live under.
QString SheetServerBase();

class TSheetServer : public IDocumentResourceRequests {
 public:
  explicit TSheetServer(const QString& aFolder);
  ~TSheetServer() override;

  bool LoadStyle(const TURI* aURI, const TURI* aReferer, IResourceDocument* aDocument, quint8 aPriority,
                 TResourceElement*& aStyleElement) override;

  // The requests in order, as addresses.
  QStringList Requests;

 private:
  QString FFolder;
  std::vector<std::unique_ptr<TStyleResourceElement>> FElements;
};
