#include "web/webview2/uHTTPWV2ThreadItem.h"

#include <QIODevice>

bool TPendingWV2RscItem::CopyFromStream(QIODevice* aStream) {
  if (aStream == nullptr || !aStream->isReadable() || aStream->size() <= 0 || !aStream->seek(0)) return false;
  return CopyFromBytes(aStream->readAll());
}
