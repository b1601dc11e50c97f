/*
 * Turns a list item's number into marker text by one of three methods: greedy subtraction for
 * roman numerals, repeated division for the Latin and Greek alphabets, and plain decimal. Roman
 * numbers that are too large go over to the decimal form. Numbers below 1 leave the roman and
 * alphabet loops without a pass, so only the closing dot remains.
 */
#include "html/css/uListMarkers.h"

namespace {
constexpr int kLargestRoman = 3999;
constexpr int kLatinLetters = 26;
constexpr int kGreekLetters = 24;
constexpr char16_t kGreekAlpha = 0x03B1;
// From rho on, the letters skip the final sigma U+03C2.
constexpr int kGreekLastBeforeSigma = 16;

QString Roman(int aNumber, bool aUpper) {
  if (aNumber > kLargestRoman) return IntToDecimalMarker(aNumber, false);
  static constexpr struct {
    int Value;
    const char* Numeral;
  } kNumerals[] = {{1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
                   {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"}};
  QString result;
  // The values must descend with the subtractive pairs among them: 1994 takes M, CM, XC and IV,
  // while trying 500 before 900 would write DCCCC.
  for (const auto& numeral : kNumerals) {
    while (aNumber >= numeral.Value) {
      result += QLatin1String(numeral.Numeral);
      aNumber -= numeral.Value;
    }
  }
  if (!aUpper) result = result.toLower();
  return result + u'.';
}

// Bijective numbering: aLetter(k) gives the letter of digit k (0-based).
template <typename Letter>
QString Bijective(int aNumber, int aBase, Letter aLetter) {
  QString result;
  // Unsigned keeps the steps defined for the largest int.
  unsigned number = aNumber > 0 ? static_cast<unsigned>(aNumber) : 0;
  while (number > 0) {
    // The 1 is taken off because there is no zero digit. For 28 in base 26, 27 % 26 is 1, "B", and
    // 27 / 26 leaves 1, which gives "A" in front: "AB.".
    result.prepend(aLetter(static_cast<int>((number - 1) % static_cast<unsigned>(aBase))));
    number = (number - 1) / static_cast<unsigned>(aBase);
  }
  return result + u'.';
}
}  // namespace

QString IntToUpperRoman(int aNumber) { return Roman(aNumber, true); }

QString IntToLowerRoman(int aNumber) { return Roman(aNumber, false); }

QString IntToAlphaMarker(int aNumber, bool aUpper) {
  const char16_t first = aUpper ? u'A' : u'a';
  return Bijective(aNumber, kLatinLetters, [first](int k) { return QChar(static_cast<char16_t>(first + k)); });
}

QString IntToGreekMarker(int aNumber) {
  return Bijective(aNumber, kGreekLetters, [](int k) {
    // Digit 16 is rho, U+03C1; digit 17 moves one further to sigma, U+03C3, and digit 23 ends at
    // omega, U+03C9.
    return QChar(static_cast<char16_t>(kGreekAlpha + k + (k > kGreekLastBeforeSigma ? 1 : 0)));
  });
}

QString IntToDecimalMarker(int aNumber, bool aLeadingZero) {
  if (aLeadingZero && aNumber >= 0 && aNumber <= 9) return u'0' + QString::number(aNumber) + u'.';
  if (aLeadingZero && aNumber >= -9 && aNumber <= -1) return QStringLiteral("-0") + QString::number(-aNumber) + u'.';
  return QString::number(aNumber) + u'.';
}
