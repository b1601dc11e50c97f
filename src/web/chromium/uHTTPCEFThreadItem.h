#pragma once
// One resource of the Chromium tab's worker thread: the bytes of a favicon (type
// 1) or a large icon (type 2) that the tab's URL-request queue downloaded, and,
// once the worker has decoded them, the image. The fields other than the two
// flags are written before the item is queued; the thread's lock guards the flags
// and the image's hand-over (see THTTPCEFThread). The pair (DocID, RequestID)
// names an item.
#include <QByteArray>
#include <QString>
#include <memory>

#include "html/document/uImageResourceElement.h"

class TPendingCEFRscItem {
 public:
  TPendingCEFRscItem() = default;
  TPendingCEFRscItem(const TPendingCEFRscItem&) = delete;
  TPendingCEFRscItem& operator=(const TPendingCEFRscItem&) = delete;

  // A copy of aStream; false (nothing changed) for empty bytes.
  [[nodiscard]] bool CopyFromStream(const QByteArray& aStream);
  // The bytes decoded into a new image (the request id as its id, the item's
  // address as its address); nullptr for bytes that are no picture of at least
  // one pixel. The item itself is not changed.
  [[nodiscard]] std::unique_ptr<TImageResourceElement> DecodeImage(bool aUseGDI) const;
  // Takes the decoded image.
  void SetImage(std::unique_ptr<TImageResourceElement> aImage) { FImage = std::move(aImage); }
  // aItem gets the bytes, a copy of the image, the addresses, ids, type and the
  // processed flag; both items are then marked copied. False when the image cannot
  // be copied.
  [[nodiscard]] bool CopyToItem(TPendingCEFRscItem& aItem);

  const QByteArray& Stream() const { return FStream; }
  TImageResourceElement* Image() const { return FImage.get(); }

  QString URL;            // where the bytes came from
  QString CurrentDocURI;  // the page shown when the download was queued
  QString InitialDocURI;  // the address first asked for in that page, before redirects
  qint32 RequestID = 0;   // the URL-request queue's id
  qint32 RequestType = 0;
  qint32 DocID = 0;       // the tab's document id when queued
  bool Processed = false;  // the worker has taken the item
  bool Copied = false;     // the item was copied to or from another

 private:
  QByteArray FStream;
  std::unique_ptr<TImageResourceElement> FImage;
};
