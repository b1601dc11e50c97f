/*
 * Holds one icon's bytes and decoded image, and copies both to another item.
 */
#include "web/chromium/uHTTPCEFThreadItem.h"

#include "web/common/uTabIconJob.h"

bool TPendingCEFRscItem::CopyFromStream(const QByteArray& aStream) {
  if (aStream.isEmpty()) return false;
  FStream = aStream;
  return true;
}

std::unique_ptr<TImageResourceElement> TPendingCEFRscItem::DecodeImage(bool aUseGDI) const {
  return DecodeTabIcon(FStream, URL, RequestID, aUseGDI);
}

bool TPendingCEFRscItem::CopyToItem(TPendingCEFRscItem& aItem) {
  if (&aItem == this) return false;
  aItem.FStream = FStream;
  // The old image goes first. If the copy below fails, aItem has the new bytes and no image, while
  // its addresses, ids and flags are unchanged.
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
