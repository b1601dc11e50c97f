#pragma once
// The record that names a format in clipboard and drag-and-drop exchanges, with
// the field layout and constants of the design.
#include <cstdint>

#include "platform/win/WinTypes.h"

namespace win {

using CLIPFORMAT = std::uint16_t;
struct DVTARGETDEVICE;

// Aspects and storage media, with the numbers Windows gives them.
constexpr DWORD DVASPECT_CONTENT = 1;
constexpr DWORD TYMED_HGLOBAL = 1;

struct FORMATETC {
  CLIPFORMAT cfFormat = 0;
  DVTARGETDEVICE* ptd = nullptr;  // target device; none for screen data
  DWORD dwAspect = 0;
  std::int32_t lindex = 0;
  DWORD tymed = 0;
};

}  // namespace win
