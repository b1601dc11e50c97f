/*
 * Looks the AutoDelete setting up in a table of hours or of calendar months.
 */
#include "storage/messages/uFeedItemsCutOff.h"

#include <array>

#include "foundation/uDateTime.h"

TDateTime FeedItemsCutOff(int aAutoDelete, TDateTime aNow) {
  static constexpr std::array<int, 6> kHours = {24, 48, 72, 168, 336, 504};
  static constexpr std::array<int, 5> kMonths = {1, 2, 3, 6, 12};
  // A TDateTime counts days: setting 4 goes back 168 / 24.0 = 7 days.
  if (aAutoDelete >= 1 && aAutoDelete <= 6) return aNow - kHours[static_cast<std::size_t>(aAutoDelete - 1)] / 24.0;
  if (aAutoDelete >= 7 && aAutoDelete <= 11) return IncMonth(aNow, -kMonths[static_cast<std::size_t>(aAutoDelete - 7)]);
  return 0;
}
