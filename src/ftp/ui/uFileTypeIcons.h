#pragma once
// The small icons of file types, asked of the icon theme once per extension
// (case-insensitive) and kept: the file list paints many rows of few types.
// Main thread only.
#include <QHash>
#include <QImage>
#include <QString>

class TFileTypeIcons {
 public:
  explicit TFileTypeIcons(int aSize) : FSize(aSize) {}

  // The icon for the type of aFileName, by its extension alone; the plain
  // file's icon for a name without one. A null image when the theme has none.
  const QImage& SmallIcon(const QString& aFileName);

 private:
  int FSize;
  QHash<QString, QImage> FCache;
};
