#include "platform/gfx/PreMultiply.h"

namespace gfx {

// The loop is built for each of these and the processor's best is chosen when the
// program loads: the 32-bit products need SSE4.1 to go four or eight at a time.
__attribute__((target_clones("avx2", "sse4.1", "default"))) void PreMultiplyPixels(quint32* aPixels,
                                                                                  qsizetype aCount) {
  for (qsizetype I = 0; I < aCount; ++I) aPixels[I] = PreMultipliedPixel(aPixels[I]);
}

}  // namespace gfx
