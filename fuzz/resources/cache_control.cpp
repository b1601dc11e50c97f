// The Cache-Control header comes from any server: its parse must never crash or
// hang, an age is either absent or what the header said, and parsing the kept
// text again gives the same directives.
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "resources/elements/uCacheControl.h"

namespace {

bool SameDirectives(const TCacheControl& aA, const TCacheControl& aB) {
  return aA.cc_No_Cache_Field() == aB.cc_No_Cache_Field() && aA.cc_Private_Field() == aB.cc_Private_Field() &&
         aA.cc_Max_Age() == aB.cc_Max_Age() && aA.cc_Min_Fresh() == aB.cc_Min_Fresh() &&
         aA.cc_SMax_Age() == aB.cc_SMax_Age() && aA.cc_Max_Stale_Value() == aB.cc_Max_Stale_Value() &&
         aA.cc_No_Cache() == aB.cc_No_Cache() && aA.cc_No_Store() == aB.cc_No_Store() &&
         aA.cc_No_Transform() == aB.cc_No_Transform() && aA.cc_Only_If_Cached() == aB.cc_Only_If_Cached() &&
         aA.cc_Public() == aB.cc_Public() && aA.cc_Private() == aB.cc_Private() &&
         aA.cc_Must_Revalidate() == aB.cc_Must_Revalidate() && aA.cc_Proxy_Revalidate() == aB.cc_Proxy_Revalidate() &&
         aA.cc_Max_Stale() == aB.cc_Max_Stale();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  // Header bytes as the HTTP layer hands them on: Latin-1.
  const QString Header = QString::fromLatin1(reinterpret_cast<const char*>(aData), static_cast<qsizetype>(aSize));
  TCacheControl Parsed;
  Parsed.SetRawValue(Header);
  if (Parsed.RawValue() != Header) std::abort();
  // A value never parsed as a number stays absent; a directive absent from the
  // text leaves its value absent.
  if (!Header.contains(QLatin1String("max-age")) && Parsed.cc_Max_Age() != kCacheControlAbsent) std::abort();
  if (!Header.contains(QLatin1String("s-maxage")) && Parsed.cc_SMax_Age() != kCacheControlAbsent) std::abort();
  if (!Header.contains(QLatin1String("min-fresh")) && Parsed.cc_Min_Fresh() != kCacheControlAbsent) std::abort();
  if (!Parsed.cc_Max_Stale() && Parsed.cc_Max_Stale_Value() != kCacheControlAbsent) std::abort();

  TCacheControl Again;
  Again.SetRawValue(Parsed.RawValue());
  if (!SameDirectives(Parsed, Again)) std::abort();
  Again.Clear();
  if (!Again.RawValue().isEmpty() || Again.cc_Max_Age() != kCacheControlAbsent || Again.cc_Public()) std::abort();
  return 0;
}
