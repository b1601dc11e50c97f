#include "PendingImages.h"

#include "html/document/uImageResourceElement.h"

TPendingImages::TPendingImages() = default;

TPendingImages::~TPendingImages() = default;

TResourceElement* TPendingImages::New() {
  FImages.push_back(std::make_unique<TImageResourceElement>(static_cast<quint32>(500 + FImages.size()), false));
  return FImages.back().get();
}
