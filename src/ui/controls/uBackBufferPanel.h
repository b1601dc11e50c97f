#pragma once
// A panel that owns an off-screen 32-bit bitmap (the back buffer) selected into
// a memory device context. Descendants draw into the buffer whenever their
// content changes; painting only copies the invalid rectangle to the window.
#include <cstdint>
#include <memory>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/DeviceContext.h"
#include "ui/controls/uWinControlEx.h"

class TBackBufferPanel : public TWinControlEx {
 public:
  explicit TBackBufferPanel(TComponent* AOwner);
  ~TBackBufferPanel() override;
  // Makes the buffer at its starting size, white.
  void AfterConstruction() override;

  const gfx::HBITMAP& BkgBitmap() const { return FBitMap; }
  // nullptr while there is no buffer.
  gfx::HDC MemDC() const { return FMemDC.get(); }
  int DCWidth() const { return FDCWidth; }
  int DCHeight() const { return FDCHeight; }
  int ScanlineSize() const { return FScanlineSize; }
  // Row aRow of the buffer counted from the bottom, as in a bottom-up bitmap:
  // DCWidth pixels of 32 bits (blue, green, red, unused). nullptr without a
  // buffer or outside it.
  std::uint32_t* BufferRow(int aRow);

  // Fills the whole buffer white.
  virtual void ClearBackBuffer();
  // Replaces aBitmap with a 32-bit copy of the control-sized top-left part of
  // the buffer; false without a buffer or when the copy fails. The caller owns
  // the bitmap in every case.
  virtual bool TakeSnapshot(std::unique_ptr<TBitmap>& aBitmap);
  // Makes the buffer exactly the control's size (white), unless it already is.
  void TrimDC();
  // Makes the buffer at least aWidth x aHeight (white) when it is smaller, for a
  // descendant that makes its buffer only when it is first shown.
  void ReserveBackBuffer(int aWidth, int aHeight);

 protected:
  // The buffer's starting size: the largest size of a sizeable window.
  virtual int GetMaxBufferWidth();
  virtual int GetMaxBufferHeight();
  // Grows the buffer to the control's size plus 100 pixels in each dimension
  // the control outgrew, then raises OnResize.
  void Resize() override;
  void WndProc(TMessage& aMessage) override;

 private:
  void CreateBackBuffer();
  void FreeBackBuffer();
  void RecreateBackBuffer();

  gfx::HBITMAP FBitMap;
  std::unique_ptr<gfx::TDeviceContext> FMemDC;
  gfx::HBITMAP FOldBitmap;
  int FDCWidth = 0;
  int FDCHeight = 0;
  int FScanlineSize = 0;
};
