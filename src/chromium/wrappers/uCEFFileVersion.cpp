/*
 * Finds the version number of a Windows program file by walking its bytes: DOS header, PE header,
 * section table, resource directories, version resource. Fields are fetched through Read, which
 * gives an empty optional past the end, so a file cut off before a needed field ends in 0 or
 * false. ReadPEFileVersion packs the four parts into one 64-bit number and GetDLLVersion unpacks
 * it, with 0 standing for no version. The machine check needs the headers alone, from bytes in
 * memory or from a file.
 */
#include "chromium/wrappers/uCEFFileVersion.h"

#include <QFile>
#include <QFileInfo>

#include <cstring>
#include <optional>

#include "chromium/wrappers/uCEFExceptions.h"

namespace {

constexpr std::uint16_t CDosSignature = 0x5A4D;        // "MZ"
constexpr std::uint32_t CPESignature = 0x00004550;     // "PE\0\0"
constexpr std::uint32_t CFixedInfoSignature = 0xFEEF04BD;
constexpr std::uint64_t CFixedInfoSize = 52;
constexpr qsizetype CDosHeaderSize = 64;
constexpr qsizetype CNtHeaderRead = 264;               // what the machine check reads at e_lfanew
constexpr std::uint16_t COptionalPE32 = 0x10B;
constexpr std::uint16_t COptionalPE32Plus = 0x20B;
constexpr std::uint32_t CResourceDirectory = 2;
constexpr std::uint32_t CVersionResource = 16;         // RT_VERSION
// A version resource is found through two directories (type, then name); the
// language directory below them holds the data entry.
constexpr int CResourceLevels = 2;

// Little-endian reads that fail instead of reading past the end.
template <class T>
std::optional<T> Read(QByteArrayView aBytes, std::uint64_t aOffset) {
  // The first test must come first: the subtraction is unsigned and would wrap for an offset past
  // the end. With 10 bytes, a 4-byte read at offset 8 finds 2 left and gives nothing. memcpy then
  // allows offsets that are not aligned for T.
  if (aOffset > static_cast<std::uint64_t>(aBytes.size()) || aBytes.size() - aOffset < sizeof(T)) return {};
  T value{};
  std::memcpy(&value, aBytes.data() + aOffset, sizeof(T));
  return value;
}

std::optional<std::uint32_t> NtHeaderOffset(QByteArrayView aBytes) {
  if (aBytes.size() < CDosHeaderSize || Read<std::uint16_t>(aBytes, 0) != CDosSignature) return {};
  // Bytes 60 to 63 lie inside the 64 checked above, so this optional is not empty. The signature
  // read next may be, and an empty optional compares unequal, which rejects the file.
  const std::uint32_t offset = *Read<std::uint32_t>(aBytes, 60);
  if (offset == 0 || Read<std::uint32_t>(aBytes, offset) != CPESignature) return {};
  return offset;
}

struct TSection {
  std::uint32_t VirtualAddress = 0;
  std::uint32_t Size = 0;
  std::uint32_t RawOffset = 0;
};

// The file offset of aRva through the section table.
std::optional<std::uint64_t> RvaToOffset(QByteArrayView aBytes, std::uint64_t aSections, std::uint16_t aCount,
                                         std::uint32_t aRva) {
  for (std::uint16_t i = 0; i < aCount; ++i) {
    const std::uint64_t at = aSections + std::uint64_t{40} * i;
    const auto virtualSize = Read<std::uint32_t>(aBytes, at + 8);
    const auto address = Read<std::uint32_t>(aBytes, at + 12);
    const auto rawSize = Read<std::uint32_t>(aBytes, at + 16);
    const auto rawOffset = Read<std::uint32_t>(aBytes, at + 20);
    if (!virtualSize || !address || !rawSize || !rawOffset) return {};
    // A section's size in memory and in the file can differ, and the larger counts. For a section
    // at address 0x3000 and file offset 0x1200, the address 0x3010 gives 0x1210. The result is not
    // checked against the file's length; the reads made from it are.
    const std::uint32_t size = std::max(*virtualSize, *rawSize);
    if (aRva >= *address && aRva - *address < size) return std::uint64_t{*rawOffset} + (aRva - *address);
  }
  return {};
}

// The entry of aId in the resource directory at aDirectory (relative to aRoot), or
// the first entry when aId is empty: its offset field.
std::optional<std::uint32_t> FindEntry(QByteArrayView aBytes, std::uint64_t aRoot, std::uint64_t aDirectory,
                                       std::optional<std::uint32_t> aId) {
  const auto named = Read<std::uint16_t>(aBytes, aRoot + aDirectory + 12);
  const auto ids = Read<std::uint16_t>(aBytes, aRoot + aDirectory + 14);
  if (!named || !ids) return {};
  // Named entries precede the numbered ones, and their first field has the top bit set, so a
  // search for a small number such as 16 passes over them.
  const int count = *named + *ids;
  for (int i = 0; i < count; ++i) {
    const std::uint64_t entry = aRoot + aDirectory + 16 + std::uint64_t{8} * i;
    const auto name = Read<std::uint32_t>(aBytes, entry);
    const auto offset = Read<std::uint32_t>(aBytes, entry + 4);
    if (!name || !offset) return {};
    if (!aId || *name == *aId) return *offset;
  }
  return {};
}

}  // namespace

