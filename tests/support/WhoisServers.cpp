/*
 * Writes one shell script per server and lets socat run it for each connection. The registrar must
 * start first: its port becomes part of the registry's answer, and && builds that text only after
 * the registrar is up. If either start fails, FError holds the reason.
 */
#include "support/WhoisServers.h"

#include <QFile>

namespace {

bool WriteScript(const QString& aPath, const QByteArray& aText) {
  QFile File(aPath);
  // File closes on return, so the whole text is written before a server can run the script.
  return File.open(QIODevice::WriteOnly | QIODevice::Truncate) && File.write(aText) == aText.size();
}

// Reads the query line, drops its CR and answers with aBody's printf format, whose
// every %s is the query.
QByteArray Script(const QByteArray& aBody) {
  // A body with two %s gets "$q" twice, one argument for each. The body sits in single quotes and
  // is itself the format, so it must hold no single quote and no other percent sign. Its \\r\\n
  // reaches the shell as \r\n, which printf turns into a line end.
  return "read q\nq=$(printf '%s' \"$q\" | tr -d '\\r')\nprintf '" + aBody + "' " +
         QByteArray("\"$q\" ").repeated(aBody.count("%s")) + "\n";
}

}  // namespace

TWhoisServers::TWhoisServers(const QString& aFolder) : FFolder(aFolder), FRegistry(aFolder), FRegistrar(aFolder) {}

bool TWhoisServers::Start() {
  const auto StartOne = [this](TCommandServer& aServer, const QString& aName, const QByteArray& aBody) {
    const QString Path = FFolder + QLatin1Char('/') + aName + QStringLiteral(".sh");
    if (!WriteScript(Path, Script(aBody))) {
      FError = QStringLiteral("the server's script could not be written in ") + FFolder;
      return false;
    }
    if (aServer.Start(aName, QStringLiteral("/usr/bin/socat"),
                      {QStringLiteral("TCP-LISTEN:%PORT%,bind=127.0.0.1,reuseaddr,fork"),
                       QStringLiteral("EXEC:/bin/sh ") + Path}))
      return true;
    FError = aName + QStringLiteral(": ") + aServer.Error();
    return false;
  };
  // The registrar listens off the WHOIS port: the registry's referral names its port.
  return StartOne(FRegistrar, QStringLiteral("registrar"),
                  "Domain Name: %s\\r\\nRegistrant Organization: Example Owner\\r\\n"
                  "Registrant Email: owner@registrar.test\\r\\nregistrar query=%s\\r\\n") &&
         StartOne(FRegistry, QStringLiteral("registry"),
                  "Domain Name: %s\\r\\nRegistry Domain ID: 42_DOMAIN_TEST-VRSN\\r\\n"
                  "Registrar WHOIS Server: whois://127.0.0.1:" +
                      QByteArray::number(FRegistrar.Port()) +
                      "/\\r\\nRegistrar URL: http://registrar.test/\\r\\nquery=%s\\r\\n");
}
