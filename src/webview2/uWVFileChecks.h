#pragma once
// What the loader and the locator read from a runtime file before they load it.
// Windows keeps a file's version in a version resource and its machine in the
// PE header; our runtime files are ELF, so the version is the runtime's version
// note and the machine the ELF header's. Both are read from the file; nothing
// is loaded.
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

#include "platform/runtimes/com/uModuleFile.h"

// The four 16-bit parts of a file version (major, minor, release, build); they
// compare part by part in that order.
using TWVFileVersion = com::TModuleVersion;

[[nodiscard]] constexpr TWVFileVersion ToFileVersion(const std::array<int, 4>& aParts) {
  return TWVFileVersion{static_cast<std::uint16_t>(aParts[0]), static_cast<std::uint16_t>(aParts[1]),
                        static_cast<std::uint16_t>(aParts[2]), static_cast<std::uint16_t>(aParts[3])};
}

// The file's version note; nothing when the file is missing, is no ELF file or
// carries no readable note.
[[nodiscard]] std::optional<TWVFileVersion> ReadFileVersionNote(const QString& aPath);

// The machines the loader tells apart (ELF e_machine values).
inline constexpr std::uint16_t kMachineX86_64 = 62;
inline constexpr std::uint16_t kMachineI386 = 3;

// The ELF header's machine field; nothing when the header cannot be read (a
// file that is missing, too short or no ELF file), which is not the same as a
// machine that is wrong.
[[nodiscard]] std::optional<std::uint16_t> ReadFileMachine(const QString& aPath);
