// Block transfers of the device context.
#include <algorithm>
#include <cstring>

#include "platform/gfx/DeviceContext.h"

namespace gfx {
namespace {

// The sums are made in 64 bits so that large coordinates cannot wrap. The far edges are exclusive:
// sx 10 with sw 6 just fits a source 16 pixels wide.
bool SourceInside(const QImage& source, int sx, int sy, int sw, int sh) {
  return sx >= 0 && sy >= 0 && qint64(sx) + sw <= source.width() && qint64(sy) + sh <= source.height();
}

// Callers index the row by pixel, so the image must have a format of four bytes per pixel. The
// pointer is valid only as long as the image and its buffer are.
const std::uint32_t* PixelRow(const QImage& image, int y) {
  return reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
}

// Nearest source pixel of each destination pixel.
QImage SampleNearest(const QImage& source, int sx, int sy, int sw, int sh, int width, int height) {
  QImage block(width, height, QImage::Format_RGB32);
  // An allocation that failed is passed on as a null image, which the callers turn into a false
  // result.
  if (block.isNull()) return block;
  for (int y = 0; y < height; ++y) {
    // The division truncates, so 3 source rows stretched to 6 are read as 0, 0, 1, 1, 2, 2. Since
    // y stays below height, the offset stays below sh and the read remains inside the source
    // rectangle.
    const std::uint32_t* from = PixelRow(source, sy + int(qint64(y) * sh / height));
    auto* to = reinterpret_cast<std::uint32_t*>(block.scanLine(y));
    for (int x = 0; x < width; ++x) to[x] = from[sx + int(qint64(x) * sw / width)];
  }
  return block;
}

}  // namespace

bool TDeviceContext::CopyBlock(qint64 x, qint64 y, const QImage& block, DWORD rop) {
  // StretchBlt does not check the raster operation itself and relies on this test, as it does for
  // a scaled block that came out null.
  if (block.isNull() || (rop != SRCCOPY && rop != SRCINVERT && rop != SRCAND)) return false;
  CopyRows(x, y, block, block.rect(), rop);
  return true;
}

// x and y are where the top left corner of area lands, in surface pixels. The source is read
// without bounds checks, so area must lie wholly inside it; CopyBlock passes the block's own
// rectangle and BitBlt an intersected one.
void TDeviceContext::CopyRows(qint64 x, qint64 y, const QImage& source, const QRect& area, DWORD rop) {
  // Only a plain copy with OpaqueCopies() false keeps the top byte of the source pixels; the other
  // branches set it to 0xFF.
  const bool raw = rop == SRCCOPY && !OpaqueCopies();
  ForEachSpan(BoundedRect(x, y, area.width(), area.height()), [&](std::uint32_t* row, int py, int x0, int x1) {
    // The row pointer is offset so that from[px] can be indexed by the destination column. With
    // area starting at column 5 and x at 20 the offset is -15, and px 20 reads source column 5.
    const std::uint32_t* from = PixelRow(source, int(area.y() + (py - y))) + (area.x() - x);
    if (raw) {
      std::memcpy(row + x0, from + x0, std::size_t(x1 - x0) * sizeof(std::uint32_t));
    } else if (rop == SRCCOPY) {
      for (int px = x0; px < x1; ++px) row[px] = 0xFF000000u | from[px];
    } else if (rop == SRCAND) {
      for (int px = x0; px < x1; ++px) row[px] = 0xFF000000u | (row[px] & from[px]);
    } else {
      // XOR of two opaque pixels would leave 0 in the top byte, so it is set again.
      for (int px = x0; px < x1; ++px) row[px] = 0xFF000000u | (row[px] ^ from[px]);
    }
  });
}

bool TDeviceContext::BitBlt(int x, int y, int width, int height, const TDeviceContext* source, int sx, int sy,
                            DWORD rop) {
  if (Surface() == nullptr || source == nullptr || source->Surface() == nullptr) return false;
  if (width <= 0 || height <= 0) return false;
  // Tested before the clipping below, so an unsupported operation fails even when no part of the
  // source would be copied.
  if (rop != SRCCOPY && rop != SRCINVERT && rop != SRCAND) return false;
  const QImage& from = *source->Surface();
  const qint64 fromX = qint64(sx) + source->Shift().x();
  const qint64 fromY = qint64(sy) + source->Shift().y();
  const qint64 toX = qint64(x) + Shift().x();
  const qint64 toY = qint64(y) + Shift().y();
  // Only what lies on the source is copied.
  const QRect inside = BoundedRect(fromX, fromY, width, height).intersected(from.rect());
  // A rectangle wholly off the source counts as success and draws nothing.
  if (inside.isEmpty()) return true;
  // The destination moves by as much as was cut from the source's left and top. With fromX -3,
  // width 10 and toX 50, inside starts at 0 and is at most 7 wide, and the copy starts at 53.
  const qint64 atX = toX + inside.x() - fromX;
  const qint64 atY = toY + inside.y() - fromY;
  // A copy within one surface may overlap itself: it goes through a copy of
  // the source part; between surfaces the rows are copied straight.
  if (&from == Surface()) return CopyBlock(atX, atY, from.copy(inside), rop);
  CopyRows(atX, atY, from, inside, rop);
  return true;
}

bool TDeviceContext::StretchBlt(int x, int y, int width, int height, const TDeviceContext* source, int sx, int sy,
                                int sw, int sh, DWORD rop) {
  if (Surface() == nullptr || source == nullptr || source->Surface() == nullptr) return false;
  if (width <= 0 || height <= 0 || sw <= 0 || sh <= 0) return false;
  const QImage& from = *source->Surface();
  sx += source->Shift().x();
  sy += source->Shift().y();
  x += Shift().x();
  y += Shift().y();
  // Unlike BitBlt, a source rectangle that sticks out is refused as a whole, because cutting it
  // would change the scale.
  if (!SourceInside(from, sx, sy, sw, sh)) return false;
  if (width == sw && height == sh) return CopyBlock(x, y, from.copy(sx, sy, sw, sh), rop);
  // Scaling comes first and the raster operation is applied to the scaled pixels. The smooth
  // result is converted back because CopyRows reads 32-bit pixels.
  const QImage block =
      FState.StretchMode == HALFTONE
          ? from.copy(sx, sy, sw, sh)
                .scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                .convertToFormat(QImage::Format_RGB32)
          : SampleNearest(from, sx, sy, sw, sh, width, height);
  return CopyBlock(x, y, block, rop);
}

bool TDeviceContext::TransparentBlt(int x, int y, int width, int height, const TDeviceContext* source, int sx,
                                    int sy, int sw, int sh, COLORREF transparent) {
  if (Surface() == nullptr || source == nullptr || source->Surface() == nullptr) return false;
  if (width <= 0 || height <= 0 || sw <= 0 || sh <= 0) return false;
  const QImage& from = *source->Surface();
  sx += source->Shift().x();
  sy += source->Shift().y();
  x += Shift().x();
  y += Shift().y();
  if (!SourceInside(from, sx, sy, sw, sh)) return false;
  // The key is compared on the 24 colour bits only, so the top byte of a source pixel never
  // affects the match.
  const std::uint32_t key = PixelOf(transparent) & 0xFFFFFFu;

  // At equal size there is nothing to smooth, and the exact keyed copy further down is used.
  if (FState.StretchMode == HALFTONE && (width != sw || height != sh)) {
    // The kept pixels become opaque, the keyed ones clear; smoothing then mixes
    // their edges, and the result is laid over the destination.
    QImage keyed(sw, sh, QImage::Format_ARGB32_Premultiplied);
    if (keyed.isNull()) return false;
    for (int row = 0; row < sh; ++row) {
      const std::uint32_t* in = PixelRow(from, sy + row);
      auto* out = reinterpret_cast<std::uint32_t*>(keyed.scanLine(row));
      for (int col = 0; col < sw; ++col) {
        const std::uint32_t p = in[sx + col] & 0xFFFFFFu;
        // A cleared pixel is zero in colour as well as alpha, so the key colour does not bleed
        // into the smoothed edges.
        out[col] = p == key ? 0u : (0xFF000000u | p);
      }
    }
    const QImage block = keyed.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (block.isNull()) return false;
    ForEachSpan(BoundedRect(x, y, width, height), [&](std::uint32_t* row, int py, int x0, int x1) {
      const std::uint32_t* in = PixelRow(block, int(py - qint64(y)));
      for (int px = x0; px < x1; ++px) {
        const std::uint32_t s = in[px - qint64(x)];
        const std::uint32_t alpha = s >> 24;
        if (alpha == 0) continue;
        const std::uint32_t d = row[px];
        std::uint32_t mixed = 0xFF000000u;
        for (int shift = 0; shift < 24; shift += 8) {
          // The source channel is already multiplied by its alpha, so only the destination is
          // weighted; 127 rounds the division. With source 100, alpha 128 and destination 200 this
          // gives 100 + 100 = 200.
          const std::uint32_t channel = ((s >> shift) & 0xFFu) + (((d >> shift) & 0xFFu) * (255 - alpha) + 127) / 255;
          mixed |= std::min<std::uint32_t>(channel, 255) << shift;
        }
        row[px] = mixed;
      }
    });
    return true;
  }

  // The pixels are taken into a separate block first, so source and destination may be the same
  // surface.
  const QImage block = width == sw && height == sh ? from.copy(sx, sy, sw, sh)
                                                   : SampleNearest(from, sx, sy, sw, sh, width, height);
  if (block.isNull()) return false;
  ForEachSpan(BoundedRect(x, y, width, height), [&](std::uint32_t* row, int py, int x0, int x1) {
    const std::uint32_t* in = PixelRow(block, int(py - qint64(y)));
    for (int px = x0; px < x1; ++px) {
      const std::uint32_t s = in[px - qint64(x)];
      if ((s & 0xFFFFFFu) != key) row[px] = 0xFF000000u | s;
    }
  });
  return true;
}

namespace {

// a x b / 255, rounded.
std::uint32_t Scale255(std::uint32_t a, std::uint32_t b) {
  // Replaces the division by shifts: 200 x 128 gives t = 25728, then (25728 + 100) >> 8 = 100. A
  // factor of 255 returns the other value unchanged.
  const std::uint32_t t = a * b + 128;
  return (t + (t >> 8)) >> 8;
}

}  // namespace

bool TDeviceContext::AlphaBlend(int x, int y, int width, int height, const TDeviceContext* source, int sx, int sy,
                                int sw, int sh, const BLENDFUNCTION& blend) {
  if (Surface() == nullptr || source == nullptr || source->Surface() == nullptr) return false;
  // Here a zero size is a success without drawing, while the other transfers refuse it; negative
  // sizes fail.
  if (blend.BlendOp != AC_SRC_OVER || width < 0 || height < 0 || sw < 0 || sh < 0) return false;
  if (width == 0 || height == 0 || sw == 0 || sh == 0) return true;
  const QImage& from = *source->Surface();
  sx += source->Shift().x();
  sy += source->Shift().y();
  if (!SourceInside(from, sx, sy, sw, sh)) return false;
  const QImage block = width == sw && height == sh ? from.copy(sx, sy, sw, sh)
                                                   : SampleNearest(from, sx, sy, sw, sh, width, height);
  if (block.isNull()) return false;
  const qint64 toX = qint64(x) + Shift().x();
  const qint64 toY = qint64(y) + Shift().y();
  const std::uint32_t constant = blend.SourceConstantAlpha;
  const bool perPixel = (blend.AlphaFormat & AC_SRC_ALPHA) != 0;
  const bool opaque = OpaqueCopies();
  ForEachSpan(BoundedRect(toX, toY, width, height), [&](std::uint32_t* row, int py, int x0, int x1) {
    const std::uint32_t* in = PixelRow(block, int(py - toY));
    for (int px = x0; px < x1; ++px) {
      const std::uint32_t s = in[px - toX];
      // Without per-pixel alpha the source counts as opaque and the constant alone decides. With
      // both, they multiply: 128 and 128 give 64.
      const std::uint32_t alpha = Scale255(perPixel ? s >> 24 : 255, constant);
      const std::uint32_t d = row[px];
      std::uint32_t mixed = 0;
      for (int shift = 0; shift < 32; shift += 8) {
        // The source channels are scaled by the constant but not by their own alpha, so a source
        // with per-pixel alpha must hold premultiplied colours. The loop covers the top byte too,
        // which blends the alpha like a colour.
        const std::uint32_t channel =
            Scale255((s >> shift) & 0xFFu, constant) + Scale255((d >> shift) & 0xFFu, 255 - alpha);
        mixed |= std::min<std::uint32_t>(channel, 255) << shift;
      }
      // With OpaqueCopies() false the blended alpha stays in the destination.
      row[px] = opaque ? (0xFF000000u | mixed) : mixed;
    }
  });
  return true;
}

}  // namespace gfx
