#include "support/WhoisServers.h"

#include <QFile>

namespace {

bool WriteScript(const QString& aPath, const QByteArray& aText) {
  QFile File(aPath);
  return File.open(QIODevice::WriteOnly | QIODevice::Truncate) && File.write(aText) == aText.size();
}

// Reads the query line, drops its CR and answers with aBody's printf format, whose
// every %s is the query.
QByteArray Script(const QByteArray& aBody) {
  return "read q\nq=$(printf '%s' \"$q\" | tr -d '\\r')\nprintf '" + aBody + "' " +
         QByteArray("\"$q\" ").repeated(aBody.count("%s")) + "\n";
}

}  // namespace

TWhoisServers::TWhoisServers(const QString& aFolder) : FFolder(aFolder), FRegistry(aFolder), FRegistrar(aFolder) {}

bool TWhoisServers::Start() {
  const QString Registry = FFolder + QStringLiteral("/registry.sh");
  const QString Registrar = FFolder + QStringLiteral("/registrar.sh");
  const bool Written =
      WriteScript(Registry, Script("Domain Name: %s\\r\\nRegistry Domain ID: 42_DOMAIN_TEST-VRSN\\r\\n"
                                   "Registrar WHOIS Server: 127.0.0.1\\r\\nRegistrar URL: http://registrar.test/\\r\\n"
                                   "query=%s\\r\\n")) &&
      WriteScript(Registrar, Script("Domain Name: %s\\r\\nRegistrant Organization: Example Owner\\r\\n"
                                    "Registrant Email: owner@registrar.test\\r\\nregistrar query=%s\\r\\n"));
  if (!Written) {
    FError = QStringLiteral("the servers' scripts could not be written in ") + FFolder;
    return false;
  }
  const auto StartOne = [this](TCommandServer& aServer, const QString& aName, const QString& aScript) {
    if (aServer.Start(aName, QStringLiteral("/usr/bin/socat"),
                      {QStringLiteral("TCP-LISTEN:%PORT%,bind=127.0.0.1,reuseaddr,fork"),
                       QStringLiteral("EXEC:/bin/sh ") + aScript}))
      return true;
    FError = aName + QStringLiteral(": ") + aServer.Error();
    return false;
  };
  return StartOne(FRegistrar, QStringLiteral("registrar"), Registrar) &&
         StartOne(FRegistry, QStringLiteral("registry"), Registry);
}
