// Any bytes as a downloaded feed: decoded by XML's rule, then read as RSS, RDF or Atom
// with its item pages, the relative addresses resolved against a feed address. The
// reader must come back, whatever the bytes, with items that each have a title or a
// description.
#include <QByteArray>
#include <cstdint>
#include <cstdlib>

#include "foundation/uCharSetList.h"
#include "foundation/uGlobalVarInitialization.h"
#include "foundation/uXMLEncoding.h"
#include "news/feeds/uFeedReader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  CreateGlobalLookupLists(QString());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  const QByteArray Bytes(reinterpret_cast<const char*>(aData), static_cast<qsizetype>(aSize));
  TFeedReader Reader;
  Reader.FeedAddress = QStringLiteral("http://feed.test/feeds/rss.xml");
  if (!Reader.ParseFeed(DecodeXMLBytes(Bytes, kNoCodePage))) return 0;
  if (Reader.TotalItems != Reader.ItemList.Count()) std::abort();
  for (int I = 0; I < Reader.ItemList.Count(); ++I) {
    const TFeedItem& Item = *Reader.ItemList[I];
    if (Item.Title.isEmpty() && Item.Description.isEmpty()) std::abort();
  }
  return 0;
}
