// Any file offered to the bookmark manager's XBEL import, then what it read written
// back as XBEL and as bookmark HTML.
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
  ImportAndWriteBack(Importer, &TBookmarkImporter::ImportBookmarks,
                     FuzzInputFile(aData, aSize, QStringLiteral("import.xbel")));
  return 0;
}
