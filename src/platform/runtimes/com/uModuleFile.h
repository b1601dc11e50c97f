#pragma once
// What a loader checks in a runtime's file before it loads it. On Windows that is the
// version resource and the PE header's machine; our runtime files are ELF, so the
// version is a note of our own and the ELF machine stands for the PE one.
#include "platform/runtimes/com/uVersionNote.h"

#include <QString>
#include <compare>
#include <cstdint>
#include <optional>

namespace com {

struct TModuleVersion {
  std::uint16_t major = 0;
  std::uint16_t minor = 0;
  std::uint16_t release = 0;
  std::uint16_t build = 0;

  friend constexpr auto operator<=>(const TModuleVersion&, const TModuleVersion&) = default;
  // The four numbers in decimal joined by ".".
  [[nodiscard]] QString ToString() const;
};

// The version note of a little-endian ELF file; nothing when the file is missing,
// is not such a file or carries no note.
[[nodiscard]] std::optional<TModuleVersion> ReadModuleVersion(const QString& aPath);
// The ELF header's machine field (EM_X86_64 is 62); nothing when the file is missing or
// is no ELF file.
[[nodiscard]] std::optional<std::uint16_t> ReadElfMachine(const QString& aPath);

inline constexpr std::uint16_t kPeMachineX64 = 0x8664;
inline constexpr std::uint16_t kPeMachineX86 = 0x014C;
// The PE machine an ELF machine stands for; 0 for one with no PE counterpart here.
[[nodiscard]] std::uint16_t PeMachineFromElf(std::uint16_t aElfMachine);

}  // namespace com
