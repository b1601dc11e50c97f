#include "html/css/uLayoutNumbers.h"

#include <limits>

qint32 RoundToInteger(float x) {
  if (x == 0.0f || std::isnan(x)) return 0;
  const double shifted = x > 0.0f ? static_cast<double>(x) + 0.5 : static_cast<double>(x) - 0.5;
  const float narrowed = static_cast<float>(shifted);
  // 2^31 is exactly representable; every float below it truncates into range.
  if (narrowed >= 2147483648.0f) return std::numeric_limits<qint32>::max();
  if (narrowed <= -2147483648.0f) return std::numeric_limits<qint32>::min();
  return static_cast<qint32>(narrowed);
}
