#pragma once
// How old a feed item may get under the feed reader's AutoDelete setting: the
// cut-off date counted back from now (UTC day counts). Items dated before it are
// not stored and are deleted; 0 means no cut-off.
#include "foundation/uRecordTypes.h"

// 1 to 6: 24, 48, 72, 168, 336 and 504 hours; 7 to 11: 1, 2, 3, 6 and 12 calendar
// months; any other value: 0.
TDateTime FeedItemsCutOff(int aAutoDelete, TDateTime aNow);
