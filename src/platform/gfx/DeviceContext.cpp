#include "platform/gfx/DeviceContext.h"

#include <algorithm>

namespace gfx {
namespace {

bool Is32Bit(const QImage& image) {
  switch (image.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
      return true;
    default:
      return false;
  }
}

}  // namespace

TDeviceContext::TDeviceContext(QImage& target) : FImage(&target) {
  FState.Pen = GetStockPen(BLACK_PEN);
  FState.Brush = GetStockBrush(WHITE_BRUSH);
}

TDeviceContext::TDeviceContext() : FMemory(true) {
  FState.Pen = GetStockPen(BLACK_PEN);
  FState.Brush = GetStockBrush(WHITE_BRUSH);
}

std::unique_ptr<TDeviceContext> CreateCompatibleDC(const TDeviceContext*) {
  return std::make_unique<TDeviceContext>();
}

HPEN TDeviceContext::SelectObject(const HPEN& pen) {
  if (!pen) return nullptr;
  HPEN old = FState.Pen;
  FState.Pen = pen;
  return old;
}

HBRUSH TDeviceContext::SelectObject(const HBRUSH& brush) {
  if (!brush) return nullptr;
  HBRUSH old = FState.Brush;
  FState.Brush = brush;
  return old;
}

HFONT TDeviceContext::SelectObject(const HFONT& font) {
  if (!font) return nullptr;
  HFONT old = CurrentFont();
  FState.Font = font;
  return old;
}

HBITMAP TDeviceContext::SelectObject(const HBITMAP& bitmap) {
  if (!bitmap || !FMemory) return nullptr;
  HBITMAP old = FState.Bitmap;
  FState.Bitmap = bitmap;
  return old;
}

HFONT TDeviceContext::CurrentFont() const { return FState.Font ? FState.Font : GetDefaultFont(); }

int TDeviceContext::SaveDC() {
  FSaved.push_back(FState);
  return static_cast<int>(FSaved.size());
}

bool TDeviceContext::RestoreDC(int level) {
  const int depth = static_cast<int>(FSaved.size());
  const int target = level < 0 ? depth + level + 1 : level;
  if (target < 1 || target > depth) return false;
  FState = FSaved[static_cast<std::size_t>(target - 1)];
  FSaved.resize(static_cast<std::size_t>(target - 1));
  return true;
}

int TDeviceContext::SelectClipRgn(const HRGN& region) {
  if (!region) {
    FState.Clip.reset();
    return SIMPLEREGION;
  }
  FState.Clip = region->Region;
  if (region->Region.isEmpty()) return NULLREGION;
  return region->Region.rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

COLORREF TDeviceContext::SetTextColor(COLORREF color) {
  const COLORREF old = FState.TextColor;
  FState.TextColor = color & 0xFFFFFF;
  return old;
}

COLORREF TDeviceContext::SetBkColor(COLORREF color) {
  const COLORREF old = FState.BkColor;
  FState.BkColor = color & 0xFFFFFF;
  return old;
}

int TDeviceContext::SetBkMode(int mode) {
  if (mode != TRANSPARENT && mode != OPAQUE) return 0;
  const int old = FState.BkMode;
  FState.BkMode = mode;
  return old;
}

int TDeviceContext::SetROP2(int mode) {
  switch (mode) {
    case R2_BLACK:
    case R2_NOT:
    case R2_XORPEN:
    case R2_NOP:
    case R2_COPYPEN:
    case R2_WHITE:
      break;
    default:
      return 0;
  }
  const int old = FState.Rop2;
  FState.Rop2 = mode;
  return old;
}

int TDeviceContext::SetStretchBltMode(int mode) {
  if (mode != BLACKONWHITE && mode != COLORONCOLOR && mode != HALFTONE) return 0;
  const int old = FState.StretchMode;
  FState.StretchMode = mode;
  return old;
}

int TDeviceContext::SetTextCharacterExtra(int extra) {
  const int old = FState.CharExtra;
  FState.CharExtra = extra;
  return old;
}

bool TDeviceContext::MoveToEx(int x, int y, TPoint* previous) {
  if (previous) *previous = FState.Position;
  FState.Position = TPoint{x, y};
  return true;
}

QImage* TDeviceContext::Surface() {
  QImage* image = FMemory ? (FState.Bitmap ? &FState.Bitmap->Image() : nullptr) : FImage;
  return image != nullptr && !image->isNull() && Is32Bit(*image) ? image : nullptr;
}

const QImage* TDeviceContext::Surface() const { return const_cast<TDeviceContext*>(this)->Surface(); }

bool TDeviceContext::Monochrome() const { return FMemory && FState.Bitmap && FState.Bitmap->Monochrome(); }

QRect TDeviceContext::BoundedRect(qint64 x, qint64 y, qint64 width, qint64 height) {
  static constexpr qint64 kLimit = qint64(1) << 30;
  auto bound = [](qint64 v) { return std::clamp(v, -kLimit, kLimit); };
  const qint64 left = bound(x);
  const qint64 top = bound(y);
  const qint64 right = bound(x + width);
  const qint64 bottom = bound(y + height);
  if (right <= left || bottom <= top) return QRect();
  return QRect(int(left), int(top), int(right - left), int(bottom - top));
}

QRegion TDeviceContext::ClipFor(const QRect& area) const {
  const QImage* image = Surface();
  if (image == nullptr) return QRegion();
  QRegion region(area.intersected(image->rect()));
  if (FState.Clip) region &= *FState.Clip;
  return region;
}

bool TDeviceContext::InClip(int x, int y) const {
  const QImage* image = Surface();
  if (image == nullptr || x < 0 || y < 0 || x >= image->width() || y >= image->height()) return false;
  return !FState.Clip || FState.Clip->contains(QPoint(x, y));
}

void TDeviceContext::ForEachSpan(const QRect& area, const TSpanFunc& func) {
  QImage* image = Surface();
  if (image == nullptr || area.isEmpty()) return;
  for (const QRect& r : ClipFor(area)) {
    for (int y = r.top(); y <= r.bottom(); ++y)
      func(reinterpret_cast<std::uint32_t*>(image->scanLine(y)), y, r.left(), r.right() + 1);
  }
}

void TDeviceContext::MixPixel(std::uint32_t& pixel, COLORREF color) const {
  switch (FState.Rop2) {
    case R2_BLACK:
      pixel = 0xFF000000u;
      break;
    case R2_WHITE:
      pixel = 0xFFFFFFFFu;
      break;
    case R2_NOT:
      pixel = 0xFF000000u | ~pixel;
      break;
    case R2_XORPEN:
      pixel = 0xFF000000u | (pixel ^ PixelOf(color));
      break;
    case R2_NOP:
      break;
    default:
      pixel = PixelOf(color);
      break;
  }
}

}  // namespace gfx
