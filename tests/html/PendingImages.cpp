/*
 * Makes image elements, bare or decoded from a grey PNG drawn in memory, and owns them, so the
 * returned pointers hold as long as the set.
 */
#include "PendingImages.h"

#include <QBuffer>
#include <QImage>

#include "html/document/uImageResourceElement.h"

TPendingImages::TPendingImages() = default;

TPendingImages::~TPendingImages() = default;

TResourceElement* TPendingImages::New() {
  // Numbers run from 500 by the elements already held. Growth of the vector moves the owners, not
  // the elements.
  FImages.push_back(std::make_unique<TImageResourceElement>(static_cast<quint32>(500 + FImages.size()), false));
  return FImages.back().get();
}

TResourceElement* TPendingImages::NewDecoded(int aWidth, int aHeight) {
  QImage picture(aWidth, aHeight, QImage::Format_RGB32);
  picture.fill(0x808080);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "PNG");
  auto image = std::make_unique<TImageResourceElement>(static_cast<quint32>(500 + FImages.size()), false);
  // A failed picture is not added, so its number is used again.
  if (!image->CopyFromBuffer(png) || !image->ProcessElementFavIcon()) return nullptr;
  FImages.push_back(std::move(image));
  return FImages.back().get();
}
