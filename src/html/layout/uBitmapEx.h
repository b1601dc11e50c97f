#pragma once
// An off-screen surface the engine draws and measures on: a 32-bit bitmap selected
// into a memory device context that holds a default font. The pixels are reachable
// directly; rows run top-down, and BottomUpRow maps the bottom-up row numbers some
// painters count in.
#include <QString>
#include <cstdint>
#include <memory>

#include "platform/gfx/DeviceContext.h"

class TBitmapEx {
 public:
  // Keeps the face name and the size; the bitmap is made by AfterConstruction.
  TBitmapEx(const QString& aDefaultFont, qint32 aWidth, qint32 aHeight);
  virtual ~TBitmapEx();
  TBitmapEx(const TBitmapEx&) = delete;
  TBitmapEx& operator=(const TBitmapEx&) = delete;

  // Makes the bitmap, its device context and the default font.
  virtual void AfterConstruction();
  // Fills the bitmap white; nothing without a device context.
  virtual void ClearBitmap();
  // Makes the bitmap at least as large as asked, with 100 pixels to spare in each
  // grown direction (forced: exactly that, also smaller); cleared when re-made.
  // True when it was re-made.
  [[nodiscard]] bool SetSize(qint32 aNewWidth, qint32 aNewHeight, bool ForcedBitmapSizeChange);

  // The description of the default font: 104 pixels high, weight 400, the default
  // character set and the face name cut to the 31 characters a face name holds.
  static gfx::LOGFONTW DefaultLogFont(const QString& aFaceName);

  // nullptr when the bitmap could not be made.
  gfx::TDeviceContext* MemDC() const { return FMemDC.get(); }
  // The top row's first pixel; the rows follow without gaps. nullptr without pixels.
  std::uint32_t* BufferBits() const;
  // Row aRow counted from the bottom (0 the bottom row); nullptr outside.
  std::uint32_t* BottomUpRow(qint32 aRow) const;
  qint32 DCWidth() const { return FDCWidth; }
  qint32 DCHeight() const { return FDCHeight; }
  qint32 ScanlineSize() const { return FScanlineSize; }
  const QString& DefaultFont() const { return FDefaultFont; }

 protected:
  // Fills white without asking anyone.
  void FillWhite();

 private:
  void CreateBitmap();
  void ReleaseBitmap();

  gfx::HBITMAP FBitMap;
  std::unique_ptr<gfx::TDeviceContext> FMemDC;
  QString FDefaultFont;
  qint32 FDCWidth;
  qint32 FDCHeight;
  qint32 FScanlineSize = 0;
};
