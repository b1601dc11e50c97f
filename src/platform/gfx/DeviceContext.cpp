/*
 * Keeps the state that drawing depends on and turns it into pixel writes. Surface picks the image
 * to draw on and Shift moves logical coordinates onto it; ClipFor then limits an area to what may
 * be touched, ForEachSpan walks it row by row, and MixPixel writes single pixels by the mix mode.
 * Everything that SaveDC must capture lives in FState, while the device origin and system clip
 * stay outside it and survive RestoreDC. The stored clip is in surface pixels, so region calls
 * translate by the device origin on the way in and out.
 */
#include "platform/gfx/DeviceContext.h"

#include <QPainter>
#include <algorithm>

namespace gfx {
namespace {

// Drawing code reads scan lines as arrays of 32-bit values, so Surface rejects every other format.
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

// Pen and brush must be set from the start because the drawing code dereferences them without a
// test. The font may stay empty, since CurrentFont falls back to the default.
TDeviceContext::TDeviceContext(QImage& target) : FImage(&target) {
  FState.Pen = GetStockPen(BLACK_PEN);
  FState.Brush = GetStockBrush(WHITE_BRUSH);
}

// The system clip is held apart from FState.Clip, so selecting, removing or restoring a clip
// region cannot widen what a window's context may draw on.
TDeviceContext::TDeviceContext(QImage& target, const QPoint& deviceOrigin, const QRegion& systemClip)
    : FImage(&target), FWindow(true), FDeviceOrigin(deviceOrigin), FSystemClip(systemClip) {
  FState.Pen = GetStockPen(BLACK_PEN);
  FState.Brush = GetStockBrush(WHITE_BRUSH);
}

TDeviceContext::TDeviceContext() : FMemory(true) {
  FState.Pen = GetStockPen(BLACK_PEN);
  FState.Brush = GetStockBrush(WHITE_BRUSH);
}

// The argument is not read, so nullptr works as well.
std::unique_ptr<TDeviceContext> CreateCompatibleDC(const TDeviceContext*) {
  return std::make_unique<TDeviceContext>();
}

// Refusing an empty handle keeps FState.Pen usable for LineTo and PaintFigure, which do not check
// it.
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
  // Taken from CurrentFont, so the first replacement answers the default font and not an empty
  // handle.
  HFONT old = CurrentFont();
  FState.Font = font;
  return old;
}

// nullptr has two meanings here: the call was refused, or no bitmap was selected before. A new
// bitmap takes effect at once, since Surface looks it up on each call.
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
  // With three saved states, -1 gives 3, the latest, and -3 gives 1; 0 and -4 both end at 0 and
  // are refused.
  const int target = level < 0 ? depth + level + 1 : level;
  if (target < 1 || target > depth) return false;
  FState = FSaved[static_cast<std::size_t>(target - 1)];
  // The restored level is dropped along with those above it: going back to level 2 of 3 leaves one
  // saved state.
  FSaved.resize(static_cast<std::size_t>(target - 1));
  return true;
}

