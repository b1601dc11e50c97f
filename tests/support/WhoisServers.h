#pragma once
// A registry and a registrar WHOIS server on loopback (RFC 3912 over socat, one
// process per connection). The registry answers every query with a record that
// refers to the registrar ("Registrar WHOIS Server: whois://127.0.0.1:<port>/"), the
// registrar with the domain's owner; both echo the query line they read.
#include <QString>

#include "support/CommandServer.h"

class TWhoisServers {
 public:
  explicit TWhoisServers(const QString& aFolder);
  bool Start();
  int RegistryPort() const { return FRegistry.Port(); }
  int RegistrarPort() const { return FRegistrar.Port(); }
  QString Error() const { return FError; }

 private:
  QString FFolder;
  TCommandServer FRegistry;
  TCommandServer FRegistrar;
  QString FError;
};
