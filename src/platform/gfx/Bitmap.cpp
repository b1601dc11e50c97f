#include "platform/gfx/Bitmap.h"

#include <cstring>

#include "platform/gfx/ImageCodec.h"

TBitmap::TBitmap() : FDC(std::make_unique<gfx::TDeviceContext>()), FCanvas(std::make_unique<TCanvas>(*FDC)) {}

TBitmap::~TBitmap() = default;

int TBitmap::Width() const { return FDib ? FDib->Width() : 0; }

int TBitmap::Height() const { return FDib ? FDib->Height() : 0; }

void TBitmap::Recreate(int width, int height) {
  FDib = FPixelFormat == pf1bit ? gfx::CreateMonochromeBitmap(width, height) : gfx::CreateDIBSection(width, height);
  // An empty bitmap still needs something selected, so that the canvas draws
  // nothing rather than on the previous pixels.
  FDC->SelectObject(FDib ? FDib : std::make_shared<gfx::TDibSection>(0, 0, FPixelFormat == pf1bit));
}

void TBitmap::SetSize(int width, int height) { Recreate(width, height); }

void TBitmap::SetPixelFormat(TPixelFormat format) {
  FPixelFormat = format;
  Recreate(Width(), Height());
}

TColor TBitmap::TransparentColor() const {
  if (FTransparentColor) return *FTransparentColor;
  if (Empty()) return clNone;
  return gfx::ColorOfPixel(*FDib->BottomUpRow(0));
}

std::uint32_t* TBitmap::ScanLine(int y) {
  if (!FDib || y < 0 || y >= FDib->Height()) return nullptr;
  return reinterpret_cast<std::uint32_t*>(FDib->Image().scanLine(y));
}

void TBitmap::SetTransparentMode(TTransparentMode mode) {
  if (mode == tmAuto)
    FTransparentColor.reset();
  else
    FTransparentColor = TransparentColor();
}

bool TBitmap::LoadFromBMPData(const QByteArray& data) {
  gfx::TImageData picture;
  if (data.size() < 2 || data[0] != 'B' || data[1] != 'M' || !gfx::DecodeImage(data, picture)) return false;
  FPixelFormat = pf32bit;
  Recreate(picture.Width, picture.Height);
  if (Width() != picture.Width || Height() != picture.Height) return false;
  for (int y = 0; y < picture.Height; ++y)
    std::memcpy(ScanLine(y), picture.Pixels.constData() + qsizetype(y) * picture.Width * 4,
                std::size_t(picture.Width) * 4);
  return true;
}
