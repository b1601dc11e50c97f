/*
 * Decodes a downloaded icon and passes it on to the bookmarks or the speed dial. A
 * TDrawingLibraryJob has to live around the decoding, since DecodeTabIcon does not start the
 * library itself. The images returned belong to the caller, and the store functions only borrow
 * theirs.
 */
#include "web/common/uTabIconJob.h"

#include "foundation/uURI.h"
#include "foundation/uWindowsVersion.h"
#include "html/document/uSpeedDialPictures.h"
#include "service/manager/uTabWorkerThreadCalls.h"

TDrawingLibraryJob::TDrawingLibraryJob() : FToken(StartGDIPlus()) {}

// Needs the token its own start returned, which is why the class cannot be copied.
TDrawingLibraryJob::~TDrawingLibraryJob() { StopGDIPlus(FToken); }

std::unique_ptr<TImageResourceElement> DecodeTabIcon(const QByteArray& aBytes, const QString& aURL,
                                                     qint32 aRequestID, bool aUseGDI) {
  if (aBytes.isEmpty()) return nullptr;
  auto Image = std::make_unique<TImageResourceElement>(static_cast<quint32>(aRequestID), aUseGDI);
  Image->SetURI(aURL);
  // The decoders refuse pictures beyond their pixel and frame caps: the bytes come
  // from any site.
  if (!Image->CopyFromBuffer(aBytes) || !Image->ProcessElementFavIcon()) return nullptr;
  // Successful decoding is not enough: an image 0 wide and 16 high is refused too.
  if (!Image->HasContents || Image->Width() <= 0 || Image->Height() <= 0) return nullptr;
  return Image;
}

std::unique_ptr<TImageResourceElement> CopyTabIcon(TImageResourceElement& aImage) {
  auto Copy = std::make_unique<TImageResourceElement>(static_cast<quint32>(aImage.ID()), aImage.UseGDIPlus());
  if (!Copy->CopyResource(&aImage)) return nullptr;
  // The address is set separately, after the picture data has been copied.
  Copy->SetURI(aImage.URI());
  return Copy;
}

void StoreTabFavIcon(ITabWorkerThreadCalls& aCalls, const QString& aCurrentDocURI, const QString& aInitialDocURI,
                     TImageResourceElement& aImage) {
  aCalls.Bookmark_StoreFavIcon(&aImage);
  // An image without an address gives hash 0.
  const quint64 Hash = aImage.URI() != nullptr ? aImage.URI()->Hash() : 0;
  if (!aCurrentDocURI.isEmpty()) aCalls.Bookmark_UpdateFavIconHash(aCurrentDocURI, Hash);
  if (!aInitialDocURI.isEmpty()) aCalls.Bookmark_UpdateFavIconHash(aInitialDocURI, Hash);
}

void StoreTabBigFavIcon(ITabWorkerThreadCalls& aCalls, const QString& aCurrentDocURI, const QString& aInitialDocURI,
                        TImageResourceElement& aImage) {
  // A local wrapper around aImage, so the pointer passed on is valid only during the call.
  const TSpeedDialElementPicture Picture(aImage);
  aCalls.SpeedDial_UpdateFavIcon(aCurrentDocURI, aInitialDocURI, &Picture);
}
