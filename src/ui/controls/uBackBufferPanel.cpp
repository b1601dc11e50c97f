/*
 * Manages a white-initialised off-screen bitmap and copies its invalid part to the window on
 * WM_PAINT. Creating, freeing and resizing go through one pair of methods, and a null FMemDC marks
 * the state without a buffer, in which clearing, snapshots and copying do nothing. Each recreation
 * discards the drawn content, so descendants must draw again after it.
 */
#include "ui/controls/uBackBufferPanel.h"

#include <algorithm>

#include "platform/win/DialogService.h"

namespace {

// Room a grown buffer gets beyond the control, so that growing by a few pixels
// at a time does not reallocate on every step.
constexpr int kBufferSlack = 100;

// Reads 0 without a dialog service; the starting size is then 0 and no buffer is made until a
// later resize or reserve.
int SystemMetric(int aIndex) {
  const std::shared_ptr<IDialogService> Service = DialogService();
  return Service ? Service->SystemMetric(aIndex) : 0;
}

}  // namespace

TBackBufferPanel::TBackBufferPanel(TComponent* AOwner) : TWinControlEx(AOwner) {
  // The control covers its whole area itself, so nothing behind it needs painting first.
  SetControlStyle((ControlStyle() | csOpaque) & ~static_cast<unsigned>(csParentBackground));
  SetDoubleBuffered(false);
}

TBackBufferPanel::~TBackBufferPanel() { FreeBackBuffer(); }

void TBackBufferPanel::AfterConstruction() {
  TWinControlEx::AfterConstruction();
  // Asked here and not in the constructor, where a descendant's overrides would not yet be called.
  FDCWidth = GetMaxBufferWidth();
  FDCHeight = GetMaxBufferHeight();
  CreateBackBuffer();
  ClearBackBuffer();
}

int TBackBufferPanel::GetMaxBufferWidth() { return SystemMetric(win::SM_CXMAXTRACK); }

int TBackBufferPanel::GetMaxBufferHeight() { return SystemMetric(win::SM_CYMAXTRACK); }

std::uint32_t* TBackBufferPanel::BufferRow(int aRow) { return FBitMap ? FBitMap->BottomUpRow(aRow) : nullptr; }

void TBackBufferPanel::CreateBackBuffer() {
  if (FDCWidth <= 0 || FDCHeight <= 0) return;
  gfx::HBITMAP Bitmap = gfx::CreateDIBSection(FDCWidth, FDCHeight);
  if (!Bitmap) return;
  std::unique_ptr<gfx::TDeviceContext> DC = gfx::CreateCompatibleDC(nullptr);
  if (!DC) return;
  // The members are set once both bitmap and context exist, so a failure halfway leaves no
  // half-made buffer.
  FOldBitmap = DC->SelectObject(Bitmap);
  FBitMap = std::move(Bitmap);
  FMemDC = std::move(DC);
  FScanlineSize = FDCWidth * 4;
}

void TBackBufferPanel::FreeBackBuffer() {
  if (FMemDC) {
    // The original bitmap goes back first, because GDI does not delete a bitmap while it is
    // selected into a context.
    if (FOldBitmap) FMemDC->SelectObject(FOldBitmap);
    FMemDC.reset();
  }
  FBitMap.reset();
  FOldBitmap.reset();
  FScanlineSize = 0;
}

void TBackBufferPanel::RecreateBackBuffer() {
  FreeBackBuffer();
  CreateBackBuffer();
  ClearBackBuffer();
}

void TBackBufferPanel::ClearBackBuffer() {
  if (FMemDC) FMemDC->PatBlt(0, 0, FDCWidth, FDCHeight, gfx::WHITENESS);
}

bool TBackBufferPanel::TakeSnapshot(std::unique_ptr<TBitmap>& aBitmap) {
  if (!FMemDC) return false;
  aBitmap.reset();
  aBitmap = std::make_unique<TBitmap>();
  aBitmap->SetPixelFormat(pf32bit);
  aBitmap->SetSize(Width(), Height());
  return aBitmap->Canvas().Handle()->BitBlt(0, 0, Width(), Height(), FMemDC.get(), 0, 0, gfx::SRCCOPY);
}

void TBackBufferPanel::TrimDC() {
  if (Width() == FDCWidth && Height() == FDCHeight) return;
  FDCWidth = Width();
  FDCHeight = Height();
  RecreateBackBuffer();
}

void TBackBufferPanel::ReserveBackBuffer(int aWidth, int aHeight) {
  // Testing FMemDC too makes a missing buffer get created even when the recorded size is large
  // enough.
  if (FMemDC && FDCWidth >= aWidth && FDCHeight >= aHeight) return;
  // Neither dimension shrinks: 800 x 600 asked for 1000 x 500 becomes 1000 x 600.
  FDCWidth = std::max(FDCWidth, aWidth);
  FDCHeight = std::max(FDCHeight, aHeight);
  RecreateBackBuffer();
}

void TBackBufferPanel::Resize() {
  bool Grew = false;
  if (Width() > FDCWidth) {
    // A buffer of 800 x 600 under a control of 850 x 500 becomes 950 x 600; the height is kept.
    FDCWidth = Width() + kBufferSlack;
    Grew = true;
  }
  if (Height() > FDCHeight) {
    FDCHeight = Height() + kBufferSlack;
    Grew = true;
  }
  // Done before the inherited call, so resize handlers already find the new buffer.
  if (Grew) RecreateBackBuffer();
  TWinControlEx::Resize();
}

void TBackBufferPanel::WndProc(TMessage& aMessage) {
  if (aMessage.Msg != win::WM_PAINT) {
    TWinControlEx::WndProc(aMessage);
    return;
  }
  PAINTSTRUCT Paint;
  // BeginPaint and EndPaint run even without a buffer, as they validate the window; otherwise
  // WM_PAINT would keep coming.
  if (gfx::HDC DC = BeginPaint(Paint)) {
    if (FMemDC) {
      const TRect& R = Paint.rcPaint;
      DC->BitBlt(R.Left, R.Top, R.Right - R.Left, R.Bottom - R.Top, FMemDC.get(), R.Left, R.Top, gfx::SRCCOPY);
    }
    EndPaint(Paint);
  }
  aMessage.Result = 1;
}
