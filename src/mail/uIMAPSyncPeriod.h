#pragma once
// Where the first download of a mailbox starts: the account's sync period counted
// back from now (UTC). 0 ("Ask") counts as one month; 1 and any value outside the
// table download every message, given as 0.
#include "foundation/uRecordTypes.h"

TDateTime SyncPeriodStart(int aSyncPeriod, TDateTime aNowUTC);
