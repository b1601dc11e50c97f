#pragma once
// What the fuzz targets of the address parsers ask of the host and port one gives:
// the host goes to the resolver as it stands, so it is never empty and never holds
// a NUL or a delimiter that would name another place, and the port is a real one.
#include <QString>

inline void CheckResolvableHost(const QString& aHost, int aPort) {
  if (aHost.isEmpty() || aHost.contains(QChar(0)) || aHost.contains(u'/') || aHost.contains(u'@')) __builtin_trap();
  if (aPort < 1 || aPort > 65535) __builtin_trap();
}
