#include "ui/uDrawColors.h"

#include <algorithm>

#include "ui/uDrawSupport.h"

namespace {

template <class TShade>
TColor ShadeChannels(TColor color, TShade shade) {
  const TColor rgb = ColorToRGB(color);
  TColor result = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    const int channel = static_cast<int>((rgb >> shift) & 0xFF);
    result |= static_cast<TColor>(std::clamp(shade(channel), 0, 255)) << shift;
  }
  return result;
}

}  // namespace

TColor DarkenColor45(TColor color) {
  return ShadeChannels(color, [](int c) { return c - Rnd(c / 10.0 * 4.5); });
}

TColor DarkenColor10(TColor color) {
  return ShadeChannels(color, [](int c) { return c - Rnd(c / 10.0); });
}

TColor DarkenColorBy(TColor color, float factor) {
  // A factor below 0 would lighten past white and spill into the next channel;
  // the clamp keeps each channel in its byte.
  return ShadeChannels(color, [factor](int c) { return c - Rnd(c * static_cast<double>(factor)); });
}
