// Fetched bytes served as image/webp, decoded through libwebp as the image element
// decodes them: whatever they hold, the element ends up decoded or failed, never
// beyond its limits, and what it decoded draws.
#include "ImageFuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  image_fuzzing::DecodeAs(aData, aSize, "image/webp", true);
  return 0;
}
