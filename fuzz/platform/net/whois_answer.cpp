// WHOIS answers come from any server: looking for a referral must never crash, and
// a referral it finds must be a plain host name that cannot carry anything else.
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/net/WhoisClient.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  const QByteArray Data(reinterpret_cast<const char*>(aData), static_cast<qsizetype>(aSize));
  const QString Server = net::WhoisReferral(Data);
  if (Server.size() > 253) abort();
  for (const QChar Char : Server)
    if (!(Char.isLower() || Char.isDigit() || Char == QLatin1Char('-') || Char == QLatin1Char('.')) || Char.unicode() > 0x7F)
      abort();
  return 0;
}
