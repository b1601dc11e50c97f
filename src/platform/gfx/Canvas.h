#pragma once
// The class library's canvas: a device context with a font and a brush that it
// selects whenever its handle is asked for, and a lock that painters on other
// threads take while they use it.
#include <mutex>

#include "platform/gfx/Colors.h"
#include "platform/gfx/DeviceContext.h"
#include "platform/gfx/Font.h"

enum TBrushStyle { bsSolid, bsClear };

struct TBrush {
  TColor Color = clWhite;
  TBrushStyle Style = bsSolid;
};

class TCanvas {
 public:
  explicit TCanvas(gfx::TDeviceContext& dc) : FDC(dc) {}
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  TFont& Font() { return FFont; }
  TBrush& Brush() { return FBrush; }
  // The context with the canvas's font, its colour as the text colour and the
  // brush (also as the text background, opaque for a solid brush) selected.
  gfx::HDC Handle();
  void FillRect(const TRect& windowsRect);

  void Lock() { FLock.lock(); }
  void Unlock() { FLock.unlock(); }

 private:
  gfx::TDeviceContext& FDC;
  TFont FFont;
  TBrush FBrush;
  std::recursive_mutex FLock;
};

// Holds a canvas locked for a scope.
class TCanvasLock {
 public:
  explicit TCanvasLock(TCanvas& canvas) : FCanvas(canvas) { FCanvas.Lock(); }
  TCanvasLock(const TCanvasLock&) = delete;
  TCanvasLock& operator=(const TCanvasLock&) = delete;
  ~TCanvasLock() { FCanvas.Unlock(); }

 private:
  TCanvas& FCanvas;
};
