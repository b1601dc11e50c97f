#pragma once
// The class library's bitmap: a device-independent bitmap with its own canvas,
// a pixel format (32 bits, or black and white) and a transparent colour.
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/gfx/Canvas.h"
#include "platform/gfx/Colors.h"
#include "platform/gfx/GdiObjects.h"

enum TPixelFormat { pfDevice, pf1bit, pf32bit };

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
  void SetTransparentColor(TColor color) { FTransparentColor = color; }

  TCanvas& Canvas() { return *FCanvas; }
  const gfx::HBITMAP& Handle() const { return FDib; }
  // Row y counted from the top, 32 bits per pixel; nullptr outside the bitmap.
  std::uint32_t* ScanLine(int y);

 private:
  void Recreate(int width, int height);

  TPixelFormat FPixelFormat = pfDevice;
  std::optional<TColor> FTransparentColor;
  gfx::HBITMAP FDib;
  std::unique_ptr<gfx::TDeviceContext> FDC;
  std::unique_ptr<TCanvas> FCanvas;
};
