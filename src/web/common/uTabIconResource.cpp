#include "web/common/uTabIconResource.h"

#include "web/common/uTabIconJob.h"

bool TTabIconResource::CopyFromBytes(const QByteArray& aBytes) {
  if (aBytes.isEmpty()) return false;
  FStream = aBytes;
  return true;
}

std::unique_ptr<TImageResourceElement> TTabIconResource::DecodeImage(bool aUseGDI) const {
  return DecodeTabIcon(FStream, URL, RequestID, aUseGDI);
}

bool TTabIconResource::CopyToItem(TTabIconResource& aItem) {
  if (&aItem == this) return false;
  aItem.FStream = FStream;
  aItem.FImage.reset();
  if (FImage) {
    aItem.FImage = CopyTabIcon(*FImage);
    if (!aItem.FImage) return false;
  }
  aItem.URL = URL;
  aItem.CurrentDocURI = CurrentDocURI;
  aItem.InitialDocURI = InitialDocURI;
  aItem.RequestID = RequestID;
  aItem.RequestType = RequestType;
  aItem.DocID = DocID;
  aItem.Processed = Processed;
  Copied = true;
  aItem.Copied = true;
  return true;
}
