#pragma once
// The device context the program's painters draw on: a surface (an image of the
// caller, or the bitmap selected into a memory context), the selected pen, brush
// and font, colours and modes, the current position and a clip region, with
// SaveDC/RestoreDC. Pixel rules that the painters depend on are our own code: a
// line leaves out its end point, pattern fills follow the pixel grid, XOR and
// inversion, clipping, colour-keyed copies, gradient steps and flood fills.
// Polygons, arcs, rounded rectangles and text are rasterised by QPainter without
// antialiasing (text may be smoothed) and then written by the same rules.
// Callers speak logical coordinates, which the viewport and window origins move
// onto device pixels; clip regions are in device pixels, as on Windows.
// Rectangles are Windows rectangles.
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

// ExtTextOutW options.
constexpr UINT ETO_OPAQUE = 0x2;
constexpr UINT ETO_CLIPPED = 0x4;

// AlphaBlend: the one blend operation, and the flag for a source that carries
// premultiplied alpha in its fourth byte.
constexpr std::uint8_t AC_SRC_OVER = 0x00;
constexpr std::uint8_t AC_SRC_ALPHA = 0x01;
struct BLENDFUNCTION {
  std::uint8_t BlendOp = AC_SRC_OVER;
  std::uint8_t BlendFlags = 0;
  std::uint8_t SourceConstantAlpha = 255;
  std::uint8_t AlphaFormat = 0;
};

class TDeviceContext {
 public:
  // Draws into the caller's image, which must outlive the context. Images that
  // are not 32 bits per pixel are left alone (every drawing call fails).
  explicit TDeviceContext(QImage& target);
  // A window's context during a paint, drawing straight into the window's
  // surface: device pixel (x, y) is surface pixel (x, y) + deviceOrigin, and
  // nothing is drawn outside systemClip (surface pixels), whatever clip region
  // is selected. Block copies onto it leave every pixel opaque.
  TDeviceContext(QImage& target, const QPoint& deviceOrigin, const QRegion& systemClip);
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
  // Copies the region (device pixels); nullptr removes the clip. Answers the
  // region kind.
  int SelectClipRgn(const HRGN& region);
  bool HasClipRegion() const { return FState.Clip.has_value(); }
  // In device pixels; empty without a clip region.
  QRegion ClipRegion() const;
  // Narrow the clip to a rectangle, or cut a rectangle out of it (logical
  // coordinates; without a clip region the whole surface is the start). Answer
  // the kind of the new clip region, RGN_ERROR without a surface.
  int IntersectClipRect(int left, int top, int right, int bottom);
  int ExcludeClipRect(int left, int top, int right, int bottom);
  // The smallest rectangle (logical) around what can be drawn on: the surface
  // within the clip. Answers its region kind (NULLREGION: box left empty).
  int GetClipBox(TRect& box) const;
  // Origins: logical (x, y) lands on device pixel (x - window.x + viewport.x,
  // y - window.y + viewport.y). The previous origin goes to previous.
  bool SetViewportOrgEx(int x, int y, TPoint* previous = nullptr);
  bool GetViewportOrgEx(TPoint& origin) const;
  bool SetWindowOrgEx(int x, int y, TPoint* previous = nullptr);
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
  // Where pattern brushes are laid (device pixels): the pattern's top-left cell
  // lies on this pixel and repeats from there. (0, 0) at first.
  bool SetBrushOrgEx(int x, int y, TPoint* previous = nullptr);
  bool GetBrushOrgEx(TPoint& origin) const;
  TPoint CurrentPosition() const { return FState.Position; }

