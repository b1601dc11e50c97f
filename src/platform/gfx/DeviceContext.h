#pragma once
// The device context the program's painters draw on: a surface (an image of the
// caller, or the bitmap selected into a memory context), the selected pen, brush
// and font, colours and modes, the current position and a clip region, with
// SaveDC/RestoreDC. Pixel rules that the painters depend on are our own code: a
// line leaves out its end point, pattern fills follow the pixel grid, XOR and
// inversion, clipping, colour-keyed copies, gradient steps and flood fills.
// Polygons, arcs, rounded rectangles and text are rasterised by QPainter without
// antialiasing (text may be smoothed) and then written by the same rules.
// Coordinates are device pixels; rectangles are Windows rectangles.
#include <QFont>
#include <QImage>
#include <QRegion>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/gfx/GdiObjects.h"
#include "platform/gfx/GdiTypes.h"

class QPainter;

namespace gfx {

// DrawTextW format flags.
constexpr UINT DT_TOP = 0x0;
constexpr UINT DT_LEFT = 0x0;
constexpr UINT DT_CENTER = 0x1;
constexpr UINT DT_RIGHT = 0x2;
constexpr UINT DT_VCENTER = 0x4;
constexpr UINT DT_BOTTOM = 0x8;
constexpr UINT DT_WORDBREAK = 0x10;
constexpr UINT DT_SINGLELINE = 0x20;
constexpr UINT DT_EXPANDTABS = 0x40;
constexpr UINT DT_NOCLIP = 0x100;
constexpr UINT DT_EXTERNALLEADING = 0x200;
constexpr UINT DT_CALCRECT = 0x400;
constexpr UINT DT_NOPREFIX = 0x800;
constexpr UINT DT_END_ELLIPSIS = 0x8000;
constexpr UINT DT_RTLREADING = 0x20000;
constexpr UINT DT_HIDEPREFIX = 0x100000;

class TDeviceContext {
 public:
  // Draws into the caller's image, which must outlive the context. Images that
  // are not 32 bits per pixel are left alone (every drawing call fails).
  explicit TDeviceContext(QImage& target);
  // A memory context: it draws into the bitmap selected into it, none at first.
  TDeviceContext();
  TDeviceContext(const TDeviceContext&) = delete;
  TDeviceContext& operator=(const TDeviceContext&) = delete;

  // --- Selected objects: each call answers the object it replaced; an empty
  // handle changes nothing and answers nullptr.
  HPEN SelectObject(const HPEN& pen);
  HBRUSH SelectObject(const HBRUSH& brush);
  HFONT SelectObject(const HFONT& font);
  // Memory contexts only; nullptr for a context over an image.
  HBITMAP SelectObject(const HBITMAP& bitmap);
  const HPEN& CurrentPen() const { return FState.Pen; }
  const HBRUSH& CurrentBrush() const { return FState.Brush; }
  HFONT CurrentFont() const;
  const HBITMAP& CurrentBitmap() const { return FState.Bitmap; }

  // --- State
  int SaveDC();               // the new save level, from 1
  bool RestoreDC(int level);  // a negative level counts back from the current one
  // Copies the region; nullptr removes the clip. Answers the region kind.
  int SelectClipRgn(const HRGN& region);
  bool HasClipRegion() const { return FState.Clip.has_value(); }
  QRegion ClipRegion() const { return FState.Clip.value_or(QRegion()); }
  COLORREF SetTextColor(COLORREF color);
  COLORREF GetTextColor() const { return FState.TextColor; }
  COLORREF SetBkColor(COLORREF color);
  COLORREF GetBkColor() const { return FState.BkColor; }
  int SetBkMode(int mode);  // 0 for a mode that does not exist
  int GetBkMode() const { return FState.BkMode; }
  int SetROP2(int mode);  // 0 for a mode that is not supported
  int GetROP2() const { return FState.Rop2; }
  int SetStretchBltMode(int mode);
  int GetStretchBltMode() const { return FState.StretchMode; }
  int SetTextCharacterExtra(int extra);
  int GetTextCharacterExtra() const { return FState.CharExtra; }
  bool MoveToEx(int x, int y, TPoint* previous = nullptr);
  TPoint CurrentPosition() const { return FState.Position; }

  // --- Pixels and fills
  COLORREF GetPixel(int x, int y) const;  // CLR_INVALID outside the surface or clip
  COLORREF SetPixel(int x, int y, COLORREF color);
  // Negative sizes extend left or up from (x, y). The brush pattern is laid on
  // the device grid: pixel (x, y) takes pattern cell (x mod 8, y mod 8).
  bool PatBlt(int x, int y, int width, int height, DWORD rop);
  bool FillRect(const TRect& rect, const HBRUSH& brush);
  // Rectangle modes only. Column (or row) i of a band n pixels wide takes the
  // first colour plus (second - first) * i / (n - 1) of each 16-bit channel, cut
  // toward zero, then the high byte: so both edges carry their colours exactly.
  // A rectangle without area draws nothing and succeeds.
  bool GradientFill(const TRIVERTEX* vertices, ULONG vertexCount, const GRADIENT_RECT* rects,
                    ULONG rectCount, ULONG mode);
  // Fills with the brush the 4-connected area around (x, y): up to pixels of the
  // colour (border kind), or the pixels of the colour (surface kind).
  bool ExtFloodFill(int x, int y, COLORREF color, UINT type);

