#pragma once
// A downloaded icon as the worker threads of the WebView2 and Chromium tabs keep
// it: the bytes of a favicon (request type 1) or a large icon (2), where they
// came from, the page they are for, and, once the worker has decoded them, the
// image. The fields other than the two flags are written before the resource is
// queued; the worker's lock guards the flags and the image's hand-over. The pair
// (DocID, RequestID) names a resource.
#include <QByteArray>
#include <QString>
#include <memory>

#include "html/document/uImageResourceElement.h"

class TTabIconResource {
 public:
  TTabIconResource() = default;
  TTabIconResource(const TTabIconResource&) = delete;
  TTabIconResource& operator=(const TTabIconResource&) = delete;
  virtual ~TTabIconResource() = default;

  // A copy of aBytes; false (nothing changed) for no bytes.
  [[nodiscard]] bool CopyFromBytes(const QByteArray& aBytes);
  // The bytes decoded into a new image with the request id and aUseGDI, its
  // address the resource's URL; nullptr for no bytes or bytes that are no
  // picture of at least one pixel. The resource itself is not changed.
  [[nodiscard]] std::unique_ptr<TImageResourceElement> DecodeImage(bool aUseGDI) const;
  // Takes the decoded image.
  void SetImage(std::unique_ptr<TImageResourceElement> aImage) { FImage = std::move(aImage); }
  // aItem gets the bytes, a copy of the image with its address, the addresses,
  // ids, type and processed flag; both are then marked copied. False when the
  // image cannot be copied.
  [[nodiscard]] bool CopyToItem(TTabIconResource& aItem);

  const QByteArray& Stream() const { return FStream; }
  TImageResourceElement* Image() const { return FImage.get(); }

  QString URL;            // where the bytes came from
  QString CurrentDocURI;  // the page shown when the download was queued
  QString InitialDocURI;  // the address first asked for in that page, before redirects
  qint32 RequestID = 0;   // the URL request's id
  qint32 RequestType = 0;
  quint32 DocID = 0;       // the tab's document counter when queued
  bool Processed = false;  // the worker has taken the resource
  bool Copied = false;     // its data was copied out

 private:
  QByteArray FStream;
  std::unique_ptr<TImageResourceElement> FImage;
};
