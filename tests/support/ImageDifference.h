#pragma once
// Pictures compared with their goldens: the font engine's smoothing may move a
// channel by a little, anything more is a difference.
#include <QImage>
#include <cstdlib>

// The number of pixels of aActual whose channels differ from aExpected's by more
// than the smoothing's tolerance; both the same size.
inline int DifferingPixels(const QImage& aActual, const QImage& aExpected) {
  constexpr int kTolerance = 24;
  int count = 0;
  for (int y = 0; y < aActual.height(); ++y)
    for (int x = 0; x < aActual.width(); ++x) {
      const QRgb a = aActual.pixel(x, y);
      const QRgb e = aExpected.pixel(x, y);
      if (std::abs(qRed(a) - qRed(e)) > kTolerance || std::abs(qGreen(a) - qGreen(e)) > kTolerance ||
          std::abs(qBlue(a) - qBlue(e)) > kTolerance)
        ++count;
    }
  return count;
}
