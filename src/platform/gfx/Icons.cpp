/*
 * Builds immutable shared icons from a pair of bitmaps or from icon file bytes, and draws them
 * onto a device context. Whether the fourth bytes vary is settled once, at construction, and
 * drawing later uses that answer to choose between alpha blending and the two-step mask method.
 * Each drawing step wraps the icon's image in a temporary memory context, so the ordinary block
 * transfers do the stretching.
 */
#include "platform/gfx/Icons.h"

#include "platform/gfx/ImageCodecInternal.h"

namespace gfx {
namespace {

// Compares every fourth byte with that of the top-left pixel and stops at the first difference.
// All 0 and all 255 therefore both give false. Pixels are read as 32-bit words, so the image must
// have a 32-bit format.
bool VariesInAlpha(const QImage& image) {
  if (image.isNull()) return false;
  const std::uint32_t first = reinterpret_cast<const std::uint32_t*>(image.constScanLine(0))[0] >> 24;
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if ((row[x] >> 24) != first) return true;
  }
  return false;
}

// A memory context with a bitmap holding a copy of the image.
std::unique_ptr<TDeviceContext> ContextOver(const QImage& image) {
  auto dc = CreateCompatibleDC(nullptr);
  auto bitmap = std::make_shared<TDibSection>(0, 0, false);
  // The empty bitmap takes over the image, size included; the context then keeps the bitmap alive.
  bitmap->Image() = image;
  dc->SelectObject(bitmap);
  return dc;
}

// Colours times their alpha, as AlphaBlend takes them.
QImage Premultiplied(const QImage& straight) {
  QImage out = straight.copy();
  for (int y = 0; y < out.height(); ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x) {
      const std::uint32_t p = row[x];
      const std::uint32_t a = p >> 24;
      std::uint32_t mixed = a << 24;
      // The 127 rounds to nearest: 200 at alpha 128 gives 25727 / 255 = 100. The result never
      // exceeds 255, so no channel spills into the next.
      for (int shift = 0; shift < 24; shift += 8) mixed |= (((p >> shift) & 0xFFu) * a + 127) / 255 << shift;
      row[x] = mixed;
    }
  }
  return out;
}

}  // namespace

// FHasAlpha reads the member, as the parameter has been moved from; FColour must stay declared
// before it.
TGdiIcon::TGdiIcon(QImage colour, QImage mask)
    : FColour(std::move(colour)), FMask(std::move(mask)), FHasAlpha(VariesInAlpha(FColour)) {}

HICON CreateIconIndirect(const ICONINFO& info) {
  if (!info.hbmColor || info.hbmColor->Image().isNull()) return nullptr;
  const QImage& colour = info.hbmColor->Image();
  QImage mask;
  if (info.hbmMask && !info.hbmMask->Image().isNull()) {
    if (info.hbmMask->Image().size() != colour.size()) return nullptr;
    // A deep copy, so later drawing into the caller's bitmap leaves the icon unchanged.
    mask = info.hbmMask->Image().copy();
  } else {
    mask = QImage(colour.size(), QImage::Format_RGB32);
    mask.fill(0xFF000000u);
  }
  return std::make_shared<const TGdiIcon>(colour.copy(), std::move(mask));
}

HICON LoadIconFromData(const QByteArray& data) {
  QImage picture;
  QByteArray format;
  if (!detail::ReadQtPicture(data, picture, &format) || format != "ico") return nullptr;
  const QImage colour = picture.convertToFormat(QImage::Format_ARGB32);
  QImage mask(colour.size(), QImage::Format_RGB32);
  if (colour.isNull() || mask.isNull()) return nullptr;
  for (int y = 0; y < colour.height(); ++y) {
    const auto* in = reinterpret_cast<const std::uint32_t*>(colour.constScanLine(y));
    auto* out = reinterpret_cast<std::uint32_t*>(mask.scanLine(y));
    // Only alpha 0 counts as clear; a pixel of alpha 1 already gets black.
    for (int x = 0; x < colour.width(); ++x) out[x] = (in[x] >> 24) == 0 ? 0xFFFFFFFFu : 0xFF000000u;
  }
  return std::make_shared<const TGdiIcon>(colour, std::move(mask));
}

bool DrawIconEx(HDC dc, int x, int y, const HICON& icon, int cx, int cy, UINT, const HBRUSH& flickerFreeBrush,
                UINT flags) {
  if (dc == nullptr || dc->Surface() == nullptr || !icon || (flags & DI_NORMAL) == 0) return false;
  const int width = cx > 0 ? cx : icon->Width();
  const int height = cy > 0 ? cy : icon->Height();
  // Every path below reaches RestoreDC, so the stretch mode set here does not outlast the call.
  const int saved = dc->SaveDC();
  dc->SetStretchBltMode(COLORONCOLOR);
  if (flickerFreeBrush) dc->FillRect(TRect{x, y, x + width, y + height}, flickerFreeBrush);
  bool done;
  const auto copy = [&](const QImage& image, DWORD rop) {
    const auto source = ContextOver(image);
    return dc->StretchBlt(x, y, width, height, source.get(), 0, 0, icon->Width(), icon->Height(), rop);
  };
  if ((flags & DI_NORMAL) == DI_IMAGE) {
    done = copy(icon->Colour(), SRCCOPY);
  } else if ((flags & DI_NORMAL) == DI_MASK) {
    done = copy(icon->Mask(), SRCCOPY);
  } else if (icon->HasAlpha()) {
    const auto source = ContextOver(Premultiplied(icon->Colour()));
    BLENDFUNCTION blend;
    blend.AlphaFormat = AC_SRC_ALPHA;
    done = dc->AlphaBlend(x, y, width, height, source.get(), 0, 0, icon->Width(), icon->Height(), blend);
  } else {
    // The order matters: AND first blackens the destination where the mask is black, then XOR puts
    // the colour there. Reversed, AND would wipe the colour out again.
    done = copy(icon->Mask(), SRCAND) && copy(icon->Colour(), SRCINVERT);
  }
  dc->RestoreDC(saved);
  return done;
}

}  // namespace gfx
