#include "ui/uScrollBarThemePainter.h"

#include <atomic>

#include "ui/uDrawFaces.h"

namespace {

// Set once at start-up, read by every thread that draws a bar.
constinit std::atomic<IScrollBarThemePainter*> gPainter{nullptr};

}  // namespace

void SetScrollBarThemePainter(IScrollBarThemePainter* aPainter) { gPainter.store(aPainter); }

IScrollBarThemePainter* ScrollBarThemePainter() { return gPainter.load(); }

void DrawScrollBarSizeBox(const TRect& aRect, const TRect& aClipRect, gfx::HDC DestHDC, bool IsClipped,
                          bool DrawSizeBox, bool UseThemes) {
  IScrollBarThemePainter* Painter = UseThemes ? ScrollBarThemePainter() : nullptr;
  if (Painter != nullptr)
    Painter->DrawSizeBox(aRect, aClipRect, DestHDC, IsClipped, DrawSizeBox);
  else
    DrawClassicSizeBox(aRect, aClipRect, DestHDC, IsClipped, DrawSizeBox);
}
