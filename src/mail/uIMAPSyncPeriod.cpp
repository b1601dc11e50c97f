/*
 * Turns a sync period number into a start time by going back fixed hours or calendar months from
 * the given moment.
 */
#include "mail/uIMAPSyncPeriod.h"

#include "foundation/uDateTime.h"

TDateTime SyncPeriodStart(int aSyncPeriod, TDateTime aNowUTC) {
  // A TDateTime counts days, so an hour is 1/24 and 336 hours are 14 days; IncMonth steps by
  // calendar months, whose length varies.
  constexpr double kHour = 1.0 / 24.0;
  switch (aSyncPeriod) {
    case 0: return IncMonth(aNowUTC, -1);
    case 2: return aNowUTC - 24 * kHour;
    case 3: return aNowUTC - 72 * kHour;
    case 4: return aNowUTC - 168 * kHour;
    case 5: return aNowUTC - 336 * kHour;
    case 6: return IncMonth(aNowUTC, -1);
    case 7: return IncMonth(aNowUTC, -3);
    case 8: return IncMonth(aNowUTC, -6);
    case 9: return IncMonth(aNowUTC, -12);
    case 10: return IncMonth(aNowUTC, -24);
    case 11: return IncMonth(aNowUTC, -36);
    case 12: return IncMonth(aNowUTC, -48);
    case 13: return IncMonth(aNowUTC, -60);
    default: return 0;
  }
}
