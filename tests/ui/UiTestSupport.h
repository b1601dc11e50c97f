#pragma once
// A surface and device context for the drawing-routine tests.
#include <memory>

#include "platform/gfx/DeviceContext.h"
#include "platform/gfx/GfxTestSupport.h"

class TSurface {
 public:
  TSurface(int width, int height, gfx::COLORREF background)
      : Image(MakeSurface(width, height, background)), DC(std::make_unique<gfx::TDeviceContext>(Image)) {}
  // The context points at Image: a surface stays where it was made.
  TSurface(const TSurface&) = delete;
  TSurface& operator=(const TSurface&) = delete;
  gfx::COLORREF At(int x, int y) const { return PixelAt(Image, x, y); }

  QImage Image;
  std::unique_ptr<gfx::TDeviceContext> DC;
};
