#include "platform/runtimes/com/uModuleFile.h"

#include <QFile>
#include <QtEndian>
#include <cstring>

namespace com {

namespace {

constexpr std::uint16_t kElfMachineX86 = 3;
constexpr std::uint16_t kElfMachineX64 = 62;
constexpr std::uint32_t kSectionNote = 7;
// A note section larger than this is not ours: nobody reads megabytes for a version.
constexpr qint64 kMaxNoteSection = 64 * 1024;
constexpr std::uint16_t kMaxSections = 4096;

// The little-endian value at aOffset of aBytes, or nothing past its end.
template <typename T>
std::optional<T> ValueAt(const QByteArray& aBytes, qint64 aOffset) {
  if (aOffset < 0 || aOffset + static_cast<qint64>(sizeof(T)) > aBytes.size()) return std::nullopt;
  return qFromLittleEndian<T>(aBytes.constData() + aOffset);
}

[[nodiscard]] bool ReadAt(QFile& aFile, qint64 aOffset, qint64 aSize, QByteArray& aBytes) {
  if (aOffset < 0 || aSize < 0 || !aFile.seek(aOffset)) return false;
  aBytes = aFile.read(aSize);
  return aBytes.size() == aSize;
}

// The ELF identification: class (1 = 32-bit, 2 = 64-bit) of a little-endian file.
std::optional<int> ElfClass(const QByteArray& aHeader) {
  if (aHeader.size() < 20 || std::memcmp(aHeader.constData(), "\x7f" "ELF", 4) != 0) return std::nullopt;
  if (aHeader[5] != 1) return std::nullopt;  // little-endian only, as on every machine we build for
  const int elfClass = aHeader[4];
  if (elfClass != 1 && elfClass != 2) return std::nullopt;
  return elfClass;
}

// Our version note among the notes of one section, if it is there.
std::optional<TModuleVersion> FindVersionNote(const QByteArray& aNotes) {
  qint64 at = 0;
  const auto align4 = [](qint64 aValue) { return (aValue + 3) & ~qint64{3}; };
  while (at + 12 <= aNotes.size()) {
    const auto nameSize = *ValueAt<std::uint32_t>(aNotes, at);
    const auto descSize = *ValueAt<std::uint32_t>(aNotes, at + 4);
    const auto type = *ValueAt<std::uint32_t>(aNotes, at + 8);
    const qint64 name = at + 12;
    const qint64 desc = name + align4(nameSize);
    const qint64 next = desc + align4(descSize);
    if (next > aNotes.size() || next <= at) return std::nullopt;
    if (type == kVersionNoteType && nameSize == sizeof kVersionNoteName && descSize == 8 &&
        std::memcmp(aNotes.constData() + name, kVersionNoteName, sizeof kVersionNoteName) == 0) {
      TModuleVersion version;
      version.major = *ValueAt<std::uint16_t>(aNotes, desc);
      version.minor = *ValueAt<std::uint16_t>(aNotes, desc + 2);
      version.release = *ValueAt<std::uint16_t>(aNotes, desc + 4);
      version.build = *ValueAt<std::uint16_t>(aNotes, desc + 6);
      return version;
    }
    at = next;
  }
  return std::nullopt;
}

}  // namespace

QString TModuleVersion::ToString() const {
  return QStringLiteral("%1.%2.%3.%4").arg(major).arg(minor).arg(release).arg(build);
}

std::optional<TModuleVersion> ReadModuleVersion(const QString& aPath) {
  QFile file(aPath);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  QByteArray header;
  if (!ReadAt(file, 0, 64, header) && !ReadAt(file, 0, 52, header)) return std::nullopt;
  const auto elfClass = ElfClass(header);
  if (!elfClass) return std::nullopt;
  const bool wide = *elfClass == 2;
  // Where the section table lies and how its entries are laid out, per class.
  std::optional<std::uint64_t> table = ValueAt<std::uint64_t>(header, 40);
  if (!wide) {
    const auto narrow = ValueAt<std::uint32_t>(header, 32);
    table = narrow ? std::optional<std::uint64_t>(*narrow) : std::nullopt;
  }
  const auto entrySize = ValueAt<std::uint16_t>(header, wide ? 58 : 46);
  const auto count = ValueAt<std::uint16_t>(header, wide ? 60 : 48);
  const qint64 minimumEntry = wide ? 64 : 40;
  if (!table || !entrySize || !count || *entrySize < minimumEntry || *count > kMaxSections) return std::nullopt;
  if (*table > static_cast<std::uint64_t>(file.size())) return std::nullopt;
  QByteArray sections;
  if (!ReadAt(file, static_cast<qint64>(*table), qint64{*entrySize} * *count, sections)) return std::nullopt;
  for (std::uint16_t i = 0; i < *count; ++i) {
    const qint64 entry = qint64{i} * *entrySize;
    if (ValueAt<std::uint32_t>(sections, entry + 4) != kSectionNote) continue;
    const std::uint64_t offset = wide ? *ValueAt<std::uint64_t>(sections, entry + 24)
                                      : *ValueAt<std::uint32_t>(sections, entry + 16);
    const std::uint64_t size = wide ? *ValueAt<std::uint64_t>(sections, entry + 32)
                                    : *ValueAt<std::uint32_t>(sections, entry + 20);
    if (size > static_cast<std::uint64_t>(kMaxNoteSection) || offset > static_cast<std::uint64_t>(file.size()))
      continue;
    QByteArray notes;
    if (!ReadAt(file, static_cast<qint64>(offset), static_cast<qint64>(size), notes)) continue;
    if (auto version = FindVersionNote(notes)) return version;
  }
  return std::nullopt;
}

std::optional<std::uint16_t> ReadElfMachine(const QString& aPath) {
  QFile file(aPath);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  QByteArray header;
  if (!ReadAt(file, 0, 20, header) || !ElfClass(header)) return std::nullopt;
  return ValueAt<std::uint16_t>(header, 18);
}

std::uint16_t PeMachineFromElf(std::uint16_t aElfMachine) {
  switch (aElfMachine) {
    case kElfMachineX64: return kPeMachineX64;
    case kElfMachineX86: return kPeMachineX86;
    default: return 0;
  }
}

}  // namespace com
