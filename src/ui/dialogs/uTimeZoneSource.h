#pragma once
// Where the time-zone dialog takes the system's zones from. On Windows they
// are the registry's; here they are the Windows zone ids that ICU maps, one
// entry per id, each with the registry's record for it.
#include <QByteArray>
#include <QString>
#include <functional>
#include <vector>

// One zone as the system gives it: its display name and its TZI bytes; a zone
// that could not be read has Readable false.
struct TTimeZoneEntry {
  QString Display;
  QByteArray TZI;
  bool Readable = true;
};
using TTimeZoneSource = std::function<std::vector<TTimeZoneEntry>()>;
// The zones of ICU: one per Windows zone id it maps, the display name
// "(UTC+hh:mm) " and the zone's generic location, the bias from its raw
// offset.
std::vector<TTimeZoneEntry> SystemTimeZones();
// Tests put their own zones in; an empty source brings ICU's back.
void SetTimeZoneSource(TTimeZoneSource aSource);
// The zones of the installed source, else ICU's.
std::vector<TTimeZoneEntry> CurrentTimeZones();
