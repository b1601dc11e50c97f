// Any file offered to the bookmark manager's HTML import, read through the engine's
// parser as the program reads it, then what it read written back as XBEL and as
// bookmark HTML.
#include <cstddef>
#include <cstdint>

#include "../FuzzFile.h"
#include "BookmarkFuzzing.h"
#include "bookmarks/html/uBookmarkHTMLDocument.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  QuietBookmarkFuzzing();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  TBookmarkHTMLDocument Parser;
  TBookmarkImporter Importer(kNoWindow, &Parser);
  ImportAndWriteBack(Importer, &TBookmarkImporter::ImportHTMLBookmarks,
                     FuzzInputFile(aData, aSize, QStringLiteral("bookmarks.html")));
  return 0;
}
