// Any file offered to the speed dial's import: tiles with their positions in order,
// written back as a speed-dial file that reads again to as many tiles.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "../FuzzFile.h"
#include "BookmarkFuzzing.h"
#include "service/manager/uSpeedDialItem.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  QuietBookmarkFuzzing();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  const QString Path = FuzzInputFile(aData, aSize, QStringLiteral("speeddial.xbel"));
  TBookmarkImporter Importer(kNoWindow, nullptr);
  Importer.SetFilePath(Path);
  Importer.ImportSpeedDial();
  const int Count = Importer.SpeedDialList().Count();
  for (int I = 0; I < Count; ++I)
    if (Importer.SpeedDialList()[I]->Position() != I) std::abort();
  if (Count == 0) return 0;
  TFastList<TSpeedDialItem> Tiles;
  Importer.CopyToSpeedDial(Tiles);
  TBookmarkImporter Writer(kNoWindow, nullptr);
  Writer.CopyFromSpeedDial(Tiles);
  Tiles.ClearAndFree();
  Writer.SetFilePath(Path + QStringLiteral(".out"));
  Writer.ExportSpeedDial();
  Writer.SetFilePath(Path + QStringLiteral(".out"));
  Writer.ImportSpeedDial();
  if (Writer.SpeedDialList().Count() != Count) std::abort();
  return 0;
}
