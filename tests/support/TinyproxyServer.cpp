/*
 * Writes a tinyproxy configuration for the port that Launch hands to the callback, then fills in
 * the command that runs it. The configuration, the log and the command's paths all lie in the
 * folder given to the constructor.
 */
#include "support/TinyproxyServer.h"

#include <QFile>

bool TTinyproxyServer::Start(const QString& aUser, const QString& aPassword, int aUpstreamPort) {
  const QString Log = LogFile();
  return Launch(1, Log, [&](const QList<int>& aPorts, TCommand& aCommand) {
    // No ConnectPort line: CONNECT may reach any port (of loopback, where the
    // tests' servers are).
    const QByteArray Config = "Port " + QByteArray::number(aPorts[0]) +
                              "\nListen 127.0.0.1\nTimeout 60\nMaxClients 64\n"
                              "Allow 127.0.0.1\nDisableViaHeader Yes\nLogLevel Info\n"
                              "LogFile \"" + Log.toUtf8() + "\"\n"
                              "BasicAuth " + aUser.toUtf8() + " " + aPassword.toUtf8() + "\n" +
                              (aUpstreamPort == 0
                                   ? QByteArray()
                                   : "Upstream http 127.0.0.1:" + QByteArray::number(aUpstreamPort) + "\n");
    aCommand.Program = QStringLiteral("/usr/bin/tinyproxy");
    // With -d tinyproxy stays in the foreground, so the process started is the server itself
    // rather than a parent that exits at once.
    aCommand.Arguments = {QStringLiteral("-d"), QStringLiteral("-c"), FFolder + QStringLiteral("/tinyproxy.conf")};
    return WriteTextFile(FFolder + QStringLiteral("/tinyproxy.conf"), Config);
  });
}

QString TTinyproxyServer::Log() const {
  QFile log(LogFile());
  // A log that cannot be opened reads the same as an empty one.
  return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
}
