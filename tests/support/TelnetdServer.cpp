/*
 * Puts the test's shell program into a script and lets socat start a telnetd that runs it for each
 * accepted connection.
 */
#include "support/TelnetdServer.h"

#include <QFile>

bool TTelnetdServer::Start(const QByteArray& aProgram) {
  const QString Script = FFolder + QStringLiteral("/telnet-program.sh");
  if (!WriteTextFile(Script, "#!/bin/sh\n" + aProgram)) return false;
  QFile::setPermissions(Script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  return Launch(1, FFolder + QStringLiteral("/socat.log"), [&](const QList<int>& aPorts, TCommand& aCommand) {
    aCommand.Program = QStringLiteral("/usr/bin/socat");
    // With nofork, socat's per-connection process itself becomes telnetd and so holds the accepted
    // socket.
    aCommand.Arguments = {
        QStringLiteral("TCP-LISTEN:%1,bind=127.0.0.1,reuseaddr,fork").arg(aPorts[0]),
        QStringLiteral("EXEC:/usr/sbin/telnetd -h -E %1,nofork").arg(Script)};
    return true;
  });
}
