/*
 * Builds server settings by table lookup: a domain gives a provider, and the provider gives the
 * hosts put over a common set of defaults. A provider without a table row still gets usable ports
 * and security values, only no host.
 */
#include "mail/uEmailDefaultSettings.h"

#include "mail/uEmailProviderTable.h"

namespace {

// The loop binds by reference because the result points into the table; the address of a copy
// would dangle after the return.
const TEmailProviderHosts* HostsOf(TEmailProvider aProvider) {
  for (const TEmailProviderHosts& Hosts : EmailProviderHosts()) {
    if (Hosts.Provider == aProvider) return &Hosts;
  }
  return nullptr;
}

TEmailServerConfig Defaults(int aPort, int aAccType) {
  TEmailServerConfig Result;
  // Initialize comes first so that it cannot overwrite the values set below.
  Result.Initialize();
  Result.port = aPort;
  Result.acctype = aAccType;
  Result.secauth = EMAIL_SECAUTH_USER_PASSWORD;
  Result.usetls = EMAIL_USETLS_IMPLICIT;
  return Result;
}

}  // namespace

TEmailProvider TEmailDefaultSettings::EmailProvider(const QString& aDomain) {
  for (const TEmailProviderDomain& Entry : EmailProviderDomains()) {
    if (aDomain == Entry.Domain) return Entry.Provider;
  }
  return TEmailProvider::Unknown;
}

TEmailServerConfig TEmailDefaultSettings::POP3Settings(TEmailProvider aProvider) {
  TEmailServerConfig Result = Defaults(995, EMAIL_ACCTYPE_POP3);
  if (const TEmailProviderHosts* Hosts = HostsOf(aProvider)) Result.host = Hosts->POP3Host.toString();
  return Result;
}

TEmailServerConfig TEmailDefaultSettings::IMAPSettings(TEmailProvider aProvider) {
  TEmailServerConfig Result = Defaults(993, EMAIL_ACCTYPE_IMAP);
  if (const TEmailProviderHosts* Hosts = HostsOf(aProvider)) Result.host = Hosts->IMAPHost.toString();
  return Result;
}

// Unlike the two incoming directions, port and TLS mode also come from the table, so 465 with
// implicit TLS remains only when no row matches.
TEmailServerConfig TEmailDefaultSettings::SMTPSettings(TEmailProvider aProvider) {
  TEmailServerConfig Result = Defaults(465, EMAIL_ACCTYPE_SMTP);
  if (const TEmailProviderHosts* Hosts = HostsOf(aProvider)) {
    Result.host = Hosts->SMTPHost.toString();
    Result.port = Hosts->SMTPPort;
    Result.usetls = Hosts->SMTPUseTLS;
  }
  return Result;
}
