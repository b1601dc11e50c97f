/*
 * Copies the constant table of host names into a string list, keeping its order.
 */
#include "storage/settings/uDefaultAdBlockHosts.h"

QStringList DefaultAdBlockHosts() {
  QStringList hosts;
  hosts.reserve(kDefaultAdBlockHostCount);
  for (const char* host : DefaultAdBlockHostNames) hosts.append(QString::fromLatin1(host));
  return hosts;
}
