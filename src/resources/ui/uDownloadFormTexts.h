#pragma once
// The texts of a row of the downloads window: progress, speed and remaining time
// as the columns show them, from a row's record and the time now (UTC days).
#include <QString>

#include "foundation/uTransferRecords.h"

// "?" while the total is unknown, else the whole percent done ("0%" without
// anything received or with a total of 0).
QString GetProgressText(const TDownloaderThreadInfo& aItem);
// A rate in the unit its whole bytes reach, two decimals with the user's
// separators, and "/s": 1,536 bytes a second read "1.50 KiB/s", none "0 B/s".
QString FormatSpeed(double aBytesPerSecond);
// Browser-engine rows: the engine's speed. Others: only while running, the
// average since the start ("0 B/s" before the first byte or second).
QString GetSpeedText(const TDownloaderThreadInfo& aItem, double aNowUTC);
// Running rows: "Paused", "?" while a count is unknown, or the time left as
// hours (all of them, beyond 24 too), minutes and seconds; the other statuses
// their word ("Waiting", "Finished", "Error", "Canceled").
QString GetTimeLeftText(const TDownloaderThreadInfo& aItem, double aNowUTC);
