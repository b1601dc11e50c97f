// Hive files are outside input (a damaged file, another version's, a planted
// one): parsing one must never crash, and a hive that parses must come back the
// same through the writer and the parser again.
#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/win/RegistryHive.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  const QByteArray Text(reinterpret_cast<const char*>(aData), static_cast<qsizetype>(aSize));
  win::THive Hive;
  if (!win::ParseHive(Text, Hive)) return 0;
  const QByteArray Written = win::FormatHive(Hive);
  win::THive Again;
  if (!win::ParseHive(Written, Again)) std::abort();
  if (win::FormatHive(Again) != Written) std::abort();
  return 0;
}
