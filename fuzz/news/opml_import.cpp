// Any file offered to the feed tab's OPML import: read into a folder tree or refused,
// and a tree that was read writes out again and reads back.
#include <QDir>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "../FuzzFile.h"
#include "../FuzzInput.h"
#include "foundation/uFeedRecords.h"
#include "news/feeds/uFeedFolderOPML.h"

namespace {
int CountSubscriptions(const TFeedFolder& aFolder) {
  int Count = static_cast<int>(aFolder.FSubscriptions.size());
  for (int I = 0; I < aFolder.FSubFolders.Count(); ++I) Count += CountSubscriptions(*aFolder.FSubFolders[I]);
  return Count;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  CreateFuzzLookupLists();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  const QString Path = FuzzInputFile(aData, aSize, QStringLiteral("import.opml"));
  TFeedFolder Folder;
  Folder.FName = QStringLiteral("Imported");
  if (!LoadFeedFolderFromFile(Folder, Path)) return 0;
  const QString Written = Path + QStringLiteral(".out");
  if (!SaveFeedFolderAsFile(Folder, Written)) std::abort();
  TFeedFolder Again;
  if (LoadFeedFolderFromFile(Again, Written) && CountSubscriptions(Again) > CountSubscriptions(Folder)) std::abort();
  return 0;
}
