#pragma once
// For the readers that take a file name, not bytes: the input written to one file of
// the fuzzer's own temporary folder, overwritten by every input.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

inline QString FuzzInputFile(const uint8_t* aData, size_t aSize, const QString& aName) {
  static QTemporaryDir Folder;
  const QString Path = Folder.filePath(aName);
  QFile File(Path);
  if (!File.open(QIODevice::WriteOnly | QIODevice::Truncate)) __builtin_trap();
  const auto Size = static_cast<qint64>(aSize);
  if (Size > 0 && File.write(reinterpret_cast<const char*>(aData), Size) != Size) __builtin_trap();
  return Path;
}
