/*
 * Copies the constant table of domain names into a string list, keeping its order.
 */
#include "storage/settings/uDefaultUserAgentDomains.h"

QStringList DefaultUserAgentDomains() {
  QStringList domains;
  domains.reserve(kDefaultUserAgentDomainCount);
  for (const char* domain : DefaultUserAgentDomainNames) domains.append(QString::fromLatin1(domain));
  return domains;
}
