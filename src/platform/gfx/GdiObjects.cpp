/*
 * Builds the pens, brushes, fonts, regions and bitmaps that a device context selects, and answers
 * what colour a brush has at a point. The Create functions hand out shared pointers, so an object
 * lives as long as some handle to it; all but the bitmaps are const once made. Arguments that
 * cannot be used give a null handle from the bitmap, system-colour and packed-DIB functions.
 */
#include "platform/gfx/GdiObjects.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/gfx/Colors.h"
#include "platform/gfx/DeviceContext.h"
#include "platform/gfx/FontMapping.h"

namespace gfx {

void SetFaceName(LOGFONTW& lf, const QString& face) {
  // One unit is held back for the terminator, so longer names are cut; the fill then clears the
  // whole tail, leaving nothing of an earlier name.
  const int n = std::min<int>(static_cast<int>(face.size()), LF_FACESIZE - 1);
  for (int i = 0; i < n; ++i) lf.lfFaceName[i] = face.at(i).unicode();
  std::fill(lf.lfFaceName + n, lf.lfFaceName + LF_FACESIZE, u'\0');
}

QString FaceName(const LOGFONTW& lf) {
  int n = 0;
  while (n < LF_FACESIZE && lf.lfFaceName[n] != u'\0') ++n;
  return QString(reinterpret_cast<const QChar*>(lf.lfFaceName), n);
}

COLORREF TGdiBrush::ColorAt(int x, int y) const {
  // A system-colour brush stores only the index and looks the colour up on each call. This test
  // comes first because such a brush leaves Style and Color at their defaults.
  if (SysColorIndex >= 0) return GetSysColor(SysColorIndex);
  // The masks repeat the 8 x 8 tile in both directions, also for negative positions: x = 9, y = 2
  // reads entry 17, and x = -1 reads column 7.
  if (Style == BS_PATTERN) return Pattern[static_cast<std::size_t>(((y & 7) << 3) | (x & 7))];
  if (Style == BS_DIBPATTERNPT) {
    const int w = DibPattern.width();
    const int h = DibPattern.height();
    if (w <= 0 || h <= 0) return 0;
    // The remainder of a negative number is negative in C++, so the width is added before a second
    // remainder: x = -1 with a width of 5 gives column 4.
    const int px = ((x % w) + w) % w;
    const int py = ((y % h) + h) % h;
    return ColorOfPixel(reinterpret_cast<const std::uint32_t*>(DibPattern.constScanLine(py))[px]);
  }
  return Color;
}

// The face is mapped to an installed family here, once; the description is kept as it was asked
// for.
TGdiFont::TGdiFont(const LOGFONTW& logFont) : FLogFont(logFont), FFont(QFontFromLogFont(logFont)) {}

TDibSection::TDibSection(int width, int height, bool monochrome) : FMonochrome(monochrome) {
  Resize(width, height);
}

std::uint32_t* TDibSection::BottomUpRow(int row) {
  if (row < 0 || row >= FImage.height()) return nullptr;
  return reinterpret_cast<std::uint32_t*>(FImage.scanLine(FImage.height() - 1 - row));
}

std::uint32_t* TDibSection::Bits() {
  if (FImage.isNull()) return nullptr;
  return reinterpret_cast<std::uint32_t*>(FImage.bits());
}

void TDibSection::Resize(int width, int height) {
  if (width <= 0 || height <= 0) {
    FImage = QImage();
    return;
  }
  // The old pixels are discarded, not scaled, and pointers from Bits or BottomUpRow must be
  // fetched again. QImage does not clear new memory, hence the fill with opaque black.
  FImage = QImage(width, height, QImage::Format_RGB32);
  if (!FImage.isNull()) FImage.fill(0xFF000000u);
}

HPEN CreatePen(UINT style, int width, COLORREF color) {
  return std::make_shared<const TGdiPen>(TGdiPen{style, width, color & 0xFFFFFF});
}

HBRUSH CreateSolidBrush(COLORREF color) {
  TGdiBrush brush;
  brush.Color = color & 0xFFFFFF;
  return std::make_shared<const TGdiBrush>(brush);
}

HBRUSH CreatePatternBrush(const TBrushPattern& pattern) {
  TGdiBrush brush;
  brush.Style = BS_PATTERN;
  brush.Pattern = pattern;
  for (COLORREF& c : brush.Pattern) c &= 0xFFFFFF;
  return std::make_shared<const TGdiBrush>(brush);
}

HBRUSH CreateDIBPatternBrushPt(const void* packedDib, UINT usage) {
  // No length is passed: the caller must supply a whole header followed directly by width x height
  // x 4 bytes of pixels.
  if (packedDib == nullptr || usage != DIB_RGB_COLORS) return nullptr;
  BITMAPINFOHEADER header;
  // Copied out because the packed data may not be aligned for the header type.
  std::memcpy(&header, packedDib, sizeof(header));
  // INT32_MIN is refused because its negation below would overflow.
  if (header.biSize != sizeof(header) || header.biBitCount != 32 || header.biCompression != BI_RGB ||
      header.biWidth <= 0 || header.biHeight == 0 || header.biHeight == INT32_MIN)
    return nullptr;
  const int width = header.biWidth;
  const int height = header.biHeight < 0 ? -header.biHeight : header.biHeight;
  TGdiBrush brush;
  brush.Style = BS_DIBPATTERNPT;
  brush.DibPattern = QImage(width, height, QImage::Format_RGB32);
  if (brush.DibPattern.isNull()) return nullptr;
  const auto* pixels = static_cast<const std::uint8_t*>(packedDib) + sizeof(header);
  for (int row = 0; row < height; ++row) {
    // A positive height means the rows are stored bottom up: with 4 rows, image row 0 comes from
    // stored row 3. Rows of 32-bit pixels need no padding.
    const int stored = header.biHeight > 0 ? height - 1 - row : row;
    std::memcpy(brush.DibPattern.scanLine(row), pixels + std::size_t(stored) * std::size_t(width) * 4,
                std::size_t(width) * 4);
  }
  return std::make_shared<const TGdiBrush>(std::move(brush));
}

HBRUSH GetSysColorBrush(int index) {
  if (index < 0 || index >= kSysColorCount) return nullptr;
  TGdiBrush brush;
  brush.SysColorIndex = index;
  return std::make_shared<const TGdiBrush>(brush);
}

HFONT CreateFontIndirectW(const LOGFONTW& logFont) { return std::make_shared<const TGdiFont>(logFont); }

HRGN CreateRectRgnIndirect(const TRect& windowsRect) {
  TGdiRegion region;
  const int w = windowsRect.Right - windowsRect.Left;
  const int h = windowsRect.Bottom - windowsRect.Top;
  // An empty rectangle still gives a valid handle, to an empty region.
  if (w > 0 && h > 0) region.Region = QRegion(windowsRect.Left, windowsRect.Top, w, h);
  return std::make_shared<const TGdiRegion>(region);
}

HBITMAP CreateDIBSection(int width, int height) {
  auto dib = std::make_shared<TDibSection>(width, height, false);
  // The image is null for a size of 0 or less and when its memory could not be had.
  if (dib->Image().isNull()) return nullptr;
  return dib;
}

HBITMAP CreateMonochromeBitmap(int width, int height) {
  // The pixels are 32 bits wide here too; only the flag marks the bitmap as monochrome.
  auto dib = std::make_shared<TDibSection>(width, height, true);
  if (dib->Image().isNull()) return nullptr;
  return dib;
}

HBRUSH GetStockBrush(int which) {
  switch (which) {
    case WHITE_BRUSH:
      return CreateSolidBrush(RGB(255, 255, 255));
    case BLACK_BRUSH:
      return CreateSolidBrush(0);
    case NULL_BRUSH: {
      TGdiBrush brush;
      brush.Style = BS_NULL;
      return std::make_shared<const TGdiBrush>(brush);
    }
    default:
      return nullptr;
  }
}

HPEN GetStockPen(int which) {
  switch (which) {
    case WHITE_PEN:
      return CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
    case BLACK_PEN:
      return CreatePen(PS_SOLID, 1, 0);
    case NULL_PEN:
      return CreatePen(PS_NULL, 1, 0);
    default:
      return nullptr;
  }
}

HFONT GetDefaultFont() {
  // Made at the first call and shared from then on, so its family stays the one resolved at that
  // moment.
  static const HFONT font = [] {
    LOGFONTW lf;
    lf.lfHeight = -11;
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = DEFAULT_CHARSET;
    SetFaceName(lf, QStringLiteral("Tahoma"));
    return CreateFontIndirectW(lf);
  }();
  return font;
}

}  // namespace gfx
