#pragma once
// The class library's bitmap: a device-independent bitmap with its own canvas,
// a pixel format (32 bits, or black and white), a transparent colour and what
// the fourth byte of its pixels means.
#include <QByteArray>
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/gfx/Canvas.h"
#include "platform/gfx/Colors.h"
#include "platform/gfx/GdiObjects.h"

enum TPixelFormat { pfDevice, pf1bit, pf32bit };
// The fourth byte: ignored, straight alpha, or alpha the colours are multiplied by.
enum TAlphaFormat { afIgnored, afDefined, afPremultiplied };
// Auto: the bottom-left pixel is the transparent colour; fixed: the colour set.
enum TTransparentMode { tmAuto, tmFixed };

class TBitmap {
 public:
  TBitmap();
  TBitmap(const TBitmap&) = delete;
  TBitmap& operator=(const TBitmap&) = delete;
  ~TBitmap();

  int Width() const;
  int Height() const;
  bool Empty() const { return Width() == 0 || Height() == 0; }
  // All pixels black afterwards.
  void SetSize(int width, int height);
  TPixelFormat PixelFormat() const { return FPixelFormat; }
  // Keeps the size; all pixels black afterwards.
  void SetPixelFormat(TPixelFormat format);
  // The colour set, or else the colour of the bottom-left pixel (clNone for an
  // empty bitmap).
  TColor TransparentColor() const;
  // Fixes the transparent colour (clNone: none).
  void SetTransparentColor(TColor color) { FTransparentColor = color; }
  TTransparentMode TransparentMode() const { return FTransparentColor ? tmFixed : tmAuto; }
  // Fixed keeps the colour the bitmap has now; auto lets go of a fixed one.
  void SetTransparentMode(TTransparentMode mode);
  // Drawn with its transparent colour left out.
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool value) { FTransparent = value; }
  TAlphaFormat AlphaFormat() const { return FAlphaFormat; }
  // Only says what the fourth byte means; the pixels are left as they are.
  void SetAlphaFormat(TAlphaFormat format) { FAlphaFormat = format; }
  // Takes the picture of a BMP file at 32 bits per pixel; false, and the bitmap
  // left as it was, for anything else.
  [[nodiscard]] bool LoadFromBMPData(const QByteArray& data);

  TCanvas& Canvas() { return *FCanvas; }
  const gfx::HBITMAP& Handle() const { return FDib; }
  // Row y counted from the top, 32 bits per pixel; nullptr outside the bitmap.
  std::uint32_t* ScanLine(int y);

 private:
  void Recreate(int width, int height);

  TPixelFormat FPixelFormat = pfDevice;
  std::optional<TColor> FTransparentColor;
  bool FTransparent = false;
  TAlphaFormat FAlphaFormat = afIgnored;
  gfx::HBITMAP FDib;
  std::unique_ptr<gfx::TDeviceContext> FDC;
  std::unique_ptr<TCanvas> FCanvas;
};
