#pragma once
// The version and the machine of a runtime library file, read from its bytes: the
// PE header and the fixed part of its version resource. Pure readers; every offset
// is checked against the bytes there are, so a damaged file gives false.
#include <QByteArrayView>
#include <QString>

#include <cstdint>

#include "chromium/wrappers/uCEFTypes.h"

// The 16-bit machine of a PE image (0x8664 x64, 0x014C x86, ...).
[[nodiscard]] bool ReadPEMachine(QByteArrayView aBytes, std::uint16_t& aMachine);
// The fixed file version of the image's version resource: file-version-MS in the
// high 32 bits, -LS in the low; 0 when there is none.
[[nodiscard]] std::uint64_t ReadPEFileVersion(QByteArrayView aBytes);

// The same read from a file (mapped, not copied).
[[nodiscard]] std::uint64_t GetExtendedFileVersion(const QString& aFileName);
[[nodiscard]] bool GetDLLVersion(const QString& aFileName, TFileVersionInfo& aVersion);
[[nodiscard]] bool FileVersionEquals(const QString& aFileName, std::uint16_t aMajor, std::uint16_t aMinor,
                                     std::uint16_t aRelease, std::uint16_t aBuild);
[[nodiscard]] QString FileVersionToText(const TFileVersionInfo& aVersion);
[[nodiscard]] bool GetDLLHeaderMachine(const QString& aFileName, std::uint16_t& aMachine);
// Never on this platform.
[[nodiscard]] bool RunningUnderWow64();
