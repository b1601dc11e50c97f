#pragma once
// Date-times (days since 30 December 1899) against the runtime's time record.
#include "foundation/uRecordTypes.h"
#include "platform/runtimes/chromium/capi/cef_base.h"

// The record's fields clamped into a valid date and time first (year 1 to 9999,
// month 1 to 12, the day into its month, February by the leap-year rule); the day
// of the week is not read.
[[nodiscard]] TDateTime CefTimeToDateTime(const cef_time_t& aTime);
// The record of a date-time; the day of the week counts as the runtime's record
// does, 0 (Sunday) to 6 (Saturday). A value outside the years 1 to 9999 gives a
// zeroed record.
[[nodiscard]] cef_time_t DateTimeToCefTime(TDateTime aDateTime);
