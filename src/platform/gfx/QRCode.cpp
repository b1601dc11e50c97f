#include "platform/gfx/QRCode.h"

#include <qrencode.h>

#include <algorithm>
#include <memory>

namespace {

// The quiet zone around the symbol, in modules.
constexpr int kQuietModules = 4;
constexpr std::uint32_t kDark = 0xFF000000u;
constexpr std::uint32_t kLight = 0xFFFFFFFFu;

struct TQRcodeFree {
  void operator()(QRcode* aCode) const { QRcode_free(aCode); }
};

}  // namespace

bool DrawQRCode(const QByteArray& aText, int aMaxSide, TBitmap& aBitmap) {
  if (aText.isEmpty()) return false;
  // 8-bit mode: the bytes go in unchanged, whatever characters they hold.
  const std::unique_ptr<QRcode, TQRcodeFree> Code(
      QRcode_encodeData(static_cast<int>(aText.size()), reinterpret_cast<const unsigned char*>(aText.constData()),
                        0, QR_ECLEVEL_M));
  if (!Code) return false;
  const int Modules = Code->width;
  const int ModulePixels = std::max(1, aMaxSide / (Modules + 2 * kQuietModules));
  const int Side = (Modules + 2 * kQuietModules) * ModulePixels;
  aBitmap.SetPixelFormat(pf32bit);
  aBitmap.SetSize(Side, Side);
  for (int Y = 0; Y < Side; ++Y) {
    std::uint32_t* Row = aBitmap.ScanLine(Y);
    if (Row == nullptr) return false;
    const int ModuleY = Y / ModulePixels - kQuietModules;
    for (int X = 0; X < Side; ++X) {
      const int ModuleX = X / ModulePixels - kQuietModules;
      const bool Inside = ModuleX >= 0 && ModuleX < Modules && ModuleY >= 0 && ModuleY < Modules;
      // Bit 0 of each module byte says whether it is dark.
      Row[X] = Inside && (Code->data[ModuleY * Modules + ModuleX] & 1) != 0 ? kDark : kLight;
    }
  }
  return true;
}
