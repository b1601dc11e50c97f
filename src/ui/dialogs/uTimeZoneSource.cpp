/*
 * Builds the list of time zones from ICU and lets another source replace it. SystemTimeZones
 * collects the distinct Windows ids and EntryOf turns each into a display name and a TZI record.
 * CurrentTimeZones picks the source at each call, so a new source affects later calls and not
 * lists already handed out.
 */
#include "ui/dialogs/uTimeZoneSource.h"

#include <unicode/locid.h>
#include <unicode/strenum.h>
#include <unicode/timezone.h>

#include <memory>
#include <set>

#include "ui/dialogs/uTimeZonesDlgViewer.h"

namespace {

TTimeZoneSource& Source() {
  static TTimeZoneSource Installed;
  return Installed;
}

QString ToQString(const icu::UnicodeString& aText) {
  // The buffer need not end in a null, so the length goes along.
  return QString(reinterpret_cast<const QChar*>(aText.getBuffer()), aText.length());
}

// "(UTC+05:30) " for 330 minutes east of UTC.
QString OffsetPrefix(int aMinutesEast) {
  const int Minutes = std::abs(aMinutesEast);
  return QStringLiteral("(UTC%1%2:%3) ")
      .arg(QChar(aMinutesEast < 0 ? u'-' : u'+'))
      .arg(Minutes / 60, 2, 10, QChar(u'0'))
      .arg(Minutes % 60, 2, 10, QChar(u'0'));
}

TTimeZoneEntry EntryOf(const icu::UnicodeString& aWindowsID) {
  TTimeZoneEntry Entry;
  UErrorCode Status = U_ZERO_ERROR;
  icu::UnicodeString ZoneID;
  icu::TimeZone::getIDForWindowsID(aWindowsID, nullptr, ZoneID, Status);
  if (U_FAILURE(Status) || ZoneID.isEmpty()) {
    Entry.Readable = false;
    return Entry;
  }
  const std::unique_ptr<icu::TimeZone> Zone(icu::TimeZone::createTimeZone(ZoneID));
  // Milliseconds to minutes, without daylight saving: 19800000 gives 330, hence the prefix
  // (UTC+05:30) and a Bias of -330.
  const int MinutesEast = Zone->getRawOffset() / 60000;
  icu::UnicodeString Name;
  Zone->getDisplayName(false, icu::TimeZone::GENERIC_LOCATION, icu::Locale::getUS(), Name);
  // A name that is only a GMT offset would repeat the prefix, so the long generic name is taken
  // instead.
  if (Name.isEmpty() || Name.startsWith(icu::UnicodeString(u"GMT")))
    Zone->getDisplayName(false, icu::TimeZone::LONG_GENERIC, icu::Locale::getUS(), Name);
  Entry.Display = OffsetPrefix(MinutesEast) + ToQString(Name);
  TTZI Record;
  Record.Bias = -MinutesEast;
  Record.DltBias = -(Zone->getDSTSavings() / 60000);
  Entry.TZI = WriteTZI(Record);
  return Entry;
}

}  // namespace

std::vector<TTimeZoneEntry> SystemTimeZones() {
  std::vector<TTimeZoneEntry> Zones;
  UErrorCode Status = U_ZERO_ERROR;
  const std::unique_ptr<icu::StringEnumeration> IDs(
      icu::TimeZone::createTimeZoneIDEnumeration(UCAL_ZONE_TYPE_CANONICAL, nullptr, nullptr, Status));
  if (U_FAILURE(Status) || !IDs) return Zones;
  std::set<icu::UnicodeString> WindowsIDs;
  while (const icu::UnicodeString* ID = IDs->snext(Status)) {
    if (U_FAILURE(Status)) break;
    // A status of its own: a failed lookup skips one id and leaves the enumeration's Status
    // usable.
    UErrorCode Lookup = U_ZERO_ERROR;
    icu::UnicodeString WindowsID;
    icu::TimeZone::getWindowsID(*ID, WindowsID, Lookup);
    // Several ICU zones can share one Windows id; the set keeps it once.
    if (U_SUCCESS(Lookup) && !WindowsID.isEmpty()) WindowsIDs.insert(WindowsID);
  }
  for (const icu::UnicodeString& WindowsID : WindowsIDs) Zones.push_back(EntryOf(WindowsID));
  return Zones;
}

void SetTimeZoneSource(TTimeZoneSource aSource) { Source() = std::move(aSource); }

std::vector<TTimeZoneEntry> CurrentTimeZones() { return Source() ? Source()() : SystemTimeZones(); }
