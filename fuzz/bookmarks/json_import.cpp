// Any file offered to the bookmark manager's JSON import (a Chromium Bookmarks file or
// a places backup), then what it read written back as XBEL and as bookmark HTML.
#include <cstddef>
#include <cstdint>

#include "../FuzzFile.h"
#include "BookmarkFuzzing.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  QuietBookmarkFuzzing();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  TBookmarkImporter Importer(kNoWindow, nullptr);
  ImportAndWriteBack(Importer, &TBookmarkImporter::ImportJSONBookmarks,
                     FuzzInputFile(aData, aSize, QStringLiteral("Bookmarks.json")));
  return 0;
}
