#pragma once
// System folders under a temporary root, so that a render unpacks the icon
// sets there and never touches the user's own data folder.
#include <QString>

#include "platform/win/SpecialFolders.h"

class TTempDataFolders final : public win::ISystemFolders {
 public:
  explicit TTempDataFolders(const QString& aRoot) : FRoot(aRoot) {}
  QString ModuleFileName() const override { return FRoot + QStringLiteral("/bin/quillmere"); }
  QString SpecialFolderPath(int) const override { return FRoot + QStringLiteral("/data"); }
  QString DownloadsFolder() const override { return FRoot + QStringLiteral("/downloads"); }
  QString TempPath() const override { return FRoot + QStringLiteral("/tmp/"); }

 private:
  QString FRoot;
};
