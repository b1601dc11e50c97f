// Block transfers of the device context.
#include <algorithm>

#include "platform/gfx/DeviceContext.h"

namespace gfx {
namespace {

bool SourceInside(const QImage& source, int sx, int sy, int sw, int sh) {
  return sx >= 0 && sy >= 0 && qint64(sx) + sw <= source.width() && qint64(sy) + sh <= source.height();
}

const std::uint32_t* PixelRow(const QImage& image, int y) {
  return reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
}

// Nearest source pixel of each destination pixel.
QImage SampleNearest(const QImage& source, int sx, int sy, int sw, int sh, int width, int height) {
  QImage block(width, height, QImage::Format_RGB32);
  if (block.isNull()) return block;
  for (int y = 0; y < height; ++y) {
    const std::uint32_t* from = PixelRow(source, sy + int(qint64(y) * sh / height));
    auto* to = reinterpret_cast<std::uint32_t*>(block.scanLine(y));
    for (int x = 0; x < width; ++x) to[x] = from[sx + int(qint64(x) * sw / width)];
  }
  return block;
}

}  // namespace

bool TDeviceContext::CopyBlock(qint64 x, qint64 y, const QImage& block, DWORD rop) {
  if (block.isNull() || (rop != SRCCOPY && rop != SRCINVERT)) return false;
  ForEachSpan(BoundedRect(x, y, block.width(), block.height()), [&](std::uint32_t* row, int py, int x0, int x1) {
    const std::uint32_t* from = PixelRow(block, int(py - y));
    for (int px = x0; px < x1; ++px) {
      const std::uint32_t s = from[px - x];
      row[px] = rop == SRCCOPY ? (0xFF000000u | s) : (0xFF000000u | (row[px] ^ s));
    }
  });
  return true;
}

bool TDeviceContext::BitBlt(int x, int y, int width, int height, const TDeviceContext* source, int sx, int sy,
                            DWORD rop) {
  if (Surface() == nullptr || source == nullptr || source->Surface() == nullptr) return false;
  if (width <= 0 || height <= 0) return false;
  const QImage& from = *source->Surface();
  // Only what lies on the source is copied; the copy is taken first so that a
  // context may copy onto itself.
  const QRect inside = BoundedRect(sx, sy, width, height).intersected(from.rect());
  if (inside.isEmpty()) return true;
  const QImage block = from.copy(inside);
  return CopyBlock(qint64(x) + inside.x() - sx, qint64(y) + inside.y() - sy, block, rop);
}

bool TDeviceContext::StretchBlt(int x, int y, int width, int height, const TDeviceContext* source, int sx, int sy,
                                int sw, int sh, DWORD rop) {
  if (Surface() == nullptr || source == nullptr || source->Surface() == nullptr) return false;
  if (width <= 0 || height <= 0 || sw <= 0 || sh <= 0) return false;
  const QImage& from = *source->Surface();
  if (!SourceInside(from, sx, sy, sw, sh)) return false;
  if (width == sw && height == sh) return CopyBlock(x, y, from.copy(sx, sy, sw, sh), rop);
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
  if (!SourceInside(from, sx, sy, sw, sh)) return false;
  const std::uint32_t key = PixelOf(transparent) & 0xFFFFFFu;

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
          const std::uint32_t channel = ((s >> shift) & 0xFFu) + (((d >> shift) & 0xFFu) * (255 - alpha) + 127) / 255;
          mixed |= std::min<std::uint32_t>(channel, 255) << shift;
        }
        row[px] = mixed;
      }
    });
    return true;
  }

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

}  // namespace gfx
