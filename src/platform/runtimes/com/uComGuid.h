#pragma once
// 128-bit interface ids. Each interface of our runtimes fixes its own id once, in its
// header; the ids are ours and never change after they are committed.
#include <QString>
#include <array>
#include <cstdint>

namespace com {

struct GUID {
  std::uint32_t data1 = 0;
  std::uint16_t data2 = 0;
  std::uint16_t data3 = 0;
  std::array<std::uint8_t, 8> data4{};

  friend constexpr bool operator==(const GUID&, const GUID&) = default;
};

using IID = GUID;
using REFIID = const IID&;

// The usual braced text form, "{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}", in upper case.
[[nodiscard]] QString GuidToString(const GUID& aGuid);
// Reads that form (braces optional, any case); false for anything else.
[[nodiscard]] bool GuidFromString(const QString& aText, GUID& aGuid);

}  // namespace com