  // --- Pixels and fills
  COLORREF GetPixel(int x, int y) const;  // CLR_INVALID outside the surface or clip
  COLORREF SetPixel(int x, int y, COLORREF color);
  // Negative sizes extend left or up from (x, y). The brush pattern is laid on
  // the device grid from the brush origin: pixel (x, y) takes pattern cell
  // ((x - origin x) mod width, (y - origin y) mod height).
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
  // Lays the source over the destination: each of the four bytes becomes
  // s + d x (255 - a) / 255, where s is the source byte scaled by the constant
  // alpha (x / 255) and a is, with AC_SRC_ALPHA, the scaled fourth byte of the
  // source (premultiplied colours), otherwise the constant alpha; each product
  // rounded. Stretching picks the nearest source pixel. The source rectangle
  // must lie inside the source.
  bool AlphaBlend(int x, int y, int width, int height, const TDeviceContext* source, int sx, int sy, int sw,
                  int sh, const BLENDFUNCTION& blend);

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
  // Text out with a rectangle: ETO_OPAQUE fills it with the background colour
  // first, ETO_CLIPPED keeps the text inside it (rect may be null without
  // either). With widths, character i starts at x plus the widths of the
  // characters before it (one value per UTF-16 unit), else the font's advances
  // plus the character spacing.
  bool ExtTextOutW(int x, int y, UINT options, const TRect* rect, const QString& text, const int* widths);
  // Writes (or measures, DT_CALCRECT) text in a rectangle; answers the text's
  // height (with DT_VCENTER or DT_BOTTOM: from the rectangle's top to the
  // text's bottom), 0 on failure.
  int DrawTextW(const QString& text, TRect& rect, UINT format);
  bool GetTextMetricsW(TEXTMETRICW& metrics) const;
  bool GetTextExtentPoint32W(const QString& text, SIZE& size) const;
  // The ink box of the glyph of one character in the selected font (no
  // character spacing): the smallest whole-pixel box around its outline. A
  // blank glyph has an empty box. False when the font has no outlines to ask.
  bool GetGlyphMetrics(char32_t character, GLYPHMETRICS& metrics) const;
  QString GetTextFaceW() const;

  // The image drawn on; nullptr when there is nothing to draw on. Its pixels
  // are not in logical coordinates: painters of their own go through
  // PaintWithQPainter.
  QImage* Surface();
  const QImage* Surface() const;
  bool Monochrome() const;
  // Runs paint with a QPainter on the surface that speaks this context's
  // logical coordinates and is clipped to what the context may draw on; false
  // (and paint is not called) without a surface.
  bool PaintWithQPainter(const std::function<void(QPainter&)>& paint);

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
    TPoint BrushOrg;
    QPoint ViewportOrg;
    QPoint WindowOrg;
    std::optional<QRegion> Clip;  // surface pixels
  };

  // What turns logical coordinates into surface pixels.
  QPoint Shift() const { return FState.ViewportOrg - FState.WindowOrg + FDeviceOrigin; }
  // The brush colour at a surface pixel: patterns lie on the device's grid.
  COLORREF BrushColorAt(const TGdiBrush& brush, int x, int y) const;
  int ClipKind() const;

  // [x, x + width) x [y, y + height) with the corners kept within +-2^30, far
  // beyond any surface, so that sizes near the integer limits cannot wrap.
  static QRect BoundedRect(qint64 x, qint64 y, qint64 width, qint64 height);
  // Spans [x0, x1) of row y inside area (surface pixels), the surface and the clip.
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
  // Writes block at surface pixel (x, y) by the raster operation (SRCCOPY,
  // SRCINVERT or SRCAND).
  bool CopyBlock(qint64 x, qint64 y, const QImage& block, DWORD rop);
  // Writes area of another image at surface pixel (x, y), row by row.
  void CopyRows(qint64 x, qint64 y, const QImage& source, const QRect& area, DWORD rop);
  // A copy onto a window, or onto an image whose alpha Qt reads, must leave
  // every pixel opaque; bitmaps keep the source's fourth byte, as DIBs do.
  bool OpaqueCopies() const;
  QFont TextFont() const;

  QImage* FImage = nullptr;  // the caller's image, when not a memory context
  bool FMemory = false;
  bool FWindow = false;
  QPoint FDeviceOrigin;
  std::optional<QRegion> FSystemClip;  // surface pixels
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
