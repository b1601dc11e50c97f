/*
 * Stores same-sized images as premultiplied ARGB and paints them through a device context's
 * painter. Converting on entry lets drawing rely on one pixel layout, which the greying of
 * disabled images needs.
 */
#include "platform/vcl/ImgList.h"

#include <QPainter>
#include <algorithm>

TImageList::TImageList(TComponent* AOwner) : TComponent(AOwner) {}

void TImageList::SetSize(int aWidth, int aHeight) {
  aWidth = std::max(aWidth, 1);
  aHeight = std::max(aHeight, 1);
  if (aWidth == FWidth && aHeight == FHeight) return;
  FWidth = aWidth;
  FHeight = aHeight;
  // Earlier indices become invalid here; the next image added gets index 0 again.
  FImages.clear();
}

int TImageList::Add(const QImage& aImage) {
  if (aImage.isNull()) return -1;
  QImage Image = aImage.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  if (Image.width() != FWidth || Image.height() != FHeight)
    Image = Image.scaled(FWidth, FHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  FImages.push_back(std::move(Image));
  return Count() - 1;
}

QImage TImageList::GetImage(int aIndex) const {
  if (aIndex < 0 || aIndex >= Count()) return QImage();
  return FImages[static_cast<std::size_t>(aIndex)];
}

bool TImageList::Draw(gfx::HDC aDC, int aX, int aY, int aIndex, bool aEnabled) const {
  if (aIndex < 0 || aIndex >= Count() || aDC == nullptr) return false;
  if (aDC->Surface() == nullptr) return false;
  // The copy shares its pixels with the stored image until scanLine detaches it, so greying leaves
  // the list unchanged.
  QImage Image = FImages[static_cast<std::size_t>(aIndex)];
  if (!aEnabled) {
    // Grey by luminance, at half the opacity: the look of a disabled command.
    for (int Y = 0; Y < Image.height(); ++Y) {
      auto* Row = reinterpret_cast<QRgb*>(Image.scanLine(Y));
      for (int X = 0; X < Image.width(); ++X) {
        // For a premultiplied grey of 100 at alpha 200, the new alpha is 100 and the level 100 *
        // 100 / 200 = 50. Alpha 0 is caught to avoid dividing by zero.
        const QRgb P = Row[X];
        const int Gray = qGray(P);
        const int Alpha = qAlpha(P) / 2;
        // Premultiplied: the grey level scales with the new alpha.
        const int Level = qAlpha(P) == 0 ? 0 : Gray * Alpha / qAlpha(P);
        Row[X] = qRgba(Level, Level, Level, Alpha);
      }
    }
  }
  return aDC->PaintWithQPainter([&](QPainter& aPainter) { aPainter.drawImage(aX, aY, Image); });
}
