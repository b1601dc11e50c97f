// Any file offered to the IRC or FTP bookmark manager's import (servers and sites
// with their log-in block), then what it read exported again as that kind's XBEL.
// The first byte picks the kind.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "../FuzzFile.h"
#include "BookmarkFuzzing.h"
#include "bookmarks/uFTPBookmarkImporter.h"
#include "bookmarks/uIRCBookmarkImporter.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  QuietBookmarkFuzzing();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  if (aSize == 0) return 0;
  const bool IRC = (aData[0] & 1) != 0;
  const QString Path = FuzzInputFile(aData + 1, aSize - 1, QStringLiteral("profiles.xbel"));
  const auto Make = [IRC]() -> std::unique_ptr<TProfileBookmarkImporter> {
    if (IRC) return std::make_unique<TIRCBookmarkImporter>(kNoWindow);
    return std::make_unique<TFTPBookmarkImporter>(kNoWindow);
  };
  const auto Importer = Make();
  Importer->SetFilePath(Path);
  Importer->ImportBookmarks();
  CheckImportedList(Importer->BookmarkList());
  if (Importer->BookmarkList().Count() == 0) return 0;
  const auto Writer = Make();
  Writer->SetRootID(Importer->BookmarkList()[0]->ID());
  Writer->CopyBookmarkList(Importer->BookmarkList());
  Writer->SetFilePath(Path + QStringLiteral(".out"));
  Writer->ExportBookmarks();
  return 0;
}