bool ReadPEMachine(QByteArrayView aBytes, std::uint16_t& aMachine) {
  const auto header = NtHeaderOffset(aBytes);
  if (!header || aBytes.size() - *header < CNtHeaderRead) return false;
  aMachine = *Read<std::uint16_t>(aBytes, *header + 4);
  return true;
}

std::uint64_t ReadPEFileVersion(QByteArrayView aBytes) {
  const auto header = NtHeaderOffset(aBytes);
  if (!header) return 0;
  const auto sectionCount = Read<std::uint16_t>(aBytes, *header + 6);
  const auto optionalSize = Read<std::uint16_t>(aBytes, *header + 20);
  const std::uint64_t optional = std::uint64_t{*header} + 24;
  const auto magic = Read<std::uint16_t>(aBytes, optional);
  if (!sectionCount || !optionalSize || !magic) return 0;
  std::uint64_t directories = 0;
  if (*magic == COptionalPE32Plus) directories = optional + 112;
  else if (*magic == COptionalPE32) directories = optional + 96;
  else return 0;
  // The count is the 4 bytes just before the directory table in both layouts, and it must be at
  // least 3 for entry 2, the resources, to exist. For PE32+ that entry covers bytes 128 to 135 of
  // the optional header, so the header's stated size must reach 136.
  const auto directoryCount = Read<std::uint32_t>(aBytes, directories - 4);
  if (!directoryCount || *directoryCount <= CResourceDirectory) return 0;
  const std::uint64_t resourceEntry = directories + 8 * CResourceDirectory;
  if (resourceEntry + 8 > optional + *optionalSize) return 0;
  const auto resourceRva = Read<std::uint32_t>(aBytes, resourceEntry);
  const std::uint64_t sections = optional + *optionalSize;
  if (!resourceRva || *resourceRva == 0) return 0;
  const auto root = RvaToOffset(aBytes, sections, *sectionCount, *resourceRva);
  if (!root) return 0;

  // Type RT_VERSION, then its first name, then its first language.
  std::uint32_t offset = 0;
  std::optional<std::uint32_t> id = CVersionResource;
  // With a fixed number of rounds, a directory pointing back at itself cannot keep the loop going.
  // Only the first round asks for a number; after id.reset() the first entry is taken. The top bit
  // marks a further directory, so it must be set here and clear in the leaf.
  for (int level = 0; level < CResourceLevels; ++level) {
    const auto found = FindEntry(aBytes, *root, offset, id);
    if (!found || (*found & 0x80000000u) == 0) return 0;
    offset = *found & 0x7FFFFFFFu;
    id.reset();
  }
  const auto leaf = FindEntry(aBytes, *root, offset, id);
  if (!leaf || (*leaf & 0x80000000u) != 0) return 0;
  // The leaf's offset counts from the resource root, but the address stored there is relative to
  // the image, hence the second trip through the section table.
  const auto dataRva = Read<std::uint32_t>(aBytes, *root + *leaf);
  const auto dataSize = Read<std::uint32_t>(aBytes, *root + *leaf + 4);
  if (!dataRva || !dataSize) return 0;
  const auto data = RvaToOffset(aBytes, sections, *sectionCount, *dataRva);
  if (!data) return 0;

  // VS_VERSIONINFO: three 16-bit fields, the key "VS_VERSION_INFO" (UTF-16, ended),
  // padding to 32 bits, then the fixed file information.
  static const char16_t CKey[] = u"VS_VERSION_INFO";
  const std::uint64_t key = *data + 6;
  for (size_t i = 0; i < sizeof(CKey) / sizeof(char16_t); ++i) {
    if (Read<std::uint16_t>(aBytes, key + 2 * i) != static_cast<std::uint16_t>(CKey[i])) return 0;
  }
  // Rounds up to a multiple of 4: for data at 0x1000 the key starts at 0x1006 and ends at 0x1026,
  // so the fixed part starts at 0x1028.
  const std::uint64_t fixed = (key + sizeof(CKey) + 3) & ~std::uint64_t{3};
  // The whole fixed information must be there, inside the resource and the file.
  if (fixed + CFixedInfoSize > *data + *dataSize || fixed + CFixedInfoSize > static_cast<std::uint64_t>(aBytes.size()))
    return 0;
  if (Read<std::uint32_t>(aBytes, fixed) != CFixedInfoSignature) return 0;
  const auto high = Read<std::uint32_t>(aBytes, fixed + 8);
  const auto low = Read<std::uint32_t>(aBytes, fixed + 12);
  if (!high || !low) return 0;
  return (std::uint64_t{*high} << 32) | *low;
}

