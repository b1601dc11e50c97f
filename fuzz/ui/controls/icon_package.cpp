// Any file offered as an icon-set package (a ZIP archive): listed and read entry by
// entry within the import's size limit, as the visual-style chooser reads it. No
// entry may come back larger than the limit, whatever its directory claims.
#include <QByteArray>
#include <QLoggingCategory>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "../../FuzzFile.h"
#include "ui/controls/uZipPackages.h"

namespace {
constexpr qint64 kMaxIconSize = 64 * 1024;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  QLoggingCategory::setFilterRules(QStringLiteral("*.warning=false"));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  TZipPackageReader Package;
  if (!Package.Open(FuzzInputFile(aData, aSize, QStringLiteral("icons.zip")))) return 0;
  for (int I = 0; I < Package.EntryCount(); ++I) {
    (void)Package.EntryName(I);
    QByteArray Data;
    if (Package.ReadEntry(I, kMaxIconSize, Data) ? Data.size() > kMaxIconSize : !Data.isEmpty()) std::abort();
  }
  return 0;
}