// Looks at the selected clip alone, not at the surface or system clip. No clip at all would read
// as NULLREGION, which is why SelectClipRgn answers for that case itself.
int TDeviceContext::ClipKind() const {
  const QRegion region = FState.Clip.value_or(QRegion());
  if (region.isEmpty()) return NULLREGION;
  return region.rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

int TDeviceContext::SelectClipRgn(const HRGN& region) {
  if (!region) {
    FState.Clip.reset();
    return SIMPLEREGION;
  }
  FState.Clip = region->Region.translated(FDeviceOrigin);
  return ClipKind();
}

QRegion TDeviceContext::ClipRegion() const {
  // An empty result can also mean a clip that lets nothing through; HasClipRegion tells the two
  // apart.
  return FState.Clip ? FState.Clip->translated(-FDeviceOrigin) : QRegion();
}

int TDeviceContext::IntersectClipRect(int left, int top, int right, int bottom) {
  const QImage* image = Surface();
  if (image == nullptr) return RGN_ERROR;
  const QRect area = BoundedRect(qint64(left) + Shift().x(), qint64(top) + Shift().y(), qint64(right) - left,
                                 qint64(bottom) - top);
  // From here on a clip exists even if there was none. A rectangle with crossed edges becomes
  // empty in BoundedRect, so the new clip is empty too.
  FState.Clip = FState.Clip.value_or(QRegion(image->rect())) & QRegion(area);
  return ClipKind();
}

int TDeviceContext::ExcludeClipRect(int left, int top, int right, int bottom) {
  const QImage* image = Surface();
  if (image == nullptr) return RGN_ERROR;
  const QRect area = BoundedRect(qint64(left) + Shift().x(), qint64(top) + Shift().y(), qint64(right) - left,
                                 qint64(bottom) - top);
  // Cutting a hole out of the middle leaves several rectangles, a COMPLEXREGION; cutting off a
  // whole side leaves one. An empty rectangle removes nothing.
  FState.Clip = FState.Clip.value_or(QRegion(image->rect())) - QRegion(area);
  return ClipKind();
}

int TDeviceContext::GetClipBox(TRect& box) const {
  box = TRect{};
  const QImage* image = Surface();
  if (image == nullptr) return RGN_ERROR;
  const QRegion visible = ClipFor(image->rect());
  if (visible.isEmpty()) return NULLREGION;
  const QRect bounds = visible.boundingRect().translated(-Shift());
  // QRect's right and bottom are the last pixels inside, hence the + 1: a surface 100 wide has
  // right() 99 and answers 100.
  box = TRect{bounds.left(), bounds.top(), bounds.right() + 1, bounds.bottom() + 1};
  return visible.rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

// Moving an origin changes how later coordinates are mapped; a clip already stored stays where it
// is on the surface.
bool TDeviceContext::SetViewportOrgEx(int x, int y, TPoint* previous) {
  if (previous) *previous = TPoint{FState.ViewportOrg.x(), FState.ViewportOrg.y()};
  FState.ViewportOrg = QPoint(x, y);
  return true;
}

bool TDeviceContext::GetViewportOrgEx(TPoint& origin) const {
  origin = TPoint{FState.ViewportOrg.x(), FState.ViewportOrg.y()};
  return true;
}

bool TDeviceContext::SetWindowOrgEx(int x, int y, TPoint* previous) {
  if (previous) *previous = TPoint{FState.WindowOrg.x(), FState.WindowOrg.y()};
  FState.WindowOrg = QPoint(x, y);
  return true;
}

COLORREF TDeviceContext::BrushColorAt(const TGdiBrush& brush, int x, int y) const {
  // Viewport and window origins are left out on purpose of the sum, so they do not move a pattern.
  // With device origin 40 and brush origin 3, surface x 45 takes pattern column 2.
  return brush.ColorAt(x - FDeviceOrigin.x() - FState.BrushOrg.X, y - FDeviceOrigin.y() - FState.BrushOrg.Y);
}

bool TDeviceContext::SetBrushOrgEx(int x, int y, TPoint* previous) {
  if (previous != nullptr) *previous = FState.BrushOrg;
  FState.BrushOrg = TPoint{x, y};
  return true;
}

bool TDeviceContext::GetBrushOrgEx(TPoint& origin) const {
  origin = FState.BrushOrg;
  return true;
}

bool TDeviceContext::OpaqueCopies() const {
  const QImage* image = Surface();
  // Only a non-window RGB32 surface answers false, as its fourth byte is not read as alpha.
  return FWindow || image == nullptr || image->format() != QImage::Format_RGB32;
}

bool TDeviceContext::PaintWithQPainter(const std::function<void(QPainter&)>& paint) {
  QImage* image = Surface();
  if (image == nullptr) return false;
  QPainter painter(image);
  // The clip must be set before the translation: it is in surface pixels, and afterwards QPainter
  // would shift it as well.
  painter.setClipRegion(ClipFor(image->rect()));
  painter.translate(Shift());
  paint(painter);
  return true;
}

COLORREF TDeviceContext::SetTextColor(COLORREF color) {
  const COLORREF old = FState.TextColor;
  // Only the three colour bytes are kept, so the getter may answer less than was passed in.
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
  // These are the modes MixPixel knows. One accepted here without a case there would be drawn as a
  // plain copy.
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
  // Stored without the shift, which LineTo adds when drawing, so changing an origin between the
  // two calls moves the start of the line as well.
  FState.Position = TPoint{x, y};
  return true;
}

QImage* TDeviceContext::Surface() {
  QImage* image = FMemory ? (FState.Bitmap ? &FState.Bitmap->Image() : nullptr) : FImage;
  return image != nullptr && !image->isNull() && Is32Bit(*image) ? image : nullptr;
}

const QImage* TDeviceContext::Surface() const { return const_cast<TDeviceContext*>(this)->Surface(); }

bool TDeviceContext::Monochrome() const { return FMemory && FState.Bitmap && FState.Bitmap->Monochrome(); }

// Sums are made in 64 bits and then clamped. A zero or negative size is not flipped: x 10 with
// width -4 gives right 6 and so a null rectangle.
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
  // A missing clip sets no limit, while a clip that is present but empty removes everything.
  if (FState.Clip) region &= *FState.Clip;
  if (FSystemClip) region &= *FSystemClip;
  return region;
}

// Gives the same answer as ClipFor for a single pixel without building a region.
bool TDeviceContext::InClip(int x, int y) const {
  const QImage* image = Surface();
  if (image == nullptr || x < 0 || y < 0 || x >= image->width() || y >= image->height()) return false;
  if (FSystemClip && !FSystemClip->contains(QPoint(x, y))) return false;
  return !FState.Clip || FState.Clip->contains(QPoint(x, y));
}

void TDeviceContext::ForEachSpan(const QRect& area, const TSpanFunc& func) {
  QImage* image = Surface();
  if (image == nullptr || area.isEmpty()) return;
  // A region's rectangles do not overlap, so each pixel is handed out once; a second visit would
  // undo an XOR. The row pointer is the start of the whole surface row, so it is indexed by
  // surface x.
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
      // Inverting also clears the alpha byte, which the OR sets again: 0xFF123456 becomes
      // 0xFFEDCBA9.
      pixel = 0xFF000000u | ~pixel;
      break;
    case R2_XORPEN:
      // The two alpha bytes cancel out and are restored. White over 0xFF00FF00 gives 0xFFFF00FF,
      // and drawing it again brings the first value back.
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
