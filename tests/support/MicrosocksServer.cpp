/*
 * Runs microsocks as a child process on one loopback port and reads its log back as text.
 */
#include "support/MicrosocksServer.h"

#include <QFile>

bool TMicrosocksServer::Start() {
  return Launch(1, LogFile(), [&](const QList<int>& aPorts, TCommand& aCommand) {
    aCommand.Program = QStringLiteral("/usr/bin/microsocks");
    aCommand.Arguments = {QStringLiteral("-i"), QStringLiteral("127.0.0.1"), QStringLiteral("-p"),
                          QString::number(aPorts[0])};
    return true;
  });
}

// A log that cannot be opened reads as empty.
QString TMicrosocksServer::Log() const {
  QFile file(LogFile());
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
