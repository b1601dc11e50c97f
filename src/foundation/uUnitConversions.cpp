/*
 * Each conversion multiplies or divides by one fixed factor in double precision. Results in inches
 * are only narrowed to float and keep their fraction, while whole pixels, millimetres and points
 * go through RoundProduct. Because of that rounding a trip there and back can drift: 96 pixels
 * give 25 mm, and 25 mm give 94 pixels.
 */
#include "foundation/uUnitConversions.h"

#include "foundation/uNumberConversions.h"

namespace {

constexpr double kPixelsPerInch = 96.0;
constexpr double kPixelsPerMillimeter = 3.7795275590551185;
constexpr double kInchesPerPoint = 0.0138370001;
constexpr double kPointsPerInch = 72.27;
constexpr double kMillimetersPerPoint = 0.3514598035;
constexpr double kPointsPerMillimeter = 2.8452755906;
constexpr double kMillimetersPerInch = 25.4;

// The program's rounding: the product narrowed to single precision, one half added
// away from zero in single precision, then truncated.
int RoundProduct(double aProduct) {
  // Narrowing comes before the half is added, so a product just under a half can land on it:
  // 2.49999999 becomes 2.5f and then 3. Negative values mirror this, -2.5 giving -3.
  const float Value = static_cast<float>(aProduct);
  if (Value == 0.0f) return 0;
  return static_cast<int>(TruncSingle(Value > 0.0f ? Value + 0.5f : Value - 0.5f));
}

}  // namespace

float PixelsToInches(int aPixels) { return static_cast<float>(aPixels / kPixelsPerInch); }
int InchesToPixels(float aInches) { return RoundProduct(aInches * kPixelsPerInch); }
int PixelsToMillimeters(int aPixels) { return RoundProduct(aPixels / kPixelsPerMillimeter); }
int MillimetersToPixels(int aMillimeters) { return RoundProduct(aMillimeters * kPixelsPerMillimeter); }
float PointsToInches(int aPoints) { return static_cast<float>(aPoints * kInchesPerPoint); }
int InchesToPoints(float aInches) { return RoundProduct(aInches * kPointsPerInch); }
int PointsToMillimeters(int aPoints) { return RoundProduct(aPoints * kMillimetersPerPoint); }
int MillimetersToPoints(int aMillimeters) { return RoundProduct(aMillimeters * kPointsPerMillimeter); }
float MillimetersToInches(int aMillimeters) { return static_cast<float>(aMillimeters / kMillimetersPerInch); }
