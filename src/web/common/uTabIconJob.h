#pragma once
// The icon work the worker threads of the WebView2 and Chromium tabs share: a
// downloaded favicon decoded with the drawing library up for the job, stored in
// the bookmarks' favicon cache with its hash on the bookmarks of the page, or a
// large icon handed to the page's speed-dial cells.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>

#include "html/document/uImageResourceElement.h"

class ITabWorkerThreadCalls;

// The drawing library started for one job and shut down at its end, whatever
// happens (before the answer, so that the panel never sees the library up for a
// job it has heard of).
class TDrawingLibraryJob {
 public:
  TDrawingLibraryJob();
  ~TDrawingLibraryJob();
  TDrawingLibraryJob(const TDrawingLibraryJob&) = delete;
  TDrawingLibraryJob& operator=(const TDrawingLibraryJob&) = delete;

 private:
  const std::uintptr_t FToken;
};

// aBytes decoded as a favicon into a new image with aRequestID as its id and
// aURL as its address; nullptr for no bytes or bytes that are no picture of at
// least one pixel.
[[nodiscard]] std::unique_ptr<TImageResourceElement> DecodeTabIcon(const QByteArray& aBytes, const QString& aURL,
                                                                  qint32 aRequestID, bool aUseGDI);
// A copy of a decoded image with the same id, switch and address; nullptr when
// it cannot be copied.
[[nodiscard]] std::unique_ptr<TImageResourceElement> CopyTabIcon(TImageResourceElement& aImage);
// Into the bookmarks' favicon cache, its address hash on the bookmarks of both
// page addresses (each that is not empty; equal ones twice).
void StoreTabFavIcon(ITabWorkerThreadCalls& aCalls, const QString& aCurrentDocURI, const QString& aInitialDocURI,
                     TImageResourceElement& aImage);
// To the speed-dial cells of either page address.
void StoreTabBigFavIcon(ITabWorkerThreadCalls& aCalls, const QString& aCurrentDocURI, const QString& aInitialDocURI,
                        TImageResourceElement& aImage);
