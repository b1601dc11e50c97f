#include "platform/gfx/PreMultiply.h"

namespace gfx {

namespace {

using TPixelLoop = void (*)(quint32*, qsizetype);

// The one loop, built below for each instruction set: the 32-bit products need
// SSE4.1 to go four or eight at a time.
[[gnu::always_inline]] inline void PreMultiplyLoop(quint32* aPixels, qsizetype aCount) {
  for (qsizetype I = 0; I < aCount; ++I) aPixels[I] = PreMultipliedPixel(aPixels[I]);
}

[[gnu::target("avx2")]] void PreMultiplyAvx2(quint32* aPixels, qsizetype aCount) {
  PreMultiplyLoop(aPixels, aCount);
}

[[gnu::target("sse4.1")]] void PreMultiplySse41(quint32* aPixels, qsizetype aCount) {
  PreMultiplyLoop(aPixels, aCount);
}

void PreMultiplyPlain(quint32* aPixels, qsizetype aCount) { PreMultiplyLoop(aPixels, aCount); }

TPixelLoop BestLoop() {
  if (__builtin_cpu_supports("avx2")) return PreMultiplyAvx2;
  if (__builtin_cpu_supports("sse4.1")) return PreMultiplySse41;
  return PreMultiplyPlain;
}

}  // namespace

// The processor's best loop is chosen at the first picture, not by the loader
// (target_clones): what the loader runs while it relocates the program runs before a
// sanitizer's runtime is ready, and under the thread sanitizer that ended every
// program that links this file at its start.
void PreMultiplyPixels(quint32* aPixels, qsizetype aCount) {
  static const TPixelLoop Loop = BestLoop();
  Loop(aPixels, aCount);
}

}  // namespace gfx
