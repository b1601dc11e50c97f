#include "platform/gfx/Colors.h"

#include <array>
#include <atomic>

namespace gfx {
namespace {

// The Windows classic ("Windows Standard") scheme.
constexpr std::array<COLORREF, kSysColorCount> kClassicScheme = {
    RGB(212, 208, 200),  // scroll bar
    RGB(58, 110, 165),   // desktop
    RGB(10, 36, 106),    // active caption
    RGB(128, 128, 128),  // inactive caption
    RGB(212, 208, 200),  // menu
    RGB(255, 255, 255),  // window
    RGB(0, 0, 0),        // window frame
    RGB(0, 0, 0),        // menu text
    RGB(0, 0, 0),        // window text
    RGB(255, 255, 255),  // caption text
    RGB(212, 208, 200),  // active border
    RGB(212, 208, 200),  // inactive border
    RGB(128, 128, 128),  // application workspace
    RGB(10, 36, 106),    // highlight
    RGB(255, 255, 255),  // highlight text
    RGB(212, 208, 200),  // button face
    RGB(128, 128, 128),  // button shadow
    RGB(128, 128, 128),  // grey text
    RGB(0, 0, 0),        // button text
    RGB(212, 208, 200),  // inactive caption text
    RGB(255, 255, 255),  // button highlight
    RGB(64, 64, 64),     // 3D dark shadow
    RGB(212, 208, 200),  // 3D light
    RGB(0, 0, 0),        // tooltip text
    RGB(255, 255, 225),  // tooltip background
    RGB(181, 181, 181),  // (unused slot)
    RGB(0, 0, 128),      // hot-tracked item
    RGB(166, 202, 240),  // active caption gradient
    RGB(192, 192, 192),  // inactive caption gradient
    RGB(49, 106, 197),   // highlighted menu item
    RGB(212, 208, 200),  // menu bar
};

// Painting happens on several threads while the window layer may switch styles.
struct TPalette {
  std::array<std::atomic<COLORREF>, kSysColorCount> Colors;
  TPalette() {
    for (int i = 0; i < kSysColorCount; ++i) Colors[i].store(kClassicScheme[i]);
  }
};

std::array<std::atomic<COLORREF>, kSysColorCount>& Palette() {
  static TPalette palette;
  return palette.Colors;
}

}  // namespace

COLORREF GetSysColor(int index) {
  if (index < 0 || index >= kSysColorCount) return 0;
  return Palette()[index].load(std::memory_order_relaxed);
}

void SetSysColor(int index, COLORREF color) {
  if (index < 0 || index >= kSysColorCount) return;
  Palette()[index].store(color & 0xFFFFFF, std::memory_order_relaxed);
}

void ResetSysColors() {
  for (int i = 0; i < kSysColorCount; ++i) Palette()[i].store(kClassicScheme[i]);
}

}  // namespace gfx

TColor ColorToRGB(TColor color) {
  if ((color & 0x80000000) != 0) return gfx::GetSysColor(static_cast<int>(color & 0xFF));
  return color;
}
