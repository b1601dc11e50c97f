#include "web/webview2/uHTTPWV2ThreadItem.h"

#include <QIODevice>

bool TPendingWV2RscItem::CopyFromStream(QIODevice* aStream) {
  if (aStream == nullptr || !aStream->isReadable() || aStream->size() <= 0 || !aStream->seek(0)) return false;
  QByteArray Bytes = aStream->readAll();
  if (Bytes.isEmpty()) return false;
  FStream = std::move(Bytes);
  return true;
}

std::unique_ptr<TImageResourceElement> TPendingWV2RscItem::DecodeImage(bool aUseGDI) const {
  if (FStream.isEmpty()) return nullptr;
  auto Image = std::make_unique<TImageResourceElement>(static_cast<quint32>(RequestID), aUseGDI);
  Image->SetURI(URL);
  // The decoders refuse pictures beyond their pixel and frame caps: the bytes come
  // from any site.
  if (!Image->CopyFromBuffer(FStream) || !Image->ProcessElementFavIcon()) return nullptr;
  if (!Image->HasContents || Image->Width() <= 0 || Image->Height() <= 0) return nullptr;
  return Image;
}

bool TPendingWV2RscItem::CopyToItem(TPendingWV2RscItem& aItem) {
  if (&aItem == this) return false;
  aItem.FStream = FStream;
  aItem.FImage.reset();
  if (FImage) {
    auto Copy = std::make_unique<TImageResourceElement>(static_cast<quint32>(FImage->ID()), FImage->UseGDIPlus());
    if (!Copy->CopyResource(FImage.get())) return false;
    Copy->SetURI(FImage->URI());
    aItem.FImage = std::move(Copy);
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
