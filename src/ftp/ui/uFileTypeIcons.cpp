/*
 * Finds a file's icon by its lower-cased extension and loads it on first use.
 */
#include "ftp/ui/uFileTypeIcons.h"

#include "platform/vcl/ShellApi.h"

const QImage& TFileTypeIcons::SmallIcon(const QString& aFileName) {
  const qsizetype Dot = aFileName.lastIndexOf(u'.');
  // "a.tar.gz" gives "gz"; ".profile" and "README" give the empty key.
  const QString Extension = Dot > 0 ? aFileName.mid(Dot + 1).toLower() : QString();
  auto Found = FCache.find(Extension);
  if (Found == FCache.end()) Found = FCache.insert(Extension, SmallFileIcon(Extension, FSize));
  return *Found;
}
