#include "foundation/uStartUpFlags.h"

#include <QFileInfo>
#include <atomic>

#include "foundation/uFileNames.h"

namespace {
std::atomic<bool> gPortableMode{false};
std::atomic<bool> gDataFolderWritable{true};
}  // namespace

bool PortableMode() { return gPortableMode.load(std::memory_order_acquire); }

bool DataFolderWritable() { return gDataFolderWritable.load(std::memory_order_acquire); }

QString PortableSettingsFileName() {
  const QString Folder = GetExeFolder();
  return Folder.isEmpty() ? QString() : Folder + QStringLiteral("settings.cfg");
}

bool IsPortableMode() {
  const QString FileName = PortableSettingsFileName();
  if (FileName.isEmpty()) return false;
  const QFileInfo Info(FileName);
  return Info.exists() && !Info.isDir();
}

void InitStartUpFlags() {
  const bool Portable = IsPortableMode();
  SetStartUpFlags(Portable, !Portable || IsFolderWritable(GetExeFolder()));
}

void SetStartUpFlags(bool aPortableMode, bool aDataFolderWritable) {
  gPortableMode.store(aPortableMode, std::memory_order_release);
  gDataFolderWritable.store(aDataFolderWritable, std::memory_order_release);
}
