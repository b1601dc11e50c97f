#pragma once
// Pens, brushes, fonts, regions and bitmaps that a device context selects. A
// handle shares the object: the context keeps what is selected alive, and
// "deleting" a handle only lets go of the caller's share, so a routine that
// forgets to select the old object back cannot leave a dangling one.
#include <QFont>
#include <QImage>
#include <QRegion>
#include <array>
#include <cstdint>
#include <memory>

#include "platform/gfx/GdiTypes.h"

namespace gfx {

struct TGdiPen {
  UINT Style = PS_SOLID;
  int Width = 1;
  COLORREF Color = 0;
};

// An 8 x 8 pattern, row by row, laid on the device's pixel grid.
using TBrushPattern = std::array<COLORREF, 64>;

struct TGdiBrush {
  UINT Style = BS_SOLID;
  COLORREF Color = 0;
  int SysColorIndex = -1;  // a system-colour brush follows the palette
  TBrushPattern Pattern{};
  QImage DibPattern;  // BS_DIBPATTERNPT: any size, rows top-down
  bool IsPattern() const { return Style == BS_PATTERN || Style == BS_DIBPATTERNPT; }
  // The colour at pattern position (x, y), which repeats every pattern width and
  // height in both directions.
  COLORREF ColorAt(int x, int y) const;
};

class TGdiFont {
 public:
  explicit TGdiFont(const LOGFONTW& logFont);
  const LOGFONTW& LogFont() const { return FLogFont; }
  // The Qt font drawn for the description (family mapped to an installed one).
  const QFont& Font() const { return FFont; }

 private:
  LOGFONTW FLogFont;
  QFont FFont;
};

struct TGdiRegion {
  QRegion Region;
};

// A device-independent bitmap of 32 bits per pixel (0x00RRGGBB in memory order
// B, G, R, unused), kept top-down; BottomUpRow gives the rows in the order of a
// bottom-up bitmap for code that addresses pixels that way.
class TDibSection {
 public:
  TDibSection(int width, int height, bool monochrome);
  int Width() const { return FImage.width(); }
  int Height() const { return FImage.height(); }
  bool Monochrome() const { return FMonochrome; }
  QImage& Image() { return FImage; }
  const QImage& Image() const { return FImage; }
  // Row 0 is the bottom line; nullptr outside the bitmap.
  std::uint32_t* BottomUpRow(int row);
  // The first pixel of the top row; the rows follow it top to bottom without
  // gaps. nullptr for a bitmap without pixels.
  std::uint32_t* Bits();
  // New size, all pixels black; a size of 0 or less leaves no pixels.
  void Resize(int width, int height);

 private:
  QImage FImage;
  bool FMonochrome;
};

using HPEN = std::shared_ptr<const TGdiPen>;
using HBRUSH = std::shared_ptr<const TGdiBrush>;
using HFONT = std::shared_ptr<const TGdiFont>;
using HRGN = std::shared_ptr<const TGdiRegion>;
using HBITMAP = std::shared_ptr<TDibSection>;

HPEN CreatePen(UINT style, int width, COLORREF color);
HBRUSH CreateSolidBrush(COLORREF color);
HBRUSH CreatePatternBrush(const TBrushPattern& pattern);
// A brush of a packed device-independent bitmap: a 40-byte header followed by the
// pixels, 32 bits per pixel, uncompressed (rows bottom-up for a positive height).
// nullptr for any other layout or usage than DIB_RGB_COLORS.
HBRUSH CreateDIBPatternBrushPt(const void* packedDib, UINT usage);
HBRUSH GetSysColorBrush(int index);
HFONT CreateFontIndirectW(const LOGFONTW& logFont);
HRGN CreateRectRgnIndirect(const TRect& windowsRect);
// Black 32-bit bitmap; nullptr when the size is 0 or less or memory runs out.
HBITMAP CreateDIBSection(int width, int height);
// A bitmap that holds only black and white (text on it is drawn without
// smoothing); stored like the 32-bit one.
HBITMAP CreateMonochromeBitmap(int width, int height);

// Stock objects: what a new device context starts with, and the null ones.
constexpr int WHITE_BRUSH = 0;
constexpr int BLACK_BRUSH = 4;
constexpr int NULL_BRUSH = 5;
constexpr int WHITE_PEN = 6;
constexpr int BLACK_PEN = 7;
constexpr int NULL_PEN = 8;
HBRUSH GetStockBrush(int which);
HPEN GetStockPen(int which);
// The font of a new device context (built on first use: fonts need the GUI
// application).
HFONT GetDefaultFont();

// Lets go of the caller's share; false for an empty handle.
template <class T>
bool DeleteObject(std::shared_ptr<T>& handle) {
  if (!handle) return false;
  handle.reset();
  return true;
}

}  // namespace gfx
