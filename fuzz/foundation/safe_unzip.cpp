// Archives that downloads bring and icon-set packages are unpacked by SafeUnzip:
// a crafted archive (names that climb out, links, lying sizes, damage) must
// never crash, hang, write outside the target or pass the caps.
#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "foundation/uSafeUnzip.h"

namespace {

constexpr TUnzipLimits kLimits{.MaxTotalSize = 1 << 20, .MaxEntrySize = 256 << 10, .MaxEntries = 64};

std::unique_ptr<QTemporaryDir> gWork;

// Bytes of every file below aFolder, links and hidden files included.
qint64 BytesBelow(const QString& aFolder, int& aLinks) {
  qint64 Total = 0;
  QDirIterator It(aFolder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (It.hasNext()) {
    It.next();
    if (It.fileInfo().isSymLink()) ++aLinks;
    if (It.fileInfo().isFile()) Total += It.fileInfo().size();
  }
  return Total;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  gWork = std::make_unique<QTemporaryDir>();
  return gWork->isValid() ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  const QByteArray Archive(reinterpret_cast<const char*>(aData), static_cast<qsizetype>(aSize));
  const QString Work = gWork->path();
  const QString Target = Work + QStringLiteral("/target");
  QDir(Target).removeRecursively();
  if (!QDir().mkpath(Target)) std::abort();

  for (const TUnzipEntries Which : {TUnzipEntries::All, TUnzipEntries::RootFilesOnly}) {
    const bool Unpacked = SafeUnzip(Archive, Target, kLimits, Which);
    // Nothing beside the target, nothing linked, nothing over the cap, and
    // nothing at all of a refused archive.
    if (QDir(Work).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot) !=
        QStringList{QStringLiteral("target")})
      std::abort();
    int Links = 0;
    const qint64 Bytes = BytesBelow(Target, Links);
    if (Links != 0 || Bytes > kLimits.MaxTotalSize) std::abort();
    if (!Unpacked && !QDir(Target).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
      std::abort();
    QDir(Target).removeRecursively();
    QDir().mkpath(Target);
  }
  return 0;
}
