#include "WVPatchedFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <cstring>

namespace {

QByteArray ReadAll(const QString& aPath) {
  QFile file(aPath);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The note's header as the version-note macro lays it out: name size 10,
// descriptor size 8, type 1, the owner name with its zero and two bytes of
// padding.
QByteArray VersionNoteHeader() {
  QByteArray header(12, '\0');
  qToLittleEndian<std::uint32_t>(sizeof com::kVersionNoteName, header.data());
  qToLittleEndian<std::uint32_t>(8, header.data() + 4);
  qToLittleEndian<std::uint32_t>(com::kVersionNoteType, header.data() + 8);
  header.append(com::kVersionNoteName, sizeof com::kVersionNoteName);
  header.append(2, '\0');
  return header;
}

}  // namespace

QString TWVPatchedFiles::Write(const QString& aName, const QByteArray& aBytes) const {
  if (aBytes.isEmpty()) return {};
  const QString path = QDir(FDir.path()).filePath(aName);
  if (!QDir().mkpath(QFileInfo(path).absolutePath())) return {};
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(aBytes) != aBytes.size()) return {};
  return QFileInfo(path).absoluteFilePath();
}

QString TWVPatchedFiles::CopyOf(const QString& aSource, const QString& aName) const {
  return Write(aName, ReadAll(aSource));
}

QString TWVPatchedFiles::WithVersion(const QString& aSource, const QString& aName,
                                     const TWVFileVersion& aVersion) const {
  QByteArray bytes = ReadAll(aSource);
  const QByteArray header = VersionNoteHeader();
  const qsizetype at = bytes.indexOf(header);
  if (at < 0 || at + header.size() + 8 > bytes.size()) return {};
  char* descriptor = bytes.data() + at + header.size();
  qToLittleEndian<std::uint16_t>(aVersion.major, descriptor);
  qToLittleEndian<std::uint16_t>(aVersion.minor, descriptor + 2);
  qToLittleEndian<std::uint16_t>(aVersion.release, descriptor + 4);
  qToLittleEndian<std::uint16_t>(aVersion.build, descriptor + 6);
  return Write(aName, bytes);
}

QString TWVPatchedFiles::WithMachine(const QString& aSource, const QString& aName, std::uint16_t aMachine) const {
  QByteArray bytes = ReadAll(aSource);
  if (bytes.size() < 20) return {};
  qToLittleEndian<std::uint16_t>(aMachine, bytes.data() + 18);
  return Write(aName, bytes);
}

QString TWVPatchedFiles::WithBrokenHeader(const QString& aSource, const QString& aName) const {
  QByteArray bytes = ReadAll(aSource);
  if (bytes.size() < 4) return {};
  std::memcpy(bytes.data(), "XELF", 4);
  return Write(aName, bytes);
}
