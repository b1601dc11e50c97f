#pragma once
// The plain types of our WebView2-style runtime's interfaces and the ids they are
// known by. The ids are ours, one per interface name, fixed once committed: a new
// interface takes the next free number and no number is ever reused.
#include "platform/runtimes/com/uUnknown.h"
#include "platform/win/WinTypes.h"

#include <cstdint>

namespace webview2 {

using com::BOOL;
using com::EventRegistrationToken;
using com::HRESULT;
using com::IUnknown;
using com::LPCWSTR;
using com::LPWSTR;
using com::REFIID;
using com::ULONG;
// A window of the window layer: never reused, 0 for none. No widget address crosses
// the runtime boundary.
using HWND = win::HWND;

// The id of our interface number aNumber.
[[nodiscard]] constexpr com::IID InterfaceId(std::uint16_t aNumber) {
  return com::IID{0x3E7A9B40, 0x5A1C, aNumber, {0x8F, 0x15, 0x6A, 0x0B, 0x1C, 0x2D, 0x3E, 0x4F}};
}

// What kind of resource a page asks for; the binding hands the values on unchanged.
using COREWEBVIEW2_WEB_RESOURCE_CONTEXT = std::int32_t;

struct RECT {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;
};

struct POINT {
  std::int32_t x = 0;
  std::int32_t y = 0;
};

// Four bytes in this order: alpha, red, green, blue.
struct COREWEBVIEW2_COLOR {
  std::uint8_t A = 0;
  std::uint8_t R = 0;
  std::uint8_t G = 0;
  std::uint8_t B = 0;
};

enum COREWEBVIEW2_MOVE_FOCUS_REASON : std::int32_t {
  COREWEBVIEW2_MOVE_FOCUS_REASON_PROGRAMMATIC = 0,
  COREWEBVIEW2_MOVE_FOCUS_REASON_NEXT = 1,
  COREWEBVIEW2_MOVE_FOCUS_REASON_PREVIOUS = 2,
};

enum COREWEBVIEW2_BOUNDS_MODE : std::int32_t {
  COREWEBVIEW2_BOUNDS_MODE_USE_RAW_PIXELS = 0,
  COREWEBVIEW2_BOUNDS_MODE_USE_RASTERIZATION_SCALE = 1,
};

enum COREWEBVIEW2_CONTEXT_MENU_ITEM_KIND : std::int32_t {
  COREWEBVIEW2_CONTEXT_MENU_ITEM_KIND_COMMAND = 0,
  COREWEBVIEW2_CONTEXT_MENU_ITEM_KIND_CHECK_BOX = 1,
  COREWEBVIEW2_CONTEXT_MENU_ITEM_KIND_RADIO = 2,
  COREWEBVIEW2_CONTEXT_MENU_ITEM_KIND_SEPARATOR = 3,
  COREWEBVIEW2_CONTEXT_MENU_ITEM_KIND_SUBMENU = 4,
};

}  // namespace webview2