  // --- Lines: from the current position, leaving out the end point, which
  // becomes the current position. One-pixel pens follow the mix mode exactly.
  bool LineTo(int x, int y);

  // --- Block transfers. A source rectangle must lie inside the source surface
  // for the stretching calls; BitBlt copies what lies inside. The stretch mode
  // HALFTONE averages, the others pick the nearest source pixel.
  bool BitBlt(int x, int y, int width, int height, const TDeviceContext* source, int sx, int sy,
              DWORD rop);
  bool StretchBlt(int x, int y, int width, int height, const TDeviceContext* source, int sx, int sy,
                  int sw, int sh, DWORD rop);
  // Copies every source pixel but those of the transparent colour. Unstretched
  // copies are exact; HALFTONE stretching blends the kept pixels' edges over
  // the destination, the other modes keep the nearest pixel or none.
  bool TransparentBlt(int x, int y, int width, int height, const TDeviceContext* source, int sx, int sy,
                      int sw, int sh, COLORREF transparent);

  // --- Shapes, in the selected pen and brush. The bounding rectangles are
  // Windows rectangles; the figures stay inside them.
  bool Polygon(const TPoint* points, int count);
  // Counter-clockwise from the radial through the start point to the radial
  // through the end point; a full ellipse when the two coincide.
  bool Arc(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd);
  bool RoundRect(int left, int top, int right, int bottom, int width, int height);

  // --- Text, in the selected font, text colour and character spacing; an
  // opaque background fills the text's cells with the background colour.
  bool TextOutW(int x, int y, const QString& text);  // (x, y) is the cell's top left
  // Writes (or measures, DT_CALCRECT) text in a rectangle; answers the text's
  // height (with DT_VCENTER or DT_BOTTOM: from the rectangle's top to the
  // text's bottom), 0 on failure.
  int DrawTextW(const QString& text, TRect& rect, UINT format);
  bool GetTextMetricsW(TEXTMETRICW& metrics) const;
  bool GetTextExtentPoint32W(const QString& text, SIZE& size) const;
  QString GetTextFaceW() const;

  // The image drawn on; nullptr when there is nothing to draw on.
  QImage* Surface();
  const QImage* Surface() const;
  bool Monochrome() const;

 private:
  struct TState {
    HPEN Pen;
    HBRUSH Brush;
    HFONT Font;  // nullptr: the default font
    HBITMAP Bitmap;
    COLORREF TextColor = 0;
    COLORREF BkColor = 0xFFFFFF;
    int BkMode = OPAQUE;
    int Rop2 = R2_COPYPEN;
    int StretchMode = BLACKONWHITE;
    int CharExtra = 0;
    TPoint Position;
    std::optional<QRegion> Clip;
  };

  // [x, x + width) x [y, y + height) with the corners kept within +-2^30, far
  // beyond any surface, so that sizes near the integer limits cannot wrap.
  static QRect BoundedRect(qint64 x, qint64 y, qint64 width, qint64 height);
  // Spans [x0, x1) of row y inside area, the surface and the clip.
  using TSpanFunc = std::function<void(std::uint32_t* row, int y, int x0, int x1)>;
  void ForEachSpan(const QRect& area, const TSpanFunc& func);
  bool InClip(int x, int y) const;
  QRegion ClipFor(const QRect& area) const;
  // Writes a pen colour by the mix mode.
  void MixPixel(std::uint32_t& pixel, COLORREF color) const;
  // Paints the set pixels of a mask (placed at origin) by the mix mode, taking
  // the colour of each from colorAt.
  void MixMask(const QImage& mask, const QPoint& origin,
               const std::function<COLORREF(int x, int y)>& colorAt);
  // Rasterises one figure into pen and fill masks over bounds and writes them.
  void PaintFigure(const QRect& bounds, const std::function<void(QPainter&)>& drawOutline,
                   const std::function<void(QPainter&)>& drawFill);
  bool CopyBlock(qint64 x, qint64 y, const QImage& block, DWORD rop);
  QFont TextFont() const;

  QImage* FImage = nullptr;  // the caller's image, when not a memory context
  bool FMemory = false;
  TState FState;
  std::vector<TState> FSaved;
};

using HDC = TDeviceContext*;

// A memory context whose bitmaps match the device (always 32-bit here).
std::unique_ptr<TDeviceContext> CreateCompatibleDC(const TDeviceContext* dc);

// The value a surface pixel holds for a colour, and back.
constexpr std::uint32_t PixelOf(COLORREF c) {
  return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}
constexpr COLORREF ColorOfPixel(std::uint32_t p) {
  return ((p >> 16) & 0xFFu) | (p & 0xFF00u) | ((p & 0xFFu) << 16);
}

}  // namespace gfx
