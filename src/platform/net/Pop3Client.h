#pragma once
// A POP3 client (RFC 1939, 2449, 2595, 5034): the greeting and its APOP time stamp,
// CAPA, STLS, the log-ins (USER/PASS, APOP, SASL CRAM-MD5, LOGIN and PLAIN), STAT,
// UIDL, RETR with the leading dots undone, DELE and QUIT. One thread uses a client;
// Abort may be called from any other.
#include <QByteArray>
#include <QList>

#include "platform/net/MailServer.h"
#include "platform/net/NetResult.h"
#include "platform/net/Sasl.h"

class QIODevice;

namespace net {

enum class TPop3Auth { paUserPass, paApop, paSaslCramMd5, paSaslLogin, paSaslPlain };

struct TPop3Settings : TMailServer {
  TPop3Auth Auth = TPop3Auth::paUserPass;
};

class TPop3Client {
 public:
  TPop3Client() = default;
  TPop3Client(const TPop3Client&) = delete;
  TPop3Client& operator=(const TPop3Client&) = delete;

  TPop3Settings& Settings() { return FSettings; }
  TWorkHook& Work() { return FSocket.Work(); }

  // Connects, secures the connection as the TLS mode says and logs in.
  [[nodiscard]] TNetResult Connect();
  bool Connected() const { return FSocket.Connected(); }
  // Whether CAPA was answered before the log-in (after STLS), and its lines.
  bool HasCapa() const { return FHasCapa; }
  const QList<QByteArray>& Capabilities() const { return FCapabilities; }
  // CAPA listed "UIDL".
  bool HasUidl() const;

  [[nodiscard]] TNetResult Stat(int& aCount, qint64& aSize);
  // UIDL of every message: "number uid" lines as the server sent them.
  [[nodiscard]] TNetResult Uidl(QList<QByteArray>& aLines);
  // The message, byte for byte as stored on the server, into aSink. A message of
  // more than aMaxBytes (when above 0) fails, and ends the connection, since the
  // rest of it is still on its way.
  [[nodiscard]] TNetResult Retrieve(int aNumber, QIODevice* aSink, qint64 aMaxBytes = 0);
  [[nodiscard]] TNetResult Delete(int aNumber);
  // QUIT (the server deletes what DELE marked) and the end of the connection.
  [[nodiscard]] TNetResult Quit();
  // The text of the server's last status line.
  QByteArray LastReply() const { return FLastReply; }

  void Abort() { FSocket.Abort(); }
  void Disconnect() { FSocket.Close(); }

 private:
  // Sends a line and reads the status; a -ERR is aRefusal with the server's text.
  [[nodiscard]] TNetResult Command(const QByteArray& aLine, TNetError aRefusal = TNetError::neServerReply);
  [[nodiscard]] TNetResult ReadStatus(TNetError aRefusal);
  [[nodiscard]] TNetResult ReadCapabilities();
  [[nodiscard]] TNetResult Login();
  [[nodiscard]] TNetResult SaslLogin(TSaslMechanism aMechanism);

  TPop3Settings FSettings;
  TSocket FSocket;
  QByteArray FTimestamp;  // the APOP time stamp of the greeting
  bool FHasCapa = false;
  QList<QByteArray> FCapabilities;
  QByteArray FLastReply;
};

}  // namespace net
