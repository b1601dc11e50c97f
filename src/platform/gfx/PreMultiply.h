#pragma once
// Straight-alpha pixels (0xAARRGGBB) premultiplied: each colour times alpha over
// 255, rounded to nearest, the alpha kept.
#include <QtGlobal>

namespace gfx {

// One pixel, two channels at a time without look-ups, so that the compiler can
// take many pixels at once.
inline quint32 PreMultipliedPixel(quint32 aPixel) {
  const quint32 A = aPixel >> 24;
  quint32 RedBlue = (aPixel & 0xFF00FFu) * A + 0x800080u;
  RedBlue = ((RedBlue + ((RedBlue >> 8) & 0xFF00FFu)) >> 8) & 0xFF00FFu;
  quint32 Green = ((aPixel >> 8) & 0xFFu) * A + 0x80u;
  Green = ((Green + (Green >> 8)) >> 8) & 0xFFu;
  return (aPixel & 0xFF000000u) | RedBlue | (Green << 8);
}

// aCount pixels in place, with the widest vector instructions the processor has.
void PreMultiplyPixels(quint32* aPixels, qsizetype aCount);

}  // namespace gfx
