#include "foundation/uByteSizes.h"

#include <QLocale>
#include <cmath>
#include <iterator>

#include "foundation/uUserLocale.h"

namespace {
constexpr quint8 kLargestUnitIndex = 6;

// 2 to the power n for n from 1 to 63, and 0 for any other n.
qint64 PowerOfTwo(int n) {
  if (n < 1 || n > 63) return 0;
  return static_cast<qint64>(quint64{1} << n);
}
}  // namespace

quint8 GetByteUnitIndex(qint64 aBytes) {
  if (aBytes <= 0) return 0;
  quint8 Index = 0;
  while (Index < kLargestUnitIndex && aBytes >= PowerOfTwo(10 * (Index + 1))) ++Index;
  return Index;
}

QString ByteUnitToStr(quint8 aUnitIndex) {
  static const char16_t* const kUnits[] = {u"B", u"KiB", u"MiB", u"GiB", u"TiB", u"PiB", u"EiB", u"ZiB"};
  if (aUnitIndex < std::size(kUnits)) return QString::fromUtf16(kUnits[aUnitIndex]);
  return QStringLiteral("YiB");
}

QString BytesToStr(qint64 aBytes, bool aAllowNegative) {
  if (aBytes < 0 && !aAllowNegative) return {};
  const quint8 Index = GetByteUnitIndex(aBytes);
  const QString Unit = ByteUnitToStr(Index);
  const float Divisor = std::ldexp(1.0f, 10 * Index);
  const double Value = static_cast<double>(aBytes) / static_cast<double>(Divisor);
  if (Value == 0) return QStringLiteral("0 ") + Unit;
  // Two decimals rounded half away from zero, as the program rounds everywhere;
  // printf-style formatting would round exact binary halves to even (1.125 KiB).
  const double Rounded = std::round(Value * 100) / 100;
  return QLocale(UserLocaleName()).toString(Rounded, 'f', 2) + u' ' + Unit;
}
