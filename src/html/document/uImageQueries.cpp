/*
 * Casts a resource element to the image class and reads its state, guarding null here so that a
 * failed cast can be passed straight on to the other queries.
 */
#include "html/document/uImageQueries.h"

#include "html/document/uImageResourceElement.h"

TImageResourceElement* AsImageElement(TResourceElement* aElement) {
  return dynamic_cast<TImageResourceElement*>(aElement);
}

bool ImageHasContents(const TImageResourceElement* aImage) { return aImage != nullptr && aImage->HasContents; }

int ImageWidth(const TImageResourceElement* aImage) { return aImage != nullptr ? aImage->Width() : 0; }

int ImageHeight(const TImageResourceElement* aImage) { return aImage != nullptr ? aImage->Height() : 0; }