std::uint64_t GetExtendedFileVersion(const QString& aFileName) {
  return CefGuarded("GetExtendedFileVersion", std::uint64_t{0}, [&]() -> std::uint64_t {
    QFile file(aFileName);
    if (!file.open(QIODevice::ReadOnly) || file.size() == 0) return 0;
    // The mapping ends with file, so the version is worked out before the return and nothing of
    // the view leaves.
    const uchar* bytes = file.map(0, file.size());
    if (bytes == nullptr) return 0;
    return ReadPEFileVersion(QByteArrayView(bytes, file.size()));
  });
}

bool GetDLLVersion(const QString& aFileName, TFileVersionInfo& aVersion) {
  return CefGuarded("GetDLLVersion", false, [&] {
    if (!QFileInfo(aFileName).isFile()) return false;
    const std::uint64_t version = GetExtendedFileVersion(aFileName);
    if (version == 0) return false;
    aVersion.MajorVer = static_cast<std::uint16_t>(version >> 48);
    aVersion.MinorVer = static_cast<std::uint16_t>(version >> 32);
    aVersion.Release = static_cast<std::uint16_t>(version >> 16);
    aVersion.Build = static_cast<std::uint16_t>(version);
    return true;
  });
}

bool FileVersionEquals(const QString& aFileName, std::uint16_t aMajor, std::uint16_t aMinor, std::uint16_t aRelease,
                       std::uint16_t aBuild) {
  TFileVersionInfo version;
  return GetDLLVersion(aFileName, version) && version.MajorVer == aMajor && version.MinorVer == aMinor &&
         version.Release == aRelease && version.Build == aBuild;
}

QString FileVersionToText(const TFileVersionInfo& aVersion) {
  return QStringLiteral("%1.%2.%3.%4").arg(aVersion.MajorVer).arg(aVersion.MinorVer).arg(aVersion.Release).arg(
      aVersion.Build);
}

// Gives the same field as ReadPEMachine from two short reads, without loading the file. Offsets in
// the second piece count from the PE header, so the signature is at 0 and the machine at 4; a file
// that ends too soon gives a short read and false.
bool GetDLLHeaderMachine(const QString& aFileName, std::uint16_t& aMachine) {
  return CefGuarded("GetDLLHeaderMachine", false, [&] {
    QFile file(aFileName);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray dos = file.read(CDosHeaderSize);
    if (dos.size() < CDosHeaderSize || Read<std::uint16_t>(dos, 0) != CDosSignature) return false;
    const std::uint32_t offset = *Read<std::uint32_t>(dos, 60);
    if (offset == 0 || !file.seek(offset)) return false;
    const QByteArray header = file.read(CNtHeaderRead);
    if (header.size() < CNtHeaderRead || Read<std::uint32_t>(header, 0) != CPESignature) return false;
    aMachine = *Read<std::uint16_t>(header, 4);
    return true;
  });
}

bool RunningUnderWow64() { return false; }
