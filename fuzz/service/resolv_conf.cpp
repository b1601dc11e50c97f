// The resolver's configuration file, as the DNS tools read it: any bytes give a list
// of unique IPv4 addresses in dotted form, and nothing else.
#include <QStringList>
#include <cstddef>
#include <cstdint>

#include "service/manager/uDNSServers.h"

namespace {
bool IsDottedIPv4(const QString& aText) {
  const QStringList parts = aText.split(u'.');
  if (parts.size() != 4) return false;
  for (const QString& part : parts) {
    bool ok = false;
    const int value = part.toInt(&ok);
    if (!ok || part.isEmpty() || part.size() > 3 || value < 0 || value > 255 || part.startsWith(u'+')) return false;
  }
  return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  QStringList servers;
  AddResolverConfigServers(servers, QByteArray(reinterpret_cast<const char*>(aData), static_cast<qsizetype>(aSize)));
  for (qsizetype i = 0; i < servers.size(); ++i) {
    if (!IsDottedIPv4(servers[i])) __builtin_trap();
    if (servers.indexOf(servers[i]) != i) __builtin_trap();
  }
  return 0;
}
