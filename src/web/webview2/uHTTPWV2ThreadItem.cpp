#include "web/webview2/uHTTPWV2ThreadItem.h"

#include <QIODevice>

#include "web/common/uTabIconJob.h"

bool TPendingWV2RscItem::CopyFromStream(QIODevice* aStream) {
  if (aStream == nullptr || !aStream->isReadable() || aStream->size() <= 0 || !aStream->seek(0)) return false;
  QByteArray Bytes = aStream->readAll();
  if (Bytes.isEmpty()) return false;
  FStream = std::move(Bytes);
  return true;
}

std::unique_ptr<TImageResourceElement> TPendingWV2RscItem::DecodeImage(bool aUseGDI) const {
  return DecodeTabIcon(FStream, URL, RequestID, aUseGDI);
}

bool TPendingWV2RscItem::CopyToItem(TPendingWV2RscItem& aItem) {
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
