#pragma once
// The dates of feed items and channels: the RFC 3339 form of Atom feeds
// (2024-05-06T07:08:09+02:00) and the RFC 822 form of RSS feeds (Mon, 06 May 2024
// 07:08:09 GMT). Both read fixed character positions of the trimmed text, not a
// grammar, and give a local date-time converted with the local time zone's offset
// at the moment of the call (not at the date); 0 means "no date".
#include <QString>

#include "foundation/uRecordTypes.h"

// Date and time at fixed positions, optional fraction of a second, then an
// optional "+hh:mm" or "-hh:mm" zone; anything without a zone counts as UTC.
TDateTime ParseW3CDateTime(const QString& aText);
// Weekday and comma required, two-digit day, month name, four- or two-digit year
// (00-49 as 20xx, 50-99 as 19xx), hh:mm:ss, then a named zone and/or a numeric
// "+hhmm"/"-hhmm" offset.
TDateTime ParseRFC822DateTime(const QString& aText);
