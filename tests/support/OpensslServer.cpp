/*
 * Runs the openssl program as a TLS server for a test and, on its own, as a client that probes a
 * loopback port. Start leaves the choice of port to the base class's Launch, which passes it to
 * the lambda that fills in the command line.
 */
#include "support/OpensslServer.h"

#include "support/TestChild.h"

bool TOpensslServer::Start(const TServerIdentityFiles& aIdentity, const QStringList& aExtraArguments) {
  const QString Log = FFolder + QStringLiteral("/s_server.log");
  // One port is asked for, so aPorts[0] is the one Port() reports.
  return Launch(1, Log, [&](const QList<int>& aPorts, TCommand& aCommand) {
    aCommand.Program = QStringLiteral("/usr/bin/openssl");
    aCommand.Arguments = QStringList{QStringLiteral("s_server"),
                                     QStringLiteral("-accept"),
                                     QStringLiteral("127.0.0.1:%1").arg(aPorts[0]),
                                     QStringLiteral("-cert"),
                                     aIdentity.CertFile,
                                     QStringLiteral("-key"),
                                     aIdentity.KeyFile,
                                     QStringLiteral("-www"),
                                     QStringLiteral("-quiet")} +
                         aExtraArguments;
    return true;
  });
}

// True only if s_client ended with code 0 and named a real cipher: it prints "Cipher is (NONE)"
// when no handshake was completed. A client that can't be started or read to its end counts as no
// connection.
bool OpensslClientConnects(int aPort, const QStringList& aExtraArguments) {
  TChildProcess Client;
  TChildOptions Options;
  // A line with "Q" tells s_client to close the connection and end.
  Options.Input = QByteArray("Q\n");
  Options.CaptureErrors = true;
  const QStringList Arguments = QStringList{QStringLiteral("s_client"), QStringLiteral("-connect"),
                                            QStringLiteral("127.0.0.1:%1").arg(aPort)} +
                                aExtraArguments;
  if (!Client.Start(QStringLiteral("/usr/bin/openssl"), Arguments, Options)) return false;
  QByteArray Output;
  QByteArray Errors;
  if (!Client.ReadToEnd(Output, Errors, 20000)) return false;
  // s_client names the protocol and cipher it agreed on once the handshake is done.
  return Client.Wait(20000) == 0 && Output.contains("Cipher is") && !Output.contains("Cipher is (NONE)");
}
