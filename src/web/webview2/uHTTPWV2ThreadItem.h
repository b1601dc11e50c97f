#pragma once
// One job of the WebView2 tab's worker thread: a downloaded favicon (request type
// 1) or large icon (2) to decode, or the page's HTML (4) whose head is read. The
// fields other than the two flags are written before the job is queued; the image
// is set by the worker when it has decoded the bytes; the thread's lock guards
// the flags and the image's hand-over (see THTTPWV2Thread).
#include <QByteArray>
#include <QString>
#include <memory>

#include "html/document/uImageResourceElement.h"

class QIODevice;

// The request types.
constexpr qint32 WV2_RSC_FAVICON = 1;
constexpr qint32 WV2_RSC_BIG_FAVICON = 2;
constexpr qint32 WV2_RSC_PAGE_HTML = 4;

class TPendingWV2RscItem {
 public:
  TPendingWV2RscItem() = default;
  TPendingWV2RscItem(const TPendingWV2RscItem&) = delete;
  TPendingWV2RscItem& operator=(const TPendingWV2RscItem&) = delete;

  // The whole of aStream, read from its start; false (nothing changed) for a
  // missing or empty stream.
  [[nodiscard]] bool CopyFromStream(QIODevice* aStream);
  // The bytes decoded into a new image with the request id and aUseGDI, its
  // address the job's URL; nullptr for no bytes or bytes that do not decode to
  // a picture of at least one pixel. The job itself is not changed.
  [[nodiscard]] std::unique_ptr<TImageResourceElement> DecodeImage(bool aUseGDI) const;
  // Takes the decoded image.
  void SetImage(std::unique_ptr<TImageResourceElement> aImage) { FImage = std::move(aImage); }
  // aItem gets the bytes, a copy of the image with its address, the addresses,
  // ids, type and processed flag (not the HTML, not the navigation id); both jobs
  // are then marked copied. False when the image cannot be copied.
  [[nodiscard]] bool CopyToItem(TPendingWV2RscItem& aItem);

  const QByteArray& Stream() const { return FStream; }
  TImageResourceElement* Image() const { return FImage.get(); }

  QString URL;            // where the bytes came from (types 1 and 2)
  QString CurrentDocURI;  // the page shown when the job was queued
  QString InitialDocURI;  // the address first asked for in that page, before redirects
  QString HTML;           // the page's HTML (type 4)
  qint32 RequestID = 0;   // the URL request's id (types 1 and 2)
  qint32 RequestType = 0;
  quint32 DocID = 0;          // the panel's document counter when queued
  quint64 NavigationID = 0;   // the page's navigation (type 4; carried only)
  bool Processed = false;     // the worker has taken the job
  bool Copied = false;        // the job's data was copied out

 private:
  QByteArray FStream;
  std::unique_ptr<TImageResourceElement> FImage;
};
